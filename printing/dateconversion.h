#pragma once

#include <QDate>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>

// Turns dates and times into the texts that date and time elements show.
// A format is a Qt date or time pattern followed by a label in parentheses;
// the label "汉字" asks for the year, month and day in Chinese numerals.
class DateConversion : public QObject
{
    Q_OBJECT

public:
    static DateConversion *instance();

    QString formatDate(const QDate &date, const QString &format) const;
    QString formatTime(const QTime &time, const QString &format) const;

private:
    DateConversion();

    static QStringList digitRuns(const QString &text);
    QString yearToChinese(const QString &run) const;
    QString monthToChinese(const QString &run) const;
    QString dayToChinese(const QString &run) const;
    QString tensToChinese(const QString &run) const;

    QMap<int, QString> m_digits;
};
