// The install reporters run as programs from a folder of their own, against
// a real HTTP server on 127.0.0.1: the request they send and the version file.

#include "support/onlinetestserver.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

// Each run gets a temporary folder with a copy of the program and a config.ini that points it at a
// local server. The test then looks at the program's exit code, the request that arrived and the
// version file left behind.
class TestInstallPing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_server.listen()); }
    // Runs before each data row too, so report() can expect exactly one request although the
    // server is shared.
    void init() { m_server.clearRequests(); }

    void report_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QByteArray>("versionFile"); // null: no file
        QTest::addColumn<QString>("ver");
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("install, no version file") << "installping" << QByteArray() << "Lorvex2.0.4"
                                                  << QByteArray("/api/editor_pc/install/");
        QTest::newRow("install, designer's file") << "installping" << QByteArray("[VERSION]\nversion=2.1.1\n")
                                                  << "Lorvex2.1.1" << QByteArray("/api/editor_pc/install/");
        // A file without the key is not the same as no file: the version part stays empty instead
        // of falling back to 2.0.4, and the file must stay as it is.
        QTest::newRow("install, no key") << "installping" << QByteArray("[VERSION]\n") << "Lorvex"
                                         << QByteArray("/api/editor_pc/install/");
        QTest::newRow("uninstall") << "uninstallping" << QByteArray("[VERSION]\nversion=2.1.1\n") << "Lorvex2.1.1"
                                   << QByteArray("/api/editor_pc/uninstall/");
    }
    void report()
    {
        QFETCH(QString, program);
        QFETCH(QByteArray, versionFile);
        QFETCH(QString, ver);
        QFETCH(QByteArray, path);
        OnlineTestServer::Response ok;
        ok.body = "ok";
        m_server.route(path, ok);

        QTemporaryDir dir;
        const QString binary = placeProgram(dir, program);
        QVERIFY(!binary.isEmpty());
        const QString versionPath = dir.filePath(QStringLiteral("update.ini"));
        // Tests for null, not for empty: a null array means the file is not created at all.
        if (!versionFile.isNull()) {
            // The file closes at the end of this block, which puts its content on disk before the
            // program starts.
            QFile file(versionPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(versionFile);
        }

        QCOMPARE(run(binary), 0);
        QCOMPARE(m_server.requests().size(), 1);
        const OnlineTestServer::Request &request = m_server.requests().first();
        QCOMPARE(request.method, QByteArray("GET"));
        // Splits a target such as "/api/editor_pc/install/?ver=..." into the path before the mark
        // and the raw query after it.
        const int mark = request.target.indexOf('?');
        QCOMPARE(request.target.left(mark), path);
        const QByteArray rawQuery = request.target.mid(mark + 1);
        // The operating system's name is sent percent-encoded, never with a blank.
        QVERIFY(!rawQuery.contains(' '));
        const QUrlQuery query(QString::fromLatin1(rawQuery));
        // Full decoding turns the percent codes back into characters for the comparisons, and the
        // list keeps the order of sending, so the checks by index also fix the order ver, os,
        // resolution.
        const QList<QPair<QString, QString>> items = query.queryItems(QUrl::FullyDecoded);
        QCOMPARE(items.size(), 3);
        QCOMPARE(items.at(0).first, QStringLiteral("ver"));
        QCOMPARE(items.at(0).second, ver);
        QCOMPARE(items.at(1).first, QStringLiteral("os"));
        // Name and architecture are joined without a separator. The program runs on the same
        // machine, so the test can compute the expected text itself.
        QCOMPARE(items.at(1).second, QSysInfo::prettyProductName() + QSysInfo::currentCpuArchitecture());
        QCOMPARE(items.at(2).first, QStringLiteral("resolution"));
        QCOMPARE(items.at(2).second, QStringLiteral("800*600")); // the offscreen screen

        QFile file(versionPath);
        // Opening for reading fails if the file does not exist, so in the row without one this
        // shows that the program created it.
        QVERIFY(file.open(QIODevice::ReadOnly));
        if (versionFile.isNull()) {
            QSettings settings(versionPath, QSettings::IniFormat);
            QCOMPARE(settings.value(QStringLiteral("VERSION/version")).toString(), QStringLiteral("2.0.4"));
        } else {
            // A file that was already there must come back byte for byte.
            QCOMPARE(file.readAll(), versionFile);
        }
    }

    void silentHostDoesNotKeepItRunning()
    {
        // A listener that accepts and never answers.
        QTcpServer silent;
        // Port 0 lets the system pick a free port, which serverPort() then reports.
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        QTemporaryDir dir;
        const QString binary = placeProgram(dir, QStringLiteral("installping"),
                                            QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
        // run() gives up after 30 seconds with -2, so the program has to end by itself, and with
        // code 0, before that.
        QCOMPARE(run(binary), 0);
    }

private:
    // A copy of the program in a folder of its own, with the API host set there.
    QString placeProgram(const QTemporaryDir &dir, const QString &program, const QString &host = QString())
    {
        const QString target = dir.filePath(program);
        if (!QFile::copy(QStringLiteral(DESIGNER_BIN_DIR "/") + program, target))
            return QString();
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QSettings config(dir.filePath(QStringLiteral("config.ini")), QSettings::IniFormat);
        // An empty host stands for the shared test server, which must be listening by now for its
        // address to be usable.
        config.setValue(QStringLiteral("WEBHOSTS/apihost"), host.isEmpty() ? m_server.base() : host);
        // QSettings may delay its writing; the program must find the host on disk when it starts.
        config.sync();
        return target;
    }

    // Runs the program while this test's event loop serves its request.
    int run(const QString &binary)
    {
        QProcess process;
        QSignalSpy finished(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(binary, QStringList());
        if (!process.waitForStarted(10000))
            return -1;
        // The wait spins the event loop, so the server in this process can answer.
        // QProcess::waitForFinished() would block that loop and leave the request hanging.
        if (!finished.wait(30000))
            return -2;
        // The negative codes tell the failures apart: -1 did not start, -2 ran too long, -3
        // crashed.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -3;
    }

    OnlineTestServer m_server;
};

// Needs an event loop but no widgets, so the test itself runs without a GUI application.
QTEST_GUILESS_MAIN(TestInstallPing)
#include "tst_installping.moc"
