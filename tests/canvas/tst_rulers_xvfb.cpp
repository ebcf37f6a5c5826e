// The rulers of a document view on a real X server, read from screenshots of
// the main window: 30 pixels thick, the zero and the last millimetre on the
// paper's edges at zoom 1 and 3, millimetre ticks only above zoom 1, the
// selection band, and the turned paper.

#include <QDir>
#include <QGraphicsView>
#include <QScreen>
#include <QtTest>

#include "canvas/graphicsscene.h"
#include "canvas/graphicsview.h"
#include "canvas/paperitem.h"
#include "canvas/rulerwidget.h"
#include "document/creationrecords.h"
#include "items/constants.h"
#include "items/rectitem.h"
#include "items/unitconversion.h"
#include "shell/centertabwidget.h"
#include "shell/centerwidget.h"
#include "shell/mainwidget.h"

namespace {

bool isDark(QRgb pixel)
{
    return qGray(pixel) < 120;
}

bool isBandColoured(QRgb pixel)
{
    // rgba(184, 219, 255, 128) over the grey canvas: clearly bluer than grey.
    return qBlue(pixel) - qRed(pixel) > 20;
}

bool isPaperWhite(QRgb pixel)
{
    return qRed(pixel) > 250 && qGreen(pixel) > 250 && qBlue(pixel) > 250;
}

}

class TestRulers : public QObject
{
    Q_OBJECT

private:
    GraphicsView *view() const
    {
        return qobject_cast<GraphicsView *>(g_currentScene->views().constFirst());
    }

    // The view as the screen shows it, one image pixel per view pixel.
    QImage shoot(const QString &name)
    {
        QCoreApplication::processEvents();
        QTest::qWait(50);
        GraphicsView *v = view();
        const QPoint origin = v->mapTo(m_window, QPoint(0, 0));
        const QImage window = m_window->screen()->grabWindow(m_window->winId()).toImage();
        const QImage shot = window.copy(QRect(origin, v->size()));
        shot.save(QDir(QStringLiteral(DESIGNER_BIN_DIR)).filePath(QStringLiteral("../rulers-%1.png").arg(name)));
        return shot;
    }

    // Where the paper's white area begins and ends along a row or column of the shot.
    static QPair<int, int> whiteSpan(const QImage &shot, bool horizontal, int at)
    {
        int first = -1;
        int last = -1;
        const int n = horizontal ? shot.width() : shot.height();
        for (int i = 0; i < n; ++i) {
            const QRgb pixel = horizontal ? shot.pixel(i, at) : shot.pixel(at, i);
            if (isPaperWhite(pixel)) {
                if (first < 0)
                    first = i;
                last = i;
            }
        }
        return {first, last};
    }

    void setZoom(double zoom)
    {
        g_currentScene->zoomItems(g_currentScene->paperItem()->zoomfactor(), zoom);
        view()->centerOn(g_currentScene->sceneRect().center());
    }

    MainWidget *m_window = nullptr;

private slots:
    void initTestCase();
    void cleanupTestCase();

    void rulersLieAlongTheEdges();
    void ticksMeetThePaperEdges_data();
    void ticksMeetThePaperEdges();
    void millimetreTicksOnlyAboveOne();
    void selectionBand();
    void turnedPaper();
};

void TestRulers::initTestCase()
{
    m_window = new MainWidget;
    g_mainWidget = m_window;
    m_window->setGeometry(0, 0, 1400, 860);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    PaperParams paper;
    paper.w = 45.5;
    paper.h = 30;
    m_window->createLabelTab(0, paper, QString());
    QTest::qWait(50);
}

void TestRulers::cleanupTestCase()
{
    m_window->setActionStates({{4, false}});
    g_mainWidget = nullptr;
    delete m_window;
}

void TestRulers::rulersLieAlongTheEdges()
{
    GraphicsView *v = view();
    QCOMPARE(v->horizontalRuler()->geometry(), QRect(0, 0, v->width(), 30));
    QCOMPARE(v->verticalRuler()->geometry(), QRect(0, 0, 30, v->height()));
    // The vertical ruler lies above the horizontal one in the corner.
    const QObjectList children = v->children();
    QVERIFY(children.indexOf(v->verticalRuler()) > children.indexOf(v->horizontalRuler()));
}

void TestRulers::ticksMeetThePaperEdges_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("zoom 1") << 1.0;
    QTest::newRow("zoom 3") << 3.0;
}

void TestRulers::ticksMeetThePaperEdges()
{
    QFETCH(double, zoom);
    setZoom(zoom);
    const QImage shot = shoot(QStringLiteral("zoom%1").arg(zoom));

    // The paper's edges as the screen shows them, below and right of the rulers.
    const QRect paperOnView = view()->mapFromScene(g_currentScene->paperItem()->boundingRect()).boundingRect();
    const QPair<int, int> across = whiteSpan(shot, true, paperOnView.center().y());
    const QPair<int, int> down = whiteSpan(shot, false, paperOnView.center().x());
    QVERIFY(across.first > 30 && down.first > 30);

    // Row 5 of the horizontal ruler crosses only the long ticks at zoom 1.
    const double pxPerMm = UnitConversion::mmToPxUnzoomed(1) * zoom;
    const auto tickNear = [&](bool horizontal, int at) {
        for (int d = -1; d <= 1; ++d) {
            if (isDark(horizontal ? shot.pixel(at + d, 5) : shot.pixel(5, at + d)))
                return true;
        }
        return false;
    };
    QVERIFY2(tickNear(true, across.first), "no tick at the left edge");
    QVERIFY2(tickNear(true, across.first + qRound(40 * pxPerMm)), "no tick at 40 mm");
    QVERIFY2(tickNear(false, down.first), "no tick at the top edge");
    QVERIFY2(tickNear(false, down.first + qRound(30 * pxPerMm)), "no tick at 30 mm");
    // 45.5 mm: the ticks end at 45 mm, the last long one at 40.
    QVERIFY(!tickNear(true, across.first + qRound(50 * pxPerMm)));
    // Half-way between two long ticks there is none at row 12.
    QVERIFY(!isDark(shot.pixel(across.first + qRound(5 * pxPerMm), 12)));
    // The numbers sit in the lower half of the ruler, not below it.
    bool numberDrawn = false;
    for (int x = across.first + qRound(10 * pxPerMm) - 6; x <= across.first + qRound(10 * pxPerMm) + 6; ++x) {
        for (int y = 15; y < 30; ++y)
            numberDrawn = numberDrawn || isDark(shot.pixel(x, y));
    }
    QVERIFY2(numberDrawn, "no number under the 10 mm tick");
}

void TestRulers::millimetreTicksOnlyAboveOne()
{
    for (double zoom : {1.0, 1.25}) {
        setZoom(zoom);
        const QImage shot = shoot(QStringLiteral("minor%1").arg(zoom));
        const QRect paperOnView = view()->mapFromScene(g_currentScene->paperItem()->boundingRect()).boundingRect();
        const int left = whiteSpan(shot, true, paperOnView.center().y()).first;
        const double pxPerMm = UnitConversion::mmToPxUnzoomed(1) * zoom;
        int ticks = 0;
        for (int mm = 1; mm < 10; ++mm) {
            const int x = left + int(mm * pxPerMm);
            if (isDark(shot.pixel(x, 3)) || isDark(shot.pixel(x - 1, 3)) || isDark(shot.pixel(x + 1, 3)))
                ++ticks;
        }
        QCOMPARE(ticks, zoom > 1.0 ? 9 : 0);
    }
}

void TestRulers::selectionBand()
{
    setZoom(3.0);
    RectItemParams params;
    params.l = UnitConversion::mmToPx(10);
    params.t = UnitConversion::mmToPx(5);
    params.w = UnitConversion::mmToPx(15);
    params.h = UnitConversion::mmToPx(8);
    params.zvalue = 1;
    auto *rect = new RectItem(g_currentScene->paperItem());
    rect->applyItemParams(params);
    QImage shot = shoot(QStringLiteral("unselected"));
    const QRect onView = view()->mapFromScene(rect->mapRectToScene(rect->itemRect())).boundingRect();
    QVERIFY(!isBandColoured(shot.pixel(onView.center().x(), 27)));

    rect->setSelected(true);
    shot = shoot(QStringLiteral("selected"));
    QVERIFY(isBandColoured(shot.pixel(onView.center().x(), 27)));
    QVERIFY(isBandColoured(shot.pixel(onView.left() + 2, 27)));
    QVERIFY(!isBandColoured(shot.pixel(onView.left() - 3, 27)));
    QVERIFY(!isBandColoured(shot.pixel(onView.right() + 3, 27)));
    QVERIFY(isBandColoured(shot.pixel(27, onView.center().y())));
    QVERIFY(!isBandColoured(shot.pixel(27, onView.top() - 3)));
    QVERIFY(!isBandColoured(shot.pixel(27, onView.bottom() + 3)));
    delete rect;
}

void TestRulers::turnedPaper()
{
    m_window->setPaperRotation(g_currentScene->paperItem(), 90);
    setZoom(1.5);
    const QImage shot = shoot(QStringLiteral("turned"));
    const QRect paperOnView = view()->mapFromScene(g_currentScene->paperItem()->boundingRect()).boundingRect();
    const QPair<int, int> across = whiteSpan(shot, true, paperOnView.center().y());
    const QPair<int, int> down = whiteSpan(shot, false, paperOnView.center().x());
    // The horizontal ruler numbers the paper's height (30 mm), the vertical its width.
    const double pxPerMm = UnitConversion::mmToPxUnzoomed(1) * 1.5;
    QVERIFY(qAbs((across.second - across.first) - 30 * pxPerMm) < 3);
    QVERIFY(qAbs((down.second - down.first) - 45.5 * pxPerMm) < 3);
    const auto dark = [&](int x, int y) {
        return isDark(shot.pixel(x - 1, y)) || isDark(shot.pixel(x, y)) || isDark(shot.pixel(x + 1, y));
    };
    QVERIFY(dark(across.first, 5));
    QVERIFY(dark(across.first + qRound(30 * pxPerMm), 5));
    QVERIFY(isDark(shot.pixel(5, down.first)) || isDark(shot.pixel(5, down.first + 1))
            || isDark(shot.pixel(5, down.first - 1)));
    m_window->setPaperRotation(g_currentScene->paperItem(), 0);
}

QTEST_MAIN(TestRulers)
#include "tst_rulers_xvfb.moc"
