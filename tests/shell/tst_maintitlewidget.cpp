// The main window's title bar: the File button's menus with the codes their
// entries report, the switching of entries by code, the Recent Open entries,
// the title text, and maximising, restoring and dragging the window.

#include "items/constants.h"
#include "shell/listviewtoolbutton.h"
#include "shell/maintitlewidget.h"
#include "shell/mainwidget.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {
// Every entry of a menu and its sub-menus, sub-menu entries included.
QList<QAction *> allEntries(const QMenu *menu)
{
    // Walks the tree depth first, so a sub-menu's own entry comes directly before the entries
    // inside it.
    QList<QAction *> entries;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        // The sub-menu's entry is kept as well as its contents, because it carries the title and
        // the enabled state that findEntry() and switchedOff() look at.
        entries << action;
        if (action->menu())
            entries << allEntries(action->menu());
    }
    return entries;
}

// An entry of the menu tree by object name; a sub-menu by its title.
QAction *findEntry(const QMenu *menu, const QString &name)
{
    // The first match in depth-first order wins, and null means there is none. "aboutLorvex" is
    // found in both the File menu and the extension menu, so the caller decides which one is meant
    // by the menu it passes.
    for (QAction *action : allEntries(menu)) {
        if (action->objectName() == name || (action->menu() && action->menu()->title() == name))
            return action;
    }
    return nullptr;
}

// Reads one level only and, unlike allEntries(), keeps the separators, so the expected lists need
// an item for each of them.
QStringList texts(const QMenu *menu)
{
    QStringList result;
    for (const QAction *action : menu->actions())
        result << action->text();
    return result;
}

// Icons have no comparison of their own. Drawing both at the same size and in the same pixel
// format lets QImage compare them pixel by pixel.
QImage pictureOf(const QIcon &icon)
{
    return icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Waits until the window system has delivered the window's last move.
void settle(QWidget *window)
{
    // The position counts as settled when it is unchanged over one wait of 20 ms. The loop body
    // runs at least once, so a move that was just requested gets time to arrive.
    QPoint last;
    do {
        last = window->pos();
        QTest::qWait(20);
    } while (window->pos() != last);
}

// The local position is worked out from the global one at the moment of sending. When a drag has
// moved the window, the same global point therefore maps to a new local one, as it would with a
// real pointer.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &global, Qt::MouseButton button)
{
    // On a release the button is no longer down, so the set of held buttons is empty; a press or a
    // move reports the given button as held.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, widget->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
}

// The menu tests build a fresh title bar each, while the window tests share m_window and depend on
// their order. maximiseAndRestore() expects the state the window starts with, and
// closeButtonClosesTheWindow() comes last because it leaves the window hidden.
class TestMainTitleWidget : public QObject
{
    Q_OBJECT

private:
    // Names of the entries a switch of the code turned off, the code having
    // been switched off on a bar with everything on.
    static QStringList switchedOff(const QMenu *menu)
    {
        // A sub-menu is listed by its title and any other entry by its object name. Switching a
        // sub-menu's entry off does not disable the actions inside it, so code 5 gives just "Save
        // As" and not "savepdf" as well.
        QStringList names;
        for (const QAction *entry : allEntries(menu)) {
            if (!entry->isEnabled())
                names << (entry->menu() ? entry->menu()->title() : entry->objectName());
        }
        // Sorting makes the result independent of the menu order. The sort is case-sensitive, so
        // capitals come first and the expected lists must read like "Help", "Share", "exit",
        // "newBuild", "open".
        names.sort();
        return names;
    }

    // Handed to setProgramDirectory() before the window is built. It is a member so that the
    // directory outlives the window and is removed with the test object.
    QTemporaryDir m_programDir;
    // One main window for the whole run, as in the program.
    MainWidget *m_window = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(m_programDir.isValid());
        setProgramDirectory(m_programDir.path());
        // The list is global, so it is emptied before the window is built.
        g_recentFiles.clear();
        m_window = new MainWidget;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanupTestCase()
    {
        // The window goes first, while the program directory it ran with is still set.
        delete m_window;
        setProgramDirectory(QString());
    }

    void menuLayout()
    {
        MainTitleWidget bar;
        ListViewToolButton *button = bar.fileButton();
        QCOMPARE(button->parentWidget(), bar.form()->titleWidget);
        QCOMPARE(button->width(), 100);
        QCOMPARE(button->findChild<QToolButton *>(QStringLiteral("leftBtn"))->text(), QStringLiteral("File"));
        // This bar is never shown, so isVisible() would be false for every child. isHidden() tells
        // whether the button itself was hidden explicitly.
        QVERIFY(bar.form()->titleQuestionBtn->isHidden());

        QCOMPARE(texts(button->fileMenu()),
                 (QStringList{"New", "Open", "Save", "Save As", "Share", "Recent Open", "", "Print", "",
                              "Label Setup", "Option", "Help", "", "Exit"}));
        QCOMPARE(texts(button->extensionMenu()),
                 (QStringList{"Edit", "Tool", "Arrange", "Database", "View", "Help"}));
        // "Arrange" is found by its title, which gives the sub-menu's entry, and menu() leads from
        // there to the entries inside.
        QCOMPARE(texts(findEntry(button->extensionMenu(), QStringLiteral("Arrange"))->menu()),
                 (QStringList{"Group/Ungroup", "Lock/Unlock", "Align", "Rotate", "Layer"}));
        QCOMPARE(button->fileMenu()->width(), 180);
        QCOMPARE(button->extensionMenu()->width(), 180);

        const struct {
            const char *name;
            const char *keys;
        } shortcuts[] = {{"newBuild", "Ctrl+N"}, {"open", "Ctrl+O"}, {"save", "Ctrl+S"},
                         {"print", "Ctrl+P"},    {"exit", ""},       {"setlabelSize", ""}};
        for (const auto &shortcut : shortcuts)
            QCOMPARE(findEntry(button->fileMenu(), QLatin1String(shortcut.name))->shortcut(),
                     QKeySequence(QLatin1String(shortcut.keys)));
        // Covers both menus with their sub-menus. These entries are plain commands, unlike the
        // palette's drop-down entries, which are checkable.
        for (QAction *entry : allEntries(button->fileMenu()) + allEntries(button->extensionMenu()))
            QVERIFY2(!entry->isCheckable(), qPrintable(entry->objectName()));
    }

    void bothPartsDropTheirMenuBelowFile_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("fileMenu");
        // The two parts open different menus, the main part the File menu and the arrow the
        // extension menu, but both menus are expected at the same place below the main part.
        QTest::newRow("main part") << "leftBtn" << true;
        QTest::newRow("arrow part") << "rightBtn" << false;
    }

    void bothPartsDropTheirMenuBelowFile()
    {
        QFETCH(QString, part);
        QFETCH(bool, fileMenu);
        MainTitleWidget bar;
        bar.resize(800, 40);
        bar.show();
        // The expected position is a global one, so the bar must really be on the screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        ListViewToolButton *button = bar.fileButton();
        auto *leftBtn = button->findChild<QToolButton *>(QStringLiteral("leftBtn"));
        QMenu *expected = fileMenu ? button->fileMenu() : button->extensionMenu();

        // A QPointer turns null if the popup is deleted, so the comparison after the click never
        // reads a dead widget.
        QPointer<QWidget> shown;
        QPoint shownAt;
        // Queued ahead of click(), which is expected to stay in the menu's event loop until the
        // popup is closed. The timer notes the popup and its position and then closes it.
        QTimer::singleShot(0, this, [&] {
            shown = QApplication::activePopupWidget();
            if (shown) {
                shownAt = shown->pos();
                shown->close();
            }
        });
        button->findChild<QToolButton *>(part)->click();
        QCOMPARE(shown.data(), expected);
        // One pixel in from the left edge and directly below the main part, whichever part was
        // pressed. With that part at (20, 10) and 40 high, the menu belongs at (21, 50).
        QCOMPARE(shownAt, leftBtn->mapToGlobal(QPoint(1, leftBtn->height())));
    }

    void entriesReportTheirCodes_data()
    {
        QTest::addColumn<bool>("fileSide");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");

        // The codes are unique only within one side: 2 is New in the File menu and Zoom Out in the
        // extension menu, and 4 is Save or Label Rotate. That is why each side has a signal of its
        // own.
        QTest::newRow("New") << true << "newBuild" << 2;
        QTest::newRow("Save") << true << "save" << 4;
        QTest::newRow("Save As PDF") << true << "savepdf" << 9;
        QTest::newRow("WeChat") << true << "wechat" << 12;
        QTest::newRow("Label Setup") << true << "setlabelSize" << 15;
        QTest::newRow("About from File") << true << "aboutLorvex" << 20;
        QTest::newRow("Exit") << true << "exit" << 21;
        QTest::newRow("Zoom Out") << false << "zoomOut" << 2;
        QTest::newRow("Label Rotate") << false << "rotationLabelSize" << 4;
        QTest::newRow("About from Help") << false << "aboutLorvex" << 20;
        QTest::newRow("Bold") << false << "blod" << 22;
        // From here some codes match the element palette's: 30 is its "vertical" entry and 36 its
        // "270" entry, so the same command has the same number in both places.
        QTest::newRow("Vertical Align") << false << "vAligment" << 30;
        QTest::newRow("Rotate Left") << false << "left90" << 36;
        QTest::newRow("Undo") << false << "unDo" << 0x1002;
        QTest::newRow("Reverse") << false << "blackWhite" << 0x200a;
        QTest::newRow("Group") << false << "group" << 0x3002;
        QTest::newRow("Last record") << false << "lastRecord" << 0x4008;
    }

    void entriesReportTheirCodes()
    {
        QFETCH(bool, fileSide);
        QFETCH(QString, name);
        QFETCH(int, code);

        MainTitleWidget bar;
        // Both signals are watched, whichever side is tested, so that a report on the wrong one is
        // noticed.
        QSignalSpy file(&bar, &MainTitleWidget::onFileMenuActionSignals);
        QSignalSpy extension(&bar, &MainTitleWidget::onFileExtensionMenuSignals);
        const QMenu *menu = fileSide ? bar.fileButton()->fileMenu() : bar.fileButton()->extensionMenu();
        QAction *entry = findEntry(menu, name);
        QVERIFY(entry);
        entry->trigger();
        QSignalSpy &reported = fileSide ? file : extension;
        QCOMPARE(reported.count(), 1);
        QCOMPARE(reported.at(0).at(0).toInt(), code);
        // The other side must stay silent. A receiver there would take the same number for another
        // command.
        QCOMPARE((fileSide ? extension : file).count(), 0);
    }

    void fileSwitches_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("off");

        // Code 1 switches more than the two entries in the row's name: Share, Help and Exit go off
        // with New and Open.
        QTest::newRow("New and Open") << 1 << QStringList{"Help", "Share", "exit", "newBuild", "open"};
        QTest::newRow("Save") << 4 << QStringList{"save"};
        QTest::newRow("Save As") << 5 << QStringList{"Save As"};
        // The code of one entry inside Save As switches the whole sub-menu, with the same result
        // as code 5.
        QTest::newRow("Save As PDF") << 9 << QStringList{"Save As"};
        QTest::newRow("recent files") << 13 << QStringList{"Recent Open"};
        QTest::newRow("Print") << 14 << QStringList{"print"};
        QTest::newRow("Label Setup") << 15 << QStringList{"setlabelSize"};
        QTest::newRow("Option") << 16 << QStringList{"option"};
        // 2 is the code New reports when chosen, yet as a switch it does nothing; New is switched
        // by code 1.
        QTest::newRow("a command code") << 2 << QStringList();
        QTest::newRow("an edit code") << 0x1001 << QStringList();
    }

    void fileSwitches()
    {
        QFETCH(int, code);
        QFETCH(QStringList, off);

        MainTitleWidget bar;
        bar.setFileActionEnabled(code, false);
        // A new bar has everything on, so whatever is off now was turned off by this one code.
        QCOMPARE(switchedOff(bar.fileButton()->fileMenu()), off);
        QVERIFY(switchedOff(bar.fileButton()->extensionMenu()).isEmpty());
        // Switching on must undo the whole change, leaving no entry off.
        bar.setFileActionEnabled(code, true);
        QVERIFY(switchedOff(bar.fileButton()->fileMenu()).isEmpty());
    }

    void menuSwitches_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("off");
        // What is still off after the code has been switched on again. It is empty except for the
        // arrange group.
        QTest::addColumn<QStringList>("offWhenOn");

        QTest::newRow("view") << 0 << QStringList{"fitwindow", "rotationLabelSize", "zoomIn", "zoomOut"}
                              << QStringList();
        // The same number means different things to the two switches: 1 is Help here, while in
        // setFileActionEnabled() it covers New and Open.
        QTest::newRow("Help") << 1 << QStringList{"Help"} << QStringList();
        QTest::newRow("edit") << 0x1001 << QStringList{"copy", "cut", "del"} << QStringList();
        QTest::newRow("Undo") << 0x1002 << QStringList{"unDo"} << QStringList();
        QTest::newRow("Redo") << 0x1003 << QStringList{"reDo"} << QStringList();
        QTest::newRow("Paste") << 0x1007 << QStringList{"paste"} << QStringList();
        QTest::newRow("insert") << 0x2001 << QStringList{"barCode", "line", "mtext", "picture", "qrcode", "rect"}
                                << QStringList();
        // The Reverse code takes the four font entries along with it, unlike in the palette, where
        // it greys a single button.
        QTest::newRow("Reverse and font") << 0x200a
                                          << QStringList{"blackWhite", "blod", "delline", "italics", "underline"}
                                          << QStringList();
        // Switching the group on brings back Align, Layer, Rotate and the lock entry but leaves
        // "group" off, so a caller cannot count on this code alone to enable grouping.
        QTest::newRow("arrange") << 0x3001 << QStringList{"Align", "Layer", "Rotate", "group", "lock"}
                                 << QStringList{"group"};
        QTest::newRow("Rotate") << 0x3005 << QStringList{"Rotate"} << QStringList();
        QTest::newRow("records") << 0x4001
                                 << QStringList{"firstRecord", "frontRecord", "lastRecord", "nextRecord",
                                                "updateRecord"}
                                 << QStringList();
        QTest::newRow("data import") << 0x4002 << QStringList{"setDataBase"} << QStringList();
        // The Align sub-menu cannot be switched on its own: 0x3004 changes nothing, whereas 0x3005
        // does switch Rotate.
        QTest::newRow("Align sub-menu code") << 0x3004 << QStringList() << QStringList();
        QTest::newRow("a File-menu code") << 5 << QStringList() << QStringList();
    }

    void menuSwitches()
    {
        QFETCH(int, code);
        QFETCH(QStringList, off);
        QFETCH(QStringList, offWhenOn);

        MainTitleWidget bar;
        bar.setMenuActionEnabled(code, false);
        QCOMPARE(switchedOff(bar.fileButton()->extensionMenu()), off);
        QVERIFY(switchedOff(bar.fileButton()->fileMenu()).isEmpty());
        bar.setMenuActionEnabled(code, true);
        // Checked on the same bar right after the switch off, so it shows what switching on
        // restores and not just how a new bar looks.
        QCOMPARE(switchedOff(bar.fileButton()->extensionMenu()), offWhenOn);
    }

    void saveStateFollowsCodeFour()
    {
        MainTitleWidget bar;
        QVERIFY(bar.isSaveEnabled());
        bar.setFileActionEnabled(4, false);
        QVERIFY(!bar.isSaveEnabled());
        // Code 4 sent through the extension menu's switch must not touch Save; the same number
        // reports Label Rotate on that side.
        bar.setMenuActionEnabled(4, true);
        QVERIFY(!bar.isSaveEnabled());
        bar.setFileActionEnabled(4, true);
        QVERIFY(bar.isSaveEnabled());
    }

    void recentFiles()
    {
        MainTitleWidget bar;
        QMenu *recent = bar.fileButton()->recentMenu();
        // Owns the entries made below. It is declared after the bar and so destroyed before it,
        // and each QAction takes itself out of the menu as it is deleted.
        QObject owner;
        auto makeEntries = [&owner](const QStringList &paths) {
            QList<QAction *> entries;
            for (const QString &path : paths) {
                auto *entry = new QAction(path, &owner);
                entry->setData(path);
                entries << entry;
            }
            return entries;
        };

        const QList<QAction *> first = makeEntries({"/a/one.lvz", "/a/two.lvz", "/a/three.lvz"});
        bar.setRecentFiles(first);
        // Compares pointers and order, so the menu has to show the caller's own actions and not
        // copies of them.
        QCOMPARE(recent->actions(), first);
        QCOMPARE(recent->width(), 310);

        const QList<QAction *> second = makeEntries({"/b/four.lvz", "/b/five.lvz"});
        bar.setRecentFiles(second);
        QCOMPARE(recent->actions(), second);
        // The replaced entries are the caller's and stay alive.
        QCOMPARE(owner.findChildren<QAction *>().size(), 5);

        QSignalSpy chosen(&bar, &MainTitleWidget::recentOpenSignal);
        QSignalSpy file(&bar, &MainTitleWidget::onFileMenuActionSignals);
        second.at(1)->trigger();
        QCOMPARE(chosen.count(), 1);
        // The signal carries the chosen action itself, from which a receiver can read the path
        // stored as its data.
        QCOMPARE(chosen.at(0).at(0).value<QAction *>(), second.at(1));
        // A recent file is reported through its own signal and must not appear as a File command
        // too.
        QCOMPARE(file.count(), 0);
        // An entry taken out no longer reports.
        first.at(0)->trigger();
        QCOMPARE(chosen.count(), 1);

        // An empty list is valid and clears the menu.
        bar.setRecentFiles({});
        QVERIFY(recent->actions().isEmpty());
    }

    void titleVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("text");
        QTest::newRow("version") << "2.1.1" << "TESSMOR Label 2.1.1";
        QTest::newRow("empty") << "" << "TESSMOR Label ";
    }

    void titleVersion()
    {
        QFETCH(QString, version);
        QFETCH(QString, text);
        MainTitleWidget bar;
        bar.setTitleVersion(version);
        QCOMPARE(bar.form()->titleLabel->text(), text);
    }

    void windowShowsItsVersion()
    {
        MainWidget &window = *m_window;
        // Nothing in this test sets the title, so the window must have passed g_version to its own
        // bar by itself.
        QCOMPARE(window.form->mainTitleWidget->form()->titleLabel->text(), QStringLiteral("TESSMOR Label ") + g_version);
    }

    void maximiseAndRestore()
    {
        MainWidget &window = *m_window;
        QToolButton *maxButton = window.form->mainTitleWidget->form()->titleMaxBtn;
        const QImage maximisePicture = pictureOf(QIcon(QStringLiteral(":/pcicon/tittleicon/max.png")));
        const QImage restorePicture = pictureOf(QIcon(QStringLiteral(":/pcicon/tittleicon/recover.png")));
        // Makes the later comparisons meaningful. If neither picture could be loaded, both would
        // be null images, which compare equal, and each check of the button would pass.
        QVERIFY(maximisePicture != restorePicture);
        QCOMPARE(pictureOf(maxButton->icon()), maximisePicture);
        QSignalSpy changed(&window, &MainWidget::windowMaxChangedSignal);
        // The window starts with the maximised state set although the button still shows the
        // maximise picture. The first click therefore restores, and the picture stays the same.
        QVERIFY(window.windowMaximized);

        maxButton->click();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), false);
        QVERIFY(!window.windowMaximized);
        QCOMPARE(pictureOf(maxButton->icon()), maximisePicture);

        // The second click is the first one that maximises, so this is where the restore picture
        // appears.
        maxButton->click();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toBool(), true);
        QVERIFY(window.windowMaximized);
        QCOMPARE(pictureOf(maxButton->icon()), restorePicture);

        // A double click on the bar does the same.
        QTest::mouseDClick(window.form->mainTitleWidget, Qt::LeftButton, Qt::NoModifier, QPoint(400, 10));
        // Ends the double click with a release, so that the shared bar is not left with a button
        // down before the drag tests.
        QTest::mouseRelease(window.form->mainTitleWidget, Qt::LeftButton, Qt::NoModifier, QPoint(400, 10));
        QCOMPARE(changed.count(), 3);
        QVERIFY(!window.windowMaximized);
    }

    void dragMovesTheWindow()
    {
        MainWidget &window = *m_window;
        // Earlier tests leave the shared window in a state of their own, and a drag on a maximised
        // window restores it first, so the plain state is set explicitly.
        window.setWindowMaxState(false);
        window.showNormal();
        window.move(100, 80);
        settle(&window);
        // Read back after settling instead of assumed to be (100, 80), since the window system may
        // place the window elsewhere. The checks below are relative to it.
        const QPoint origin = window.pos();
        MainTitleWidget *bar = window.form->mainTitleWidget;
        // A fixed global point: the later moves are given as offsets from it, while the bar itself
        // travels with the window.
        const QPoint press = bar->mapToGlobal(QPoint(300, 10));

        // Only the left button drags.
        sendMouse(bar, QEvent::MouseButtonPress, press, Qt::RightButton);
        sendMouse(bar, QEvent::MouseMove, press + QPoint(30, 20), Qt::RightButton);
        QCOMPARE(window.pos(), origin);
        sendMouse(bar, QEvent::MouseButtonRelease, press + QPoint(30, 20), Qt::RightButton);

        sendMouse(bar, QEvent::MouseButtonPress, press, Qt::LeftButton);
        sendMouse(bar, QEvent::MouseMove, press + QPoint(30, 20), Qt::LeftButton);
        QCOMPARE(window.pos(), origin + QPoint(30, 20));
        // The distance counts from the press and not from the last move. From the first stop at
        // origin + (30, 20) the window must go to origin + (-10, 5), not to origin + (20, 25).
        sendMouse(bar, QEvent::MouseMove, press + QPoint(-10, 5), Qt::LeftButton);
        QCOMPARE(window.pos(), origin + QPoint(-10, 5));
        // Ends the drag, which the next move, sent with no button down, confirms.
        sendMouse(bar, QEvent::MouseButtonRelease, press + QPoint(-10, 5), Qt::LeftButton);

        // After the release the mouse moves the window no more.
        sendMouse(bar, QEvent::MouseMove, press + QPoint(50, 50), Qt::NoButton);
        QCOMPARE(window.pos(), origin + QPoint(-10, 5));
    }

    void dragRestoresAMaximisedWindow()
    {
        MainWidget &window = *m_window;
        window.setWindowMaxState(true);
        // Size and position are set by hand after the state, so that the numbers below hold
        // whatever the size of the test screen.
        window.resize(1600, 900);
        window.move(0, 0);
        settle(&window);
        MainTitleWidget *bar = window.form->mainTitleWidget;
        // With the window at (0, 0) and 1600 wide, x = 800 is exactly half-way across it.
        const QPoint press(800, 12);
        // Made after setWindowMaxState(true), so the one change counted is the restore caused by
        // the drag.
        QSignalSpy changed(&window, &MainWidget::windowMaxChangedSignal);

        sendMouse(bar, QEvent::MouseButtonPress, press, Qt::LeftButton);
        // The first movement restores the window; it is placed from the next one on.
        sendMouse(bar, QEvent::MouseMove, press + QPoint(5, 0), Qt::LeftButton);
        QVERIFY(!window.windowMaximized);
        QCOMPARE(changed.count(), 1);
        // The whole offset from the press counts, including the movement that restored the window:
        // x is 800 - 400 + 20 = 420 and y is 12 - 2 + 10 = 20.
        sendMouse(bar, QEvent::MouseMove, press + QPoint(20, 10), Qt::LeftButton);
        // Half-way across the maximised width is 400 of the 800 pixels.
        QCOMPARE(window.pos(), QPoint(press.x() - 400 + 20, press.y() - 2 + 10));
        sendMouse(bar, QEvent::MouseButtonRelease, press + QPoint(20, 10), Qt::LeftButton);
    }

    void closeButtonClosesTheWindow()
    {
        MainWidget &window = *m_window;
        // Watches the bar's own signal. The window has to close without the bar sending it, so the
        // count stays at 0.
        QSignalSpy windowClose(window.form->mainTitleWidget, &MainTitleWidget::windowClose);
        window.form->mainTitleWidget->form()->titleCloseBtn->click();
        // Read directly after click() with no wait, so the close has to happen within the click.
        // The hidden window still exists and is deleted in cleanupTestCase().
        QVERIFY(!window.isVisible());
        QCOMPARE(windowClose.count(), 0);
    }
};

QTEST_MAIN(TestMainTitleWidget)
#include "tst_maintitlewidget.moc"
