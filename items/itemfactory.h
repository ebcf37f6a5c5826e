#pragma once
// The creator of one element type with the mouse: the document scene calls
// createItemAt on a press in insert mode and finishItem on the release.

class QGraphicsSceneMouseEvent;

class ItemFactory
{
public:
    // The scene owns its factories and deletes them through this base.
    virtual ~ItemFactory() = default;
    virtual void createItemAt(QGraphicsSceneMouseEvent *event) = 0;
    virtual void finishItem(QGraphicsSceneMouseEvent *event) = 0;
};
