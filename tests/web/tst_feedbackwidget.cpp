// The feedback form against a real HTTP server on 127.0.0.1, with a ping
// command of the test's own first on PATH (containers forbid raw sockets).

#include "items/constants.h"
#include "web/feedbackwidget.h"

#include "support/messageanswer.h"
#include "support/onlinetestserver.h"

#include <QFile>
#include <QFocusEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

class TestFeedBackWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Has to come before base() is written to the config, because the port is not known until
        // the server listens.
        QVERIFY(m_server.listen());
        setProgramDirectory(m_dir.path());
        QSettings config(m_dir.filePath(QStringLiteral("config.ini")), QSettings::IniFormat);
        config.setValue(QStringLiteral("WEBHOSTS/apihost"), m_server.base());
        // Writes the settings to disk now, so that they are there when a dialog needs them.
        config.sync();
        // Puts the directory in front of the old PATH: a lookup of ping finds the test's script
        // first, while the script can still use the system's commands.
        qputenv("PATH", m_dir.path().toLocal8Bit() + ':' + qgetenv("PATH"));
        // The value that replies() expects in the version part of the form.
        g_version = QStringLiteral("2.1.1");
    }
    void init()
    {
        m_server.clearRequests();
        // Restores a ping that answers, since other tests replace the script with their own.
        setPing("64 bytes from 127.0.0.1: icmp_seq=1 ttl=64 time=0.03 ms");
    }
    void cleanupTestCase() { setProgramDirectory(QString()); }

    void inputIsChecked_data()
    {
        QTest::addColumn<QString>("suggestion");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("message");
        QTest::newRow("both hints") << QString() << QString() << "Please input your opinion or suggestion!";
        QTest::newRow("suggestion typed as the hint")
            << "TESSMOR Label team will take it seriously!" << "me@example.com"
            << "Please input your opinion or suggestion!";
        QTest::newRow("contact hint") << "Print faster" << QString() << "Please enter your contact information!";
        QTest::newRow("contact emptied") << "Print faster" << "" << "Please enter your contact information!";
    }
    void inputIsChecked()
    {
        QFETCH(QString, suggestion);
        QFETCH(QString, contact);
        QFETCH(QString, message);
        FeedBackWidget dialog;
        dialog.show();
        // A null string means that the field is left alone and keeps its hint, while an empty one
        // that is not null really clears it. The rows "contact hint" and "contact emptied" differ
        // only in this.
        if (!suggestion.isNull())
            dialog.suggestionEdit()->setPlainText(suggestion);
        if (!contact.isNull())
            dialog.contactEdit()->setPlainText(contact);
        QCOMPARE(answerMessages([&] { dialog.submitButton()->click(); }), QStringList{message});
        // Gives a request sent by mistake time to arrive before the count is checked.
        QTest::qWait(50);
        QCOMPARE(m_server.requests().size(), 0);
        QVERIFY(dialog.isVisible());
    }

    void focusClearsOnlyTheHint()
    {
        FeedBackWidget dialog;
        QFocusEvent focusIn(QEvent::FocusIn);
        QCOMPARE(dialog.suggestionEdit()->toPlainText(), QStringLiteral("TESSMOR Label team will take it seriously!"));
        // The event is delivered straight to the edit, so the test needs neither a visible dialog
        // nor real keyboard focus.
        QApplication::sendEvent(dialog.suggestionEdit(), &focusIn);
        QCOMPARE(dialog.suggestionEdit()->toPlainText(), QString());
        dialog.contactEdit()->setPlainText(QStringLiteral("tessmor label team will definitely respond!"));
        QApplication::sendEvent(dialog.contactEdit(), &focusIn);
        QCOMPARE(dialog.contactEdit()->toPlainText(), QStringLiteral("tessmor label team will definitely respond!"));
    }

    void replies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("drop");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("closes");
        QTest::newRow("200") << 200 << false << "Submit successfully!" << true;
        QTest::newRow("500") << 500 << false << "Submit fail,error code is:500,Please submit again!" << false;
        QTest::newRow("404") << 404 << false << "Submit fail,error code is:404,Please submit again!" << false;
        // Without a reply there is no HTTP status, and the message then shows 0. The server does
        // not use the status of a dropped response.
        QTest::newRow("dropped") << 0 << true << "Submit fail,error code is:0,Please submit again!" << false;
    }
    void replies()
    {
        QFETCH(int, status);
        QFETCH(bool, drop);
        QFETCH(QString, message);
        QFETCH(bool, closes);
        OnlineTestServer::Response response;
        response.status = status;
        response.drop = drop;
        response.body = "{}";
        m_server.route("/api/editor_pc/messages/", response);

        FeedBackWidget dialog;
        dialog.show();
        // The Chinese text and the line break check that the message is sent as UTF-8 and with its
        // lines intact.
        const QString suggestion = QStringLiteral("Bigger preview, 更大的预览\nsecond line");
        const QString contact = QStringLiteral("ann@example.com");
        dialog.suggestionEdit()->setPlainText(suggestion);
        dialog.contactEdit()->setPlainText(contact);
        // The reply arrives after click() has returned, so the helper is told to wait for one box.
        QCOMPARE(answerMessages([&] { dialog.submitButton()->click(); }, 1, 1), QStringList{message});
        QCOMPARE(dialog.isVisible(), !closes);
        if (!closes) {
            // What was typed stays for the next try.
            QCOMPARE(dialog.suggestionEdit()->toPlainText(), suggestion);
            QCOMPARE(dialog.contactEdit()->toPlainText(), contact);
        }

        // Qt sends a post once more when the connection drops before an answer.
        const int posts = m_server.requests().size();
        QCOMPARE(posts >= 1, true);
        if (!drop)
            QCOMPARE(posts, 1);
        // A copy, so it still describes the first post after the second try below adds to the
        // list.
        const OnlineTestServer::Request request = m_server.requests().first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.target, QByteArray("/api/editor_pc/messages/"));
        const QByteArray type = request.headers.value("content-type");
        QVERIFY(type.startsWith("multipart/form-data;boundary="));
        const QByteArray boundary = type.mid(int(qstrlen("multipart/form-data;boundary=")));
        // The boundary is a UUID in braces with lower case hex digits. It differs for each post,
        // so only its form can be checked here, and the expected body is built from the boundary
        // received.
        QVERIFY(QRegularExpression(QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"))
                    .match(QString::fromLatin1(boundary))
                    .hasMatch());
        QCOMPARE(request.headers.value("content-length"), QByteArray::number(request.body.size()));
        // Each part is a boundary line, a disposition header, a blank line and the value.
        // upload_file has no value, so the closing boundary with its two extra dashes follows
        // straight after its blank line.
        const QByteArray expected = "--" + boundary + "\r\n"
            "Content-Disposition: form-data;name=\"contact_way\"\r\n\r\n" + contact.toUtf8() + "\r\n"
            "--" + boundary + "\r\n"
            "Content-Disposition: form-data;name=\"message\"\r\n\r\n" + suggestion.toUtf8() + "\r\n"
            "--" + boundary + "\r\n"
            "Content-Disposition: form-data;name=\"version\"\r\n\r\n2.1.1\r\n"
            "--" + boundary + "\r\n"
            "Content-Disposition: form-data;name=\"upload_file\"\r\n\r\n"
            "--" + boundary + "--\r\n";
        QCOMPARE(request.body, expected);

        if (!closes) {
            // A second try is a new post with a new boundary and one message.
            QCOMPARE(answerMessages([&] { dialog.submitButton()->click(); }, 1, 1), QStringList{message});
            // Compared with the earlier count rather than with 2, because a dropped connection may
            // have produced more than one post per try.
            QVERIFY(m_server.requests().size() > posts);
            QVERIFY(m_server.requests().last().headers.value("content-type") != type);
        }
    }

    // The script ends with echo in both rows and so exits with 0, just as the answering ping does.
    // Only the printed text tells the dialog that the host is unreachable.
    void unreachableHostSendsNothing_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::newRow("no answer") << QByteArray("1 packets transmitted, 0 received, 100% packet loss");
        QTest::newRow("silent") << QByteArray();
    }
    void unreachableHostSendsNothing()
    {
        QFETCH(QByteArray, output);
        setPing(output);
        FeedBackWidget dialog;
        dialog.show();
        dialog.suggestionEdit()->setPlainText(QStringLiteral("Print faster"));
        dialog.contactEdit()->setPlainText(QStringLiteral("ann@example.com"));
        // No box count is passed, so the message has to come up during the click itself.
        QCOMPARE(answerMessages([&] { dialog.submitButton()->click(); }),
                 QStringList{QStringLiteral("Failed to submit, please check the network and resubmit!")});
        QTest::qWait(50);
        QCOMPARE(m_server.requests().size(), 0);
        QCOMPARE(dialog.suggestionEdit()->toPlainText(), QStringLiteral("Print faster"));
    }

    void pingGetsItsArguments()
    {
        const QString log = m_dir.filePath(QStringLiteral("ping-arguments"));
        // Writes each argument on a line of its own, so that the file shows where one ends and the
        // next begins. The reply has TTL in upper case, whereas init() prints ttl in lower case;
        // both have to count as reachable.
        writePing("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + log.toUtf8() + "'\necho 'Reply from 127.0.0.1: TTL=128'\n");
        FeedBackWidget dialog;
        QVERIFY(dialog.isServerReachable());
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // One packet, a wait of two seconds, and the bare host: scheme and port of the configured
        // address must be gone.
        QCOMPARE(file.readAll(), QByteArray("-c\n1\n-W\n2\n127.0.0.1\n"));
    }

private:
    // The output is placed between single quotes in the script and so must not contain one.
    void setPing(const QByteArray &output)
    {
        writePing("#!/bin/sh\necho '" + output + "'\n");
    }
    // A failed check in here returns only from this helper; the test is marked as failed, but its
    // caller runs on.
    void writePing(const QByteArray &script)
    {
        QFile ping(m_dir.filePath(QStringLiteral("ping")));
        QVERIFY(ping.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ping.write(script);
        // The file is closed before anything runs it, as the system can refuse to execute a file
        // that is still open for writing.
        ping.close();
        // Without the execute permission the PATH lookup would pass over this file.
        ping.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QTemporaryDir m_dir;
    OnlineTestServer m_server;
};

QTEST_MAIN(TestFeedBackWidget)
#include "tst_feedbackwidget.moc"
