#include "document/iomanager.h"
#include "document/optionmanager.h"
#include "items/constants.h"
#include "items/unitconversion.h"
#include "shell/mainwidget.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFontDatabase>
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

    QFont font = QApplication::font();
    font.setPixelSize(int(UnitConversion::ptToPx(9)));
    QApplication::setFont(font);

    IOManager::instance()->readOptions();
    OptionManager::instance()->loadTranslations(g_language);

    QFontDatabase::addApplicationFont(QStringLiteral(":/font/fontawesome-webfont.ttf"));

    // Settings, translations and the menus' shadow picture are looked up in
    // the program's own folder, wherever the program was started from.
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    loadStyleSheet(QStringLiteral(":/qss/default.qss"));

    MainWidget window;
    window.setWindowTitle(QStringLiteral("TESSMOR Label"));
    // Only now: nothing built during the constructor may reach the window
    // through this pointer.
    g_mainWidget = &window;
    if (qEnvironmentVariableIsSet("DESIGNER_STARTUP_MARKER"))
        new StartupMarker(&window);
    window.show();

    const int result = app.exec();
    g_mainWidget = nullptr;
    return result;
}
