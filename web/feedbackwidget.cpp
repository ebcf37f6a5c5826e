// The feedback form, its reachability check and its multipart post.

#include "web/feedbackwidget.h"

#include "items/constants.h"
#include "shell/messagewidget.h"
#include "shell/titlewidget.h"
#include "web/webhosts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QPushButton>
#include <QTextEdit>
#include <QUuid>
#include <QVBoxLayout>

namespace {
// The ping command answers within its own 2-second limit; these only bound
// a command that hangs.
const int kPingWaitMs = 30000;
// Multipart lines end in CR LF whatever the platform's own line ending is.
const QByteArray kCrLf("\r\n");

// The same function supplies the hint that is shown and the text it is later compared with, so the
// form can tell an untouched field from user input without a separate flag.
QString suggestionHint()
{
    return FeedBackWidget::tr("TESSMOR Label team will take it seriously!");
}

QString contactHint()
{
    return FeedBackWidget::tr("TESSMOR Label team will definitely respond!");
}
} // namespace

// The text-change slots are connected only after setupUi() has placed the hints, so filling those
// in does not count as an edit. The network manager's finished signal is left unconnected here;
// postFeedback() connects it once the server has answered the ping.
FeedBackWidget::FeedBackWidget(QWidget *parent)
    : QDialog(parent)
{
    setupUi();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_TranslucentBackground);

    m_titleWidget = new TitleWidget(this);
    m_titleWidget->setTitle(tr("Use Feedback"));
    m_titleWidget->setMoveWidget(this);
    titleLayout->addWidget(m_titleWidget);

    suggestionTextEdit->installEventFilter(this);
    connectionLineEdit->installEventFilter(this);
    m_network = new QNetworkAccessManager(this);
    m_reachable = false;

    connect(m_titleWidget, &TitleWidget::onCloseBtnClickedSignal, this, &FeedBackWidget::onCloseClicked);
    connect(suggestionTextEdit, &QTextEdit::textChanged, this, &FeedBackWidget::suggestionTextEditTextChangedSlot);
    connect(connectionLineEdit, &QTextEdit::textChanged, this, &FeedBackWidget::connectionLineEditTextChangedSlot);
    connect(submitBtn, &QPushButton::clicked, this, &FeedBackWidget::submitPushButtonClickedSlot);
}

FeedBackWidget::~FeedBackWidget() = default;

// The grey is an inline colour inside the document, so it belongs to the hint's text and not to
// the widget. Escaping keeps the hint literal, and toPlainText() then gives back the same string,
// which the comparisons in eventFilter() and the submit slot depend on.
void FeedBackWidget::showHint(QTextEdit *edit, const QString &hint)
{
    edit->setHtml(QStringLiteral("<html><body style=\"font-family:'SimSun'; font-size:9pt;\">"
                                 "<p style=\"margin:0px;\"><span style=\"color:#e1e1e1;\">%1</span></p>"
                                 "</body></html>")
                      .arg(hint.toHtmlEscaped()));
}

void FeedBackWidget::setupUi()
{
    setObjectName(QStringLiteral("FeedBackWidget"));
    resize(477, 319);
    setWindowTitle(tr("Dialog"));

    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    backGroundWidget = new QWidget(this);
    backGroundWidget->setObjectName(QStringLiteral("backGroundWidget"));
    outer->addWidget(backGroundWidget);

    auto *column = new QVBoxLayout(backGroundWidget);
    column->setSpacing(9);
    column->setContentsMargins(1, 1, 1, 15);

    widget = new QWidget(backGroundWidget);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setFixedHeight(37);
    titleLayout = new QHBoxLayout(widget);
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(widget);

    // Equal stretches on both sides keep a fixed-size child in the middle of its row.
    auto centred = [column](QWidget *child) {
        auto *row = new QHBoxLayout();
        row->addStretch(1);
        row->addWidget(child);
        row->addStretch(1);
        column->addLayout(row);
    };

    label = new QLabel(tr("   Please write down your comments or suggestions:"), backGroundWidget);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    column->addWidget(label);

    suggestionTextEdit = new QTextEdit(backGroundWidget);
    suggestionTextEdit->setObjectName(QStringLiteral("suggestionTextEdit"));
    suggestionTextEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    suggestionTextEdit->setMinimumSize(440, 131);
    suggestionTextEdit->setFixedSize(440, 131);
    // Pasted or dropped text loses its formatting; setHtml() still works, so the coloured hint can
    // be shown.
    suggestionTextEdit->setAcceptRichText(false);
    centred(suggestionTextEdit);

    label_2 = new QLabel(tr("   Please enter your contact information:"), backGroundWidget);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    column->addWidget(label_2);

    connectionLineEdit = new QTextEdit(backGroundWidget);
    connectionLineEdit->setObjectName(QStringLiteral("connectionLineEdit"));
    connectionLineEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // One row high, but still a QTextEdit, so it can hold an HTML hint. Line breaks can be typed
    // into it and are sent as they are.
    connectionLineEdit->setFixedSize(440, 31);
    connectionLineEdit->setAcceptRichText(false);
    connectionLineEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connectionLineEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    centred(connectionLineEdit);

    column->addSpacing(6);
    submitBtn = new QPushButton(tr("Confirm Submit"), backGroundWidget);
    submitBtn->setObjectName(QStringLiteral("submitBtn"));
    centred(submitBtn);

    // Tab goes from the button, which has the focus when the form opens, to the contact field and
    // then to the suggestion field.
    setTabOrder(submitBtn, connectionLineEdit);
    setTabOrder(connectionLineEdit, suggestionTextEdit);

    showHint(suggestionTextEdit, suggestionHint());
    showHint(connectionLineEdit, contactHint());
}

void FeedBackWidget::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The button takes the first focus, so both hints show until an edit is entered.
    submitBtn->setFocus(Qt::OtherFocusReason);
}

// Clears a field on entry only while it still holds its hint, so returning to typed text keeps it.
// Leaving a field does not bring the hint back, which is why the submit slot checks for both an
// empty field and the hint.
bool FeedBackWidget::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (object == suggestionTextEdit && suggestionTextEdit->toPlainText() == suggestionHint())
            suggestionTextEdit->setText(QString());
        else if (object == connectionLineEdit && connectionLineEdit->toPlainText() == contactHint())
            connectionLineEdit->setText(QString());
    }
    // The base class result is passed on, so the edit still receives its focus event and shows the
    // cursor.
    return QDialog::eventFilter(object, event);
}

// Sets the widget's base text colour; text with an inline colour, like the hint, keeps its own.
void FeedBackWidget::suggestionTextEditTextChangedSlot()
{
    suggestionTextEdit->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);"));
}

void FeedBackWidget::connectionLineEditTextChangedSlot()
{
    connectionLineEdit->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);"));
}

// Checks the suggestion before the contact, so with both missing only the first message appears.
// Nothing is sent until both checks pass.
void FeedBackWidget::submitPushButtonClickedSlot()
{
    const QString suggestion = suggestionTextEdit->toPlainText();
    if (suggestion.isEmpty() || suggestion == suggestionHint()) {
        MessageWidget::instance()->showMessage(tr("Please input your opinion or suggestion!"), 2);
        return;
    }
    const QString contact = connectionLineEdit->toPlainText();
    if (contact.isEmpty() || contact == contactHint()) {
        MessageWidget::instance()->showMessage(tr("Please enter your contact information!"), 2);
        return;
    }
    postFeedback();
}

// Judges the server by one ping and blocks the calling thread while it waits. A missing ping
// command, a hang or a lost reply all give false.
bool FeedBackWidget::isServerReachable()
{
    const QString host = WebHosts::apiHost().host();
    // The host is a setting; a name that reads as an option is not a host.
    if (host.isEmpty() || host.startsWith(QLatin1Char('-')))
        return false;
    auto *ping = new QProcess(this);
    ping->setProcessChannelMode(QProcess::MergedChannels);
    // finished is emitted during the waits below, but deleteLater() acts only when control is back
    // in the event loop, so ping can still be read after them.
    connect(ping, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), ping, &QObject::deleteLater);
    ping->start(QStringLiteral("ping"), {QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-W"),
                                         QStringLiteral("2"), host});
    // A process that never started emits no finished signal, so it has to be released here.
    if (!ping->waitForStarted(kPingWaitMs)) {
        ping->deleteLater();
        return false;
    }
    ping->waitForReadyRead(kPingWaitMs);
    ping->waitForFinished(kPingWaitMs);
    const QString output = QString::fromUtf8(ping->readAll());
    // A reply line carries the field, as in "icmp_seq=1 ttl=64", while the summary of a lost
    // packet does not. The exit code is not looked at.
    return output.contains(QLatin1String("ttl"), Qt::CaseInsensitive);
}

// Each field becomes a delimiter line, a disposition line, a blank line and its value. With
// boundary "abc" a part opens with "--abc". Values go in unchanged, so the boundary must not occur
// in them. QMap iterates by key, which gives contact_way, message, version.
QByteArray FeedBackWidget::multipartBody(const QMap<QString, QString> &fields, const QByteArray &boundary)
{
    const QByteArray delimiter = QByteArray("--") + boundary;
    const QByteArray disposition("Content-Disposition: form-data;name=\"");
    QByteArray body;
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
        body += delimiter + kCrLf;
        body += disposition + it.key().toUtf8() + '"' + kCrLf;
        body += kCrLf;
        body += it.value().toUtf8() + kCrLf;
    }
    body += delimiter + kCrLf;
    body += disposition + "upload_file\"" + kCrLf;
    body += kCrLf;
    // The two extra dashes mark the end of the whole body, as in "--abc--".
    body += delimiter + "--" + kCrLf;
    return body;
}

void FeedBackWidget::postFeedback()
{
    QMap<QString, QString> fields;
    fields.insert(QStringLiteral("version"), g_version);
    fields.insert(QStringLiteral("contact_way"), connectionLineEdit->toPlainText());
    fields.insert(QStringLiteral("message"), suggestionTextEdit->toPlainText());
    // A fresh random boundary for each post is very unlikely to turn up in the user's text. The
    // header below must name this same value.
    const QByteArray boundary = QUuid::createUuid().toByteArray();
    const QByteArray body = multipartBody(fields, boundary);

    m_reachable = isServerReachable();
    if (!m_reachable) {
        // What the user typed stays, so the post can simply be tried again.
        disconnect(m_network, &QNetworkAccessManager::finished, this, &FeedBackWidget::onFinished);
        MessageWidget::instance()->showMessage(tr("Failed to submit, please check the network and resubmit!"), 2);
        return;
    }
    // The manager is reused for each submit. Without the unique connection, a second try would add
    // a second one and onFinished() would run twice for one reply.
    connect(m_network, &QNetworkAccessManager::finished, this, &FeedBackWidget::onFinished, Qt::UniqueConnection);
    QNetworkRequest request(WebHosts::pageUrl(WebHosts::apiHost(), QStringLiteral("/api/editor_pc/messages/")));
    request.setRawHeader("Content-Type", QByteArray("multipart/form-data;boundary=") + boundary);
    // Counts bytes of the encoded body, not characters: "é" counts as 2.
    request.setRawHeader("Content-Length", QByteArray::number(body.size()));
    m_network->post(request, body);
}

// The reply belongs to the receiver of the signal; deferred deletion leaves it readable for the
// rest of this slot. Success needs both no network error and a 2xx status, and only then does the
// form close; after a failure it stays open with its text.
void FeedBackWidget::onFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    // Without an HTTP response the attribute is invalid and toInt() gives 0, so a refused
    // connection is reported as error code 0, whereas a missing page gives 404.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
        MessageWidget::instance()->showMessage(tr("Submit successfully!"), 2);
        close();
        return;
    }
    MessageWidget::instance()->showMessage(
        tr("Submit fail,error code is:") + QString::number(status) + tr(",Please submit again!"), 2);
}

void FeedBackWidget::onCloseClicked()
{
    close();
}
