/*
 * Checks the lookups between barcode names, numeric ids and positions in the two choice lists, all
 * against the shared BarcodeTypeManager instance. One table states the expected facts for sixteen
 * types, and everyRow() looks each of them up in both directions. The other tests cover input that
 * matches no type, where the lookups answer with 0, -1 or an empty value, and the size and order
 * of the lists.
 */
#include <QtTest>

#include "items/barcodetypemanager.h"

class TestBarcodeTypeManager : public QObject
{
    Q_OBJECT
private slots:
    void everyRow_data();
    void everyRow();
    void unknownNames_data();
    void unknownNames();
    void wrongKindAndUnknownIds_data();
    void wrongKindAndUnknownIds();
    void listPositions();
};

// name, id, linear?, list position, sample
void TestBarcodeTypeManager::everyRow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("linear");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("sample");
    // Positions restart at 0 for the non-linear types because they index a separate list: PDF_417
    // is position 1 there, while CODE_39 is position 1 in the linear one.
    const struct { const char *name; int id; bool linear; int position; const char *sample; } rows[] = {
        {"CODE_128", 20, true, 0, "12345678"},
        {"CODE_39", 8, true, 1, "12345678"},
        {"CODE_93", 25, true, 2, "12345678"},
        {"EAN_13", 13, true, 3, "123456789012"},
        {"EAN_8", 60000, true, 4, "1234567"},
        {"UPC_E", 37, true, 5, "123456"},
        {"UPC_A", 34, true, 6, "12345678901"},
        {"ITF", 89, true, 7, "1234567890123"},
        {"C25INTER", 3, true, 8, "12345678"},
        {"CODABAR", 18, true, 9, "A12345678A"},
        {"C25IND", 7, true, 10, "12345678"},
        {"RSS_14", 29, true, 11, "12345678"},
        {"QR_CODE", 58, false, 0, "12345678"},
        {"PDF_417", 55, false, 1, "12345678"},
        {"DATA_MATRIX", 71, false, 2, "12345678"},
        {"HANXIN", 116, false, 3, "12345678"},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString(r.name) << r.id << r.linear << r.position << QString(r.sample);
}

void TestBarcodeTypeManager::everyRow()
{
    QFETCH(QString, name);
    QFETCH(int, id);
    QFETCH(bool, linear);
    QFETCH(int, position);
    QFETCH(QString, sample);
    const BarcodeTypeManager *types = BarcodeTypeManager::instance();
    QCOMPARE(types->typeName(id), name);
    QCOMPARE(types->typeId(name), id);
    QCOMPARE(types->sampleText(id), QStringList(sample));
    if (linear) {
        QCOMPARE(types->oneDimensionalIndex(id), position);
        // A type sits in one list only: CODE_128 has index 0 among the linear names and -1 among
        // the others, so -1 also tells the two kinds apart.
        QCOMPARE(types->twoDimensionalIndex(id), -1);
        QCOMPARE(types->oneDimensionalTypeAt(position), id);
    } else {
        QCOMPARE(types->twoDimensionalIndex(id), position);
        QCOMPARE(types->oneDimensionalIndex(id), -1);
        QCOMPARE(types->twoDimensionalTypeAt(position), id);
    }
}

void TestBarcodeTypeManager::unknownNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("lower case") << "ean_8";
    QTest::newRow("empty") << "";
    QTest::newRow("padded") << " EAN_8";
    QTest::newRow("zint's own name") << "EANX";
}

void TestBarcodeTypeManager::unknownNames()
{
    QFETCH(QString, name);
    // Names match exactly, including case and blanks, and 0 is the answer for no match; none of
    // the table's types has id 0, so it cannot be mistaken for one.
    QCOMPARE(BarcodeTypeManager::instance()->typeId(name), 0);
}

void TestBarcodeTypeManager::wrongKindAndUnknownIds_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("zero") << 0;
    QTest::newRow("not offered") << 9999;
    QTest::newRow("negative") << -1;
}

void TestBarcodeTypeManager::wrongKindAndUnknownIds()
{
    QFETCH(int, id);
    const BarcodeTypeManager *types = BarcodeTypeManager::instance();
    QCOMPARE(types->typeName(id), QString());
    QCOMPARE(types->oneDimensionalIndex(id), -1);
    QCOMPARE(types->twoDimensionalIndex(id), -1);
    QCOMPARE(types->sampleText(id), QStringList());
}

void TestBarcodeTypeManager::listPositions()
{
    const BarcodeTypeManager *types = BarcodeTypeManager::instance();
    QCOMPARE(types->oneDimensionalNames().size(), 12);
    QCOMPARE(types->twoDimensionalNames(),
             (QStringList{"QR_CODE", "PDF_417", "DATA_MATRIX", "HANXIN"}));
    // A choice row with no current entry reports -1; past the end is as harmless.
    QCOMPARE(types->oneDimensionalTypeAt(-1), 0);
    // With 12 names the last valid position is 11, so 12 is the first one past the end; 4 plays
    // the same part in the shorter list.
    QCOMPARE(types->oneDimensionalTypeAt(12), 0);
    QCOMPARE(types->twoDimensionalTypeAt(4), 0);
}

QTEST_GUILESS_MAIN(TestBarcodeTypeManager)
#include "tst_barcodetypemanager.moc"
