// The label printers as a private print server lists them: only queues whose
// driver reports "TESSMOR LABEL" exactly, the system default when it is one of
// them, and the label-stock dialogs' "Setting" offered only then.

#include "canvas/labelsizeset.h"
#include "canvas/newfilebuild.h"
#include "items/constants.h"
#include "printing/printermanager.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// A print server of the test's own, listening only on a socket in its folder;
// queues print into files there.
class PrivateCupsd
{
public:
    // Only the folder is remembered here; start() does the writing and launching. The folder
    // belongs to the caller and has to exist until the server has stopped.
    explicit PrivateCupsd(const QString &dir)
        : m_dir(dir)
    {
    }
    // Harmless after an explicit stop(), which returns at once when the process is no longer
    // running.
    ~PrivateCupsd() { stop(); }

    // One path serves three users: the Listen line of the configuration, the tools launched by
    // run(), and the test process itself. It has to be absolute, since CUPS takes a server name
    // that begins with a slash for a local socket.
    QString socket() const { return m_dir.filePath(QStringLiteral("cups.sock")); }

    // Writes both configuration files, launches the server and polls until it answers. False means
    // that a file could not be written, the program did not start, or no answer came in time.
    bool start()
    {
        // The configuration below names these folders, so they are made before the server reads
        // it.
        for (const char *sub : {"spool", "cache", "state", "root", "log"})
            m_dir.mkpath(QLatin1String(sub));
        const QString d = m_dir.path();
        // The open policy lets lpadmin add queues without asking for a password. "FileDevice Yes"
        // matters to addQueue(): without it CUPS refuses the file: addresses its queues print to.
        // If the first file fails, the second is not attempted.
        if (!write("cupsd.conf", QStringLiteral("Listen %1\nLogLevel warn\nErrorLog %2/log/error_log\n"
                                                "Browsing Off\nWebInterface No\nDefaultAuthType None\n"
                                                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                                "<Policy default>\n  <Limit All>\n    Order allow,deny\n"
                                                "    Allow all\n  </Limit>\n</Policy>\n")
                                     .arg(socket(), d))
            || !write("cups-files.conf",
                      QStringLiteral("FileDevice Yes\nServerRoot %1/root\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                                     "StateDir %1/state\nTempDir %1/spool\nServerBin /usr/lib/cups\n"
                                     "DataDir /usr/share/cups\n")
                          .arg(d)))
            return false;
        // "-f" keeps the server in the foreground, so m_process stands for the server itself and
        // stop() can end it. Without it the server would detach and outlive the test.
        m_process.start(QStringLiteral("/usr/sbin/cupsd"),
                        {QStringLiteral("-f"), QStringLiteral("-c"), m_dir.filePath(QStringLiteral("cupsd.conf")),
                         QStringLiteral("-s"), m_dir.filePath(QStringLiteral("cups-files.conf"))});
        if (!m_process.waitForStarted())
            return false;
        // Ready once the scheduler answers on its socket.
        for (int i = 0; i < 100; ++i) {
            // waitForStarted() only shows that the program was launched, not that it listens yet.
            // The whole phrase is matched because a dead server is reported as "scheduler is not
            // running". A hundred tries 50 ms apart give about five seconds, plus the time lpstat
            // takes itself.
            if (run(QStringLiteral("lpstat"), {QStringLiteral("-r")}).contains("scheduler is running"))
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    // A queue whose driver reports the given make and model.
    bool addQueue(const QString &name, const QString &model)
    {
        // Writes a minimal driver description, registers the queue with it, then asks the server
        // about the queue. Each queue has its own description and output file, both named after
        // it.
        const QString ppd = m_dir.filePath(name + QStringLiteral(".ppd"));
        QFile file(ppd);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        // The one arg() call fills all three %1 places, so the model, short and nick names agree.
        // The single page size is 288 x 432 points, which at 72 points to the inch is 4 x 6
        // inches. toLatin1() matches the encoding the text declares.
        file.write(QStringLiteral(
                       "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
                       "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"LABEL.PPD\"\n"
                       "*Manufacturer: \"TESSMOR\"\n*Product: \"(Label)\"\n*ModelName: \"%1\"\n"
                       "*ShortNickName: \"%1\"\n*NickName: \"%1\"\n*PSVersion: \"(3010.000) 0\"\n"
                       "*LanguageLevel: \"3\"\n*ColorDevice: False\n*DefaultColorSpace: Gray\n"
                       "*FileSystem: False\n*Throughput: \"1\"\n*LandscapeOrientation: Plus90\n"
                       "*TTRasterizer: Type42\n*OpenUI *PageSize/Media Size: PickOne\n"
                       "*OrderDependency: 10 AnySetup *PageSize\n*DefaultPageSize: w288h432\n"
                       "*PageSize w288h432/4x6in: \"<</PageSize[288 432]>>setpagedevice\"\n*CloseUI: *PageSize\n"
                       "*OpenUI *PageRegion: PickOne\n*OrderDependency: 10 AnySetup *PageRegion\n"
                       "*DefaultPageRegion: w288h432\n"
                       "*PageRegion w288h432/4x6in: \"<</PageSize[288 432]>>setpagedevice\"\n"
                       "*CloseUI: *PageRegion\n*DefaultImageableArea: w288h432\n"
                       "*ImageableArea w288h432/4x6in: \"0 0 288 432\"\n*DefaultPaperDimension: w288h432\n"
                       "*PaperDimension w288h432/4x6in: \"288 432\"\n")
                       .arg(model)
                       .toLatin1());
        // Closed before lpadmin runs, because another process reads the file and must find all of
        // it on disk.
        file.close();
        run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                                        QStringLiteral("file://%1/%2.prn").arg(m_dir.path(), name),
                                        QStringLiteral("-P"), ppd});
        // run() hands back text and no exit code, so the result is read from what lpstat prints.
        return run(QStringLiteral("lpstat"), {QStringLiteral("-p"), name}).contains(name.toLatin1());
    }

    // Sets the default for the whole server, replacing the one before. run() waits for lpadmin, so
    // a query made afterwards meets the new default.
    void setDefault(const QString &name) { run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name}); }

    // Asks the server to end and kills it if it has not done so in five seconds. With the second
    // wait this takes ten seconds at most.
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

private:
    // Counts as written only when at least one byte went out, so an empty text would give false.
    // The file is closed on return, before the server is launched.
    bool write(const char *name, const QString &text)
    {
        QFile file(m_dir.filePath(QLatin1String(name)));
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) > 0;
    }

    // Runs one tool to its end, for ten seconds at most, and returns its standard output followed
    // by its errors. A program that cannot start yields an empty result.
    QByteArray run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Set for each child, since start() already polls with lpstat before initTestCase()
        // changes the environment of the test process.
        env.insert(QStringLiteral("CUPS_SERVER"), socket());
        process.setProcessEnvironment(env);
        process.start(program, arguments);
        process.waitForFinished(10000);
        return process.readAllStandardOutput() + process.readAllStandardError();
    }

    QDir m_dir;
    QProcess m_process;
};

} // namespace

// One server and its five queues serve all the tests. The system default stays as the last test
// left it, so a test that depends on it sets it first.
class TestPrinterManager : public QObject
{
    Q_OBJECT

private:
    // Declared before m_cupsd and so destroyed after it: the server is gone before its folder is
    // removed.
    QTemporaryDir m_dir;
    QScopedPointer<PrivateCupsd> m_cupsd;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void labelPrintersOnly();
    void defaultFollowsTheSystem_data();
    void defaultFollowsTheSystem();
    void dialogsOfferSetting();
};

void TestPrinterManager::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A skip in initTestCase() skips every test of the class.
    if (!QFile::exists(QStringLiteral("/usr/sbin/cupsd")))
        QSKIP("cupsd is not installed");
    // The user's own printer choices must not count: a home of the test's own.
    QDir(m_dir.path()).mkpath(QStringLiteral("home"));
    // Set before the server starts, so that the tools run() launches inherit this home as well.
    qputenv("HOME", m_dir.filePath(QStringLiteral("home")).toLocal8Bit());
    m_cupsd.reset(new PrivateCupsd(m_dir.path()));
    QVERIFY(m_cupsd->start());
    // run() sets the server for its children only; this turns the printer queries of the test
    // process to the private one.
    qputenv("CUPS_SERVER", m_cupsd->socket().toLocal8Bit());

    // Listed by name: Office, TM-A, TM-B, TM-C, TM-D.
    QVERIFY(m_cupsd->addQueue(QStringLiteral("TM-A"), QStringLiteral("TESSMOR LABEL")));
    QVERIFY(m_cupsd->addQueue(QStringLiteral("TM-B"), QStringLiteral("TESSMOR LABEL")));
    // This and the next are near misses: one differs in letter case only, the other begins with
    // the full model name and goes on.
    QVERIFY(m_cupsd->addQueue(QStringLiteral("TM-C"), QStringLiteral("Tessmor Label")));
    QVERIFY(m_cupsd->addQueue(QStringLiteral("TM-D"), QStringLiteral("TESSMOR LABEL Plus")));
    QVERIFY(m_cupsd->addQueue(QStringLiteral("Office"), QStringLiteral("Generic Office Printer")));
    // Start from a default that is not a label printer.
    m_cupsd->setDefault(QStringLiteral("Office"));

    QFile config(m_dir.filePath(QStringLiteral("config.ini")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    // Both hosts are on the local machine, so no request leaves it.
    config.write("[WEBHOSTS]\nwebhost=http://127.0.0.1:9\ndocumenthost=http://127.0.0.1:9\n");
    config.close();
    setProgramDirectory(m_dir.path());
}

void TestPrinterManager::cleanupTestCase()
{
    setProgramDirectory(QString());
    // Still null when the setup was skipped or failed early, as this function runs even then.
    if (m_cupsd)
        m_cupsd->stop();
}

void TestPrinterManager::labelPrintersOnly()
{
    // Letter case and added text make another model.
    QCOMPARE(PrinterManager::instance()->labelPrinterNames(), (QStringList{"TM-A", "TM-B"}));
}

void TestPrinterManager::defaultFollowsTheSystem_data()
{
    QTest::addColumn<QString>("systemDefault");
    QTest::addColumn<QString>("expected");
    // When the default is no label printer, the first label printer is expected: Office and TM-C
    // both give TM-A. The row after TM-B also shows that the shared instance asks again, since a
    // remembered TM-B would fail there.
    QTest::newRow("another make") << "Office" << "TM-A";
    QTest::newRow("the second label printer") << "TM-B" << "TM-B";
    QTest::newRow("a different model") << "TM-C" << "TM-A";
}

void TestPrinterManager::defaultFollowsTheSystem()
{
    QFETCH(QString, systemDefault);
    QFETCH(QString, expected);
    m_cupsd->setDefault(systemDefault);
    QCOMPARE(PrinterManager::instance()->defaultPrinterName(), expected);
}

// Relies on the label queues of initTestCase(); with them present both buttons must be enabled,
// and a disabled button would ignore click().
void TestPrinterManager::dialogsOfferSetting()
{
    NewFileBuild build;
    LabelSizeSet setup;
    QVERIFY(build.findChild<QToolButton *>(QStringLiteral("setToolBtn"))->isEnabled());
    QVERIFY(setup.findChild<QToolButton *>(QStringLiteral("setToolBtn"))->isEnabled());
    // "Setting" hands over the dialog's own window for the driver's settings.
    QList<WId> owners;
    connect(&build, &NewFileBuild::onToolBtnClickedSignal, this, [&owners](WId owner) { owners << owner; });
    connect(&setup, &LabelSizeSet::onSetToolButtonClickedSignal, this, [&owners](WId owner) { owners << owner; });
    build.findChild<QToolButton *>(QStringLiteral("setToolBtn"))->click();
    setup.findChild<QToolButton *>(QStringLiteral("setToolBtn"))->click();
    // Comparing the whole list checks that each click reported once, in the order of the clicks,
    // and that each dialog gave its own window rather than the other's.
    QCOMPARE(owners, (QList<WId>{build.winId(), setup.winId()}));
}

QTEST_MAIN(TestPrinterManager)
#include "tst_printermanager.moc"
