#include "shell/actionbuttonenable.h"

#include "canvas/graphicsscene.h"
#include "items/actioncodes.h"
#include "items/constants.h"
#include "shell/centertabwidget.h"
#include "shell/centerwidget.h"
#include "shell/leftmenuwidget.h"
#include "shell/maintitlewidget.h"
#include "shell/toolbar.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
// Which title-bar menu carries the entries of a code.
enum class TitleMenu { None, File, Extension };

struct Receivers {
    int code;
    TitleMenu title;
    bool toolBar;
    bool palette;
};

// Codes not listed here switch nothing.
const Receivers kReceivers[] = {
    {ActionCode::ViewGroup, TitleMenu::Extension, true, false},
    {ActionCode::NewOpenGroup, TitleMenu::File, true, false},
    {ActionCode::Save, TitleMenu::File, true, false},
    {ActionCode::SaveAs, TitleMenu::File, false, false},
    {ActionCode::RecentFiles, TitleMenu::File, false, false},
    {ActionCode::Print, TitleMenu::File, true, false},
    {ActionCode::LabelSetup, TitleMenu::File, true, false},
    {ActionCode::EditGroup, TitleMenu::Extension, true, false},
    {ActionCode::Undo, TitleMenu::Extension, true, false},
    {ActionCode::Redo, TitleMenu::Extension, true, false},
    {ActionCode::Paste, TitleMenu::Extension, true, false},
    {ActionCode::InsertGroup, TitleMenu::Extension, false, true},
    {ActionCode::Reverse, TitleMenu::Extension, false, true},
    {ActionCode::ArrangeGroup, TitleMenu::Extension, false, true},
    {ActionCode::RecordGroup, TitleMenu::Extension, true, false},
    {ActionCode::Database, TitleMenu::Extension, true, false},
};

const Receivers *receiversOf(int code)
{
    for (const Receivers &entry : kReceivers) {
        if (entry.code == code)
            return &entry;
    }
    return nullptr;
}
}

ActionButtonEnable::ActionButtonEnable(QObject *parent)
    : QObject(parent)
{
}

ActionButtonEnable *ActionButtonEnable::instance()
{
    static QMutex mutex;
    static ActionButtonEnable *enable = nullptr;
    QMutexLocker locker(&mutex);
    if (!enable)
        enable = new ActionButtonEnable();
    return enable;
}

void ActionButtonEnable::setWidgets(ToolBar *toolBar, LeftMenuWidget *palette, MainTitleWidget *titleBar,
                                    CenterWidget *centerWidget)
{
    m_toolBar = toolBar;
    m_palette = palette;
    m_titleBar = titleBar;
    m_centerWidget = centerWidget;
}

void ActionButtonEnable::setStateChanged(const QMap<int, QVariant> &map, ActionButtonEnable::States how)
{
    m_map = map;
    if (how != Apply)
        return;
    // A receiver may apply a map of its own while this one runs; the copy
    // keeps this walk on the map it started with.
    const QMap<int, QVariant> states = m_map;
    for (auto it = states.cbegin(); it != states.cend(); ++it) {
        m_currentCode = it.key();
        setProperty("isEnable", it.value());
    }
}

void ActionButtonEnable::setEnable(bool enabled)
{
    m_isEnable = enabled;
    emit onEnableChanged(enabled);

    const Receivers *receivers = receiversOf(m_currentCode);
    if (!receivers)
        return;
    const int code = m_currentCode;
    const bool value = m_isEnable;
    if (m_titleBar) {
        if (receivers->title == TitleMenu::File)
            m_titleBar->setFileActionEnabled(code, value);
        else if (receivers->title == TitleMenu::Extension)
            m_titleBar->setMenuActionEnabled(code, value);
    }
    if (receivers->toolBar && m_toolBar)
        m_toolBar->setActionEnabled(code, value);
    if (receivers->palette && m_palette)
        m_palette->setActionEnabled(code, value);
    if (code == ActionCode::Save)
        switchSave(value);
}

void ActionButtonEnable::switchSave(bool enabled)
{
    // Save stands for "the current document is modified": its tab header
    // shows the mark, and the scene is repainted so that nothing of the
    // change is left undrawn. The start page has no header to mark.
    if (!g_currentScene)
        return;
    if (m_centerWidget) {
        const CenterTabWidget *tabs = m_centerWidget->tabWidget();
        if (tabs->count() > 1 && tabs->currentIndex() != 0)
            m_centerWidget->setCurrentTabModified(enabled);
    }
    g_currentScene->update();
}
