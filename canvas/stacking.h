#pragma once
// The stacking order of a paper's children as the editing commands see it:
// the children sorted by ascending stacking value (z value), index 0 at the
// bottom. Commands that remove or restack elements renumber the list 1 ... n,
// so the values never drift apart or collide after repeated edits.

#include <QList>

class BaseItem;
class QGraphicsItem;

namespace Stacking {

// The paper's child items sorted by ascending z value; the order among equal
// values is not fixed. An empty list for no paper.
QList<QGraphicsItem *> stackingList(const QGraphicsItem *paper);

// Gives every item of the list the z value of its index plus one.
void renumber(const QList<QGraphicsItem *> &list);

// stackingList followed by renumber.
void renumberChildren(const QGraphicsItem *paper);

// Takes an element off its paper: no object parent, hidden, and out of its
// scene (which also detaches it from the paper). The element stays alive.
void takeOff(BaseItem *element);

}
