#include "items/baseshape.h"

BaseShape::BaseShape(QGraphicsItem *parent)
    : BaseGraph(parent)
{
}

void BaseShape::setPattern(int pattern)
{
    // Brush styles beyond the patterns are gradients and textures, which a
    // shape has none of: a stored value outside reads as the nearest pattern.
    pattern = qBound(0, pattern, int(Qt::DiagCrossPattern));
    if (m_pattern == pattern)
        return;
    m_pattern = pattern;
    emit patternChanged(pattern);
}

QSizeF BaseShape::minimumSize()
{
    return paperTwentiethSize(this);
}

QPainterPath BaseShape::shape() const
{
    const QPainterPath area = hitArea(marginRect(5));
    if (m_pattern != 0)
        return area;
    // A shape too small for a band on both sides has no inside to click
    // through: it is hit over its whole area.
    const QRectF inner = marginRect(-5);
    if (inner.width() <= 0 || inner.height() <= 0)
        return area;
    return area.subtracted(hitHole(inner));
}

QBrush BaseShape::fillBrush() const
{
    return QBrush(Qt::black, static_cast<Qt::BrushStyle>(m_pattern));
}

QPainterPath BaseShape::hitArea(const QRectF &outer) const
{
    QPainterPath path;
    path.addRect(outer);
    return path;
}
