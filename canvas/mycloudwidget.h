#pragma once
// The "My Cloud" page of the new-label dialog, which announces a service that
// is not open yet.

#include <QWidget>

class MyCloudWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MyCloudWidget(QWidget *parent = nullptr);
};
