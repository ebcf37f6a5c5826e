#include "items/constants.h"
#include "shell/mainwidget.h"
#include "shell/startup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace {
// With DESIGNER_STARTUP_MARKER set, prints one line once the main window has
// been painted and the events queued behind that paint are done, so that a
// benchmark can time the start-up from outside the process.
class StartupMarker : public QObject
{
public:
    explicit StartupMarker(QWidget *window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                std::fputs("designer: main window ready\n", stdout);
                std::fflush(stdout);
                deleteLater();
            });
        }
        return false;
    }
};
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(QStringLiteral("c")));
    parser.process(app);

    if (parser.isSet(QStringLiteral("c"))) {
        QMessageBox::about(nullptr, QCoreApplication::translate("main", "About TESSMOR Label"),
                           QCoreApplication::translate("main", "TESSMOR Label is made by TESSMOR."));
        return 0;
    }

    // Taken before the program's folder becomes the current directory: a
    // relative path names a file from where the program was started.
    const QString labelFile = argc > 1 ? commandLineLabelPath(QString::fromLocal8Bit(argv[1]), QDir::currentPath())
                                       : QString();

    prepareApplication();

    MainWidget window;
    window.setWindowTitle(QStringLiteral("TESSMOR Label"));
    // Only now: nothing built during the constructor may reach the window
    // through this pointer.
    g_mainWidget = &window;
    if (qEnvironmentVariableIsSet("DESIGNER_STARTUP_MARKER"))
        new StartupMarker(&window);
    window.show();

    if (!labelFile.isEmpty())
        window.openDocument(labelFile);

    const int result = app.exec();
    g_mainWidget = nullptr;
    return result;
}
