/*
 * Stacking order lives only in the z values of a paper's direct children: it is read by sorting
 * them and written back as consecutive whole numbers, so values 1, 2, 5 become 1, 2, 3 with the
 * sequence kept.
 */
#include "canvas/stacking.h"

#include <QGraphicsScene>
#include <algorithm>

#include "items/baseitem.h"

QList<QGraphicsItem *> Stacking::stackingList(const QGraphicsItem *paper)
{
    if (!paper)
        return {};
    QList<QGraphicsItem *> list = paper->childItems();
    std::sort(list.begin(), list.end(), [](const QGraphicsItem *a, const QGraphicsItem *b) {
        return a->zValue() < b->zValue();
    });
    return list;
}

void Stacking::renumber(const QList<QGraphicsItem *> &list)
{
    for (int i = 0; i < list.size(); ++i)
        list.at(i)->setZValue(i + 1);
}

void Stacking::renumberChildren(const QGraphicsItem *paper)
{
    renumber(stackingList(paper));
}

void Stacking::takeOff(BaseItem *element)
{
    // With no QObject parent left, no such parent's destruction can delete the element.
    element->setParent(nullptr);
    element->hide();
    if (QGraphicsScene *scene = element->scene())
        scene->removeItem(element);
    // A paper outside any scene keeps its children through removeItem.
    if (element->parentItem())
        element->setParentItem(nullptr);
}
