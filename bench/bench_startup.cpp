// Start-up time of the designer: from starting the process to the main window
// painted with the events behind that paint handled, which the designer
// reports on stdout when DESIGNER_STARTUP_MARKER is set. Runs the designer
// several times and prints every run and the median.
// Usage: bench_startup [runs]   (platform: QT_QPA_PLATFORM, offscreen if unset)

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("DESIGNER_STARTUP_MARKER"), QStringLiteral("1"));

    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess designer;
        designer.setProcessEnvironment(env);
        designer.setProcessChannelMode(QProcess::SeparateChannels);
        QElapsedTimer clock;
        clock.start();
        designer.start(QStringLiteral(DESIGNER_BINARY), QStringList());
        bool ready = false;
        while (!ready && designer.waitForReadyRead(60000)) {
            while (designer.canReadLine())
                ready = ready || designer.readLine().startsWith("designer: main window ready");
        }
        const double ms = clock.nsecsElapsed() / 1e6;
        designer.kill();
        designer.waitForFinished(10000);
        if (!ready) {
            std::fprintf(stderr, "run %d: the designer never reported its window\n", i + 1);
            return 1;
        }
        times.push_back(ms);
        std::printf("run %d: %.1f ms\n", i + 1, ms);
    }

    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted.size() % 2 ? sorted[sorted.size() / 2]
                                            : (sorted[sorted.size() / 2 - 1] + sorted[sorted.size() / 2]) / 2;
    std::printf("start-up to first paint, median of %d runs: %.1f ms (min %.1f, max %.1f)\n", runs, median,
                sorted.front(), sorted.back());
    return 0;
}
