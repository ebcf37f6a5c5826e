#pragma once
// The bridge to the template gallery pages: the web host's template gallery,
// which the new-label dialog shows as its first page, and the document gallery
// of the product's web site. Both views start loading when the bridge is made.

#include <QObject>
#include <QString>

class QWebView;

class LoadTemplateJS : public QObject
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

public slots:
    // Runs the galleries' search with the text, an empty one included.
    void searchTemplateSlot(const QString &text);

signals:
    // A template chosen in the gallery has been opened as a document.
    void closeSignal();

private:
    LoadTemplateJS();
    void initWebViews();
    void createTemplateView();
};
