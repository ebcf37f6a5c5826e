#pragma once
// An isosceles triangle: apex at the middle of the top edge, base along the
// bottom edge of the element's rectangle.

#include <QPolygonF>

#include "document/creationrecords.h"
#include "items/baseshape.h"

class TriangleItem : public BaseShape
{
    Q_OBJECT
public:
    explicit TriangleItem(QGraphicsItem *parent = nullptr);

    void applyItemParams(const TriangleItemParams &params);

    void paintContent(QPainter *painter) override;

protected:
    QPainterPath hitArea(const QRectF &outer) const override;
    QPainterPath hitHole(const QRectF &inner) const override;

private:
    static QPolygonF triangleIn(const QRectF &r);
};
