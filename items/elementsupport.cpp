/*
 * Derives a size limit from the paper's bounding rectangle: 800 by 600 gives 40 by 30.
 */
#include "items/elementsupport.h"

#include "canvas/paperitem.h"

QSizeF paperTwentiethSize(const BaseItem *element)
{
    const PaperItem *paper = element->paper();
    if (!paper)
        return QSizeF(0, 0);
    const QRectF bounds = paper->boundingRect();
    return QSizeF(bounds.width() / 20, bounds.height() / 20);
}
