#pragma once
// The panel shown beside the canvas while nothing is selected: a picture that
// follows the time of day, the title "Unselected Project" and a hint.

#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

class NullProWidget : public QWidget
{
    Q_OBJECT

public:
    explicit NullProWidget(QWidget *parent = nullptr);

    // The picture for a time of day written "hh:mm".
    static QString pictureForTime(const QString &hhmm);

public slots:
    void getCurrentSysTeamTime();

private:
    void showPicture(const QString &path);

    QLabel *m_blueLabel = nullptr;
    QLabel *m_grayLabel = nullptr;
    QTimer *m_timer = nullptr;
    QString m_picture;
};
