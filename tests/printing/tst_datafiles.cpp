// The data manager reading data files: text files, workbooks sheet by sheet,
// files it cannot read, the user's file left as it was, record steps over a
// read table, dropping the data and loading the file a label names.

#include <QtTest>

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/basedatabase.h"
#include "items/constants.h"
#include "printing/datamanager.h"
#include "printing/tablemodel.h"

#include <QCryptographicHash>
#include <QFileDialog>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {
// TESTS_SOURCE_DIR has to expand to a string literal, because QStringLiteral joins it to the
// folder part at compile time.
QString fixture(const QString &name)
{
    return QStringLiteral(TESTS_SOURCE_DIR "/printing/fixtures/") + name;
}

// An element with a data source and a text, known to the manager only by
// its properties, as the content elements are.
class BoundElement : public BaseDatabase
{
    Q_OBJECT
    Q_PROPERTY(QStringList text READ text WRITE setText)
public:
    // Data source 1 binds the element to the named column. The parent paper item owns the element,
    // so the tests never delete one themselves.
    BoundElement(const QString &column, QGraphicsItem *parent)
        : BaseDatabase(parent)
    {
        setItemtype(BaseItem::Text);
        setCurrentdata(column);
        setDatasource(1);
    }
    void paintContent(QPainter *) override {}
    QList<const char *> attributeNames() override { return {}; }
    QSizeF minimumSize() override { return QSizeF(0, 0); }
    QStringList text() const { return m_text; }
    void setText(const QStringList &text) { m_text = text; }

protected:
    // Both overrides go through the same m_text as the property, so a text is seen here whether
    // the manager sets it by property or by virtual call.
    QStringList shownText() const override { return m_text; }
    void showText(const QStringList &text) override { setText(text); }

private:
    // A start value that no data file here holds tells an element nobody touched from one that was
    // given a blank text.
    QStringList m_text{QStringLiteral("unchanged")};
};

// Each field catches a different kind of damage: the hash a changed content, the time a rewrite
// with the same bytes, and the folder listing a copy left behind or a file removed.
struct FileState {
    QByteArray hash;
    QDateTime modified;
    QStringList folder;
    bool operator==(const FileState &o) const
    {
        return hash == o.hash && modified == o.modified && folder == o.folder;
    }
};

// Opens the file for reading only, so taking a snapshot does not itself change what is compared.
// The listing covers the whole folder, so every file a test needs there must exist before the
// first snapshot.
FileState stateOf(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return {QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256), QFileInfo(path).lastModified(),
            QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden | QDir::System)};
}
}

class TestDataFiles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void textFile();
    void separators_data();
    void separators();
    void workbookSheetBySheet_data();
    void workbookSheetBySheet();
    void fiftyColumnsAtMost();
    void sqlDriverFirst();
    void headerOnlySheet();
    void unreadableFiles_data();
    void unreadableFiles();
    void missingFileChangesNothing();
    void userFileLeftAlone();
    void recordSteps_data();
    void recordSteps();
    void deleteWithoutFile();
    void deleteData();
    void loadDatabase();
    void confirm();
    void chooserOpensWorkbook();

private:
    // The new name is free of the fixture's own, so a test can give a file an extension that does
    // not match its content.
    QString copyFixture(const QString &name, const QString &as);
    QString writeText(const QString &name, const QByteArray &bytes);

    // The three objects are made in init() and deleted in cleanup(). Qt Test calls both around
    // each test function and each data row, so no table, element or file passes from one row to
    // the next.
    DataManager *m_manager = nullptr;
    GraphicsScene *m_scene = nullptr;
    QTemporaryDir *m_dir = nullptr;
};

// The globals are pointed at this run's manager and scene, and the path is emptied, since the data
// manager is steered by them as well as by its own calls. The paper comes before the test body
// because every BoundElement needs it as parent.
void TestDataFiles::init()
{
    m_dir = new QTemporaryDir;
    m_manager = new DataManager;
    g_dataManager = m_manager;
    m_scene = new GraphicsScene;
    g_currentScene = m_scene;
    m_scene->createPaper(PaperParams());
    g_databasePath.clear();
}

void TestDataFiles::cleanup()
{
    // The scene goes first and takes the paper and its elements with it while the manager they may
    // refer to is still alive. The global is cleared before the manager is deleted, so it does not
    // point at a dead object.
    delete m_scene;
    g_currentScene = nullptr;
    g_dataManager = nullptr;
    delete m_manager;
    g_databasePath.clear();
    // Deleting the QTemporaryDir also removes the folder with all files written by the test, so it
    // comes after the manager that read them is gone.
    delete m_dir;
}

QString TestDataFiles::copyFixture(const QString &name, const QString &as)
{
    const QString path = m_dir->filePath(as);
    // QFile::copy does not overwrite, so the target name must be new within the test's folder.
    // Working on a copy keeps the fixtures in the source tree out of reach.
    QFile::copy(fixture(name), path);
    return path;
}

QString TestDataFiles::writeText(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    // WriteOnly truncates an existing file, and without the Text flag the bytes reach the disk as
    // given. The QFile destructor flushes and closes it on return, so the caller can pass the path
    // straight to the manager.
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

void TestDataFiles::textFile()
{
    // The last line has one field where the others have two. Column 2 must still have an entry for
    // it, an empty one, so that all columns stay equally long.
    const QString path = writeText("list.txt", "a,b\n1,2\n3\n");
    QSignalSpy models(m_manager, &DataManager::modelSignal);
    QSignalSpy pages(m_manager, &DataManager::excelPages);
    // The separator is set before the path because setting the path reads the file at once. The
    // choice "0" stands for a comma.
    m_manager->setSpliter("0");
    m_manager->setTxtpath(path);

    // The record count is one more than the records: three lines give 4. The first line counts as
    // data here, so the columns are named by their position, "1" and "2".
    QCOMPARE(m_manager->recordCount(), 4);
    QCOMPARE(m_manager->currentRecord(), 1);
    QCOMPARE(m_manager->getTabelname(), (QStringList{"1", "2"}));
    QCOMPARE(m_manager->tableData().value("1"), (QStringList{"a", "1", "3"}));
    QCOMPARE(m_manager->tableData().value("2"), (QStringList{"b", "2", ""}));
    QCOMPARE(m_manager->getDatapath(), path);
    QCOMPARE(models.count(), 1);
    auto *model = models.first().first().value<TableModel *>();
    // The signal carries the manager's own model by pointer, not a second one, so a view given it
    // keeps following the manager.
    QCOMPARE(model, m_manager->m_model);
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->columnCount(), 2);
    // A text file has no sheets, so a successful read of one sends no sheet list.
    QCOMPARE(pages.count(), 0);
    // Names are turned into zero-based indexes, so column "2" has index 1, and an unknown name
    // gives -1.
    QCOMPARE(m_manager->columnNameToIndex("2"), 1);
    QCOMPARE(m_manager->columnNameToIndex("Name"), -1);
}

void TestDataFiles::separators_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("first");
    // The line a,b;c<tab>d holds all three separators. Splitting at one must leave the other two
    // inside the fields, and this gives two fields in each row.
    QTest::newRow("0 is a comma") << "0" << QStringList{"a", "b;c\td"};
    QTest::newRow("1 is a tab") << "1" << QStringList{"a,b;c", "d"};
    QTest::newRow("user-defined semicolon") << ";" << QStringList{"a,b", "c\td"};
}

void TestDataFiles::separators()
{
    QFETCH(QString, choice);
    QFETCH(QStringList, first);
    m_manager->setSpliter(choice);
    // With the .txt extension setDatapath also reads the file as text, so the separator applies
    // here just as it does with setTxtpath.
    m_manager->setDatapath(writeText("sep.txt", "a,b;c\td\n"));
    QCOMPARE(m_manager->getTabelname().size(), first.size());
    // Columns are numbered from 1 while the expected list starts at 0. The file has one line, so
    // each column holds exactly one value.
    for (int i = 0; i < first.size(); ++i)
        QCOMPARE(m_manager->tableData().value(QString::number(i + 1)), QStringList{first.at(i)});
}

void TestDataFiles::workbookSheetBySheet_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("xlsx through the xlsx reader") << "openpyxl.xlsx";
    QTest::newRow("xls through FreeXL") << "xlwt.xls";
}

// Both readers must give the same result for the same two sheets, so one set of expectations
// serves both rows. Opening the file loads the first sheet and sends the sheet names once.
void TestDataFiles::workbookSheetBySheet()
{
    QFETCH(QString, file);
    const QString path = copyFixture(file, QFileInfo(file).fileName());
    QSignalSpy pages(m_manager, &DataManager::excelPages);
    QSignalSpy failures(m_manager, &DataManager::readFailed);
    m_manager->setDatapath(path);

    QCOMPARE(pages.count(), 1);
    QCOMPARE(pages.first().first().toStringList(), (QStringList{"Stock", "Prices"}));
    QCOMPARE(failures.count(), 0);
    QCOMPARE(m_manager->getTabelname(), (QStringList{"1", "2", "3", "4"}));
    // The first sheet has three rows, so the count is 4. That the sheet also has four columns is a
    // coincidence.
    QCOMPARE(m_manager->recordCount(), 4);
    QCOMPARE(m_manager->tableData().value("1"), (QStringList{"apple", "pear", QString::fromUtf8("名单")}));
    // Date cells arrive as year-month-day text, not as the serial numbers a workbook stores.
    QCOMPARE(m_manager->tableData().value("4"), (QStringList{"2024-05-07", "2001-01-01", "1999-12-31"}));

    // Moving to record 2 first makes the later check mean something: turning to another sheet has
    // to bring the current record back to 1.
    m_manager->nextRecord();
    // Sheets are counted from zero in the order of the list sent, so 1 is Prices and 0 is Stock.
    // Its single row gives a record count of 2.
    m_manager->pagination(1);
    QCOMPARE(m_manager->getTabelname(), (QStringList{"1", "2"}));
    QCOMPARE(m_manager->tableData().value("1"), QStringList{"tea"});
    QCOMPARE(m_manager->recordCount(), 2);
    QCOMPARE(m_manager->currentRecord(), 1);
    // The sheet names are not sent again.
    QCOMPARE(pages.count(), 1);
    m_manager->pagination(0);
    // Going back loads Stock again in full. The large number has to come out as plain digits,
    // without an exponent.
    QCOMPARE(m_manager->tableData().value("2"), (QStringList{"12", "1000000", "3"}));
}

void TestDataFiles::fiftyColumnsAtMost()
{
    m_manager->setDatapath(copyFixture("wide.xlsx", "wide.xlsx"));
    const QStringList names = m_manager->getTabelname();
    QCOMPARE(names.size(), 50);
    // The names are sorted as strings, not as numbers: "1", then "10" to "19", then "2". One name
    // and ten more come before it, which puts "2" at index 11.
    QCOMPARE(names.mid(0, 4), (QStringList{"1", "10", "11", "12"}));
    QCOMPARE(names.at(11), QStringLiteral("2"));
    // The limit includes column 50, so its value must be present and in its own place.
    QCOMPARE(m_manager->tableData().value("50"), QStringList{"v50"});
}

void TestDataFiles::sqlDriverFirst()
{
    // A driver that lists the file's tables gives the field names of the
    // first one and every row; QSQLITE stands in for the spreadsheet driver.
    const QString path = m_dir->filePath("stock.db");
    {
        // The handle and the query live in an inner block because Qt wants both gone before
        // removeDatabase() is called. Otherwise it warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec("create table \"Sheet1$\" (Name text, Count integer)"));
        QVERIFY(query.exec("insert into \"Sheet1$\" values ('apple', 12), ('pear', 1000000)"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));

    // The second argument is a pattern for the database name in which %1 is the place of the file
    // path. SQLite takes the bare path, so the pattern has nothing else. It must be set before the
    // path, which starts the read.
    m_manager->setImportConnection(QStringLiteral("QSQLITE"), QStringLiteral("%1"));
    QSignalSpy pages(m_manager, &DataManager::excelPages);
    QSignalSpy failures(m_manager, &DataManager::readFailed);
    m_manager->setDatapath(path);
    // The names come out sorted, so Count stands before Name although the table was created the
    // other way round.
    QCOMPARE(m_manager->getTabelname(), (QStringList{"Count", "Name"}));
    QCOMPARE(m_manager->tableData().value("Name"), (QStringList{"apple", "pear"}));
    QCOMPARE(m_manager->tableData().value("Count"), (QStringList{"12", "1000000"}));
    // Two rows give a record count of 3 but only 2 model rows. The field names are taken as column
    // names and not as a record.
    QCOMPARE(m_manager->recordCount(), 3);
    QCOMPARE(m_manager->m_model->rowCount(), 2);
    // No workbook behind it: an empty sheet list, and nothing to report.
    QCOMPARE(pages.count(), 1);
    QVERIFY(pages.first().first().toStringList().isEmpty());
    QCOMPARE(failures.count(), 0);
    // This looks at all connections of the process, so the manager has to remove the one it
    // opened. It holds only because the fixture connection was removed above.
    QVERIFY(QSqlDatabase::connectionNames().isEmpty());
}

void TestDataFiles::headerOnlySheet()
{
    // The first sheet is checked before turning the page, to show that a table was loaded which
    // the later sheets must replace. value(0) gives an empty string for a missing entry, so the
    // comparison fails instead of crashing.
    m_manager->setDatapath(copyFixture("spreadsheet.xlsx", "stock.xlsx"));
    QCOMPARE(m_manager->tableData().value("2").value(0), QStringLiteral("shared"));
    m_manager->pagination(1);
    // A record count of 1 means no records. The table still has its column there, so asking for a
    // value gives an empty text and not the message for a missing table.
    QCOMPARE(m_manager->recordCount(), 1);
    QCOMPARE(m_manager->getCurrentText("1"), QString());
    m_manager->pagination(3);
    QVERIFY(m_manager->getTabelname().isEmpty());
    // Without any column the answer is this fixed message. The literal is compared letter for
    // letter, so its spelling is part of what callers get.
    QCOMPARE(m_manager->getCurrentText("1"), QStringLiteral("no databse!"));
}

void TestDataFiles::unreadableFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("as");
    QTest::newRow("not a workbook") << "notaworkbook.xlsx" << "list.xlsx";
    QTest::newRow("truncated") << "truncated.xlsx" << "cut.xlsx";
    // The extension test is exact: DATA.TXT is taken for a workbook.
    QTest::newRow("upper-case TXT") << "notaworkbook.xlsx" << "DATA.TXT";
}

void TestDataFiles::unreadableFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, as);
    // A good file is read first, so that the failed read has an old table to clear. The spies are
    // set up after it and count only what the failure sends.
    m_manager->setTxtpath(writeText("before.txt", "x,y\n"));
    QSignalSpy failures(m_manager, &DataManager::readFailed);
    QSignalSpy models(m_manager, &DataManager::modelSignal);
    QSignalSpy pages(m_manager, &DataManager::excelPages);
    m_manager->setDatapath(copyFixture(file, as));
    // The failure is reported exactly once, even if more than one way of reading the file was
    // tried.
    QCOMPARE(failures.count(), 1);
    QVERIFY(m_manager->getTabelname().isEmpty());
    QCOMPARE(m_manager->getCurrentText("1"), QStringLiteral("no databse!"));
    // The preview and the sheet list show nothing of the earlier file.
    QCOMPARE(models.count(), 1);
    QCOMPARE(models.first().first().value<TableModel *>()->rowCount(), 0);
    QCOMPARE(pages.count(), 1);
    QVERIFY(pages.first().first().toStringList().isEmpty());
}

void TestDataFiles::missingFileChangesNothing()
{
    // A file that does not exist is treated differently from one that cannot be read: the loaded
    // table stays and no model is sent. Both extensions are tried because they lead to different
    // readers.
    m_manager->setTxtpath(writeText("kept.txt", "x,y\n"));
    QSignalSpy models(m_manager, &DataManager::modelSignal);
    m_manager->setDatapath(m_dir->filePath("gone.xlsx"));
    m_manager->setDatapath(m_dir->filePath("gone.txt"));
    QCOMPARE(models.count(), 0);
    QCOMPARE(m_manager->getTabelname(), (QStringList{"1", "2"}));
}

void TestDataFiles::userFileLeftAlone()
{
    const QString workbook = copyFixture("openpyxl.xlsx", "stock.xlsx");
    // A file that already bears the old copy's name is neither read nor removed.
    const QString lookalike = writeText("stocktmp.xlsx", "not the data");
    const QString text = writeText("list.txt", "a,b\n");
    // All three files are in place before the first snapshot, since each snapshot lists the folder
    // they share.
    const FileState before = stateOf(workbook);
    const FileState lookalikeBefore = stateOf(lookalike);
    const FileState textBefore = stateOf(text);

    // The calls run through opening, turning a page, refreshing, changing to a text file and
    // dropping the data, so that a step which writes or cleans up beside the file would show in
    // one of the snapshots.
    m_manager->setDatapath(workbook);
    m_manager->pagination(1);
    m_manager->refreshData();
    m_manager->setTxtpath(text);
    m_manager->deleteData();

    QVERIFY(stateOf(workbook) == before);
    QVERIFY(stateOf(lookalike) == lookalikeBefore);
    QVERIFY(stateOf(text) == textBefore);
}

void TestDataFiles::recordSteps_data()
{
    // Each letter is one step: n next, p previous, f first, l last. With three records the steps
    // must stay within 1 to 3, so "nnnn" goes 2, 3, 3, 3.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("record");
    QTest::newRow("next") << "n" << 2;
    QTest::newRow("next past the last stays") << "nnnn" << 3;
    QTest::newRow("previous on the first stays") << "p" << 1;
    QTest::newRow("last") << "l" << 3;
    QTest::newRow("last then first") << "lf" << 1;
    QTest::newRow("last then previous") << "lp" << 2;
}

void TestDataFiles::recordSteps()
{
    QFETCH(QString, steps);
    QFETCH(int, record);
    const QString path = writeText("three.txt", "apple,1\npear,2\nplum,3\n");
    // The path is set by hand because setTxtpath alone does not make the manager count as having a
    // data file, which deleteWithoutFile() relies on.
    g_databasePath = path;
    m_manager->setTxtpath(path);
    // Two elements on different columns show that a step moves the whole label and not just one
    // element.
    auto *first = new BoundElement("1", m_scene->paperItem());
    auto *second = new BoundElement("2", m_scene->paperItem());
    // This first binding gives the elements record 1. The steps afterwards must update the texts
    // without another call to it.
    m_manager->insertItemData();
    QCOMPARE(first->text(), QStringList{"apple"});

    for (const QChar step : steps) {
        switch (step.unicode()) {
        case 'n': m_manager->nextRecord(); break;
        case 'p': m_manager->previousRecord(); break;
        case 'f': m_manager->firstRecord(); break;
        case 'l': m_manager->lastRecord(); break;
        }
    }
    QCOMPARE(m_manager->currentRecord(), record);
    // Records count from 1 and the list from 0, hence record - 1. The second column holds the
    // record's own number, so "lp" ends on record 2 with "pear" and "2".
    QCOMPARE(first->text(), QStringList{QStringList({"apple", "pear", "plum"}).at(record - 1)});
    QCOMPARE(second->text(), QStringList{QString::number(record)});
}

void TestDataFiles::deleteWithoutFile()
{
    m_manager->setTxtpath(writeText("t.txt", "a\n"));
    QSignalSpy ash(m_manager, &DataManager::buttonAsh);
    QSignalSpy paths(m_manager, &DataManager::datapathChanged);
    QSignalSpy models(m_manager, &DataManager::modelSignal);
    QSignalSpy pages(m_manager, &DataManager::excelPages);
    // A table is loaded but g_databasePath is empty, so there is no file to drop. The call answers
    // with buttonAsh(0) and keeps the table.
    m_manager->deleteData();
    QCOMPARE(ash.count(), 1);
    QCOMPARE(ash.first().first().toInt(), 0);
    // Counts are never negative, so a sum of 0 shows that none of the three signals was sent.
    QCOMPARE(paths.count() + models.count() + pages.count(), 0);
    QCOMPARE(m_manager->getTabelname(), QStringList{"1"});
}

void TestDataFiles::deleteData()
{
    const QString path = writeText("t.txt", "a,b\n");
    g_databasePath = path;
    m_manager->setTxtpath(path);
    auto *element = new BoundElement("1", m_scene->paperItem());
    m_manager->insertItemData();
    QCOMPARE(element->text(), QStringList{"a"});

    QSignalSpy paths(m_manager, &DataManager::datapathChanged);
    QSignalSpy models(m_manager, &DataManager::modelSignal);
    QSignalSpy pages(m_manager, &DataManager::excelPages);
    // The pointer is kept from before the call, to show that the model is emptied in place and not
    // replaced.
    TableModel *model = m_manager->m_model;
    m_manager->deleteData();

    QVERIFY(g_databasePath.isEmpty());
    QCOMPARE(paths.count(), 1);
    // The word "No" is sent in place of a path when there is no longer a file.
    QCOMPARE(paths.first().first().toString(), QStringLiteral("No"));
    // The bound element gets its own message, which is a different literal from the one
    // getCurrentText() answers without a table.
    QCOMPARE(element->text(), QStringList{"no database!"});
    QVERIFY(element->databaseValues().isEmpty());
    // The same model, now one column headed 1 with one empty cell.
    QCOMPARE(models.count(), 1);
    QCOMPARE(models.first().first().value<TableModel *>(), model);
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->columnCount(), 1);
    QCOMPARE(model->data(model->index(0, 0)).toString(), QString());
    QCOMPARE(model->headerData(0, Qt::Horizontal).toInt(), 1);
    QCOMPARE(pages.count(), 1);
    QVERIFY(pages.first().first().toStringList().isEmpty());
    QVERIFY(m_manager->getTabelname().isEmpty());
    QVERIFY(m_manager->getDatapath().isEmpty());
}

void TestDataFiles::loadDatabase()
{
    QSignalSpy paths(m_manager, &DataManager::datapathChanged);
    // An empty path is ignored: nothing is announced.
    m_manager->loadDatabase(QString());
    QCOMPARE(paths.count(), 0);

    const QString path = writeText("t.txt", "a,b\nc,d\n");
    // The element exists before the load and is never bound by the test, so its text can only come
    // from loadDatabase() itself.
    auto *element = new BoundElement("2", m_scene->paperItem());
    QSignalSpy ash(m_manager, &DataManager::buttonAsh);
    m_manager->loadDatabase(path);
    QCOMPARE(g_databasePath, path);
    QCOMPARE(paths.count(), 1);
    QCOMPARE(element->text(), QStringList{"b"});
    QCOMPARE(ash.last().first().toInt(), 1);

    // A missing file: the path is stored and announced, the table kept.
    const QString missing = m_dir->filePath("gone.txt");
    // Stepping to record 2 makes a silent reload visible, since reading a file sets the record
    // back to 1. The new element then shows "c", not "a", so both table and record were kept.
    m_manager->nextRecord();
    auto *late = new BoundElement("1", m_scene->paperItem());
    m_manager->loadDatabase(missing);
    QCOMPARE(g_databasePath, missing);
    QCOMPARE(paths.last().first().toString(), missing);
    QCOMPARE(late->text(), QStringList{"c"});
}

void TestDataFiles::confirm()
{
    QSignalSpy ash(m_manager, &DataManager::buttonAsh);
    // With no path set insertPath() only reports 0. The last signal is looked at because the
    // number of signals is not what matters here.
    m_manager->insertPath();
    QCOMPARE(ash.last().first().toInt(), 0);

    const QString path = writeText("t.txt", "a,b\n");
    g_databasePath = path;
    m_manager->setTxtpath(path);
    auto *element = new BoundElement("missing", m_scene->paperItem());
    m_manager->insertPath();
    QCOMPARE(ash.last().first().toInt(), 1);
    // A column the table lacks is rebound to the first column.
    QCOMPARE(element->currentdata(), QStringLiteral("1"));
    QCOMPARE(element->text(), QStringList{"a"});
}

void TestDataFiles::chooserOpensWorkbook()
{
    const QString path = copyFixture("openpyxl.xlsx", "chosen.xlsx");
    g_openFilePath = m_dir->path();
    QString title;
    QStringList filters;
    // opendatapath() blocks in the dialog's own event loop, so the timer has to be started first
    // and fires inside that loop. Capturing by reference is fine because the call returns while
    // the locals still exist.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        dialog->selectFile(path);
        // accept() is protected in QFileDialog but public in QDialog, so the call goes through the
        // base. It is virtual, so the file dialog's own version still runs.
        static_cast<QDialog *>(dialog)->accept();
    });
    QSignalSpy paths(m_manager, &DataManager::datapathChanged);
    m_manager->opendatapath();
    QCOMPARE(title, QStringLiteral("Open Database"));
    QCOMPARE(filters, QStringList{"Excel2010(*.xlsx)"});
    QCOMPARE(g_databasePath, path);
    QCOMPARE(paths.count(), 1);
    // Four columns are those of the first sheet, so choosing the file also loaded it.
    QCOMPARE(m_manager->getTabelname().size(), 4);

    // A cancelled chooser changes nothing.
    QTimer::singleShot(0, this, [] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    // The path and the signal count must be the same as after the first chooser, which shows that
    // cancelling neither clears nor announces anything.
    m_manager->opentxtpath();
    QCOMPARE(g_databasePath, path);
    QCOMPARE(paths.count(), 1);
}

// The application object has to be a QApplication, as the scene and the file dialog need widgets.
// The moc output is included below because classes with Q_OBJECT are declared in this source file.
QTEST_MAIN(TestDataFiles)
#include "tst_datafiles.moc"
