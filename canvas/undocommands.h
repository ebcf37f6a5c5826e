#pragma once
// The commands of a document's undo stack. Every edit is carried out first by
// the code handling the user's action and only then recorded by pushing one of
// these commands, so the redo that QUndoStack::push runs at once changes
// nothing; a command re-applies its edit only after it has been undone once.
// Commands never merge and carry no text. Building, undoing and every acting
// redo mark the document modified by enabling Save, because the stack's clean
// state is not used: the Save command's enable state is the modified flag.
//
// Commands act on g_currentScene when they run; the main window only ever runs
// the current document's stack.

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QUndoCommand>
#include <QVariant>

#include "document/creationrecords.h"

class BaseItem;
class PaperItem;
class QGraphicsItem;

// Elements of a creation or deletion together with their stacking values.
// While the elements are off the paper nothing else owns them, so the holder
// does: it frees those still off the paper when it goes. Which command owns
// them follows from the command's state, never from looking at the elements,
// so an earlier and a later command on one stack never both free an element.
class DetachedElements
{
public:
    DetachedElements(const QList<BaseItem *> &items, const QList<int> &zValues, bool takenOut);
    ~DetachedElements();

    // Takes the elements off their paper and renumbers the current paper's
    // remaining children 1 ... n.
    void takeOut();
    // Puts each element back on the current paper at its recorded stacking
    // position; false (and nothing changed) without a current paper.
    bool putBack();

    bool isTakenOut() const { return m_takenOut; }

private:
    Q_DISABLE_COPY(DetachedElements)

    // Guarded pointers: an element destroyed by someone else is never freed again.
    QList<QPointer<BaseItem>> m_items;
    QList<int> m_zValues;
    bool m_takenOut;
};

// Elements created with the mouse or pasted; they are on the paper when the
// command is built.
class CreatePasteItemUndoCommand : public QUndoCommand
{
public:
    CreatePasteItemUndoCommand(const QList<BaseItem *> &items, const QList<int> &zValues);
    ~CreatePasteItemUndoCommand() override;
    void undo() override;
    void redo() override;

private:
    DetachedElements m_elements;
    bool m_undone = false;
};

// Elements cut or deleted; they are already off the paper when the command is
// built, recorded in ascending stacking order with their values from before.
class CutDeleteItemUndoCommand : public QUndoCommand
{
public:
    CutDeleteItemUndoCommand(const QList<BaseItem *> &items, const QList<int> &zValues);
    ~CutDeleteItemUndoCommand() override;
    void undo() override;
    void redo() override;

private:
    DetachedElements m_elements;
    bool m_undone = false;
};

// One element moved in the stacking order, as indices into the paper's
// children sorted by ascending stacking value.
class ItemLevelUndoCommand : public QUndoCommand
{
public:
    ItemLevelUndoCommand(BaseItem *item, int oldIndex, int newIndex);
    ~ItemLevelUndoCommand() override;
    void undo() override;
    void redo() override;

private:
    void moveTo(int index);

    BaseItem *m_item;
    int m_oldIndex;
    int m_newIndex;
    bool m_undone = false;
};

// Elements moved or resized. A geometry is the position in the parent
// (scene pixels) with the element's w and h as width and height.
class MoveItemsUndoCommand : public QUndoCommand
{
public:
    MoveItemsUndoCommand(const QList<BaseItem *> &items, const QList<QRectF> &oldGeometries,
                         const QList<QRectF> &newGeometries);
    ~MoveItemsUndoCommand() override;
    void undo() override;
    void redo() override;

private:
    void apply(const QList<QRectF> &target, const QList<QRectF> &other);

    QList<BaseItem *> m_items;
    QList<QRectF> m_oldGeometries;
    QList<QRectF> m_newGeometries;
    bool m_undone = false;
};

// A label-setup change of the paper, applied through the main window, which
// also refits the zoom and rescales the elements.
class PaperPropertyUndoCommand : public QUndoCommand
{
public:
    PaperPropertyUndoCommand(PaperItem *paper, const PaperParams &oldParams,
                             const PaperParams &newParams);
    ~PaperPropertyUndoCommand() override;
    void undo() override;
    void redo() override;

private:
    QPointer<PaperItem> m_paper;
    PaperParams m_oldParams;
    PaperParams m_newParams;
    bool m_undone = false;
};

// A quarter turn of the paper (angles in degrees).
class PaperRotateUndoCommand : public QUndoCommand
{
public:
    PaperRotateUndoCommand(PaperItem *paper, int oldAngle, int newAngle);
    ~PaperRotateUndoCommand() override;
    void undo() override;
    void redo() override;

private:
    QPointer<PaperItem> m_paper;
    int m_oldAngle;
    int m_newAngle;
    bool m_undone = false;
};

// One named property, or composite panel row, set on several elements at once,
// with each element's own value before and after. The values are parallel to
// the elements; composite rows carry the panel's value records.
//
// Setting some properties resizes the element as well (a larger font grows a
// barcode to its new minimum size, a text's height follows its font size).
// An edit that may do so passes the elements' geometries from before it
// (geometriesOf, taken before the edit); the command then takes those after
// it too and restores each element's geometry after its value, so undo gives
// back the element as it was, not only the value.
class ItemsPropertyValueUndoCommand : public QUndoCommand
{
public:
    ItemsPropertyValueUndoCommand(const QList<QGraphicsItem *> &items, const QString &name,
                                  const QVariantList &oldValues, const QVariantList &newValues,
                                  const QList<QRectF> &oldGeometries = QList<QRectF>());
    ~ItemsPropertyValueUndoCommand() override;
    void undo() override;
    void redo() override;

    // Position in the parent and (w, h) of each element; an empty rectangle
    // for an item that is no element.
    static QList<QRectF> geometriesOf(const QList<QGraphicsItem *> &items);

private:
    void apply(const QVariantList &target, const QVariantList &other, const QList<QRectF> &geometries);

    QList<QGraphicsItem *> m_items;
    QString m_name;
    QVariantList m_oldValues;
    QVariantList m_newValues;
    QList<QRectF> m_oldGeometries;
    QList<QRectF> m_newGeometries;
    bool m_undone = false;
};

// Moves and resizes an element by a recorded offset, then puts it at the
// recorded position itself: an offset added and taken away again leaves
// rounding noise behind (a label written as l="-0.00").
void moveAndResizeTo(BaseItem *element, const QPointF &offset, const QRectF &target);

// Enables Save, the document's modified mark; nothing without a main window.
void markDocumentModified();
