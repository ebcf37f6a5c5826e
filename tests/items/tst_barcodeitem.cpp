// The linear barcode element: what it encodes (zero-filling, the sample
// fallback, ideographs), what it asks the barcode page for, and whether what
// it draws scans back as its content.

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWebView>

#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/barcodeitem.h"
#include "items/barcodetypemanager.h"
#include "items/constants.h"
#include "items/unitconversion.h"
#include "printing/dateconversion.h"
#include "properties/itemmanager.h"
#include "web/loadbarcodejs.h"

#include "support/barcodescan.h"
#include "support/paperfixture.h"

namespace {

BarcodeItem *makeBarcode(PaperFixture &fixture, int type, const QString &text,
                         double fontsize = 6.0, double w = 0, double h = 0)
{
    auto *element = new BarcodeItem(fixture.paper());
    BarcodeItemParams record;
    record.barcodetype = type;
    record.text = QStringList(text);
    record.fontsize = fontsize;
    record.w = w;
    record.h = h;
    element->applyItemParams(record);
    return element;
}

// Sizes the element so the picture is drawn one to one across, with bars
// 60 pixels high and room for the human-readable text under them.
void fitToPicture(BarcodeItem *element)
{
    const QImage picture = element->picture();
    const QSizeF minimum = element->minimumSize();
    element->setW(qMax<double>(picture.width(), minimum.width()));
    if (BarcodeItem::drawnByPage(element->barcodetype()))
        return; // the page's picture is as high as the element asked for
    element->setH(60 + minimum.height());
}

// Whether two pictures look the same when drawn stretched into one box, the
// way the element draws its picture.
bool drawnAlike(const QImage &a, const QImage &b)
{
    if (a.isNull() || b.isNull() || a.width() != b.width())
        return false;
    const auto draw = [](const QImage &picture) {
        QImage box(picture.width() * 2, 90, QImage::Format_ARGB32);
        box.fill(Qt::transparent);
        QPainter painter(&box);
        painter.drawImage(QRectF(box.rect()), picture);
        return box;
    };
    return draw(a) == draw(b);
}

bool onlyOpaqueBlackOrClear(const QImage &picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (pixel != 0xFF000000u && qAlpha(pixel) != 0)
                return false;
        }
    return true;
}

bool hasOpaquePixel(const QImage &picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 0)
                return true;
    return false;
}

} // namespace

class TestBarcodeItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void defaultsDrawBarsAndTextBelow();
    void scansAsContent_data();
    void scansAsContent();
    void zeroFilling_data();
    void zeroFilling();
    void pageOptions_data();
    void pageOptions();
    void rejectedText_data();
    void rejectedText();
    void ideographDrawsSample_data();
    void ideographDrawsSample();
    void textPlacement_data();
    void textPlacement();
    void elementLowerThanText();
    void minimumSize_data();
    void minimumSize();
    void recordApplied();
    void recordWithoutTextKeepsItsHeight();
    void recordWithDateSource_data();
    void recordWithDateSource();
    void pagePictureKeptWithoutAnswer();
    void paintDoesNotRepaintForever();
    void paintKeepsPagePicture();
    void pageTypeAgainAfterZintType();
};

void TestBarcodeItem::initTestCase()
{
    // An EAN element made while the page is still loading has no picture
    // yet, and making it does not wait for the page.
    PaperFixture fixture;
    LoadBarcodeJS *bridge = LoadBarcodeJS::instance();
    QVERIFY(!bridge->isPageLoaded());
    BarcodeItem *early = makeBarcode(fixture, 13, "123456789012", 20, 0, 100);
    QVERIFY(early->picture().isNull());
    QTRY_VERIFY_WITH_TIMEOUT(bridge->isPageLoaded(), 15000);
    early->refreshContent();
    QVERIFY(!early->picture().isNull());
}

void TestBarcodeItem::defaultsDrawBarsAndTextBelow()
{
    // A new element's record as it comes: Code 128 "12345678", 6 points,
    // text below and centred.
    PaperFixture fixture;
    auto *element = new BarcodeItem(fixture.paper());
    element->applyItemParams(BarcodeItemParams());
    QCOMPARE(element->barcodetype(), 20);
    QCOMPARE(element->text(), QStringList("12345678"));
    const int barsWidth = element->picture().width();
    QVERIFY(barsWidth > 0);
    element->setW(barsWidth * 2);
    element->setH(60);

    const int quiet = 24;
    const QImage image = renderContent(element, 2, quiet);
    const QList<ScannedCode> codes = scanWithZbar(image);
    QCOMPARE(codes.size(), 1);
    QCOMPARE(codes.first().symbology, QString("CODE-128"));
    QCOMPARE(codes.first().data, QString("12345678"));

    // 6 points are 8 pixels: the digits stand in the lowest 16 image pixels,
    // narrower than the bars and centred under them.
    const int w = barsWidth * 4;
    const QRect text = darkBox(image, QRect(quiet, quiet + 120 - 16, w, 16));
    QVERIFY(!text.isNull());
    QVERIFY(text.width() < w / 2);
    QVERIFY(qAbs(text.center().x() - quiet - w / 2) < w / 8);
    QVERIFY(darkBox(image, QRect(quiet, quiet, w, 2)).width() >= w - 4);
}

void TestBarcodeItem::scansAsContent_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("symbology");
    QTest::addColumn<QString>("scanned");
    // The samples of the symbology table, and contents that show what the
    // element adds (check digits, zero-filling) or passes through.
    QTest::newRow("CODE_128") << 20 << "12345678" << "CODE-128" << "12345678";
    QTest::newRow("CODE_128 text") << 20 << "Label-42 ok" << "CODE-128" << "Label-42 ok";
    QTest::newRow("CODE_39") << 8 << "CODE39-12" << "CODE-39" << "CODE39-12";
    QTest::newRow("CODE_93") << 25 << "12345678" << "CODE-93" << "12345678";
    QTest::newRow("EAN_13") << 13 << "123456789012" << "EAN-13" << "1234567890128";
    QTest::newRow("EAN_13 check digit given") << 13 << "4006381333931" << "EAN-13"
                                              << "4006381333931";
    QTest::newRow("EAN_8") << 60000 << "1234567" << "EAN-8" << "12345670";
    QTest::newRow("EAN_8 zero-filled") << 60000 << "5512" << "EAN-8" << "00055123";
    QTest::newRow("UPC_E") << 37 << "123456" << "UPC-E" << "01234565";
    QTest::newRow("UPC_A") << 34 << "12345678901" << "UPC-A" << "123456789012";
    QTest::newRow("ITF") << 89 << "1234567890123" << "I2/5" << "12345678901231";
    QTest::newRow("ITF zero-filled") << 89 << "123" << "I2/5" << "00000000001236";
    QTest::newRow("C25INTER") << 3 << "12345678" << "I2/5" << "12345678";
    QTest::newRow("CODABAR") << 18 << "A12345678A" << "Codabar" << "A12345678A";
    QTest::newRow("RSS_14") << 29 << "12345678" << "DataBar" << "0100000123456784";
    QTest::newRow("line feeds dropped") << 20 << "1234\n5678" << "CODE-128" << "12345678";
    // zbar does not read industrial 2 of 5: compared with zint's own raster.
    QTest::newRow("C25IND") << 7 << "12345678" << "" << "";
}

void TestBarcodeItem::scansAsContent()
{
    QFETCH(int, type);
    QFETCH(QString, content);
    QFETCH(QString, symbology);
    QFETCH(QString, scanned);
    PaperFixture fixture;
    const bool page = BarcodeItem::drawnByPage(type);
    // The page's bars are a tenth of the font size wide: 20 points give two
    // pixels per module.
    BarcodeItem *element = makeBarcode(fixture, type, content, page ? 20 : 6, 0, page ? 110 : 0);
    QCOMPARE(element->text(), QStringList(content));
    const QImage picture = element->picture();
    QVERIFY(!picture.isNull());
    if (!page)
        QVERIFY(onlyOpaqueBlackOrClear(picture));
    fitToPicture(element);

    if (!page) {
        // Exactly zint's code of the (zero-filled) content, whichever way
        // the element keeps it.
        const QString filled = BarcodeItem::zeroFilled(QString(content).remove('\n'),
                                                       BarcodeItem::encodingFillWidth(type));
        QVERIFY(drawnAlike(picture, zintReference(type, filled.toUtf8(), false)));
    }
    if (symbology.isEmpty())
        return;
    const QList<ScannedCode> codes = scanWithZbar(renderContent(element, 2));
    QCOMPARE(codes.size(), 1);
    QCOMPARE(codes.first().symbology, symbology);
    QCOMPARE(codes.first().data, scanned);
}

void TestBarcodeItem::zeroFilling_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("sent");
    QTest::newRow("EAN_13 short") << 13 << "123" << "000000000123";
    QTest::newRow("EAN_13 long") << 13 << "12345678901234" << "123456789012";
    QTest::newRow("EAN_13 exact") << 13 << "590123412345" << "590123412345";
    QTest::newRow("EAN_8 sample") << 60000 << "1234567" << "1234567";
    QTest::newRow("EAN_8 short") << 60000 << "42" << "0000042";
    QTest::newRow("UPC_A short") << 34 << "1" << "00000000001";
    QTest::newRow("UPC_E long") << 37 << "12345678" << "123456";
    QTest::newRow("UPC_E empty") << 37 << "" << "000000";
    QTest::newRow("ITF short") << 89 << "123" << "0000000000123";
    QTest::newRow("ITF long") << 89 << "123456789012345" << "1234567890123";
    QTest::newRow("CODE_128 untouched") << 20 << "123" << "123";
}

void TestBarcodeItem::zeroFilling()
{
    QFETCH(int, type);
    QFETCH(QString, content);
    QFETCH(QString, sent);
    PaperFixture fixture;
    BarcodeItem *element = makeBarcode(fixture, type, content, 6, 0, 60);
    // The element keeps the text as entered; only the encoder sees the fill.
    QCOMPARE(element->text(), QStringList(content));
    QCOMPARE(element->encodedText(), content);
    if (BarcodeItem::drawnByPage(type)) {
        QCOMPARE(LoadBarcodeJS::instance()->lastText(), sent);
    } else if (type == 89) {
        // zint prints the filled digits and the check digit it adds.
        QCOMPARE(element->humanReadableText().length(), 14);
        QCOMPARE(element->humanReadableText().left(13), sent);
    } else {
        QCOMPARE(element->humanReadableText(), sent);
    }
}

void TestBarcodeItem::pageOptions_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("fontsize");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("barWidth");
    QTest::addColumn<double>("barHeight");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("pictureHeight");
    // A 6-point font gives bars a tenth of a pixel wide, which the page
    // could not draw: they are kept at one pixel. JsBarcode draws EAN and
    // UPC digits at most ten bar widths high, so the picture can come out
    // a little lower than the element; it is stretched to it when drawn.
    QTest::newRow("EAN_13 6pt") << 13 << 1.0 << 6.0 << 60.0 << "EAN13" << 1 << 54.0 << 6 << 60;
    QTest::newRow("EAN_8 25pt") << 60000 << 1.0 << 25.0 << 100.0 << "EAN8" << 2 << 75.0 << 25
                                << 95;
    QTest::newRow("UPC_A zoom 2") << 34 << 2.0 << 12.5 << 120.0 << "UPC" << 2 << 95.0 << 25
                                  << 115;
    QTest::newRow("UPC_E zoom 1.5") << 37 << 1.5 << 9.0 << 80.0 << "UPCE" << 1 << 66.5 << 13
                                    << 76;
    QTest::newRow("UPC_E wide bars") << 37 << 1.0 << 39.9 << 90.0 << "UPCE" << 3 << 50.1 << 39
                                     << 80;
}

void TestBarcodeItem::pageOptions()
{
    QFETCH(int, type);
    QFETCH(double, zoom);
    QFETCH(double, fontsize);
    QFETCH(double, height);
    QFETCH(QString, format);
    QFETCH(int, barWidth);
    QFETCH(double, barHeight);
    QFETCH(int, fontSize);
    QFETCH(int, pictureHeight);
    PaperFixture fixture(zoom);
    BarcodeItem *element = makeBarcode(fixture, type, "123456", fontsize, 0, height);
    element->setFontfamily("DejaVu Sans");
    QCOMPARE(element->h(), height);

    const QVariantMap options = LoadBarcodeJS::instance()->options();
    QCOMPARE(options.keys(), (QStringList{"background", "font", "fontSize", "format", "height",
                                          "margin", "textMargin", "width"}));
    QCOMPARE(options.value("format").toString(), format);
    QCOMPARE(options.value("width").toInt(), barWidth);
    QCOMPARE(options.value("height").toDouble(), barHeight);
    QCOMPARE(options.value("fontSize").toInt(), fontSize);
    QCOMPARE(options.value("font").toString(), QString("DejaVu Sans"));
    QCOMPARE(options.value("textMargin").toInt(), 0);
    QCOMPARE(options.value("margin").toInt(), 0);
    QCOMPARE(options.value("background").toString(), QString("rgba(255, 255, 255, 0)"));
    QCOMPARE(element->picture().height(), pictureHeight);
}

void TestBarcodeItem::rejectedText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<bool>("bars");
    // zint symbologies fall back to their sample text, which then shows.
    QTest::newRow("C25INTER letters") << 3 << "12AB34" << "12345678" << true;
    QTest::newRow("ITF letters") << 89 << "12AB" << "1234567890123" << true;
    QTest::newRow("CODABAR without start") << 18 << "123456" << "A12345678A" << true;
    QTest::newRow("RSS_14 too long") << 29 << "123456789012345" << "12345678" << true;
    QTest::newRow("CODE_39 tilde") << 8 << "AB~1" << "12345678" << true;
    QTest::newRow("CODE_128 empty") << 20 << "" << "12345678" << true;
    // The page rejects the text but answers with its empty canvas: no bars,
    // and the element keeps its text.
    QTest::newRow("EAN_13 letters") << 13 << "12345ABCDE12" << "12345ABCDE12" << false;
    QTest::newRow("UPC_A letters") << 34 << "X" << "X" << false;
}

void TestBarcodeItem::rejectedText()
{
    QFETCH(int, type);
    QFETCH(QString, content);
    QFETCH(QString, textAfter);
    QFETCH(bool, bars);
    PaperFixture fixture;
    BarcodeItem *element = makeBarcode(fixture, type, content, 6, 0, 60);
    QCOMPARE(element->text(), QStringList(textAfter));
    QVERIFY(!element->picture().isNull());
    QCOMPARE(hasOpaquePixel(element->picture()), bars);
    if (bars && !BarcodeItem::drawnByPage(type)) {
        QCOMPARE(element->encodedText(), textAfter);
        const QString filled = BarcodeItem::zeroFilled(textAfter, BarcodeItem::encodingFillWidth(type));
        QVERIFY(drawnAlike(element->picture(), zintReference(type, filled.toUtf8(), false)));
    }

    // A later valid text is encoded as it is.
    if (type == 3) {
        element->setText({"2468"});
        QCOMPARE(element->text(), QStringList("2468"));
        QCOMPARE(element->encodedText(), QString("2468"));
    }
}

void TestBarcodeItem::ideographDrawsSample_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("scanned");
    QTest::newRow("CODE_128") << 20 << "12条34" << "12345678";
    QTest::newRow("C25INTER") << 3 << "码" << "12345678";
    QTest::newRow("EAN_13") << 13 << "1234中" << "1234567890128";
    // Outside U+4E00..U+9FA5 the text is the element's own.
    QTest::newRow("CODE_128 kana") << 20 << "ア1" << "";
}

void TestBarcodeItem::ideographDrawsSample()
{
    QFETCH(int, type);
    QFETCH(QString, content);
    QFETCH(QString, scanned);
    PaperFixture fixture;
    const bool page = BarcodeItem::drawnByPage(type);
    BarcodeItem *element = makeBarcode(fixture, type, content, page ? 20 : 6, 0, page ? 110 : 0);
    QCOMPARE(element->text(), QStringList(content));
    if (scanned.isEmpty()) {
        QCOMPARE(element->encodedText(), content);
        return;
    }
    QCOMPARE(element->encodedText(), BarcodeTypeManager::instance()->sampleText(type).join(""));
    fitToPicture(element);
    const QList<ScannedCode> codes = scanWithZbar(renderContent(element, 2));
    QCOMPARE(codes.size(), 1);
    QCOMPARE(codes.first().data, scanned);
}

void TestBarcodeItem::textPlacement_data()
{
    QTest::addColumn<int>("textposition");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("bars");  // "top", "bottom", "all", "none"
    QTest::addColumn<QString>("text");  // "left", "centre", "right", "none"
    QTest::newRow("below, left") << 0 << 0 << "top" << "left";
    QTest::newRow("below, centred") << 0 << 1 << "top" << "centre";
    QTest::newRow("below, right") << 0 << 2 << "top" << "right";
    QTest::newRow("below, justified") << 0 << 3 << "top" << "left";
    QTest::newRow("below, no alignment") << 0 << 7 << "top" << "none";
    QTest::newRow("above, centred") << 1 << 1 << "bottom" << "centre";
    QTest::newRow("above, right") << 1 << 2 << "bottom" << "right";
    QTest::newRow("no text") << 2 << 1 << "all" << "none";
    QTest::newRow("unknown position") << 3 << 1 << "none" << "none";
}

void TestBarcodeItem::textPlacement()
{
    QFETCH(int, textposition);
    QFETCH(int, alignment);
    QFETCH(QString, bars);
    QFETCH(QString, text);
    PaperFixture fixture;
    BarcodeItem *element = makeBarcode(fixture, 20, "12", 12, 0, 0);
    element->setFontfamily("DejaVu Sans");
    const int barsWidth = element->picture().width();
    // Three times as wide as the bars, so the text's alignment shows.
    element->setW(barsWidth * 3);
    element->setH(80);
    element->setTextposition(textposition);
    element->setAlignment(alignment);
    const int quiet = 10;
    const QImage image = renderContent(element, 1, quiet);
    const int w = barsWidth * 3;
    const int textHeight = 16; // 12 points at 96 per inch

    const QRect topBand(quiet, quiet, w, textHeight);
    const QRect bottomBand(quiet, quiet + 80 - textHeight, w, textHeight);
    const QRect middle(quiet, quiet + textHeight + 2, w, 80 - 2 * textHeight - 4);
    if (bars == "none") {
        QVERIFY(darkBox(image).isNull());
        return;
    }
    // The bars are stretched over the whole width of their box.
    const QRect barBox = darkBox(image, middle);
    QVERIFY(!barBox.isNull());
    QVERIFY(barBox.left() <= quiet + 2);
    QVERIFY(barBox.right() >= quiet + w - 3);

    const QRect textBand = bars == "top" ? bottomBand : topBand;
    const QRect barBand = bars == "top" ? topBand : bottomBand;
    if (bars == "all") {
        // Bars from the top to the bottom edge, no room left for text.
        QVERIFY(!darkBox(image, QRect(quiet, quiet, w, 2)).isNull());
        QVERIFY(!darkBox(image, QRect(quiet, quiet + 78, w, 2)).isNull());
        return;
    }
    // The band on the bars' side is all bars.
    QVERIFY(darkBox(image, barBand).width() >= w - 4);
    const QRect textBox = darkBox(image, textBand);
    if (text == "none") {
        QVERIFY(textBox.isNull());
        return;
    }
    QVERIFY(!textBox.isNull());
    QVERIFY(textBox.width() < w / 2);
    const int centre = textBox.center().x() - quiet;
    if (text == "left")
        QVERIFY(centre < w / 4);
    else if (text == "right")
        QVERIFY(centre > 3 * w / 4);
    else
        QVERIFY(qAbs(centre - w / 2) < w / 8);
}

void TestBarcodeItem::elementLowerThanText()
{
    // The text takes the whole height: the bars get none and only digits
    // show. The minimum height keeps room for the text, so the element is
    // made low without text first.
    PaperFixture fixture;
    BarcodeItem *element = makeBarcode(fixture, 20, "12", 30, 0, 0);
    element->setFontfamily("DejaVu Sans");
    element->setW(200);
    element->setTextposition(BarcodeItem::NoText);
    element->setH(10);
    element->setTextposition(BarcodeItem::Below);
    QCOMPARE(element->h(), 10.0);
    const int quiet = 30;
    const QImage image = renderContent(element, 1, quiet);
    const QRect dark = darkBox(image);
    QVERIFY(!dark.isNull());
    // Text, not bars: far narrower than the element.
    QVERIFY(dark.width() < 100);
}

void TestBarcodeItem::minimumSize_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("measured");
    QTest::newRow("EAN_13") << 13 << "123" << "0000000000123";
    QTest::newRow("EAN_8") << 60000 << "123456789" << "12345678";
    QTest::newRow("UPC_A") << 34 << "1" << "000000000001";
    QTest::newRow("UPC_E") << 37 << "" << "0000000";
    QTest::newRow("ITF") << 89 << "123" << "00000000000123";
    QTest::newRow("CODE_128") << 20 << "AB\nC" << "AB\nC";
}

void TestBarcodeItem::minimumSize()
{
    QFETCH(int, type);
    QFETCH(QString, content);
    QFETCH(QString, measured);
    PaperFixture fixture;
    BarcodeItem *element = makeBarcode(fixture, type, content, 9, 0, 60);
    QFont font(element->fontfamily());
    font.setPointSizeF(9);
    const double mm = UnitConversion::mmToPx(1.0);
    QCOMPARE(element->minimumSize().width(), QFontMetricsF(font).horizontalAdvance(measured));
    QCOMPARE(element->minimumSize().height(), 12 + mm);
    element->setTextposition(BarcodeItem::NoText);
    QCOMPARE(element->minimumSize().height(), mm);
}

void TestBarcodeItem::recordApplied()
{
    PaperFixture fixture;
    auto *element = new BarcodeItem(fixture.paper());
    BarcodeItemParams record;
    record.l = 12;
    record.t = 7;
    record.w = 150;
    record.h = 60;
    record.text = QStringList{"98765", "4321"};
    record.barcodetype = 3;
    record.textposition = 1;
    record.alignment = 2;
    record.fontfamily = "DejaVu Sans";
    record.fontbold = true;
    record.fontsize = 8;
    record.maskcontent = "**";
    record.repeat = 3;
    record.second = 9;
    element->applyItemParams(record);

    QCOMPARE(element->itemtype(), 7);
    QCOMPARE(element->pos(), QPointF(12, 7));
    QCOMPARE(element->w(), 150.0);
    QCOMPARE(element->h(), 60.0);
    QCOMPARE(element->text(), (QStringList{"98765", "4321"}));
    QCOMPARE(element->encodedText(), QString("987654321"));
    QCOMPARE(element->barcodetype(), 3);
    QCOMPARE(element->textposition(), 1);
    QCOMPARE(element->alignment(), 2);
    QCOMPARE(element->fontbold(), true);
    QCOMPARE(element->maskcontent(), QString("**"));
    QCOMPARE(element->repeat(), 3);
    QCOMPARE(element->second(), 9);
    QVERIFY(!element->widthFollowsText());
    QCOMPARE(element->textSize("123"), QSizeF(0, 0));

    const QList<const char *> names = element->attributeNames();
    QCOMPARE(names.size(), 42);
    QCOMPARE(QByteArray(names.first()), QByteArray("itemtype"));
    QCOMPARE(QByteArray(names.at(17)), QByteArray("barcodetype"));
    QCOMPARE(QByteArray(names.at(18)), QByteArray("textposition"));
    QCOMPARE(QByteArray(names.last()), QByteArray("text"));
    for (const char *name : names) {
        if (qstrcmp(name, "l") && qstrcmp(name, "t") && qstrcmp(name, "rotate")
            && qstrcmp(name, "zvalue"))
            QVERIFY2(element->property(name).isValid(), name);
    }

    // A change of symbology re-encodes the same text.
    QSignalSpy changed(element, &BarcodeItem::barcodetypeChanged);
    element->setBarcodetype(20);
    QCOMPARE(changed.size(), 1);
    QVERIFY(drawnAlike(element->picture(), zintReference(20, "987654321", false)));
    element->setBarcodetype(20);
    QCOMPARE(changed.size(), 1);
}

void TestBarcodeItem::recordWithoutTextKeepsItsHeight()
{
    // Without human-readable text the element may be as low as a millimetre;
    // reading such an element back keeps its height.
    PaperFixture fixture;
    auto *element = new BarcodeItem(fixture.paper());
    BarcodeItemParams record;
    record.fontsize = 9;
    record.textposition = BarcodeItem::NoText;
    record.w = 120;
    record.h = 6;
    element->applyItemParams(record);
    QCOMPARE(element->textposition(), int(BarcodeItem::NoText));
    QCOMPARE(element->h(), 6.0);
    // Text below needs room for it again.
    element->setTextposition(BarcodeItem::Below);
    element->setH(5);
    QCOMPARE(element->h(), element->minimumSize().height());
    QVERIFY(element->h() > 12);
}

void TestBarcodeItem::recordWithDateSource_data()
{
    QTest::addColumn<int>("dateformat");
    QTest::addColumn<int>("shownFormat");
    QTest::newRow("yyyy-MM-dd") << 6 << 6;
    // Bars cannot carry the Chinese formats: the first numeric one stands in.
    QTest::newRow("Chinese format") << 1 << 4;
}

void TestBarcodeItem::recordWithDateSource()
{
    QFETCH(int, dateformat);
    QFETCH(int, shownFormat);
    PaperFixture fixture;
    auto *element = new BarcodeItem(fixture.paper());
    BarcodeItemParams record;
    record.text = QStringList("2001-01-01");
    record.datasource = 3;
    record.dateformat = dateformat;
    record.day = 1;
    element->applyItemParams(record);
    const auto dateIn = [shownFormat](int days) {
        return DateConversion::instance()->formatDate(QDate::currentDate().addDays(days),
                                                      ItemManager::dateFormats().at(shownFormat));
    };
    // The stored date shows as of today with the record's offset, and that
    // is what the bars carry.
    QCOMPARE(element->text(), QStringList(dateIn(1)));
    QVERIFY(drawnAlike(element->picture(), zintReference(20, dateIn(1).toUtf8(), false)));
    element->setDay(3);
    QCOMPARE(element->text(), QStringList(dateIn(3)));
    QCOMPARE(element->encodedText(), dateIn(3));
}

void TestBarcodeItem::pagePictureKeptWithoutAnswer()
{
    PaperFixture fixture;
    BarcodeItem *element = makeBarcode(fixture, 60000, "1234567", 20, 0, 80);
    const QImage before = element->picture();
    QVERIFY(hasOpaquePixel(before));

    // While the page reloads it cannot answer: the last picture stays.
    LoadBarcodeJS *bridge = LoadBarcodeJS::instance();
    bridge->webView->reload();
    element->setText({"7654321"});
    QCOMPARE(element->picture(), before);
    QTRY_VERIFY_WITH_TIMEOUT(bridge->isPageLoaded(), 15000);
    element->refreshContent();
    QVERIFY(element->picture() != before);
    QVERIFY(hasOpaquePixel(element->picture()));
}

void TestBarcodeItem::paintDoesNotRepaintForever()
{
    // A paint of a page-drawn code may ask the page again. The same answer
    // must not schedule another paint, or the canvas would repaint forever.
    PaperFixture fixture;
    BarcodeItem *element = makeBarcode(fixture, 13, "123456789012", 20, 0, 100);
    QSignalSpy changed(&fixture.scene(), &QGraphicsScene::changed);
    QCoreApplication::processEvents();
    changed.clear();
    const QImage before = element->picture();
    fixture.render();
    QCoreApplication::processEvents();
    QCOMPARE(changed.size(), 0);
    QCOMPARE(element->picture(), before);

    // A new content does schedule one.
    element->setText({"400638133393"});
    QCoreApplication::processEvents();
    QVERIFY(!changed.isEmpty());
    QVERIFY(element->picture() != before);
}

void TestBarcodeItem::paintKeepsPagePicture()
{
    // The page draws the same picture for the same options and text: once it
    // has, painting the element does not ask it again.
    PaperFixture fixture;
    BarcodeItem *element = makeBarcode(fixture, 13, "123456789012", 20, 0, 100);
    const QImage before = element->picture();
    QVERIFY(!before.isNull());
    LoadBarcodeJS *bridge = LoadBarcodeJS::instance();
    QVERIFY(bridge->renderBarcode("0000000").isValid());
    fixture.render();
    QCOMPARE(bridge->lastText(), QStringLiteral("0000000"));
    QCOMPARE(element->picture(), before);

    // A new height changes what the page is asked for.
    element->setH(80);
    QCOMPARE(bridge->lastText(), QStringLiteral("123456789012"));
    QVERIFY(element->picture() != before);
}

void TestBarcodeItem::pageTypeAgainAfterZintType()
{
    // Back on a page-drawn symbology with the options and text it had before,
    // the element shows the page's picture again, not zint's of the type between.
    PaperFixture fixture;
    BarcodeItem *element = makeBarcode(fixture, 13, "123456789012", 20, 0, 100);
    const QImage page = element->picture();
    element->setBarcodetype(20);
    const QImage zint = element->picture();
    QVERIFY(zint != page);
    element->setBarcodetype(13);
    QCOMPARE(element->picture(), page);
}

QTEST_MAIN(TestBarcodeItem)
#include "tst_barcodeitem.moc"
