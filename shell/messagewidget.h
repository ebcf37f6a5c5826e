#pragma once

#include <QDialog>
#include <QSize>

class QPushButton;
class QShortcut;
class TitleWidget;

namespace Ui {
class MessageWidget;
}

// Remainder by 3: the window title (0 "Warning", 1 "Error", 2 "Prompt").
// Quotient by 3: the buttons (0 Confirm; 1 Confirm, Cancel; 2 Yes, No, Cancel).
// A value outside 0..8 behaves as 0.
using MessageType = int;

// The program's modal message box. showMessage returns the button pressed:
// 1, 2 or 3 from the left, or 0 when the box was closed by its title bar or
// by Escape. The box decides nothing itself; the caller acts on the result.
class MessageWidget : public QDialog
{
    Q_OBJECT

public:
    explicit MessageWidget(QWidget *parent = nullptr);
    ~MessageWidget() override;

    // The box shared by the whole program, a child of the main window.
    static MessageWidget *instance();

    int showMessage(const QString &text, MessageType type);

public slots:
    void pushButton1Slot();
    void pushButton2Slot();
    void pushButton3Slot();
    void onCloseClicked();

private:
    static constexpr int kButtonCount = 3;

    Ui::MessageWidget *ui;
    TitleWidget *m_titleWidget;
    QPushButton *m_buttons[kButtonCount];
    QShortcut *m_shortcuts[kButtonCount];
    QSize m_designedSize;
};
