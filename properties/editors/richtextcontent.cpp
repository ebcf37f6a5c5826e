/*
 * Shows a button that opens a dialog on the record's rich text. Changes reported by the dialog are
 * stored in the record and emitted while it is still open.
 */
#include "properties/editors/richtextcontent.h"

#include "web/richtextdialog.h"

#include <QHBoxLayout>
#include <QPushButton>

RichTextContent::RichTextContent(const QString &title, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    m_button = new QPushButton(title, this);
    m_button->setFixedWidth(220);
    m_button->setFixedHeight(27);
    m_button->setStyleSheet(QStringLiteral("QPushButton{color:white;border-style:none;background-color:#398dee;}"
                                           "QPushButton:hover{background-color:#418be0;}"
                                           "QPushButton:pressed{background-color:#266ebf;}"));
    layout->addStretch();
    layout->addWidget(m_button);
    connect(m_button, SIGNAL(clicked()), this, SLOT(valueChangedSlot()));
}

void RichTextContent::setValue(const QVariant &value)
{
    m_record = value.value<RichTextButtonStruct>();
    m_button->setText(m_record.name);
}

void RichTextContent::valueChangedSlot()
{
    // The dialog lives on the stack: exec() blocks until it closes, and its connection ends with
    // it. It starts from the stored text, so opening it again shows the last change received.
    RichTextDialog dialog(m_record.richtext, nullptr);
    connect(&dialog, SIGNAL(richTextChanged(QString)), this, SLOT(richTextChangedSlot(QString)));
    dialog.exec();
}

void RichTextContent::richTextChangedSlot(const QString &html)
{
    m_record.richtext = html;
    emit valueChanged(QVariant::fromValue(m_record));
}
