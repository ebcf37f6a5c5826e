/*
 * Loads a table of named columns from a workbook or text file, hands it to the elements on the
 * current scene's paper and steps a current record, counted from 1, through it. A successful read
 * puts its table in place through takeTable() or from the cached sheet, and publishModel() then
 * swaps the preview model. The global g_databasePath gates navigation and refreshing, which do
 * nothing while it is empty; datapath is the file pagination() goes back to. Reading comes before
 * binding, because elements are handed whatever m_tableData holds at that moment.
 */
#include "printing/datamanager.h"

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "items/baseitem.h"
#include "items/constants.h"
#include "printing/datafilereader.h"
#include "printing/tablemodel.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

// A model exists from the start, so deleteData() can fill m_model without testing it for null.
DataManager::DataManager(QObject *parent)
    : QObject(parent)
    , m_model(new TableModel())
{
}

DataManager::~DataManager()
{
    // The preview model has no parent: it is the manager's.
    delete m_model;
}

// ---- record navigation -------------------------------------------------

void DataManager::firstRecord()
{
    stepRecord(Step::First);
}

void DataManager::nextRecord()
{
    stepRecord(Step::Next);
}

void DataManager::previousRecord()
{
    stepRecord(Step::Previous);
}

void DataManager::lastRecord()
{
    stepRecord(Step::Last);
}

// Moves the current record, then writes its values into the bound elements. Steps stop at the ends
// instead of wrapping: with 3 records, Next on record 3 stays there.
void DataManager::stepRecord(Step step)
{
    if (g_databasePath.isEmpty())
        return;
    // m_recordCount is the number of records plus one, so 3 records are held as 4 and last is 3.
    // Before the first load it is 0, and qMax() gives 1 instead of -1.
    const int last = qMax(1, m_recordCount - 1);
    switch (step) {
    case Step::First:
        m_currentRecord = 1;
        break;
    case Step::Next:
        m_currentRecord = qMin(m_currentRecord + 1, last);
        break;
    case Step::Previous:
        m_currentRecord = qMax(m_currentRecord - 1, 1);
        break;
    case Step::Last:
        m_currentRecord = last;
        break;
    }
    // Previous tests the lower end only, so a record beyond the end is brought back here: from 9
    // with 3 records it becomes 8, then 3.
    clampCurrentRecord();

    const int index = m_currentRecord - 1;
    for (BaseItem *element : currentPaperElements()) {
        if (!isBoundToColumn(element))
            continue;
        if (m_tableData.isEmpty())
            return;
        // A picture bound to a column has no text to show the value in.
        if (element->metaObject()->indexOfProperty("text") < 0)
            continue;
        // value() gives an empty list for a column the table lacks, so the size check below leaves
        // that element's text alone, as it does when the column ends before the current record.
        const QStringList values = m_tableData.value(element->property("currentdata").toString());
        if (index < values.size())
            element->setProperty("text", QStringList(values.at(index)));
    }
    if (g_currentScene)
        g_currentScene->update();
}

// ---- binding -----------------------------------------------------------

void DataManager::insertPath()
{
    if (g_databasePath.isEmpty()) {
        emit buttonAsh(0);
        return;
    }
    insertItemData();
    emit buttonAsh(1);
}

void DataManager::insertItemData()
{
    for (BaseItem *element : currentPaperElements()) {
        // Elements that can carry data get the table whether or not they are bound to a column.
        // Unlike setItemDatabase(), this hands over an empty table too.
        if (!hasDataSource(element))
            continue;
        element->setDatabaseValues(m_tableData);
        element->setDatabaseColumns(m_colunm_name);
    }
    if (g_currentScene)
        g_currentScene->update();
}

void DataManager::refreshData()
{
    if (g_databasePath.isEmpty())
        return;

    setDatapath(g_databasePath);

    // Clamped before the elements are handed the table, which already shows
    // them the current record: a record past the end would first blank their
    // texts.
    clampCurrentRecord();
    const QList<BaseItem *> elements = currentPaperElements();
    for (BaseItem *element : elements)
        setItemDatabase(element);

    if (m_tableData.isEmpty())
        return;

    // An element whose column lacks the current record keeps its text; the
    // other elements are still brought up to date.
    const int index = m_currentRecord - 1;
    for (BaseItem *element : elements) {
        if (!isBoundToColumn(element) || element->metaObject()->indexOfProperty("text") < 0)
            continue;
        const QStringList values = m_tableData.value(element->property("currentdata").toString());
        if (index < values.size())
            element->setProperty("text", QStringList(values.at(index)));
    }
    if (g_currentScene)
        g_currentScene->update();
}

void DataManager::loadDatabase(const QString &path)
{
    if (path.isEmpty())
        return;
    // Set before the read, so slots that run on the signals of the read already see the new path.
    g_databasePath = path;
    setDatapath(path);
    emit datapathChanged(path);
    insertItemData();
    emit buttonAsh(1);
}

void DataManager::deleteData()
{
    // Sent before the test below, so navigation is greyed out even when no file was in use.
    emit buttonAsh(0);
    qDebug() << "g_databasePath" << g_databasePath;
    if (g_databasePath.isEmpty())
        return;

    g_databasePath.clear();
    emit datapathChanged(tr("No"));

    for (BaseItem *element : currentPaperElements()) {
        if (!hasDataSource(element))
            continue;
        element->setDatabaseValues({});
        element->setDatabaseColumns({});
    }
    if (g_currentScene)
        g_currentScene->update();

    m_chosenPath.clear();
    cleanDatasource();
    datapath.clear();
    m_sheetCache = SheetCache();

    // The model is refilled in place here, not replaced as in publishModel(), and its map gets one
    // blank entry instead of none.
    m_model->setData({{QString(), QStringList(QString())}});
    emit modelSignal(m_model);
    emit excelPages({});
}

bool DataManager::setItemDatabase(BaseItem *element)
{
    if (!element || m_tableData.isEmpty() || !hasDataSource(element))
        return false;
    element->setDatabaseValues(m_tableData);
    element->setDatabaseColumns(m_colunm_name);
    return true;
}

QString DataManager::getCurrentText(const QString &column) const
{
    if (m_tableData.isEmpty())
        return noDatabaseText();
    const QStringList values = m_tableData.value(column);
    // Record 3 reads position 2, so a column with only 2 values gives an empty string.
    const int index = m_currentRecord - 1;
    if (index < 0 || index >= values.size())
        return QString();
    return values.at(index);
}

// ---- reading data files ---------------------------------------------------

void DataManager::opendatapath()
{
    // Cancelling leaves m_chosenPath empty, which makes openFile() do nothing, while
    // g_databasePath and the loaded table stay as they were.
    m_chosenPath = chooseDataFile(QStringLiteral("Excel2010(*.xlsx)"));
    if (m_chosenPath.isEmpty())
        return;
    g_databasePath = m_chosenPath;
    setDatapath(m_chosenPath);
    emit datapathChanged(m_chosenPath);
}

void DataManager::opentxtpath()
{
    m_chosenPath = chooseDataFile(QStringLiteral("txt file(*.txt)"));
    if (m_chosenPath.isEmpty())
        return;
    g_databasePath = m_chosenPath;
    setTxtpath(m_chosenPath);
    emit datapathChanged(m_chosenPath);
}

QString DataManager::chooseDataFile(const QString &filter)
{
    const QString start = g_databasePath.isEmpty() ? g_openFilePath : g_databasePath;
    QFileDialog dialog(nullptr, tr("Open Database"), start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    // Paths go on with "/" whatever the chooser wrote.
    return QDir::fromNativeSeparators(dialog.selectedFiles().constFirst());
}

void DataManager::openFile()
{
    if (!m_chosenPath.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(m_chosenPath));
}

void DataManager::setSpliter(const QString &separator)
{
    m_spliter = separator;
    if (m_spliter == QLatin1String("0"))
        m_spliter = QStringLiteral(",");
    else if (m_spliter == QLatin1String("1"))
        m_spliter = QStringLiteral("\t");
}

void DataManager::cleanDatasource()
{
    // Only the table goes. The path and the sheet cache must survive, because pagination() and
    // readWorkbookSheet() clear first and use them afterwards.
    m_colunm_name.clear();
    m_columnValues.clear();
    m_tableData.clear();
}

// The folders are cut off first, so a dot in a folder name does not count: "/v1.2/list.old.txt"
// gives "txt", and "/v1.2/list" gives "".
QString DataManager::lastDotPiece(const QString &path)
{
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

void DataManager::setDatapath(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return;
    if (lastDotPiece(path) == QLatin1String("txt")) {
        setTxtpath(path);
        return;
    }
    cleanDatasource();
    datapath = path;

    // A machine with a spreadsheet ODBC driver reads the workbook through it,
    // with the field names of its header row.
    {
        // The copy and the ODBC reader live in this block, so both are gone before loadXlsxSheet()
        // has a copy of its own made.
        TemporaryDataCopy copy(path);
        if (!copy.isValid()) {
            emit readFailed(tr("The data file could not be read."));
            return;
        }
        DataReadOptions options;
        options.sqlDriver = m_importDriver;
        options.connectionString = m_importConnection;
        auto odbc = DataFileReader::create(DataFileReader::Kind::Sql, options);
        DataTable table;
        if (odbc->open(copy.path()) && odbc->read(0, &table)) {
            // The ODBC table is not cached. Dropping the old entry keeps pagination() from
            // answering with a sheet of an earlier load.
            m_sheetCache = SheetCache();
            takeTable(table);
            // The sheet list comes from the workbook reader, which also reads
            // the sheet chosen next.
            auto workbook = DataFileReader::create(DataFileReader::Kind::Workbook);
            const QStringList sheets = workbook->open(copy.path()) ? workbook->sheetNames() : QStringList();
            m_currentRecord = 1;
            emit excelPages(sheets);
            return;
        }
        // Only logged, because the workbook reader still gets its turn below.
        qDebug() << "ODBC:" << odbc->errorString();
    }
    loadXlsxSheet(path);
}

void DataManager::loadXlsxSheet(const QString &path)
{
    QStringList sheets;
    if (!readWorkbookSheet(path, 0, &sheets)) {
        // An empty preview (published by the failed read) and sheet list, so
        // nothing of an earlier file stays on show beside this one's path.
        emit excelPages({});
        return;
    }
    m_currentRecord = 1;
    emit excelPages(sheets);
}

void DataManager::pagination(int index)
{
    cleanDatasource();
    if (datapath.isEmpty())
        return;
    readWorkbookSheet(datapath, index, nullptr);
    qDebug() << "columns" << m_colunm_name;
    m_currentRecord = 1;
}

// Answers from the cache when path, sheet number, size and modification time all match; otherwise
// it reads a temporary copy and refills the cache. A model is published in every case, after a
// failure an empty one.
bool DataManager::readWorkbookSheet(const QString &path, int index, QStringList *sheetNames)
{
    cleanDatasource();
    const QFileInfo info(path);
    if (m_sheetCache.path == path && m_sheetCache.sheet == index && m_sheetCache.size == info.size()
        && m_sheetCache.modified == info.lastModified()) {
        m_tableData = m_sheetCache.table;
        m_colunm_name = m_tableData.keys();
        m_recordCount = m_sheetCache.recordCount;
        if (sheetNames)
            *sheetNames = m_sheetCache.sheetNames;
        publishModel();
        return true;
    }
    // Emptied before the read, so a failure leaves no entry that could match later.
    m_sheetCache = SheetCache();

    TemporaryDataCopy copy(path);
    DataReadOptions options;
    options.maxColumns = kMaxWorkbookColumns;
    auto reader = DataFileReader::create(DataFileReader::Kind::Workbook, options);
    DataTable table;
    // The order matters: evaluation stops at the first failure, so an invalid copy is not opened
    // and an unopened workbook is not read.
    if (!copy.isValid() || !reader->open(copy.path()) || !reader->read(index, &table)) {
        qDebug() << "workbook:" << path << reader->errorString();
        publishModel();
        // After the model, whose arrival clears the dialog's last message.
        if (!copy.isValid() || reader->sheetNames().isEmpty())
            emit readFailed(tr("The file is not a workbook that can be read."));
        return false;
    }
    if (!reader->errorString().isEmpty())
        qDebug() << "workbook:" << path << reader->errorString();
    takeTable(table);

    // Filled after takeTable(), which sets the table and count stored here, and before
    // loadXlsxSheet() sends excelPages(), so a request for sheet 0 on that signal finds the entry.
    m_sheetCache.path = path;
    m_sheetCache.size = info.size();
    m_sheetCache.modified = info.lastModified();
    m_sheetCache.sheet = index;
    m_sheetCache.sheetNames = reader->sheetNames();
    m_sheetCache.table = m_tableData;
    m_sheetCache.recordCount = m_recordCount;
    if (sheetNames)
        *sheetNames = m_sheetCache.sheetNames;
    return true;
}

void DataManager::setTxtpath(const QString &path)
{
    cleanDatasource();
    datapath = path;
    m_sheetCache = SheetCache();

    TemporaryDataCopy copy(path);
    DataReadOptions options;
    options.separator = m_spliter;
    auto reader = DataFileReader::create(DataFileReader::Kind::Text, options);
    DataTable table;
    // A file that cannot be opened counts as a file without lines.
    const bool opened = copy.isValid() && reader->open(copy.path());
    if (opened)
        reader->read(0, &table);
    // Taken even when the file did not open: the empty table replaces the preview of the earlier
    // file.
    takeTable(table);
    if (!opened)
        emit readFailed(tr("The data file could not be read."));
    qDebug() << "lines" << table.recordCount << "columns" << table.names.size();
    m_currentRecord = 1;
}

void DataManager::takeTable(const DataTable &table)
{
    m_columnValues = table.byPosition();
    m_tableData = table.toMap();
    // QMap sorts its keys, so columns "b" and "a" of a file are listed as "a", "b".
    m_colunm_name = m_tableData.keys();
    m_recordCount = table.recordCount + 1;
    publishModel();
}

void DataManager::publishModel()
{
    TableModel *previous = m_model;
    m_model = new TableModel();
    m_model->setData(m_tableData);
    emit modelSignal(m_model);
    // The views have the new model now; the old one goes once control
    // returns to the event loop, after anything still holding it is done.
    if (previous)
        previous->deleteLater();
}

// ---- helpers -------------------------------------------------------------

void DataManager::clampCurrentRecord()
{
    // qBound() needs a lower limit no greater than the upper one; qMax() ensures that when
    // m_recordCount is 0 or 1.
    const int lastRecord = qMax(1, m_recordCount - 1);
    m_currentRecord = qBound(1, m_currentRecord, lastRecord);
}

QList<BaseItem *> DataManager::currentPaperElements()
{
    QList<BaseItem *> elements;
    if (!g_currentScene || !g_currentScene->paperItem())
        return elements;
    const QList<QGraphicsItem *> children = g_currentScene->paperItem()->childItems();
    for (QGraphicsItem *child : children) {
        // toGraphicsObject() gives null for plain graphics items and qobject_cast passes null on,
        // so they are skipped. Only direct children of the paper are looked at.
        if (auto *element = qobject_cast<BaseItem *>(child->toGraphicsObject()))
            elements.append(element);
    }
    return elements;
}

// Decides by kind alone. A kind left out here is passed over by binding, clearing and navigation
// alike.
bool DataManager::hasDataSource(const BaseItem *element)
{
    switch (element->itemtype()) {
    case BaseItem::Text:
    case BaseItem::Image:
    case BaseItem::Barcode:
    case BaseItem::QRCode:
        return true;
    default:
        return false;
    }
}

// An element without a "datasource" property yields an invalid variant, whose toInt() is 0, and so
// counts as unbound.
bool DataManager::isBoundToColumn(const BaseItem *element)
{
    return hasDataSource(element) && element->property("datasource").toInt() == 1;
}
