// The data-file readers on real files: delimited text, workbooks made by
// openpyxl and xlwt and one laid out as a spreadsheet program writes it,
// damaged and hostile workbooks, SQL tables over QSQLITE and over a real
// unixODBC driver, and the temporary copy they read from.

#include <QtTest>

#include "platform/celltext.h"
#include "printing/datafilereader.h"

#include <QCryptographicHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextCodec>

namespace {
// The folder is compiled in, so the fixtures are found from whatever directory the test is started
// in.
QString fixture(const QString &name)
{
    return QStringLiteral(TESTS_SOURCE_DIR "/printing/fixtures/") + name;
}

// Reads sheet index of a file with a fresh reader; the table is empty when
// open or read fails.
DataTable readFile(DataFileReader::Kind kind, const QString &path, int index = 0,
                   const DataReadOptions &options = DataReadOptions(), QString *error = nullptr,
                   QStringList *sheets = nullptr)
{
    auto reader = DataFileReader::create(kind, options);
    DataTable table;
    if (reader->open(path)) {
        if (sheets)
            *sheets = reader->sheetNames();
        reader->read(index, &table);
    }
    // The message is taken after a successful read too: a reader that stops at a limit keeps what
    // it has and explains itself here. The caller's string is overwritten, so one variable can
    // serve several reads.
    if (error)
        *error = reader->errorString();
    return table;
}

// Returns an empty path when the file cannot be opened or is written short. Opening for writing
// empties an existing file, so data rows can reuse one name, and the QFile closes on return, so
// the bytes are on disk before a reader opens the path.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

using Columns = QVector<QStringList>;
}

// A slot ending in _data fills a table of cases and the slot of the same name runs once for each
// row. The reading tests mostly go through readFile(), which makes a new reader each time, so no
// reader state passes between cases. The folder m_dir is shared by all slots and goes when the
// object does, so files made by different tests need different names.
class TestDataFileReader : public QObject
{
    Q_OBJECT
private slots:
    void textTable_data();
    void textTable();
    void textLinesJudgedByThemselves();
    void textTableCellsBounded();

    void cellKinds_data();
    void cellKinds();
    void sheetsOfAWorkbook_data();
    void sheetsOfAWorkbook();
    void date1904();
    void realWritersReadAlike_data();
    void realWritersReadAlike();
    void columnLimit();
    void partsBeyondOneBuffer();
    void hostileWorkbooks_data();
    void hostileWorkbooks();
    void farApartCellsBounded();
    void damagedXls_data();
    void damagedXls();
    void numberTexts_data();
    void numberTexts();

    void sqlTables();
    void realOdbcDriver();

    void temporaryCopy();

private:
    QTemporaryDir m_dir;
};

// Expected values are listed by column, not by line: columns[c][r] is field c of line r. The first
// line is an ordinary record here, unlike a worksheet's header row, but it fixes how many columns
// there are. Names are the column numbers as text.
void TestDataFileReader::textTable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<Columns>("columns");

    // The line "3" has one field, so the second column is filled with an empty text and both
    // columns keep three entries.
    QTest::newRow("fewer fields give empty texts")
        << QByteArray("a,b\n1,2\n3\n") << "," << QStringList{"1", "2"}
        << Columns{{"a", "1", "3"}, {"b", "2", ""}};
    QTest::newRow("extra fields are dropped")
        << QByteArray("a,b\n1,2,3,4\n") << "," << QStringList{"1", "2"} << Columns{{"a", "1"}, {"b", "2"}};
    // Trimming works on the whole line, not on its fields: "  a ,b" becomes "a ,b", so the first
    // field keeps its inner space as "a ". The blank line is a record of empty texts, but the line
    // end closing the file adds none.
    QTest::newRow("empty lines count, ends trimmed, CRLF")
        << QByteArray("  a ,b\r\n\r\n x,y \r\n") << "," << QStringList{"1", "2"}
        << Columns{{"a ", "", "x"}, {"b", "", "y"}};
    QTest::newRow("tab") << QByteArray("a\tb,c\n") << "\t" << QStringList{"1", "2"} << Columns{{"a"}, {"b,c"}};
    QTest::newRow("semicolon, empty fields kept")
        << QByteArray("a;;c\n") << ";" << QStringList{"1", "2", "3"} << Columns{{"a"}, {""}, {"c"}};
    // Quotation marks are ordinary characters, so the comma between them still splits and the
    // marks stay in the fields.
    QTest::newRow("no quoting rules") << QByteArray("\"a,b\",c\n") << "," << QStringList{"1", "2", "3"}
                                      << Columns{{"\"a"}, {"b\""}, {"c"}};
    QTest::newRow("case-sensitive separator")
        << QByteArray("aXbxc\n") << "x" << QStringList{"1", "2"} << Columns{{"aXb"}, {"c"}};
    QTest::newRow("empty separator: one field per line")
        << QByteArray("a,b\n") << "" << QStringList{"1"} << Columns{{"a,b"}};
    // The mark's three bytes must not end up in the first cell. In the literal, a hex escape takes
    // in every hex digit that follows, so the letter after \xBF must not be one of a to f.
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBFx,y\n") << "," << QStringList{"1", "2"}
                                     << Columns{{"x"}, {"y"}};
    QTest::newRow("no lines") << QByteArray() << "," << QStringList() << Columns();
    // Twelve columns are needed to show the difference between number order and text order;
    // textTable() makes an extra check for this row.
    QTest::newRow("twelve columns sort as text")
        << QByteArray("1,2,3,4,5,6,7,8,9,10,11,12\n") << ","
        << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}
        << Columns{{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}, {"8"}, {"9"}, {"10"}, {"11"}, {"12"}};
}

void TestDataFileReader::textTable()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, separator);
    QFETCH(QStringList, names);
    QFETCH(Columns, columns);

    DataReadOptions options;
    options.separator = separator;
    const DataTable table = readFile(DataFileReader::Kind::Text, writeFile(m_dir, "t.txt", bytes), 0, options);
    QCOMPARE(table.names, names);
    QCOMPARE(table.columns, columns);
    // With no columns there is no first column to measure, and first() on an empty list is not
    // allowed.
    QCOMPARE(table.recordCount, columns.isEmpty() ? 0 : columns.first().size());
    // The names list keeps the column order, but toMap() sorts its keys as text, so "10", "11" and
    // "12" come before "2". Code that walks the map must expect this.
    if (names.size() == 12)
        QCOMPARE(table.toMap().keys(), (QStringList{"1", "10", "11", "12", "2", "3", "4", "5", "6", "7", "8", "9"}));
}

// The middle line is GBK and the lines around it are UTF-8. One encoding chosen for the whole file
// would garble at least one of them, so the decision has to be made line by line.
void TestDataFileReader::textLinesJudgedByThemselves()
{
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    QVERIFY(gbk);
    QByteArray bytes = QString::fromUtf8("名称,数量\n").toUtf8();
    bytes += gbk->fromUnicode(QString::fromUtf8("苹果,12\n"));
    bytes += QString::fromUtf8("梨,3\n").toUtf8();
    const DataTable table = readFile(DataFileReader::Kind::Text, writeFile(m_dir, "gbk.txt", bytes));
    QCOMPARE(table.columns.value(0), (QStringList{QString::fromUtf8("名称"), QString::fromUtf8("苹果"),
                                                   QString::fromUtf8("梨")}));
    QCOMPARE(table.columns.value(1), (QStringList{QString::fromUtf8("数量"), "12", "3"}));
}

void TestDataFileReader::textTableCellsBounded()
{
    // A first line of 20,000 fields over 1,000 lines would be 20 million
    // cells: the reader stops at its cell budget and says so.
    QByteArray bytes = QByteArray(19999, ',') + '\n';
    for (int i = 0; i < 1000; ++i)
        bytes += "x\n";
    DataReadOptions options;
    // The first line's 19,999 commas make 20,000 fields, and 200,000 / 20,000 leaves room for 10
    // records: that line and nine of the "x" lines.
    options.maxTableCells = 200000;
    QString error;
    const DataTable table =
        readFile(DataFileReader::Kind::Text, writeFile(m_dir, "wide.txt", bytes), 0, options, &error);
    QCOMPARE(table.names.size(), 20000);
    QCOMPARE(table.recordCount, 10);
    QCOMPARE(table.columns.first().size(), 10);
    // Stopping at the budget keeps the records read so far, yet still leaves a message, so a
    // shortened table can be told from a whole one.
    QVERIFY(!error.isEmpty());

    // A line without end is cut at the line limit; the next line reads whole.
    options = DataReadOptions();
    // The first line is 5,000 letters and ",x"; only its first 1,000 bytes are kept.
    options.maxLineBytes = 1000;
    const DataTable cut = readFile(DataFileReader::Kind::Text,
                                   writeFile(m_dir, "long.txt", QByteArray(5000, 'a') + ",x\nb,c\n"), 0, options, &error);
    // Two records: the rest of the cut line is skipped, not taken as a further line.
    QCOMPARE(cut.recordCount, 2);
    QCOMPARE(cut.columns.value(0).value(0).size(), 1000);
    // The cut line decides the columns: one, as its comma was cut off.
    QCOMPARE(cut.columns.size(), 1);
    // "b,c" has two fields, but with one column only "b" is kept.
    QCOMPARE(cut.columns.value(0).value(1), QStringLiteral("b"));
    QVERIFY(!error.isEmpty());
}

// Each row names a record by its text in the first column and gives the text expected beside it,
// so the order here need not follow the worksheet.
void TestDataFileReader::cellKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");

    QTest::newRow("shared string") << "shared" << "shared";
    QTest::newRow("rich text runs") << "rich" << "rich text";
    QTest::newRow("phonetic guide left out") << "phonetic" << QString::fromUtf8("東京");
    QTest::newRow("escaped character") << "escaped" << "line\rbreak";
    QTest::newRow("inline string") << "inline" << "inline";
    QTest::newRow("integer in full") << "integer" << "1000000";
    QTest::newRow("negative") << "negative" << "-42";
    // Fifteen significant digits drop the rounding noise of a binary double, which shows up from
    // the sixteenth or seventeenth digit on.
    QTest::newRow("fraction to 15 digits") << "fraction" << "0.3";
    QTest::newRow("large integer") << "large" << "123456789012";
    QTest::newRow("number format without date") << "decimals" << "2.5";
    QTest::newRow("boolean true") << "true" << "TRUE";
    QTest::newRow("boolean false") << "false" << "FALSE";
    QTest::newRow("formula's cached number") << "formula" << "42";
    QTest::newRow("formula's cached text") << "formula text" << "ab";
    QTest::newRow("error value") << "error" << "#DIV/0!";
    QTest::newRow("built-in date") << "date" << "2024-05-07";
    QTest::newRow("custom date and time") << "datetime" << "2024-05-07T13:45:00";
    QTest::newRow("built-in time") << "time" << "13:45:00";
    // Letters such as d, m and y mark a date format only outside quotes; inside them they are
    // literal text, so the cell stays the number 7.
    QTest::newRow("quoted letters are no date") << "quoted" << "7";
    // The 1900 date system counts a 29 February 1900 that never existed as serial 60. Serials
    // before it therefore need a base one day off from later ones: 59 is 1900-02-28 and 61 is
    // 1900-03-01.
    QTest::newRow("before the 1900 leap-year bug") << "early" << "1900-02-28";
    QTest::newRow("styled but empty") << "empty" << "";
    // A cell pointing past the shared strings reads as empty and does not make the sheet fail.
    QTest::newRow("shared-string index out of range") << "bad index" << "";
}

void TestDataFileReader::cellKinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    // Used range C3:D25: the header row C3 is not a record, column C is "1".
    const DataTable table = readFile(DataFileReader::Kind::Workbook, fixture("spreadsheet.xlsx"));
    QCOMPARE(table.names, (QStringList{"1", "2"}));
    // indexOf() gives -1 for a kind the sheet lacks; the next check then stops with the kind's
    // name before the value is compared.
    const int record = table.columns.value(0).indexOf(kind);
    QVERIFY2(record >= 0, qPrintable(kind));
    QCOMPARE(table.columns.value(1).value(record), text);
}

void TestDataFileReader::sheetsOfAWorkbook_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("records");

    // Rows 4 to 25 below the header give 22 records, one for each row of cellKinds_data(). A kind
    // added to the fixture changes this number too.
    QTest::newRow("kinds") << 0 << true << 2 << 22;
    // The header row still decides the columns, so a sheet can have two names and no records.
    QTest::newRow("header only: columns, no records") << 1 << true << 2 << 0;
    QTest::newRow("empty sheet") << 2 << true << 0 << 0;
    // A chartsheet has no cells but keeps its place in the list, so the indexes for read() match
    // those of sheetNames(). Reading it succeeds with an empty table, whereas index 4, past the
    // last sheet, fails.
    QTest::newRow("chartsheet") << 3 << true << 0 << 0;
    QTest::newRow("no such sheet") << 4 << false << 0 << 0;
}

void TestDataFileReader::sheetsOfAWorkbook()
{
    QFETCH(int, sheet);
    QFETCH(bool, read);
    QFETCH(int, columns);
    QFETCH(int, records);

    auto reader = DataFileReader::create(DataFileReader::Kind::Workbook);
    QVERIFY(reader->open(fixture("spreadsheet.xlsx")));
    QCOMPARE(reader->sheetNames(), (QStringList{"Kinds", "Header only", "Empty", "Chart"}));
    DataTable table;
    QCOMPARE(reader->read(sheet, &table), read);
    QCOMPARE(table.names.size(), columns);
    QCOMPARE(table.recordCount, records);
    // Columns must not be ragged: each is as long as the record count, even when that is 0.
    for (const QStringList &column : qAsConst(table.columns))
        QCOMPARE(column.size(), records);
}

void TestDataFileReader::date1904()
{
    // Starting from the 2024-05-07 of the other date tests, four years are 1,461 days and lead to
    // 2028-05-07; one more day gives the expected date.
    const DataTable table = readFile(DataFileReader::Kind::Workbook, fixture("date1904.xlsx"));
    // The same serial is 1,462 days later in the 1904 system.
    QCOMPARE(table.columns.value(0), QStringList{"2028-05-08"});
}

void TestDataFileReader::realWritersReadAlike_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("openpyxl") << "openpyxl.xlsx";
    QTest::newRow("xlwt") << "xlwt.xls";
}

void TestDataFileReader::realWritersReadAlike()
{
    QFETCH(QString, file);
    QStringList sheets;
    const DataTable stock =
        readFile(DataFileReader::Kind::Workbook, fixture(file), 0, DataReadOptions(), nullptr, &sheets);
    QCOMPARE(sheets, (QStringList{"Stock", "Prices"}));
    QCOMPARE(stock.names, (QStringList{"1", "2", "3", "4"}));
    // The header row is gone and three records remain. Whole numbers carry no decimals, so the 10
    // in the third column stands as "10" beside "0.5" and "2.25".
    QCOMPARE(stock.columns, (Columns{{"apple", "pear", QString::fromUtf8("名单")},
                                     {"12", "1000000", "3"},
                                     {"0.5", "2.25", "10"},
                                     {"2024-05-07", "2001-01-01", "1999-12-31"}}));
    const DataTable prices = readFile(DataFileReader::Kind::Workbook, fixture(file), 1);
    QCOMPARE(prices.columns, (Columns{{"tea"}, {"3.5"}}));
}

void TestDataFileReader::columnLimit()
{
    DataReadOptions options;
    // The limit keeps the leftmost 50 of 60 columns, so the last one kept holds "v50". The default
    // options below let all 60 through.
    options.maxColumns = 50;
    const DataTable table = readFile(DataFileReader::Kind::Workbook, fixture("wide.xlsx"), 0, options);
    QCOMPARE(table.names.size(), 50);
    QCOMPARE(table.columns.last(), QStringList{"v50"});
    const DataTable all = readFile(DataFileReader::Kind::Workbook, fixture("wide.xlsx"));
    QCOMPARE(all.names.size(), 60);
}

void TestDataFileReader::partsBeyondOneBuffer()
{
    // The sheet part inflates to far more than one read of the stream.
    const DataTable table = readFile(DataFileReader::Kind::Workbook, fixture("rows.xlsx"));
    // Count, last record and a middle one are checked together: a row lost or doubled where two
    // buffers meet would shift index 1499 away from "1500".
    QCOMPARE(table.recordCount, 3000);
    QCOMPARE(table.columns.value(0).last(), QStringLiteral("C-3000"));
    QCOMPARE(table.columns.value(1).value(1499), QStringLiteral("1500"));
}

// "opens" tells a file refused outright from one that opens and yields less than it claims.
// "reported" says whether a message is expected, which can be so even when the read succeeds.
void TestDataFileReader::hostileWorkbooks_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<Columns>("columns");
    QTest::addColumn<bool>("reported");

    QTest::newRow("truncated zip") << "truncated.xlsx" << false << Columns() << true;
    QTest::newRow("not a workbook") << "notaworkbook.xlsx" << false << Columns() << true;
    // 96 MiB of padding in a 100 KB file: reading stops at the ratio limit
    // and keeps the rows before it.
    QTest::newRow("zip bomb") << "bomb.xlsx" << true << Columns{{"first"}} << true;
    QTest::newRow("huge shared-string index")
        << "hugeindex.xlsx" << true << Columns{{"only", ""}, {"", "only"}} << false;
    // The table follows the cells really present, not the size the sheet claims, so nothing is
    // filled and there is nothing to report.
    QTest::newRow("a million rows claimed, none there") << "phantom.xlsx" << true << Columns() << false;
}

void TestDataFileReader::hostileWorkbooks()
{
    QFETCH(QString, file);
    QFETCH(bool, opens);
    QFETCH(Columns, columns);
    QFETCH(bool, reported);

    auto reader = DataFileReader::create(DataFileReader::Kind::Workbook);
    QCOMPARE(reader->open(fixture(file)), opens);
    DataTable table;
    // When the open is refused the table stays as constructed, which matches the empty columns
    // expected in those rows. Otherwise read() must return true, even where it stopped early; the
    // message alone tells of that.
    if (opens)
        QVERIFY(reader->read(0, &table));
    QCOMPARE(table.columns, columns);
    QCOMPARE(!reader->errorString().isEmpty(), reported);
}

void TestDataFileReader::farApartCellsBounded()
{
    // A1 and XFD1048576 span 17 billion cells; the reader fills no more
    // than its budget, in the first rows, and says so.
    DataReadOptions options;
    options.maxTableCells = 1000000;
    QString error;
    const DataTable table = readFile(DataFileReader::Kind::Workbook, fixture("sparse.xlsx"), 0, options, &error);
    QCOMPARE(table.names.size(), 16384);
    // The product is taken in 64 bits, so a reader that overran its budget would fail the check
    // and not slip through by overflow.
    QVERIFY(qint64(table.recordCount) * table.names.size() <= options.maxTableCells);
    // 1,000,000 / 16,384 is a little over 61: 61 records make 999,424 cells, while 62 would make
    // 1,015,808.
    QCOMPARE(table.recordCount, 61);
    QVERIFY(!error.isEmpty());
    // References beyond a sheet's last row and column are no cells.
    for (const QStringList &column : table.columns)
        QVERIFY(!column.contains(QStringLiteral("beyond")) && !column.contains(QStringLiteral("wide")));
}

// The numbers are bytes kept from the start of xlwt.xls. "half" and "all but the last sector"
// depend on that fixture's length, so a regenerated file needs new numbers.
void TestDataFileReader::damagedXls_data()
{
    QTest::addColumn<int>("keep");
    QTest::newRow("header only") << 512;
    QTest::newRow("half") << 2816;
    QTest::newRow("all but the last sector") << 5120;
}

void TestDataFileReader::damagedXls()
{
    QFETCH(int, keep);
    QFile source(fixture("xlwt.xls"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QString path = writeFile(m_dir, "cut.xls", source.read(keep));
    // Nothing or what is there, and no crash.
    auto reader = DataFileReader::create(DataFileReader::Kind::Workbook);
    DataTable table;
    // Either outcome is accepted, as it depends on where the cut falls. If the file opens, the
    // first sheet may give at most its three real records; if not, there must be a message and no
    // sheet names.
    if (reader->open(path)) {
        reader->read(0, &table);
        QVERIFY(table.recordCount <= 3);
    } else {
        QVERIFY(!reader->errorString().isEmpty());
        QVERIFY(reader->sheetNames().isEmpty());
    }
}

// These cases call CellText directly, without a file, to fix the text form of numbers: plain
// digits where they fit, an exponent of at least two digits for very large or very small values.
void TestDataFileReader::numberTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("million") << 1e6 << "1000000";
    QTest::newRow("negative zero point five") << -0.5 << "-0.5";
    // The sum is stored as about 0.30000000000000004, and at 15 significant digits it becomes
    // "0.3".
    QTest::newRow("float noise") << 0.1 + 0.2 << "0.3";
    QTest::newRow("beyond integers in full") << 1e20 << "1e+20";
    QTest::newRow("tiny") << 1.5e-7 << "1.5e-07";
}

void TestDataFileReader::numberTexts()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(CellText::number(value), text);
}

void TestDataFileReader::sqlTables()
{
    const QString path = m_dir.filePath("stock.sqlite");
    {
        // The connection lives in a block of its own because the QSqlDatabase and the QSqlQuery
        // must both be gone before removeDatabase(); otherwise Qt warns that the connection is
        // still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        // Named as the spreadsheet driver names a sheet: bracketed, it stays
        // one identifier.
        QVERIFY(query.exec("create table \"Sheet 1$\" (Name text, Count integer, Price real)"));
        QVERIFY(query.exec("insert into \"Sheet 1$\" values ('apple', 12, 0.5), ('pear', NULL, 2.25)"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));

    DataReadOptions options;
    options.sqlDriver = QStringLiteral("QSQLITE");
    QStringList sheets;
    const DataTable table = readFile(DataFileReader::Kind::Sql, path, 0, options, nullptr, &sheets);
    QCOMPARE(sheets.value(0), QStringLiteral("Sheet 1$"));
    // SQL tables keep their real column names, where text files and worksheets number their
    // columns.
    QCOMPARE(table.names, (QStringList{"Name", "Count", "Price"}));
    // The NULL count of "pear" comes out as an empty text, so the column still has one entry per
    // record.
    QCOMPARE(table.columns, (Columns{{"apple", "pear"}, {"12", ""}, {"0.5", "2.25"}}));
    QCOMPARE(table.recordCount, 2);
    // No connection is left behind.
    QVERIFY(QSqlDatabase::connectionNames().isEmpty());

    // A file the driver cannot open is reported, not read.
    QString error;
    // The file's path takes the place of %1, so here the connection string is just the path.
    options.connectionString = QStringLiteral("%1");
    // SQLite would create a missing file, but not a missing folder, so it is the absent "missing"
    // folder that makes the open fail.
    readFile(DataFileReader::Kind::Sql, m_dir.filePath("missing/none.sqlite"), 0, options, &error);
    QVERIFY(!error.isEmpty());
}

void TestDataFileReader::realOdbcDriver()
{
    // The spreadsheet ODBC driver's place is taken by SQLite's ODBC driver,
    // registered in a private odbcinst.ini, so the reader goes through Qt's
    // QODBC driver and unixODBC for real.
    const QStringList candidates{"/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so",
                                 "/usr/lib/aarch64-linux-gnu/odbc/libsqlite3odbc.so"};
    QString library;
    for (const QString &candidate : candidates) {
        if (QFileInfo::exists(candidate))
            library = candidate;
    }
    // Both halves are needed, SQLite's ODBC driver and Qt's QODBC plugin; without either the test
    // is skipped, not failed.
    if (library.isEmpty() || !QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
        QSKIP("no SQLite ODBC driver or no QODBC plugin installed");

    QTemporaryDir sysini;
    QFile ini(sysini.filePath("odbcinst.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // The section name is what the connection string below gives in Driver={...}; the two must
    // stay the same.
    ini.write("[Sheet Test Driver]\nDriver=" + library.toUtf8() + "\n");
    ini.close();
    // An empty data source file keeps the user's own out of the test. The temporary QFile closes
    // at the end of the statement, leaving the file in place.
    QFile(sysini.filePath("odbc.ini")).open(QIODevice::WriteOnly);
    // Both variables must be set before the reader connects, since unixODBC finds its files
    // through them. They stay set for the rest of the process, although the folder goes when this
    // test returns.
    qputenv("ODBCSYSINI", QFile::encodeName(sysini.path()));
    qputenv("ODBCINI", QFile::encodeName(sysini.filePath("odbc.ini")));

    const QString path = m_dir.filePath("odbc.sqlite");
    {
        // The table is made through QSQLITE, so a failure further down points at the ODBC path and
        // not at the fixture. The block ends the connection before it is removed, as in
        // sqlTables().
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("odbcfixture"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec("create table Labels (Code text, Qty integer)"));
        QVERIFY(query.exec("insert into Labels values ('A-1', 5), ('B-2', 7)"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("odbcfixture"));

    DataReadOptions options;
    options.sqlDriver = QStringLiteral("QODBC");
    options.connectionString = QStringLiteral("Driver={Sheet Test Driver};Database=%1;");
    QString error;
    QStringList sheets;
    const DataTable table = readFile(DataFileReader::Kind::Sql, path, 0, options, &error, &sheets);
    // The reader's message is passed along, so a driver that fails to load shows its reason in the
    // test log.
    QVERIFY2(sheets.contains(QStringLiteral("Labels")), qPrintable(error));
    QCOMPARE(table.names, (QStringList{"Code", "Qty"}));
    QCOMPARE(table.columns, (Columns{{"A-1", "B-2"}, {"5", "7"}}));

    // The import's own connection string names a driver that is not
    // installed: the driver manager's refusal is reported and nothing read.
    options.connectionString = QStringLiteral("Driver={Microsoft Excel Driver (*.xls)};Readonly=1;Dbq=%1;");
    const DataTable none = readFile(DataFileReader::Kind::Sql, fixture("spreadsheet.xlsx"), 0, options, &error);
    QVERIFY(none.isEmpty());
    // The message has to carry the driver manager's own words, including the name of the driver it
    // could not find, so the user can tell what is not installed.
    QVERIFY2(error.contains(QStringLiteral("Microsoft Excel Driver")), qPrintable(error));
}

void TestDataFileReader::temporaryCopy()
{
    const QString source = writeFile(m_dir, "stock.data.xlsx", "PK payload");
    const QByteArray before = QCryptographicHash::hash("PK payload", QCryptographicHash::Sha256);
    QString copyPath;
    {
        // The block sets the copy's lifetime: its file must exist inside and be gone after it. The
        // QFile is declared after the copy and so is closed before the copy removes its file.
        TemporaryDataCopy copy(source);
        QVERIFY(copy.isValid());
        copyPath = copy.path();
        // The last suffix is kept although the name has two dots.
        QVERIFY(copyPath.endsWith(QStringLiteral(".xlsx")));
        QVERIFY(!copyPath.startsWith(m_dir.path()));
        QFile file(copyPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("PK payload"));
    }
    QVERIFY(!QFileInfo::exists(copyPath));
    QFile original(source);
    QVERIFY(original.open(QIODevice::ReadOnly));
    // The source must come through byte for byte, and the next check shows that no second file was
    // left beside it.
    QCOMPARE(QCryptographicHash::hash(original.readAll(), QCryptographicHash::Sha256), before);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files).filter("stock.data").size(), 1);

    // A missing source and a folder in place of a file both give an invalid copy, so callers have
    // to ask isValid() before using path().
    QVERIFY(!TemporaryDataCopy(m_dir.filePath("missing.xlsx")).isValid());
    QVERIFY(!TemporaryDataCopy(m_dir.path()).isValid());
}

// Runs with a QCoreApplication and needs no display, so the readers under test must not depend on
// widgets.
QTEST_GUILESS_MAIN(TestDataFileReader)
#include "tst_datafilereader.moc"
