/*
 * Runs a private CUPS scheduler below a test's folder, so that real print jobs can be sent and the
 * documents it received inspected. start() writes the configuration, launches cupsd and points
 * this process's environment at its socket; addQueue() and jobDocuments() need it running, as they
 * query it with the CUPS command-line tools through run(). The two free functions do not touch the
 * server: they read barcodes from an image and turn a PDF into page images with external programs.
 */
#include "printserver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

PrintServer::PrintServer(const QString &dir)
    : m_dir(dir)
{
}

PrintServer::~PrintServer()
{
    stop();
}

QString PrintServer::socket() const
{
    return m_dir.filePath(QStringLiteral("cups.sock"));
}

bool PrintServer::write(const QString &name, const QByteArray &text) const
{
    QFile file(m_dir.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

bool PrintServer::start()
{
    // The filters run as the print system's own user, which must reach the
    // spool and the PPDs below a temporary folder made private to the test.
    const QFileDevice::Permissions open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                          | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                          | QFileDevice::ExeOther;
    m_dir.mkpath(QStringLiteral("."));
    // Opens the folder and its parents up to, but not including, the temporary folder itself: with
    // /tmp as that folder, /tmp/a/b opens /tmp/a/b and /tmp/a. The folder is created first because
    // permissions can only be set on what exists.
    for (QDir up = m_dir; !up.isRoot() && up.path().startsWith(QDir::tempPath() + QLatin1Char('/')); up.cdUp())
        QFile::setPermissions(up.path(), open);
    for (const char *sub : {"spool", "cache", "state", "root", "log"})
        m_dir.mkpath(QLatin1String(sub));
    const QString d = m_dir.path();
    // Job documents are kept, so the test reads what the server received.
    if (!write(QStringLiteral("cupsd.conf"),
               QStringLiteral("Listen %1\nLogLevel warn\nMaxJobs 0\nPreserveJobFiles Yes\nBrowsing Off\n"
                              "WebInterface No\nDefaultAuthType None\n<Location />\n  Order allow,deny\n"
                              "  Allow all\n</Location>\n<Policy default>\n  <Limit All>\n    Order allow,deny\n"
                              "    Allow all\n  </Limit>\n</Policy>\n")
                   .arg(socket())
                   .toUtf8())
        || !write(QStringLiteral("cups-files.conf"),
                  QStringLiteral("FileDevice Yes\nServerRoot %1/root\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                                 "StateDir %1/state\nTempDir %1/spool\nErrorLog %1/log/error_log\n"
                                 "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\n")
                      .arg(d)
                      .toUtf8()))
        return false;
    // -f keeps cupsd in the foreground. Otherwise it would detach, and stop() could not reach it
    // through m_process.
    m_process.start(QStringLiteral("/usr/sbin/cupsd"),
                    {QStringLiteral("-f"), QStringLiteral("-c"), m_dir.filePath(QStringLiteral("cupsd.conf")),
                     QStringLiteral("-s"), m_dir.filePath(QStringLiteral("cups-files.conf"))});
    if (!m_process.waitForStarted())
        return false;
    // Set for the whole process, so that libcups calls made in the test itself reach this server,
    // not just the tools started by run().
    qputenv("CUPS_SERVER", socket().toLocal8Bit());
    // The user's defaults (lpoptions) of a root test go to the server root
    // libcups is told of, never to the machine's own.
    qputenv("CUPS_SERVERROOT", m_dir.filePath(QStringLiteral("root")).toLocal8Bit());
    qputenv("HOME", d.toLocal8Bit());
    // A started process is not yet a listening one, so the scheduler is asked up to 100 times with
    // 50 ms between, at least 5 s before giving up.
    for (int i = 0; i < 100; ++i) {
        if (run(QStringLiteral("lpstat"), {QStringLiteral("-r")}).contains("scheduler is running"))
            return true;
        QTest::qWait(50);
    }
    return false;
}

// Does nothing if the server never started or has already ended, so the destructor may follow an
// explicit call. A server still running 5 s after the request to terminate is killed.
void PrintServer::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool PrintServer::addQueue(const QString &name, const QString &model, int dpi)
{
    const QString ppd = name + QStringLiteral(".ppd");
    // PPD sizes are in points of 1/72 inch: 295 x 85 is about 104 x 30 mm and 142 x 85 about 50 x
    // 30 mm. Latin-1 matches the encoding the text declares.
    const QByteArray text =
        QStringLiteral(
            "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
            "*LanguageEncoding: ISOLatin1\n*PCFileName: \"LABEL.PPD\"\n*Manufacturer: \"TESSMOR\"\n"
            "*Product: \"(Label)\"\n*ModelName: \"%1\"\n*ShortNickName: \"%1\"\n*NickName: \"%1\"\n"
            "*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: False\n*DefaultColorSpace: Gray\n"
            "*FileSystem: False\n*Throughput: \"1\"\n*DefaultResolution: %2dpi\n"
            "*OpenUI *PageSize/Media Size: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n"
            "*DefaultPageSize: w295h85\n"
            "*PageSize w295h85/104 x 30 mm: \"<</PageSize[295 85]>>setpagedevice\"\n"
            "*PageSize w142h85/50 x 30 mm: \"<</PageSize[142 85]>>setpagedevice\"\n*CloseUI: *PageSize\n"
            "*DefaultImageableArea: w295h85\n*ImageableArea w295h85: \"0 0 295 85\"\n"
            "*ImageableArea w142h85: \"0 0 142 85\"\n*DefaultPaperDimension: w295h85\n"
            "*PaperDimension w295h85: \"295 85\"\n*PaperDimension w142h85: \"142 85\"\n"
            "*OpenUI *Darkness/Darkness: PickOne\n*OrderDependency: 20 AnySetup *Darkness\n"
            "*DefaultDarkness: Medium\n*Darkness Light/Light: \"\"\n*Darkness Medium/Medium: \"\"\n"
            "*Darkness Dark/Dark: \"\"\n*CloseUI: *Darkness\n")
            .arg(model)
            .arg(dpi)
            .toLatin1();
    if (!write(ppd, text))
        return false;
    // The file: device depends on the FileDevice Yes written by start(). After -p, -E enables the
    // queue and lets it accept jobs; placed before, it would ask for encryption instead.
    run(QStringLiteral("lpadmin"),
        {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
         QStringLiteral("file://%1/%2.prn").arg(m_dir.path(), name), QStringLiteral("-P"), m_dir.filePath(ppd)});
    return run(QStringLiteral("lpstat"), {QStringLiteral("-p"), name}).contains(name.toLatin1());
}

// Blocks for up to 20 s and returns standard output followed by standard error; a program that
// cannot be started gives an empty result.
QByteArray PrintServer::run(const QString &program, const QStringList &arguments) const
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CUPS_SERVER"), socket());
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    process.waitForFinished(20000);
    return process.readAllStandardOutput() + process.readAllStandardError();
}

// expected counts all documents in the spool, not just new ones, because finished jobs are kept:
// after two jobs, a wait for a third passes 3. On timeout the documents found so far are returned,
// so the caller has to check the count.
QStringList PrintServer::jobDocuments(int expected, int timeoutMs) const
{
    QElapsedTimer timer;
    timer.start();
    const QDir spool(m_dir.filePath(QStringLiteral("spool")));
    QStringList documents;
    do {
        // CUPS pads job numbers to five digits, as in d00001-001, so name order is job order. Only
        // the first document of a job matches.
        documents = spool.entryList({QStringLiteral("d*-001")}, QDir::Files, QDir::Name);
        // Done when every job has left the queue.
        if (documents.size() >= expected && run(QStringLiteral("lpstat"), {QStringLiteral("-o")}).trimmed().isEmpty())
            break;
        QTest::qWait(100);
    } while (timer.elapsed() < timeoutMs);
    for (QString &name : documents)
        name = spool.filePath(name);
    return documents;
}

// Each entry keeps the type that zbarimg prints in front, as in CODE-128:123. The list is sorted
// so that callers can compare it whatever order the codes were detected in.
QStringList zbarScan(const QImage &image)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scan.png"));
    image.save(path);
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), path});
    zbar.waitForFinished(30000);
    QStringList codes;
    for (const QByteArray &line : zbar.readAllStandardOutput().split('\n')) {
        if (!line.trimmed().isEmpty())
            codes << QString::fromUtf8(line.trimmed());
    }
    codes.sort();
    return codes;
}

QList<QImage> rasterisePdf(const QString &path, int dpi)
{
    QTemporaryDir dir;
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-png"),
                    path, dir.filePath(QStringLiteral("page"))});
    pdftoppm.waitForFinished(30000);
    QList<QImage> pages;
    // pdftoppm pads page numbers to equal width, so name order is page order. Each QImage loads
    // its pixels at once and so outlives the temporary folder.
    for (const QString &name : QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name))
        pages << QImage(dir.filePath(name));
    return pages;
}
