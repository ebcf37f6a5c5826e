// The bytes of a label document and the attribute tables behind them: a
// document written, read and written again gives the same bytes, two runs of
// the program write the same bytes, and every element's attributes come out
// in its table's order with the kinds its properties have.

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QMetaProperty>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "document/iomanager.h"
#include "items/baseitem.h"
#include "items/constants.h"
#include "items/itemattributes.h"
#include "shell/centertabwidget.h"
#include "shell/centerwidget.h"
#include "shell/mainwidget.h"

#include "support/labelfixture.h"

namespace {

// Drives the real main window to build or open a label, saves it through IOManager, and compares
// the raw bytes or the attribute order of the result. One window serves the whole run and is
// shared through g_mainWidget. Tests leave their tabs open for cleanup() to close, and reach the
// label they just opened through g_currentScene. The comparison between processes starts this same
// executable again with one test selected and the output path in an environment variable. The last
// two tests hold the ItemAttributes tables against the written XML and against the elements' Qt
// properties.
const QString kFixtures = QStringLiteral(TESTS_SOURCE_DIR "/document/fixtures/");
const char kOtherRunOutput[] = "LABEL_BYTES_OUTPUT";

// An unreadable file and an empty one both give an empty array, so two results can compare equal
// without any content; callers look for a "drawobj" first.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The attribute names of every "drawobj", in the order the text has them.
QList<QStringList> attributeOrder(const QByteArray &document)
{
    QList<QStringList> order;
    // The stream reader reports attributes in the order of the text, which a DOM does not promise.
    // A parse error also ends the loop, so malformed input shows up as a list that is too short.
    QXmlStreamReader xml(document);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("drawobj"))
            continue;
        QStringList names;
        for (const QXmlStreamAttribute &attribute : xml.attributes())
            names << attribute.name().toString();
        order << names;
    }
    return order;
}

// The property type an attribute kind stands for.
int propertyTypeOf(ItemAttribute::Kind kind)
{
    switch (kind) {
    case ItemAttribute::Kind::Integer:
    case ItemAttribute::Kind::Symbology:
        return QMetaType::Int;
    case ItemAttribute::Kind::Decimal:
        return QMetaType::Double;
    case ItemAttribute::Kind::Boolean:
        return QMetaType::Bool;
    case ItemAttribute::Kind::Text:
        return QMetaType::QString;
    case ItemAttribute::Kind::Bytes:
        return QMetaType::QByteArray;
    case ItemAttribute::Kind::TextList:
        return QMetaType::QStringList;
    }
    // The switch has no default, so a compiler can warn when a new kind lacks a case. A kind that
    // falls through gets a type no known property has, and the comparison fails.
    return QMetaType::UnknownType;
}

} // namespace

class TestLabelBytes : public QObject
{
    Q_OBJECT

private:
    bool openFile(const QString &path)
    {
        // Set before the load so the new tab can take the name. baseName() stops at the first dot:
        // "label-3.0.0.lvz" gives "label-3".
        m_window->currentDocumentName = QFileInfo(path).baseName();
        return IOManager::instance()->openLabelFile(path);
    }
    void openSampleLabel()
    {
        PaperParams params;
        m_window->createLabelTab(1, params, QStringLiteral("sample"));
        addOneOfEachType(g_currentScene->paperItem());
    }

    MainWidget *m_window = nullptr;
    QTemporaryDir m_dir;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void writeReadWriteGivesTheSameBytes_data();
    void writeReadWriteGivesTheSameBytes();
    void twoRunsWriteTheSameBytes();
    void writeSampleForAnotherRun();
    void attributesInTableOrder();
    void tablesMatchTheProperties();
};

void TestLabelBytes::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_window = new MainWidget;
    g_mainWidget = m_window;
    // A fixed size gives the view the same room in each process, and the zoom a label is refitted
    // to goes into the saved bytes.
    m_window->resize(1400, 800);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestLabelBytes::cleanupTestCase()
{
    g_mainWidget = nullptr;
    delete m_window;
}

void TestLabelBytes::cleanup()
{
    CenterTabWidget *tabs = m_window->centerWidget()->tabWidget();
    // Closing from the end leaves the tab at index 0 open. The loop relies on each close lowering
    // the count.
    while (tabs->count() > 1) {
        tabs->setCurrentIndex(tabs->count() - 1);
        m_window->action_close_triggered();
    }
    g_databasePath.clear();
    // Objects released with deleteLater() go now, not in the middle of the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestLabelBytes::writeReadWriteGivesTheSameBytes_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("current format") << "label-3.0.0.lvz";
    QTest::newRow("old format") << "label-2.0.x.lvz";
    QTest::newRow("one of each type") << QString();
}

void TestLabelBytes::writeReadWriteGivesTheSameBytes()
{
    QFETCH(QString, fixture);
    if (fixture.isEmpty())
        openSampleLabel();
    else
        QVERIFY(openFile(kFixtures + fixture));
    QCoreApplication::processEvents();

    // Each document written is read back and written again.
    QList<QByteArray> written;
    for (const char *name : {"first.lvz", "second.lvz", "third.lvz"}) {
        const QString path = m_dir.filePath(QLatin1String(name));
        QVERIFY(IOManager::instance()->saveLabelFile(path));
        written << readFile(path);
        // Reading the file back makes it the current label, so the next pass saves what was read
        // and not the label from the pass before.
        QVERIFY(openFile(path));
        QCoreApplication::processEvents();
    }
    QVERIFY(written.at(0).contains("<drawobj "));
    // A document read at the zoom it was written at gives its own bytes back.
    QCOMPARE(written.at(2), written.at(1));
    // The first document was drawn at the zoom its view refitted it to, the
    // second read at that zoom: the text is the same, and the thumbnail of
    // the label only by what anti-aliasing makes of rounding.
    const QRegularExpression preview(QStringLiteral("previewimage=\"[^\"]*\""));
    QCOMPARE(QString::fromUtf8(written.at(1)).remove(preview), QString::fromUtf8(written.at(0)).remove(preview));
}

void TestLabelBytes::twoRunsWriteTheSameBytes()
{
    // Each run hashes with its own seed: a writer that took hash order
    // would differ from run to run.
    QStringList outputs;
    for (const char *name : {"run1.lvz", "run2.lvz"}) {
        const QString path = m_dir.filePath(QLatin1String(name));
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kOtherRunOutput), path);
        // A seed inherited from the caller would make both runs hash alike, and equal bytes would
        // then prove nothing.
        environment.remove(QStringLiteral("QT_HASH_SEED"));
        run.setProcessEnvironment(environment);
        // Naming a test function makes Qt Test run that one alone, still between initTestCase()
        // and cleanupTestCase().
        run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("writeSampleForAnotherRun")});
        QVERIFY(run.waitForFinished(60000));
        // The exit code counts failed tests and a skipped one is no failure, so the content is
        // checked as well further down.
        QCOMPARE(run.exitCode(), 0);
        outputs << path;
    }
    const QByteArray first = readFile(outputs.at(0));
    QVERIFY(first.contains("<drawobj "));
    QCOMPARE(readFile(outputs.at(1)), first);
}

void TestLabelBytes::writeSampleForAnotherRun()
{
    const QString path = qEnvironmentVariable(kOtherRunOutput);
    if (path.isEmpty())
        QSKIP("run by twoRunsWriteTheSameBytes in a process of its own");
    openSampleLabel();
    QVERIFY(IOManager::instance()->saveLabelFile(path));
}

void TestLabelBytes::attributesInTableOrder()
{
    openSampleLabel();
    const QList<QGraphicsItem *> items = g_currentScene->paperItem()->childItems();
    const QByteArray document = IOManager::instance()->itemsToXmlData(items);
    const QList<QStringList> written = attributeOrder(document);
    const QList<DrawobjData> parsed = drawobjs(parsedDocument(document));
    QCOMPARE(written.size(), 10);

    for (int type = BaseItem::Line; type <= BaseItem::FontIcon; ++type) {
        QStringList expected;
        bool hasTextList = false;
        for (const ItemAttribute &attribute : ItemAttributes::of(type)) {
            // A text list is written as a child element, not as an attribute, so it is left out of
            // the expected names and checked through the parsed document.
            if (attribute.kind == ItemAttribute::Kind::TextList)
                hasTextList = true;
            else
                expected << QString::fromLatin1(attribute.fileName());
        }
        // Types run from 1 to 10 and the sample adds its elements in that order, so type 7 is
        // found at index 6.
        const int index = type - 1;
        QCOMPARE(written.at(index), expected);
        QCOMPARE(parsed.at(index).hasTextList, hasTextList);

        // The element's own list is its table's, names and order.
        auto *element = qobject_cast<BaseItem *>(items.at(index)->toGraphicsObject());
        QVERIFY(element);
        QCOMPARE(element->itemtype(), type);
        QCOMPARE(element->attributeNames(), ItemAttributes::names(type));
    }
}

void TestLabelBytes::tablesMatchTheProperties()
{
    openSampleLabel();
    const QList<QGraphicsItem *> items = g_currentScene->paperItem()->childItems();
    // For these four only holds() is checked; the test for a writable property of the matching
    // type is skipped.
    const QSet<QByteArray> graphicsKeys{"l", "t", "rotate", "zvalue"};
    for (QGraphicsItem *item : items) {
        auto *element = qobject_cast<BaseItem *>(item->toGraphicsObject());
        QVERIFY(element);
        for (const ItemAttribute &attribute : ItemAttributes::of(element->itemtype())) {
            const QByteArray key(attribute.name);
            QVERIFY2(ItemAttributes::holds(element, attribute.name), key);
            if (graphicsKeys.contains(key))
                continue;
            const QMetaObject *meta = element->metaObject();
            // An unknown name gives index -1 and with it an invalid property, which is not
            // writable, so the next check fails and names the key.
            const QMetaProperty property = meta->property(meta->indexOfProperty(attribute.name));
            QVERIFY2(property.isWritable(), key);
            QCOMPARE(property.userType(), propertyTypeOf(attribute.kind));
        }
    }
    // 0 and 11 are the nearest numbers outside the types 1 to 10.
    QVERIFY(ItemAttributes::of(0).isEmpty());
    QVERIFY(ItemAttributes::of(11).isEmpty());
    // The property name and the name in the file differ here, and looking up either one must lead
    // to the same table entry.
    QCOMPARE(QByteArray(ItemAttributes::find(BaseItem::QRCode, "qrcodetype")->fileName()),
             QByteArray("barcodetype"));
    QCOMPARE(ItemAttributes::findInFile(BaseItem::QRCode, "barcodetype"),
             ItemAttributes::find(BaseItem::QRCode, "qrcodetype"));
}

QTEST_MAIN(TestLabelBytes)
#include "tst_labelbytes.moc"
