#include "properties/propertymanagers.h"

RecordPropertyManager::RecordPropertyManager(QObject *parent) : QtAbstractPropertyManager(parent) {}

RecordPropertyManager::~RecordPropertyManager()
{
    // Here, not in the base destructor, so uninitializeProperty still runs.
    clear();
}

QVariant RecordPropertyManager::storedValue(const QtProperty *property) const
{
    return m_values.value(property);
}

void RecordPropertyManager::setValue(QtProperty *property, const QVariant &value)
{
    const auto it = m_values.find(property);
    if (it == m_values.end() || it.value() == value)
        return;
    it.value() = value;
    emit propertyChanged(property);
    emit valueChanged(property, value);
}

void RecordPropertyManager::initializeProperty(QtProperty *property)
{
    // An editor reads this as its default record until the panel sets one.
    m_values.insert(property, QVariant(0));
}

void RecordPropertyManager::uninitializeProperty(QtProperty *property)
{
    m_values.remove(property);
}
