#pragma once
// The bridge of the log-in view: a page shown in it reports the user's token,
// and the bridge forwards it to the document gallery, which then lists the
// user's own documents.

#include "web/bridgeobject.h"
#include <QVariant>

class QWebView;

class LoadLoginJS : public BridgeObject
{
    Q_OBJECT
public:
    // The one bridge, made on first use together with its view (no page).
    static LoadLoginJS *instance();

    // Frameless 700 x 460 view, centred on the primary screen.
    QWebView *webView = nullptr;

    // The script text that hands a report's token to the document gallery,
    // or an empty text when the report holds no token: exactly two
    // comma-separated parts whose first is longer than 10 characters.
    static QString tokenCall(const QString &report);

public slots:
    // Publishes the bridge in the view's new script world.
    void addLoginToJs();
    // Hides the log-in view.
    void closeWebView();
    // Called by the log-in page with "token,rest".
    void getValid(const QVariant &report);

private:
    LoadLoginJS();
    void initWebView();
};
