#pragma once
// The About box: the program's picture, its name with the version, the
// maker's name and a link to the maker's web site.

#include <QDialog>
#include <QUrl>

class QHBoxLayout;
class QTextBrowser;
class TitleWidget;

class ABoutWidget : public QDialog
{
    Q_OBJECT

public:
    explicit ABoutWidget(QWidget *parent = nullptr);
    ~ABoutWidget() override;

    QTextBrowser *browser() const { return logTextEdit; }

    // The maker's web site, shown as the box's link.
    static QString makerWebSite();

public slots:
    void onCloseClicked();
    void on_logTextEdit_anchorClicked(const QUrl &url);

private:
    void setupUi();
    QString documentHtml() const;

    QWidget *backGroundWidget = nullptr;
    QWidget *widget = nullptr;
    QHBoxLayout *titleLayout = nullptr;
    QWidget *contentWidget = nullptr;
    QWidget *layoutWidget = nullptr;
    QTextBrowser *logTextEdit = nullptr;
    TitleWidget *m_titleWidget = nullptr;
};
