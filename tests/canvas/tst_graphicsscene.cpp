/*
 * Drives a document scene with synthetic mouse events, property signals and menu requests, and
 * checks what the scene, its elements and the main window show afterwards. Each test gets a fresh
 * scene from init() and loses it in cleanup(), while one main window is made on first use and kept
 * for the run. Two globals link scene and window: cleanup() resets g_currentScene, and the tests
 * that set g_mainWidget clear it themselves. Most mouse events go straight to the scene; the
 * rubber band test sends them through a view, since the view draws the band.
 */
#include <QAction>
#include <QApplication>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include "../items/support/testelement.h"
#include "items/itemfactory.h"
#include "properties/itemmanager.h"
#include "properties/itemprowidget.h"
#include "properties/nullprowidget.h"
#include "shell/centerwidget.h"
#include "shell/mainwidget.h"

namespace {
// Places a TestElement at the press and gives it its size at the release, as
// the element factories do.
class TestFactory : public ItemFactory
{
public:
    // The optional flag is set by the destructor, so a test can see when the scene deletes the
    // factory. It must outlive the factory.
    TestFactory(PaperItem *paper, bool *destroyed = nullptr) : m_paper(paper), m_destroyed(destroyed) {}
    ~TestFactory() override
    {
        if (m_destroyed)
            *m_destroyed = true;
    }
    // Called on the press. The element is a child of the paper from this moment, before it has its
    // size.
    void createItemAt(QGraphicsSceneMouseEvent *event) override
    {
        m_creating = new TestElement(m_paper);
        m_creating->setItemtype(BaseItem::Rectangle);
        // The paper sits at the scene's origin, so taking off the top left corner of its bounds
        // turns a scene position into one measured from that corner. A press at corner + (40, 50)
        // gives the element position (40, 50).
        m_creating->setPos(event->scenePos() - m_paper->boundingRect().topLeft());
        ++presses;
    }
    // Called on the release. A release without a preceding press is counted but finishes nothing.
    void finishItem(QGraphicsSceneMouseEvent *) override
    {
        if (m_creating) {
            m_creating->setW(30);
            m_creating->setH(20);
            made << m_creating;
        }
        // Forgets the element, so that a second release cannot resize it or list it twice.
        m_creating = nullptr;
        ++releases;
    }
    int presses = 0;
    int releases = 0;
    // The finished elements in order of creation. They belong to the paper, and the list does not
    // delete them.
    QList<TestElement *> made;

private:
    PaperItem *m_paper;
    bool *m_destroyed;
    TestElement *m_creating = nullptr;
};

// Stands in for the property panel: its signals reach the scene the way the
// panel's are connected, signal to signal.
class PanelSignals : public QObject
{
    Q_OBJECT
signals:
    void boolValueChanged(const char *key, bool value);
    void intValueChanged(const char *key, int value);
    void doubleValueChanged(const char *key, double value);
    void stringValueChanged(const char *key, const QString &value);
    void stringListValueChanged(const char *key, QStringList value);
};

// Builds a mouse event as the scene would get it from a view. With the left button, a press has it
// as both the cause and a held button, a move has no cause but the button held, and a release has
// the cause with nothing held.
void sendMouse(QGraphicsScene *scene, QEvent::Type type, const QPointF &scenePos,
               Qt::MouseButton button = Qt::LeftButton)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(scenePos);
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    // Delivered at once and not queued, so callers can check the effect on the next line.
    QApplication::sendEvent(scene, &event);
}

// Sends the event through the viewport, so the view's own handling, such as the rubber band, takes
// part. The caller passes the buttons that are held after the event, which is none for a release.
void sendViewMouse(QGraphicsView *view, QEvent::Type type, const QPointF &scenePos, Qt::MouseButtons buttons)
{
    // Widget positions are whole pixels, so the scene position is rounded. The tests keep clear of
    // edges by more than that where it matters.
    const QPoint at = view->mapFromScene(scenePos);
    QMouseEvent event(type, at, view->viewport()->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &event);
}

// Separators become "-", so comparing the list also fixes where the groups are divided. A sub-menu
// appears as its title, without its own entries.
QStringList visibleEntries(QMenu *menu)
{
    QStringList entries;
    for (QAction *action : menu->actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return entries;
}

// Searches depth first and returns the first action with exactly this text, or null. The title of
// a sub-menu is tried before its contents, and "Align" does not match "Top Align".
QAction *entry(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (action->menu())
            if (QAction *inner = entry(action->menu(), text))
                return inner;
    }
    return nullptr;
}
}

// Tests of the scene on its own, with views, and with the program's main window. Those with the
// window register it in g_mainWidget for their own duration.
class TestGraphicsScene : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void construction();
    void createPaper();
    void ownsWhatItHolds();
    void truncatedString_data();
    void truncatedString();
    void modesSwitchDragMode();
    void selectionQueries();
    void mousePositionFromPaperCorner_data();
    void mousePositionFromPaperCorner();
    void releaseEmitsItemCreated();
    void insertModeCreatesOneElement();
    void insertModeWithoutFactory();
    void mainWindowDeselectsEveryDocument();
    void rubberBandDefersToRelease();
    void emptySelectionPanelWaitsForRelease();
    void relaysReachSelectedElements();
    void contextMenuWithoutSelection();
    void contextMenuWithSelection_data();
    void contextMenuWithSelection();
    void contextMenuEndsPress();

private:
    // One main window for the whole run, as in the program.
    MainWidget *mainWindow();

    // The scene of the running test, owned here and null between tests.
    GraphicsScene *m_scene = nullptr;
    // A widget must be gone before the application object. QTEST_MAIN creates the test object
    // after the application and so destroys it, and this window with it, first.
    QScopedPointer<MainWidget> m_window;
};

// Makes the window when the first test asks for it, so a run of the other tests alone never builds
// it.
MainWidget *TestGraphicsScene::mainWindow()
{
    if (!m_window)
        m_window.reset(new MainWidget);
    return m_window.data();
}

void TestGraphicsScene::init()
{
    m_scene = makeDocumentScene();
}

// Runs after each test, including failed ones. Views and factories that a test made are already
// gone or go with the scene.
void TestGraphicsScene::cleanup()
{
    delete m_scene;
    m_scene = nullptr;
    g_currentScene = nullptr;
}

// Uses a bare scene and not the prepared one from init(), which already has a paper.
void TestGraphicsScene::construction()
{
    GraphicsScene scene;
    QVERIFY(!scene.parent());
    QVERIFY(!scene.paperItem());
    QVERIFY(scene.undoStack());
    // As a child of the scene the stack is deleted with it.
    QCOMPARE(scene.undoStack()->parent(), &scene);
    QCOMPARE(scene.undoStack()->count(), 0);
    QCOMPARE(scene.mode(), 0);
    QCOMPARE(scene.insertType(), 0);
    QCOMPARE(scene.pasteOffset(), QPointF(0, 0));
    QVERIFY(!scene.pasteAvailable());
    QVERIFY(!scene.isMouseHeld());
    QVERIFY(scene.itemFactories().isEmpty());
    QVERIFY(!scene.contextMenu());
}

void TestGraphicsScene::createPaper()
{
    PaperItem *paper = m_scene->paperItem();
    QVERIFY(paper);
    QCOMPARE(paper->scene(), m_scene);
    QVERIFY(!paper->parentItem());
    // The tests here use the top left of the paper's bounding rectangle as a scene position
    // without mapping it. That holds because the paper itself is at the origin.
    QCOMPARE(paper->pos(), QPointF(0, 0));
    QCOMPARE(paper->w(), 25.4);
    QCOMPARE(paper->attributeNames().size(), 10);
}

// Uses a scene of its own, because it deletes it in the middle of the test and cleanup() deletes
// the other one.
void TestGraphicsScene::ownsWhatItHolds()
{
    GraphicsScene *scene = makeDocumentScene();
    bool firstGone = false;
    bool secondGone = false;
    scene->setItemFactory(BaseItem::Text, new TestFactory(scene->paperItem(), &firstGone));
    // A second factory for the same type replaces the first, and the scene deletes the old one at
    // once.
    scene->setItemFactory(BaseItem::Text, new TestFactory(scene->paperItem(), &secondGone));
    QVERIFY(firstGone); // replaced
    QCOMPARE(scene->itemFactories().keys(), QList<int>{BaseItem::Text});
    // The guarded pointers turn null when their objects are deleted, which the checks after the
    // delete rely on.
    QPointer<TestElement> element = addElement(scene, BaseItem::Rectangle, QRectF(0, 0, 10, 10));
    QPointer<QUndoStack> stack = scene->undoStack();
    scene->buildContextMenu();
    // The menu has no parent object, so the scene itself must delete it.
    QPointer<QMenu> menu = scene->contextMenu();
    QVERIFY(menu);
    // The scene must be the current one here, or the last check would not show that its destructor
    // clears the global.
    QCOMPARE(g_currentScene, scene);
    delete scene;
    QVERIFY(secondGone);
    QVERIFY(!element);
    QVERIFY(!stack);
    QVERIFY(!menu);
    QVERIFY(!g_currentScene); // no dangling current document
}

// The value is first written with six significant digits in fixed notation, then the digits after
// the point are cut to the count. Cutting does not round: 12.3456 with count 2 gives 12.34.
void TestGraphicsScene::truncatedString_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two decimals") << 12.3456 << 2 << "12.34";
    QTest::newRow("no rounding") << 3.14159 << 3 << "3.141";
    QTest::newRow("whole number") << 5.0 << 2 << "5";
    QTest::newRow("whole number, any count") << 7.0 << 9 << "7";
    // With a count of 0 the digits go but the point stays.
    QTest::newRow("point kept") << 0.1 << 0 << "0.";
    QTest::newRow("half, count 0") << 2.5 << 0 << "2.";
    // The rounding to six digits comes first: 1.23456789 becomes 1.23457, and a count of 8 has
    // nothing more to cut.
    QTest::newRow("six significant digits") << 1.23456789 << 8 << "1.23457";
    QTest::newRow("negative") << -2.75 << 1 << "-2.7";
    QTest::newRow("zero") << 0.0 << 2 << "0";
    QTest::newRow("small, fixed notation") << 0.0000012 << 8 << "0.0000012";
    QTest::newRow("small, cut") << 0.0000012 << 3 << "0.000";
    // Six digits of 1234567 are 123457, and the last place is filled with a zero, giving 1234570
    // and no exponent.
    QTest::newRow("large, fixed notation") << 1234567.0 << 2 << "1234570";
    // Rounding to six digits leaves 123457 without a point, so there is no fraction to cut.
    QTest::newRow("large with fraction") << 123456.7 << 2 << "123457";
}

void TestGraphicsScene::truncatedString()
{
    QFETCH(double, x);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(toTruncatedString(x, count), expected);
}

// Mode 1 switches the view's rubber band off, and modes 0 and 7 switch it on.
void TestGraphicsScene::modesSwitchDragMode()
{
    // A scene without a view only keeps the mode.
    m_scene->setMode(1);
    QCOMPARE(m_scene->mode(), 1);

    QGraphicsView view(m_scene);
    // Set again although the mode is already 1, since the first call had no view to change. An
    // unchanged value must still reach the view.
    m_scene->setMode(1);
    QCOMPARE(view.dragMode(), QGraphicsView::NoDrag);
    m_scene->setMode(0);
    QCOMPARE(view.dragMode(), QGraphicsView::RubberBandDrag);
    m_scene->setMode(7);
    QCOMPARE(m_scene->mode(), 7);
    QCOMPARE(view.dragMode(), QGraphicsView::RubberBandDrag);
    m_scene->setInsertType(BaseItem::Barcode);
    QCOMPARE(m_scene->insertType(), int(BaseItem::Barcode));
}

void TestGraphicsScene::selectionQueries()
{
    // With nothing selected the bounds are a rectangle of zeros.
    QCOMPARE(m_scene->selectionBoundingRect(), QRectF(0, 0, 0, 0));
    QVERIFY(m_scene->selectedUnlockedItems().isEmpty());

    TestElement *a = addElement(m_scene, BaseItem::Rectangle, QRectF(10, 20, 30, 40));
    TestElement *locked = addElement(m_scene, BaseItem::Rectangle, QRectF(50, 5, 10, 10));
    TestElement *b = addElement(m_scene, BaseItem::Line, QRectF(0, 70, 20, 5));
    locked->setLock(true);

    a->setSelected(true);
    // Bounds are in scene coordinates, and element positions count from the paper's corner at
    // (969, 969) here. The element at (10, 20) therefore starts at (979, 989).
    QCOMPARE(m_scene->selectionBoundingRect(), QRectF(979, 989, 30, 40));

    locked->setSelected(true);
    b->setSelected(true);
    const QList<BaseItem *> unlocked = m_scene->selectedUnlockedItems();
    QCOMPARE(unlocked.size(), 2);
    QVERIFY(!unlocked.contains(locked));
    // The geometries leave out locked elements too, and come in the same order as the unlocked
    // elements, so the two lists can be compared by index.
    const QList<QRectF> geometries = m_scene->selectedItemGeometries();
    QCOMPARE(geometries.size(), unlocked.size());
    for (int i = 0; i < unlocked.size(); ++i)
        QCOMPARE(geometries.at(i), QRectF(unlocked.at(i)->pos(), QSizeF(unlocked.at(i)->w(), unlocked.at(i)->h())));
    // The bounds include locked elements.
    QCOMPARE(m_scene->selectionBoundingRect(), QRectF(969, 974, 60, 70));
}

void TestGraphicsScene::mousePositionFromPaperCorner_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("zoom 1") << 1.0;
    QTest::newRow("zoom 2.5") << 2.5;
}

// The reported position counts from the paper's corner in scene units. Zoom does not scale it:
// 12.5 stays 12.5 at zoom 2.5. Positions left of or above the corner are negative.
void TestGraphicsScene::mousePositionFromPaperCorner()
{
    QFETCH(double, zoom);
    m_scene->paperItem()->setZoomfactor(zoom);
    QSignalSpy spy(m_scene, &GraphicsScene::mouseMovePosSignal);
    // Read after the zoom is set, as the bounds of the paper may change with it.
    const QPointF corner = m_scene->paperItem()->boundingRect().topLeft();
    sendMouse(m_scene, QEvent::GraphicsSceneMouseMove, corner);
    sendMouse(m_scene, QEvent::GraphicsSceneMouseMove, corner + QPointF(12.5, -3));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).first().toPointF(), QPointF(0, 0));
    QCOMPARE(spy.at(1).first().toPointF(), QPointF(12.5, -3));
}

// The signal follows a release even outside insert mode, where no element was made. A receiver
// cannot conclude from it that there is a new one.
void TestGraphicsScene::releaseEmitsItemCreated()
{
    QSignalSpy created(m_scene, &GraphicsScene::itemCreated);
    sendMouse(m_scene, QEvent::GraphicsSceneMousePress, QPointF(10, 10));
    QVERIFY(m_scene->isMouseHeld());
    QCOMPARE(created.count(), 0);
    sendMouse(m_scene, QEvent::GraphicsSceneMouseRelease, QPointF(10, 10));
    QVERIFY(!m_scene->isMouseHeld());
    QCOMPARE(created.count(), 1);
}

void TestGraphicsScene::insertModeCreatesOneElement()
{
    QGraphicsView view(m_scene);
    // The scene owns the factory from the next line on. The test keeps the pointer to read the
    // counters.
    auto *factory = new TestFactory(m_scene->paperItem());
    m_scene->setItemFactory(BaseItem::Text, factory);
    TestElement *existing = addElement(m_scene, BaseItem::Rectangle, QRectF(0, 0, 10, 10));
    existing->setSelected(true);
    const int childrenBefore = m_scene->paperItem()->childItems().size();

    m_scene->setMode(1);
    m_scene->setInsertType(BaseItem::Text);
    // Set by hand so that the return to the arrow after the release can be seen.
    view.viewport()->setCursor(Qt::CrossCursor);
    QSignalSpy created(m_scene, &GraphicsScene::itemCreated);

    const QPointF at = m_scene->paperItem()->boundingRect().topLeft() + QPointF(40, 50);
    sendMouse(m_scene, QEvent::GraphicsSceneMousePress, at);
    QCOMPARE(factory->presses, 1);
    QVERIFY(!existing->isSelected());
    // The element is on the paper from the press on, not just from the release.
    QCOMPARE(m_scene->paperItem()->childItems().size(), childrenBefore + 1);
    // The press starts the element and selects nothing itself.
    QVERIFY(m_scene->selectedItems().isEmpty());

    sendMouse(m_scene, QEvent::GraphicsSceneMouseRelease, at);
    QCOMPARE(factory->releases, 1);
    QCOMPARE(created.count(), 1);
    QCOMPARE(factory->made.size(), 1);
    QCOMPARE(factory->made.first()->pos(), QPointF(40, 50));
    // One press and release makes one element. After that the mode and the type return to 0, and
    // the view gets its rubber band back.
    QCOMPARE(m_scene->mode(), 0);
    QCOMPARE(m_scene->insertType(), 0);
    QCOMPARE(view.dragMode(), QGraphicsView::RubberBandDrag);
    QCOMPARE(view.viewport()->cursor().shape(), Qt::ArrowCursor);
}

// In insert mode with no factory for the type, a click makes nothing, keeps the selection and
// leaves the mode and type set. The release still emits itemCreated.
void TestGraphicsScene::insertModeWithoutFactory()
{
    TestElement *existing = addElement(m_scene, BaseItem::Rectangle, QRectF(0, 0, 10, 10));
    existing->setSelected(true);
    m_scene->setMode(1);
    m_scene->setInsertType(BaseItem::QRCode);
    QSignalSpy created(m_scene, &GraphicsScene::itemCreated);
    // The point lies on the existing element, so an ordinary click there would have been handled
    // as a selection.
    const QPointF at = m_scene->paperItem()->boundingRect().topLeft() + QPointF(5, 5);
    sendMouse(m_scene, QEvent::GraphicsSceneMousePress, at);
    sendMouse(m_scene, QEvent::GraphicsSceneMouseRelease, at);
    QVERIFY(existing->isSelected());
    QCOMPARE(m_scene->paperItem()->childItems().size(), 1);
    QCOMPARE(m_scene->mode(), 1);
    QCOMPARE(m_scene->insertType(), int(BaseItem::QRCode));
    QCOMPARE(created.count(), 1);
}

void TestGraphicsScene::mainWindowDeselectsEveryDocument()
{
    // With a main window registered, starting an element clears the selection in the other
    // document too and not just in the scene that got the press.
    g_mainWidget = mainWindow();
    g_currentScene = m_scene;
    TestElement *here = addElement(m_scene, BaseItem::Rectangle, QRectF(0, 0, 10, 10));
    QScopedPointer<GraphicsScene> other(makeDocumentScene());
    TestElement *there = addElement(other.data(), BaseItem::Rectangle, QRectF(0, 0, 10, 10));
    here->setSelected(true);
    there->setSelected(true);

    // Starting an element in one document clears the selection of all of
    // them through the main window.
    auto *factory = new TestFactory(m_scene->paperItem());
    m_scene->setItemFactory(BaseItem::Rectangle, factory);
    m_scene->setMode(1);
    m_scene->setInsertType(BaseItem::Rectangle);
    // About 31 past the paper's corner in both directions, so the press does not touch the element
    // at 0 to 10.
    sendMouse(m_scene, QEvent::GraphicsSceneMousePress, QPointF(1000, 1000));
    QVERIFY(!here->isSelected());
    QVERIFY(!there->isSelected());
    sendMouse(m_scene, QEvent::GraphicsSceneMouseRelease, QPointF(1000, 1000));
    QCOMPARE(factory->made.size(), 1);

    // The window outlives this test, and cleanup() does not reset this pointer. The tests that
    // follow expect to run without a main window unless they set it.
    g_mainWidget = nullptr;
}

void TestGraphicsScene::rubberBandDefersToRelease()
{
    QGraphicsView view(m_scene);
    view.resize(400, 400);
    view.setDragMode(QGraphicsView::RubberBandDrag);
    view.centerOn(m_scene->paperItem());
    view.show();
    // The band is driven by events to a real viewport, so the view must be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The elements cover 10 to 25, 35 to 50 and 60 to 75 across, and 10 to 25 down.
    for (int i = 0; i < 3; ++i)
        addElement(m_scene, BaseItem::Rectangle, QRectF(10 + 25 * i, 10, 15, 15));

    // Notes at each selection change whether the scene regards the button as held at that moment.
    QList<bool> heldAtChange;
    const QMetaObject::Connection watch = connect(m_scene, &QGraphicsScene::selectionChanged, this,
                                                  [&] { heldAtChange << m_scene->isMouseHeld(); });
    const QPointF corner = m_scene->paperItem()->boundingRect().topLeft();
    // Starts at (2, 2), beside all the elements, so the press opens a band and does not grab an
    // element.
    sendViewMouse(&view, QEvent::MouseButtonPress, corner + QPointF(2, 2), Qt::LeftButton);
    // The band's right edge goes to 26, 50, 74 and 98. The first three steps each reach one more
    // element, which accounts for the three or more changes expected below.
    for (int step = 1; step <= 4; ++step)
        sendViewMouse(&view, QEvent::MouseMove, corner + QPointF(2 + 24 * step, 40), Qt::LeftButton);
    QVERIFY(m_scene->isMouseHeld());
    QCOMPARE(m_scene->selectedItems().size(), 3);
    sendViewMouse(&view, QEvent::MouseButtonRelease, corner + QPointF(98, 40), Qt::NoButton);

    QVERIFY(!m_scene->isMouseHeld());
    QCOMPARE(m_scene->selectedItems().size(), 3);
    // Every intermediate change happened while the button was held, so the
    // panel waited for the release.
    QVERIFY(heldAtChange.size() >= 3);
    QVERIFY(!heldAtChange.contains(false));
    // The scene outlives this function, but the list does not. A selection change while the scene
    // is being deleted would otherwise write to a list that is gone.
    disconnect(watch);
}

void TestGraphicsScene::emptySelectionPanelWaitsForRelease()
{
    MainWidget &window = *mainWindow();
    g_mainWidget = &window;
    // The window's panel follows the current scene, so both globals are set before anything is
    // selected.
    g_currentScene = m_scene;
    QStackedWidget *stack = window.centerWidget()->propertyStack();
    TestElement *element = addElement(m_scene, BaseItem::Rectangle, QRectF(10, 10, 20, 20));
    // Selecting shows the element's panel at once.
    element->setSelected(true);
    QWidget *panel = ItemManager::instance()->currentPanel;
    QCOMPARE(stack->currentWidget(), panel);

    // A press on empty canvas clears the selection while the button is held:
    // the panel stays until the release shows the empty-selection panel.
    sendMouse(m_scene, QEvent::GraphicsSceneMousePress, QPointF(5, 5));
    QVERIFY(m_scene->selectedItems().isEmpty());
    QCOMPARE(stack->currentWidget(), panel);
    sendMouse(m_scene, QEvent::GraphicsSceneMouseRelease, QPointF(5, 5));
    QCOMPARE(stack->currentWidget(), window.centerWidget()->nullPropertyWidget());

    // Without a held button the change shows at once.
    element->setSelected(true);
    QCOMPARE(stack->currentWidget(), ItemManager::instance()->currentPanel);
    // Clears the selection from code with no press before it, so there is no release to wait for.
    element->setSelected(false);
    QCOMPARE(stack->currentWidget(), window.centerWidget()->nullPropertyWidget());
    g_mainWidget = nullptr;
}

// Emits the five kinds of panel signal and checks that the scene both passes them on unchanged and
// applies them to the selected element, but not to the unselected one.
void TestGraphicsScene::relaysReachSelectedElements()
{
    PanelSignals panel;
    connect(&panel, SIGNAL(boolValueChanged(const char *, bool)), m_scene, SIGNAL(boolValueChanged(const char *, bool)));
    connect(&panel, SIGNAL(intValueChanged(const char *, int)), m_scene, SIGNAL(intValueChanged(const char *, int)));
    connect(&panel, SIGNAL(doubleValueChanged(const char *, double)), m_scene, SIGNAL(doubleValueChanged(const char *, double)));
    // The const reference on one side and the plain value on the other still match, because Qt
    // normalizes both to the same signature.
    connect(&panel, SIGNAL(stringValueChanged(const char *, const QString &)), m_scene, SIGNAL(stringValueChanged(const char *, QString)));
    connect(&panel, SIGNAL(stringListValueChanged(const char *, QStringList)), m_scene, SIGNAL(stringListValueChanged(const char *, QStringList)));
    // The key lives only while the signal is emitted, so the record copies it.
    QStringList relayed;
    // Turns each value into text, so that one list can hold all five kinds in the order they
    // arrive. Lists are joined with a bar, as in "text=a|b".
    const auto record = [&](const char *key, const QVariant &value) {
        const QString text = value.userType() == QMetaType::QStringList ? value.toStringList().join("|")
                                                                         : value.toString();
        relayed << QString::fromLatin1(key) + "=" + text;
    };
    connect(m_scene, &GraphicsScene::boolValueChanged, this, [&](const char *k, bool v) { record(k, v); });
    connect(m_scene, &GraphicsScene::intValueChanged, this, [&](const char *k, int v) { record(k, v); });
    connect(m_scene, &GraphicsScene::doubleValueChanged, this, [&](const char *k, double v) { record(k, v); });
    connect(m_scene, &GraphicsScene::stringValueChanged, this, [&](const char *k, QString v) { record(k, v); });
    connect(m_scene, &GraphicsScene::stringListValueChanged, this,
            [&](const char *k, QStringList v) { record(k, v); });

    TestElement *selected = addElement(m_scene, BaseItem::Rectangle, QRectF(0, 0, 10, 10));
    TestElement *other = addElement(m_scene, BaseItem::Rectangle, QRectF(0, 0, 10, 10));
    selected->setSelected(true);

    emit panel.boolValueChanged("lock", true);
    emit panel.intValueChanged("rotateposition", 5);
    emit panel.doubleValueChanged("t", 25.4);
    emit panel.stringValueChanged("w", QStringLiteral("40"));
    emit panel.stringListValueChanged("text", {"a", "b"});
    QCOMPARE(relayed, (QStringList{"lock=true", "rotateposition=5", "t=25.4", "w=40", "text=a|b"}));

    QVERIFY(selected->lock());
    QCOMPARE(selected->rotateposition(), 5);
    // The value 25.4 is in millimetres, one inch, and becomes 102 pixels at zoom 1. The width
    // below arrives as the text "40" and is stored as 40, without that scaling.
    QCOMPARE(selected->y(), 102.0);
    QCOMPARE(selected->w(), 40.0);
    QCOMPARE(selected->property("text").toStringList(), (QStringList{"a", "b"}));
    QVERIFY(!other->lock());
    QCOMPARE(other->y(), 0.0);
    QCOMPARE(other->w(), 10.0);
}

void TestGraphicsScene::contextMenuWithoutSelection()
{
    QMenu *menu = m_scene->buildContextMenu();
    QCOMPARE(menu->objectName(), QStringLiteral("m_contentMenu"));
    QCOMPARE(menu->width(), 160);
    QVERIFY(!menu->parent());
    QCOMPARE(visibleEntries(menu),
             (QStringList{"Select All", "-", "Paste", "-", "Fit", "-", "Label Setup", "-"}));
    // The scene starts with nothing to paste, so the entry is shown but disabled.
    QVERIFY(!entry(menu, "Paste")->isEnabled());
    QCOMPARE(entry(menu, "Paste")->shortcut(), QKeySequence("Ctrl+V"));
    for (QAction *action : menu->actions())
        QVERIFY(action->isSeparator() || !action->icon().isNull());

    m_scene->setPasteAvailable(true);
    // The menu is built anew after the flag changes, and contextMenu() then returns the new one.
    // The checks below use that and not the first menu.
    QMenu *rebuilt = m_scene->buildContextMenu();
    QCOMPARE(m_scene->contextMenu(), rebuilt);
    QVERIFY(entry(rebuilt, "Paste")->isEnabled());
}

// One locked element among the selected is enough for "Unlock". The layer entries need a single
// selected element, locked or not, and the two "Equal" entries are enabled with three but not with
// two.
void TestGraphicsScene::contextMenuWithSelection_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("lockOne");
    QTest::addColumn<QString>("lockText");
    QTest::addColumn<bool>("layer");
    QTest::addColumn<bool>("distribute");
    QTest::newRow("one") << 1 << false << "Lock" << true << false;
    QTest::newRow("one locked") << 1 << true << "Unlock" << true << false;
    QTest::newRow("locked and unlocked") << 2 << true << "Unlock" << false << false;
    QTest::newRow("three") << 3 << false << "Lock" << false << true;
}

void TestGraphicsScene::contextMenuWithSelection()
{
    QFETCH(int, count);
    QFETCH(bool, lockOne);
    QFETCH(QString, lockText);
    QFETCH(bool, layer);
    QFETCH(bool, distribute);
    for (int i = 0; i < count; ++i) {
        TestElement *element = addElement(m_scene, BaseItem::Rectangle, QRectF(10 * i, 0, 10, 10));
        element->setSelected(true);
        // Locks at most the first element, so the row with two has one of each kind.
        element->setLock(lockOne && i == 0);
    }
    QMenu *menu = m_scene->buildContextMenu();
    QCOMPARE(visibleEntries(menu),
             (QStringList{"Text Editor", "-", lockText, "-", "Group", "-", "Copy", "Cut", "Delete",
                          "Align", "Layer", "-", "Label Setup"}));
    QVERIFY(!entry(menu, "Text Editor")->isEnabled());
    QVERIFY(!entry(menu, "Group")->isEnabled());
    for (const char *text : {"Copy", "Cut", "Delete", "Align", "Label Setup"})
        QVERIFY2(entry(menu, text)->isEnabled(), text);
    QCOMPARE(entry(menu, lockText)->isEnabled(), true);

    QMenu *align = entry(menu, "Align")->menu();
    QCOMPARE(align->objectName(), QStringLiteral("m_alignmentMenu"));
    // The sub-menu is a child of the menu and is deleted with it.
    QCOMPARE(align->parent(), menu);
    QCOMPARE(visibleEntries(align),
             (QStringList{"Top Align", "Bottom Align", "Left Align", "Right Align", "Horizontal Align",
                          "Vertical Align", "Horizontal Equal", "Vertical Equal"}));
    // The first six alignments are enabled even for a single element; the last two depend on the
    // count.
    for (int i = 0; i < 6; ++i)
        QVERIFY(align->actions().at(i)->isEnabled());
    QCOMPARE(entry(menu, "Horizontal Equal")->isEnabled(), distribute);
    QCOMPARE(entry(menu, "Vertical Equal")->isEnabled(), distribute);

    // Every entry of the menu and its sub-menus shows its picture.
    for (QMenu *shown : {menu, entry(menu, "Align")->menu(), entry(menu, "Layer")->menu()}) {
        for (QAction *action : shown->actions())
            QVERIFY2(action->isSeparator() || !action->icon().isNull(), qPrintable(action->text()));
    }

    QMenu *layers = entry(menu, "Layer")->menu();
    QCOMPARE(layers->objectName(), QStringLiteral("m_levelMenu"));
    QCOMPARE(visibleEntries(layers),
             (QStringList{"Move To Top", "Move To Front", "Move To Next", "Move To Bottom"}));
    QCOMPARE(layers->isEnabled(), layer);
    for (QAction *action : layers->actions()) {
        // Checks the entries as well as the sub-menu itself, as both are to be disabled when
        // several elements are selected.
        QCOMPARE(action->isEnabled(), layer);
        QVERIFY(!action->isCheckable());
    }
}

void TestGraphicsScene::contextMenuEndsPress()
{
    TestElement *element = addElement(m_scene, BaseItem::Rectangle, QRectF(10, 10, 20, 20));
    // The centre of the element in scene coordinates, so the press and the menu request both land
    // on it.
    const QPointF on = element->mapToScene(element->itemRect().center());
    // On X11 the menu comes with the press, and the menu takes the release.
    sendMouse(m_scene, QEvent::GraphicsSceneMousePress, on, Qt::RightButton);
    QVERIFY(m_scene->isMouseHeld());

    // Showing the menu blocks in an event loop of its own. The timer is queued beforehand and
    // fires inside that loop to close the popup; without it the test would never get past
    // sendEvent().
    QTimer::singleShot(0, [] {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
    QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
    event.setScenePos(on);
    event.setReason(QGraphicsSceneContextMenuEvent::Mouse);
    QApplication::sendEvent(m_scene, &event);

    // No release was sent, so the menu request itself must have ended the press. Otherwise the
    // scene would go on waiting for a release that the menu had taken.
    QVERIFY(!m_scene->isMouseHeld());
    QVERIFY(m_scene->contextMenu());
    QVERIFY(event.isAccepted());
}

QTEST_MAIN(TestGraphicsScene)
#include "tst_graphicsscene.moc"
