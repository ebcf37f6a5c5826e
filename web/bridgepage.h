#pragma once
// The page of a web view that shows the program's web pages: navigation stays
// on the program's own pages, and a link to anywhere else opens in the
// system's browser instead, where no bridge object can be reached.

#include <QWebPage>

class BridgePage : public QWebPage
{
    Q_OBJECT
public:
    explicit BridgePage(QObject *parent = nullptr);

protected:
    bool acceptNavigationRequest(QWebFrame *frame, const QNetworkRequest &request,
                                 NavigationType type) override;
};
