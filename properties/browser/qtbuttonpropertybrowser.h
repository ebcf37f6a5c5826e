#pragma once
// The property panel's browser: a grid in which a property with
// sub-properties becomes a checkable group button over a frame of its rows,
// and a property without sub-properties one row (name label, editor).

#include "properties/browser/qtpropertybrowser.h"

#include <QList>
#include <QMap>

class QFrame;
class QGridLayout;
class QLabel;
class QToolButton;

class QtButtonPropertyBrowser : public QtAbstractPropertyBrowser
{
    Q_OBJECT

public:
    explicit QtButtonPropertyBrowser(QWidget *parent = nullptr);
    ~QtButtonPropertyBrowser() override;

    // Opens or closes the frame of a group, as its button does.
    void setExpanded(QtBrowserItem *item, bool expanded);
    bool isExpanded(QtBrowserItem *item) const;

signals:
    void collapsed(QtBrowserItem *item);
    void expanded(QtBrowserItem *item);

protected:
    void itemInserted(QtBrowserItem *item, QtBrowserItem *afterItem) override;
    void itemRemoved(QtBrowserItem *item) override;
    void itemChanged(QtBrowserItem *item) override;

private slots:
    void slotUpdate();
    void slotEditorDestroyed();
    void slotToggled(bool checked);

private:
    struct WidgetItem
    {
        QWidget *widget = nullptr;
        QLabel *label = nullptr;
        QLabel *widgetLabel = nullptr; // the value text when there is no editor
        QToolButton *button = nullptr;
        QFrame *container = nullptr;
        QGridLayout *layout = nullptr;
        WidgetItem *parent = nullptr;
        QList<WidgetItem *> children;
        bool expanded = false;
    };

    QToolButton *createButton(QWidget *parent = nullptr) const;
    int gridRow(WidgetItem *item) const;
    int gridSpan(WidgetItem *item) const;
    void setExpanded(WidgetItem *item, bool expanded);
    void insertRow(QGridLayout *layout, int row) const;
    void removeRow(QGridLayout *layout, int row) const;
    void updateItem(WidgetItem *item);
    QGridLayout *layoutOf(WidgetItem *item) const;

    QMap<QtBrowserItem *, WidgetItem *> m_indexToItem;
    QMap<WidgetItem *, QtBrowserItem *> m_itemToIndex;
    QMap<QWidget *, WidgetItem *> m_widgetToItem;
    QMap<QObject *, WidgetItem *> m_buttonToItem;
    QGridLayout *m_mainLayout = nullptr;
    QList<WidgetItem *> m_children;
    QList<WidgetItem *> m_recreateQueue;
};
