#pragma once
// The template search box of the new-label dialog: a rounded line edit with a
// "Search" button; Return in the box searches as the button does.

#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;

class MySearchBar : public QWidget
{
    Q_OBJECT
public:
    explicit MySearchBar(QWidget *parent = nullptr);

    QLineEdit *lineEdit() const { return m_lineEdit; }

signals:
    void onSearchBarClickedSignal(const QString &text);

private slots:
    void on_pushButton_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_lineEdit = nullptr;
    QPushButton *m_button = nullptr;
};
