/*
 * Checks how the value records behave inside a QVariant: the names their types are registered
 * under, some of their defaults, whether fields survive storage, and when two stored records count
 * as equal. Records go in through QVariant::fromValue() or a bare type id, come out through
 * value<T>(), and are compared field by field. The type table of metaTypeNames_data() also feeds
 * the equality test, so a type added there gets both checks. Each test builds its own records, so
 * the order of the tests does not matter.
 */
#include <QMap>
#include <QtTest>

#include "properties/valuestructs.h"

namespace {
// The class of whitespace plus non-whitespace covers every character, line breaks included, so the
// pattern accepts any text, also an empty one. The doubled backslashes are C++ escapes; the stored
// text has single ones.
const QString kAnyText = QStringLiteral("[\\s\\S]*");

// One record of each kind with every field away from its default, so a round
// trip that dropped or mixed up a field shows.
AlignmentStruct sampleAlignment()
{
    // The value of the row is itself a record wrapped in a QVariant. Two flags are set and italic
    // and underline are left alone, so nestedRecordsRoundTrip() notices a lost flag as well as one
    // that ended up in a neighbouring field.
    FontBIUSStruct styles;
    styles.fontbold = true;
    styles.fontstrikeout = true;
    AlignmentStruct r;
    r.name = QStringLiteral("Font");
    r.kind = 1;
    r.pictures = QStringList{QStringLiteral(":/a.png"), QStringLiteral(":/b.png")};
    r.value = QVariant::fromValue(styles);
    return r;
}
}

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for the test
// it is named after. A new check has to be a private slot or it will not run.
class TestValueRecords : public QObject
{
    Q_OBJECT
private slots:
    void metaTypeNames_data();
    void metaTypeNames();
    void defaults();
    void roundTrip();
    void nestedRecordsRoundTrip();
    void otherTypeReadsAsDefault();
    void storedValueEquality_data();
    void storedValueEquality();
    void managerChangeTest();
};

void TestValueRecords::metaTypeNames_data()
{
    QTest::addColumn<int>("typeId");
    QTest::addColumn<QByteArray>("name");
// #T turns the spelling of the type into both the row label and the expected name, so
// ROW(SpinBoxStruct) expects the name "SpinBoxStruct". Asking for the id also registers the type,
// which the lookup by name in metaTypeNames() needs.
#define ROW(T) QTest::newRow(#T) << qMetaTypeId<T>() << QByteArray(#T)
    ROW(AlignmentStruct);
    ROW(CheckBoxStruct);
    ROW(ComboBoxStruct);
    ROW(ContentStruct);
    ROW(FontBIUSStruct);
    ROW(ImageEmbedStruct);
    ROW(ImageWidgetStruct);
    ROW(KeyPromptStruct);
    ROW(LineEditStruct);
    ROW(LocationSizeStruct);
    ROW(MirrorBlackStruct);
    ROW(PromptNameStruct);
    ROW(RichTextButtonStruct);
    ROW(RotateCenterStruct);
    ROW(RotateSliderStruct);
    ROW(SpinBoxStruct);
    ROW(TextDataStruct);
    ROW(TypeButtonStruct);
#undef ROW
}

void TestValueRecords::metaTypeNames()
{
    QFETCH(int, typeId);
    QFETCH(QByteArray, name);
    // Ids below User belong to Qt's built-in types, and 0 stands for an unknown one, so this
    // proves a registration of the record's own.
    QVERIFY(typeId >= QMetaType::User);
    QCOMPARE(QByteArray(QMetaType::typeName(typeId)), name);
    QCOMPARE(QMetaType::type(name.constData()), typeId);
    // With a null pointer the variant default-constructs a record of that type instead of copying
    // one.
    QCOMPARE(QByteArray(QVariant(typeId, nullptr).typeName()), name);
}

// These defaults matter beyond fresh records: value<T>() returns a default record when the variant
// holds something else, as otherTypeReadsAsDefault() checks.
void TestValueRecords::defaults()
{
    const ComboBoxStruct combo;
    QCOMPARE(combo.width, -1);
    QCOMPARE(combo.height, -1);
    QVERIFY(combo.currentText.isEmpty());
    QCOMPARE(combo.pattern, kAnyText);
    QVERIFY(combo.items.isEmpty());
    QVERIFY(combo.icons.isEmpty());
    QCOMPARE(combo.currentIndex, 0);
    QCOMPARE(combo.editable, false);

    const SpinBoxStruct spin;
    QCOMPARE(spin.decimals, 2);
    QCOMPARE(spin.singleStep, 0.1);
    // Minimum and maximum both start at 0, so a record meant to span a range has to set its
    // limits.
    QCOMPARE(spin.minimum, 0.0);
    QCOMPARE(spin.maximum, 0.0);
    QCOMPARE(spin.width, -1);
    QCOMPARE(spin.height, -1);

    const LocationSizeStruct location;
    // QCOMPARE allows doubles a relative tolerance, which shrinks to nothing at zero, so these
    // four must be exactly 0.
    QCOMPARE(location.l, 0.0);
    QCOMPARE(location.t, 0.0);
    QCOMPARE(location.w, 0.0);
    QCOMPARE(location.h, 0.0);
    QCOMPARE(location.changed, 0);
    QCOMPARE(location.positionPattern, kAnyText);
    QCOMPARE(location.sizePattern, kAnyText);

    const LineEditStruct line;
    QCOMPARE(line.enabled, false);
    QCOMPARE(line.pattern, kAnyText);
    QCOMPARE(line.width, -1);
    QCOMPARE(line.height, -1);

    QCOMPARE(RotateSliderStruct().pattern, kAnyText);
    QCOMPARE(PromptNameStruct().pattern, kAnyText);
    QCOMPARE(ContentStruct().pattern, kAnyText);
    // The value starts as an invalid variant, not as one holding an empty record.
    QVERIFY(!AlignmentStruct().value.isValid());
    QVERIFY(!ImageWidgetStruct().value.isValid());

    const TextDataStruct text;
    QVERIFY(text.text.isEmpty());
    QCOMPARE(text.datasource, 0);
    QVERIFY(text.columns.isEmpty());
    QVERIFY(text.currentdata.isEmpty());
}

void TestValueRecords::roundTrip()
{
    ComboBoxStruct combo;
    combo.name = QStringLiteral("Font Size");
    // The empty first entry must keep its place; dropping it would move ":/x.png" to index 0.
    combo.icons = QStringList{QString(), QStringLiteral(":/x.png")};
    combo.items = QStringList{QStringLiteral("8"), QStringLiteral("9")};
    combo.currentIndex = 1;
    combo.editable = true;
    // Index 1 points at "9" while the text is "9.5", so a copy that derived one from the other
    // would fail below.
    combo.currentText = QStringLiteral("9.5");
    combo.pattern = QStringLiteral("\\d+");
    combo.width = 120;
    combo.height = 24;
    const ComboBoxStruct c = QVariant::fromValue(combo).value<ComboBoxStruct>();
    QCOMPARE(c.name, combo.name);
    QCOMPARE(c.icons, combo.icons);
    QCOMPARE(c.items, combo.items);
    QCOMPARE(c.currentIndex, 1);
    QCOMPARE(c.editable, true);
    QCOMPARE(c.currentText, combo.currentText);
    QCOMPARE(c.pattern, combo.pattern);
    QCOMPARE(c.width, 120);
    QCOMPARE(c.height, 24);

    LocationSizeStruct location;
    // Four different numbers, so that swapped sides show.
    location.l = 1.5;
    location.t = 2.25;
    location.w = 30;
    location.h = 0.5;
    location.changed = 3;
    location.positionPattern = QStringLiteral("p");
    location.sizePattern = QStringLiteral("s");
    const LocationSizeStruct l = QVariant::fromValue(location).value<LocationSizeStruct>();
    QCOMPARE(l.l, 1.5);
    QCOMPARE(l.t, 2.25);
    QCOMPARE(l.w, 30.0);
    QCOMPARE(l.h, 0.5);
    QCOMPARE(l.changed, 3);
    QCOMPARE(l.positionPattern, QStringLiteral("p"));
    QCOMPARE(l.sizePattern, QStringLiteral("s"));

    SpinBoxStruct spin;
    spin.value = 0.4;
    spin.minimum = 0.1;
    spin.maximum = 10;
    spin.decimals = 1;
    spin.singleStep = 0.5;
    const SpinBoxStruct s = QVariant::fromValue(spin).value<SpinBoxStruct>();
    QCOMPARE(s.value, 0.4);
    QCOMPARE(s.minimum, 0.1);
    QCOMPARE(s.maximum, 10.0);
    QCOMPARE(s.decimals, 1);
    QCOMPARE(s.singleStep, 0.5);

    TextDataStruct text;
    text.text = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    text.datasource = 1;
    text.columns = QStringList{QStringLiteral("Name"), QStringLiteral("Code")};
    text.currentdata = QStringLiteral("Code");
    const TextDataStruct t = QVariant::fromValue(text).value<TextDataStruct>();
    QCOMPARE(t.text, text.text);
    QCOMPARE(t.datasource, 1);
    QCOMPARE(t.columns, text.columns);
    QCOMPARE(t.currentdata, text.currentdata);

    MirrorBlackStruct mirror;
    mirror.blackground = true;
    const MirrorBlackStruct m = QVariant::fromValue(mirror).value<MirrorBlackStruct>();
    // Only the other flag was set, so this one must still be false.
    QCOMPARE(m.hormirror, false);
    QCOMPARE(m.blackground, true);
}

void TestValueRecords::nestedRecordsRoundTrip()
{
    const QVariant row = QVariant::fromValue(sampleAlignment());
    const AlignmentStruct a = row.value<AlignmentStruct>();
    QCOMPARE(a.name, QStringLiteral("Font"));
    QCOMPARE(a.kind, 1);
    QCOMPARE(a.pictures.size(), 2);
    // Checked first because value<T>() reports no error on a mismatch; it would just return a
    // record with all flags off.
    QVERIFY(a.value.canConvert<FontBIUSStruct>());
    const FontBIUSStruct f = a.value.value<FontBIUSStruct>();
    QCOMPARE(f.fontbold, true);
    QCOMPARE(f.fontitalic, false);
    QCOMPARE(f.fontunderline, false);
    QCOMPARE(f.fontstrikeout, true);

    KeyPromptStruct prompt;
    prompt.keyinput = true;
    prompt.promptname = QStringLiteral("Serial?");
    PromptNameStruct promptRow;
    promptRow.value = QVariant::fromValue(prompt);
    // Two layers are unwrapped: the outer variant gives the row, and the variant in the row's
    // value gives the prompt.
    const KeyPromptStruct k =
        QVariant::fromValue(promptRow).value<PromptNameStruct>().value.value<KeyPromptStruct>();
    QCOMPARE(k.keyinput, true);
    QCOMPARE(k.promptname, QStringLiteral("Serial?"));
}

void TestValueRecords::otherTypeReadsAsDefault()
{
    KeyPromptStruct prompt;
    prompt.keyinput = true;
    prompt.promptname = QStringLiteral("x");
    const QVariant v = QVariant::fromValue(prompt);
    QVERIFY(!v.canConvert<FontBIUSStruct>());
    const FontBIUSStruct f = v.value<FontBIUSStruct>();
    QCOMPARE(f.fontbold, false);
    QCOMPARE(f.fontitalic, false);
    QCOMPARE(f.fontunderline, false);
    QCOMPARE(f.fontstrikeout, false);

    // Records are not numbers or texts either, nor the other way round.
    const ComboBoxStruct c = QVariant(7).value<ComboBoxStruct>();
    // The 7 must not leak into the record: without a conversion from int, value<T>() gives a
    // default one, with index 0 and width -1.
    QCOMPARE(c.currentIndex, 0);
    QCOMPARE(c.width, -1);
    QCOMPARE(c.pattern, kAnyText);
    const SpinBoxStruct s = QVariant::fromValue(sampleAlignment()).value<SpinBoxStruct>();
    QCOMPARE(s.decimals, 2);
    // An invalid variant also reads as a default record, whose datasource is 0.
    QVERIFY(!QVariant().value<TextDataStruct>().datasource);
}

void TestValueRecords::storedValueEquality_data()
{
    // The same rows serve here; the name column is simply not fetched.
    metaTypeNames_data();
}

void TestValueRecords::storedValueEquality()
{
    QFETCH(int, typeId);
    // Default records hold identical bytes in their fields, so a byte-wise
    // comparison would call two fresh ones equal; the rule must not.
    const QVariant stored(typeId, nullptr);
    // Copying the variant shares the stored record, while the next line constructs a second one.
    // Equality has to follow that sharing, not the field values.
    const QVariant copy = stored;
    const QVariant fresh(typeId, nullptr);
    QVERIFY(stored == copy);
    QVERIFY(!(stored != copy));
    QVERIFY(stored == stored);
    QVERIFY(!(stored == fresh));
    QVERIFY(stored != fresh);

    // Reading the record out and wrapping it again builds a new stored value.
    const QVariant rewrapped(typeId, stored.constData());
    // The constructor copies the record behind constData(), so the fields match but the storage is
    // new.
    QVERIFY(stored != rewrapped);

    // A copy that is then written to no longer shares the stored record.
    QVariant written = stored;
    // Asking for a writable pointer is enough to detach the variant, even though nothing is
    // written through it.
    written.data();
    QVERIFY(written != stored);
}

void TestValueRecords::managerChangeTest()
{
    // The property managers keep one QVariant per row and treat a set as a
    // change unless it equals the stored one.
    QMap<QString, QVariant> values;
    auto isChange = [&values](const QString &row, const QVariant &value) {
        // A row not yet in the map yields an invalid variant, which differs from any record, so
        // the first set of a record counts as a change.
        if (values.value(row) == value)
            return false;
        values.insert(row, value);
        return true;
    };

    QVERIFY(isChange(QStringLiteral("fontbius"), QVariant::fromValue(sampleAlignment())));
    const QVariant storedCopy = values.value(QStringLiteral("fontbius"));
    QVERIFY(!isChange(QStringLiteral("fontbius"), storedCopy));
    // Same fields, built anew: still a change.
    QVERIFY(isChange(QStringLiteral("fontbius"), QVariant::fromValue(sampleAlignment())));

    CheckBoxStruct check;
    QVERIFY(isChange(QStringLiteral("memory"), QVariant::fromValue(check)));
    // The same check object is wrapped a second time, which makes a new stored record and hence a
    // change. Only handing back the variant from the map, as in the next line, is none.
    QVERIFY(isChange(QStringLiteral("memory"), QVariant::fromValue(check)));
    QVERIFY(!isChange(QStringLiteral("memory"), values.value(QStringLiteral("memory"))));
}

// The class is defined in a .cpp file, so the moc output included after this line has to supply
// its meta-object.
QTEST_MAIN(TestValueRecords)
#include "tst_valuerecords.moc"
