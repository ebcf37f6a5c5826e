#pragma once
// A small concrete element for exercising what every element shares, and a
// document scene set up the way the main window sets one up.

#include <QBrush>
#include <QColor>
#include <QPainter>

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/baseitem.h"
#include "items/constants.h"
#include "items/unitconversion.h"

class TestElement : public BaseItem
{
public:
    explicit TestElement(QGraphicsItem *parent = nullptr, const QSizeF &minimum = QSizeF(4, 3))
        : BaseItem(parent), m_minimum(minimum)
    {
    }

    void refreshContent() override { ++refreshCount; }
    void paintContent(QPainter *painter) override
    {
        if (fill.isValid())
            painter->fillRect(itemRect(), fill);
    }
    QList<const char *> attributeNames() override { return {"itemtype", "l", "t", "w", "h"}; }
    QSizeF minimumSize() override { return m_minimum; }

    int refreshCount = 0;
    QColor fill;

private:
    QSizeF m_minimum;
};

// A scene with its paper, made current like a new document tab. With w and h
// of 25.4 mm the paper is 102 pixels square at zoom 1 and its corner lies on
// whole pixels (969, 969), which keeps pixel checks exact.
inline GraphicsScene *makeDocumentScene(double wMm = 25.4, double hMm = 25.4, double zoom = 1.0,
                                        int shape = PaperItem::Rectangle, int rotate = 0)
{
    auto *scene = new GraphicsScene;
    g_currentScene = scene;
    scene->setBackgroundBrush(QBrush(QColor(QStringLiteral("#d8d8d8"))));
    scene->setSceneRect(PaperItem::sceneRectFor(wMm, hMm));
    PaperParams params;
    params.w = wMm;
    params.h = hMm;
    params.shapeindex = shape;
    params.rotate = rotate;
    params.zoomfactor = zoom;
    scene->createPaper(params);
    return scene;
}

inline TestElement *addElement(GraphicsScene *scene, int itemtype, const QRectF &geometry)
{
    auto *element = new TestElement(scene->paperItem());
    element->setItemtype(itemtype);
    element->setPos(geometry.topLeft());
    element->setW(geometry.width());
    element->setH(geometry.height());
    return element;
}
