// Copy and paste of a 1,000-element selection, and a zoom in followed by a
// zoom out of a 1,000-element label, as the Edit and View commands run them;
// reports the median time of each over several runs. Goal: both below 200 ms.
//
// Run: QT_QPA_PLATFORM=offscreen bench_canvas [runs]

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextStream>
#include <QUndoStack>

#include <algorithm>
#include <vector>

#include "support/mixedlabel.h"
#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "document/creationrecords.h"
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
#include "shell/mainwidget.h"

namespace {
// The printed texts below spell out 1000 by hand, so they have to change together with this value.
constexpr int ElementCount = 1000;

} // namespace

int main(int argc, char **argv)
{
    // This has to precede the QApplication, which picks its platform plugin during construction.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // At least one run is needed, as the medians are taken from these measurements; text that is
    // not a number counts as 1.
    const int runs = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 9;

    MainWidget window;
    g_mainWidget = &window;
    window.resize(1400, 800);
    window.show();
    // Handles the events that showing the window has queued, so they do not fall into the first
    // measurement.
    QCoreApplication::processEvents();

    PaperParams params;
    params.w = 60;
    params.h = 40;
    window.createLabelTab(0, params, QString());
    // The scene pointer is taken after createLabelTab, once the new tab's scene is the current
    // one.
    GraphicsScene *scene = g_currentScene;
    BenchSupport::fillMixedLabel(scene->paperItem(), ElementCount);
    QCoreApplication::processEvents();

    std::vector<double> clipboard;
    std::vector<double> zoom;
    std::vector<double> copyOnly;
    std::vector<double> selectAll;
    std::vector<double> undoPaste;
    for (int run = 0; run < runs; ++run) {
        // Each run starts with nothing selected and outside the clock, so Select All does the same
        // work every time.
        scene->clearSelection();
        QElapsedTimer clock;
        clock.start();
        window.action_allselect_triggered();
        selectAll.push_back(clock.nsecsElapsed() / 1e6);
        clock.restart();
        // The copy works on the selection that the Select All above has just made, so the order of
        // the two matters.
        scene->copySelectedItems();
        // The clock is read but not restarted, so the figure taken after the paste covers both
        // steps: 60 ms here and 150 ms there mean 90 ms for the paste.
        const double copied = clock.nsecsElapsed() / 1e6;
        scene->pasteItems();
        clipboard.push_back(clock.nsecsElapsed() / 1e6);
        copyOnly.push_back(copied);
        // Back to the 1,000 elements; the stack frees the pasted ones.
        clock.restart();
        scene->undoStack()->undo();
        undoPaste.push_back(clock.nsecsElapsed() / 1e6);
        // Clearing happens after the undo time is stored, so the cost of dropping the commands is
        // in none of the figures.
        scene->undoStack()->clear();

        const double z = scene->paperItem()->zoomfactor();
        clock.restart();
        // The second call reverses the first: a factor of 2 goes to 2.5 and back to 2, so every
        // run begins at the same zoom.
        scene->zoomItems(z, z * 1.25);
        scene->zoomItems(z * 1.25, z);
        zoom.push_back(clock.nsecsElapsed() / 1e6);
        // Pending events such as repaints are handled between runs, outside any timing.
        QCoreApplication::processEvents();
    }

    QTextStream out(stdout);
    // This count shows whether each undo has brought the label back to its starting size.
    out << "elements: " << scene->paperItem()->childItems().size() << "\n";
    out << "copy and paste of 1000 elements: median " << BenchSupport::median(clipboard) << " ms over " << runs
        << " runs (goal < 200 ms)\n";
    out << "  of which copy: median " << BenchSupport::median(copyOnly) << " ms\n";
    out << "undo of that paste: median " << BenchSupport::median(undoPaste) << " ms\n";
    out << "select all of 1000 elements: median " << BenchSupport::median(selectAll) << " ms\n";
    out << "zoom in and out of 1000 elements: median " << BenchSupport::median(zoom) << " ms over " << runs
        << " runs (goal < 200 ms)\n";
    g_mainWidget = nullptr;
    return 0;
}
