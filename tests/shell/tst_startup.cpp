// The designer's command line, run as a child process, and the set-up of the
// application that comes before its main window.

#include "document/iomanager.h"
#include "items/constants.h"
#include "shell/startup.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Checks the program's start in two ways. The option and label-file tests run a copied designer as
// a child process and judge it by its exit, its standard output and error, and the settings it
// leaves behind. The path and set-up tests call the start-up functions inside the test process.
// initTestCase must have made the copy before a child can start. The child tests share one folder,
// and whoever points the program directory at a folder resets it afterwards, since that setting
// holds for the whole process.
class TestStartup : public QObject
{
    Q_OBJECT

private:
    // Runs a copy of the designer from its own folder, so that settings
    // files it might write cannot touch the build's binary folder.
    QTemporaryDir m_dir;
    QString m_binary;

    // Returns once the child is running, not when it is ready; callers wait for output or for the
    // end themselves. An empty working directory means the folder of the copied program.
    void start(QProcess &process, const QStringList &arguments, const QString &workingDirectory = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Replaces any inherited platform choice, so the child needs no display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // With this set, the main window prints a ready line on standard output. The tests use the
        // line as their signal, and its absence as proof that no main window came up.
        env.insert(QStringLiteral("DESIGNER_STARTUP_MARKER"), QStringLiteral("1"));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(workingDirectory.isEmpty() ? m_dir.path() : workingDirectory);
        process.start(m_binary, arguments);
        QVERIFY(process.waitForStarted());
    }

private slots:
    void initTestCase();
    void unknownOption_data();
    void unknownOption();
    void aboutOptionShowsOnlyTheBox();
    void plainStartShowsTheWindow();
    void labelFileArgumentWithBackslashes();
    void relativeLabelFileArgument();
    void commandLinePaths_data();
    void commandLinePaths();
    void preparedApplication_data();
    void preparedApplication();
};

void TestStartup::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_binary = m_dir.filePath(QStringLiteral("designer"));
    // QFile::copy also carries over the permissions, so the copy can be executed.
    QVERIFY(QFile::copy(QStringLiteral(DESIGNER_BINARY), m_binary));
}

void TestStartup::unknownOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("short") << QStringList{"-x"} << "Unknown option 'x'.";
    QTest::newRow("long") << QStringList{"--print"} << "Unknown option 'print'.";
    // A known option does not excuse an unknown one beside it: the program must stop with the
    // error and not show the box that -c asks for.
    QTest::newRow("beside c") << QStringList{"-c", "-z"} << "Unknown option 'z'.";
}

void TestStartup::unknownOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QProcess process;
    start(process, arguments);
    // A program that accepted the option would keep running, and this wait would time out.
    QVERIFY(process.waitForFinished(30000));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY(process.exitCode() != 0);
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(err.contains(message), qPrintable(err));
    // The parser stops the program before any window exists.
    QVERIFY(process.readAllStandardOutput().isEmpty());
}

void TestStartup::aboutOptionShowsOnlyTheBox()
{
    QProcess process;
    start(process, {QStringLiteral("-c")});
    // The box is modal and waits for the user: the process stays until closed.
    QVERIFY(!process.waitForFinished(1500));
    // waitForFinished also returns false for a process that never started, so the state is needed
    // to tell a waiting box from a failed start.
    QCOMPARE(process.state(), QProcess::Running);
    // The main window would announce itself; the box alone does not.
    QVERIFY(process.readAllStandardOutput().isEmpty());
    process.kill();
    QVERIFY(process.waitForFinished(10000));
}

void TestStartup::plainStartShowsTheWindow()
{
    QProcess process;
    start(process, {});
    // Waits for the first output only. The ready line must come first, so other text printed
    // before it would fail the comparison.
    QVERIFY(process.waitForReadyRead(60000));
    QCOMPARE(process.readLine().trimmed(), QByteArray("designer: main window ready"));
    QCOMPARE(process.state(), QProcess::Running);
    process.kill();
    QVERIFY(process.waitForFinished(10000));
}

void TestStartup::labelFileArgumentWithBackslashes()
{
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("labels")));
    const QString label = m_dir.filePath(QStringLiteral("labels/shelf.lvz"));
    QVERIFY(QFile::copy(QStringLiteral(TESTS_SOURCE_DIR "/document/fixtures/label-3.0.0.lvz"), label));
    // On Unix a backslash is an ordinary character in a file name, so this path names no existing
    // file until the program turns the backslashes into slashes.
    QString written = label;
    written.replace(QLatin1Char('/'), QLatin1Char('\\'));

    QProcess process;
    start(process, {written});
    QVERIFY(process.waitForReadyRead(60000));
    QCOMPARE(process.readLine().trimmed(), QByteArray("designer: main window ready"));
    // A killed process saves nothing on its way out, so the recent-file entry checked below must
    // have been stored while the program was still running.
    process.kill();
    QVERIFY(process.waitForFinished(10000));

    // The label opened: only an opened label enters the recent-file list,
    // and it enters it with its slashes.
    setProgramDirectory(m_dir.path());
    // Emptied first, so that whatever the list holds afterwards was read from the child's
    // settings. The newest file is expected at the front.
    g_recentFiles.clear();
    IOManager::instance()->readConfig();
    setProgramDirectory(QString());
    QCOMPARE(g_recentFiles.value(0), label);
}

void TestStartup::relativeLabelFileArgument()
{
    // Started in a folder of its own, with a path relative to that folder:
    // the program's folder becomes the current one before the file opens.
    const QString folder = m_dir.filePath(QStringLiteral("work"));
    QVERIFY(QDir(folder).mkpath(QStringLiteral("labels")));
    const QString label = folder + QStringLiteral("/labels/relative.lvz");
    QVERIFY(QFile::copy(QStringLiteral(TESTS_SOURCE_DIR "/document/fixtures/label-3.0.0.lvz"), label));

    QProcess process;
    // Taken from the working folder, the argument names the copied label. Taken from the program's
    // folder it would name labels/relative.lvz there, which this test does not create.
    start(process, {QStringLiteral("labels/relative.lvz")}, folder);
    QVERIFY(process.waitForReadyRead(60000));
    QCOMPARE(process.readLine().trimmed(), QByteArray("designer: main window ready"));
    process.kill();
    QVERIFY(process.waitForFinished(10000));

    setProgramDirectory(m_dir.path());
    g_recentFiles.clear();
    IOManager::instance()->readConfig();
    setProgramDirectory(QString());
    // The folder is shared with the backslash test, whose label may still be in the list; the new
    // one must stand before it.
    QCOMPARE(g_recentFiles.value(0), label);
}

void TestStartup::commandLinePaths_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("path");
    QTest::newRow("relative") << "data/x.lvz" << "/home/user/data/x.lvz";
    // The two dots cancel "user": /home/user/../shared becomes /home/shared. This is done on the
    // text alone, as the folders need not exist.
    QTest::newRow("dot segments") << "../shared/x.lvz" << "/home/shared/x.lvz";
    QTest::newRow("backslashes") << "data\\x.lvz" << "/home/user/data/x.lvz";
    // An absolute argument ignores the folder it is given.
    QTest::newRow("absolute") << "/srv/labels/x.lvz" << "/srv/labels/x.lvz";
}

void TestStartup::commandLinePaths()
{
    QFETCH(QString, argument);
    QFETCH(QString, path);
    QCOMPARE(commandLineLabelPath(argument, QStringLiteral("/home/user")), path);
}

void TestStartup::preparedApplication_data()
{
    // English first: a Chinese run leaves its translators installed.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("startPage");
    QTest::newRow("english") << 1 << QStringLiteral("Startup Page");
    QTest::newRow("chinese") << 0 << QString::fromUtf8("启动页");
}

void TestStartup::preparedApplication()
{
    QFETCH(int, language);
    QFETCH(QString, startPage);
    QTemporaryDir program;
    QVERIFY(program.isValid());
    // Both rows get the Chinese translation files, so English text in the first row comes from the
    // language setting and not from missing files.
    for (const char *name : {"zh_cn.qm", "qt_zh_CN.qm"})
        QVERIFY(QFile::copy(QStringLiteral(DESIGNER_BIN_DIR "/") + QLatin1String(name),
                            program.filePath(QLatin1String(name))));
    {
        // The inner block matters: QSettings writes its file at the latest when it is destroyed,
        // and prepareApplication has to find the language on disk.
        QSettings options(program.filePath(QStringLiteral("option.ini")), QSettings::IniFormat);
        options.setValue(QStringLiteral("LANGUAGE/language"), language);
    }
    // prepareApplication changes the current folder, the font and the style sheet of the whole
    // test process, so the first two are saved here.
    const QString savedDir = QDir::currentPath();
    const QFont savedFont = QApplication::font();
    setProgramDirectory(program.path());

    prepareApplication();

    // The results are collected and the process is restored before anything is compared, because a
    // failed comparison leaves the function at once and would pass the changed state on to the
    // next row.
    const QFont font = QApplication::font();
    const QString currentDir = QDir::currentPath();
    const QString sheet = qApp->styleSheet();
    setProgramDirectory(QString());
    QDir::setCurrent(savedDir);
    QApplication::setFont(savedFont);
    qApp->setStyleSheet(QString());

    // 9 points at 96 / 72, truncated.
    QCOMPARE(font.pixelSize(), 12);
    QCOMPARE(g_language, language);
    // The source text is the lookup key. Without a matching translator translate() returns it
    // unchanged, which is what the English row expects.
    QCOMPARE(QCoreApplication::translate("CenterTabWidget", "Startup Page"), startPage);
    QVERIFY(QFontDatabase().families().contains(QStringLiteral("FontAwesome")));
    // Both sides are made canonical, since the temporary folder may be reached through a symbolic
    // link.
    QCOMPARE(QFileInfo(currentDir).canonicalFilePath(), QFileInfo(program.path()).canonicalFilePath());
    QFile resource(QStringLiteral(":/qss/default.qss"));
    QVERIFY(resource.open(QIODevice::ReadOnly));
    QCOMPARE(sheet, QString::fromUtf8(resource.readAll()));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
