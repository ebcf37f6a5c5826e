// Imports a 100,000-record x 10-column workbook and the same records as a
// comma-separated text file through the data manager, as the Database
// dialog does (read, preview model, the worksheet list's re-read of sheet 0),
// and reports the median time of each over several runs and the peak memory
// of a process that does only that import. Goal: each below 2 s and 300 MB.
//
// Run: QT_QPA_PLATFORM=offscreen bench_dataimport [runs]
//      bench_dataimport --write DIR; bench_dataimport --child DIR/stock.xlsx xlsx RUNS

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <quazip5/quazip.h>
#include <quazip5/quazipfile.h>
#include <quazip5/quazipnewinfo.h>

#include <zlib.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "items/constants.h"
#include "printing/datamanager.h"
#include "printing/tablemodel.h"

namespace {
// The dimension A1:J100001 in writeWorkbook is spelled out from these two values: ten columns, and
// one heading row above the records. Change them together.
constexpr int Records = 100000;
constexpr int Columns = 10;

// cellText indexes this list with r % 10, so it must hold at least ten names.
const char *const Names[] = {"Apple", "Pear", "Plum", "Cherry", "Quince", "Fig", "Lime", "Kiwi", "Date", "Melon"};

// The text of record r, column c (both from 0), as a user sees it.
QString cellText(int r, int c)
{
    // Column 0 differs in every record, from SKU-100000 to SKU-199999, while columns 1 and 4
    // repeat 10 and 500 texts. The shared strings therefore get both unique and frequent entries.
    // The largest number, 99999 * 9 = 899991, fits an int easily.
    switch (c) {
    case 0: return QStringLiteral("SKU-%1").arg(r + 100000);
    case 1: return QLatin1String(Names[r % 10]);
    case 2: return QString::number(r * 7 % 1000);
    case 3: return QString::number((r % 997) * 0.25);
    case 4: return QStringLiteral("Lot %1").arg(r % 500);
    default: return QString::number(r * c);
    }
}

// Adds one compressed entry to the open archive. It returns false when the entry cannot be opened,
// is written short or fails on closing.
bool writePart(QuaZip &zip, const QString &name, const QByteArray &bytes)
{
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, Z_DEFLATED, Z_DEFAULT_COMPRESSION))
        return false;
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    // The error is read after close, because closing flushes the rest of the compressed data and
    // can fail by itself.
    return written && file.getZipError() == ZIP_OK;
}

// A workbook as a spreadsheet program writes it: texts in the shared
// strings, numbers in the cells.
bool writeWorkbook(const QString &path)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    const QByteArray ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    // Every later part is guarded by ok, so after the first failure no further part is written and
    // the result stays false.
    bool ok = writePart(zip, "[Content_Types].xml",
                        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>");
    ok = ok && writePart(zip, "_rels/.rels",
                         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                         "<Relationship Id=\"rId1\" Type=\"" + rel + "officeDocument\" Target=\"xl/workbook.xml\"/>"
                         "</Relationships>");
    ok = ok && writePart(zip, "xl/workbook.xml",
                         "<workbook " + ns + "><sheets><sheet name=\"Stock\" sheetId=\"1\" r:id=\"rId1\"/>"
                         "</sheets></workbook>");
    ok = ok && writePart(zip, "xl/_rels/workbook.xml.rels",
                         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                         "<Relationship Id=\"rId1\" Type=\"" + rel + "worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                         "<Relationship Id=\"rId2\" Type=\"" + rel + "sharedStrings\" Target=\"sharedStrings.xml\"/>"
                         "</Relationships>");

    // Maps each text to its position in the shared strings. The entries in strings are appended in
    // the same order, which is what keeps the positions right.
    QHash<QString, int> index;
    QByteArray strings;
    QByteArray sheet = "<worksheet " + ns + "><dimension ref=\"A1:J100001\"/><sheetData>";
    // Returns the position of a text and appends it on first use. The ten headings take 0 to 9,
    // then record 0 adds SKU-100000 as 10, Apple as 11 and Lot 0 as 12; record 10 finds Apple
    // again and reuses 11. The text goes in unescaped, so it must not contain XML special
    // characters.
    const auto shared = [&](const QString &text) {
        auto it = index.find(text);
        if (it == index.end()) {
            it = index.insert(text, index.size());
            strings += "<si><t>" + text.toUtf8() + "</t></si>";
        }
        return it.value();
    };
    // One letter per column, 9 giving J; this form ends at 26 columns.
    const auto column = [](int c) { return QByteArray(1, char('A' + c)); };
    sheet += "<row r=\"1\">";
    for (int c = 0; c < Columns; ++c)
        sheet += "<c r=\"" + column(c) + "1\" t=\"s\"><v>" + QByteArray::number(shared(QStringLiteral("Field %1").arg(c + 1))) + "</v></c>";
    sheet += "</row>";
    for (int r = 0; r < Records; ++r) {
        // Row 1 holds the headings and sheet rows count from 1, so record 0 goes to row 2 and the
        // last record to row 100001.
        const QByteArray row = QByteArray::number(r + 2);
        sheet += "<row r=\"" + row + "\">";
        for (int c = 0; c < Columns; ++c) {
            const QString text = cellText(r, c);
            // These are the columns for which cellText returns words; the two must agree, or a
            // word would end up in a cell marked as a number.
            const bool isText = c == 0 || c == 1 || c == 4;
            // With t="s" the value is a position in the shared strings, without it the number
            // itself. For record 0, cell B2 holds 11 for Apple and cell C2 holds a plain 0.
            sheet += "<c r=\"" + column(c) + row + "\"" + (isText ? " t=\"s\"" : "") + "><v>"
                + (isText ? QByteArray::number(shared(text)) : text.toUtf8()) + "</v></c>";
        }
        sheet += "</row>";
    }
    sheet += "</sheetData></worksheet>";
    ok = ok && writePart(zip, "xl/worksheets/sheet1.xml", sheet);
    ok = ok && writePart(zip, "xl/sharedStrings.xml", "<sst " + ns + ">" + strings + "</sst>");
    zip.close();
    // Closing writes the archive's directory, so its error is checked only afterwards.
    return ok && zip.getZipError() == ZIP_OK;
}

// Unlike the workbook, the text file gets no heading line; import expects the same number of
// records from both.
bool writeText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    for (int r = 0; r < Records; ++r) {
        for (int c = 0; c < Columns; ++c)
            out << (c ? "," : "") << cellText(r, c);
        out << '\n';
    }
    return out.status() == QTextStream::Ok;
}

// Takes a copy, so sorting leaves the caller's order alone. It needs at least one value, and an
// even count yields the upper middle one: index 2 of 4.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One import as the dialog makes it; false when the table is not complete.
bool import(const QString &path, bool workbook)
{
    // A new manager for each import, so no run profits from tables a former one has loaded.
    DataManager manager;
    g_databasePath = path;
    // Connected before the read starts, so that a page list announced during it triggers the
    // second read of sheet 0. That re-read is part of the measured time; an empty list triggers
    // none.
    QObject::connect(&manager, &DataManager::excelPages, &manager, [&](const QStringList &pages) {
        if (!pages.isEmpty())
            manager.pagination(0);
    });
    if (workbook)
        manager.setDatapath(path);
    else
        manager.setTxtpath(path);
    // The column count, the row count and the first cell must all match what was generated, so an
    // import that stops early is not reported as a fast one.
    const bool complete = manager.getTabelname().size() == Columns && manager.m_model->rowCount() == Records
        && manager.getCurrentText(QStringLiteral("1")) == cellText(0, 0);
    if (!complete)
        std::fprintf(stderr, "columns %d, rows %d, first %s\n", int(manager.getTabelname().size()),
                     manager.m_model->rowCount(), qPrintable(manager.getCurrentText(QStringLiteral("1"))));
    // The replaced preview models go as they would in the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return complete;
}

// Child mode: import one file `runs` times, print the times and the peak memory.
int child(const QString &path, bool workbook, int runs)
{
    // The median and the peak go to standard output as one line of two numbers, which the parent
    // splits at the space. Messages must therefore go to standard error.
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!import(path, workbook)) {
            std::fprintf(stderr, "import of %s incomplete\n", qPrintable(path));
            return 1;
        }
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    // The peak is that of the whole process over all runs. Linux reports ru_maxrss in kilobytes,
    // so dividing by 1024 gives megabytes.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.1f %.1f\n", median(times), usage.ru_maxrss / 1024.0);
    return 0;
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Tested first, because the parent starts this same program again and the plain mode would
    // read the first argument as a number of runs.
    if (args.size() >= 5 && args.at(1) == QLatin1String("--child"))
        return child(args.at(2), args.at(3) == QLatin1String("xlsx"), args.at(4).toInt());

    // --write DIR leaves the two data files in DIR, for profiling one import
    // with --child PATH xlsx|txt RUNS.
    if (args.size() >= 3 && args.at(1) == QLatin1String("--write"))
        return writeWorkbook(args.at(2) + "/stock.xlsx") && writeText(args.at(2) + "/stock.txt") ? 0 : 1;

    const int runs = args.size() > 1 ? std::max(1, args.at(1).toInt()) : 5;
    // The folder is deleted with this object, so it has to live until both child processes have
    // finished.
    QTemporaryDir dir;
    const QString workbook = dir.filePath("stock.xlsx");
    const QString text = dir.filePath("stock.txt");
    if (!writeWorkbook(workbook) || !writeText(text)) {
        std::fprintf(stderr, "cannot write the data files\n");
        return 1;
    }
    std::printf("import of %d records x %d columns, median of %d runs\n", Records, Columns, runs);
    std::printf("file sizes: xlsx %.1f MB, txt %.1f MB\n", QFileInfo(workbook).size() / 1048576.0,
                QFileInfo(text).size() / 1048576.0);
    int failures = 0;
    // Each file gets its own process, because a peak never falls again: in one process the second
    // import would inherit the peak of the first.
    for (const auto &kind : {std::make_pair(QStringLiteral("xlsx"), workbook), std::make_pair(QStringLiteral("txt"), text)}) {
        QProcess process;
        // Error messages of the child appear directly on the terminal, while its standard output
        // stays captured for the figures.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(app.applicationFilePath(), {"--child", kind.second, kind.first, QString::number(runs)});
        process.waitForFinished(-1);
        const QStringList figures = QString::fromLatin1(process.readAllStandardOutput()).split(' ');
        if (process.exitCode() != 0 || figures.size() != 2) {
            // A failed child leaves out its line and is counted; the count becomes the exit code,
            // 0 when both imports succeeded.
            ++failures;
            continue;
        }
        std::printf("%-4s median %8.1f ms   peak memory %7.1f MB   (goal: 2000 ms, 300 MB)\n", qPrintable(kind.first),
                    figures.at(0).toDouble(), figures.at(1).toDouble());
    }
    return failures;
}
