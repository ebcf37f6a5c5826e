#include "printing/dateconversion.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

namespace {
const QString kChineseMarker = QStringLiteral("汉字");
const QString kTen = QStringLiteral("十");

// The pattern is everything before the first "(": the label after it only
// tells how the digits are written.
QString patternOf(const QString &format)
{
    return format.section(QLatin1Char('('), 0, 0);
}
}

DateConversion *DateConversion::instance()
{
    static QMutex mutex;
    static DateConversion *conversion = nullptr;
    QMutexLocker locker(&mutex);
    if (!conversion)
        conversion = new DateConversion; // lives until the process ends
    return conversion;
}

DateConversion::DateConversion()
{
    const QString numerals = QStringLiteral("〇一二三四五六七八九");
    for (int digit = 0; digit < numerals.size(); ++digit)
        m_digits.insert(digit, numerals.at(digit));
}

QString DateConversion::formatDate(const QDate &date, const QString &format) const
{
    const QString pattern = patternOf(format);
    const QString label = format.split(QLatin1Char('(')).constLast();
    QString text = date.toString(pattern);
    if (!label.contains(kChineseMarker))
        return text;

    const QStringList runs = digitRuns(text);
    if (runs.isEmpty() || runs.size() > 3)
        return text;
    // Each run replaces every exact occurrence of its digits in turn, so a
    // day written like the month (10 October) is converted with the month.
    text.replace(runs.at(0), yearToChinese(runs.at(0)));
    if (runs.size() > 1)
        text.replace(runs.at(1), monthToChinese(runs.at(1)));
    if (runs.size() > 2)
        text.replace(runs.at(2), dayToChinese(runs.at(2)));
    return text;
}

QString DateConversion::formatTime(const QTime &time, const QString &format) const
{
    return time.toString(patternOf(format));
}

QStringList DateConversion::digitRuns(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("(\\d+)"));
    QStringList runs;
    auto it = digits.globalMatch(text);
    while (it.hasNext())
        runs.append(it.next().captured(1));
    return runs;
}

QString DateConversion::yearToChinese(const QString &run) const
{
    QString result;
    for (const QChar c : run)
        result += c.isDigit() ? m_digits.value(c.digitValue()) : QString(c);
    return result;
}

QString DateConversion::monthToChinese(const QString &run) const
{
    return tensToChinese(run);
}

QString DateConversion::dayToChinese(const QString &run) const
{
    return tensToChinese(run);
}

// Month and day are written with two digits (MM, dd): the first is the tens
// ("1" alone reads as 十, not 一十), the second the units; zeros are silent.
QString DateConversion::tensToChinese(const QString &run) const
{
    QString result;
    if (run.size() > 0) {
        const int tens = run.at(0).digitValue();
        if (tens == 1)
            result += kTen;
        else if (tens > 1)
            result += m_digits.value(tens) + kTen;
    }
    if (run.size() > 1) {
        const int units = run.at(1).digitValue();
        if (units > 0)
            result += m_digits.value(units);
    }
    return result;
}
