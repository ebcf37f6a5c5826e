// The designer started on a real X server: the main window appears with its
// frame and start page in the language of "option.ini", and the about option
// shows only its box. Screenshots are taken of the whole screen; with
// DESIGNER_TEST_SCREENSHOT_DIR set they are also kept there for a look.

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestStartupXvfb : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString binary() const { return m_dir.filePath(QStringLiteral("designer")); }

    void writeLanguage(int language)
    {
        QFile file(m_dir.filePath(QStringLiteral("option.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("[LANGUAGE]\nlanguage=") + QByteArray::number(language) + '\n');
    }

    void start(QProcess &process, const QStringList &arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("DESIGNER_STARTUP_MARKER"), QStringLiteral("1"));
        process.setProcessEnvironment(env);
        process.start(binary(), arguments);
        QVERIFY(process.waitForStarted());
    }

    static void stop(QProcess &process)
    {
        process.kill();
        process.waitForFinished(10000);
    }

    static QImage screenshot(const QString &path)
    {
        QProcess grab;
        grab.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path});
        if (!grab.waitForFinished(30000) || grab.exitCode() != 0)
            return QImage();
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }

    // The longest run of the window's frame colour along the top row of the
    // screen, where the undecorated window's top edge lies.
    static int frameRun(const QImage &image)
    {
        const QRgb frame = QColor(QStringLiteral("#49a3f6")).rgb();
        int best = 0;
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = image.pixel(x, 0) == frame ? run + 1 : 0;
            best = qMax(best, run);
        }
        return best;
    }

    // The selected start page tab: the long runs of its colour in the upper
    // part of the screen, where the tab bar lies (the rows that cross its
    // centred text hold only short runs).
    static QRect startPageTab(const QImage &image)
    {
        const QRgb selected = QColor(QStringLiteral("#e6e6e6")).rgb();
        QRect tab;
        for (int y = 0; y < image.height() / 3; ++y) {
            int run = 0;
            for (int x = 0; x < image.width(); ++x) {
                run = image.pixel(x, y) == selected ? run + 1 : 0;
                if (run >= 60)
                    tab |= QRect(x - run + 1, y, run, 1);
            }
        }
        return tab;
    }

    // The names of the X server's top-level windows that are mapped.
    static QString windowTree()
    {
        QProcess info;
        info.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
        info.waitForFinished(10000);
        return QString::fromLocal8Bit(info.readAllStandardOutput());
    }

    void keep(const QString &path)
    {
        const QString folder = qEnvironmentVariable("DESIGNER_TEST_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            const QString target = QDir(folder).filePath(QFileInfo(path).fileName());
            QFile::remove(target);
            QFile::copy(path, target);
        }
    }

    // Starts the designer, waits until it has painted its window and returns
    // the screen as it then shows.
    QImage shootMainWindow(int language)
    {
        writeLanguage(language);
        QProcess process;
        start(process, {});
        if (!process.waitForReadyRead(60000) || !process.readLine().startsWith("designer: main window ready")) {
            stop(process);
            return QImage();
        }
        const QString path = m_dir.filePath(QStringLiteral("startup_language%1.png").arg(language));
        QImage image;
        // The X server shows the painted window shortly after the paint.
        QElapsedTimer waited;
        waited.start();
        do {
            QTest::qWait(100);
            image = screenshot(path);
        } while (frameRun(image) < 500 && waited.elapsed() < 10000);
        stop(process);
        keep(path);
        return image;
    }

private slots:
    void initTestCase();
    void mainWindowInBothLanguages();
    void aboutOptionShowsItsBox();
};

void TestStartupXvfb::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QFile::copy(QStringLiteral(DESIGNER_BINARY), binary()));
    for (const char *name : {"zh_cn.qm", "qt_zh_CN.qm"}) {
        const QString file = QLatin1String(name);
        QVERIFY(QFile::copy(QStringLiteral(DESIGNER_BIN_DIR "/") + file, m_dir.filePath(file)));
    }
}

void TestStartupXvfb::mainWindowInBothLanguages()
{
    const QImage chinese = shootMainWindow(0);
    const QImage english = shootMainWindow(1);
    QVERIFY(!chinese.isNull());
    QVERIFY(!english.isNull());
    QCOMPARE(chinese.size(), english.size());

    // Each shows the frameless window: its blue frame runs along the top.
    QVERIFY(frameRun(chinese) >= 500);
    QVERIFY(frameRun(english) >= 500);

    // The start page and the tab texts follow the language, so the two
    // screens differ well beyond a few pixels.
    int different = 0;
    for (int y = 0; y < chinese.height(); ++y)
        for (int x = 0; x < chinese.width(); ++x)
            different += chinese.pixel(x, y) != english.pixel(x, y);
    QVERIFY2(different > chinese.width() * chinese.height() / 100, qPrintable(QString::number(different)));

    // The tab sits in the same place in both, and its text is another.
    const QRect tab = startPageTab(chinese);
    QVERIFY(tab.width() >= 100 && tab.height() >= 20);
    QCOMPARE(startPageTab(english), tab);
    int textDifferent = 0;
    for (int y = tab.top(); y <= tab.bottom(); ++y)
        for (int x = tab.left(); x <= tab.right(); ++x)
            textDifferent += chinese.pixel(x, y) != english.pixel(x, y);
    QVERIFY2(textDifferent > 20, qPrintable(QString::number(textDifferent)));
}

void TestStartupXvfb::aboutOptionShowsItsBox()
{
    QProcess process;
    start(process, {QStringLiteral("-c")});
    QString tree;
    QElapsedTimer waited;
    waited.start();
    do {
        QTest::qWait(100);
        tree = windowTree();
    } while (!tree.contains(QStringLiteral("\"About TESSMOR Label\"")) && waited.elapsed() < 20000);
    QVERIFY2(tree.contains(QStringLiteral("\"About TESSMOR Label\"")), qPrintable(tree));
    QVERIFY(!tree.contains(QStringLiteral("\"TESSMOR Label\"")));
    QCOMPARE(process.state(), QProcess::Running);
    const QString path = m_dir.filePath(QStringLiteral("startup_about.png"));
    QVERIFY(!screenshot(path).isNull());
    keep(path);
    stop(process);
}

QTEST_MAIN(TestStartupXvfb)
#include "tst_startup_xvfb.moc"
