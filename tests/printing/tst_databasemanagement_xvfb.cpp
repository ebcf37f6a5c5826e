// The "Database" dialog as a user works it on a real X server: file type
// and separator choices, the worksheet list, Delete Data, Confirm, Cancel and
// the preview model; with DESIGNER_SCREENSHOTS set it also saves pictures of
// the dialog in English and in Chinese there.

#include <QtTest>

#include "items/constants.h"
#include "printing/databasemanagement.h"
#include "printing/tablemodel.h"
#include "shell/mainwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>
#include <QTranslator>

namespace {
// The map is keyed by column number as text, "1" to "5", and the names appear only inside the
// cells: sampleTable(3) gives key "1" the texts "Code-1", "Code-2" and "Code-3". QMap sorts the
// keys as text, so a tenth column would come before the second.
QMap<QString, QStringList> sampleTable(int rows)
{
    QMap<QString, QStringList> table;
    const QStringList names{"Code", "Name", "Qty", "Price", "Since"};
    for (int c = 0; c < names.size(); ++c) {
        QStringList values;
        for (int r = 0; r < rows; ++r)
            values << QStringLiteral("%1-%2").arg(names.at(c)).arg(r + 1);
        table.insert(QString::number(c + 1), values);
    }
    return table;
}
}

// QtTest runs init() before and cleanup() after each test slot, also when a check fails, so a slot
// starts with a new dialog and cannot inherit another's choices. Signals are counted from the
// moment a slot creates its spy, so where the spy stands decides which changes are counted.
class TestDataBaseManagement : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void constructed();
    void fileTypeSwitchesOptions();
    void userDefinedSeparatorReturns();
    void separatorChoices();
    void worksheetList();
    void selectFileByType();
    void deleteData();
    void confirmAndCancelClose();
    void modelHeadersAndCells();
    void largePreview();
    void screenshots();

private:
    DataBaseManagement *m_dialog = nullptr;
};

void TestDataBaseManagement::init()
{
    loadStyleSheet(QStringLiteral(":/qss/default.qss"));
    m_dialog = new DataBaseManagement;
    m_dialog->show();
    // show() only asks the X server for the window; waiting for exposure means the slot's clicks
    // and geometry checks start with the window really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
}

void TestDataBaseManagement::cleanup()
{
    // Models local to a test slot are already gone here, so the dialog must not use its model
    // while it is being destroyed.
    delete m_dialog;
}

void TestDataBaseManagement::constructed()
{
    const auto &f = m_dialog->form();
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Database"));
    QVERIFY(m_dialog->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(m_dialog->windowModality(), Qt::ApplicationModal);
    QCOMPARE(f.styleCombox->currentText(), QStringLiteral(".xlsx"));
    // isHidden() tells the widget's own state, whether or not its parents are shown, so these
    // checks hold for options that were hidden on purpose.
    QVERIFY(f.checkBox->isHidden());
    QCOMPARE(f.checkBox->text(), QStringLiteral("The first line contains the field name"));
    QVERIFY(f.symbolLabel->isHidden());
    QVERIFY(f.symbolComboBox->isHidden());
    QVERIFY(f.symbolLineEdit->isHidden());
    QVERIFY(f.tabHeaderCombox->isEnabled());
    QCOMPARE(f.delDataToolButton->text(), QStringLiteral("Delete Data"));
    QCOMPARE(f.searchFile->text(), QStringLiteral("Check File"));
    QCOMPARE(f.symbolLineEdit->maxLength(), 1);
    QCOMPARE(f.symbolComboBox->count(), 3);
    QCOMPARE(f.symbolComboBox->itemText(2), QStringLiteral("User Defined"));
}

void TestDataBaseManagement::fileTypeSwitchesOptions()
{
    const auto &f = m_dialog->form();
    QSignalSpy types(m_dialog, &DataBaseManagement::onStyleComboxCurrentIndexChangedSignal);
    // Index 0 is ".xlsx"; index 1 is delimited text, which needs a separator and has no worksheets
    // to choose from.
    f.styleCombox->setCurrentIndex(1);
    QVERIFY(f.symbolLabel->isVisible());
    QVERIFY(f.symbolComboBox->isVisible());
    QVERIFY(!f.tabHeaderCombox->isEnabled());
    // The one-character field belongs to the "User Defined" choice, so switching the file type
    // does not bring it up by itself.
    QVERIFY(!f.symbolLineEdit->isVisible());
    f.styleCombox->setCurrentIndex(0);
    QVERIFY(!f.symbolComboBox->isVisible());
    QVERIFY(f.tabHeaderCombox->isEnabled());
    QCOMPARE(types.count(), 2);
}

void TestDataBaseManagement::userDefinedSeparatorReturns()
{
    const auto &f = m_dialog->form();
    f.styleCombox->setCurrentIndex(1);
    // The spy comes after the switch to text, so only what the separator controls send is counted.
    QSignalSpy separators(m_dialog, &DataBaseManagement::onSymbolLineEdittextChangedSignal);
    f.symbolComboBox->setCurrentIndex(2);
    QVERIFY(f.symbolLineEdit->isVisible());
    // Choosing "User Defined" sends nothing yet: the separator is not known until a character is
    // typed.
    QCOMPARE(separators.count(), 0);
    // A round trip through the workbook type hides the field and must bring it back, because the
    // separator list still stands at "User Defined".
    f.styleCombox->setCurrentIndex(0);
    QVERIFY(!f.symbolLineEdit->isVisible());
    f.styleCombox->setCurrentIndex(1);
    QVERIFY(f.symbolLineEdit->isVisible());

    // The field holds one character at most, so one already there would block the key. Clearing
    // may send a signal of its own, which is why the last signal is checked and not the count.
    f.symbolLineEdit->clear();
    QTest::keyClick(f.symbolLineEdit, Qt::Key_Semicolon);
    QCOMPARE(separators.last().first().toString(), QStringLiteral(";"));
}

void TestDataBaseManagement::separatorChoices()
{
    const auto &f = m_dialog->form();
    f.styleCombox->setCurrentIndex(1);
    QSignalSpy separators(m_dialog, &DataBaseManagement::onSymbolLineEdittextChangedSignal);
    f.symbolComboBox->setCurrentIndex(2);
    f.symbolComboBox->setCurrentIndex(0);
    // Comma leaves the field as it was, and sends "0".
    QVERIFY(f.symbolLineEdit->isVisible());
    // The listed separators are sent as their index in text form, while a user-defined one is sent
    // as the typed character itself.
    QCOMPARE(separators.last().first().toString(), QStringLiteral("0"));
    f.symbolComboBox->setCurrentIndex(1);
    QVERIFY(!f.symbolLineEdit->isVisible());
    QCOMPARE(separators.last().first().toString(), QStringLiteral("1"));
    // Three choices were made but two signals came, since "User Defined" sends none.
    QCOMPARE(separators.count(), 2);
}

void TestDataBaseManagement::worksheetList()
{
    const auto &f = m_dialog->form();
    QSignalSpy sheets(m_dialog, &DataBaseManagement::onTabHeaderComboxCurrentIndexChangedSignal);
    m_dialog->addTabHeaderCombox({"Stock", "Prices"});
    QCOMPARE(f.tabHeaderCombox->count(), 2);
    QCOMPARE(f.tabHeaderCombox->currentIndex(), 0);
    // Filling the list announces the first sheet once, not once for each name added.
    QCOMPARE(sheets.count(), 1);
    QCOMPARE(sheets.last().first().toInt(), 0);
    f.tabHeaderCombox->setCurrentIndex(1);
    QCOMPARE(sheets.last().first().toInt(), 1);
    // The worksheet already chosen sends nothing.
    f.tabHeaderCombox->setCurrentIndex(1);
    QCOMPARE(sheets.count(), 2);
    // A new list reads its first sheet again; an empty one sends nothing.
    m_dialog->addTabHeaderCombox({"Only"});
    QCOMPARE(sheets.count(), 3);
    // An emptied combo box has current index -1, which must not go out as a worksheet number.
    m_dialog->addTabHeaderCombox({});
    QCOMPARE(f.tabHeaderCombox->count(), 0);
    QCOMPARE(sheets.count(), 3);
}

void TestDataBaseManagement::selectFileByType()
{
    const auto &f = m_dialog->form();
    QSignalSpy workbook(m_dialog, &DataBaseManagement::onChooseFileClickedSignal);
    QSignalSpy text(m_dialog, &DataBaseManagement::onChooseFileClickedTxtSignal);
    // The same button raises one of two signals depending on the file type; with one click under
    // each type, both counts must be exactly 1.
    QTest::mouseClick(f.chooseFileToolButton, Qt::LeftButton);
    f.styleCombox->setCurrentIndex(1);
    QTest::mouseClick(f.chooseFileToolButton, Qt::LeftButton);
    QCOMPARE(workbook.count(), 1);
    QCOMPARE(text.count(), 1);
}

void TestDataBaseManagement::deleteData()
{
    const auto &f = m_dialog->form();
    // The model lives on the stack, so setDatamodel() must not take ownership, and Delete Data may
    // detach it from the view but not delete it.
    TableModel model;
    model.setData(sampleTable(3));
    m_dialog->setDatamodel(&model);
    m_dialog->setPathLabel("/data/stock.xlsx");
    QCOMPARE(f.pathLabel->text(), QStringLiteral("/data/stock.xlsx"));
    QSignalSpy deleted(m_dialog, &DataBaseManagement::onDelDataClickedSignal);
    QTest::mouseClick(f.delDataToolButton, Qt::LeftButton);
    QCOMPARE(deleted.count(), 1);
    QVERIFY(f.pathLabel->text().isEmpty());
    QVERIFY(!f.tableView->model());
}

void TestDataBaseManagement::confirmAndCancelClose()
{
    const auto &f = m_dialog->form();
    QSignalSpy confirmed(m_dialog, &DataBaseManagement::onSureToolBtnClickedSignal);
    QSignalSpy cancelled(m_dialog, &DataBaseManagement::onCancleToolBtnClickedSignal);
    QTest::mouseClick(f.sureToolBtn, Qt::LeftButton);
    QCOMPARE(confirmed.count(), 1);
    QVERIFY(!m_dialog->isVisible());
    // Confirm closed the dialog without destroying it, so the same object can be shown again for
    // the Cancel half; cleanup() relies on this too.
    m_dialog->show();
    QTest::mouseClick(f.helpToolBtn, Qt::LeftButton);
    QVERIFY(m_dialog->isVisible());
    QTest::mouseClick(f.cancleToolBtn, Qt::LeftButton);
    QCOMPARE(cancelled.count(), 1);
    // Still 1: Cancel must not send the confirm signal as well.
    QCOMPARE(confirmed.count(), 1);
    QVERIFY(!m_dialog->isVisible());
}

void TestDataBaseManagement::modelHeadersAndCells()
{
    TableModel model;
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
    // The keys are given out of order on purpose. QMap puts "a" first, so column 0 holds "x" and
    // "y", and row 1 of it is "y".
    model.setData({{"b", {"1", "2"}}, {"a", {"x", "y"}}});
    QCOMPARE(model.rowCount(), 2);
    // Columns in key order, headed by number, never by name.
    QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("y"));
    QCOMPARE(model.headerData(0, Qt::Horizontal).toInt(), 1);
    QCOMPARE(model.headerData(1, Qt::Vertical).toInt(), 2);
    // 130 is Qt::AlignRight (2) plus Qt::AlignVCenter (128).
    QCOMPARE(model.data(model.index(0, 0), Qt::TextAlignmentRole).toInt(), 130);
    // The edit role and an invalid index both give an invalid QVariant, not an empty text.
    QVERIFY(!model.data(model.index(0, 0), Qt::EditRole).isValid());
    QVERIFY(!model.data(QModelIndex()).isValid());
}

void TestDataBaseManagement::largePreview()
{
    // A hundred thousand records show and scroll to the end without the
    // view measuring every row.
    TableModel model;
    model.setData(sampleTable(100000));
    m_dialog->setDatamodel(&model);
    QTableView *view = m_dialog->form().tableView;
    view->scrollToBottom();
    // Layout and scrolling may still be waiting in the event queue, so they are handled before the
    // view is asked for positions.
    QApplication::processEvents();
    // rowAt() gives -1 where no row lies, so this proves that rows reach down to the bottom edge
    // after the scroll.
    QCOMPARE(view->rowAt(view->viewport()->height() - 2) >= 0, true);
    // Rows count from 0, so the last is 99999; the margin allows for row height and a partly
    // visible row.
    QVERIFY(view->indexAt(QPoint(5, view->viewport()->height() - 5)).row() > 99000);
}

void TestDataBaseManagement::screenshots()
{
    const QByteArray folder = qgetenv("DESIGNER_SCREENSHOTS");
    if (folder.isEmpty())
        QSKIP("set DESIGNER_SCREENSHOTS to a folder to save the dialog's pictures");
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("zh")}) {
        QTranslator translator;
        if (language == QLatin1String("zh")) {
            QVERIFY(translator.load(QStringLiteral(DESIGNER_BIN_DIR "/zh_cn.qm")));
            // The translator goes in before the dialog is built, so that texts set during
            // construction are already translated.
            QApplication::installTranslator(&translator);
        }
        DataBaseManagement dialog;
        TableModel model;
        model.setData(sampleTable(40));
        dialog.setDatamodel(&model);
        dialog.setPathLabel("/home/labels/stock.xlsx");
        dialog.addTabHeaderCombox({"Stock", "Prices"});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.grab().save(QString::fromLocal8Bit(folder) + "/database_" + language + ".png"));
        // The second picture shows the text options, the user-defined field and the failure
        // message together.
        dialog.form().styleCombox->setCurrentIndex(1);
        dialog.form().symbolComboBox->setCurrentIndex(2);
        dialog.showReadFailure(QObject::tr("The file is not a workbook that can be read."));
        QApplication::processEvents();
        QVERIFY(dialog.grab().save(QString::fromLocal8Bit(folder) + "/database_text_" + language + ".png"));
        // Takes Chinese out again so it does not outlast its pass; in the English pass nothing was
        // installed and the call just returns false.
        QApplication::removeTranslator(&translator);
    }
}

QTEST_MAIN(TestDataBaseManagement)
#include "tst_databasemanagement_xvfb.moc"
