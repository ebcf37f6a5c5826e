#pragma once
// A document scene with its factories, shown in a real view the way a
// document tab shows it, and mouse input delivered to that view through the
// window system, so the scene and the elements see what a user's mouse makes.

#include <QGraphicsView>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QVariantMap>

#include "canvas/graphicsscene.h"

class BaseItem;
class PaperItem;

class CanvasView
{
public:
    // A rectangular label of wMm x hMm millimetres at zoom 1, made the current
    // scene for as long as the fixture lives. A turned label turns the view too.
    explicit CanvasView(double wMm = 40, double hMm = 30, int rotate = 0);
    ~CanvasView();

    GraphicsScene *scene() const { return m_scene; }
    PaperItem *paper() const;
    QGraphicsView *view() { return &m_view; }
    QPointF paperCorner() const;

    // The view pixel nearest to a scene point, and the scene point the view
    // reports for that pixel (what a mouse event there carries).
    QPoint viewPoint(const QPointF &scenePos) const;
    QPointF deliveredScenePos(const QPointF &scenePos) const;

    void hover(const QPointF &scenePos);
    void press(const QPointF &scenePos, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton);
    // A move with the buttons held that were pressed before it.
    void move(const QPointF &scenePos, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void release(const QPointF &scenePos, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                 Qt::MouseButton button = Qt::LeftButton);
    void doubleClick(const QPointF &scenePos);
    // Hover, press, move by (dx, dy) view pixels in two steps and release
    // there. Elements apply their rules at every step.
    void drag(const QPointF &from, const QPointF &by, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // Insert mode for the type, then a click at the scene point; returns the
    // element the click made, or null.
    BaseItem *insertAt(int itemType, const QPointF &scenePos);

private:
    GraphicsScene *m_scene;
    GraphicsScene *m_previousScene;
    QGraphicsView m_view;
};

// Everything an element's document state consists of: its properties (those
// of the element classes and its dynamic ones), position, rotation and its
// origin, stacking value, visibility and where it sits (paper and scene).
QVariantMap elementState(const BaseItem *item);
// The first difference between two states ("" when they agree); numbers agree
// within a millionth of a pixel.
QString stateDifference(const QVariantMap &expected, const QVariantMap &actual);
