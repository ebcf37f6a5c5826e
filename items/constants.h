#pragma once
// Program-wide constants and the process-wide state. Everything here is built
// during static initialisation and depends on no other file's constant.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>

class GraphicsScene;
class MainWidget;
class DataManager;
class PrintScene;

// ---- validator patterns (a validator accepts only a whole-text match) ----
namespace ValidatorPatterns {
extern const QString anyText;
extern const QString cjk;          // Chinese ideographs U+4E00..U+9FA5
extern const QString rotate;       // 0..359
extern const QString position;     // 0..99 with up to two decimals (mm)
extern const QString size;         // 1..99 with up to two decimals (mm)
extern const QString fontSize;     // 3..72 with up to two decimals (pt)
extern const QString yearOffset;
extern const QString monthOffset;
extern const QString dayOffset;
extern const QString hourOffset;
extern const QString minuteOffset; // also seconds
extern const QString repeat;       // serial repeat 1..99
extern const QString interval;     // serial interval 0..99
}

// The ten "hh:mm" boundaries of the empty-selection panel's time-of-day pictures.
extern const QStringList TimeSlotTexts;

// Object names of the 21 tool-bar buttons, in tool-bar order.
extern const QStringList ToolButtonNames;

namespace StyleColors {
extern const QString scrollBar;        // "#c8c8c8"
extern const QString emptyPanelBackground; // "#f7f7f7"
}

namespace MenuColors {
extern const QColor background;
extern const QColor separator;
extern const QColor selection;
extern const QColor text;
extern const QColor disabledText;
extern const QColor subMenuArrow;
}

// The folder the open and save dialogs start in: the user's documents folder.
QString defaultDocumentsFolder();

// The folder that holds the program's settings files, translations and other
// files read beside the binary. It is the binary's own folder unless something
// (a test, for one) pointed it elsewhere; an empty text restores that default.
QString programDirectory();
void setProgramDirectory(const QString &dir);

extern const QString g_builtInVersion; // "2.1.1"

// ---- process-wide state ----
extern int g_barcodeType;
extern int g_qrcodeType;
extern double g_paperWidth;
extern double g_paperHeight;
extern int g_paperColCount;
extern int g_paperColSpacing;
extern int g_paperShapeIndex;
extern int g_paperHorOffset;
extern int g_paperVerOffset;
extern bool g_paperMoreSelect;
extern int g_minFontSize;
extern int g_maxFontSize;
extern int g_language;
extern QString g_openFilePath;
extern QString g_saveFilePath;
extern QString g_defaultImagePath;
extern QString g_defaultText;
extern QString g_printerName;
extern QString g_databasePath;
extern QString g_lastImagePath;
extern QByteArray g_fontIconData;
extern QStringList g_printerList;
extern QStringList g_recentFiles;
extern QMap<QString, QImage> g_pathImageCache;
extern QMap<QByteArray, QImage> g_base64ImageCache;
extern QString g_version;
extern GraphicsScene *g_currentScene;
extern MainWidget *g_mainWidget;
extern DataManager *g_dataManager;
extern PrintScene *g_printScene;
