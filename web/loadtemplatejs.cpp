// Creates the gallery views and runs their page functions.

#include "web/loadtemplatejs.h"

#include "web/scriptbridge.h"
#include "web/webhosts.h"

#include <QMutex>
#include <QMutexLocker>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

namespace {
const char *const kTemplatePage = "/static/web/template/lorvexCloud.html";
const char *const kDocumentPage = "/lorvex_codePC/documentCloud.html";

void runSearch(QWebView *view, const QString &text)
{
    if (view)
        view->page()->mainFrame()->evaluateJavaScript(
            QStringLiteral("search(%1)").arg(ScriptBridge::stringLiteral(text)));
}
}

LoadTemplateJS *LoadTemplateJS::instance()
{
    static QMutex mutex;
    QMutexLocker locker(&mutex);
    static LoadTemplateJS *bridge = new LoadTemplateJS;
    // A dialog destroyed without handing the view back takes it along; the
    // next dialog then gets a fresh one rather than a dangling pointer.
    if (!bridge->templateView)
        bridge->createTemplateView();
    return bridge;
}

LoadTemplateJS::LoadTemplateJS()
{
    initWebViews();
}

void LoadTemplateJS::initWebViews()
{
    createTemplateView();
    documentView = new QWebView;
    documentView->load(WebHosts::pageUrl(WebHosts::documentHost(), QLatin1String(kDocumentPage)));
}

void LoadTemplateJS::createTemplateView()
{
    templateView = new QWebView;
    templateView->load(WebHosts::pageUrl(WebHosts::webHost(), QLatin1String(kTemplatePage)));
    connect(templateView, &QObject::destroyed, this, [this] { templateView = nullptr; });
}

void LoadTemplateJS::searchTemplateSlot(const QString &text)
{
    runSearch(templateView, text);
    runSearch(documentView, text);
}
