/*
 * Takes the log-in page's report, cuts the token out of it and runs setLoginToken with it in the
 * document gallery's page. The page enters through getValid; tokenCall turns the report into
 * script text, and only a non-empty result hides the view and reaches the gallery. The view is
 * made without loading a page into it.
 */
#include "web/loadloginjs.h"

#include "web/bridgepage.h"
#include "web/loadtemplatejs.h"
#include "web/scriptbridge.h"

#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QScreen>
#include <QWebFrame>
#include <QWebView>

LoadLoginJS *LoadLoginJS::instance()
{
    static QMutex mutex;
    static LoadLoginJS *bridge = nullptr;
    QMutexLocker locker(&mutex);
    if (!bridge)
        bridge = new LoadLoginJS;
    // A main window that adopted the view takes it along when it goes.
    if (!bridge->webView)
        bridge->initWebView();
    return bridge;
}

LoadLoginJS::LoadLoginJS()
{
    initWebView();
}

void LoadLoginJS::initWebView()
{
    webView = new QWebView;
    webView->setPage(new BridgePage(webView));
    webView->setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
    QRect screen(0, 0, 700, 460);
    if (QScreen *primary = QGuiApplication::primaryScreen())
        screen = primary->geometry();
    // On a 1920 x 1080 screen the corner lands at 610, 310; without a primary screen the 700 x 460
    // fallback gives 0, 0.
    webView->setGeometry((screen.width() - 700) / 2, (screen.height() - 460) / 2, 700, 460);
    connect(webView, &QObject::destroyed, this, [this] { webView = nullptr; });
    connect(webView->page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
            &LoadLoginJS::addLoginToJs);
}

void LoadLoginJS::addLoginToJs()
{
    if (webView)
        ScriptBridge::publish(webView->page()->mainFrame(), this, false);
}

void LoadLoginJS::closeWebView()
{
    if (webView)
        webView->hide();
}

QString LoadLoginJS::tokenCall(const QString &report)
{
    // Empty parts are kept so that they count: "abcdefghijk," has two parts and passes, while
    // "abcdefghijk,x,y" has three and is refused. A first part of exactly 10 characters is refused
    // too.
    const QStringList parts = report.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() != 2 || parts.at(0).size() <= 10)
        return QString();
    return ScriptBridge::callText(QStringLiteral("javascript:setLoginToken(%1)"), parts.at(0));
}

void LoadLoginJS::getValid(const QVariant &report)
{
    const QString call = tokenCall(report.toString());
    if (call.isEmpty())
        return;
    closeWebView();
    if (QWebView *gallery = LoadTemplateJS::instance()->documentView)
        gallery->page()->mainFrame()->evaluateJavaScript(call);
}
