// The commands as the main window sees them, on a real window and document
// tab: the paper commands go through the window, which refits the zoom and
// rescales the elements, and every command marks its document modified by
// enabling the window's Save command.

// Mouse input goes through the window system, so a move carries the buttons
// pressed before it, as it does for a real mouse.
#define QTEST_QPA_MOUSE_HANDLING
#include <QFile>
#include <QGraphicsView>
#include <QMetaProperty>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "canvas/stacking.h"
#include "canvas/undocommands.h"
#include "document/creationrecords.h"
#include "document/iomanager.h"
#include "items/constants.h"
#include "items/rectitem.h"
#include "shell/centertabwidget.h"
#include "shell/centerwidget.h"
#include "shell/maintitlewidget.h"
#include "shell/mainwidget.h"

namespace {

// The paper's ten label-setup values and the elements on it, bottom first,
// with their geometry, stacking value and lock.
QVariantMap documentState()
{
    QVariantMap state;
    PaperItem *paper = g_currentScene->paperItem();
    const QMetaObject *meta = paper->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        state.insert(QString::fromLatin1(meta->property(i).name()), meta->property(i).read(paper));
    int n = 0;
    for (QGraphicsItem *child : Stacking::stackingList(paper)) {
        auto *element = qobject_cast<BaseItem *>(child->toGraphicsObject());
        const QString prefix = QStringLiteral("element%1.").arg(n++);
        state.insert(prefix + QLatin1String("l"), element->x());
        state.insert(prefix + QLatin1String("t"), element->y());
        state.insert(prefix + QLatin1String("w"), element->w());
        state.insert(prefix + QLatin1String("h"), element->h());
        state.insert(prefix + QLatin1String("z"), element->zValue());
        state.insert(prefix + QLatin1String("lock"), element->lock());
    }
    return state;
}

QRectF geometryOf(const BaseItem *element)
{
    return QRectF(element->pos(), QSizeF(element->w(), element->h()));
}

RectItem *addRect(const QRectF &geometry)
{
    PaperItem *paper = g_currentScene->paperItem();
    RectItemParams rect;
    rect.l = geometry.x();
    rect.t = geometry.y();
    rect.w = geometry.width();
    rect.h = geometry.height();
    rect.zvalue = paper->childItems().size() + 1;
    auto *element = new RectItem(paper);
    element->applyItemParams(rect);
    return element;
}

QString difference(const QVariantMap &expected, const QVariantMap &actual)
{
    if (expected.keys() != actual.keys())
        return QStringLiteral("names differ");
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QVariant a = actual.value(it.key());
        const bool same = it.value().userType() == QMetaType::Double
            // Rescaling there and back divides and multiplies by the zooms.
            ? qAbs(it.value().toDouble() - a.toDouble()) <= 1e-9 * qMax(1.0, qAbs(a.toDouble()))
            : it.value() == a;
        if (!same)
            return QStringLiteral("%1: expected %2, got %3")
                .arg(it.key(), it.value().toString(), a.toString());
    }
    return QString();
}

PaperParams paramsOf(const PaperItem *paper)
{
    PaperParams p;
    p.w = paper->w();
    p.h = paper->h();
    p.colcount = paper->colcount();
    p.colspacing = paper->colspacing();
    p.horoffset = paper->horoffset();
    p.veroffset = paper->veroffset();
    p.moreselect = paper->moreselect();
    p.shapeindex = paper->shapeindex();
    p.rotate = paper->rotate();
    p.zoomfactor = paper->zoomfactor();
    return p;
}

}

class TestPaperUndoCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void paperPropertyUndoRedo();
    void paperRotateUndoRedo();
    void roundTripMarksTheDocument_data();
    void roundTripMarksTheDocument();
    void undoToOpenedStateKeepsSave();
    void noDragWhileViewCentres();

private:
    QGraphicsView *currentView() const
    {
        return qobject_cast<QGraphicsView *>(m_window->centerWidget()->tabWidget()->currentWidget());
    }
    bool saveEnabled() const { return m_window->form->mainTitleWidget->isSaveEnabled(); }
    QPoint viewPoint(const QPointF &scenePos) const { return currentView()->mapFromScene(scenePos); }
    // Hover, press, two moves and release in the current view, in scene pixels.
    void drag(const QPointF &from, const QPointF &by);
    // Carries out one edit of the kind on the current document the way the
    // command's callers do, and returns the command that records it.
    QUndoCommand *carryOut(const QString &kind);
    void push(QUndoCommand *command)
    {
        const QVariantMap before = documentState();
        g_currentScene->undoStack()->push(command);
        const QString diff = difference(before, documentState());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    MainWidget *m_window = nullptr;
};

void TestPaperUndoCommands::initTestCase()
{
    m_window = new MainWidget;
    g_mainWidget = m_window;
    m_window->resize(1400, 800);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestPaperUndoCommands::cleanupTestCase()
{
    g_mainWidget = nullptr;
    delete m_window;
    // Applying label-setup values stores them as the next label's defaults.
    QFile::remove(IOManager::configFilePath());
}

void TestPaperUndoCommands::init()
{
    PaperParams params;
    params.w = 40;
    params.h = 30;
    m_window->createLabelTab(0, params, QString());
    // Both stay above the minimum size on the larger label the paper edit
    // makes, so rescaling there and back gives them their sizes again.
    addRect(QRectF(12, 8, 40, 25));
    addRect(QRectF(60, 30, 30, 25));
}

void TestPaperUndoCommands::cleanup()
{
    // Removed without the close command: the edits left the document
    // modified, and the save question would wait for an answer.
    CenterTabWidget *tabs = m_window->centerWidget()->tabWidget();
    while (tabs->count() > 1)
        m_window->removeDocumentTab(tabs->count() - 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QUndoCommand *TestPaperUndoCommands::carryOut(const QString &kind)
{
    PaperItem *paper = g_currentScene->paperItem();
    QList<QGraphicsItem *> order = Stacking::stackingList(paper);
    auto *bottom = qobject_cast<BaseItem *>(order.first()->toGraphicsObject());
    if (kind == QLatin1String("create")) {
        RectItem *created = addRect(QRectF(5, 40, 30, 30));
        return new CreatePasteItemUndoCommand({created}, {int(created->zValue())});
    }
    if (kind == QLatin1String("delete")) {
        const int z = int(bottom->zValue());
        Stacking::takeOff(bottom);
        Stacking::renumberChildren(paper);
        return new CutDeleteItemUndoCommand({bottom}, {z});
    }
    if (kind == QLatin1String("level")) {
        order.move(0, order.size() - 1);
        Stacking::renumber(order);
        return new ItemLevelUndoCommand(bottom, 0, order.size() - 1);
    }
    if (kind == QLatin1String("move")) {
        const QRectF old = geometryOf(bottom);
        bottom->moveAndResize(6, -4, bottom->w() + 10, bottom->h());
        return new MoveItemsUndoCommand({bottom}, {old}, {geometryOf(bottom)});
    }
    if (kind == QLatin1String("property")) {
        bottom->setLock(true);
        return new ItemsPropertyValueUndoCommand({bottom}, QStringLiteral("lock"), {false}, {true});
    }
    if (kind == QLatin1String("paper")) {
        // As the label-setup dialog's save does it: new values with the old
        // rotation and zoom, applied, then recorded.
        const PaperParams oldParams = paramsOf(paper);
        PaperParams newParams = oldParams;
        newParams.w = 70;
        newParams.h = 50;
        newParams.colcount = 2;
        newParams.colspacing = 3;
        newParams.horoffset = 1;
        newParams.veroffset = -1;
        newParams.moreselect = true;
        newParams.shapeindex = PaperItem::Ellipse;
        m_window->applyPaperProperties(newParams);
        return new PaperPropertyUndoCommand(paper, oldParams, newParams);
    }
    if (kind == QLatin1String("rotate")) {
        m_window->setPaperRotation(paper, 90);
        return new PaperRotateUndoCommand(paper, 0, 90);
    }
    return nullptr;
}

// The whole document state through undo and redo is compared for every
// command below; these two check what the window does besides.
void TestPaperUndoCommands::paperPropertyUndoRedo()
{
    PaperItem *paper = g_currentScene->paperItem();
    push(carryOut(QStringLiteral("paper")));
    QCOMPARE(paper->w(), 70.0);

    // The values applied are also the next label's defaults.
    g_currentScene->undoStack()->undo();
    QCOMPARE(paper->w(), 40.0);
    QCOMPARE(g_paperWidth, 40.0);
    g_currentScene->undoStack()->redo();
    QCOMPARE(paper->w(), 70.0);
    QCOMPARE(g_paperWidth, 70.0);
}

void TestPaperUndoCommands::paperRotateUndoRedo()
{
    PaperItem *paper = g_currentScene->paperItem();
    push(carryOut(QStringLiteral("rotate")));
    QCOMPARE(paper->rotate(), 90);

    // The view turns with the paper.
    g_currentScene->undoStack()->undo();
    QCOMPARE(paper->rotate(), 0);
    QVERIFY(currentView()->transform().isIdentity());
    g_currentScene->undoStack()->redo();
    QCOMPARE(paper->rotate(), 90);
    QCOMPARE(currentView()->transform().map(QPointF(1, 0)).y(), 1.0);
}

void TestPaperUndoCommands::drag(const QPointF &from, const QPointF &by)
{
    QWidget *viewport = currentView()->viewport();
    QTest::mouseMove(viewport, viewPoint(from));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, viewPoint(from));
    if (!by.isNull()) {
        QTest::mouseMove(viewport, viewPoint(from + by / 2));
        QTest::mouseMove(viewport, viewPoint(from + by));
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, viewPoint(from + by));
}

void TestPaperUndoCommands::roundTripMarksTheDocument_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"create", "delete", "level", "move", "property", "paper", "rotate"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestPaperUndoCommands::roundTripMarksTheDocument()
{
    QFETCH(QString, kind);
    QVERIFY(!saveEnabled()); // a new label starts unmodified
    const QVariantMap before = documentState();
    QUndoCommand *command = carryOut(kind);
    const QVariantMap edited = documentState();
    QVERIFY(!difference(before, edited).isEmpty());

    // The push leaves the edit as it is and marks the document.
    push(command);
    QVERIFY(saveEnabled());
    QVERIFY(m_window->centerWidget()->isCurrentTabModified());

    // Undo and redo are edits of their own: each marks the document again,
    // also after it has been saved in between.
    QUndoStack *stack = g_currentScene->undoStack();
    m_window->setActionStates({{4, false}});
    stack->undo();
    QString diff = difference(before, documentState());
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    QVERIFY(saveEnabled());
    m_window->setActionStates({{4, false}});
    stack->redo();
    diff = difference(edited, documentState());
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    QVERIFY(saveEnabled());
}

void TestPaperUndoCommands::undoToOpenedStateKeepsSave()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("opened.lvz"));
    QVERIFY(IOManager::instance()->saveLabelFile(path));
    m_window->openDocument(path);
    // The view of a label read from a file fits its zoom once the reader is done.
    QCoreApplication::processEvents();
    QCOMPARE(m_window->openDocuments.value(m_window->centerWidget()->tabWidget()->currentIndex()), path);
    QVERIFY(!saveEnabled());
    const QVariantMap opened = documentState();
    QUndoStack *stack = g_currentScene->undoStack();

    // A rectangle inserted with the mouse, then dragged by its top edge
    // between the handles (its inside is no part of it).
    PaperItem *paper = g_currentScene->paperItem();
    const QPointF at = paper->boundingRect().topLeft() + QPointF(20, 60);
    m_window->rectAction_triggered();
    drag(at, QPointF());
    const QList<QGraphicsItem *> stacked = Stacking::stackingList(paper);
    QCOMPARE(stacked.size(), 3);
    QGraphicsItem *inserted = stacked.last();
    const QPointF placed = inserted->pos();
    const QPointF edge = at + QPointF(paper->boundingRect().width() / 20, 0);
    drag(edge, QPointF(20, 10));
    QCOMPARE(inserted->pos(), placed + QPointF(20, 10));
    QCOMPARE(stack->count(), 2);
    QVERIFY(saveEnabled());

    // Back to the document as it was read: still modified, although the
    // stack stands where it stood when the file was opened.
    m_window->action_undo_triggered();
    m_window->action_undo_triggered();
    const QString diff = difference(opened, documentState());
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    QVERIFY(stack->isClean());
    QVERIFY(saveEnabled());
    QVERIFY(m_window->centerWidget()->isCurrentTabModified());
}

void TestPaperUndoCommands::noDragWhileViewCentres()
{
    // While the window re-centres the view after a change of its scroll
    // ranges, the mouse is still down over an element: it must stay put.
    // The tab's view settles its zoom and scroll ranges first.
    QCoreApplication::processEvents();
    QGraphicsItem *bottom = Stacking::stackingList(g_currentScene->paperItem()).first();
    auto *element = qobject_cast<BaseItem *>(bottom->toGraphicsObject());
    const QPointF edge = element->mapToScene(element->itemRect().topLeft() + QPointF(element->w() / 4, 0));
    const QPointF corner = element->mapToScene(element->itemRect().bottomRight());
    const QVariantMap before = documentState();
    m_window->centering = true;
    drag(edge, QPointF(20, 10));
    drag(corner, QPointF(20, 10));
    m_window->centering = false;
    const QString diff = difference(before, documentState());
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    QCOMPARE(g_currentScene->undoStack()->count(), 0);

    // The same drag afterwards moves it.
    drag(edge, QPointF(20, 10));
    QCOMPARE(g_currentScene->undoStack()->count(), 1);
}

QTEST_MAIN(TestPaperUndoCommands)
#include "tst_paperundocommands.moc"
