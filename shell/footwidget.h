#pragma once
// The main window's status bar.
// The window's layout already reserves its row; its contents come with the
// bar's own work, and until then the row shows the application style sheet's
// background for this class.

#include <QWidget>

class FootWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FootWidget(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_StyledBackground);
    }
};
