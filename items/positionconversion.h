#pragma once
// The rotation service of the resize rules: a shift worked out in an element's
// unrotated axes is turned by the element's angle before it is applied.

#include <QObject>
#include <QPointF>

class PositionConversion : public QObject
{
    Q_OBJECT
public:
    // The one instance, made on first use and kept for the whole session.
    static PositionConversion *instance();

    // (x, y) turned by angle radians about (cx, cy).
    QPointF rotatePoint(double x, double y, double angle, double cx, double cy) const;

private:
    PositionConversion() = default;
};
