/*
 * The base of the elements on a label: geometry, rotation, selection frame and the link to the
 * property panel. Panel edits arrive as signals of the scene, reach the value slots of the
 * elements connected to it, and are applied by the selected ones through
 * ItemAttributes::setHeldValue. Size changes go through setW and setH, which tell the scene first
 * and then update what depends on the size. Drawing calls the element's own paintContent and then
 * lays the selection handles and the outside-paper frame over it.
 */
#include "items/baseitem.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QtMath>
#include <cmath>

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "items/barcodetypemanager.h"
#include "items/constants.h"
#include "items/itemattributes.h"
#include "items/unitconversion.h"
#include "properties/itemmanager.h"
#include "properties/itemprowidget.h"
#include "shell/mainwidget.h"

namespace {
// Leaves room around the element for the selection handles, whose squares start 4 pixels outside
// their points.
constexpr double kFrameMargin = 5.0;

bool keyIs(const char *key, const char *name)
{
    // Compares the characters; comparing the pointers would fail for equal keys stored at
    // different addresses.
    return qstrcmp(key, name) == 0;
}
}

// Shared by all elements: while it is not 0, setH leaves the font size of a text alone.
int BaseItem::s_geometryRestores = 0;

BaseItem::BaseItem(QGraphicsItem *parent)
    : QGraphicsObject(parent)
{
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIsFocusable);
    setAcceptHoverEvents(true);

    // An element follows the relays of the scene that is current when it is
    // built; a document's scene is made current before its elements exist.
    if (g_currentScene) {
        // These connections are matched by their text at run time, so a renamed signal or slot
        // still compiles but is no longer connected.
        connect(g_currentScene, SIGNAL(selectItemSignal()), this, SLOT(selectItemSlot()));
        connect(g_currentScene, SIGNAL(boolValueChanged(const char *, bool)),
                this, SLOT(boolValueChangedSlot(const char *, bool)));
        connect(g_currentScene, SIGNAL(intValueChanged(const char *, int)),
                this, SLOT(intValueChangedSlot(const char *, int)));
        connect(g_currentScene, SIGNAL(doubleValueChanged(const char *, double)),
                this, SLOT(doubleValueChangedSlot(const char *, double)));
        connect(g_currentScene, SIGNAL(stringValueChanged(const char *, const QString &)),
                this, SLOT(stringValueChangedSlot(const char *, const QString &)));
        connect(g_currentScene, SIGNAL(stringListValueChanged(const char *, QStringList)),
                this, SLOT(stringListValueChangedSlot(const char *, QStringList)));
    }
    if (g_mainWidget)
        connect(g_mainWidget, SIGNAL(cancelItemSelected()), this, SLOT(cancelItemSelectedSlot()));
    // Links setRotateposition to the turn: the setter only stores and announces the new origin.
    connect(this, SIGNAL(rotatepositionChanged(int)), this, SLOT(rotatepositionChangedSlot(int)));
}

// Does nothing by default; setH calls it for barcodes, and BaseDatabase::setDatasource after a
// change of source.
void BaseItem::refreshContent()
{
}

QSizeF BaseItem::textSize(const QString &)
{
    return QSizeF(0, 0);
}

bool BaseItem::widthFollowsText()
{
    return false;
}

PaperItem *BaseItem::paper() const
{
    // Null when the element has no parent or its parent is not a paper.
    return dynamic_cast<PaperItem *>(parentItem());
}

QRectF BaseItem::itemRect() const
{
    // The local rectangle starts where the parent's bounding rectangle does, so an unrotated
    // element at position (0, 0) sits in the paper's top left corner. With a parent starting at
    // (-10, -10), a 40 by 20 element has the rectangle (-10, -10, 40, 20).
    const QPointF corner = parentItem() ? parentItem()->boundingRect().topLeft() : QPointF();
    return QRectF(corner, QSizeF(m_w, m_h));
}

QPointF BaseItem::rotationOrigin() const
{
    // The points are offsets from the corner of itemRect, not local coordinates: Center of a 40 by
    // 20 element is (20, 10). An unknown value acts as the top left corner.
    switch (m_rotateposition) {
    case Center: return QPointF(m_w / 2, m_h / 2);
    case Top: return QPointF(m_w / 2, 0);
    case Bottom: return QPointF(m_w / 2, m_h);
    case Left: return QPointF(0, m_h / 2);
    case Right: return QPointF(m_w, m_h / 2);
    case TopLeft: return QPointF(0, 0);
    case TopRight: return QPointF(m_w, 0);
    case BottomLeft: return QPointF(0, m_h);
    case BottomRight: return QPointF(m_w, m_h);
    default: return QPointF(0, 0);
    }
}

void BaseItem::setRotationAroundOrigin(double degrees)
{
    // The corner is added because the transform origin is in local coordinates. It is worked out
    // from the size at the time of the call.
    setTransformOriginPoint(itemRect().topLeft() + rotationOrigin());
    setRotation(degrees);
}

void BaseItem::rotatepositionChangedSlot(int)
{
    // Same angle about the new origin: the element visibly turns about it.
    setRotationAroundOrigin(rotation());
}

QPointF BaseItem::rotateVector(double dx, double dy) const
{
    // Turns a vector in the parent's axes into the element's own axes, the reverse of its
    // rotation. At 90 degrees, (10, 0) becomes (0, -10).
    const double a = rotation() * M_PI / 180.0;
    return QPointF(std::sin(a) * dy + std::cos(a) * dx, std::cos(a) * dy - std::sin(a) * dx);
}

void BaseItem::moveAndResize(double dx, double dy, double w, double h)
{
    // A mirrored text would flip about its old width while resizing; switch
    // the mirror off for the resize and back on afterwards.
    const QVariant mirror = property("hormirror");
    // Elements without the property return an invalid value; setting it on them would create a
    // dynamic property.
    if (mirror.isValid())
        setProperty("hormirror", false);
    setPos(x() + dx, y() + dy);
    // Width goes first: setH refreshes a barcode's content, which then finds both new sizes in
    // place.
    setW(w);
    setH(h);
    if (mirror.isValid())
        setProperty("hormirror", mirror);
    refreshPanelRow(QStringLiteral("rect"));
    refreshPanelRow(QStringLiteral("fontsize"));
}

void BaseItem::rescaleForZoom(double ratio)
{
    // Tells setH that this is a zoom, and must be reset afterwards or later edits of a text's
    // height would no longer change its font size.
    m_rescalingForZoom = true;
    // The move is relative and the size absolute: at ratio 1.5, x = 100 gets 50 added and becomes
    // 150, and a width of 40 becomes 60.
    moveAndResize((ratio - 1.0) * x(), (ratio - 1.0) * y(), m_w * ratio, m_h * ratio);
    m_rescalingForZoom = false;
}

QPolygonF BaseItem::handlePoints() const
{
    const QRectF r = itemRect();
    const QPointF tl = r.topLeft();
    const QPointF br = r.bottomRight();
    const QPointF bl = r.bottomLeft();
    const QPointF tr = r.topRight();
    const QPointF tm(r.x() + r.width() / 2, r.y());
    const QPointF bm(r.x() + r.width() / 2, r.y() + r.height());
    const QPointF lm(r.x(), r.y() + r.height() / 2);
    const QPointF rm(r.x() + r.width(), r.y() + r.height() / 2);

    // The points are in local coordinates. The square and the full list both begin with the same
    // four corners, so an index from 0 to 3 means the same corner in both; a triangle's list has
    // an order of its own.
    switch (m_itemtype) {
    case Line:
        return QPolygonF(QVector<QPointF>{tl, br});
    case Triangle:
        return QPolygonF(QVector<QPointF>{br, bl, tm, bm});
    case QRCode:
        // Only PDF417 may be stretched; the other 2-D codes stay square.
        if (property("qrcodetype").toInt() != 55)
            return QPolygonF(QVector<QPointF>{tl, br, bl, tr});
        break;
    default:
        break;
    }
    return QPolygonF(QVector<QPointF>{tl, br, bl, tr, tm, bm, lm, rm});
}

void BaseItem::setDatabaseColumns(const QStringList &columns)
{
    m_databaseColumns = columns;
}

void BaseItem::refreshPanelRow(const QString &row)
{
    // The panel re-reads the row also while the empty-selection panel is
    // shown: the current panel stays alive out of view.
    if (!g_currentScene)
        return;
    if (ItemProWidget *panel = ItemManager::instance()->currentPanel)
        panel->refreshProperty(row, g_currentScene->selectedItems());
}

void BaseItem::paperGeometryAboutToChange()
{
    // itemRect starts at the paper's corner, so a change of the paper also moves this element's
    // bounding rectangle. The scene must hear of it before the change, or it keeps looking for the
    // element in the old place.
    prepareGeometryChange();
}

QRectF BaseItem::boundingRect() const
{
    const QRectF r = itemRect();
    // Read by name because only some elements have an outline. With w = 40, h = 20 and a pen of 2
    // pixels, the result starts 6 pixels outside the corner and measures 52 by 32.
    const double p = ItemAttributes::toPixels(this, property("linewidth").toDouble());
    return QRectF(r.x() - kFrameMargin - p / 2, r.y() - kFrameMargin - p / 2,
                  m_w + 2 * kFrameMargin + p, m_h + 2 * kFrameMargin + p);
}

QPainterPath BaseItem::shape() const
{
    QPainterPath path;
    // Takes in the margin as well, so that the parts of the handles outside itemRect can be
    // grabbed.
    path.addRect(boundingRect());
    return path;
}

bool BaseItem::isOutsidePaper() const
{
    const QGraphicsItem *parent = parentItem();
    if (!parent)
        return false;
    // For a rotated element this is the upright rectangle around it. One pixel of tolerance
    // absorbs rounding: with the paper's right edge at 300, 300.8 is still inside and 301.5 is
    // not.
    const QRectF m = mapRectToParent(itemRect());
    const QRectF p = parent->boundingRect();
    return m.left() < p.left() - 1 || m.right() > p.right() + 1
        || m.top() < p.top() - 1 || m.bottom() > p.bottom() + 1;
}

void BaseItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF r = itemRect();
    painter->save();
    // Saved and restored around the content, so that its pen, brush or transform does not carry
    // over to the frames.
    paintContent(painter);
    painter->restore();

    painter->save();
    painter->setBrush(Qt::NoBrush);
    if (isSelected()) {
        if (m_itemtype != Line && m_itemtype != Triangle) {
            painter->setPen(QPen(Qt::blue, 1, Qt::DashLine));
            painter->drawRect(r);
        }
        painter->setPen(QPen(Qt::blue, 1, Qt::SolidLine));
        for (const QPointF &p : handlePoints()) {
            // The coordinates are cut to whole pixels: a point at x = 10.6 gives a square starting
            // at 6. Both corners of a QRect belong to it, so adding 7 makes it 8 pixels wide.
            const QPoint corner(int(std::trunc(p.x() - 4)), int(std::trunc(p.y() - 4)));
            painter->drawRect(QRect(corner, corner + QPoint(7, 7)));
        }
    }
    if (m_showOutsideFrame && isOutsidePaper()) {
        painter->setPen(QPen(Qt::red, 1, Qt::SolidLine));
        painter->drawRect(r);
    }
    painter->restore();
}

void BaseItem::setItemtype(int itemtype)
{
    if (m_itemtype == itemtype)
        return;
    // Set the type before the height: setH treats barcodes and texts differently.
    m_itemtype = itemtype;
    emit itemtypeChanged(m_itemtype);
}

void BaseItem::setW(double w)
{
    if (m_w == w)
        return;
    // Written as a negation so that NaN is caught too. Unlike the height, a positive width below
    // the minimum is kept: with a minimum of 10, 5 stays 5 and -3 becomes 10.
    if (!(w > 0.0))
        w = minimumSize().width();
    prepareGeometryChange();
    m_w = w;
    emit wChanged(m_w);
}

void BaseItem::setH(double h)
{
    if (m_h == h)
        return;
    const double minimum = minimumSize().height();
    if (!(h > minimum))
        h = minimum;
    // Must come before the assignment, because boundingRect is computed from m_h.
    prepareGeometryChange();
    m_h = h;
    emit hChanged(m_h);
    // A barcode is rebuilt for its new height. A text derives its font size from the height
    // divided by the zoom: 60 pixels at zoom 2 count as 30.
    if (m_itemtype == Barcode)
        refreshContent();
    // A zoom is no edit: a text keeps its size in points rather than taking
    // one from its scaled height, which would drift with every step.
    else if (m_itemtype == Text && !m_rescalingForZoom && s_geometryRestores == 0)
        setProperty("fontsize", UnitConversion::pxToPt(m_h / ItemAttributes::zoomOf(this)));
}

void BaseItem::setFocusitem(bool focusitem)
{
    if (m_focusitem == focusitem)
        return;
    m_focusitem = focusitem;
    emit focusitemChanged(m_focusitem);
}

void BaseItem::setLock(bool lock)
{
    if (m_lock == lock)
        return;
    m_lock = lock;
    emit lockChanged(m_lock);
}

void BaseItem::setRotateposition(int rotateposition)
{
    if (m_rotateposition == rotateposition)
        return;
    m_rotateposition = rotateposition;
    emit rotatepositionChanged(m_rotateposition);
}

void BaseItem::setMarkOutsidePaper(bool mark)
{
    if (m_showOutsideFrame == mark)
        return;
    m_showOutsideFrame = mark;
    update();
    emit markOutsidePaperChanged(m_showOutsideFrame);
}

void BaseItem::selectItemSlot()
{
    setSelected(true);
}

void BaseItem::cancelItemSelectedSlot()
{
    setSelected(false);
}

void BaseItem::repaintCurrentScene()
{
    if (g_currentScene)
        g_currentScene->update();
}

// The value slots turn the panel's values into held ones (rows into ids and
// family names, millimetres into pixels of this element's own paper) and set
// them through the same path the property undo command restores them by.

void BaseItem::boolValueChangedSlot(const char *key, bool value)
{
    // The scene's signal reaches the selected and the unselected elements alike; this test limits
    // the edit to the selection.
    if (!isSelected())
        return;
    ItemAttributes::setHeldValue(this, key, value);
    repaintCurrentScene();
}

void BaseItem::intValueChangedSlot(const char *key, int value)
{
    if (!isSelected())
        return;
    // The panel sends list positions for these three keys: barcode row 3 becomes 13 (EAN_13) and
    // 2-D row 0 becomes 58 (QR_CODE). Other keys keep their number.
    QVariant held = value;
    if (keyIs(key, "barcodetype"))
        held = BarcodeTypeManager::instance()->oneDimensionalTypeAt(value);
    else if (keyIs(key, "qrcodetype"))
        held = BarcodeTypeManager::instance()->twoDimensionalTypeAt(value);
    else if (keyIs(key, "fontfamily"))
        held = ItemManager::instance()->fontFamilyAt(value);
    // Must come before the panel is rebuilt below, which is to show the rows of the new source.
    ItemAttributes::setHeldValue(this, key, held);
    // Each content source has rows of its own (serial, date, time).
    if (keyIs(key, "datasource") && g_currentScene)
        ItemManager::instance()->showItemProperties(g_currentScene->selectedItems());
    repaintCurrentScene();
}

void BaseItem::doubleValueChangedSlot(const char *key, double value)
{
    if (!isSelected())
        return;
    // Converted by each element for itself, since the result depends on the zoom of its own paper.
    ItemAttributes::setHeldValue(this, key, ItemAttributes::fromPanel(this, key, value));
    repaintCurrentScene();
}

void BaseItem::stringValueChangedSlot(const char *key, const QString &value)
{
    if (!isSelected())
        return;
    ItemAttributes::setHeldValue(this, key, value);
    // A new font size can change the element's dimensions, so the panel's size row is read again.
    if (keyIs(key, "fontsize"))
        refreshPanelRow(QStringLiteral("rect"));
    repaintCurrentScene();
}

void BaseItem::stringListValueChangedSlot(const char *key, QStringList value)
{
    if (!isSelected())
        return;
    // Lists are handed on as they arrive, with no conversion from panel values.
    ItemAttributes::setHeldValue(this, key, value);
    repaintCurrentScene();
}
