/*
 * Rotates points by plain trigonometry and keeps no state beyond one shared, mutex-guarded
 * instance.
 */
#include "items/positionconversion.h"

#include <QMutex>
#include <QMutexLocker>

#include <cmath>

PositionConversion *PositionConversion::instance()
{
    static QMutex mutex;
    static PositionConversion *conversion = nullptr;
    // Held from the test through the creation, so threads calling together get one object.
    QMutexLocker locker(&mutex);
    if (!conversion)
        conversion = new PositionConversion; // lives until the process ends
    return conversion;
}

QPointF PositionConversion::rotatePoint(double x, double y, double angle, double cx, double cy) const
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // With y pointing down a positive angle turns clockwise: (3, 1) about (1, 1) by pi/2 gives (1,
    // 3).
    return QPointF((x - cx) * c - (y - cy) * s + cx, (x - cx) * s + (y - cy) * c + cy);
}
