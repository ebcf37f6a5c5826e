#pragma once
// A rectangle, optionally with rounded corners. The corner radius is in scene
// pixels and is turned into Qt's relative roundness for each direction.

#include <QPoint>

#include "document/creationrecords.h"
#include "items/baseshape.h"

class RectItem : public BaseShape
{
    Q_OBJECT
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit RectItem(QGraphicsItem *parent = nullptr);

    double radius() const { return m_radius; }
    // Horizontal and vertical roundness (0 square ... 99 fully round) of the
    // drawn corners at the current size.
    QPoint roundness() const;

    void applyItemParams(const RectItemParams &params);

    void paintContent(QPainter *painter) override;

public slots:
    void setRadius(double radius);

signals:
    void radiusChanged(double radius);

protected:
    QPainterPath hitHole(const QRectF &inner) const override;

private:
    double m_radius = 0.0;
};
