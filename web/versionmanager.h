#pragma once
// The program's own version: read from "update.ini" beside the program, or
// written there with the built-in version when the file is missing.

#include <QObject>
#include <QString>

class VersionManager : public QObject
{
    Q_OBJECT

public:
    static VersionManager *instance();

    // Fills g_version from "update.ini"; a missing file is created with the
    // built-in version, an existing one is never changed.
    void loadVersion();

    static QString versionFilePath();
    // Compares two dot-separated versions part by part as numbers, a missing
    // or unreadable part counting as 0: negative, 0 or positive as a < b,
    // a == b, a > b.
    static int compareVersions(const QString &a, const QString &b);

private:
    VersionManager() = default;
};
