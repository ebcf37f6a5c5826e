// Title bar of the new-label dialog.

#include "canvas/newfiletitle.h"

#include "shell/imagehelper.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kCloseButtonKind = 4;
}

// Builds a strip in which an expanding spacer pushes the close button to the right edge; the title
// label is created but hidden at the end. The bar never closes anything itself: a click becomes
// onCloseBtnClickedSignal, and the dialog acts on it.
NewFileTitle::NewFileTitle(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("NewFileTitle"));
    resize(923, 44);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("titleWidget"));
    bar->setMinimumHeight(36);
    bar->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(bar);

    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(50, 0, 0, 0);
    row->setSpacing(0);
    m_title = new QLabel(tr("New"), bar);
    m_title->setObjectName(QStringLiteral("newFileBuild"));
    m_title->setFixedSize(53, 21);
    m_title->setAlignment(Qt::AlignCenter);
    row->addWidget(m_title);
    row->addItem(new QSpacerItem(948, 17, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_closeBtn = new QToolButton(bar);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setMinimumSize(32, 32);
    m_closeBtn->setIconSize(QSize(32, 32));
    m_closeBtn->setAutoRaise(true);
    m_closeBtn->setText(QStringLiteral("关闭"));
    row->addWidget(m_closeBtn);

    // Finds the button by its object name closeBtn, so it must come after the name is set.
    QMetaObject::connectSlotsByName(this);

    m_title->hide();
    ImageHelper::instance()->setTitleButtonStyle(m_closeBtn, kCloseButtonKind);
}

void NewFileTitle::setMoveWidget(QWidget *window)
{
    // A plain pointer, so the window has to outlive this bar; the dialog passes itself and is also
    // the bar's parent.
    m_moveWidget = window;
}

void NewFileTitle::on_closeBtn_clicked()
{
    emit onCloseBtnClickedSignal();
}

// Keeps the press point in the bar's own coordinates as the drag offset.
void NewFileTitle::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_pressX = event->pos().x();
        m_pressY = event->pos().y();
    }
    QWidget::mousePressEvent(event);
}

// Subtracting the press point keeps the bar under the cursor: pressed at (120, 10) with the cursor
// now at (500, 310), the window moves to (380, 300). Without a move widget, drags do nothing.
void NewFileTitle::mouseMoveEvent(QMouseEvent *event)
{
    // Moves arrive only while a button is held, so the flag needs no release.
    if (m_dragging && m_moveWidget)
        m_moveWidget->move(event->globalPos() - QPoint(m_pressX, m_pressY));
    if (m_moveWidget)
        m_moveWidget->update();
    QWidget::mouseMoveEvent(event);
}
