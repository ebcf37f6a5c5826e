/*
 * Puts one rectangular paper at the given zoom on a scene, makes that scene the global current one
 * and restores the former one at the end, so nested fixtures must end in reverse order.
 */
#include "paperfixture.h"

#include <QBuffer>
#include <QPainter>

#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/constants.h"

PaperFixture::PaperFixture(double zoom)
    : m_previousScene(g_currentScene)
{
    g_currentScene = &m_scene;
    PaperParams params;
    params.shapeindex = PaperItem::Rectangle;
    params.zoomfactor = zoom;
    m_scene.setSceneRect(PaperItem::sceneRectFor(params.w, params.h));
    m_scene.createPaper(params);
}

PaperFixture::~PaperFixture()
{
    g_currentScene = m_previousScene;
}

PaperItem *PaperFixture::paper() const
{
    return m_scene.paperItem();
}

QRectF PaperFixture::paperRect() const
{
    return paper()->boundingRect();
}

QImage PaperFixture::render()
{
    const QRectF source = paperRect();
    QImage image(source.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Source and target have the same size, so nothing is scaled and an element at (5, 6) on the
    // paper starts at image pixel (5, 6).
    m_scene.render(&painter, QRectF(QPointF(0, 0), source.size()), source, Qt::IgnoreAspectRatio);
    painter.end();
    return image;
}

double darkness(const QImage &image, int x, int y)
{
    // Black gives 1, white 0 and a grey of 51 gives 0.8; x and y must lie inside the image.
    return 1.0 - qGray(image.pixel(x, y)) / 255.0;
}

QByteArray pngBase64(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toBase64();
}
