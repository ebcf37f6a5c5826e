#pragma once
// The text of the panel's read-only serial preview: the coming values of a
// serial-number element, as printing will print them.

#include <QObject>
#include <QString>

class SeriesPreview : public QObject
{
    Q_OBJECT

public:
    static SeriesPreview *instance();

    // Fifteen values from the last digit run of start, each followed by ",",
    // then "......"; only "......" when start holds no digit.
    QString buildSeriesPreview(const QString &start, int addorsub, int repeat, int interval) const;

private:
    SeriesPreview() = default;
};
