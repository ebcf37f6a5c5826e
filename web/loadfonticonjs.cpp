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
    return bridge;
}

LoadFontIconJS::LoadFontIconJS()
{
    webView = new QWebView;
    webView->setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
    webView->resize(497, 362);
    webView->hide();
    // The main window adopts the view; should its new parent go first, the
    // bridge must not hand out a dangling window.
    connect(webView, &QObject::destroyed, this, [this] { webView = nullptr; });
}
