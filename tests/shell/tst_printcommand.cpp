// The print command with the real main window: the preview dialog wired to
// the print renderer, and the remembered serial numbers advanced by the
// labels a job printed, once per job.

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/barcodeitem.h"
#include "items/constants.h"
#include "items/textitem.h"
#include "printing/printmanagement.h"
#include "printing/printrender.h"
#include "printing/printscene.h"
#include "printing/printtarget.h"
#include "shell/mainwidget.h"

#include <QApplication>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

// Drives one real MainWidget, shared by the tests that need a window, through serial counting, the
// remembered counter and the print dialog. The renderer's target factory is replaced by one that
// makes image targets, so a job ends in the m_pages count and not on a printer. Tests that skip
// the dialog set the window's printing flag themselves and report the printed labels with
// printRecord; the dialog test starts at multiPrint and lets the signals do both. A label tab has
// to be created before an element is added, because elements go onto the paper of g_currentScene.
class TestPrintCommand : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void serialValueAt_data();
    void serialValueAt();
    void printedLabelsAdvanceRememberedSerials_data();
    void printedLabelsAdvanceRememberedSerials();
    void secondCallOfAJobChangesNothing();
    void printCommandWiresTheDialog();

private:
    TextItem *addText(const QString &text, bool memory);

    QTemporaryDir m_programDir;
    QTemporaryDir m_dir;
    MainWidget *m_window = nullptr;
    int m_pages = 0;
};

void TestPrintCommand::initTestCase()
{
    QVERIFY(m_programDir.isValid());
    // Set before the window is built, so its construction already sees the temporary folder as the
    // program directory.
    setProgramDirectory(m_programDir.path());
    g_recentFiles.clear();
    m_window = new MainWidget;
    g_mainWidget = m_window;
    m_window->resize(1200, 800);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The target name is ignored: whatever is asked for, the job gets an image target, and each
    // image it hands over raises m_pages by one.
    PrintRender::instance()->setTargetFactory([this](const QString &) {
        return std::make_unique<ImagePrintTarget>(203, [this](const QImage &) { ++m_pages; });
    });
}

void TestPrintCommand::cleanupTestCase()
{
    // The global pointer is cleared before the window goes, so nothing that runs during the
    // destruction can reach the window through it.
    g_mainWidget = nullptr;
    delete m_window;
    setProgramDirectory(QString());
}

// Puts a text element on the current tab's paper. The default parameters are applied first, so
// that the text and the memory flag set afterwards are what remains.
TextItem *TestPrintCommand::addText(const QString &text, bool memory)
{
    auto *element = new TextItem(g_currentScene->paperItem());
    element->applyItemParams(TextItemParams(), true);
    element->setProperty("text", QStringList{text});
    element->setProperty("memory", memory);
    return element;
}

void TestPrintCommand::serialValueAt_data()
{
    QTest::addColumn<int>("addorsub");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("value");
    // Positions count from 1: the first label shows 0009 itself, the fourth 9 + 3 = 12, filled up
    // to the four digits of the start.
    QTest::newRow("up 3") << 0 << 1 << "0009" << 4 << "0012";
    // Counting down wraps within the width of the start: one digit gives 0, then 9, then 8.
    QTest::newRow("down from 0, 2nd") << 1 << 1 << "0" << 2 << "9";
    QTest::newRow("down from 0, 3rd") << 1 << 1 << "0" << 3 << "8";
    // Each value is used for two labels before the next step: 3, 3, 2.
    QTest::newRow("down, repeat 2") << 1 << 2 << "3" << 3 << "2";
    // The value is beyond a 32-bit integer, whose largest is 2147483647, so a counter held in an
    // int would fail here.
    QTest::newRow("twelve digits") << 0 << 1 << "123456789012" << 2 << "123456789013";
    QTest::newRow("zeros inside the counter stay") << 0 << 1 << "120000000001" << 2 << "120000000002";
    // A repeat of 0 gives 7, 8, 9, the same as a repeat of 1.
    QTest::newRow("repeat below 1 counts as 1") << 0 << 0 << "7" << 3 << "9";
}

void TestPrintCommand::serialValueAt()
{
    QFETCH(int, addorsub);
    QFETCH(int, repeat);
    QFETCH(QString, start);
    QFETCH(int, position);
    QFETCH(QString, value);
    QCOMPARE(MainWidget::serialValueAt(addorsub, 1, repeat, position, start, position), value);
    // The print copy counts the same way, so the preview shows what is remembered.
    QCOMPARE(PrintRender::formatSerialNumber(PrintRender::buildSerialValues(addorsub, 1, repeat, position, start,
                                                                            position)),
             value);
}

void TestPrintCommand::printedLabelsAdvanceRememberedSerials_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("memory");
    QTest::addColumn<int>("printed");
    QTest::addColumn<QString>("after");
    // The remembered text becomes the one the next job starts with: labels 0009, 0010 and 0011 are
    // printed, so 0012 follows.
    QTest::newRow("SN0009 + 3") << "SN0009" << true << 3 << "SN0012";
    // The counter is 12 and one label makes it 13. The letters close up to AB and the new value is
    // put behind them, so the text does not keep its shape.
    QTest::newRow("both runs of the digits go") << "A12B12" << true << 1 << "AB13";
    QTest::newRow("not remembered") << "SN0009" << false << 3 << "SN0009";
    QTest::newRow("no digits") << "ABC" << true << 3 << "ABC";
    QTest::newRow("nothing printed") << "SN0009" << true << 0 << "SN0009";
}

void TestPrintCommand::printedLabelsAdvanceRememberedSerials()
{
    QFETCH(QString, text);
    QFETCH(bool, memory);
    QFETCH(int, printed);
    QFETCH(QString, after);
    m_window->createLabelTab(0, PaperParams(), QString());
    TextItem *element = addText(text, memory);
    // Stands in for the running job that multiPrint would have started; printRecord takes a report
    // into account only while this flag is set.
    m_window->printing = true;
    m_window->printRecord(printed);
    QCOMPARE(element->text(), QStringList{after});
    // The flag is cleared in every row, also when no label was printed or the element does not
    // remember its number.
    QVERIFY(!m_window->printing);
}

void TestPrintCommand::secondCallOfAJobChangesNothing()
{
    // Every job connects the renderer again; only the first report of a job counts.
    m_window->createLabelTab(0, PaperParams(), QString());
    TextItem *element = addText(QStringLiteral("N100"), true);
    m_window->printing = true;
    m_window->printRecord(2);
    // The first call went from 100 to 102 and cleared the flag. Counting this one too would give
    // N104.
    m_window->printRecord(2);
    QCOMPARE(element->text(), QStringList{"N102"});
}

void TestPrintCommand::printCommandWiresTheDialog()
{
    PaperParams params;
    params.w = 50;
    params.h = 30;
    m_window->createLabelTab(0, params, QString());
    auto *code = new BarcodeItem(g_currentScene->paperItem());
    code->applyItemParams(BarcodeItemParams());
    code->setProperty("datasource", 2);
    code->setProperty("text", QStringList{"SN0009"});
    code->setProperty("memory", true);

    m_window->multiPrint();
    QVERIFY(m_window->printing);
    PrintManagement *dialog = nullptr;
    // multiPrint hands back no pointer, so the dialog is looked up among the application's
    // top-level windows.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *d = qobject_cast<PrintManagement *>(top))
            dialog = d;
    }
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Print Preview"));
    // The current tab's name after the translated "File Name:".
    QCOMPARE(dialog->form()->fileName->text(), QStringLiteral("File Name:") + m_window->tabNames.last());
    QCOMPARE(dialog->form()->fileSize->text(), QStringLiteral("Label Size: 50*30"));
    // The preview view sits in the dialog and shows the print copy.
    QVERIFY(g_printScene);
    QCOMPARE(g_printScene->views().first()->parentWidget(), dialog->form()->widget);

    // The number reaches the renderer, the record steps reach the page box.
    dialog->form()->printNumberSpinBox->setValue(3);
    PrintRender *renderer = PrintRender::instance();
    QCOMPARE(renderer->renderNumber(), 3);
    QCOMPARE(dialog->form()->pageLabel->text(), QStringLiteral("Total3Page"));
    QVERIFY(dialog->form()->nextBtn->isEnabled());
    dialog->form()->nextBtn->click();
    QCOMPARE(dialog->form()->pageLineEdit->text(), QStringLiteral("2"));
    QCOMPARE(renderer->currentIndex(), 2);
    // The preview's serial is the second label's.
    auto *copy = g_printScene->paper()->childItems().first()->toGraphicsObject();
    // Index 2 is one step past the start, so 9 + 1 = 10, still four digits wide. This is the copy
    // on the print scene; the element in the label is checked after printing.
    QCOMPARE(copy->property("text").toStringList(), QStringList{"SN0010"});

    // Printing three labels advances the remembered serial by three.
    QSignalSpy destroyed(dialog, &QObject::destroyed);
    // The counter belongs to the test object and lives across tests, so it starts again at zero
    // for this job.
    m_pages = 0;
    emit dialog->on_printToolButton_signal();
    // A stock of one label per row: one job per label.
    QCOMPARE(m_pages, 3);
    // The element in the label itself moved on, from 9 by three labels to 12.
    QCOMPARE(code->text(), QStringList{"SN0012"});
    QVERIFY(!m_window->printing);
    dialog->close();
    // wait() reports only a signal that arrives while it waits. If close() already destroyed the
    // dialog, it returns false and the count decides.
    QVERIFY(destroyed.wait(2000) || destroyed.count() == 1);
}

QTEST_MAIN(TestPrintCommand)
#include "tst_printcommand.moc"
