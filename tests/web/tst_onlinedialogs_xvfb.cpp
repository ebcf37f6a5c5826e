// Pictures of the update window, the feedback, About and options dialogs on a
// real X server, in English and in Chinese, written to screenshots/ in the
// test's folder; each dialog must show its translated title.

#include "document/optionmanager.h"
#include "items/constants.h"
#include "shell/mainwidget.h"
#include "shell/titlewidget.h"
#include "web/aboutwidget.h"
#include "web/feedbackwidget.h"
#include "web/optionsdialog.h"
#include "web/updatewidget.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

// Both language runs go through pictures(), which checks the titles and saves one PNG per state.
// English has to run first, and the program directory is the temporary one except while the
// catalogue is loaded.
class TestOnlineDialogsXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        setProgramDirectory(m_dir.path());
        QSettings config(m_dir.filePath(QStringLiteral("config.ini")), QSettings::IniFormat);
        config.setValue(QStringLiteral("WEBHOSTS/webhost"), QStringLiteral("http://127.0.0.1:1"));
        config.sync();
        loadStyleSheet(QStringLiteral(":/qss/default.qss"));
        // The path is relative to the working directory. QPixmap::save() does not create folders,
        // so this has to be done before the first picture.
        QDir().mkpath(QStringLiteral("screenshots"));
        g_version = QStringLiteral("2.1.1");
    }
    void cleanupTestCase() { setProgramDirectory(QString()); }

    // English first: the Chinese catalogue, once installed, stays.
    void english() { pictures(QStringLiteral("en"), {"Update Prompt", "Use Feedback", "About TESSMOR Label", "Option"}); }
    void chinese()
    {
        // The catalogue lies beside the built program, so the directory points there for this one
        // call and then goes back to the folder with the test's config.ini.
        setProgramDirectory(QStringLiteral(DESIGNER_BIN_DIR));
        // Language 0 is Chinese; the windows must be built after this to get the translated texts.
        OptionManager::instance()->loadTranslations(0);
        setProgramDirectory(m_dir.path());
        pictures(QStringLiteral("zh"), {"更新提示", "使用反馈", "关于TESSMOR Label", "选项"});
    }

private:
    // The titles come in the order update, feedback, About, options. Each window lives in a block
    // of its own, so it is gone before the next one is built.
    void pictures(const QString &language, const QStringList &titles)
    {
        {
            updateWidget window;
            // Version and notes are handed over directly, so the window fills without any answer
            // from a server.
            window.appversion(QStringLiteral("2.2.0"));
            window.describe(QStringLiteral("1. Faster printing of long data files\n2. Clearer barcodes at 203 dpi\n"
                                           "3. 修复了若干问题"));
            QCOMPARE(window.windowTitle(), titles.at(0));
            shoot(&window, language + QStringLiteral("-update"));
            // The stack is switched by hand to reach states that otherwise need a running
            // download: page 0 shows the progress bar, page 2 the completed state.
            window.form().stackedWidget->setCurrentIndex(0);
            window.form().progressBar->setMaximum(100);
            // A value of 45 out of 100 makes a partly filled bar, so both its colours appear in
            // the picture.
            window.form().progressBar->setValue(45);
            shoot(&window, language + QStringLiteral("-update-progress"));
            window.form().stackedWidget->setCurrentIndex(2);
            shoot(&window, language + QStringLiteral("-update-complete"));
        }
        {
            FeedBackWidget dialog;
            // These dialogs draw their own title bar, so the title is read from the TitleWidget.
            QCOMPARE(dialog.findChild<TitleWidget *>()->title(), titles.at(1));
            shoot(&dialog, language + QStringLiteral("-feedback"));
        }
        {
            ABoutWidget dialog;
            QCOMPARE(dialog.findChild<TitleWidget *>()->title(), titles.at(2));
            shoot(&dialog, language + QStringLiteral("-about"));
        }
        {
            OptionsDialog dialog;
            QCOMPARE(dialog.findChild<TitleWidget *>()->title(), titles.at(3));
            shoot(&dialog, language + QStringLiteral("-options"));
        }
    }

    // A failed check returns from this helper only, so pictures() goes on with the next window.
    void shoot(QWidget *widget, const QString &name)
    {
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget));
        // Exposed means only that the window system shows the window; the short wait lets pending
        // layout and paint events finish before the grab.
        QTest::qWait(50);
        const QPixmap picture = widget->grab();
        QVERIFY(!picture.isNull());
        QVERIFY(picture.save(QStringLiteral("screenshots/") + name + QStringLiteral(".png")));
        widget->hide();
    }

    QTemporaryDir m_dir;
};

QTEST_MAIN(TestOnlineDialogsXvfb)
#include "tst_onlinedialogs_xvfb.moc"
