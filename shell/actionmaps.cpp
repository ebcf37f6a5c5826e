/*
 * Turns an application state into a map from command codes to true or false. stateMap chooses the
 * two code lists and makeMap builds a fresh map from them, so callers may change what they get.
 * The shared object keeps no data of its own; the mutex in instance guards only its creation.
 */
#include "shell/actionmaps.h"

#include "items/actioncodes.h"

#include <QMutex>
#include <QMutexLocker>

#include <initializer_list>

namespace {
// The disabled codes are inserted last, so a code in both lists ends up false.
QMap<int, QVariant> makeMap(std::initializer_list<int> enabled, std::initializer_list<int> disabled)
{
    QMap<int, QVariant> map;
    for (int code : enabled)
        map.insert(code, true);
    for (int code : disabled)
        map.insert(code, false);
    return map;
}
}

ActionMaps::ActionMaps(QObject *parent)
    : QObject(parent)
{
}

ActionMaps *ActionMaps::instance()
{
    static QMutex mutex;
    static ActionMaps *maps = nullptr;
    QMutexLocker locker(&mutex);
    if (!maps)
        maps = new ActionMaps();
    return maps;
}

QMap<int, QVariant> ActionMaps::stateMap(int state) const
{
    using namespace ActionCode;
    switch (state) {
    case NoDocument:
        // Names every code in ActionButtonEnable's table, so applying it leaves nothing over from
        // an earlier state.
        return makeMap({NewOpenGroup}, {ViewGroup, Save, SaveAs, RecentFiles, Print, LabelSetup, EditGroup, Undo,
                                        Redo, Paste, InsertGroup, Reverse, ArrangeGroup, RecordGroup, Database});
    case DocumentOpen:
        // Save, the single edit commands and record navigation depend on the
        // document's own state; the window sets those itself.
        return makeMap({ViewGroup, NewOpenGroup, SaveAs, RecentFiles, Print, LabelSetup, InsertGroup, Database},
                       {Reverse, ArrangeGroup});
    case NoSelection:
        return makeMap({}, {EditGroup, Reverse, ArrangeGroup});
    case SingleSelection:
    case MultiSelection:
        return makeMap({EditGroup, ArrangeGroup}, {});
    default:
        return {};
    }
}
