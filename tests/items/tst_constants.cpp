/*
 * Checks the validator patterns, the CJK pattern and the folder helpers against fixed
 * expectations. The pattern tests are data driven: a function ending in _data fills a table, and
 * Qt Test runs the matching slot once per row. Validator rows go through a whole-text match, while
 * the CJK rows use a plain search that may hit anywhere in the text. The folder test works on
 * process-wide state instead, so the order of its steps matters.
 */
#include <QRegularExpression>
#include <QtTest>

#include "items/constants.h"

// A validator accepts a text only when the whole text matches.
static bool accepts(const QString &pattern, const QString &text)
{
    // Anchoring decides the result: "0" is a valid year offset, so a pattern without anchors of
    // its own would also be found inside "1000" and accept it.
    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
    return re.match(text).hasMatch();
}

// Qt Test calls the private slots in declaration order and pairs them with their tables by name,
// so renaming patterns() means renaming patterns_data() too.
class TestConstants : public QObject
{
    Q_OBJECT
private slots:
    void patterns_data();
    void patterns();
    void cjkTest_data();
    void cjkTest();
    void folders();
};

void TestConstants::patterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    using namespace ValidatorPatterns;
    // Most rows sit on either side of a limit, such as hour 23 and 24. Size and position both
    // reject 100 but differ near zero: 0 and 0.5 pass for position and fail for size.
    const struct { const char *name; const QString &pattern; const char *text; bool ok; } rows[] = {
        {"year 0", yearOffset, "0", true},
        {"year -999", yearOffset, "-999", true},
        {"year 999", yearOffset, "999", true},
        {"year 00", yearOffset, "00", false},
        {"year -0", yearOffset, "-0", false},
        {"year 1000", yearOffset, "1000", false},
        {"year +5", yearOffset, "+5", false},
        {"month -9999", monthOffset, "-9999", true},
        {"month 10000", monthOffset, "10000", false},
        {"day 99999", dayOffset, "99999", true},
        {"day 100000", dayOffset, "100000", false},
        {"hour -23", hourOffset, "-23", true},
        {"hour 23", hourOffset, "23", true},
        {"hour 24", hourOffset, "24", false},
        {"hour -24", hourOffset, "-24", false},
        {"minute -59", minuteOffset, "-59", true},
        {"minute 59", minuteOffset, "59", true},
        {"minute 60", minuteOffset, "60", false},
        {"minute -60", minuteOffset, "-60", false},
        {"fontsize 3", fontSize, "3", true},
        {"fontsize 72", fontSize, "72", true},
        {"fontsize 72.5", fontSize, "72.5", true},
        {"fontsize 10.", fontSize, "10.", true},
        {"fontsize 2", fontSize, "2", false},
        {"fontsize 73", fontSize, "73", false},
        {"fontsize 3 decimals", fontSize, "10.125", false},
        {"size 0", size, "0", false},
        {"size 0.5", size, "0.5", false},
        {"size 99.99", size, "99.99", true},
        {"position 0", position, "0", true},
        {"position 0.5", position, "0.5", true},
        {"position 100", position, "100", false},
        {"position 3 decimals", position, "1.234", false},
        {"position 05", position, "05", false},
        {"size 1", size, "1", true},
        {"size 100", size, "100", false},
        {"rotate 0", rotate, "0", true},
        {"rotate 359", rotate, "359", true},
        {"rotate 360", rotate, "360", false},
        {"rotate 00", rotate, "00", false},
        {"rotate -1", rotate, "-1", false},
        {"repeat 0", repeat, "0", false},
        {"repeat 1", repeat, "1", true},
        {"repeat 99", repeat, "99", true},
        {"repeat 100", repeat, "100", false},
        {"interval 0", interval, "0", true},
        {"interval 99", interval, "99", true},
        {"interval 100", interval, "100", false},
        {"interval -1", interval, "-1", false},
        {"any text", anyText, "a\nb", true},
    };
    // Values must be streamed in the order and with the types of the columns added above, hence
    // the conversion of the text to QString.
    for (const auto &r : rows)
        QTest::newRow(r.name) << r.pattern << QString::fromUtf8(r.text) << r.ok;
}

void TestConstants::patterns()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(accepts(pattern, text), accepted);
}

void TestConstants::cjkTest_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::newRow("ideograph between latin") << QString::fromUtf8("ab中cd") << true;
    QTest::newRow("latin and digits") << QStringLiteral("abc123") << false;
    QTest::newRow("full-width latin") << QString::fromUtf8("ＡＢＣ") << false;
    // This row and the next two pin both ends of the range: 0x4e00 and 0x9fa5 are found, 0x9fa6 is
    // not.
    QTest::newRow("first ideograph") << QString(QChar(0x4e00)) << true;
    QTest::newRow("last ideograph") << QString(QChar(0x9fa5)) << true;
    QTest::newRow("past the range") << QString(QChar(0x9fa6)) << false;
}

void TestConstants::cjkTest()
{
    QFETCH(QString, text);
    QFETCH(bool, found);
    // The barcode element's test looks for the pattern anywhere in its text.
    QCOMPARE(QRegularExpression(ValidatorPatterns::cjk).match(text).hasMatch(), found);
}

void TestConstants::folders()
{
    // Dialogs append file names to the start folder directly.
    QVERIFY(defaultDocumentsFolder().endsWith(QLatin1Char('/')));
    // Holds only while nothing has changed the two global paths earlier in the process.
    QCOMPARE(g_openFilePath, defaultDocumentsFolder());
    QCOMPARE(g_saveFilePath, defaultDocumentsFolder());

    // Must run before the first setProgramDirectory() call, because it checks the value reported
    // when no directory has been set.
    QCOMPARE(programDirectory(), QCoreApplication::applicationDirPath());
    setProgramDirectory(QStringLiteral("/elsewhere"));
    QCOMPARE(programDirectory(), QStringLiteral("/elsewhere"));
    // A null string drops the override, so the application's own directory is reported again.
    setProgramDirectory(QString());
    QCOMPARE(programDirectory(), QCoreApplication::applicationDirPath());
}

// Creates a QCoreApplication without a GUI, which applicationDirPath() needs.
QTEST_GUILESS_MAIN(TestConstants)
#include "tst_constants.moc"
