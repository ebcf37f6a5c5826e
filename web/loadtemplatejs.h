#pragma once
// The bridge to the template gallery pages: the web host's template gallery,
// which the new-label dialog shows as its first page, and the document gallery
// of the product's web site. Both views start loading when the bridge is made.
// A gallery names a label document; the bridge downloads it and opens it in a
// new document tab.

#include "web/bridgeobject.h"
#include <QString>
#include <QStringList>

class QNetworkAccessManager;
class QNetworkReply;
class QWebView;

class LoadTemplateJS : public BridgeObject
{
    Q_OBJECT
public:
    // The one bridge, made on first use together with its two views. It lives
    // until the process ends.
    static LoadTemplateJS *instance();

    // The template gallery. Each new-label dialog adopts it into its page
    // stack and hands it back when it goes; null only if someone else
    // destroyed it, until the next instance() call makes a new one.
    QWebView *templateView = nullptr;
    // The document gallery; never shown.
    QWebView *documentView = nullptr;
    QNetworkAccessManager *networkManager = nullptr;
    // The name the page gave with the last requested template.
    QString templateName;

public slots:
    // Publish the bridge in the template and the document gallery.
    void addCloudTemplateToJs();
    void addMyTemplateToJs();
    // Called by a gallery with the download address of a label document and
    // its name.
    void doJavascript(const QStringList &urlAndName);
    // Runs the galleries' search with the text, an empty one included.
    void searchTemplateSlot(const QString &text);

signals:
    // A template chosen in the gallery has been downloaded and handed to the
    // label reader.
    void closeSignal();

private slots:
    // The page must not hand the bridge replies of its own making.
    void templateFinishedSlot(QNetworkReply *reply);

private:
    LoadTemplateJS();
    void initWebViews();
    void createTemplateView();
};
