/*
 * Gives each splitter handle a small button and passes the handle's clicks and mouse releases on
 * as signals of the splitter. QSplitter asks createHandle() for handles as widgets are added, and
 * the splitter remembers the newest, which is the one setHandleButtonState() changes. The code
 * collapses no panel itself.
 */
#include "shell/splitter.h"

#include "shell/helper.h"

#include <QToolButton>
#include <QVBoxLayout>

SplitterHandle::SplitterHandle(Qt::Orientation orientation, QSplitter *parent)
    : QSplitterHandle(orientation, parent)
{
    setFixedWidth(7);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_button = new QToolButton(this);
    m_button->setFixedSize(7, 40);
    m_button->setAutoRaise(true);
    // The handle itself shows the resize cursor; over the button a click
    // toggles the panel instead, which the arrow cursor tells apart.
    m_button->setCursor(Qt::ArrowCursor);
    layout->addWidget(m_button);
    setButtonState(true);

    connect(m_button, &QToolButton::clicked, this, &SplitterHandle::proBtnClicked);
}

void SplitterHandle::setButtonState(bool state)
{
    Helper::instance()->setBorderImage(m_button, state ? 1 : 0);
}

// A release over the button goes to the button, so only releases on the bare handle arrive here.
void SplitterHandle::mouseReleaseEvent(QMouseEvent *event)
{
    emit proBtnRelease();
    QSplitterHandle::mouseReleaseEvent(event);
}

Splitter::Splitter(QWidget *parent)
    : QSplitter(Qt::Horizontal, parent)
{
    setStyleSheet(QStringLiteral(
        "QSplitter::handle{ background-color:#f7f7f7;border-style:none;border-top:1px solid #e5e5e5;}"));
}

void Splitter::setHandleButtonState(bool state)
{
    // Null until QSplitter has asked for its first handle.
    if (m_handle)
        m_handle->setButtonState(state);
}

QSplitterHandle *Splitter::createHandle()
{
    // QSplitter makes a handle for every widget but keeps the first one hidden, so with two
    // widgets this ends up as the visible handle between them.
    m_handle = new SplitterHandle(orientation(), this);
    connect(m_handle, &SplitterHandle::proBtnClicked, this, &Splitter::handleBtnClicked);
    connect(m_handle, &SplitterHandle::proBtnRelease, this, &Splitter::handleBtnRelease);
    return m_handle;
}
