// How every design element reacts to the mouse on the canvas: the cursor over
// its body and its resize handles, moving the selection, resizing by a handle
// with rules that depend on the element type and the Shift key, the undo
// record of a drag, and the rich-text editor on a double click.

#include "items/baseitem.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPixmap>
#include <QCache>
#include <QCoreApplication>
#include <QPointer>
#include <QTransform>
#include <QUndoStack>
#include <QtMath>
#include <cmath>

#include "canvas/graphicsscene.h"
#include "canvas/undocommands.h"
#include "items/constants.h"
#include "items/positionconversion.h"
#include "shell/imagehelper.h"
#include "shell/mainwidget.h"
#include "web/richtextdialog.h"

namespace {
// How far from a handle the mouse may be and still grab it, in item pixels.
constexpr double kHandleReach = 5.0;
// A line dragged to within 5 degrees of an axis snaps onto it.
const double kLineSnapSlope = std::tan(0.08726646259971647);
// cos 30 degrees: the height of an equilateral triangle of width 1.
const double kEquilateralHeight = std::cos(0.5235987755982988);
constexpr int kPdf417 = 55;

// Entries of the cursor table.
enum CursorEntry : int {
    MoveCursor = 10, BDiagCursor = 13, FDiagCursor = 14, HorCursor = 15, VerCursor = 16, LockCursor = 17
};

enum Handle { TL, BR, BL, TR, TM, BM, LM, RM, NoHandle };

struct HandleEntry
{
    Handle handle;
    int cursor;
    int dragMode;
    int side;
};

// In the order the handles are tried under the mouse: the first match wins.
const HandleEntry kHandles[] = {
    {TL, FDiagCursor, BaseItem::ResizeFDiag, 1},
    {BR, FDiagCursor, BaseItem::ResizeFDiag, 2},
    {BL, BDiagCursor, BaseItem::ResizeBDiag, 1},
    {TR, BDiagCursor, BaseItem::ResizeBDiag, 2},
    {TM, VerCursor, BaseItem::ResizeVertical, 1},
    {BM, VerCursor, BaseItem::ResizeVertical, 2},
    {LM, HorCursor, BaseItem::ResizeHorizontal, 1},
    {RM, HorCursor, BaseItem::ResizeHorizontal, 2},
};

QPointF handlePosition(Handle handle, const QRectF &r)
{
    switch (handle) {
    case TL: return r.topLeft();
    case BR: return r.bottomRight();
    case BL: return r.bottomLeft();
    case TR: return r.topRight();
    case TM: return QPointF(r.x() + r.width() / 2, r.y());
    case BM: return QPointF(r.x() + r.width() / 2, r.y() + r.height());
    case LM: return QPointF(r.x(), r.y() + r.height() / 2);
    case RM: return QPointF(r.x() + r.width(), r.y() + r.height() / 2);
    case NoHandle: break;
    }
    return QPointF();
}

Handle handleOf(int dragMode, int side)
{
    for (const HandleEntry &entry : kHandles) {
        if (entry.dragMode == dragMode && entry.side == side)
            return entry.handle;
    }
    return NoHandle;
}

bool isCorner(Handle handle)
{
    return handle == TL || handle == BR || handle == BL || handle == TR;
}

// The handle cursor turned with the element, so it points along the element's
// own axes, and mirrored with a mirrored text.
QCursor handleCursor(int entry, double degrees, bool mirrored)
{
    const QPixmap picture(ImageHelper::instance()->cursorIconPath(entry));
    if (picture.isNull())
        return ImageHelper::instance()->cursor(entry);
    QImage image = picture.toImage().transformed(QTransform().rotate(degrees), Qt::FastTransformation);
    if (mirrored)
        image = image.mirrored(true, false);
    const QPixmap turned = QPixmap::fromImage(image);
    return QCursor(turned, turned.width() / 2, turned.height() / 2);
}

struct CursorKey
{
    int entry;
    double degrees;
    bool mirrored;
};

bool operator==(const CursorKey &a, const CursorKey &b)
{
    return a.entry == b.entry && a.degrees == b.degrees && a.mirrored == b.mirrored;
}

uint qHash(const CursorKey &key, uint seed = 0)
{
    seed = ::qHash(key.entry, seed);
    seed = ::qHash(key.degrees, seed);
    return ::qHash(key.mirrored, seed);
}

// The hover handler asks for a cursor on every mouse move; loading and
// turning its picture each time would be wasted work, and a new picture per
// move would also make the windowing system build a new cursor each time.
// Bounded, since every distinct angle of an element adds an entry.
QCursor cachedCursor(int entry, double degrees = 0, bool mirrored = false)
{
    // The cursors hold pixmaps, which must be released while the application
    // still exists rather than by static destruction at process exit.
    static QCache<CursorKey, QCursor> *cache = nullptr;
    if (!cache) {
        cache = new QCache<CursorKey, QCursor>(64);
        qAddPostRoutine([] {
            delete cache;
            cache = nullptr;
        });
    }
    const CursorKey key{entry, degrees, mirrored};
    if (const QCursor *known = cache->object(key))
        return *known;
    const QCursor built = handleCursor(entry, degrees, mirrored);
    cache->insert(key, new QCursor(built));
    return built;
}

// A resize result in the element's unrotated axes: the shift of its position
// and its new width and height.
struct Resize
{
    double px = 0;
    double py = 0;
    double w = 0;
    double h = 0;
};

// Each handle moves its own edges by the mouse displacement (l, y) and leaves
// the opposite edges where they are.
Resize freeRule(Handle handle, double W, double H, double l, double y)
{
    switch (handle) {
    case TL: return {l, y, W - l, H - y};
    case BR: return {0, 0, W + l, H + y};
    case BL: return {l, 0, W - l, H + y};
    case TR: return {0, y, W + l, H - y};
    case TM: return {0, y, W, H - y};
    case BM: return {0, 0, W, H + y};
    case LM: return {l, 0, W - l, H};
    case RM: return {0, 0, W + l, H};
    case NoHandle: break;
    }
    return {0, 0, W, H};
}

// The width follows the mouse, the height is derived from it, and the corner
// opposite the dragged one stays in place.
Resize derivedHeightRule(Handle handle, double W, double H, double l, double newHeight(double, double, double))
{
    const double width = (handle == TL || handle == BL) ? W - l : W + l;
    const double height = newHeight(width, W, H);
    switch (handle) {
    case TL: return {l, H - height, width, height};
    case BL: return {l, 0, width, height};
    case TR: return {0, H - height, width, height};
    default: return {0, 0, width, height};
    }
}

Resize squareRule(Handle handle, double W, double H, double l)
{
    return derivedHeightRule(handle, W, H, l, [](double width, double, double) { return width; });
}

Resize proportionalRule(Handle handle, double W, double H, double l)
{
    return derivedHeightRule(handle, W, H, l, [](double width, double w, double h) {
        // A zero width has no ratio to keep; the height then stays.
        return w > 0 ? width * h / w : h;
    });
}

Resize equilateralRule(Handle handle, double W, double H, double l)
{
    return derivedHeightRule(handle, W, H, l,
                             [](double width, double, double) { return kEquilateralHeight * width; });
}

Handle horizontalCounterpart(Handle handle)
{
    switch (handle) {
    case TL: return TR;
    case TR: return TL;
    case BL: return BR;
    case BR: return BL;
    case LM: return RM;
    case RM: return LM;
    default: return handle;
    }
}

// A line has its two ends as handles; near an axis, or with Shift, it snaps
// onto the axis while the end that is not dragged stays where it is.
Resize lineRule(Handle handle, double W, double H, double l, double y, bool shift)
{
    Resize r = handle == TL ? Resize{l, y, W - l, H - y} : Resize{0, 0, W + l, H + y};
    const double aw = std::fabs(r.w);
    const double ah = std::fabs(r.h);
    if (aw == 0 && ah == 0)
        return r;
    // The slope tests written without division: a zero length is an exact axis.
    const bool snap = shift || ah < kLineSnapSlope * aw || aw < kLineSnapSlope * ah;
    if (!snap)
        return r;
    if (aw > ah) {
        if (handle == TL)
            r.py = H;
        r.h = 0;
    } else {
        if (handle == TL)
            r.px = W;
        r.w = 0;
    }
    return r;
}

Resize resizeRule(const BaseItem *item, Handle handle, double W, double H, double l, double y, bool shift)
{
    const bool mirrored = item->property("hormirror").toBool();
    if (!isCorner(handle))
        return freeRule(mirrored ? horizontalCounterpart(handle) : handle, W, H, l, y);

    switch (item->itemtype()) {
    case BaseItem::Line:
        return lineRule(handle, W, H, l, y, shift);
    case BaseItem::Rectangle:
    case BaseItem::Ellipse:
    case BaseItem::RichText:
        return shift ? squareRule(handle, W, H, l) : freeRule(handle, W, H, l, y);
    case BaseItem::Triangle:
        return shift ? equilateralRule(handle, W, H, l) : freeRule(handle, W, H, l, y);
    case BaseItem::Text:
        return proportionalRule(mirrored ? horizontalCounterpart(handle) : handle, W, H, l);
    case BaseItem::Image:
    case BaseItem::FontIcon:
        return proportionalRule(handle, W, H, l);
    case BaseItem::Barcode:
        return shift ? proportionalRule(handle, W, H, l) : freeRule(handle, W, H, l, y);
    case BaseItem::QRCode:
        return item->property("qrcodetype").toInt() == kPdf417 ? proportionalRule(handle, W, H, l)
                                                                : squareRule(handle, W, H, l);
    default:
        return freeRule(handle, W, H, l, y);
    }
}

// Position in the parent and (w, h) of each element: the geometry form of
// the move command.
QList<QRectF> geometriesOf(const QList<BaseItem *> &items)
{
    QList<QRectF> result;
    for (const BaseItem *item : items)
        result.append(QRectF(item->pos(), QSizeF(item->w(), item->h())));
    return result;
}
}

void BaseItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    setCursor(cachedCursor(m_lock ? LockCursor : MoveCursor));
    QGraphicsObject::hoverEnterEvent(event);
}

void BaseItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    if (m_lock) {
        // A locked element keeps the drag state it had; its drags do nothing.
        setCursor(cachedCursor(LockCursor));
        return;
    }
    const QPointF m = event->pos();
    const QRectF r = itemRect();
    const QPolygonF handles = handlePoints();
    for (const HandleEntry &entry : kHandles) {
        const QPointF p = handlePosition(entry.handle, r);
        const bool near = std::fabs(p.x() - m.x()) <= kHandleReach && std::fabs(p.y() - m.y()) <= kHandleReach;
        if (near && handles.contains(p)) {
            setCursor(cachedCursor(entry.cursor, rotation(), property("hormirror").toBool()));
            m_dragMode = entry.dragMode;
            m_handleSide = entry.side;
            return;
        }
    }
    setCursor(cachedCursor(MoveCursor));
    m_dragMode = Move;
    m_handleSide = 0;
}

void BaseItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    setCursor(Qt::ArrowCursor);
    QGraphicsObject::hoverLeaveEvent(event);
}

void BaseItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    m_pressed = true;
    // A drag whose release never arrived (a pop-up took it) must not leave
    // its captured selection behind for this one.
    m_moved = false;
    m_lastScenePos = event->scenePos();
    QGraphicsObject::mousePressEvent(event);
}

void BaseItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // The default handling would move the items itself, without the rules
    // below and without respecting locked elements.
    GraphicsScene *scene = g_currentScene;
    if (!m_pressed || m_lock || !scene || (g_mainWidget && g_mainWidget->centering))
        return;

    if (!m_moved) {
        m_movedItems = scene->selectedUnlockedItems();
        m_oldGeometries = scene->selectedItemGeometries();
    }

    const QPointF delta = event->scenePos() - m_lastScenePos;
    const double dx = delta.x();
    const double dy = delta.y();
    const QPointF along = rotateVector(dx, dy);
    const double l = along.x();
    const double y = along.y();

    if (m_dragMode == Move) {
        // The paper is never transformed, so scene and paper displacements agree.
        for (BaseItem *item : scene->selectedUnlockedItems())
            item->moveBy(dx, dy);
        refreshPanelRow(QStringLiteral("rect"));
    } else if (m_dragMode >= ResizeVertical && m_dragMode <= ResizeFDiag) {
        const Handle handle = handleOf(m_dragMode, m_handleSide);
        const bool shift = event->modifiers() == Qt::ShiftModifier;
        const Resize r = resizeRule(this, handle, m_w, m_h, l, y, shift);
        const double a = rotation() * M_PI / 180.0;
        const QPointF shiftInParent = PositionConversion::instance()->rotatePoint(r.px, r.py, a, 0, 0);
        moveAndResize(shiftInParent.x(), shiftInParent.y(), r.w, r.h);
    }

    m_moved = true;
    m_lastScenePos = event->scenePos();
}

void BaseItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_moved && g_currentScene) {
        // The elements are in place already; the command's first redo does
        // nothing. The new geometries are those of the elements captured at
        // the start, so the command's lists always stay parallel.
        g_currentScene->undoStack()->push(
            new MoveItemsUndoCommand(m_movedItems, m_oldGeometries, geometriesOf(m_movedItems)));
    }
    m_pressed = false;
    m_moved = false;
    QGraphicsObject::mouseReleaseEvent(event);
}

void BaseItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_itemtype == RichText) {
        const QString before = property("richtext").toString();
        // The dialog runs its own event loop; the element may go meanwhile.
        QPointer<BaseItem> self(this);
        {
            RichTextDialog dialog(before);
            connect(&dialog, SIGNAL(richTextChanged(QString)), this, SLOT(richTextChangedSlot(QString)));
            dialog.exec();
        }
        if (!self)
            return;
        const QString after = property("richtext").toString();
        if (after != before && g_currentScene) {
            g_currentScene->undoStack()->push(new ItemsPropertyValueUndoCommand(
                {this}, QStringLiteral("richtext"), {before}, {after}));
        }
    }
    QGraphicsObject::mouseDoubleClickEvent(event);
}
