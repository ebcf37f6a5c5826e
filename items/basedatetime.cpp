/*
 * Keeps an element's date and time settings and turns them into shown text. The setters store a
 * value and announce it, but leave the text alone. The slots rebuild the text: each passes its new
 * value together with the other held settings to rebuildDateText or rebuildTimeText, which has
 * ItemManager rewrite the source's list, shows it and refreshes the panel.
 */
#include "items/basedatetime.h"

#include "properties/itemmanager.h"

namespace {
const QString kTextRow = QStringLiteral("text");
}

BaseDateTime::BaseDateTime(QGraphicsItem *parent)
    : BaseSeries(parent)
{
}

void BaseDateTime::setDateformat(int dateformat)
{
    // The row is raised before the comparison, so a barcode on row 4 that is given row 2 counts as
    // unchanged and sends no signal. The element's type must be set first.
    dateformat = effectiveDateFormat(dateformat);
    if (m_dateformat == dateformat)
        return;
    m_dateformat = dateformat;
    emit dateformatChanged(dateformat);
}

// Offsets are stored without a range check, so negative ones are kept too.
void BaseDateTime::setYear(int year)
{
    if (m_year == year)
        return;
    m_year = year;
    emit yearChanged(year);
}

void BaseDateTime::setMonth(int month)
{
    if (m_month == month)
        return;
    m_month = month;
    emit monthChanged(month);
}

void BaseDateTime::setDay(int day)
{
    if (m_day == day)
        return;
    m_day = day;
    emit dayChanged(day);
}

void BaseDateTime::setTimeformat(int timeformat)
{
    if (m_timeformat == timeformat)
        return;
    m_timeformat = timeformat;
    emit timeformatChanged(timeformat);
}

void BaseDateTime::setHour(int hour)
{
    if (m_hour == hour)
        return;
    m_hour = hour;
    emit hourChanged(hour);
}

void BaseDateTime::setMinute(int minute)
{
    if (m_minute == minute)
        return;
    m_minute = minute;
    emit minuteChanged(minute);
}

void BaseDateTime::setSecond(int second)
{
    if (m_second == second)
        return;
    m_second = second;
    emit secondChanged(second);
}

void BaseDateTime::dateFormatChangedSlot(int dateformat)
{
    // The new row comes from the argument, not from m_dateformat, so the text is right whether or
    // not the setter has run yet. The other slots work the same way.
    rebuildDateText(dateformat, m_year, m_month, m_day);
}

void BaseDateTime::yearChangedSlot(int year)
{
    rebuildDateText(m_dateformat, year, m_month, m_day);
}

void BaseDateTime::monthChangedSlot(int month)
{
    rebuildDateText(m_dateformat, m_year, month, m_day);
}

void BaseDateTime::dayChangedSlot(int day)
{
    rebuildDateText(m_dateformat, m_year, m_month, day);
}

void BaseDateTime::timeformatChangedSlot(int timeformat)
{
    rebuildTimeText(timeformat, m_hour, m_minute, m_second);
}

void BaseDateTime::hourChangedSlot(int hour)
{
    rebuildTimeText(m_timeformat, hour, m_minute, m_second);
}

void BaseDateTime::minuteChangedSlot(int minute)
{
    rebuildTimeText(m_timeformat, m_hour, minute, m_second);
}

void BaseDateTime::secondChangedSlot(int second)
{
    rebuildTimeText(m_timeformat, m_hour, m_minute, second);
}

void BaseDateTime::showStoredDateTime(QStringList storedText)
{
    // The list is a copy, so m_dateTexts and m_timeTexts stay as they were. The source, formats
    // and offsets must be set before this call, since the text is built from them.
    if (datasource() == Date)
        ItemManager::instance()->dateText(storedText, m_dateformat, m_year, m_month, m_day);
    else if (datasource() == Time)
        ItemManager::instance()->timeText(storedText, m_timeformat, m_hour, m_minute, m_second);
    else
        return;
    showText(storedText);
}

// An offset edit reaches every selected element, also one that never showed a
// date and so has no date text yet; it gets an entry to format, otherwise
// its text would be replaced by an empty list.
void BaseDateTime::rebuildDateText(int dateformat, int year, int month, int day)
{
    if (m_dateTexts.isEmpty())
        m_dateTexts.append(QString());
    // Raised again here because the row can arrive straight from dateFormatChangedSlot, or be the
    // initial 0 that never went through setDateformat.
    ItemManager::instance()->dateText(m_dateTexts, effectiveDateFormat(dateformat), year, month, day);
    showText(m_dateTexts);
    refreshPanelRow(kTextRow);
}

void BaseDateTime::rebuildTimeText(int timeformat, int hour, int minute, int second)
{
    // Like the date list, an empty time list needs one entry for the formatter to fill.
    if (m_timeTexts.isEmpty())
        m_timeTexts.append(QString());
    ItemManager::instance()->timeText(m_timeTexts, timeformat, hour, minute, second);
    showText(m_timeTexts);
    // Comes after showText, so that the panel re-reads the new text and not the old one.
    refreshPanelRow(kTextRow);
}
