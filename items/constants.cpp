/*
 * Defines the constants and the starting values of the shared state, built in the order written
 * here. programDirectory() answers with the folder given to setProgramDirectory(), or with the
 * binary's folder while none is set.
 */
#include "items/constants.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace ValidatorPatterns {
// \s and \S together cover line breaks too, which a plain dot would not match by default.
const QString anyText = QStringLiteral("[\\s\\S]*");
const QString cjk = QStringLiteral("[\\x{4e00}-\\x{9fa5}]+");
// The ^ binds to the first alternative and the $ to the last, so the range holds only under a
// whole-text match: 360 fits no alternative in full, but a plain search would find its leading 3.
const QString rotate = QStringLiteral("^[0-9]|[1-9][0-9]|[1-2][0-9][0-9]|3[0-5][0-9]$");
// The digits after the point may be missing: 12. and 12.34 match, 12.345 does not.
const QString position = QStringLiteral("^([0-9]|[1-9][0-9])(\\.\\d{0,2})?$");
const QString size = QStringLiteral("^([1-9][0-9]{0,1})(\\.\\d{0,2})?$");
const QString fontSize = QStringLiteral("^([3-9]|[1-6][0-9]|7[0-2])(\\.\\d{0,2})?$");
// Zero, or up to three digits of either sign, so -999 to 999; leading zeros and -0 do not match.
// Months allow four digits and days five.
const QString yearOffset = QStringLiteral("^0|-?[1-9][0-9]{0,2}$");
const QString monthOffset = QStringLiteral("^0|-?[1-9][0-9]{0,3}$");
const QString dayOffset = QStringLiteral("^0|-?[1-9][0-9]{0,4}$");
// Runs from -23 to 23, as the minutes below run from -59 to 59, so an offset stays under one whole
// day or hour.
const QString hourOffset = QStringLiteral("^0|-?[1-9]|-?1[0-9]|-?2[0-3]$");
const QString minuteOffset = QStringLiteral("^0|-?[1-9]|-?[1-5][0-9]$");
const QString repeat = QStringLiteral("^[1-9][0-9]{0,1}$");
const QString interval = QStringLiteral("^[0-9]|[1-9][0-9]$");
}

// Zero-padded and ascending, so plain text comparison orders them as times; the closing 24:00 is
// not a valid QTime.
const QStringList TimeSlotTexts = {
    QStringLiteral("00:00"), QStringLiteral("02:00"), QStringLiteral("06:00"),
    QStringLiteral("10:00"), QStringLiteral("14:00"), QStringLiteral("16:00"),
    QStringLiteral("20:00"), QStringLiteral("21:59"), QStringLiteral("22:00"),
    QStringLiteral("24:00")};

const QStringList ToolButtonNames = {
    QStringLiteral("newFileBtn"), QStringLiteral("openFileBtn"), QStringLiteral("saveBtn"),
    QStringLiteral("undoBtn"), QStringLiteral("redoBtn"), QStringLiteral("cutBtn"),
    QStringLiteral("copyBtn"), QStringLiteral("pasteBtn"), QStringLiteral("delBtn"),
    QStringLiteral("zoomInBtn"), QStringLiteral("zoomOutBtn"), QStringLiteral("fitWindowBtn"),
    QStringLiteral("labelRotateBtn"), QStringLiteral("labelSizeBtn"), QStringLiteral("frontBtn"),
    QStringLiteral("firstBtn"), QStringLiteral("lastBtn"), QStringLiteral("nextBtn"),
    QStringLiteral("printBtn"), QStringLiteral("updateBtn"), QStringLiteral("dataBaseBtn")};

namespace StyleColors {
const QString scrollBar = QStringLiteral("#c8c8c8");
const QString emptyPanelBackground = QStringLiteral("#f7f7f7");
}

namespace MenuColors {
const QColor background(248, 248, 248, 255);
const QColor separator(237, 237, 237, 255);
const QColor selection(209, 230, 255, 255);
const QColor text(85, 85, 85, 255);
const QColor disabledText(153, 153, 153, 255);
const QColor subMenuArrow(156, 156, 156, 255);
}

QString defaultDocumentsFolder()
{
    // Dialogs append file names directly, so the folder keeps its closing slash.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

static QString s_programDirectory;

QString programDirectory()
{
    // applicationDirPath() needs the application object, so while no folder is set this must not
    // be called during static initialisation.
    return s_programDirectory.isEmpty() ? QCoreApplication::applicationDirPath() : s_programDirectory;
}

void setProgramDirectory(const QString &dir)
{
    s_programDirectory = dir;
}

const QString g_builtInVersion = QStringLiteral("2.1.1");

int g_barcodeType = 20;  // Code 128
int g_qrcodeType = 58;   // QR Code
double g_paperWidth = 40.0;
double g_paperHeight = 30.0;
int g_paperColCount = 1;
int g_paperColSpacing = 2;
int g_paperShapeIndex = 1;
int g_paperHorOffset = 0;
int g_paperVerOffset = 0;
bool g_paperMoreSelect = false;
int g_minFontSize = 3;
int g_maxFontSize = 72;
int g_language = 0;
QString g_openFilePath = defaultDocumentsFolder();
QString g_saveFilePath = defaultDocumentsFolder();
QString g_defaultImagePath = QStringLiteral(":/pcicon/lefttoolbtn/left/normal/default.png");
QString g_defaultText;
QString g_printerName;
QString g_databasePath;
QString g_lastImagePath;
QByteArray g_fontIconData;
QStringList g_printerList;
QStringList g_recentFiles;
QMap<QString, QImage> g_pathImageCache;
QMap<QByteArray, QImage> g_base64ImageCache;
QString g_version = g_builtInVersion; // defined above in this file, so already built
// These four start as null, and nothing here creates or deletes the objects.
GraphicsScene *g_currentScene = nullptr;
MainWidget *g_mainWidget = nullptr;
DataManager *g_dataManager = nullptr;
PrintScene *g_printScene = nullptr;
