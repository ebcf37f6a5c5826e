#pragma once
// A document scene with a 40 x 30 mm label, made the current scene for as
// long as the fixture lives, and builders for one element of each kind, so
// the panel tests can select any mix of real elements.

#include <QList>
#include <QRectF>
#include <QString>

#include "canvas/graphicsscene.h"

class BaseItem;
class PaperItem;
class QGraphicsItem;

class PanelFixture
{
public:
    explicit PanelFixture(double zoom = 1.0);
    ~PanelFixture();

    GraphicsScene &scene() { return *m_scene; }
    PaperItem *paper() const;

    // One element of a kind named by a word: "text", "serial", "date" and
    // "time" (text elements with that content source), "column" (a text
    // bound to a data column), "barcode", "qrcode", "picture", "line",
    // "rect", "ellipse", "triangle", "richtext", "fonticon". The rectangle
    // is in millimetres. Null for an unknown word.
    BaseItem *add(const QString &kind, const QRectF &mm = QRectF(2, 2, 20, 8));
    // Elements for kinds joined by "+", each a little lower than the last.
    QList<BaseItem *> addAll(const QString &kinds);

    // Selects exactly these elements and returns the scene's selection.
    QList<QGraphicsItem *> select(const QList<BaseItem *> &elements);

private:
    GraphicsScene *m_scene;
    GraphicsScene *m_previousScene;
};
