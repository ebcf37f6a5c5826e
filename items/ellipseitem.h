/*
 * Declares a shape that hands its creation record to BaseShape and overrides only the painting and
 * the path for an inner rectangle.
 */
#pragma once
// An ellipse inscribed in the element's rectangle.

#include "document/creationrecords.h"
#include "items/baseshape.h"

class EllipseItem : public BaseShape
{
    Q_OBJECT
public:
    explicit EllipseItem(QGraphicsItem *parent = nullptr);

    void applyItemParams(const EllipseItemParams &params);

    void paintContent(QPainter *painter) override;

protected:
    QPainterPath hitHole(const QRectF &inner) const override;
};
