// Number and serial-date texts of spreadsheet cells.

#include "platform/celltext.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>

namespace CellText {

// Turns the numeric value of a spreadsheet cell into display text. kindOfFormat classifies the
// cell's number format, and serialDate uses that kind to write the value as a date, a time or
// both. Serials that serialDate does not treat as dates go to number, which also serves as the
// plain formatter. Nothing here keeps state, so the calls may come in any order.
QString number(double value)
{
    if (!std::isfinite(value))
        return QString();
    // Whole values below 1e15 fit a qint64 exactly, so the cast loses nothing and 1000000 keeps
    // all its digits instead of turning into an exponent.
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    // 15 digits is what a double holds reliably; a sum such as 0.1 + 0.2
    // reads 0.3 as in the spreadsheet, not 0.30000000000000004.
    return QString::number(value, 'g', 15);
}

QString serialDate(double serial, bool date1904, NumberKind kind)
{
    if (kind == NumberKind::Plain || !std::isfinite(serial) || serial < 0 || serial > 2958465.0)
        return number(serial);

    // Rounded to the second first, so 0.9999999 is the next day's midnight
    // and not 23:59:59.
    const qint64 seconds = qRound64(serial * 86400.0);
    // The serial is not negative here, so division and remainder split it cleanly: 45419.572916667
    // gives day 45419 and second 49500, which is 2024-05-07 13:45:00.
    qint64 days = seconds / 86400;
    const int secondOfDay = int(seconds % 86400);

    QDate date;
    if (date1904) {
        date = QDate(1904, 1, 1).addDays(days);
    } else if (days >= 61) {
        // The 1900 system counts a 29 February 1900 that never was.
        date = QDate(1899, 12, 30).addDays(days);
    } else if (days == 60) {
        // Serial 60 is the day that does not exist, so it shares 28 February with serial 59.
        date = QDate(1900, 2, 28);
    } else {
        // Before the phantom day the base is one day later: serial 1 gives 1900-01-01 here, while
        // serial 61 gives 1900-03-01 from the other base.
        date = QDate(1899, 12, 31).addDays(days);
    }
    const QTime time = QTime(0, 0).addSecs(secondOfDay);

    switch (kind) {
    case NumberKind::Date:
        return date.toString(Qt::ISODate);
    case NumberKind::Time:
        return time.toString(Qt::ISODate);
    case NumberKind::DateTime:
        return QDateTime(date, time).toString(Qt::ISODate);
    case NumberKind::Plain:
        break;
    }
    return number(serial);
}

NumberKind kindOfFormat(int numFmtId, const QString &formatCode)
{
    // A listed id decides alone and formatCode is then ignored; the code is scanned only for other
    // ids.
    switch (numFmtId) {
    case 14: case 15: case 16: case 17:
    case 27: case 28: case 29: case 30: case 31:
    case 34: case 35: case 36:
    case 50: case 51: case 52: case 53: case 54:
    case 57: case 58:
        return NumberKind::Date;
    case 18: case 19: case 20: case 21:
    case 32: case 33:
    case 45: case 46: case 47:
    case 55: case 56:
        return NumberKind::Time;
    case 22:
        return NumberKind::DateTime;
    default:
        break;
    }
    if (formatCode.isEmpty())
        return NumberKind::Plain;

    bool hasDate = false;
    bool hasTime = false;
    // An m means month or minute depending on its neighbours, so it is only noted here and settled
    // after the scan.
    bool hasMonthOrMinute = false;
    // Only the first section (positive numbers) decides.
    for (int i = 0; i < formatCode.size(); ++i) {
        const QChar c = formatCode.at(i);
        if (c == QLatin1Char(';'))
            break;
        if (c == QLatin1Char('"')) {
            const int end = formatCode.indexOf(QLatin1Char('"'), i + 1);
            // An unclosed quote ends the scan; the tokens found before it still count.
            if (end < 0)
                break;
            i = end;
            continue;
        }
        // Each of these characters takes the next one as its operand, so skipping it keeps the d
        // of "\d" from being read as a day.
        if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('[')) {
            const int end = formatCode.indexOf(QLatin1Char(']'), i + 1);
            if (end < 0)
                break;
            // Elapsed time such as [h]:mm is a time; colours and locales are not.
            const QString inner = formatCode.mid(i + 1, end - i - 1).toLower();
            // The bracket must hold one letter repeated: [hh] passes, while [magenta] starts with
            // m but has one m in seven letters and is ignored.
            if (!inner.isEmpty() && (inner.at(0) == QLatin1Char('h') || inner.at(0) == QLatin1Char('m')
                                     || inner.at(0) == QLatin1Char('s'))
                && inner.count(inner.at(0)) == inner.size())
                hasTime = true;
            i = end;
            continue;
        }
        switch (c.toLower().unicode()) {
        case 'd':
        case 'y':
            hasDate = true;
            break;
        case 'h':
        case 's':
            hasTime = true;
            break;
        case 'm':
            hasMonthOrMinute = true;
            break;
        default:
            break;
        }
    }
    // Without hours or seconds an m is a month, so "mm" is a date; in "h:mm" it is minutes and the
    // format stays a time.
    if (hasMonthOrMinute && !hasTime)
        hasDate = true;
    if (hasDate && hasTime)
        return NumberKind::DateTime;
    if (hasDate)
        return NumberKind::Date;
    if (hasTime)
        return NumberKind::Time;
    return NumberKind::Plain;
}

}
