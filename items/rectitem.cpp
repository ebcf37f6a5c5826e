#include "items/rectitem.h"

#include <QPainter>
#include <cmath>

namespace {
// The radius as a share of half the side, in Qt's 0..100 relative measure.
// Qt treats everything beyond 100 as 100 and everything up to 0 as square, so
// bounding the value first changes no drawing and keeps the conversion to int
// defined for any radius and for a side of 0.
int relativeRoundness(double radius, double side)
{
    if (!(side > 0))
        return 0;
    const double share = radius * 99 / (side / 2);
    return static_cast<int>(std::trunc(qBound(0.0, share, 100.0)));
}
}

RectItem::RectItem(QGraphicsItem *parent)
    : BaseShape(parent)
{
}

void RectItem::setRadius(double radius)
{
    if (m_radius == radius)
        return;
    m_radius = radius;
    emit radiusChanged(radius);
}

QPoint RectItem::roundness() const
{
    return QPoint(relativeRoundness(m_radius, w()), relativeRoundness(m_radius, h()));
}

void RectItem::applyItemParams(const RectItemParams &params)
{
    applyShapeParams(params);
    setRadius(params.radius);
}

void RectItem::paintContent(QPainter *painter)
{
    QPen pen = outlinePen();
    pen.setJoinStyle(Qt::MiterJoin);
    const QPoint round = roundness();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(pen);
    painter->setBrush(fillBrush());
    painter->drawRoundedRect(itemRect(), round.x(), round.y(), Qt::RelativeSize);
}

QPainterPath RectItem::hitHole(const QRectF &inner) const
{
    QPainterPath path;
    path.addRect(inner);
    return path;
}
