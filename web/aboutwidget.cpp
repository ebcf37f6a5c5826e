// The About box and its one rich-text document.

#include "web/aboutwidget.h"

#include "items/constants.h"
#include "shell/titlewidget.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QTextBrowser>
#include <QVBoxLayout>

// Builds the whole box once: setupUi() creates the widgets, the title bar goes into the row kept
// for it, and documentHtml() fills the browser last. The document is not rebuilt here later, so
// the version and translations shown are those in force at construction.
ABoutWidget::ABoutWidget(QWidget *parent)
    : QDialog(parent)
{
    // Must come first, because titleLayout and logTextEdit are null until it has run.
    setupUi();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_TranslucentBackground);

    m_titleWidget = new TitleWidget(this);
    m_titleWidget->setTitle(tr("About TESSMOR Label"));
    m_titleWidget->setMoveWidget(this);
    titleLayout->addWidget(m_titleWidget);
    connect(m_titleWidget, &TitleWidget::onCloseBtnClickedSignal, this, &ABoutWidget::onCloseClicked);

    logTextEdit->setHtml(documentHtml());
}

ABoutWidget::~ABoutWidget() = default;

QString ABoutWidget::makerWebSite()
{
    return QStringLiteral("https://www.tessmor.com");
}

void ABoutWidget::setupUi()
{
    setObjectName(QStringLiteral("ABoutWidget"));
    resize(601, 385);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMinimumSize(601, 379);
    setWindowTitle(tr("Dialog"));

    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    backGroundWidget = new QWidget(this);
    backGroundWidget->setObjectName(QStringLiteral("backGroundWidget"));
    outer->addWidget(backGroundWidget);
    auto *column = new QVBoxLayout(backGroundWidget);
    column->setSpacing(0);
    // The one-pixel margin keeps the rows off the edge of backGroundWidget. In height the column
    // needs 1 + 37 + 342 + 1 = 381 pixels, which fits the 385 set above.
    column->setContentsMargins(1, 1, 1, 1);

    widget = new QWidget(backGroundWidget);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setFixedHeight(37);
    auto *bar = new QHBoxLayout(widget);
    bar->setSpacing(0);
    bar->setContentsMargins(0, 0, 0, 0);
    titleLayout = new QHBoxLayout();
    titleLayout->setSpacing(0);
    bar->addLayout(titleLayout);
    column->addWidget(widget);

    contentWidget = new QWidget(backGroundWidget);
    contentWidget->setObjectName(QStringLiteral("contentWidget"));
    contentWidget->setMinimumHeight(342);
    column->addWidget(contentWidget);

    layoutWidget = new QWidget(contentWidget);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    // contentWidget has no layout, so this rectangle is fixed and does not follow a resize. The
    // document gets 226 pixels of height, and with both scroll bars off, longer text would run out
    // of view without any sign of it.
    layoutWidget->setGeometry(1, 1, 601, 226);
    auto *inner = new QVBoxLayout(layoutWidget);
    inner->setContentsMargins(0, 0, 0, 0);
    logTextEdit = new QTextBrowser(layoutWidget);
    logTextEdit->setObjectName(QStringLiteral("logTextEdit"));
    logTextEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    logTextEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    logTextEdit->setOpenExternalLinks(true);
    logTextEdit->setFrameShape(QFrame::NoFrame);
    inner->addWidget(logTextEdit);

    // Connects the browser's anchorClicked signal to on_logTextEdit_anchorClicked() by name alone.
    // It has to run after the object names are set, and renaming the child or the slot breaks the
    // link without a compile error.
    QMetaObject::connectSlotsByName(this);
}

QString ABoutWidget::documentHtml() const
{
    const QString site = makerWebSite();
    // A paragraph holding one line break, used as vertical spacing: three above the picture and
    // one after the link.
    const QString emptyLine = QStringLiteral(
        "<p align=\"center\" style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; "
        "margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12px;\"><br /></p>");
    QString html = QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">"
        "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">"
        "p, li { white-space: pre-wrap; }</style></head>"
        "<body style=\" font-family:'SimSun'; font-size:9pt; font-weight:400; font-style:normal;\">");
    html += emptyLine + emptyLine + emptyLine;
    html += QStringLiteral("<p align=\"center\" style=\"margin:0px;\"><span style=\" font-size:12px;\"> </span>"
                           "<img src=\"%1\" /></p>")
                .arg(QStringLiteral(":/pcicon/other/login.png"));
    // The version is put in before escaping, so a character such as & or < in it shows as text
    // instead of becoming markup.
    html += QStringLiteral("<p align=\"center\" style=\"margin:0px;\"><span style=\" font-size:12px;\">%1</span></p>")
                .arg(tr("TESSMOR Label %1").arg(g_version).toHtmlEscaped());
    html += QStringLiteral("<p align=\"center\" style=\"margin-top:4px; margin-bottom:0px;\">"
                           "<span style=\" font-size:12px;\">%1</span></p>")
                .arg(tr("TESSMOR Technology Co., Ltd.").toHtmlEscaped());
    // One arg() call replaces both %1 places, so the link's target and its visible text are the
    // same address.
    html += QStringLiteral("<p align=\"center\" style=\"margin-top:4px; margin-bottom:0px;\"><a href=\"%1\">"
                           "<span style=\" font-size:13px; text-decoration: underline; color:#0000ff;\">%1</span>"
                           "</a></p>")
                .arg(site.toHtmlEscaped());
    html += emptyLine;
    html += QStringLiteral("</body></html>");
    return html;
}

// close() hides the dialog; it deletes the object only if WA_DeleteOnClose has been set.
void ABoutWidget::onCloseClicked()
{
    close();
}

void ABoutWidget::on_logTextEdit_anchorClicked(const QUrl &url)
{
    // Only links the browser does not open itself arrive here; the system's
    // handler for the address opens them.
    QDesktopServices::openUrl(url);
}
