// The manager/factory pairs that bind panel records to editor widgets: what a
// manager reports, and how values travel between a manager and its editors.
#include "properties/editorfactories.h"

#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {
LineEditStruct lineRecord(const QString &text)
{
    LineEditStruct r;
    r.name = QStringLiteral("Repeat");
    r.text = text;
    r.enabled = true;
    return r;
}

QLineEdit *fieldOf(QWidget *editor)
{
    return editor->findChild<QLineEdit *>();
}

// Types into an editor's field as a user would.
void type(QWidget *editor, const QString &text)
{
    QLineEdit *field = fieldOf(editor);
    field->selectAll();
    QTest::keyClicks(field, text);
}

// One manager with its factory bound, and one property.
struct Pair
{
    LXLineEditProperMananger manager;
    LXLineEditFactory *factory = new LXLineEditFactory;
    QtProperty *property = nullptr;
    Pair()
    {
        factory->addPropertyManager(&manager);
        property = manager.addProperty(QStringLiteral("repeat"));
    }
    ~Pair() { delete factory; }
};
}

class TestEditorBindings : public QObject
{
    Q_OBJECT

private slots:
    void initialValue();
    void equalValueIsNoChange();
    void unknownPropertyIgnored();
    void changeOrder();
    void userEditReachesOtherEditorsWithoutEcho();
    void destroyedEditorIsForgotten();
    void factoryDeletesItsEditors();
    void disconnectedManagerReachesNoEditor();
};

void TestEditorBindings::initialValue()
{
    Pair p;
    QCOMPARE(p.manager.storedValue(p.property), QVariant(0));
    QWidget *editor = p.factory->createEditor(p.property, nullptr);
    QVERIFY(qobject_cast<LXLineEdit *>(editor));
    // A property without a record yet shows the default record.
    QVERIFY(fieldOf(editor)->text().isEmpty());
    QVERIFY(!fieldOf(editor)->isEnabled());
}

void TestEditorBindings::equalValueIsNoChange()
{
    Pair p;
    p.manager.setValue(p.property, QVariant::fromValue(lineRecord(QStringLiteral("1"))));
    QWidget *editor = p.factory->createEditor(p.property, nullptr);
    QSignalSpy changed(&p.manager, &QtAbstractPropertyManager::propertyChanged);
    QSignalSpy values(&p.manager, &RecordPropertyManager::valueChanged);
    fieldOf(editor)->setText(QStringLiteral("left alone"));

    p.manager.setValue(p.property, p.manager.storedValue(p.property));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(values.count(), 0);
    QCOMPARE(fieldOf(editor)->text(), QStringLiteral("left alone"));

    // A record built anew with the same fields counts as a change.
    p.manager.setValue(p.property, QVariant::fromValue(lineRecord(QStringLiteral("1"))));
    QCOMPARE(values.count(), 1);
}

void TestEditorBindings::unknownPropertyIgnored()
{
    Pair p;
    LXLineEditProperMananger other;
    QtProperty *foreign = other.addProperty(QStringLiteral("foreign"));
    QSignalSpy values(&p.manager, &RecordPropertyManager::valueChanged);
    p.manager.setValue(foreign, QVariant::fromValue(lineRecord(QStringLiteral("x"))));
    p.manager.setValue(nullptr, QVariant(1));
    QCOMPARE(values.count(), 0);
    QVERIFY(!p.manager.storedValue(foreign).isValid());
    QCOMPARE(other.storedValue(foreign), QVariant(0));
}

void TestEditorBindings::changeOrder()
{
    // propertyChanged first (the browser refreshes the row), then
    // valueChanged; the factory's editors are updated before a slot connected
    // after the factory runs.
    Pair p;
    QWidget *editor = p.factory->createEditor(p.property, nullptr);
    QStringList order;
    connect(&p.manager, &QtAbstractPropertyManager::propertyChanged, this, [&] { order << "propertyChanged"; });
    connect(&p.manager, &RecordPropertyManager::valueChanged, this,
            [&](QtProperty *, const QVariant &v) { order << "valueChanged " + fieldOf(editor)->text() + " " + v.value<LineEditStruct>().text; });
    p.manager.setValue(p.property, QVariant::fromValue(lineRecord(QStringLiteral("7"))));
    QCOMPARE(order, (QStringList{"propertyChanged", "valueChanged 7 7"}));
}

void TestEditorBindings::userEditReachesOtherEditorsWithoutEcho()
{
    Pair p;
    p.manager.setValue(p.property, QVariant::fromValue(lineRecord(QStringLiteral("1"))));
    QWidget *first = p.factory->createEditor(p.property, nullptr);
    QWidget *second = p.factory->createEditor(p.property, nullptr);
    QSignalSpy firstSent(first, SIGNAL(valueChanged(QVariant)));
    QSignalSpy secondSent(second, SIGNAL(valueChanged(QVariant)));
    QSignalSpy values(&p.manager, &RecordPropertyManager::valueChanged);

    type(first, QStringLiteral("42"));
    QCOMPARE(firstSent.count(), 2); // one per keystroke
    QCOMPARE(values.count(), 2);
    QCOMPARE(values.last().at(1).value<LineEditStruct>().text, QStringLiteral("42"));
    QCOMPARE(fieldOf(second)->text(), QStringLiteral("42"));
    QCOMPARE(secondSent.count(), 0); // shown with its signals blocked
    QCOMPARE(p.manager.storedValue(p.property).value<LineEditStruct>().text, QStringLiteral("42"));
}

void TestEditorBindings::destroyedEditorIsForgotten()
{
    Pair p;
    QPointer<QWidget> first = p.factory->createEditor(p.property, nullptr);
    QWidget *second = p.factory->createEditor(p.property, nullptr);
    delete first;
    p.manager.setValue(p.property, QVariant::fromValue(lineRecord(QStringLiteral("5"))));
    QCOMPARE(fieldOf(second)->text(), QStringLiteral("5"));
    delete second;
    // No editor left: a change reaches no one and nothing breaks.
    p.manager.setValue(p.property, QVariant::fromValue(lineRecord(QStringLiteral("6"))));
}

void TestEditorBindings::factoryDeletesItsEditors()
{
    LXLineEditProperMananger manager;
    auto *factory = new LXLineEditFactory;
    factory->addPropertyManager(&manager);
    QtProperty *property = manager.addProperty(QStringLiteral("repeat"));
    QPointer<QWidget> kept = factory->createEditor(property, nullptr);
    QPointer<QWidget> gone = factory->createEditor(property, nullptr);
    delete gone;
    delete factory;
    QVERIFY(!kept);
    // The manager no longer feeds a factory.
    manager.setValue(property, QVariant::fromValue(lineRecord(QStringLiteral("1"))));
}

void TestEditorBindings::disconnectedManagerReachesNoEditor()
{
    Pair p;
    QWidget *editor = p.factory->createEditor(p.property, nullptr);
    p.factory->removePropertyManager(&p.manager);
    p.manager.setValue(p.property, QVariant::fromValue(lineRecord(QStringLiteral("9"))));
    QVERIFY(fieldOf(editor)->text().isEmpty());
    // Nor does the editor reach the manager any more.
    type(editor, QStringLiteral("3"));
    QCOMPARE(p.manager.storedValue(p.property).value<LineEditStruct>().text, QStringLiteral("9"));
    delete editor;
}

QTEST_MAIN(TestEditorBindings)
#include "tst_editorbindings.moc"
