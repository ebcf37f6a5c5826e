// The content layers: one text list per source, the source switch rules, the
// data-column fallbacks and the date and time settings.

#include "canvas/paperitem.h"
#include "items/basetextbarcode.h"
#include "items/constants.h"
#include "printing/datamanager.h"
#include "printing/dateconversion.h"
#include "properties/itemmanager.h"
#include "support/paperfixture.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// A content element without drawing of its own, standing in for a text
// element (itemtype 5 is left alone here: it measures its text) or a barcode.
class ContentElement : public BaseTextBarcode
{
public:
    ContentElement(QGraphicsItem *parent, int itemtype, bool connected = true)
        : BaseTextBarcode(parent)
    {
        setItemtype(itemtype);
        if (connected)
            connectContentSlots();
    }
    using BaseTextBarcode::connectContentSlots;

    void refreshContent() override { ++refreshCount; }
    void paintContent(QPainter *) override {}
    QList<const char *> attributeNames() override { return {}; }
    QSizeF minimumSize() override { return m_minimum; }

    int refreshCount = 0;
    QSizeF m_minimum = QSizeF(4, 3);
};

// A data manager holding a table as the data-file readers leave it.
class TableDataManager : public DataManager
{
public:
    void load(const QMap<QString, QStringList> &table, int record = 1)
    {
        m_tableData = table;
        m_colunm_name = table.keys();
        m_recordCount = table.isEmpty() ? 0 : table.first().size() + 1;
        m_currentRecord = record;
    }
};

constexpr int kTextLike = 9; // any element type without a size rule of its own
constexpr int kBarcode = BaseItem::Barcode;

QString todayIn(int format)
{
    return DateConversion::instance()->formatDate(QDate::currentDate(),
                                                  ItemManager::dateFormats().at(format));
}
}

class TestContent : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void initialTexts();
    void fixedTextComesBack_data();
    void fixedTextComesBack();
    void textIsKeptPerSource_data();
    void textIsKeptPerSource();
    void dataColumnWithoutTable();
    void dataColumnWithTable();
    void dateAndTimeSources_data();
    void dateAndTimeSources();
    void barcodeDateFormatsStartAtRowFour();
    void offsetsShiftTheText_data();
    void offsetsShiftTheText();
    void offsetEditsNeverEmptyTheText_data();
    void offsetEditsNeverEmptyTheText();
    void sameTextChangesNothing();
    void barcodeGrowsToItsMinimum_data();
    void barcodeGrowsToItsMinimum();
    void fontChangesRefresh();

private:
    PaperFixture *m_fixture = nullptr;
    TableDataManager *m_data = nullptr;
    ContentElement *element(int itemtype = kTextLike, bool connected = true);
};

void TestContent::init()
{
    m_fixture = new PaperFixture;
    m_data = new TableDataManager;
    g_dataManager = m_data;
}

void TestContent::cleanup()
{
    g_dataManager = nullptr;
    delete m_data;
    delete m_fixture;
}

ContentElement *TestContent::element(int itemtype, bool connected)
{
    auto *e = new ContentElement(m_fixture->paper(), itemtype, connected);
    e->setW(40);
    e->setH(20);
    return e;
}

void TestContent::initialTexts()
{
    ContentElement *e = element();
    QCOMPARE(e->text(), QStringList(QString()));
    for (int source : {0, 1, 2})
        QCOMPARE(e->sourceTexts(source), QStringList{"12345678"});
    QVERIFY(e->sourceTexts(3).isEmpty());
    QVERIFY(e->sourceTexts(4).isEmpty());
    QVERIFY(e->sourceTexts(5).isEmpty());
    QCOMPARE(e->fontfamily(), QString("微软雅黑"));
    QCOMPARE(e->fontsize(), 6.0);
    QCOMPARE(e->property("seriesdata").toString(), QString("123456789"));
    QCOMPARE(e->property("repeat").toInt(), 1);
    QCOMPARE(e->property("interval").toInt(), 1);
}

void TestContent::fixedTextComesBack_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("saved before the switch") << true << QStringList{"Fixed"};
    QTest::newRow("never saved") << false << QStringList{"12345678"};
}

void TestContent::fixedTextComesBack()
{
    QFETCH(bool, saved);
    QFETCH(QStringList, expected);
    // The text of a new element comes with its record, before the layers are
    // connected; the panel's save is what keeps it for the fixed source.
    ContentElement *e = element(kTextLike, false);
    e->setText({"Fixed"});
    e->connectContentSlots();
    if (saved)
        e->saveSourceText();
    e->setDatasource(2);
    QCOMPARE(e->text(), QStringList{"12345678"});
    e->setDatasource(0);
    QCOMPARE(e->text(), expected);
}

void TestContent::textIsKeptPerSource_data()
{
    QTest::addColumn<int>("source");
    for (int source = 0; source <= 4; ++source)
        QTest::addRow("source %d", source) << source;
}

void TestContent::textIsKeptPerSource()
{
    QFETCH(int, source);
    ContentElement *e = element();
    e->setDatasource(source);
    e->setText({"typed", "lines"});
    const QStringList typed{"typed", "lines"};
    QCOMPARE(e->sourceTexts(source), typed);
    for (int other : {0, 1, 2}) {
        if (other != source)
            QCOMPARE(e->sourceTexts(other), QStringList{"12345678"});
    }
    e->setDatasource(source == 2 ? 0 : 2);
    e->setDatasource(source);
    // A data column is read again from the table, every other source shows its own list.
    QCOMPARE(e->text(), source == 1 ? QStringList{"no database!"} : typed);
}

void TestContent::dataColumnWithoutTable()
{
    ContentElement *e = element();
    e->setDatasource(1);
    QCOMPARE(e->text(), QStringList{"no database!"});
    QVERIFY(e->currentdata().isEmpty());

    // Columns without a loaded table: the data manager's own answer, and the
    // element takes the first column.
    ContentElement *named = element();
    named->setDatabaseColumns({"name", "price"});
    named->setDatasource(1);
    QCOMPARE(named->text(), QStringList{"no databse!"});
    QCOMPARE(named->currentdata(), QString("name"));
}

void TestContent::dataColumnWithTable()
{
    m_data->load({{"name", {"apple", "pear"}}, {"price", {"3", "4"}}}, 2);

    ContentElement *first = element();
    first->setDatabaseColumns({"name", "price"});
    first->setDatasource(1);
    QCOMPARE(first->text(), QStringList{"pear"});
    QCOMPARE(first->currentdata(), QString("name"));

    ContentElement *bound = element();
    bound->setDatabaseColumns({"name", "price"});
    bound->setCurrentdata("price");
    bound->setDatasource(1);
    QCOMPARE(bound->text(), QStringList{"4"});
    QCOMPARE(bound->currentdata(), QString("price"));

    // Back to the fixed text and again to the column: the column is read anew.
    bound->setDatasource(0);
    QCOMPARE(bound->text(), QStringList{"12345678"});
    m_data->load({{"name", {"apple", "pear"}}, {"price", {"3", "5"}}}, 2);
    bound->setDatasource(1);
    QCOMPARE(bound->text(), QStringList{"5"});
}

void TestContent::dateAndTimeSources_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("format");
    QTest::newRow("date, digits") << 3 << 6;
    QTest::newRow("date, chinese numerals") << 3 << 2;
    QTest::newRow("time") << 4 << 2;
}

void TestContent::dateAndTimeSources()
{
    QFETCH(int, source);
    QFETCH(int, format);
    ContentElement *e = element();
    e->setProperty(source == 3 ? "dateformat" : "timeformat", format);
    e->setDatasource(source);
    QCOMPARE(e->text().size(), 1);
    if (source == 3) {
        QCOMPARE(e->text().first(), todayIn(format));
    } else {
        const QTime shown = QTime::fromString(e->text().first(), "hh:mm");
        QVERIFY(shown.isValid());
        // Minutes only, so the clock is at most a minute (and a little) ahead.
        const int behind = (shown.secsTo(QTime::currentTime()) + 86400) % 86400;
        QVERIFY2(behind < 120, qPrintable(e->text().first()));
    }
    // The first choice stores the text; later choices show the stored one.
    const QStringList first = e->text();
    e->setDatasource(0);
    e->setDatasource(source);
    QCOMPARE(e->text(), first);
}

void TestContent::barcodeDateFormatsStartAtRowFour()
{
    // A new barcode starts at row 0, one of the Chinese formats.
    ContentElement *barcode = element(kBarcode);
    QCOMPARE(barcode->dateformat(), 0);
    barcode->setDatasource(3);
    QCOMPARE(barcode->text(), QStringList{todayIn(4)});

    barcode->setDateformat(1);
    QCOMPARE(barcode->dateformat(), 4);
    barcode->setDateformat(7);
    QCOMPARE(barcode->dateformat(), 7);

    ContentElement *text = element();
    text->setDateformat(1);
    QCOMPARE(text->dateformat(), 1);
}

void TestContent::offsetsShiftTheText_data()
{
    QTest::addColumn<QByteArray>("offset");
    QTest::addColumn<int>("value");
    QTest::newRow("years") << QByteArray("year") << 1;
    QTest::newRow("months") << QByteArray("month") << -3;
    QTest::newRow("days") << QByteArray("day") << 40;
    QTest::newRow("hours") << QByteArray("hour") << 5;
    QTest::newRow("minutes") << QByteArray("minute") << -90;
    QTest::newRow("seconds") << QByteArray("second") << 3725;
}

void TestContent::offsetsShiftTheText()
{
    QFETCH(QByteArray, offset);
    QFETCH(int, value);
    const bool date = offset == "year" || offset == "month" || offset == "day";
    const int source = date ? 3 : 4;
    ContentElement *e = element();
    if (date)
        e->setDateformat(6);
    e->setDatasource(source);
    QSignalSpy textSpy(e, SIGNAL(textChanged(QStringList)));
    e->setProperty(offset.constData(), value);
    QCOMPARE(textSpy.count(), 1);
    QCOMPARE(e->text().size(), 1);
    QCOMPARE(e->sourceTexts(source), e->text());

    if (date) {
        const QDate today = QDate::currentDate();
        const QDate shifted = offset == "year"    ? today.addYears(value)
                              : offset == "month" ? today.addMonths(value)
                                                  : today.addDays(value);
        QCOMPARE(e->text().first(), shifted.toString("yyyy-MM-dd"));
        // A new format keeps the offset.
        e->setDateformat(5);
        QCOMPARE(e->text().first(), shifted.toString("yyyy/MM/dd"));
    } else {
        const int seconds = value * (offset == "hour" ? 3600 : offset == "minute" ? 60 : 1);
        const QTime shown = QTime::fromString(e->text().first(), "hh:mm:ss");
        QVERIFY2(shown.isValid(), qPrintable(e->text().first()));
        // The clock moves on between the edit and this check, by a second or two.
        const int late = ((QTime::currentTime().addSecs(seconds).secsTo(shown) % 86400) + 86400) % 86400;
        QVERIFY2(late <= 1 || late >= 86400 - 3, qPrintable(e->text().first()));
    }
}

void TestContent::offsetEditsNeverEmptyTheText_data()
{
    QTest::addColumn<QByteArray>("offset");
    QTest::addColumn<bool>("date");
    QTest::newRow("year") << QByteArray("year") << true;
    QTest::newRow("day") << QByteArray("day") << true;
    QTest::newRow("date format") << QByteArray("dateformat") << true;
    QTest::newRow("hour") << QByteArray("hour") << false;
    QTest::newRow("second") << QByteArray("second") << false;
}

void TestContent::offsetEditsNeverEmptyTheText()
{
    QFETCH(QByteArray, offset);
    QFETCH(bool, date);
    // Two selected elements get the same edit; one of them never showed a
    // date or a time, so it has no stored text of that kind.
    ContentElement *shown = element();
    shown->setDatasource(date ? 3 : 4);
    ContentElement *fresh = element();
    QVERIFY(fresh->sourceTexts(date ? 3 : 4).isEmpty());

    for (ContentElement *e : {shown, fresh}) {
        e->setProperty(offset.constData(), 6);
        QCOMPARE(e->text().size(), 1);
        QVERIFY2(!e->text().first().isEmpty(), offset.constData());
        QCOMPARE(e->sourceTexts(date ? 3 : 4), e->text());
    }
    if (date)
        QCOMPARE(fresh->text(), shown->text());
}

void TestContent::sameTextChangesNothing()
{
    ContentElement *e = element();
    e->setText({"a", "b"});
    const int refreshes = e->refreshCount;
    QSignalSpy spy(e, SIGNAL(textChanged(QStringList)));
    e->setText({"a", "b"});
    QCOMPARE(spy.count(), 0);
    QCOMPARE(e->refreshCount, refreshes);
    e->setText({"a", "c"});
    QCOMPARE(spy.count(), 1);
    QCOMPARE(e->refreshCount, refreshes + 1);
}

void TestContent::barcodeGrowsToItsMinimum_data()
{
    QTest::addColumn<int>("symbology");
    QTest::addColumn<double>("expectedWidth");
    QTest::newRow("code 128 grows") << 20 << 90.0;
    QTest::newRow("EAN-13 keeps its width") << 13 << 40.0;
    QTest::newRow("EAN-8 keeps its width") << 60000 << 40.0;
}

void TestContent::barcodeGrowsToItsMinimum()
{
    QFETCH(int, symbology);
    QFETCH(double, expectedWidth);
    ContentElement *barcode = element(kBarcode);
    barcode->setProperty("barcodetype", symbology);
    barcode->m_minimum = QSizeF(90, 30);
    barcode->setText({"0123456789"});
    QCOMPARE(barcode->w(), expectedWidth);

    // A new font size grows both directions to the minimum, whatever the symbology.
    barcode->setFontsize(12);
    QCOMPARE(barcode->w(), 90.0);
    QCOMPARE(barcode->h(), 30.0);
}

void TestContent::fontChangesRefresh()
{
    ContentElement *e = element();
    int refreshes = e->refreshCount;
    e->setFontfamily("Serif");
    e->setFontbold(true);
    e->setFontitalic(true);
    e->setFontunderline(true);
    e->setFontstrikeout(true);
    QCOMPARE(e->refreshCount, refreshes + 5);
    refreshes = e->refreshCount;
    // The alignment shows at the next rebuild, not by itself.
    QSignalSpy spy(e, SIGNAL(alignmentChanged(int)));
    e->setAlignment(2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(e->refreshCount, refreshes);
    e->setDatasource(2);
    QVERIFY(e->refreshCount > refreshes);
}

QTEST_MAIN(TestContent)
#include "tst_content.moc"
