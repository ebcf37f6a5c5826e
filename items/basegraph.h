#pragma once
// The outline settings shared by lines and shapes: the pen style and the pen
// width. The width is held in millimetres and drawn in scene pixels, so
// outlines grow and shrink with the document's zoom.

#include <QList>
#include <QPen>

#include "items/baseitem.h"
#include "items/elementsupport.h"
#include "items/itemattributes.h"

class BaseGraph : public BaseItem
{
    Q_OBJECT
    Q_PROPERTY(int linetype READ linetype WRITE setLinetype NOTIFY linetypeChanged)
    Q_PROPERTY(double linewidth READ linewidth WRITE setLinewidth NOTIFY linewidthChanged)

public:
    explicit BaseGraph(QGraphicsItem *parent = nullptr);

    int linetype() const { return m_linetype; }
    double linewidth() const { return m_linewidth; }

    QList<const char *> attributeNames() override { return m_attributeNames; }

public slots:
    void setLinetype(int linetype);
    void setLinewidth(double linewidth);

signals:
    void linetypeChanged(int linetype);
    void linewidthChanged(double linewidth);

protected:
    // The pen width in scene pixels at the zoom of the element's own paper.
    double penWidth() const;
    // Black, linetype n drawn as Qt pen style n + 1 (0 solid ... 4 dash-dot-dot).
    QPen outlinePen() const;
    // itemRect grown (or, for a negative margin, shrunk) by margin + p / 2 on
    // every side, p being the pen width: the grab area around the outline.
    QRectF marginRect(double margin) const;

    // The set-up every line and shape shares: the record head, then the
    // outline, and the attribute names of the element's type.
    template <class Record>
    void applyGraphParams(const Record &record)
    {
        applyRecordHead(this, record);
        setLinetype(record.linetype);
        setLinewidth(record.linewidth);
        m_attributeNames = ItemAttributes::names(record.itemtype);
    }

    QList<const char *> m_attributeNames;

private:
    // Qt::DashDotDotLine - 1.
    static constexpr int kLastLinetype = 4;
    int m_linetype = 0;
    double m_linewidth = 0.2;
};
