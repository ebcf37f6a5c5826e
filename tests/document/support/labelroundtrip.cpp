#include "labelroundtrip.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QImage>
#include <QPainter>

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "document/iomanager.h"
#include "items/constants.h"
#include "shell/centertabwidget.h"
#include "shell/centerwidget.h"
#include "shell/mainwidget.h"

namespace {

// Draws the current document as its view would, at a small fixed size, so
// every element paints whatever size the label claims.
void paintCurrent()
{
    if (!g_currentScene || !g_currentScene->paperItem())
        return;
    QImage image(160, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    g_currentScene->render(&painter, QRectF(image.rect()), g_currentScene->paperItem()->sceneBoundingRect());
}

QByteArray writeCurrent()
{
    if (!g_currentScene || !g_currentScene->paperItem())
        return QByteArray();
    return IOManager::instance()->itemsToXmlData(g_currentScene->paperItem()->childItems());
}

// Opens the bytes as a downloaded label (the stricter path: no local file
// is read) and reports whether a tab came of it.
bool openBytes(MainWidget *window, const QByteArray &bytes)
{
    CenterTabWidget *tabs = window->centerWidget()->tabWidget();
    const int before = tabs->count();
    return IOManager::instance()->openLabelData(bytes, QStringLiteral("round trip")) && tabs->count() > before;
}

void closeDocuments(MainWidget *window)
{
    CenterTabWidget *tabs = window->centerWidget()->tabWidget();
    while (tabs->count() > 1) {
        tabs->setCurrentIndex(tabs->count() - 1);
        window->setActionStates({{4, false}});
        window->action_close_triggered();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

LabelRoundTrip roundTripLabel(MainWidget *window, const QByteArray &bytes)
{
    LabelRoundTrip trip;
    trip.opened = openBytes(window, bytes);
    if (trip.opened) {
        paintCurrent();
        trip.written = writeCurrent();
        closeDocuments(window);
        trip.reopened = openBytes(window, trip.written);
        if (trip.reopened) {
            paintCurrent();
            trip.rewritten = writeCurrent();
        }
    }
    closeDocuments(window);
    return trip;
}
