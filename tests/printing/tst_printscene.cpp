// The print preview's scene: the print copy's paper, the view the main window
// makes for it, and the preview's zoom steps and fit.

#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/constants.h"
#include "items/unitconversion.h"
#include "printing/printscene.h"
#include "shell/mainwidget.h"

#include <QGraphicsView>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// Checks the print preview in two ways: through a main window that builds the print scene and its
// view, and through a small Preview pair of scene and view made on the spot. The window tests
// share g_printScene, which each createPrintScene call points at a new scene, so the life of views
// and scenes is followed with guarded pointers and by flushing deferred deletes by hand. The zoom
// tests leave the window alone, step the scene, and compare its stored zoom with the transform of
// the view.
class TestPrintScene : public QObject
{
    Q_OBJECT

private:
    static PaperParams paper(double w, double h)
    {
        PaperParams p;
        p.w = w;
        p.h = h;
        return p;
    }

    // A scene with its paper shown in one view of the given size.
    struct Preview {
        // Declared before the view, so the view is destroyed first and does not outlive the scene
        // it shows.
        PrintScene scene;
        QGraphicsView view;
        Preview(double w, double h, QSize size)
        {
            scene.createPaper(paper(w, h));
            scene.setSceneRect(PaperItem::sceneRectFor(w, h));
            // With no scroll bars, the viewport that a fit measures does not change size as the
            // zoom does.
            view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view.setScene(&scene);
            view.resize(size);
        }
    };

    QTemporaryDir m_programDir;
    MainWidget *m_window = nullptr;

private slots:
    void initTestCase();
    void cleanupTestCase();

    void createdByMainWindow();
    void nextJobFreesUnclaimedView();
    void zoomInStopsAtFive();
    void zoomOutStopsAtOneTenth();
    void setZoomReplacesTransformAndCentres();
    void fit_data();
    void fit();
    void fitWithoutPaperOrSize();
};

void TestPrintScene::initTestCase()
{
    // The directory is set before the window is built, so the temporary one is already in force
    // when its constructor runs.
    QVERIFY(m_programDir.isValid());
    setProgramDirectory(m_programDir.path());
    m_window = new MainWidget;
    g_mainWidget = m_window;
}

void TestPrintScene::cleanupTestCase()
{
    // The scene may be gone by now, as nextJobFreesUnclaimedView ends with a null global. views()
    // returns a copy of the list, so deleting the views while walking it is fine.
    if (g_printScene)
        qDeleteAll(g_printScene->views());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    g_mainWidget = nullptr;
    delete m_window;
    setProgramDirectory(QString());
}

void TestPrintScene::createdByMainWindow()
{
    PaperParams params = paper(60, 40);
    params.colcount = 3;
    params.colspacing = 4;
    // Carried over to the paper only: the preview still starts at zoom 1.0, and the scene
    // rectangle is computed from unzoomed pixels.
    params.zoomfactor = 2.0;
    m_window->createPrintScene(params);

    PrintScene *scene = g_printScene;
    QVERIFY(scene);
    QCOMPARE(scene->zoom(), 1.0);
    QCOMPARE(scene->backgroundBrush().style(), Qt::SolidPattern);
    QCOMPARE(scene->sceneRect(),
             QRectF(0, 0, 20 * UnitConversion::mmToPxUnzoomed(60), 20 * UnitConversion::mmToPxUnzoomed(40)));

    PaperItem *printPaper = scene->paper();
    QVERIFY(printPaper);
    QCOMPARE(printPaper->scene(), scene);
    QCOMPARE(printPaper->w(), 60.0);
    QCOMPARE(printPaper->h(), 40.0);
    QCOMPARE(printPaper->colcount(), 3);
    QCOMPARE(printPaper->colspacing(), 4);
    QCOMPARE(printPaper->zoomfactor(), 2.0);

    QCOMPARE(scene->views().size(), 1);
    QGraphicsView *view = scene->views().first();
    // Having no parent marks a view that no dialog has taken yet.
    QVERIFY(!view->parentWidget());
    QCOMPARE(view->dragMode(), QGraphicsView::ScrollHandDrag);
    QCOMPARE(view->resizeAnchor(), QGraphicsView::AnchorViewCenter);
    QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(view->hasMouseTracking());
}

void TestPrintScene::nextJobFreesUnclaimedView()
{
    m_window->createPrintScene(paper(40, 30));
    QPointer<PrintScene> first = g_printScene;
    QPointer<QGraphicsView> firstView = first->views().first();

    m_window->createPrintScene(paper(40, 30));
    // The view goes first and its scene after it; the second pass picks up a deletion still queued
    // by the first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!firstView);
    QVERIFY(!first);
    QVERIFY(g_printScene);

    // A view that a preview dialog has taken is the dialog's; its scene stays
    // until the dialog lets the view go, and the global never dangles.
    QWidget dialog;
    QPointer<PrintScene> claimed = g_printScene;
    QPointer<QGraphicsView> claimedView = claimed->views().first();
    // Taking the view means giving it a parent; this alone keeps the next createPrintScene call
    // from freeing it.
    claimedView->setParent(&dialog);
    m_window->createPrintScene(paper(40, 30));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(claimedView);
    QVERIFY(claimed);
    QVERIFY(g_printScene != claimed);

    PrintScene *current = g_printScene;
    // Losing its last view is enough to free a scene, once the deferred delete is delivered, and
    // the global then reads null.
    delete current->views().first();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!g_printScene);
}

void TestPrintScene::zoomInStopsAtFive()
{
    Preview preview(40, 30, QSize(400, 300));
    QList<double> zooms;
    // Four steps more than the eight that reach the limit, to show that further ones change
    // nothing. The seventh gives 1.25^7 = 4.77, still below 5, so an eighth is allowed and
    // overshoots.
    for (int i = 0; i < 12; ++i) {
        preview.scene.viewzoomIn();
        zooms << preview.scene.zoom();
    }
    // Eight steps reach 1.25^8 = 5.96..., the first value at or above 5.
    QCOMPARE(zooms.at(0), 1.25);
    QCOMPARE(zooms.at(1), 1.5625);
    QVERIFY(qFuzzyCompare(zooms.at(7), std::pow(1.25, 8)));
    for (int i = 8; i < zooms.size(); ++i)
        QCOMPARE(zooms.at(i), zooms.at(7));
    QVERIFY(qFuzzyCompare(preview.view.transform().m11(), zooms.last()));
    QVERIFY(qFuzzyCompare(preview.view.transform().m22(), zooms.last()));
}

void TestPrintScene::zoomOutStopsAtOneTenth()
{
    Preview preview(40, 30, QSize(400, 300));
    QList<double> zooms;
    for (int i = 0; i < 14; ++i) {
        preview.scene.viewzoomOut();
        zooms << preview.scene.zoom();
    }
    // 0.8^11 = 0.0859 is the first value at or below 0.1.
    QVERIFY(qFuzzyCompare(zooms.at(0), 0.8));
    // Index 9 is the tenth step, 0.8^10 = 0.107, still above 0.1, so one more step is taken.
    QVERIFY(zooms.at(9) > 0.1);
    QVERIFY(qFuzzyCompare(zooms.at(10), std::pow(0.8, 11)));
    for (int i = 11; i < zooms.size(); ++i)
        QCOMPARE(zooms.at(i), zooms.at(10));
}

void TestPrintScene::setZoomReplacesTransformAndCentres()
{
    Preview preview(40, 30, QSize(400, 300));
    // A rotation and a scroll to one side are put in first: a setZoom that only scaled the
    // existing transform would keep the 30 degrees, and one that did not centre would miss the
    // middle.
    preview.view.rotate(30);
    preview.view.horizontalScrollBar()->setValue(0);
    preview.scene.setZoom(2.0);

    QCOMPARE(preview.view.transform(), QTransform::fromScale(2.0, 2.0));
    QCOMPARE(preview.scene.zoom(), 2.0);
    const QPointF middle = preview.view.mapToScene(preview.view.viewport()->rect().center());
    const QPointF expected = preview.scene.sceneRect().center();
    // One viewport pixel is half a scene unit at this zoom.
    QVERIFY(std::abs(middle.x() - expected.x()) <= 1.0);
    QVERIFY(std::abs(middle.y() - expected.y()) <= 1.0);
}

void TestPrintScene::fit_data()
{
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<QSize>("viewSize");
    // Width is the tighter side here: in a viewport of 500 x 400 the margin leaves 455 x 355, and
    // a 5:1 paper 455 wide is only 91 high. In the next row height decides.
    QTest::newRow("wide label") << 100.0 << 20.0 << QSize(500, 400);
    QTest::newRow("tall label") << 20.0 << 100.0 << QSize(500, 400);
    QTest::newRow("small label, big view") << 10.0 << 10.0 << QSize(900, 700);
}

void TestPrintScene::fit()
{
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(QSize, viewSize);
    Preview preview(w, h, viewSize);
    preview.scene.viewzoomFit();

    // Measured from the viewport, not from viewSize, because a view's frame can take some of the
    // requested size.
    const QSize area = preview.view.viewport()->size();
    const QRectF paperRect = preview.scene.paper()->boundingRect();
    const double zoom = preview.scene.zoom();
    // The label fits with the margin on one side and within it on the other.
    QVERIFY(paperRect.width() * zoom <= area.width() - 45 + 1e-9);
    QVERIFY(paperRect.height() * zoom <= area.height() - 45 + 1e-9);
    // At least one side must use up its space exactly; without this a zoom that is far too small
    // would pass the two checks above.
    QVERIFY(qFuzzyCompare(paperRect.width() * zoom, area.width() - 45.0)
            || qFuzzyCompare(paperRect.height() * zoom, area.height() - 45.0));
    QVERIFY(qFuzzyCompare(preview.view.transform().m11(), zoom));
}

void TestPrintScene::fitWithoutPaperOrSize()
{
    // A paper of size 0 has no fit; the zoom and the view stay as they were.
    Preview empty(0, 0, QSize(400, 300));
    empty.scene.viewzoomFit();
    QCOMPARE(empty.scene.zoom(), 1.0);
    QVERIFY(empty.view.transform().isIdentity());

    // Without a paper or a view there is nothing to fit.
    PrintScene bare;
    bare.viewzoomFit();
    // The zoom is kept in the scene itself, so a step counts even with no view to apply it to.
    bare.viewzoomIn();
    QCOMPARE(bare.zoom(), 1.25);
    QVERIFY(!bare.paper());
}

QTEST_MAIN(TestPrintScene)
#include "tst_printscene.moc"
