#pragma once
// The line edit used inside the panel's editors: no context menu, so the
// panel never offers clipboard actions on its own fields.

#include <QLineEdit>

class LXBaseLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit LXBaseLineEdit(QWidget *parent = nullptr);
};
