/*
 * Shows a number record in a captioned spin box and emits it again once editing ends. The signal
 * used is editingFinished, which comes on Enter or loss of focus, so setValue() does not send the
 * value back by itself.
 */
#include "properties/editors/lxdoublespinbox.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>

LXDoubleSpinBox::LXDoubleSpinBox(const QString &title, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    m_label = new QLabel(title, this);
    m_spinBox = new QDoubleSpinBox(this);
    m_spinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_spinBox->setStyleSheet(
        QStringLiteral("QDoubleSpinBox{background-color:rgb(255,255,255);border:1px solid #cccccc;}"
                       "QDoubleSpinBox::up-button{padding-top:1px;border-left:1px solid #cccccc;border-bottom:2px solid "
                       "#cccccc;width:23px;height:11px;image: url(:/pcicon/proWidget/upArrowBlack.png);}"
                       "QDoubleSpinBox::down-button{border-left:1px solid #cccccc;width:23px;height:11px;image: "
                       "url(:/pcicon/proWidget/downArrowBlack.png);}"));
    layout->addWidget(m_label);
    layout->addWidget(m_spinBox);
    layout->addStretch();
    connect(m_spinBox, SIGNAL(editingFinished()), this, SLOT(valueChangedSlot()));
}

void LXDoubleSpinBox::setValue(const QVariant &value)
{
    m_record = value.value<SpinBoxStruct>();
    m_label->setText(m_record.name);
    // Range and decimals go first because the spin box clamps and rounds a value as it is set. On
    // a fresh box, whose maximum is 99.99, a value of 150 would become 99.99 if it were set before
    // a maximum of 200.
    m_spinBox->setMinimum(m_record.minimum);
    m_spinBox->setMaximum(m_record.maximum);
    m_spinBox->setDecimals(m_record.decimals);
    m_spinBox->setSingleStep(m_record.singleStep);
    m_spinBox->setValue(m_record.value);
    if (m_record.width >= 0)
        m_spinBox->setFixedWidth(m_record.width);
    if (m_record.height >= 0)
        m_spinBox->setFixedHeight(m_record.height);
}

void LXDoubleSpinBox::valueChangedSlot()
{
    m_record.value = m_spinBox->value();
    emit valueChanged(QVariant::fromValue(m_record));
}
