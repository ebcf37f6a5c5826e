#pragma once
// A row with a caption and one check box (whether a serial number is
// remembered across print jobs).

#include "properties/valuestructs.h"

#include <QWidget>

class QCheckBox;
class QLabel;

class LXCheckBox : public QWidget
{
    Q_OBJECT

public:
    explicit LXCheckBox(const QString &title, QWidget *parent = nullptr);

signals:
    void valueChanged(const QVariant &value);

public slots:
    void setValue(const QVariant &value);

private slots:
    void valueChangedSlot(int state);

private:
    CheckBoxStruct m_record;
    QLabel *m_label = nullptr;
    QCheckBox *m_checkBox = nullptr;
};
