/*
 * Pins the values a newly constructed creation record holds: its type number, its sample content
 * and the defaults of its fields. Most checks read temporary records and compare them with
 * literals, so a changed default fails here even if the program stays consistent with itself. The
 * last test works on shared program state instead, writing a configuration file and having
 * IOManager read it to show that later records take up the new picture path.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "document/creationrecords.h"
#include "document/iomanager.h"
#include "items/constants.h"

// QtTest runs the slots in the order declared. One ending in _data is not a test itself: it fills
// the table for the slot of the same name, which then runs once per row, so the two names must
// match.
class TestCreationRecords : public QObject
{
    Q_OBJECT
private slots:
    void itemTypes_data();
    void itemTypes();
    void contentDefaults();
    void nonZeroDefaults_data();
    void nonZeroDefaults();
    // Keep this last. It does not restore the configured picture path, so a test running after it
    // would get the changed default.
    void defaultPictureFollowsConfig();
};

// These numbers also appear as the itemtype attribute in label documents, where 9 marks rich text,
// for instance. Renumbering a record would make existing labels read as other kinds of element.
void TestCreationRecords::itemTypes_data()
{
    QTest::addColumn<int>("itemtype");
    QTest::addColumn<int>("expected");
    QTest::newRow("line") << LineItemParams().itemtype << 1;
    QTest::newRow("rect") << RectItemParams().itemtype << 2;
    QTest::newRow("ellipse") << EllipseItemParams().itemtype << 3;
    QTest::newRow("triangle") << TriangleItemParams().itemtype << 4;
    QTest::newRow("text") << TextItemParams().itemtype << 5;
    QTest::newRow("image") << ImageItemParams().itemtype << 6;
    QTest::newRow("barcode") << BarcodeItemParams().itemtype << 7;
    QTest::newRow("qrcode") << QRCodeItemParams().itemtype << 8;
    QTest::newRow("richtext") << RichTextItemParams().itemtype << 9;
    QTest::newRow("fonticon") << FontIconItemParams().itemtype << 10;
}

void TestCreationRecords::itemTypes()
{
    QFETCH(int, itemtype);
    QFETCH(int, expected);
    QCOMPARE(itemtype, expected);
}

void TestCreationRecords::contentDefaults()
{
    const TextItemParams text;
    // One empty string, not an empty list: a new text element already has an entry to edit.
    QCOMPARE(text.text, QStringList(QString()));
    QCOMPARE(text.repeat, 1);
    QCOMPARE(text.interval, 1);
    QCOMPARE(text.linespacing, 1.0);

    const BarcodeItemParams barcode;
    QCOMPARE(barcode.barcodetype, 20);
    QCOMPARE(barcode.alignment, 1);
    QCOMPARE(barcode.text, QStringList("12345678"));

    const QRCodeItemParams qrcode;
    QCOMPARE(qrcode.barcodetype, 58);
    QCOMPARE(qrcode.text, QStringList("12345678"));
}

// QVariant lets numbers, flags and strings share one table. Four rows pin a zero or false value
// all the same: the rectangle's radius, moreselect, embeddocument and focusitem.
void TestCreationRecords::nonZeroDefaults_data()
{
    // Every field not listed here starts at zero, false or empty.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");
    const PaperParams paper;
    QTest::newRow("paper w") << QVariant(paper.w) << QVariant(40.0);
    QTest::newRow("paper h") << QVariant(paper.h) << QVariant(30.0);
    QTest::newRow("paper colcount") << QVariant(paper.colcount) << QVariant(1);
    QTest::newRow("paper colspacing") << QVariant(paper.colspacing) << QVariant(2);
    QTest::newRow("paper shapeindex") << QVariant(paper.shapeindex) << QVariant(1);
    QTest::newRow("paper zoomfactor") << QVariant(paper.zoomfactor) << QVariant(1.0);
    QTest::newRow("paper moreselect") << QVariant(paper.moreselect) << QVariant(false);
    QTest::newRow("line linewidth") << QVariant(LineItemParams().linewidth) << QVariant(0.2);
    QTest::newRow("rect linewidth") << QVariant(RectItemParams().linewidth) << QVariant(0.2);
    QTest::newRow("rect radius") << QVariant(RectItemParams().radius) << QVariant(0.0);
    QTest::newRow("ellipse linewidth") << QVariant(EllipseItemParams().linewidth) << QVariant(0.2);
    QTest::newRow("triangle linewidth") << QVariant(TriangleItemParams().linewidth) << QVariant(0.2);
    // The family name is not ASCII, so it is decoded from UTF-8 explicitly.
    QTest::newRow("text font") << QVariant(TextItemParams().fontfamily) << QVariant(QString::fromUtf8("微软雅黑"));
    QTest::newRow("text size") << QVariant(TextItemParams().fontsize) << QVariant(9.0);
    QTest::newRow("barcode font") << QVariant(BarcodeItemParams().fontfamily)
                                  << QVariant(QString::fromUtf8("微软雅黑"));
    QTest::newRow("barcode size") << QVariant(BarcodeItemParams().fontsize) << QVariant(6.0);
    QTest::newRow("barcode repeat") << QVariant(BarcodeItemParams().repeat) << QVariant(1);
    QTest::newRow("barcode interval") << QVariant(BarcodeItemParams().interval) << QVariant(1);
    QTest::newRow("qrcode repeat") << QVariant(QRCodeItemParams().repeat) << QVariant(1);
    QTest::newRow("qrcode interval") << QVariant(QRCodeItemParams().interval) << QVariant(1);
    QTest::newRow("image embeddocument") << QVariant(ImageItemParams().embeddocument) << QVariant(false);
    QTest::newRow("head focusitem") << QVariant(TextItemParams().focusitem) << QVariant(false);
}

void TestCreationRecords::nonZeroDefaults()
{
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    QCOMPARE(value, expected);
}

void TestCreationRecords::defaultPictureFollowsConfig()
{
    // A copy taken before the configuration is read, to compare with afterwards.
    const QString builtIn = g_defaultImagePath;
    const ImageItemParams before;
    QCOMPARE(before.image, builtIn);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath("config.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The picture need not exist, as the test looks only at the path the record carries.
    file.write("[FILEPATH]\ndefaultimagepath=/pictures/logo.png\n");
    // Closing flushes the buffered text to disk before readConfig opens the file on its own.
    file.close();
    setProgramDirectory(dir.path());
    IOManager::instance()->readConfig();
    // Reset before the checks, because a failing QCOMPARE returns at once and would leave the
    // program directory pointing at a temporary folder that is about to be deleted.
    setProgramDirectory(QString());

    const ImageItemParams after;
    QCOMPARE(after.image, QStringLiteral("/pictures/logo.png"));
    // The earlier record keeps its own path; a new configuration affects only records made after
    // it.
    QCOMPARE(before.image, builtIn);
}

// Runs with a core application only, so no display is needed; the records are created without any
// widget or scene.
QTEST_GUILESS_MAIN(TestCreationRecords)
#include "tst_creationrecords.moc"
