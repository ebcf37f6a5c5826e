// The arrangement commands of the canvas: alignment and distribution of the
// selection, its stacking order, locking, quarter turns and the style toggles
// of text elements. Each carries out its edit first and then records it.

#include "canvas/graphicsscene.h"

#include "canvas/paperitem.h"
#include "canvas/stacking.h"
#include "canvas/undocommands.h"
#include "items/baseitem.h"
#include "items/constants.h"
#include "shell/mainwidget.h"
#include "shell/messagewidget.h"

#include <QUndoStack>

namespace {

// The edges and centre lines an alignment acts on.
enum AlignEdge { LeftEdge, RightEdge, TopEdge, BottomEdge, HorizontalCentre, VerticalCentre };

// A box with one button titled "Prompt".
constexpr int kPromptBox = 2;

// QGraphicsItem is not a QObject, so the cast goes through toGraphicsObject(). The result is null
// for a null item and for an item that is not a design element, and callers working on the raw
// selection test for that.
BaseItem *asElement(QGraphicsItem *item)
{
    return item ? qobject_cast<BaseItem *>(item->toGraphicsObject()) : nullptr;
}

// Measured from itemRect() rather than boundingRect(), and mapped to the scene as an upright box.
// An element of 100 x 20 turned by 90 degrees therefore counts as 20 wide and 100 high, which is
// what alignment and distribution compare.
QRectF sceneRectOf(const BaseItem *element)
{
    return element->mapRectToScene(element->itemRect());
}

// Applied both to the target rectangle and to the element, so the difference of two results is the
// shift needed. For a rectangle with left 10 and width 40, RightEdge gives 50 and HorizontalCentre
// gives 30; the default branch serves VerticalCentre.
double reference(const QRectF &rect, int edge)
{
    switch (edge) {
    case LeftEdge: return rect.left();
    case RightEdge: return rect.left() + rect.width();
    case TopEdge: return rect.top();
    case BottomEdge: return rect.top() + rect.height();
    case HorizontalCentre: return rect.left() + rect.width() * 0.5;
    default: return rect.top() + rect.height() * 0.5;
    }
}

// HorizontalCentre belongs here because it compares centres along x; the remaining edges shift y.
bool movesAlongX(int edge)
{
    return edge == LeftEdge || edge == RightEdge || edge == HorizontalCentre;
}

// Keeps the order of the given items. Rich text has an item type of its own and is left out.
QList<QGraphicsItem *> textElements(const QList<QGraphicsItem *> &items)
{
    QList<QGraphicsItem *> texts;
    for (QGraphicsItem *item : items) {
        BaseItem *element = asElement(item);
        if (element && element->itemtype() == BaseItem::Text)
            texts.append(item);
    }
    return texts;
}

}

void GraphicsScene::alignSelection(int edge)
{
    const QList<BaseItem *> unlocked = selectedUnlockedItems();
    // Has to be read before the loop moves anything, because it is the state the undo entry goes
    // back to.
    const QList<QRectF> before = selectedItemGeometries();

    // A single element aligns to the label, several to their common extent,
    // to which locked elements contribute although they stay.
    const int count = selectedItems().size();
    double target = 0.0;
    if (count == 1 && m_paperItem)
        target = reference(m_paperItem->mapRectToScene(m_paperItem->boundingRect()), edge);
    else if (count > 1)
        target = reference(selectionBoundingRect(), edge);

    for (BaseItem *element : unlocked) {
        // With the target at 100 and the element's left edge at 130, d is -30. Width and height
        // are passed on unchanged, so the element only moves.
        const double d = target - reference(sceneRectOf(element), edge);
        if (movesAlongX(edge))
            element->moveAndResize(d, 0, element->w(), element->h());
        else
            element->moveAndResize(0, d, element->w(), element->h());
    }
    // QUndoStack::push() calls the command's redo() at once, when the elements already stand at
    // their new places. The second geometry list is read here, after the moves.
    m_undoStack->push(new MoveItemsUndoCommand(unlocked, before, selectedItemGeometries()));
}

void GraphicsScene::alignLeft() { alignSelection(LeftEdge); }
void GraphicsScene::alignRight() { alignSelection(RightEdge); }
void GraphicsScene::alignTop() { alignSelection(TopEdge); }
void GraphicsScene::alignBottom() { alignSelection(BottomEdge); }
void GraphicsScene::alignHorizontalCenter() { alignSelection(HorizontalCentre); }
void GraphicsScene::alignVerticalCenter() { alignSelection(VerticalCentre); }

void GraphicsScene::distributeSelection(Qt::Orientation orientation)
{
    const QList<BaseItem *> unlocked = selectedUnlockedItems();
    const QList<QRectF> before = selectedItemGeometries();

    QList<BaseItem *> elements;
    for (QGraphicsItem *item : selectedItems()) {
        if (BaseItem *element = asElement(item))
            elements.append(element);
    }
    // Equal gaps need at least one element between the two outer ones.
    if (elements.size() < 3)
        return;

    const bool horizontal = orientation == Qt::Horizontal;
    const auto start = [horizontal](const QRectF &r) { return horizontal ? r.left() : r.top(); };
    const auto extent = [horizontal](const QRectF &r) { return horizontal ? r.width() : r.height(); };

    // A stable exchange sort by the leading edge: elements that start at the
    // same place keep the selection's order.
    for (int pass = 0; pass < elements.size(); ++pass) {
        // Each pass carries the largest remaining start to the end, so the range shrinks by one
        // per pass. The strict comparison below is what leaves equal starts unswapped.
        for (int i = 0; i + 1 < elements.size() - pass; ++i) {
            if (start(elements[i]->sceneBoundingRect()) > start(elements[i + 1]->sceneBoundingRect()))
                elements.swapItemsAt(i, i + 1);
        }
    }

    double occupied = 0.0;
    // Locked elements count here too, since they take up room between their neighbours although
    // they will not move.
    for (const BaseItem *element : qAsConst(elements))
        occupied += extent(sceneRectOf(element));
    // An extent of 200 holding widths 30, 40 and 50 leaves 80 for two gaps, 40 each. When the
    // elements need more room than the extent offers, the gap is negative and they overlap evenly.
    const double gap = (extent(selectionBoundingRect()) - occupied) / (elements.size() - 1);

    // The first element is the anchor and keeps its place, so the loop starts at the second.
    for (int i = 1; i < elements.size(); ++i) {
        // Read afresh in every round, after the previous element has been moved. Behind a locked
        // element, the next one is placed from where the locked one really stands.
        const QRectF previous = sceneRectOf(elements[i - 1]);
        const double placed = start(previous) + extent(previous) + gap;
        BaseItem *element = elements[i];
        if (element->lock())
            continue;
        const double d = placed - start(sceneRectOf(element));
        if (horizontal)
            element->moveAndResize(d, 0, element->w(), element->h());
        else
            element->moveAndResize(0, d, element->w(), element->h());
    }
    m_undoStack->push(new MoveItemsUndoCommand(unlocked, before, selectedItemGeometries()));
}

void GraphicsScene::distributeHorizontally() { distributeSelection(Qt::Horizontal); }
void GraphicsScene::distributeVertically() { distributeSelection(Qt::Vertical); }

// Both function pointers take the element's index in the stacking list and the list's size. Index
// 0 is the bottom and size - 1 the top.
void GraphicsScene::restackSelection(int (*target)(int, int), bool (*refused)(int, int),
                                     const QString &message)
{
    const QList<QGraphicsItem *> selection = selectedItems();
    if (selection.size() != 1 || !asElement(selection.first()))
        return;
    QList<QGraphicsItem *> list = Stacking::stackingList(m_paperItem);
    const int index = list.indexOf(selection.first());
    if (index < 0)
        return;
    // Must be asked before target is called: one step up from the last index or down from the
    // first would leave the list, and list.move() needs valid indexes.
    if (refused(index, list.size())) {
        MessageWidget box(g_mainWidget);
        box.showMessage(message, kPromptBox);
        return;
    }
    // In a list A, B, C, D, sending A to the top moves index 0 to 3 and gives B, C, D, A. The
    // others keep their relative order.
    const int newIndex = target(index, list.size());
    list.move(index, newIndex);
    Stacking::renumber(list);
    m_undoStack->push(new ItemLevelUndoCommand(asElement(selection.first()), index, newIndex));
}

void GraphicsScene::moveItemToTop()
{
    restackSelection([](int, int count) { return count - 1; },
                     [](int index, int count) { return index == count - 1; },
                     tr("The object is already at the top level!"));
}

void GraphicsScene::moveItemUp()
{
    restackSelection([](int index, int) { return index + 1; },
                     [](int index, int count) { return index == count - 1; },
                     tr("The object is already at the top level!"));
}

void GraphicsScene::moveItemDown()
{
    restackSelection([](int index, int) { return index - 1; },
                     [](int index, int) { return index == 0; },
                     tr("The object is already at the bottom level!"));
}

void GraphicsScene::moveItemToBottom()
{
    restackSelection([](int, int) { return 0; },
                     [](int index, int) { return index == 0; },
                     tr("The object is already at the bottom level!"));
}

void GraphicsScene::toggleLock()
{
    const QList<QGraphicsItem *> selection = selectedItems();
    bool anyLocked = false;
    for (QGraphicsItem *item : selection) {
        BaseItem *element = asElement(item);
        anyLocked = anyLocked || (element && element->lock());
    }
    // Any locked element makes the command unlock, and then only the locked
    // ones change; otherwise every selected element is locked.
    QList<QGraphicsItem *> changed;
    QVariantList oldValues;
    QVariantList newValues;
    for (QGraphicsItem *item : selection) {
        BaseItem *element = asElement(item);
        // With one locked and two unlocked elements, the first call unlocks just the locked one,
        // and a second call then locks all three.
        if (!element || (anyLocked && !element->lock()))
            continue;
        changed.append(item);
        // One flag can stand for every old value: if any element was locked, only locked ones get
        // this far, and otherwise none was.
        oldValues.append(anyLocked);
        newValues.append(!anyLocked);
        element->setLock(!anyLocked);
    }
    m_undoStack->push(new ItemsPropertyValueUndoCommand(changed, QStringLiteral("lock"), oldValues,
                                                        newValues));
}

void GraphicsScene::rotateSelectedItems(int degrees)
{
    QList<QGraphicsItem *> changed;
    QVariantList oldValues;
    QVariantList newValues;
    for (QGraphicsItem *item : selectedItems()) {
        BaseItem *element = asElement(item);
        if (!element)
            continue;
        const double old = element->rotation();
        // The cast drops a fraction, so 45.5 plus 90 becomes 135. The old angle is recorded as a
        // double, so undo still gets 45.5.
        int turned = int(old + degrees);
        // A turn from 270 by 90 reaches 360 and is stored as 0.
        if (turned >= 360)
            turned -= 360;
        element->setRotationAroundOrigin(turned);
        changed.append(item);
        oldValues.append(old);
        newValues.append(turned);
    }
    BaseItem::refreshPanelRow(QStringLiteral("rotate"));
    m_undoStack->push(new ItemsPropertyValueUndoCommand(changed, QStringLiteral("rotate"), oldValues,
                                                        newValues));
}

// The name selects the Qt property that is read, written and recorded, so it must match a property
// of the text element. The texts on, off, off become off, off, off with allTheSame, and off, on,
// on without it.
void GraphicsScene::toggleTextProperty(const char *name, bool allTheSame, const QString &panelRow)
{
    const QList<QGraphicsItem *> texts = textElements(selectedItems());
    // The font styles end up alike on every text: off when any had it, on
    // otherwise. The inverse flips each text by itself.
    bool anyOn = false;
    // This needs a pass of its own, because the common value must be known before the first text
    // is changed.
    for (QGraphicsItem *item : texts) {
        if (asElement(item)->property(name).toBool()) {
            anyOn = true;
            break;
        }
    }
    QVariantList oldValues;
    QVariantList newValues;
    for (QGraphicsItem *item : texts) {
        BaseItem *element = asElement(item);
        // The old value is kept per text, so undo can bring back a mixed selection.
        const bool old = element->property(name).toBool();
        const bool value = allTheSame ? !anyOn : !old;
        oldValues.append(old);
        newValues.append(value);
        element->setProperty(name, value);
    }
    BaseItem::refreshPanelRow(panelRow);
    m_undoStack->push(new ItemsPropertyValueUndoCommand(texts, QString::fromLatin1(name), oldValues,
                                                        newValues));
}

void GraphicsScene::toggleInverse()
{
    // Passing false flips each text on its own, so a mixed selection stays mixed.
    toggleTextProperty("blackground", false, QStringLiteral("mirrorblack"));
}

void GraphicsScene::toggleBold()
{
    // The four font styles name the same panel row, so each of these toggles refreshes it.
    toggleTextProperty("fontbold", true, QStringLiteral("fontbius"));
}

void GraphicsScene::toggleItalic()
{
    toggleTextProperty("fontitalic", true, QStringLiteral("fontbius"));
}

void GraphicsScene::toggleUnderline()
{
    toggleTextProperty("fontunderline", true, QStringLiteral("fontbius"));
}

void GraphicsScene::toggleStrikeout()
{
    toggleTextProperty("fontstrikeout", true, QStringLiteral("fontbius"));
}
