// Times the property panel: building the panel for one selected text element
// (what every click on the canvas costs) and selecting all elements of a
// label of 100 texts at once (Select All), and reports the medians.
//
// Run: QT_QPA_PLATFORM=offscreen bench_panel [runs]

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/constants.h"
#include "items/textitem.h"
#include "items/unitconversion.h"
#include "properties/itemmanager.h"

namespace {
constexpr int ElementCount = 100;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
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
    QList<TextItem *> texts;
    for (int i = 0; i < ElementCount; ++i) {
        TextItemParams record;
        record.l = UnitConversion::mmToPx(2 + (i % 5) * 19);
        record.t = UnitConversion::mmToPx(2 + (i / 5) * 3.8);
        record.w = UnitConversion::mmToPx(18);
        record.h = UnitConversion::mmToPx(3);
        record.text = QStringList{QStringLiteral("Item %1").arg(i)};
        auto *text = new TextItem(scene.paperItem());
        text->applyItemParams(record, false);
        texts.append(text);
    }
    ItemManager::instance();

    std::vector<double> single;
    std::vector<double> all;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        scene.clearSelection();
        QCoreApplication::processEvents();
        timer.start();
        texts.at(run % ElementCount)->setSelected(true);
        single.push_back(timer.nsecsElapsed() / 1e6);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        scene.clearSelection();
        QCoreApplication::processEvents();
        timer.start();
        emit scene.selectItemSignal();
        // The panel for the whole selection is built when the loop turns.
        QCoreApplication::processEvents();
        all.push_back(timer.nsecsElapsed() / 1e6);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTextStream out(stdout);
    out << "panel for one text element: median " << median(single) << " ms over " << runs << " runs\n";
    out << "select all of " << ElementCount << " texts: median " << median(all) << " ms over " << runs
        << " runs\n";
    g_currentScene = nullptr;
    return 0;
}
