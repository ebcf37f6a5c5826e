// The document zoom: zooming rewrites every element's position and size in
// scene pixels instead of transforming the view, so the label keeps drawing
// at full resolution at any zoom.

#include "canvas/graphicsscene.h"

#include "canvas/paperitem.h"
#include "items/baseitem.h"
#include "items/unitconversion.h"

#include <QVariant>

void GraphicsScene::zoomItems(double oldZoom, double newZoom)
{
    if (!m_paperItem || !UnitConversion::isUsableZoom(newZoom))
        return;
    // A stored zoom of 0 means none was set: the elements were placed at the
    // zoom the unit conversion used in its place, so the rescale starts there.
    if (!UnitConversion::isUsableZoom(oldZoom))
        oldZoom = UnitConversion::usableZoom(m_paperItem);
    const double ratio = newZoom / oldZoom;

    struct Noted {
        BaseItem *item;
        double rotation;
        QVariant mirror;
    };
    QList<Noted> elements;
    for (QGraphicsItem *child : m_paperItem->childItems()) {
        auto *item = qobject_cast<BaseItem *>(child->toGraphicsObject());
        if (!item)
            continue;
        // Each element must turn about the rotation origin of its new size,
        // so the turn and the mirror come off for the rescale.
        elements.append({item, item->rotation(), item->property("hormirror")});
        item->setRotationAroundOrigin(0);
        if (elements.last().mirror.isValid())
            item->setProperty("hormirror", false);
    }

    m_paperItem->setZoomfactor(newZoom);

    for (const Noted &noted : elements) {
        BaseItem *item = noted.item;
        item->rescaleForZoom(ratio);
        item->setRotationAroundOrigin(noted.rotation);
        if (noted.mirror.isValid())
            item->setProperty("hormirror", noted.mirror);
    }
}
