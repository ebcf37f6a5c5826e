/*
 * Lays out the centre area as a splitter with the tabs on the left and, on the right, a stack that
 * holds one property panel at a time. A click on the handle button ends in slotClickedBtn(), which
 * changes the pane sizes and the button's state together. The tab operations go straight on to the
 * tab widget.
 */
#include "shell/centerwidget.h"

#include "properties/nullprowidget.h"
#include "shell/centertabwidget.h"
#include "shell/splitter.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
const int tabAreaWidth = 475;
const int panelWidth = 185;
const int panelMaximumWidth = 290;

// The layout has no parent yet; the caller must install it with setLayout() or addLayout(), which
// takes ownership.
QVBoxLayout *tightColumn(const char *name)
{
    auto *layout = new QVBoxLayout();
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}
}

CenterWidget::CenterWidget(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CenterWidget"));
    resize(400, 300);
    setWindowTitle(QStringLiteral("Form"));

    QVBoxLayout *outer = tightColumn("verticalLayout");
    setLayout(outer);
    auto *back = new QWidget(this);
    back->setObjectName(QStringLiteral("centerBackWidget"));
    outer->addWidget(back);
    QVBoxLayout *backLayout = tightColumn("verticalLayout_3");
    back->setLayout(backLayout);
    QVBoxLayout *vlayout = tightColumn("vlayout");
    backLayout->addLayout(vlayout);

    m_nullProWidget = new NullProWidget();

    m_splitter = new Splitter(back);
    m_splitter->setObjectName(QStringLiteral("splitterMain"));
    m_splitter->setHandleWidth(7);
    vlayout->addWidget(m_splitter);

    m_tabWidget = new CenterTabWidget(m_splitter);
    // The order of the addWidget() calls fixes the pane order, and the lists given to setSizes()
    // rely on it: tabs first, property area second.
    m_splitter->addWidget(m_tabWidget);

    m_rightContainer = new QSplitter(Qt::Vertical, m_splitter);
    // The stack cannot grow past its maximum, so neither may its pane, or a
    // bare strip would open beside the panel.
    m_rightContainer->setMaximumWidth(panelMaximumWidth);
    m_splitter->addWidget(m_rightContainer);

    m_rightWidget = new QStackedWidget(m_rightContainer);
    m_rightWidget->setObjectName(QStringLiteral("rightWidget"));
    m_rightWidget->setMaximumWidth(panelMaximumWidth);
    m_rightContainer->addWidget(m_rightWidget);
    m_rightWidget->addWidget(m_nullProWidget);

    connect(m_splitter, &Splitter::handleBtnRelease, this, &CenterWidget::rectChanged);
    connect(m_splitter, &Splitter::handleBtnClicked, this, &CenterWidget::slotClickedBtn);
}

void CenterWidget::showPanelSizes()
{
    // QSplitter treats the sizes as proportions: 475 and 185 fit exactly when there are 660 pixels
    // to share. At 1320 the panel's share would be 370, so its maximum of 290 holds it and the
    // tabs take the rest.
    m_splitter->setSizes({tabAreaWidth, panelWidth});
}

void CenterWidget::setPropertyWidget(QWidget *widget)
{
    // removeWidget() hides the old page without deleting it, and the stack stays its parent. With
    // the stack emptied first, the page added next becomes current by itself.
    if (QWidget *shown = m_rightWidget->currentWidget())
        m_rightWidget->removeWidget(shown);
    m_rightWidget->addWidget(widget ? widget : m_nullProWidget);
    showPanelSizes();
}

void CenterWidget::setPropertyPanelVisible(bool visible)
{
    m_rightContainer->setVisible(visible);
}

void CenterWidget::slotClickedBtn()
{
    if (m_rightWidget->width() == 0) {
        showPanelSizes();
        m_splitter->setHandleButtonState(true);
    } else {
        m_splitter->setSizes({tabAreaWidth, 0});
        m_splitter->setHandleButtonState(false);
    }
}

void CenterWidget::rectChanged()
{
}

void CenterWidget::addTabButton()
{
    m_tabWidget->addTabButton();
}

bool CenterWidget::isCurrentTabModified() const
{
    return m_tabWidget->isCurrentTabModified();
}

void CenterWidget::setCurrentTabName(const QString &name)
{
    m_tabWidget->setCurrentTabName(name);
}

void CenterWidget::setCurrentTabModified(bool modified)
{
    m_tabWidget->setCurrentTabModified(modified);
}

void CenterWidget::setCurrentTabState(int state)
{
    m_tabWidget->setCurrentTabState(state);
}
