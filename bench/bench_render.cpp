// Renders a label holding 1,000 lines and shapes of every kind through
// PaperItem::renderToImage (the path of export, printing and the preview
// thumbnail) and reports the median time of several renders.
//
// Run: QT_QPA_PLATFORM=offscreen bench_render [renders]

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/constants.h"
#include "items/ellipseitem.h"
#include "items/lineitem.h"
#include "items/rectitem.h"
#include "items/triangleitem.h"

namespace {
constexpr int ElementCount = 1000;

// Draws the size first, because the range for the position depends on it: on a label 400 units
// wide, w lies from 5 to below 105 and l below 400 - w, so the unrotated box stays within the
// label. Each draw advances the shared generator, so adding, dropping or reordering one changes
// the elements after it and with them the label being timed.
template <class Record>
Record scattered(Record record, QRandomGenerator &random, const QSizeF &label)
{
    record.w = 5 + random.bounded(label.width() / 4);
    record.h = 5 + random.bounded(label.height() / 4);
    record.l = random.bounded(label.width() - record.w);
    record.t = random.bounded(label.height() - record.h);
    record.linetype = random.bounded(5);
    record.linewidth = 0.1 + random.bounded(0.5);
    // One element in four, on average, gets a whole angle from 0 to 359; the second number is
    // drawn only for those.
    record.rotate = random.bounded(4) == 0 ? random.bounded(360) : 0;
    return record;
}

void fillLabel(PaperItem *paper)
{
    // A fixed seed keeps every run drawing the same label.
    QRandomGenerator random(20240601);
    const QSizeF label = paper->boundingRect().size();
    for (int i = 0; i < ElementCount; ++i) {
        switch (i % 4) {
        case 0: {
            LineItemParams record = scattered(LineItemParams(), random, label);
            // Runs from 1 to 1,000 without repeats across the kinds, so no two elements tie in
            // stacking order.
            record.zvalue = i + 1;
            (new LineItem(paper))->applyItemParams(record);
            break;
        }
        case 1: {
            RectItemParams record = scattered(RectItemParams(), random, label);
            record.zvalue = i + 1;
            record.pattern = random.bounded(3) == 0 ? 1 + random.bounded(13) : 0;
            // About half the rectangles get a radius, below half their height; the rest get 0.
            record.radius = random.bounded(2) == 0 ? random.bounded(record.h / 2) : 0;
            (new RectItem(paper))->applyItemParams(record);
            break;
        }
        case 2: {
            EllipseItemParams record = scattered(EllipseItemParams(), random, label);
            record.zvalue = i + 1;
            record.pattern = random.bounded(3) == 0 ? 1 + random.bounded(13) : 0;
            (new EllipseItem(paper))->applyItemParams(record);
            break;
        }
        default: {
            TriangleItemParams record = scattered(TriangleItemParams(), random, label);
            record.zvalue = i + 1;
            record.pattern = random.bounded(3) == 0 ? 1 + random.bounded(13) : 0;
            (new TriangleItem(paper))->applyItemParams(record);
            break;
        }
        }
    }
}
}

int main(int argc, char **argv)
{
    // Has to come before QApplication is constructed, since the constructor loads the platform
    // plugin. A value already set by the caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Text that is no number converts to 0 and, like a negative count, becomes 1, so times holds
    // at least one entry for the median, front() and back() below.
    const int renders = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 15;

    // A 60 x 40 mm label at zoom 1, set up as a document tab sets up its scene.
    PaperParams params;
    params.w = 60;
    params.h = 40;
    GraphicsScene scene;
    g_currentScene = &scene;
    scene.setBackgroundBrush(QColor(0xd8, 0xd8, 0xd8));
    scene.setSceneRect(PaperItem::sceneRectFor(params.w, params.h));
    scene.createPaper(params);
    fillLabel(scene.paperItem());

    QImage picture = scene.paperItem()->renderToImage(); // warm-up: fonts, caches
    std::vector<double> times;
    for (int i = 0; i < renders; ++i) {
        QElapsedTimer timer;
        timer.start();
        picture = scene.paperItem()->renderToImage();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    // With 15 renders the median is the entry at index 7; with 4 it is the mean of indexes 1 and
    // 2.
    const double median = times.size() % 2
        ? times[times.size() / 2]
        : (times[times.size() / 2 - 1] + times[times.size() / 2]) / 2;

    QTextStream out(stdout);
    out << "bench_render: " << ElementCount << " lines and shapes on a " << params.w << " x "
        << params.h << " mm label, picture " << picture.width() << " x " << picture.height()
        << " pixels\n"
        << "renders: " << renders << ", median " << QString::number(median, 'f', 1)
        << " ms, fastest " << QString::number(times.front(), 'f', 1) << " ms, slowest "
        << QString::number(times.back(), 'f', 1) << " ms\n";
    // The scene is a local that dies on return, so the global pointer is cleared while it is still
    // valid.
    g_currentScene = nullptr;
    return 0;
}
