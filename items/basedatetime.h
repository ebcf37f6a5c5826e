#pragma once
// The date and time settings of a content element: the format rows and the
// offsets added to today's date and to the current time.

#include "items/baseseries.h"

class BaseDateTime : public BaseSeries
{
    Q_OBJECT
    Q_PROPERTY(int dateformat READ dateformat WRITE setDateformat NOTIFY dateformatChanged)
    Q_PROPERTY(int year READ year WRITE setYear NOTIFY yearChanged)
    Q_PROPERTY(int month READ month WRITE setMonth NOTIFY monthChanged)
    Q_PROPERTY(int day READ day WRITE setDay NOTIFY dayChanged)
    Q_PROPERTY(int timeformat READ timeformat WRITE setTimeformat NOTIFY timeformatChanged)
    Q_PROPERTY(int hour READ hour WRITE setHour NOTIFY hourChanged)
    Q_PROPERTY(int minute READ minute WRITE setMinute NOTIFY minuteChanged)
    Q_PROPERTY(int second READ second WRITE setSecond NOTIFY secondChanged)

public:
    explicit BaseDateTime(QGraphicsItem *parent = nullptr);

    int dateformat() const { return m_dateformat; }
    int year() const { return m_year; }
    int month() const { return m_month; }
    int day() const { return m_day; }
    int timeformat() const { return m_timeformat; }
    int hour() const { return m_hour; }
    int minute() const { return m_minute; }
    int second() const { return m_second; }

public slots:
    // On a barcode a row below 4 is raised to 4.
    void setDateformat(int dateformat);
    void setYear(int year);
    void setMonth(int month);
    void setDay(int day);
    void setTimeformat(int timeformat);
    void setHour(int hour);
    void setMinute(int minute);
    void setSecond(int second);

    // Each rebuilds the date or the time text from the element's settings.
    void dateFormatChangedSlot(int dateformat);
    void yearChangedSlot(int year);
    void monthChangedSlot(int month);
    void dayChangedSlot(int day);
    void timeformatChangedSlot(int timeformat);
    void hourChangedSlot(int hour);
    void minuteChangedSlot(int minute);
    void secondChangedSlot(int second);

signals:
    void dateformatChanged(int dateformat);
    void yearChanged(int year);
    void monthChanged(int month);
    void dayChanged(int day);
    void timeformatChanged(int timeformat);
    void hourChanged(int hour);
    void minuteChanged(int minute);
    void secondChanged(int second);

protected:
    // Applies the serial and the date and time settings of a creation record;
    // the text, barcode and 2-D code records name them alike.
    template <class Record>
    void applySeriesAndDateTime(const Record &record)
    {
        setAddorsub(record.addorsub);
        setRepeat(record.repeat);
        setInterval(record.interval);
        setKeyinput(record.keyinput);
        setPromptname(record.promptname);
        setMemory(record.memory);
        setDateformat(record.dateformat);
        setYear(record.year);
        setMonth(record.month);
        setDay(record.day);
        setTimeformat(record.timeformat);
        setHour(record.hour);
        setMinute(record.minute);
        setSecond(record.second);
    }

    // A date or time stored in a label shows as of today, with the element's
    // offsets; any other source keeps the stored text.
    void showStoredDateTime(QStringList storedText);

private:
    void rebuildDateText(int dateformat, int year, int month, int day);
    void rebuildTimeText(int timeformat, int hour, int minute, int second);

    int m_dateformat = 0;
    int m_year = 0;
    int m_month = 0;
    int m_day = 0;
    int m_timeformat = 0;
    int m_hour = 0;
    int m_minute = 0;
    int m_second = 0;
};
