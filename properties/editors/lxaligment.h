#pragma once
// A row of picture buttons: the text alignment (one of three), the four font
// styles, or mirroring and inverse print, after the record's kind.

#include "properties/valuestructs.h"

#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class QLabel;

class LXAligment : public QWidget
{
    Q_OBJECT

public:
    explicit LXAligment(const QString &title, QWidget *parent = nullptr);

signals:
    void valueChanged(const QVariant &value);

public slots:
    void setValue(const QVariant &value);
    void setButtons(const QVariant &value);

private slots:
    void valueChangedSlot(int id, bool checked);

private:
    void buildButtons(const QStringList &pictures);

    AlignmentStruct m_record;
    QLabel *m_label = nullptr;
    QHBoxLayout *m_buttonRow = nullptr;
    QButtonGroup *m_group = nullptr;
};
