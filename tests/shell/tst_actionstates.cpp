// Which commands are usable in which state of the main window: the enable
// maps of the application states applied to the real title-bar entries, tool
// bar and palette; Save as the current document's modified flag with its
// tab-header mark; and the states of no document, an open document and the
// canvas selections.

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "canvas/undocommands.h"
#include "document/creationrecords.h"
#include "items/constants.h"
#include "items/lineitem.h"
#include "items/rectitem.h"
#include "items/textitem.h"
#include "shell/actionbuttonenable.h"
#include "shell/actionmaps.h"
#include "shell/centertabwidget.h"
#include "shell/centerwidget.h"
#include "shell/leftmenuwidget.h"
#include "shell/listviewtoolbutton.h"
#include "shell/maintitlewidget.h"
#include "shell/mainwidget.h"
#include "shell/tabbuttonwidget.h"
#include "shell/toolbar.h"

#include "support/mainwindowfixture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

namespace {
// Every code some widget is switched by.
const QList<int> kSwitchedCodes{0, 1, 4, 5, 13, 14, 15, 0x1001, 0x1002, 0x1003, 0x1007,
                                0x2001, 0x200a, 0x3001, 0x4001, 0x4002};

// Expected state of a widget after a map: on, off, or as it was before.
enum Expect { Off = 0, On = 1, Unchanged = -1 };


// Sets the size only; every other field keeps what PaperParams starts with.
PaperParams paper(double w, double h)
{
    PaperParams p;
    p.w = w;
    p.h = h;
    return p;
}
}

// One main window serves all tests, and Qt Test runs the slots in the order of their declaration,
// so a command switched by one test is seen by the next. That is why several tests end with
// initActionStates() and why cleanup() closes the open documents after each test.
class TestActionStates : public QObject
{
    Q_OBJECT

private:
    MainTitleWidget *titleBar() const { return m_window->form->mainTitleWidget; }
    CenterTabWidget *tabs() const { return m_window->centerWidget()->tabWidget(); }

    // A title-bar entry by object name; for a sub-menu (named, or ">entry"
    // for the sub-menu holding that entry, or "recent") its menu entry.
    QAction *entry(const QString &name) const
    {
        // The recent-files menu is reached through the File button, not looked up by an object
        // name.
        if (name == QLatin1String("recent"))
            return titleBar()->fileButton()->recentMenu()->menuAction();
        // For example, ">savejpg" finds the action savejpg, takes the menu that is its parent and
        // returns that menu's own action. The result is null if the action is missing or its
        // parent is no menu.
        if (name.startsWith(QLatin1Char('>'))) {
            QAction *inner = titleBar()->findChild<QAction *>(name.mid(1));
            auto *menu = inner ? qobject_cast<QMenu *>(inner->parent()) : nullptr;
            return menu ? menu->menuAction() : nullptr;
        }
        // Actions are searched before menus, so an action wins if a menu has the same name. An
        // unknown name ends in null, and most callers use the result unchecked, so a renamed entry
        // has to be renamed in the tests too.
        if (auto *action = titleBar()->findChild<QAction *>(name))
            return action;
        auto *menu = titleBar()->findChild<QMenu *>(name);
        return menu ? menu->menuAction() : nullptr;
    }

    // Looks the button up by object name and returns null for an unknown one. The plain QWidget
    // type is enough, as the tests mostly ask for the enabled state.
    QWidget *toolButton(const QString &name) const { return m_window->form->mainToolWidget->findChild<QWidget *>(name); }
    QWidget *paletteButton(const QString &name) const
    {
        return m_window->form->mainLeftMenuWidget->findChild<QWidget *>(name);
    }

    // Gives every code in kSwitchedCodes the same value, so that a test starts from a known state
    // and can tell what the next map changed. Code 4 is among them, so with a document open this
    // would also change that document's modified mark.
    void setAllSwitched(bool enabled)
    {
        QMap<int, QVariant> map;
        for (int code : kSwitchedCodes)
            map.insert(code, enabled);
        m_window->setActionStates(map);
    }

    QString headerText() const
    {
        const QList<TabButtonWidget *> headers = tabs()->tabButtons();
        // Tab 0 is the start page and has no header, so the header of tab n has index n - 1: tab 2
        // belongs to header 1. On the start page the index is -1 and the text comes back empty.
        const int i = tabs()->currentIndex() - 1;
        if (i < 0 || i >= headers.size())
            return QString();
        return headers.at(i)->findChild<QLabel *>(QStringLiteral("nameLabel"))->text();
    }

    // A new document tab with its elements; the selection is left empty.
    QList<BaseItem *> openDocumentWith(const QStringList &kinds)
    {
        // Has to come first: g_currentScene is read right after it and must already be the new
        // document's scene, otherwise the elements would be put on another document's paper.
        m_window->createLabelTab(0, paper(40, 30), QString());
        PaperItem *paperItem = g_currentScene->paperItem();
        QList<BaseItem *> items;
        for (const QString &kind : kinds) {
            BaseItem *item = nullptr;
            // The element's type is set by whoever builds it (the creation
            // with the mouse, the label reader), as here.
            if (kind == QLatin1String("text")) {
                item = new TextItem(paperItem);
                item->setItemtype(BaseItem::Text);
            } else if (kind == QLatin1String("line")) {
                item = new LineItem(paperItem);
                item->setItemtype(BaseItem::Line);
            } else {
                // Any kind other than "text" and "line" ends up here, so a misspelt kind gives a
                // rectangle and no error.
                item = new RectItem(paperItem);
                item->setItemtype(BaseItem::Rectangle);
            }
            items << item;
        }
        // The order is that of the kinds passed in; tests that index the list rely on it.
        return items;
    }

    MainWindowFixture m_fixture;
    // Null until initTestCase() has started the fixture; the fixture hands out the window, and
    // nothing here deletes it.
    MainWidget *m_window = nullptr;

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip the test functions, so none of them runs with a null
        // m_window.
        QVERIFY(m_fixture.start());
        m_window = m_fixture.window();
    }

    void cleanupTestCase()
    {
        m_fixture.finish();
    }

    void cleanup()
    {
        // Closes from the last tab down until only the start page is left. It also runs after a
        // failed test, so documents left open by an early return do not reach the next one.
        while (tabs()->count() > 1) {
            tabs()->setCurrentIndex(tabs()->count() - 1);
            // Code 4 acts on the current document, so the tab is made current first. Clearing the
            // flag lets the document close as an unmodified one.
            m_window->setActionStates({{4, false}});
            m_window->action_close_triggered();
        }
        // Objects released with deleteLater() are destroyed here and do not live on into the next
        // test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void noDocumentLeavesOnlyNewOpenAndTheMenusWithoutDocument()
    {
        // Everything is switched on first, so a command that initActionStates() forgets to switch
        // off shows up as still enabled.
        setAllSwitched(true);
        m_window->initActionStates();
        // The tool bar: New and Open only.
        const QList<QToolButton *> tools = m_window->form->mainToolWidget->findChildren<QToolButton *>();
        // The exact count guards the loop below: a button that is added or lost fails here until
        // the expectation is looked at again. The same holds for the palette's 11 buttons.
        QCOMPARE(tools.size(), 21);
        for (QToolButton *tool : tools) {
            const bool usable = tool->objectName() == QLatin1String("newFileBtn")
                || tool->objectName() == QLatin1String("openFileBtn");
            // The object name is the failure message, since the line alone would not tell which of
            // the buttons was wrong.
            QVERIFY2(tool->isEnabled() == usable, qPrintable(tool->objectName()));
        }
        // The palette: nothing, every text greyed.
        const QList<ListViewToolButton *> palette = m_window->form->mainLeftMenuWidget->buttons();
        QCOMPARE(palette.size(), 11);
        for (ListViewToolButton *button : palette) {
            QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
            QVERIFY(button->styleSheet().contains(QLatin1String("color:#5d5d5d")));
        }
        // The File menu: New, Open, Share, Option, Help and Exit.
        QStringList usable;
        for (QAction *action : titleBar()->fileButton()->fileMenu()->actions()) {
            // Separators are actions too and may be enabled, so they are left out. The comparison
            // below covers the wording and the order of the entries as well as their state.
            if (!action->isSeparator() && action->isEnabled())
                usable << action->text();
        }
        QCOMPARE(usable, (QStringList{"New", "Open", "Share", "Option", "Help", "Exit"}));
        // Beside it only the Help menu.
        QStringList menus;
        for (QAction *action : titleBar()->fileButton()->extensionMenu()->actions()) {
            if (action->isEnabled())
                menus << action->text();
        }
        QVERIFY(menus.contains(QStringLiteral("Help")));
        QVERIFY(!entry(QStringLiteral("zoomIn"))->isEnabled());
        QVERIFY(!entry(QStringLiteral("mtext"))->isEnabled());
        QVERIFY(!entry(QStringLiteral("setDataBase"))->isEnabled());
    }

    void greyedRecordButtonsKeepTheirLook()
    {
        // "Last" and "Database" look the same whether usable or not; the
        // other record buttons grey.
        auto picture = [this](const char *name, QIcon::Mode mode) {
            // QIcon derives a greyed picture from the normal one when no disabled picture was
            // supplied. Asking for both modes at the same size therefore shows whether a button
            // brings its own disabled picture, without the button having to be disabled.
            auto *button = qobject_cast<QToolButton *>(toolButton(QLatin1String(name)));
            return button->icon().pixmap(QSize(16, 16), mode).toImage();
        };
        for (const char *name : {"lastBtn", "dataBaseBtn"})
            QCOMPARE(picture(name, QIcon::Disabled), picture(name, QIcon::Normal));
        for (const char *name : {"firstBtn", "nextBtn", "updateBtn"})
            QVERIFY(picture(name, QIcon::Disabled) != picture(name, QIcon::Normal));
    }

    void startsWithNoDocument()
    {
        // The state right after start-up, before any test switched anything.
        QVERIFY(entry(QStringLiteral("newBuild"))->isEnabled());
        QVERIFY(entry(QStringLiteral("open"))->isEnabled());
        QVERIFY(entry(QStringLiteral("option"))->isEnabled());
        QVERIFY(entry(QStringLiteral("exit"))->isEnabled());
        QVERIFY(!titleBar()->isSaveEnabled());
        QVERIFY(!entry(QStringLiteral("print"))->isEnabled());
        QVERIFY(!entry(QStringLiteral("recent"))->isEnabled());
        QVERIFY(!entry(QStringLiteral("mtext"))->isEnabled());
        QVERIFY(!entry(QStringLiteral("group"))->isEnabled());
        QVERIFY(!entry(QStringLiteral("nextRecord"))->isEnabled());
    }

    void recentFilesReachTheTitleBar()
    {
        QMenu *recent = titleBar()->fileButton()->recentMenu();
        // The list must be empty at this point, so each test that adds recent files also removes
        // them before it ends.
        QVERIFY(recent->actions().isEmpty());
        // With false the path is added to the list, with true it is taken out again.
        m_window->updateRecentFiles(QStringLiteral("/labels/one.lvz"), false);
        m_window->updateRecentFiles(QStringLiteral("/labels/two.lvz"), false);
        // Compares pointers: the menu shows the very actions the main window holds, in the same
        // order.
        QCOMPARE(recent->actions(), m_window->recentFileActions());
        // The file added last comes first.
        QCOMPARE(recent->actions().first()->data().toString(), QStringLiteral("/labels/two.lvz"));
        QVERIFY(entry(QStringLiteral("recent"))->isEnabled());
        m_window->updateRecentFiles(QStringLiteral("/labels/one.lvz"), true);
        m_window->updateRecentFiles(QStringLiteral("/labels/two.lvz"), true);
        QVERIFY(recent->actions().isEmpty());
        QVERIFY(!entry(QStringLiteral("recent"))->isEnabled());
    }

    void recentFilesStayUsableOnTheStartPage()
    {
        m_window->updateRecentFiles(QStringLiteral("/labels/one.lvz"), false);
        openDocumentWith({});
        QVERIFY(entry(QStringLiteral("recent"))->isEnabled());
        m_window->setActionStates({{4, false}});
        m_window->action_close_triggered();
        QCOMPARE(tabs()->count(), 1);
        QVERIFY(entry(QStringLiteral("recent"))->isEnabled());
        // Print being off proves that the no-document state was really applied, so the recent menu
        // was left usable on purpose and not because nothing was switched.
        QVERIFY(!entry(QStringLiteral("print"))->isEnabled());
        // Besides checking that an empty list disables the menu, this leaves the list empty for
        // other tests.
        m_window->updateRecentFiles(QStringLiteral("/labels/one.lvz"), true);
        QVERIFY(!entry(QStringLiteral("recent"))->isEnabled());
    }

    void stateMapsApplied_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("entryName");
        QTest::addColumn<QString>("toolName");
        QTest::addColumn<QString>("paletteName");
        QTest::addColumn<int>("expected");

        // Each row names a state, a menu entry, and if useful a tool button and a palette button
        // that must end up the same; an empty name means there is nothing to check there.
        const int noDoc = ActionMaps::NoDocument;
        QTest::newRow("no document: New") << noDoc << "newBuild" << "newFileBtn" << "" << int(On);
        QTest::newRow("no document: Save") << noDoc << "save" << "saveBtn" << "" << int(Off);
        QTest::newRow("no document: Save As") << noDoc << ">savelorvex" << "" << "" << int(Off);
        // Off because no recent file is listed. With one listed, the same state leaves the menu
        // usable, as recentFilesStayUsableOnTheStartPage() checks.
        QTest::newRow("no document: recent files") << noDoc << "recent" << "" << "" << int(Off);
        QTest::newRow("no document: view") << noDoc << "fitwindow" << "zoomInBtn" << "" << int(Off);
        QTest::newRow("no document: insert") << noDoc << "mtext" << "" << "text" << int(Off);
        QTest::newRow("no document: Reverse") << noDoc << "blackWhite" << "" << "blackWhite" << int(Off);
        QTest::newRow("no document: arrange") << noDoc << "lock" << "" << "rotate" << int(Off);
        QTest::newRow("no document: Undo") << noDoc << "unDo" << "undoBtn" << "" << int(Off);
        QTest::newRow("no document: Paste") << noDoc << "paste" << "pasteBtn" << "" << int(Off);
        QTest::newRow("no document: records") << noDoc << "lastRecord" << "updateBtn" << "" << int(Off);
        QTest::newRow("no document: data import") << noDoc << "setDataBase" << "dataBaseBtn" << "" << int(Off);

        const int doc = ActionMaps::DocumentOpen;
        QTest::newRow("document: Open") << doc << "open" << "newFileBtn" << "" << int(On);
        QTest::newRow("document: Print") << doc << "print" << "printBtn" << "" << int(On);
        QTest::newRow("document: Label Setup") << doc << "setlabelSize" << "labelSizeBtn" << "" << int(On);
        QTest::newRow("document: view") << doc << "zoomIn" << "zoomInBtn" << "" << int(On);
        QTest::newRow("document: insert") << doc << "picture" << "" << "text" << int(On);
        QTest::newRow("document: data import") << doc << "setDataBase" << "dataBaseBtn" << "" << int(On);
        QTest::newRow("document: Reverse") << doc << "blackWhite" << "" << "blackWhite" << int(Off);
        QTest::newRow("document: arrange") << doc << "rotation" << "" << "rotate" << int(Off);
        // The "keeps" rows cover commands that the state's map must not touch, because something
        // else decides them: Save follows the modified flag, and Undo the undo stack.
        QTest::newRow("document keeps Save") << doc << "save" << "saveBtn" << "" << int(Unchanged);
        QTest::newRow("document keeps edit") << doc << "copy" << "copyBtn" << "" << int(Unchanged);
        QTest::newRow("document keeps Undo") << doc << "unDo" << "undoBtn" << "" << int(Unchanged);
        QTest::newRow("document keeps Paste") << doc << "paste" << "pasteBtn" << "" << int(Unchanged);
        QTest::newRow("document keeps records") << doc << "firstRecord" << "updateBtn" << "" << int(Unchanged);

        const int none = ActionMaps::NoSelection;
        QTest::newRow("no selection: edit") << none << "cut" << "copyBtn" << "" << int(Off);
        QTest::newRow("no selection: Reverse") << none << "delline" << "" << "blackWhite" << int(Off);
        QTest::newRow("no selection: arrange") << none << "layer" << "" << "rotate" << int(Off);
        QTest::newRow("no selection keeps insert") << none << "mtext" << "" << "text" << int(Unchanged);
        QTest::newRow("no selection keeps Save") << none << "save" << "saveBtn" << "" << int(Unchanged);

        const int single = ActionMaps::SingleSelection;
        QTest::newRow("single: edit") << single << "del" << "copyBtn" << "" << int(On);
        QTest::newRow("single: arrange") << single << "lock" << "" << "rotate" << int(On);
        // Whether Reverse is usable depends on the kinds of the selected elements, which this map
        // does not know; selectionStates() covers that part.
        QTest::newRow("single keeps Reverse") << single << "blackWhite" << "" << "blackWhite" << int(Unchanged);
        QTest::newRow("single keeps Paste") << single << "paste" << "pasteBtn" << "" << int(Unchanged);

        const int multi = ActionMaps::MultiSelection;
        QTest::newRow("multi: edit") << multi << "copy" << "copyBtn" << "" << int(On);
        QTest::newRow("multi: arrange") << multi << "aligment" << "" << "rotate" << int(On);
        QTest::newRow("multi keeps insert") << multi << "barCode" << "" << "text" << int(Unchanged);

        // Neither 7 nor -1 is a known state, and looking them up must not fall back to another
        // state's map. New would be switched on by the no-document map, and Save would be switched
        // off by it, so such a fallback would be noticed.
        QTest::newRow("unknown state keeps New") << 7 << "newBuild" << "newFileBtn" << "" << int(Unchanged);
        QTest::newRow("negative state keeps Save") << -1 << "save" << "saveBtn" << "" << int(Unchanged);
    }

    void stateMapsApplied()
    {
        QFETCH(int, state);
        QFETCH(QString, entryName);
        QFETCH(QString, toolName);
        QFETCH(QString, paletteName);
        QFETCH(int, expected);

        QAction *action = entry(entryName);
        // Stops here if the lookup failed, before the pointer is used in the loop.
        QVERIFY(action);
        // From both starting points, so that "unchanged" is told apart from
        // "switched to the same value".
        for (bool before : {true, false}) {
            setAllSwitched(before);
            m_window->setActionStates(ActionMaps::instance()->stateMap(state));
            // With Unchanged the wanted value is true in the first round and false in the second;
            // with On it is true in both, and with Off false in both.
            const bool want = expected == Unchanged ? before : expected == On;
            QCOMPARE(action->isEnabled(), want);
            if (!toolName.isEmpty())
                QCOMPARE(toolButton(toolName)->isEnabled(), want);
            if (!paletteName.isEmpty())
                QCOMPARE(paletteButton(paletteName)->isEnabled(), want);
        }
        // Puts the shared window back into the no-document state for whatever runs next.
        m_window->initActionStates();
    }

    void groupingStaysDisabled()
    {
        // Lock and Layer going on proves that the code has arrived; Group has to stay off all the
        // same.
        m_window->setActionStates({{0x3001, true}});
        QVERIFY(entry(QStringLiteral("lock"))->isEnabled());
        QVERIFY(entry(QStringLiteral("layer"))->isEnabled());
        QVERIFY(!entry(QStringLiteral("group"))->isEnabled());
        m_window->initActionStates();
    }

    void unlistedCodesSwitchNothing_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("entryName");
        // The File button would switch these itself; the enable maps never do.
        QTest::newRow("Option") << 16 << "option";
        QTest::newRow("Rotate sub-menu alone") << 0x3005 << "rotation";
        QTest::newRow("a command code") << 2 << "newBuild";
        QTest::newRow("Save As image") << 7 << ">savejpg";
    }

    void unlistedCodesSwitchNothing()
    {
        QFETCH(int, code);
        QFETCH(QString, entryName);
        // With everything on, a widget that wrongly listens to the code would be seen going off.
        setAllSwitched(true);
        QAction *action = entry(entryName);
        QVERIFY(action->isEnabled());
        QSignalSpy changed(ActionButtonEnable::instance(), &ActionButtonEnable::onEnableChanged);
        m_window->setActionStates({{code, false}});
        // The code is still announced once, with its value, and can be read from
        // ActionButtonEnable; it is only that the entry under test does not react to it.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), false);
        QVERIFY(!ActionButtonEnable::instance()->isEnable());
        QVERIFY(action->isEnabled());
        m_window->initActionStates();
    }

    void mapIsAppliedInAscendingCodeOrder()
    {
        ActionButtonEnable *enable = ActionButtonEnable::instance();
        QList<int> codes;
        // The signal carries the value but the code has to be asked for with currentCode(). That
        // works because the slot runs directly, while the code is still the one being applied.
        const QMetaObject::Connection connection = connect(
            enable, &ActionButtonEnable::onEnableChanged, this, [&codes, enable] { codes << enable->currentCode(); });
        m_window->initActionStates();
        // The lambda writes to the local list, and ActionButtonEnable lives longer than this
        // function, so a connection left in place would write to a list that is gone.
        disconnect(connection);
        // QMap returns its keys in ascending order, so equality proves the order and also that
        // each code was sent exactly once.
        QCOMPARE(codes, ActionMaps::instance()->stateMap(ActionMaps::NoDocument).keys());
        QCOMPARE(codes.first(), 0);
        QCOMPARE(codes.last(), 0x4002);
    }

    void storedOnlyMapSwitchesNothing()
    {
        ActionButtonEnable *enable = ActionButtonEnable::instance();
        QSignalSpy changed(enable, &ActionButtonEnable::onEnableChanged);
        const QMap<int, QVariant> map{{1, false}, {14, true}};
        // Code 14 is Print, which is off at this point, so applying the map by mistake would show
        // in the checks below as well as in the signal count.
        enable->setStateChanged(map, ActionButtonEnable::StoreOnly);
        QCOMPARE(enable->storedMap(), map);
        QCOMPARE(changed.count(), 0);
        QVERIFY(entry(QStringLiteral("newBuild"))->isEnabled());
        QVERIFY(!entry(QStringLiteral("print"))->isEnabled());
        // The next map replaces the stored one; nothing is merged.
        m_window->setActionStates({{15, false}});
        QCOMPARE(enable->storedMap(), (QMap<int, QVariant>{{15, false}}));
    }

    void valuesAreConvertedToBool()
    {
        // The map holds QVariants, so callers may pass other types than bool: 1 and "true" switch
        // on, while 0 and an invalid QVariant switch off.
        m_window->setActionStates({{14, 1}, {15, QStringLiteral("true")}});
        QVERIFY(entry(QStringLiteral("print"))->isEnabled());
        QVERIFY(entry(QStringLiteral("setlabelSize"))->isEnabled());
        m_window->setActionStates({{14, 0}, {15, QVariant()}});
        QVERIFY(!entry(QStringLiteral("print"))->isEnabled());
        QVERIFY(!entry(QStringLiteral("setlabelSize"))->isEnabled());
    }

    void saveMarksTheCurrentDocument()
    {
        openDocumentWith({});
        // The plain name, without the mark; the header text is compared with it before, during and
        // after the modified state.
        const QString name = tabs()->tabButtons().last()->documentName();
        QVERIFY(!titleBar()->isSaveEnabled());
        QCOMPARE(headerText(), name);

        // One code has to reach four places: the title bar, the tool bar, the tab header and the
        // modified flag of the tab.
        m_window->setActionStates({{4, true}});
        QVERIFY(titleBar()->isSaveEnabled());
        QVERIFY(toolButton(QStringLiteral("saveBtn"))->isEnabled());
        QCOMPARE(headerText(), name + QStringLiteral(" *"));
        QVERIFY(m_window->centerWidget()->isCurrentTabModified());

        // Switching on twice must not add a second mark, as in "name * *".
        m_window->setActionStates({{4, true}});
        QCOMPARE(headerText(), name + QStringLiteral(" *"));

        // Switching off must give back exactly the name the header had at the start.
        m_window->setActionStates({{4, false}});
        QVERIFY(!titleBar()->isSaveEnabled());
        QVERIFY(!toolButton(QStringLiteral("saveBtn"))->isEnabled());
        QCOMPARE(headerText(), name);
    }

    void editsMarkTheDocument()
    {
        const QList<BaseItem *> items = openDocumentWith({QStringLiteral("rect")});
        QVERIFY(!titleBar()->isSaveEnabled());
        QUndoStack *stack = g_currentScene->undoStack();
        // push() runs the command's redo() at once, and that edit has to switch Save on; the test
        // itself does not send code 4 here.
        stack->push(new CreatePasteItemUndoCommand(items, {1}));
        QVERIFY(titleBar()->isSaveEnabled());
        QVERIFY(headerText().endsWith(QLatin1String(" *")));

        // Saving clears the mark; undoing the edit is an edit again.
        m_window->setActionStates({{4, false}});
        stack->undo();
        QVERIFY(titleBar()->isSaveEnabled());
        QVERIFY(headerText().endsWith(QLatin1String(" *")));
        // Undo availability follows the stack.
        QVERIFY(!entry(QStringLiteral("unDo"))->isEnabled());
        // The stack held one command, so after undo() its index is 0: nothing is left to undo and
        // one command can be redone.
        QVERIFY(entry(QStringLiteral("reDo"))->isEnabled());
    }

    void saveWhileStartPageIsCurrent()
    {
        openDocumentWith({});
        GraphicsScene *scene = g_currentScene;
        const QString name = tabs()->tabButtons().last()->documentName();
        // The start page is now in front, so there is no current document header to mark, although
        // g_currentScene still points to the document's scene.
        tabs()->setCurrentIndex(0);
        QCOMPARE(g_currentScene, scene);
        // The scene emits changed() only once control is back in the event loop, so the test has
        // to wait for it at the end and cannot count right away.
        QSignalSpy repainted(scene, &QGraphicsScene::changed);

        m_window->setActionStates({{4, true}});
        QVERIFY(titleBar()->isSaveEnabled());
        // Read from the last header directly, because headerText() is empty while the start page
        // is current.
        QCOMPARE(tabs()->tabButtons().last()->findChild<QLabel *>(QStringLiteral("nameLabel"))->text(), name);
        QVERIFY(!tabs()->tabButtons().last()->isModified());
        QVERIFY(repainted.wait());
    }

    void saveWithoutCurrentScene()
    {
        openDocumentWith({});
        GraphicsScene *scene = g_currentScene;
        g_currentScene = nullptr;
        m_window->setActionStates({{4, true}});
        // Restored before the first check: a failing QVERIFY returns at once and would leave the
        // null pointer to cleanup() and the tests after it.
        g_currentScene = scene;
        QVERIFY(titleBar()->isSaveEnabled());
        QVERIFY(toolButton(QStringLiteral("saveBtn"))->isEnabled());
        // The buttons follow code 4 even without a scene, but the tab's mark does not appear.
        QVERIFY(!headerText().endsWith(QLatin1String(" *")));
    }

    void documentLifecycle()
    {
        QAction *print = entry(QStringLiteral("print"));
        QAction *save = entry(QStringLiteral("save"));
        QAction *insert = entry(QStringLiteral("mtext"));
        // Sets the no-document state explicitly, so that the checks after opening show a real
        // change.
        m_window->initActionStates();

        openDocumentWith({});
        QVERIFY(print->isEnabled());
        QVERIFY(insert->isEnabled());
        QVERIFY(!save->isEnabled());
        QVERIFY(!entry(QStringLiteral("blackWhite"))->isEnabled());

        // Leaving the document for the start page is no document; coming
        // back brings its own modified flag back into Save.
        m_window->setActionStates({{4, true}});
        tabs()->setCurrentIndex(0);
        QVERIFY(!print->isEnabled());
        QVERIFY(!insert->isEnabled());
        // Only the command goes off here; the document has to keep its flag, or Save would stay
        // off when its tab is selected again.
        QVERIFY(!save->isEnabled());
        QVERIFY(entry(QStringLiteral("newBuild"))->isEnabled());
        tabs()->setCurrentIndex(1);
        QVERIFY(print->isEnabled());
        QVERIFY(save->isEnabled());

        // A second, unmodified document shows its own flag.
        openDocumentWith({});
        // Save was on for the first document, so it must be switched off for the new one and not
        // just left alone.
        QVERIFY(!save->isEnabled());
        tabs()->setCurrentIndex(1);
        QVERIFY(save->isEnabled());
        tabs()->setCurrentIndex(2);
        QVERIFY(!save->isEnabled());

        // Closing the last document goes back to no document.
        m_window->action_close_triggered();
        // The second document was current and unmodified and could be closed as it was. The first
        // one is still modified, so it is made current and its flag cleared before it is closed.
        tabs()->setCurrentIndex(1);
        m_window->setActionStates({{4, false}});
        m_window->action_close_triggered();
        QCOMPARE(tabs()->count(), 1);
        QVERIFY(!print->isEnabled());
        QVERIFY(!insert->isEnabled());
    }

    void selectionStates_data()
    {
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<bool>("reverseBefore");
        QTest::addColumn<bool>("editOn");
        QTest::addColumn<bool>("reverseAfter");

        // With nothing selected Reverse goes off even though it was on before.
        QTest::newRow("nothing") << QStringList() << true << false << false;
        QTest::newRow("one shape") << QStringList{"rect"} << false << true << false;
        QTest::newRow("one shape keeps Reverse") << QStringList{"rect"} << true << true << true;
        QTest::newRow("one text") << QStringList{"text"} << false << true << true;
        // Shapes alone leave Reverse as they found it, which takes one row starting with it off
        // and one with it on.
        QTest::newRow("two shapes") << QStringList{"rect", "line"} << false << true << false;
        QTest::newRow("two shapes keep Reverse") << QStringList{"line", "rect"} << true << true << true;
        // A single text among the selected elements is enough to switch Reverse on.
        QTest::newRow("shape and text") << QStringList{"rect", "text"} << false << true << true;
    }

    void selectionStates()
    {
        QFETCH(QStringList, kinds);
        QFETCH(bool, reverseBefore);
        QFETCH(bool, editOn);
        QFETCH(bool, reverseAfter);

        const QList<BaseItem *> items = openDocumentWith(kinds);
        for (BaseItem *item : items)
            item->setSelected(true);
        QCOMPARE(g_currentScene->selectedItems().size(), kinds.size());
        // Edit and arrange start at the opposite of what is expected. For "one text" they start
        // off and must come on, and for "nothing" they start on and must go off, so a slot that
        // does nothing fails in every row.
        m_window->setActionStates({{0x200a, reverseBefore}, {0x1001, !editOn}, {0x3001, !editOn}});
        // Called directly, because selecting the elements came before the map above and whatever
        // it switched has been overwritten. The next test covers the way from the selection
        // itself.
        g_currentScene->selectionChangedSlot();

        QCOMPARE(entry(QStringLiteral("copy"))->isEnabled(), editOn);
        QCOMPARE(toolButton(QStringLiteral("copyBtn"))->isEnabled(), editOn);
        QCOMPARE(entry(QStringLiteral("lock"))->isEnabled(), editOn);
        QCOMPARE(paletteButton(QStringLiteral("rotate"))->isEnabled(), editOn);
        QCOMPARE(entry(QStringLiteral("blackWhite"))->isEnabled(), reverseAfter);
        QCOMPARE(entry(QStringLiteral("blod"))->isEnabled(), reverseAfter);
        QCOMPARE(paletteButton(QStringLiteral("blackWhite"))->isEnabled(), reverseAfter);
        // The document's own commands are not the selection's business.
        QVERIFY(entry(QStringLiteral("print"))->isEnabled());
        QVERIFY(!titleBar()->isSaveEnabled());
    }

    void selectingTriggersTheSelectionState()
    {
        const QList<BaseItem *> items = openDocumentWith({QStringLiteral("text"), QStringLiteral("rect")});
        QAction *copy = entry(QStringLiteral("copy"));
        // The rectangle is selected first on purpose. Shapes leave Reverse as it was, so it can be
        // seen going on when the text joins; with the text first it would already be on.
        items.at(1)->setSelected(true);
        QVERIFY(copy->isEnabled());
        QVERIFY(!entry(QStringLiteral("blackWhite"))->isEnabled());
        items.at(0)->setSelected(true);
        QVERIFY(entry(QStringLiteral("blackWhite"))->isEnabled());
        // Emptying the selection must switch off both groups, including Reverse, which a selection
        // of shapes would have kept.
        g_currentScene->clearSelection();
        QVERIFY(!copy->isEnabled());
        QVERIFY(!entry(QStringLiteral("blackWhite"))->isEnabled());
    }

    void paletteGreysDisabledButtons()
    {
        // The two codes get opposite values, so one call shows both looks side by side: black text
        // on a usable button and grey text on a disabled one.
        m_window->setActionStates({{0x2001, true}, {0x200a, false}});
        QWidget *text = paletteButton(QStringLiteral("text"));
        QWidget *reverse = paletteButton(QStringLiteral("blackWhite"));
        QVERIFY(text->isEnabled());
        QVERIFY(!reverse->isEnabled());
        QVERIFY(text->styleSheet().contains(QLatin1String("black")));
        QVERIFY(reverse->styleSheet().contains(QLatin1String("#5d5d5d")));
        m_window->initActionStates();
    }

    void toolBarSwitchesOnlyItsCodes()
    {
        // A bar built by hand with two child buttons, which it can recognise only by their object
        // names.
        ToolBar bar;
        auto *save = new QToolButton(&bar);
        save->setObjectName(QStringLiteral("saveBtn"));
        auto *last = new QToolButton(&bar);
        last->setObjectName(QStringLiteral("lastBtn"));
        // None of these codes belongs to Save or Last, though 0x4002 lies right next to the code
        // of Last.
        for (int code : {5, 13, 0x2001, 0x4002})
            bar.setActionEnabled(code, false);
        QVERIFY(save->isEnabled());
        QVERIFY(last->isEnabled());
        // Code 4 is the one for Save and 0x4001 the one for Last, so now both go off.
        bar.setActionEnabled(4, false);
        bar.setActionEnabled(0x4001, false);
        QVERIFY(!save->isEnabled());
        QVERIFY(!last->isEnabled());
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc line after it is needed
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestActionStates)
#include "tst_actionstates.moc"
