#pragma once
// The bridge to the hidden barcode page, which draws EAN and UPC codes with
// JsBarcode: the barcode element hands it the drawing options and a text and
// gets back the drawn code as a PNG data URL. The page reads the options back
// through this object, which it finds in its script world as "JsIntrS".

#include "web/bridgeobject.h"
#include <QString>
#include <QVariant>
#include <QVariantMap>

class QWebView;

class LoadBarcodeJS : public BridgeObject
{
    Q_OBJECT
public:
    // The one bridge, made on first use together with its view, whose page
    // starts loading at once. It lives until the process ends.
    static LoadBarcodeJS *instance();

    // The page's view: without parent and never shown.
    QWebView *webView = nullptr;

    // Replaces the drawing options as a whole; the page reads them back at
    // each drawing.
    void setOptions(const QVariantMap &options);
    // The options as last set: what the page is given at its next drawing.
    QVariantMap options() const { return m_options; }

    // Draws the text on the page and returns the page's answer: the picture
    // as a PNG data URL, or an invalid value while the page has not finished
    // loading or when its script fails. Never waits for the page.
    QVariant renderBarcode(const QString &text);
    // The text of the last call that reached the page.
    QString lastText() const { return m_lastText; }
    // Whether the page has loaded and can draw.
    bool isPageLoaded() const { return m_pageLoaded; }

public slots:
    // Publishes the bridge in the page's new script world.
    void addBarcodeToJs();
    // Called by the page: the options for the drawing it is about to make.
    QVariantMap sendOptionsToJs();
    // Called by the page with JsBarcode's verdict on the text it was given.
    void getValid(const QVariant &valid);

signals:
    // The page's verdict on the last text, passed on and not kept: a text the
    // symbology rejects is drawn as an empty picture, which is all the element
    // needs, but a listener may want to know why.
    void validityReported(bool valid);

private:
    LoadBarcodeJS();
    void initWebView();

    QVariantMap m_options;
    QString m_lastText;
    bool m_pageLoaded = false;
};
