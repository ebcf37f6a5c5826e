#pragma once
// The bridge to the icon picker page. Its view is the picker's own frameless
// window: the palette shows and hides it, and every press on a document
// canvas hides it, so the picker never stays open over the label.

#include <QObject>

class QWebView;

class LoadFontIconJS : public QObject
{
    Q_OBJECT
public:
    // The one bridge, made on first use together with its (hidden) view.
    static LoadFontIconJS *instance();

    // Frameless top-level view of 497 x 362 pixels, hidden until shown;
    // null once destroyed with a parent that adopted it, until the next
    // instance() call makes a new one.
    QWebView *webView = nullptr;

private:
    LoadFontIconJS();
    void createView();
};
