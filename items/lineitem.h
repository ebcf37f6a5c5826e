#pragma once
// A straight line from the top-left to the bottom-right corner of its
// rectangle; other directions come from rotating it.

#include "document/creationrecords.h"
#include "items/basegraph.h"

class LineItem : public BaseGraph
{
    Q_OBJECT
public:
    explicit LineItem(QGraphicsItem *parent = nullptr);

    void applyItemParams(const LineItemParams &params);

    void paintContent(QPainter *painter) override;
    QSizeF minimumSize() override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
};
