#include "items/lineitem.h"

#include <QPainter>
#include <QPainterPathStroker>

LineItem::LineItem(QGraphicsItem *parent)
    : BaseGraph(parent)
{
}

void LineItem::applyItemParams(const LineItemParams &params)
{
    applyGraphParams(params);
}

void LineItem::paintContent(QPainter *painter)
{
    const QRectF r = itemRect();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(outlinePen());
    painter->setBrush(Qt::NoBrush);
    painter->drawLine(r.topLeft(), r.bottomRight());
}

QSizeF LineItem::minimumSize()
{
    // A line may be as short as a point and has no thickness of its own.
    return QSizeF(0, 0);
}

QRectF LineItem::boundingRect() const
{
    return marginRect(5);
}

QPainterPath LineItem::shape() const
{
    // A band around the diagonal of the grab rectangle: wide enough to catch
    // a thin line with the mouse, and nothing beside it.
    const QRectF grab = marginRect(5);
    QPainterPath diagonal(grab.topLeft());
    diagonal.lineTo(grab.bottomRight());
    QPainterPathStroker stroker;
    stroker.setWidth(penWidth() + 5);
    stroker.setCapStyle(Qt::FlatCap);
    QPainterPath band = stroker.createStroke(diagonal);
    band.addPath(diagonal);
    return band;
}
