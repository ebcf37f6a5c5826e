/*
 * Paints an ellipse over the element's rectangle with the pen and brush that BaseShape supplies.
 */
#include "items/ellipseitem.h"

#include <QPainter>

EllipseItem::EllipseItem(QGraphicsItem *parent)
    : BaseShape(parent)
{
}

void EllipseItem::applyItemParams(const EllipseItemParams &params)
{
    applyShapeParams(params);
}

void EllipseItem::paintContent(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(outlinePen());
    painter->setBrush(fillBrush());
    painter->drawEllipse(itemRect());
}

// Returns the ellipse inscribed in inner, so the path has the same kind of curve as the painted
// outline.
QPainterPath EllipseItem::hitHole(const QRectF &inner) const
{
    QPainterPath path;
    path.addEllipse(inner);
    return path;
}
