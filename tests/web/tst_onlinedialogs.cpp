// The About box and the options dialog, and the main window's commands that
// open them: texts, the language choice and what Save stores.

#include "items/constants.h"
#include "shell/mainwidget.h"
#include "web/aboutwidget.h"
#include "web/optionsdialog.h"

#include "support/messageanswer.h"

#include <QComboBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QPointer>
#include "web/updatewidget.h"

// The tests work in a temporary program directory and change the globals g_version and g_language.
// Those that start a main window put the changed value back at the end, so the next test starts
// from a known state.
class TestOnlineDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Comes before any window is made, because config.ini, option.ini and update.ini are all
        // looked for in this directory.
        setProgramDirectory(m_dir.path());
        // QSignalSpy can only copy an argument whose type is registered under the name in the
        // signal's normalized signature, which has no space after the comma. Without this the
        // saved map could not be read from the spy.
        qRegisterMetaType<QMap<QString, int>>("QMap<QString,int>");
        // No web host answers here, so the main window's version query fails at once.
        QSettings config(m_dir.filePath(QStringLiteral("config.ini")), QSettings::IniFormat);
        config.setValue(QStringLiteral("WEBHOSTS/webhost"), QStringLiteral("http://127.0.0.1:1"));
        config.sync();
    }
    // The temporary folder is removed with the test object, so the program must not go on pointing
    // to it.
    void cleanupTestCase() { setProgramDirectory(QString()); }

    void aboutShowsNameVersionAndMaker()
    {
        // Set before the box is built, since its text is read right after construction.
        g_version = QStringLiteral("2.1.1");
        ABoutWidget about;
        QCOMPARE(about.size(), QSize(601, 385));
        const QString text = about.browser()->toPlainText();
        QVERIFY(text.contains(QStringLiteral("TESSMOR Label 2.1.1")));
        QVERIFY(text.contains(ABoutWidget::makerWebSite()));
        QVERIFY(about.browser()->openExternalLinks());
        QCOMPARE(about.browser()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(about.browser()->toHtml().contains(QStringLiteral(":/pcicon/other/login.png")));
    }

    void languageBoxFollowsTheSetting_data()
    {
        // The index is the same number that g_language and option.ini hold: 0 for Chinese, 1 for
        // English.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Chinese") << 0 << "Chinese";
        QTest::newRow("English") << 1 << "English";
    }
    void languageBoxFollowsTheSetting()
    {
        QFETCH(int, language);
        QFETCH(QString, shown);
        OptionsDialog dialog;
        dialog.setLanguageIndex(language);
        QCOMPARE(dialog.languageBox()->currentText(), shown);
        QCOMPARE(dialog.size(), QSize(435, 340));
        // The four other rows cannot be changed.
        for (const char *name : {"sizeCombox", "backGroundCombox", "skinCombox", "savePathComboBox"}) {
            auto *box = dialog.findChild<QComboBox *>(QLatin1String(name));
            QVERIFY(box);
            QVERIFY(!box->isEnabled());
            QCOMPARE(box->count(), 0);
        }
    }

    void saveEmitsTheChoiceCloseEmitsNothing()
    {
        // The dialog deletes itself, so it lives on the heap; on the stack it would be destroyed
        // twice. The QPointer turns null when that happens.
        QPointer<OptionsDialog> saved = new OptionsDialog;
        saved->setLanguageIndex(1);
        QSignalSpy savedSpy(saved.data(), &OptionsDialog::onSaveBtnSignal);
        saved->show();
        saved->findChild<QPushButton *>(QStringLiteral("saveBtn"))->click();
        QCOMPARE(savedSpy.count(), 1);
        const auto settings = savedSpy.first().first().value<QMap<QString, int>>();
        // The map holds the language and no other key, as the other rows offer no choice.
        QCOMPARE(settings, (QMap<QString, int>{{QStringLiteral("language"), 1}}));
        // The deletion may wait for the event loop, so the check is repeated while events run.
        QTRY_VERIFY(saved.isNull()); // it deletes itself

        QPointer<OptionsDialog> closed = new OptionsDialog;
        QSignalSpy closedSpy(closed.data(), &OptionsDialog::onSaveBtnSignal);
        closed->show();
        closed->onCloseClicked();
        QCOMPARE(closedSpy.count(), 0);
        QTRY_VERIFY(closed.isNull());
    }

    void optionCommandStoresTheLanguage()
    {
        // Starting from Chinese makes the change to 1 visible both in the global and in the file.
        g_language = 0;
        MainWidget window;
        QStringList texts;
        QTimer answer;
        answer.setInterval(5);
        // The command blocks in modal loops, so this timer does the user's part from inside them.
        // Each tick looks at the window that is modal at that moment: first the options dialog,
        // then the message box that Save brings up.
        connect(&answer, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *options = qobject_cast<OptionsDialog *>(modal)) {
                options->languageBox()->setCurrentIndex(1);
                // Save opens the message box; the click runs outside this
                // timer's slot so that the timer can answer that box too.
                QTimer::singleShot(0, options->findChild<QPushButton *>(QStringLiteral("saveBtn")), &QPushButton::click);
            } else if (auto *box = qobject_cast<MessageWidget *>(modal)) {
                // The text is taken before the click, because the click ends the box.
                texts << box->findChild<QLabel *>(QStringLiteral("label"))->text();
                box->findChild<QPushButton *>(QStringLiteral("pushButton1"))->click();
            }
        });
        answer.start();
        window.action_option_triggered();
        answer.stop();
        // Comparing the whole list also proves that exactly one box was answered.
        QCOMPARE(texts, QStringList{QStringLiteral("Restart the software to take effect!")});
        QCOMPARE(g_language, 1);
        // A new QSettings on the same path shows what reached option.ini, not just what the window
        // holds in memory.
        QSettings options(m_dir.filePath(QStringLiteral("option.ini")), QSettings::IniFormat);
        QCOMPARE(options.value(QStringLiteral("LANGUAGE/language")).toInt(), 1);
        g_language = 0;
    }

    void startReadsTheVersionFile()
    {
        QFile file(m_dir.filePath(QStringLiteral("update.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[VERSION]\nversion=2.0.4\n");
        // Closing flushes the buffered text; the window made next reads the file while it is being
        // constructed.
        file.close();
        MainWidget window;
        QCOMPARE(g_version, QStringLiteral("2.0.4"));
        QVERIFY(window.updateWindow);
        // The update window exists from the start but stays out of sight when there is nothing to
        // offer.
        QVERIFY(window.updateWindow->isHidden());
        g_version = QStringLiteral("2.1.1");
    }

    void startedInstallerEndsTheProgram()
    {
        MainWidget window;
        window.show();
        QVERIFY(window.isVisible());
        // Before any answer the update command has nothing to say.
        QCOMPARE(answerMessages([&] { window.action_versionUpdate_triggered(); }), QStringList());
        // The signal is emitted by hand in place of a real installer start. The main window must
        // be closed by the time emit returns, as no events are handled before the check.
        emit window.updateWindow->programclose();
        QVERIFY(!window.isVisible());
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestOnlineDialogs)
#include "tst_onlinedialogs.moc"
