#pragma once
// How a serial number is taken when printing: its default value, or typed on
// the keyboard after the prompt given here.

#include "properties/valuestructs.h"

#include <QWidget>

class LXBaseLineEdit;
class QButtonGroup;
class QLabel;
class QRadioButton;

class LXPromptName : public QWidget
{
    Q_OBJECT

public:
    explicit LXPromptName(const QString &title, QWidget *parent = nullptr);

signals:
    void valueChanged(const QVariant &value);

public slots:
    void setValue(const QVariant &value);

private slots:
    void valueChangedSlot(int id);
    void promptEditedSlot(const QString &text);

private:
    void send();

    PromptNameStruct m_record;
    QLabel *m_label = nullptr;
    QRadioButton *m_default = nullptr;
    QRadioButton *m_keyboard = nullptr;
    QButtonGroup *m_group = nullptr;
    LXBaseLineEdit *m_prompt = nullptr;
};
