// The data-file readers: delimited text, workbooks (xlsx and xls) and SQL
// tables over a Qt SQL driver (the spreadsheet ODBC driver), and the
// temporary copy they read from.

#include "printing/datafilereader.h"

#include "platform/sheetcells.h"
#include "platform/xlsdocument.h"
#include "platform/xlsxdocument.h"

#include <QAtomicInt>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextCodec>

#include <variant>

// QMap sorts its keys as text, so walking this map gives column "10" before "2"; the order of the
// columns is kept only in names and in byPosition().
QMap<QString, QStringList> DataTable::toMap() const
{
    QMap<QString, QStringList> map;
    // Stops at the shorter of the two lists, so a name without a column, or a column without a
    // name, is left out.
    for (int i = 0; i < names.size() && i < columns.size(); ++i)
        map.insert(names.at(i), columns.at(i));
    return map;
}

// Integer keys sort by number, so the map walks in column order, and columns that share a name
// each keep their own entry.
QMap<int, QStringList> DataTable::byPosition() const
{
    QMap<int, QStringList> map;
    for (int i = 0; i < columns.size(); ++i)
        map.insert(i, columns.at(i));
    return map;
}

namespace {

// Columns of count empty values, filled in place afterwards.
QVector<QStringList> emptyColumns(int columnCount, int valueCount)
{
    QStringList blank;
    blank.reserve(valueCount);
    for (int i = 0; i < valueCount; ++i)
        blank.append(QString());
    // Each column detaches from the blank one on its first write.
    return QVector<QStringList>(columnCount, blank);
}

// A count of 3 gives "1", "2", "3"; a count of 0 gives no names, which DataTable::isEmpty() takes
// as an empty table.
QStringList positionNames(int count)
{
    QStringList names;
    names.reserve(count);
    for (int i = 1; i <= count; ++i)
        names.append(QString::number(i));
    return names;
}

// ---- delimited text ----------------------------------------------------

class TextFileReader : public DataFileReader
{
public:
    using DataFileReader::DataFileReader;

    bool open(const QString &path) override
    {
        m_error.clear();
        // A reader may be opened again: the old file has to be closed before QFile is given
        // another name.
        m_file.close();
        m_file.setFileName(path);
        if (!m_file.open(QIODevice::ReadOnly)) {
            qDebug() << "Can't open the file!";
            m_error = m_file.errorString();
            return false;
        }
        return true;
    }

    QStringList sheetNames() const override { return {QString()}; }

    bool read(int index, DataTable *table) override
    {
        *table = DataTable();
        if (index != 0 || !m_file.isOpen())
            return false;
        // Each read starts from the top, so the same open reader can be read more than once.
        m_file.seek(0);

        QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
        // codecForName() gives null for a codec Qt does not have, hence the check of gbk before
        // the fallback below.
        QTextCodec *gbk = QTextCodec::codecForName("GBK");
        const QString &separator = m_options.separator;
        int columnCount = -1;
        qint64 lineLimit = -1;
        int lineCount = 0;
        bool first = true;
        while (!m_file.atEnd()) {
            QByteArray bytes;
            bool cut = false;
            if (!readBoundedLine(&bytes, &cut))
                break;
            if (cut)
                m_error = QStringLiteral("a line longer than %1 bytes was cut").arg(m_options.maxLineBytes);
            // Each line is judged by itself: a file put together from UTF-8
            // and GBK parts keeps both readable.
            QString line;
            // A fresh state for each line, so one line's invalid bytes do not count against the
            // next. Without a GBK codec the UTF-8 result stands, with replacement characters for
            // the bad bytes.
            QTextCodec::ConverterState state;
            line = utf8->toUnicode(bytes.constData(), bytes.size(), &state);
            if (state.invalidChars > 0 && gbk)
                line = gbk->toUnicode(bytes);
            // trimmed() does not count the byte order mark as white space, so left in place it
            // would become part of the first field.
            if (first && line.startsWith(QChar(0xfeff)))
                line.remove(0, 1);
            // Also takes off the line end, "\n" or "\r\n", which readBoundedLine() leaves on the
            // bytes.
            line = line.trimmed();

            // Empty parts are kept so that later fields stay in their columns: "a,,c" gives three
            // fields. An empty line still gives one empty field and so counts as a record.
            const QStringList fields = separator.isEmpty() ? QStringList{line}
                                                           : line.split(separator, Qt::KeepEmptyParts);
            // The first line fixes the number of columns for the whole file, and with it the line
            // limit: 4 fields under a limit of 8,000,000 cells allow 2,000,000 lines. The first
            // line is also stored as a record, not taken as a heading.
            if (first) {
                first = false;
                columnCount = fields.size();
                table->names = positionNames(columnCount);
                table->columns.resize(columnCount);
                lineLimit = m_options.maxTableCells / std::max(columnCount, 1);
            }
            // Tested before the line is stored, so exactly lineLimit lines are kept. The read
            // still returns true, and errorString() tells that it stopped short.
            if (lineCount >= lineLimit) {
                m_error = QStringLiteral("more than %1 lines of %2 fields; the rest is not read")
                              .arg(lineLimit).arg(columnCount);
                break;
            }
            // Every column gets one value per line, which keeps them equally long. With 3 columns,
            // "a,b" is filled up with an empty third value and "a,b,c,d" loses its "d".
            for (int i = 0; i < columnCount; ++i)
                table->columns[i].append(i < fields.size() ? fields.at(i) : QString());
            ++lineCount;
        }
        table->recordCount = lineCount;
        return true;
    }

private:
    // The next line with its end, at most maxLineBytes of it; the rest of a
    // longer line is read past. False at the end of the file.
    bool readBoundedLine(QByteArray *line, bool *cut)
    {
        // readLine() keeps the last byte for a terminating zero, so a full chunk is 65535 bytes; a
        // longer line takes several passes of the loop.
        char chunk[64 * 1024];
        bool any = false;
        for (;;) {
            const qint64 n = m_file.readLine(chunk, sizeof(chunk));
            // A last line of exactly 65535 bytes without a line end fills one chunk, and only this
            // second call finds the end of the file; any makes that line count.
            if (n <= 0)
                return any;
            any = true;
            // The line end is not counted as content: with a limit of 10, ten bytes and "\n" are
            // not reported as cut, though the "\n" itself finds no room. Once room is 0 the loop
            // goes on reading without storing.
            const qint64 room = m_options.maxLineBytes - line->size();
            const qint64 content = chunk[n - 1] == '\n' ? n - 1 : n;
            if (content > room)
                *cut = true;
            if (room > 0)
                line->append(chunk, int(std::min(n, room)));
            // Shorter than the chunk or ending in a line end: the line is whole.
            if (chunk[n - 1] == '\n' || n < qint64(sizeof(chunk)) - 1)
                return true;
        }
    }

    QFile m_file;
};

// ---- workbooks (xlsx, xls) ---------------------------------------------

class WorkbookFileReader : public DataFileReader
{
public:
    using DataFileReader::DataFileReader;

    bool open(const QString &path) override
    {
        m_error.clear();
        // Drops the workbook of an earlier open(), so a failed open leaves no old sheets to read.
        m_document = std::monostate();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            m_error = file.errorString();
            return false;
        }
        // Told apart by their contents, so a name that lies about the
        // format reads all the same.
        const QByteArray magic = file.read(8);
        file.close();
        // An xlsx file is a zip package, and those begin with "PK". The document is built inside
        // the variant and loaded there, so a successful load returns with it in place.
        if (magic.startsWith("PK")) {
            auto &xlsx = m_document.emplace<XlsxDocument>();
            if (xlsx.load(path))
                return true;
            m_error = xlsx.errorString();
        } else if (magic.startsWith("\xD0\xCF\x11\xE0")) {
            auto &xls = m_document.emplace<XlsDocument>();
            if (xls.load(path))
                return true;
            m_error = xls.errorString();
        } else {
            m_error = QStringLiteral("not a workbook");
        }
        // Only failures get here. The error text is copied before this line because resetting the
        // variant destroys the document that held it.
        m_document = std::monostate();
        return false;
    }

    QStringList sheetNames() const override
    {
        if (auto *xlsx = std::get_if<XlsxDocument>(&m_document))
            return xlsx->sheetNames();
        if (auto *xls = std::get_if<XlsDocument>(&m_document))
            return xls->sheetNames();
        return {};
    }

    bool read(int index, DataTable *table) override
    {
        *table = DataTable();
        SheetCells cells;
        bool read = false;
        if (auto *xlsx = std::get_if<XlsxDocument>(&m_document)) {
            read = xlsx->readSheet(index, &cells);
            // Taken over on success too, so whatever the document reports about a sheet it could
            // read reaches the caller.
            m_error = xlsx->errorString();
        } else if (auto *xls = std::get_if<XlsDocument>(&m_document)) {
            read = xls->readSheet(index, &cells);
            m_error = xls->errorString();
        }
        if (!read)
            return false;

        // The used range's first row holds the field names; the records
        // are the rows below it, over the used range's columns.
        int columnCount = cells.columnCount();
        if (m_options.maxColumns > 0)
            columnCount = std::min(columnCount, m_options.maxColumns);
        // One row less for the field names; an empty sheet gives 0 instead of -1. The 64-bit type
        // also keeps the product below from overflowing.
        qint64 recordCount = std::max(0, cells.rowCount() - 1);
        // With 200 columns and 1,000,000 records, a limit of 8,000,000 cells leaves 40,000
        // records. Testing columnCount first avoids a division by zero.
        if (columnCount > 0 && recordCount * columnCount > m_options.maxTableCells) {
            recordCount = m_options.maxTableCells / columnCount;
            m_error = QStringLiteral("the sheet's cells lie too far apart; only %1 rows are read").arg(recordCount);
        }
        table->names = positionNames(columnCount);
        table->columns = emptyColumns(columnCount, int(recordCount));
        table->recordCount = int(recordCount);
        for (SheetCell &cell : cells.cells) {
            // Row and column are counted from the used range's corner: if it starts at row 2, a
            // cell in row 2 gets record -1, the heading, and is skipped, while row 3 gives record
            // 0. Cells beyond the column or record limit are skipped as well.
            const int record = cell.row - cells.firstRow - 1;
            const int column = cell.column - cells.firstColumn;
            if (record < 0 || record >= recordCount || column >= columnCount)
                continue;
            table->columns[column][record] = std::move(cell.text);
        }
        return true;
    }

private:
    std::variant<std::monostate, XlsxDocument, XlsDocument> m_document;
};

// ---- SQL tables (the spreadsheet ODBC driver) ----------------------------

class SqlTableReader : public DataFileReader
{
public:
    using DataFileReader::DataFileReader;
    ~SqlTableReader() override { close(); }

    bool open(const QString &path) override
    {
        close();
        m_error.clear();
        // Shared by all readers of the process and atomic, so readers created on different threads
        // still get different connection names.
        static QAtomicInt serial;
        // A connection of its own, so no reader replaces another's.
        m_connection = QStringLiteral("designer-data-%1").arg(serial.fetchAndAddRelaxed(1));
        QSqlDatabase db = QSqlDatabase::addDatabase(m_options.sqlDriver, m_connection);
        // Without a connection string the bare path becomes the database name.
        const QString pattern = m_options.connectionString.isEmpty() ? QStringLiteral("%1")
                                                                      : m_options.connectionString;
        db.setDatabaseName(pattern.arg(QDir::toNativeSeparators(path)));
        // After a failure the connection stays registered under m_connection; the next open() or
        // the destructor removes it through close().
        if (!db.open()) {
            m_error = db.lastError().text();
            return false;
        }
        // Includes views and system tables. The index given to read() counts in this list, the one
        // sheetNames() returns.
        m_tables = db.tables(QSql::AllTables);
        if (m_tables.isEmpty()) {
            m_error = QStringLiteral("the driver lists no tables");
            return false;
        }
        return true;
    }

    QStringList sheetNames() const override { return m_tables; }

    bool read(int index, DataTable *table) override
    {
        *table = DataTable();
        if (m_connection.isEmpty() || index < 0 || index >= m_tables.size())
            return false;
        // The false keeps Qt from opening a closed connection again on its own.
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        QSqlQuery query(db);
        // Rows are visited once and in order, so the driver need not keep the ones already passed.
        query.setForwardOnly(true);
        // The table name comes from the file: doubling its closing brackets
        // keeps it one bracketed identifier whatever it holds.
        QString name = m_tables.at(index);
        // A table named a]b is thus queried as [a]]b].
        name.replace(QLatin1String("]"), QLatin1String("]]"));
        if (!query.exec(QStringLiteral("Select * from [%1]").arg(name))) {
            m_error = query.lastError().text();
            return false;
        }
        // The field names come from the result's description, so a table without rows still gives
        // its columns.
        const QSqlRecord record = query.record();
        const int fieldCount = record.count();
        for (int i = 0; i < fieldCount; ++i)
            table->names.append(record.fieldName(i));
        table->columns.resize(fieldCount);
        const qint64 rowLimit = m_options.maxTableCells / std::max(fieldCount, 1);
        int rows = 0;
        while (query.next()) {
            if (rows >= rowLimit) {
                m_error = QStringLiteral("more than %1 rows; the rest is not read").arg(rowLimit);
                break;
            }
            for (int i = 0; i < fieldCount; ++i)
                table->columns[i].append(query.value(i).toString());
            ++rows;
        }
        table->recordCount = rows;
        return true;
    }

private:
    void close()
    {
        if (m_connection.isEmpty())
            return;
        {
            // The inner block ends this handle's life before removeDatabase(), which needs every
            // handle to the connection gone.
            QSqlDatabase db = QSqlDatabase::database(m_connection, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
        // The empty name marks the reader as closed: another close() does nothing and read()
        // returns false.
        m_connection.clear();
        m_tables.clear();
    }

    QString m_connection;
    QStringList m_tables;
};

}

// The reader keeps its own copy of the options, so later changes to the caller's have no effect on
// it.
std::unique_ptr<DataFileReader> DataFileReader::create(Kind kind, const DataReadOptions &options)
{
    switch (kind) {
    case Kind::Text:
        return std::make_unique<TextFileReader>(options);
    case Kind::Workbook:
        return std::make_unique<WorkbookFileReader>(options);
    case Kind::Sql:
        return std::make_unique<SqlTableReader>(options);
    }
    return nullptr;
}

// Every early return leaves m_valid false, so a half-written copy is never reported as valid.
TemporaryDataCopy::TemporaryDataCopy(const QString &source)
{
    // For data.xlsx the template ends in designer-data-XXXXXX.xlsx; Qt replaces the X's with
    // characters that make the name unique.
    const QString suffix = QFileInfo(source).suffix();
    m_file.setFileTemplate(QDir::tempPath() + QStringLiteral("/designer-data-XXXXXX")
                           + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix));
    QFile in(source);
    // The conditions run in order, so the temporary file is created only once the source is known
    // to be a readable file and not a folder.
    if (!QFileInfo(source).isFile() || !in.open(QIODevice::ReadOnly) || !m_file.open())
        return;
    QByteArray chunk;
    while (!in.atEnd()) {
        // Copied in pieces of 1 MiB, so a large file is not held in memory whole.
        chunk = in.read(1 << 20);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return;
        if (m_file.write(chunk) != chunk.size())
            return;
    }
    // Flushing here makes a failed write of the last buffered bytes, as on a full disk, show
    // before the copy is declared valid.
    if (in.error() != QFileDevice::NoError || !m_file.flush())
        return;
    // Closing keeps the file on disk under its name, so a reader can open it by path().
    m_file.close();
    m_valid = true;
}
