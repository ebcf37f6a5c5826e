/*
 * Shows a text record in a captioned line edit. setValue() applies the record's enabled state,
 * pattern and text, and an edit by the user goes through valueChangedSlot() into the record and
 * out again.
 */
#include "properties/editors/lxlineedit.h"

#include "properties/editors/editorsupport.h"
#include "properties/editors/lxbaselineedit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRegExpValidator>

LXLineEdit::LXLineEdit(const QString &title, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    m_label = new QLabel(title, this);
    m_lineEdit = new LXBaseLineEdit(this);
    m_lineEdit->setEnabled(true);
    m_lineEdit->setStyleSheet(QStringLiteral("background-color:white"));
    // There is no validator to reuse yet, hence nullptr. It is put on the field only in
    // setValue(), with the record's own pattern.
    m_validator = EditorSupport::validator(nullptr, m_record.pattern, this);
    layout->addWidget(m_label);
    layout->addWidget(m_lineEdit, 1);
    connect(m_lineEdit, SIGNAL(textEdited(QString)), this, SLOT(valueChangedSlot(QString)));
}

void LXLineEdit::setValue(const QVariant &value)
{
    m_record = value.value<LineEditStruct>();
    m_lineEdit->setEnabled(m_record.enabled);
    EditorSupport::validator(m_validator, m_record.pattern, this);
    m_lineEdit->setValidator(m_validator);
    EditorSupport::showText(m_lineEdit, m_record.text);
    // A read-only text (the serial preview) is read from its start.
    if (!m_record.enabled)
        m_lineEdit->setCursorPosition(0);
    m_label->setText(m_record.name);
}

void LXLineEdit::valueChangedSlot(const QString &text)
{
    // Only the text changes; the other fields go back as the last setValue() gave them.
    m_record.text = text;
    emit valueChanged(QVariant::fromValue(m_record));
}
