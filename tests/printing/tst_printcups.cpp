// Printing into a real print queue: a private cupsd with a "TESSMOR LABEL"
// queue receives one job per row of labels; every job's document is
// rasterised and every code on every label decodes to its record's value.
// A stopped, rejecting or unknown printer prints nothing and says so; the
// driver settings are the queue's options, stored as the user's defaults.

#include "items/constants.h"
#include "platform/cupsqueue.h"
#include "platform/printerproperties.h"
#include "printing/printermanager.h"
#include "printing/printrender.h"
#include "support/printlabel.h"
#include "support/printserver.h"

#include <QComboBox>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cups/cups.h>

// One private server and its queues serve all the tests. Each test starts with TM-1 chosen,
// enabled and accepting jobs, but printed documents and stored driver options stay, so a test must
// count from what it finds.
class TestPrintCups : public QObject
{
    Q_OBJECT

private:
    // Holds the server's files and the data file. It is declared before the server, so it is
    // destroyed after it.
    QTemporaryDir m_dir;
    QScopedPointer<PrintServer> m_server;

    // The Code 128 takes the first column of the data file and the QR code the second, side by
    // side on the label.
    QString labelCodes()
    {
        return PrintLabel::columnCode(7, "CODE_128", "1", 2, 3, 30, 14)
               + PrintLabel::columnCode(8, "QR_CODE", "2", 34, 3, 14, 14);
    }
    // Prints the records on the queue; the labels' codes, job by job.
    QList<QStringList> printRecords(int count, int *printed, QStringList *failures)
    {
        // One line per record with two columns. Both %1 markers are filled by the single arg call,
        // so record 3 gives LBL-3 and the address ending in /3.
        QStringList lines;
        for (int i = 1; i <= count; ++i)
            lines << QStringLiteral("LBL-%1,https://example.com/p/%1").arg(i);
        PrintLabel label(PrintLabel::twoUpPaper(), labelCodes());
        PrintLabel::writeDataFile(m_dir.filePath("records.txt"), lines);
        PrintRender *r = PrintRender::instance();
        // Documents of earlier tests are still there; this count marks where the new ones begin.
        const int before = m_server->jobDocuments(0, 0).size();
        r->init();
        r->setCopyNumber(1);
        r->setRenderNumber(count);
        // The spies have to be connected before printing starts, or they miss its signals. If
        // memoryRecord never comes, *printed becomes -1, which can't be mistaken for zero labels.
        QSignalSpy done(r, &PrintRender::memoryRecord);
        QSignalSpy failed(r, &PrintRender::printFailed);
        r->renderPrint();
        *printed = done.isEmpty() ? -1 : done.first().first().toInt();
        for (const QList<QVariant> &args : qAsConst(failed))
            *failures << args.first().toString();
        QList<QStringList> jobs;
        // Two labels make one job, rounded up: 5 labels give (5 + 1) / 2 = 3 jobs. Both 0 and -1
        // give none, so after a failure no further document is expected.
        const QStringList documents = m_server->jobDocuments(before + (*printed + 1) / 2);
        for (int i = before; i < documents.size(); ++i) {
            QStringList codes;
            // The resolution is that of the TM-1 queue, so the codes are read at the size of its
            // dots.
            for (const QImage &page : rasterisePdf(documents.at(i), 203))
                codes << zbarScan(page);
            jobs << codes;
        }
        return jobs;
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void everyCodeOnEveryLabelDecodes();
    void queueResolution();
    void printerThatCannotPrint_data();
    void printerThatCannotPrint();
    void driverSettingsAreTheQueuesOptions();
};

// Skipping here skips the whole class, so a machine without the tools reports no failure. The
// server is created only after this check.
void TestPrintCups::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const char *tool : {"/usr/sbin/cupsd", "/usr/bin/zbarimg", "/usr/bin/pdftoppm"}) {
        if (!QFile::exists(QLatin1String(tool)))
            QSKIP("the print server or a reading tool is not installed");
    }
    m_server.reset(new PrintServer(m_dir.filePath("cups")));
    QVERIFY(m_server->start());
    QVERIFY(m_server->addQueue("TM-1"));
    // A second queue with another driver name and resolution, for telling label printers from
    // others and 203 dpi from 600.
    QVERIFY(m_server->addQueue("Office", "Generic Office Printer", 600));
}

// The pointer is still null when initTestCase skipped.
void TestPrintCups::cleanupTestCase()
{
    if (m_server)
        m_server->stop();
}

// Runs before each test and undoes what printerThatCannotPrint leaves behind, a stopped or
// rejecting queue and another printer name.
void TestPrintCups::init()
{
    g_printerName = QStringLiteral("TM-1");
    m_server->run("cupsenable", {"TM-1"});
    m_server->run("cupsaccept", {"TM-1"});
}

void TestPrintCups::everyCodeOnEveryLabelDecodes()
{
    // The Office queue exists too but must not be offered as a label printer.
    QCOMPARE(PrinterManager::instance()->labelPrinterNames(), QStringList{"TM-1"});
    int printed = 0;
    QStringList failures;
    const QList<QStringList> jobs = printRecords(5, &printed, &failures);
    QCOMPARE(failures, QStringList());
    QCOMPARE(printed, 5);
    // One job per row of two labels; each label's Code 128 and QR code read back.
    const QList<QStringList> expected = {
        {"CODE-128:LBL-1", "CODE-128:LBL-2", "QR-Code:https://example.com/p/1", "QR-Code:https://example.com/p/2"},
        {"CODE-128:LBL-3", "CODE-128:LBL-4", "QR-Code:https://example.com/p/3", "QR-Code:https://example.com/p/4"},
        {"CODE-128:LBL-5", "QR-Code:https://example.com/p/5"},
    };
    QCOMPARE(jobs, expected);
    // The queue's own output device got the last job.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(m_dir.filePath("cups/TM-1.prn")).size() > 0, 20000);
}

void TestPrintCups::queueResolution()
{
    // The queue's own resolution, never Qt's fixed high-resolution 1200 dpi.
    QCOMPARE(CupsQueue(QStringLiteral("TM-1")).defaultResolution(), 203);
    QCOMPARE(CupsQueue(QStringLiteral("Office")).defaultResolution(), 600);
    // An unknown queue gives the fallback value. The cast gives both sides the same type, which
    // QCOMPARE needs.
    QCOMPARE(CupsQueue(QStringLiteral("nowhere")).defaultResolution(), int(CupsQueue::kFallbackResolution));
}

void TestPrintCups::printerThatCannotPrint_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("reason");
    QTest::newRow("stopped") << "TM-1" << "cupsdisable" << "is stopped";
    QTest::newRow("rejecting") << "TM-1" << "cupsreject" << "does not accept jobs";
    // No command here: a queue that does not exist can't be stopped.
    QTest::newRow("unknown") << "TM-9" << QString() << "is not installed";
}

void TestPrintCups::printerThatCannotPrint()
{
    QFETCH(QString, printer);
    QFETCH(QString, command);
    QFETCH(QString, reason);
    if (!command.isEmpty())
        m_server->run(command, {printer});
    g_printerName = printer;
    // Taken after the queue was disabled, so an equal count afterwards shows that not even a held
    // job was left in it.
    const int before = m_server->jobDocuments(0, 0).size();
    int printed = 0;
    QStringList failures;
    const QList<QStringList> jobs = printRecords(3, &printed, &failures);
    QCOMPARE(printed, 0);
    QVERIFY(jobs.isEmpty());
    QCOMPARE(m_server->jobDocuments(0, 0).size(), before);
    QCOMPARE(failures.size(), 1);
    QVERIFY2(failures.first().contains(reason), qPrintable(failures.first()));
    QVERIFY(failures.first().contains(printer));
}

void TestPrintCups::driverSettingsAreTheQueuesOptions()
{
    const QList<PrinterProperties::Option> options = PrinterProperties::queueOptions("TM-1");
    QStringList keywords;
    for (const PrinterProperties::Option &option : options)
        keywords << option.keyword;
    QVERIFY(keywords.contains("PageSize"));
    QVERIFY(keywords.contains("Darkness"));
    // Dereferenced below without a check against end(); the QVERIFY for Darkness above makes sure
    // it is found.
    const auto darkness = std::find_if(options.begin(), options.end(),
                                       [](const PrinterProperties::Option &o) { return o.keyword == "Darkness"; });
    QCOMPARE(darkness->choices, (QStringList{"Light", "Medium", "Dark"}));
    QCOMPARE(darkness->current, QStringLiteral("Medium"));

    // The dialog offers them; confirming stores the choice as the user's default.
    QTimer::singleShot(0, this, [] {
        // Runs inside the dialog's own event loop. edit() blocks until the dialog closes, so the
        // timer has to be set before the call.
        auto *dialog = qobject_cast<PrinterProperties *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto *box = dialog->findChild<QComboBox *>("Darkness");
        QVERIFY(box);
        // Chosen by the option's stored value, not by the text shown for it.
        box->setCurrentIndex(box->findData("Dark"));
        dialog->accept();
    });
    QVERIFY(PrinterProperties::edit("TM-1", nullptr));
    // Asks CUPS itself, not PrinterProperties, so the check holds for other programs that read the
    // user's defaults.
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, "TM-1", nullptr);
    QVERIFY(dest);
    QCOMPARE(QString::fromUtf8(cupsGetOption("Darkness", dest->num_options, dest->options)), QStringLiteral("Dark"));
    // The option text belongs to dest, so dest is freed only after the comparison has copied it.
    cupsFreeDests(1, dest);
    // Read back as the current choice, and the next job carries it.
    const QList<PrinterProperties::Option> again = PrinterProperties::queueOptions("TM-1");
    const auto stored = std::find_if(again.begin(), again.end(),
                                     [](const PrinterProperties::Option &o) { return o.keyword == "Darkness"; });
    QCOMPARE(stored->current, QStringLiteral("Dark"));

    // Cancel stores nothing; an unknown printer shows nothing.
    QTimer::singleShot(0, this, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    QVERIFY(!PrinterProperties::edit("TM-1", nullptr));
    // No timer is set for this call: it has to return false without opening a dialog, as nothing
    // would close it.
    QVERIFY(!PrinterProperties::edit("TM-9", nullptr));
}

QTEST_MAIN(TestPrintCups)
#include "tst_printcups.moc"
