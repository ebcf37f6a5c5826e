#pragma once
// The base of the script bridges. A bridge lives for the whole process and
// every page that has it can call its public slots, QObject's deleteLater
// among them: a bridge ignores deferred deletion, so no page can end it.

#include <QObject>

class BridgeObject : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool event(QEvent *event) override;
};
