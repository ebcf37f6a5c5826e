#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "document/creationrecords.h"
#include "document/iomanager.h"
#include "items/constants.h"

class TestCreationRecords : public QObject
{
    Q_OBJECT
private slots:
    void itemTypes_data();
    void itemTypes();
    void contentDefaults();
    void defaultPictureFollowsConfig();
};

void TestCreationRecords::itemTypes_data()
{
    QTest::addColumn<int>("itemtype");
    QTest::addColumn<int>("expected");
    QTest::newRow("line") << LineItemParams().itemtype << 1;
    QTest::newRow("rect") << RectItemParams().itemtype << 2;
    QTest::newRow("ellipse") << EllipseItemParams().itemtype << 3;
    QTest::newRow("triangle") << TriangleItemParams().itemtype << 4;
    QTest::newRow("text") << TextItemParams().itemtype << 5;
    QTest::newRow("image") << ImageItemParams().itemtype << 6;
    QTest::newRow("barcode") << BarcodeItemParams().itemtype << 7;
    QTest::newRow("qrcode") << QRCodeItemParams().itemtype << 8;
    QTest::newRow("richtext") << RichTextItemParams().itemtype << 9;
    QTest::newRow("fonticon") << FontIconItemParams().itemtype << 10;
}

void TestCreationRecords::itemTypes()
{
    QFETCH(int, itemtype);
    QFETCH(int, expected);
    QCOMPARE(itemtype, expected);
}

void TestCreationRecords::contentDefaults()
{
    const TextItemParams text;
    QCOMPARE(text.text, QStringList(QString()));
    QCOMPARE(text.repeat, 1);
    QCOMPARE(text.interval, 1);
    QCOMPARE(text.linespacing, 1.0);

    const BarcodeItemParams barcode;
    QCOMPARE(barcode.barcodetype, 20);
    QCOMPARE(barcode.alignment, 1);
    QCOMPARE(barcode.text, QStringList("12345678"));

    const QRCodeItemParams qrcode;
    QCOMPARE(qrcode.barcodetype, 58);
    QCOMPARE(qrcode.text, QStringList("12345678"));
}

void TestCreationRecords::defaultPictureFollowsConfig()
{
    const QString builtIn = g_defaultImagePath;
    const ImageItemParams before;
    QCOMPARE(before.image, builtIn);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath("config.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[FILEPATH]\ndefaultimagepath=/pictures/logo.png\n");
    file.close();
    setProgramDirectory(dir.path());
    IOManager::instance()->readConfig();
    setProgramDirectory(QString());

    const ImageItemParams after;
    QCOMPARE(after.image, QStringLiteral("/pictures/logo.png"));
    QCOMPARE(before.image, builtIn);
}

QTEST_GUILESS_MAIN(TestCreationRecords)
#include "tst_creationrecords.moc"
