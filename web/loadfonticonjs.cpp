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
}
