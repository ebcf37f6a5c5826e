#pragma once
// The main window's title bar.
// The window's layout already reserves its row; its contents come with the
// bar's own work, and until then the row shows the application style sheet's
// background for this class.

#include <QWidget>

class MainTitleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MainTitleWidget(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_StyledBackground);
    }
};
