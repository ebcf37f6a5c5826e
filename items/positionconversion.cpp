#include "items/positionconversion.h"

#include <cmath>

PositionConversion *PositionConversion::instance()
{
    // A function-local static is made once, also when several threads ask first.
    static PositionConversion *conversion = new PositionConversion;
    return conversion;
}

QPointF PositionConversion::rotatePoint(double x, double y, double angle, double cx, double cy) const
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return QPointF((x - cx) * c - (y - cy) * s + cx, (x - cx) * s + (y - cy) * c + cy);
}
