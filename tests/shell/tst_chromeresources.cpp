// Every resource path the shell and the web layer name in their code and in
// the application style sheet is in the program's resources and loads as
// what it is: pictures as pictures (the window icon with all its sizes),
// style sheets and fonts as non-empty files.

#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {
// The folders whose code and style sheets are checked, under the source tree.
const char *const kFolders[] = {"shell", "web", "resources/qss"};

// Resource paths quoted in the file (":/..." literals and url(:/...) rules).
// Folders named as a prefix (ending in "/") are left to the names joined to them.
QSet<QString> namedPaths(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(f.readAll());
    static const QRegularExpression quoted(QStringLiteral("\"(:/[^\"%]+)\"|url\\((:/[^)%]+)\\)"));
    QSet<QString> paths;
    for (auto it = quoted.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString path = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
        if (!path.endsWith(QLatin1Char('/')))
            paths.insert(path);
    }
    return paths;
}
}

class TestChromeResources : public QObject
{
    Q_OBJECT

private slots:
    void everyNamedPathExists_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("namedIn");
        QMap<QString, QString> all;
        for (const char *folder : kFolders) {
            QDirIterator files(QStringLiteral(TESTS_SOURCE_DIR "/../") + QLatin1String(folder),
                               {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qss")},
                               QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString file = files.next();
                for (const QString &path : namedPaths(file))
                    all.insert(path, QFileInfo(file).fileName());
            }
        }
        QVERIFY(all.size() > 60);
        for (auto it = all.cbegin(); it != all.cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
    }

    void everyNamedPathExists()
    {
        QFETCH(QString, path);
        QFETCH(QString, namedIn);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path + QLatin1String(" named in ") + namedIn));
        QVERIFY(file.size() > 0);
        if (path.endsWith(QLatin1String(".png")) || path.endsWith(QLatin1String(".jpg"))
            || path.endsWith(QLatin1String(".ico")))
            QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    }

    void windowIconHasEverySize()
    {
        QImageReader reader(QStringLiteral(":/titleIcon/Lorvex.ico"));
        QList<int> sizes;
        do {
            const QImage image = reader.read();
            QVERIFY(!image.isNull());
            QCOMPARE(image.width(), image.height());
            // Transparent round the rounded corners, opaque in the middle.
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
            sizes << image.width();
        } while (reader.jumpToNextImage());
        QCOMPARE(sizes, (QList<int>{16, 24, 32, 48, 64}));
        QVERIFY(!QIcon(QStringLiteral(":/titleIcon/Lorvex.ico")).pixmap(32, 32).isNull());
    }

    void windowsFontFamiliesResolve_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("shownAs");
        // The Windows families the program and its labels ask for, and the
        // installed family the install script's aliases map them to.
        QTest::newRow("YaHei, Chinese name") << QStringLiteral("微软雅黑") << "Noto Sans CJK SC";
        QTest::newRow("YaHei") << "Microsoft YaHei" << "Noto Sans CJK SC";
        QTest::newRow("YaHei UI") << "Microsoft YaHei UI" << "Noto Sans CJK SC";
        QTest::newRow("ADMUI3Lg") << "ADMUI3Lg" << "Noto Sans CJK SC";
        QTest::newRow("SimSun") << "SimSun" << "Noto Serif CJK SC";
        QTest::newRow("SimSun, Chinese name") << QStringLiteral("宋体") << "Noto Serif CJK SC";
    }

    void windowsFontFamiliesResolve()
    {
        QFETCH(QString, family);
        QFETCH(QString, shownAs);
        QFont font(family);
        font.setPixelSize(12);
        QCOMPARE(QFontInfo(font).family(), shownAs);
    }

    void greyPicturesMatchTheirNormalOnes()
    {
        // Each greyed tool-bar picture has the shape of its normal picture.
        const QString normal = QStringLiteral(":/pcicon/toolbaricon/nromal/");
        const QString grey = QStringLiteral(":/pcicon/toolbaricon/gray/");
        const QList<QPair<QString, QString>> pairs{{"save.png", "save-gray.png"},
                                                   {"Printing.png", "Printing-gary.png"},
                                                   {"revoke_default.png", "revoke_disable.png"},
                                                   {"Nextbardata.png", "Nextbardata-gary.png"}};
        for (const auto &pair : pairs) {
            const QImage a = QImage(normal + pair.first).convertToFormat(QImage::Format_ARGB32);
            const QImage b = QImage(grey + pair.second).convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(a.size(), b.size());
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x)
                    QCOMPARE(qAlpha(b.pixel(x, y)), qAlpha(a.pixel(x, y)));
            QVERIFY(b.allGray());
            QVERIFY(!a.allGray());
        }
    }
};

QTEST_MAIN(TestChromeResources)
#include "tst_chromeresources.moc"
