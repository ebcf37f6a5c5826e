// The barcode page and its bridge, run in a real QtWebKit view: what reaches
// the page, what comes back, and which pages get the bridge at all.

#include "web/loadbarcodejs.h"
#include "web/scriptbridge.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

namespace {

// The frame is looked up afresh for each call, so no test keeps a frame pointer across a reload.
// Script evaluated here runs in the page's main frame, where any global that a barcode text
// managed to set would show.
QWebFrame *pageFrame()
{
    return LoadBarcodeJS::instance()->webView->page()->mainFrame();
}

// The fixed values matter to the tests: zero margin and textMargin make the picture exactly height
// plus fontSize tall, and the zero alpha of the background lets fullyTransparent() tell an empty
// canvas from a drawn one. Here width is the width of one module, not of the picture.
QVariantMap pageOptions(const QString &format, int width, double height, int fontSize)
{
    return {{"format", format},      {"width", width},     {"height", height},
            {"font", "DejaVu Sans"}, {"textMargin", 0},    {"fontSize", fontSize},
            {"background", "rgba(255, 255, 255, 0)"},      {"margin", 0}};
}

// Everything after the first comma of the data URL is the base64 payload; that alphabet has no
// comma, so the cut is exact. An invalid variant turns into empty text and so into a null image.
QImage pictureOf(const QVariant &dataUrl)
{
    const QString text = dataUrl.toString();
    return QImage::fromData(QByteArray::fromBase64(text.section(QLatin1Char(','), 1).toLatin1()));
}

// A null image has no pixels and passes as transparent, so test isNull() first where a picture is
// required.
bool fullyTransparent(const QImage &image)
{
    // One known 32-bit format lets qAlpha() be read the same way whatever the PNG held; a picture
    // without an alpha channel comes out opaque.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 0)
                return false;
    return true;
}

// The macro keeps the event loop running while it polls, which the page needs in order to load. On
// a timeout it records the failure and returns from this helper only, so the calling test goes on.
void waitForPage()
{
    QTRY_VERIFY_WITH_TIMEOUT(LoadBarcodeJS::instance()->isPageLoaded(), 15000);
}

} // namespace

// All tests share the one bridge and its one view, and the slots run in the order declared.
// initTestCase() must come first, as it needs the page unloaded; the tests that reload or replace
// the page wait until the barcode page is back.
class TestLoadBarcodeJS : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void literalKeepsText_data();
    void literalKeepsText();
    void drawsWithTheOptions_data();
    void drawsWithTheOptions();
    void rejectedTextGivesEmptyCanvas();
    void textCannotRunScript();
    void reloadPublishesBridgeAgain();
    void trustedPages_data();
    void trustedPages();
    void untrustedPageGetsNoBridge();
};

void TestLoadBarcodeJS::initTestCase()
{
    // The first call comes while the page is still loading: it must answer
    // with nothing at once instead of waiting for the page.
    LoadBarcodeJS *bridge = LoadBarcodeJS::instance();
    // These checks hold only as long as the event loop has not finished the load, so they stand
    // before waitForPage().
    QVERIFY(!bridge->isPageLoaded());
    QVERIFY(!bridge->renderBarcode("123456789012").isValid());
    // A refused call must not be remembered as the last text.
    QVERIFY(bridge->lastText().isEmpty());
    QVERIFY(bridge->webView->parent() == nullptr);
    QVERIFY(!bridge->webView->isVisible());
    waitForPage();
    // Asking again after the load must give the same object, not a second bridge with a page of
    // its own.
    QCOMPARE(LoadBarcodeJS::instance(), bridge);
}

// Each row holds characters that could end a script literal, be taken as an escape or be lost on
// the way; the test only asks that the same text comes back.
void TestLoadBarcodeJS::literalKeepsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QString("12345678");
    QTest::newRow("quotes") << QString("it's \"quoted\"");
    QTest::newRow("backslashes") << QString("a\\b\\\\c\\");
    QTest::newRow("line breaks") << QString("one\ntwo\r\nthree");
    // JavaScript engines of this age treat U+2028 and U+2029 as line terminators, so a raw one
    // breaks a string literal just as a newline does.
    QTest::newRow("separators") << QString("a") + QChar(0x2028) + "b" + QChar(0x2029) + "c";
    // The NUL is added as a QChar because inside a C string it would end the text. It sits in the
    // middle so that a cut at that point shows in the comparison.
    QTest::newRow("controls") << QString("nul") + QChar(0) + "bell" + QChar(7) + "esc"
            + QChar(0x1b) + "del" + QChar(0x7f) + QChar(0x85);
    // Left unescaped, this would close a single-quoted argument and its call, run an assignment
    // and comment out the rest.
    QTest::newRow("breakout") << QString("');window.x=1;//");
    QTest::newRow("ideographs") << QString("条码 123");
    QTest::newRow("empty") << QString();
}

void TestLoadBarcodeJS::literalKeepsText()
{
    QFETCH(QString, text);
    const QString literal = ScriptBridge::stringLiteral(text);
    // No raw line terminator may reach the script text: the engine rejects
    // them inside a literal.
    for (const QChar c : {QChar('\n'), QChar('\r'), QChar(0x2028), QChar(0x2029), QChar(0)})
        QVERIFY(!literal.contains(c));
    // The literal is evaluated as a whole program, so its value is the string as the engine itself
    // parsed it. A bad escape gives a script error and an invalid variant, which the type check
    // catches.
    const QVariant back = pageFrame()->evaluateJavaScript(literal);
    QCOMPARE(back.type(), QVariant::String);
    QCOMPARE(back.toString(), text);
}

void TestLoadBarcodeJS::drawsWithTheOptions_data()
{
    // The EAN and UPC texts come without their check digit: 12 digits for EAN13, 7 for EAN8 and 11
    // for UPC. Module width, height and font size differ between the rows, so an option that did
    // not reach the page shows up in the picture's size.
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("moduleWidth");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("fontSize");
    QTest::newRow("EAN13") << "EAN13" << "590123412345" << 2 << 50 << 12;
    QTest::newRow("EAN8") << "EAN8" << "1234567" << 1 << 30 << 10;
    QTest::newRow("UPC") << "UPC" << "12345678901" << 3 << 40 << 8;
    QTest::newRow("UPCE") << "UPCE" << "123456" << 2 << 64 << 16;
}

void TestLoadBarcodeJS::drawsWithTheOptions()
{
    QFETCH(QString, format);
    QFETCH(QString, text);
    QFETCH(int, moduleWidth);
    QFETCH(int, height);
    QFETCH(int, fontSize);
    LoadBarcodeJS *bridge = LoadBarcodeJS::instance();
    const QVariantMap options = pageOptions(format, moduleWidth, height, fontSize);
    bridge->setOptions(options);
    // The map handed back must equal the one just set, so that the drawing below uses this row's
    // options and not those of the row before.
    QCOMPARE(bridge->sendOptionsToJs(), options);

    QSignalSpy validity(bridge, &LoadBarcodeJS::validityReported);
    const QVariant answer = bridge->renderBarcode(text);
    QCOMPARE(answer.type(), QVariant::String);
    QVERIFY(answer.toString().startsWith("data:image/png;base64,"));
    QCOMPARE(bridge->lastText(), text);
    // Only the last report counts here; the number of reports is left open.
    QVERIFY(!validity.isEmpty());
    QCOMPARE(validity.last().at(0).toBool(), true);

    // Without margins the canvas is the bars plus the digits under them.
    const QImage picture = pictureOf(answer);
    QVERIFY(!picture.isNull());
    // For the EAN13 row this is 50 + 12 = 62 pixels, for UPCE 64 + 16 = 80.
    QCOMPARE(picture.height(), height + fontSize);
    QVERIFY(!fullyTransparent(picture));
    // The top row crosses only bars and the spaces between them: the bars
    // are opaque and the background asked for is transparent.
    bool opaque = false, clear = false;
    for (int x = 0; x < picture.width(); ++x) {
        const int alpha = qAlpha(picture.pixel(x, 0));
        opaque = opaque || alpha == 255;
        clear = clear || alpha == 0;
    }
    QVERIFY(opaque && clear);

    // Wider modules give a proportionally wider code.
    bridge->setOptions(pageOptions(format, moduleWidth * 2, height, fontSize));
    const QImage wider = pictureOf(bridge->renderBarcode(text));
    // The bound is half as much again, not double: a picture 200 pixels wide must grow beyond 300.
    // The slack leaves room for parts whose width does not follow the modules.
    QVERIFY(wider.width() > picture.width() * 3 / 2);
}

void TestLoadBarcodeJS::rejectedTextGivesEmptyCanvas()
{
    LoadBarcodeJS *bridge = LoadBarcodeJS::instance();
    bridge->setOptions(pageOptions("EAN13", 2, 50, 12));
    QSignalSpy validity(bridge, &LoadBarcodeJS::validityReported);
    // Letters are not allowed in EAN13. The answer must still be a data URL, so a caller gets a
    // picture with nothing on it instead of an invalid variant.
    const QVariant answer = bridge->renderBarcode("12AB5678901");
    QCOMPARE(answer.type(), QVariant::String);
    const QImage picture = pictureOf(answer);
    // Checked before the transparency, which a null image would pass as well.
    QVERIFY(!picture.isNull());
    QVERIFY(fullyTransparent(picture));
    // The spy was made after the options were set, so the single report belongs to this one call.
    QCOMPARE(validity.size(), 1);
    QCOMPARE(validity.at(0).at(0).toBool(), false);

    // An unknown format is rejected the same way, not as a script failure.
    bridge->setOptions(pageOptions("NOSUCH", 2, 50, 12));
    const QVariant unknown = bridge->renderBarcode("123");
    QCOMPARE(unknown.type(), QVariant::String);
    QVERIFY(fullyTransparent(pictureOf(unknown)));
}

void TestLoadBarcodeJS::textCannotRunScript()
{
    LoadBarcodeJS *bridge = LoadBarcodeJS::instance();
    bridge->setOptions(pageOptions("EAN13", 1, 20, 8));
    // The text tries to leave a single-quoted literal, then a double-quoted one, and then uses a
    // newline and U+2028 to get out of the line comment it opened. Each way out would set
    // window.injected.
    const QString hostile = "1'+(window.injected=1)+'\");window.injected=2;//\n"
            + QString(QChar(0x2028)) + "window.injected=3";
    const QVariant answer = bridge->renderBarcode(hostile);
    QCOMPARE(answer.type(), QVariant::String);
    // The bridge keeps the text as the caller gave it, not its escaped form.
    QCOMPARE(bridge->lastText(), hostile);
    // typeof gives "undefined" only if none of the three assignments ran, and it raises no error
    // for a name that does not exist.
    QCOMPARE(pageFrame()->evaluateJavaScript("typeof window.injected").toString(),
             QString("undefined"));
}

// A reload throws away the page's global objects, the published bridge among them, so it has to be
// added to the new page again.
void TestLoadBarcodeJS::reloadPublishesBridgeAgain()
{
    LoadBarcodeJS *bridge = LoadBarcodeJS::instance();
    bridge->webView->reload();
    // The flag has to drop as soon as reload() returns, before any event is handled; otherwise a
    // call could go to a page that is being replaced.
    QVERIFY(!bridge->isPageLoaded());
    QVERIFY(!bridge->renderBarcode("123456789012").isValid());
    waitForPage();
    QCOMPARE(pageFrame()->evaluateJavaScript("typeof JsIntrS").toString(), QString("object"));
    bridge->setOptions(pageOptions("EAN8", 2, 30, 10));
    QCOMPARE(bridge->renderBarcode("1234567").type(), QVariant::String);
}

// Trust needs the scheme, host and port of the page to match the configured host, while the path
// plays no part. Without a configured host the program's own resource page still counts and a web
// page does not.
void TestLoadBarcodeJS::trustedPages_data()
{
    QTest::addColumn<QUrl>("page");
    QTest::addColumn<QUrl>("webHost");
    QTest::addColumn<bool>("trusted");
    const QUrl host("http://127.0.0.1:8080");
    QTest::newRow("resource page") << QUrl("qrc:/barcode/barcode.html") << QUrl() << true;
    QTest::newRow("web without host") << QUrl("http://127.0.0.1:8080/a.html") << QUrl() << false;
    QTest::newRow("file page") << QUrl("file:///tmp/barcode.html") << host << false;
    QTest::newRow("blank page") << QUrl("about:blank") << host << false;
    QTest::newRow("web host") << QUrl("http://127.0.0.1:8080/static/a.html") << host << true;
    QTest::newRow("other port") << QUrl("http://127.0.0.1:8081/a.html") << host << false;
    QTest::newRow("other scheme") << QUrl("https://127.0.0.1:8080/a.html") << host << false;
    QTest::newRow("other host") << QUrl("http://127.0.0.2:8080/a.html") << host << false;
    // The host's address is a plain prefix of this one, so a comparison by leading text would
    // wrongly accept it.
    QTest::newRow("look-alike host") << QUrl("http://www.example.com.evil.org/")
                                     << QUrl("http://www.example.com") << false;
    // Port 80 is the default for http, so an address that names it and one that leaves it out mean
    // the same place.
    QTest::newRow("default port") << QUrl("http://www.example.com:80/a.html")
                                  << QUrl("http://www.example.com") << true;
}

void TestLoadBarcodeJS::trustedPages()
{
    QFETCH(QUrl, page);
    QFETCH(QUrl, webHost);
    QFETCH(bool, trusted);
    QCOMPARE(ScriptBridge::isTrustedPage(page, webHost), trusted);
}

void TestLoadBarcodeJS::untrustedPageGetsNoBridge()
{
    LoadBarcodeJS *bridge = LoadBarcodeJS::instance();
    QWebView *view = bridge->webView;
    // Made before setHtml() so that the signal cannot be missed.
    QSignalSpy loaded(view, &QWebView::loadFinished);
    // The page defines getBarcodeData() itself, so having that function does not earn it the
    // bridge. The base URL gives the page a web address, although nothing is fetched from there.
    view->setHtml("<html><body><script>function getBarcodeData(t) { return 'x,' + t; }"
                  "</script></body></html>",
                  QUrl("http://example.com/"));
    // This waits for the view's own signal, so it does not depend on how the bridge reports a
    // foreign page.
    QTRY_VERIFY(!loaded.isEmpty());
    QCOMPARE(pageFrame()->evaluateJavaScript("typeof JsIntrS").toString(), QString("undefined"));

    // Back on the program's own page the bridge is there again.
    view->load(QUrl("qrc:/barcode/barcode.html"));
    waitForPage();
    QCOMPARE(pageFrame()->evaluateJavaScript("typeof JsIntrS").toString(), QString("object"));
}

QTEST_MAIN(TestLoadBarcodeJS)
#include "tst_loadbarcodejs.moc"
