#include "shell/actionmaps.h"

#include <QMutex>
#include <QMutexLocker>

#include <initializer_list>

namespace {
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
    switch (state) {
    case NoDocument:
        return makeMap({1}, {0, 4, 5, 13, 14, 15, 0x1001, 0x1002, 0x1003, 0x1007, 0x2001, 0x200a, 0x3001,
                             0x4001, 0x4002});
    case DocumentOpen:
        // Save, the single edit commands and record navigation depend on the
        // document's own state; the window sets those itself.
        return makeMap({0, 1, 5, 13, 14, 15, 0x2001, 0x4002}, {0x200a, 0x3001});
    case NoSelection:
        return makeMap({}, {0x1001, 0x200a, 0x3001});
    case SingleSelection:
    case MultiSelection:
        return makeMap({0x1001, 0x3001}, {});
    default:
        return {};
    }
}
