#pragma once
// Switches every widget that offers a command, by the command's ActionCode:
// the title bar's menu entries, the tool-bar buttons, the palette buttons,
// and for Save also the modified mark of the current document tab. The main
// window decides when which map is applied; this object only carries it out.

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVariant>

class CenterWidget;
class LeftMenuWidget;
class MainTitleWidget;
class ToolBar;

class ActionButtonEnable : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isEnable READ isEnable WRITE setEnable NOTIFY onEnableChanged)

public:
    enum States {
        Apply = 0,
        StoreOnly = 1
    };
    Q_ENUM(States)

    static ActionButtonEnable *instance();

    // The widgets switched from now on; none of them is owned. A receiver
    // that is destroyed is simply no longer switched.
    void setWidgets(ToolBar *toolBar, LeftMenuWidget *palette, MainTitleWidget *titleBar,
                    CenterWidget *centerWidget);

    bool isEnable() const { return m_isEnable; }
    int currentCode() const { return m_currentCode; }
    QMap<int, QVariant> storedMap() const { return m_map; }

public slots:
    // Replaces the stored map; Apply then writes it code by code, in
    // ascending code order.
    void setStateChanged(const QMap<int, QVariant> &map, ActionButtonEnable::States how);
    // Stores the value and switches the widgets of the current code with it.
    void setEnable(bool enabled);

signals:
    void onEnableChanged(bool enabled);

private:
    explicit ActionButtonEnable(QObject *parent = nullptr);
    void switchSave(bool enabled);

    int m_currentCode = 0;
    bool m_isEnable = true;
    QPointer<ToolBar> m_toolBar;
    QPointer<LeftMenuWidget> m_palette;
    QPointer<MainTitleWidget> m_titleBar;
    QPointer<CenterWidget> m_centerWidget;
    QMap<int, QVariant> m_map;
};
