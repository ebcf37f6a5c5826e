// The version file beside the program and the comparison of version texts.

#include "items/constants.h"
#include "web/versionmanager.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// loadVersion() reports through the global g_version and reads update.ini in the program
// directory, so both are put back before every row. The comparison tests need neither.
class TestVersionManager : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        setProgramDirectory(m_dir.path());
        QFile::remove(m_dir.filePath(QStringLiteral("update.ini")));
        g_version = g_builtInVersion;
    }
    void cleanupTestCase() { setProgramDirectory(QString()); }

    void missingFileIsCreatedWithBuiltInVersion()
    {
        VersionManager::instance()->loadVersion();
        QCOMPARE(g_version, QStringLiteral("2.1.1"));
        const QString path = m_dir.filePath(QStringLiteral("update.ini"));
        QVERIFY(QFile::exists(path));
        QSettings settings(path, QSettings::IniFormat);
        QCOMPARE(settings.allKeys(), QStringList{QStringLiteral("VERSION/version")});
        QCOMPARE(settings.value(QStringLiteral("VERSION/version")).toString(), QStringLiteral("2.1.1"));
    }

    // A file that exists is never rewritten, and its version counts even when it is missing: the
    // last two rows expect an empty text, not the built-in version.
    void existingFileGivesItsVersionUnchanged_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("version");
        QTest::newRow("reporter's") << QByteArray("[VERSION]\nversion=2.0.4\n") << QStringLiteral("2.0.4");
        QTest::newRow("no key") << QByteArray("[VERSION]\nother=1\n") << QString();
        QTest::newRow("empty file") << QByteArray() << QString();
    }
    void existingFileGivesItsVersionUnchanged()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, version);
        const QString path = m_dir.filePath(QStringLiteral("update.ini"));
        {
            // The inner block closes the file, so its contents are on disk before loadVersion()
            // reads them.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        VersionManager::instance()->loadVersion();
        // init() has set the built-in version, so an empty text here shows that loadVersion()
        // replaced it.
        QCOMPARE(g_version, version);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), contents);
    }

    void compareVersions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("sign");
        QTest::newRow("same") << "2.1.1" << "2.1.1" << 0;
        QTest::newRow("newer minor") << "2.1.1" << "2.2.0" << -1;
        // As numbers 10 is above 9; compared as text, "10" would come first.
        QTest::newRow("ten above two") << "2.1.10" << "2.1.9" << 1;
        QTest::newRow("patch ten below minor") << "2.1.10" << "2.2.0" << -1;
        QTest::newRow("major") << "3.0.0" << "2.9.99" << 1;
        QTest::newRow("missing parts are 0") << "2.1" << "2.1.0" << 0;
        QTest::newRow("missing part below one") << "2.1" << "2.1.1" << -1;
        QTest::newRow("empty against version") << "" << "2.1.1" << -1;
        QTest::newRow("both empty") << "" << "" << 0;
        QTest::newRow("fourth part") << "2.1.1.1" << "2.1.1" << 1;
        // A part that is no number counts as 0, so 2.x.1 equals 2.0.1. Missing parts count the
        // same way, which puts an empty version below 2.1.1.
        QTest::newRow("unreadable part is 0") << "2.x.1" << "2.0.1" << 0;
    }
    void compareVersions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, sign);
        const int result = VersionManager::compareVersions(a, b);
        // Only the sign matters: a result of 7 becomes 1 - 0 = 1, and -3 becomes 0 - 1 = -1.
        // Swapping the arguments must turn the sign round.
        QCOMPARE((result > 0) - (result < 0), sign);
        const int reverse = VersionManager::compareVersions(b, a);
        QCOMPARE((reverse > 0) - (reverse < 0), -sign);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestVersionManager)
#include "tst_versionmanager.moc"
