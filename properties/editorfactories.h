/*
 * Pairs property managers with editor widgets, with the shared work in one class template and only
 * construction and slots left to the subclasses. createEditor registers a new editor, fills it
 * from the manager and then connects it. From there the manager's valueChanged runs through
 * slotPropertyChanged to a push over the registered editors, and an editor's valueChanged runs
 * through slotSetValue, where sender() leads to the property. Both directions depend on the
 * registry holding just the living editors: destroyed signals take out the dead ones, and the
 * factory's destructor deletes the rest.
 */
#pragma once
// The editor factories of the panel's rows: each creates the editor widgets
// of one manager's properties and keeps them and the manager in step. A user
// change goes editor -> manager; a changed stored value goes back to every
// editor of the property with the editor's signals blocked, so no editor
// echoes a value it is shown.

#include "properties/browser/qtpropertybrowser.h"
#include "properties/propertymanagers.h"

#include <QList>
#include <QMap>
#include <QVariant>

class QWidget;

// The editors a factory made, per property in creation order.
class EditorRegistry
{
public:
    // Call once per new editor: a second call would list it twice, and remove takes out one entry
    // only.
    void add(QtProperty *property, QWidget *editor);
    void remove(QObject *editor);
    // Null for an unknown or null editor, which editorChanged takes as its sign to do nothing.
    QtProperty *propertyOf(QObject *editor) const;
    // Shows value in every editor of property, each with its signals blocked.
    template <class Editor>
    void push(QtProperty *property, const QVariant &value) const
    {
        // Looping over a copy keeps the iteration steady if a setValue leads to another editor
        // being added. A property without editors gives an empty list.
        const QList<QWidget *> editors = m_editors.value(property);
        for (QWidget *w : editors) {
            // The cast is unchecked, so one registry must hold editors of one type; createEditor
            // ensures it by adding only what newEditor returns.
            auto *editor = static_cast<Editor *>(w);
            // The old state is put back instead of false, so an editor already blocked from
            // outside stays blocked. Signals of its child widgets are not stopped and still run
            // its inner slots.
            const bool wasBlocked = editor->blockSignals(true);
            editor->setValue(value);
            editor->blockSignals(wasBlocked);
        }
    }
    // Deletes the editors that still exist, without being told about it.
    void deleteAll(QObject *listener);

private:
    // A property has an entry only while it has an editor; remove erases the entry with the last
    // one.
    QMap<QtProperty *, QList<QWidget *>> m_editors;
    // The reverse of m_editors, keyed by QObject because sender() and destroyed hand over no more
    // than that. Both maps must change together.
    QMap<QObject *, QtProperty *> m_properties;
};

// The behaviour every pair shares; the Q_OBJECT subclasses below add the
// slots (moc takes no template) and the editor's construction.
template <class Manager, class Editor>
class RecordEditorFactory : public QtAbstractEditorFactory<Manager>
{
public:
    explicit RecordEditorFactory(QObject *parent) : QtAbstractEditorFactory<Manager>(parent) {}
    // The subclass and its slots are already gone here, so deleteAll cuts the connections before
    // each delete. Editors that a layout has given a parent are deleted too; a QObject leaves its
    // parent when it dies.
    ~RecordEditorFactory() override { m_registry.deleteAll(this); }

    using QtAbstractEditorFactory<Manager>::createEditor;

protected:
    // Must return a fresh widget on each call, because the registry tracks and deletes each one
    // singly.
    virtual Editor *newEditor() const = 0;

    void connectPropertyManager(Manager *manager) override
    {
        // Qt matches these names as text at run time against the subclass's meta-object. A
        // subclass without a slot of exactly this signature still compiles, but Qt only prints a
        // warning and its editors do not follow the manager.
        QObject::connect(manager, SIGNAL(valueChanged(QtProperty*,QVariant)), this,
                         SLOT(slotPropertyChanged(QtProperty*,QVariant)));
    }

    void disconnectPropertyManager(Manager *manager) override
    {
        // Must name the same signal and slot as the connect, or the link stays. Editors already
        // made are kept and just hear of no more changes.
        QObject::disconnect(manager, SIGNAL(valueChanged(QtProperty*,QVariant)), this,
                            SLOT(slotPropertyChanged(QtProperty*,QVariant)));
    }

    QWidget *createEditor(Manager *manager, QtProperty *property, QWidget *) override
    {
        // Made without a parent: the browser's layout gives it one.
        Editor *editor = newEditor();
        m_registry.add(property, editor);
        // Not connected yet, so what the first value sets off reaches no one.
        editor->setValue(manager->storedValue(property));
        QObject::connect(editor, SIGNAL(valueChanged(QVariant)), this, SLOT(slotSetValue(QVariant)));
        // Without this, a widget deleted along with its parent would stay registered, and the next
        // push would call setValue on freed memory.
        QObject::connect(editor, SIGNAL(destroyed(QObject*)), this, SLOT(slotEditorDestroyed(QObject*)));
        return editor;
    }

    void propertyChanged(QtProperty *property, const QVariant &value)
    {
        m_registry.push<Editor>(property, value);
    }

    // With editors A and B on one property, a change in A finds the property by A's address and
    // goes to the manager. If the manager reports it, the push shows it in both with signals
    // blocked, and the round ends there.
    void editorChanged(QObject *editor, const QVariant &value)
    {
        QtProperty *property = m_registry.propertyOf(editor);
        if (!property)
            return;
        // The this-> is needed because propertyManager comes from a base class that depends on the
        // template argument, where a bare name is not looked up. A null manager drops the change.
        if (Manager *manager = this->propertyManager(property))
            manager->setValue(property, value);
    }

    void editorDestroyed(QObject *editor) { m_registry.remove(editor); }

private:
    // Does not delete its editors when it is destroyed itself; that is left to the factory's
    // destructor.
    EditorRegistry m_registry;
};

#include "properties/editors/rotationslider.h"
#include "properties/editors/rotationcenterwidget.h"
#include "properties/editors/locationsize.h"
#include "properties/editors/lxtypebutton.h"
#include "properties/editors/lxaligment.h"
#include "properties/editors/lxpromptname.h"
#include "properties/editors/lxcombobox.h"
#include "properties/editors/lxdoublespinbox.h"
#include "properties/editors/lxlineedit.h"
#include "properties/editors/lxcheckbox.h"
#include "properties/editors/contentwidget.h"
#include "properties/editors/imagecontent.h"
#include "properties/editors/richtextcontent.h"

// The pattern for a new pair: Q_OBJECT, a newEditor override, and the three slots under exactly
// these names, each forwarding to the template's method.
class RtSliderFactory : public RecordEditorFactory<RtSliderProperMananger, RotationSlider>
{
    Q_OBJECT
public:
    explicit RtSliderFactory(QObject *parent = nullptr) : RecordEditorFactory(parent) {}

protected:
    RotationSlider *newEditor() const override { return new RotationSlider(nullptr); }

private slots:
    void slotPropertyChanged(QtProperty *property, const QVariant &value) { propertyChanged(property, value); }
    // sender() is set only while a signal is being delivered. In a plain call it is null, no
    // property is found and the value is dropped.
    void slotSetValue(const QVariant &value) { editorChanged(sender(), value); }
    void slotEditorDestroyed(QObject *object) { editorDestroyed(object); }
};

class RotationCenterFactory : public RecordEditorFactory<RcWidgetPropertyManager, RotationCenterWidget>
{
    Q_OBJECT
public:
    explicit RotationCenterFactory(QObject *parent = nullptr) : RecordEditorFactory(parent) {}

protected:
    RotationCenterWidget *newEditor() const override { return new RotationCenterWidget(nullptr); }

private slots:
    void slotPropertyChanged(QtProperty *property, const QVariant &value) { propertyChanged(property, value); }
    void slotSetValue(const QVariant &value) { editorChanged(sender(), value); }
    void slotEditorDestroyed(QObject *object) { editorDestroyed(object); }
};

class LocationSizeFactory : public RecordEditorFactory<LocationSizeProperMananger, LocationSize>
{
    Q_OBJECT
public:
    explicit LocationSizeFactory(QObject *parent = nullptr) : RecordEditorFactory(parent) {}

protected:
    LocationSize *newEditor() const override { return new LocationSize(nullptr); }

private slots:
    void slotPropertyChanged(QtProperty *property, const QVariant &value) { propertyChanged(property, value); }
    void slotSetValue(const QVariant &value) { editorChanged(sender(), value); }
    void slotEditorDestroyed(QObject *object) { editorDestroyed(object); }
};

class LXTypeButtonFactory : public RecordEditorFactory<LXTypeButtonProperMananger, LXTypeButton>
{
    Q_OBJECT
public:
    explicit LXTypeButtonFactory(QObject *parent = nullptr) : RecordEditorFactory(parent) {}

protected:
    LXTypeButton *newEditor() const override { return new LXTypeButton(tr("Type"), nullptr); }

private slots:
    void slotPropertyChanged(QtProperty *property, const QVariant &value) { propertyChanged(property, value); }
    void slotSetValue(const QVariant &value) { editorChanged(sender(), value); }
    void slotEditorDestroyed(QObject *object) { editorDestroyed(object); }
};

class LXAligmentFactory : public RecordEditorFactory<LXAligmentProperMananger, LXAligment>
{
    Q_OBJECT
public:
    explicit LXAligmentFactory(QObject *parent = nullptr) : RecordEditorFactory(parent) {}

protected:
    LXAligment *newEditor() const override { return new LXAligment(tr("Align Mode"), nullptr); }

private slots:
    void slotPropertyChanged(QtProperty *property, const QVariant &value) { propertyChanged(property, value); }
    void slotSetValue(const QVariant &value) { editorChanged(sender(), value); }
    void slotEditorDestroyed(QObject *object) { editorDestroyed(object); }
};

class LXPromptNameFactory : public RecordEditorFactory<LXPromptNameProperMananger, LXPromptName>
{
    Q_OBJECT
public:
    explicit LXPromptNameFactory(QObject *parent = nullptr) : RecordEditorFactory(parent) {}

protected:
    // The same source text as in LXAligmentFactory, but tr() looks it up under this class's name,
    // so it needs its own translation entry.
    LXPromptName *newEditor() const override { return new LXPromptName(tr("Align Mode"), nullptr); }

private slots:
    void slotPropertyChanged(QtProperty *property, const QVariant &value) { propertyChanged(property, value); }
    void slotSetValue(const QVariant &value) { editorChanged(sender(), value); }
    void slotEditorDestroyed(QObject *object) { editorDestroyed(object); }
};

class LXComboboxFactory : public RecordEditorFactory<LXComboboxProperMananger, LXComboBox>
{
    Q_OBJECT
public:
    explicit LXComboboxFactory(QObject *parent = nullptr) : RecordEditorFactory(parent) {}

protected:
    LXComboBox *newEditor() const override { return new LXComboBox(tr("Align Mode"), nullptr); }

private slots:
    void slotPropertyChanged(QtProperty *property, const QVariant &value) { propertyChanged(property, value); }
    void slotSetValue(const QVariant &value) { editorChanged(sender(), value); }
    void slotEditorDestroyed(QObject *object) { editorDestroyed(object); }
};

class LXDoubleSpinBoxFactory : public RecordEditorFactory<LXDoubleSpinBoxProperMananger, LXDoubleSpinBox>
{
    Q_OBJECT
public:
    explicit LXDoubleSpinBoxFactory(QObject *parent = nullptr) : RecordEditorFactory(parent) {}

protected:
    LXDoubleSpinBox *newEditor() const override { return new LXDoubleSpinBox(tr("Align Mode"), nullptr); }

private slots:
    void slotPropertyChanged(QtProperty *property, const QVariant &value) { propertyChanged(property, value); }
    void slotSetValue(const QVariant &value) { editorChanged(sender(), value); }
    void slotEditorDestroyed(QObject *object) { editorDestroyed(object); }
};

class LXLineEditFactory : public RecordEditorFactory<LXLineEditProperMananger, LXLineEdit>
{
    Q_OBJECT
public:
    explicit LXLineEditFactory(QObject *parent = nullptr) : RecordEditorFactory(parent) {}

protected:
    LXLineEdit *newEditor() const override { return new LXLineEdit(tr("Align Mode"), nullptr); }

private slots:
    void slotPropertyChanged(QtProperty *property, const QVariant &value) { propertyChanged(property, value); }
    void slotSetValue(const QVariant &value) { editorChanged(sender(), value); }
    void slotEditorDestroyed(QObject *object) { editorDestroyed(object); }
};

class LXCheckBoxFactory : public RecordEditorFactory<LXCheckBoxProperMananger, LXCheckBox>
{
    Q_OBJECT
public:
    explicit LXCheckBoxFactory(QObject *parent = nullptr) : RecordEditorFactory(parent) {}

protected:
    LXCheckBox *newEditor() const override { return new LXCheckBox(tr("Align Mode"), nullptr); }

private slots:
    void slotPropertyChanged(QtProperty *property, const QVariant &value) { propertyChanged(property, value); }
    void slotSetValue(const QVariant &value) { editorChanged(sender(), value); }
    void slotEditorDestroyed(QObject *object) { editorDestroyed(object); }
};

class ContentWidgetFactory : public RecordEditorFactory<ContentWidgetProperMananger, ContentWidget>
{
    Q_OBJECT
public:
    explicit ContentWidgetFactory(QObject *parent = nullptr) : RecordEditorFactory(parent) {}

protected:
    // The caption has no effect, as ContentWidget's constructor leaves its first parameter
    // unnamed.
    ContentWidget *newEditor() const override { return new ContentWidget(tr("Align Mode"), nullptr); }

private slots:
    // Here the push depends on the blocking: refilling the rows selects one, which sets the text
    // edit, whose textChanged ends in another valueChanged from the widget.
    void slotPropertyChanged(QtProperty *property, const QVariant &value) { propertyChanged(property, value); }
    // The value is the whole ContentStruct, sent on each change of the text, so this runs per
    // keystroke.
    void slotSetValue(const QVariant &value) { editorChanged(sender(), value); }
    void slotEditorDestroyed(QObject *object) { editorDestroyed(object); }
};

class ImageContenFactory : public RecordEditorFactory<ImageContenFactoryManager, ImageContent>
{
    Q_OBJECT
public:
    explicit ImageContenFactory(QObject *parent = nullptr) : RecordEditorFactory(parent) {}

protected:
    // The caption lasts only until createEditor calls setValue, which puts the record's name on
    // the button.
    ImageContent *newEditor() const override { return new ImageContent(tr("Align Mode"), nullptr); }

private slots:
    void slotPropertyChanged(QtProperty *property, const QVariant &value) { propertyChanged(property, value); }
    void slotSetValue(const QVariant &value) { editorChanged(sender(), value); }
    void slotEditorDestroyed(QObject *object) { editorDestroyed(object); }
};

class RichTextContentFactory : public RecordEditorFactory<RichTextContentFactoryManager, RichTextContent>
{
    Q_OBJECT
public:
    explicit RichTextContentFactory(QObject *parent = nullptr) : RecordEditorFactory(parent) {}

protected:
    RichTextContent *newEditor() const override { return new RichTextContent(tr("Align Mode"), nullptr); }

private slots:
    void slotPropertyChanged(QtProperty *property, const QVariant &value) { propertyChanged(property, value); }
    void slotSetValue(const QVariant &value) { editorChanged(sender(), value); }
    void slotEditorDestroyed(QObject *object) { editorDestroyed(object); }
};
