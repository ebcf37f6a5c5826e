#pragma once
// The bridge to the rich-text editor page of the resources. The page's view
// is shared by every rich-text dialog: each one takes it into its layout and
// hands it back when it goes, while the page keeps running.

#include "web/bridgeobject.h"
#include <QString>
#include <QVariant>

class QWebView;

class LoadRichTextJS : public BridgeObject
{
    Q_OBJECT
public:
    // The one bridge, made on first use together with its view, whose page
    // starts loading at once. It lives until the process ends.
    static LoadRichTextJS *instance();

    // The editor page's view, without parent while no dialog holds it.
    QWebView *webView = nullptr;

    // The page's HTML ("getHtml()"): a string, or an invalid value while the
    // page has not finished loading.
    QVariant readEditorHtml();
    // Replaces the page's content ("setHtml('%1')").
    void writeEditorHtml(const QString &html);
    // Tells the page the canvas zoom ("setRatio('%1')", the ratio as %g).
    void setEditorRatio(double ratio);
    // Whether the page has loaded and answers.
    bool isPageLoaded() const { return m_pageLoaded; }

    // The text of the ratio as the page is given it.
    static QString ratioText(double ratio);

public slots:
    // Publishes the bridge in the page's new script world.
    void addRichTextToJs();

private:
    LoadRichTextJS();
    void initWebView();
    QVariant run(const QString &script);
    // The tool bar's texts in the user's language.
    void sendTexts();

    bool m_pageLoaded = false;
};
