/*
 * Checks the conversions between millimetres, points and pixels, and the reading of text lists out
 * of label XML. The conversions take no document argument: they find the zoom through
 * g_currentScene, so a test prepares a scene with the wanted zoom and compares numbers. Unusable
 * zooms, a missing scene and a scene without paper are covered too, with g_mainWidget deciding
 * whether a fitted zoom is available. Both globals point at objects local to a test and must be
 * cleared when it is done.
 */
#include <QDomDocument>
#include <QScopedPointer>
#include <QtTest>
#include <cmath>
#include <limits>

#include "shell/mainwidget.h"
#include "support/testelement.h"

class TestUnitConversion : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void instanceIsShared();
    void exactValues_data();
    void exactValues();
    void roundTrip_data();
    void roundTrip();
    void followsCurrentDocument();
    void unusableZoomNeverDivides_data();
    void unusableZoomNeverDivides();
    void noCurrentDocument();
    void zeroZoomUsesFittedZoom();
    void readTextList_data();
    void readTextList();
};

// Qt Test runs this after each test function and each data row. The scenes are destroyed when a
// test returns, so without the reset the next one could convert through a dangling pointer.
void TestUnitConversion::cleanup()
{
    g_currentScene = nullptr;
}

void TestUnitConversion::instanceIsShared()
{
    QVERIFY(UnitConversion::instance());
    QCOMPARE(UnitConversion::instance(), UnitConversion::instance());
}

// The rows encode 102 pixels to the inch at zoom 1, so 25.4 mm is 102 px, and 204 px at zoom 2.
// The unzoomed pair gives 102 px even at zoom 3, and points use a fixed 4/3, so 9 pt is 12 px at
// zoom 2 too.
void TestUnitConversion::exactValues_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("input");
    QTest::addColumn<double>("expected");
    QTest::newRow("mmToPx zoom 1") << "mmToPx" << 1.0 << 25.4 << 102.0;
    QTest::newRow("mmToPx zoom 2") << "mmToPx" << 2.0 << 25.4 << 204.0;
    QTest::newRow("pxToMm zoom 1") << "pxToMm" << 1.0 << 102.0 << 25.4;
    QTest::newRow("pxToMm zoom 2") << "pxToMm" << 2.0 << 204.0 << 25.4;
    QTest::newRow("unzoomed mm at zoom 3") << "mmToPxUnzoomed" << 3.0 << 25.4 << 102.0;
    QTest::newRow("unzoomed px at zoom 3") << "pxToMmUnzoomed" << 3.0 << 102.0 << 25.4;
    QTest::newRow("ptToPx 9") << "ptToPx" << 2.0 << 9.0 << 12.0;
    QTest::newRow("pxToPt 12") << "pxToPt" << 2.0 << 12.0 << 9.0;
}

void TestUnitConversion::exactValues()
{
    QFETCH(QString, operation);
    QFETCH(double, zoom);
    QFETCH(double, input);
    QFETCH(double, expected);
    QScopedPointer<GraphicsScene> scene(makeDocumentScene(40, 30, zoom));
    // Keys must match the operation names in the rows: value() yields a null function pointer for
    // an unknown name, and the call below would crash.
    const QMap<QString, double (*)(double)> operations = {
        {"mmToPx", &UnitConversion::mmToPx},
        {"pxToMm", &UnitConversion::pxToMm},
        {"mmToPxUnzoomed", &UnitConversion::mmToPxUnzoomed},
        {"pxToMmUnzoomed", &UnitConversion::pxToMmUnzoomed},
        {"ptToPx", &UnitConversion::ptToPx},
        {"pxToPt", &UnitConversion::pxToPt},
    };
    QCOMPARE(operations.value(operation)(input), expected);
}

void TestUnitConversion::roundTrip_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("mm");
    QTest::newRow("zoom 1") << 1.0 << 12.34;
    QTest::newRow("zoom 0.37") << 0.37 << 99.99;
    // 0.01 mm at zoom 7.5 is about 0.3 px, so rounding to whole pixels on the way would lose it.
    QTest::newRow("zoom 7.5") << 7.5 << 0.01;
    QTest::newRow("negative mm") << 1.6 << -3.2;
}

void TestUnitConversion::roundTrip()
{
    QFETCH(double, zoom);
    QFETCH(double, mm);
    QScopedPointer<GraphicsScene> scene(makeDocumentScene(40, 30, zoom));
    QVERIFY(qAbs(UnitConversion::pxToMm(UnitConversion::mmToPx(mm)) - mm) < 1e-9);
    QVERIFY(qAbs(UnitConversion::pxToMmUnzoomed(UnitConversion::mmToPxUnzoomed(mm)) - mm) < 1e-9);
    QVERIFY(qAbs(UnitConversion::pxToPt(UnitConversion::ptToPx(mm)) - mm) < 1e-9);
}

void TestUnitConversion::followsCurrentDocument()
{
    QScopedPointer<GraphicsScene> first(makeDocumentScene(40, 30, 1.0));
    QScopedPointer<GraphicsScene> second(makeDocumentScene(40, 30, 3.0));
    // The second scene was made last, so getting 102 here shows that g_currentScene picks the
    // zoom, not the order of creation.
    g_currentScene = first.data();
    QCOMPARE(UnitConversion::mmToPx(25.4), 102.0);
    g_currentScene = second.data();
    QCOMPARE(UnitConversion::mmToPx(25.4), 306.0);
    // Read anew at every call, never cached.
    second->paperItem()->setZoomfactor(0.5);
    QCOMPARE(UnitConversion::mmToPx(25.4), 51.0);
}

void TestUnitConversion::unusableZoomNeverDivides_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -2.0;
    // A check for zoom <= 0 would let this row and the infinite one through, as NaN compares false
    // with every number.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
}

void TestUnitConversion::unusableZoomNeverDivides()
{
    QFETCH(double, zoom);
    QScopedPointer<GraphicsScene> scene(makeDocumentScene(40, 30, zoom));
    // Without a main window there is no fitted zoom to fall back on: zoom 1.
    QCOMPARE(UnitConversion::pxToMm(102.0), 25.4);
    QCOMPARE(UnitConversion::mmToPx(25.4), 102.0);
    QCOMPARE(UnitConversion::usableZoom(scene->paperItem()), 1.0);
}

void TestUnitConversion::noCurrentDocument()
{
    g_currentScene = nullptr;
    QCOMPARE(UnitConversion::mmToPx(25.4), 102.0);
    QCOMPARE(UnitConversion::pxToMm(102.0), 25.4);

    // A scene without its paper yet converts at zoom 1 as well.
    GraphicsScene bare;
    g_currentScene = &bare;
    QCOMPARE(UnitConversion::pxToMm(204.0), 50.8);
}

void TestUnitConversion::zeroZoomUsesFittedZoom()
{
    MainWidget window;
    window.resize(1400, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    g_mainWidget = &window;
    QScopedPointer<GraphicsScene> scene(makeDocumentScene(40, 30, 0.0));
    const double fitted = window.calcFitZoom(40, 30, 0);
    // A fitted zoom of exactly 1 would give the same numbers as the fallback used without a
    // window, and the comparisons below would prove nothing.
    QVERIFY(fitted > 0.0 && fitted != 1.0);
    // No zoom yet: convert as the view will show the label, fitted.
    QCOMPARE(UnitConversion::mmToPx(25.4), 102.0 * fitted);
    QCOMPARE(UnitConversion::pxToMm(102.0 * fitted), 25.4);
    // The window is a local, so the global must let go of it before it is destroyed.
    g_mainWidget = nullptr;
}

void TestUnitConversion::readTextList_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("two lists concatenated")
        << "<drawobj><textlist><text value=\"a\"/><text value=\"b\"/></textlist>"
           "<other value=\"x\"/><textlist><text value=\"c\"/></textlist></drawobj>"
        << QStringList{"a", "b", "c"};
    QTest::newRow("no textlist") << "<drawobj><text value=\"a\"/></drawobj>" << QStringList();
    QTest::newRow("empty textlist") << "<drawobj><textlist/></drawobj>" << QStringList();
    // A text element without a value still takes its place as an empty string, so z stays second.
    QTest::newRow("missing value") << "<drawobj><textlist><text/><text value=\"z\"/></textlist></drawobj>"
                                   << QStringList{"", "z"};
    QTest::newRow("markup in value")
        << "<drawobj><textlist><text value=\"&lt;b&gt; &amp; &quot;\"/></textlist></drawobj>"
        << QStringList{"<b> & \""};
}

void TestUnitConversion::readTextList()
{
    QFETCH(QString, xml);
    QFETCH(QStringList, expected);
    QDomDocument document;
    // Broken XML in a row would leave an empty document, which could pass for a row that expects
    // no texts.
    QVERIFY(document.setContent(xml));
    QCOMPARE(UnitConversion::readTextList(document.documentElement()), expected);
}

QTEST_MAIN(TestUnitConversion)
#include "tst_unitconversion.moc"
