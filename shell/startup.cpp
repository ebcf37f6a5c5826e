#include "shell/startup.h"

#include "document/iomanager.h"
#include "document/optionmanager.h"
#include "items/constants.h"
#include "items/unitconversion.h"
#include "shell/mainwidget.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>

void prepareApplication()
{
    QFont font = QApplication::font();
    font.setPixelSize(int(UnitConversion::ptToPx(9)));
    QApplication::setFont(font);

    IOManager::instance()->readOptions();
    OptionManager::instance()->loadTranslations(g_language);

    QFontDatabase::addApplicationFont(QStringLiteral(":/font/fontawesome-webfont.ttf"));

    // Settings, translations and the menus' shadow picture are looked up in
    // the program's own folder, wherever the program was started from.
    QDir::setCurrent(programDirectory());

    loadStyleSheet(QStringLiteral(":/qss/default.qss"));
}

QString commandLineLabelPath(const QString &argument, const QString &startDirectory)
{
    QString path = argument;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return path;
    return QDir::cleanPath(QDir(startDirectory).absoluteFilePath(path));
}
