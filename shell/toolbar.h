#pragma once
// The main window's tool bar.
// The window's layout already reserves its row; its contents come with the
// bar's own work, and until then the row shows the application style sheet's
// background for this class.

#include <QWidget>

class ToolBar : public QWidget
{
    Q_OBJECT

public:
    explicit ToolBar(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_StyledBackground);
    }

    // Enables or disables the buttons that carry the command of the code;
    // a code that no button carries changes nothing.
    void setActionEnabled(int code, bool enabled);
};
