#pragma once
// The property-browser framework the panel is built on: properties and the
// managers that own them, editor factories bound to managers, and the
// abstract browser that shows properties as a tree of browser items.
//
// Ownership: a manager owns the properties it created and deletes them in
// clear() and in its destructor. A property does not own its sub-properties;
// deleting a property reports it removed from every parent, then destroyed,
// and leaves its sub-properties detached. Browser items are made and deleted
// by their browser only. A browser owns neither properties, managers nor
// factories; a factory forgets a manager that is destroyed.

#include <QIcon>
#include <QLineEdit>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QWidget>

class QtAbstractPropertyManager;
class QtAbstractPropertyBrowser;

class QtProperty
{
public:
    virtual ~QtProperty();

    QList<QtProperty *> subProperties() const;
    QtAbstractPropertyManager *propertyManager() const;

    QString toolTip() const;
    QString statusTip() const;
    QString whatsThis() const;
    QString propertyName() const;
    bool isEnabled() const;
    bool isModified() const;

    bool hasValue() const;
    QIcon valueIcon() const;
    QString valueText() const;
    QString displayText() const;

    void setToolTip(const QString &text);
    void setStatusTip(const QString &text);
    void setWhatsThis(const QString &text);
    void setPropertyName(const QString &text);
    void setEnabled(bool enable);
    void setModified(bool modified);

    void addSubProperty(QtProperty *property);
    void insertSubProperty(QtProperty *property, QtProperty *afterProperty);
    void removeSubProperty(QtProperty *property);

protected:
    explicit QtProperty(QtAbstractPropertyManager *manager);
    void propertyChanged();

private:
    friend class QtAbstractPropertyManager;
    Q_DISABLE_COPY(QtProperty)

    bool containsOrIs(const QtProperty *property) const;

    QtAbstractPropertyManager *m_manager;
    QList<QtProperty *> m_subProperties;
    QList<QtProperty *> m_parents; // a property may sit under several parents
    QString m_name;
    QString m_toolTip;
    QString m_statusTip;
    QString m_whatsThis;
    bool m_enabled = true;
    bool m_modified = false;
};

class QtAbstractPropertyManager : public QObject
{
    Q_OBJECT

public:
    explicit QtAbstractPropertyManager(QObject *parent = nullptr);
    ~QtAbstractPropertyManager() override;

    QSet<QtProperty *> properties() const;
    void clear() const;

    QtProperty *addProperty(const QString &name = QString());

signals:
    void propertyInserted(QtProperty *newProperty, QtProperty *parentProperty, QtProperty *precedingProperty);
    void propertyChanged(QtProperty *property);
    void propertyRemoved(QtProperty *property, QtProperty *parent);
    void propertyDestroyed(QtProperty *property);

protected:
    virtual bool hasValue(const QtProperty *property) const;
    virtual QIcon valueIcon(const QtProperty *property) const;
    virtual QString valueText(const QtProperty *property) const;
    virtual QString displayText(const QtProperty *property) const;
    virtual QLineEdit::EchoMode echoMode(const QtProperty *property) const;
    virtual void initializeProperty(QtProperty *property) = 0;
    virtual void uninitializeProperty(QtProperty *property);
    virtual QtProperty *createProperty();

private:
    friend class QtProperty;
    void forgetProperty(QtProperty *property);

    // In creation order, so clear() deletes the oldest first.
    QList<QtProperty *> m_properties;
};

// A manager of value-less properties that only group other properties.
class QtGroupPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT

public:
    explicit QtGroupPropertyManager(QObject *parent = nullptr);
    ~QtGroupPropertyManager() override;

protected:
    bool hasValue(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;
};

class QtAbstractEditorFactoryBase : public QObject
{
    Q_OBJECT

public:
    virtual QWidget *createEditor(QtProperty *property, QWidget *parent) = 0;

protected:
    explicit QtAbstractEditorFactoryBase(QObject *parent = nullptr);

    virtual void breakConnection(QtAbstractPropertyManager *manager) = 0;

protected slots:
    virtual void managerDestroyed(QObject *manager) = 0;

    friend class QtAbstractPropertyBrowser;
};

// The editor factory of one manager class. moc does not take templates, so
// each concrete factory is a Q_OBJECT subclass of this template.
template <class PropertyManager>
class QtAbstractEditorFactory : public QtAbstractEditorFactoryBase
{
public:
    explicit QtAbstractEditorFactory(QObject *parent) : QtAbstractEditorFactoryBase(parent) {}

    QWidget *createEditor(QtProperty *property, QWidget *parent) override
    {
        for (PropertyManager *manager : qAsConst(m_managers)) {
            if (manager == property->propertyManager())
                return createEditor(manager, property, parent);
        }
        return nullptr;
    }

    void addPropertyManager(PropertyManager *manager)
    {
        if (!manager || m_managers.contains(manager))
            return;
        m_managers.insert(manager);
        connectPropertyManager(manager);
        connect(manager, SIGNAL(destroyed(QObject*)), this, SLOT(managerDestroyed(QObject*)));
    }

    void removePropertyManager(PropertyManager *manager)
    {
        if (!m_managers.contains(manager))
            return;
        disconnect(manager, SIGNAL(destroyed(QObject*)), this, SLOT(managerDestroyed(QObject*)));
        disconnectPropertyManager(manager);
        m_managers.remove(manager);
    }

    QSet<PropertyManager *> propertyManagers() const { return m_managers; }

    PropertyManager *propertyManager(QtProperty *property) const
    {
        QtAbstractPropertyManager *owner = property ? property->propertyManager() : nullptr;
        for (PropertyManager *manager : m_managers) {
            if (manager == owner)
                return manager;
        }
        return nullptr;
    }

protected:
    virtual void connectPropertyManager(PropertyManager *manager) = 0;
    virtual QWidget *createEditor(PropertyManager *manager, QtProperty *property, QWidget *parent) = 0;
    virtual void disconnectPropertyManager(PropertyManager *manager) = 0;

    void managerDestroyed(QObject *manager) override
    {
        // The manager is past its own destructor: compare addresses only.
        for (PropertyManager *m : qAsConst(m_managers)) {
            if (static_cast<QObject *>(m) == manager) {
                m_managers.remove(m);
                return;
            }
        }
    }

private:
    void breakConnection(QtAbstractPropertyManager *manager) override
    {
        for (PropertyManager *m : qAsConst(m_managers)) {
            if (m == manager) {
                removePropertyManager(m);
                return;
            }
        }
    }

    QSet<PropertyManager *> m_managers;
};

// One place where a property is shown in a browser: the same property under
// two parents has two items.
class QtBrowserItem
{
public:
    QtProperty *property() const;
    QtBrowserItem *parent() const;
    QList<QtBrowserItem *> children() const;
    QtAbstractPropertyBrowser *browser() const;

private:
    friend class QtAbstractPropertyBrowser;
    QtBrowserItem(QtAbstractPropertyBrowser *browser, QtProperty *property, QtBrowserItem *parent);
    ~QtBrowserItem();
    Q_DISABLE_COPY(QtBrowserItem)

    QtAbstractPropertyBrowser *m_browser;
    QtProperty *m_property;
    QtBrowserItem *m_parent;
    QList<QtBrowserItem *> m_children;
};

class QtAbstractPropertyBrowser : public QWidget
{
    Q_OBJECT

public:
    explicit QtAbstractPropertyBrowser(QWidget *parent = nullptr);
    ~QtAbstractPropertyBrowser() override;

    QList<QtProperty *> properties() const;
    QList<QtBrowserItem *> items(QtProperty *property) const;
    QtBrowserItem *topLevelItem(QtProperty *property) const;
    QList<QtBrowserItem *> topLevelItems() const;
    void clear();

    template <class PropertyManager>
    void setFactoryForManager(PropertyManager *manager, QtAbstractEditorFactory<PropertyManager> *factory)
    {
        if (!manager || !factory)
            return;
        unsetFactoryForManager(manager);
        m_factories.insert(manager, factory);
        factory->addPropertyManager(manager);
        watchFactory(manager, factory);
    }

    void unsetFactoryForManager(QtAbstractPropertyManager *manager);

    QtBrowserItem *currentItem() const;
    void setCurrentItem(QtBrowserItem *item);

signals:
    void currentItemChanged(QtBrowserItem *item);

public slots:
    QtBrowserItem *addProperty(QtProperty *property);
    QtBrowserItem *insertProperty(QtProperty *property, QtProperty *afterProperty);
    void removeProperty(QtProperty *property);

protected:
    virtual void itemInserted(QtBrowserItem *item, QtBrowserItem *afterItem) = 0;
    virtual void itemRemoved(QtBrowserItem *item) = 0;
    virtual void itemChanged(QtBrowserItem *item) = 0;
    virtual QWidget *createEditor(QtProperty *property, QWidget *parent);

private slots:
    void slotPropertyInserted(QtProperty *property, QtProperty *parent, QtProperty *after);
    void slotPropertyRemoved(QtProperty *property, QtProperty *parent);
    void slotPropertyDestroyed(QtProperty *property);
    void slotPropertyDataChanged(QtProperty *property);
    void slotManagerDestroyed(QObject *manager);
    void slotFactoryDestroyed(QObject *factory);

private:
    void watchFactory(QtAbstractPropertyManager *manager, QtAbstractEditorFactoryBase *factory);
    void watchManager(QtAbstractPropertyManager *manager);
    QtBrowserItem *createItem(QtProperty *property, QtBrowserItem *parent, QtBrowserItem *after);
    void removeItem(QtBrowserItem *item);
    void freeItemTree(QtBrowserItem *item);

    QList<QtProperty *> m_topLevelProperties;
    QMap<QtProperty *, QtBrowserItem *> m_topLevelItems;
    QMap<QtProperty *, QList<QtBrowserItem *>> m_items;
    QMap<QtAbstractPropertyManager *, QtAbstractEditorFactoryBase *> m_factories;
    QSet<QtAbstractPropertyManager *> m_watchedManagers;
    QSet<QtAbstractEditorFactoryBase *> m_watchedFactories;
    QtBrowserItem *m_currentItem = nullptr;
};

// So the notifications can be queued and spied on.
Q_DECLARE_METATYPE(QtProperty *)
Q_DECLARE_METATYPE(QtBrowserItem *)
