/*
 * Runs the icon picker window: the page calls getImg with an address, the reply comes back to
 * fontIconFinishedSlot, and the picture is left as Base64 in g_fontIconData before
 * createFontIconSignal goes out. The view can be destroyed from outside, so webView is null from
 * then until the next instance() call, and the slots that use it test it first.
 */
#include "web/loadfonticonjs.h"

#include "items/constants.h"
#include "web/bridgepage.h"
#include "web/scriptbridge.h"
#include "web/webhosts.h"

#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QWebFrame>
#include <QWebView>

namespace {
const char *const kPickerPage = "/static/web/icon/pc_icon.html";
}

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
    networkManager = new QNetworkAccessManager;
    connect(networkManager, &QNetworkAccessManager::finished, this, &LoadFontIconJS::fontIconFinishedSlot);
}

void LoadFontIconJS::createView()
{
    webView = new QWebView;
    // The page is set before the connect below, which takes its frame from webView->page(); a page
    // set later would bring a new frame without that connection.
    webView->setPage(new BridgePage(webView));
    webView->setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
    webView->resize(497, 362);
    webView->hide();
    connect(webView, &QObject::destroyed, this, [this] { webView = nullptr; });
    connect(webView->page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
            &LoadFontIconJS::addFontIconToJs);
    webView->load(WebHosts::pageUrl(WebHosts::webHost(), QLatin1String(kPickerPage)));
}

void LoadFontIconJS::addFontIconToJs()
{
    if (webView)
        ScriptBridge::publish(webView->page()->mainFrame(), this, false);
}

void LoadFontIconJS::getImg(const QString &url)
{
    const QUrl address(url);
    if (ScriptBridge::isDownloadable(address))
        networkManager->get(QNetworkRequest(address));
}

void LoadFontIconJS::fontIconFinishedSlot(QNetworkReply *reply)
{
    QByteArray body;
    const ScriptBridge::Outcome outcome = ScriptBridge::readReply(networkManager, reply, &body);
    if (outcome == ScriptBridge::Outcome::Body) {
        // Stored before the emit, since a directly connected slot runs inside it and would
        // otherwise find the previous picture.
        g_fontIconData = body.toBase64();
        emit createFontIconSignal();
    }
    // Reached on every outcome, so the picker also closes after a redirect or a failed download.
    if (webView)
        webView->hide();
}
