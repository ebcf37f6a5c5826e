#pragma once
// The log-in strip at the left end of the tool-bar row: the account picture
// under the title bar's File button, where the product's log-in is offered.

#include <QWidget>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

class LoginWidget : public QWidget
{
    Q_OBJECT

public:
    struct Form {
        QVBoxLayout *verticalLayout = nullptr;
        QWidget *backWidget = nullptr;
        QVBoxLayout *verticalLayout_2 = nullptr;
        QHBoxLayout *horizontalLayout_2 = nullptr;
        QPushButton *loginIcon = nullptr;
    };

    explicit LoginWidget(QWidget *parent = nullptr);
    ~LoginWidget() override;

    const Form *form() const { return m_form; }

private slots:
    // The log-in itself lives on the product's web site; the picture only
    // marks the place.
    void on_loginIcon_clicked();

private:
    Form *m_form = nullptr;
};
