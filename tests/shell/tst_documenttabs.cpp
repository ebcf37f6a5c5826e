// The main window's label files: opening (dialog, recent list, drops), saving,
// exporting pictures and PDF files, closing modified documents, leaving the
// program, the status texts and the refit of a document view.

#include "canvas/graphicsscene.h"
#include "canvas/graphicsview.h"
#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "document/iomanager.h"
#include "items/constants.h"
#include "items/rectitem.h"
#include "items/unitconversion.h"
#include "shell/centertabwidget.h"
#include "shell/centerwidget.h"
#include "shell/maintitlewidget.h"
#include "shell/mainwidget.h"
#include "shell/messagewidget.h"
#include "shell/tabbuttonwidget.h"

#include "support/mainwindowfixture.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

// Sets only size and turn and leaves the other PaperParams fields at their defaults. Tests that
// need more, such as a shape or a stored zoom, change the returned copy before they create the
// tab.
PaperParams paper(double w, double h, int rotate = 0)
{
    PaperParams p;
    p.w = w;
    p.h = h;
    p.rotate = rotate;
    return p;
}

} // namespace

// Drives one shared main window through its menu slots. Each test builds its documents from
// nothing, queues the answers to expected dialogs in a ModalScript before the call that raises
// them, and then compares the tabs, the path map, the global lists and the files on disk. The
// answers are queued first because the slots return only after their dialogs are closed. cleanup()
// brings the window back to its single fixed tab, so a test may count on the first document being
// tab 1.
class TestDocumentTabs : public QObject
{
    Q_OBJECT

private:
    // Tab 0 is a fixed tab that holds no document and stays when everything is closed. Documents
    // therefore start at index 1, and a count of 1 means that none is open.
    CenterTabWidget *tabs() const { return m_window->centerWidget()->tabWidget(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // The way every edit marks its document: the Save command's state.
    void setModified(bool modified) { m_window->setActionStates({{4, modified}}); }
    // Speaks of the current tab only, like setModified(), so a test selects the tab it means
    // before it uses either.
    bool isModified() const { return m_window->centerWidget()->isCurrentTabModified(); }

    // The name written on the current document's tab button. It is compared apart from tabNames,
    // because a rename has to reach both.
    QString headerName() const
    {
        const QList<TabButtonWidget *> buttons = tabs()->tabButtons();
        // The fixed tab has no button in this list, so tab 1 belongs to button 0. On the fixed tab
        // the index becomes -1 and the name is empty.
        const int i = tabs()->currentIndex() - 1;
        return i >= 0 && i < buttons.size() ? buttons.at(i)->documentName() : QString();
    }

    // A real label file of the given size, written by the program itself.
    QString makeLabelFile(const QString &name, double w, double h)
    {
        // The tab is never marked modified, so the close below asks nothing. Saving goes straight
        // to the IOManager, past the Save command, and leaves the recent list untouched:
        // openDialog() still finds it empty afterwards.
        m_window->createLabelTab(0, paper(w, h), QString());
        const QString path = filePath(name);
        const bool written = IOManager::instance()->saveLabelFile(path);
        m_window->action_close_triggered();
        // A failed write shows as an empty path. QVERIFY cannot be used here, since it leaves the
        // function with a plain return and this one has a value to give back, so callers check the
        // path where it matters.
        return written ? path : QString();
    }

    // Puts raw bytes on disk for contents that the program would not write itself. It returns void
    // because QVERIFY needs a function without a return value.
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The fixture, the folder and the window live for the whole run. The tests share one window,
    // which makes cleanup() as much a part of each test as its own body.
    MainWindowFixture m_fixture;
    QTemporaryDir m_dir;
    // Taken from the fixture in initTestCase() and not deleted here.
    MainWidget *m_window = nullptr;

private slots:
    // Qt Test runs the slots in the order of their declaration and calls cleanup() after each test
    // and each data row. The test that hides the window stands last.
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void saveThenOpen();
    void openDialog();
    void openSameFileTwice();
    void unreadableFiles_data();
    void unreadableFiles();
    void drops_data();
    void drops();
    void recentList();
    void saveCancelledOrFailing();
    void saveAsKeepsModifiedState();
    void closingTabsKeepPathsForSave();
    void exports_data();
    void exports();
    void closeModified_data();
    void closeModified();
    void closingATabShowsTheNewCurrentState();
    void statusTexts();
    void viewRefitsItsOwnDocument();
    void readLabelKeepsStoredZoomUntilBuilt();
    void exitClosesFromLastTab();
};

void TestDocumentTabs::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The settings files go to a folder of the test's own.
    QVERIFY(m_fixture.start());
    m_window = m_fixture.window();
}

void TestDocumentTabs::cleanupTestCase()
{
    m_fixture.finish();
}

// Runs after failed tests too, so it takes no particular state for granted: any number of
// documents may be open, modified or not.
void TestDocumentTabs::cleanup()
{
    // Nothing left modified, so closing asks nothing.
    while (tabs()->count() > 1) {
        // Working from the last tab down leaves the indices of the remaining tabs alone. Each pass
        // has to remove one tab, or the loop would not end.
        tabs()->setCurrentIndex(tabs()->count() - 1);
        setModified(false);
        m_window->action_close_triggered();
    }
    // Objects handed to deleteLater() would otherwise wait for the event loop and could outlive
    // this test. They are destroyed here, before the next one starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The map and the globals outlast the tabs. A path left behind would make the next test's
    // first Save write to an old file without asking, or would appear in its recent list.
    m_window->openDocuments.clear();
    g_recentFiles.clear();
    g_saveFilePath.clear();
    g_openFilePath.clear();
    // The recent list is also stored in this file, as recentList() shows, so clearing the variable
    // alone would leave a copy on disk.
    QFile::remove(IOManager::configFilePath());
    const QDir dir(m_dir.path());
    for (const QString &name : dir.entryList(QDir::Files))
        QFile::remove(dir.filePath(name));
}

void TestDocumentTabs::saveThenOpen()
{
    MainWidget &w = *m_window;
    w.createLabelTab(0, paper(40, 30), QString());
    setModified(true);
    // Created after the tab, so it records only what saving and opening emit, not the text of the
    // new label.
    QSignalSpy paperText(&w, &MainWidget::paperTextChanged);

    // A name typed without suffix gets the label suffix.
    {
        ModalScript script;
        script.answerFileDialog(filePath(QStringLiteral("shelf")));
        QVERIFY(w.action_save_triggered());
        QVERIFY(script.finished());
        QCOMPARE(script.dialogTitles, QStringList{QStringLiteral("Save")});
        // Dialog titles, filters and suffixes are compared as whole lists, which also proves that
        // exactly one dialog came up.
        QCOMPARE(script.dialogFilters, QStringList{QStringLiteral("lvzfile(*.lvz)")});
        QCOMPARE(script.dialogSuffixes, QStringList{QStringLiteral("lvz")});
    }

    const QString path = filePath(QStringLiteral("shelf.lvz"));
    QVERIFY(QFileInfo(path).isFile());
    // The map's key is the tab index. From here on Save finds a path for tab 1 and no longer opens
    // a dialog.
    QCOMPARE(w.openDocuments.value(1), path);
    QCOMPARE(w.tabNames.at(1), QStringLiteral("shelf"));
    QCOMPARE(headerName(), QStringLiteral("shelf"));
    QVERIFY(!isModified());
    QCOMPARE(g_recentFiles, QStringList{path});
    // The folder is remembered with its trailing slash, ready for a file name to be appended.
    QCOMPARE(g_saveFilePath, m_dir.path() + QLatin1Char('/'));
    QCOMPARE(paperText.last().at(0).toString(), QStringLiteral("Label:(shelf)40mm*30mm"));

    // A document with a file is saved again without asking.
    QFile::remove(path);
    // The old file is removed first, so its presence afterwards can only come from this Save. A
    // ModalScript without answers stands for an action that must not raise a dialog.
    ModalScript none;
    QVERIFY(w.action_save_triggered());
    QVERIFY(none.finished());
    QVERIFY(QFileInfo(path).isFile());

    w.action_close_triggered();
    QCOMPARE(tabs()->count(), 1);

    // The tab was closed above, so names, path and size now have to come from the file and not
    // from what the window still held.
    w.openDocument(path);
    QCOMPARE(tabs()->count(), 2);
    QCOMPARE(w.tabNames.at(1), QStringLiteral("shelf"));
    QCOMPARE(headerName(), QStringLiteral("shelf"));
    QCOMPARE(w.openDocuments.value(1), path);
    QCOMPARE(w.currentDocumentName, QStringLiteral("shelf"));
    // Opening remembers its folder in a variable of its own, apart from the one used for saving.
    QCOMPARE(g_openFilePath, m_dir.path() + QLatin1Char('/'));
    QCOMPARE(g_currentScene->paperItem()->w(), 40.0);
    QCOMPARE(g_currentScene->paperItem()->h(), 30.0);
    // Building the elements of a file must not count as an edit, or a document that was just
    // opened would ask to be saved when closed.
    QVERIFY(!isModified());
}

void TestDocumentTabs::openDialog()
{
    MainWidget &w = *m_window;
    const QString path = makeLabelFile(QStringLiteral("picked.lvz"), 50, 20);
    g_openFilePath = m_dir.path() + QLatin1Char('/');
    {
        ModalScript cancel;
        // An empty answer plays the cancelled dialog. No tab may appear, and the recent list may
        // not gain an empty entry.
        cancel.answerFileDialog(QString());
        w.action_open_triggered();
        QVERIFY(cancel.finished());
        QCOMPARE(cancel.dialogTitles, QStringList{QStringLiteral("Open")});
        QCOMPARE(cancel.dialogFilters, QStringList{QStringLiteral("lvzfile(*.lvz)")});
    }
    QCOMPARE(tabs()->count(), 1);
    QVERIFY(g_recentFiles.isEmpty());

    ModalScript script;
    script.answerFileDialog(path);
    w.action_open_triggered();
    QVERIFY(script.finished());
    QCOMPARE(tabs()->count(), 2);
    QCOMPARE(w.openDocuments.value(1), path);
    QCOMPARE(g_currentScene->paperItem()->w(), 50.0);
    QCOMPARE(g_recentFiles, QStringList{path});
}

void TestDocumentTabs::openSameFileTwice()
{
    MainWidget &w = *m_window;
    const QString path = makeLabelFile(QStringLiteral("twice.lvz"), 40, 30);
    QVERIFY(!path.isEmpty());
    w.openDocument(path);
    QCOMPARE(tabs()->count(), 2);

    {
        ModalScript script;
        // The file is already in tab 1, so the second call shows a message in place of a second
        // tab. Two tabs on one path would overwrite each other's saves.
        script.answerMessage(1);
        w.openDocument(path);
        QVERIFY(script.finished());
        QCOMPARE(script.messages, QStringList{QStringLiteral("File already open!")});
    }
    QCOMPARE(tabs()->count(), 2);
    QCOMPARE(w.openDocuments.size(), 1);

    // An empty path is no file at all and opens nothing, silently.
    ModalScript none;
    w.openDocument(QString());
    QVERIFY(none.finished());
    QCOMPARE(tabs()->count(), 2);
}

// Every row must end in the same state and differs only in the message: a path that leads to no
// file has its own text, while any content that is not a usable label shares the other one.
void TestDocumentTabs::unreadableFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    const QString missing = QStringLiteral("File does not exist or path error!");
    const QString noLabel = QStringLiteral("The file is not a label file!");
    // The empty content tells unreadableFiles() to write nothing, so this path really does not
    // exist.
    QTest::newRow("missing") << "missing.lvz" << QByteArray() << missing;
    QTest::newRow("not xml") << "broken.lvz" << QByteArray("<Lorvex><paper w=\"40\"") << noLabel;
    QTest::newRow("other root") << "other.lvz" << QByteArray("<Label><paper w=\"40\" h=\"30\"/></Label>") << noLabel;
    // Well-formed XML with the right root, so only the absent paper element can be the reason for
    // the refusal.
    QTest::newRow("no paper") << "nopaper.lvz" << QByteArray("<Lorvex version=\"3.0.0\" source=\"pc\"/>") << noLabel;
    // A label of the first release, which this program does not read.
    QTest::newRow("version 1.0") << "first.lvz"
                                 << QByteArray("<Lorvex version=\"1.0\" source=\"pc\"><paper w=\"40\" h=\"30\" "
                                               "zoomfactor=\"1\"><labelobjects/></paper></Lorvex>")
                                 << noLabel;
    // This file comes from makeLabelFile() with a width of 0. It is complete in every other
    // respect, so only the size can be what is refused.
    QTest::newRow("zero size") << "zero.lvz" << QByteArray() << noLabel;
}

void TestDocumentTabs::unreadableFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    MainWidget &w = *m_window;
    QString path = filePath(name);
    if (QByteArray(QTest::currentDataTag()) == "zero size")
        path = makeLabelFile(name, 0, 30);
    else if (!content.isEmpty())
        writeFile(path, content);
    QVERIFY(!path.isEmpty());

    // A path that no longer opens leaves the recent list.
    g_recentFiles = QStringList{path, filePath(QStringLiteral("other"))};
    // One answer for one message: a reader that reported the same file twice would raise a box
    // with no answer queued.
    ModalScript script;
    script.answerMessage(1);
    w.openDocument(path);
    QVERIFY(script.finished());
    QCOMPARE(script.messages, QStringList{message});
    // A refused file may not leave a half-built tab behind, nor a path in the map.
    QCOMPARE(tabs()->count(), 1);
    QVERIFY(w.openDocuments.isEmpty());
    QCOMPARE(g_recentFiles, QStringList{filePath(QStringLiteral("other"))});
    // The folder is remembered even when the file itself is refused.
    QCOMPARE(g_openFilePath, m_dir.path() + QLatin1Char('/'));
}

// The files of all rows are real, readable labels, so a refusal can only come from the name or
// from the kind of URL.
void TestDocumentTabs::drops_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("local");
    QTest::addColumn<bool>("opens");
    QTest::newRow("label file") << "a.lvz" << true << true;
    QTest::newRow("upper-case suffix") << "b.LVZ" << true << false;
    QTest::newRow("other suffix") << "c.lvz.txt" << true << false;
    // The whole name is "lvz" without a dot. A test on the last three letters alone would wrongly
    // let it in.
    QTest::newRow("no suffix") << "lvz" << true << false;
    // The suffix is right and a local file of that name exists, so only the http scheme keeps this
    // row from opening.
    QTest::newRow("remote") << "d.lvz" << false << false;
}

void TestDocumentTabs::drops()
{
    QFETCH(QString, name);
    QFETCH(bool, local);
    QFETCH(bool, opens);
    MainWidget &w = *m_window;
    const QString path = makeLabelFile(name, 40, 30);
    QVERIFY(!path.isEmpty());

    QMimeData data;
    data.setUrls({local ? QUrl::fromLocalFile(path) : QUrl(QStringLiteral("http://example.org/") + name)});
    // Entering looks only at whether the drag carries URLs and is accepted in every row. Suffix
    // and scheme are judged when the drop arrives.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &enter);
    QVERIFY(enter.isAccepted());

    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // A drop that does not qualify is passed over without a message, unlike a bad path given to
    // openDocument().
    ModalScript none;
    QCoreApplication::sendEvent(&w, &drop);
    QVERIFY(none.finished());
    QCOMPARE(tabs()->count(), opens ? 2 : 1);
    if (opens)
        QCOMPARE(w.openDocuments.value(1), path);

    // Drags that carry no file list are refused.
    QMimeData text;
    text.setText(path);
    QDragEnterEvent textEnter(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // The event starts out as refused, so it could only end up accepted if the window accepted it.
    textEnter.ignore();
    QCoreApplication::sendEvent(&w, &textEnter);
    QVERIFY(!textEnter.isAccepted());
}

void TestDocumentTabs::recentList()
{
    MainWidget &w = *m_window;
    QStringList paths;
    // Eleven files for a list that keeps ten: after the loop below "recent0.lvz" is the one that
    // has fallen out.
    for (int i = 0; i < 11; ++i) {
        paths << makeLabelFile(QStringLiteral("recent%1.lvz").arg(i), 40, 30);
        QVERIFY(!paths.last().isEmpty());
    }
    g_recentFiles.clear();
    for (const QString &path : qAsConst(paths)) {
        w.openDocument(path);
        // Close acts on the current tab, so the document just opened is selected first. With each
        // one closed again, no "already open" message gets in the way.
        tabs()->setCurrentIndex(tabs()->count() - 1);
        w.action_close_triggered();
    }

    // Most recent first, the oldest dropped beyond ten.
    QStringList expected;
    for (int i = 10; i >= 1; --i)
        expected << paths.at(i);
    QCOMPARE(g_recentFiles, expected);

    // Opening an entry again moves it to the front without a duplicate.
    w.openDocument(paths.at(5));
    expected.removeAll(paths.at(5));
    // With i as the file number, the order is now 5, 10, 9, 8, 7, 6, 4, 3, 2, 1: still ten
    // entries, and nothing dropped by the move.
    expected.prepend(paths.at(5));
    QCOMPARE(g_recentFiles, expected);

    // One Recent Open entry per path, in list order.
    QStringList texts;
    QStringList data;
    // The text is what the user sees and the data is what gets opened. Both must follow the list,
    // or an entry would open another file than it names.
    for (const QAction *action : w.recentFileActions()) {
        texts << action->text();
        data << action->data().toString();
    }
    QCOMPARE(texts, expected);
    QCOMPARE(data, expected);

    // The list is kept in "config.ini" and reads back in the same order.
    g_recentFiles.clear();
    // The variable was emptied just before, so the ten paths can only come from the file. Opening
    // documents must therefore have written it already.
    IOManager::instance()->readConfig();
    QCOMPARE(g_recentFiles, expected);

    // A Recent Open entry opens its path.
    w.action_close_triggered();
    // Entry 3 of the order above is "recent8.lvz". The tab is closed first, so the file opens as
    // tab 1.
    w.openRecentFileSlot(w.recentFileActions().at(3));
    QCOMPARE(w.openDocuments.value(1), expected.at(3));
}

void TestDocumentTabs::saveCancelledOrFailing()
{
    MainWidget &w = *m_window;
    w.createLabelTab(0, paper(40, 30), QString());
    setModified(true);

    {
        ModalScript script;
        script.answerFileDialog(QString());
        // Save returns false when the user cancels. The close command needs this, because a
        // cancelled save must also stop the closing.
        QVERIFY(!w.action_save_triggered());
        QVERIFY(script.finished());
    }
    QVERIFY(isModified());
    QVERIFY(w.openDocuments.value(1).isEmpty());
    QVERIFY(g_recentFiles.isEmpty());
    QVERIFY(g_saveFilePath.isEmpty());
    QVERIFY(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());

    // A file that cannot be written is reported; the document stays modified
    // and keeps its name, and the failed path enters no list.
    const QString unwritable = filePath(QStringLiteral("no-such-folder/label.lvz"));
    // With a path already in the map Save asks nothing and goes straight to writing, which fails
    // because the folder does not exist.
    w.openDocuments.insert(1, unwritable);
    {
        ModalScript script;
        script.answerMessage(1);
        QVERIFY(!w.action_save_triggered());
        QVERIFY(script.finished());
        QCOMPARE(script.messages, QStringList{QStringLiteral("The file could not be saved!")});
    }
    QVERIFY(isModified());
    QCOMPARE(w.tabNames.at(1), QStringLiteral("New Label Template1"));
    QCOMPARE(headerName(), QStringLiteral("New Label Template1"));
    QVERIFY(g_recentFiles.isEmpty());
    QVERIFY(!QFileInfo::exists(unwritable));
}

void TestDocumentTabs::saveAsKeepsModifiedState()
{
    MainWidget &w = *m_window;
    // The original also lands in the recent list when it is opened, so the check below looks only
    // at the first entry.
    const QString original = makeLabelFile(QStringLiteral("original.lvz"), 40, 30);
    w.openDocument(original);
    setModified(true);

    {
        ModalScript script;
        script.answerFileDialog(filePath(QStringLiteral("copy")));
        w.action_saveas_triggered();
        QVERIFY(script.finished());
        QCOMPARE(script.dialogTitles, QStringList{QStringLiteral("Save As")});
        QCOMPARE(script.dialogSuffixes, QStringList{QStringLiteral("lvz")});
    }

    const QString copy = filePath(QStringLiteral("copy.lvz"));
    QVERIFY(QFileInfo(copy).isFile());
    // The tab now belongs to the copy, and a later Save goes there and not to the original.
    QCOMPARE(w.openDocuments.value(1), copy);
    QCOMPARE(w.tabNames.at(1), QStringLiteral("copy"));
    QCOMPARE(headerName(), QStringLiteral("copy"));
    QCOMPARE(g_recentFiles.first(), copy);
    // Save As leaves the mark as it was, where Save clears it: compare saveThenOpen().
    QVERIFY(isModified());

    // Cancelled, it changes nothing.
    ModalScript cancel;
    cancel.answerFileDialog(QString());
    w.action_saveas_triggered();
    QVERIFY(cancel.finished());
    QCOMPARE(w.openDocuments.value(1), copy);
    QVERIFY(isModified());
}

void TestDocumentTabs::closingTabsKeepPathsForSave()
{
    MainWidget &w = *m_window;
    QStringList paths;
    for (const char *name : {"one.lvz", "two.lvz", "three.lvz"})
        paths << makeLabelFile(QLatin1String(name), 40, 30);
    for (const QString &path : qAsConst(paths))
        w.openDocument(path);
    QCOMPARE(tabs()->count(), 4);

    tabs()->setCurrentIndex(1);
    w.action_close_triggered();
    // Before the close the keys 1, 2 and 3 stood for one, two and three. Each path behind the
    // closed tab moves down by one, so two is now under 1 and three under 2. Without the shift,
    // Save would write one document into another's file.
    QCOMPARE(w.openDocuments, (QMap<int, QString>{{1, paths.at(1)}, {2, paths.at(2)}}));

    // Save on the new tab 1 writes the former tab 2's file without asking.
    tabs()->setCurrentIndex(1);
    // The removed file has to reappear, which shows both that Save wrote and that it wrote to this
    // path.
    QFile::remove(paths.at(1));
    ModalScript none;
    QVERIFY(w.action_save_triggered());
    QVERIFY(none.finished());
    QVERIFY(QFileInfo(paths.at(1)).isFile());
}

void TestDocumentTabs::exports_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("rotate");
    QTest::newRow("png") << "png" << 0;
    QTest::newRow("jpg") << "jpg" << 0;
    QTest::newRow("pdf") << "pdf" << 0;
    QTest::newRow("pdf of a turned label") << "pdf" << 90;
}

void TestDocumentTabs::exports()
{
    QFETCH(QString, suffix);
    QFETCH(int, rotate);
    MainWidget &w = *m_window;
    // An elliptic label: the corners of every export show the canvas colour,
    // the middle the white label, so the picture is seen to fill the page.
    PaperParams params = paper(40, 30, rotate);
    // The ellipse leaves the four corners of its bounding box uncovered, which is what gives the
    // corner pixel something to show.
    params.shapeindex = PaperItem::Ellipse;
    w.createLabelTab(0, params, QString());
    PaperItem *label = g_currentScene->paperItem();
    // At 100 % the pictures stay small enough to check quickly; the layout
    // settles first, or its resize of the view would refit the label.
    QCoreApplication::processEvents();
    g_currentScene->zoomItems(label->zoomfactor(), 1.0);
    // A rectangle that sticks out past the label's right edge: the canvas
    // frames it in red, an export shows the label as it prints.
    RectItemParams sticking;
    // The rectangle starts at 28 mm and is 20 mm wide, so it ends at 48 mm on a 40 mm label and
    // sticks out by 8 mm.
    sticking.l = UnitConversion::mmToPx(28);
    sticking.t = UnitConversion::mmToPx(10);
    sticking.w = UnitConversion::mmToPx(20);
    sticking.h = UnitConversion::mmToPx(6);
    auto *outside = new RectItem(label);
    outside->applyItemParams(sticking);
    // Shows that the item really counts as outside before the export. Without this the search for
    // red pixels would pass on a picture that never had a red frame.
    QVERIFY(outside->markOutsidePaper());

    ModalScript script;
    // The answer has no suffix, so "export.png", "export.jpg" or "export.pdf" depends on the
    // default suffix of each dialog.
    script.answerFileDialog(filePath(QStringLiteral("export")));
    if (suffix == QLatin1String("pdf"))
        w.action_saveaspdf_triggered();
    else if (suffix == QLatin1String("png"))
        w.action_saveaspng_triggered();
    else
        w.action_saveasjpg_triggered();
    QVERIFY(script.finished());
    QCOMPARE(script.dialogTitles,
             QStringList{suffix == QLatin1String("pdf") ? QStringLiteral("Save As PDF") : QStringLiteral("Save As Image")});
    QCOMPARE(script.dialogFilters, QStringList{suffix + QStringLiteral("file(*.") + suffix + QLatin1Char(')')});
    QCOMPARE(script.dialogSuffixes, QStringList{suffix});
    QCOMPARE(g_saveFilePath, m_dir.path() + QLatin1Char('/'));

    const QString path = filePath(QStringLiteral("export.") + suffix);
    QVERIFY(QFileInfo(path).isFile());

    QImage picture;
    if (suffix == QLatin1String("pdf")) {
        QProcess info;
        // pdfinfo and pdftoppm are outside programs that must be found on the path. If one cannot
        // start, the wait fails and so does the test.
        info.start(QStringLiteral("pdfinfo"), {path});
        QVERIFY(info.waitForFinished(30000));
        const QString text = QString::fromUtf8(info.readAllStandardOutput());
        QCOMPARE(QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(text).captured(1), QStringLiteral("1"));
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(text);
        QVERIFY2(size.hasMatch(), qPrintable(text));
        // The page is the label in millimetres, turned with it.
        const double pageW = size.captured(1).toDouble() * 25.4 / 72.0;
        const double pageH = size.captured(2).toDouble() * 25.4 / 72.0;
        const QSizeF expected = rotate ? QSizeF(30, 40) : QSizeF(40, 30);
        QVERIFY2(std::abs(pageW - expected.width()) < 0.5 && std::abs(pageH - expected.height()) < 0.5,
                 qPrintable(text));

        QProcess raster;
        const QString base = filePath(QStringLiteral("page"));
        // At 72 dpi one pixel is one point, so the page becomes a picture of about 113 by 85
        // pixels, quick to scan. With -singlefile the output is the base name plus ".png", without
        // a page number.
        raster.start(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                      path, base});
        QVERIFY(raster.waitForFinished(30000));
        QCOMPARE(raster.exitCode(), 0);
        picture = QImage(base + QStringLiteral(".png"));
    } else {
        QImageReader reader(path);
        QCOMPARE(reader.format(), suffix == QLatin1String("jpg") ? QByteArray("jpeg") : QByteArray("png"));
        picture = reader.read();
        // The picture is saved at the size in which the label renders, without scaling.
        QCOMPARE(picture.size(), label->renderToImage().size());
    }
    QVERIFY(!picture.isNull());
    // The size of a PDF page was checked above. This looks at the drawn picture, which must have
    // turned with the page.
    if (rotate)
        QVERIFY(picture.height() > picture.width());
    else
        QVERIFY(picture.width() > picture.height());

    int red = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // The limits are wide on purpose: a thin red line blends with its neighbours when it
            // is smoothed or stored as JPEG, and pure red would miss it.
            if (c.red() > 150 && c.green() < 100 && c.blue() < 100)
                ++red;
        }
    }
    QCOMPARE(red, 0);
    // The export hides the frame only for its own drawing. The item must still count as outside
    // afterwards, so the canvas goes on warning.
    QVERIFY(outside->markOutsidePaper());

    // For the unturned label the middle is at 20 mm by 15 mm, left of the rectangle that starts at
    // 28 mm, so bare label is expected here.
    const QColor middle = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    // One pixel in from the edge avoids a border pixel that may be blended. Channels from 209 to
    // 223 pass, around 0xd8 = 216, which leaves room for JPEG loss.
    const QColor corner = picture.pixelColor(1, 1);
    QVERIFY2(middle.red() > 245 && middle.green() > 245 && middle.blue() > 245, qPrintable(middle.name()));
    QVERIFY2(std::abs(corner.red() - 0xd8) < 8 && std::abs(corner.blue() - 0xd8) < 8, qPrintable(corner.name()));
}

// The answers are button numbers: 1 is yes, 2 is no, 3 is cancel, and 0 stands for a box closed
// without a choice, which must count as cancel. The dialog column tells whether a file dialog
// follows the question.
void TestDocumentTabs::closeModified_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<QString>("saveAs");
    QTest::addColumn<bool>("closed");
    QTest::newRow("cancel") << 3 << false << QString() << false;
    QTest::newRow("box closed") << 0 << false << QString() << false;
    QTest::newRow("no") << 2 << false << QString() << true;
    QTest::newRow("yes, save dialog cancelled") << 1 << true << QString() << false;
    QTest::newRow("yes, saved") << 1 << true << "closing" << true;
}

void TestDocumentTabs::closeModified()
{
    QFETCH(int, answer);
    QFETCH(bool, dialog);
    QFETCH(QString, saveAs);
    QFETCH(bool, closed);
    MainWidget &w = *m_window;
    w.createLabelTab(0, paper(40, 30), QString());
    setModified(true);

    {
        ModalScript script;
        script.answerMessage(answer);
        // Queued after the message, in the order in which the two appear: the question first, and
        // the file dialog only after yes, because this document has no path yet.
        if (dialog)
            script.answerFileDialog(saveAs.isEmpty() ? QString() : filePath(saveAs));
        w.action_close_triggered();
        QVERIFY(script.finished());
        QCOMPARE(script.messages, QStringList{QStringLiteral("Do you want to save the file?")});
    }
    // One tab means that the document is gone. With yes, a cancelled file dialog still keeps it
    // open, so no changes are lost.
    QCOMPARE(tabs()->count(), closed ? 1 : 2);
    if (!closed)
        QVERIFY(isModified());
    if (!saveAs.isEmpty())
        QVERIFY(QFileInfo(filePath(saveAs + QStringLiteral(".lvz"))).isFile());

    // A document without changes closes without a question.
    if (!closed)
        setModified(false);
    else
        w.createLabelTab(0, paper(40, 30), QString());
    // Both branches above lead to the same point: one open document without changes, which the
    // next close removes silently.
    ModalScript none;
    w.action_close_triggered();
    QVERIFY(none.finished());
    QCOMPARE(tabs()->count(), 1);
}

void TestDocumentTabs::closingATabShowsTheNewCurrentState()
{
    // Tabs a and b, only b modified; closing a leaves b current, and the
    // header, Save and the close question all speak of b.
    MainWidget &w = *m_window;
    w.createLabelTab(0, paper(40, 30), QString());
    w.createLabelTab(0, paper(40, 30), QString());
    // Kept by name, because b's index changes from 2 to 1 when a is closed.
    const QString b = headerName();
    // A new tab becomes the current one, so this marks b and leaves a unmodified.
    setModified(true);
    tabs()->setCurrentIndex(1);
    QVERIFY(!isModified());
    // The Save button follows the tab that is shown, so b's changes must not enable it while a is
    // current.
    QVERIFY(!w.form->mainTitleWidget->isSaveEnabled());

    w.action_close_triggered();
    QCOMPARE(tabs()->count(), 2);
    QCOMPARE(headerName(), b);
    QVERIFY(isModified());
    QVERIFY(w.form->mainTitleWidget->isSaveEnabled());

    ModalScript script;
    // Cancel keeps b. That the question comes at all shows that the close command reads b's mark
    // and not the one of the closed tab.
    script.answerMessage(3);
    w.action_close_triggered();
    QVERIFY(script.finished());
    QCOMPARE(script.messages, QStringList{QStringLiteral("Do you want to save the file?")});
    QCOMPARE(tabs()->count(), 2);
}

void TestDocumentTabs::statusTexts()
{
    MainWidget &w = *m_window;
    QSignalSpy paperText(&w, &MainWidget::paperTextChanged);
    QSignalSpy location(&w, &MainWidget::locationTextChanged);
    w.createLabelTab(0, paper(40, 30), QString());
    w.createLabelTab(0, paper(62.5, 41), QString());

    tabs()->setCurrentIndex(1);
    // Whole millimetres appear without decimals and 62.5 keeps its one, while the location text
    // further down has two decimals throughout.
    QCOMPARE(paperText.last().at(0).toString(), QStringLiteral("Label:(New Label Template1)40mm*30mm"));
    tabs()->setCurrentIndex(2);
    QCOMPARE(paperText.last().at(0).toString(), QStringLiteral("Label:(New Label Template2)62.5mm*41mm"));

    // The mouse position arrives in scene pixels at the document's zoom.
    const double zoom = g_currentScene->paperItem()->zoomfactor();
    // The test emits the scene's own signal, so no real mouse is needed. The position is 12.5 mm
    // times the zoom, and a handler that forgot to divide by the zoom would show a wrong place.
    emit g_currentScene->mouseMovePosSignal(
        QPointF(UnitConversion::mmToPxUnzoomed(12.5) * zoom, UnitConversion::mmToPxUnzoomed(3) * zoom));
    QCOMPARE(location.last().at(0).toString(), QStringLiteral("Location:12.50mm 3.00mm"));
}

void TestDocumentTabs::viewRefitsItsOwnDocument()
{
    MainWidget &w = *m_window;
    w.createLabelTab(0, paper(40, 30), QString());
    GraphicsScene *first = g_currentScene;
    auto *firstView = qobject_cast<GraphicsView *>(tabs()->currentWidget());
    QVERIFY(firstView);
    auto *element = new RectItem(first->paperItem());
    element->setPos(10, 20);
    element->moveAndResize(0, 0, 30, 40);
    element->setRotationAroundOrigin(30);
    // Both documents are set to a zoom of 1.0, so that any later change is plain to see and the
    // expected values are simply the old ones times the fit.
    first->zoomItems(first->paperItem()->zoomfactor(), 1.0);
    QCOMPARE(first->paperItem()->zoomfactor(), 1.0);
    // Read after the turn and the zoom, since either may move the item. What is stored here is the
    // base of every comparison below.
    const QPointF pos = element->pos();
    const QSizeF size(element->w(), element->h());

    w.createLabelTab(0, paper(60, 40), QString());
    GraphicsScene *second = g_currentScene;
    second->zoomItems(second->paperItem()->zoomfactor(), 1.0);

    // The first document's view is resized while the second is current: the
    // first document is refitted, the second keeps its zoom.
    QResizeEvent resize(QSize(500, 400), firstView->size());
    QCoreApplication::sendEvent(firstView, &resize);
    const double fit = w.calcFitZoom(40, 30, 0);
    // If the fitting zoom happened to be 1.0, the checks below would pass even when nothing was
    // refitted.
    QVERIFY(fit != 1.0);
    QCOMPARE(first->paperItem()->zoomfactor(), fit);
    QCOMPARE(second->paperItem()->zoomfactor(), 1.0);
    // Refitting a document in the background may not make it the current one, because later
    // commands act on g_currentScene.
    QCOMPARE(g_currentScene, second);

    // Its elements scale about the paper's corner and keep their turn.
    QVERIFY(qFuzzyCompare(element->x(), pos.x() * fit));
    QVERIFY(qFuzzyCompare(element->y(), pos.y() * fit));
    QVERIFY(qFuzzyCompare(element->w(), size.width() * fit));
    QVERIFY(qFuzzyCompare(element->h(), size.height() * fit));
    QCOMPARE(element->rotation(), 30.0);

    // A second resize to the same area changes nothing further.
    QCoreApplication::sendEvent(firstView, &resize);
    QCOMPARE(first->paperItem()->zoomfactor(), fit);
    QVERIFY(qFuzzyCompare(element->w(), size.width() * fit));
}

void TestDocumentTabs::readLabelKeepsStoredZoomUntilBuilt()
{
    MainWidget &w = *m_window;
    const double fit = w.calcFitZoom(40, 30, 0);
    PaperParams params = paper(40, 30);
    // A zoom as a file could have stored it. Elements read from that file have sizes that match
    // 2.5, so the paper has to stay there until they exist.
    params.zoomfactor = 2.5;
    QVERIFY(fit != 2.5);

    // The reader builds the elements at the stored zoom right after the tab
    // exists; a resize meanwhile waits until fitting resumes.
    w.createLabelTab(1, params, QStringLiteral("read"));
    auto *view = qobject_cast<GraphicsView *>(tabs()->currentWidget());
    QVERIFY(view);
    QVERIFY(view->isFittingSuspended());
    QResizeEvent resize(QSize(500, 400), view->size());
    QCoreApplication::sendEvent(view, &resize);
    // The resize was delivered but held back. Had it taken effect, elements added afterwards at
    // 2.5 would not match the paper.
    QCOMPARE(g_currentScene->paperItem()->zoomfactor(), 2.5);
    // Resuming also catches up on the fit at once, without a further resize event.
    view->resumeFitting();
    QCOMPARE(g_currentScene->paperItem()->zoomfactor(), fit);

    // Without an explicit resume, fitting resumes once control is back in the
    // event loop, when the reader is done.
    w.createLabelTab(1, params, QStringLiteral("read again"));
    view = qobject_cast<GraphicsView *>(tabs()->currentWidget());
    QCoreApplication::sendEvent(view, &resize);
    // Nothing between the creation of the tab and this line may run the event loop, since fitting
    // would then resume before the check.
    QCOMPARE(g_currentScene->paperItem()->zoomfactor(), 2.5);
    // QTRY_VERIFY processes events while it waits, and that is what lets the fitting resume here.
    QTRY_VERIFY(!view->isFittingSuspended());
    QCOMPARE(g_currentScene->paperItem()->zoomfactor(), fit);

    // A stored zoom of 0 never reaches a division.
    params.zoomfactor = 0;
    w.createLabelTab(1, params, QStringLiteral("unzoomed"));
    view = qobject_cast<GraphicsView *>(tabs()->currentWidget());
    QCoreApplication::sendEvent(view, &resize);
    view->resumeFitting();
    QCOMPARE(g_currentScene->paperItem()->zoomfactor(), fit);
}

void TestDocumentTabs::exitClosesFromLastTab()
{
    MainWidget &w = *m_window;
    w.createLabelTab(0, paper(40, 30), QString());
    setModified(true);
    w.createLabelTab(0, paper(40, 30), QString());
    // Both documents are modified, so each one raises its own question and the order of the
    // answers shows the order of the tabs.
    setModified(true);

    // The last tab is asked first: No closes it; Cancel on the other keeps
    // it open and current, still modified, and the window stays.
    {
        ModalScript script;
        // No goes to tab 2, which closes. Cancel then goes to tab 1 and ends the whole exit, with
        // the fixed tab and one document left.
        script.answerMessage(2);
        script.answerMessage(3);
        w.action_exit_triggered();
        QVERIFY(script.finished());
        QCOMPARE(script.messages.size(), 2);
    }
    QVERIFY(w.isVisible());
    QCOMPARE(tabs()->count(), 2);
    QCOMPARE(tabs()->currentIndex(), 1);
    // The name proves which document survived. Had the first tab been asked first, "New Label
    // Template2" would be left.
    QCOMPARE(w.tabNames.at(1), QStringLiteral("New Label Template1"));
    QVERIFY(isModified());

    // Closing the window goes the same way and is refused while a document stays.
    {
        ModalScript script;
        script.answerMessage(3);
        // A new close event counts as accepted, so the window must refuse it explicitly to stay
        // open.
        QCloseEvent close;
        QCoreApplication::sendEvent(&w, &close);
        QVERIFY(script.finished());
        QVERIFY(!close.isAccepted());
    }
    QCOMPARE(tabs()->count(), 2);

    // Once every document is closed the window closes.
    {
        ModalScript script;
        // One modified document is left, so one No is enough to let the window go.
        script.answerMessage(2);
        w.action_exit_triggered();
        QVERIFY(script.finished());
    }
    QCOMPARE(tabs()->count(), 1);
    QVERIFY(!w.isVisible());
    // The window is shared and cleanup() still works on it after this test, so it is shown again.
    w.show();
}

// Builds the main function with a QApplication, which widgets need. The moc output is included
// below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestDocumentTabs)
#include "tst_documenttabs.moc"
