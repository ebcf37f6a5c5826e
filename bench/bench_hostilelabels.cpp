// Opens each hostile label file of the tests (tests/document/fixtures/hostile:
// nested tables, a 100,000-character line, pictures whose header claims
// gigabytes, /dev/zero as a picture, many large pictures, many long texts)
// into a document tab and draws it, and reports the median time and the peak
// memory. Goal: every label file under 1 MB opens in under 2 s and under 500 MB.
// Each file is measured in a process of its own, so its peak is its own.
//
// Run: QT_QPA_PLATFORM=offscreen bench_hostilelabels [runs] [label file]

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <sys/resource.h>
#include <vector>

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "document/iomanager.h"
#include "items/constants.h"
#include "shell/centertabwidget.h"
#include "shell/centerwidget.h"
#include "shell/mainwidget.h"

namespace {

long peakMegabytes()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

void closeDocuments(MainWidget &window)
{
    CenterTabWidget *tabs = window.centerWidget()->tabWidget();
    while (tabs->count() > 1) {
        tabs->setCurrentIndex(tabs->count() - 1);
        window.setActionStates({{4, false}});
        window.action_close_triggered();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Opens and draws one label file `runs` times in this process.
int measure(const QFileInfo &file, int runs)
{
    QTemporaryDir programDir;
    setProgramDirectory(programDir.path());
    MainWidget window;
    g_mainWidget = &window;
    window.resize(1400, 800);

    std::vector<double> times;
    std::vector<double> opens;
    for (int i = 0; i < runs; ++i) {
        window.currentDocumentName = file.baseName();
        QElapsedTimer timer;
        timer.start();
        IOManager::instance()->openLabelFile(file.filePath());
        opens.push_back(timer.nsecsElapsed() / 1e6);
        if (g_currentScene && g_currentScene->paperItem()) {
            QImage image(800, 400, QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&image);
            g_currentScene->render(&painter, QRectF(image.rect()), g_currentScene->paperItem()->sceneBoundingRect());
        }
        times.push_back(timer.nsecsElapsed() / 1e6);
        closeDocuments(window);
    }
    g_mainWidget = nullptr;
    QTextStream out(stdout);
    out << QStringLiteral("%1 %2 KB %3 ms %4 ms %5 MB\n")
               .arg(file.fileName(), -32)
               .arg(file.size() / 1024.0, 6, 'f', 1)
               .arg(median(opens), 8, 'f', 1)
               .arg(median(times), 10, 'f', 1)
               .arg(peakMegabytes(), 8);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int runs = arguments.size() > 1 ? qMax(1, arguments.at(1).toInt()) : 5;
    if (arguments.size() > 2)
        return measure(QFileInfo(arguments.at(2)), runs);

    const QDir fixtures(QFileInfo(QStringLiteral(__FILE__)).absolutePath()
                        + QStringLiteral("/../tests/document/fixtures/hostile"));
    QTextStream out(stdout);
    out << "label file                          size      median open  open+draw  peak memory\n";
    out.flush();
    for (const QFileInfo &file : fixtures.entryInfoList({QStringLiteral("*.lvz")}, QDir::Files, QDir::Name)) {
        QProcess one;
        one.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        one.start(app.applicationFilePath(), {QString::number(runs), file.filePath()});
        one.waitForFinished(-1);
    }
    return 0;
}
