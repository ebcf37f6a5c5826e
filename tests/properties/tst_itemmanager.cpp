// The panel row model: which rows a selection gets, the values those rows
// start from, the labels, choices and icons of the rows, the date and time
// texts, and the replacement of the current panel.

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTranslator>
#include <QtTest>

#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/barcodetypemanager.h"
#include "items/basedatabase.h"
#include "items/constants.h"
#include "items/unitconversion.h"
#include "properties/itemmanager.h"
#include "properties/itemprowidget.h"
#include "properties/valuestructs.h"
#include "support/panelfixture.h"

namespace {
// Builds a new list because QList<BaseItem *> and QList<QGraphicsItem *> are unrelated types to
// the compiler, even though each pointer converts on its own. The order is kept, which
// rowsPerSelection relies on when it passes the same elements reversed.
QList<QGraphicsItem *> items(const QList<BaseItem *> &elements)
{
    QList<QGraphicsItem *> list;
    for (BaseItem *element : elements)
        list.append(element);
    return list;
}

// Keeps the order and any repeated key, so comparing the result with an expected list checks the
// sequence of the rows as well as their presence.
QStringList keysOf(const PanelRows &rows)
{
    QStringList keys;
    for (const PanelRow &row : rows)
        keys.append(row.first);
    return keys;
}

// Returns the value of the first row with this key. A missing row yields a valid marker string
// instead of an invalid QVariant, because an invalid value is a real answer here:
// valuesTheElementsDoNotShare expects one for a font size that differs, and must be able to tell
// it from a row that is not there.
QVariant valueOf(const PanelRows &rows, const QString &key)
{
    for (const PanelRow &row : rows) {
        if (row.first == key)
            return row.second;
    }
    return QVariant(QStringLiteral("<no row>"));
}

// These three close the expected rows of each selection in rowsPerSelection_data, in this order,
// so a new geometry row has to be added here once.
const QStringList kGeometry = {"rect", "rotate", "rotateposition"};
// The bold, italic, underline and strikeout flags travel together in the single "fontbius" row, as
// a FontBIUSStruct.
const QStringList kFont = {"fontfamily", "fontsize", "fontbius", "alignment"};
}

// Qt Test runs the private slots in declaration order and calls each _data slot to fill the table
// for the test of the same name. ItemManager::instance() is shared by the tests, so whatever one
// leaves there, such as the current panel, is what the next one starts with.
class TestItemManager : public QObject
{
    Q_OBJECT

private slots:
    void rowsPerSelection_data();
    void rowsPerSelection();
    void commonClassNames();
    void rectKeepsSharedMeasures();
    void rotationSharedOrZero();
    void valuesTheElementsDoNotShare();
    void textRowOfMixedSources();
    void columnBoundTextOffersColumns();
    void pictureRow();
    void rowsReadTheCurrentSourceText();
    void labelsAndChoices_data();
    void labelsAndChoices();
    void iconsParallelToChoices();
    void labelsFollowTheTranslator();
    void defaultFontFamilyIsOffered();
    void fontSizesFollowTheRange();
    void dateAndTimeOffsets_data();
    void dateAndTimeOffsets();
    void offsetsOnSeveralElementsNeverEmptyAText();
    void onlyTheCurrentPanelSurvives();
    void panelGoneWithItsWindowIsReplaced();
};

// Each data row pairs the kinds to create, joined by "+", with the exact ordered keys the panel
// must offer for them. Adding, moving or renaming a row in the model means changing these lists as
// well.
void TestItemManager::rowsPerSelection_data()
{
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<QStringList>("rows");

    // The seven rows a text element starts with, whatever its data source. With the three geometry
    // rows, a fixed text therefore shows ten. "mirrorblack" stands outside kFont because barcodes
    // have the font rows without it.
    const QStringList textHead = QStringList{"datasource", "text"} + kFont + QStringList{"mirrorblack"};
    QTest::newRow("fixed text") << "text" << textHead + kGeometry;
    // A data source adds its own rows between the common head and the geometry: counting settings
    // for a serial text, a format and three offsets for a date or a time.
    QTest::newRow("serial text")
        << "serial"
        << textHead + QStringList{"addorsub", "repeat", "interval", "preview", "memory"} + kGeometry;
    QTest::newRow("date text")
        << "date" << textHead + QStringList{"dateformat", "year", "month", "day"} + kGeometry;
    QTest::newRow("time text")
        << "time" << textHead + QStringList{"timeformat", "hour", "minute", "second"} + kGeometry;
    // Binding to a column adds no row of its own; the column choices travel inside the "text" row,
    // as columnBoundTextOffersColumns shows.
    QTest::newRow("column text") << "column" << textHead + kGeometry;
    QTest::newRow("barcode")
        << "barcode"
        << QStringList{"datasource", "text"} + kFont + QStringList{"barcodetype", "textposition"} + kGeometry;
    // A 2-D code has no font rows, which is why any selection that includes one loses them too.
    QTest::newRow("2-D code") << "qrcode" << QStringList{"datasource", "text", "qrcodetype"} + kGeometry;
    QTest::newRow("picture") << "picture" << QStringList{"imagewidget"} + kGeometry;
    QTest::newRow("rectangle")
        << "rect" << QStringList{"radius", "pattern", "linetype", "linewidth"} + kGeometry;
    QTest::newRow("ellipse") << "ellipse" << QStringList{"pattern", "linetype", "linewidth"} + kGeometry;
    QTest::newRow("triangle") << "triangle" << QStringList{"pattern", "linetype", "linewidth"} + kGeometry;
    QTest::newRow("line") << "line" << QStringList{"linetype", "linewidth"} + kGeometry;
    QTest::newRow("rich text") << "richtext" << QStringList{"richtextbutton"} + kGeometry;
    QTest::newRow("font icon") << "fonticon" << kGeometry;

    // Mixed selections show only what every element shares.
    QTest::newRow("line and rectangle")
        << "line+rect" << QStringList{"linetype", "linewidth"} + kGeometry;
    // The result is an intersection that keeps the order of the single lists: "radius" drops out
    // because the ellipse has none, and the other three stay in place.
    QTest::newRow("rectangle and ellipse")
        << "rect+ellipse" << QStringList{"pattern", "linetype", "linewidth"} + kGeometry;
    QTest::newRow("text and rectangle") << "text+rect" << kGeometry;
    QTest::newRow("two serial texts")
        << "serial+serial"
        << textHead + QStringList{"addorsub", "repeat", "interval", "preview", "memory"} + kGeometry;
    // Both are text elements, but the rows of a data source need the same source throughout. The
    // format and offset rows of both sides vanish, leaving the same rows as for a fixed text.
    QTest::newRow("date and time") << "date+time" << textHead + kGeometry;
    QTest::newRow("serial and fixed text") << "serial+text" << textHead + kGeometry;
    // The text loses "mirrorblack" and the barcode loses "barcodetype" and "textposition", since
    // neither side has the other's rows.
    QTest::newRow("text and barcode") << "text+barcode" << QStringList{"datasource", "text"} + kFont + kGeometry;
    QTest::newRow("text and 2-D code") << "text+qrcode" << QStringList{"datasource", "text"} + kGeometry;
    QTest::newRow("barcode and 2-D code") << "barcode+qrcode" << QStringList{"datasource", "text"} + kGeometry;
    QTest::newRow("text and picture") << "text+picture" << kGeometry;
    QTest::newRow("picture twice") << "picture+picture" << QStringList{"imagewidget"} + kGeometry;
    QTest::newRow("rich text and font icon") << "richtext+fonticon" << kGeometry;
    QTest::newRow("all kinds")
        << "text+barcode+qrcode+picture+line+rect+ellipse+triangle+richtext+fonticon" << kGeometry;
}

void TestItemManager::rowsPerSelection()
{
    QFETCH(QString, kinds);
    QFETCH(QStringList, rows);
    PanelFixture fixture;
    const QList<BaseItem *> elements = fixture.addAll(kinds);
    // QVERIFY leaves the test on failure, so a kind that produced no element stops here and no
    // null pointer reaches propertyRows.
    QVERIFY(!elements.contains(nullptr));
    QCOMPARE(keysOf(ItemManager::instance()->propertyRows(items(elements))), rows);

    // The order of the elements changes nothing about which rows there are.
    QList<BaseItem *> reversed;
    for (BaseItem *element : elements)
        reversed.prepend(element);
    QCOMPARE(keysOf(ItemManager::instance()->propertyRows(items(reversed))), rows);
}

// The names are those of the inheritance chains of the selected elements, most derived first,
// reduced to the classes they have in common.
void TestItemManager::commonClassNames()
{
    PanelFixture fixture;
    ItemManager *manager = ItemManager::instance();
    const QList<BaseItem *> text = fixture.addAll("text");
    QCOMPARE(manager->commonClassNames(items(text)),
             QStringList({"TextItem", "BaseTextBarcode", "BaseDateTime", "BaseSeries", "BaseDatabase",
                          "BaseItem", "QGraphicsObject", "QObject"}));
    // TextItem drops out because a barcode is not one, so the list now begins at BaseTextBarcode,
    // the nearest shared base.
    QCOMPARE(manager->commonClassNames(items(fixture.addAll("text+barcode"))),
             QStringList({"BaseTextBarcode", "BaseDateTime", "BaseSeries", "BaseDatabase", "BaseItem",
                          "QGraphicsObject", "QObject"}));
    QCOMPARE(manager->commonClassNames(items(fixture.addAll("rect+line"))),
             QStringList({"BaseGraph", "BaseItem", "QGraphicsObject", "QObject"}));
    // An empty selection has no common class and no rows; the geometry rows are not offered as a
    // default.
    QCOMPARE(manager->commonClassNames({}), QStringList());
    QCOMPARE(manager->propertyRows({}), PanelRows());
}

// Each of the four measures is judged separately: one that the elements share is shown in
// millimetres, one that differs is shown as 0. Here x and the width survive, while y (3 mm against
// 12 mm) and the height (30 against 40 pixels) do not.
void TestItemManager::rectKeepsSharedMeasures()
{
    PanelFixture fixture;
    QList<BaseItem *> elements = fixture.addAll("rect+rect");
    elements[0]->setPos(UnitConversion::mmToPx(5), UnitConversion::mmToPx(3));
    elements[1]->setPos(UnitConversion::mmToPx(5), UnitConversion::mmToPx(12));
    elements[0]->setW(80);
    // Differs from the first width by 0.0005 pixels, which must still count as shared. The
    // expected width below is that of the first element, 80 pixels.
    elements[1]->setW(80.0005);
    elements[0]->setH(30);
    elements[1]->setH(40);

    const PanelRows rows = ItemManager::instance()->propertyRows(items(elements));
    const QRectF shown = valueOf(rows, "rect").toRectF();
    // Converted to pixels and back, not written as 5, so that the expected value goes through the
    // same arithmetic as the shown one.
    QCOMPARE(shown.x(), UnitConversion::pxToMm(UnitConversion::mmToPx(5)));
    // QCOMPARE compares doubles with a relative tolerance, which leaves no slack around zero, so
    // an unshared measure has to be exactly 0.
    QCOMPARE(shown.y(), 0.0);
    QCOMPARE(shown.width(), UnitConversion::pxToMm(80));
    QCOMPARE(shown.height(), 0.0);
}

// Follows the rule of the geometry measures: 30 and 30 show 30, while 30 and 45 show 0, neither
// the first angle nor an average.
void TestItemManager::rotationSharedOrZero()
{
    PanelFixture fixture;
    QList<BaseItem *> elements = fixture.addAll("rect+ellipse");
    elements[0]->setRotationAroundOrigin(30);
    elements[1]->setRotationAroundOrigin(30);
    QCOMPARE(valueOf(ItemManager::instance()->propertyRows(items(elements)), "rotate").toDouble(), 30.0);
    elements[1]->setRotationAroundOrigin(45);
    QCOMPARE(valueOf(ItemManager::instance()->propertyRows(items(elements)), "rotate").toDouble(), 0.0);
}

// The rows treat disagreement in different ways: a differing font size becomes an invalid value,
// whereas an on/off flag is shown as on as soon as one element has it.
void TestItemManager::valuesTheElementsDoNotShare()
{
    PanelFixture fixture;
    QList<BaseItem *> elements = fixture.addAll("text+text");
    elements[0]->setProperty("fontsize", 9.0);
    elements[1]->setProperty("fontsize", 12.0);
    elements[0]->setProperty("fontbold", true);
    elements[1]->setProperty("fontbold", false);
    // Set on the second element alone, so the check on the mirror row would fail if the model took
    // its flags from the first element.
    elements[1]->setProperty("blackground", true);
    elements[0]->setProperty("alignment", 2);
    elements[1]->setProperty("alignment", 2);

    const PanelRows rows = ItemManager::instance()->propertyRows(items(elements));
    // valueOf answers a missing row with a valid string, so this also proves that the "fontsize"
    // row is there and merely has no value.
    QVERIFY(!valueOf(rows, "fontsize").isValid());
    QCOMPARE(valueOf(rows, "alignment"), QVariant(2));
    const FontBIUSStruct style = valueOf(rows, "fontbius").value<FontBIUSStruct>();
    QVERIFY(style.fontbold);
    QVERIFY(!style.fontitalic);
    QVERIFY(!style.fontunderline);
    QVERIFY(!style.fontstrikeout);
    const MirrorBlackStruct mirror = valueOf(rows, "mirrorblack").value<MirrorBlackStruct>();
    QVERIFY(mirror.blackground);
    QVERIFY(!mirror.hormirror);
}

void TestItemManager::textRowOfMixedSources()
{
    PanelFixture fixture;
    QList<BaseItem *> same = fixture.addAll("text+text");
    TextDataStruct data = valueOf(ItemManager::instance()->propertyRows(items(same)), "text").value<TextDataStruct>();
    // "A0098" is the text both new text elements start with. As they agree, it is shown as it is.
    QCOMPARE(data.text, QStringList{"A0098"});
    QCOMPARE(data.datasource, int(BaseDatabase::Constant));
    QVERIFY(data.columns.isEmpty());

    same[1]->setProperty("text", QStringList{"other"});
    data = valueOf(ItemManager::instance()->propertyRows(items(same)), "text").value<TextDataStruct>();
    // Texts that differ give a list holding one empty string, not an empty list, so code that
    // reads the first entry still finds one.
    QCOMPARE(data.text, QStringList{QString()});

    QList<BaseItem *> mixed = fixture.addAll("serial+date");
    data = valueOf(ItemManager::instance()->propertyRows(items(mixed)), "text").value<TextDataStruct>();
    // Serial and date are different sources, so the row falls back to Constant with a blank text
    // and favours neither element.
    QCOMPARE(data.datasource, int(BaseDatabase::Constant));
    QCOMPARE(data.text, QStringList{QString()});
}

// With a column-bound element first and a fixed text second, the row reports Database and offers
// columns, unlike the serial and date mix above, which falls back to Constant.
void TestItemManager::columnBoundTextOffersColumns()
{
    PanelFixture fixture;
    QList<BaseItem *> elements = fixture.addAll("column+text");
    fixture.select({elements[0]});
    TextDataStruct data = valueOf(ItemManager::instance()->propertyRows(items(elements)), "text").value<TextDataStruct>();
    QCOMPARE(data.datasource, int(BaseDatabase::Database));
    // Until columns are known, the list holds this placeholder as its one entry.
    QCOMPARE(data.columns, QStringList{"no database!"});

    // Given to the bound element alone; the row offers these columns although the fixed text
    // beside it has none.
    elements[0]->setDatabaseColumns({"name", "price"});
    data = valueOf(ItemManager::instance()->propertyRows(items(elements)), "text").value<TextDataStruct>();
    QCOMPARE(data.columns, QStringList({"name", "price"}));
    QCOMPARE(data.currentdata, QString()); // the two elements bind different columns
}

// The path follows the rule for texts, blank when the pictures differ, and the embedding flag the
// rule for on/off settings, on when one picture has it.
void TestItemManager::pictureRow()
{
    PanelFixture fixture;
    QList<BaseItem *> pictures = fixture.addAll("picture+picture");
    pictures[0]->setProperty("image", QStringLiteral("/tmp/a.png"));
    pictures[1]->setProperty("image", QStringLiteral("/tmp/a.png"));
    ImageEmbedStruct picture = valueOf(ItemManager::instance()->propertyRows(items(pictures)), "imagewidget").value<ImageEmbedStruct>();
    QCOMPARE(picture.image, QStringLiteral("/tmp/a.png"));
    QVERIFY(!picture.embeddocument);

    pictures[1]->setProperty("image", QStringLiteral("/tmp/b.png"));
    // Blocking the signals changes the property without telling any listener, so the row has to
    // get the flag by reading the element itself. They must be unblocked again before the element
    // is used further.
    pictures[1]->blockSignals(true);
    pictures[1]->setProperty("embeddocument", true);
    pictures[1]->blockSignals(false);
    picture = valueOf(ItemManager::instance()->propertyRows(items(pictures)), "imagewidget").value<ImageEmbedStruct>();
    QCOMPARE(picture.image, QString());
    QVERIFY(picture.embeddocument);
}

void TestItemManager::rowsReadTheCurrentSourceText()
{
    PanelFixture fixture;
    // The fixture hands out the general element type, but sourceTexts() needs BaseDatabase.
    auto *serial = qobject_cast<BaseDatabase *>(fixture.add("serial"));
    serial->setProperty("text", QStringList{"B0001"});
    const PanelRows rows = ItemManager::instance()->propertyRows({serial});
    QCOMPARE(valueOf(rows, "text").value<TextDataStruct>().text, QStringList{"B0001"});
    // The shown text is kept for its source, so switching away and back shows it again.
    QCOMPARE(serial->sourceTexts(BaseDatabase::Serial), QStringList{"B0001"});
}

// An empty choice list marks a row that is not picked from a list, such as an offset or the
// geometry.
void TestItemManager::labelsAndChoices_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("choices");

    QTest::newRow("line type") << "linetype" << "Type" << QStringList{"1", "2", "3", "4", "5"};
    QTest::newRow("fill") << "pattern" << "Fill" << QStringList{"No", "Solid"};
    // The position in this list doubles as the BaseDatabase source value:
    // labelsFollowTheTranslator looks up BaseDatabase::Serial by index and expects "Serial", the
    // entry at 2. Reordering the names would make the panel name the wrong source.
    QTest::newRow("data source") << "datasource" << ""
                                 << QStringList{"Constant", "Database", "Serial", "Date", "Time"};
    QTest::newRow("barcode position") << "textposition" << "Position"
                                      << QStringList{"Below The BarCode", "Above The BarCode", "No"};
    QTest::newRow("additional type") << "addtype" << "Additional Type" << QStringList{"Two Additional Codes"};
    // Taken from the type manager and not spelled out, so a new symbology needs no change here.
    QTest::newRow("symbology") << "barcodetype" << "BarCode"
                               << BarcodeTypeManager::instance()->oneDimensionalNames();
    QTest::newRow("2-D symbology") << "qrcodetype" << "QRCode"
                                   << BarcodeTypeManager::instance()->twoDimensionalNames();
    QTest::newRow("serial direction") << "addorsub" << "Type" << QStringList();
    QTest::newRow("second offset") << "second" << "Second Offset" << QStringList();
    QTest::newRow("picture") << "imagewidget" << "Browse" << QStringList();
    QTest::newRow("geometry") << "rect" << "Position Size" << QStringList();
    QTest::newRow("rotation origin") << "rotateposition" << "Location" << QStringList();
    QTest::newRow("spacing") << "fontletterspacing" << "Word Spacing" << QStringList();
    // A key the model does not know gives an empty label and no choices, not a failure.
    QTest::newRow("unknown key") << "nosuchrow" << "" << QStringList();
}

void TestItemManager::labelsAndChoices()
{
    QFETCH(QString, key);
    QFETCH(QString, label);
    QFETCH(QStringList, choices);
    QCOMPARE(ItemManager::instance()->propertyLabel(key), label);
    QCOMPARE(ItemManager::instance()->propertyChoices(key), choices);
}

// Labels and choices must be translated at the moment they are asked for. Texts translated once in
// the manager's constructor would stay English after the translator is installed and fail the
// checks in the middle.
void TestItemManager::labelsFollowTheTranslator()
{
    // The manager exists before the translator, as in a program whose
    // language is set after its first panel was made.
    ItemManager *manager = ItemManager::instance();
    QCOMPARE(manager->propertyLabel("memory"), QStringLiteral("Memory"));
    QTranslator chinese;
    QVERIFY(chinese.load(QStringLiteral(DESIGNER_BIN_DIR "/zh_cn.qm")));
    QVERIFY(QCoreApplication::installTranslator(&chinese));
    QCOMPARE(manager->propertyLabel("memory"), QStringLiteral("记忆"));
    QCOMPARE(manager->propertyChoices("datasource").value(BaseDatabase::Serial), QStringLiteral("序列号"));
    // Taking the translator out has to bring the English texts back at once. It also keeps later
    // tests in English; if a check above fails first, the destructor of QTranslator removes it
    // instead.
    QVERIFY(QCoreApplication::removeTranslator(&chinese));
    QCOMPARE(manager->propertyLabel("memory"), QStringLiteral("Memory"));
    QCOMPARE(manager->propertyChoices("datasource").value(BaseDatabase::Serial), QStringLiteral("Serial"));
}

// Icons and choices are matched by index, so the two lists of a key must have equal length. A
// choice without a picture holds its place with an empty string, as both fill patterns do.
void TestItemManager::iconsParallelToChoices()
{
    ItemManager *manager = ItemManager::instance();
    for (const char *key : {"linetype", "pattern", "fontfamily", "fontsize", "datasource", "dateformat",
                               "timeformat", "addtype", "textposition", "barcodetype", "qrcodetype"}) {
        QCOMPARE(manager->propertyIcons(key).size(), manager->propertyChoices(key).size());
    }
    // Index 2 is the serial number source, the same position as in the choices.
    QCOMPARE(manager->propertyIcons("datasource").at(2), QStringLiteral(":/pcicon/proWidget/serialnumber.png"));
    QCOMPARE(manager->propertyIcons("linetype").at(0), QStringLiteral(":/pcicon/proWidget/lineStyle1.png"));
    QCOMPARE(manager->propertyIcons("pattern"), QStringList({QString(), QString()}));
    // Every icon named is a picture the program carries.
    for (const char *key : {"linetype", "datasource"}) {
        for (const QString &path : manager->propertyIcons(key))
            QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    }
    // Formats are addressed by number, as the format column of dateAndTimeOffsets_data does, so
    // these counts change only together with the numbered lists.
    QCOMPARE(manager->propertyChoices("dateformat").size(), 29);
    QCOMPARE(manager->propertyChoices("timeformat").size(), 24);
}

void TestItemManager::defaultFontFamilyIsOffered()
{
    // The family new elements ask for is shown as itself, installed or aliased.
    ItemManager *manager = ItemManager::instance();
    const QString family = TextItemParams().fontfamily;
    // Going from name to index and back must return the same name. A family that was not in the
    // list would come back as the one at index 0, the fallback checked below.
    QCOMPARE(manager->fontFamilyAt(manager->fontFamilyIndex(family)), family);
    // Exactly once: a second entry of the same name would leave two indexes for one family.
    QCOMPARE(manager->propertyChoices("fontfamily").count(family), 1);
    QCOMPARE(manager->fontFamilyIndex("No Such Family 123"), 0);
}

void TestItemManager::fontSizesFollowTheRange()
{
    // The range is read once, when the row model is built; the defaults hold here.
    QCOMPARE(g_minFontSize, 3);
    QCOMPARE(g_maxFontSize, 72);
    const QStringList sizes = ItemManager::instance()->propertyChoices("fontsize");
    // Both ends are included in steps of one: 72 - 3 + 1 = 70 entries.
    QCOMPARE(sizes.size(), 70);
    QCOMPARE(sizes.first(), QStringLiteral("3"));
    QCOMPARE(sizes.at(1), QStringLiteral("4"));
    QCOMPARE(sizes.last(), QStringLiteral("72"));
}

// The offsets are year, month, day for a date and hour, minute, second for a time. They are
// applied to 29 February 2024 and to 23:30, both set in dateAndTimeOffsets.
void TestItemManager::dateAndTimeOffsets_data()
{
    QTest::addColumn<bool>("isDate");
    QTest::addColumn<int>("format");
    QTest::addColumn<QList<int>>("offsets");
    QTest::addColumn<QString>("expected");
    // 2025 has no 29 February, so the day is clamped to the 28th and does not spill into March.
    QTest::newRow("leap day plus a year") << true << 6 << QList<int>{1, 0, 0} << "2025-02-28";
    QTest::newRow("leap day plus a month") << true << 6 << QList<int>{0, 1, 0} << "2024-03-29";
    QTest::newRow("one day back") << true << 5 << QList<int>{0, 0, -1} << "2024/02/28";
    // 23:30 plus one hour wraps round to 00:30; a time carries no date that could advance.
    QTest::newRow("an hour past midnight") << false << 2 << QList<int>{1, 0, 0} << "00:30";
    QTest::newRow("seconds") << false << 0 << QList<int>{0, 0, 45} << "23:30:45";
}

void TestItemManager::dateAndTimeOffsets()
{
    QFETCH(bool, isDate);
    QFETCH(int, format);
    QFETCH(QList<int>, offsets);
    QFETCH(QString, expected);
    ItemManager *manager = ItemManager::instance();
    const QString text = isDate
        ? manager->offsetDateText(QDate(2024, 2, 29), format, offsets[0], offsets[1], offsets[2])
        : manager->offsetTimeText(QTime(23, 30), format, offsets[0], offsets[1], offsets[2]);
    QCOMPARE(text, expected);

    // The element's own entry is replaced; a list of another length is left alone.
    QStringList one{"old"};
    QStringList two{"a", "b"};
    if (isDate) {
        // dateText and timeText edit the list they are given. They take no date or time to start
        // from, so the test below checks only that the old entry is gone, not the exact text.
        manager->dateText(one, format, 0, 0, 0);
        manager->dateText(two, format, 0, 0, 0);
    } else {
        manager->timeText(one, format, 0, 0, 0);
        manager->timeText(two, format, 0, 0, 0);
    }
    QVERIFY(one.first() != QLatin1String("old"));
    QCOMPARE(two, QStringList({"a", "b"}));
}

// Offsets are sent to the whole selection regardless of data source, so the fixed text receives a
// year offset it has no date for.
void TestItemManager::offsetsOnSeveralElementsNeverEmptyAText()
{
    PanelFixture fixture;
    // An offset edit reaches every selected element; the one that never
    // showed a date must still show text afterwards.
    QList<BaseItem *> elements = fixture.addAll("date+text");
    fixture.select(elements);
    // Emitting the scene's signal stands in for an edit in the panel; the elements must be
    // selected beforehand for the offset to reach them.
    emit fixture.scene().intValueChanged("year", 1);
    for (BaseItem *element : elements) {
        const QStringList text = element->property("text").toStringList();
        QCOMPARE(text.size(), 1);
        QVERIFY(!text.first().isEmpty());
    }
    // The date element starts with a format that puts the year first, so its first four characters
    // must be next year's number.
    QCOMPARE(elements[0]->property("text").toStringList().first().left(4),
             QString::number(QDate::currentDate().addYears(1).year()));
}

// Each selection replaces the panel. Five selections alternate between text and rectangle, so each
// one differs from the one before it.
void TestItemManager::onlyTheCurrentPanelSurvives()
{
    PanelFixture fixture;
    ItemManager *manager = ItemManager::instance();
    QList<BaseItem *> elements = fixture.addAll("text+rect");
    // QPointer turns null when its object is destroyed, which lets the test count the panels still
    // alive without touching deleted ones.
    QList<QPointer<ItemProWidget>> panels;
    for (int i = 0; i < 5; ++i) {
        fixture.select({elements[i % 2]});
        panels.append(manager->currentPanel);
    }
    QVERIFY(manager->currentPanel);
    // Replaced panels are deleted through the event queue. No event loop runs inside the test, so
    // the pending deletions are carried out here; without this the old panels would still be
    // counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The literal is 1L because QCOMPARE wants one type on both sides and count_if returns a
    // signed difference type, not an int.
    QCOMPARE(std::count_if(panels.cbegin(), panels.cend(), [](const QPointer<ItemProWidget> &p) { return !p.isNull(); }), 1L);
    QCOMPARE(panels.last().data(), manager->currentPanel);
}

void TestItemManager::panelGoneWithItsWindowIsReplaced()
{
    ItemManager *manager = ItemManager::instance();
    {
        QWidget window;
        // Reparenting hands ownership to the window, which deletes its children when the block
        // ends. No selection is made first, so the manager must already have a panel at this
        // point.
        manager->currentPanel->setParent(&window);
    }
    // The window took its panel along; refreshes still find one.
    QVERIFY(manager->currentPanel);
    // Reaching this call without a crash is the check: currentPanel has to lead to a living panel,
    // not the one deleted with the window, and that panel has to accept an empty value.
    manager->currentPanel->refreshProperty("rect", {});
}

// Supplies main() with a QApplication, which the widgets and the graphics scene need. The moc file
// is included below because a class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestItemManager)
#include "tst_itemmanager.moc"
