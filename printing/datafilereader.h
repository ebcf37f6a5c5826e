#pragma once
// The readers that fill the one data table from a data file. The data manager
// (import dialog, label files) and the print copy call the same readers:
//
//   auto reader = DataFileReader::create(DataFileReader::Kind::Workbook, options);
//   if (reader->open(copy.path())) {          // the file, never changed
//       QStringList sheets = reader->sheetNames();
//       DataTable table;
//       reader->read(0, &table);              // sheet 0 as named columns
//   }
//
// A reader opens one file, lists its sheets (tables), and reads one of them
// as a table of named columns of equal length, one value per record:
//
// | reader    | sheets            | column names              | records           |
// |-----------|-------------------|---------------------------|-------------------|
// | Text      | one, unnamed      | "1", "2", ... by position | every line        |
// | Workbook  | the sheet names   | "1", "2", ... by position | used rows 2 to R  |
// | Sql       | the driver's tables | the driver's field names | every result row |
//
// Every reader treats its file as untrusted: a damaged or hostile file reads
// as what could be read of it (possibly nothing), within bounded memory, and
// open() or read() report false with errorString() when nothing can be read.

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <QVector>

#include <memory>

struct DataTable {
    // Column names in column order, and each column's values, in the same order.
    QStringList names;
    QVector<QStringList> columns;
    int recordCount = 0;

    bool isEmpty() const { return names.isEmpty(); }
    // Column name -> values; of two columns of one name the later one stays.
    QMap<QString, QStringList> toMap() const;
    // Column position (from 0) -> values.
    QMap<int, QStringList> byPosition() const;
};

struct DataReadOptions {
    // The separator of a text file: plain text, case-sensitive; empty reads
    // each line as one field.
    QString separator = QStringLiteral(",");
    // The most columns a workbook sheet gives, counted from the used range's
    // first column; 0 for no limit.
    int maxColumns = 0;
    // The most table cells (records x columns) a read may fill, so a sheet
    // whose few cells lie far apart cannot make millions of empty ones; the
    // rows beyond are not read.
    qint64 maxTableCells = 8 * 1000 * 1000;
    // The longest text line read; the rest of a longer line is skipped, so
    // a file without line ends cannot take memory by the gigabyte.
    qint64 maxLineBytes = 16 * 1024 * 1024;
    // For the Sql reader: the Qt SQL driver and the connection string, %1
    // being the file's path in native separators.
    QString sqlDriver = QStringLiteral("QODBC");
    QString connectionString;
};

class DataFileReader
{
public:
    enum class Kind { Text, Workbook, Sql };

    static std::unique_ptr<DataFileReader> create(Kind kind, const DataReadOptions &options = DataReadOptions());

    virtual ~DataFileReader() = default;

    // Opens the file for reading; false when it is not a file of this kind.
    virtual bool open(const QString &path) = 0;
    // The sheets or tables in file order; a text file has one, named "".
    virtual QStringList sheetNames() const = 0;
    // Reads sheet number index (from 0) into table, replacing what it held.
    // False, leaving table empty, when the sheet cannot be read at all.
    virtual bool read(int index, DataTable *table) = 0;

    // Why the last open() or read() failed or stopped short; empty otherwise.
    QString errorString() const { return m_error; }

    explicit DataFileReader(const DataReadOptions &options)
        : m_options(options)
    {
    }

protected:
    DataReadOptions m_options;
    QString m_error;
};

// The temporary copy a data file is read from, so that the user's own file is
// opened only for one plain copy and never changed, locked or removed. It
// lives in the temporary folder, keeps the file's suffix (drivers go by it)
// and is removed when this object goes.
class TemporaryDataCopy
{
public:
    explicit TemporaryDataCopy(const QString &source);
    // False when the file could not be copied: then nothing is read.
    bool isValid() const { return m_valid; }
    QString path() const { return m_file.fileName(); }

private:
    QTemporaryFile m_file;
    bool m_valid = false;
};
