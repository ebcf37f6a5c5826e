#pragma once
// The document tabs of the centre area: tab 0 is the start page, every
// further tab shows one label document's view and carries a header widget.

#include <QList>
#include <QTabWidget>

class TabButtonWidget;

class CenterTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit CenterTabWidget(QWidget *parent = nullptr);

    // Creates the header of the newest tab; the caller has just added that
    // tab and made it current.
    void addTabButton();
    // Drops the header of a removed tab and renumbers the others.
    void removeTabButton(int index);

    // The current-tab operations ignore the start page, which has no header.
    bool isCurrentTabModified() const;
    void setCurrentTabName(const QString &name);
    void setCurrentTabModified(bool modified);
    void setCurrentTabState(int state);

    QList<TabButtonWidget *> tabButtons() const { return m_tabButtons; }
    QWidget *startPage() const { return m_startPage; }

signals:
    void currentTabChanged(int index);
    void currentTabClosedSignal();

public slots:
    void currentChangedSlot(int index);
    void closeCurrentTab(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TabButtonWidget *currentTabButton() const;

    QWidget *m_startPage = nullptr;
    QList<TabButtonWidget *> m_tabButtons;
    bool m_currentChangedConnected = false;
};
