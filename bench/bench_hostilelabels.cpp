// Opens each hostile label file of the tests (tests/document/fixtures/hostile:
// nested tables, a 100,000-character line, pictures whose header claims
// gigabytes, /dev/zero as a picture) into a document tab and draws it, and
// reports the median time and the process's peak memory. Goal: every label
// file under 1 MB opens in under 2 s and under 500 MB.
//
// Run: QT_QPA_PLATFORM=offscreen bench_hostilelabels [runs]

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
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

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    QTemporaryDir programDir;
    setProgramDirectory(programDir.path());
    MainWidget window;
    g_mainWidget = &window;
    window.resize(1400, 800);

    const QDir fixtures(QFileInfo(QStringLiteral(__FILE__)).absolutePath()
                        + QStringLiteral("/../tests/document/fixtures/hostile"));
    QTextStream out(stdout);
    out << "label file                          size      median open  open+draw  peak memory\n";
    for (const QFileInfo &file : fixtures.entryInfoList({QStringLiteral("*.lvz")}, QDir::Files, QDir::Name)) {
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
                g_currentScene->render(&painter, QRectF(image.rect()),
                                       g_currentScene->paperItem()->sceneBoundingRect());
            }
            times.push_back(timer.nsecsElapsed() / 1e6);
            closeDocuments(window);
        }
        std::sort(times.begin(), times.end());
        std::sort(opens.begin(), opens.end());
        out << QStringLiteral("%1 %2 KB %3 ms %4 ms %5 MB\n")
                   .arg(file.fileName(), -32)
                   .arg(file.size() / 1024.0, 6, 'f', 1)
                   .arg(opens[opens.size() / 2], 8, 'f', 1)
                   .arg(times[times.size() / 2], 10, 'f', 1)
                   .arg(peakMegabytes(), 8);
        out.flush();
    }
    g_mainWidget = nullptr;
    return 0;
}
