#include "shell/centertabwidget.h"

#include "items/constants.h"
#include "shell/tabbuttonwidget.h"

#include <QEvent>
#include <QTabBar>
#include <QVBoxLayout>

CenterTabWidget::CenterTabWidget(QWidget *parent)
    : QTabWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CenterTabWidget"));
    resize(716, 516);
    setWindowTitle(QStringLiteral("TabWidget"));
    setTabPosition(QTabWidget::North);
    setElideMode(Qt::ElideNone);
    setUsesScrollButtons(true);
    setTabsClosable(false);

    m_startPage = new QWidget();
    m_startPage->setObjectName(QStringLiteral("N"));
    auto *layout = new QVBoxLayout(m_startPage);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    addTab(m_startPage, tr("Startup Page"));
    setCurrentIndex(0);

    // The language is fixed for the whole run, so the picture is chosen once.
    m_startPage->setStyleSheet(g_language != 0
        ? QStringLiteral("border-image: url(:/pcicon/startPage/background19201080_en.png);")
        : QStringLiteral("border-image: url(:/pcicon/startPage/background19201080.jpg);"));
}

void CenterTabWidget::addTabButton()
{
    auto *button = new TabButtonWidget(this);
    button->setIndex(count() - 1);
    m_tabButtons.append(button);
    tabBar()->setTabButton(currentIndex(), QTabBar::RightSide, button);
    connect(button, &TabButtonWidget::closeBtnClickedSignal, this, &CenterTabWidget::closeCurrentTab);
    button->installEventFilter(this);

    // Connected only once the first document exists, so that building the
    // start page reports no change; once for the whole run, so that each
    // change is reported exactly once.
    if (!m_currentChangedConnected) {
        connect(this, &QTabWidget::currentChanged, this, &CenterTabWidget::currentChangedSlot);
        m_currentChangedConnected = true;
    }
}

bool CenterTabWidget::eventFilter(QObject *watched, QEvent *event)
{
    // A header that grew or shrank with its name needs its tab resized; the
    // tab bar takes the new header sizes only when its layout is marked dirty.
    if (event->type() == QEvent::Resize && qobject_cast<TabButtonWidget *>(watched))
        tabBar()->setIconSize(tabBar()->iconSize());
    return QTabWidget::eventFilter(watched, event);
}

void CenterTabWidget::removeTabButton(int index)
{
    if (index >= 1 && index <= m_tabButtons.size())
        m_tabButtons.removeAt(index - 1);
    for (int i = 0; i < m_tabButtons.size(); ++i)
        m_tabButtons.at(i)->setIndex(i + 1);
}

TabButtonWidget *CenterTabWidget::currentTabButton() const
{
    const int position = currentIndex() - 1;
    return position >= 0 && position < m_tabButtons.size() ? m_tabButtons.at(position) : nullptr;
}

bool CenterTabWidget::isCurrentTabModified() const
{
    const TabButtonWidget *button = currentTabButton();
    return button && button->isModified();
}

void CenterTabWidget::setCurrentTabName(const QString &name)
{
    if (TabButtonWidget *button = currentTabButton())
        button->setDocumentName(name);
}

void CenterTabWidget::setCurrentTabModified(bool modified)
{
    if (TabButtonWidget *button = currentTabButton())
        button->setModified(modified);
}

void CenterTabWidget::setCurrentTabState(int state)
{
    if (TabButtonWidget *button = currentTabButton())
        button->setTabState(state);
}

void CenterTabWidget::currentChangedSlot(int index)
{
    emit currentTabChanged(index);
}

void CenterTabWidget::closeCurrentTab(int index)
{
    setCurrentIndex(index);
    emit currentTabClosedSignal();
}
