// Creates the gallery views, runs their page functions and opens the label
// documents they choose.

#include "web/loadtemplatejs.h"

#include "document/iomanager.h"
#include "shell/messagewidget.h"
#include "web/bridgepage.h"
#include "web/scriptbridge.h"
#include "web/webhosts.h"

#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

namespace {
// The two galleries live on different hosts: this path is paired with webHost(), the next one with
// documentHost().
const char *const kTemplatePage = "/static/web/template/lorvexCloud.html";
const char *const kDocumentPage = "/lorvex_codePC/documentCloud.html";

// Calls the page's own search() with the text, which callText puts in place of %1. A null view is
// skipped, as the template view is after it was destroyed along with a dialog.
void runSearch(QWebView *view, const QString &text)
{
    if (view)
        view->page()->mainFrame()->evaluateJavaScript(ScriptBridge::callText(QStringLiteral("search(%1)"), text));
}
}

LoadTemplateJS *LoadTemplateJS::instance()
{
    static QMutex mutex;
    // The lock is taken before the static is initialised, so both the constructor and the check
    // for a lost view run for one caller at a time.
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

// Runs once, from the constructor. The template view has a function of its own because instance()
// may have to make it again.
void LoadTemplateJS::initWebViews()
{
    createTemplateView();
    documentView = new QWebView;
    documentView->setPage(new BridgePage(documentView));
    connect(documentView->page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
            &LoadTemplateJS::addMyTemplateToJs);
    documentView->load(WebHosts::pageUrl(WebHosts::documentHost(), QLatin1String(kDocumentPage)));

    networkManager = new QNetworkAccessManager;
    connect(networkManager, &QNetworkAccessManager::finished, this, &LoadTemplateJS::templateFinishedSlot);
}

void LoadTemplateJS::createTemplateView()
{
    templateView = new QWebView;
    templateView->setPage(new BridgePage(templateView));
    // Clears the pointer when the view dies; instance(), the publishing slot and runSearch all
    // take null to mean that the view is gone.
    connect(templateView, &QObject::destroyed, this, [this] { templateView = nullptr; });
    connect(templateView->page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
            &LoadTemplateJS::addCloudTemplateToJs);
    templateView->load(WebHosts::pageUrl(WebHosts::webHost(), QLatin1String(kTemplatePage)));
}

void LoadTemplateJS::addCloudTemplateToJs()
{
    if (templateView)
        ScriptBridge::publish(templateView->page()->mainFrame(), this, false);
}

void LoadTemplateJS::addMyTemplateToJs()
{
    if (documentView)
        ScriptBridge::publish(documentView->page()->mainFrame(), this, false);
}

// Element 0 is the address and element 1 the name. An empty list is dropped without a message, and
// value(1) gives an empty name when only the address was sent.
void LoadTemplateJS::doJavascript(const QStringList &urlAndName)
{
    if (urlAndName.isEmpty())
        return;
    const QUrl url(urlAndName.at(0));
    templateName = urlAndName.value(1);
    // A refused address sends no request, so templateFinishedSlot will not run for it and the user
    // has to be told here.
    if (!ScriptBridge::isDownloadable(url)) {
        MessageWidget::instance()->showMessage(tr("The template could not be downloaded."), 1);
        return;
    }
    networkManager->get(QNetworkRequest(url));
}

// Ends a download begun in doJavascript. Of the three outcomes only Body goes on to the label
// reader; the other two return early, without closeSignal.
void LoadTemplateJS::templateFinishedSlot(QNetworkReply *reply)
{
    QByteArray body;
    switch (ScriptBridge::readReply(networkManager, reply, &body)) {
    case ScriptBridge::Outcome::Redirected:
        return;
    case ScriptBridge::Outcome::Failed:
        // The user chose a template and would otherwise see nothing happen.
        MessageWidget::instance()->showMessage(tr("The template could not be downloaded."), 1);
        return;
    case ScriptBridge::Outcome::Body:
        break;
    }
    if (!IOManager::instance()->openLabelData(body, templateName))
        MessageWidget::instance()->showMessage(tr("The template is not a label file!"), 1);
    // Emitted even when openLabelData has refused the data: the signal tells that the download was
    // handed over, not that a document was opened.
    emit closeSignal();
}

void LoadTemplateJS::searchTemplateSlot(const QString &text)
{
    runSearch(templateView, text);
    runSearch(documentView, text);
}
