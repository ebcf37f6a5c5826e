// The 2-D code element: what it encodes, how it fills its rectangle, how a
// change of symbology reshapes it, and what it shows for content it cannot
// encode.

#include <QSignalSpy>
#include <QTest>

#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/qrcodeitem.h"
#include "printing/dateconversion.h"
#include "properties/itemmanager.h"

#include "support/barcodescan.h"
#include "support/paperfixture.h"

namespace {

// Passes the fixture's paper as the element's parent, so the fixture has to outlive the element.
// Fields not set here, such as position and data source, keep the record's defaults.
QRCodeItem *makeCode(PaperFixture &fixture, int type, const QStringList &text, double w = 100,
                     double h = 100)
{
    auto *element = new QRCodeItem(fixture.paper());
    QRCodeItemParams record;
    record.barcodetype = type;
    record.text = text;
    record.w = w;
    record.h = h;
    element->applyItemParams(record);
    return element;
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name with _data adds. Each run
// builds its own PaperFixture, so no element or current scene carries over from one row to the
// next.
class TestBarcode2D : public QObject
{
    Q_OBJECT
private slots:
    void encodesContent_data();
    void encodesContent();
    void fillsItsRectangle_data();
    void fillsItsRectangle();
    void typeChangeReshapes();
    void recordKeepsItsHeight_data();
    void recordKeepsItsHeight();
    void recordWithTimeSource();
    void nothingToShow_data();
    void nothingToShow();
    void minimumSize_data();
    void minimumSize();
};

// The content column is what the symbol must carry, which differs from the text where the element
// joins or drops something. The scannable column chooses the proof: true reads the drawn element
// back with zbar, false compares its picture with zint's.
void TestBarcode2D::encodesContent_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("text");
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("scannable");
    QTest::newRow("QR_CODE") << 58 << QStringList("12345678") << "12345678" << true;
    QTest::newRow("QR_CODE address") << 58 << QStringList("https://example.com/a?b=1&c=2")
                                     << "https://example.com/a?b=1&c=2" << true;
    QTest::newRow("QR_CODE ideographs") << 58 << QStringList("条码 123") << "条码 123" << true;
    // The list entries are joined without a separator and line feeds are dropped, wherever they
    // stand: "ab\ncd" and "\nef" become "abcdef".
    QTest::newRow("QR_CODE line feeds") << 58 << QStringList{"ab\ncd", "\nef"} << "abcdef"
                                        << true;
    // zbar reads none of these: compared with zint's own raster.
    QTest::newRow("PDF_417") << 55 << QStringList("12345678") << "12345678" << false;
    QTest::newRow("DATA_MATRIX") << 71 << QStringList("12345678") << "12345678" << false;
    QTest::newRow("DATA_MATRIX line feeds") << 71 << QStringList("1234\n5678") << "12345678"
                                            << false;
    QTest::newRow("HANXIN") << 116 << QStringList("12345678") << "12345678" << false;
    QTest::newRow("HANXIN ideographs") << 116 << QStringList("汉信码") << "汉信码" << false;
}

void TestBarcode2D::encodesContent()
{
    QFETCH(int, type);
    QFETCH(QStringList, text);
    QFETCH(QString, content);
    QFETCH(bool, scannable);
    PaperFixture fixture;
    QRCodeItem *element = makeCode(fixture, type, text);
    QCOMPARE(element->qrcodetype(), type);
    QCOMPARE(element->text(), text);
    const QImage picture = element->picture();
    QVERIFY(!picture.isNull());
    // This comparison is exact to the pixel and looks at the stored picture only; the painted
    // result of these types is covered by fillsItsRectangle.
    if (!scannable) {
        QCOMPARE(picture, zintReference(type, content.toUtf8()));
        return;
    }
    // Whole pixels per module: the element as large as its picture, drawn
    // four times as large.
    element->setW(picture.width());
    element->setH(picture.height());
    const QList<ScannedCode> codes = scanWithZbar(renderContent(element, 4));
    // Exactly one hit is required, so a second, false reading in the same image fails the row too.
    QCOMPARE(codes.size(), 1);
    QCOMPARE(codes.first().symbology, QString("QR-Code"));
    QCOMPARE(codes.first().data, content);
}

// The stretched rows matter most: a QR code of 120 x 60 must fill both directions, which it could
// not if painting kept the symbol's square shape.
void TestBarcode2D::fillsItsRectangle_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::newRow("QR_CODE square") << 58 << 90 << 90;
    QTest::newRow("QR_CODE stretched") << 58 << 120 << 60;
    QTest::newRow("PDF_417 strip") << 55 << 150 << 30;
    QTest::newRow("DATA_MATRIX") << 71 << 48 << 48;
    QTest::newRow("HANXIN") << 116 << 92 << 46;
}

void TestBarcode2D::fillsItsRectangle()
{
    QFETCH(int, type);
    QFETCH(int, w);
    QFETCH(int, h);
    PaperFixture fixture;
    QRCodeItem *element = makeCode(fixture, type, {"12345678"}, w, h);
    QCOMPARE(element->w(), double(w));
    QCOMPARE(element->h(), double(h));
    const int quiet = 8;
    // At scale 1 one image pixel is one element pixel, and the margin moves the element to (8, 8).
    // The 150 x 30 strip must therefore darken exactly the box from (8, 8) with that size.
    const QImage image = renderContent(element, 1, quiet);
    // Every one of these symbols has dark modules on all four edges.
    QCOMPARE(darkBox(image), QRect(quiet, quiet, w, h));
    // The modules between are opaque black and the rest shows the white
    // underneath: nothing grey from smoothing.
    for (int y = quiet; y < quiet + h; ++y)
        for (int x = quiet; x < quiet + w; ++x) {
            const QRgb pixel = image.pixel(x, y);
            QVERIFY(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255));
        }
}

// Only the height follows a change of symbology; the width stays at 100. Going from QR to PDF417
// lowers the height to 20, going back restores 100, and Data Matrix keeps the square.
void TestBarcode2D::typeChangeReshapes()
{
    PaperFixture fixture;
    QRCodeItem *element = makeCode(fixture, 58, {"12345678"}, 100, 100);
    // Attached after the record has been applied, so the count covers just the calls below.
    QSignalSpy changed(element, &QRCodeItem::qrcodetypeChanged);
    element->setQrcodetype(55);
    QCOMPARE(element->h(), 20.0);
    QCOMPARE(element->w(), 100.0);
    QCOMPARE(element->picture(), zintReference(55, "12345678"));
    element->setQrcodetype(58);
    QCOMPARE(element->h(), 100.0);
    element->setQrcodetype(71);
    QCOMPARE(element->h(), 100.0);
    QCOMPARE(element->picture(), zintReference(71, "12345678"));
    // Setting the type it already has must not signal: four calls, but three changes (55, 58, 71).
    element->setQrcodetype(71);
    QCOMPARE(changed.size(), 3);
}

void TestBarcode2D::recordKeepsItsHeight_data()
{
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    // The paper is about 160 pixels wide: a square code may be no lower than
    // 8 pixels, a PDF417 strip no lower than 1.6.
    QTest::newRow("PDF_417 100 x 40") << 100.0 << 40.0;
    // A height of 6 lies between the two minimums. Were the height applied while the element still
    // counted as a square code, it would be raised to about 8.
    QTest::newRow("PDF_417 below a square code's minimum") << 30.0 << 6.0;
}

// Reading a record must not reshape the element as a type change by hand does. At width 100 such a
// change to PDF417 gives a height of 20, so the row with 40 shows whether the stored height
// survives.
void TestBarcode2D::recordKeepsItsHeight()
{
    QFETCH(double, w);
    QFETCH(double, h);
    PaperFixture fixture;
    auto *element = new QRCodeItem(fixture.paper());
    QRCodeItemParams record;
    record.l = 5;
    record.t = 6;
    record.w = w;
    record.h = h;
    record.barcodetype = 55;
    record.text = QStringList("987");
    record.addtype = 2;
    record.memory = true;
    element->applyItemParams(record);
    QCOMPARE(element->itemtype(), 8);
    QCOMPARE(element->pos(), QPointF(5, 6));
    QCOMPARE(element->w(), w);
    QCOMPARE(element->h(), h);
    QCOMPARE(element->qrcodetype(), 55);
    QCOMPARE(element->addtype(), 2);
    QCOMPARE(element->memory(), true);
    QCOMPARE(element->picture(), zintReference(55, "987"));

    const QList<const char *> names = element->attributeNames();
    // Count and positions are pinned, so adding or moving an attribute means changing these
    // numbers as well.
    QCOMPARE(names.size(), 34);
    QCOMPARE(QByteArray(names.at(11)), QByteArray("qrcodetype"));
    QCOMPARE(QByteArray(names.last()), QByteArray("text"));
    for (const char *name : names)
        QVERIFY2(!QByteArray(name).startsWith("font"), name);

    // The text follows its source: a new text is encoded at once.
    element->setText({"654"});
    QCOMPARE(element->picture(), zintReference(55, "654"));
}

// The stored "00:00:00" is only a placeholder: what shows is the current time plus two hours. The
// record sets no symbology, so the last comparison also relies on its default being 58.
void TestBarcode2D::recordWithTimeSource()
{
    // A stored time shows as of now with the record's offset, and the code
    // carries it.
    PaperFixture fixture;
    QRCodeItemParams record;
    record.text = QStringList("00:00:00");
    record.datasource = 4;
    record.timeformat = 0;
    record.hour = 2;
    // Computes the expected text apart from the element. The index 0 has to match the record's
    // timeformat, and the two hours its hour field; QTime wraps at midnight, so 23:30 gives 01:30.
    const auto inTwoHours = [] {
        return DateConversion::instance()->formatTime(QTime::currentTime().addSecs(2 * 3600),
                                                      ItemManager::timeFormats().at(0));
    };
    // The clock may tick while the record is applied. Taking the expected time on both sides and
    // accepting either keeps the test from failing at such a moment.
    const QString before = inTwoHours();
    // Lives on the stack and is declared after the fixture, so it is destroyed before the paper
    // that is its parent.
    QRCodeItem element(fixture.paper());
    element.applyItemParams(record);
    const QString after = inTwoHours();
    const QString shown = element.text().join("");
    QVERIFY2(shown == before || shown == after, qPrintable(shown));
    QCOMPARE(element.picture(), zintReference(58, shown.toUtf8()));
}

// Two kinds of rows: texts with nothing left to encode once line feeds are gone, and texts beyond
// what the symbology can hold. For QR, 7090 digits are one more than its largest symbol takes.
void TestBarcode2D::nothingToShow_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("text");
    QTest::newRow("QR_CODE empty") << 58 << QStringList(QString());
    QTest::newRow("QR_CODE no entries") << 58 << QStringList();
    QTest::newRow("QR_CODE only line feeds") << 58 << QStringList("\n\n");
    QTest::newRow("QR_CODE too long") << 58 << QStringList(QString(7090, QChar('7')));
    QTest::newRow("DATA_MATRIX too long") << 71 << QStringList(QString(3200, QChar('1')));
    QTest::newRow("PDF_417 too long") << 55 << QStringList(QString(2800, QChar('9')));
}

void TestBarcode2D::nothingToShow()
{
    QFETCH(int, type);
    QFETCH(QStringList, text);
    PaperFixture fixture;
    // A code that showed something before loses it: the element never shows
    // a code of a text it no longer holds.
    QRCodeItem *element = makeCode(fixture, type, {"12345678"});
    // Without a picture to begin with, the null picture below would prove nothing about setText.
    QVERIFY(!element->picture().isNull());
    element->setText(text);
    // The text stays as entered even though it cannot be encoded; no sample text takes its place.
    QCOMPARE(element->text(), text);
    QVERIFY(element->picture().isNull());
    QVERIFY(darkBox(renderContent(element)).isNull());
}

// heightShare is the divisor that turns the paper's width into the smallest height. On a paper
// about 160 pixels wide, 20 gives 8 pixels and 100 gives 1.6.
void TestBarcode2D::minimumSize_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("heightShare");
    QTest::newRow("QR_CODE") << 58 << 1.0 << 20.0;
    QTest::newRow("QR_CODE zoom 2") << 58 << 2.0 << 20.0;
    QTest::newRow("PDF_417") << 55 << 1.0 << 100.0;
    QTest::newRow("HANXIN") << 116 << 1.5 << 20.0;
}

void TestBarcode2D::minimumSize()
{
    QFETCH(int, type);
    QFETCH(double, zoom);
    QFETCH(double, heightShare);
    PaperFixture fixture(zoom);
    QRCodeItem *element = makeCode(fixture, type, {"1"});
    // Measured on the fixture's paper rather than written as a number, so the same formula serves
    // every zoom in the rows.
    const double paperWidth = fixture.paperRect().width();
    QCOMPARE(element->minimumSize(), QSizeF(paperWidth / 20, paperWidth / heightShare));
    // Sizes below it are refused.
    element->setW(-1);
    // The width was 100 before, so this also shows that a value too small is raised to the minimum
    // instead of being ignored.
    QCOMPARE(element->w(), paperWidth / 20);
    // A height of 1 is below even the PDF417 minimum of about 1.6, so one value serves all rows.
    element->setH(1);
    QCOMPARE(element->h(), paperWidth / heightShare);
}

// Supplies main() and the application object. The moc file has to be included after it because the
// Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(TestBarcode2D)
#include "tst_barcode2d.moc"
