/*
 * Lays out a text label followed by three icon buttons and reports clicks on them by id. The
 * buttons start hidden, and setBtnVisible() shows or hides them together. The row does not act on
 * a click itself: onBtnGroupSlot() only passes the id on to whoever is connected.
 */
#include "properties/editors/lxitemwidget.h"

#include "shell/helper.h"
#include "shell/imagehelper.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

LXItemWidget::LXItemWidget(const QString &text, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(text, this);
    m_label->setStyleSheet(QStringLiteral("background-color:rgba(0,0,0,0)"));
    m_label->setIndent(4);
    layout->addWidget(m_label);
    layout->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);

    // Table entries of the delete, move-up and move-down pictures.
    static const int kPictures[3] = {0, 10, 11};
    m_group = new QButtonGroup(this);
    for (int id = 0; id < 3; ++id) {
        auto *button = new QToolButton(this);
        button->setIcon(QIcon(ImageHelper::instance()->propertyIconPath(kPictures[id])));
        Helper::instance()->setRoundButtonStyle(button, QStringLiteral("rgba(0,0,0,0)"), QString(), 0);
        button->hide();
        buttons->addWidget(button);
        // The loop index is the id sent by onBtnClickedSignal(), so the order of kPictures must
        // match the meaning of the ids: id 1, move up, takes table entry 10.
        m_group->addButton(button, id);
        m_buttons[id] = button;
    }
    connect(m_group, SIGNAL(buttonClicked(int)), this, SLOT(onBtnGroupSlot(int)));
}

QString LXItemWidget::getText() const
{
    return m_label->text();
}

void LXItemWidget::setText(const QString &text)
{
    m_label->setText(text);
}

void LXItemWidget::onBtnGroupSlot(int id)
{
    emit onBtnClickedSignal(id);
}

void LXItemWidget::setBtnVisible(bool visible)
{
    for (QToolButton *button : m_buttons)
        button->setVisible(visible);
}
