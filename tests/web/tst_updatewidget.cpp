// The update window against a real HTTP server on 127.0.0.1: the version
// query and its answers, the installer download, and the installation that
// starts only a package whose signature verifies with the maker's key.

#include "items/constants.h"
#include "web/updatewidget.h"

#include "support/messageanswer.h"
#include "support/onlinetestserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Counts as success only when the program ended by itself within 60 seconds with exit code 0. If
// openssl cannot be started, waitForFinished() returns false, so a machine without it fails the
// checks that use this helper.
bool openssl(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("openssl"), arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A file that cannot be opened and an empty file both come back as an empty array, so a caller
// that needs the bytes has to check for emptiness, as installation() does with the signature.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly truncates, so the rows of installation() can write the same file again. The file
// closes when the function returns, which puts the bytes on disk before openssl reads them.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

OnlineTestServer::Response answer(const QByteArray &body, int status = 200)
{
    OnlineTestServer::Response response;
    response.status = status;
    response.body = body;
    return response;
}

} // namespace

// Each test gives the server its version answer first and creates the window afterwards, because
// the window sends its query without further prompting. The stacked widget's index shows how far
// an update has come: 1 is the page with the offer, 0 is shown while the download runs, and 2
// follows once the package has arrived. Pressing pushButton starts the download, and pressing
// pushButton_2 starts the installation.
class TestUpdateWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_server.listen());
        // The program directory is where config.ini is written below, so the window under test
        // takes the server's address and the public key's path from this temporary folder.
        setProgramDirectory(m_dir.path());
        // The maker's key pair and a stranger's, made for this run.
        for (const QString &name : {QStringLiteral("maker"), QStringLiteral("stranger")}) {
            // Gives maker.key with maker.pem and stranger.key with stranger.pem. The configuration
            // names maker.pem alone, so a signature made with stranger.key is well formed and
            // still does not match.
            const QString key = m_dir.filePath(name + QStringLiteral(".key"));
            QVERIFY(openssl({"genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048", "-out", key}));
            QVERIFY(openssl({"pkey", "-in", key, "-pubout", "-out", m_dir.filePath(name + QStringLiteral(".pem"))}));
        }
        QSettings config(m_dir.filePath(QStringLiteral("config.ini")), QSettings::IniFormat);
        config.setValue(QStringLiteral("WEBHOSTS/webhost"), m_server.base());
        config.setValue(QStringLiteral("UPDATE/publickey"), m_dir.filePath(QStringLiteral("maker.pem")));
        config.sync();
    }
    void init()
    {
        // This runs before every data row. queryNamesTheVersion() and answers() change the global
        // version, and several tests count requests from zero, so both have to be reset here.
        g_version = QStringLiteral("2.1.1");
        m_server.clearRequests();
    }
    void cleanupTestCase() { setProgramDirectory(QString()); }

    void queryNamesTheVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("built-in") << "2.1.1" << QByteArray("/api/service/version4/?ver=Lorvex2.1.1");
        QTest::newRow("reporter's file") << "2.0.4" << QByteArray("/api/service/version4/?ver=Lorvex2.0.4");
    }
    void queryNamesTheVersion()
    {
        QFETCH(QString, version);
        QFETCH(QByteArray, target);
        g_version = version;
        m_server.route("/api/service/version4/", answer("{}"));
        updateWidget window;
        // The wait keeps the event loop running, which the window's network access needs. A plain
        // comparison straight after the constructor would come before the request.
        QTRY_COMPARE(m_server.requests().size(), 1);
        QCOMPARE(m_server.requests().first().method, QByteArray("GET"));
        QCOMPARE(m_server.requests().first().target, target);
        QVERIFY(window.isHidden());
        QCOMPARE(window.windowTitle(), QStringLiteral("Update Prompt"));
        QCOMPARE(window.size(), QSize(505, 502));
    }

    // The version has to be a JSON string. The text comes from desc in an object, but from
    // app_desc in the first element of an array. The window shows itself for a newer version only,
    // while the version and the text are filled in even when it stays hidden, as the first row
    // expects.
    void answers_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("detail");
        QTest::newRow("same version") << "2.1.1" << QByteArray("{\"app_version\":\"2.1.1\",\"desc\":\"log\"}")
                                      << "2.1.1" << false << "log";
        QTest::newRow("newer object") << "2.1.1" << QByteArray("{\"app_version\":\"2.2.0\",\"desc\":\"Faster printing\"}")
                                      << "2.2.0" << true << "Faster printing";
        QTest::newRow("array") << "2.1.1"
                               << QByteArray("[{\"app_version\":\"3.0.0\",\"app_desc\":\"New look\",\"app_package\":\"x\"}]")
                               << "3.0.0" << true << "New look";
        // The key belonging to the array form does not count in an object: the detail stays empty,
        // yet the version still opens the window. The next row checks the reverse.
        QTest::newRow("object with app_desc") << "2.1.1" << QByteArray("{\"app_version\":\"2.2.0\",\"app_desc\":\"no\"}")
                                              << "2.2.0" << true << "";
        QTest::newRow("array with desc") << "2.1.1" << QByteArray("[{\"app_version\":\"2.2.0\",\"desc\":\"no\"}]")
                                         << "2.2.0" << true << "";
        QTest::newRow("number version ignored") << "2.1.1" << QByteArray("{\"app_version\":3.0}") << "" << false << "";
        // The parts are compared as numbers from the left: 2 equals 2, then 1 is below 2, so
        // 2.1.10 is older than 2.2.0. Reading the versions without their dots, 2110 against 220,
        // would give the opposite result.
        QTest::newRow("tenth patch is older") << "2.2.0" << QByteArray("{\"app_version\":\"2.1.10\"}")
                                              << "2.1.10" << false << "";
        QTest::newRow("not json") << "2.1.1" << QByteArray("<html>") << "" << false << "";
        QTest::newRow("empty array") << "2.1.1" << QByteArray("[]") << "" << false << "";
    }
    void answers()
    {
        QFETCH(QString, program);
        QFETCH(QByteArray, body);
        QFETCH(QString, server);
        QFETCH(bool, shown);
        QFETCH(QString, detail);
        g_version = program;
        m_server.route("/api/service/version4/", answer(body));
        updateWidget window;
        QTRY_COMPARE(m_server.requests().size(), 1);
        // The version text is empty from the start, so waiting for an empty text would succeed
        // before the answer came in.
        if (!server.isEmpty())
            QTRY_COMPARE(window.serverVersionText(), server);
        else
            QTest::qWait(200); // an answer that changes nothing leaves nothing to wait for
        QCOMPARE(window.serverVersionText(), server);
        QCOMPARE(window.isVisible(), shown);
        QCOMPARE(window.form().detail->text(), detail);
        if (!server.isEmpty())
            QCOMPARE(window.form().verson->text(), QStringLiteral("Version:") + server);
        QCOMPARE(window.form().stackedWidget->currentIndex(), 1);
    }

    void versionUpdateCommand()
    {
        m_server.route("/api/service/version4/", answer("{\"app_version\":\"2.1.1\"}"));
        updateWidget window;
        // Before the answer the command has nothing to compare.
        QCOMPARE(answerMessages([&] { window.checkversion(); }), QStringList());
        // The second call needs the server's version, so the answer has to be processed first.
        // With 2.1.1 on both sides the command reports by message and leaves the window hidden.
        QTRY_COMPARE(window.serverVersionText(), QStringLiteral("2.1.1"));
        QCOMPARE(answerMessages([&] { window.checkversion(); }),
                 QStringList{QStringLiteral("Your TESSMOR Label is the latest version!")});
        QVERIFY(window.isHidden());
    }

    void redirectIsFollowed()
    {
        OnlineTestServer::Response moved;
        moved.status = 302;
        // The target has no host, so it must be resolved against the address that sent it. The
        // window can become visible only through the second body, since the 302 answer carries no
        // version.
        moved.location = "/moved/version";
        m_server.route("/api/service/version4/", moved);
        m_server.route("/moved/version", answer("{\"app_version\":\"2.2.0\"}"));
        updateWidget window;
        QTRY_VERIFY(window.isVisible());
        QCOMPARE(m_server.requests().size(), 2);
        QCOMPARE(m_server.requests().at(1).target, QByteArray("/moved/version"));
    }

    // Each row is a fragment that starts with its own comma, so it can follow app_version
    // directly, and the empty one still leaves valid JSON. None of them yields a file name: the
    // first path ends in a slash, the second names an index page, the third has no address at all.
    void packageWithoutName_data()
    {
        QTest::addColumn<QByteArray>("package");
        QTest::newRow("folder") << QByteArray(",\"app_package\":\"%1/pkg/\"");
        QTest::newRow("index page") << QByteArray(",\"app_package\":\"%1/pkg/index.html\"");
        QTest::newRow("none") << QByteArray();
    }
    void packageWithoutName()
    {
        QFETCH(QByteArray, package);
        package.replace("%1", m_server.base().toUtf8());
        m_server.route("/api/service/version4/", answer("{\"app_version\":\"2.2.0\"" + package + "}"));
        updateWidget window;
        QTRY_VERIFY(window.isVisible());
        QCOMPARE(answerMessages([&] { window.form().pushButton->click(); }),
                 QStringList{QStringLiteral("Update error, please contact customer service!")});
        // Gives a download that was started by mistake time to reach the server. The one request
        // counted below is the version query.
        QTest::qWait(50);
        QCOMPARE(m_server.requests().size(), 1);
        QCOMPARE(window.form().stackedWidget->currentIndex(), 1);
    }

    void failedDownloadInstallsNothing()
    {
        offerPackage("/pkg/setup.run");
        m_server.route("/pkg/setup.run", answer("<html>gone</html>", 404));
        updateWidget window;
        QTRY_VERIFY(window.isVisible());
        // The wait is inside the lambda because the message appears only after the 404 has come
        // back, while answerMessages() is still there to answer it. The body of the 404 must not
        // be kept as an installer, hence the empty path below.
        const QStringList texts = answerMessages([&] {
            window.form().pushButton->click();
            QTRY_COMPARE(window.form().stackedWidget->currentIndex(), 1);
        });
        QCOMPARE(texts, QStringList{QStringLiteral("Update error, please contact customer service!")});
        QVERIFY(window.downloadedPackagePath().isEmpty());
    }

    void installation_data()
    {
        QTest::addColumn<QString>("signature");
        QTest::addColumn<bool>("starts");
        QTest::newRow("maker's signature") << "maker" << true;
        QTest::newRow("stranger's signature") << "stranger" << false;
        QTest::newRow("damaged signature") << "damaged" << false;
        QTest::newRow("no signature") << "none" << false;
    }
    void installation()
    {
        QFETCH(QString, signature);
        QFETCH(bool, starts);
        // The marker carries the row's name, so a file left by the row that runs its installer
        // cannot be taken for a start in another row.
        const QString marker = m_dir.filePath(QStringLiteral("installer-ran-") + signature);
        const QByteArray installer = "#!/bin/sh\necho ran > '" + marker.toUtf8() + "'\n";
        const QString unsignedFile = m_dir.filePath(QStringLiteral("installer"));
        QVERIFY(writeAll(unsignedFile, installer));
        QByteArray sig;
        if (signature == QLatin1String("maker") || signature == QLatin1String("stranger")
            || signature == QLatin1String("damaged")) {
            // The damaged signature is made with the maker's key as well, so the one bit changed
            // below is all that separates it from the good one. A 2048-bit RSA signature has 256
            // bytes, so index 10 exists.
            const QString key = m_dir.filePath(
                (signature == QLatin1String("stranger") ? QStringLiteral("stranger") : QStringLiteral("maker")) + ".key");
            const QString sigFile = m_dir.filePath(QStringLiteral("installer.sig"));
            // Signs the file holding the same bytes that the server hands out as the package. The
            // row without a signature skips this block, and its .sig address answers 404.
            QVERIFY(openssl({"dgst", "-sha256", "-sign", key, "-out", sigFile, unsignedFile}));
            sig = readAll(sigFile);
            QVERIFY(!sig.isEmpty());
            if (signature == QLatin1String("damaged"))
                sig[10] = char(sig.at(10) ^ 0x01);
        }
        // A name with blanks and a climb out of the folder comes down to a plain name.
        offerPackage("/pkg/..%2Fsetup%202.2.0.run");
        m_server.route("/pkg/..%2Fsetup%202.2.0.run", answer(installer));
        if (!sig.isEmpty())
            m_server.route("/pkg/..%2Fsetup%202.2.0.run.sig", answer(sig));
        else
            m_server.route("/pkg/..%2Fsetup%202.2.0.run.sig", answer("missing", 404));

        updateWidget window;
        QSignalSpy closing(&window, &updateWidget::programclose);
        QTRY_VERIFY(window.isVisible());
        window.form().pushButton->click();
        // Checked without waiting: the click itself switches to the download page. Page 2 is then
        // reached in all four rows, so a bad or absent signature does not show until the
        // installation is requested.
        QCOMPARE(window.form().stackedWidget->currentIndex(), 0);
        QTRY_COMPARE(window.form().stackedWidget->currentIndex(), 2);

        const QString path = window.downloadedPackagePath();
        const QFileInfo info(path);
        // Decoded, the last part of the address is "../setup 2.2.0.run". The folder part is
        // dropped, leaving "setup 2.2.0.run", and the blank becomes an underscore.
        QCOMPARE(info.fileName(), QStringLiteral("setup_2.2.0.run"));
        QVERIFY(info.absolutePath().startsWith(QDir::tempPath() + QStringLiteral("/tessmor-update-")));
        QCOMPARE(readAll(path), installer);

        const QStringList texts = answerMessages([&] { window.form().pushButton_2->click(); });
        if (starts) {
            QCOMPARE(texts.join(QLatin1Char('|')), QString());
            QCOMPARE(closing.count(), 1);
            QVERIFY(window.isHidden());
            // The installer runs as a process of its own and writes the marker some time after the
            // click has returned, so this has to wait.
            QTRY_VERIFY(QFile::exists(marker));
            QVERIFY(QFileInfo(path).permissions() & QFileDevice::ExeOwner);
            // Comes after the marker has appeared, because the script was started from this
            // folder.
            QDir(info.absolutePath()).removeRecursively();
        } else {
            QCOMPARE(texts.size(), 1);
            QVERIFY(texts.first().contains(QStringLiteral("not installed")));
            QCOMPARE(closing.count(), 0);
            QVERIFY(window.isVisible());
            // A script started by mistake would need a moment to write its marker. Without the
            // pause its absence would prove little.
            QTest::qWait(100);
            QVERIFY(!QFile::exists(marker));
        }
    }

    // The signature is valid and the package is unchanged; only the configured key file does not
    // exist. The window must then refuse with one message and must not ask the program to close.
    void missingMakerKeyFailsClosed()
    {
        QSettings config(m_dir.filePath(QStringLiteral("config.ini")), QSettings::IniFormat);
        config.setValue(QStringLiteral("UPDATE/publickey"), m_dir.filePath(QStringLiteral("absent.pem")));
        config.sync();
        const QByteArray installer = "#!/bin/sh\nexit 0\n";
        QVERIFY(writeAll(m_dir.filePath(QStringLiteral("plain")), installer));
        QVERIFY(openssl({"dgst", "-sha256", "-sign", m_dir.filePath(QStringLiteral("maker.key")), "-out",
                         m_dir.filePath(QStringLiteral("plain.sig")), m_dir.filePath(QStringLiteral("plain"))}));
        offerPackage("/pkg/plain.run");
        m_server.route("/pkg/plain.run", answer(installer));
        m_server.route("/pkg/plain.run.sig", answer(readAll(m_dir.filePath(QStringLiteral("plain.sig")))));
        updateWidget window;
        QSignalSpy closing(&window, &updateWidget::programclose);
        QTRY_VERIFY(window.isVisible());
        window.form().pushButton->click();
        QTRY_COMPARE(window.form().stackedWidget->currentIndex(), 2);
        const QStringList texts = answerMessages([&] { window.form().pushButton_2->click(); });
        // The working key path goes back before the comparisons, because a failed QCOMPARE leaves
        // the function at once and would skip these lines.
        config.setValue(QStringLiteral("UPDATE/publickey"), m_dir.filePath(QStringLiteral("maker.pem")));
        config.sync();
        QCOMPARE(texts.size(), 1);
        QCOMPARE(closing.count(), 0);
    }

    // The number is handed to answerMessages() as the button to press: 1 agrees to leave and hides
    // the window, 2 keeps it open.
    void exitQuestion_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("stays");
        QTest::newRow("confirm") << 1 << false;
        QTest::newRow("cancel") << 2 << true;
    }
    void exitQuestion()
    {
        QFETCH(int, button);
        QFETCH(bool, stays);
        m_server.route("/api/service/version4/", answer("{\"app_version\":\"9.0.0\"}"));
        updateWidget window;
        QTRY_VERIFY(window.isVisible());
        QCOMPARE(answerMessages([&] { window.form().closeButton->click(); }, button),
                 QStringList{QStringLiteral("Are you sure you want to exit the update?")});
        QCOMPARE(window.isVisible(), stays);
    }

    // The window is 505 by 502, so x = 3 lies three pixels from the left edge and y = 499 three
    // pixels from the bottom. A drag that starts there must not move the window.
    void dragMovesOnlyFromTheInterior_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<bool>("moves");
        QTest::newRow("interior") << QPoint(250, 250) << true;
        QTest::newRow("left edge") << QPoint(3, 250) << false;
        QTest::newRow("bottom edge") << QPoint(250, 499) << false;
    }
    void dragMovesOnlyFromTheInterior()
    {
        QFETCH(QPoint, press);
        QFETCH(bool, moves);
        m_server.route("/api/service/version4/", answer("{}"));
        updateWidget window;
        window.move(100, 100);
        const QPoint start = window.pos();
        const QPoint global = window.mapToGlobal(press);
        QMouseEvent down(QEvent::MouseButtonPress, press, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &down);
        // A move event names no button as its cause and reports the left one as held. The local
        // and the global position shift by the same amount, as they would with a real mouse.
        QMouseEvent move(QEvent::MouseMove, press + QPoint(30, 20), global + QPoint(30, 20), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &move);
        QMouseEvent up(QEvent::MouseButtonRelease, press + QPoint(30, 20), global + QPoint(30, 20), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &up);
        // From (100, 100) the interior drag ends at (130, 120); the edge drags leave the position
        // as it was.
        QCOMPARE(window.pos(), moves ? start + QPoint(30, 20) : start);
    }

private:
    // Offers 2.2.0, which is newer than the 2.1.1 set in init(), so the window shows itself. The
    // path must begin with a slash and goes into the JSON unescaped. The caller still has to route
    // the package.
    void offerPackage(const QByteArray &path)
    {
        m_server.route("/api/service/version4/",
                       answer("{\"app_version\":\"2.2.0\",\"desc\":\"log\",\"app_package\":\"" + m_server.base().toUtf8()
                              + path + "\"}"));
    }

    QTemporaryDir m_dir;
    OnlineTestServer m_server;
};

QTEST_MAIN(TestUpdateWidget)
#include "tst_updatewidget.moc"
