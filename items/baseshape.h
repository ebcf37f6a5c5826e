#pragma once
// Closed shapes: an outline (BaseGraph) and a fill pattern. Their hit shape is
// the whole grab area when filled; when unfilled, only the band around the
// outline, so a click inside an empty frame reaches what lies beneath.

#include <QBrush>
#include <QPainterPath>

#include "items/basegraph.h"

class BaseShape : public BaseGraph
{
    Q_OBJECT
    Q_PROPERTY(int pattern READ pattern WRITE setPattern NOTIFY patternChanged)

public:
    explicit BaseShape(QGraphicsItem *parent = nullptr);

    int pattern() const { return m_pattern; }

    QSizeF minimumSize() override;
    QPainterPath shape() const override;

public slots:
    void setPattern(int pattern);

signals:
    void patternChanged(int pattern);

protected:
    // Black, pattern n filled as Qt brush style n (0 no fill, 1 solid, ...).
    QBrush fillBrush() const;
    // The area a filled shape is hit over, for its grown rectangle: the
    // rectangle itself unless the shape says otherwise.
    virtual QPainterPath hitArea(const QRectF &outer) const;
    // What an unfilled shape leaves out of hitArea, for its shrunk rectangle.
    virtual QPainterPath hitHole(const QRectF &inner) const = 0;

    template <class Record>
    void applyShapeParams(const Record &record)
    {
        applyGraphParams(record);
        setPattern(record.pattern);
    }

private:
    int m_pattern = 1;
};
