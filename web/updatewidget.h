#pragma once
// The update window: asks the web host for the newest version, offers the
// download of the installer with its progress, and starts the installer only
// after its signature has been verified.

#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <QUrl>

#include <memory>

class QFile;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QTemporaryDir;
class QToolButton;
class QVBoxLayout;

class updateWidget : public QMainWindow
{
    Q_OBJECT

public:
    // The child widgets of the window, named as in its style sheet.
    struct Form {
        QWidget *centralWidget = nullptr;
        QVBoxLayout *verticalLayout = nullptr;
        QWidget *widget = nullptr;
        QToolButton *miniButton = nullptr;
        QToolButton *closeButton = nullptr;
        QLabel *verson = nullptr;
        QLabel *label_7 = nullptr;
        QScrollArea *scrollArea = nullptr;
        QWidget *scrollAreaWidgetContents = nullptr;
        QLabel *label_3 = nullptr;
        QLabel *label = nullptr;
        QLabel *label_6 = nullptr;
        QSplitter *splitter = nullptr;
        QLabel *label_4 = nullptr;
        QLabel *detail = nullptr;
        QLabel *label_5 = nullptr;
        QStackedWidget *stackedWidget = nullptr;
        QWidget *page = nullptr;
        QLabel *label_2 = nullptr;
        QProgressBar *progressBar = nullptr;
        QWidget *page_2 = nullptr;
        QPushButton *pushButton = nullptr;
        QWidget *page_3 = nullptr;
        QPushButton *pushButton_2 = nullptr;
    };

    updateWidget();
    ~updateWidget() override;

    const Form &form() const { return *ui; }
    QString serverVersionText() const { return serverVersion; }
    QUrl packageAddress() const { return packageUrl; }
    QString downloadedPackagePath() const { return packagePath; }

    // The address of the version query for the given program version.
    static QUrl versionQueryUrl(const QString &version);

signals:
    void programclose();

public slots:
    void checkversion();
    void closeprogram();

    void onFinished(QNetworkReply *reply);
    void httpFinished();
    void httpReadyRead();
    void updateDataReadProgress(qlonglong received, qlonglong total);

    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_miniButton_clicked();
    void on_closeButton_clicked();

    void addtime(const QString &time);
    void appversion(const QString &version);
    void describe(const QString &text);
    void progressBarrate(qlonglong maximum, qlonglong value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setupUi();
    void compareVersions();
    void compareVersionsWithMessage();
    bool programIsCurrent() const;
    void signatureFinished();
    void abandonDownload();

    Form *ui;
    QNetworkAccessManager *queryManager;
    QNetworkAccessManager *downloadManager = nullptr;
    QNetworkReply *downloadReply = nullptr;
    QUrl packageUrl;
    QFile *packageFile = nullptr;
    bool m_leftPressed = false;
    QPoint m_lastGlobalPos;
    int m_pressRegion = 0;
    QString serverVersion;
    QString packagePath;

    // The private folder that receives the installer and its signature.
    std::unique_ptr<QTemporaryDir> m_downloadDir;
    QNetworkReply *m_signatureReply = nullptr;
    // Redirects followed in a row by the version query.
    int m_redirects = 0;
};
