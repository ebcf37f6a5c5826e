// The main window's frame, its document tabs and the centre area's property
// panel with the collapse arrow.

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "document/iomanager.h"
#include "items/constants.h"
#include "items/unitconversion.h"
#include "printing/datamanager.h"
#include "properties/nullprowidget.h"
#include "shell/centertabwidget.h"
#include "shell/centerwidget.h"
#include "shell/mainwidget.h"
#include "shell/splitter.h"
#include "shell/tabbuttonwidget.h"
#include "web/loadfonticonjs.h"

#include "support/mainwindowfixture.h"

#include <QApplication>
#include <QGraphicsView>
#include <QPointer>
#include <QRegularExpression>
#include <QShortcut>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWebView>

#include <cmath>

// Drives one real main window through opening, switching and closing label tabs, then checks the
// tabs, the globals such as g_currentScene and the widgets against each other. Nearly all tests
// share the fixture's window, so cleanup() closes the documents and clears the path map after each
// one. Tab 0 is the start page throughout, and documents begin at index 1. Tests on the property
// panel and its arrow build a CenterWidget of their own instead. Qt Test runs the slots in
// declaration order, and the last one tears the shared window down and starts a new one.
class TestMainWidget : public QObject
{
    Q_OBJECT

private:
    // Sets only size and rotation; the other fields keep the defaults of PaperParams, and a test
    // that needs a zoom or column count sets it on the returned copy.
    static PaperParams paper(double w, double h, int rotate = 0)
    {
        PaperParams p;
        p.w = w;
        p.h = h;
        p.rotate = rotate;
        return p;
    }

    // Reads the names off the tab buttons, which leave out the start page: with two labels open
    // this gives two names, while MainWidget::tabNames holds three.
    static QStringList headerNames(MainWidget &window)
    {
        QStringList names;
        for (const TabButtonWidget *button : window.centerWidget()->tabWidget()->tabButtons())
            names << button->documentName();
        return names;
    }

    // Emits the signal of the first shortcut with these keys, so neither keyboard focus nor an
    // active window is needed.
    static void pressShortcut(MainWidget &window, const QKeySequence &keys)
    {
        for (QShortcut *shortcut : window.findChildren<QShortcut *>()) {
            if (shortcut->key() == keys) {
                emit shortcut->activated();
                return;
            }
        }
        // QFAIL marks the running test as failed but by default returns only from this helper, so
        // the calling test carries on after it.
        QFAIL("shortcut missing");
    }

    // Frees the documents between test functions, so that every test starts
    // from the start page alone.
    static void closeDocuments(MainWidget &window)
    {
        CenterTabWidget *tabs = window.centerWidget()->tabWidget();
        // Tab 0 is the start page, which the close command refuses to close, so the loop stops at
        // a count of 1.
        while (tabs->count() > 1) {
            // The close command acts on the current tab, so the last tab is selected before each
            // call.
            tabs->setCurrentIndex(tabs->count() - 1);
            window.action_close_triggered();
        }
        // Objects released with deleteLater() would otherwise wait for an event loop; a null
        // receiver delivers the pending deletions of all objects at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    MainWindowFixture m_fixture;
    // Borrowed from the fixture, never deleted here. It must be fetched again whenever the fixture
    // is restarted.
    MainWidget *m_window = nullptr;

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls this after every test function and every data row, also when a check has ended
    // the test early.
    void cleanup();

    void frame();
    void newLabelNames();
    void documentTabIsCurrent();
    void closingKeepsPathsWithTheirTabs();
    void closingLastDocumentFreesItsScene();
    void startPageHidesPropertyArea();
    void shortcutsIgnoreStartPage();
    void insertCommands();
    void paperProperties();
    void zoomFit();
    void fitZoom_data();
    void fitZoom();
    void styleSheetLoading_data();
    void styleSheetLoading();
    void styleSheetPicturesExist();

    void propertyWidgetSwap();
    void collapseArrow();
    void laterWindowGetsItsOwnPicker();
    // Kept last because it finishes and restarts the fixture, which replaces the window the other
    // tests use.
    void dataManagerOwnedByWindows();
};

void TestMainWidget::initTestCase()
{
    // If this check fails, Qt Test skips all the test functions, so none of them runs with a null
    // m_window.
    QVERIFY(m_fixture.start(QSize(1400, 800)));
    m_window = m_fixture.window();
}

void TestMainWidget::cleanupTestCase()
{
    m_fixture.finish();
}

void TestMainWidget::cleanup()
{
    closeDocuments(*m_window);
    // A test may fill this map by hand and stop at a failed check, so it is emptied here whatever
    // closing the tabs left in it.
    m_window->openDocuments.clear();
}

void TestMainWidget::frame()
{
    MainWidget &w = *m_window;
    QCOMPARE(w.objectName(), QStringLiteral("MainWidget"));
    QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(w.windowMaximized);
    QVERIFY(!w.centering);
    QCOMPARE(w.tabNames, QStringList{QStringLiteral("Startup Page")});
    QCOMPARE(g_defaultText, QStringLiteral("Please Input Content"));
    QVERIFY(g_dataManager);

    // A size of -1 means that side is not checked: mainTitleWidget must be 30 high, but its width
    // follows the window.
    const struct {
        const char *name;
        int width;
        int height;
    } rows[] = {
        {"mainTitleWidget", -1, 30},
        {"widget", 120, 75},
        {"mainToolWidget", -1, 75},
        {"mainLeftMenuWidget", 120, -1},
        {"mainFootWidget", -1, 28},
    };
    for (const auto &row : rows) {
        auto *child = w.findChild<QWidget *>(QLatin1String(row.name));
        // The row name is printed on failure, since the line number is the same for every row.
        QVERIFY2(child, row.name);
        if (row.width >= 0)
            QCOMPARE(child->width(), row.width);
        if (row.height >= 0)
            QCOMPARE(child->height(), row.height);
    }
    QCOMPARE(w.centerWidget()->objectName(), QStringLiteral("mainCenterWidget"));
    QCOMPARE(w.centerWidget()->minimumWidth(), 571);
    QCOMPARE(w.centerWidget()->splitter()->objectName(), QStringLiteral("splitterMain"));

    QSignalSpy maxChanged(&w, &MainWidget::windowMaxChangedSignal);
    w.setWindowMaxState(false);
    QVERIFY(!w.windowMaximized);
    // takeFirst() needs a recorded signal, so this also relies on the change from maximised to
    // normal having emitted one; its first argument is the new state.
    QCOMPARE(maxChanged.takeFirst().at(0).toBool(), false);
    // Puts the maximised state back for the tests that follow.
    w.setWindowMaxState(true);
}

void TestMainWidget::newLabelNames()
{
    MainWidget &w = *m_window;
    // The first argument tells a new label (0) from one read from a file (1). A new label with no
    // name is given a numbered one.
    w.createLabelTab(0, paper(40, 30), QString());
    w.createLabelTab(0, paper(40, 30), QString());
    QCOMPARE(headerNames(w), QStringList({"New Label Template1", "New Label Template2"}));

    w.centerWidget()->tabWidget()->setCurrentIndex(1);
    w.action_close_triggered();
    w.createLabelTab(0, paper(40, 30), QString());
    // Closing number 1 frees it, and the next label takes it again. Numbering by the count of open
    // labels would have produced a second "Template2". The new tab goes to the end, hence the
    // order 2, 1.
    QCOMPARE(headerNames(w), QStringList({"New Label Template2", "New Label Template1"}));
    QCOMPARE(w.tabNames, QStringList({"Startup Page", "New Label Template2", "New Label Template1"}));

    // A label read from a file takes the reader's name, or the current document name.
    w.currentDocumentName = QStringLiteral("shelf");
    w.createLabelTab(1, paper(40, 30), QString());
    w.createLabelTab(1, paper(40, 30), QStringLiteral("from gallery"));
    // mid(3) skips the start page and the two new labels, leaving the two that were read.
    QCOMPARE(w.tabNames.mid(3), QStringList({"shelf", "from gallery"}));
}

void TestMainWidget::documentTabIsCurrent()
{
    MainWidget &w = *m_window;
    PaperParams params = paper(50, 25, 90);
    params.zoomfactor = 2.5;
    params.colcount = 3;
    // Created before the tab is, so that the single signal sent while opening it is counted.
    QSignalSpy cancelled(&w, &MainWidget::cancelItemSelected);
    w.createLabelTab(1, params, QStringLiteral("read"));

    CenterTabWidget *tabs = w.centerWidget()->tabWidget();
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(cancelled.count(), 1);
    auto *view = qobject_cast<QGraphicsView *>(tabs->currentWidget());
    QVERIFY(view);
    QCOMPARE(view->scene(), g_currentScene);
    QCOMPARE(view->dragMode(), QGraphicsView::RubberBandDrag);
    // The scene is 20 times the unzoomed paper in each direction. The sides are not swapped for
    // the 90 degree rotation, because the view is turned and not the scene.
    QCOMPARE(g_currentScene->sceneRect(),
             QRectF(0, 0, 20 * UnitConversion::mmToPxUnzoomed(50), 20 * UnitConversion::mmToPxUnzoomed(25)));
    QCOMPARE(g_currentScene->backgroundBrush().color(), QColor(QStringLiteral("#d8d8d8")));

    // Read from a file: the paper keeps the stored zoom and the view turns.
    PaperItem *paperItem = g_currentScene->paperItem();
    QVERIFY(paperItem);
    QCOMPARE(paperItem->zoomfactor(), 2.5);
    QCOMPARE(paperItem->colcount(), 3);
    // A quarter turn maps the point (1, 0) to (0, 1), so a y of 1 shows that the view is rotated.
    QCOMPARE(view->transform().map(QPointF(1, 0)).y(), 1.0);
    QVERIFY(!w.centerWidget()->propertyArea()->isHidden());

    // A new label instead gets a zoom fitted to the tab area.
    w.createLabelTab(0, paper(40, 30), QString());
    QCOMPARE(g_currentScene->paperItem()->zoomfactor(), w.calcFitZoom(40, 30, 0));
}

void TestMainWidget::closingKeepsPathsWithTheirTabs()
{
    MainWidget &w = *m_window;
    for (int i = 0; i < 3; ++i)
        w.createLabelTab(0, paper(40, 30), QString());
    // The keys are tab indexes, so they have to move whenever a tab in front of them is closed.
    w.openDocuments = {{1, "/labels/a.lvz"}, {2, "/labels/b.lvz"}, {3, "/labels/c.lvz"}};

    w.centerWidget()->tabWidget()->setCurrentIndex(1);
    w.action_close_triggered();
    // Closing tab 1 drops a.lvz and shifts the rest down by one: b.lvz goes from 2 to 1 and c.lvz
    // from 3 to 2. Without the shift a label would be paired with its neighbour's path.
    QCOMPARE(w.openDocuments, (QMap<int, QString>{{1, "/labels/b.lvz"}, {2, "/labels/c.lvz"}}));
    QCOMPARE(w.tabNames, QStringList({"Startup Page", "New Label Template2", "New Label Template3"}));

    // The start page is never closed.
    w.centerWidget()->tabWidget()->setCurrentIndex(0);
    w.action_close_triggered();
    // Still the start page and the two remaining labels.
    QCOMPARE(w.centerWidget()->tabWidget()->count(), 3);
}

void TestMainWidget::closingLastDocumentFreesItsScene()
{
    MainWidget &w = *m_window;
    w.createLabelTab(0, paper(40, 30), QString());
    // A QPointer turns null when its object is destroyed, which is how the test sees the deletion
    // without touching freed memory.
    QPointer<GraphicsScene> scene = g_currentScene;
    QPointer<QWidget> view = w.centerWidget()->tabWidget()->currentWidget();

    w.action_close_triggered();
    QCOMPARE(w.centerWidget()->tabWidget()->count(), 1);
    // Nothing may reach the freed scene through the global.
    QVERIFY(!g_currentScene);
    // Runs the postponed deletions now. The global was checked before this on purpose: it has to
    // be cleared by the close itself, not only once the scene is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!scene);
    QVERIFY(!view);
}

void TestMainWidget::startPageHidesPropertyArea()
{
    MainWidget &w = *m_window;
    CenterWidget *center = w.centerWidget();
    // isHidden() tells whether the area itself was hidden, regardless of whether its parents are
    // on screen.
    QVERIFY(center->propertyArea()->isHidden());

    w.createLabelTab(0, paper(40, 30), QString());
    GraphicsScene *first = g_currentScene;
    w.createLabelTab(0, paper(60, 40), QString());
    QVERIFY(!center->propertyArea()->isHidden());

    center->tabWidget()->setCurrentIndex(0);
    QVERIFY(center->propertyArea()->isHidden());
    // Showing the start page keeps the last document's scene current.
    QVERIFY(g_currentScene != first);

    center->tabWidget()->setCurrentIndex(1);
    QVERIFY(!center->propertyArea()->isHidden());
    // Tab 1 holds the first label, so the global follows the tab being shown and not the one
    // opened last.
    QCOMPARE(g_currentScene, first);
}

void TestMainWidget::shortcutsIgnoreStartPage()
{
    MainWidget &w = *m_window;
    CenterTabWidget *tabs = w.centerWidget()->tabWidget();
    w.createLabelTab(0, paper(40, 30), QString());

    tabs->setCurrentIndex(0);
    pressShortcut(w, QKeySequence(QStringLiteral("Ctrl+W")));
    // The start page and the label are both still there.
    QCOMPARE(tabs->count(), 2);

    tabs->setCurrentIndex(1);
    pressShortcut(w, QKeySequence(QStringLiteral("Ctrl+W")));
    QCOMPARE(tabs->count(), 1);
}

void TestMainWidget::insertCommands()
{
    MainWidget &w = *m_window;
    // The symbology is a global that outlives the test, so it is put back at the end.
    const int savedBarcode = g_barcodeType;
    // Without a document nothing happens, and the symbology is not kept either.
    g_barcodeType = 20;
    w.barCodeAction_triggered(8);
    // 20 differs from the requested 8, so an assignment made without a document would show up
    // here.
    QCOMPARE(g_barcodeType, 20);

    w.createLabelTab(0, paper(40, 30), QString());
    // Pairs each slot with the insert type it must select. Types 7 and 8 are missing because the
    // bar code and QR code slots take an argument and are checked after the loop.
    const struct {
        void (MainWidget::*slot)();
        int type;
    } commands[] = {
        {&MainWidget::lineAction_triggered, 1},     {&MainWidget::rectAction_triggered, 2},
        {&MainWidget::ellipseAction_triggered, 3},  {&MainWidget::triangleAction_triggered, 4},
        {&MainWidget::textAction_triggered, 5},     {&MainWidget::imageAction_triggered, 6},
        {&MainWidget::richTextAction_triggered, 9}, {&MainWidget::fontIconAction_triggered, 10},
    };
    QWidget *viewport = g_currentScene->views().first()->viewport();
    for (const auto &command : commands) {
        // Goes back to select mode first, so that insert mode afterwards must come from this
        // command and not from the previous one.
        g_currentScene->setMode(GraphicsScene::SelectMode);
        (w.*command.slot)();
        QCOMPARE(g_currentScene->mode(), int(GraphicsScene::InsertMode));
        QCOMPARE(g_currentScene->insertType(), command.type);
        // Qt reports BitmapCursor for a cursor made from a picture. It is looked up on the
        // viewport, the widget the mouse is actually over.
        QCOMPARE(viewport->cursor().shape(), Qt::BitmapCursor);
    }

    w.barCodeAction_triggered(8);
    // Two numberings meet here: 7 is the insert type of a bar code, while the 8 passed in is a
    // symbology and ends up in g_barcodeType.
    QCOMPARE(g_currentScene->insertType(), 7);
    QCOMPARE(g_barcodeType, 8);
    w.QRCodeAction_triggered(71);
    QCOMPARE(g_currentScene->insertType(), 8);
    QCOMPARE(g_qrcodeType, 71);
    g_barcodeType = savedBarcode;
    g_currentScene->setMode(GraphicsScene::SelectMode);
}

void TestMainWidget::paperProperties()
{
    MainWidget &w = *m_window;
    const QString config = IOManager::configFilePath();
    // With the old file gone, finding one later proves that applying the properties wrote it.
    QFile::remove(config);
    w.createLabelTab(0, paper(40, 30), QString());
    PaperItem *item = g_currentScene->paperItem();
    const double zoom = item->zoomfactor();

    PaperParams changed = paper(62.5, 41, 90);
    changed.colcount = 3;
    changed.colspacing = 4;
    changed.horoffset = -2;
    changed.veroffset = 5;
    changed.moreselect = true;
    changed.shapeindex = 2;
    // A value the fit must not return, so that the check below can tell a refit from a copied
    // zoom.
    changed.zoomfactor = 7.0;
    w.applyPaperProperties(changed);

    QCOMPARE(item->w(), 62.5);
    QCOMPARE(item->h(), 41.0);
    QCOMPARE(item->colcount(), 3);
    QCOMPARE(item->colspacing(), 4);
    QCOMPARE(item->horoffset(), -2);
    QCOMPARE(item->veroffset(), 5);
    QVERIFY(item->moreselect());
    QCOMPARE(item->shapeindex(), 2);
    // Neither the record's rotation nor its zoom is applied: the paper is
    // refitted for the new size instead.
    QCOMPARE(item->rotate(), 0);
    // The fit is computed with the record's rotation of 90 even though the item itself stays at 0.
    QCOMPARE(item->zoomfactor(), w.calcFitZoom(62.5, 41, 90));
    QVERIFY(item->zoomfactor() != zoom);
    QCOMPARE(g_currentScene->sceneRect().size(),
             QSizeF(20 * UnitConversion::mmToPxUnzoomed(62.5), 20 * UnitConversion::mmToPxUnzoomed(41)));

    // The values become the next new label's defaults, also on disk.
    QCOMPARE(g_paperWidth, 62.5);
    QCOMPARE(g_paperHeight, 41.0);
    QCOMPARE(g_paperColCount, 3);
    QCOMPARE(g_paperShapeIndex, 2);
    QVERIFY(g_paperMoreSelect);
    QVERIFY(QFile::exists(config));
    // Removes the saved values again so that they do not stay on disk as defaults.
    QFile::remove(config);

    // Rotation has its own call, which updates the item, refits the zoom and turns the view
    // together.
    w.setPaperRotation(item, 90);
    QCOMPARE(item->rotate(), 90);
    QCOMPARE(item->zoomfactor(), w.calcFitZoom(62.5, 41, 90));
    auto *view = qobject_cast<QGraphicsView *>(w.centerWidget()->tabWidget()->currentWidget());
    QCOMPARE(view->transform().map(QPointF(1, 0)).y(), 1.0);
    w.setPaperRotation(item, 0);
    // An identity transform shows that the rotation is set outright and not added to the last one,
    // and that the view carries no scale: the zoom lives in the paper item.
    QVERIFY(view->transform().isIdentity());
}

void TestMainWidget::zoomFit()
{
    MainWidget &w = *m_window;
    // Without a document the command has nothing to act on.
    w.action_zoomfit_triggered();

    w.createLabelTab(0, paper(40, 30), QString());
    PaperItem *item = g_currentScene->paperItem();
    // Moves away from the fitted zoom first; otherwise the command could do nothing and still
    // pass.
    g_currentScene->zoomItems(item->zoomfactor(), 0.7);
    QCOMPARE(item->zoomfactor(), 0.7);
    w.action_zoomfit_triggered();
    QCOMPARE(item->zoomfactor(), w.calcFitZoom(40, 30, 0));
}

void TestMainWidget::fitZoom_data()
{
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<int>("rotate");
    QTest::newRow("landscape") << 40.0 << 30.0 << 0;
    QTest::newRow("turned") << 40.0 << 30.0 << 90;
    QTest::newRow("tall") << 20.0 << 150.0 << 0;
    // The zero rows guard against dividing by an empty side; only a positive, finite zoom is asked
    // of them.
    QTest::newRow("zero width") << 0.0 << 30.0 << 0;
    QTest::newRow("zero size") << 0.0 << 0.0 << 0;
    // Needs a tiny zoom, which must still stay above zero.
    QTest::newRow("huge") << 1e9 << 1e9 << 0;
}

void TestMainWidget::fitZoom()
{
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(int, rotate);
    MainWidget &window = *m_window;
    // A document makes the property area visible, so no room is reserved for it.
    window.createLabelTab(0, paper(40, 30), QString());
    // Lets the layout settle, since the fit is measured against the current size of the tab area.
    QCoreApplication::processEvents();
    const CenterTabWidget *tabs = window.centerWidget()->tabWidget();
    // Confirms that the property area really takes up part of the width before the limits below
    // rely on it.
    QVERIFY(window.centerWidget()->width() != tabs->width());

    const double zoom = window.calcFitZoom(w, h, rotate);
    QVERIFY(zoom > 0);
    QVERIFY(std::isfinite(zoom));
    if (w > 0 && h > 0) {
        double wPx = UnitConversion::mmToPxUnzoomed(w);
        double hPx = UnitConversion::mmToPxUnzoomed(h);
        // Turned paper swaps its sides: 40 by 30 mm must fit as 30 wide and 40 high.
        if (rotate)
            std::swap(wPx, hPx);
        // The label fits with the margin on one side and within it on the other.
        QVERIFY(wPx * zoom <= tabs->width() - 100 + 1e-6);
        // A total of 100 pixels is kept free in each direction; 1e-6 only absorbs floating-point
        // rounding.
        QVERIFY(hPx * zoom <= tabs->height() - 100 + 1e-6);
        // At least one side has to reach its limit exactly. Without this check any zoom that is
        // too small would pass.
        QVERIFY(qFuzzyCompare(wPx * zoom, tabs->width() - 100.0)
                || qFuzzyCompare(hPx * zoom, tabs->height() - 100.0));
    }
}

void TestMainWidget::styleSheetLoading_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("expected");
    // The font name is stored as raw UTF-8 bytes, so reading the file in some other encoding would
    // give a different string.
    QTest::newRow("utf-8 text") << QByteArray("QLabel{font-family:\"\xe5\xbe\xae\xe8\xbd\xaf\xe9\x9b\x85\xe9\xbb\x91\";}")
                                << true << QStringLiteral("QLabel{font-family:\"微软雅黑\";}");
    // A missing file must leave the application with an empty style sheet.
    QTest::newRow("missing file") << QByteArray() << false << QString();
}

void TestMainWidget::styleSheetLoading()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, present);
    QFETCH(QString, expected);
    // The style sheet belongs to the whole application, so it is kept here and restored at the
    // end.
    const QString saved = qApp->styleSheet();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.qss"));
    if (present) {
        // The file lives only in this block, so it is flushed and closed before loadStyleSheet()
        // opens it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Starts from a sheet that is not empty, so the missing-file row can tell a cleared sheet from
    // one left untouched.
    qApp->setStyleSheet(QStringLiteral("QWidget{}"));
    loadStyleSheet(path);
    QCOMPARE(qApp->styleSheet(), expected);
    qApp->setStyleSheet(saved);
}

void TestMainWidget::styleSheetPicturesExist()
{
    QFile sheet(QStringLiteral(":/qss/default.qss"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(sheet.readAll());
    // Captures the text between the parentheses of each url(...). Quotes are not stripped, so a
    // quoted path would fail the picture check.
    QRegularExpressionMatchIterator urls = QRegularExpression(QStringLiteral("url\\(([^)]*)\\)")).globalMatch(text);
    int pictures = 0;
    while (urls.hasNext()) {
        const QString path = urls.next().captured(1).trimmed();
        // QImage is null both when the file is missing and when it cannot be decoded.
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
        ++pictures;
    }
    // Without any match the loop checks nothing, so an empty result must count as a failure.
    QVERIFY(pictures > 0);
}

void TestMainWidget::propertyWidgetSwap()
{
    CenterWidget center;
    QStackedWidget *stack = center.propertyStack();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->currentWidget(), center.nullPropertyWidget());
    QCOMPARE(stack->maximumWidth(), 290);

    QPointer<QWidget> panel = new QWidget;
    center.setPropertyWidget(panel);
    // The count stays at 1 because the old panel is taken out of the stack, not merely covered by
    // the new one.
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->currentWidget(), panel.data());

    center.setPropertyWidget(nullptr);
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->currentWidget(), center.nullPropertyWidget());
    // Swapping a panel out does not delete it; whoever created it still has to, as the next line
    // does.
    QVERIFY(panel);
    delete panel;

    // The same empty-selection panel comes back every time.
    NullProWidget *empty = center.nullPropertyWidget();
    center.setPropertyWidget(nullptr);
    center.setPropertyWidget(nullptr);
    QCOMPARE(stack->currentWidget(), empty);
    QCOMPARE(stack->count(), 1);
}

void TestMainWidget::collapseArrow()
{
    CenterWidget center;
    center.resize(1200, 600);
    center.show();
    // The splitter only has real widths once the window is shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&center));
    center.setPropertyWidget(nullptr);
    QCoreApplication::processEvents();

    SplitterHandle *handle = center.splitter()->lastHandle();
    QVERIFY(handle);
    QToolButton *arrow = handle->button();
    const QString left = QStringLiteral(":/pcicon/other/leftArrow.png");
    const QString right = QStringLiteral(":/pcicon/other/rightArrow.png");
    // The arrow's state can be read from the picture named in its style sheet: left while the area
    // is open, right once a click has collapsed it.
    QVERIFY(arrow->styleSheet().contains(left));
    QVERIFY(center.propertyStack()->width() > 0);

    QTest::mouseClick(arrow, Qt::LeftButton);
    // The new sizes are read only after pending layout events have run.
    QCoreApplication::processEvents();
    QCOMPARE(center.propertyStack()->width(), 0);
    QVERIFY(arrow->styleSheet().contains(right));

    QTest::mouseClick(arrow, Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(center.propertyStack()->width() > 0);
    QVERIFY(arrow->styleSheet().contains(left));

    // A new panel re-opens the area but leaves the arrow as the user set it,
    // so the next click collapses again.
    QTest::mouseClick(arrow, Qt::LeftButton);
    QCoreApplication::processEvents();
    center.setPropertyWidget(nullptr);
    QCoreApplication::processEvents();
    QVERIFY(center.propertyStack()->width() > 0);
    // The area is open again while the arrow still points right, so from here on the picture no
    // longer tells whether it is collapsed.
    QVERIFY(arrow->styleSheet().contains(right));
    QTest::mouseClick(arrow, Qt::LeftButton);
    QCoreApplication::processEvents();
    // The click collapses although the arrow pointed right, so its effect depends on the real
    // width and not on the picture.
    QCOMPARE(center.propertyStack()->width(), 0);
}


// The icon picker's view goes with the window that adopted it; a window built
// after that must get a view of its own, not the dead one.
void TestMainWidget::laterWindowGetsItsOwnPicker()
{
    QPointer<QWebView> first = LoadFontIconJS::instance()->webView;
    QVERIFY(first);
    QCOMPARE(first->parentWidget(), m_window);

    {
        // Building a window makes the shared loader hold a fresh view, which becomes that window's
        // child; the first window keeps its own.
        auto *other = new MainWidget;
        QPointer<QWebView> second = LoadFontIconJS::instance()->webView;
        QCOMPARE(second->parentWidget(), other);
        QVERIFY(second->isHidden());
        delete other;
        // The view is destroyed with its parent window, which leaves the loader without a usable
        // one until the next window is built.
        QVERIFY(!second);
    }
    auto *later = new MainWidget;
    QWebView *view = LoadFontIconJS::instance()->webView;
    QVERIFY(view);
    QCOMPARE(view->parentWidget(), later);
    // Also destroys the view, so the plain pointer above must not be used after this.
    delete later;
    // Both extra windows are gone, so the global is pointed at the fixture's window again for
    // whatever runs next.
    g_mainWidget = m_window;
}

void TestMainWidget::dataManagerOwnedByWindows()
{
    // The first window made the program's one table; a second one shares it
    // instead of replacing it.
    QPointer<DataManager> shared = g_dataManager;
    QVERIFY(shared);
    // Ownership is the QObject parent link: the table would be destroyed along with this window
    // unless it is given another parent first.
    QCOMPARE(shared->parent(), m_window);
    auto *second = new MainWidget;
    QCOMPARE(g_dataManager, shared.data());

    // The table passes to the window still open when its owner goes, and is
    // freed with the last one.
    m_fixture.finish();
    // Finishing the fixture destroyed the window, so the old pointer is dropped until there is a
    // new one.
    m_window = nullptr;
    QVERIFY(shared);
    QCOMPARE(g_dataManager, shared.data());
    // The same table has been moved to the second window, so pointers to it held elsewhere stay
    // valid.
    QCOMPARE(shared->parent(), second);
    delete second;
    QVERIFY(!shared);
    // The global has to be cleared together with the table, or the next window would take a dead
    // one for the shared table.
    QVERIFY(!g_dataManager);

    // A window made afterwards has a table of its own again.
    QVERIFY(m_fixture.start(QSize(1400, 800)));
    // cleanup() runs right after this test and uses m_window, so it must already point to the
    // restarted window.
    m_window = m_fixture.window();
    QVERIFY(g_dataManager);
    QCOMPARE(g_dataManager->parent(), m_window);
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestMainWidget)
#include "tst_mainwidget.moc"
