#pragma once
// The centre area's horizontal splitter: its handle carries an arrow button
// that collapses and restores the property panel on the right.

#include <QSplitter>
#include <QSplitterHandle>

class QToolButton;

class SplitterHandle : public QSplitterHandle
{
    Q_OBJECT

public:
    SplitterHandle(Qt::Orientation orientation, QSplitter *parent);

    // true shows the left arrow (panel open), false the right arrow.
    void setButtonState(bool state);
    QToolButton *button() const { return m_button; }

signals:
    void proBtnClicked();
    void proBtnRelease();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QToolButton *m_button = nullptr;
};

class Splitter : public QSplitter
{
    Q_OBJECT

public:
    explicit Splitter(QWidget *parent = nullptr);

    void setHandleButtonState(bool state);
    SplitterHandle *lastHandle() const { return m_handle; }

signals:
    void handleBtnClicked();
    void handleBtnRelease();

protected:
    QSplitterHandle *createHandle() override;

private:
    SplitterHandle *m_handle = nullptr;
};
