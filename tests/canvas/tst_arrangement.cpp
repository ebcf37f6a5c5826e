// The arrangement commands of the canvas: alignment, distribution, stacking
// order, locking, quarter turns and the text style toggles, each with its one
// undo entry that gives every element back its whole state.

#include <QUndoStack>
#include <QtTest>

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "canvas/stacking.h"
#include "support/canvasdocument.h"
#include "items/lineitem.h"
#include "items/rectitem.h"
#include "items/textitem.h"

using namespace CanvasTest;
using SceneOperation = void (GraphicsScene::*)();
// Qt Test keeps table cells as QVariant, so the member function pointer must be a known metatype
// before a data function adds a column of it.
Q_DECLARE_METATYPE(SceneOperation)

namespace {
// Maps the item's own rectangle rather than its bounding rectangle, so the edges are those of the
// shape in scene coordinates.
QRectF sceneRectOf(const BaseItem *element)
{
    return element->mapRectToScene(element->itemRect());
}
}

// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row. Tests share no state: each builds its own Document, so undo counts start from zero and a
// selection does not carry over.
class TestArrangement : public QObject
{
    Q_OBJECT

private slots:
    void alignSingleToPaper_data();
    void alignSingleToPaper();
    void alignSeveral_data();
    void alignSeveral();
    void lockedElementCountsButStays();
    void singleLockedElementStillRecords();
    void distribute_data();
    void distribute();
    void distributeNeedsThree();
    void distributeFollowsLockedElement();

    void restackRefused_data();
    void restackRefused();
    void restackNeedsOneSelected();
    void moveUpExchangesNeighbours();
    void restackUndoGivesOrderBack();

    void lockToggle();
    void rotate_data();
    void rotate();
    void fontStyleToggles_data();
    void fontStyleToggles();
    void inverseFlipsEach();
    void textTogglesWithoutText();

    void undoAfterEveryCommand_data();
    void undoAfterEveryCommand();
};

void TestArrangement::alignSingleToPaper_data()
{
    QTest::addColumn<SceneOperation>("operation");
    QTest::addColumn<QPointF>("expected"); // l, t afterwards; the rect is 20 x 10 at (30, 40)
    // A throwaway document of the same default size supplies the paper's size in pixels, so the
    // expected values need no fixed resolution. It is gone before the test builds its own.
    Document doc;
    const double pw = doc.paperRect().width();
    const double ph = doc.paperRect().height();
    QTest::newRow("left") << &GraphicsScene::alignLeft << QPointF(0, 40);
    QTest::newRow("right") << &GraphicsScene::alignRight << QPointF(pw - 20, 40);
    QTest::newRow("top") << &GraphicsScene::alignTop << QPointF(30, 0);
    QTest::newRow("bottom") << &GraphicsScene::alignBottom << QPointF(30, ph - 10);
    // Half the paper minus half the rectangle: 10 is half of its width 20, and 5 below is half of
    // its height 10.
    QTest::newRow("horizontal centre") << &GraphicsScene::alignHorizontalCenter << QPointF(pw / 2 - 10, 40);
    QTest::newRow("vertical centre") << &GraphicsScene::alignVerticalCenter << QPointF(30, ph / 2 - 5);
}

// With one element selected the paper is the reference, and the other coordinate must stay as it
// was. The command leaves one undo entry.
void TestArrangement::alignSingleToPaper()
{
    QFETCH(SceneOperation, operation);
    QFETCH(QPointF, expected);
    Document doc;
    RectItem *rect = doc.addRect(30, 40, 20, 10);
    doc.select({rect});
    (doc.scene().*operation)();
    QCOMPARE(rect->pos(), expected);
    QCOMPARE(doc.stack()->count(), 1);
}

void TestArrangement::alignSeveral_data()
{
    QTest::addColumn<SceneOperation>("operation");
    QTest::addColumn<QPointF>("first");  // was 20 x 15 at (10, 10)
    QTest::addColumn<QPointF>("second"); // was 15 x 30 at (50, 40)
    // The reference is the bounds of the selection, x from 10 to 65 and y from 10 to 70. Right
    // gives 65 - 20 = 45 and 65 - 15 = 50; bottom gives 70 - 15 = 55 and 70 - 30 = 40. The
    // horizontal centre is 37.5, so the first goes to 37.5 - 10 = 27.5 and the second to 37.5 -
    // 7.5 = 30; the vertical centre is 40, giving 32.5 and 25.
    QTest::newRow("left") << &GraphicsScene::alignLeft << QPointF(10, 10) << QPointF(10, 40);
    QTest::newRow("right") << &GraphicsScene::alignRight << QPointF(45, 10) << QPointF(50, 40);
    QTest::newRow("top") << &GraphicsScene::alignTop << QPointF(10, 10) << QPointF(50, 10);
    QTest::newRow("bottom") << &GraphicsScene::alignBottom << QPointF(10, 55) << QPointF(50, 40);
    QTest::newRow("horizontal centre") << &GraphicsScene::alignHorizontalCenter << QPointF(27.5, 10)
                                       << QPointF(30, 40);
    QTest::newRow("vertical centre") << &GraphicsScene::alignVerticalCenter << QPointF(10, 32.5)
                                     << QPointF(50, 25);
}

void TestArrangement::alignSeveral()
{
    QFETCH(SceneOperation, operation);
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);
    Document doc(60, 60);
    RectItem *a = doc.addRect(10, 10, 20, 15);
    RectItem *b = doc.addRect(50, 40, 15, 30);
    doc.select({a, b});
    (doc.scene().*operation)();
    QCOMPARE(a->pos(), first);
    QCOMPARE(b->pos(), second);
}

// The locked element's left edge at 5 still sets the line to align to, though the lock keeps it
// from being moved. The free one goes from 30 to 5 and keeps its top at 20.
void TestArrangement::lockedElementCountsButStays()
{
    Document doc;
    RectItem *locked = doc.addRect(5, 5, 10, 10);
    RectItem *free = doc.addRect(30, 20, 10, 10);
    locked->setLock(true);
    doc.select({locked, free});
    doc.scene().alignLeft();
    QCOMPARE(locked->pos(), QPointF(5, 5));
    QCOMPARE(free->pos(), QPointF(5, 20));
}

void TestArrangement::singleLockedElementStillRecords()
{
    Document doc;
    RectItem *locked = doc.addRect(30, 20, 10, 10);
    locked->setLock(true);
    doc.select({locked});
    const SceneState before = doc.state();
    doc.scene().alignLeft();
    COMPARE_STATES(before, doc.state());
    // An alignment that moves nothing still pushes its entry, unlike a distribution of too few
    // elements, which pushes none.
    QCOMPARE(doc.stack()->count(), 1);
}

void TestArrangement::distribute_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::newRow("horizontally") << true;
    QTest::newRow("vertically") << false;
}

void TestArrangement::distribute()
{
    QFETCH(bool, horizontal);
    // Shapes are at least a twentieth of the label: 8 pixels here.
    Document doc(40, 40);
    // Widths 10, 20 and 10 over 100 pixels, given out of order.
    const auto add = [&](double along, double size) {
        // Swaps position and size between the axes, so one set of numbers serves both rows.
        return horizontal ? doc.addRect(along, 5, size, 10) : doc.addRect(5, along, 10, size);
    };
    // Creation order and the order in the selection list both differ from the order along the
    // axis, so the command has to sort by position to pass.
    RectItem *last = add(100, 10);
    RectItem *first = add(10, 10);
    RectItem *middle = add(25, 20);
    doc.select({last, first, middle});
    horizontal ? doc.scene().distributeHorizontally() : doc.scene().distributeVertically();

    // Gaps are taken from scene edges; an offset of the paper in the scene cancels out in the
    // differences.
    const auto start = [&](BaseItem *e) { return horizontal ? sceneRectOf(e).left() : sceneRectOf(e).top(); };
    const auto end = [&](BaseItem *e) { return horizontal ? sceneRectOf(e).right() : sceneRectOf(e).bottom(); };
    // The outer two stay and the middle one moves. The span from 10 to 110 is 100, the sizes take
    // 40, and the remaining 60 makes two gaps of 30, so the middle one goes from 25 to 50 and ends
    // at 70.
    QCOMPARE(horizontal ? first->x() : first->y(), 10.0);
    QCOMPARE(horizontal ? last->x() : last->y(), 100.0);
    QCOMPARE(start(middle) - end(first), 30.0);
    QCOMPARE(start(last) - end(middle), 30.0);
    QCOMPARE(doc.stack()->count(), 1);
}

// Two elements have a single gap and nothing to even out, so both commands must leave the state
// alone and record nothing.
void TestArrangement::distributeNeedsThree()
{
    Document doc;
    RectItem *a = doc.addRect(0, 0, 10, 10);
    RectItem *b = doc.addRect(50, 0, 10, 10);
    doc.select({a, b});
    const SceneState before = doc.state();
    doc.scene().distributeHorizontally();
    doc.scene().distributeVertically();
    COMPARE_STATES(before, doc.state());
    QCOMPARE(doc.stack()->count(), 0);
}

void TestArrangement::distributeFollowsLockedElement()
{
    Document doc(60, 60);
    RectItem *a = doc.addRect(0, 0, 10, 10);
    RectItem *b = doc.addRect(15, 0, 10, 10);
    RectItem *c = doc.addRect(40, 0, 10, 10);
    RectItem *d = doc.addRect(90, 0, 10, 10);
    b->setLock(true);
    doc.select({a, b, c, d});
    doc.scene().distributeHorizontally();
    // Gap (100 - 40) / 3 = 20: b stays at 15 and the others follow it.
    QCOMPARE(b->x(), 15.0);
    // Each place is reckoned from where the previous element really ends, not from its ideal
    // place. Even spacing would put b at 30; as it stays at 15, c lands at 15 + 10 + 20 = 45 and d
    // at 45 + 10 + 20 = 75, so the last element does not keep its 90.
    QCOMPARE(c->x(), 45.0);
    QCOMPARE(d->x(), 75.0);
}

void TestArrangement::restackRefused_data()
{
    QTest::addColumn<SceneOperation>("operation");
    QTest::addColumn<bool>("top"); // which element is selected
    QTest::addColumn<QString>("message");
    const QString atTop = QStringLiteral("The object is already at the top level!");
    const QString atBottom = QStringLiteral("The object is already at the bottom level!");
    // Both upward commands are tried on the topmost element and both downward ones on the lowest,
    // where there is nowhere left to go.
    QTest::newRow("to top") << &GraphicsScene::moveItemToTop << true << atTop;
    QTest::newRow("up") << &GraphicsScene::moveItemUp << true << atTop;
    QTest::newRow("down") << &GraphicsScene::moveItemDown << false << atBottom;
    QTest::newRow("to bottom") << &GraphicsScene::moveItemToBottom << false << atBottom;
}

void TestArrangement::restackRefused()
{
    QFETCH(SceneOperation, operation);
    QFETCH(bool, top);
    QFETCH(QString, message);
    Document doc;
    // Stacking follows creation: this one gets value 1 and the next 2.
    RectItem *bottom = doc.addRect(0, 0, 10, 10);
    RectItem *topmost = doc.addRect(5, 5, 10, 10);
    doc.select({top ? topmost : bottom});
    const SceneState before = doc.state();

    ModalScript script;
    // Must be queued before the command is called, because the box opens and waits for its answer
    // inside that call.
    script.answerMessage(1);
    (doc.scene().*operation)();
    // True only if the box did appear and used up the step, and no other modal widget came up.
    QVERIFY(script.finished());
    QCOMPARE(script.messages, QStringList{message});
    COMPARE_STATES(before, doc.state());
    QCOMPARE(doc.stack()->count(), 0);
}

void TestArrangement::restackNeedsOneSelected()
{
    Document doc;
    RectItem *a = doc.addRect(0, 0, 10, 10);
    RectItem *b = doc.addRect(5, 5, 10, 10);
    doc.select({a, b});
    // No answer is queued, so a box from one of the four commands would be recorded as unexpected
    // and fail the test. A selection of two has to be ignored silently.
    ModalScript script;
    const SceneState before = doc.state();
    doc.scene().moveItemToTop();
    doc.scene().moveItemToBottom();
    doc.scene().moveItemUp();
    doc.scene().moveItemDown();
    QVERIFY(script.finished());
    COMPARE_STATES(before, doc.state());
    QCOMPARE(doc.stack()->count(), 0);
}

void TestArrangement::moveUpExchangesNeighbours()
{
    Document doc;
    QList<RectItem *> rects;
    for (int i = 0; i < 4; ++i)
        rects << doc.addRect(i * 5, 0, 10, 10);
    // The second of four has neighbours on both sides, so the test also shows that the lowest and
    // the topmost keep their places.
    doc.select({rects[1]});
    doc.scene().moveItemUp();
    const QList<QGraphicsItem *> order = Stacking::stackingList(doc.paper());
    QCOMPARE(order, (QList<QGraphicsItem *>{rects[0], rects[2], rects[1], rects[3]}));
    // The list runs from bottom to top, and the values must still be 1, 2, 3, 4 after the
    // exchange, without gaps or duplicates.
    for (int i = 0; i < order.size(); ++i)
        QCOMPARE(order[i]->zValue(), double(i + 1));
}

// Raising the lowest element shifts the place of the other three as well, so undo is checked
// against the whole order and not just the moved element.
void TestArrangement::restackUndoGivesOrderBack()
{
    Document doc;
    QList<RectItem *> rects;
    for (int i = 0; i < 4; ++i)
        rects << doc.addRect(i * 5, 0, 10, 10);
    doc.select({rects[0]});
    doc.scene().moveItemToTop();
    QCOMPARE(Stacking::stackingList(doc.paper()).last(), rects[0]);
    doc.stack()->undo();
    QCOMPARE(Stacking::stackingList(doc.paper()),
             (QList<QGraphicsItem *>{rects[0], rects[1], rects[2], rects[3]}));
}

void TestArrangement::lockToggle()
{
    Document doc;
    RectItem *a = doc.addRect(0, 0, 10, 10);
    RectItem *b = doc.addRect(5, 5, 10, 10);
    RectItem *c = doc.addRect(9, 9, 10, 10);
    b->setLock(true);
    doc.select({a, b, c});

    // One locked element in a mixed selection is enough for the toggle to unlock all. With none
    // locked, the second call locks all.
    doc.scene().toggleLock();
    QVERIFY(!a->lock() && !b->lock() && !c->lock());
    doc.scene().toggleLock();
    QVERIFY(a->lock() && b->lock() && c->lock());
    doc.stack()->undo();
    QVERIFY(!a->lock() && !b->lock() && !c->lock());
    doc.stack()->undo();
    // The second undo brings back the mixed start, with only b locked, so the entry has to
    // remember each element's own value rather than one value for the selection.
    QVERIFY(!a->lock() && b->lock() && !c->lock());
}

void TestArrangement::rotate_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<int>("by");
    QTest::addColumn<double>("to");
    // Results stay below a full turn: 100 + 270 = 370 becomes 10, and 270 + 90 = 360 becomes 0.
    // The fraction is dropped as well, so 45.5 + 90 gives 135 and not 135.5.
    QTest::newRow("100 by 270") << 100.0 << 270 << 10.0;
    QTest::newRow("45.5 by 90") << 45.5 << 90 << 135.0;
    QTest::newRow("0 by 180") << 0.0 << 180 << 180.0;
    QTest::newRow("270 by 90") << 270.0 << 90 << 0.0;
}

void TestArrangement::rotate()
{
    QFETCH(double, from);
    QFETCH(int, by);
    QFETCH(double, to);
    Document doc;
    RectItem *rect = doc.addRect(10, 10, 20, 10);
    RectItem *locked = doc.addRect(40, 10, 20, 10);
    locked->setLock(true);
    // The starting angles are set on the elements directly and not through a scene command, so the
    // undo below has only the turn to take back.
    rect->setRotationAroundOrigin(from);
    locked->setRotationAroundOrigin(from);
    doc.select({rect, locked});
    doc.scene().rotateSelectedItems(by);
    QCOMPARE(rect->rotation(), to);
    // A lock holds an element's place in alignment but does not stop a turn.
    QCOMPARE(locked->rotation(), to);
    doc.stack()->undo();
    QCOMPARE(rect->rotation(), from);
}

void TestArrangement::fontStyleToggles_data()
{
    QTest::addColumn<SceneOperation>("operation");
    QTest::addColumn<QByteArray>("property");
    // Each command is paired with the name of the property it switches, so one test body can set
    // and read all four styles.
    QTest::newRow("bold") << &GraphicsScene::toggleBold << QByteArray("fontbold");
    QTest::newRow("italic") << &GraphicsScene::toggleItalic << QByteArray("fontitalic");
    QTest::newRow("underline") << &GraphicsScene::toggleUnderline << QByteArray("fontunderline");
    QTest::newRow("strike-out") << &GraphicsScene::toggleStrikeout << QByteArray("fontstrikeout");
}

void TestArrangement::fontStyleToggles()
{
    QFETCH(SceneOperation, operation);
    QFETCH(QByteArray, property);
    Document doc;
    TextItem *styled = doc.addText(QStringLiteral("A1"));
    TextItem *plain = doc.addText(QStringLiteral("B2"), 10, 50);
    // A line has no text style; it is selected to show that the command copes with it and that its
    // state is the same after the undos.
    LineItem *line = doc.addLine(0, 0, 30, 1);
    styled->setProperty(property, true);
    doc.select({styled, plain, line});
    const SceneState mixed = doc.state();

    (doc.scene().*operation)();
    // A mixed selection is first switched off as a whole and then on as a whole, the same rule as
    // for locking.
    QCOMPARE(styled->property(property).toBool(), false);
    QCOMPARE(plain->property(property).toBool(), false);
    (doc.scene().*operation)();
    QCOMPARE(styled->property(property).toBool(), true);
    QCOMPARE(plain->property(property).toBool(), true);
    QCOMPARE(doc.stack()->count(), 2);
    // Two commands made two entries, so two undos are needed to get back to the mixed start, where
    // only the first text has the style.
    doc.stack()->undo();
    doc.stack()->undo();
    COMPARE_STATES(mixed, doc.state());
}

// Unlike bold and its kin, the inverse toggle flips each text by its own value, so a mixed
// selection stays mixed with the roles exchanged.
void TestArrangement::inverseFlipsEach()
{
    Document doc;
    TextItem *inverted = doc.addText(QStringLiteral("A1"));
    TextItem *plain = doc.addText(QStringLiteral("B2"), 10, 50);
    inverted->setBlackground(true);
    doc.select({inverted, plain});
    doc.scene().toggleInverse();
    QVERIFY(!inverted->blackground());
    QVERIFY(plain->blackground());
    doc.stack()->undo();
    QVERIFY(inverted->blackground());
    QVERIFY(!plain->blackground());
}

void TestArrangement::textTogglesWithoutText()
{
    Document doc;
    RectItem *rect = doc.addRect(0, 0, 10, 10);
    doc.select({rect});
    const SceneState before = doc.state();
    doc.scene().toggleBold();
    doc.scene().toggleInverse();
    COMPARE_STATES(before, doc.state());
    // Both toggles push an entry even when no selected element has text to change, so the count is
    // 2 although the state is the same.
    QCOMPARE(doc.stack()->count(), 2);
}

void TestArrangement::undoAfterEveryCommand_data()
{
    // Restacking works on exactly one selected element, so those rows select just the text. It is
    // created first and lies lowest, so it can be raised; the downward commands would be refused
    // and are not in the table.
    QTest::addColumn<SceneOperation>("operation");
    QTest::addColumn<bool>("single");
    QTest::newRow("align left") << &GraphicsScene::alignLeft << false;
    QTest::newRow("align right") << &GraphicsScene::alignRight << false;
    QTest::newRow("align top") << &GraphicsScene::alignTop << false;
    QTest::newRow("align bottom") << &GraphicsScene::alignBottom << false;
    QTest::newRow("horizontal centre") << &GraphicsScene::alignHorizontalCenter << false;
    QTest::newRow("vertical centre") << &GraphicsScene::alignVerticalCenter << false;
    QTest::newRow("distribute horizontally") << &GraphicsScene::distributeHorizontally << false;
    QTest::newRow("distribute vertically") << &GraphicsScene::distributeVertically << false;
    QTest::newRow("to top") << &GraphicsScene::moveItemToTop << true;
    QTest::newRow("up") << &GraphicsScene::moveItemUp << true;
    QTest::newRow("lock") << &GraphicsScene::toggleLock << false;
    QTest::newRow("inverse") << &GraphicsScene::toggleInverse << false;
    QTest::newRow("bold") << &GraphicsScene::toggleBold << false;
    QTest::newRow("italic") << &GraphicsScene::toggleItalic << false;
    QTest::newRow("underline") << &GraphicsScene::toggleUnderline << false;
    QTest::newRow("strike-out") << &GraphicsScene::toggleStrikeout << false;
}

void TestArrangement::undoAfterEveryCommand()
{
    QFETCH(SceneOperation, operation);
    QFETCH(bool, single);
    Document doc(60, 60);
    TextItem *text = doc.addText(QStringLiteral("Label 42"), 12, 8);
    RectItem *rect = doc.addRect(40, 50, 30, 20);
    LineItem *line = doc.addLine(90, 100, 40, 2);
    RectItem *locked = doc.addRect(150, 20, 10, 10);
    locked->setLock(true);
    // A turned element brings its transform origin into the comparison, which is left out at
    // rotation 0, so undo has to restore the origin too.
    rect->setRotationAroundOrigin(30);
    if (single)
        doc.select({text});
    else
        doc.select({text, rect, line, locked});
    // Taken after the lock, the turn and the selection are in place, so it is the exact state that
    // undo has to reach.
    const SceneState before = doc.state();

    (doc.scene().*operation)();
    const SceneState after = doc.state();
    // Without this check a command that did nothing would pass the undo and redo comparisons
    // below.
    QVERIFY2(!CanvasTest::difference(before, after).isEmpty(), "the command changed nothing");
    QCOMPARE(doc.stack()->count(), 1);

    doc.stack()->undo();
    COMPARE_STATES(before, doc.state());
    doc.stack()->redo();
    // Redo must reproduce the complete result of the first run, not merely change the elements
    // again.
    COMPARE_STATES(after, doc.state());
}

// The test class is declared in this source file, so its meta-object code has to be included here,
// after the class definition.
QTEST_MAIN(TestArrangement)
#include "tst_arrangement.moc"
