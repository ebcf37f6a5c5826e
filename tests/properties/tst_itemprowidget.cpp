// The property panel widget: its groups and row records, the typed signals an
// edit sends, one undo step per edit that gives every element back exactly
// what it had, and rows re-read after the elements change elsewhere.

#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>
#include <functional>

#include "canvas/paperitem.h"
#include "items/barcodetypemanager.h"
#include "items/basedatabase.h"
#include "items/constants.h"
#include "items/unitconversion.h"
#include "properties/browser/qtbuttonpropertybrowser.h"
#include "properties/editors/locationsize.h"
#include "properties/itemmanager.h"
#include "properties/itemprowidget.h"
#include "properties/propertymanagers.h"
#include "properties/valuestructs.h"
#include "support/panelfixture.h"

// Changes a row's stored record the way its editor would.
using RecordEdit = std::function<QVariant(const QVariant &)>;
// QtTest keeps table columns as QVariants, so the edit functions need a metatype before addColumn
// and QFETCH can carry them. The macro specialises a Qt template and therefore has to stay outside
// the unnamed namespace.
Q_DECLARE_METATYPE(RecordEdit)

namespace {

// Asks the manager afresh on each call, because a new selection or a data source edit can put
// another panel in place. Tests that want to follow one particular panel keep it in a QPointer
// instead.
ItemProWidget *panel()
{
    return ItemManager::instance()->currentPanel;
}

// The cast is unchecked and the pointer is dereferenced, so pass a non-null property that
// rowProperty returned.
RecordPropertyManager *managerOf(QtProperty *property)
{
    return static_cast<RecordPropertyManager *>(property->propertyManager());
}

// A missing row gives an invalid QVariant. Its value<T>() is then a default-built record, so a
// test comparing fields fails on the comparison instead of crashing.
QVariant rowRecord(const QString &key)
{
    QtProperty *property = panel()->rowProperty(key);
    return property ? managerOf(property)->storedValue(property) : QVariant();
}

// What the user does in a row's editor: the editor sends a changed copy of
// the record, which its factory hands to the row's manager.
void editRow(const QString &key, const RecordEdit &edit)
{
    QtProperty *property = panel()->rowProperty(key);
    // QVERIFY2 returns from this helper only. It keeps the null row from being dereferenced below
    // and marks the test failed, but the calling test goes on with its next line.
    QVERIFY2(property, qPrintable(key));
    managerOf(property)->setValue(property, edit(managerOf(property)->storedValue(property)));
}

// Turns a change to one typed record into a RecordEdit that takes and returns QVariants. It works
// on a copy of the stored record, so fields that apply leaves alone keep their present values.
// Record cannot be deduced from a lambda, so callers have to name it.
template <typename Record>
RecordEdit change(std::function<void(Record &)> apply)
{
    return [apply](const QVariant &stored) {
        Record record = stored.value<Record>();
        apply(record);
        return QVariant::fromValue(record);
    };
}

// Changes one measure of the position row, in millimetres: 0 is left, 1 is top, 2 is width and any
// other number writes the height.
RecordEdit geometry(int changed, double mm)
{
    return change<LocationSizeStruct>([=](LocationSizeStruct &r) {
        // The record also says which measure was touched. geometry(7, 5) therefore puts 5 in the
        // height but names no known measure, and editSignals expects nothing to be sent for it.
        r.changed = changed;
        (changed == 0 ? r.l : changed == 1 ? r.t : changed == 2 ? r.w : r.h) = mm;
    });
}

// Moves the index and leaves currentText as it was, so it suits rows read by index. The font size
// tests set currentText instead.
RecordEdit choice(int index)
{
    return change<ComboBoxStruct>([=](ComboBoxStruct &r) { r.currentIndex = index; });
}

// Line edit rows hold text even for numbers, so a repeat of three is typed("3").
RecordEdit typed(const QString &text)
{
    return change<LineEditStruct>([=](LineEditStruct &r) { r.text = text; });
}

// Everything an element is: its properties, position, turn and origin.
QVariantMap elementState(const QGraphicsObject *element)
{
    QVariantMap state;
    const QMetaObject *meta = element->metaObject();
    const bool clockText = element->property("datasource").toInt() == BaseDatabase::Time;
    // Counting from 0 takes in the properties inherited from the base classes as well, so an undo
    // that misses one of those shows up too.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString name = QString::fromLatin1(property.name());
        // Object links, not state.
        if (name == QLatin1String("effect") || name == QLatin1String("children")
            || name == QLatin1String("parent"))
            continue;
        // A time element's text follows the clock between two readings.
        if (clockText && name == QLatin1String("text"))
            continue;
        state.insert(name, property.read(element));
    }
    // A C++ property name cannot hold an @, so these three entries cannot overwrite a property of
    // the same name read in the loop, whatever the element class declares.
    state.insert(QStringLiteral("@pos"), element->pos());
    state.insert(QStringLiteral("@rotation"), element->rotation());
    state.insert(QStringLiteral("@origin"), element->transformOriginPoint());
    return state;
}

// Lists each entry of expected that actual lacks or holds with another value, one per line; an
// empty string means no difference. Keys found only in actual go unreported, so the reference
// state belongs in the first argument.
QString difference(const QVariantMap &expected, const QVariantMap &actual)
{
    QStringList lines;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QVariant other = actual.value(it.key());
        if (other != it.value()) {
            QString a;
            QString b;
            // The temporary QDebug writes into the string and is flushed when it is destroyed at
            // the end of the statement, so a and b are complete by the time the line is put
            // together.
            QDebug(&a) << it.value();
            QDebug(&b) << other;
            lines << it.key() + ": " + a + " -> " + b;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// Copies what the panel sends while it is sent: the key lives only as long
// as the signal does.
class SignalLog : public QObject
{
public:
    // Listens to this one panel. If an edit replaces the panel, signals of the new one are not
    // logged. Passing this as the context object ends the connections when the log goes out of
    // scope.
    explicit SignalLog(ItemProWidget *panel)
    {
        connect(panel, &ItemProWidget::boolValueChanged, this,
                [this](const char *key, bool value) { add(key, value ? "true" : "false"); });
        connect(panel, &ItemProWidget::intValueChanged, this,
                [this](const char *key, int value) { add(key, QString::number(value)); });
        connect(panel, &ItemProWidget::doubleValueChanged, this,
                [this](const char *key, double value) { add(key, QString::number(value)); });
        connect(panel, &ItemProWidget::stringValueChanged, this,
                [this](const char *key, const QString &value) { add(key, value); });
        connect(panel, &ItemProWidget::stringListValueChanged, this,
                [this](const char *key, const QStringList &value) { add(key, value.join('|')); });
    }
    // One key=value entry for each signal, in the order sent. The value is plain text, so the int
    // 30 and the double 30 both read w=30, while a bool reads true or false and a list is joined
    // with |.
    QStringList entries;

private:
    void add(const char *key, const QString &value) { entries << QString::fromLatin1(key) + '=' + value; }
};

// Writes a 40 by 20 picture of one colour and returns its path. Qt picks the file format from the
// suffix, so name needs one such as .png. The file goes when dir is destroyed.
QString picturePath(QTemporaryDir &dir, const QString &name, const QColor &color)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(color);
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

}

// QtTest runs the private slots in the order declared, with initTestCase first, and calls a slot
// ending in _data to fill the table of the test it is named after. The members hold just the
// picture file; elements, selection and undo stack come from a PanelFixture local to each test
// that needs them.
class TestItemProWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyPanel();
    void groupsInPanelOrder();
    void rowRecords();
    void previewBeforeItsTextStartsEmpty();
    void editSignals_data();
    void editSignals();
    void everyEditIsOneUndoStep_data();
    void everyEditIsOneUndoStep();
    void editOfSeveralElementsUndoesEach();
    void positionEditorTypedWidth();
    void refreshAfterMoveAndUndo();
    void refreshesReachTheHiddenPanel();
    void dataSourceEditRebuildsThePanel();
    void dataSourceOfSeveralElementsBuildsOnePanel();
    void selectAllBuildsOnePanel();

private:
    QTemporaryDir m_dir;
    // Set in initTestCase and read when the undo table is filled, which happens later.
    QString m_picture;
};

void TestItemProWidget::initTestCase()
{
    // A failure here makes QtTest skip the other tests, so none of them runs with a path to a
    // picture that could not be written.
    QVERIFY(m_dir.isValid());
    m_picture = picturePath(m_dir, QStringLiteral("blue.png"), Qt::blue);
}

void TestItemProWidget::emptyPanel()
{
    ItemProWidget empty;
    empty.setRows({});
    QVERIFY(empty.browser()->properties().isEmpty());
    SignalLog log(&empty);
    // Two refreshes of a panel without rows: first with no element to read from, then with an
    // element but no row to show it in. Neither may create a row or send a signal.
    empty.refreshProperty("rect", {});
    PanelFixture fixture;
    BaseItem *element = fixture.add("rect");
    empty.refreshProperty("rect", {element});
    QVERIFY(empty.rowProperty("rect") == nullptr);
    QVERIFY(log.entries.isEmpty());
}

void TestItemProWidget::groupsInPanelOrder()
{
    ItemProWidget widget;
    // Rows listed against the panel's order; the groups still come top down.
    widget.setRows({{"rect", QRectF()}, {"barcodetype", 20}, {"text", QVariant()},
                    {"linewidth", 0.2}, {"imagewidget", QVariant()}, {"richtextbutton", QString()},
                    {"fontsize", 9.0}, {"nosuchrow", 1}});
    QStringList names;
    // The top level of the browser holds the groups, and the rows sit beneath them, so this
    // collects headings only.
    for (QtProperty *group : widget.browser()->properties())
        names << group->propertyName();
    // Eight rows go in and seven groups come out: each known row here opens a group of its own,
    // and nosuchrow is dropped without leaving a heading.
    QCOMPARE(names, QStringList({"Rich Text", "Image", "Style", "Content", "BarCode", "Font Style",
                                 "Position Size"}));

    ItemProWidget partial;
    partial.setRows({{"rotate", 0.0}, {"linetype", 0}});
    names.clear();
    for (QtProperty *group : partial.browser()->properties())
        names << group->propertyName();
    // Groups that received no row do not appear at all, so two rows give two headings and not
    // seven.
    QCOMPARE(names, QStringList({"Style", "Position Size"}));
    QVERIFY(!partial.rowProperty("nosuchrow"));
}

void TestItemProWidget::rowRecords()
{
    PanelFixture fixture;
    BaseItem *serial = fixture.add("serial", QRectF(3, 4, 20, 6));
    // Set before the selection, since selecting the element is what builds the panel and fills its
    // records.
    serial->setProperty("fontsize", 10.5);
    serial->setProperty("repeat", 2);
    fixture.select({serial});

    const auto size = rowRecord("fontsize").value<ComboBoxStruct>();
    QCOMPARE(size.name, QStringLiteral("Font Size"));
    QVERIFY(size.editable);
    // 10.5 is held as free text while the index stays at 0, where the list has 3. For this
    // editable row currentText is the value to trust and the index is not.
    QCOMPARE(size.currentIndex, 0);
    QCOMPARE(size.currentText, QStringLiteral("10.5"));
    QCOMPARE(size.pattern, ValidatorPatterns::fontSize);
    QCOMPARE(size.width, 170);
    QCOMPARE(size.height, 27);
    QCOMPARE(size.items.first(), QStringLiteral("3"));

    const auto source = rowRecord("datasource").value<ComboBoxStruct>();
    // The row's index equals the BaseDatabase value. The tests rely on that when they pass
    // choice(BaseDatabase::Serial).
    QCOMPARE(source.currentIndex, int(BaseDatabase::Serial));
    QCOMPARE(source.width, 225);
    QVERIFY(!source.editable);
    QCOMPARE(source.icons.size(), 5);

    const auto family = rowRecord("fontfamily").value<ComboBoxStruct>();
    QCOMPARE(family.currentIndex, ItemManager::instance()->fontFamilyIndex(serial->property("fontfamily").toString()));

    const auto rect = rowRecord("rect").value<LocationSizeStruct>();
    QCOMPARE(rect.name, QStringLiteral("Position Size"));
    // The fixture was given millimetres and the element keeps pixels, so the value has been
    // converted there and back. The tolerance of 0.01 allows for what that loses.
    QVERIFY(qAbs(rect.l - 3) < 0.01);
    QVERIFY(qAbs(rect.t - 4) < 0.01);
    QCOMPARE(rect.positionPattern, ValidatorPatterns::position);
    QCOMPARE(rect.sizePattern, ValidatorPatterns::size);

    const auto rotate = rowRecord("rotate").value<RotateSliderStruct>();
    // The slider ends at 359 because a turn of 360 degrees looks the same as 0.
    QCOMPARE(rotate.maximum, 359);
    QCOMPARE(rotate.pattern, ValidatorPatterns::rotate);

    const auto style = rowRecord("fontbius").value<AlignmentStruct>();
    QCOMPARE(style.kind, 1);
    QCOMPARE(style.pictures.size(), 4);
    // QImage is null when a file cannot be loaded, so this catches a button picture whose path is
    // wrong or that was left out of the resources.
    for (const QString &picture : style.pictures)
        QVERIFY2(!QImage(picture).isNull(), qPrintable(picture));

    const auto repeat = rowRecord("repeat").value<LineEditStruct>();
    QCOMPARE(repeat.text, QStringLiteral("2"));
    QVERIFY(repeat.enabled);
    QCOMPARE(repeat.pattern, ValidatorPatterns::repeat);

    const auto preview = rowRecord("preview").value<LineEditStruct>();
    QVERIFY(!preview.enabled);
    // With repeat at 2 each number appears twice before it goes up by one: 0098, 0098, 0099, 0099.
    // The comparison stops there, which leaves the length of the preview open.
    QVERIFY2(preview.text.startsWith("0098,0098,0099,0099,"), qPrintable(preview.text));

    const auto content = rowRecord("text").value<ContentStruct>();
    // The text is wrapped twice: the row's QVariant holds a ContentStruct, whose own value is a
    // QVariant holding the TextDataStruct.
    QCOMPARE(content.value.value<TextDataStruct>().text, QStringList{"A0098"});
    QVERIFY(rowRecord("memory").canConvert<CheckBoxStruct>());
    // A row that does not belong to a serial element is absent from the panel, not merely
    // disabled.
    QVERIFY(!panel()->rowProperty("promptname"));
}

void TestItemProWidget::previewBeforeItsTextStartsEmpty()
{
    TextDataStruct text;
    text.text = QStringList{"A0098"};
    ItemProWidget widget;
    // The order of this list is the point of the test. The preview row comes first, when the panel
    // has not yet met the text it would be made from, and is expected to keep the dots even though
    // A0098 follows.
    widget.setRows({{"preview", QVariant()}, {"text", QVariant::fromValue(text)}});
    QtProperty *property = widget.rowProperty("preview");
    QCOMPARE(managerOf(property)->storedValue(property).value<LineEditStruct>().text, QStringLiteral("......"));
}

void TestItemProWidget::editSignals_data()
{
    // kinds goes to addAll, which takes several kinds joined by a plus sign, as in text+text. The
    // column sent lists the expected SignalLog entries in their exact order.
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<QString>("key");
    QTest::addColumn<RecordEdit>("edit");
    QTest::addColumn<QStringList>("sent");

    QTest::newRow("width") << "rect" << "rect" << geometry(2, 30) << QStringList{"w=30"};
    QTest::newRow("left") << "rect" << "rect" << geometry(0, 5.5) << QStringList{"l=5.5"};
    QTest::newRow("no measure") << "rect" << "rect" << geometry(7, 5) << QStringList();
    // The change starts from the stored style and sets one flag, yet all four flags are expected.
    // An edit of this row sends the whole style, not the difference.
    QTest::newRow("underline")
        << "text" << "fontbius"
        << change<AlignmentStruct>([](AlignmentStruct &r) {
               FontBIUSStruct style = r.value.value<FontBIUSStruct>();
               style.fontunderline = true;
               r.value = QVariant::fromValue(style);
           })
        << QStringList{"fontbold=false", "fontitalic=false", "fontunderline=true", "fontstrikeout=false"};
    QTest::newRow("inverse")
        << "text" << "mirrorblack"
        << change<AlignmentStruct>([](AlignmentStruct &r) {
               MirrorBlackStruct mirror;
               mirror.blackground = true;
               r.value = QVariant::fromValue(mirror);
           })
        << QStringList{"hormirror=false", "blackground=true"};
    QTest::newRow("alignment") << "text" << "alignment"
                               << change<AlignmentStruct>([](AlignmentStruct &r) { r.value = 2; })
                               << QStringList{"alignment=2"};
    // The expected value is 1 and not true, the word SignalLog writes for a bool, so this checkbox
    // does not travel through boolValueChanged.
    QTest::newRow("memory") << "serial" << "memory"
                            << change<CheckBoxStruct>([](CheckBoxStruct &r) { r.value = true; })
                            << QStringList{"memory=1"};
    // Only currentText changes here, so the signal has to be taken from the text and not from the
    // index, which stays where it was.
    QTest::newRow("font size typed")
        << "text" << "fontsize"
        << change<ComboBoxStruct>([](ComboBoxStruct &r) { r.currentText = "12.5"; }) << QStringList{"fontsize=12.5"};
    // What goes out is the chosen index itself, here 2.
    QTest::newRow("symbology row") << "barcode" << "barcodetype" << choice(2) << QStringList{"barcodetype=2"};
    QTest::newRow("repeat") << "serial" << "repeat" << typed("3") << QStringList{"repeat=3"};
    QTest::newRow("rotation")
        << "rect" << "rotate" << change<RotateSliderStruct>([](RotateSliderStruct &r) { r.value = 90; })
        << QStringList{"rotate=90"};
    QTest::newRow("line width")
        << "line" << "linewidth" << change<SpinBoxStruct>([](SpinBoxStruct &r) { r.value = 0.5; })
        << QStringList{"linewidth=0.5"};
    QTest::newRow("fixed text")
        << "text" << "text"
        << change<ContentStruct>([](ContentStruct &r) {
               TextDataStruct data = r.value.value<TextDataStruct>();
               data.text = QStringList{"New"};
               r.value = QVariant::fromValue(data);
           })
        << QStringList{"text=New"};
    // A column element sends its column name as a second signal after the text, while the fixed
    // text above sends the text alone.
    QTest::newRow("column text")
        << "column" << "text"
        << change<ContentStruct>([](ContentStruct &r) {
               TextDataStruct data = r.value.value<TextDataStruct>();
               data.text = QStringList{"x"};
               data.currentdata = "price";
               r.value = QVariant::fromValue(data);
           })
        << QStringList{"text=x", "currentdata=price"};
    QTest::newRow("rich text")
        << "richtext" << "richtextbutton"
        << change<RichTextButtonStruct>([](RichTextButtonStruct &r) { r.richtext = "<p>Hi</p>"; })
        << QStringList{"richtext=<p>Hi</p>"};
}

void TestItemProWidget::editSignals()
{
    QFETCH(QString, kinds);
    QFETCH(QString, key);
    QFETCH(RecordEdit, edit);
    QFETCH(QStringList, sent);
    PanelFixture fixture;
    fixture.select(fixture.addAll(kinds));
    // The log has to be made after the selection, which decides the panel that is current, and
    // before the edit, whose signals it would otherwise miss.
    SignalLog log(panel());
    QUndoStack *stack = fixture.scene().undoStack();
    // The stack is compared with its own earlier count, so steps the set-up may have pushed do not
    // matter.
    const int before = stack->count();
    editRow(key, edit);
    QCOMPARE(log.entries, sent);
    // One undo step for every edit, also for one that sent nothing.
    QCOMPARE(stack->count(), before + 1);
}

// Each edit must really alter the element, because the test rejects one that changes nothing. When
// adding a row, choose a value that differs from what a new element of that kind has.
void TestItemProWidget::everyEditIsOneUndoStep_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<RecordEdit>("edit");

    // The element starts at 4, 3 with a size of 18 by 7 mm, so the four geometry rows take left
    // from 4 to 7, top from 3 to 9, width from 18 to 30 and height from 7 to 12.
    QTest::newRow("left") << "text" << "rect" << geometry(0, 7);
    QTest::newRow("top") << "rect" << "rect" << geometry(1, 9);
    QTest::newRow("text width") << "text" << "rect" << geometry(2, 30);
    QTest::newRow("barcode height") << "barcode" << "rect" << geometry(3, 12);
    QTest::newRow("rotation")
        << "rect" << "rotate" << change<RotateSliderStruct>([](RotateSliderStruct &r) { r.value = 45; });
    QTest::newRow("rotation origin")
        << "rect" << "rotateposition" << change<RotateCenterStruct>([](RotateCenterStruct &r) { r.position = 5; });
    QTest::newRow("font size")
        << "text" << "fontsize" << change<ComboBoxStruct>([](ComboBoxStruct &r) { r.currentText = "14"; });
    QTest::newRow("font family") << "text" << "fontfamily" << choice(1);
    // Built from a fresh struct, so the flags not named here are sent with their default values
    // whatever the element had before.
    QTest::newRow("font style")
        << "text" << "fontbius" << change<AlignmentStruct>([](AlignmentStruct &r) {
               FontBIUSStruct style;
               style.fontbold = true;
               style.fontstrikeout = true;
               r.value = QVariant::fromValue(style);
           });
    QTest::newRow("mirror")
        << "text" << "mirrorblack" << change<AlignmentStruct>([](AlignmentStruct &r) {
               MirrorBlackStruct mirror;
               mirror.hormirror = true;
               mirror.blackground = true;
               r.value = QVariant::fromValue(mirror);
           });
    QTest::newRow("alignment") << "barcode" << "alignment"
                               << change<AlignmentStruct>([](AlignmentStruct &r) { r.value = 2; });
    QTest::newRow("text")
        << "text" << "text" << change<ContentStruct>([](ContentStruct &r) {
               TextDataStruct data = r.value.value<TextDataStruct>();
               data.text = QStringList{"Changed text"};
               r.value = QVariant::fromValue(data);
           });
    QTest::newRow("barcode text")
        << "barcode" << "text" << change<ContentStruct>([](ContentStruct &r) {
               TextDataStruct data = r.value.value<TextDataStruct>();
               data.text = QStringList{"987654"};
               r.value = QVariant::fromValue(data);
           });
    // Twenty-six digits in place of the short default. elementState compares size and position
    // along with the text, so if the longer code resizes the element, undo has to take that back
    // as well.
    QTest::newRow("longer barcode text")
        << "barcode" << "text" << change<ContentStruct>([](ContentStruct &r) {
               TextDataStruct data = r.value.value<TextDataStruct>();
               data.text = QStringList{"12345678901234567890123456"};
               r.value = QVariant::fromValue(data);
           });
    QTest::newRow("barcode font size")
        << "barcode" << "fontsize" << change<ComboBoxStruct>([](ComboBoxStruct &r) { r.currentText = "30"; });
    QTest::newRow("data source") << "text" << "datasource" << choice(BaseDatabase::Serial);
    QTest::newRow("serial direction")
        << "serial" << "addorsub" << change<TypeButtonStruct>([](TypeButtonStruct &r) { r.value = 1; });
    QTest::newRow("serial repeat") << "serial" << "repeat" << typed("4");
    QTest::newRow("serial interval") << "serial" << "interval" << typed("3");
    QTest::newRow("serial memory")
        << "serial" << "memory" << change<CheckBoxStruct>([](CheckBoxStruct &r) { r.value = true; });
    QTest::newRow("date format") << "date" << "dateformat" << choice(6);
    QTest::newRow("year offset") << "date" << "year" << typed("1");
    // Offsets may be negative and are typed as text with their sign.
    QTest::newRow("month offset") << "date" << "month" << typed("-2");
    QTest::newRow("day offset") << "date" << "day" << typed("10");
    QTest::newRow("time format") << "time" << "timeformat" << choice(2);
    QTest::newRow("hour offset") << "time" << "hour" << typed("1");
    QTest::newRow("minute offset") << "time" << "minute" << typed("30");
    QTest::newRow("second offset") << "time" << "second" << typed("15");
    QTest::newRow("symbology") << "barcode" << "barcodetype" << choice(3);
    QTest::newRow("human-readable text") << "barcode" << "textposition" << choice(1);
    QTest::newRow("2-D symbology") << "qrcode" << "qrcodetype" << choice(1);
    QTest::newRow("corner radius")
        << "rect" << "radius" << change<SpinBoxStruct>([](SpinBoxStruct &r) { r.value = 3; });
    QTest::newRow("fill") << "ellipse" << "pattern" << choice(1);
    QTest::newRow("line type") << "line" << "linetype" << choice(3);
    QTest::newRow("line width")
        << "triangle" << "linewidth" << change<SpinBoxStruct>([](SpinBoxStruct &r) { r.value = 0.8; });
    QTest::newRow("rich text")
        << "richtext" << "richtextbutton"
        << change<RichTextButtonStruct>([](RichTextButtonStruct &r) { r.richtext = "<p><b>New</b></p>"; });
    // The edit outlives this function inside the table, so it captures a local copy of the path by
    // value and needs no pointer to the test object.
    const QString picture = m_picture;
    QTest::newRow("picture file")
        << "picture" << "imagewidget" << change<ImageWidgetStruct>([picture](ImageWidgetStruct &r) {
               ImageEmbedStruct embed = r.value.value<ImageEmbedStruct>();
               embed.image = picture;
               r.value = QVariant::fromValue(embed);
           });
    // Starts from the stored record and flips the flag alone, so the picture itself stays as it
    // was.
    QTest::newRow("embed picture")
        << "picture" << "imagewidget" << change<ImageWidgetStruct>([](ImageWidgetStruct &r) {
               ImageEmbedStruct embed = r.value.value<ImageEmbedStruct>();
               embed.embeddocument = true;
               r.value = QVariant::fromValue(embed);
           });
}

void TestItemProWidget::everyEditIsOneUndoStep()
{
    QFETCH(QString, kind);
    QFETCH(QString, key);
    QFETCH(RecordEdit, edit);
    PanelFixture fixture;
    BaseItem *element = fixture.add(kind, QRectF(4, 3, 18, 7));
    QVERIFY(element);
    fixture.select({element});
    QUndoStack *stack = fixture.scene().undoStack();
    // Taken after the selection, so anything that selecting changes in the element is already part
    // of the reference and is not blamed on the undo.
    const QVariantMap before = elementState(element);

    editRow(key, edit);
    QCOMPARE(stack->count(), 1);
    const QVariantMap edited = elementState(element);
    // Without this check an edit that did nothing would pass everything below, since undoing it
    // trivially gives the same state.
    QVERIFY2(!difference(before, edited).isEmpty(), "the edit changed nothing");

    stack->undo();
    QString diff = difference(before, elementState(element));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    // The panel shows the element as it is again.
    const QList<QVariant> shown = ItemManager::instance()->currentPanel->currentValues(
        ItemManager::instance()->currentPanel->rowProperty(key));
    // The panel and the row are looked up again because undoing a data source edit replaces the
    // panel. One selected element has to give one value.
    QCOMPARE(shown.size(), 1);

    // Redo has to arrive at the state the edit itself produced, including side effects on other
    // properties, and not just at the edited value.
    stack->redo();
    diff = difference(edited, elementState(element));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void TestItemProWidget::editOfSeveralElementsUndoesEach()
{
    PanelFixture fixture;
    QList<BaseItem *> texts = fixture.addAll("text+text");
    // The two elements start with different styles, bold for one and italic for the other, so an
    // undo that gave both the same old value would be noticed.
    texts[0]->setProperty("fontbold", true);
    texts[1]->setProperty("fontitalic", true);
    fixture.select(texts);
    const QVariantMap first = elementState(texts[0]);
    const QVariantMap second = elementState(texts[1]);

    editRow("fontbius", change<AlignmentStruct>([](AlignmentStruct &r) {
                FontBIUSStruct style;
                style.fontbold = true;
                style.fontunderline = true;
                r.value = QVariant::fromValue(style);
            }));
    for (BaseItem *text : texts) {
        QVERIFY(text->property("fontbold").toBool());
        QVERIFY(text->property("fontunderline").toBool());
        // The edit carries the whole style, so the second element loses its italic although no one
        // touched that button.
        QVERIFY(!text->property("fontitalic").toBool());
    }
    // One undo covers both elements: the first returns to bold alone and the second to italic
    // alone.
    fixture.scene().undoStack()->undo();
    QString diff = difference(first, elementState(texts[0]));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    diff = difference(second, elementState(texts[1]));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void TestItemProWidget::positionEditorTypedWidth()
{
    PanelFixture fixture;
    // The numbers are chosen so that the width can be recognised in the editor by its text.
    BaseItem *element = fixture.add("rect", QRectF(2, 2, 20, 10));
    fixture.select({element});
    // Typing in the real editor: the width field of the position row.
    auto *editor = panel()->findChild<LocationSize *>();
    QVERIFY(editor);
    QList<QLineEdit *> fields = editor->findChildren<QLineEdit *>();
    QCOMPARE(fields.size(), 4);
    QLineEdit *width = nullptr;
    for (QLineEdit *field : fields) {
        // The fields are told apart by what they show: both positions are 2 and the height is 10,
        // so 20 can only begin the width. Changing the rectangle above can break this search.
        if (field->text().startsWith(QStringLiteral("20")))
            width = field;
    }
    QVERIFY(width);
    // With the old text selected, the first key replaces it. The field reads 2 and then 25, which
    // makes two edits and two undo steps.
    width->selectAll();
    QTest::keyClicks(width, "25");
    // Waits with the event loop running, so the check also holds if an edit arrives a little after
    // its key press.
    QTRY_COMPARE(fixture.scene().undoStack()->count(), 2);
    QVERIFY(qAbs(UnitConversion::pxToMm(element->w()) - 25) < 0.01);

    // Each key was one edit; undoing both gives the width back.
    fixture.scene().undoStack()->undo();
    fixture.scene().undoStack()->undo();
    QVERIFY(qAbs(UnitConversion::pxToMm(element->w()) - 20) < 0.01);
    // The row is read as well as the element, to show that undo refreshed the panel.
    QVERIFY(qAbs(rowRecord("rect").value<LocationSizeStruct>().w - 20) < 0.01);
}

void TestItemProWidget::refreshAfterMoveAndUndo()
{
    PanelFixture fixture;
    BaseItem *element = fixture.add("rect", QRectF(5, 5, 10, 10));
    // The element's position counts from the paper's top left corner, so that corner is added to
    // get the scene position the mouse events need.
    const QPointF corner = fixture.paper()->boundingRect().topLeft();
    const QPointF inside = corner + element->pos() + QPointF(element->w() / 4, 1);

    // A drag on the canvas, by the element's top edge between the handles.
    const auto send = [&](QEvent::Type type, const QPointF &at) {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(at);
        // Follows Qt's rule for mouse events: button names the one that caused the event, so a
        // move has none, while buttons names those still held, so a release has none.
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
        // sendEvent delivers before it returns, so each step of the drag has been handled when the
        // next one is sent.
        QApplication::sendEvent(&fixture.scene(), &event);
    };
    send(QEvent::GraphicsSceneMousePress, inside);
    send(QEvent::GraphicsSceneMouseMove, inside + QPointF(20, 10));
    send(QEvent::GraphicsSceneMouseRelease, inside + QPointF(20, 10));
    QVERIFY(element->isSelected());
    // Press, move and release together make one undo step.
    QCOMPARE(fixture.scene().undoStack()->count(), 1);

    auto rect = rowRecord("rect").value<LocationSizeStruct>();
    // The expected values come from where the element ended up, not from the distance dragged. The
    // check against 5.5 then proves that it really left its start at 5 mm.
    QCOMPARE(rect.l, UnitConversion::pxToMm(element->x()));
    QCOMPARE(rect.t, UnitConversion::pxToMm(element->y()));
    QVERIFY(rect.l > 5.5);

    fixture.scene().undoStack()->undo();
    // rect is a copy of the record, so it has to be fetched again to see the refresh.
    rect = rowRecord("rect").value<LocationSizeStruct>();
    QVERIFY(qAbs(rect.l - 5) < 0.01);
    QVERIFY(qAbs(rect.t - 5) < 0.01);
}

void TestItemProWidget::refreshesReachTheHiddenPanel()
{
    PanelFixture fixture;
    BaseItem *text = fixture.add("text");
    fixture.select({text});
    // A QPointer turns null if the panel is deleted, so the later comparison cannot match a stale
    // address by chance.
    QPointer<ItemProWidget> shown = panel();
    editRow("fontsize", change<ComboBoxStruct>([](ComboBoxStruct &r) { r.currentText = "20"; }));
    fixture.scene().clearSelection();
    // Nothing selected: the panel stays alive out of view and an undo still
    // reaches it with the element of the command.
    QCOMPARE(panel(), shown.data());
    fixture.scene().undoStack()->undo();
    // 9 is the size the text had before the edit to 20. Reading it from the row shows that the
    // undo reached the panel, not just the element.
    QCOMPARE(rowRecord("fontsize").value<ComboBoxStruct>().currentText, QStringLiteral("9"));
}

void TestItemProWidget::dataSourceEditRebuildsThePanel()
{
    PanelFixture fixture;
    BaseItem *text = fixture.add("text");
    fixture.select({text});
    QPointer<ItemProWidget> old = panel();
    // Fixed text has no repeat row. It serves below as the sign that a panel was built for serial
    // numbers.
    QVERIFY(!old->rowProperty("repeat"));

    editRow("datasource", choice(BaseDatabase::Serial));
    // The old panel finished its edit before it goes: one undo step.
    QCOMPARE(fixture.scene().undoStack()->count(), 1);
    QVERIFY(panel() != old.data());
    QVERIFY(panel()->rowProperty("repeat"));
    // A panel given up with deleteLater goes when its event is delivered, and the test does not
    // return to the event loop by itself. The pending deletions are therefore run by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());

    fixture.scene().undoStack()->undo();
    // Undo restores the source and the text together, so the element is fixed text reading A0098
    // again.
    QCOMPARE(text->property("datasource").toInt(), int(BaseDatabase::Constant));
    QCOMPARE(text->property("text").toStringList(), QStringList{"A0098"});
    // Back to fixed text, the panel shows no serial rows any more.
    QVERIFY(!panel()->rowProperty("repeat"));
    QCOMPARE(rowRecord("datasource").value<ComboBoxStruct>().currentIndex, int(BaseDatabase::Constant));
    // Redo changes the source once more and so has to build a serial panel again.
    fixture.scene().undoStack()->redo();
    QVERIFY(panel()->rowProperty("repeat"));
}

void TestItemProWidget::dataSourceOfSeveralElementsBuildsOnePanel()
{
    PanelFixture fixture;
    QList<BaseItem *> texts = fixture.addAll("text+text+text");
    fixture.select(texts);
    QPointer<ItemProWidget> old = panel();
    editRow("datasource", choice(BaseDatabase::Serial));
    // Built once, after every element took the new source: the serial rows
    // that only a selection of serial numbers gets are there.
    QVERIFY(panel()->rowProperty("repeat"));
    QCOMPARE(rowRecord("datasource").value<ComboBoxStruct>().currentIndex, int(BaseDatabase::Serial));
    QCOMPARE(fixture.scene().undoStack()->count(), 1);
    // Held before the pending deletions run, to show that they remove the old panel and spare the
    // one now in use.
    QPointer<ItemProWidget> built = panel();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());
    QVERIFY(built);
}

void TestItemProWidget::selectAllBuildsOnePanel()
{
    PanelFixture fixture;
    fixture.addAll("text+text+rect");
    // Counts panels among the top level widgets, so it sees those without a parent. A replaced
    // panel whose deferred deletion is still pending is counted too.
    const auto panelsMade = [] {
        int count = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            count += qobject_cast<ItemProWidget *>(widget) ? 1 : 0;
        return count;
    };
    // Clears panels left over from earlier tests, so that none of them vanishes between the two
    // counts and hides an extra one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int before = panelsMade();
    // As the Select All command does it: every element selects itself, the
    // panel follows once, for all three.
    fixture.scene().changeSelectionAtOnce([&fixture] { emit fixture.scene().selectItemSignal(); });
    QCOMPARE(fixture.scene().selectedItems().size(), 3);
    // Deletions are not run before this count, so a panel built for one element and replaced at
    // the next would still be there and raise the number by more than one.
    QCOMPARE(panelsMade(), before + 1);
    // The selection mixes two texts and a rectangle. The position row applies to all three and
    // stays, while the text row does not fit the rectangle and is left out.
    QVERIFY(panel()->rowProperty("rect"));
    QVERIFY(!panel()->rowProperty("text"));
}

// Supplies main with a QApplication, which the widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestItemProWidget)
#include "tst_itemprowidget.moc"
