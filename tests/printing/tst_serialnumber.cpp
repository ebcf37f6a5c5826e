/*
 * Checks counting and text handling for serial numbers. Qt Test runs the function ending in _data
 * before the slot of the same name, and the slot then runs once per row, comparing a static
 * SerialNumber call with the expected text. The valueAt rows count on a bare digit string,
 * lastDigitRun and replaceLastRun find and swap digits inside a longer text, and the textAt rows
 * do the counting within such a text. The tests share no state, so their order does not matter.
 */
#include "printing/serialnumber.h"

#include <QtTest>

class TestSerialNumber : public QObject
{
    Q_OBJECT

private slots:
    void valueAt_data();
    void valueAt();
    void formatted_data();
    void formatted();
    void lastDigitRun_data();
    void lastDigitRun();
    void replaceLastRun_data();
    void replaceLastRun();
    void textAt_data();
    void textAt();
};

void TestSerialNumber::valueAt_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("addorsub");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<QStringList>("expected"); // labels 1, 2, 3, ...

    // Label n stands (n - 1) / repeat whole steps from the start: label 7 with repeat 2 is step 3,
    // so 98 + 3 gives 0101.
    QTest::newRow("up, repeat 2") << "0098" << 0 << 1 << 2
                                  << QStringList{"0098", "0098", "0099", "0099", "0100", "0100", "0101"};
    QTest::newRow("width stays the minimum") << "007" << 0 << 1 << 1 << QStringList{"007", "008", "009", "010"};
    QTest::newRow("outgrowing the width") << "99" << 0 << 1 << 1 << QStringList{"99", "100", "101"};
    // Below zero the value wraps modulo ten to the power of the width: 2 - 3 = -1 becomes 999 for
    // three digits.
    QTest::newRow("down through zero wraps in width") << "002" << 1 << 1 << 1
                                                      << QStringList{"002", "001", "000", "999", "998"};
    QTest::newRow("down past zero keeps the length") << "5" << 1 << 2 << 1
                                                     << QStringList{"5", "3", "1", "9", "7"};
    // The wrap has to work for steps larger than the range: 3 - 25 = -22, which is 8 modulo 10,
    // and 3 - 50 = -47, which is 3 again.
    QTest::newRow("down by more than the range") << "3" << 1 << 25 << 1 << QStringList{"3", "8", "3", "8"};
    QTest::newRow("down with interval 0 stays") << "000" << 1 << 0 << 1 << QStringList{"000", "000", "000"};
    QTest::newRow("down with a negative interval counts up") << "98" << 1 << -1 << 1
                                                             << QStringList{"98", "99", "100"};
    // The sign of the result decides about wrapping, not addorsub: 1 - 2 = -1 becomes 99 although
    // the direction is up.
    QTest::newRow("up with a negative interval wraps in width") << "01" << 0 << -1 << 1
                                                                << QStringList{"01", "00", "99"};
    QTest::newRow("twelve digits count in the last ten") << "123456789012" << 0 << 1 << 1
                                                         << QStringList{"123456789012", "123456789013",
                                                                        "123456789014"};
    // The head "12" takes no part in the borrow: the last ten digits, 0000000001 - 2, wrap to
    // 9999999999 behind it.
    QTest::newRow("twelve digits counting down keep the head") << "120000000001" << 1 << 2 << 1
                                                               << QStringList{"120000000001", "129999999999"};
    // The result has eleven digits and does not fit 32 bits, so the counting needs a wider integer
    // type.
    QTest::newRow("ten digits up past the width") << "9999999999" << 0 << 1 << 1
                                                  << QStringList{"9999999999", "10000000000"};
    QTest::newRow("repeat below 1 counts as 1") << "1" << 0 << 1 << 0 << QStringList{"1", "2", "3"};
    QTest::newRow("a large step") << "10" << 0 << 1000 << 3
                                  << QStringList{"10", "10", "10", "1010", "1010", "1010", "2010"};
}

void TestSerialNumber::valueAt()
{
    QFETCH(QString, digits);
    QFETCH(int, addorsub);
    QFETCH(int, interval);
    QFETCH(int, repeat);
    QFETCH(QStringList, expected);
    QStringList got;
    // Labels are numbered from 1, and the length of the expected list decides how many are asked
    // for.
    for (int label = 1; label <= expected.size(); ++label)
        got << SerialNumber::valueAt(digits, addorsub, interval, repeat, label);
    QCOMPARE(got, expected);
}

void TestSerialNumber::formatted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zeros stay") << "000" << "000";
    QTest::newRow("four digits") << "1000" << "1000";
    QTest::newRow("one digit") << "7" << "7";
    // Text that is no number counts as 0 but keeps its width, so two letters give two zeros.
    QTest::newRow("no number") << "ab" << "00";
    QTest::newRow("long keeps its head") << "AB0000000042" << "AB0000000042";
    // Twelve characters split into a head of two and a tail of ten; the tail is no number and
    // turns into ten zeros behind "12".
    QTest::newRow("long tail that is no number") << "12abcdefghij" << "120000000000";
    QTest::newRow("empty") << "" << "";
}

void TestSerialNumber::formatted()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(SerialNumber::formatted(text), expected);
}

void TestSerialNumber::lastDigitRun_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("prefix") << "A0098" << "0098";
    QTest::newRow("last run counts") << "12AB34" << "34";
    QTest::newRow("none") << "ABC" << "";
    QTest::newRow("empty") << "" << "";
}

void TestSerialNumber::lastDigitRun()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(SerialNumber::lastDigitRun(text), expected);
}

void TestSerialNumber::replaceLastRun_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("prefix and suffix") << "SN-0098-X" << "0099" << "SN-0099-X";
    // The run is replaced by its position, not by its text: a plain search for "12" would change
    // the first one as well.
    QTest::newRow("same digits earlier stay") << "12-12" << "13" << "12-13";
    QTest::newRow("no digits") << "ABC" << "1" << "ABC";
    QTest::newRow("longer value") << "A99" << "100" << "A100";
}

void TestSerialNumber::replaceLastRun()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(SerialNumber::replaceLastRun(text, value), expected);
}

void TestSerialNumber::textAt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("addorsub");
    QTest::addColumn<int>("label");
    QTest::addColumn<QString>("expected");
    // Label 3 is two steps on: 98 + 2 = 100, padded to the four digits of the run and put back
    // between prefix and suffix.
    QTest::newRow("third label counting up") << "SN0098-A" << 0 << 3 << "SN0100-A";
    QTest::newRow("counting down through zero") << "LOT-001" << 1 << 3 << "LOT-999";
    QTest::newRow("no digits") << "ABC" << 0 << 5 << "ABC";
}

void TestSerialNumber::textAt()
{
    QFETCH(QString, text);
    QFETCH(int, addorsub);
    QFETCH(int, label);
    QFETCH(QString, expected);
    // Interval and repeat are fixed at 1 here, so label n lies n - 1 steps from the start.
    QCOMPARE(SerialNumber::textAt(text, addorsub, 1, 1, label), expected);
}

// Runs without a GUI application object, so the test needs no display.
QTEST_GUILESS_MAIN(TestSerialNumber)
#include "tst_serialnumber.moc"
