#pragma once
// The "Use Feedback" dialog: a suggestion and a way to be contacted, checked,
// then posted to the web service as one multipart form.

#include <QByteArray>
#include <QDialog>
#include <QMap>
#include <QString>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QTextEdit;
class QHBoxLayout;
class TitleWidget;

class FeedBackWidget : public QDialog
{
    Q_OBJECT

public:
    explicit FeedBackWidget(QWidget *parent = nullptr);
    ~FeedBackWidget() override;

    bool eventFilter(QObject *object, QEvent *event) override;

    // Pings the API host once; true when the answer names a TTL.
    bool isServerReachable();
    void postFeedback();

    // The form body: one part per field in the map's order, then the empty
    // "upload_file" part and the closing delimiter.
    static QByteArray multipartBody(const QMap<QString, QString> &fields, const QByteArray &boundary);

    QTextEdit *suggestionEdit() const { return suggestionTextEdit; }
    QTextEdit *contactEdit() const { return connectionLineEdit; }
    QPushButton *submitButton() const { return submitBtn; }

public slots:
    void suggestionTextEditTextChangedSlot();
    void connectionLineEditTextChangedSlot();
    void submitPushButtonClickedSlot();
    void onFinished(QNetworkReply *reply);
    void onCloseClicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setupUi();
    static void showHint(QTextEdit *edit, const QString &hint);

    QWidget *backGroundWidget = nullptr;
    QWidget *widget = nullptr;
    QHBoxLayout *titleLayout = nullptr;
    QLabel *label = nullptr;
    QTextEdit *suggestionTextEdit = nullptr;
    QLabel *label_2 = nullptr;
    QTextEdit *connectionLineEdit = nullptr;
    QPushButton *submitBtn = nullptr;
    TitleWidget *m_titleWidget = nullptr;

    QNetworkAccessManager *m_network = nullptr;
    bool m_reachable = false;
};
