#include "web/loadfonticonjs.h"

#include <QMutex>
#include <QMutexLocker>
#include <QWebView>

LoadFontIconJS *LoadFontIconJS::instance()
{
    static QMutex mutex;
    QMutexLocker locker(&mutex);
    // Never destroyed: the picker window is reused for the whole session.
    static LoadFontIconJS *bridge = new LoadFontIconJS;
    // A main window that adopted the view takes it along when it goes; the
    // next window gets a fresh one rather than a dangling pointer.
    if (!bridge->webView)
        bridge->createView();
    return bridge;
}

LoadFontIconJS::LoadFontIconJS()
{
    createView();
}

void LoadFontIconJS::createView()
{
    webView = new QWebView;
    webView->setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
    webView->resize(497, 362);
    webView->hide();
    connect(webView, &QObject::destroyed, this, [this] { webView = nullptr; });
}
