#pragma once
// The size grip at the right end of the status bar: dragging it with the
// left button moves the main window's right and bottom edges, never past the
// screen's available area.

#include <QPoint>
#include <QWidget>

class QVBoxLayout;

class FootArrowWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FootArrowWidget(QWidget *parent = nullptr);

signals:
    // Every mouse move the grip receives, resizing or not.
    void onWidgetRectChangedSignal();

protected:
    void enterEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The window the grip resizes: the main window once it exists, else the
    // grip's own top-level window.
    QWidget *targetWindow() const;

    QVBoxLayout *m_layout = nullptr;
    QWidget *m_picture = nullptr;
    bool m_resizing = false;
    int m_lastX = 0;
    int m_lastY = 0;
};
