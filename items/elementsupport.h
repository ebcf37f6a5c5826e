#pragma once
// Small pieces that several element classes share.

#include <QSizeF>

#include "items/baseitem.h"

// Applies the fields every creation record starts with, in the order an
// element's set-up needs them: the type, then position and size (the new
// element stands at (0, 0), so moving by (l, t) places it), the flags and the
// rotation origin, then the rotation about that origin and the stacking value.
template <class Record>
void applyRecordHead(BaseItem *element, const Record &record)
{
    element->setItemtype(record.itemtype);
    element->moveAndResize(record.l, record.t, record.w, record.h);
    element->setFocusitem(record.focusitem);
    element->setLock(record.lock);
    element->setRotateposition(record.rotateposition);
    element->setRotationAroundOrigin(record.rotate);
    element->setZValue(record.zvalue);
}

// A twentieth of the element's paper in each direction, at the paper's current
// zoom: the smallest shape, picture, rich text or font icon. An element that is
// on no paper has no lower limit.
QSizeF paperTwentiethSize(const BaseItem *element);
