/*
 * Shows a record as a row of checkable picture buttons and turns toggles back into a record. The
 * record's kind decides how the button ids are read: 0 is a single choice, 1 a set of four font
 * styles, 2 a pair of flags. setValue() builds the buttons from the first record that brings
 * pictures, then setButtons() sets their states. Toggles, by click or by code, end in
 * valueChangedSlot(), which emits the updated record.
 */
#include "properties/editors/lxaligment.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

LXAligment::LXAligment(const QString &title, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    m_label = new QLabel(title, this);
    layout->addWidget(m_label);
    m_buttonRow = new QHBoxLayout;
    m_buttonRow->setContentsMargins(0, 0, 0, 0);
    m_buttonRow->setSpacing(4);
    layout->addLayout(m_buttonRow);
    layout->addStretch();

    m_group = new QButtonGroup(this);
    connect(m_group, SIGNAL(buttonToggled(int,bool)), this, SLOT(valueChangedSlot(int,bool)));
}

void LXAligment::buildButtons(const QStringList &pictures)
{
    for (int i = 0; i < pictures.size(); ++i) {
        QString checkedPicture = pictures.at(i);
        // The picture for the checked state is found by name: "left_normal.png" becomes
        // "left.png".
        checkedPicture.remove(QStringLiteral("_normal"));
        auto *button = new QPushButton(this);
        button->setCheckable(true);
        button->setFixedSize(32, 28);
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(QStringLiteral("QPushButton{border-style:none;border:1px solid red;border-image:url(%1);}"
                                             "QPushButton::checked{border-image:url(%2);}")
                                  .arg(pictures.at(i), checkedPicture));
        m_buttonRow->addWidget(button);
        // The position in the picture list becomes the button's id, which setButtons() and
        // valueChangedSlot() rely on; for the font styles, picture 0 must be the bold one.
        m_group->addButton(button, i);
    }
}

void LXAligment::setValue(const QVariant &value)
{
    m_record = value.value<AlignmentStruct>();
    m_label->setText(m_record.name);
    // The buttons are made once; a later record keeps them.
    if (m_group->buttons().isEmpty())
        buildButtons(m_record.pictures);
    setButtons(value);
}

void LXAligment::setButtons(const QVariant &value)
{
    m_record = value.value<AlignmentStruct>();
    auto check = [this](int id, bool on) {
        if (QAbstractButton *button = m_group->button(id))
            button->setChecked(on);
    };
    switch (m_record.kind) {
    case 0:
        check(m_record.value.toInt(), true);
        m_group->setExclusive(true);
        break;
    case 1: {
        m_group->setExclusive(false);
        // The styles are copied out before a button is touched: a check() that flips a button runs
        // valueChangedSlot(), which overwrites m_record.value with the states reached so far.
        const auto style = m_record.value.value<FontBIUSStruct>();
        check(0, style.fontbold);
        check(1, style.fontitalic);
        check(2, style.fontunderline);
        check(3, style.fontstrikeout);
        break;
    }
    case 2: {
        m_group->setExclusive(false);
        const auto flags = m_record.value.value<MirrorBlackStruct>();
        check(0, flags.hormirror);
        check(1, flags.blackground);
        break;
    }
    default:
        break;
    }
}

void LXAligment::valueChangedSlot(int id, bool checked)
{
    const QList<QAbstractButton *> buttons = m_group->buttons();
    auto isChecked = [this](int i) {
        QAbstractButton *button = m_group->button(i);
        return button && button->isChecked();
    };
    switch (m_record.kind) {
    case 0:
        // An exclusive click turns one button off and another on: only the
        // one turning on is the user's choice.
        if (!checked)
            return;
        m_record.value = QVariant(id);
        break;
    case 1:
        // The styles are read back only from a full set of four buttons; with another number the
        // stored value stays as it was and is still emitted below.
        if (buttons.size() == 4) {
            FontBIUSStruct style;
            style.fontbold = isChecked(0);
            style.fontitalic = isChecked(1);
            style.fontunderline = isChecked(2);
            style.fontstrikeout = isChecked(3);
            m_record.value = QVariant::fromValue(style);
        }
        break;
    case 2:
        if (buttons.size() == 2) {
            MirrorBlackStruct flags;
            flags.hormirror = isChecked(0);
            flags.blackground = isChecked(1);
            m_record.value = QVariant::fromValue(flags);
        }
        break;
    default:
        break;
    }
    emit valueChanged(QVariant::fromValue(m_record));
}
