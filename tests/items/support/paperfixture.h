#pragma once
// A document scene with one rectangular 40 x 30 mm label, made the current
// scene for as long as the fixture lives, and a 1:1 picture of the label.

#include <QByteArray>
#include <QImage>
#include <QRectF>

#include "canvas/graphicsscene.h"

class PaperItem;

class PaperFixture
{
public:
    explicit PaperFixture(double zoom = 1.0);
    ~PaperFixture();

    GraphicsScene &scene() { return m_scene; }
    PaperItem *paper() const;
    // The label's rectangle in scene pixels.
    QRectF paperRect() const;
    // The label at one image pixel per scene pixel on white, so image
    // coordinates are the elements' (l, t) coordinates.
    QImage render();

private:
    GraphicsScene m_scene;
    GraphicsScene *m_previousScene;
};

// Darkness 0 (white) to 1 (black) of one pixel.
double darkness(const QImage &image, int x, int y);

// A picture as the base64 PNG text that picture and font-icon elements hold.
QByteArray pngBase64(const QImage &image);
