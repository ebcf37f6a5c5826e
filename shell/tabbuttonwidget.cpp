/*
 * Builds the header widget of a tab in code and keeps its name, modified mark and index. The plain
 * name is stored apart from the shown text, so the mark can be added and removed without touching
 * the name. A new text makes the layout ask for an update, and event() answers by resizing the
 * header. A click on the close button only emits the stored index; closing is left to the
 * receiver.
 */
#include "shell/tabbuttonwidget.h"

#include "shell/imagehelper.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const int designedWidth = 180;

// The fixed horizontal policy keeps a label at the width of its content, so spare room goes to the
// spacer instead.
QLabel *makeLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return label;
}
}

TabButtonWidget::TabButtonWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TabButtonWidget"));
    resize(designedWidth, 26);
    setWindowTitle(QStringLiteral("Form"));

    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *back = new QWidget(this);
    back->setObjectName(QStringLiteral("widget"));
    back->setStyleSheet(QStringLiteral("border-style:none;"));
    outer->addWidget(back);

    auto *column = new QVBoxLayout(back);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto *row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    // A margin of -1 leaves the top and bottom at the style's default.
    row->setContentsMargins(20, -1, 12, -1);
    column->addLayout(row);

    m_iconLabel = makeLabel(back, "iconLabel");
    m_nameLabel = makeLabel(back, "nameLabel");
    m_stratLabel = makeLabel(back, "stratLabel");
    row->addWidget(m_iconLabel);
    row->addWidget(m_nameLabel);
    row->addWidget(m_stratLabel);
    // Takes the spare width and so holds the close button at the right edge.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_closeBtn = new QToolButton(back);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setAutoRaise(true);
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/pcicon/proWidget/Erasure.png")));
    m_closeBtn->setText(QStringLiteral("X"));
    row->addWidget(m_closeBtn);

    connect(m_closeBtn, &QToolButton::clicked, this, &TabButtonWidget::closeBtnClicked);
}

// The index goes out with the close signal, so it has to be set again whenever the tab's position
// changes.
void TabButtonWidget::setIndex(int index)
{
    m_index = index;
}

void TabButtonWidget::setDocumentName(const QString &name)
{
    m_name = name;
    showName(name);
}

void TabButtonWidget::setModified(bool modified)
{
    // Built from the stored name every time, so repeated calls never stack marks.
    showName(modified ? m_name + QStringLiteral(" *") : m_name);
    m_modified = modified;
}

void TabButtonWidget::showName(const QString &text)
{
    m_nameLabel->setText(text);
}

// The base class handles the event first. The width never falls below the designed one: a size
// hint of 120 gives 180, one of 240 gives 240.
bool TabButtonWidget::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // The tab bar sizes each tab by its header's current size, and nothing
    // lays the header out: once its layout has taken a new name in, it
    // resizes itself so that a long name is not cut.
    if (event->type() == QEvent::LayoutRequest)
        resize(qMax(designedWidth, sizeHint().width()), height());
    return handled;
}

// States 0 and 1 share a picture; a value outside 0..2 leaves the current picture in place.
void TabButtonWidget::setTabState(int state)
{
    int icon;
    switch (state) {
    case 0:
    case 1:
        icon = 1;
        break;
    case 2:
        icon = 2;
        break;
    default:
        return;
    }
    m_iconLabel->setPixmap(QPixmap(ImageHelper::instance()->propertyIconPath(icon)));
}

// The text as shown, including the " *" mark, unlike documentName().
QString TabButtonWidget::displayedName() const
{
    return m_nameLabel->text();
}

void TabButtonWidget::closeBtnClicked()
{
    emit closeBtnClickedSignal(m_index);
}
