/*
 * Offers two radio buttons, the second with a text field for a prompt, and packs both into one
 * record value. setValue() unpacks the value into the widgets. Clicks and typing both end in
 * send(), which reads the widgets afresh; changes made by setValue() trigger neither signal, so
 * they are not sent back.
 */
#include "properties/editors/lxpromptname.h"

#include "properties/editors/lxbaselineedit.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

LXPromptName::LXPromptName(const QString &title, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    left->setContentsMargins(0, 2, 0, 0);
    m_label = new QLabel(title, this);
    left->addWidget(m_label);
    left->addStretch();

    auto *right = new QVBoxLayout;
    m_default = new QRadioButton(tr("Default"), this);
    right->addWidget(m_default);
    auto *keyboardRow = new QHBoxLayout;
    m_keyboard = new QRadioButton(tr("Keyboard Input"), this);
    m_prompt = new LXBaseLineEdit(this);
    m_prompt->setStyleSheet(QStringLiteral("background-color:white"));
    keyboardRow->addWidget(m_keyboard);
    keyboardRow->addWidget(m_prompt);
    right->addLayout(keyboardRow);
    right->addStretch();

    layout->addLayout(left);
    layout->addLayout(right);

    m_group = new QButtonGroup(this);
    m_group->addButton(m_default, 0);
    m_group->addButton(m_keyboard, 1);
    connect(m_group, SIGNAL(buttonClicked(int)), this, SLOT(valueChangedSlot(int)));
    connect(m_prompt, SIGNAL(textEdited(QString)), this, SLOT(promptEditedSlot(QString)));
}

void LXPromptName::setValue(const QVariant &value)
{
    m_record = value.value<PromptNameStruct>();
    m_label->setText(m_record.name);
    const auto prompt = m_record.value.value<KeyPromptStruct>();
    // Setting the text moves the cursor to the end, so a prompt that is already shown is left
    // alone while the user types.
    if (m_prompt->text() != prompt.promptname)
        m_prompt->setText(prompt.promptname);
    m_prompt->setEnabled(prompt.keyinput);
    (prompt.keyinput ? m_keyboard : m_default)->setChecked(true);
}

void LXPromptName::valueChangedSlot(int id)
{
    m_prompt->setEnabled(id == 1);
    send();
}

void LXPromptName::promptEditedSlot(const QString &)
{
    // The text argument is not needed, as send() reads the field itself.
    send();
}

void LXPromptName::send()
{
    // The panel reads the choice and the prompt as one KeyPromptStruct.
    KeyPromptStruct prompt;
    // checkedId() is -1 while no button is checked, which counts as no keyboard input. The prompt
    // text is sent in either case, so choosing the default does not drop it.
    prompt.keyinput = m_group->checkedId() == 1;
    prompt.promptname = m_prompt->text();
    m_record.value = QVariant::fromValue(prompt);
    emit valueChanged(QVariant::fromValue(m_record));
}
