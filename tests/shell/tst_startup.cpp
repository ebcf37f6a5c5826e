// The designer's command line, run as a child process.

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestStartup : public QObject
{
    Q_OBJECT

private:
    // Runs a copy of the designer from its own folder, so that settings
    // files it might write cannot touch the build's binary folder.
    QTemporaryDir m_dir;
    QString m_binary;

    void start(QProcess &process, const QStringList &arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("DESIGNER_STARTUP_MARKER"), QStringLiteral("1"));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(m_dir.path());
        process.start(m_binary, arguments);
        QVERIFY(process.waitForStarted());
    }

private slots:
    void initTestCase();
    void unknownOption_data();
    void unknownOption();
    void aboutOptionShowsOnlyTheBox();
    void plainStartShowsTheWindow();
};

void TestStartup::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_binary = m_dir.filePath(QStringLiteral("designer"));
    QVERIFY(QFile::copy(QStringLiteral(DESIGNER_BINARY), m_binary));
}

void TestStartup::unknownOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("short") << QStringList{"-x"} << "Unknown option 'x'.";
    QTest::newRow("long") << QStringList{"--print"} << "Unknown option 'print'.";
    QTest::newRow("beside c") << QStringList{"-c", "-z"} << "Unknown option 'z'.";
}

void TestStartup::unknownOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QProcess process;
    start(process, arguments);
    QVERIFY(process.waitForFinished(30000));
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
    QVERIFY(process.waitForReadyRead(60000));
    QCOMPARE(process.readLine().trimmed(), QByteArray("designer: main window ready"));
    QCOMPARE(process.state(), QProcess::Running);
    process.kill();
    QVERIFY(process.waitForFinished(10000));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
