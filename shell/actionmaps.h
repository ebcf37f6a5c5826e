#pragma once
// The enable maps of the application states: for each state, which commands
// (by ActionCode) become usable and which not. A code a map leaves out keeps
// whatever state it had, so the maps can be applied one after the other.

#include <QMap>
#include <QObject>
#include <QVariant>

class ActionMaps : public QObject
{
    Q_OBJECT

public:
    enum ActionMapState {
        NoDocument = 0,
        DocumentOpen = 1,
        NoSelection = 2,
        SingleSelection = 3,
        MultiSelection = 4
    };
    Q_ENUM(ActionMapState)

    static ActionMaps *instance();

    // A new map on every call; a state outside 0 to 4 gives an empty map.
    QMap<int, QVariant> stateMap(int state) const;

private:
    explicit ActionMaps(QObject *parent = nullptr);
};
