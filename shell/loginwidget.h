#pragma once
// The log-in strip at the left end of the tool-bar row.
// The window's layout already reserves its row; its contents come with the
// bar's own work, and until then the row shows the application style sheet's
// background for this class.

#include <QWidget>

class LoginWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LoginWidget(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_StyledBackground);
    }
};
