/*
 * Shows one angle in a slider and a line edit and reports a change in either as a whole
 * RotateSliderStruct. setValue fills the controls from a record; the two slots write the new angle
 * into the stored record and emit it, so the name, range and pattern go back out with it. Neither
 * slot touches the other control: that one follows when setValue is called again.
 */
#include "properties/editors/rotationslider.h"

#include "properties/editors/editorsupport.h"
#include "properties/editors/lxbaselineedit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRegExpValidator>
#include <QSlider>

RotationSlider::RotationSlider(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(9, 0, 9, 14);
    m_nameLabel = new QLabel(this);
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal { border: 0px solid #bbb;}"
                       "QSlider::sub-page:horizontal { background: #d8d8d8; border-radius: 0px;margin-top:8px; "
                       "margin-bottom:8px; }"
                       "QSlider::add-page:horizontal { background: #d8d8d8; border: 0px solid #777;  border-radius: "
                       "2px;  margin-top:8px;  margin-bottom:8px;}"
                       "QSlider::handle:horizontal { background:#0497ff;border: 1px solid #0497ff; width: 14px;  "
                       "height:10px;  border-radius: 7px;   margin-top:2px; margin-bottom:2px;}"));
    m_valueLabel = new QLabel(this);
    m_lineEdit = new LXBaseLineEdit(this);
    m_lineEdit->setText(QString::number(m_slider->value()));
    m_lineEdit->setStyleSheet(QStringLiteral("background-color:white"));
    // Three digits fit; the slider takes the rest of the row.
    m_lineEdit->setFixedWidth(54);
    layout->addWidget(m_nameLabel);
    layout->addWidget(m_slider, 1);
    layout->addWidget(m_valueLabel);
    layout->addWidget(m_lineEdit);
    // Connected after the first text is set, so that filling the line edit above does not run
    // textChangedSlot.
    connect(m_slider, SIGNAL(valueChanged(int)), this, SLOT(valueChangedSlot(int)));
    connect(m_lineEdit, SIGNAL(textChanged(QString)), this, SLOT(textChangedSlot(QString)));
}

void RotationSlider::setValue(const QVariant &value)
{
    m_record = value.value<RotateSliderStruct>();
    // A copy, because the slider and line edit calls below can run the slots, which overwrite
    // m_record.value halfway through.
    const RotateSliderStruct shown = m_record;
    m_nameLabel->setText(shown.name);
    // The range goes in before the value, since QSlider clamps to the range it has: 270 set under
    // its default maximum of 99 would end as 99.
    m_slider->setMaximum(shown.maximum);
    m_slider->setMinimum(shown.minimum);
    m_valueLabel->setText(QString::number(shown.value));
    m_slider->setValue(shown.value);
    // The typed angle stays as typed while it reads as the value.
    EditorSupport::showText(m_lineEdit, QString::number(shown.value));
    m_validator = EditorSupport::validator(m_validator, shown.pattern, this);
    m_lineEdit->setValidator(m_validator);
    m_record = shown; // what the controls set off above is not a user change
}

void RotationSlider::valueChangedSlot(int angle)
{
    m_record.value = angle;
    emit valueChanged(QVariant::fromValue(m_record));
}

void RotationSlider::textChangedSlot(const QString &text)
{
    bool ok = false;
    const int angle = text.toInt(&ok, 10);
    // Text that is no decimal number, such as an empty field or a lone minus sign, goes out as 0.
    m_record.value = ok ? angle : 0;
    emit valueChanged(QVariant::fromValue(m_record));
}
