/*
 * Checks how IOManager reads and writes config.ini and option.ini, and which translators
 * OptionManager installs for a language. The settings live in global variables, so the fixture
 * records them once, puts them back ahead of each test and points the program at a new temporary
 * folder. A test then writes an ini file there or sets globals, calls the manager, and compares
 * globals, file contents or translated texts. The table-driven tests take one case per row from
 * their _data method. Installed translators would outlive a test on the application object, so
 * cleanup() removes them.
 */
#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "document/iomanager.h"
#include "document/optionmanager.h"
#include "items/constants.h"

namespace {

// The globals the settings files touch, so every test can start from the
// values the program starts with.
struct SettingsGlobals
{
    // The order of these members matters: current() fills them by position. Two members of the
    // same type swapped here but not there would compile and then restore each other's global.
    double paperWidth, paperHeight;
    int colCount, colSpacing, horOffset, verOffset, shapeIndex;
    bool moreSelect;
    int minFontSize, maxFontSize, language;
    QString openPath, savePath, imagePath;
    QStringList recentFiles;

    static SettingsGlobals current()
    {
        // The values are copies, so a snapshot stays as it is when a test or a read changes the
        // globals afterwards.
        return {g_paperWidth, g_paperHeight, g_paperColCount, g_paperColSpacing,
                g_paperHorOffset, g_paperVerOffset, g_paperShapeIndex, g_paperMoreSelect,
                g_minFontSize, g_maxFontSize, g_language, g_openFilePath, g_saveFilePath,
                g_defaultImagePath, g_recentFiles};
    }
    void restore() const
    {
        // Writes back the same set that current() takes. A global saved there but not written here
        // would carry its value from one test into the next.
        g_paperWidth = paperWidth;
        g_paperHeight = paperHeight;
        g_paperColCount = colCount;
        g_paperColSpacing = colSpacing;
        g_paperHorOffset = horOffset;
        g_paperVerOffset = verOffset;
        g_paperShapeIndex = shapeIndex;
        g_paperMoreSelect = moreSelect;
        g_minFontSize = minFontSize;
        g_maxFontSize = maxFontSize;
        g_language = language;
        g_openFilePath = openPath;
        g_saveFilePath = savePath;
        g_defaultImagePath = imagePath;
        g_recentFiles = recentFiles;
    }
};

// Looks up a global by the name a configValues row gives. The map is built on each call, so it
// shows the values of that moment. An unknown name gives an invalid QVariant instead of an error.
QVariant globalNamed(const QString &name)
{
    const QMap<QString, QVariant> values = {
        {"paperwidth", g_paperWidth}, {"paperheight", g_paperHeight},
        {"colcount", g_paperColCount}, {"colspacing", g_paperColSpacing},
        {"horoffset", g_paperHorOffset}, {"veroffset", g_paperVerOffset},
        {"moreselect", g_paperMoreSelect}, {"shapeindex", g_paperShapeIndex},
        {"minfontsize", g_minFontSize}, {"maxfontsize", g_maxFontSize},
        {"openfilepath", g_openFilePath}, {"savefilepath", g_saveFilePath},
        {"defaultimagepath", g_defaultImagePath}, {"recentfiles", g_recentFiles},
        {"language", g_language}};
    return values.value(name);
}

// Expected when there is no config.ini, and also when the file leaves the picture path out or
// empty.
const QString kBuiltInImage = QStringLiteral(":/pcicon/lefttoolbtn/left/normal/default.png");

} // namespace

class TestSettingsFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void missingConfigKeepsBuiltIns();
    void configWithOnlyFontSize();
    void configValues_data();
    void configValues();
    void configRoundTrip();
    void writeKeepsForeignKeysAndShrinksRecentList();

    void options_data();
    void options();
    void writeOptionsCreatesFile();

    void translations_data();
    void translations();

private:
    void writeFile(const QString &name, const QByteArray &text);

    SettingsGlobals m_builtIn;
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestSettingsFiles::initTestCase()
{
    // Qt Test calls this once, before the first init(), so the globals still hold what the program
    // starts with. Taken later, the snapshot would hold values read from some test's file.
    m_builtIn = SettingsGlobals::current();
}

void TestSettingsFiles::init()
{
    // Without this a test would start from what the test before it read or set.
    m_builtIn.restore();
    // Replacing the pointer deletes the previous QTemporaryDir, which removes its folder too, so
    // no ini file survives into the next test.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    setProgramDirectory(m_dir->path());
}

void TestSettingsFiles::cleanup()
{
    setProgramDirectory(QString());
    // The list holds copies of the child pointers, so deleting a translator, which takes it out of
    // the application's children, does not upset the loop. What stayed here would be counted by
    // the next translations row.
    const auto translators = QCoreApplication::instance()->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly);
    for (QTranslator *translator : translators) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

void TestSettingsFiles::writeFile(const QString &name, const QByteArray &text)
{
    // The file is closed when this method returns, so its bytes are on disk before the caller
    // starts reading. A failed open returns from this helper alone; the calling test runs on,
    // marked as failed.
    QFile file(m_dir->filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

void TestSettingsFiles::missingConfigKeepsBuiltIns()
{
    // The folder is empty here. Reading must neither change a global nor create the file, which
    // the last check tells.
    IOManager::instance()->readConfig();
    QCOMPARE(g_paperWidth, 40.0);
    QCOMPARE(g_paperHeight, 30.0);
    QCOMPARE(g_paperColCount, 1);
    QCOMPARE(g_paperColSpacing, 2);
    QCOMPARE(g_paperShapeIndex, 1);
    QCOMPARE(g_minFontSize, 3);
    QCOMPARE(g_maxFontSize, 72);
    QCOMPARE(g_openFilePath, defaultDocumentsFolder());
    QCOMPARE(g_saveFilePath, defaultDocumentsFolder());
    QCOMPARE(g_defaultImagePath, kBuiltInImage);
    QVERIFY(g_recentFiles.isEmpty());
    QVERIFY(!QFile::exists(m_dir->filePath("config.ini")));
}

void TestSettingsFiles::configWithOnlyFontSize()
{
    // A file that exists but lacks a key is treated unlike a missing file: the paper values drop
    // to zero and the folders to empty, instead of staying at 40 x 30 and the documents folder.
    // The picture path alone falls back to the built-in one.
    writeFile("config.ini", "[FONTSIZE]\nminfontsize=5\nmaxfontsize=60\n");
    IOManager::instance()->readConfig();
    QCOMPARE(g_paperWidth, 0.0);
    QCOMPARE(g_paperHeight, 0.0);
    QCOMPARE(g_paperColCount, 0);
    QCOMPARE(g_paperColSpacing, 0);
    QCOMPARE(g_paperShapeIndex, 0);
    QCOMPARE(g_paperMoreSelect, false);
    QCOMPARE(g_minFontSize, 5);
    QCOMPARE(g_maxFontSize, 60);
    QCOMPARE(g_openFilePath, QString());
    QCOMPARE(g_saveFilePath, QString());
    QCOMPARE(g_defaultImagePath, kBuiltInImage);
}

void TestSettingsFiles::configValues_data()
{
    // Each row holds a whole config.ini, the name globalNamed() knows the checked global by, and
    // the value it must have after reading.
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("global");
    QTest::addColumn<QVariant>("expected");

    // Offsets may be written as decimals and lose their fraction: 1.7 becomes 1 and -2.9 becomes
    // -2, where rounding down would give -3. A number no int can hold becomes 0, not the largest
    // int.
    QTest::newRow("offset cut toward zero") << QByteArray("[PAPERPROPERTY]\nhoroffset=1.7\n")
                                           << "horoffset" << QVariant(1);
    QTest::newRow("negative offset cut toward zero") << QByteArray("[PAPERPROPERTY]\nveroffset=-2.9\n")
                                                    << "veroffset" << QVariant(-2);
    QTest::newRow("offset beyond int") << QByteArray("[PAPERPROPERTY]\nhoroffset=1e300\n")
                                      << "horoffset" << QVariant(0);
    QTest::newRow("width decimal") << QByteArray("[PAPERPROPERTY]\npaperwidth=62.5\n")
                                  << "paperwidth" << QVariant(62.5);
    QTest::newRow("width not a number") << QByteArray("[PAPERPROPERTY]\npaperwidth=wide\n")
                                       << "paperwidth" << QVariant(0.0);
    QTest::newRow("width infinite") << QByteArray("[PAPERPROPERTY]\npaperwidth=inf\n")
                                   << "paperwidth" << QVariant(0.0);
    // Unlike the offsets, the column count takes no decimals: 1.5 becomes 0, not 1.
    QTest::newRow("colcount not an integer") << QByteArray("[PAPERPROPERTY]\ncolcount=1.5\n")
                                            << "colcount" << QVariant(0);
    QTest::newRow("moreselect true") << QByteArray("[PAPERPROPERTY]\nmoreselect=true\n")
                                    << "moreselect" << QVariant(true);
    QTest::newRow("moreselect no boolean") << QByteArray("[PAPERPROPERTY]\nmoreselect=maybe\n")
                                          << "moreselect" << QVariant(false);
    QTest::newRow("shape 2") << QByteArray("[PAPERPROPERTY]\nshapeindex=2\n")
                            << "shapeindex" << QVariant(2);
    // A font size that is no integer ends at the built-in 3 or 72, not at 0 as a bad column count
    // does.
    QTest::newRow("min font not an integer") << QByteArray("[FONTSIZE]\nminfontsize=small\n")
                                            << "minfontsize" << QVariant(3);
    QTest::newRow("max font decimal") << QByteArray("[FONTSIZE]\nmaxfontsize=60.5\n")
                                     << "maxfontsize" << QVariant(72);
    QTest::newRow("empty default picture") << QByteArray("[FILEPATH]\ndefaultimagepath=\n")
                                          << "defaultimagepath" << QVariant(kBuiltInImage);
    QTest::newRow("default picture") << QByteArray("[FILEPATH]\ndefaultimagepath=/tmp/logo.png\n")
                                    << "defaultimagepath" << QVariant("/tmp/logo.png");
    QTest::newRow("utf-8 folder") << QByteArray("[FILEPATH]\nopenfilepath=/home/用户/标签/\n")
                                 << "openfilepath" << QVariant(QString::fromUtf8("/home/用户/标签/"));
    // The doubled backslash writes a single one, the separator QSettings uses in ini files. Array
    // entries count from 1, and size says how many are read.
    QTest::newRow("recent files in order")
        << QByteArray("[RECENTOPENFILES]\n1\\filename=/a.lvz\n2\\filename=/b.lvz\nsize=2\n")
        << "recentfiles" << QVariant(QStringList{"/a.lvz", "/b.lvz"});
    // Inside a section the same keys lie under FILEPATH, so they are not the top-level array and
    // the list stays empty.
    QTest::newRow("recent files inside a group are not the array")
        << QByteArray("[FILEPATH]\nRECENTOPENFILES\\1\\filename=/a.lvz\nRECENTOPENFILES\\size=1\n")
        << "recentfiles" << QVariant(QStringList());
}

void TestSettingsFiles::configValues()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, global);
    QFETCH(QVariant, expected);
    writeFile("config.ini", ini);
    IOManager::instance()->readConfig();
    QCOMPARE(globalNamed(global), expected);
}

void TestSettingsFiles::configRoundTrip()
{
    // Where missingConfigKeepsBuiltIns() checks a built-in value, the one set here differs from
    // it, so a value that was not written or not read back shows up below.
    g_paperWidth = 100.25;
    g_paperHeight = 15.5;
    g_paperColCount = 3;
    g_paperColSpacing = 4;
    g_paperHorOffset = -5;
    g_paperVerOffset = 6;
    g_paperMoreSelect = true;
    g_paperShapeIndex = 2;
    g_minFontSize = 4;
    g_maxFontSize = 48;
    g_openFilePath = QString::fromUtf8("/home/用户/打开/");
    // The comma matters: QSettings splits an unquoted ini value at commas into a list, so the path
    // survives only if it is written in quotes.
    g_saveFilePath = QStringLiteral("/srv/labels, shared/");
    g_defaultImagePath = QStringLiteral("/tmp/picture.png");
    g_recentFiles = QStringList{"/x/A.lvz", "/x/B.lvz", "/x/C.lvz"};
    const SettingsGlobals written = SettingsGlobals::current();
    IOManager::instance()->writeConfig();

    QFile file(m_dir->filePath("config.ini"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Looks at the raw text too, since a round trip alone would also pass with another spelling of
    // the boolean or another place for the array.
    QVERIFY2(text.contains("moreselect=true"), text.constData());
    QVERIFY2(text.contains("[RECENTOPENFILES]\n1\\filename=/x/A.lvz"), text.constData());

    // Wipes the values out of memory, so the comparisons below can pass only with what the file
    // holds.
    m_builtIn.restore();
    IOManager::instance()->readConfig();
    QCOMPARE(g_paperWidth, written.paperWidth);
    QCOMPARE(g_paperHeight, written.paperHeight);
    QCOMPARE(g_paperColCount, written.colCount);
    QCOMPARE(g_paperColSpacing, written.colSpacing);
    QCOMPARE(g_paperHorOffset, written.horOffset);
    QCOMPARE(g_paperVerOffset, written.verOffset);
    QCOMPARE(g_paperMoreSelect, written.moreSelect);
    QCOMPARE(g_paperShapeIndex, written.shapeIndex);
    QCOMPARE(g_minFontSize, written.minFontSize);
    QCOMPARE(g_maxFontSize, written.maxFontSize);
    QCOMPARE(g_openFilePath, written.openPath);
    QCOMPARE(g_saveFilePath, written.savePath);
    QCOMPARE(g_defaultImagePath, written.imagePath);
    QCOMPARE(g_recentFiles, written.recentFiles);
}

void TestSettingsFiles::writeKeepsForeignKeysAndShrinksRecentList()
{
    writeFile("config.ini", "[EXTRA]\nnote=kept\n");
    // Five entries are followed by two. QSettings keeps array entries that are not overwritten, so
    // entries 3 to 5 would stay in the file unless the writer removes them; the last check looks
    // for entry 5.
    g_recentFiles = QStringList{"/1.lvz", "/2.lvz", "/3.lvz", "/4.lvz", "/5.lvz"};
    IOManager::instance()->writeConfig();
    g_recentFiles = QStringList{"/5.lvz", "/4.lvz"};
    IOManager::instance()->writeConfig();

    // Emptied so that the list compared next must come from the file.
    g_recentFiles.clear();
    IOManager::instance()->readConfig();
    QCOMPARE(g_recentFiles, (QStringList{"/5.lvz", "/4.lvz"}));
    // Reading again (a second main window) replaces the list, never adds to it.
    IOManager::instance()->readConfig();
    QCOMPARE(g_recentFiles, (QStringList{"/5.lvz", "/4.lvz"}));
    QSettings settings(m_dir->filePath("config.ini"), QSettings::IniFormat);
    QCOMPARE(settings.value("EXTRA/note").toString(), QStringLiteral("kept"));
    QVERIFY(!settings.contains("RECENTOPENFILES/5/filename"));
}

void TestSettingsFiles::options_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("ini");
    // The language set before reading. In the rows with a file it differs from the expected one,
    // so a read that does nothing fails; in the row without a file it must stay.
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("expected");
    QTest::newRow("missing file keeps the value") << false << QByteArray() << 1 << 1;
    QTest::newRow("english") << true << QByteArray("[LANGUAGE]\nlanguage=1\n") << 0 << 1;
    QTest::newRow("missing key is chinese") << true << QByteArray("[LANGUAGE]\n") << 1 << 0;
    QTest::newRow("not a number is chinese") << true << QByteArray("[LANGUAGE]\nlanguage=en\n") << 1 << 0;
}

void TestSettingsFiles::options()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, ini);
    QFETCH(int, before);
    QFETCH(int, expected);
    if (present)
        writeFile("option.ini", ini);
    g_language = before;
    IOManager::instance()->readOptions();
    QCOMPARE(g_language, expected);
    // Holds in both directions: a file that was written is still there, and reading without one
    // does not create it.
    QCOMPARE(QFile::exists(m_dir->filePath("option.ini")), present);
}

void TestSettingsFiles::writeOptionsCreatesFile()
{
    g_language = 1;
    IOManager::instance()->writeOptions();
    QSettings settings(m_dir->filePath("option.ini"), QSettings::IniFormat);
    QCOMPARE(settings.value("LANGUAGE/language").toString(), QStringLiteral("1"));
    // Set to the other language, so the 1 compared below must come from the file.
    g_language = 0;
    IOManager::instance()->readOptions();
    QCOMPARE(g_language, 1);
}

void TestSettingsFiles::translations_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("withCatalogues");
    QTest::addColumn<QString>("programText");
    QTest::addColumn<QString>("qtText");
    // The number of translators the application object must own afterwards: two when both the
    // program's and Qt's texts are translated, none when they stay in English.
    QTest::addColumn<int>("installed");
    QTest::newRow("chinese") << 0 << true << QString::fromUtf8("更多") << QString::fromUtf8("是(&Y)") << 2;
    QTest::newRow("english") << 1 << true << "More" << "&Yes" << 0;
    QTest::newRow("chinese without catalogues") << 0 << false << "More" << "&Yes" << 0;
}

void TestSettingsFiles::translations()
{
    QFETCH(int, language);
    QFETCH(bool, withCatalogues);
    QFETCH(QString, programText);
    QFETCH(QString, qtText);
    QFETCH(int, installed);
    // The folder set by init() holds no catalogues. Rows that need them switch to the build
    // folder, and the third row stays in the empty one, where Chinese is asked for but the English
    // source texts remain.
    if (withCatalogues)
        setProgramDirectory(QStringLiteral(DESIGNER_BIN_DIR));
    OptionManager::instance()->loadTranslations(language);
    QCOMPARE(QCoreApplication::translate("DlgMoreType", "More"), programText);
    // This text belongs to Qt's own context, not the program's, so it shows that the second
    // catalogue was loaded as well.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), qtText);
    // Translators belong to the application object; none is made for nothing.
    QCOMPARE(QCoreApplication::instance()->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly).size(), installed);
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestSettingsFiles)
#include "tst_settingsfiles.moc"
