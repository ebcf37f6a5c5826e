// Nothing the user made is lost by the file commands: a save that fails on a
// full, read-only or inode-less disk keeps the old file and the document
// modified, one file never sits in two tabs, and Cancel ends closing.

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "document/iomanager.h"
#include "items/constants.h"
#include "items/rectitem.h"
#include "items/unitconversion.h"
#include "shell/centertabwidget.h"
#include "shell/centerwidget.h"
#include "shell/mainwidget.h"

#include "support/mainwindowfixture.h"
#include "support/smallfilesystem.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

PaperParams paper(double w, double h)
{
    PaperParams p;
    p.w = w;
    p.h = h;
    return p;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A rectangle on the current label, so that what is saved next differs.
void addRectangle(double leftMm)
{
    RectItemParams record;
    record.itemtype = 2;
    record.l = UnitConversion::mmToPx(leftMm);
    record.t = UnitConversion::mmToPx(2);
    record.w = UnitConversion::mmToPx(10);
    record.h = UnitConversion::mmToPx(6);
    auto *rect = new RectItem(g_currentScene->paperItem());
    rect->applyItemParams(record);
}

} // namespace

class TestFileSafety : public QObject
{
    Q_OBJECT

private:
    CenterTabWidget *tabs() const { return m_window->centerWidget()->tabWidget(); }
    void setModified(bool modified) { m_window->setActionStates({{4, modified}}); }
    bool isModified() const { return m_window->centerWidget()->isCurrentTabModified(); }

    QTemporaryDir m_programDir;
    QTemporaryDir m_dir;
    MainWidget *m_window = nullptr;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void oneFileOneTab_data();
    void oneFileOneTab();
    void saveAsOntoAnotherTabsFile();
    void cancelEndsClosing();
};

void TestFileSafety::initTestCase()
{
    QVERIFY(m_programDir.isValid());
    QVERIFY(m_dir.isValid());
    setProgramDirectory(m_programDir.path());
    g_recentFiles.clear();
    m_window = new MainWidget;
    g_mainWidget = m_window;
    m_window->resize(1200, 800);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestFileSafety::cleanupTestCase()
{
    g_mainWidget = nullptr;
    delete m_window;
    setProgramDirectory(QString());
}

void TestFileSafety::cleanup()
{
    while (tabs()->count() > 1) {
        tabs()->setCurrentIndex(tabs()->count() - 1);
        setModified(false);
        m_window->action_close_triggered();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window->openDocuments.clear();
    g_recentFiles.clear();
}

void TestFileSafety::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<QString>("disk");
    QTest::newRow("no free block") << QStringLiteral("full");
    QTest::newRow("read-only") << QStringLiteral("read-only");
    QTest::newRow("no free inode") << QStringLiteral("no inodes");
}

void TestFileSafety::failedSaveKeepsOldFile()
{
    QFETCH(QString, disk);
    SmallFileSystem fs;
    if (!fs.isMounted())
        QSKIP(qPrintable(QStringLiteral("no small file system: ") + fs.reason()));

    MainWidget &w = *m_window;
    w.createLabelTab(0, paper(40, 30), QString());
    const QString path = fs.filePath(QStringLiteral("label.lvz"));
    w.openDocuments.insert(1, path);
    setModified(true);
    QVERIFY(w.action_save_triggered());
    const QByteArray saved = readFile(path);
    QVERIFY(saved.contains("<paper"));
    QVERIFY(!isModified());

    // Edited afterwards; the new text is larger than the old one but well
    // below the write buffer, so nothing reaches the disk before commit.
    addRectangle(3);
    addRectangle(12);
    setModified(true);
    const QByteArray edited = IOManager::instance()->itemsToXmlData(g_currentScene->paperItem()->childItems());
    QVERIFY(edited.size() > saved.size());
    QVERIFY(edited.size() < 16 * 1024);

    if (disk == QLatin1String("full"))
        QVERIFY(fs.fill());
    else if (disk == QLatin1String("read-only"))
        QVERIFY(fs.makeReadOnly());
    else
        QVERIFY(fs.useUpInodes());

    QVERIFY(!IOManager::instance()->saveLabelFile(path));
    QCOMPARE(readFile(path), saved);

    {
        ModalScript script;
        script.answerMessage(1);
        QVERIFY(!w.action_save_triggered());
        QVERIFY(script.finished());
        QCOMPARE(script.messages, QStringList{QStringLiteral("The file could not be saved!")});
    }
    QVERIFY(isModified());
    QCOMPARE(readFile(path), saved);

    // Closing with Yes tries the save, which fails again: the tab stays.
    {
        ModalScript script;
        script.answerMessage(1);
        script.answerMessage(1);
        w.action_close_triggered();
        QVERIFY(script.finished());
        QCOMPARE(script.messages, (QStringList{QStringLiteral("Do you want to save the file?"),
                                               QStringLiteral("The file could not be saved!")}));
    }
    QCOMPARE(tabs()->count(), 2);
    QVERIFY(isModified());
    QCOMPARE(readFile(path), saved);

    // No temporary file is left behind beside the label.
    const QStringList left = QDir(fs.path()).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : left)
        QVERIFY2(name == QLatin1String("label.lvz") || name == QLatin1String("filler")
                     || name.startsWith(QLatin1String("inode")),
                 qPrintable(name));
}

void TestFileSafety::oneFileOneTab_data()
{
    QTest::addColumn<QString>("spelling");
    QTest::newRow("dot folder") << QStringLiteral("%1/./same.lvz");
    QTest::newRow("double slash") << QStringLiteral("%1//same.lvz");
    QTest::newRow("link to folder") << QStringLiteral("%1/link/same.lvz");
    QTest::newRow("parent folder") << QStringLiteral("%1/sub/../same.lvz");
}

void TestFileSafety::oneFileOneTab()
{
    QFETCH(QString, spelling);
    MainWidget &w = *m_window;
    const QString folder = m_dir.path();
    QVERIFY(QDir(folder).mkpath(QStringLiteral("sub")));
    QFile::link(folder, folder + QStringLiteral("/link"));

    w.createLabelTab(0, paper(40, 30), QString());
    const QString path = folder + QStringLiteral("/same.lvz");
    QVERIFY(IOManager::instance()->saveLabelFile(path));
    w.action_close_triggered();

    w.openDocument(path);
    QCOMPARE(tabs()->count(), 2);
    {
        ModalScript script;
        script.answerMessage(1);
        w.openDocument(spelling.arg(folder));
        QVERIFY(script.finished());
        QCOMPARE(script.messages, QStringList{QStringLiteral("File already open!")});
    }
    QCOMPARE(tabs()->count(), 2);
    QCOMPARE(w.openDocuments.size(), 1);
}

void TestFileSafety::saveAsOntoAnotherTabsFile()
{
    MainWidget &w = *m_window;
    const QString path = m_dir.filePath(QStringLiteral("held.lvz"));
    w.createLabelTab(0, paper(40, 30), QString());
    QVERIFY(IOManager::instance()->saveLabelFile(path));
    w.action_close_triggered();
    w.openDocument(path);
    addRectangle(5);
    setModified(true);
    const QByteArray held = readFile(path);

    // A second document saved onto that file by Save As, and by the first
    // Save of a new document, is refused and writes nothing.
    w.createLabelTab(0, paper(50, 20), QString());
    setModified(true);
    {
        ModalScript script;
        script.allowOverwrite();
        script.answerFileDialog(m_dir.path() + QStringLiteral("/./held.lvz"));
        script.answerMessage(1);
        w.action_saveas_triggered();
        QVERIFY(script.finished());
        QCOMPARE(script.messages, QStringList{QStringLiteral("File already open!")});
    }
    {
        ModalScript script;
        script.allowOverwrite();
        script.answerFileDialog(path);
        script.answerMessage(1);
        QVERIFY(!w.action_save_triggered());
        QVERIFY(script.finished());
        QCOMPARE(script.messages, QStringList{QStringLiteral("File already open!")});
    }
    QCOMPARE(readFile(path), held);
    QVERIFY(w.openDocuments.value(2).isEmpty());
    QVERIFY(isModified());

    // The tab holding the file still saves onto it.
    tabs()->setCurrentIndex(1);
    QVERIFY(w.action_save_triggered());
    QVERIFY(readFile(path) != held);
}

void TestFileSafety::cancelEndsClosing()
{
    MainWidget &w = *m_window;
    w.createLabelTab(0, paper(40, 30), QString());
    setModified(true);
    w.createLabelTab(0, paper(40, 30), QString());
    setModified(true);

    // Cancel on the first question (the last tab) ends the exit: the other
    // document is not asked about, both stay, the window stays.
    {
        ModalScript script;
        script.answerMessage(3);
        w.action_exit_triggered();
        QVERIFY(script.finished());
        QCOMPARE(script.messages, QStringList{QStringLiteral("Do you want to save the file?")});
    }
    QVERIFY(w.isVisible());
    QCOMPARE(tabs()->count(), 3);
    QCOMPARE(tabs()->currentIndex(), 2);
    QVERIFY(isModified());

    // Closing the window the same way; closing the question box by its title
    // bar counts as Cancel.
    {
        ModalScript script;
        script.answerMessage(0);
        QCloseEvent close;
        QCoreApplication::sendEvent(&w, &close);
        QVERIFY(script.finished());
        QCOMPARE(script.messages.size(), 1);
        QVERIFY(!close.isAccepted());
    }
    QCOMPARE(tabs()->count(), 3);

    // No on the first goes on to the second; Cancel there keeps that one.
    {
        ModalScript script;
        script.answerMessage(2);
        script.answerMessage(3);
        QCloseEvent close;
        QCoreApplication::sendEvent(&w, &close);
        QVERIFY(script.finished());
        QCOMPARE(script.messages.size(), 2);
        QVERIFY(!close.isAccepted());
    }
    QCOMPARE(tabs()->count(), 2);
}

QTEST_MAIN(TestFileSafety)
#include "tst_filesafety.moc"
