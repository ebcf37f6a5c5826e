// Prints a 50 x 30 mm two-up label (a text, a Code 128 and a QR code, each
// bound to a column of a text data file) through PrintRender::renderPrint at
// 203 dpi: 1,000 and 10,000 records into memory and into PDF documents, and
// 1,000 records into a real CUPS file queue of a private print server.
// Reports the median time of several runs, the time per job (one job per row
// of two labels) and the peak memory of the process.
//
// Run: QT_QPA_PLATFORM=offscreen bench_print [runs]

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "document/iomanager.h"
#include "items/constants.h"
#include "printing/printrender.h"
#include "printing/printtarget.h"

namespace {

// Used for the memory and PDF targets; it comes to about 8 dots per millimetre, as 203 / 25.4 =
// 7.99.
constexpr int kDpi = 203;

// The text stores its first record and the box the canvas saves for it, so
// every record keeps the text's natural stretch as on a real label.
const char *const kLabel = R"(<Lorvex version="3.0.0" source="pc" previewimage="">
 <paper w="50" h="30" colcount="2" colspacing="2" horoffset="0" veroffset="0" moreselect="true" shapeindex="0" rotate="0" zoomfactor="1">
  <labelobjects datasource="">
   <drawobj itemtype="5" l="2" t="1.5" w="15" h="3.98" lock="false" rotateposition="0" hormirror="false" zvalue="1" rotate="0" fontfamily="DejaVu Sans" fontsize="12" fontbold="true" fontitalic="false" fontunderline="false" fontstrikeout="false" fontletterspacing="0" linespacing="1" blackground="false" datasource="1" currentdata="1" alignment="0" ellipse="false" startposition="0" textlength="0" addorsub="0" repeat="1" interval="1" keyinput="0" promptname="" memory="false" dateformat="0" year="0" month="0" day="0" timeformat="0" hour="0" minute="0" second="0"><textlist><text value="Item 1"/></textlist></drawobj>
   <drawobj itemtype="7" l="2" t="9" w="28" h="14" lock="false" rotateposition="0" zvalue="2" rotate="0" fontfamily="DejaVu Sans" fontsize="7" fontbold="false" fontitalic="false" fontunderline="false" fontstrikeout="false" datasource="1" currentdata="2" barcodetype="CODE_128" textposition="0" alignment="1" ucc="false" characterset="0" maskcontent="" maskcharacter="" addbarcode="false" hidelanding="true" addtype="0" addorsub="0" repeat="1" interval="1" keyinput="0" promptname="" memory="false" dateformat="0" year="0" month="0" day="0" timeformat="0" hour="0" minute="0" second="0"><textlist><text value="x"/></textlist></drawobj>
   <drawobj itemtype="8" l="33" t="9" w="15" h="15" lock="false" rotateposition="0" zvalue="3" rotate="0" datasource="1" currentdata="3" barcodetype="QR_CODE" ucc="false" characterset="0" maskcontent="" maskcharacter="" addbarcode="false" hidelanding="false" addtype="0" addorsub="0" repeat="1" interval="1" keyinput="0" promptname="" memory="false" dateformat="0" year="0" month="0" day="0" timeformat="0" hour="0" minute="0" second="0"><textlist><text value="x"/></textlist></drawobj>
  </labelobjects>
 </paper>
</Lorvex>)";

// Sorts a copy, so the caller's order is kept. No values give 0, and an even count gives the upper
// middle one.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Runs a client command against the private server and returns its standard output followed by its
// standard error. It waits at most 30 seconds and gives no exit code, so callers judge by the
// text.
QByteArray run(const QString &program, const QStringList &args, const QString &socket)
{
    QProcess p;
    // The command inherits the whole environment and only CUPS_SERVER is replaced, so it talks to
    // the given socket and not to the system's print server.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CUPS_SERVER"), socket);
    p.setProcessEnvironment(env);
    p.start(program, args);
    p.waitForFinished(30000);
    return p.readAllStandardOutput() + p.readAllStandardError();
}

// A private print server with one "TESSMOR LABEL" queue printing into a file.
bool startCupsd(const QString &dir, QProcess *cupsd)
{
    QDir d(dir);
    // The folder must exist before the loop below can change its permissions. For /tmp/x/cups the
    // loop handles cups, then x, and stops at /tmp, which lies outside the private part.
    d.mkpath(QStringLiteral("."));
    // The filters run as the print system's own user, which must reach the
    // spool and the PPD below the private temporary folder.
    for (QDir up = d; up.path().startsWith(QDir::tempPath() + QLatin1Char('/')); up.cdUp())
        QFile::setPermissions(up.path(), QFileDevice::Permissions(0x7755));
    // The names must match the directories written into cups-files.conf below, where spool also
    // serves as the temporary directory.
    for (const char *sub : {"spool", "cache", "state", "root", "log"})
        d.mkpath(QLatin1String(sub));
    // child builds the same path for its own CUPS_SERVER, so the file name must be changed in both
    // places.
    const QString socket = d.filePath(QStringLiteral("cups.sock"));
    QFile conf(d.filePath(QStringLiteral("cupsd.conf")));
    conf.open(QIODevice::WriteOnly);
    // The 1,000 records become 500 jobs, so the limit on jobs is lifted with MaxJobs 0 and
    // finished ones are not kept. With no authentication asked for, lpadmin can create the queue
    // without a prompt.
    conf.write(QStringLiteral("Listen %1\nLogLevel warn\nMaxJobs 0\nPreserveJobHistory No\nBrowsing Off\n"
                              "WebInterface No\nDefaultAuthType None\n<Location />\n Order allow,deny\n Allow all\n"
                              "</Location>\n<Policy default>\n <Limit All>\n  Order allow,deny\n  Allow all\n"
                              " </Limit>\n</Policy>\n").arg(socket).toUtf8());
    // Closing flushes the text to disk, which has to happen before cupsd reads it; the same holds
    // for the two files below.
    conf.close();
    QFile files(d.filePath(QStringLiteral("cups-files.conf")));
    files.open(QIODevice::WriteOnly);
    // FileDevice Yes is what permits a queue with a file: address, as lpadmin sets up below. The
    // single argument replaces every %1, so all directories end up under the private folder.
    files.write(QStringLiteral("FileDevice Yes\nServerRoot %1/root\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                               "StateDir %1/state\nTempDir %1/spool\nErrorLog %1/log/error_log\n"
                               "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\n").arg(dir).toUtf8());
    files.close();
    QFile ppd(d.filePath(QStringLiteral("label.ppd")));
    ppd.open(QIODevice::WriteOnly);
    // The page size is in points of 1/72 inch: 104 mm is 104 / 25.4 * 72 = 294.8, rounded to 295,
    // and 30 mm is 85. The imageable area equals the page, so the queue has no margins.
    ppd.write("*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
              "*LanguageEncoding: ISOLatin1\n*PCFileName: \"LABEL.PPD\"\n*Manufacturer: \"TESSMOR\"\n"
              "*Product: \"(Label)\"\n*ModelName: \"TESSMOR LABEL\"\n*ShortNickName: \"TESSMOR LABEL\"\n"
              "*NickName: \"TESSMOR LABEL\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n"
              "*ColorDevice: False\n*DefaultColorSpace: Gray\n*FileSystem: False\n*Throughput: \"1\"\n"
              "*DefaultResolution: 203dpi\n"
              "*OpenUI *PageSize/Media Size: PickOne\n*DefaultPageSize: w295h85\n"
              "*PageSize w295h85/104x30mm: \"<</PageSize[295 85]>>setpagedevice\"\n*CloseUI: *PageSize\n"
              "*DefaultImageableArea: w295h85\n*ImageableArea w295h85: \"0 0 295 85\"\n"
              "*DefaultPaperDimension: w295h85\n*PaperDimension w295h85: \"295 85\"\n");
    ppd.close();
    // With -f the server stays in the foreground, so this QProcess remains its parent and can end
    // it later. The other two options point it to the private configuration instead of the
    // system's.
    cupsd->start(QStringLiteral("/usr/sbin/cupsd"), {QStringLiteral("-f"), QStringLiteral("-c"), conf.fileName(),
                                                     QStringLiteral("-s"), files.fileName()});
    // This only tells that the program was launched; whether it answers requests is found out by
    // the loop below.
    if (!cupsd->waitForStarted())
        return false;
    // Asks up to 100 times with a pause of 50 ms, about 5 seconds plus the time of the calls. When
    // the server never answers, the loop just ends and the last query of this function decides.
    for (int i = 0; i < 100; ++i) {
        if (run(QStringLiteral("lpstat"), {QStringLiteral("-r")}, socket).contains("scheduler is running"))
            break;
        QThread::msleep(50);
    }
    // Comes after the wait because the server itself has to create the queue. The -E after -p
    // enables the queue and lets it accept jobs, and the output goes to /dev/null, so no disk
    // writing is measured.
    run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), QStringLiteral("label"), QStringLiteral("-E"),
                                    QStringLiteral("-v"), QStringLiteral("file:///dev/null"), QStringLiteral("-P"),
                                    ppd.fileName()},
        socket);
    return run(QStringLiteral("lpstat"), {QStringLiteral("-p"), QStringLiteral("label")}, socket).contains("label");
}

// Child mode: print `records` labels `runs` times into the target kind.
int child(int records, const QString &kind, int runs)
{
    // Declared before the cupsd process and thus destroyed after it, so the folder is still there
    // while the server object is being torn down.
    QTemporaryDir dir;
    QFile data(dir.filePath(QStringLiteral("data.txt")));
    data.open(QIODevice::WriteOnly);
    // Counting starts at 1, so the first record is Item 1 with CODE100001, and Item 1 is also the
    // text stored in the label. Adding 100000 keeps every code at six digits up to record 10,000,
    // so all Code 128 symbols carry the same number of characters.
    for (int i = 1; i <= records; ++i)
        data.write(QStringLiteral("Item %1,CODE%2,https://example.com/item/%1\n").arg(i).arg(100000 + i).toUtf8());
    // Closed here so that all records are on disk before the renderer reads them.
    data.close();

    QProcess cupsd;
    // Only this kind starts a server; for the others the process object stays unused and the check
    // at the end skips it.
    if (kind == QLatin1String("cups")) {
        if (!startCupsd(dir.filePath(QStringLiteral("cups")), &cupsd)) {
            std::fprintf(stderr, "no print server\n");
            return 1;
        }
        // Set for this process as well, since the printing below happens here and not in a command
        // started by run. The printer name is that of the queue created in startCupsd.
        qputenv("CUPS_SERVER", dir.filePath(QStringLiteral("cups/cups.sock")).toUtf8());
        g_printerName = QStringLiteral("label");
    }

    // The label as a document of its own, made the current one.
    GraphicsScene scene;
    g_currentScene = &scene;
    QDomDocument document;
    document.setContent(QString::fromUtf8(kLabel));
    PaperParams params;
    // The paper's data is read first, because both the scene rectangle and the paper item depend
    // on it; the elements need that paper item as their parent.
    IOManager::readLabelPaper(document, &params);
    scene.setSceneRect(PaperItem::sceneRectFor(params.w, params.h));
    scene.createPaper(params);
    const QDomElement objects = document.documentElement().firstChildElement(QStringLiteral("paper"))
                                    .firstChildElement(QStringLiteral("labelobjects"));
    // Walks the drawobj nodes in document order and creates each element on the paper: the text,
    // the Code 128 and the QR code.
    for (QDomElement node = objects.firstChildElement(QStringLiteral("drawobj")); !node.isNull();
         node = node.nextSiblingElement(QStringLiteral("drawobj")))
        IOManager::createItem(node, scene.paperItem());
    // The elements' currentdata values 1, 2 and 3 name the columns of this file in the order in
    // which the lines above were written.
    g_databasePath = data.fileName();

    PrintRender *renderer = PrintRender::instance();
    qint64 bytes = 0;
    int jobs = 0;
    if (kind == QLatin1String("memory")) {
        // The factories replace where the output goes. They capture jobs and bytes by reference,
        // so they may be called only while child is running. For cups none is set, and the
        // renderer uses its own way of printing.
        renderer->setTargetFactory([&](const QString &) {
            return std::make_unique<ImagePrintTarget>(kDpi, [&](const QImage &) { ++jobs; });
        });
    } else if (kind == QLatin1String("pdf")) {
        renderer->setTargetFactory([&](const QString &) {
            return std::make_unique<PdfPrintTarget>(kDpi, [&](const QByteArray &pdf, QString *) {
                // The sizes add up over all runs, which is why the result line divides by the
                // number of runs, while jobs is reset before each run.
                bytes += pdf.size();
                ++jobs;
                return true;
            });
        });
    }
    int printed = 0;
    // Keeps the last number the renderer reports, to be compared with the wanted count after the
    // runs.
    QObject::connect(renderer, &PrintRender::memoryRecord, [&](int n) { printed = n; });
    QObject::connect(renderer, &PrintRender::printFailed,
                     [](const QString &m) { std::fprintf(stderr, "failed: %s\n", qPrintable(m)); });

    std::vector<double> times;
    std::vector<double> cpu;
    // User and system time of this process in milliseconds: 1 s and 250,000 us give 1250. All its
    // threads count, but other processes do not, so the work of the print server is missing from
    // the cups figure.
    const auto cpuMs = [] {
        rusage u {};
        getrusage(RUSAGE_SELF, &u);
        return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
    };
    for (int r = 0; r < runs; ++r) {
        // Every run sets up the renderer again with one copy and the full number of records, so no
        // run depends on what the former one left behind.
        renderer->init();
        renderer->setCopyNumber(1);
        renderer->setRenderNumber(records);
        jobs = 0;
        QElapsedTimer timer;
        // Read before the timer starts, so the query itself is not part of the elapsed time.
        const double cpuBefore = cpuMs();
        timer.start();
        renderer->renderPrint();
        times.push_back(timer.nsecsElapsed() / 1e6);
        // CPU time well below the elapsed time means the run spent much of it waiting; CPU time
        // above it means several threads worked at once.
        cpu.push_back(cpuMs() - cpuBefore);
    }
    if (printed != records)
        std::fprintf(stderr, "printed %d of %d\n", printed, records);
    // The peak covers the process since its start, so loading the label and the data is included.
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // The parent takes these four fields by position: median time, peak in MB, bytes per run,
    // median CPU time. qMax guards the division when the runs are 0.
    std::printf("%.1f %.1f %lld %.1f\n", median(times), usage.ru_maxrss / 1024.0, bytes / qMax(1, runs), median(cpu));
    if (cupsd.state() != QProcess::NotRunning) {
        // The server is asked to end and given 5 seconds, so that it stops using the temporary
        // folder before that is removed.
        cupsd.terminate();
        cupsd.waitForFinished(5000);
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Five arguments counting the program name: child, records, kind, runs. This is checked first,
    // since the parent starts this same program with them.
    if (args.size() >= 5 && args.at(1) == QLatin1String("child"))
        return child(args.at(2).toInt(), args.at(3), args.at(4).toInt());

    const int runs = args.size() > 1 ? qMax(1, args.at(1).toInt()) : 3;
    std::printf("two-up 50 x 30 mm label (text, Code 128, QR bound to columns) at %d dpi, median of %d runs\n",
                kDpi, runs);
    // The cups case is fixed at one run, whatever was asked for, as each run sets up and sends
    // real jobs to a print server.
    const struct { int records; const char *kind; int runs; } cases[] = {
        {1000, "memory", runs}, {10000, "memory", runs}, {1000, "pdf", runs}, {10000, "pdf", runs},
        {1000, "cups", 1},
    };
    for (const auto &c : cases) {
        // One process per case, because a peak only grows: after 10,000 records in the same
        // process, the figures of the next case would show the old peak.
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("child"), QString::number(c.records), QLatin1String(c.kind), QString::number(c.runs)});
        p.waitForFinished(-1);
        // Trimming removes the line end, so a line such as 812.4 96.0 0 790.1 splits into exactly
        // four fields.
        const QList<QByteArray> out = p.readAllStandardOutput().trimmed().split(' ');
        // A child that stops early prints no result line, which splits into fewer than four
        // fields; its error text is shown and the next case goes on.
        if (out.size() < 4) {
            std::printf("%-6s %6d records: failed (%s)\n", c.kind, c.records, p.readAllStandardError().constData());
            continue;
        }
        const double ms = out.at(0).toDouble();
        // One job prints a row of two labels, rounded up: 1,000 records make 500 jobs, 1,001 would
        // make 501.
        const int jobs = (c.records + 1) / 2;
        // With 500 ms for 1,000 records this prints 0.500 ms per label and 1.000 ms per job. The
        // PDF size is added for that kind alone, as the others leave the byte count at 0.
        std::printf("%-6s %6d records: %9.1f ms (cpu %9.1f ms)  %6.3f ms/label  %6.3f ms/job  peak %6.1f MB%s\n",
                    c.kind, c.records, ms, out.at(3).toDouble(), ms / c.records, ms / jobs, out.at(1).toDouble(),
                    c.kind == QByteArray("pdf") ? qPrintable(QStringLiteral("  %1 KB of PDF").arg(out.at(2).toLongLong() / 1024)) : "");
    }
    std::printf("goal: 10,000 labels under 5000 ms, peak memory under 150 MB and flat from 1,000 to 10,000\n");
    return 0;
}
