#include "web/scriptbridge.h"

#include "web/webhosts.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QWebFrame>

namespace {
const char *const kBridgeName = "JsIntrS";
// How many redirects led to a reply, kept on the reply itself so that
// interleaved downloads each count their own.
const char *const kRedirectCount = "bridgeRedirects";
}

namespace ScriptBridge {

QString stringLiteral(const QString &text)
{
    QString literal;
    literal.reserve(text.size() + 8);
    literal += QLatin1Char('\'');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': literal += QLatin1String("\\\\"); break;
        case '\'': literal += QLatin1String("\\'"); break;
        case '"': literal += QLatin1String("\\\""); break;
        case '\n': literal += QLatin1String("\\n"); break;
        case '\r': literal += QLatin1String("\\r"); break;
        case '\t': literal += QLatin1String("\\t"); break;
        default:
            // Line terminators inside a literal are a syntax error in the
            // engine the pages run on, and control characters are invisible in
            // a script text: both travel as \u escapes.
            if (c.category() == QChar::Other_Control || c.unicode() == 0x2028
                || c.unicode() == 0x2029) {
                literal += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            } else {
                literal += c;
            }
        }
    }
    literal += QLatin1Char('\'');
    return literal;
}

QString callText(const QString &format, const QString &argument)
{
    // One replacement pass: a "%1" inside the argument stays as it is.
    return format.arg(stringLiteral(argument));
}

bool isTrustedPage(const QUrl &page, const QUrl &webHost)
{
    if (page.scheme() == QLatin1String("qrc"))
        return true;
    if (!webHost.isValid() || webHost.host().isEmpty())
        return false;
    // An address that names its scheme's own port is the same origin as one
    // that leaves the port out.
    const int defaultPort = webHost.scheme() == QLatin1String("https") ? 443 : 80;
    return page.scheme() == webHost.scheme()
        && page.host().compare(webHost.host(), Qt::CaseInsensitive) == 0
        && page.port(defaultPort) == webHost.port(defaultPort);
}

bool isTrustedPage(const QUrl &page, const QList<QUrl> &hosts)
{
    if (page.scheme() == QLatin1String("qrc"))
        return true;
    for (const QUrl &host : hosts) {
        if (isTrustedPage(page, host))
            return true;
    }
    return false;
}

bool isProgramPage(const QUrl &page)
{
    return isTrustedPage(page, QList<QUrl>{WebHosts::webHost(), WebHosts::documentHost()});
}

bool publish(QWebFrame *frame, QObject *bridge, bool resourcesOnly)
{
    if (!frame)
        return false;
    const QUrl page = frame->url();
    const bool trusted = resourcesOnly ? isTrustedPage(page) : isProgramPage(page);
    if (!trusted)
        return false;
    frame->addToJavaScriptWindowObject(QString::fromLatin1(kBridgeName), bridge, QWebFrame::QtOwnership);
    return true;
}

bool isDownloadable(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

Outcome readReply(QNetworkAccessManager *manager, QNetworkReply *reply, QByteArray *body, int *status)
{
    reply->deleteLater();
    const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status)
        *status = code;
    if (code == 301 || code == 302) {
        const int redirects = reply->property(kRedirectCount).toInt() + 1;
        const QUrl target = reply->url().resolved(
            reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
        if (redirects > kMaxRedirects || !isDownloadable(target))
            return Outcome::Failed;
        QNetworkReply *next = manager->get(QNetworkRequest(target));
        next->setProperty(kRedirectCount, redirects);
        return Outcome::Redirected;
    }
    if (code == 200 && reply->error() == QNetworkReply::NoError) {
        if (body)
            *body = reply->readAll();
        return Outcome::Body;
    }
    return Outcome::Failed;
}

} // namespace ScriptBridge
