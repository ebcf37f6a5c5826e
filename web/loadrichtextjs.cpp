/*
 * Drives the rich-text editor page by running small scripts in it. Reading and writing the HTML,
 * the zoom and the tool bar texts all go through run(), which does nothing and returns an invalid
 * value until m_pageLoaded is set. The load signals keep that flag, and each successful load from
 * the resources sends the translated texts again. Content and ratio are not stored here, so they
 * have to be sent after the page has loaded.
 */
#include "web/loadrichtextjs.h"

#include "web/scriptbridge.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

namespace {
const char *const kPageUrl = "qrc:/xeditor/index.html";
}

LoadRichTextJS *LoadRichTextJS::instance()
{
    static QMutex mutex;
    static LoadRichTextJS *bridge = nullptr;
    QMutexLocker locker(&mutex);
    if (!bridge)
        bridge = new LoadRichTextJS;
    return bridge;
}

LoadRichTextJS::LoadRichTextJS()
{
    initWebView();
}

void LoadRichTextJS::initWebView()
{
    webView = new QWebView;
    webView->setObjectName(QStringLiteral("richTextEditorView"));
    connect(webView, &QWebView::loadStarted, this, [this] { m_pageLoaded = false; });
    connect(webView, &QWebView::loadFinished, this, [this](bool ok) {
        // The scheme is tested as well as ok: a page from anywhere but the resources leaves the
        // flag false, so it gets no texts and run() sends it no script.
        m_pageLoaded = ok && webView->url().scheme() == QLatin1String("qrc");
        if (m_pageLoaded)
            sendTexts();
    });
    connect(webView->page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
            &LoadRichTextJS::addRichTextToJs);
    webView->load(QUrl(QString::fromLatin1(kPageUrl)));
}

void LoadRichTextJS::addRichTextToJs()
{
    ScriptBridge::publish(webView->page()->mainFrame(), this, true);
}

QVariant LoadRichTextJS::run(const QString &script)
{
    // A page that is still loading has no editor yet: nothing reaches it.
    if (!m_pageLoaded)
        return QVariant();
    return webView->page()->mainFrame()->evaluateJavaScript(script);
}

QVariant LoadRichTextJS::readEditorHtml()
{
    const QVariant html = run(QStringLiteral("getHtml()"));
    // Only a string is passed on; a script that fails or answers with another type gives an
    // invalid value, so a caller can tell "no answer" from an empty text.
    return html.type() == QVariant::String ? html : QVariant();
}

void LoadRichTextJS::writeEditorHtml(const QString &html)
{
    run(ScriptBridge::callText(QStringLiteral("setHtml(%1)"), html));
}

QString LoadRichTextJS::ratioText(double ratio)
{
    // %g keeps six significant digits and drops trailing zeros: 1.0 becomes "1", 0.75 stays "0.75"
    // and one third becomes "0.333333".
    return QString::asprintf("%g", ratio);
}

void LoadRichTextJS::setEditorRatio(double ratio)
{
    run(ScriptBridge::callText(QStringLiteral("setRatio(%1)"), ratioText(ratio)));
}

void LoadRichTextJS::sendTexts()
{
    const QJsonObject texts{
        {QStringLiteral("font"), tr("Default Font")},
        {QStringLiteral("fontTip"), tr("Font")},
        {QStringLiteral("sizeTip"), tr("Font Size")},
        {QStringLiteral("bold"), tr("Bold")},
        {QStringLiteral("italic"), tr("Italic")},
        {QStringLiteral("underline"), tr("Underline")},
        {QStringLiteral("strike"), tr("Strikethrough")},
        {QStringLiteral("color"), tr("Text Color")},
        {QStringLiteral("background"), tr("Background Color")},
        {QStringLiteral("align"), tr("Alignment")},
        {QStringLiteral("ordered"), tr("Numbered List")},
        {QStringLiteral("bullet"), tr("Bulleted List")},
        {QStringLiteral("clean"), tr("Clear Formatting")},
    };
    // The page gets all the texts as one argument holding compact JSON. toJson yields UTF-8, so
    // the bytes are decoded as such to keep translated letters intact.
    run(ScriptBridge::callText(QStringLiteral("setTexts(%1)"),
                               QString::fromUtf8(QJsonDocument(texts).toJson(QJsonDocument::Compact))));
}
