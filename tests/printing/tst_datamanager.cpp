// The data manager's table as the elements see it: which elements take the
// table, the value of a column at the current record, and re-binding the
// current label's elements.

#include <QtTest>

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/barcodeitem.h"
#include "items/constants.h"
#include "items/ellipseitem.h"
#include "items/fonticonitem.h"
#include "items/imageitem.h"
#include "items/lineitem.h"
#include "items/qrcodeitem.h"
#include "items/rectitem.h"
#include "items/richtextitem.h"
#include "items/textitem.h"
#include "items/triangleitem.h"
#include "printing/datamanager.h"

using Table = QMap<QString, QStringList>;

namespace {
// A data manager whose table is put in place directly, as a data-file reader
// leaves it: every column one value per record, the record count one more than
// the records, the current record 1.
class LoadedDataManager : public DataManager
{
public:
    // Fills the manager's members without reading a file or sending a signal. The first column's
    // length stands for all, so the columns must be equally long: stock has three values, giving a
    // count of 4. first() needs a non-empty map, so an empty table gets a count of 1 directly.
    void load(const Table &table)
    {
        m_tableData = table;
        m_colunm_name = table.keys();
        m_recordCount = table.isEmpty() ? 1 : table.first().size() + 1;
        m_currentRecord = 1;
    }
    int currentRecord() const { return m_currentRecord; }
    // Takes the number unchecked, so a test can put the record outside the table, such as 7 or -2,
    // and see how the manager copes.
    void setCurrentRecord(int record) { m_currentRecord = record; }
};

// Stands for the elements that carry a data source and show a text (text,
// barcode, 2-D code): the manager knows them only by these properties.
class DataElement : public BaseDatabase
{
    Q_OBJECT
    Q_PROPERTY(QStringList text READ text WRITE setText)
public:
    // The tests use data source 1 for an element bound to its column, and 0 and 2 for ones that
    // learn the columns but keep their own text.
    DataElement(int itemType, int datasource, const QString &column, QGraphicsItem *parent)
        : BaseDatabase(parent)
    {
        setItemtype(itemType);
        setCurrentdata(column);
        setDatasource(datasource);
    }
    void paintContent(QPainter *) override {}
    QList<const char *> attributeNames() override { return {}; }
    QSizeF minimumSize() override { return QSizeF(0, 0); }

    QStringList text() const { return m_text; }
    // Keeps a history as well as the latest text, because a text that is blanked and then filled
    // again looks correct at the end. The start value "unchanged" is not part of the history.
    void setText(const QStringList &text)
    {
        m_text = text;
        m_textHistory << text;
    }
    // Every text the element was given, in order.
    QList<QStringList> textHistory() const { return m_textHistory; }

protected:
    QStringList shownText() const override { return m_text; }
    // Goes through setText() so that texts set by this way are recorded in the history too.
    void showText(const QStringList &text) override { setText(text); }

private:
    QStringList m_text{QStringLiteral("unchanged")};
    QList<QStringList> m_textHistory;
};

// Two columns of three records each. Every value occurs once, so a text shows both the column and
// the record it came from.
const Table stock{
    {QStringLiteral("1"), {QStringLiteral("apple"), QStringLiteral("pear"), QStringLiteral("plum")}},
    {QStringLiteral("2"), {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")}},
};

// Makes the real class for the types that must refuse the table, with default parameters. The
// types that take it, pictures included, get a DataElement bound to column "2". The paper owns the
// result.
BaseItem *createElement(int itemType, PaperItem *paper)
{
    switch (itemType) {
    case BaseItem::Line: {
        auto *line = new LineItem(paper);
        line->applyItemParams(LineItemParams());
        return line;
    }
    case BaseItem::Rectangle: {
        auto *rect = new RectItem(paper);
        rect->applyItemParams(RectItemParams());
        return rect;
    }
    case BaseItem::Ellipse: {
        auto *ellipse = new EllipseItem(paper);
        ellipse->applyItemParams(EllipseItemParams());
        return ellipse;
    }
    case BaseItem::Triangle: {
        auto *triangle = new TriangleItem(paper);
        triangle->applyItemParams(TriangleItemParams());
        return triangle;
    }
    case BaseItem::RichText: {
        auto *rich = new RichTextItem(paper);
        rich->applyItemParams(RichTextItemParams());
        return rich;
    }
    case BaseItem::FontIcon: {
        auto *icon = new FontIconItem(paper);
        icon->applyItemParams(FontIconItemParams());
        return icon;
    }
    default:
        return new DataElement(itemType, 1, QStringLiteral("2"), paper);
    }
}
}

class TestDataManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void noTableAnswers();
    void onlyDataElementsTakeTheTable_data();
    void onlyDataElementsTakeTheTable();
    void boundElementFollowsTable();
    void newElementsAskForTheTable_data();
    void newElementsAskForTheTable();
    void currentText_data();
    void currentText();
    void refreshNeedsDataFile();
    void refreshBindsCurrentLabel();
    void refreshClampsRecord_data();
    void refreshClampsRecord();
    void refreshWithEmptyTableTouchesNothing();

private:
    // Both are made anew for each data row by init() and deleted by cleanup(), so a table loaded
    // in one row is gone in the next.
    LoadedDataManager *m_manager = nullptr;
    GraphicsScene *m_scene = nullptr;
};

// The manager is put in g_dataManager before any element exists, since the real elements ask for
// the table during their own set-up. The path starts empty, and a test that wants refreshData() to
// work has to set it.
void TestDataManager::init()
{
    m_manager = new LoadedDataManager;
    g_dataManager = m_manager;
    m_scene = new GraphicsScene;
    g_currentScene = m_scene;
    m_scene->createPaper(PaperParams());
    g_databasePath.clear();
}

void TestDataManager::cleanup()
{
    // The elements are deleted with the scene while the manager still exists. Only then is the
    // global cleared and the manager deleted.
    delete m_scene;
    g_currentScene = nullptr;
    g_dataManager = nullptr;
    delete m_manager;
    g_databasePath.clear();
}

void TestDataManager::noTableAnswers()
{
    auto *element = new DataElement(BaseItem::Text, 1, QStringLiteral("2"), m_scene->paperItem());
    // No table was loaded, so the element is refused although its type and data source would fit.
    // It must be left exactly as it was made.
    QVERIFY(!m_manager->setItemDatabase(element));
    QVERIFY(element->databaseColumns().isEmpty());
    QVERIFY(element->databaseValues().isEmpty());
    QCOMPARE(element->text(), QStringList{QStringLiteral("unchanged")});
    QCOMPARE(m_manager->getCurrentText(QStringLiteral("1")), QStringLiteral("no databse!"));
    // A null element is answered with false and not dereferenced.
    QVERIFY(!m_manager->setItemDatabase(nullptr));
}

void TestDataManager::onlyDataElementsTakeTheTable_data()
{
    QTest::addColumn<int>("itemType");
    QTest::addColumn<bool>("takes");
    QTest::newRow("line") << int(BaseItem::Line) << false;
    QTest::newRow("rectangle") << int(BaseItem::Rectangle) << false;
    QTest::newRow("ellipse") << int(BaseItem::Ellipse) << false;
    QTest::newRow("triangle") << int(BaseItem::Triangle) << false;
    QTest::newRow("text") << int(BaseItem::Text) << true;
    QTest::newRow("picture") << int(BaseItem::Image) << true;
    QTest::newRow("barcode") << int(BaseItem::Barcode) << true;
    QTest::newRow("2-D code") << int(BaseItem::QRCode) << true;
    QTest::newRow("rich text") << int(BaseItem::RichText) << false;
    QTest::newRow("font icon") << int(BaseItem::FontIcon) << false;
}

void TestDataManager::onlyDataElementsTakeTheTable()
{
    QFETCH(int, itemType);
    QFETCH(bool, takes);
    m_manager->load(stock);
    BaseItem *element = createElement(itemType, m_scene->paperItem());
    // The result tells whether the element took the table. It has to agree with what the element
    // holds afterwards, which the next two checks look at.
    QCOMPARE(m_manager->setItemDatabase(element), takes);
    // An element that takes the table gets all columns, not only the one it is bound to, and one
    // that refuses keeps an empty table.
    QCOMPARE(element->databaseValues(), takes ? stock : Table());
    QCOMPARE(element->databaseColumns(), takes ? stock.keys() : QStringList());
}

void TestDataManager::boundElementFollowsTable()
{
    m_manager->load(stock);
    PaperItem *paper = m_scene->paperItem();
    // Three elements cover the three outcomes: a column that exists, a column that does not, and a
    // fixed text with data source 0 whose column name is not used.
    auto *bound = new DataElement(BaseItem::Barcode, 1, QStringLiteral("2"), paper);
    auto *lost = new DataElement(BaseItem::Text, 1, QStringLiteral("gone"), paper);
    auto *fixed = new DataElement(BaseItem::Text, 0, QStringLiteral("2"), paper);
    for (DataElement *element : {bound, lost, fixed})
        QVERIFY(m_manager->setItemDatabase(element));

    // The current record is 1 after load(), so column "2" gives "10".
    QCOMPARE(bound->text(), QStringList{QStringLiteral("10")});
    // A column the table lacks gives way to the first column.
    QCOMPARE(lost->currentdata(), QStringLiteral("1"));
    QCOMPARE(lost->text(), QStringList{QStringLiteral("apple")});
    // A fixed text keeps its text but knows the columns.
    QCOMPARE(fixed->text(), QStringList{QStringLiteral("unchanged")});
    QCOMPARE(fixed->databaseColumns(), stock.keys());
}

void TestDataManager::newElementsAskForTheTable_data()
{
    QTest::addColumn<int>("itemType");
    QTest::newRow("text") << int(BaseItem::Text);
    QTest::newRow("picture") << int(BaseItem::Image);
    QTest::newRow("barcode") << int(BaseItem::Barcode);
    QTest::newRow("2-D code") << int(BaseItem::QRCode);
}

void TestDataManager::newElementsAskForTheTable()
{
    // An element made or read while a table is loaded gets it from its own
    // set-up, before anything refreshes the label.
    QFETCH(int, itemType);
    m_manager->load(stock);
    PaperItem *paper = m_scene->paperItem();
    BaseItem *element = nullptr;
    // The real classes are used here, because the point is that their own set-up fetches the table
    // through g_dataManager. The test itself never calls setItemDatabase() or refreshData().
    switch (itemType) {
    case BaseItem::Text: {
        auto *text = new TextItem(paper);
        text->applyItemParams(TextItemParams(), false);
        element = text;
        break;
    }
    case BaseItem::Image: {
        auto *image = new ImageItem(paper);
        image->applyItemParams(ImageItemParams());
        element = image;
        break;
    }
    case BaseItem::Barcode: {
        auto *barcode = new BarcodeItem(paper);
        barcode->applyItemParams(BarcodeItemParams());
        element = barcode;
        break;
    }
    default: {
        auto *code = new QRCodeItem(paper);
        code->applyItemParams(QRCodeItemParams());
        element = code;
        break;
    }
    }
    // The default branch takes any type that has no case of its own, so this confirms that the row
    // really tested the type it names.
    QCOMPARE(element->itemtype(), itemType);
    QCOMPARE(element->databaseValues(), stock);
    QCOMPARE(element->databaseColumns(), stock.keys());
}

void TestDataManager::currentText_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    // Valid records are 1 to 3. Record 4 equals the stored record count, which is one more than
    // the records, so it is already outside and must give an empty text, as record 0 does.
    QTest::newRow("first record") << 1 << "1" << "apple";
    QTest::newRow("last record") << 3 << "2" << "30";
    QTest::newRow("missing column") << 2 << "9" << "";
    QTest::newRow("empty column name") << 2 << "" << "";
    QTest::newRow("beyond the last record") << 4 << "1" << "";
    QTest::newRow("before the first record") << 0 << "1" << "";
}

void TestDataManager::currentText()
{
    QFETCH(int, record);
    QFETCH(QString, column);
    QFETCH(QString, text);
    m_manager->load(stock);
    m_manager->setCurrentRecord(record);
    // With a table loaded, a wrong column or record gives an empty text. The fixed message is kept
    // for the case without a table, which noTableAnswers() checks.
    QCOMPARE(m_manager->getCurrentText(column), text);
}

void TestDataManager::refreshNeedsDataFile()
{
    m_manager->load(stock);
    auto *element = new DataElement(BaseItem::Text, 1, QStringLiteral("1"), m_scene->paperItem());
    // The table is loaded but init() left g_databasePath empty, so refreshing does nothing and the
    // element does not even learn the columns.
    m_manager->refreshData();
    QVERIFY(element->databaseColumns().isEmpty());
    QCOMPARE(element->text(), QStringList{QStringLiteral("unchanged")});
}

void TestDataManager::refreshBindsCurrentLabel()
{
    // The path only has to be non-empty. The values come from the table loaded below and the file
    // need not exist.
    g_databasePath = QStringLiteral("/data/stock.txt");
    m_manager->load(stock);
    // Record 2 is used because a refresh that ignored the current record would show "apple" and
    // not "pear".
    m_manager->setCurrentRecord(2);
    PaperItem *paper = m_scene->paperItem();
    auto *text = new DataElement(BaseItem::Text, 1, QStringLiteral("1"), paper);
    // A picture bound to a column shows no text and gains none.
    auto *picture = new ImageItem(paper);
    picture->setItemtype(BaseItem::Image);
    picture->setCurrentdata(QStringLiteral("2"));
    picture->setDatasource(1);
    // Data source 2 is not a column binding. The element learns the columns but its text must stay
    // as it was.
    auto *serial = new DataElement(BaseItem::QRCode, 2, QStringLiteral("1"), paper);
    BaseItem *rect = createElement(BaseItem::Rectangle, paper);

    // Elements of another document are not the current label's.
    GraphicsScene other;
    other.createPaper(PaperParams());
    auto *elsewhere = new DataElement(BaseItem::Text, 1, QStringLiteral("1"), other.paperItem());

    m_manager->refreshData();

    QCOMPARE(text->text(), QStringList{QStringLiteral("pear")});
    QCOMPARE(picture->databaseColumns(), stock.keys());
    QCOMPARE(picture->currentdata(), QStringLiteral("2"));
    // Setting an undeclared property on a QObject would create a dynamic one. An invalid value
    // shows that the manager did not set a text on an element that has none.
    QVERIFY(!picture->property("text").isValid());
    QCOMPARE(serial->text(), QStringList{QStringLiteral("unchanged")});
    QCOMPARE(serial->databaseColumns(), stock.keys());
    QVERIFY(rect->databaseColumns().isEmpty());
    QVERIFY(elsewhere->databaseColumns().isEmpty());
    QCOMPARE(elsewhere->text(), QStringList{QStringLiteral("unchanged")});
}

void TestDataManager::refreshClampsRecord_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<bool>("boundElement");
    QTest::addColumn<int>("clamped");
    // The record is brought to the nearest valid one: 7 becomes 3, -2 becomes 1, and 2 stays. The
    // rows without an element show that this does not depend on something being bound.
    QTest::newRow("beyond, bound element") << 7 << true << 3;
    QTest::newRow("beyond, nothing bound") << 7 << false << 3;
    QTest::newRow("below, nothing bound") << -2 << false << 1;
    QTest::newRow("inside") << 2 << true << 2;
}

void TestDataManager::refreshClampsRecord()
{
    QFETCH(int, record);
    QFETCH(bool, boundElement);
    QFETCH(int, clamped);
    g_databasePath = QStringLiteral("/data/stock.txt");
    m_manager->load(stock);
    m_manager->setCurrentRecord(record);
    DataElement *element = boundElement
        ? new DataElement(BaseItem::Text, 1, QStringLiteral("1"), m_scene->paperItem())
        : nullptr;
    m_manager->refreshData();
    // The manager's own record is corrected, not only the value shown, so the next step starts
    // from a valid record.
    QCOMPARE(m_manager->currentRecord(), clamped);
    if (element) {
        // Records count from 1 and the list from 0, so record 3 is at index 2, which is "plum".
        QCOMPARE(element->text(), QStringList{stock.value(QStringLiteral("1")).at(clamped - 1)});
        // Never blanked on the way: a blank text costs a text element its width.
        QVERIFY(!element->textHistory().contains(QStringList(QString())));
    }
}

void TestDataManager::refreshWithEmptyTableTouchesNothing()
{
    // The counterpart of refreshNeedsDataFile(): here the path is set but no table is loaded. A
    // refresh needs both, and without a table it must not blank the element.
    g_databasePath = QStringLiteral("/data/missing.txt");
    auto *element = new DataElement(BaseItem::Text, 1, QStringLiteral("1"), m_scene->paperItem());
    m_manager->refreshData();
    QVERIFY(element->databaseColumns().isEmpty());
    QCOMPARE(element->text(), QStringList{QStringLiteral("unchanged")});
}

// The graphics items need a QApplication, which this macro creates before the tests run.
// DataElement and the test class declare Q_OBJECT in this source file, so their moc output is
// included after it.
QTEST_MAIN(TestDataManager)
#include "tst_datamanager.moc"
