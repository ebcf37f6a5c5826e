// The canvas keyboard: Tab steps the selection up the stacking order, the
// arrow keys nudge the unlocked selection by 1 mm (0.05 mm with Ctrl) and
// resize it by 0.05 mm with Shift. The arrows follow the screen, so on a
// turned paper they act along the paper's other axis.

#include "canvas/graphicsscene.h"

#include "canvas/paperitem.h"
#include "canvas/stacking.h"
#include "canvas/undocommands.h"
#include "items/baseitem.h"
#include "items/unitconversion.h"

#include <QKeyEvent>
#include <QUndoStack>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kNudgeMm = 1.0;
constexpr double kFineStepMm = 0.05;

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// The scene offset of one step of size s for the key, on a paper shown
// straight or a quarter turn clockwise.
QPointF moveStep(int key, double s, bool turned)
{
    switch (key) {
    case Qt::Key_Left: return turned ? QPointF(0, s) : QPointF(-s, 0);
    case Qt::Key_Right: return turned ? QPointF(0, -s) : QPointF(s, 0);
    case Qt::Key_Up: return turned ? QPointF(-s, 0) : QPointF(0, -s);
    default: return turned ? QPointF(s, 0) : QPointF(0, s);
    }
}

// The change of (w, h) for the key, for an element turned by theta radians:
// a turned element grows along its own axes.
QSizeF resizeStep(int key, double s, bool turned, double theta)
{
    const double sn = s * std::sin(theta);
    const double cs = s * std::cos(theta);
    switch (key) {
    case Qt::Key_Down: return turned ? QSizeF(cs, sn) : QSizeF(sn, cs);
    case Qt::Key_Up: return turned ? QSizeF(-cs, -sn) : QSizeF(-sn, -cs);
    case Qt::Key_Right: return turned ? QSizeF(sn, -cs) : QSizeF(cs, -sn);
    default: return turned ? QSizeF(-sn, cs) : QSizeF(-cs, sn);
    }
}

}

bool GraphicsScene::event(QEvent *event)
{
    // Without a focus item the base scene spends Tab on moving the keyboard
    // focus and never hands it to keyPressEvent.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QGraphicsScene::event(event);
}

void GraphicsScene::keyPressEvent(QKeyEvent *event)
{
    const QList<BaseItem *> unlocked = selectedUnlockedItems();
    const QList<QRectF> before = selectedItemGeometries();
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = event->key();
    // The keys belong to the canvas: the view must not scroll with them.
    event->accept();

    if (key == Qt::Key_Tab) {
        if (modifiers == Qt::NoModifier)
            selectNextItem();
        return;
    }
    if (!isArrow(key)) {
        event->ignore();
        return;
    }
    if (modifiers != Qt::NoModifier && modifiers != Qt::ControlModifier && modifiers != Qt::ShiftModifier)
        return;

    const bool turned = m_paperItem && m_paperItem->rotate() != 0;
    if (modifiers == Qt::ShiftModifier) {
        const double s = UnitConversion::mmToPx(kFineStepMm);
        for (BaseItem *element : unlocked) {
            const double theta = element->rotation() * 3.141592653589793 / 180.0;
            const QSizeF d = resizeStep(key, s, turned, theta);
            element->moveAndResize(0, 0, element->w() + d.width(), element->h() + d.height());
        }
    } else {
        const double s = UnitConversion::mmToPx(modifiers == Qt::ControlModifier ? kFineStepMm : kNudgeMm);
        const QPointF d = moveStep(key, s, turned);
        for (BaseItem *element : unlocked)
            element->moveAndResize(d.x(), d.y(), element->w(), element->h());
    }
    m_undoStack->push(new MoveItemsUndoCommand(unlocked, before, selectedItemGeometries()));
}

void GraphicsScene::keyReleaseEvent(QKeyEvent *event)
{
    // The key release has no meaning on the canvas; elements never get keys.
    Q_UNUSED(event)
}

void GraphicsScene::selectNextItem()
{
    const QList<QGraphicsItem *> list = Stacking::stackingList(m_paperItem);
    if (list.isEmpty())
        return;
    const QList<QGraphicsItem *> selection = selectedItemsByStacking();

    int next = 0;
    if (selection.size() == 1) {
        // With values 1 ... n an element's value is the index of the one above.
        next = int(selection.first()->zValue());
    } else if (selection.size() > 1) {
        for (const QGraphicsItem *item : selection)
            next = std::max(next, int(item->zValue()));
    }
    if (next < 0 || next >= list.size())
        next = 0;
    for (QGraphicsItem *item : selection)
        item->setSelected(false);
    list.at(next)->setSelected(true);
}
