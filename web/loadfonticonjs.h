#pragma once
// The bridge to the icon picker page. Its view is the picker's own frameless
// window: the palette shows and hides it, and every press on a document
// canvas hides it, so the picker never stays open over the label. The page
// names the picture the user chose; the bridge downloads it into
// g_fontIconData and asks for a font-icon element to put it on.

#include "web/bridgeobject.h"
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QWebView;

class LoadFontIconJS : public BridgeObject
{
    Q_OBJECT
public:
    // The one bridge, made on first use together with its (hidden) view,
    // whose page starts loading at once.
    static LoadFontIconJS *instance();

    // Frameless top-level view of 497 x 362 pixels, hidden until shown;
    // null once destroyed with a parent that adopted it, until the next
    // instance() call makes a new one.
    QWebView *webView = nullptr;
    QNetworkAccessManager *networkManager = nullptr;

public slots:
    // Publishes the bridge in the page's new script world.
    void addFontIconToJs();
    // Called by the page with the address of the chosen picture.
    void getImg(const QString &url);

signals:
    // A picture has arrived in g_fontIconData.
    void createFontIconSignal();

private slots:
    // The page must not hand the bridge replies of its own making.
    void fontIconFinishedSlot(QNetworkReply *reply);

private:
    LoadFontIconJS();
    void createView();
};
