/*
 * Shows a record as a combo box that is either a fixed list, tracked by index, or an editable
 * field, tracked by text. setValue() rebuilds the list unless the incoming value matches the last
 * one noted, and connects only the signal that fits the mode. The two slots note the new value,
 * store it in the record and emit it.
 */
#include "properties/editors/lxcombobox.h"

#include "properties/editors/editorsupport.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QRegExpValidator>

LXComboBox::LXComboBox(const QString &title, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    m_label = new QLabel(title, this);
    m_comboBox = new QComboBox(this);
    m_comboBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_comboBox->setStyleSheet(
        QStringLiteral("QComboBox{border-style:none; border:1px solid #cccccc;background-color:#fcfcfc}"
                       "QComboBox QAbstractItemView{padding-left:2px; border: 1px solid #cccccc;  background-color: #fcfcfc;}"
                       "QComboBox::drop-down{subcontrol-origin:padding;subcontrol-position: top right; width: 20px; "
                       "border-left-width: 0px;border-left-color: #cccccc; border-left-style: solid; }"
                       "QComboBox::down-arrow{image: url(:/pcicon/proWidget/arrow_down_normal.png);}"));
    layout->addWidget(m_label);
    layout->addWidget(m_comboBox);
    layout->addStretch();
}

void LXComboBox::setValue(const QVariant &value)
{
    // The record is taken over even if a check below returns early, so the next signal carries its
    // other fields.
    m_record = value.value<ComboBoxStruct>();
    if (m_record.editable && m_record.currentText == m_lastText)
        return;
    if (!m_record.editable && m_record.currentIndex == m_lastIndex)
        return;
    // A typed size that already reads as the incoming one ("12." for 12)
    // stays as the user is typing it.
    if (m_record.editable && m_comboBox->isEditable() && m_comboBox->lineEdit()->isModified()
        && EditorSupport::showsValue(m_comboBox->currentText(), m_record.currentText))
        return;

    m_label->setText(m_record.name);
    m_label->setVisible(!m_record.name.isEmpty());
    m_comboBox->setEditable(m_record.editable);
    // A negative width or height leaves that dimension as it is.
    if (m_record.width >= 0)
        m_comboBox->setFixedWidth(m_record.width);
    if (m_record.height >= 0)
        m_comboBox->setFixedHeight(m_record.height);

    // Clearing and refilling moves the current index to -1 and then to 0. With the slot still
    // connected, that would overwrite m_record.currentIndex before it is applied below.
    disconnect(m_comboBox, SIGNAL(currentTextChanged(QString)), this, SLOT(textChangedSlot(QString)));
    disconnect(m_comboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(valueChangedSlot(int)));
    m_comboBox->clear();
    for (int i = 0; i < m_record.items.size(); ++i) {
        // value() gives an empty string past the end, so the icon list may be shorter than the
        // item list.
        const QString icon = m_record.icons.value(i);
        if (icon.isEmpty())
            m_comboBox->addItem(m_record.items.at(i));
        else
            m_comboBox->addItem(QIcon(icon), m_record.items.at(i));
    }

    if (m_record.editable) {
        m_validator = EditorSupport::validator(m_validator, m_record.pattern, this);
        m_comboBox->setValidator(m_validator);
        connect(m_comboBox, SIGNAL(currentTextChanged(QString)), this, SLOT(textChangedSlot(QString)));
        m_comboBox->setCurrentText(m_record.currentText);
    } else {
        // Connected before the index is set, so a change made by the next line is noted in
        // m_lastIndex and emitted.
        connect(m_comboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(valueChangedSlot(int)));
        m_comboBox->setCurrentIndex(m_record.currentIndex);
    }
}

void LXComboBox::textChangedSlot(const QString &text)
{
    m_record.currentText = text;
    // Noted before the emit, since a directly connected receiver may call setValue() before the
    // emit returns.
    m_lastText = text;
    emit valueChanged(QVariant::fromValue(m_record));
}

void LXComboBox::valueChangedSlot(int index)
{
    m_record.currentIndex = index;
    m_lastIndex = index;
    emit valueChanged(QVariant::fromValue(m_record));
}
