// Replays the label reader's fuzz corpus (fuzz/corpus/labelreader: inputs the
// fuzzer once found faults with) and every label fixture through the fuzz
// target's round trip: open from bytes, draw, write, read back, draw.

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "items/constants.h"
#include "shell/mainwidget.h"

#include "support/labelfixture.h"
#include "support/labelroundtrip.h"

namespace {
const QString kSourceDir = QStringLiteral(TESTS_SOURCE_DIR);
}

class TestFuzzCorpus : public QObject
{
    Q_OBJECT

private:
    MainWidget *m_window = nullptr;
    QTemporaryDir m_programDir;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void replay_data();
    void replay();
};

void TestFuzzCorpus::initTestCase()
{
    QVERIFY(m_programDir.isValid());
    setProgramDirectory(m_programDir.path());
    m_window = new MainWidget;
    g_mainWidget = m_window;
    m_window->resize(1200, 800);
}

void TestFuzzCorpus::cleanupTestCase()
{
    g_mainWidget = nullptr;
    delete m_window;
    setProgramDirectory(QString());
}

void TestFuzzCorpus::replay_data()
{
    QTest::addColumn<QString>("path");
    const QStringList roots = {kSourceDir + QStringLiteral("/../fuzz/corpus/labelreader"),
                               kSourceDir + QStringLiteral("/document/fixtures")};
    int count = 0;
    for (const QString &root : roots) {
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QTest::newRow(qPrintable(QDir(kSourceDir).relativeFilePath(path))) << path;
            ++count;
        }
    }
    QVERIFY(count > 0);
}

void TestFuzzCorpus::replay()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const LabelRoundTrip trip = roundTripLabel(m_window, file.readAll());
    // What the program wrote it reads again, and writes the same elements.
    if (trip.opened) {
        QVERIFY(trip.reopened);
        const QString difference =
            compareDrawobjs(drawobjs(parsedDocument(trip.written)), drawobjs(parsedDocument(trip.rewritten)));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

QTEST_MAIN(TestFuzzCorpus)
#include "tst_fuzzcorpus.moc"
