#pragma once
// The centre of the main window: the document tabs on the left and, beyond a
// splitter handle with a collapse arrow, the property panel area on the right,
// which shows the selected elements' panel or the empty-selection panel.

#include <QWidget>

class QSplitter;
class QStackedWidget;
class CenterTabWidget;
class NullProWidget;
class Splitter;

class CenterWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CenterWidget(QWidget *parent = nullptr);

    // Shows the given panel, or the empty-selection panel for null; the panel
    // shown before stays alive for its owner.
    void setPropertyWidget(QWidget *widget);
    void setPropertyPanelVisible(bool visible);

    void addTabButton();
    bool isCurrentTabModified() const;
    void setCurrentTabName(const QString &name);
    void setCurrentTabModified(bool modified);
    void setCurrentTabState(int state);

    CenterTabWidget *tabWidget() const { return m_tabWidget; }
    Splitter *splitter() const { return m_splitter; }
    QStackedWidget *propertyStack() const { return m_rightWidget; }
    QSplitter *propertyArea() const { return m_rightContainer; }
    NullProWidget *nullPropertyWidget() const { return m_nullProWidget; }

public slots:
    void slotClickedBtn();
    void rectChanged();

private:
    void showPanelSizes();

    Splitter *m_splitter = nullptr;
    CenterTabWidget *m_tabWidget = nullptr;
    QSplitter *m_rightContainer = nullptr;
    QStackedWidget *m_rightWidget = nullptr;
    NullProWidget *m_nullProWidget = nullptr;
};
