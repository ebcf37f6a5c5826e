#pragma once
// The element palette at the left of the main window.
// The window's layout already reserves its row; its contents come with the
// bar's own work, and until then the row shows the application style sheet's
// background for this class.

#include <QWidget>

class LeftMenuWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LeftMenuWidget(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_StyledBackground);
    }

    // Enables or disables the palette buttons of the code and gives them the
    // matching text colour; a code that no button carries changes nothing.
    void setActionEnabled(int code, bool enabled);
};
