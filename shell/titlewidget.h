#pragma once

#include <QPoint>
#include <QWidget>

namespace Ui {
class TitleWidget;
}

// The 36-pixel title bar of the program's frameless dialogs: the dialog's
// title, a close button, and dragging with the left button moves the dialog.
// The bar closes nothing itself; the dialog connects onCloseBtnClickedSignal
// to its own close slot.
class TitleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TitleWidget(QWidget *parent = nullptr);
    ~TitleWidget() override;

    void setTitle(const QString &title);
    QString title() const;
    // The window a drag moves; not owned (it is the dialog that owns the bar).
    void setMoveWidget(QWidget *window);

signals:
    void onCloseBtnClickedSignal();

private slots:
    void on_titleCloseBtn_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Ui::TitleWidget *ui;
    QPoint m_dragOffset;
    bool m_dragging = false;
    QWidget *m_moveWidget = nullptr;
};
