#pragma once
// A row with a caption and a number spin box (line width, corner radius);
// the value is sent when editing finishes.

#include "properties/valuestructs.h"

#include <QWidget>

class QDoubleSpinBox;
class QLabel;

class LXDoubleSpinBox : public QWidget
{
    Q_OBJECT

public:
    explicit LXDoubleSpinBox(const QString &title, QWidget *parent = nullptr);

signals:
    void valueChanged(const QVariant &value);

public slots:
    void setValue(const QVariant &value);

private slots:
    void valueChangedSlot();

private:
    SpinBoxStruct m_record;
    QLabel *m_label = nullptr;
    QDoubleSpinBox *m_spinBox = nullptr;
};
