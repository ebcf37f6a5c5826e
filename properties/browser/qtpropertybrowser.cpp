/*
 * Keeps properties in trees and mirrors them in browsers as trees of items. A property stores its
 * names, flags and links and asks its manager for the value; the manager owns it and sends out its
 * change signals. Showing a top-level property creates items for it and its sub-properties, and
 * the browser then follows the signals of each manager met on the way to add, drop or refresh
 * items. Concrete browsers draw through itemInserted, itemRemoved and itemChanged. Deletion has a
 * fixed order: propertyRemoved for each parent, then propertyDestroyed, so items are gone before
 * their property is.
 */
#include "properties/browser/qtpropertybrowser.h"

// ---- QtProperty -------------------------------------------------------------

QtProperty::QtProperty(QtAbstractPropertyManager *manager) : m_manager(manager) {}

QtProperty::~QtProperty()
{
    // Parents first, so every browser showing this property under a parent
    // drops those items while the property is still whole.
    const QList<QtProperty *> parents = m_parents;
    // Walks the copy because removeSubProperty takes the parent out of m_parents during the loop.
    for (QtProperty *parent : parents)
        parent->removeSubProperty(this);

    // The items below parents are gone by now. The propertyDestroyed signal sent from here makes
    // browsers drop a top-level item as well.
    m_manager->forgetProperty(this);

    // Only the back links are cut, with no propertyRemoved signal: the sub-properties' items went
    // together with the items of this property. A link left behind would make a sub-property's own
    // destructor call into a deleted parent.
    for (QtProperty *sub : qAsConst(m_subProperties))
        sub->m_parents.removeAll(this);
}

QList<QtProperty *> QtProperty::subProperties() const { return m_subProperties; }
QtAbstractPropertyManager *QtProperty::propertyManager() const { return m_manager; }
QString QtProperty::toolTip() const { return m_toolTip; }
QString QtProperty::statusTip() const { return m_statusTip; }
QString QtProperty::whatsThis() const { return m_whatsThis; }
QString QtProperty::propertyName() const { return m_name; }
bool QtProperty::isEnabled() const { return m_enabled; }
bool QtProperty::isModified() const { return m_modified; }
// The value is not stored here. This and the next three calls ask the manager, so the answers
// depend on its overrides.
bool QtProperty::hasValue() const { return m_manager->hasValue(this); }
QIcon QtProperty::valueIcon() const { return m_manager->valueIcon(this); }
QString QtProperty::valueText() const { return m_manager->valueText(this); }
QString QtProperty::displayText() const { return m_manager->displayText(this); }

// Like the setters below, this returns early on an equal value, so browsers redraw only after a
// real change.
void QtProperty::setToolTip(const QString &text)
{
    if (m_toolTip == text)
        return;
    m_toolTip = text;
    propertyChanged();
}

void QtProperty::setStatusTip(const QString &text)
{
    if (m_statusTip == text)
        return;
    m_statusTip = text;
    propertyChanged();
}

void QtProperty::setWhatsThis(const QString &text)
{
    if (m_whatsThis == text)
        return;
    m_whatsThis = text;
    propertyChanged();
}

void QtProperty::setPropertyName(const QString &text)
{
    if (m_name == text)
        return;
    m_name = text;
    propertyChanged();
}

void QtProperty::setEnabled(bool enable)
{
    if (m_enabled == enable)
        return;
    m_enabled = enable;
    propertyChanged();
}

void QtProperty::setModified(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    propertyChanged();
}

// Appends by naming the current last sub-property as predecessor. With none yet, null is passed,
// which means the front.
void QtProperty::addSubProperty(QtProperty *property)
{
    insertSubProperty(property, m_subProperties.isEmpty() ? nullptr : m_subProperties.last());
}

// Depth-first search through the subtree. It ends because insertSubProperty refuses a link that
// would close a loop: with B under A, inserting A under B fails, as A already contains B.
bool QtProperty::containsOrIs(const QtProperty *property) const
{
    if (property == this)
        return true;
    for (const QtProperty *sub : m_subProperties) {
        if (sub->containsOrIs(property))
            return true;
    }
    return false;
}

void QtProperty::insertSubProperty(QtProperty *property, QtProperty *afterProperty)
{
    // A property under itself, twice under one parent, or behind a property
    // that is not a sibling would make the tree ambiguous: refuse those.
    if (!property || m_subProperties.contains(property) || property->containsOrIs(this))
        return;
    // A null afterProperty means the front. In [A, B, C], inserting after B gives index 2, between
    // B and C. An unknown afterProperty gives -1 + 1 = 0, and the call returns with nothing
    // changed.
    int index = 0;
    if (afterProperty) {
        index = m_subProperties.indexOf(afterProperty) + 1;
        if (index == 0)
            return;
    }
    m_subProperties.insert(index, property);
    property->m_parents.append(this);
    // Both links are set before the signal, because browsers read the tree while handling it. The
    // parent's manager sends it, which need not be the property's own; a browser showing the
    // parent already watches that manager.
    emit m_manager->propertyInserted(property, this, afterProperty);
}

// Unlinks without deleting: the property stays with its manager and under its other parents. If it
// is not a sub-property here, nothing changes and no signal is sent.
void QtProperty::removeSubProperty(QtProperty *property)
{
    if (!m_subProperties.removeOne(property))
        return;
    property->m_parents.removeAll(this);
    emit m_manager->propertyRemoved(property, this);
}

void QtProperty::propertyChanged()
{
    emit m_manager->propertyChanged(this);
}

// ---- QtAbstractPropertyManager ----------------------------------------------

QtAbstractPropertyManager::QtAbstractPropertyManager(QObject *parent) : QObject(parent) {}

// Subclass destructors have already run, so uninitializeProperty resolves to the empty base
// version here. A manager that overrides it must call clear() in its own destructor to have its
// per-property data dropped.
QtAbstractPropertyManager::~QtAbstractPropertyManager()
{
    clear();
}

QSet<QtProperty *> QtAbstractPropertyManager::properties() const
{
    // A copy as a set, so the creation order kept in m_properties is lost.
    return QSet<QtProperty *>(m_properties.cbegin(), m_properties.cend());
}

void QtAbstractPropertyManager::clear() const
{
    // Each deletion takes its property out of the list (forgetProperty).
    while (!m_properties.isEmpty())
        delete m_properties.first();
}

QtProperty *QtAbstractPropertyManager::addProperty(const QString &name)
{
    QtProperty *property = createProperty();
    if (!property)
        return nullptr;
    // Written directly rather than through setPropertyName, so no propertyChanged goes out for a
    // property still being set up. It is also listed before initializeProperty runs, so an
    // override already finds it in properties().
    property->m_name = name;
    m_properties.append(property);
    initializeProperty(property);
    return property;
}

bool QtAbstractPropertyManager::hasValue(const QtProperty *) const { return true; }
QIcon QtAbstractPropertyManager::valueIcon(const QtProperty *) const { return QIcon(); }
QString QtAbstractPropertyManager::valueText(const QtProperty *) const { return QString(); }
// Falls back to valueText, so a manager overrides this only where the displayed text should
// differ.
QString QtAbstractPropertyManager::displayText(const QtProperty *property) const { return valueText(property); }
QLineEdit::EchoMode QtAbstractPropertyManager::echoMode(const QtProperty *) const { return QLineEdit::Normal; }
// Managers that keep per-property data override this to drop it; the base keeps none.
void QtAbstractPropertyManager::uninitializeProperty(QtProperty *) {}
// An override must return an object made with new, since clear() deletes it.
QtProperty *QtAbstractPropertyManager::createProperty() { return new QtProperty(this); }

// Called from the property's destructor. The signal goes first, while per-property data is still
// there for listeners to read; then the data is dropped. Leaving the list comes last and is what
// lets the loop in clear() advance.
void QtAbstractPropertyManager::forgetProperty(QtProperty *property)
{
    emit propertyDestroyed(property);
    uninitializeProperty(property);
    const_cast<QList<QtProperty *> &>(m_properties).removeOne(property);
}

// ---- QtGroupPropertyManager -------------------------------------------------

QtGroupPropertyManager::QtGroupPropertyManager(QObject *parent) : QtAbstractPropertyManager(parent) {}
// Clears here although the base destructor does so too: during this body virtual calls still reach
// this class. The base then finds an empty list.
QtGroupPropertyManager::~QtGroupPropertyManager()
{
    clear();
}
bool QtGroupPropertyManager::hasValue(const QtProperty *) const { return false; }
// A group holds no value, so it has nothing to set up or drop per property.
void QtGroupPropertyManager::initializeProperty(QtProperty *) {}
void QtGroupPropertyManager::uninitializeProperty(QtProperty *) {}

// ---- QtAbstractEditorFactoryBase ------------------------------------------

QtAbstractEditorFactoryBase::QtAbstractEditorFactoryBase(QObject *parent) : QObject(parent) {}

// ---- QtBrowserItem ----------------------------------------------------------

QtBrowserItem::QtBrowserItem(QtAbstractPropertyBrowser *browser, QtProperty *property, QtBrowserItem *parent)
    : m_browser(browser), m_property(property), m_parent(parent)
{
}

// Does not delete child items; the browser walks the tree for that in removeItem and freeItemTree.
QtBrowserItem::~QtBrowserItem() = default;

QtProperty *QtBrowserItem::property() const { return m_property; }
QtBrowserItem *QtBrowserItem::parent() const { return m_parent; }
QList<QtBrowserItem *> QtBrowserItem::children() const { return m_children; }
QtAbstractPropertyBrowser *QtBrowserItem::browser() const { return m_browser; }

// ---- QtAbstractPropertyBrowser ----------------------------------------------

QtAbstractPropertyBrowser::QtAbstractPropertyBrowser(QWidget *parent) : QWidget(parent) {}

QtAbstractPropertyBrowser::~QtAbstractPropertyBrowser()
{
    // The subclass is gone by now, so its item callbacks must not run: stop
    // listening first, then free the items silently.
    for (QtAbstractPropertyManager *manager : qAsConst(m_watchedManagers))
        disconnect(manager, nullptr, this, nullptr);
    for (QtAbstractEditorFactoryBase *factory : qAsConst(m_watchedFactories))
        disconnect(factory, nullptr, this, nullptr);
    for (QtBrowserItem *item : qAsConst(m_topLevelItems))
        freeItemTree(item);
}

// Unlike removeItem, this leaves the maps and lists stale and calls no virtual method, so it suits
// only a browser that is being destroyed.
void QtAbstractPropertyBrowser::freeItemTree(QtBrowserItem *item)
{
    for (QtBrowserItem *child : qAsConst(item->m_children))
        freeItemTree(child);
    delete item;
}

QList<QtProperty *> QtAbstractPropertyBrowser::properties() const { return m_topLevelProperties; }

// One item for each place where the property is shown, or an empty list if it is not shown.
QList<QtBrowserItem *> QtAbstractPropertyBrowser::items(QtProperty *property) const
{
    return m_items.value(property);
}

QtBrowserItem *QtAbstractPropertyBrowser::topLevelItem(QtProperty *property) const
{
    return m_topLevelItems.value(property);
}

// Follows the ordered property list, because the map is sorted by pointer and would lose the
// display order.
QList<QtBrowserItem *> QtAbstractPropertyBrowser::topLevelItems() const
{
    QList<QtBrowserItem *> result;
    for (QtProperty *property : m_topLevelProperties)
        result.append(m_topLevelItems.value(property));
    return result;
}

void QtAbstractPropertyBrowser::clear()
{
    // Copied because removeProperty shortens the member list during the loop.
    const QList<QtProperty *> shown = m_topLevelProperties;
    for (auto it = shown.crbegin(); it != shown.crend(); ++it)
        removeProperty(*it);
}

// take() also removes the entry and yields null if no factory was set. The manager's signals stay
// connected, since its properties may still be shown.
void QtAbstractPropertyBrowser::unsetFactoryForManager(QtAbstractPropertyManager *manager)
{
    QtAbstractEditorFactoryBase *factory = m_factories.take(manager);
    if (factory)
        factory->breakConnection(manager);
}

QtBrowserItem *QtAbstractPropertyBrowser::currentItem() const { return m_currentItem; }

// Null clears the current item; an item of another browser is ignored.
void QtAbstractPropertyBrowser::setCurrentItem(QtBrowserItem *item)
{
    if (item == m_currentItem || (item && item->browser() != this))
        return;
    m_currentItem = item;
    emit currentItemChanged(item);
}

QtBrowserItem *QtAbstractPropertyBrowser::addProperty(QtProperty *property)
{
    return insertProperty(property, m_topLevelProperties.isEmpty() ? nullptr : m_topLevelProperties.last());
}

// Returns null if the property is null or already at top level, or if afterProperty is not at top
// level. A null afterProperty means the front. A property shown below a parent may still be added
// here.
QtBrowserItem *QtAbstractPropertyBrowser::insertProperty(QtProperty *property, QtProperty *afterProperty)
{
    if (!property || m_topLevelItems.contains(property))
        return nullptr;
    int index = 0;
    if (afterProperty) {
        index = m_topLevelProperties.indexOf(afterProperty) + 1;
        if (index == 0)
            return nullptr;
    }
    m_topLevelProperties.insert(index, property);
    return createItem(property, nullptr, afterProperty ? m_topLevelItems.value(afterProperty) : nullptr);
}

// Removes only the top-level place; items of the same property under parents stay.
void QtAbstractPropertyBrowser::removeProperty(QtProperty *property)
{
    QtBrowserItem *item = m_topLevelItems.value(property);
    if (!item)
        return;
    removeItem(item);
    m_topLevelProperties.removeOne(property);
}

// The factory is chosen by the property's manager. Null means there is no editor for this
// property.
QWidget *QtAbstractPropertyBrowser::createEditor(QtProperty *property, QWidget *parent)
{
    QtAbstractEditorFactoryBase *factory = m_factories.value(property->propertyManager());
    return factory ? factory->createEditor(property, parent) : nullptr;
}

void QtAbstractPropertyBrowser::watchFactory(QtAbstractPropertyManager *manager, QtAbstractEditorFactoryBase *factory)
{
    watchManager(manager);
    // One factory may serve several managers, but needs only one connection.
    if (m_watchedFactories.contains(factory))
        return;
    m_watchedFactories.insert(factory);
    connect(factory, SIGNAL(destroyed(QObject*)), this, SLOT(slotFactoryDestroyed(QObject*)));
}

void QtAbstractPropertyBrowser::watchManager(QtAbstractPropertyManager *manager)
{
    // A second set of connections would run each slot twice and, for example, create two items for
    // one inserted property.
    if (!manager || m_watchedManagers.contains(manager))
        return;
    m_watchedManagers.insert(manager);
    connect(manager, SIGNAL(propertyInserted(QtProperty*,QtProperty*,QtProperty*)), this,
            SLOT(slotPropertyInserted(QtProperty*,QtProperty*,QtProperty*)));
    connect(manager, SIGNAL(propertyRemoved(QtProperty*,QtProperty*)), this,
            SLOT(slotPropertyRemoved(QtProperty*,QtProperty*)));
    connect(manager, SIGNAL(propertyDestroyed(QtProperty*)), this, SLOT(slotPropertyDestroyed(QtProperty*)));
    connect(manager, SIGNAL(propertyChanged(QtProperty*)), this, SLOT(slotPropertyDataChanged(QtProperty*)));
    connect(manager, SIGNAL(destroyed(QObject*)), this, SLOT(slotManagerDestroyed(QObject*)));
}

// Creates the item and, recursively, those of its sub-properties. A null after means the first
// place among the parent's children; a null parent means top level, where m_topLevelProperties
// holds the order.
QtBrowserItem *QtAbstractPropertyBrowser::createItem(QtProperty *property, QtBrowserItem *parent, QtBrowserItem *after)
{
    auto *item = new QtBrowserItem(this, property, parent);
    if (parent)
        parent->m_children.insert(after ? parent->m_children.indexOf(after) + 1 : 0, item);
    else
        m_topLevelItems.insert(property, item);
    // Registering the item and watching its manager come before itemInserted, so the subclass is
    // handed an item that items() already finds.
    m_items[property].append(item);
    watchManager(property->propertyManager());

    itemInserted(item, after);

    // Sub-properties follow their parent, each behind the one before it.
    QtBrowserItem *previous = nullptr;
    const QList<QtProperty *> subs = property->subProperties();
    for (QtProperty *sub : subs)
        previous = createItem(sub, item, previous);
    return item;
}

void QtAbstractPropertyBrowser::removeItem(QtBrowserItem *item)
{
    // Children go first, last to first, so the subclass never sees an item
    // removed while it still has shown children.
    const QList<QtBrowserItem *> children = item->m_children;
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        removeItem(*it);

    // Done while the item still exists; otherwise currentItem() would go on returning a deleted
    // item.
    if (item == m_currentItem)
        setCurrentItem(nullptr);

    // The item is still linked to its parent and listed in m_items here, so the subclass can use
    // both. It is deleted only at the end.
    itemRemoved(item);

    if (QtBrowserItem *parent = item->m_parent)
        parent->m_children.removeOne(item);
    else
        m_topLevelItems.remove(item->m_property);
    QList<QtBrowserItem *> &shown = m_items[item->m_property];
    shown.removeOne(item);
    // Empty lists are dropped so that m_items keeps no key for a property that may be about to be
    // deleted.
    if (shown.isEmpty())
        m_items.remove(item->m_property);
    delete item;
}

void QtAbstractPropertyBrowser::slotPropertyInserted(QtProperty *property, QtProperty *parent, QtProperty *after)
{
    // Copied because createItem changes m_items. The copy stays complete: a parent cannot sit
    // below its own sub-property, so the loop adds no further item for it.
    const QList<QtBrowserItem *> parentItems = m_items.value(parent);
    for (QtBrowserItem *parentItem : parentItems) {
        // Each parent item has its own child items, so the predecessor must be looked up anew for
        // each one.
        QtBrowserItem *afterItem = nullptr;
        if (after) {
            for (QtBrowserItem *child : qAsConst(parentItem->m_children)) {
                if (child->m_property == after) {
                    afterItem = child;
                    break;
                }
            }
        }
        createItem(property, parentItem, afterItem);
    }
}

void QtAbstractPropertyBrowser::slotPropertyRemoved(QtProperty *property, QtProperty *parent)
{
    // The copied pointers stay valid during the loop: the removed subtree cannot hold another item
    // of the parent, since the property tree has no loops.
    const QList<QtBrowserItem *> parentItems = m_items.value(parent);
    for (QtBrowserItem *parentItem : parentItems) {
        const QList<QtBrowserItem *> children = parentItem->m_children;
        for (QtBrowserItem *child : children) {
            if (child->m_property == property) {
                removeItem(child);
                // A property occurs at most once under one parent, so the search can stop.
                break;
            }
        }
    }
}

void QtAbstractPropertyBrowser::slotPropertyDestroyed(QtProperty *property)
{
    // Only a top-level place can be left, as the property's destructor has already reported it
    // removed from its parents.
    removeProperty(property);
}

void QtAbstractPropertyBrowser::slotPropertyDataChanged(QtProperty *property)
{
    const QList<QtBrowserItem *> shown = m_items.value(property);
    for (QtBrowserItem *item : shown)
        itemChanged(item);
}

void QtAbstractPropertyBrowser::slotManagerDestroyed(QObject *manager)
{
    // Past the manager's destructor: only its address is left to compare.
    for (auto it = m_watchedManagers.begin(); it != m_watchedManagers.end(); ++it) {
        if (static_cast<QObject *>(*it) == manager) {
            // The entry goes by address alone. If it stayed, a new manager allocated at the same
            // address would pick up the old factory.
            m_factories.remove(*it);
            m_watchedManagers.erase(it);
            // The iterator is invalid after erase, and the set holds a manager only once.
            return;
        }
    }
}

void QtAbstractPropertyBrowser::slotFactoryDestroyed(QObject *factory)
{
    // Several managers may map to this factory, so the whole map is searched. Afterwards
    // createEditor returns null for their properties instead of calling a deleted factory.
    for (auto it = m_factories.begin(); it != m_factories.end();) {
        if (static_cast<QObject *>(it.value()) == factory)
            it = m_factories.erase(it);
        else
            ++it;
    }
    for (auto it = m_watchedFactories.begin(); it != m_watchedFactories.end(); ++it) {
        if (static_cast<QObject *>(*it) == factory) {
            m_watchedFactories.erase(it);
            return;
        }
    }
}
