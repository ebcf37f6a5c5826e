#include "properties/itemprowidget.h"

ItemProWidget::ItemProWidget(QWidget *parent)
    : QWidget(parent)
{
}

ItemProWidget::~ItemProWidget() = default;

QSize ItemProWidget::minimumSizeHint() const
{
    // The browser's fixed width, the vertical scroll bar and the area's frame.
    return QSize(280 + 8 + 2, QWidget::minimumSizeHint().height());
}

void ItemProWidget::setRows(const PanelRows &rows)
{
    Q_UNUSED(rows)
}

void ItemProWidget::refreshProperty(const QString &key, const QList<QGraphicsItem *> &elements)
{
    Q_UNUSED(key)
    Q_UNUSED(elements)
}
