#pragma once
// The property managers of the panel's rows: each holds one panel record per
// property (inside a QVariant) and reports a stored value that changed. The
// thirteen managers behave alike; each is its own class so that an editor
// factory binds to exactly one row kind.

#include "properties/browser/qtpropertybrowser.h"

#include <QMap>
#include <QVariant>

class RecordPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT

public:
    explicit RecordPropertyManager(QObject *parent = nullptr);
    ~RecordPropertyManager() override;

    // The stored value; invalid for a property this manager does not hold.
    QVariant storedValue(const QtProperty *property) const;

public slots:
    // Stores the value when it differs from the stored one (records compare
    // equal only to copies of the same stored QVariant), then reports it.
    void setValue(QtProperty *property, const QVariant &value);

signals:
    void valueChanged(QtProperty *property, const QVariant &value);

protected:
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;

private:
    QMap<const QtProperty *, QVariant> m_values;
};

class RtSliderProperMananger : public RecordPropertyManager
{
    Q_OBJECT
public:
    explicit RtSliderProperMananger(QObject *parent = nullptr) : RecordPropertyManager(parent) {}
};

class RcWidgetPropertyManager : public RecordPropertyManager
{
    Q_OBJECT
public:
    explicit RcWidgetPropertyManager(QObject *parent = nullptr) : RecordPropertyManager(parent) {}
};

class LocationSizeProperMananger : public RecordPropertyManager
{
    Q_OBJECT
public:
    explicit LocationSizeProperMananger(QObject *parent = nullptr) : RecordPropertyManager(parent) {}
};

class LXTypeButtonProperMananger : public RecordPropertyManager
{
    Q_OBJECT
public:
    explicit LXTypeButtonProperMananger(QObject *parent = nullptr) : RecordPropertyManager(parent) {}
};

class LXAligmentProperMananger : public RecordPropertyManager
{
    Q_OBJECT
public:
    explicit LXAligmentProperMananger(QObject *parent = nullptr) : RecordPropertyManager(parent) {}
};

class LXPromptNameProperMananger : public RecordPropertyManager
{
    Q_OBJECT
public:
    explicit LXPromptNameProperMananger(QObject *parent = nullptr) : RecordPropertyManager(parent) {}
};

class LXComboboxProperMananger : public RecordPropertyManager
{
    Q_OBJECT
public:
    explicit LXComboboxProperMananger(QObject *parent = nullptr) : RecordPropertyManager(parent) {}
};

class LXDoubleSpinBoxProperMananger : public RecordPropertyManager
{
    Q_OBJECT
public:
    explicit LXDoubleSpinBoxProperMananger(QObject *parent = nullptr) : RecordPropertyManager(parent) {}
};

class LXLineEditProperMananger : public RecordPropertyManager
{
    Q_OBJECT
public:
    explicit LXLineEditProperMananger(QObject *parent = nullptr) : RecordPropertyManager(parent) {}
};

class LXCheckBoxProperMananger : public RecordPropertyManager
{
    Q_OBJECT
public:
    explicit LXCheckBoxProperMananger(QObject *parent = nullptr) : RecordPropertyManager(parent) {}
};

class ContentWidgetProperMananger : public RecordPropertyManager
{
    Q_OBJECT
public:
    explicit ContentWidgetProperMananger(QObject *parent = nullptr) : RecordPropertyManager(parent) {}
};

class ImageContenFactoryManager : public RecordPropertyManager
{
    Q_OBJECT
public:
    explicit ImageContenFactoryManager(QObject *parent = nullptr) : RecordPropertyManager(parent) {}
};

class RichTextContentFactoryManager : public RecordPropertyManager
{
    Q_OBJECT
public:
    explicit RichTextContentFactoryManager(QObject *parent = nullptr) : RecordPropertyManager(parent) {}
};
