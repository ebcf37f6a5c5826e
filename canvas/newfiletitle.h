#pragma once
// The new-label dialog's own 36-pixel title bar: a close button only, and
// dragging it with the left button moves the dialog.

#include <QPoint>
#include <QWidget>

class QLabel;
class QToolButton;

class NewFileTitle : public QWidget
{
    Q_OBJECT
public:
    explicit NewFileTitle(QWidget *parent = nullptr);

    // The window a drag moves; not owned.
    void setMoveWidget(QWidget *window);

signals:
    void onCloseBtnClickedSignal();
    // Declared for a second page of the dialog that nothing opens yet.
    void onOpenClickedSignal();

private slots:
    void on_closeBtn_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QLabel *m_title = nullptr;
    QToolButton *m_closeBtn = nullptr;
    int m_pressX = 0;
    int m_pressY = 0;
    bool m_dragging = false;
    QWidget *m_moveWidget = nullptr;
};
