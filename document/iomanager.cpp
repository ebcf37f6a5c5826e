#include "document/iomanager.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>

#include <cmath>
#include <limits>

#include "items/constants.h"

namespace {

const QString kPaperGroup = QStringLiteral("PAPERPROPERTY");
const QString kFontSizeGroup = QStringLiteral("FONTSIZE");
const QString kFilePathGroup = QStringLiteral("FILEPATH");
const QString kRecentArray = QStringLiteral("RECENTOPENFILES");
const QString kLanguageGroup = QStringLiteral("LANGUAGE");

// Both files are written by the program but may be edited by hand in any
// editor; UTF-8 keeps non-Latin folder names readable both ways.
void useUtf8(QSettings &settings)
{
    settings.setIniCodec("UTF-8");
}

// A decimal number cut toward zero; anything that is no finite number or does
// not fit an int is 0, so no out-of-range conversion can happen.
int truncatedInt(const QVariant &value)
{
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok || !std::isfinite(d) || d <= double(std::numeric_limits<int>::min()) - 1.0
        || d >= double(std::numeric_limits<int>::max()) + 1.0)
        return 0;
    return int(d);
}

double finiteDouble(const QVariant &value)
{
    const double d = value.toDouble();
    return std::isfinite(d) ? d : 0.0;
}

// QVariant would call any non-empty text other than "0" and "false" true;
// a text that is no boolean is false here.
bool strictBool(const QVariant &value)
{
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok && number != 0;
}

} // namespace

IOManager *IOManager::instance()
{
    static QMutex mutex;
    static IOManager *manager = nullptr;
    QMutexLocker locker(&mutex);
    if (!manager)
        manager = new IOManager; // lives until the process ends
    return manager;
}

QString IOManager::configFilePath()
{
    return programDirectory() + QStringLiteral("/config.ini");
}

QString IOManager::optionFilePath()
{
    return programDirectory() + QStringLiteral("/option.ini");
}

void IOManager::readConfig()
{
    const QString path = configFilePath();
    if (!QFileInfo(path).isFile())
        return;
    QSettings settings(path, QSettings::IniFormat);
    useUtf8(settings);

    settings.beginGroup(kPaperGroup);
    g_paperWidth = finiteDouble(settings.value(QStringLiteral("paperwidth")));
    g_paperHeight = finiteDouble(settings.value(QStringLiteral("paperheight")));
    g_paperColCount = settings.value(QStringLiteral("colcount")).toInt();
    g_paperColSpacing = settings.value(QStringLiteral("colspacing")).toInt();
    g_paperHorOffset = truncatedInt(settings.value(QStringLiteral("horoffset")));
    g_paperVerOffset = truncatedInt(settings.value(QStringLiteral("veroffset")));
    g_paperMoreSelect = strictBool(settings.value(QStringLiteral("moreselect")));
    g_paperShapeIndex = settings.value(QStringLiteral("shapeindex")).toInt();
    settings.endGroup();

    // The font-size range bounds every font choice, so only a real number
    // replaces the built-in one.
    settings.beginGroup(kFontSizeGroup);
    bool ok = false;
    const int minSize = settings.value(QStringLiteral("minfontsize")).toInt(&ok);
    if (ok)
        g_minFontSize = minSize;
    const int maxSize = settings.value(QStringLiteral("maxfontsize")).toInt(&ok);
    if (ok)
        g_maxFontSize = maxSize;
    settings.endGroup();

    settings.beginGroup(kFilePathGroup);
    g_openFilePath = settings.value(QStringLiteral("openfilepath")).toString();
    g_saveFilePath = settings.value(QStringLiteral("savefilepath")).toString();
    const QString imagePath = settings.value(QStringLiteral("defaultimagepath")).toString();
    if (!imagePath.isEmpty())
        g_defaultImagePath = imagePath;
    settings.endGroup();

    // The file's list replaces the one in memory: a second main window reads
    // the file again.
    g_recentFiles.clear();
    const int count = settings.beginReadArray(kRecentArray);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        g_recentFiles.append(settings.value(QStringLiteral("filename")).toString());
    }
    settings.endArray();
}

void IOManager::writeConfig()
{
    QSettings settings(configFilePath(), QSettings::IniFormat);
    useUtf8(settings);

    settings.beginGroup(kPaperGroup);
    settings.setValue(QStringLiteral("paperwidth"), g_paperWidth);
    settings.setValue(QStringLiteral("paperheight"), g_paperHeight);
    settings.setValue(QStringLiteral("colcount"), g_paperColCount);
    settings.setValue(QStringLiteral("colspacing"), g_paperColSpacing);
    settings.setValue(QStringLiteral("horoffset"), g_paperHorOffset);
    settings.setValue(QStringLiteral("veroffset"), g_paperVerOffset);
    settings.setValue(QStringLiteral("moreselect"), g_paperMoreSelect);
    settings.setValue(QStringLiteral("shapeindex"), g_paperShapeIndex);
    settings.endGroup();

    settings.beginGroup(kFontSizeGroup);
    settings.setValue(QStringLiteral("minfontsize"), g_minFontSize);
    settings.setValue(QStringLiteral("maxfontsize"), g_maxFontSize);
    settings.endGroup();

    settings.beginGroup(kFilePathGroup);
    settings.setValue(QStringLiteral("openfilepath"), g_openFilePath);
    settings.setValue(QStringLiteral("savefilepath"), g_saveFilePath);
    settings.setValue(QStringLiteral("defaultimagepath"), g_defaultImagePath);
    settings.endGroup();

    // Entries of a longer earlier list would otherwise stay behind the new size.
    settings.remove(kRecentArray);
    settings.beginWriteArray(kRecentArray, g_recentFiles.size());
    for (int i = 0; i < g_recentFiles.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("filename"), g_recentFiles.at(i));
    }
    settings.endArray();
}

void IOManager::readOptions()
{
    const QString path = optionFilePath();
    if (!QFileInfo(path).isFile())
        return;
    QSettings settings(path, QSettings::IniFormat);
    useUtf8(settings);
    g_language = settings.value(kLanguageGroup + QStringLiteral("/language")).toInt();
}

void IOManager::writeOptions()
{
    QSettings settings(optionFilePath(), QSettings::IniFormat);
    useUtf8(settings);
    settings.setValue(kLanguageGroup + QStringLiteral("/language"), g_language);
}
