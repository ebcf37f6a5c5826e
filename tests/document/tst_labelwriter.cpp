// The label document writer: the document's fixed frame, the value forms of
// the attributes, the elements' attribute sets and saving to files.

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "document/iomanager.h"
#include "items/baseitem.h"
#include "items/barcodeitem.h"
#include "items/constants.h"
#include "items/lineitem.h"
#include "items/qrcodeitem.h"
#include "items/rectitem.h"
#include "items/textitem.h"
#include "items/unitconversion.h"

#include "support/labelfixture.h"

namespace {

// A document scene with a 40 x 30 mm label, current while it lives.
class Document
{
public:
    // Makes this scene the one the writer works on. The calls to itemsToXml and saveLabelFile are
    // handed no scene, so they depend on g_currentScene, and just one Document should be alive at
    // a time. The scene rectangle comes from the paper's width and height alone; the zoom goes
    // into the paper's parameters and nowhere else.
    explicit Document(double zoom = 1.0)
    {
        g_currentScene = &m_scene;
        PaperParams params;
        params.zoomfactor = zoom;
        m_scene.setSceneRect(PaperItem::sceneRectFor(params.w, params.h));
        m_scene.createPaper(params);
    }
    // The destructor body runs before m_scene is destroyed, so the global is already null while
    // the scene and its items are torn down and never points at a dead scene.
    ~Document() { g_currentScene = nullptr; }

    PaperItem *paper() const { return m_scene.paperItem(); }
    QList<QGraphicsItem *> elements() const { return paper()->childItems(); }

private:
    GraphicsScene m_scene;
};

QDomElement rootOf(const QString &text)
{
    return parsedDocument(text.toUtf8()).documentElement();
}

// Gives an empty string when the file can't be opened, which looks the same as an empty file. A
// caller needs a check that fails on empty text, not just one that looks for unwanted content.
QString readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

// Qt Test runs the private slots as tests, calls init before each one and takes the rows of a test
// from the slot with the same name plus "_data". Most tests fill a parameter record, apply it to
// an item on the paper, write the item to XML and compare what the parser reads back, so escaping
// and encoding are covered along with the values.
class TestLabelWriter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void documentFrame();
    void dataFilePath();
    void geometryInMillimetres_data();
    void geometryInMillimetres();
    void valueForms();
    void textLists();
    void symbologyNames();
    void attributeSets_data();
    void attributeSets();
    void textThatXmlCannotHold();
    void clipboardPayloadIsUtf8();
    void saveWritesStackingOrder();
    void saveReplacesWholeFile();
    void saveFailureIsReported();
};

// The data file path is a global that some tests set and don't restore. Clearing it here keeps
// tests independent of their order; documentFrame, for one, expects an empty datasource.
void TestLabelWriter::init()
{
    g_databasePath.clear();
}

void TestLabelWriter::documentFrame()
{
    Document document;
    // An empty item list still produces the full frame: declaration, root, paper and an empty
    // labelobjects element.
    const QString text = IOManager::instance()->itemsToXml({});

    // The declaration is compared as raw text, because its quotes and spacing are lost once the
    // document is parsed.
    QCOMPARE(text.section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>"));

    const QDomElement root = rootOf(text);
    QCOMPARE(root.tagName(), QStringLiteral("Lorvex"));
    QCOMPARE(root.attribute("version"), QStringLiteral("3.0.0"));
    QCOMPARE(root.attribute("source"), QStringLiteral("pc"));
    // The preview is a PNG in Base64, which is plain ASCII, so toLatin1 loses nothing. Its size
    // keeps the label's proportions: 112 / 40 and 84 / 30 both give 2.8 pixels per millimetre.
    QImage preview;
    QVERIFY(preview.loadFromData(QByteArray::fromBase64(root.attribute("previewimage").toLatin1()), "PNG"));
    QCOMPARE(preview.size(), QSize(112, 84));

    const QDomElement paper = root.firstChildElement("paper");
    const QStringList expected = {"w", "h", "colcount", "colspacing", "horoffset", "veroffset",
                                  "moreselect", "shapeindex", "rotate", "zoomfactor"};
    // The count together with the name checks below pins the exact set: ten attributes and ten
    // distinct names found leave no room for an extra one.
    QCOMPARE(paper.attributes().count(), expected.size());
    for (const QString &name : expected)
        QVERIFY2(paper.hasAttribute(name), qPrintable(name));
    // The paper's size is written without padding decimals, unlike the geometry of elements, which
    // has two.
    QCOMPARE(paper.attribute("w"), QStringLiteral("40"));
    QCOMPARE(paper.attribute("h"), QStringLiteral("30"));
    QCOMPARE(paper.attribute("moreselect"), QStringLiteral("false"));
    QCOMPARE(paper.attribute("zoomfactor"), QStringLiteral("1"));

    const QDomElement objects = paper.firstChildElement("labelobjects");
    QVERIFY(!objects.isNull());
    // attribute() returns an empty string for a missing attribute too, so presence has to be
    // checked separately from the empty value.
    QVERIFY(objects.hasAttribute("datasource"));
    QCOMPARE(objects.attribute("datasource"), QString());
    QVERIFY(objects.firstChildElement().isNull());
}

void TestLabelWriter::dataFilePath()
{
    Document document;
    // The ampersand and the spaces make this path a test of escaping: it must come back from the
    // parser unchanged.
    g_databasePath = QStringLiteral("/data/Lager & Co/items.xlsx");
    const QDomElement objects = rootOf(IOManager::instance()->itemsToXml({}))
                                    .firstChildElement("paper")
                                    .firstChildElement("labelobjects");
    QCOMPARE(objects.attribute("datasource"), g_databasePath);
}

void TestLabelWriter::geometryInMillimetres_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("zoom 1") << 1.0;
    QTest::newRow("zoom 2.5") << 2.5;
    QTest::newRow("zoom 0.37") << 0.37;
}

// The expected strings are the same in each row, so the saved geometry must not depend on the zoom
// factor.
void TestLabelWriter::geometryInMillimetres()
{
    QFETCH(double, zoom);
    Document document(zoom);
    RectItemParams record;
    record.l = UnitConversion::mmToPx(5);
    // Records hold pixels and the file holds millimetres with two decimals, so 7.256 mm goes
    // through pixels and comes back rounded as "7.26".
    record.t = UnitConversion::mmToPx(7.256);
    record.w = UnitConversion::mmToPx(10);
    record.h = UnitConversion::mmToPx(3.5);
    record.rotate = 90;
    record.lock = true;
    record.zvalue = 4;
    // The paper is the parent of the item and deletes it, which is why the tests never delete the
    // items they create.
    auto *item = new RectItem(document.paper());
    item->applyItemParams(record);

    // value(0) yields a default record when no element was written, so a missing element shows up
    // as a failed comparison and not as an out-of-range access.
    const DrawobjData data = drawobjs(parsedDocument(IOManager::instance()->itemsToXml({item}).toUtf8())).value(0);
    QCOMPARE(data.attributes.value("l"), QStringLiteral("5.00"));
    QCOMPARE(data.attributes.value("t"), QStringLiteral("7.26"));
    QCOMPARE(data.attributes.value("w"), QStringLiteral("10.00"));
    QCOMPARE(data.attributes.value("h"), QStringLiteral("3.50"));
    QCOMPARE(data.attributes.value("rotate"), QStringLiteral("90"));
    QCOMPARE(data.attributes.value("lock"), QStringLiteral("true"));
    QCOMPARE(data.attributes.value("zvalue"), QStringLiteral("4"));
}

// Font sizes and spacings are written in their shortest form, so 9 stays "9" and 1.125 keeps its
// three decimals, while booleans become the words "true" and "false".
void TestLabelWriter::valueForms()
{
    Document document;
    TextItemParams record;
    record.w = UnitConversion::mmToPx(10);
    record.h = UnitConversion::mmToPx(4);
    record.fontsize = 9;
    record.linespacing = 0.2;
    record.fontletterspacing = 1.125;
    record.promptname = QStringLiteral("say \"<hi>\" & go");
    auto *item = new TextItem(document.paper());
    item->applyItemParams(record, false);

    const QString text = IOManager::instance()->itemsToXml({item});
    const DrawobjData data = drawobjs(parsedDocument(text.toUtf8())).value(0);
    QCOMPARE(data.attributes.value("itemtype"), QStringLiteral("5"));
    QCOMPARE(data.attributes.value("fontsize"), QStringLiteral("9"));
    QCOMPARE(data.attributes.value("linespacing"), QStringLiteral("0.2"));
    QCOMPARE(data.attributes.value("fontletterspacing"), QStringLiteral("1.125"));
    QCOMPARE(data.attributes.value("fontbold"), QStringLiteral("false"));
    // The parser has already resolved the entities here, so this compares the original string; the
    // check on the raw text below covers the escaping itself.
    QCOMPARE(data.attributes.value("promptname"), record.promptname);
    // Markup in values is escaped by the serializer, never written raw.
    QVERIFY(!text.contains(QStringLiteral("\"<hi>\"")));
}

void TestLabelWriter::textLists()
{
    Document document;
    TextItemParams text;
    text.w = text.h = UnitConversion::mmToPx(5);
    text.text = QStringList{"A", "B"};
    auto *textItem = new TextItem(document.paper());
    textItem->applyItemParams(text, false);

    BarcodeItemParams barcode;
    barcode.text = QStringList{"4711"};
    auto *barcodeItem = new BarcodeItem(document.paper());
    barcodeItem->applyItemParams(barcode);

    QRCodeItemParams code;
    // An empty list must still produce a textlist element with no entries, which is why
    // hasTextList is checked apart from the texts.
    code.text = QStringList();
    auto *codeItem = new QRCodeItem(document.paper());
    codeItem->applyItemParams(code);

    const QDomDocument parsed = parsedDocument(
        IOManager::instance()->itemsToXml({textItem, barcodeItem, codeItem}).toUtf8());
    const QList<DrawobjData> data = drawobjs(parsed);
    // A failed comparison leaves the test, so the at() calls below are reached only with three
    // elements present.
    QCOMPARE(data.size(), 3);
    QCOMPARE(data.at(0).texts, QStringList({"A", "B"}));
    QCOMPARE(data.at(1).texts, QStringList({"4711"}));
    QVERIFY(data.at(2).hasTextList);
    QCOMPARE(data.at(2).texts, QStringList());
    for (const DrawobjData &element : data)
        QVERIFY(!element.attributes.contains("text"));

    // Each entry is a "text" element with the one attribute "value".
    const QDomElement entry = parsed.documentElement().firstChildElement("paper")
                                  .firstChildElement("labelobjects").firstChildElement("drawobj")
                                  .firstChildElement("textlist").firstChildElement();
    QCOMPARE(entry.tagName(), QStringLiteral("text"));
    QCOMPARE(entry.attributes().count(), 1);
}

// Items hold the symbology as a number, but the file holds a name: 20 becomes "CODE_128", and a
// number without a name becomes an empty attribute that is still written.
void TestLabelWriter::symbologyNames()
{
    Document document;
    QRCodeItemParams code;
    code.barcodetype = QRCodeItem::QrCode;
    auto *codeItem = new QRCodeItem(document.paper());
    codeItem->applyItemParams(code);

    BarcodeItemParams barcode;
    barcode.barcodetype = 20;
    auto *known = new BarcodeItem(document.paper());
    known->applyItemParams(barcode);
    // The record is reused for the second item. The first must keep the 20 it was given, as the
    // comparison with "CODE_128" shows.
    barcode.barcodetype = 1; // a zint symbology the program does not offer
    auto *unknown = new BarcodeItem(document.paper());
    unknown->applyItemParams(barcode);

    const QList<DrawobjData> data =
        drawobjs(parsedDocument(IOManager::instance()->itemsToXml({codeItem, known, unknown}).toUtf8()));
    QCOMPARE(data.at(0).attributes.value("barcodetype"), QStringLiteral("QR_CODE"));
    QVERIFY(!data.at(0).attributes.contains("qrcodetype"));
    QCOMPARE(data.at(1).attributes.value("barcodetype"), QStringLiteral("CODE_128"));
    // value() would return an empty string for an absent key as well, so this line proves that the
    // attribute is there.
    QVERIFY(data.at(2).attributes.contains("barcodetype"));
    QCOMPARE(data.at(2).attributes.value("barcodetype"), QString());
}

// The index selects the item in the list from addOneOfEachType, so the rows must follow the order
// of that list. The shared groups are added up per type: a 2-D code has 9 head, 3 own, 7 option
// and 14 serial and date attributes, 33 in total.
void TestLabelWriter::attributeSets_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("attributes");
    const QStringList head = {"itemtype", "l", "t", "w", "h", "lock", "rotateposition", "zvalue", "rotate"};
    const QStringList outline = head + QStringList{"linetype", "linewidth"};
    const QStringList serialAndDate = {"addorsub", "repeat", "interval", "keyinput", "promptname",
                                       "memory", "dateformat", "year", "month", "day", "timeformat",
                                       "hour", "minute", "second"};
    const QStringList font = {"fontfamily", "fontsize", "fontbold", "fontitalic", "fontunderline",
                              "fontstrikeout"};
    const QStringList codeOptions = {"ucc", "characterset", "maskcontent", "maskcharacter",
                                     "addbarcode", "hidelanding", "addtype"};
    QTest::newRow("line") << 0 << outline;
    QTest::newRow("rectangle") << 1 << outline + QStringList{"pattern", "radius"};
    QTest::newRow("ellipse") << 2 << outline + QStringList{"pattern"};
    QTest::newRow("triangle") << 3 << outline + QStringList{"pattern"};
    QTest::newRow("text") << 4
                          << head + QStringList{"hormirror"} + font
                                 + QStringList{"fontletterspacing", "linespacing", "blackground",
                                               "datasource", "currentdata", "alignment", "ellipse",
                                               "startposition", "textlength"}
                                 + serialAndDate;
    QTest::newRow("image") << 5
                           << head + QStringList{"image", "embeddocument", "base64", "datasource",
                                                 "currentdata"};
    QTest::newRow("barcode") << 6
                             << head + font
                                    + QStringList{"datasource", "currentdata", "barcodetype",
                                                  "textposition", "alignment"}
                                    + codeOptions + serialAndDate;
    QTest::newRow("2-D code") << 7
                              << head + QStringList{"datasource", "currentdata", "barcodetype"}
                                     + codeOptions + serialAndDate;
    QTest::newRow("rich text") << 8 << head + QStringList{"richtext"};
    QTest::newRow("font icon") << 9 << head + QStringList{"fonticon"};
}

void TestLabelWriter::attributeSets()
{
    QFETCH(int, index);
    QFETCH(QStringList, attributes);
    Document document;
    const QList<BaseItem *> items = addOneOfEachType(document.paper());
    // The paper holds one item of each type, but just the chosen one is passed in, so the first
    // element read back must be that item.
    const DrawobjData data =
        drawobjs(parsedDocument(IOManager::instance()->itemsToXml({items.at(index)}).toUtf8())).value(0);

    QStringList written = data.attributes.keys();
    // Both lists are sorted because the order of attributes carries no meaning; comparing whole
    // lists catches missing and surplus names alike.
    written.sort();
    attributes.sort();
    QCOMPARE(written, attributes);
    // Text, barcode and 2-D code, at indexes 4, 6 and 7, are the types that carry a text list.
    QCOMPARE(data.hasTextList, index == 4 || index == 6 || index == 7);
    // The saved type number is one higher than the index, so the text item at index 4 is written
    // as 5, as valueForms also expects.
    QCOMPARE(data.attributes.value("itemtype").toInt(), index + 1);
}

void TestLabelWriter::textThatXmlCannotHold()
{
    Document document;
    TextItemParams record;
    record.w = record.h = UnitConversion::mmToPx(5);
    // The literal is split after \x01 because a hex escape takes in every hex digit that follows:
    // "\x01b" would be the single character 0x1B and not a control character followed by "b".
    record.text = QStringList{QStringLiteral("a\x01" "b\nc"), QStringLiteral("<&>")};
    auto *item = new TextItem(document.paper());
    item->applyItemParams(record, false);

    // A control character would make the whole document unreadable; it is
    // dropped while line breaks and markup characters survive.
    QDomDocument parsed;
    QVERIFY(IOManager::parseLabelDocument(IOManager::instance()->itemsToXml({item}).toUtf8(), &parsed));
    // Entries are stored as attribute values, where XML turns a raw line break into a space, so
    // the break survives only if it is written as a character reference.
    QCOMPARE(drawobjs(parsed).value(0).texts, QStringList({"ab\nc", "<&>"}));
}

void TestLabelWriter::clipboardPayloadIsUtf8()
{
    Document document;
    TextItemParams record;
    record.w = record.h = UnitConversion::mmToPx(5);
    // The sample mixes characters that take two bytes in UTF-8, such as "ö", with ones that take
    // three, such as "净", so a payload in a single-byte encoding could not pass.
    record.text = QStringList{QStringLiteral("净重 500 g"), QStringLiteral("Größe € ✓")};
    auto *item = new TextItem(document.paper());
    item->applyItemParams(record, false);

    // The bytes travel through the clipboard and are parsed by their own
    // declaration, which names UTF-8.
    const QByteArray payload = IOManager::instance()->itemsToXmlData({item});
    QVERIFY(!payload.startsWith("\xEF\xBB\xBF"));
    // The characters must appear as their own UTF-8 bytes, not as numeric character references.
    QVERIFY(payload.contains(QStringLiteral("净重").toUtf8()));
    // A local QMimeData stands in for the system clipboard, so the test neither reads nor disturbs
    // the user's clipboard content.
    QMimeData clipboard;
    clipboard.setData(QStringLiteral("application/itemData"), payload);
    QDomDocument parsed;
    QVERIFY(IOManager::parseLabelDocument(clipboard.data(QStringLiteral("application/itemData")), &parsed));
    QCOMPARE(drawobjs(parsed).value(0).texts, record.text);
}

void TestLabelWriter::saveWritesStackingOrder()
{
    Document document;
    // The creation order 3, 1, 2 is sorted in neither direction, so the expected 1, 2, 3 can't
    // come from writing the items in creation order or in its reverse.
    const int zValues[] = {3, 1, 2};
    for (const int z : zValues) {
        LineItemParams record;
        record.w = UnitConversion::mmToPx(z);
        record.zvalue = z;
        (new LineItem(document.paper()))->applyItemParams(record);
    }

    QTemporaryDir dir;
    const QString path = dir.filePath("stack.lvz");
    // No items are passed: saveLabelFile collects them from the current scene, unlike itemsToXml,
    // which writes the list it is given.
    QVERIFY(IOManager::instance()->saveLabelFile(path));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The bytes are checked undecoded, since turning them into a QString could drop a leading byte
    // order mark unnoticed.
    const QByteArray bytes = file.readAll();
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.startsWith("<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>\n"));
    QStringList order;
    for (const DrawobjData &data : drawobjs(parsedDocument(bytes)))
        order << data.attributes.value("zvalue");
    QCOMPARE(order, QStringList({"1", "2", "3"}));
}

void TestLabelWriter::saveReplacesWholeFile()
{
    Document document;
    QTemporaryDir dir;
    const QString path = dir.filePath("label.lvz");
    {
        // The inner block closes the file before the save, so the filler is on disk by then. It is
        // far longer than an empty label, and a save that didn't truncate the file would leave a
        // tail of "x" behind.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(200000, 'x'));
    }
    g_databasePath = QStringLiteral("/data/名单.csv");
    QVERIFY(IOManager::instance()->saveLabelFile(path));

    const QString text = readAll(path);
    // Looks for eleven "x" in a row, because a single one occurs in valid output, for example in
    // "<?xml".
    QVERIFY(!text.contains(QLatin1Char('x') + QString(10, QLatin1Char('x'))));
    QDomDocument parsed;
    QVERIFY(IOManager::parseLabelDocument(text.toUtf8(), &parsed));
    QCOMPARE(parsed.documentElement().firstChildElement("paper").firstChildElement("labelobjects")
                 .attribute("datasource"),
             g_databasePath);
}

// Covers two causes of failure, an impossible target folder and no current document. In both cases
// the save must return false and leave no file at the target path.
void TestLabelWriter::saveFailureIsReported()
{
    Document document;
    QTemporaryDir dir;
    // A folder that cannot exist: its would-be parent is a file.
    const QString blocker = dir.filePath("plain-file");
    {
        QFile file(blocker);
        // Opening for writing is enough to create the empty file, and the end of the block closes
        // it.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString path = blocker + QStringLiteral("/label.lvz");
    QVERIFY(!IOManager::instance()->saveLabelFile(path));
    QVERIFY(!QFile::exists(path));
    // The folder must list just the blocking file, so a failed save may not leave a partial or
    // temporary file beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList({"plain-file"}));

    // Without a document there is nothing to save.
    g_currentScene = nullptr;
    // The folder is valid this time, so the missing scene is the one reason left for the save to
    // fail. Document's destructor later sets the global to null again, which changes nothing.
    QVERIFY(!IOManager::instance()->saveLabelFile(dir.filePath("none.lvz")));
    QVERIFY(!QFile::exists(dir.filePath("none.lvz")));
}

// Supplies main() with the application object that the graphics items and fonts need. The moc
// output is included below because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(TestLabelWriter)
#include "tst_labelwriter.moc"
