#include "canvas/graphicsview.h"

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "canvas/rulerwidget.h"
#include "shell/mainwidget.h"

#include <QPaintEvent>
#include <QTimer>

GraphicsView::GraphicsView(QWidget *parent)
    : QGraphicsView(parent)
    // The vertical ruler comes second so that it lies above the horizontal
    // one in the corner where they overlap.
    , m_horRuler(new HorRulerWidget(this))
    , m_verRuler(new VerRulerWidget(this))
{
}

void GraphicsView::suspendFitting()
{
    m_fitSuspended = true;
    QTimer::singleShot(0, this, &GraphicsView::resumeFitting);
}

void GraphicsView::resumeFitting()
{
    m_fitSuspended = false;
    if (m_fitPending) {
        m_fitPending = false;
        refit();
    }
}

void GraphicsView::refit()
{
    // The view's own scene, not the current one: a view can be resized while
    // another document is current, and that document must keep its zoom.
    auto *documentScene = qobject_cast<GraphicsScene *>(scene());
    PaperItem *paper = documentScene ? documentScene->paperItem() : nullptr;
    // The fit depends on the main window's tab area; a view outside it has none.
    auto *mainWidget = qobject_cast<MainWidget *>(window());
    if (!paper || !mainWidget)
        return;
    const double fit = mainWidget->calcFitZoom(paper->w(), paper->h(), paper->rotate());
    documentScene->zoomItems(paper->zoomfactor(), fit);
}

void GraphicsView::resizeEvent(QResizeEvent *event)
{
    if (m_fitSuspended)
        m_fitPending = true;
    else
        refit();
    // The rulers are the view's children, so they lie along its own edges
    // wherever the view sits in its parent.
    m_horRuler->setGeometry(0, 0, width(), kRulerThickness);
    m_verRuler->setGeometry(0, 0, kRulerThickness, height());
    QGraphicsView::resizeEvent(event);
}

bool GraphicsView::viewportEvent(QEvent *event)
{
    // The rulers lie over the viewport but are not part of it: a zoom, a
    // scroll or a new selection repaints the canvas and leaves them as they
    // were. A ruler's own repaint repaints the canvas beneath it as well, so
    // only a repaint reaching beyond the rulers asks them to follow.
    if (event->type() == QEvent::Paint) {
        const QPoint offset = viewport()->pos();
        QRegion rulers(m_horRuler->geometry().translated(-offset));
        rulers += m_verRuler->geometry().translated(-offset);
        if (!(static_cast<QPaintEvent *>(event)->region() - rulers).isEmpty()) {
            m_horRuler->update();
            m_verRuler->update();
        }
    }
    return QGraphicsView::viewportEvent(event);
}
