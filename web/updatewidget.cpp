// The update window: version query, installer download and verified start.

#include "web/updatewidget.h"

#include "items/constants.h"
#include "items/unitconversion.h"
#include "platform/installerpackage.h"
#include "shell/messagewidget.h"
#include "web/versionmanager.h"
#include "web/webhosts.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSpacerItem>
#include <QSplitter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

const int kWidth = 505;
const int kHeight = 502;
// A redirect chain longer than this is a loop or a misconfigured host.
const int kMaxRedirects = 5;
// Width in pixels of the border strip in which a mouse press does not start a drag; see
// mousePressEvent.
const int kEdge = 7;

// The values are indexes into stackedWidget, so they must follow the order in which setupUi() adds
// the pages.
enum Page { ProgressPage = 0, DownloadPage = 1, InstallPage = 2 };

// The installer's name in the download folder: only letters, digits, dots,
// hyphens and underscores, never a hidden or a relative name.
QString sanitisedFileName(const QString &name)
{
    // Replacing comes before the dots are stripped, so "My Setup.exe" becomes "My_Setup.exe" and
    // "..a b" becomes "a_b". A name made of dots alone ends up empty and falls back to
    // "installer".
    QString safe = name;
    safe.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    while (safe.startsWith(QLatin1Char('.')))
        safe.remove(0, 1);
    safe = safe.left(128);
    return safe.isEmpty() ? QStringLiteral("installer") : safe;
}

QString messageText(InstallerPackage::Check check)
{
    switch (check) {
    case InstallerPackage::Check::NoSignature:
        return updateWidget::tr("The update package is not signed, so it was not installed!");
    case InstallerPackage::Check::NoKey:
        return updateWidget::tr("The key that checks update packages is missing, so the update was not installed!");
    case InstallerPackage::Check::NoPackage:
        return updateWidget::tr("Open file failed!");
    // Stands for every result not listed above. on_pushButton_2_clicked calls this only after
    // ruling out Verified, so a passed check never gets this text.
    default:
        return updateWidget::tr("The update package's signature is not valid, so it was not installed!");
    }
}

QLabel *namedLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

updateWidget::updateWidget()
    : QMainWindow(nullptr)
    , ui(new Form)
    , queryManager(new QNetworkAccessManager(this))
{
    // Without a system frame the window has no title bar, which is why setupUi() builds its own
    // minimise and close buttons and the mouse handlers move the window.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    setWindowModality(Qt::ApplicationModal);
    // Must run before anything below touches ui's widgets, because they are created there.
    setupUi();
    ui->progressBar->setValue(0);

    connect(queryManager, &QNetworkAccessManager::finished, this, &updateWidget::onFinished);
    // The query starts with the object, but the constructor does not show the window. onFinished()
    // leads to compareVersions(), which shows it only if the server's version calls for an update.
    queryManager->get(QNetworkRequest(versionQueryUrl(g_version)));

    const QRect desktop = QApplication::desktop()->geometry();
    // setupUi() has fixed the size, so width() and height() are right before the first show. On a
    // 1920 by 1080 desktop this gives (1920 - 505) / 2 = 707 and (1080 - 502) / 2 = 289.
    move((desktop.width() - width()) / 2, (desktop.height() - height()) / 2);

    QFont font = ui->verson->font();
    font.setPixelSize(int(UnitConversion::ptToPx(11)));
    font.setBold(true);
    ui->verson->setFont(font);
    ui->label->setFont(font);
    ui->label_7->setFont(font);
}

updateWidget::~updateWidget()
{
    // The QFile has no parent object, so it is deleted by hand; deleting a null pointer is
    // harmless when no download is open. This also closes the file before the member m_downloadDir
    // is destroyed and removes its folder.
    delete packageFile;
    delete ui;
}

QUrl updateWidget::versionQueryUrl(const QString &version)
{
    QUrl url = WebHosts::pageUrl(WebHosts::webHost(), QStringLiteral("/api/service/version4/"));
    QUrlQuery query;
    // The server gets one value, a fixed prefix joined directly to the version, with no separator
    // between them.
    query.addQueryItem(QStringLiteral("ver"), QStringLiteral("Lorvex") + version);
    url.setQuery(query);
    return url;
}

void updateWidget::setupUi()
{
    setObjectName(QStringLiteral("updateWidget"));
    setFixedSize(kWidth, kHeight);
    setBaseSize(kWidth, kHeight);
    setWindowTitle(tr("Update Prompt"));
    // The rounded corners of the header and the foot show the desktop.
    setAttribute(Qt::WA_TranslucentBackground);

    ui->centralWidget = new QWidget(this);
    ui->centralWidget->setObjectName(QStringLiteral("centralWidget"));
    ui->verticalLayout = new QVBoxLayout(ui->centralWidget);
    ui->verticalLayout->setSpacing(0);
    ui->verticalLayout->setContentsMargins(1, 1, 1, 1);

    // Header: the window buttons, then the version.
    ui->widget = new QWidget(ui->centralWidget);
    ui->widget->setObjectName(QStringLiteral("widget"));
    // Equal minimum and maximum fix the header at 114 pixels. With 110 for the stacked pages and 1
    // pixel of margin above and below, the update log keeps 502 - 2 - 114 - 110 = 276 pixels.
    ui->widget->setMaximumHeight(114);
    ui->widget->setMinimumHeight(114);
    auto *header = new QVBoxLayout(ui->widget);
    header->setContentsMargins(0, 0, 0, 12);
    header->setSpacing(0);
    auto *buttons = new QHBoxLayout();
    buttons->setSpacing(0);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    ui->miniButton = new QToolButton(ui->widget);
    ui->miniButton->setObjectName(QStringLiteral("miniButton"));
    ui->miniButton->setIcon(QIcon(QStringLiteral(":/pcicon/update/minizie.png")));
    ui->closeButton = new QToolButton(ui->widget);
    ui->closeButton->setObjectName(QStringLiteral("closeButton"));
    ui->closeButton->setIcon(QIcon(QStringLiteral(":/pcicon/update/close.png")));
    for (QToolButton *button : {ui->miniButton, ui->closeButton}) {
        button->setFixedSize(32, 32);
        button->setIconSize(QSize(12, 12));
        button->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(button);
    }
    header->addLayout(buttons);
    header->addStretch(1);
    auto *versionRow = new QHBoxLayout();
    versionRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    ui->verson = namedLabel("verson", ui->widget);
    versionRow->addWidget(ui->verson);
    ui->label_7 = namedLabel("label_7", ui->widget);
    ui->label_7->setMinimumWidth(10);
    ui->label_7->setMaximumWidth(20);
    versionRow->addWidget(ui->label_7);
    header->addLayout(versionRow);
    ui->verticalLayout->addWidget(ui->widget);

    // The update log.
    ui->scrollArea = new QScrollArea(ui->centralWidget);
    ui->scrollArea->setObjectName(QStringLiteral("scrollArea"));
    ui->scrollArea->setFrameShape(QFrame::NoFrame);
    ui->scrollArea->setWidgetResizable(true);
    ui->scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->scrollAreaWidgetContents = new QWidget();
    ui->scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    ui->scrollAreaWidgetContents->setEnabled(false);
    // The window's 505 pixels less the 1 pixel margin on each side. Wider content could not be
    // reached, since the horizontal scroll bar is switched off.
    ui->scrollAreaWidgetContents->setMaximumWidth(503);
    auto *log = new QVBoxLayout(ui->scrollAreaWidgetContents);
    log->setSpacing(0);
    log->setContentsMargins(0, 0, 0, 0);
    ui->label_3 = namedLabel("label_3", ui->scrollAreaWidgetContents);
    ui->label_3->setMaximumHeight(14);
    log->addWidget(ui->label_3);
    ui->label = namedLabel("label", ui->scrollAreaWidgetContents);
    ui->label->setText(QStringLiteral("    ") + tr("Update Log："));
    log->addWidget(ui->label);
    ui->label_6 = namedLabel("label_6", ui->scrollAreaWidgetContents);
    ui->label_6->setMaximumHeight(14);
    log->addWidget(ui->label_6);
    ui->splitter = new QSplitter(Qt::Horizontal, ui->scrollAreaWidgetContents);
    ui->splitter->setObjectName(QStringLiteral("splitter"));
    ui->splitter->setHandleWidth(0);
    ui->splitter->setChildrenCollapsible(false);
    ui->label_4 = namedLabel("label_4", ui->splitter);
    ui->label_4->setMinimumWidth(30);
    ui->label_4->setMaximumWidth(30);
    ui->detail = namedLabel("detail", ui->splitter);
    ui->detail->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    ui->detail->setWordWrap(true);
    ui->label_5 = namedLabel("label_5", ui->splitter);
    ui->label_5->setMinimumWidth(21);
    ui->label_5->setMaximumWidth(21);
    // Adding the three in this order fixes their indexes: 0 and 2 are the narrow spacers of 30 and
    // 21 pixels, and 1 is the description, which the stretch factor below lets take the remaining
    // width.
    ui->splitter->addWidget(ui->label_4);
    ui->splitter->addWidget(ui->detail);
    ui->splitter->addWidget(ui->label_5);
    ui->splitter->setStretchFactor(1, 1);
    log->addWidget(ui->splitter, 1);
    ui->scrollArea->setWidget(ui->scrollAreaWidgetContents);
    ui->verticalLayout->addWidget(ui->scrollArea, 1);

    // The three steps: progress, "Update Now", "Update complete".
    ui->stackedWidget = new QStackedWidget(ui->centralWidget);
    ui->stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    ui->stackedWidget->setFixedHeight(110);

    // The three pages are created without a parent; addWidget() on the stack takes ownership of
    // each. Adding them in another order would break the Page indexes.
    ui->page = new QWidget();
    ui->page->setObjectName(QStringLiteral("page"));
    auto *progress = new QVBoxLayout(ui->page);
    progress->setContentsMargins(36, 16, 36, 24);
    progress->setSpacing(8);
    ui->label_2 = namedLabel("label_2", ui->page);
    ui->label_2->setText(tr("Updating"));
    progress->addWidget(ui->label_2);
    ui->progressBar = new QProgressBar(ui->page);
    ui->progressBar->setObjectName(QStringLiteral("progressBar"));
    QFont barFont = ui->progressBar->font();
    barFont.setPointSize(10);
    barFont.setBold(true);
    ui->progressBar->setFont(barFont);
    ui->progressBar->setAlignment(Qt::AlignCenter);
    ui->progressBar->setTextVisible(true);
    progress->addWidget(ui->progressBar);
    progress->addStretch(1);
    ui->stackedWidget->addWidget(ui->page);

    auto centredButton = [](QWidget *page, QPushButton *button) {
        auto *row = new QHBoxLayout(page);
        row->addStretch(1);
        row->addWidget(button);
        row->addStretch(1);
    };
    ui->page_2 = new QWidget();
    ui->page_2->setObjectName(QStringLiteral("page_2"));
    ui->pushButton = new QPushButton(tr("Update Now"), ui->page_2);
    ui->pushButton->setObjectName(QStringLiteral("pushButton"));
    ui->pushButton->setFixedSize(186, 51);
    centredButton(ui->page_2, ui->pushButton);
    ui->stackedWidget->addWidget(ui->page_2);

    ui->page_3 = new QWidget();
    ui->page_3->setObjectName(QStringLiteral("page_3"));
    ui->pushButton_2 = new QPushButton(tr("Update complete"), ui->page_3);
    ui->pushButton_2->setObjectName(QStringLiteral("pushButton_2"));
    ui->pushButton_2->setMinimumSize(186, 51);
    ui->pushButton_2->setDefault(true);
    centredButton(ui->page_3, ui->pushButton_2);
    ui->stackedWidget->addWidget(ui->page_3);
    // The user starts at "Update Now". The progress page comes first in the stack but is shown
    // only once a download has begun.
    ui->stackedWidget->setCurrentIndex(DownloadPage);
    ui->verticalLayout->addWidget(ui->stackedWidget);

    setCentralWidget(ui->centralWidget);
    // Connects the on_..._clicked slots to the buttons by object name. It has to come last, when
    // every button is named and, through its page and the stack, a descendant of this window.
    // Renaming a button or its slot drops the connection without a compile error.
    QMetaObject::connectSlotsByName(this);
}

// ---- version -----------------------------------------------------------------

void updateWidget::onFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 301 || status == 302) {
        // The redirect target may be relative, so it is resolved against the address that was just
        // asked.
        const QUrl target = reply->url().resolved(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
        // The counter rises before the test: at 5 the redirect is still followed, at 6 the query
        // ends without a message. The next answer arrives in this same slot.
        if (++m_redirects <= kMaxRedirects && target.isValid())
            queryManager->get(QNetworkRequest(target));
        return;
    }
    m_redirects = 0;
    // A failed query ends silently here and at the checks below. serverVersion then stays as it
    // was, and while it is empty neither comparison shows the window.
    if (status != 200 || reply->error() != QNetworkReply::NoError)
        return;
    const QByteArray body = reply->readAll();
    if (body.isEmpty())
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return;

    QJsonObject fields;
    QString descKey;
    // Two answer forms are accepted: an array, whose first element holds the fields and names the
    // description "app_desc", or a plain object, which names it "desc". An empty array gives an
    // empty object, so no field below is taken over.
    if (document.isArray()) {
        fields = document.array().first().toObject();
        descKey = QStringLiteral("app_desc");
    } else if (document.isObject()) {
        fields = document.object();
        descKey = QStringLiteral("desc");
    } else {
        return;
    }
    // Each field is taken only when it is a string; a missing or differently typed one leaves the
    // earlier value in place.
    const QJsonValue version = fields.value(QStringLiteral("app_version"));
    if (version.isString()) {
        serverVersion = version.toString();
        ui->verson->setText(tr("Version:") + serverVersion);
    }
    const QJsonValue desc = fields.value(descKey);
    if (desc.isString())
        ui->detail->setText(desc.toString());
    const QJsonValue package = fields.value(QStringLiteral("app_package"));
    if (package.isString())
        packageUrl = QUrl(package.toString());
    // Runs last, because it may show the window, whose labels and package address should be filled
    // in by then.
    compareVersions();
}

bool updateWidget::programIsCurrent() const
{
    // Zero or more counts as current. Both callers check first that serverVersion is not empty, so
    // there is always a server version to compare with.
    return VersionManager::compareVersions(g_version, serverVersion) >= 0;
}

void updateWidget::compareVersions()
{
    // The version is unknown until a query has succeeded, so the window is neither shown nor
    // closed.
    if (serverVersion.isEmpty())
        return;
    if (programIsCurrent())
        close();
    else
        show();
}

void updateWidget::compareVersionsWithMessage()
{
    // Same decision as compareVersions(), but a current program is reported in a message instead
    // of closing the window. With no server version yet, nothing is reported.
    if (serverVersion.isEmpty())
        return;
    if (programIsCurrent())
        MessageWidget::instance()->showMessage(tr("Your TESSMOR Label is the latest version!"), 0);
    else
        show();
}

void updateWidget::checkversion()
{
    compareVersionsWithMessage();
}

void updateWidget::closeprogram()
{
    close();
}

// ---- download ---------------------------------------------------------------

void updateWidget::on_pushButton_clicked()
{
    // Only the path counts, so a query string does not end up in the name:
    // "/files/My%20Setup.exe?x=1" gives "My Setup.exe", which sanitisedFileName() later turns into
    // "My_Setup.exe".
    QString name = QFileInfo(packageUrl.path(QUrl::FullyDecoded)).fileName();
    // The name is empty when the address ends in a slash or when the server sent no package
    // address. Both become "index.html", which the next test rejects as not being an installer.
    if (name.isEmpty())
        name = QStringLiteral("index.html");
    if (name == QLatin1String("index.html")) {
        MessageWidget::instance()->showMessage(tr("Update error, please contact customer service!"), 1);
        delete packageFile;
        packageFile = nullptr;
        return;
    }

    // A fresh private folder for every download: nothing another user or an
    // earlier run left behind can stand in for the installer.
    m_downloadDir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tessmor-update-XXXXXX"));
    delete packageFile;
    // The early returns below must leave a null pointer, as httpReadyRead(), httpFinished() and
    // the destructor all look at it.
    packageFile = nullptr;
    if (!m_downloadDir->isValid()) {
        MessageWidget::instance()->showMessage(tr("Open file failed!"), 0);
        // The page changes only at the end of this method, so after a failure here "Update Now" is
        // still showing and can be pressed again.
        return;
    }
    packagePath = m_downloadDir->filePath(sanitisedFileName(name));
    packageFile = new QFile(packagePath);
    if (!packageFile->open(QIODevice::ReadWrite | QIODevice::Append)) {
        MessageWidget::instance()->showMessage(tr("Open file failed!"), 0);
        delete packageFile;
        packageFile = nullptr;
        return;
    }

    // Created on the first download and reused afterwards, also for the signature request. It is
    // separate from queryManager, whose finished signal would hand these replies to onFinished().
    if (!downloadManager)
        downloadManager = new QNetworkAccessManager(this);
    ui->progressBar->setValue(0);
    ui->progressBar->show();
    downloadReply = downloadManager->get(QNetworkRequest(packageUrl));
    connect(downloadReply, &QNetworkReply::finished, this, &updateWidget::httpFinished);
    connect(downloadReply, &QNetworkReply::readyRead, this, &updateWidget::httpReadyRead);
    connect(downloadReply, &QNetworkReply::downloadProgress, this, &updateWidget::updateDataReadProgress);
    ui->stackedWidget->setCurrentIndex(ProgressPage);
}

void updateWidget::httpReadyRead()
{
    // Each chunk is written as it arrives, so a large installer is not held in memory until the
    // end.
    if (packageFile && downloadReply)
        packageFile->write(downloadReply->readAll());
}

void updateWidget::updateDataReadProgress(qlonglong received, qlonglong total)
{
    // The maximum is set before the value because the bar ignores a value outside its range. An
    // unknown total arrives as -1 and becomes 0, which shows the bar as busy. Sizes beyond INT_MAX
    // are clamped: 1,500,000,000 of 3,000,000,000 bytes shows as about 70 percent, not 50.
    ui->progressBar->setMaximum(int(qBound<qlonglong>(0, total, INT_MAX)));
    ui->progressBar->setValue(int(qBound<qlonglong>(0, received, INT_MAX)));
}

void updateWidget::httpFinished()
{
    if (!downloadReply)
        return;
    QNetworkReply *reply = downloadReply;
    // Cleared at once, so that a further call returns at the test above; the local pointer serves
    // the rest of the method.
    downloadReply = nullptr;
    reply->deleteLater();
    httpReadyRead();
    ui->progressBar->hide();
    if (packageFile) {
        packageFile->flush();
        // The file is closed before it is checked and started from its path in
        // on_pushButton_2_clicked().
        packageFile->close();
        delete packageFile;
        packageFile = nullptr;
    }

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Only a plain 200 counts, so a 302 is a failure here too. An error page may already have been
    // written to the file, which is why abandonDownload() removes it.
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        abandonDownload();
        MessageWidget::instance()->showMessage(tr("Update error, please contact customer service!"), 1);
        return;
    }

    // The detached signature lies beside the installer on the server.
    QUrl signatureUrl = packageUrl;
    // Only the path is extended, so a query survives: "/files/setup.exe?x=1" becomes
    // "/files/setup.exe.sig?x=1". Reading the path encoded and setting it in tolerant mode keeps
    // "%20" as it is; the default decoded mode would turn it into "%2520".
    signatureUrl.setPath(packageUrl.path(QUrl::FullyEncoded) + QStringLiteral(".sig"), QUrl::TolerantMode);
    m_signatureReply = downloadManager->get(QNetworkRequest(signatureUrl));
    connect(m_signatureReply, &QNetworkReply::finished, this, &updateWidget::signatureFinished);
}

void updateWidget::signatureFinished()
{
    QNetworkReply *reply = m_signatureReply;
    m_signatureReply = nullptr;
    if (!reply)
        return;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Without a signature the page still moves on: the check at installation
    // refuses the package and says why.
    if (reply->error() == QNetworkReply::NoError && status == 200 && m_downloadDir) {
        // The name must stay the package path plus ".sig", because on_pushButton_2_clicked()
        // builds the same path for the check.
        QFile signature(packagePath + QStringLiteral(".sig"));
        if (signature.open(QIODevice::WriteOnly))
            signature.write(reply->readAll());
    }
    ui->stackedWidget->setCurrentIndex(InstallPage);
}

void updateWidget::abandonDownload()
{
    // The file is removed while its path is still known. Clearing the path afterwards makes a
    // later installation attempt end in NoPackage, and resetting the folder object deletes the
    // folder.
    if (!packagePath.isEmpty())
        QFile::remove(packagePath);
    packagePath.clear();
    m_downloadDir.reset();
    ui->progressBar->setValue(0);
    // httpFinished() has hidden the bar, so it is shown again for the next attempt, and the user
    // is back at "Update Now".
    ui->progressBar->show();
    ui->stackedWidget->setCurrentIndex(DownloadPage);
}

// ---- installation -------------------------------------------------------------

void updateWidget::on_pushButton_2_clicked()
{
    // The check runs at each click, on the files as they lie on disk at that moment. An empty path
    // skips it and counts as a missing package.
    const InstallerPackage::Check check = packagePath.isEmpty()
        ? InstallerPackage::Check::NoPackage
        : InstallerPackage::verify(packagePath, packagePath + QStringLiteral(".sig"), WebHosts::makerKeyFile());
    if (check != InstallerPackage::Check::Verified) {
        MessageWidget::instance()->showMessage(messageText(check), 1);
        // The window stays on the install page, so the user can press the button again or close
        // the window.
        return;
    }
    if (!InstallerPackage::start(packagePath)) {
        MessageWidget::instance()->showMessage(tr("The installer could not be started!"), 1);
        return;
    }
    // The installer runs on after this program ends; its folder must stay.
    if (m_downloadDir)
        m_downloadDir->setAutoRemove(false);
    // Reached only after the installer has started; a failed check or start emits nothing and
    // leaves the window open.
    emit programclose();
    close();
}

void updateWidget::on_miniButton_clicked()
{
    showMinimized();
}

void updateWidget::on_closeButton_clicked()
{
    // Only answer 1 closes the window; any other result leaves it as it was.
    if (MessageWidget::instance()->showMessage(tr("Are you sure you want to exit the update?"), 5) == 1)
        close();
}

// ---- slots nothing connects -----------------------------------------------------

void updateWidget::addtime(const QString &time)
{
    Q_UNUSED(time)
}

void updateWidget::appversion(const QString &version)
{
    ui->verson->setText(tr("Current Version:") + version);
}

void updateWidget::describe(const QString &text)
{
    ui->detail->setText(text);
}

void updateWidget::progressBarrate(qlonglong maximum, qlonglong value)
{
    // The parameters come in the opposite order to those of updateDataReadProgress(): a maximum of
    // 200 and a value of 50 must arrive as 50 received of 200.
    updateDataReadProgress(value, maximum);
}

// ---- dragging -------------------------------------------------------------------

void updateWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_leftPressed = true;
        m_lastGlobalPos = event->globalPos();
        const QPoint pos = event->pos();
        // The column (1 to 3) and the row (10, 20 or 30) add up to one code for nine regions, with
        // 22 as the middle. In the 505 pixel wide window a press at (3, 100) gives 1 + 20 = 21,
        // and one at (250, 200) gives 2 + 20 = 22. x = 498 still counts as the middle column, 499
        // as the right one.
        const int column = pos.x() < kEdge ? 1 : (pos.x() > width() - kEdge ? 3 : 2);
        const int row = pos.y() < kEdge ? 10 : (pos.y() > height() - kEdge ? 30 : 20);
        m_pressRegion = column + row;
    } else {
        // Pressing another button during a drag ends the drag, even while the left button is still
        // held.
        m_leftPressed = false;
    }
    event->ignore();
}

void updateWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_leftPressed) {
        // Only a press in the middle region moves the window; the border strips do nothing.
        if (m_pressRegion == 22)
            move(pos() + event->globalPos() - m_lastGlobalPos);
        // Each move adds just the step since the last event: from (100, 100) to (110, 105) shifts
        // the window by (10, 5). Without this update earlier steps would be added again. Global
        // positions are used because local ones change as the window moves.
        m_lastGlobalPos = event->globalPos();
    }
    event->ignore();
}

void updateWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing any button ends the drag, not just the left one.
    m_leftPressed = false;
    event->ignore();
}
