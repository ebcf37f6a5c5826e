// The label document reader: round trips through files, the current and the
// old formats, the choice of zoom and data file, the attribute conversions,
// downloaded documents, and documents that must open nothing.

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QGraphicsView>
#include <QImage>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "document/iomanager.h"
#include "items/baseitem.h"
#include "items/constants.h"
#include "items/imageitem.h"
#include "items/unitconversion.h"
#include "shell/centertabwidget.h"
#include "shell/centerwidget.h"
#include "shell/mainwidget.h"

#include "support/labelfixture.h"

namespace {

// Feeds label documents to IOManager as files, as downloaded bytes and as single parsed elements,
// then checks the tab, paper, elements and data path that come of it. Most documents are assembled
// as text from kPaper and the two document builders, written to one temporary directory and opened
// through the main window. Opening adds a tab and makes its scene g_currentScene, which
// currentElements() then inspects. g_currentScene, g_databasePath and the picture cache are
// global, so init() and cleanup() reset the path and close the tabs between tests. The view may
// refit a label after reading, so expected pixels are worked out from the paper's zoom at the time
// of the check.
const QString kFixtures = QStringLiteral(TESTS_SOURCE_DIR "/document/fixtures/");

// A label of 40 by 30 millimetres at zoom 1. Tests vary it by replacing exact pieces of this text,
// such as w="40", and a replacement that finds nothing changes nothing, so a new value here has to
// be carried over to those tests.
const QString kPaper = QStringLiteral(
    "w=\"40\" h=\"30\" colcount=\"1\" colspacing=\"2\" horoffset=\"0\" veroffset=\"0\" "
    "moreselect=\"false\" shapeindex=\"1\" rotate=\"0\" zoomfactor=\"1\"");

QByteArray labelDocument(const QString &rootAttributes, const QString &paperAttributes,
                         const QString &paperContent)
{
    // The three texts go in through a single arg() call, so a percent sign and digit inside one of
    // them is not taken for a placeholder.
    return QStringLiteral("<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>\n"
                          "<Lorvex %1>\n <paper %2>\n%3\n </paper>\n</Lorvex>\n")
        .arg(rootAttributes, paperAttributes, paperContent)
        .toUtf8();
}

QByteArray currentDocument(const QString &objects, const QString &paper = kPaper)
{
    return labelDocument(QStringLiteral("version=\"3.0.0\" source=\"pc\""), paper,
                         QStringLiteral("<labelobjects datasource=\"\">%1</labelobjects>").arg(objects));
}

// Returns the path even when the file could not be written; the failure then surfaces where the
// caller opens it. An existing file of that name is replaced.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<BaseItem *> currentElements()
{
    QList<BaseItem *> elements;
    // With no label open the list is empty, so callers check its size or use value(0) before they
    // index it.
    if (!g_currentScene || !g_currentScene->paperItem())
        return elements;
    // childItems() sorts by stacking order, so an index here follows the z value first and the
    // order of insertion second. Children that are not BaseItem objects come out of the cast as
    // null and are left out.
    for (QGraphicsItem *child : g_currentScene->paperItem()->childItems()) {
        if (auto *element = qobject_cast<BaseItem *>(child->toGraphicsObject()))
            elements << element;
    }
    return elements;
}

QDomElement firstDrawobj(const QDomDocument &document)
{
    // A missing level gives a null element, and asking that for a child gives null again, so the
    // chain needs no checks between its steps.
    return document.documentElement().firstChildElement("paper").firstChildElement("labelobjects")
        .firstChildElement("drawobj");
}

} // namespace

class TestLabelReader : public QObject
{
    Q_OBJECT

private:
    int tabCount() const { return m_window->centerWidget()->tabWidget()->count(); }
    bool openFile(const QString &path)
    {
        // The part before the first dot becomes the tab's name, so "label-3.0.0.lvz" opens as
        // "label-3".
        m_window->currentDocumentName = QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0);
        return IOManager::instance()->openLabelFile(path);
    }
    // Opens the bytes as a file and returns whether a tab came of it.
    bool openBytes(const QByteArray &bytes)
    {
        // Each call overwrites the same document.lvz, so a test that needs two files side by side
        // has to name them itself, as roundTrip() does.
        return openFile(writeFile(m_dir, QStringLiteral("document.lvz"), bytes));
    }
    // A tab at zoom 1 whose paper the record readers convert with.
    void openEmptyTab(double zoom = 1.0)
    {
        PaperParams params;
        params.zoomfactor = zoom;
        m_window->createLabelTab(1, params, QStringLiteral("records"));
    }

    MainWidget *m_window = nullptr;
    QTemporaryDir m_dir;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void currentFixture();
    void versions_data();
    void versions();
    void legacyFixture_data();
    void legacyFixture();
    void zoomBySource_data();
    void zoomBySource();
    void placementAndTypes();
    void recordConversions();
    void missingAttributesReadAsZero();
    void createItemOnPaper();
    void dataFileOfTheLabel();
    void downloadedDocuments();
    void documentsThatOpenNothing_data();
    void documentsThatOpenNothing();
    void missingFiles();
    void hostileValues();
};

void TestLabelReader::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_window = new MainWidget;
    g_mainWidget = m_window;
    // The zoom that fits a label is worked out for this window, so its size stays the same for all
    // tests.
    m_window->resize(1400, 800);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestLabelReader::cleanupTestCase()
{
    // Cleared before the window goes, so that code run by its destructor finds no window through
    // the global.
    g_mainWidget = nullptr;
    delete m_window;
}

void TestLabelReader::init()
{
    // Opening a file sets this global, and several tests compare it, so a path left by the test
    // before must not reach the next one.
    g_databasePath.clear();
}

void TestLabelReader::cleanup()
{
    CenterTabWidget *tabs = m_window->centerWidget()->tabWidget();
    // The tab at index 0 stays, which is why tests compare tab counts with one taken beforehand
    // and not with fixed numbers.
    while (tabs->count() > 1) {
        tabs->setCurrentIndex(tabs->count() - 1);
        m_window->action_close_triggered();
    }
    // Pending deleteLater() calls are carried out here, so that no scene of a closed tab lives on
    // into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestLabelReader::roundTrip_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("zoom 1") << 1.0;
    // Fractional zooms show whether the conversion from pixels to millimetres and back loses
    // anything; at zoom 1 a forgotten factor would go unnoticed.
    QTest::newRow("zoom 1.7") << 1.7;
    QTest::newRow("zoom 0.6") << 0.6;
}

void TestLabelReader::roundTrip()
{
    QFETCH(double, zoom);
    openEmptyTab(zoom);
    addOneOfEachType(g_currentScene->paperItem());
    // The path is carried through the file as text, so the data file need not exist for the label
    // to be saved or opened.
    g_databasePath = QStringLiteral("/no/such/data.csv");
    const QString first = m_dir.filePath("first.lvz");
    QVERIFY(IOManager::instance()->saveLabelFile(first));

    // The old tab stays open until cleanup(), so its scene keeps its address and a different
    // pointer proves that a new scene was made.
    GraphicsScene *written = g_currentScene;
    QVERIFY(openFile(first));
    QVERIFY(g_currentScene != written);
    QCOMPARE(m_window->tabNames.constLast(), QStringLiteral("first"));

    const QList<BaseItem *> elements = currentElements();
    QCOMPARE(elements.size(), 10);
    for (int i = 0; i < elements.size(); ++i) {
        // The sample holds one element of each type in the order of the type numbers, so index 0
        // is type 1 and index 9 is type 10.
        QCOMPARE(elements.at(i)->itemtype(), i + 1);
        QVERIFY(!elements.at(i)->focusitem());
        QVERIFY(!elements.at(i)->isSelected());
    }
    // Indexes 6 and 7 are types 7 and 8, the barcode and the QR code.
    QVERIFY(elements.at(6)->property("hidelanding").toBool());
    QVERIFY(elements.at(7)->property("hidelanding").toBool());
    // Reading must leave no undo step behind, or the user's first undo would take back part of the
    // loaded label.
    QVERIFY(!g_currentScene->undoStack()->canUndo());

    const QString second = m_dir.filePath("second.lvz");
    QVERIFY(IOManager::instance()->saveLabelFile(second));
    const QDomDocument before = parsedDocument(readFile(first));
    const QDomDocument after = parsedDocument(readFile(second));
    // compareDrawobjs() describes the first mismatch it reports as text, and an empty text means
    // the elements agree.
    const QString difference = compareDrawobjs(drawobjs(before), drawobjs(after));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    const QDomElement paperBefore = before.documentElement().firstChildElement("paper");
    const QDomElement paperAfter = after.documentElement().firstChildElement("paper");
    QCOMPARE(paperBefore.attribute("zoomfactor").toDouble(), zoom);
    // The zoom is the view's, which refits the label once it is read.
    for (const char *name : {"w", "h", "colcount", "colspacing", "horoffset", "veroffset",
                             "moreselect", "shapeindex", "rotate"})
        QCOMPARE(paperAfter.attribute(name), paperBefore.attribute(name));
    QCOMPARE(paperAfter.firstChildElement("labelobjects").attribute("datasource"),
             QStringLiteral("/no/such/data.csv"));
}

void TestLabelReader::currentFixture()
{
    PaperParams stored;
    // The stored zoom is checked on the parsed paper, because the paper of an opened label may
    // already have been refitted to the view.
    QVERIFY(IOManager::readLabelPaper(parsedDocument(readFile(kFixtures + "label-3.0.0.lvz")), &stored));
    QCOMPARE(stored.zoomfactor, 1.5);
    QVERIFY(openFile(kFixtures + "label-3.0.0.lvz"));
    QCOMPARE(m_window->tabNames.constLast(), QStringLiteral("label-3"));

    const PaperItem *paper = g_currentScene->paperItem();
    QCOMPARE(paper->w(), 50.0);
    QCOMPARE(paper->h(), 25.0);
    QCOMPARE(paper->colcount(), 2);
    QCOMPARE(paper->colspacing(), 3);
    QCOMPARE(paper->horoffset(), -1);
    QCOMPARE(paper->veroffset(), 2);
    QVERIFY(paper->moreselect());
    QCOMPARE(paper->shapeindex(), 0);

    const QList<BaseItem *> elements = currentElements();
    QCOMPARE(elements.size(), 4);
    BaseItem *text = elements.at(0);
    QCOMPARE(text->itemtype(), int(BaseItem::Text));
    // Going to pixels and back leaves a rounding error, hence the tolerance. The conversion works
    // at the zoom now in force, so a refit does not disturb it.
    QVERIFY(std::fabs(UnitConversion::pxToMm(text->x()) - 5.0) < 1e-9);
    QVERIFY(std::fabs(UnitConversion::pxToMm(text->y()) - 2.5) < 1e-9);
    QCOMPARE(text->property("text").toStringList(), QStringList({"Net weight", "500 g"}));
    QCOMPARE(text->property("fontsize").toDouble(), 12.0);
    QVERIFY(text->property("fontbold").toBool());

    BaseItem *barcode = elements.at(1);
    QCOMPARE(barcode->property("barcodetype").toInt(), 8);
    QVERIFY(barcode->lock());
    QVERIFY(barcode->property("hidelanding").toBool());
    QCOMPARE(barcode->zValue(), 2.0);

    BaseItem *code = elements.at(2);
    QCOMPARE(code->property("qrcodetype").toInt(), 55);
    QCOMPARE(code->rotation(), 90.0);

    BaseItem *frame = elements.at(3);
    QVERIFY(std::fabs(UnitConversion::pxToMm(frame->w()) - 50.0) < 1e-9);
    QCOMPARE(frame->property("radius").toDouble(), 2.0);
    QCOMPARE(frame->property("linewidth").toDouble(), 0.5);
}

void TestLabelReader::versions_data()
{
    QTest::addColumn<QString>("rootAttributes");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("legacy");
    QTest::newRow("Version 2.0.1") << "Version=\"2.0.1\" source=\"pc\"" << true << true;
    // An empty "Version" counts as absent and the lower-case "version" decides, while a filled one
    // wins over it, as the next row and the last one show.
    QTest::newRow("empty Version, version 3.0.0")
        << "Version=\"\" version=\"3.0.0\" source=\"pc\"" << true << false;
    QTest::newRow("Version before version") << "Version=\"2.0.2\" version=\"3.0.0\" source=\"pc\"" << true << true;
    QTest::newRow("version 2.0.3") << "version=\"2.0.3\" source=\"pc\"" << true << true;
    // A missing or unknown version is read as the current format. The old format is chosen by
    // exact match, so 2.0.3 is old and 2.0.4 is not.
    QTest::newRow("no version") << "source=\"pc\"" << true << false;
    QTest::newRow("later version") << "version=\"3.1.0\" source=\"pc\"" << true << false;
    QTest::newRow("near a legacy version") << "version=\"2.0.4\" source=\"pc\"" << true << false;
    // 1.0 is refused outright, and in the next row a "Version" of 1.0 refuses the document
    // although its "version" says 3.0.0.
    QTest::newRow("version 1.0") << "version=\"1.0\" source=\"pc\"" << false << false;
    QTest::newRow("Version 1.0 before version") << "Version=\"1.0\" version=\"3.0.0\"" << false << false;
}

void TestLabelReader::versions()
{
    QFETCH(QString, rootAttributes);
    QFETCH(bool, opens);
    QFETCH(bool, legacy);
    // The same barcode reads differently in the two formats: old documents
    // number their symbologies, current ones name them.
    const QByteArray bytes = labelDocument(
        rootAttributes, kPaper,
        QStringLiteral("<labelobjects datasource=\"\"><drawobj itemtype=\"7\" l=\"1600\" t=\"1200\" "
                       "w=\"100\" h=\"40\" barcodetype=\"25\"><textlist><text value=\"1\"/></textlist>"
                       "</drawobj></labelobjects>"));
    const int tabs = tabCount();
    QCOMPARE(openBytes(bytes), opens);
    QCOMPARE(tabCount(), tabs + (opens ? 1 : 0));
    if (!opens)
        return;
    const QList<BaseItem *> elements = currentElements();
    QCOMPARE(elements.size(), 1);
    // Read as a number, "25" stays 25. Read as a name, it matches no symbology and gives 0.
    QCOMPARE(elements.at(0)->property("barcodetype").toInt(), legacy ? 25 : 0);
    // Pixels from the scene's corner at the stored zoom (1) then,
    // millimetres from the label's corner now; the view may have refitted.
    const double corner = 19 * UnitConversion::mmToPxUnzoomed(40) / 2;
    // Taken after opening, because the stored zoom of 1 need not be the one the label now has.
    const double zoom = g_currentScene->paperItem()->zoomfactor();
    const double expectedX = legacy ? (1600 - corner) * zoom : UnitConversion::mmToPx(1600);
    QVERIFY2(std::fabs(elements.at(0)->x() - expectedX) < 1e-6,
             qPrintable(QStringLiteral("%1 instead of %2").arg(elements.at(0)->x()).arg(expectedX)));
}

void TestLabelReader::legacyFixture_data()
{
    QTest::addColumn<QString>("version");
    // One fixture serves all five old version numbers, with the number replaced in its text for
    // each row.
    for (const char *version : {"2.0", "2.0.0", "2.0.1", "2.0.2", "2.0.3"})
        QTest::newRow(version) << QString::fromLatin1(version);
}

void TestLabelReader::legacyFixture()
{
    QFETCH(QString, version);
    QByteArray bytes = readFile(kFixtures + "label-2.0.x.lvz");
    // Without this text in the fixture the replacement would do nothing, and each row would
    // quietly test the same version.
    QVERIFY(bytes.contains("Version=\"2.0.1\""));
    bytes.replace("Version=\"2.0.1\"", "Version=\"" + version.toLatin1() + '"');
    PaperParams stored;
    bool legacy = false;
    QVERIFY(IOManager::readLabelPaper(parsedDocument(bytes), &stored, &legacy));
    QVERIFY(legacy);
    // Made on the web, but old documents are read at their stored zoom.
    QCOMPARE(stored.zoomfactor, 1.0);
    QVERIFY(openBytes(bytes));
    QCOMPARE(g_databasePath, QStringLiteral("/data/old labels/stock.csv"));
    // Pixels at zoom 1 in the file; the view may have refitted since.
    const double zoom = g_currentScene->paperItem()->zoomfactor();

    const QList<BaseItem *> elements = currentElements();
    QCOMPARE(elements.size(), 3);
    BaseItem *barcode = elements.at(0);
    // "l" and "t" equal to the paper's corner: the label's top-left corner.
    QVERIFY(std::fabs(barcode->x()) < 1e-6);
    QVERIFY(std::fabs(barcode->y()) < 1e-6);
    QVERIFY(qFuzzyCompare(barcode->w(), 120 * zoom));
    QVERIFY(qFuzzyCompare(barcode->h(), 40 * zoom));
    QCOMPARE(barcode->property("barcodetype").toInt(), 20);
    QCOMPARE(barcode->rotation(), 0.0); // "45.5" is no integer
    QVERIFY(barcode->property("hidelanding").toBool());

    BaseItem *text = elements.at(1);
    QVERIFY(std::fabs(text->x() - 40 * zoom) < 1e-6);
    QVERIFY(std::fabs(text->y() - 20 * zoom) < 1e-6);
    QCOMPARE(text->rotation(), 90.0);
    QCOMPARE(text->property("text").toStringList(), QStringList{"old label"});

    BaseItem *code = elements.at(2);
    QCOMPARE(code->property("qrcodetype").toInt(), 71);
    QVERIFY(code->property("hidelanding").toBool());
}

void TestLabelReader::zoomBySource_data()
{
    QTest::addColumn<QString>("rootAttributes");
    QTest::addColumn<QString>("zoom");
    // Set where the stored zoom must be ignored in favour of the one that fits the label into the
    // window.
    QTest::addColumn<bool>("fitted");
    QTest::newRow("pc") << "version=\"3.0.0\" source=\"pc\"" << "1.5" << false;
    QTest::newRow("web") << "version=\"3.0.0\" source=\"web\"" << "1" << true;
    QTest::newRow("no source") << "version=\"3.0.0\"" << "1" << true;
    // The source is compared with regard to case, so "PC" is treated like any other foreign
    // source.
    QTest::newRow("PC is not pc") << "version=\"3.0.0\" source=\"PC\"" << "1" << true;
    QTest::newRow("legacy from the web") << "Version=\"2.0.2\" source=\"web\"" << "1.25" << false;
    // Even a label from "pc" falls back to the fitted zoom when the stored one is zero or, as in
    // the next row, absurdly large.
    QTest::newRow("pc without a usable zoom") << "version=\"3.0.0\" source=\"pc\"" << "0" << true;
    QTest::newRow("pc with a zoom beyond any view") << "version=\"3.0.0\" source=\"pc\"" << "5e5" << true;
}

void TestLabelReader::zoomBySource()
{
    QFETCH(QString, rootAttributes);
    QFETCH(QString, zoom);
    QFETCH(bool, fitted);
    QString paper = kPaper;
    paper.replace(QStringLiteral("zoomfactor=\"1\""), QStringLiteral("zoomfactor=\"%1\"").arg(zoom));
    const QByteArray bytes = labelDocument(rootAttributes, paper, QString());
    PaperParams params;
    QVERIFY(IOManager::readLabelPaper(parsedDocument(bytes), &params));
    // 40, 30 and 0 are the width, height and rotation in kPaper and have to change with it. No tab
    // is opened, so the zoom is seen before any view can alter it.
    QCOMPARE(params.zoomfactor, fitted ? m_window->calcFitZoom(40, 30, 0) : zoom.toDouble());
}

void TestLabelReader::placementAndTypes()
{
    // Each element gets a z value of its own, which later tells which of them were built.
    const QString rect = QStringLiteral("<drawobj itemtype=\"%1\" l=\"1\" t=\"1\" w=\"5\" h=\"5\" zvalue=\"%2\"/>");
    const QString content =
        rect.arg(2).arg(1)                                       // built
        + QStringLiteral("<labelobjects datasource=\"\">")
        + rect.arg(3).arg(2) + rect.arg(0).arg(3) + rect.arg(11).arg(4) + rect.arg("x").arg(5)
        + rect.arg("4.0").arg(6) + rect.arg(-1).arg(7) + rect.arg(4).arg(8)
        + QStringLiteral("<textlist><drawobj itemtype=\"1\"/></textlist>") // not a child of paper's child
        + QStringLiteral("</labelobjects><group>") + rect.arg(1).arg(9)
        + QStringLiteral("</group>");
    // The first drawobj sits directly under "paper" and is not read.
    const QByteArray bytes = labelDocument(QStringLiteral("version=\"3.0.0\" source=\"pc\""), kPaper,
                                           content);
    QVERIFY(openBytes(bytes));
    QStringList built;
    for (const BaseItem *element : currentElements())
        built << QStringLiteral("%1@%2").arg(element->itemtype()).arg(element->zValue());
    // The stacking order would put type 3 first, so the texts are sorted to give a fixed order to
    // compare with.
    built.sort();
    // "1@9" is type 1 with z value 9, which shows that elements under "group" are read just like
    // those under "labelobjects". The one inside the text list lies a level too deep.
    QCOMPARE(built, QStringList({"1@9", "3@2", "4@8"}));
}

void TestLabelReader::recordConversions()
{
    // At zoom 2 a reader that left out the paper's zoom would give half the expected pixels.
    openEmptyTab(2.0);
    const QDomDocument document = parsedDocument(currentDocument(QStringLiteral(
        "<drawobj itemtype=\"5\" l=\"2.5\" t=\"-1\" w=\"10\" h=\"1e1\" rotate=\"45.9\" zvalue=\"3.5\" "
        "lock=\"yes\" fontbold=\"FALSE\" fontitalic=\"0\" fontunderline=\"\" fontstrikeout=\"True\" "
        "hormirror=\"1\" fontsize=\"abc\" linespacing=\"1.5e0\" year=\"99999999999\" month=\"-7\" "
        "day=\"+3\" repeat=\" 4 \" fontletterspacing=\"nan\" startposition=\"inf\" "
        "textlength=\"1e400\" fontfamily=\"Noto &amp; Sans\" promptname=\"\"/>")));
    const TextItemParams text = IOManager::readTextItemParams(firstDrawobj(document));

    QCOMPARE(text.itemtype, 5);
    QCOMPARE(text.l, UnitConversion::mmToPxUnzoomed(2.5) * 2);
    // A negative position is kept, since an element may stick out over the label's edge.
    QCOMPARE(text.t, UnitConversion::mmToPxUnzoomed(-1) * 2);
    // The file says "1e1", which is ten: lengths may be written with an exponent.
    QCOMPARE(text.h, UnitConversion::mmToPxUnzoomed(10) * 2);
    // The rotation is read as a decimal and cut, so 45.9 becomes 45. The z value below is read as
    // a whole number, and "3.5" is none, so it becomes 0.
    QCOMPARE(text.rotate, 45);
    QCOMPARE(text.zvalue, 0);
    // "yes", "True" and "1" count as true, while "FALSE", "0" and an empty value count as false.
    QVERIFY(text.lock);
    QVERIFY(!text.fontbold);
    QVERIFY(!text.fontitalic);
    QVERIFY(!text.fontunderline);
    QVERIFY(text.fontstrikeout);
    QVERIFY(text.hormirror);
    QCOMPARE(text.fontsize, 0.0);
    QCOMPARE(text.linespacing, 1.5);
    // A number too large for an int reads as 0 and is not clamped to the largest int.
    QCOMPARE(text.year, 0);
    QCOMPARE(text.month, -7);
    // A plus sign is accepted, and so are the blanks around the 4 in the next value.
    QCOMPARE(text.day, 3);
    QCOMPARE(text.repeat, 4);
    // "nan", "inf" and the overflowing 1e400 all read as 0, so no value that is not finite gets
    // into the layout.
    QCOMPARE(text.fontletterspacing, 0.0);
    QCOMPARE(text.startposition, 0.0);
    QCOMPARE(text.textlength, 0.0);
    QCOMPARE(text.fontfamily, QStringLiteral("Noto & Sans"));
    QVERIFY(!text.focusitem);

    const QDomDocument codes = parsedDocument(currentDocument(QStringLiteral(
        "<drawobj itemtype=\"7\" barcodetype=\"NO_SUCH_CODE\" hideLanding=\"true\"/>"
        "<drawobj itemtype=\"8\" barcodetype=\"HANXIN\" hidelanding=\"true\" qrcodetype=\"58\">"
        "<textlist><text value=\"a\"/><entry value=\"b\"/></textlist><textlist><text value=\"c\"/></textlist>"
        "</drawobj>"
        "<drawobj itemtype=\"6\" base64=\"QUJD\" image=\"/pictures/logo.png\" embeddocument=\"true\"/>")));
    const QDomElement barcodeNode = firstDrawobj(codes);
    const BarcodeItemParams barcode = IOManager::readBarcodeItemParams(barcodeNode);
    // An unknown symbology name gives 0 and does not stop the element from being read.
    QCOMPARE(barcode.barcodetype, 0);
    QVERIFY(!barcode.hidelanding); // "hideLanding" belongs to the old format
    QCOMPARE(barcode.text, QStringList());

    const QDomElement codeNode = barcodeNode.nextSiblingElement("drawobj");
    const QRCodeItemParams code = IOManager::readQRCodeItemParams(codeNode);
    // HANXIN is number 116. The element also carries qrcodetype="58", which is not consulted: in
    // the file the symbology goes by "barcodetype" for QR codes too.
    QCOMPARE(code.barcodetype, 116);
    QVERIFY(code.hidelanding);
    // The lines are gathered from both text lists in document order, and the child "entry" counts
    // as much as "text", so the tag's name does not matter, only its value.
    QCOMPARE(code.text, QStringList({"a", "b", "c"}));

    const ImageItemParams image = IOManager::readImageItemParams(codeNode.nextSiblingElement("drawobj"));
    // The picture data stays in its encoded form; the reader does not decode it.
    QCOMPARE(image.base64, QByteArray("QUJD"));
    QCOMPARE(image.image, QStringLiteral("/pictures/logo.png"));
    QVERIFY(image.embeddocument);

    // The paper's integers are integers too: a turn of 90.5 is no turn.
    QString paper = kPaper;
    paper.replace(QStringLiteral("rotate=\"0\""), QStringLiteral("rotate=\"90.5\""));
    QVERIFY(openBytes(currentDocument(QString(), paper)));
    QCOMPARE(g_currentScene->paperItem()->rotate(), 0);
}

void TestLabelReader::missingAttributesReadAsZero()
{
    openEmptyTab();
    const QDomDocument document = parsedDocument(currentDocument(QStringLiteral(
        "<drawobj itemtype=\"1\"/><drawobj itemtype=\"5\"/><drawobj itemtype=\"6\"/>"
        "<drawobj itemtype=\"7\"/><drawobj itemtype=\"8\"/><drawobj itemtype=\"10\"/>")));
    // The node moves through the six elements in the order they are written above, so each reader
    // has to be called in that same order. Apart from the type nothing is set, so each value
    // checked comes from an absent attribute.
    QDomElement node = firstDrawobj(document);

    const LineItemParams line = IOManager::readLineItemParams(node);
    QCOMPARE(line.linewidth, 0.0);
    node = node.nextSiblingElement();
    const TextItemParams text = IOManager::readTextItemParams(node);
    QCOMPARE(text.repeat, 0);
    QCOMPARE(text.interval, 0);
    QCOMPARE(text.linespacing, 0.0);
    QCOMPARE(text.fontfamily, QString());
    QCOMPARE(text.text, QStringList());
    node = node.nextSiblingElement();
    const ImageItemParams image = IOManager::readImageItemParams(node);
    QCOMPARE(image.image, QString());
    node = node.nextSiblingElement();
    const BarcodeItemParams barcode = IOManager::readBarcodeItemParams(node);
    QCOMPARE(barcode.barcodetype, 0);
    QCOMPARE(barcode.alignment, 0);
    QCOMPARE(barcode.text, QStringList());
    node = node.nextSiblingElement();
    const QRCodeItemParams code = IOManager::readQRCodeItemParams(node);
    QCOMPARE(code.barcodetype, 0);
    QCOMPARE(code.text, QStringList());
    node = node.nextSiblingElement();
    QCOMPARE(IOManager::readFontIconItemParams(node).fonticon, QByteArray());
}

void TestLabelReader::createItemOnPaper()
{
    openEmptyTab(1.5);
    const QDomDocument document = parsedDocument(currentDocument(QStringLiteral(
        "<drawobj itemtype=\"3\" l=\"4\" t=\"2\" w=\"6\" h=\"3\" pattern=\"1\" zvalue=\"7\"/>"
        "<drawobj itemtype=\"12\" l=\"4\" t=\"2\" w=\"6\" h=\"3\"/>")));
    PaperItem *paper = g_currentScene->paperItem();
    const QDomElement ellipseNode = firstDrawobj(document);

    // The new element becomes a child of the paper and is deleted with it, so the test does not
    // free it.
    BaseItem *ellipse = IOManager::createItem(ellipseNode, paper);
    QVERIFY(ellipse);
    QCOMPARE(ellipse->parentItem(), paper);
    QCOMPARE(ellipse->itemtype(), int(BaseItem::Ellipse));
    // 4 millimetres in pixels at zoom 1, times the paper's zoom of 1.5.
    QCOMPARE(ellipse->x(), UnitConversion::mmToPxUnzoomed(4) * 1.5);
    QCOMPARE(ellipse->property("pattern").toInt(), 1);
    QCOMPARE(ellipse->zValue(), 7.0);

    // Type 12 is outside the known range, and a call without a paper has nowhere to put the
    // element; both give null, and the count below shows that neither left anything on the label.
    QVERIFY(!IOManager::createItem(ellipseNode.nextSiblingElement(), paper));
    QVERIFY(!IOManager::createItem(ellipseNode, nullptr));
    QCOMPARE(currentElements().size(), 1);
}

void TestLabelReader::dataFileOfTheLabel()
{
    // A path left by an earlier document must not stay in force for a label that names no data
    // file, or its fields would be filled from a foreign table.
    g_databasePath = QStringLiteral("/earlier/table.csv");
    QVERIFY(openBytes(currentDocument(QString())));
    QCOMPARE(g_databasePath, QString());

    const QByteArray named = labelDocument(
        QStringLiteral("version=\"3.0.0\" source=\"pc\""), kPaper,
        QStringLiteral("<datasource path=\"/old/place.csv\"/><labelobjects datasource=\"/data/名单.csv\"/>"));
    QVERIFY(openBytes(named));
    // In the current format the attribute of "labelobjects" decides and the "datasource" child is
    // ignored. The Chinese characters show that the path survives the UTF-8 encoding.
    QCOMPARE(g_databasePath, QStringLiteral("/data/名单.csv"));

    // Old documents keep the path in the paper's "datasource" child only.
    const QByteArray legacy = labelDocument(QStringLiteral("Version=\"2.0\""), kPaper,
                                            QStringLiteral("<labelobjects datasource=\"/x.csv\"/>"));
    QVERIFY(openBytes(legacy));
    QCOMPARE(g_databasePath, QString());
}

void TestLabelReader::downloadedDocuments()
{
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString picturePath = m_dir.filePath("linked.png");
    // The picture really exists at the linked path, so its absence from the cache later on means
    // it was left alone, not that it could not be found.
    QVERIFY(picture.save(picturePath));
    const QByteArray stored = samplePictureBase64();
    const QByteArray bytes = labelDocument(
        QStringLiteral("version=\"3.0.0\" source=\"web\""), kPaper,
        QStringLiteral("<labelobjects datasource=\"/home/author/data.xlsx\">"
                       "<drawobj itemtype=\"6\" l=\"1\" t=\"1\" w=\"10\" h=\"5\" image=\"%1\" "
                       "embeddocument=\"false\" base64=\"%2\"/></labelobjects>")
            .arg(picturePath, QString::fromLatin1(stored)));

    const int tabs = tabCount();
    QVERIFY(!IOManager::instance()->openLabelData("not a label", QStringLiteral("gallery")));
    QVERIFY(!IOManager::instance()->openLabelData(QByteArray(), QStringLiteral("gallery")));
    QCOMPARE(tabCount(), tabs);

    g_databasePath = QStringLiteral("/mine/table.csv");
    QVERIFY(IOManager::instance()->openLabelData(bytes, QStringLiteral("gallery")));
    QCOMPARE(tabCount(), tabs + 1);
    QCOMPARE(m_window->tabNames.constLast(), QStringLiteral("gallery"));
    // Neither the author's data file nor the picture at the author's path.
    QCOMPARE(g_databasePath, QStringLiteral("/mine/table.csv"));
    // The cache is keyed by path, so it shows whether the linked file was read.
    QVERIFY(!g_pathImageCache.contains(picturePath));
    const BaseItem *image = currentElements().value(0);
    QVERIFY(image);
    // The element keeps the link and the embedded data it came with; only the reading of the file
    // is held back.
    QCOMPARE(image->property("image").toString(), picturePath);
    QCOMPARE(image->property("base64").toByteArray(), stored);
    // The ban on linked files must end with the download, or labels opened from disk afterwards
    // would lose their pictures.
    QVERIFY(ImageItem::linkedFilesReadable());
    // Nor the data file an old document names in its own place.
    QVERIFY(IOManager::instance()->openLabelData(readFile(kFixtures + "label-2.0.x.lvz"),
                                                 QStringLiteral("old gallery")));
    QCOMPARE(currentElements().size(), 3);
    QCOMPARE(g_databasePath, QStringLiteral("/mine/table.csv"));

    // The same document from the user's own disk reads the picture.
    QVERIFY(openBytes(bytes));
    QVERIFY(g_pathImageCache.contains(picturePath));
    QCOMPARE(g_databasePath, QStringLiteral("/home/author/data.xlsx"));
}

void TestLabelReader::documentsThatOpenNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray valid = currentDocument(
        QStringLiteral("<drawobj itemtype=\"2\" l=\"1\" t=\"1\" w=\"5\" h=\"5\"/>"));
    // Swaps one attribute in a current document that has no elements, so each row built this way
    // differs from a valid label in that single point.
    const auto withPaper = [](const QString &from, const QString &to) {
        QString paper = kPaper;
        paper.replace(from, to);
        return currentDocument(QString(), paper);
    };

    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("blank") << QByteArray(" \n\t ");
    // Cutting off the last third leaves a correct beginning with its elements still open.
    QTest::newRow("truncated") << valid.left(valid.size() * 2 / 3);
    QTest::newRow("only the declaration") << QByteArray("<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>");
    QTest::newRow("not XML") << QByteArray("w=40 h=30 a label, honestly");
    // The length is given because the data holds zero bytes, at the first of which the constructor
    // would otherwise stop. The 16 bytes are 8 of signature, 4 of length and 4 of chunk name.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    QTest::newRow("two roots") << valid + "<Lorvex/>";
    QTest::newRow("other root") << QByteArray("<label><paper w=\"40\" h=\"30\"/></label>");
    QTest::newRow("Lorvex without paper") << QByteArray("<Lorvex version=\"3.0.0\" source=\"pc\"><labelobjects/></Lorvex>");
    QTest::newRow("paper in the wrong place")
        << QByteArray("<Lorvex version=\"3.0.0\"><group><paper w=\"40\" h=\"30\"/></group></Lorvex>");
    QTest::newRow("zero width") << withPaper("w=\"40\"", "w=\"0\"");
    QTest::newRow("negative height") << withPaper("h=\"30\"", "h=\"-30\"");
    QTest::newRow("no width") << withPaper("w=\"40\"", "");
    QTest::newRow("width not a number") << withPaper("w=\"40\"", "w=\"forty\"");
    QTest::newRow("width not finite") << withPaper("w=\"40\"", "w=\"inf\"");
    QTest::newRow("width overflowing") << withPaper("w=\"40\"", "w=\"1e400\"");
    QTest::newRow("height not a number") << withPaper("h=\"30\"", "h=\"nan\"");
    // A million millimetres is a finite, positive number, so this is refused by an upper limit on
    // the size and not by the number checks above.
    QTest::newRow("width of a kilometre") << withPaper("w=\"40\"", "w=\"1000000\"");
    QTest::newRow("version 1.0") << readFile(kFixtures + "label-1.0.lvz");

    QByteArray deep = "<Lorvex version=\"3.0.0\" source=\"pc\"><paper w=\"40\" h=\"30\"><labelobjects>";
    // A parser or reader that recurses once per level would use up its stack at this depth.
    for (int i = 0; i < 200000; ++i)
        deep += "<drawobj>";
    // The row keeps its own value of the bytes, so the closing tags appended next do not reach it.
    QTest::newRow("deep nesting, unclosed") << deep;
    for (int i = 0; i < 200000; ++i)
        deep += "</drawobj>";
    deep += "</labelobjects></paper></Lorvex>";
    QTest::newRow("deep nesting") << deep;

    QByteArray entities = "<?xml version=\"1.0\"?>\n<!DOCTYPE Lorvex [\n<!ENTITY a \"aaaaaaaaaa\">\n";
    const char *previous = "a";
    const char *names[] = {"b", "c", "d", "e", "f", "g", "h", "i", "j"};
    // Each entity is the one before it ten times over. "a" has 10 characters, "b" 100, and after
    // nine steps "j" stands for ten thousand million, from a document of well under a kilobyte.
    for (const char *name : names) {
        entities += QByteArray("<!ENTITY ") + name + " \"";
        for (int i = 0; i < 10; ++i)
            entities += QByteArray("&") + previous + ";";
        entities += "\">\n";
        previous = name;
    }
    entities += "]>\n<Lorvex version=\"3.0.0\" source=\"pc\" previewimage=\"&j;\">"
                "<paper w=\"40\" h=\"30\" zoomfactor=\"1\"/></Lorvex>";
    QTest::newRow("entity expansion") << entities;
}

void TestLabelReader::documentsThatOpenNothing()
{
    QFETCH(QByteArray, bytes);
    // An open label gives the test something to lose: a refused document must leave this tab, its
    // scene and the number of tabs as they were.
    openEmptyTab();
    GraphicsScene *current = g_currentScene;
    const int tabs = tabCount();

    QVERIFY(!openBytes(bytes));
    // The same bytes go through the download path too, which has to refuse them just as the file
    // path does.
    QVERIFY(!IOManager::instance()->openLabelData(bytes, QStringLiteral("download")));
    QCOMPARE(tabCount(), tabs);
    QCOMPARE(g_currentScene, current);
}

void TestLabelReader::missingFiles()
{
    const int tabs = tabCount();
    QVERIFY(!IOManager::instance()->openLabelFile(m_dir.filePath("no such file.lvz")));
    // A directory exists but cannot be read as a file, and the empty path on the next line names
    // nothing at all.
    QVERIFY(!IOManager::instance()->openLabelFile(m_dir.path()));
    QVERIFY(!IOManager::instance()->openLabelFile(QString()));
    QCOMPARE(tabCount(), tabs);
}

void TestLabelReader::hostileValues()
{
    // Every attribute of every type at extremes a file can hold: the label
    // opens, every element is built and nothing overflows.
    const QStringList extremes = {"1e308", "-1e308", "99999999999999999999", "-2147483648",
                                  "2147483647", "nan", "-inf", "0x10", "1e-320"};
    QString objects;
    for (int type = 1; type <= 10; ++type) {
        for (const QString &value : extremes) {
            QString node = QStringLiteral("<drawobj itemtype=\"%1\"").arg(type);
            // Each element gets the whole list of names whatever its type, so the list need not be
            // split by type; attributes that a type does not use are expected to do no harm.
            for (const char *name : {"l", "t", "w", "h", "lock", "rotateposition", "zvalue", "rotate",
                                     "linetype", "linewidth", "pattern", "radius", "hormirror",
                                     "fontfamily", "fontsize", "fontbold", "fontletterspacing",
                                     "linespacing", "blackground", "datasource", "currentdata",
                                     "alignment", "ellipse", "startposition", "textlength",
                                     "addorsub", "repeat", "interval", "keyinput", "memory",
                                     "dateformat", "year", "month", "day", "timeformat", "hour",
                                     "minute", "second", "textposition", "characterset",
                                     "maskcontent", "maskcharacter", "addbarcode", "hidelanding",
                                     "addtype", "embeddocument", "base64", "image", "richtext",
                                     "fonticon", "barcodetype"})
                node += QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name), value);
            objects += node + QStringLiteral("><textlist><text value=\"%1\"/></textlist></drawobj>").arg(value);
        }
    }
    QVERIFY(openBytes(currentDocument(objects)));
    const QList<BaseItem *> elements = currentElements();
    // Ten types times nine values make 90 elements, and a bad value must not cost any of them.
    QCOMPARE(elements.size(), 10 * extremes.size());
    for (const BaseItem *element : elements) {
        QVERIFY(std::isfinite(element->x()) && std::isfinite(element->y()));
        // The file asks for positions up to 1e308 millimetres, so this holds only if reading
        // limits them; the bound is a million millimetres at the current zoom.
        QVERIFY(std::fabs(element->x()) <= UnitConversion::mmToPx(1e6));
        QVERIFY(std::isfinite(element->w()) && std::isfinite(element->h()));
    }
    // Writing renders the label's preview, so every element also draws.
    QDomDocument written;
    QVERIFY(IOManager::parseLabelDocument(
        IOManager::instance()->itemsToXml(g_currentScene->paperItem()->childItems()).toUtf8(), &written));
    // Parsing the written text again shows that the extreme values still give well-formed XML, and
    // the equal count that no element was dropped on the way out.
    QCOMPARE(drawobjs(written).size(), elements.size());
}

QTEST_MAIN(TestLabelReader)
#include "tst_labelreader.moc"
