// The main window's data commands with the real window: a label that names
// its data file loads it when opened and shows record 1, the record steps
// reach every bound element, the Database command shows the import dialog,
// and the dialog and the data manager are wired to each other.

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "document/iomanager.h"
#include "items/barcodeitem.h"
#include "items/constants.h"
#include "items/qrcodeitem.h"
#include "items/textitem.h"
#include "printing/databasemanagement.h"
#include "printing/datamanager.h"
#include "shell/centertabwidget.h"
#include "shell/centerwidget.h"
#include "shell/footwidget.h"
#include "shell/mainwidget.h"

#include "support/mainwindowfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {
// TESTS_SOURCE_DIR has to be a string literal, since it is joined with the folder name at compile
// time.
QString fixture(const QString &name)
{
    return QStringLiteral(TESTS_SOURCE_DIR "/printing/fixtures/") + name;
}

// Gives the first text of each element on the paper in stacking order, so callers compare the
// whole label with one list. An element without text adds an empty string and keeps its place.
QStringList texts(GraphicsScene *scene)
{
    QStringList shown;
    for (QGraphicsItem *child : scene->paperItem()->childItems()) {
        // toGraphicsObject() gives null for a plain graphics item, and the cast then skips it.
        if (auto *element = qobject_cast<BaseItem *>(child->toGraphicsObject()))
            shown << element->property("text").toStringList().value(0);
    }
    return shown;
}
}

// Qt Test runs the slots in the order they are declared, and the order counts:
// labelLoadsItsDataFile writes the label that downloadedLabelLoadsNoData reads.
class TestDataCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void labelLoadsItsDataFile();
    void downloadedLabelLoadsNoData();
    void databaseCommandShowsDialog();
    void dialogAndManagerWired();

private:
    // Kept out of the slots, otherwise Qt Test would run it as a test of its own.
    QString writeLabel();

    MainWindowFixture m_fixture;
    // The folder lasts as long as the test object, so files written by one test are still there
    // for the next.
    QTemporaryDir m_dir;
    MainWidget *m_window = nullptr;
    QString m_dataPath;
};

void TestDataCommands::initTestCase()
{
    QVERIFY(m_fixture.start());
    m_window = m_fixture.window();

    m_dataPath = m_dir.filePath("stock.txt");
    QFile data(m_dataPath);
    QVERIFY(data.open(QIODevice::WriteOnly));
    // There is no heading row: SKU-1 and Apple are columns 1 and 2 of record 1. The file is
    // flushed and closed when data goes out of scope.
    data.write("SKU-1,Apple\nSKU-2,Pear\nSKU-3,Plum\n");
}

void TestDataCommands::cleanupTestCase()
{
    m_fixture.finish();
}

// A label with a text, a barcode and a 2-D code bound to the data file's
// columns, written as a label file.
QString TestDataCommands::writeLabel()
{
    PaperParams params;
    params.w = 60;
    params.h = 40;
    m_window->createLabelTab(0, params, QString());
    PaperItem *paper = g_currentScene->paperItem();
    auto *text = new TextItem(paper);
    text->applyItemParams(TextItemParams(), true);
    auto *barcode = new BarcodeItem(paper);
    barcode->applyItemParams(BarcodeItemParams());
    auto *code = new QRCodeItem(paper);
    code->applyItemParams(QRCodeItemParams());
    const QList<BaseItem *> elements{text, barcode, code};
    const QStringList columns{"2", "1", "1"};
    for (int i = 0; i < elements.size(); ++i) {
        // Columns are given as text and count from 1: the text element gets "2" and shows Apple,
        // both codes get "1" and show SKU-1.
        elements[i]->setProperty("currentdata", columns.at(i));
        elements[i]->setProperty("datasource", 1);
    }
    // Set before saving, because the label is expected to bring this path back when it is opened.
    g_databasePath = m_dataPath;
    const QString label = m_dir.filePath("stock.lvz");
    IOManager::instance()->saveLabelFile(label);
    // Nothing of this table stays loaded: opening the label must load it.
    g_dataManager->deleteData();
    return label;
}

void TestDataCommands::labelLoadsItsDataFile()
{
    const QString label = writeLabel();
    QSignalSpy ash(g_dataManager, &DataManager::buttonAsh);
    m_window->openDocument(label);
    QCOMPARE(g_databasePath, m_dataPath);
    QCOMPARE(texts(g_currentScene), (QStringList{"Apple", "SKU-1", "SKU-1"}));
    QCOMPARE(ash.last().first().toInt(), 1);
    QCOMPARE(m_window->dataImportDialog->form().pathLabel->text(), m_dataPath);
    QCOMPARE(m_window->form->mainFootWidget->form()->sqlLabel->text(), QStringLiteral("Database:") + m_dataPath);

    m_window->nextRecord();
    QCOMPARE(texts(g_currentScene), (QStringList{"Pear", "SKU-2", "SKU-2"}));
    m_window->lastRecord();
    QCOMPARE(texts(g_currentScene), (QStringList{"Plum", "SKU-3", "SKU-3"}));
    // A step past record 3 must leave the position alone too: the previousRecord below has to land
    // on record 2, not on 3 again.
    m_window->nextRecord();
    QCOMPARE(texts(g_currentScene), (QStringList{"Plum", "SKU-3", "SKU-3"}));
    m_window->previousRecord();
    QCOMPARE(texts(g_currentScene), (QStringList{"Pear", "SKU-2", "SKU-2"}));
    // Refresh reads the file again, changed meanwhile, from record 1.
    QFile data(m_dataPath);
    QVERIFY(data.open(QIODevice::Append));
    data.write("SKU-4,Quince\n");
    // Closed before the refresh, as the new row could otherwise still sit in the write buffer.
    data.close();
    // The position was record 2, so Apple shows the return to record 1, and Quince afterwards
    // shows that the fourth row was read.
    m_window->databaseUpdate();
    QCOMPARE(texts(g_currentScene), (QStringList{"Apple", "SKU-1", "SKU-1"}));
    m_window->lastRecord();
    QCOMPARE(texts(g_currentScene), (QStringList{"Quince", "SKU-4", "SKU-4"}));

    // Drops the whole table, not one row: the elements fall back to their placeholder and
    // buttonAsh reports 0.
    m_window->deleteRecord();
    QCOMPARE(texts(g_currentScene), (QStringList{"no database!", "no database!", "no database!"}));
    QCOMPARE(ash.last().first().toInt(), 0);
    QCOMPARE(m_window->dataImportDialog->form().pathLabel->text(), QStringLiteral("No"));
}

void TestDataCommands::downloadedLabelLoadsNoData()
{
    // This is the label written by labelLoadsItsDataFile, which did load its data when opened by
    // path. Handed over as bytes, the same content must leave the data path empty.
    QFile label(m_dir.filePath("stock.lvz"));
    QVERIFY(label.open(QIODevice::ReadOnly));
    g_dataManager->deleteData();
    QVERIFY(IOManager::instance()->openLabelData(label.readAll(), QStringLiteral("downloaded")));
    QVERIFY(g_databasePath.isEmpty());
    QVERIFY(g_dataManager->getTabelname().isEmpty());
}

void TestDataCommands::databaseCommandShowsDialog()
{
    DataBaseManagement *dialog = m_window->dataImportDialog;
    QVERIFY(dialog);
    QVERIFY(!dialog->parent());
    // The call has to return while the dialog is still open, since the click that closes it comes
    // only afterwards.
    m_window->databaseSlot();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Database"));
    QTest::mouseClick(dialog->form().cancleToolBtn, Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
}

void TestDataCommands::dialogAndManagerWired()
{
    DataBaseManagement *dialog = m_window->dataImportDialog;
    const QString workbook = m_dir.filePath("prices.xlsx");
    // Works on a copy in the temporary folder, which leaves the fixture itself untouched.
    QVERIFY(QFile::copy(fixture("openpyxl.xlsx"), workbook));
    g_dataManager->loadDatabase(workbook);
    // The sheet list arrived and its first entry was read again.
    QComboBox *sheets = dialog->form().tabHeaderCombox;
    QCOMPARE(sheets->count(), 2);
    QCOMPARE(dialog->form().tableView->model(), g_dataManager->m_model);
    QCOMPARE(g_dataManager->m_model->rowCount(), 3);
    // Choosing the second sheet must reload the table at once: the rows go from 3 to 1, with "tea"
    // in column 1.
    sheets->setCurrentIndex(1);
    QCOMPARE(g_dataManager->tableData().value("1"), QStringList{"tea"});
    QCOMPARE(dialog->form().tableView->model()->rowCount(), 1);

    // The separator typed in the dialog is the manager's.
    dialog->form().styleCombox->setCurrentIndex(1);
    dialog->form().symbolComboBox->setCurrentIndex(1);
    QCOMPARE(g_dataManager->spliter(), QStringLiteral("\t"));

    QSignalSpy ash(g_dataManager, &DataManager::buttonAsh);
    QTest::mouseClick(dialog->form().delDataToolButton, Qt::LeftButton);
    QCOMPARE(dialog->form().pathLabel->text(), QStringLiteral("No"));
    QCOMPARE(dialog->form().tabHeaderCombox->count(), 0);
    QCOMPARE(ash.last().first().toInt(), 0);
    // Confirming the dialog with nothing loaded must not report data again, so the last signal
    // still carries 0.
    QTest::mouseClick(dialog->form().sureToolBtn, Qt::LeftButton);
    QCOMPARE(ash.last().first().toInt(), 0);
}

// The Q_OBJECT class is defined in a .cpp, so its moc code has to be included after it.
QTEST_MAIN(TestDataCommands)
#include "tst_datacommands.moc"
