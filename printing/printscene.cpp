#include "printing/printscene.h"

#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/constants.h"
#include "items/unitconversion.h"

#include <QBrush>
#include <QGraphicsView>
#include <QTransform>

namespace {
// The preview zooms in steps of a quarter and stops beyond these bounds, so
// the label can neither vanish nor grow past any sensible size.
const double zoomInLimit = 5.0;
const double zoomOutLimit = 0.1;
const double zoomInStep = 1.25;
const double zoomOutStep = 0.8;
// Room kept round the fitted label inside the view.
const int fitMargin = 45;
}

PrintScene::PrintScene(QObject *parent)
    : QGraphicsScene(parent)
{
}

void PrintScene::createPaper(const PaperParams &params)
{
    m_paper = new PaperItem;
    addItem(m_paper);
    m_paper->setPaperProperties(params);
}

PrintScene *PrintScene::createForPrint(const PaperParams &params)
{
    // The view of an earlier job that no preview dialog took would otherwise
    // stay behind with its scene for the rest of the run.
    if (g_printScene) {
        for (QGraphicsView *view : g_printScene->views()) {
            if (!view->parentWidget())
                view->deleteLater();
        }
    }

    auto *view = new QGraphicsView();
    view->setDragMode(QGraphicsView::ScrollHandDrag);
    view->setResizeAnchor(QGraphicsView::AnchorViewCenter);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setMouseTracking(true);

    auto *scene = new PrintScene();
    scene->setBackgroundBrush(QBrush(Qt::gray));
    view->setScene(scene);
    // The scene goes with its view, and the global never outlives the scene.
    QObject::connect(view, &QObject::destroyed, scene, &QObject::deleteLater);
    QObject::connect(scene, &QObject::destroyed, [scene] {
        if (g_printScene == scene)
            g_printScene = nullptr;
    });
    g_printScene = scene;

    const QRectF rect = PaperItem::sceneRectFor(params.w, params.h);
    scene->setSceneRect(rect);
    view->centerOn(rect.center());
    scene->createPaper(params);
    return scene;
}

void PrintScene::setZoom(double z)
{
    m_zoom = z;
    if (views().isEmpty())
        return;
    QGraphicsView *view = views().first();
    view->setTransform(QTransform::fromScale(z, z));
    view->centerOn(sceneRect().center());
}

void PrintScene::viewzoomIn()
{
    if (m_zoom < zoomInLimit)
        setZoom(m_zoom * zoomInStep);
}

void PrintScene::viewzoomOut()
{
    if (m_zoom > zoomOutLimit)
        setZoom(m_zoom * zoomOutStep);
}

void PrintScene::viewzoomFit()
{
    if (views().isEmpty() || !m_paper)
        return;
    const QSize area = views().first()->viewport()->size();
    const QRectF paperRect = m_paper->boundingRect();
    const double byWidth = (area.width() - fitMargin) / paperRect.width();
    const double byHeight = (area.height() - fitMargin) / paperRect.height();
    const double fit = byWidth < byHeight ? byWidth : byHeight;
    // A paper of size 0 or a view smaller than the margin has no fit; a
    // scaling by 0, a negative or an infinite factor would break the view.
    if (UnitConversion::isUsableZoom(fit))
        setZoom(fit);
}
