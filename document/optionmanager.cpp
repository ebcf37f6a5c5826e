/*
 * Creates one shared manager on first use and, for language 0, installs the catalogue files found
 * in the program's directory on the running application.
 */
#include "document/optionmanager.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QTranslator>

#include "items/constants.h"

OptionManager *OptionManager::instance()
{
    static QMutex mutex;
    static OptionManager *manager = nullptr;
    // Held across both check and creation, so two threads making the first call cannot each create
    // a manager.
    QMutexLocker locker(&mutex);
    if (!manager)
        manager = new OptionManager; // lives until the process ends
    return manager;
}

void OptionManager::loadTranslations(int language)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (language != 0 || !app)
        return;
    // Qt's catalogue first, so the program's own texts are looked up before it.
    const QStringList catalogues = {QStringLiteral("qt_zh_CN.qm"), QStringLiteral("zh_cn.qm")};
    for (const QString &name : catalogues) {
        const QString path = programDirectory() + QLatin1Char('/') + name;
        if (!QFileInfo(path).isFile())
            continue;
        // The application owns the translator, since installing it does not transfer ownership;
        // one that fails to load is deleted at once.
        auto *translator = new QTranslator(app);
        if (translator->load(path))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}
