#include "canvas/rulerwidget.h"

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "items/constants.h"
#include "items/unitconversion.h"

#include <QFontMetricsF>
#include <QGraphicsView>
#include <QPainter>
#include <cmath>

namespace {

const QColor kSelectionBand(184, 219, 255, 128);

// Numbers and long ticks every this many millimetres.
constexpr int kMajorStep = 10;

// The view a ruler measures and the scene it shows: the ruler's own view,
// which is the current document's whenever the ruler is on screen.
QGraphicsView *measuredView(QWidget *ruler, GraphicsScene **scene)
{
    auto *view = qobject_cast<QGraphicsView *>(ruler->parentWidget());
    if (!view && g_currentScene && !g_currentScene->views().isEmpty())
        view = g_currentScene->views().constFirst();
    *scene = view ? qobject_cast<GraphicsScene *>(view->scene()) : nullptr;
    return *scene && (*scene)->paperItem() ? view : nullptr;
}

// Draws one ruler. Along the ruler, positions are ruler pixels; across it,
// `thickness` pixels from its edge. A horizontal ruler measures scene x on a
// straight paper and scene y, growing to the left, on a turned one; a
// vertical ruler measures scene y, and scene x on a turned paper.
void paintRuler(QWidget *ruler, Qt::Orientation orientation)
{
    GraphicsScene *scene = nullptr;
    QGraphicsView *view = measuredView(ruler, &scene);
    if (!view)
        return;
    const PaperItem *paper = scene->paperItem();
    const bool horizontal = orientation == Qt::Horizontal;
    const bool turned = paper->rotate() != 0;
    // Which scene axis runs along this ruler.
    const bool alongSceneX = horizontal != turned;
    // Only the horizontal ruler on a turned paper runs against its scene axis.
    const double sign = horizontal && turned ? -1.0 : 1.0;

    QPainter painter(ruler);
    const QRect r = ruler->rect();
    const int length = horizontal ? r.width() : r.height();
    const int thickness = horizontal ? r.height() : r.width();
    const double zoom = paper->zoomfactor();
    const QFontMetricsF metrics(painter.font());

    const QPointF centre = view->mapToScene(QPoint((r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2));
    const QRectF bounds = paper->boundingRect();
    const double millimetres = alongSceneX ? paper->w() : paper->h();
    const double extent = alongSceneX ? bounds.width() : bounds.height();
    const double paperCentre = (alongSceneX ? bounds.left() : bounds.top()) + extent * 0.5;
    const double origin = (length - extent) * 0.5
        + sign * (paperCentre - (alongSceneX ? centre.x() : centre.y()));

    if (millimetres > 0) {
        const double step = UnitConversion::mmToPxUnzoomed(millimetres) * zoom / millimetres;
        for (int i = 0; i <= millimetres; ++i) {
            const double p = origin + step * i;
            const int at = int(p);
            // At 100 % and below the millimetre ticks would run together.
            if (zoom > 1.0) {
                if (horizontal)
                    painter.drawLine(at, r.top(), at, r.top() + thickness / 4);
                else
                    painter.drawLine(r.left(), at, r.left() + thickness / 4, at);
            }
            if (i % kMajorStep != 0)
                continue;
            const QString number = QStringLiteral("%1").arg(i);
            const double tw = metrics.horizontalAdvance(number);
            const double th = metrics.height();
            QRect box;
            if (horizontal) {
                painter.drawLine(at, r.top(), at, r.top() + thickness / 2);
                box = QRect(int(p - tw * 0.5), r.top() + thickness / 2, int(tw), int(th));
            } else {
                painter.drawLine(r.left(), at, r.left() + thickness / 2, at);
                box = QRect(r.left() + thickness / 2, int(p - th * 0.5), int(tw), int(th));
            }
            painter.drawText(box, Qt::AlignCenter, number);
        }
    }

    // The selection's extent along the ruler, over the ticks.
    const QRectF selection = scene->selectionBoundingRect();
    const QPointF corner = view->mapToScene(r.topLeft());
    double a1;
    double a2;
    if (alongSceneX) {
        a1 = selection.left() - corner.x();
        a2 = selection.left() + selection.width() - corner.x();
    } else if (horizontal) {
        a1 = corner.y() - selection.top();
        a2 = corner.y() - (selection.top() + selection.height());
    } else {
        a1 = selection.top() - corner.y();
        a2 = selection.top() + selection.height() - corner.y();
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSelectionBand);
    const QRectF band = horizontal ? QRectF(QPointF(a1, r.top()), QPointF(a2, r.bottom()))
                                   : QRectF(QPointF(r.left(), a1), QPointF(r.right(), a2));
    painter.drawRect(band.normalized());
}

}

HorRulerWidget::HorRulerWidget(QWidget *parent)
    : QWidget(parent)
{
    // A ruler only shows: presses and moves over it belong to the canvas.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HorRulerWidget::paintEvent(QPaintEvent *)
{
    paintRuler(this, Qt::Horizontal);
}

VerRulerWidget::VerRulerWidget(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void VerRulerWidget::paintEvent(QPaintEvent *)
{
    paintRuler(this, Qt::Vertical);
}
