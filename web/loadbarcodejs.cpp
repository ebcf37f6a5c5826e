#include "web/loadbarcodejs.h"

#include "web/scriptbridge.h"

#include <QMutex>
#include <QMutexLocker>
#include <QUrl>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

namespace {
const char *const PageUrl = "qrc:/barcode/barcode.html";
const char *const BridgeName = "JsIntrS";
}

LoadBarcodeJS *LoadBarcodeJS::instance()
{
    static QMutex mutex;
    static LoadBarcodeJS *bridge = nullptr;
    QMutexLocker locker(&mutex);
    if (!bridge)
        bridge = new LoadBarcodeJS;
    return bridge;
}

LoadBarcodeJS::LoadBarcodeJS()
{
    initWebView();
}

void LoadBarcodeJS::initWebView()
{
    webView = new QWebView;
    // A page that is loading (or failed to load) has no getBarcodeData yet;
    // drawing then answers at once with nothing instead of running a script
    // against a half-built document.
    connect(webView, &QWebView::loadStarted, this, [this] { m_pageLoaded = false; });
    connect(webView, &QWebView::loadFinished, this, [this](bool ok) { m_pageLoaded = ok; });
    connect(webView->page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared,
            this, &LoadBarcodeJS::addBarcodeToJs);
    webView->load(QUrl(QString::fromLatin1(PageUrl)));
}

void LoadBarcodeJS::addBarcodeToJs()
{
    QWebFrame *frame = webView->page()->mainFrame();
    // Only the program's own pages may call into the program.
    if (!ScriptBridge::isTrustedPage(frame->url()))
        return;
    frame->addToJavaScriptWindowObject(QString::fromLatin1(BridgeName), this,
                                       QWebFrame::QtOwnership);
}

void LoadBarcodeJS::setOptions(const QVariantMap &options)
{
    m_options = options;
}

QVariantMap LoadBarcodeJS::sendOptionsToJs()
{
    return m_options;
}

void LoadBarcodeJS::getValid(const QVariant &valid)
{
    emit validityReported(valid.toBool());
}

QVariant LoadBarcodeJS::renderBarcode(const QString &text)
{
    if (!m_pageLoaded)
        return QVariant();
    m_lastText = text;
    // The engine reads the leading "javascript:" as a statement label; the
    // text itself only ever appears inside the escaped literal.
    const QString script = QLatin1String("javascript:getBarcodeData(")
        + ScriptBridge::stringLiteral(text) + QLatin1Char(')');
    return webView->page()->mainFrame()->evaluateJavaScript(script);
}
