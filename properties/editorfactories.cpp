/*
 * Keeps two maps in step, from property to editors and from editor back to property, so a factory
 * can reach all editors of a property and find the property behind a signal's sender.
 */
#include "properties/editorfactories.h"

#include <QWidget>

void EditorRegistry::add(QtProperty *property, QWidget *editor)
{
    m_editors[property].append(editor);
    m_properties.insert(editor, property);
}

void EditorRegistry::remove(QObject *editor)
{
    // Null for an editor that is not registered, so a repeated call does nothing.
    QtProperty *property = m_properties.take(editor);
    if (!property)
        return;
    auto it = m_editors.find(property);
    if (it == m_editors.end())
        return;
    // The editor is past its own destructor: compare addresses only.
    for (int i = 0; i < it->size(); ++i) {
        if (static_cast<QObject *>(it->at(i)) == editor) {
            it->removeAt(i);
            break;
        }
    }
    if (it->isEmpty())
        m_editors.erase(it);
}

QtProperty *EditorRegistry::propertyOf(QObject *editor) const
{
    return m_properties.value(editor);
}

void EditorRegistry::deleteAll(QObject *listener)
{
    // Copied first, because the maps are emptied before the first delete.
    const QList<QObject *> editors = m_properties.keys();
    m_properties.clear();
    m_editors.clear();
    for (QObject *editor : editors) {
        QObject::disconnect(editor, nullptr, listener, nullptr);
        delete editor;
    }
}
