// The panel against the life of documents and elements in the real window:
// closing a document while its panel is filled, switching tabs, deleting the
// selected elements. No panel may be left acting on an element that is gone;
// the suite's sanitizer build runs these for use after free.

#include <QApplication>
#include <QPointer>
#include <QStackedWidget>
#include <QUndoStack>
#include <QtTest>

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "canvas/stacking.h"
#include "canvas/undocommands.h"
#include "document/creationrecords.h"
#include "items/constants.h"
#include "items/rectitem.h"
#include "items/textitem.h"
#include "items/unitconversion.h"
#include "properties/itemmanager.h"
#include "properties/itemprowidget.h"
#include "properties/nullprowidget.h"
#include "properties/propertymanagers.h"
#include "properties/valuestructs.h"
#include "shell/centertabwidget.h"
#include "shell/centerwidget.h"
#include "shell/mainwidget.h"

namespace {

ItemProWidget *panel()
{
    return ItemManager::instance()->currentPanel;
}

RecordPropertyManager *managerOf(QtProperty *property)
{
    return static_cast<RecordPropertyManager *>(property->propertyManager());
}

// Types a font size into the current panel, as its combo box would send it;
// false when the panel has no font-size row.
bool typeFontSize(const QString &size)
{
    QtProperty *property = panel()->rowProperty(QStringLiteral("fontsize"));
    if (!property)
        return false;
    auto record = managerOf(property)->storedValue(property).value<ComboBoxStruct>();
    record.currentText = size;
    managerOf(property)->setValue(property, QVariant::fromValue(record));
    return true;
}

void settle()
{
    // Closed documents and replaced panels go at the next turn of the loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}

class TestPanelLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void closeDocumentWithFilledPanel();
    void switchTabsKeepsEditsInTheirDocument();
    void deleteSelectedElements();
    void backgroundSceneDoesNotTakeThePanel();

private:
    GraphicsScene *newDocument();
    TextItem *addText(GraphicsScene *scene, const QString &text);
    QWidget *shownPanel() const { return m_window->centerWidget()->propertyStack()->currentWidget(); }
    QWidget *emptyPanel() const { return m_window->centerWidget()->nullPropertyWidget(); }

    MainWidget *m_window = nullptr;
};

void TestPanelLifecycle::initTestCase()
{
    m_window = new MainWidget;
    g_mainWidget = m_window;
    m_window->resize(1400, 800);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestPanelLifecycle::cleanupTestCase()
{
    delete m_window;
    g_mainWidget = nullptr;
    settle();
}

void TestPanelLifecycle::init()
{
    QCOMPARE(m_window->centerWidget()->tabWidget()->count(), 1);
}

void TestPanelLifecycle::cleanup()
{
    CenterTabWidget *tabs = m_window->centerWidget()->tabWidget();
    while (tabs->count() > 1)
        m_window->removeDocumentTab(tabs->count() - 1);
    settle();
}

GraphicsScene *TestPanelLifecycle::newDocument()
{
    m_window->createLabelTab(0, PaperParams(), QString());
    return g_currentScene;
}

TextItem *TestPanelLifecycle::addText(GraphicsScene *scene, const QString &text)
{
    // Elements follow the relays of the scene that is current when they are built.
    GraphicsScene *previous = g_currentScene;
    g_currentScene = scene;
    TextItemParams record;
    record.w = UnitConversion::mmToPx(20);
    record.h = UnitConversion::mmToPx(6);
    record.text = QStringList{text};
    auto *element = new TextItem(scene->paperItem());
    element->applyItemParams(record, false);
    g_currentScene = previous;
    return element;
}

void TestPanelLifecycle::closeDocumentWithFilledPanel()
{
    GraphicsScene *scene = newDocument();
    TextItem *text = addText(scene, QStringLiteral("closing"));
    text->setSelected(true);
    QPointer<ItemProWidget> filled = panel();
    QCOMPARE(shownPanel(), filled.data());
    QVERIFY(typeFontSize("14"));

    QPointer<GraphicsScene> closed = scene;
    m_window->removeDocumentTab(m_window->centerWidget()->tabWidget()->currentIndex());
    settle();
    QVERIFY(closed.isNull());
    QVERIFY(g_currentScene == nullptr);

    // The panel that showed the freed element edits nothing and reads nothing
    // of it; refreshes and edits find no element and do no harm.
    QVERIFY(panel());
    BaseItem::refreshPanelRow(QStringLiteral("rect"));
    panel()->refreshProperty(QStringLiteral("fontsize"), {});
    typeFontSize("16");

    // A new document starts with the empty-selection panel, not the old rows.
    GraphicsScene *next = newDocument();
    QVERIFY(next);
    TextItem *other = addText(next, QStringLiteral("next"));
    other->setSelected(true);
    other->setSelected(false);
    QCOMPARE(shownPanel(), emptyPanel());
    QVERIFY(next->undoStack()->count() <= 1);
}

void TestPanelLifecycle::switchTabsKeepsEditsInTheirDocument()
{
    CenterTabWidget *tabs = m_window->centerWidget()->tabWidget();
    GraphicsScene *first = newDocument();
    const int firstTab = tabs->currentIndex();
    TextItem *firstText = addText(first, QStringLiteral("first"));
    GraphicsScene *second = newDocument();
    TextItem *secondText = addText(second, QStringLiteral("second"));

    tabs->setCurrentIndex(firstTab);
    QCOMPARE(g_currentScene, first);
    firstText->setSelected(true);
    QCOMPARE(shownPanel(), panel());

    // Switching tabs deselects and shows the empty panel.
    tabs->setCurrentIndex(firstTab + 1);
    QCOMPARE(g_currentScene, second);
    QVERIFY(!firstText->isSelected());
    QCOMPARE(shownPanel(), emptyPanel());

    secondText->setSelected(true);
    QCOMPARE(shownPanel(), panel());
    QVERIFY(typeFontSize("20"));
    QCOMPARE(secondText->fontsize(), 20.0);
    QCOMPARE(firstText->fontsize(), 9.0);
    QCOMPARE(second->undoStack()->count(), 1);
    QCOMPARE(first->undoStack()->count(), 0);

    // The other document goes; the panel of this one keeps working.
    QPointer<GraphicsScene> closed = first;
    m_window->removeDocumentTab(firstTab);
    settle();
    QVERIFY(closed.isNull());
    QCOMPARE(g_currentScene, second);
    secondText->setSelected(true);
    QVERIFY(typeFontSize("24"));
    QCOMPARE(secondText->fontsize(), 24.0);
    second->undoStack()->undo();
    second->undoStack()->undo();
    QCOMPARE(secondText->fontsize(), 9.0);
}

void TestPanelLifecycle::deleteSelectedElements()
{
    GraphicsScene *scene = newDocument();
    TextItem *a = addText(scene, QStringLiteral("a"));
    TextItem *b = addText(scene, QStringLiteral("b"));
    a->setSelected(true);
    b->setSelected(true);
    QVERIFY(typeFontSize("12"));
    QCOMPARE(scene->undoStack()->count(), 1);

    // Deleting takes the selected elements off the paper; the command owns them.
    QList<BaseItem *> doomed{a, b};
    QList<int> zValues;
    for (BaseItem *element : doomed)
        zValues << int(element->zValue());
    for (BaseItem *element : doomed)
        Stacking::takeOff(element);
    scene->undoStack()->push(new CutDeleteItemUndoCommand(doomed, zValues));
    QVERIFY(scene->selectedItems().isEmpty());
    QCOMPARE(shownPanel(), emptyPanel());

    // The hidden panel still gets refreshes, from the current (empty) selection.
    BaseItem::refreshPanelRow(QStringLiteral("rect"));
    typeFontSize("30");
    QCOMPARE(a->fontsize(), 12.0);

    // That edit reached no element but is still one (empty) undo step.
    QCOMPARE(scene->undoStack()->count(), 3);

    // Undo the empty edit and the delete, redo the delete, undo it again
    // and everything before it, then select and edit anew.
    scene->undoStack()->undo();
    scene->undoStack()->undo();
    QCOMPARE(a->parentItem(), scene->paperItem());
    QPointer<TextItem> guardA = a;
    scene->undoStack()->redo();
    QVERIFY(guardA);
    scene->undoStack()->undo();
    scene->undoStack()->undo();
    QCOMPARE(a->fontsize(), 9.0);
    a->setSelected(true);
    QVERIFY(typeFontSize("18"));
    BaseItem::refreshPanelRow(QStringLiteral("fontsize"));
    settle();

    // Freed with the document: the panel is left with nothing to act on.
    m_window->removeDocumentTab(m_window->centerWidget()->tabWidget()->currentIndex());
    settle();
    BaseItem::refreshPanelRow(QStringLiteral("fontsize"));
    typeFontSize("8");
}

void TestPanelLifecycle::backgroundSceneDoesNotTakeThePanel()
{
    CenterTabWidget *tabs = m_window->centerWidget()->tabWidget();
    GraphicsScene *background = newDocument();
    const int backgroundTab = tabs->currentIndex();
    TextItem *hidden = addText(background, QStringLiteral("hidden"));
    GraphicsScene *front = newDocument();
    TextItem *shown = addText(front, QStringLiteral("shown"));
    QCOMPARE(tabs->currentIndex(), backgroundTab + 1);
    shown->setSelected(true);
    ItemProWidget *frontPanel = panel();

    // Selecting in a document out of view leaves the visible panel alone.
    hidden->setSelected(true);
    QCOMPARE(panel(), frontPanel);
    QVERIFY(typeFontSize("15"));
    QCOMPARE(shown->fontsize(), 15.0);
    QCOMPARE(hidden->fontsize(), 9.0);
}

QTEST_MAIN(TestPanelLifecycle)
#include "tst_panellifecycle.moc"
