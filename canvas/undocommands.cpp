/*
 * Replays recorded edits backwards and forwards. Creating and deleting mirror each other: both
 * hold a DetachedElements, started in opposite states, so undoing a creation and redoing a
 * deletion run the same takeOut, and putBack serves the other two directions. Stacking changes
 * rewrite the whole child list, moves go through moveAndResizeTo, and paper changes are handed to
 * the main window. Each command sets m_undone in undo() and leaves it set, so the redo run by the
 * push is told apart from later ones.
 */
#include "canvas/undocommands.h"

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "canvas/stacking.h"
#include "items/actioncodes.h"
#include "items/baseitem.h"
#include "items/constants.h"
#include "shell/mainwidget.h"

namespace {
PaperItem *currentPaper()
{
    return g_currentScene ? g_currentScene->paperItem() : nullptr;
}
}

void markDocumentModified()
{
    if (g_mainWidget)
        g_mainWidget->setActionStates({{ActionCode::Save, true}});
}

void moveAndResizeTo(BaseItem *element, const QPointF &offset, const QRectF &target)
{
    element->moveAndResize(offset.x(), offset.y(), target.width(), target.height());
    if (element->pos() != target.topLeft())
        element->setPos(target.topLeft());
}

// ---- DetachedElements --------------------------------------------------------

DetachedElements::DetachedElements(const QList<BaseItem *> &items, const QList<int> &zValues,
                                   bool takenOut)
    : m_zValues(zValues), m_takenOut(takenOut)
{
    for (BaseItem *item : items)
        m_items.append(item);
}

DetachedElements::~DetachedElements()
{
    // Here the elements are on the paper, which owns them as its child items.
    if (!m_takenOut)
        return;
    for (const QPointer<BaseItem> &item : qAsConst(m_items)) {
        // Something may have put an element on a paper again behind the
        // stack's back; the paper frees it then.
        if (item && !item->parentItem() && !item->scene())
            delete item.data();
    }
}

void DetachedElements::takeOut()
{
    const auto takeOff = [this] {
        for (const QPointer<BaseItem> &item : qAsConst(m_items)) {
            if (item)
                Stacking::takeOff(item);
        }
    };
    // Selected elements leave the selection as they go; the panel and the
    // command states follow once for all of them.
    if (g_currentScene)
        g_currentScene->changeSelectionAtOnce(takeOff);
    else
        takeOff();
    // Closes the gaps: taking 2 and 3 out of 1 ... 4 leaves 1 and 4, which become 1 and 2. Without
    // a current paper the list is empty and nothing is renumbered.
    Stacking::renumberChildren(currentPaper());
    m_takenOut = true;
}

bool DetachedElements::putBack()
{
    PaperItem *paper = currentPaper();
    // m_takenOut stays true here, so the holder goes on owning the elements.
    if (!paper)
        return false;
    // The recorded values must ascend, because each position counts the elements already put back
    // below it. With B and C taken from A, B, C, D, inserting B at 1 and then C at 2 restores the
    // order; C first would give A, D, C and end as A, B, D, C.
    for (int i = 0; i < m_items.size(); ++i) {
        BaseItem *item = m_items.at(i);
        if (!item)
            continue;
        // Read before the item joins the paper; afterwards the list would already contain it and
        // the insert would add it twice.
        QList<QGraphicsItem *> list = Stacking::stackingList(paper);
        item->setParentItem(paper);
        item->show();
        // Positions are valid while the stack runs strictly in order; clamp
        // anyway so a stray value cannot index past the list.
        const int position = qBound(0, m_zValues.value(i) - 1, list.size());
        // A recorded value of 3 means index 2. A missing value reads as 0, which the clamp turns
        // into index 0, the bottom.
        list.insert(position, item);
        Stacking::renumber(list);
    }
    m_takenOut = false;
    return true;
}

// ---- CreatePasteItemUndoCommand ----------------------------------------------

CreatePasteItemUndoCommand::CreatePasteItemUndoCommand(const QList<BaseItem *> &items,
                                                       const QList<int> &zValues)
    : m_elements(items, zValues, false)
{
    markDocumentModified();
}

// Destroying m_elements frees the elements of a creation that stands undone; otherwise they stay
// with the paper.
CreatePasteItemUndoCommand::~CreatePasteItemUndoCommand() = default;

void CreatePasteItemUndoCommand::undo()
{
    m_elements.takeOut();
    markDocumentModified();
    m_undone = true;
}

void CreatePasteItemUndoCommand::redo()
{
    if (m_undone)
        m_elements.putBack();
    markDocumentModified();
}

// ---- CutDeleteItemUndoCommand ------------------------------------------------

CutDeleteItemUndoCommand::CutDeleteItemUndoCommand(const QList<BaseItem *> &items,
                                                   const QList<int> &zValues)
    : m_elements(items, zValues, true)
{
    markDocumentModified();
}

// A deletion still in effect frees its elements here, while an undone one leaves them on the
// paper.
CutDeleteItemUndoCommand::~CutDeleteItemUndoCommand() = default;

void CutDeleteItemUndoCommand::undo()
{
    m_elements.putBack();
    markDocumentModified();
    m_undone = true;
}

void CutDeleteItemUndoCommand::redo()
{
    // On the push the elements are already off the paper, so there is nothing to take out.
    if (!m_undone)
        return;
    m_elements.takeOut();
    markDocumentModified();
}

// ---- ItemLevelUndoCommand ----------------------------------------------------

ItemLevelUndoCommand::ItemLevelUndoCommand(BaseItem *item, int oldIndex, int newIndex)
    : m_item(item), m_oldIndex(oldIndex), m_newIndex(newIndex)
{
    markDocumentModified();
}

ItemLevelUndoCommand::~ItemLevelUndoCommand() = default;

void ItemLevelUndoCommand::moveTo(int index)
{
    QList<QGraphicsItem *> list = Stacking::stackingList(currentPaper());
    // The index is -1 when the element is not on the current paper; the order then stays and the
    // list is only renumbered.
    const int from = list.indexOf(m_item);
    // move() takes the final index, so the two recorded indices reverse each other: in A, B, C,
    // moving 0 to 2 gives B, C, A, and moving 2 to 0 gives A, B, C again.
    if (from >= 0 && !list.isEmpty())
        list.move(from, qBound(0, index, list.size() - 1));
    Stacking::renumber(list);
    markDocumentModified();
}

void ItemLevelUndoCommand::undo()
{
    moveTo(m_oldIndex);
    m_undone = true;
}

void ItemLevelUndoCommand::redo()
{
    if (m_undone)
        moveTo(m_newIndex);
}

// ---- MoveItemsUndoCommand ----------------------------------------------------

MoveItemsUndoCommand::MoveItemsUndoCommand(const QList<BaseItem *> &items,
                                           const QList<QRectF> &oldGeometries,
                                           const QList<QRectF> &newGeometries)
    : m_items(items), m_oldGeometries(oldGeometries), m_newGeometries(newGeometries)
{
    markDocumentModified();
}

MoveItemsUndoCommand::~MoveItemsUndoCommand() = default;

// Runs in both directions, with target as the geometries to reach and other as those the elements
// have now. The elements are plain pointers used without a check, so they must still be alive.
void MoveItemsUndoCommand::apply(const QList<QRectF> &target, const QList<QRectF> &other)
{
    // The shortest list sets the limit, so an element without both geometries is left untouched.
    const int count = qMin(m_items.size(), qMin(target.size(), other.size()));
    for (int i = 0; i < count; ++i) {
        // Going from x = 12 to x = 10 gives an offset of -2, while width and height are taken from
        // the target directly.
        const QRectF &t = target.at(i);
        const QRectF &f = other.at(i);
        // The recorded offsets are scene offsets; they go on unturned, the
        // way the drag that produced them moved the element.
        moveAndResizeTo(m_items.at(i), QPointF(t.x() - f.x(), t.y() - f.y()), t);
    }
    markDocumentModified();
}

void MoveItemsUndoCommand::undo()
{
    apply(m_oldGeometries, m_newGeometries);
    m_undone = true;
}

void MoveItemsUndoCommand::redo()
{
    if (m_undone)
        apply(m_newGeometries, m_oldGeometries);
}

// ---- PaperPropertyUndoCommand ------------------------------------------------

PaperPropertyUndoCommand::PaperPropertyUndoCommand(PaperItem *paper, const PaperParams &oldParams,
                                                   const PaperParams &newParams)
    : m_paper(paper), m_oldParams(oldParams), m_newParams(newParams)
{
    markDocumentModified();
}

PaperPropertyUndoCommand::~PaperPropertyUndoCommand() = default;

void PaperPropertyUndoCommand::undo()
{
    // The guarded pointer is null once the paper is destroyed, and the command then does nothing.
    // The paper is not passed on below, so m_paper serves only as this check.
    if (!m_paper)
        return;
    if (g_mainWidget)
        g_mainWidget->applyPaperProperties(m_oldParams);
    markDocumentModified();
    m_undone = true;
}

void PaperPropertyUndoCommand::redo()
{
    if (!m_undone || !m_paper)
        return;
    if (g_mainWidget)
        g_mainWidget->applyPaperProperties(m_newParams);
    markDocumentModified();
}

// ---- PaperRotateUndoCommand --------------------------------------------------

PaperRotateUndoCommand::PaperRotateUndoCommand(PaperItem *paper, int oldAngle, int newAngle)
    : m_paper(paper), m_oldAngle(oldAngle), m_newAngle(newAngle)
{
    markDocumentModified();
}

PaperRotateUndoCommand::~PaperRotateUndoCommand() = default;

void PaperRotateUndoCommand::undo()
{
    if (!m_paper)
        return;
    // Passes the recorded angle itself, not a difference, so repeated undo and redo cannot add up
    // turns.
    if (g_mainWidget)
        g_mainWidget->setPaperRotation(m_paper, m_oldAngle);
    markDocumentModified();
    m_undone = true;
}

void PaperRotateUndoCommand::redo()
{
    if (m_undone && m_paper && g_mainWidget)
        g_mainWidget->setPaperRotation(m_paper, m_newAngle);
    // Reached on the push as well, where the constructor has already marked the document and the
    // repeat changes nothing.
    markDocumentModified();
}
