// Writes a label holding 1,000 elements of every kind to a file and reads it
// back into a new document tab, as Save and Open do, and reports the median
// time of each over several runs. Goal: both below 200 ms.
//
// Run: QT_QPA_PLATFORM=offscreen bench_labelfile [runs]

#include <QApplication>
#include <QBuffer>
#include <QDomDocument>
#include <QDomElement>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

#include "support/mixedlabel.h"
#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "document/iomanager.h"
#include "items/barcodeitem.h"
#include "items/constants.h"
#include "items/ellipseitem.h"
#include "items/fonticonitem.h"
#include "items/imageitem.h"
#include "items/lineitem.h"
#include "items/qrcodeitem.h"
#include "items/rectitem.h"
#include "items/richtextitem.h"
#include "items/textitem.h"
#include "items/triangleitem.h"
#include "items/unitconversion.h"
#include "shell/centertabwidget.h"
#include "shell/centerwidget.h"
#include "shell/mainwidget.h"

namespace {
// The mixed label is reported as ten kinds in equal shares, so 1,000 elements make 100 of each in
// the breakdown by kind.
constexpr int ElementCount = 1000;


// The document at path with only the elements of one kind.
bool writeKindOnly(const QString &path, int kind, const QString &target)
{
    // The filter works on the saved XML rather than on the scene. It returns false when the source
    // cannot be read or parsed, or when nothing is written.
    QFile in(path);
    QDomDocument document;
    if (!in.open(QIODevice::ReadOnly) || !document.setContent(in.readAll()))
        return false;
    // A missing level yields a null element, on which the loop below simply ends.
    QDomElement objects = document.documentElement().firstChildElement(QStringLiteral("paper"))
                              .firstChildElement(QStringLiteral("labelobjects"));
    for (QDomElement node = objects.firstChildElement(); !node.isNull();) {
        // The sibling is fetched before the removal, since a node taken out of the tree no longer
        // has one.
        const QDomElement next = node.nextSiblingElement();
        // An element without a numeric itemtype reads as 0 and is removed too, as the kinds start
        // at 1.
        if (node.attribute(QStringLiteral("itemtype")).toInt() != kind)
            objects.removeChild(node);
        node = next;
    }
    QFile out(target);
    return out.open(QIODevice::WriteOnly) && out.write(document.toByteArray(1)) > 0;
}

// Closes the last tab, which is where the document just opened sits. It is made current first
// because the close action takes no tab argument.
void closeDocument(MainWidget &window)
{
    CenterTabWidget *tabs = window.centerWidget()->tabWidget();
    tabs->setCurrentIndex(tabs->count() - 1);
    window.action_close_triggered();
    // No event loop runs here, so objects marked for later deletion are freed explicitly;
    // otherwise closed documents would pile up from run to run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 9;

    MainWidget window;
    g_mainWidget = &window;
    window.resize(1400, 800);
    window.show();
    QCoreApplication::processEvents();

    PaperParams params;
    params.w = 60;
    params.h = 40;
    // The zoom is computed from the label size, so width and height must be set first.
    params.zoomfactor = window.calcFitZoom(params.w, params.h, params.rotate);
    window.createLabelTab(1, params, QStringLiteral("bench"));
    // Kept in a variable of its own, because opening a file below makes another scene the current
    // one.
    GraphicsScene *source = g_currentScene;
    BenchSupport::fillMixedLabel(source->paperItem(), ElementCount);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.lvz"));
    IOManager *io = IOManager::instance();
    // Warm-up: fonts, glyph caches, the symbology table.
    io->saveLabelFile(path);
    io->openLabelFile(path);
    // Removes the tab of the warm-up read, so the measured runs start with the source document
    // alone.
    closeDocument(window);

    std::vector<double> writes;
    std::vector<double> reads;
    int readElements = 0;
    for (int i = 0; i < runs; ++i) {
        // saveLabelFile gets only a path and no scene, so the global must point back at the source
        // after the open and close of the run before.
        g_currentScene = source;
        QElapsedTimer timer;
        timer.start();
        // A failed write ends the benchmark with code 1, so no median is built from incomplete
        // runs.
        if (!io->saveLabelFile(path)) {
            QTextStream(stderr) << "bench_labelfile: the label could not be written\n";
            return 1;
        }
        writes.push_back(timer.nsecsElapsed() / 1e6);

        timer.restart();
        if (!io->openLabelFile(path)) {
            QTextStream(stderr) << "bench_labelfile: the label could not be read\n";
            return 1;
        }
        reads.push_back(timer.nsecsElapsed() / 1e6);
        // Counted before the tab is closed, as its scene goes with it. The number is printed so
        // that a read that loses elements is noticed.
        readElements = g_currentScene->paperItem()->childItems().size();
        closeDocument(window);
    }

    // The fastest run is printed next to the median; a wide gap between them points to disturbance
    // by other work on the machine.
    QTextStream out(stdout);
    out << "bench_labelfile: " << ElementCount << " elements of all ten kinds on a " << params.w
        << " x " << params.h << " mm label, file " << QFileInfo(path).size() / 1024 << " KiB, "
        << readElements << " elements read back\n"
        << "runs: " << runs << "\n"
        << "write (saveLabelFile): median " << QString::number(BenchSupport::median(writes), 'f', 1) << " ms, fastest "
        << QString::number(*std::min_element(writes.begin(), writes.end()), 'f', 1) << " ms\n"
        << "read (openLabelFile, new tab): median " << QString::number(BenchSupport::median(reads), 'f', 1)
        << " ms, fastest " << QString::number(*std::min_element(reads.begin(), reads.end()), 'f', 1)
        << " ms\n"
        << "goal: both below 200 ms\n";

    // Where reading spends its time: the same elements, one kind at a time.
    const char *kinds[] = {"line", "rectangle", "ellipse", "triangle", "text", "picture",
                           "barcode", "2-D code", "rich text", "font icon"};
    const QString part = dir.filePath(QStringLiteral("kind.lvz"));
    // The division gives the share of one kind: 1000 / 10 = 100.
    out << "read by kind (" << ElementCount / 10 << " elements each), median:";
    // The kinds are the itemtype values 1 to 10 and the name is taken at kind - 1, so the list
    // above must keep the order of those values: 1 is the line, 10 the font icon.
    for (int kind = 1; kind <= 10; ++kind) {
        // Filters the file left by the last measured save and overwrites the same part file for
        // every kind; preparing it is not timed.
        if (!writeKindOnly(path, kind, part))
            return 1;
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer timer;
            timer.start();
            io->openLabelFile(part);
            times.push_back(timer.nsecsElapsed() / 1e6);
            // Closing comes after the time is stored, so only the opening is counted, as in the
            // measurement of the full label.
            closeDocument(window);
        }
        out << (kind == 1 ? " " : ", ") << kinds[kind - 1] << " "
            << QString::number(BenchSupport::median(times), 'f', 1) << " ms";
    }
    out << "\n";
    g_mainWidget = nullptr;
    return 0;
}
