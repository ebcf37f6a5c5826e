/*
 * Swallows deferred-delete events and leaves the rest to QObject.
 */
#include "web/bridgeobject.h"

#include <QEvent>

bool BridgeObject::event(QEvent *event)
{
    if (event->type() == QEvent::DeferredDelete)
        return true;
    return QObject::event(event);
}
