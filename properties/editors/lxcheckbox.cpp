/*
 * Shows a yes/no record as a captioned check box and emits the whole record when the state
 * changes, by click or through setValue().
 */
#include "properties/editors/lxcheckbox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

LXCheckBox::LXCheckBox(const QString &title, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    m_label = new QLabel(title, this);
    m_checkBox = new QCheckBox(this);
    layout->addWidget(m_label);
    layout->addWidget(m_checkBox);
    layout->addStretch();
    connect(m_checkBox, SIGNAL(stateChanged(int)), this, SLOT(valueChangedSlot(int)));
}

void LXCheckBox::setValue(const QVariant &value)
{
    m_record = value.value<CheckBoxStruct>();
    m_label->setText(m_record.name);
    // m_record is already replaced here, so a signal raised by this call carries the new record.
    m_checkBox->setChecked(m_record.value);
}

void LXCheckBox::valueChangedSlot(int state)
{
    m_record.value = state != Qt::Unchecked;
    emit valueChanged(QVariant::fromValue(m_record));
}
