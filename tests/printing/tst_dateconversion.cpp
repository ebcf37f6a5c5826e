/*
 * Checks how dates and times turn into label text at two levels. DateConversion formats one value
 * by a format string. ItemManager takes an index into its format tables, adds offsets to a base
 * value, and can also rewrite an element's text list from the clock. The table-driven slots feed
 * rows to the slot of the same name, and the later slots pin the tables themselves and the
 * fallback for indices outside them.
 */
#include "document/creationrecords.h"
#include "printing/dateconversion.h"
#include "properties/itemmanager.h"

#include <QFontDatabase>
#include <QtTest>

class TestDateConversion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formatDate_data();
    void formatDate();
    void formatTime_data();
    void formatTime();
    void offsetDate_data();
    void offsetDate();
    void offsetTime_data();
    void offsetTime();
    void textListKeepsItsShape();
    void formatTables();
    void unknownFormatIndex();
};

void TestDateConversion::initTestCase()
{
    QVERIFY(DateConversion::instance() == DateConversion::instance());
}

// The bracketed tail of a format never reaches the output. With 汉字 in it, one to three runs of
// digits become Chinese numerals: the year digit by digit, month and day as counted numbers, so
// 2024-05-07 gives 二〇二四, 五 and 七.
void TestDateConversion::formatDate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");

    const QDate may7(2024, 5, 7);
    QTest::newRow("chinese numerals") << may7 << "yyyy年MM月dd日(汉字)" << "二〇二四年五月七日";
    QTest::newRow("digits") << may7 << "yyyy年MM月dd日(数字)" << "2024年05月07日";
    QTest::newRow("year and month in numerals") << may7 << "yyyy年MM月(汉字)" << "二〇二四年五月";
    // The digits 10 occur three times here. Inside 2010 they must read 一〇, as month and day 十, so
    // each run has to be converted by its position and not by its value.
    QTest::newRow("day equal to month") << QDate(2010, 10, 10) << "yyyy年MM月dd日(汉字)"
                                        << "二〇一〇年十月十日";
    QTest::newRow("ones") << QDate(2001, 1, 1) << "yyyy年MM月dd日(汉字)" << "二〇〇一年一月一日";
    QTest::newRow("tens and units") << QDate(2005, 12, 31) << "yyyy年MM月dd日(汉字)"
                                    << "二〇〇五年十二月三十一日";
    QTest::newRow("twenty") << QDate(2024, 2, 20) << "yyyy年MM月dd日(汉字)" << "二〇二四年二月二十日";
    QTest::newRow("separator label") << may7 << "yyyy-MM-dd(年-月-日)" << "2024-05-07";
    QTest::newRow("no label") << may7 << "dd.MM.yy" << "07.05.24";
    // Without separators the eight digits are a single run, which is read as a year: digit by
    // digit, leading zeros kept.
    QTest::newRow("one run stays a year") << may7 << "yyyyMMdd(汉字)" << "二〇二四〇五〇七";
    // The fourth run has no place in year, month, day, so nothing is converted although the label
    // asks for numerals.
    QTest::newRow("four runs stay digits") << may7 << "yyyy-MM-dd-d(汉字)" << "2024-05-07-7";
    // A weekday name holds no digits to convert. Qt supplies the expected name, so the row holds
    // whatever language it comes in.
    QTest::newRow("no run") << may7 << "dddd(汉字)" << may7.toString("dddd");
}

void TestDateConversion::formatDate()
{
    QFETCH(QDate, date);
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QCOMPARE(DateConversion::instance()->formatDate(date, format), expected);
}

void TestDateConversion::formatTime_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << QTime(9, 5, 3) << "hh:mm:ss" << "09:05:03";
    QTest::newRow("short") << QTime(9, 5, 3) << "h:m:s" << "9:5:3";
    QTest::newRow("twelve hour") << QTime(21, 5, 3) << "hh:mm:ss ap(上午,下午)"
                                 << QTime(21, 5, 3).toString("hh:mm:ss ap");
    QTest::newRow("label ignored") << QTime(9, 5, 3) << "hh-mm(汉字)" << "09-05";
}

void TestDateConversion::formatTime()
{
    QFETCH(QTime, time);
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QCOMPARE(DateConversion::instance()->formatTime(time, format), expected);
}

// The format column is an index into the date table: in these rows 6 gives yyyy-MM-dd, 4 yyyyMMdd,
// 2 Chinese numerals and 22 dd-MM-yyyy. Reordering the table breaks them.
void TestDateConversion::offsetDate_data()
{
    QTest::addColumn<QDate>("base");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("months");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("expected");

    // 2025 has no 29 February, so the year step lands on the 28th.
    QTest::newRow("leap day plus a year") << QDate(2024, 2, 29) << 6 << 1 << 0 << 0 << "2025-02-28";
    // The month step shortens 31 January to 29 February; the day then carries into March.
    QTest::newRow("years then months then days")
        << QDate(2024, 1, 31) << 6 << 0 << 1 << 1 << "2024-03-01";
    QTest::newRow("negative offsets") << QDate(2024, 1, 1) << 4 << 0 << 0 << -1 << "20231231";
    QTest::newRow("chinese row") << QDate(2024, 5, 7) << 2 << 0 << 0 << 0 << "二〇二四年五月七日";
    QTest::newRow("day month year") << QDate(2024, 5, 7) << 22 << 0 << 0 << 0 << "07-05-2024";
}

void TestDateConversion::offsetDate()
{
    QFETCH(QDate, base);
    QFETCH(int, format);
    QFETCH(int, years);
    QFETCH(int, months);
    QFETCH(int, days);
    QFETCH(QString, expected);
    QCOMPARE(ItemManager::instance()->offsetDateText(base, format, years, months, days), expected);
}

// Times wrap round the clock in both directions and the day is dropped: 23:30 plus an hour is
// 00:30, and 00:00:30 less 60 seconds is 23:59:30.
void TestDateConversion::offsetTime_data()
{
    QTest::addColumn<QTime>("base");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("expected");

    QTest::newRow("past midnight") << QTime(23, 30) << 2 << 1 << 0 << 0 << "00:30";
    QTest::newRow("all three") << QTime(10, 0) << 0 << 1 << 2 << 3 << "11:02:03";
    QTest::newRow("backwards") << QTime(0, 0, 30) << 0 << 0 << 0 << -60 << "23:59:30";
    // 14,400,001 hours are 51,840,003,600 seconds, far above the int limit of 2,147,483,647. The
    // 600,000 whole days cancel out and one hour is left.
    QTest::newRow("offsets too large for seconds in an int")
        << QTime(12, 0) << 2 << 600000 * 24 + 1 << 0 << 0 << "13:00";
}

void TestDateConversion::offsetTime()
{
    QFETCH(QTime, base);
    QFETCH(int, format);
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(QString, expected);
    QCOMPARE(ItemManager::instance()->offsetTimeText(base, format, hours, minutes, seconds), expected);
}

// The text functions rewrite the caller's list in place, and only a list of exactly one entry: an
// empty list stays empty and two entries stay as they were, even with an offset given.
void TestDateConversion::textListKeepsItsShape()
{
    const ItemManager *manager = ItemManager::instance();
    const QString before = QDate::currentDate().toString("yyyy-MM-dd");
    QStringList one{"old"};
    manager->dateText(one, 6, 0, 0, 0);
    const QString after = QDate::currentDate().toString("yyyy-MM-dd");
    // The clock may pass midnight during the call; accept either day.
    QCOMPARE(one.size(), 1);
    QVERIFY2(one.first() == before || one.first() == after, qPrintable(one.first()));

    QStringList none;
    manager->dateText(none, 6, 0, 0, 0);
    QVERIFY(none.isEmpty());
    QStringList two{"a", "b"};
    manager->timeText(two, 0, 1, 0, 0);
    QCOMPARE(two, (QStringList{"a", "b"}));

    QStringList time{"x"};
    manager->timeText(time, 2, 0, 0, 0);
    QCOMPARE(time.size(), 1);
    // The clock moves on, so only the shape of the text is checked.
    QVERIFY(QTime::fromString(time.first(), "hh:mm").isValid());
}

void TestDateConversion::formatTables()
{
    const ItemManager *manager = ItemManager::instance();
    const QStringList dates = manager->propertyChoices("dateformat");
    const QStringList times = manager->propertyChoices("timeformat");
    // The sizes fix the valid indices, 0 to 28 for dates and 0 to 23 for times.
    QCOMPARE(dates.size(), 29);
    QCOMPARE(times.size(), 24);
    QCOMPARE(dates.first(), QString("yyyy年MM月dd日(数字)"));
    QCOMPARE(dates.at(12), QString("MMddyyyy(月-日-年)"));
    QCOMPARE(dates.last(), QString("dddd(星期)"));
    QCOMPARE(times.at(12), QString("hh:mm:ss ap(上午,下午)"));
    QCOMPARE(times.last(), QString("h/m ap(上午,下午)"));
    QVERIFY(manager->propertyChoices("no such row").isEmpty());

    const QStringList families = manager->propertyChoices("fontfamily");
    // The installed families, with the default text family in front where
    // only a font alias provides it.
    QStringList installed = QFontDatabase().families();
    if (!installed.contains(TextItemParams().fontfamily))
        installed.prepend(TextItemParams().fontfamily);
    QCOMPARE(families, installed);
    if (!families.isEmpty()) {
        QCOMPARE(manager->fontFamilyAt(families.size() - 1), families.last());
        QCOMPARE(manager->fontFamilyIndex(families.last()), families.size() - 1);
    }
    // An unknown family gives index 0, the same answer as for the first family in the list.
    QCOMPARE(manager->fontFamilyIndex("No Such Family At All"), 0);
}

// An index outside the table falls back to yyyyMMdd for dates and hh:mm:ss for times. The time
// index 24 is the first one past the end of its table.
void TestDateConversion::unknownFormatIndex()
{
    // A label file may carry any index; the element still shows a date in digits.
    const ItemManager *manager = ItemManager::instance();
    QCOMPARE(manager->offsetDateText(QDate(2024, 5, 7), 99, 0, 0, 0), QString("20240507"));
    QCOMPARE(manager->offsetDateText(QDate(2024, 5, 7), -1, 0, 0, 0), QString("20240507"));
    QCOMPARE(manager->offsetTimeText(QTime(8, 1, 2), 24, 0, 0, 0), QString("08:01:02"));
}

QTEST_MAIN(TestDateConversion)
#include "tst_dateconversion.moc"
