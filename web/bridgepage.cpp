#include "web/bridgepage.h"

#include "web/scriptbridge.h"

#include <QDesktopServices>
#include <QNetworkRequest>

BridgePage::BridgePage(QObject *parent)
    : QWebPage(parent)
{
}

bool BridgePage::acceptNavigationRequest(QWebFrame *frame, const QNetworkRequest &request,
                                         NavigationType type)
{
    const QUrl url = request.url();
    // A frame inside a page may show what it likes: the bridge lives only in
    // the main frame, out of a foreign frame's reach.
    if (frame && frame != mainFrame())
        return QWebPage::acceptNavigationRequest(frame, request, type);
    if (ScriptBridge::isProgramPage(url) || url.scheme() == QLatin1String("about")
        || url.scheme() == QLatin1String("data"))
        return QWebPage::acceptNavigationRequest(frame, request, type);
    // Only what the user asked for leaves the program; a page that sends
    // itself elsewhere on its own just stays where it is.
    if (type == NavigationTypeLinkClicked && ScriptBridge::isDownloadable(url))
        QDesktopServices::openUrl(url);
    return false;
}
