#pragma once
// The one table of variable data of the whole program: the columns of an
// imported spreadsheet or text file with their values, one value per record,
// and the current record. Elements with a data source (text, picture, barcode,
// 2-D code) get a copy of the table and show the value of their bound column at
// the current record. The manager reads data files through the readers of
// printing/datafilereader.h, steps through the records and publishes the
// preview model, the data file's path and the worksheet names.

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include "printing/tablemodel.h"

class BaseItem;
struct DataTable;

class DataManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString datapath READ getDatapath WRITE setDatapath)

public:
    explicit DataManager(QObject *parent = nullptr);
    ~DataManager() override;

    // What getCurrentText answers while no table is loaded.
    static QString noDatabaseText() { return QStringLiteral("no databse!"); }
    // The ODBC connection string of an import; %1 is the file's path.
    static QString importConnectionString()
    {
        return QStringLiteral("Driver={Microsoft Excel Driver (*.xls)};Readonly=1;Dbq=%1;");
    }
    // An xlsx sheet gives at most this many columns to the table.
    static constexpr int kMaxWorkbookColumns = 50;

    // The SQL driver and connection string an import tries first (%1 the
    // file's path): the spreadsheet ODBC driver, unless a deployment or a
    // test names another.
    void setImportConnection(const QString &driver, const QString &connectionString)
    {
        m_importDriver = driver;
        m_importConnection = connectionString;
    }

    QString getDatapath() const { return datapath; }
    QString spliter() const { return m_spliter; }
    int currentRecord() const { return m_currentRecord; }
    int recordCount() const { return m_recordCount; }
    QMap<QString, QStringList> tableData() const { return m_tableData; }

    // The preview model of the current table; replaced by every load.
    TableModel *m_model = nullptr;

signals:
    // The path of the data file just chosen or loaded, or tr("No") after the
    // data was deleted.
    void datapathChanged(const QString &path);
    void modelSignal(TableModel *model);
    // 1 enables the record-navigation commands, 0 greys them out.
    void buttonAsh(int on);
    // The worksheet names of the workbook just read; empty after deleting.
    void excelPages(const QStringList &pages);
    // A data file that could not be read, in words for the user; the import
    // dialog shows it beside the path.
    void readFailed(const QString &message);

public slots:
    void firstRecord();
    void nextRecord();
    void previousRecord();
    void lastRecord();

    // The import dialog's Confirm: binds the current label to the table when
    // a data file is named, and switches the record navigation on or off.
    void insertPath();
    // Gives every data element of the current label the table.
    void insertItemData();
    // Reads the named data file again and shows the current record in the
    // current label's bound elements. Does nothing while no file is named.
    void refreshData();
    // Loads the data file a label names and binds it.
    void loadDatabase(const QString &path);
    // Drops the loaded data; bound elements show "no database!".
    void deleteData();

    // Hands the table and its column names to one element. False, leaving the
    // element alone, when no table is loaded or the element has no data source.
    bool setItemDatabase(BaseItem *element);
    // The column's value at the current record; "" for a column the table
    // lacks or a record beyond the column's values; noDatabaseText() while no
    // table is loaded.
    QString getCurrentText(const QString &column) const;
    QStringList getTabelname() const { return m_colunm_name; }
    // Position of the name among the column names; -1 when it is none.
    int columnNameToIndex(const QString &column) const { return m_colunm_name.indexOf(column); }

    // Reads a workbook (first sheet) or, for a name ending in "txt", a text
    // file. A path with no file behind it changes nothing.
    void setDatapath(const QString &path);
    // Reads a delimited text file with the current separator.
    void setTxtpath(const QString &path);
    // Reads worksheet number index (from 0) of the workbook read last.
    void pagination(int index);
    void cleanDatasource();
    // "0" is a comma, "1" a tab; any other text is the separator itself.
    void setSpliter(const QString &separator);
    // The import dialog's Select File for a workbook and for a text file.
    void opendatapath();
    void opentxtpath();
    // Opens the file picked last with the desktop's program for it.
    void openFile();
    // Reads the first worksheet of a workbook through the workbook reader.
    void loadXlsxSheet(const QString &path);

protected:
    // Filled by the data-file readers; every column holds one value per record.
    QMap<QString, QStringList> m_tableData;
    // The keys of m_tableData in the map's (text) order.
    QStringList m_colunm_name;
    // Counted from 1.
    int m_currentRecord = 1;
    // The number of records plus one; 0 before the first load.
    int m_recordCount = 0;

private:
    enum class Step { First, Next, Previous, Last };
    void stepRecord(Step step);
    // Puts a table read from a file in place and publishes a new model.
    void takeTable(const DataTable &table);
    void publishModel();
    // Reads one sheet of the workbook at path (the user's file); false when it
    // cannot be read. A sheet read just before from the unchanged file is
    // taken again without reading.
    bool readWorkbookSheet(const QString &path, int index, QStringList *sheetNames);
    // The open-file chooser of the import dialog; "" when cancelled.
    QString chooseDataFile(const QString &filter);
    // Keeps the current record between 1 and the last record.
    void clampCurrentRecord();
    // The elements on the paper of the current scene, in child order.
    static QList<BaseItem *> currentPaperElements();
    static bool hasDataSource(const BaseItem *element);
    static bool isBoundToColumn(const BaseItem *element);
    static QString lastDotPiece(const QString &path);

    QString m_importDriver = QStringLiteral("QODBC");
    QString m_importConnection = importConnectionString();
    QString m_spliter = QStringLiteral(",");
    QString datapath;
    QString m_chosenPath;
    QMap<int, QStringList> m_columnValues;

    // The last workbook sheet read, so that the worksheet list's immediate
    // re-read of sheet 0 after a load costs nothing.
    struct SheetCache {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        int sheet = -1;
        QStringList sheetNames;
        QMap<QString, QStringList> table;
        int recordCount = 0;
    } m_sheetCache;
};
