// Times the property panel on the benchmarks' mixed label of 100 elements:
// building the panel for one selected element (what every click on the
// canvas costs) and selecting all of them at once (Select All), and reports
// the medians.
//
// Run: QT_QPA_PLATFORM=offscreen bench_panel [runs]

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsItem>
#include <QTextStream>
#include <vector>

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/constants.h"
#include "properties/itemmanager.h"
#include "support/mixedlabel.h"

namespace {
constexpr int ElementCount = 100;
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 15;

    GraphicsScene scene;
    g_currentScene = &scene;
    PaperParams paper;
    paper.w = 100;
    paper.h = 80;
    scene.setSceneRect(PaperItem::sceneRectFor(paper.w, paper.h));
    scene.createPaper(paper);
    BenchSupport::fillMixedLabel(scene.paperItem(), ElementCount);
    const QList<QGraphicsItem *> elements = scene.paperItem()->childItems();
    ItemManager::instance();

    std::vector<double> single;
    std::vector<double> all;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        scene.clearSelection();
        QCoreApplication::processEvents();
        timer.start();
        elements.at(run % elements.size())->setSelected(true);
        single.push_back(timer.nsecsElapsed() / 1e6);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        scene.clearSelection();
        QCoreApplication::processEvents();
        timer.start();
        // As the Select All command does it: one panel for the whole selection.
        scene.changeSelectionAtOnce([&scene] { emit scene.selectItemSignal(); });
        all.push_back(timer.nsecsElapsed() / 1e6);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTextStream out(stdout);
    out << "panel for one element: median " << BenchSupport::median(single) << " ms over " << runs
        << " runs\n";
    out << "select all of " << elements.size() << " elements: median " << BenchSupport::median(all)
        << " ms over " << runs << " runs\n";
    g_currentScene = nullptr;
    return 0;
}
