/*
 * Shows a two-way choice as radio buttons whose group ids, 0 and 1, are the values stored in the
 * record. Only clicks are sent, so setValue() can check a button without emitting.
 */
#include "properties/editors/lxtypebutton.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

LXTypeButton::LXTypeButton(const QString &title, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    m_label = new QLabel(title, this);
    m_up = new QRadioButton(tr("Incremental"), this);
    m_down = new QRadioButton(tr("Reduction"), this);
    layout->addWidget(m_label);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    layout->addStretch();
    m_group = new QButtonGroup(this);
    m_group->addButton(m_up, 0);
    m_group->addButton(m_down, 1);
    connect(m_group, SIGNAL(buttonClicked(int)), this, SLOT(valueChangedSlot(int)));
}

void LXTypeButton::setValue(const QVariant &value)
{
    m_record = value.value<TypeButtonStruct>();
    m_label->setText(m_record.name);
    // Another value checks neither button: the earlier choice stays visible while the record keeps
    // the value it came with.
    if (m_record.value == 0)
        m_up->setChecked(true);
    else if (m_record.value == 1)
        m_down->setChecked(true);
}

void LXTypeButton::valueChangedSlot(int id)
{
    m_record.value = id;
    emit valueChanged(QVariant::fromValue(m_record));
}
