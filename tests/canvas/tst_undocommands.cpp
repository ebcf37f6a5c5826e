/*
 * Checks the undo commands directly on a document scene, with no main window. Each test carries
 * out an edit by hand, then records it as a command on the scene's undo stack, and compares
 * snapshots of the elements after undo and redo with those taken around the edit. The order
 * matters: the edit comes first, because a push is expected to change nothing. The fixture makes
 * its scene the current one while it lives and tracks the elements it builds through guarded
 * pointers, so a snapshot also covers elements that have left the paper. The last tests count
 * destructions, to show that an element is freed once whether a command or the paper holds it at
 * the end.
 */
#include <QApplication>
#include <QDialog>
#include <QMetaProperty>
#include <QPointer>
#include <QUndoStack>
#include <QtTest>
#include <memory>

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "canvas/stacking.h"
#include "canvas/undocommands.h"
#include "document/creationrecords.h"
#include "items/constants.h"
#include "items/imageitem.h"
#include "items/rectitem.h"
#include "items/textitem.h"
#include "items/unitconversion.h"
#include "properties/valuestructs.h"

namespace {

// Everything an element is: its Qt properties by name, its graphics-item
// position, rotation and stacking value, and whether it is on the paper.
using ElementState = QVariantMap;

// Reads from property 0, so inherited properties such as position, visibility and opacity are
// compared along with the element's own. Dynamic properties are not in the meta-object and so not
// in the state; a test that cares about them has to ask for dynamicPropertyNames itself.
ElementState stateOf(BaseItem *element)
{
    ElementState state;
    const QMetaObject *meta = element->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // Held as a QByteArray so that the comparisons below compare text; on the bare char
        // pointer they would compare addresses.
        const QByteArray name = property.name();
        // Object-tree views that hold no element state of their own.
        if (name == "children" || name == "effect" || name == "parent")
            continue;
        state.insert(QString::fromLatin1(name), property.read(element));
    }
    // Written after the loop, so these win over a property of the same name: insert replaces the
    // value already stored under a key.
    state.insert(QStringLiteral("l"), element->x());
    state.insert(QStringLiteral("t"), element->y());
    state.insert(QStringLiteral("rotate"), element->rotation());
    state.insert(QStringLiteral("zvalue"), element->zValue());
    // Membership is kept as flags, so an element taken off the paper differs from one still on it
    // even when its geometry and stacking value agree.
    state.insert(QStringLiteral("onpaper"), element->paper() != nullptr);
    state.insert(QStringLiteral("inscene"), element->scene() != nullptr);
    return state;
}

// The tolerance is relative above 1 and absolute below it: an expected 200 may be off by 2e-7, an
// expected 0.5 by 1e-9. It applies only when both sides hold a double; everything else goes to
// QVariant's own comparison.
bool sameValue(const QVariant &a, const QVariant &b)
{
    // Proportional resizes round-trip through a division; allow for it.
    if (a.userType() == QMetaType::Double && b.userType() == QMetaType::Double)
        return qAbs(a.toDouble() - b.toDouble()) <= 1e-9 * qMax(1.0, qAbs(a.toDouble()));
    return a == b;
}

// The first difference between two states, empty when they are the same.
QString difference(const ElementState &expected, const ElementState &actual)
{
    // A QVariantMap keeps its keys sorted, so equal sets of names give equal lists. The empty
    // state that stands for a destroyed element fails here against the state of a living one.
    if (expected.keys() != actual.keys())
        return QStringLiteral("property names differ");
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (!sameValue(it.value(), actual.value(it.key())))
            return QStringLiteral("%1: expected %2, got %3")
                .arg(it.key(), it.value().toString(), actual.value(it.key()).toString());
    }
    return QString();
}

using SceneState = QList<ElementState>;

// A document scene made current for the fixture's life, with a 40 x 30 mm
// rectangular label and elements built the way the readers build them.
class Document
{
public:
    // Members are initialised in the order of their declaration, so the scene already exists when
    // the global is read and kept for the destructor.
    Document() : m_previous(g_currentScene)
    {
        // Done before createPaper, so that code reaching for the current scene while the paper is
        // built finds this one.
        g_currentScene = &m_scene;
        PaperParams params;
        params.shapeindex = PaperItem::Rectangle;
        // The scene gets 20 times the label's size each way at zoom 1; a label 40 mm wide gives a
        // scene of 800 mm.
        m_scene.setSceneRect(0, 0, 20 * UnitConversion::mmToPxUnzoomed(params.w),
                             20 * UnitConversion::mmToPxUnzoomed(params.h));
        m_scene.createPaper(params);
    }
    // The body runs before the members are destroyed, so the global no longer points at this scene
    // while the scene, its elements and its commands go.
    ~Document() { g_currentScene = m_previous; }

    GraphicsScene &scene() { return m_scene; }
    PaperItem *paper() const { return m_scene.paperItem(); }
    QUndoStack *stack() const { return m_scene.undoStack(); }

    // The new element goes on top. Its stacking value is read before the element is built on the
    // paper, because afterwards the child count would include it: the first gets 1, and on a paper
    // with four the new one gets 5.
    RectItem *addRect(double l, double t, double w, double h)
    {
        RectItemParams params;
        params.l = l;
        params.t = t;
        params.w = w;
        params.h = h;
        params.zvalue = paper()->childItems().size() + 1;
        params.radius = 3;
        auto *rect = new RectItem(paper());
        rect->applyItemParams(params);
        m_elements.append(rect);
        return rect;
    }

    // Each text gets the same geometry, so two of them differ only in text, font style and
    // stacking value. The stacking value is taken before construction, as for a rectangle.
    TextItem *addText(const QString &text, bool bold, bool italic)
    {
        TextItemParams params;
        params.l = 10;
        params.t = 20;
        params.w = 80;
        params.h = 20;
        params.zvalue = paper()->childItems().size() + 1;
        params.text = QStringList{text};
        params.fontbold = bold;
        params.fontitalic = italic;
        auto *element = new TextItem(paper());
        element->applyItemParams(params, false);
        m_elements.append(element);
        return element;
    }

    // Every element ever made here, in order of creation, also those taken off.
    const QList<QPointer<BaseItem>> &elements() const { return m_elements; }
    // The index is the order of creation, not the place in the stack, and must be below the number
    // of elements made. The result is null once the element has been destroyed.
    BaseItem *element(int i) const { return m_elements.at(i); }

    // A destroyed element contributes an empty state instead of being left out, so entry i belongs
    // to the same element in every snapshot and two snapshots can be compared index by index.
    SceneState state() const
    {
        SceneState result;
        for (const QPointer<BaseItem> &element : m_elements)
            result.append(element ? stateOf(element) : ElementState());
        return result;
    }

    // The stacking values of the paper's children in order of creation.
    QList<int> zValues() const
    {
        // Elements that a command holds are alive but off the paper, so both the pointer and the
        // paper are checked. After deleting the second of three, the list is 1, 2 for the first
        // and the third.
        QList<int> result;
        for (const QPointer<BaseItem> &element : m_elements) {
            if (element && element->paper())
                result.append(int(element->zValue()));
        }
        return result;
    }

    // Pushes a command the way every editing path does, after its edit, and
    // checks that the push applied nothing a second time.
    void push(QUndoCommand *command)
    {
        // QUndoStack::push calls the command's redo at once. The edit is already in place by then,
        // so that first redo must leave each element as it is; the snapshots on either side of the
        // push show whether it does.
        const SceneState before = state();
        stack()->push(command);
        const SceneState after = state();
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < before.size(); ++i)
            QVERIFY2(difference(before.at(i), after.at(i)).isEmpty(),
                     qPrintable(difference(before.at(i), after.at(i))));
    }

    // Deletion as the scene's delete command does it: sorted by stacking
    // value, taken off, the rest renumbered, then recorded.
    void deleteElements(QList<BaseItem *> elements)
    {
        // Sorting first makes both recorded lists run from the bottom up: elements with the values
        // 5, 2 and 4 are recorded as 2, 4, 5. Put back in that order, each one finds those below
        // it already in place, so its old value is also its right position.
        std::sort(elements.begin(), elements.end(),
                  [](BaseItem *a, BaseItem *b) { return a->zValue() < b->zValue(); });
        QList<int> values;
        for (BaseItem *element : elements) {
            // Read before the others are renumbered, so the numbers describe the stack as it was
            // before the delete. The list runs parallel to the elements, one value for each.
            values.append(int(element->zValue()));
            Stacking::takeOff(element);
        }
        Stacking::renumberChildren(paper());
        push(new CutDeleteItemUndoCommand(elements, values));
    }

private:
    GraphicsScene m_scene;
    GraphicsScene *m_previous;
    // Guarded pointers, because a command may free an element while the fixture lives; the entry
    // then turns null instead of dangling.
    QList<QPointer<BaseItem>> m_elements;
};

// A macro and not a function, so that a failed check returns from the test itself and reports the
// test's own line. Both arguments are evaluated once into locals; the message names the element by
// its order of creation.
#define COMPARE_STATES(expected, actual)                                                 \
    do {                                                                                 \
        const SceneState e_ = (expected);                                                \
        const SceneState a_ = (actual);                                                  \
        QCOMPARE(a_.size(), e_.size());                                                  \
        for (int i_ = 0; i_ < e_.size(); ++i_)                                           \
            QVERIFY2(difference(e_.at(i_), a_.at(i_)).isEmpty(),                         \
                     qPrintable(QStringLiteral("element %1: ").arg(i_)                   \
                                + difference(e_.at(i_), a_.at(i_))));                    \
    } while (false)

// Counts destructions, so a double delete or a leak shows as a count other than one.
class DestructionCounter
{
public:
    // The object's address serves only as a key. When destroyed is emitted the derived parts of
    // the object are already gone, so the slot must not look into it, only count. Watching an
    // object again sets its count back to 0.
    void watch(QObject *object)
    {
        // The context ends the connection with the counter, whichever goes first.
        QObject::connect(object, &QObject::destroyed, &m_context,
                         [this, object] { ++m_counts[object]; });
        m_counts.insert(object, 0);
    }
    // Can be asked with the address of an object that no longer exists, since the pointer is only
    // looked up and not followed. An object that was never watched also gives 0.
    int count(QObject *object) const { return m_counts.value(object); }

private:
    QHash<QObject *, int> m_counts;
    // Declared after the counts and therefore destroyed before them, which cuts the connections
    // while the hash they write to still exists.
    QObject m_context;
};

// Cancels every modal dialog opened while it lives: switching a picture
// element's embedding off asks where to save the picture.
class DialogCanceller
{
public:
    DialogCanceller()
    {
        // A modal dialog blocks its caller in an event loop of its own, and that loop still
        // delivers timeouts. The rejection from here is what lets the blocked setter return.
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        // The timer repeats, so a second dialog opened later is cancelled as well.
        m_timer.start(10);
    }

private:
    QTimer m_timer;
};

// Counts, and cancels, every modal dialog opened while it lives.
class DialogWatchdog
{
public:
    DialogWatchdog()
    {
        // The slot may use this without a context object, because the timer is a member and its
        // connections end with it. A dialog is counted at the tick that rejects it, so it must be
        // open while an event loop runs.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                ++opened;
                dialog->reject();
            }
        });
        m_timer.start(5);
    }

    // Tests may set this back to 0 to count one stretch of their work on its own.
    int opened = 0;

private:
    QTimer m_timer;
};

// Reads by property name, so it takes an element of any class. A property the element lacks gives
// an invalid QVariant, which reads as false.
FontBIUSStruct stylesOf(BaseItem *element)
{
    FontBIUSStruct styles;
    styles.fontbold = element->property("fontbold").toBool();
    styles.fontitalic = element->property("fontitalic").toBool();
    styles.fontunderline = element->property("fontunderline").toBool();
    styles.fontstrikeout = element->property("fontstrikeout").toBool();
    return styles;
}

// Collects what the text row records for one element. The data source comes along with the text
// and the current data, although the command is expected to leave it alone.
TextDataStruct textDataOf(BaseItem *element)
{
    TextDataStruct data;
    data.text = element->property("text").toStringList();
    data.datasource = element->property("datasource").toInt();
    data.currentdata = element->property("currentdata").toString();
    return data;
}

}

// Each test builds its own Document, so the tests share no state and can run singly or in any
// order.
class TestUndoCommands : public QObject
{
    Q_OBJECT
private slots:
    void createUndoRedo_data();
    void createUndoRedo();
    void pasteAboveGapRedoesOnTop();
    void deleteUndoRestoresStacking_data();
    void deleteUndoRestoresStacking();
    void levelUndoRestoresOrder_data();
    void levelUndoRestoresOrder();
    void moveUndoRedo();
    void paperCommandsWithoutPaper();

    void propertyFontStylesPerElement();
    void propertyTextKeepsDataSource();
    void propertyLockAndGeometry_data();
    void propertyLockAndGeometry();
    void propertyImageAndUnknownName();
    void propertyActsOnRecordedElements();
    void propertyUndoOpensNoDialog();

    void deletedElementsFreedWithCommand();
    void undoneCreationFreedWhenDiscarded();
    void elementsBackOnPaperNotFreed();
    void sceneTeardownFreesEachElementOnce_data();
    void sceneTeardownFreesEachElementOnce();
};

void TestUndoCommands::createUndoRedo_data()
{
    QTest::addColumn<int>("existing");
    QTest::addColumn<int>("created");
    QTest::newRow("first element") << 0 << 1;
    QTest::newRow("mouse insert on four") << 4 << 1;
    QTest::newRow("paste of three on two") << 2 << 3;
}

// The created elements land on top of the existing ones: three on two get the values 3, 4 and 5,
// recorded in the same order as the elements.
void TestUndoCommands::createUndoRedo()
{
    QFETCH(int, existing);
    QFETCH(int, created);
    Document doc;
    for (int i = 0; i < existing; ++i)
        doc.addRect(10 * i, 5 * i, 30, 20);
    const SceneState beforeCreate = doc.state();

    QList<BaseItem *> items;
    QList<int> values;
    for (int i = 0; i < created; ++i) {
        items.append(doc.addRect(50 + i, 40, 25, 25));
        values.append(int(items.last()->zValue()));
    }
    doc.push(new CreatePasteItemUndoCommand(items, values));
    const SceneState afterCreate = doc.state();

    doc.stack()->undo();
    // The pointers are still good here: an undone creation takes its elements off the paper but
    // keeps them alive for the redo.
    for (BaseItem *item : items) {
        QVERIFY(!item->paper());
        QVERIFY(!item->scene());
        QVERIFY(!item->isVisible());
    }
    // States come in order of creation, so the first entries are the elements that were there
    // before the edit; the created ones follow and are cut off.
    COMPARE_STATES(beforeCreate, doc.state().mid(0, existing));
    QCOMPARE(doc.paper()->childItems().size(), existing);

    doc.stack()->redo();
    COMPARE_STATES(afterCreate, doc.state());

    // The second round starts from what a real redo left, not from the push, whose redo has
    // nothing to do.
    doc.stack()->undo();
    doc.stack()->redo();
    COMPARE_STATES(afterCreate, doc.state());
}

void TestUndoCommands::pasteAboveGapRedoesOnTop()
{
    // Paste numbers its elements from the child count with themselves
    // included, which leaves a gap: two pasted onto four get 6 and 7. After
    // an undo has closed the gap, the recorded values lie beyond the list.
    Document doc;
    for (int i = 0; i < 4; ++i)
        doc.addRect(10 * i, 0, 10, 10);
    BaseItem *first = doc.addRect(50, 50, 10, 10);
    BaseItem *second = doc.addRect(55, 55, 10, 10);
    // Set by hand, since the fixture would number the two 5 and 6 without a gap.
    first->setZValue(6);
    second->setZValue(7);
    doc.push(new CreatePasteItemUndoCommand({first, second}, {6, 7}));

    doc.stack()->undo();
    QCOMPARE(doc.zValues(), (QList<int>{1, 2, 3, 4}));
    // The recorded positions 6 and 7 are past the end of a list of four. The elements must then go
    // on top in their old order and be numbered 5 and 6, not left with a gap or under the others.
    doc.stack()->redo();
    QCOMPARE(doc.zValues(), (QList<int>{1, 2, 3, 4, 5, 6}));
    QCOMPARE(first->paper(), doc.paper());
    QVERIFY(first->isVisible());
    QVERIFY(second->zValue() > first->zValue());
}

void TestUndoCommands::deleteUndoRestoresStacking_data()
{
    QTest::addColumn<QList<int>>("deleted"); // indices into the five, bottom first
    QTest::addColumn<QList<int>>("remaining"); // stacking values left after the delete
    // Indices 1, 3 and 4 carry the values 2, 4 and 5. Those left over had 1 and 3 and are
    // renumbered 1 and 2, so the undo has to open gaps again between them.
    QTest::newRow("values 2, 4, 5") << QList<int>{1, 3, 4} << QList<int>{1, 2};
    QTest::newRow("bottom one") << QList<int>{0} << QList<int>{1, 2, 3, 4};
    QTest::newRow("all five") << QList<int>{0, 1, 2, 3, 4} << QList<int>{};
    // A command without elements must go through push, undo and redo with no effect.
    QTest::newRow("nothing selected") << QList<int>{} << QList<int>{1, 2, 3, 4, 5};
}

// The snapshots hold the stacking value of each element, so comparing them checks the order as
// well as the properties, both for the deleted elements and for those that were renumbered around
// them.
void TestUndoCommands::deleteUndoRestoresStacking()
{
    QFETCH(QList<int>, deleted);
    QFETCH(QList<int>, remaining);
    Document doc;
    doc.addRect(0, 10, 20, 20);
    doc.addRect(10, 10, 20, 20);
    doc.addText(QStringLiteral("ABC"), true, false);
    doc.addRect(30, 10, 20, 20);
    doc.addRect(40, 10, 20, 20);
    QCOMPARE(doc.zValues(), (QList<int>{1, 2, 3, 4, 5}));
    const SceneState before = doc.state();

    QList<BaseItem *> victims;
    for (int index : deleted)
        victims.append(doc.element(index));
    doc.deleteElements(victims);
    QCOMPARE(doc.zValues(), remaining);
    const SceneState afterDelete = doc.state();

    doc.stack()->undo();
    COMPARE_STATES(before, doc.state());
    doc.stack()->redo();
    COMPARE_STATES(afterDelete, doc.state());
    // Undone once more, because the redo has taken the elements off again by its own path and not
    // by the fixture's delete.
    doc.stack()->undo();
    COMPARE_STATES(before, doc.state());
}

// Positions count from 0 at the bottom of four elements. Both directions are covered, by one step
// and across the whole stack.
void TestUndoCommands::levelUndoRestoresOrder_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("bottom to top") << 0 << 3;
    QTest::newRow("top to bottom") << 3 << 0;
    QTest::newRow("up one") << 1 << 2;
    QTest::newRow("down one") << 2 << 1;
}

void TestUndoCommands::levelUndoRestoresOrder()
{
    QFETCH(int, from);
    QFETCH(int, to);
    Document doc;
    for (int i = 0; i < 4; ++i)
        doc.addRect(10 * i, 10, 20, 20);
    const SceneState before = doc.state();

    // The scene's layer command: move in the stacking list, renumber, record.
    QList<QGraphicsItem *> list = Stacking::stackingList(doc.paper());
    // The cast relies on the paper's children here being elements only, which holds because the
    // fixture puts nothing else on it.
    auto *moved = static_cast<BaseItem *>(list.at(from)->toGraphicsObject());
    list.move(from, to);
    Stacking::renumber(list);
    doc.push(new ItemLevelUndoCommand(moved, from, to));
    const SceneState after = doc.state();
    // Positions start at 0 and stacking values at 1. From 0 to 3 the moved element ends with the
    // value 4, and the three it passed go from 2, 3, 4 to 1, 2, 3.
    QCOMPARE(int(moved->zValue()), to + 1);

    doc.stack()->undo();
    COMPARE_STATES(before, doc.state());
    doc.stack()->redo();
    COMPARE_STATES(after, doc.state());
}

void TestUndoCommands::moveUndoRedo()
{
    Document doc;
    doc.addRect(10, 10, 30, 20);
    doc.addText(QStringLiteral("Move me"), false, false);
    // Set before the first snapshot, so the mirroring belongs to the state that undo and redo must
    // both keep.
    doc.element(1)->setProperty("hormirror", true);
    doc.addRect(60, 60, 10, 10); // not part of the edit
    const SceneState before = doc.state();

    // A drag that moves both and resizes the first, recorded at the release.
    const QList<BaseItem *> items{doc.element(0), doc.element(1)};
    QList<QRectF> oldGeometries;
    for (BaseItem *item : items)
        oldGeometries.append(QRectF(item->pos(), QSizeF(item->w(), item->h())));
    doc.element(0)->moveAndResize(7.5, -3, 44, 26);
    doc.element(1)->moveAndResize(7.5, -3, doc.element(1)->w(), doc.element(1)->h());
    // Read back from the elements and not copied from the arguments above, so the command records
    // the geometry they really ended up with.
    QList<QRectF> newGeometries;
    for (BaseItem *item : items)
        newGeometries.append(QRectF(item->pos(), QSizeF(item->w(), item->h())));
    doc.push(new MoveItemsUndoCommand(items, oldGeometries, newGeometries));
    const SceneState after = doc.state();

    doc.stack()->undo();
    COMPARE_STATES(before, doc.state());
    doc.stack()->redo();
    COMPARE_STATES(after, doc.state());
}

void TestUndoCommands::paperCommandsWithoutPaper()
{
    // A paper that is gone leaves both paper commands without effect; they
    // must neither crash nor touch the current document.
    Document doc;
    doc.addRect(0, 0, 10, 10);
    PaperParams changed;
    changed.w = 80;
    // This paper belongs to no scene, so the test may delete it while the commands that name it
    // are still on the stack.
    auto *orphanPaper = new PaperItem;
    doc.push(new PaperPropertyUndoCommand(orphanPaper, PaperParams(), changed));
    doc.push(new PaperRotateUndoCommand(orphanPaper, 0, 90));
    delete orphanPaper;
    // Taken after the paper is gone, so the comparison covers exactly the undos and redos that run
    // without their target.
    const SceneState before = doc.state();
    const double width = doc.paper()->w();
    doc.stack()->undo();
    doc.stack()->undo();
    // Ending on the redos makes a mistake visible: a command that fell back to the current paper
    // would leave it 80 mm wide or turned by 90 degrees.
    doc.stack()->redo();
    doc.stack()->redo();
    COMPARE_STATES(before, doc.state());
    QCOMPARE(doc.paper()->w(), width);
    QCOMPARE(doc.paper()->rotate(), 0);
}

void TestUndoCommands::propertyFontStylesPerElement()
{
    Document doc;
    TextItem *bold = doc.addText(QStringLiteral("Bold"), true, false);
    TextItem *italic = doc.addText(QStringLiteral("Italic"), false, true);
    const SceneState before = doc.state();
    const QList<QGraphicsItem *> items{bold, italic};

    // One panel edit of the font-style row: both become bold and underlined.
    QVariantList oldValues;
    for (QGraphicsItem *item : items)
        oldValues.append(QVariant::fromValue(stylesOf(static_cast<BaseItem *>(item->toGraphicsObject()))));
    for (TextItem *element : {bold, italic}) {
        element->setFontbold(true);
        element->setFontitalic(false);
        element->setFontunderline(true);
    }
    QVariantList newValues;
    for (QGraphicsItem *item : items)
        newValues.append(QVariant::fromValue(stylesOf(static_cast<BaseItem *>(item->toGraphicsObject()))));
    doc.push(new ItemsPropertyValueUndoCommand(items, QStringLiteral("fontbius"), oldValues, newValues));
    const SceneState after = doc.state();

    doc.stack()->undo();
    QVERIFY(bold->fontbold() && !bold->fontitalic() && !bold->fontunderline());
    QVERIFY(!italic->fontbold() && italic->fontitalic() && !italic->fontunderline());
    COMPARE_STATES(before, doc.state());
    doc.stack()->redo();
    COMPARE_STATES(after, doc.state());
}

void TestUndoCommands::propertyTextKeepsDataSource()
{
    Document doc;
    TextItem *element = doc.addText(QStringLiteral("Alice"), false, false);
    element->setCurrentdata(QStringLiteral("Name"));
    const QStringList oldText = element->text();

    TextDataStruct oldData = textDataOf(element);
    // The record also carries a data source; the command must not apply it.
    oldData.datasource = 3;
    // Only the old record carries the altered source; the new one is read from the element after
    // this edit. The element's own source is kept aside and must be unchanged after the undo and
    // after the redo.
    element->setText(QStringList{QStringLiteral("A-100")});
    element->setCurrentdata(QStringLiteral("Code"));
    const TextDataStruct newData = textDataOf(element);
    const int source = element->datasource();
    doc.push(new ItemsPropertyValueUndoCommand({element}, QStringLiteral("text"),
                                               {QVariant::fromValue(oldData)},
                                               {QVariant::fromValue(newData)}));

    doc.stack()->undo();
    QCOMPARE(element->text(), oldText);
    QCOMPARE(element->currentdata(), QStringLiteral("Name"));
    QCOMPARE(element->datasource(), source);
    doc.stack()->redo();
    QCOMPARE(element->text(), QStringList{QStringLiteral("A-100")});
    QCOMPARE(element->currentdata(), QStringLiteral("Code"));
    QCOMPARE(element->datasource(), source);
}

void TestUndoCommands::propertyLockAndGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("lock") << QStringLiteral("lock");
    QTest::newRow("rect") << QStringLiteral("rect");
    QTest::newRow("l") << QStringLiteral("l");
    QTest::newRow("t") << QStringLiteral("t");
    QTest::newRow("w") << QStringLiteral("w");
    QTest::newRow("rotate") << QStringLiteral("rotate");
    QTest::newRow("radius") << QStringLiteral("radius");
    QTest::newRow("linewidth") << QStringLiteral("linewidth");
}

// The same steps run for each row name: read the old values, edit all three elements through their
// setters, read the new values, record, then compare the snapshots through undo and redo.
void TestUndoCommands::propertyLockAndGeometry()
{
    QFETCH(QString, name);
    Document doc;
    for (int i = 0; i < 3; ++i)
        doc.addRect(10 + 20 * i, 10, 15, 15);
    // The three start out different, the second locked and the third turned by 30 degrees, so undo
    // must give each element its own value back.
    doc.element(1)->setLock(true);
    doc.element(2)->setRotationAroundOrigin(30);
    const SceneState before = doc.state();

    QList<QGraphicsItem *> items;
    for (int i = 0; i < 3; ++i)
        items.append(doc.element(i));
    // Position, rotation and the whole rectangle are read from the graphics item; the other names,
    // such as w or lock, are read as properties under the row's own name.
    auto valueOf = [&name](BaseItem *e) -> QVariant {
        if (name == QLatin1String("rect"))
            return QRectF(e->pos(), QSizeF(e->w(), e->h()));
        if (name == QLatin1String("l"))
            return e->x();
        if (name == QLatin1String("t"))
            return e->y();
        if (name == QLatin1String("rotate"))
            return e->rotation();
        return e->property(name.toLatin1());
    };
    QVariantList oldValues;
    for (int i = 0; i < 3; ++i)
        oldValues.append(valueOf(doc.element(i)));
    // A name without a branch of its own, here only w, has 11 added to its number: a width of 15
    // becomes 26. The lock edit changes nothing on the second element, which is locked already.
    for (int i = 0; i < 3; ++i) {
        BaseItem *e = doc.element(i);
        if (name == QLatin1String("lock"))
            e->setLock(true);
        else if (name == QLatin1String("rect"))
            e->moveAndResize(4, 6, 25, 12);
        else if (name == QLatin1String("l"))
            e->setX(e->x() + 9);
        else if (name == QLatin1String("t"))
            e->setY(e->y() - 2);
        else if (name == QLatin1String("rotate"))
            e->setRotationAroundOrigin(90);
        else if (name == QLatin1String("radius"))
            e->setProperty("radius", 5);
        else if (name == QLatin1String("linewidth"))
            e->setProperty("linewidth", 0.8);
        else
            e->setProperty(name.toLatin1(), e->property(name.toLatin1()).toDouble() + 11);
    }
    QVariantList newValues;
    for (int i = 0; i < 3; ++i)
        newValues.append(valueOf(doc.element(i)));
    doc.push(new ItemsPropertyValueUndoCommand(items, name, oldValues, newValues));
    const SceneState after = doc.state();

    doc.stack()->undo();
    COMPARE_STATES(before, doc.state());
    // Spelled out for the lock: the second element was locked before the edit and must stay so,
    // while the other two are released.
    if (name == QLatin1String("lock")) {
        QVERIFY(!doc.element(0)->lock());
        QVERIFY(doc.element(1)->lock());
        QVERIFY(!doc.element(2)->lock());
    }
    doc.stack()->redo();
    COMPARE_STATES(after, doc.state());
}

void TestUndoCommands::propertyImageAndUnknownName()
{
    DialogCanceller canceller;
    Document doc;
    ImageItemParams params;
    params.w = 40;
    params.h = 40;
    params.image = QStringLiteral(":/pcicon/proWidget/Erasure.png");
    // Built straight on the paper and not through the fixture, so the picture is missing from the
    // fixture's snapshots and element 0 is the rectangle added after it.
    auto *image = new ImageItem(doc.paper());
    image->applyItemParams(params);
    doc.addRect(0, 0, 10, 10);

    ImageEmbedStruct oldEmbed;
    oldEmbed.image = image->image();
    oldEmbed.embeddocument = image->embeddocument();
    // The path comes before the flag, because a new path switches embedding off; the other way
    // round the flag would be lost.
    image->setImage(QStringLiteral(":/pcicon/proWidget/Moveup.png"));
    image->setEmbeddocument(true);
    ImageEmbedStruct newEmbed;
    newEmbed.image = image->image();
    newEmbed.embeddocument = true;
    doc.push(new ItemsPropertyValueUndoCommand({image}, QStringLiteral("imagewidget"),
                                               {QVariant::fromValue(oldEmbed)},
                                               {QVariant::fromValue(newEmbed)}));
    doc.stack()->undo();
    QCOMPARE(image->image(), params.image);
    QCOMPARE(image->embeddocument(), false);
    doc.stack()->redo();
    QCOMPARE(image->image(), QStringLiteral(":/pcicon/proWidget/Moveup.png"));
    QCOMPARE(image->embeddocument(), true);

    // A name of no row changes nothing on any element, and a font row on a
    // shape plants no property on it.
    const SceneState before = doc.state();
    BaseItem *rect = doc.element(0);
    // The rectangle is listed twice to give the command two entries, with as many old and new
    // values.
    doc.push(new ItemsPropertyValueUndoCommand({rect, rect}, QStringLiteral("nosuchrow"),
                                               {1, 2}, {3, 4}));
    // QObject::setProperty with an undeclared name creates a dynamic property. The snapshots do
    // not show those, so the list of dynamic names is checked on its own at the end.
    doc.push(new ItemsPropertyValueUndoCommand({rect}, QStringLiteral("fontbold"), {true}, {false}));
    doc.stack()->undo();
    doc.stack()->undo();
    doc.stack()->redo();
    COMPARE_STATES(before, doc.state());
    QVERIFY(rect->dynamicPropertyNames().isEmpty());
}

void TestUndoCommands::propertyUndoOpensNoDialog()
{
    // Undo and redo restore values; they never ask the user anything. The
    // picture row is the one whose setters would: switching embedding off
    // (directly, or by a new path) offers to save the stored picture.
    DialogWatchdog watchdog;
    Document doc;
    ImageItemParams params;
    params.w = 40;
    params.h = 40;
    params.image = QStringLiteral(":/pcicon/proWidget/Erasure.png");
    auto *image = new ImageItem(doc.paper());
    image->applyItemParams(params);

    // The state before the edit, with the same path but the picture not embedded. Undoing to it is
    // the switch that would ask if the user made it.
    ImageEmbedStruct linked;
    linked.image = image->image();
    linked.embeddocument = false;
    image->setEmbeddocument(true);
    ImageEmbedStruct embedded;
    embedded.image = linked.image;
    embedded.embeddocument = true;
    doc.push(new ItemsPropertyValueUndoCommand({image}, QStringLiteral("imagewidget"),
                                               {QVariant::fromValue(linked)}, {QVariant::fromValue(embedded)}));
    doc.stack()->undo();
    QCOMPARE(image->embeddocument(), false);
    doc.stack()->redo();
    QCOMPARE(image->embeddocument(), true);

    // A new path with embedding on, undone: the old path comes back, which
    // switches embedding off on its way.
    ImageEmbedStruct other;
    other.image = QStringLiteral(":/pcicon/proWidget/Moveup.png");
    other.embeddocument = true;
    // Changing the path of an embedded picture switches embedding off, which opens the dialog; it
    // is switched on again afterwards to match the record.
    image->setImage(other.image);
    image->setEmbeddocument(true);
    // That edit was the user's: it asked once.
    QCOMPARE(watchdog.opened, 1);
    // The count of one also covers the first undo and redo, as nothing had reset it before. From
    // zero again, the check further down sees only what the commands do.
    watchdog.opened = 0;
    doc.push(new ItemsPropertyValueUndoCommand({image}, QStringLiteral("imagewidget"),
                                               {QVariant::fromValue(embedded)}, {QVariant::fromValue(other)}));
    doc.stack()->undo();
    QCOMPARE(image->image(), linked.image);
    doc.stack()->redo();
    QCOMPARE(image->image(), other.image);

    // The embed flag on its own, as a plain attribute row.
    doc.push(new ItemsPropertyValueUndoCommand({image}, QStringLiteral("embeddocument"), {false}, {true}));
    doc.stack()->undo();
    QCOMPARE(image->embeddocument(), false);
    // Leaves embedding on, so that the switch at the end has something to turn off.
    doc.stack()->redo();
    QCOMPARE(watchdog.opened, 0);

    // The user's own switch still asks.
    image->setEmbeddocument(false);
    QTRY_COMPARE(watchdog.opened, 1);
}

void TestUndoCommands::propertyActsOnRecordedElements()
{
    Document doc;
    TextItem *a = doc.addText(QStringLiteral("A"), false, false);
    TextItem *b = doc.addText(QStringLiteral("B"), false, false);
    TextItem *c = doc.addText(QStringLiteral("C"), false, false);
    a->setSelected(true);
    b->setSelected(true);
    a->setBlackground(true);
    b->setBlackground(true);
    doc.push(new ItemsPropertyValueUndoCommand({a, b}, QStringLiteral("blackground"),
                                               {false, false}, {true, true}));

    // The selection moves on before the user undoes.
    doc.scene().clearSelection();
    // Now only c is selected, and the command does not name it. A command that worked on the
    // selection would change c and leave a and b as they are.
    c->setSelected(true);
    const ElementState cBefore = stateOf(c);
    doc.stack()->undo();
    QVERIFY(!a->blackground());
    QVERIFY(!b->blackground());
    QVERIFY(difference(cBefore, stateOf(c)).isEmpty());
    doc.stack()->redo();
    QVERIFY(a->blackground());
    QVERIFY(b->blackground());
    QVERIFY(difference(cBefore, stateOf(c)).isEmpty());
}

void TestUndoCommands::deletedElementsFreedWithCommand()
{
    Document doc;
    doc.addRect(0, 0, 10, 10);
    doc.addRect(5, 5, 10, 10);
    DestructionCounter counter;
    counter.watch(doc.element(0));
    counter.watch(doc.element(1));
    // Plain copies of the pointers, because the fixture's guarded one turns null when the element
    // is freed, while the counter still needs the address as its key.
    BaseItem *deleted = doc.element(0);
    BaseItem *kept = doc.element(1);
    doc.deleteElements({deleted});

    // Clearing the stack destroys the delete command, which holds the only claim on the element it
    // took off. The other element is still on the paper and must survive.
    doc.stack()->clear();
    QCOMPARE(counter.count(deleted), 1);
    QCOMPARE(counter.count(kept), 0);
    QVERIFY(!doc.elements().at(0));
    QCOMPARE(kept->paper(), doc.paper());
}

void TestUndoCommands::undoneCreationFreedWhenDiscarded()
{
    Document doc;
    BaseItem *kept = doc.addRect(0, 0, 10, 10);
    BaseItem *created = doc.addRect(5, 5, 10, 10);
    QPointer<BaseItem> guard(created);
    doc.push(new CreatePasteItemUndoCommand({created}, {int(created->zValue())}));
    doc.stack()->undo();
    QVERIFY(guard);

    // A new edit after the undo drops the creation from the stack.
    const QRectF before(kept->pos(), QSizeF(kept->w(), kept->h()));
    kept->moveAndResize(1, 1, kept->w(), kept->h());
    // Pushed on the stack itself and not through the fixture: this push destroys the undone
    // creation and its element, so the fixture's comparison before and after would report a
    // difference.
    doc.stack()->push(new MoveItemsUndoCommand({kept}, {before},
                                               {QRectF(kept->pos(), QSizeF(kept->w(), kept->h()))}));
    QVERIFY(!guard);
    // Only the move is left, since a push discards the undone commands above the current position.
    QCOMPARE(doc.stack()->count(), 1);
}

void TestUndoCommands::elementsBackOnPaperNotFreed()
{
    Document doc;
    BaseItem *a = doc.addRect(0, 0, 10, 10);
    BaseItem *b = doc.addRect(5, 5, 10, 10);
    QPointer<BaseItem> guardA(a);
    QPointer<BaseItem> guardB(b);
    doc.push(new CreatePasteItemUndoCommand({a}, {int(a->zValue())}));
    doc.deleteElements({b});
    doc.stack()->undo(); // b is back on the paper
    // Destroys a creation that is done and a delete that is undone. Both elements are on the paper
    // at this point, so neither command may free its own.
    doc.stack()->clear();
    QVERIFY(guardA);
    QVERIFY(guardB);
    QCOMPARE(a->paper(), doc.paper());
    QCOMPARE(b->paper(), doc.paper());
}

void TestUndoCommands::sceneTeardownFreesEachElementOnce_data()
{
    QTest::addColumn<int>("undos");
    // Stack: create a, create b, delete a and b. The number of undos decides
    // which command holds the elements when the document closes.
    QTest::newRow("deleted") << 0;
    // With one undo both elements are on the paper and go with it. With two, b is held by its
    // undone creation and a is on the paper; with three, each is held by its own creation command.
    // With none, the delete command holds both.
    QTest::newRow("delete undone") << 1;
    QTest::newRow("creation of b undone") << 2;
    QTest::newRow("both creations undone") << 3;
}

void TestUndoCommands::sceneTeardownFreesEachElementOnce()
{
    QFETCH(int, undos);
    // Declared outside the block, so it outlives the document and can count what the teardown
    // destroys.
    DestructionCounter counter;
    QPointer<BaseItem> a;
    QPointer<BaseItem> b;
    {
        // On the heap, so that the test chooses the moment of the teardown and can check the
        // counts right after it.
        auto doc = std::make_unique<Document>();
        a = doc->addRect(0, 0, 10, 10);
        doc->push(new CreatePasteItemUndoCommand({a}, {int(a->zValue())}));
        b = doc->addRect(5, 5, 10, 10);
        doc->push(new CreatePasteItemUndoCommand({b}, {int(b->zValue())}));
        doc->deleteElements({a, b});
        for (int i = 0; i < undos; ++i)
            doc->stack()->undo();
        counter.watch(a);
        counter.watch(b);
        // The guarded pointers are null after the teardown, so the addresses are kept here to look
        // up the counts.
        BaseItem *rawA = a;
        BaseItem *rawB = b;
        // Takes down the scene together with its paper and undo stack. Whichever goes first, an
        // element must be freed by its one holder: a count of 0 means a leak, 2 a double delete.
        doc.reset();
        QCOMPARE(counter.count(rawA), 1);
        QCOMPARE(counter.count(rawB), 1);
    }
    QVERIFY(!a);
    QVERIFY(!b);
}

// Supplies a main that creates the application object before the tests run, which the scenes,
// fonts and dialogs need.
QTEST_MAIN(TestUndoCommands)
#include "tst_undocommands.moc"
