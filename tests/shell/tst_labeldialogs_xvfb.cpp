// The new-label and label-setup dialogs as a user meets them on a real X
// server, in English and in Chinese: opened by their commands, drawn with the
// program's style sheet and font, and pictured. With
// DESIGNER_TEST_SCREENSHOT_DIR set the pictures are kept there for a look.

#include "canvas/labelpreview.h"
#include "canvas/labelsizeset.h"
#include "canvas/newfilebuild.h"
#include "document/creationrecords.h"
#include "document/optionmanager.h"
#include "items/constants.h"
#include "shell/airbubblesbutton.h"
#include "shell/mainwidget.h"
#include "shell/startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs a step on the modal dialog once it shows, then lets the caller's exec()
// return by closing it.
void whenModal(const std::function<void(QDialog *)> &step)
{
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        step(dialog);
        dialog->close();
    });
    timer->start();
}

// Lets the window system and the layouts settle before a picture is taken.
void settle()
{
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(30);
    }
}

} // namespace

class TestLabelDialogsXvfb : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    MainWidget *m_window = nullptr;
    QStringList m_kept;

    void keep(const QImage &picture, const QString &name)
    {
        const QString dir = qEnvironmentVariable("DESIGNER_TEST_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        const QString path = QDir(dir).filePath(name);
        QVERIFY(picture.save(path));
        m_kept << path;
    }

    // The share of pixels of the picture that have this colour.
    static double share(const QImage &picture, const QColor &colour)
    {
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
        qint64 hits = 0;
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x)
                hits += rgb.pixel(x, y) == colour.rgb();
        return double(hits) / (rgb.width() * rgb.height());
    }

    void pictureDialogs(const QString &suffix, const QString &newText, const QString &saveText);

private slots:
    void initTestCase();
    void cleanupTestCase();
    void english();
    void chinese();
};

void TestLabelDialogsXvfb::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const char *catalogue : {"zh_cn.qm", "qt_zh_CN.qm"})
        QVERIFY(QFile::copy(QDir(QStringLiteral(DESIGNER_BIN_DIR)).filePath(QLatin1String(catalogue)),
                            m_dir.filePath(QLatin1String(catalogue))));
    // The gallery page is asked of a local address where nothing answers, so
    // the pictures never depend on the network.
    QFile config(m_dir.filePath(QStringLiteral("config.ini")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("[WEBHOSTS]\nwebhost=http://127.0.0.1:9\ndocumenthost=http://127.0.0.1:9\n"
                 "[PAPERPROPERTY]\npaperwidth=50\npaperheight=30\ncolcount=3\ncolspacing=2\n"
                 "horoffset=0\nveroffset=0\nmoreselect=true\nshapeindex=1\n");
    config.close();
    QFile option(m_dir.filePath(QStringLiteral("option.ini")));
    QVERIFY(option.open(QIODevice::WriteOnly));
    option.write("[LANGUAGE]\nlanguage=1\n");
    option.close();
    setProgramDirectory(m_dir.path());
    prepareApplication();
}

void TestLabelDialogsXvfb::cleanupTestCase()
{
    delete m_window;
    g_mainWidget = nullptr;
    setProgramDirectory(QString());
    if (!m_kept.isEmpty())
        qInfo("pictures: %s", qPrintable(m_kept.join(QLatin1Char(' '))));
}

void TestLabelDialogsXvfb::pictureDialogs(const QString &suffix, const QString &newText,
                                          const QString &saveText)
{
    delete m_window;
    m_window = new MainWidget;
    g_mainWidget = m_window;
    m_window->setWindowTitle(QStringLiteral("TESSMOR Label"));
    m_window->resize(1800, 980);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));

    bool newSeen = false;
    whenModal([&](QDialog *dialog) {
        auto *build = qobject_cast<NewFileBuild *>(dialog);
        QVERIFY(build);
        newSeen = true;
        // Placed by the screen's rule; on the 1920-wide test screen that is
        // the designed size, centred on the available area.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(build->geometry(), NewFileBuild::placement(area.size()));
        if (area.width() == 1920) {
            QCOMPARE(build->size(), QSize(1229, 854));
            QCOMPARE(build->pos(), QPoint(area.width() / 2 - 614, area.height() / 2 - 427));
        }
        QCOMPARE(build->form().newLabelToolButton->text(), newText);

        build->bubbleButtons().at(2)->click();
        settle();
        const QImage preview = build->grab().toImage();
        keep(preview, QStringLiteral("newlabel-preview-%1.png").arg(suffix));
        // The same over the main window, as the screen shows it.
        keep(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
             QStringLiteral("newlabel-screen-%1.png").arg(suffix));
        // The dialog draws its whole box: title gradient, form and preview sheet.
        QVERIFY(share(preview, QColor(QStringLiteral("#f8f8f8"))) > 0.05);
        QVERIFY(share(preview, Qt::white) > 0.05);

        build->bubbleButtons().at(1)->click();
        settle();
        keep(build->grab().toImage(), QStringLiteral("newlabel-mycloud-%1.png").arg(suffix));
    });
    m_window->action_new_triggered();
    QVERIFY(newSeen);

    PaperParams paper;
    paper.w = 62.5;
    paper.h = 40;
    paper.colcount = 2;
    paper.colspacing = 3;
    paper.moreselect = true;
    m_window->createLabelTab(0, paper, QString());
    bool setupSeen = false;
    whenModal([&](QDialog *dialog) {
        auto *setup = qobject_cast<LabelSizeSet *>(dialog);
        QVERIFY(setup);
        setupSeen = true;
        QCOMPARE(setup->form().saveSizePushButton->text(), saveText);
        settle();
        const QImage picture = setup->grab().toImage();
        keep(picture, QStringLiteral("labelsetup-%1.png").arg(suffix));
        QVERIFY(share(picture, QColor(QStringLiteral("#f8f8f8"))) > 0.3);
    });
    m_window->action_papersettings_triggered();
    QVERIFY(setupSeen);
}

void TestLabelDialogsXvfb::english()
{
    pictureDialogs(QStringLiteral("en"), QStringLiteral("New"), QStringLiteral("Save Setting"));
}

void TestLabelDialogsXvfb::chinese()
{
    OptionManager::instance()->loadTranslations(0);
    pictureDialogs(QStringLiteral("zh"), QStringLiteral("新建"), QStringLiteral("保存设置"));
}

QTEST_MAIN(TestLabelDialogsXvfb)
#include "tst_labeldialogs_xvfb.moc"
