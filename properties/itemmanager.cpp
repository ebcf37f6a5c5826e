#include "properties/itemmanager.h"

#include "printing/dateconversion.h"

#include <QFontDatabase>
#include <QMutex>
#include <QMutexLocker>

namespace {
// "yyyyMMdd": the first format in digits only, which barcodes can encode too.
constexpr int kFallbackDateFormat = 4;
constexpr int kFallbackTimeFormat = 0;
}

ItemManager *ItemManager::instance()
{
    static QMutex mutex;
    static ItemManager *manager = nullptr;
    QMutexLocker locker(&mutex);
    if (!manager)
        manager = new ItemManager; // lives until the process ends
    return manager;
}

ItemManager::ItemManager()
    : m_fontFamilies(QFontDatabase().families())
{
    m_choices.insert(QStringLiteral("fontfamily"), m_fontFamilies);
    m_choices.insert(QStringLiteral("dateformat"), dateFormats());
    m_choices.insert(QStringLiteral("timeformat"), timeFormats());
}

const QStringList &ItemManager::dateFormats()
{
    // Not translated: the labels in parentheses tell how the date is written.
    static const QStringList formats = {
        QStringLiteral("yyyy年MM月dd日(数字)"), QStringLiteral("yyyy年MM月(数字)"),
        QStringLiteral("yyyy年MM月dd日(汉字)"), QStringLiteral("yyyy年MM月(汉字)"),
        QStringLiteral("yyyyMMdd(年-月-日)"), QStringLiteral("yyyy/MM/dd(年-月-日)"),
        QStringLiteral("yyyy-MM-dd(年-月-日)"), QStringLiteral("yyyy.MM.dd(年-月-日)"),
        QStringLiteral("yyMMdd(年-月-日)"), QStringLiteral("yy/MM/dd(年-月-日)"),
        QStringLiteral("yy-MM-dd(年-月-日)"), QStringLiteral("yy.MM.dd(年-月-日)"),
        QStringLiteral("MMddyyyy(月-日-年)"), QStringLiteral("MM/dd/yyyy(月-日-年)"),
        QStringLiteral("MM-dd-yyyy(月-日-年)"), QStringLiteral("MM.dd.yyyy(月-日-年)"),
        QStringLiteral("MMddyy(月-日-年)"), QStringLiteral("MM/dd/yy(月-日-年)"),
        QStringLiteral("MM-dd-yy(月-日-年)"), QStringLiteral("MM.dd.yy(月-日-年)"),
        QStringLiteral("ddMMyyyy(日-月-年)"), QStringLiteral("dd/MM/yyyy(日-月-年)"),
        QStringLiteral("dd-MM-yyyy(日-月-年)"), QStringLiteral("dd.MM.yyyy(日-月-年)"),
        QStringLiteral("ddMMyy(日-月-年)"), QStringLiteral("dd/MM/yy(日-月-年)"),
        QStringLiteral("dd-MM-yy(日-月-年)"), QStringLiteral("dd.MM.yy(日-月-年)"),
        QStringLiteral("dddd(星期)"),
    };
    return formats;
}

const QStringList &ItemManager::timeFormats()
{
    static const QStringList formats = {
        QStringLiteral("hh:mm:ss"), QStringLiteral("h:m:s"),
        QStringLiteral("hh:mm"), QStringLiteral("h:m"),
        QStringLiteral("hh-mm-ss"), QStringLiteral("h-m-s"),
        QStringLiteral("hh-mm"), QStringLiteral("h-m"),
        QStringLiteral("hh/mm/ss"), QStringLiteral("h/m/s"),
        QStringLiteral("hh/mm"), QStringLiteral("h/m"),
        QStringLiteral("hh:mm:ss ap(上午,下午)"), QStringLiteral("h:m:s ap(上午,下午)"),
        QStringLiteral("hh:mm ap(上午,下午)"), QStringLiteral("h:m ap(上午,下午)"),
        QStringLiteral("hh-mm-ss ap(上午,下午)"), QStringLiteral("h-m-s ap(上午,下午)"),
        QStringLiteral("hh-mm ap(上午,下午)"), QStringLiteral("h-m ap(上午,下午)"),
        QStringLiteral("hh/mm/ss ap(上午,下午)"), QStringLiteral("h/m/s ap(上午,下午)"),
        QStringLiteral("hh/mm ap(上午,下午)"), QStringLiteral("h/m ap(上午,下午)"),
    };
    return formats;
}

QStringList ItemManager::propertyChoices(const QString &key) const
{
    return m_choices.value(key);
}

QString ItemManager::fontFamilyAt(int index) const
{
    return m_fontFamilies.value(index);
}

int ItemManager::fontFamilyIndex(const QString &family) const
{
    return qMax(0, m_fontFamilies.indexOf(family));
}

QString ItemManager::dateFormatAt(int index) const
{
    const QStringList &formats = dateFormats();
    return formats.value(index, formats.at(kFallbackDateFormat));
}

QString ItemManager::timeFormatAt(int index) const
{
    const QStringList &formats = timeFormats();
    return formats.value(index, formats.at(kFallbackTimeFormat));
}

QString ItemManager::offsetDateText(const QDate &base, int formatIndex, int years, int months,
                                    int days) const
{
    const QDate date = base.addYears(years).addMonths(months).addDays(days);
    return DateConversion::instance()->formatDate(date, dateFormatAt(formatIndex));
}

QString ItemManager::offsetTimeText(const QTime &base, int formatIndex, int hours, int minutes,
                                    int seconds) const
{
    // Offsets read from a label file may be large: wrap within one day in
    // 64 bits before handing Qt an int.
    const qint64 total = qint64(hours) * 3600 + qint64(minutes) * 60 + seconds;
    const QTime time = base.addSecs(int(total % 86400));
    return DateConversion::instance()->formatTime(time, timeFormatAt(formatIndex));
}

void ItemManager::dateText(QStringList &text, int formatIndex, int years, int months, int days) const
{
    if (text.size() != 1)
        return;
    text[0] = offsetDateText(QDate::currentDate(), formatIndex, years, months, days);
}

void ItemManager::timeText(QStringList &text, int formatIndex, int hours, int minutes, int seconds) const
{
    if (text.size() != 1)
        return;
    text[0] = offsetTimeText(QTime::currentTime(), formatIndex, hours, minutes, seconds);
}
