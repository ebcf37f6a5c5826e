// Reads and creates the version file shared by the program and the reporters.

#include "web/versionmanager.h"

#include "items/constants.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QStringList>

VersionManager *VersionManager::instance()
{
    static QMutex mutex;
    QMutexLocker locker(&mutex);
    static VersionManager *manager = new VersionManager;
    return manager;
}

QString VersionManager::versionFilePath()
{
    return programDirectory() + QStringLiteral("/update.ini");
}

void VersionManager::loadVersion()
{
    const QString path = versionFilePath();
    QSettings settings(path, QSettings::IniFormat);
    if (QFileInfo::exists(path)) {
        g_version = settings.value(QStringLiteral("VERSION/version")).toString();
        return;
    }
    settings.setValue(QStringLiteral("VERSION/version"), g_version);
    settings.sync();
}

int VersionManager::compareVersions(const QString &a, const QString &b)
{
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    const int parts = qMax(left.size(), right.size());
    for (int i = 0; i < parts; ++i) {
        // "2.1.10" is newer than "2.2.0" only when read as one number; part
        // by part, 10 is simply the tenth patch of 2.1.
        const qulonglong l = i < left.size() ? left.at(i).trimmed().toULongLong() : 0;
        const qulonglong r = i < right.size() ? right.at(i).trimmed().toULongLong() : 0;
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}
