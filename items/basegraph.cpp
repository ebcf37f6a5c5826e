#include "items/basegraph.h"


BaseGraph::BaseGraph(QGraphicsItem *parent)
    : BaseItem(parent)
{
}

void BaseGraph::setLinetype(int linetype)
{
    // A stored value outside the five outlines (a damaged or hand-made
    // label) draws as the nearest one; pen styles beyond them are no
    // outlines, and the style number must not overflow.
    linetype = qBound(0, linetype, kLastLinetype);
    if (m_linetype == linetype)
        return;
    m_linetype = linetype;
    emit linetypeChanged(linetype);
}

void BaseGraph::setLinewidth(double linewidth)
{
    if (m_linewidth == linewidth)
        return;
    // The grab area grows with the pen.
    prepareGeometryChange();
    m_linewidth = linewidth;
    emit linewidthChanged(linewidth);
}

double BaseGraph::penWidth() const
{
    return ItemAttributes::toPixels(this, m_linewidth);
}

QPen BaseGraph::outlinePen() const
{
    return QPen(QBrush(Qt::black), penWidth(), static_cast<Qt::PenStyle>(m_linetype + 1));
}

QRectF BaseGraph::marginRect(double margin) const
{
    const double grow = margin + penWidth() / 2;
    return itemRect().normalized().adjusted(-grow, -grow, grow, grow);
}
