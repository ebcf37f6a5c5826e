/*
 * Draws a triangle and supplies its hit outlines, all built by triangleIn from whichever rectangle
 * is passed.
 */
#include "items/triangleitem.h"

#include <QPainter>

TriangleItem::TriangleItem(QGraphicsItem *parent)
    : BaseShape(parent)
{
}

void TriangleItem::applyItemParams(const TriangleItemParams &params)
{
    applyShapeParams(params);
}

void TriangleItem::paintContent(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(outlinePen());
    painter->setBrush(fillBrush());
    painter->drawPolygon(triangleIn(itemRect()), Qt::OddEvenFill);
}

QPainterPath TriangleItem::hitArea(const QRectF &outer) const
{
    QPainterPath path;
    path.addPolygon(triangleIn(outer));
    // addPolygon leaves the path open after the third corner; this adds the edge back to the apex.
    path.closeSubpath();
    return path;
}

QPainterPath TriangleItem::hitHole(const QRectF &inner) const
{
    return hitArea(inner);
}

QPolygonF TriangleItem::triangleIn(const QRectF &r)
{
    QPolygonF triangle;
    // A 100 by 60 rectangle at the origin gives (50, 0), (0, 60) and (100, 60).
    triangle << QPointF(r.x() + r.width() / 2, r.y()) << r.bottomLeft() << r.bottomRight();
    return triangle;
}
