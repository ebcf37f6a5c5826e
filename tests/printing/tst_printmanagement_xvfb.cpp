// The "Print Preview" dialog on a real X server: where it goes on the
// screen, the page box's numbers, the record buttons and the page label,
// the printer box, Return and Escape, and how the finished dialog looks with
// a label and its data, in English and in Chinese (pictures kept in
// DESIGNER_TEST_SCREENSHOT_DIR when it is set).

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "document/iomanager.h"
#include "document/optionmanager.h"
#include "items/barcodeitem.h"
#include "items/constants.h"
#include "items/qrcodeitem.h"
#include "items/textitem.h"
#include "items/unitconversion.h"
#include "printing/printmanagement.h"
#include "printing/printrender.h"
#include "shell/mainwidget.h"
#include "shell/startup.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// The tests work the dialog through the widgets of form() and watch its signals with spies. Most
// build it on the stack; keys() and lookOfTheDialog() deal with one that deletes itself on
// closing. chinese() changes the language of the whole process and nothing sets it back, so it has
// to stay last.
class TestPrintManagementXvfb : public QObject
{
    Q_OBJECT

private:
    // Serves as the program directory and also holds the data and label files of
    // lookOfTheDialog().
    QTemporaryDir m_dir;
    QStringList m_kept;

    // Does nothing unless the folder variable is set. A failed save marks the test as failed but
    // returns only from here, so the caller goes on to its own clean-up.
    void keep(const QImage &picture, const QString &name)
    {
        const QString dir = qEnvironmentVariable("DESIGNER_TEST_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        const QString path = QDir(dir).filePath(name);
        QVERIFY(picture.save(path));
        m_kept << path;
    }
    void lookOfTheDialog(const QString &suffix);

private slots:
    void initTestCase();
    void cleanupTestCase();
    void placement_data();
    void placement();
    void pageBox_data();
    void pageBox();
    void numberDrivesRecordButtonsAndPageLabel();
    void printerBox();
    void previousNeverLeavesZero();
    void keys();
    void english();
    void chinese();
};

void TestPrintManagementXvfb::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The program directory is moved to the temporary folder below, so the translation catalogues
    // have to be there too.
    for (const char *catalogue : {"zh_cn.qm", "qt_zh_CN.qm"})
        QVERIFY(QFile::copy(QDir(QStringLiteral(DESIGNER_BIN_DIR)).filePath(QLatin1String(catalogue)),
                            m_dir.filePath(QLatin1String(catalogue))));
    QFile config(m_dir.filePath(QStringLiteral("config.ini")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("[WEBHOSTS]\nwebhost=http://127.0.0.1:9\ndocumenthost=http://127.0.0.1:9\n");
    config.close();
    QFile option(m_dir.filePath(QStringLiteral("option.ini")));
    QVERIFY(option.open(QIODevice::WriteOnly));
    // Language 1 gives the English texts that the tests compare with; chinese() switches over with
    // 0.
    option.write("[LANGUAGE]\nlanguage=1\n");
    option.close();
    // The files come first, then the directory, then prepareApplication(), so that the start-up
    // meets these settings.
    setProgramDirectory(m_dir.path());
    prepareApplication();
    // Cleared after the preparation, so that printers of the machine running the test do not
    // count. printerBox() needs the empty list for its placeholder.
    g_printerList.clear();
    g_printerName.clear();
}

void TestPrintManagementXvfb::cleanupTestCase()
{
    setProgramDirectory(QString());
    if (!m_kept.isEmpty())
        qInfo("pictures: %s", qPrintable(m_kept.join(QLatin1Char(' '))));
}

void TestPrintManagementXvfb::placement_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QRect>("geometry");
    // Here a size of 1242 x 816 is centred: (1920 - 1242) / 2 = 339 and (1040 - 816) / 2 = 112.
    // The other two rows take three quarters of each side with an eighth as margin, fractions
    // dropped: 1366 gives 1024.5, so 1024, and 170.75, so 170. Centring 1024 would give 171
    // instead.
    QTest::newRow("1920 x 1040") << QSize(1920, 1040) << QRect(339, 112, 1242, 816);
    QTest::newRow("1366 x 728") << QSize(1366, 728) << QRect(170, 91, 1024, 546);
    QTest::newRow("2560 x 1400") << QSize(2560, 1400) << QRect(320, 175, 1920, 1050);
}

void TestPrintManagementXvfb::placement()
{
    QFETCH(QSize, available);
    QFETCH(QRect, geometry);
    QCOMPARE(PrintManagement::placement(available), geometry);
    // The dialog itself on this screen.
    PrintManagement dialog;
    // Compared with the function rather than with fixed numbers, so the test holds on a screen of
    // any size.
    QCOMPARE(dialog.geometry(), PrintManagement::placement(QApplication::primaryScreen()->availableGeometry().size()));
}

void TestPrintManagementXvfb::pageBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    // Accepted are one to four digits without a leading zero, that is 1 to 9999. "05" fails for
    // its zero and "10000" for its fifth digit.
    QTest::newRow("5") << "5" << true;
    QTest::newRow("12") << "12" << true;
    QTest::newRow("9999") << "9999" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("05") << "05" << false;
    QTest::newRow("10000") << "10000" << false;
}

void TestPrintManagementXvfb::pageBox()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    PrintManagement dialog;
    // With five labels set, "12" and "9999" must still pass: the page box is not limited by the
    // number of labels.
    dialog.form()->printNumberSpinBox->setValue(5);
    // validate() takes the text and the cursor position by reference and may change them, so it
    // gets variables of its own.
    QString typed = text;
    int position = typed.size();
    const QValidator *validator = dialog.form()->pageLineEdit->validator();
    // Only Acceptable counts; text that is merely unfinished is treated like refused text.
    QCOMPARE(validator->validate(typed, position) == QValidator::Acceptable, accepted);
    // The number box takes 1 to 9999 and the repeat box 0 to 99.
    QCOMPARE(dialog.form()->printNumberSpinBox->minimum(), 1);
    QCOMPARE(dialog.form()->printNumberSpinBox->maximum(), 9999);
    QCOMPARE(dialog.form()->copySpinBox->maximum(), 99);
}

void TestPrintManagementXvfb::numberDrivesRecordButtonsAndPageLabel()
{
    PrintManagement dialog;
    const auto buttons = {dialog.form()->firstBtn, dialog.form()->frontBtn, dialog.form()->nextBtn,
                          dialog.form()->lastBtn};
    // A new dialog has one label, so there is no other record to move to.
    for (QToolButton *button : buttons)
        QVERIFY(!button->isEnabled());
    QVERIFY(dialog.form()->pageLabel->text().isEmpty());
    // Attached after construction, so only the step from 1 to 5 is counted.
    QSignalSpy number(&dialog, &PrintManagement::on_printNumberSpinBox_valueChanged_signal);
    dialog.form()->printNumberSpinBox->setValue(5);
    QCOMPARE(dialog.form()->pageLabel->text(), QStringLiteral("Total5Page"));
    QCOMPARE(number.count(), 1);
    QCOMPARE(dialog.number, 5);
    for (QToolButton *button : buttons)
        QVERIFY(button->isEnabled());
    // Back at one label all four buttons go off again, so the rule works in both directions and
    // not just on the first change.
    dialog.form()->printNumberSpinBox->setValue(1);
    for (QToolButton *button : buttons)
        QVERIFY(!button->isEnabled());
    // After that the renderer governs them.
    dialog.setRightRecordValid(false);
    // The button is already off at this point; the call must not switch it on.
    QVERIFY(!dialog.form()->nextBtn->isEnabled());
}

void TestPrintManagementXvfb::printerBox()
{
    PrintManagement dialog;
    // No label printer: a placeholder, and neither "Property" nor "Print".
    QCOMPARE(dialog.form()->driverCombox->count(), 1);
    QCOMPARE(dialog.form()->driverCombox->itemText(0), QStringLiteral("Printer driver not loaded"));
    QVERIFY(!dialog.form()->printProToolButton->isEnabled());
    QVERIFY(!dialog.form()->printToolButton->isEnabled());

    dialog.setPrinterList({"TM-A", "TM-B"});
    // Attached after the list is filled, so a selection made while filling is not counted.
    QSignalSpy changed(&dialog, &PrintManagement::printerChanged);
    dialog.form()->driverCombox->setCurrentIndex(1);
    // Choosing the current entry again must stay silent, which is why one signal is expected after
    // two calls.
    dialog.form()->driverCombox->setCurrentIndex(1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toString(), QStringLiteral("TM-B"));
    QVERIFY(!dialog.form()->driverCombox->itemIcon(0).isNull());
}

void TestPrintManagementXvfb::previousNeverLeavesZero()
{
    // Both starts stand for page 0, and a plain step back would reach -1. The expected result is
    // 1.
    for (const QString &start : {QStringLiteral("0"), QString()}) {
        PrintManagement dialog;
        // Attached before setText(), so its first entry belongs to the start text and its last to
        // the click. It also shows that text set by code is reported, not just typed text.
        QSignalSpy typed(&dialog, &PrintManagement::on_lineEdit_textEdited_signal);
        dialog.form()->pageLineEdit->setText(start);
        QSignalSpy previous(&dialog, &PrintManagement::on_frontBtn_signal);
        // Enabled by hand, because with one label the button is off and click() would do nothing.
        dialog.form()->frontBtn->setEnabled(true);
        dialog.form()->frontBtn->click();
        QCOMPARE(previous.count(), 1);
        QCOMPARE(dialog.form()->pageLineEdit->text(), QStringLiteral("1"));
        // The page box reports its text as a number, 0 for no number.
        QCOMPARE(typed.first().first().toInt(), 0);
        QCOMPARE(typed.last().first().toInt(), 1);
    }
}

void TestPrintManagementXvfb::keys()
{
    // On the heap because the dialog deletes itself once it has closed; on the stack it would be
    // destroyed twice.
    auto *dialog = new PrintManagement;
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QSignalSpy print(dialog, &PrintManagement::on_printToolButton_signal);
    QSignalSpy destroyed(dialog, &QObject::destroyed);
    // Escape does not close; Return prints only while "Print" may print.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    // "Print" is off because the printer list is empty, so Return in a field must neither print
    // nor close the dialog.
    QTest::keyClick(dialog->form()->pageLineEdit, Qt::Key_Return);
    QCOMPARE(print.count(), 0);
    QVERIFY(dialog->isVisible());
    // Switched on by hand in place of a printer, to test the key alone.
    dialog->form()->printToolButton->setEnabled(true);
    // Enter on the keypad has a key code of its own, so it is tried as well as Return, and from
    // another field.
    QTest::keyClick(dialog->form()->copySpinBox, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(print.count(), 1);
    // Deletion happens later in the event loop, so it is waited for. The pointer must not be used
    // after this.
    QVERIFY(destroyed.wait(2000));
}

// Builds a label in the main window, saves it, opens it again and takes the preview from there. It
// runs once per language in the same folder, so the second run overwrites the data and label files
// of the first. The suffix only names the picture.
void TestPrintManagementXvfb::lookOfTheDialog(const QString &suffix)
{
    // A shelf label bound to a small data file, opened as a label file.
    const QString data = m_dir.filePath(QStringLiteral("stock.txt"));
    QFile file(data);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Four records of three columns, without a heading line: number, name and address.
    file.write("SKU-1001,Apple,https://example.com/1001\nSKU-1002,Pear,https://example.com/1002\n"
               "SKU-1003,Plum,https://example.com/1003\nSKU-1004,Quince,https://example.com/1004\n");
    file.close();

    auto *window = new MainWidget;
    // Set before the tab is created and cleared again before the window is deleted.
    g_mainWidget = window;
    window->resize(1400, 900);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    PaperParams params;
    params.w = 50;
    params.h = 30;
    params.colcount = 2;
    params.colspacing = 2;
    params.moreselect = true;
    params.shapeindex = PaperItem::RoundRectangle;
    window->createLabelTab(0, params, QString());
    PaperItem *paper = g_currentScene->paperItem();
    // Item records hold pixels, while the layout here is thought out in millimetres. All items
    // stay inside the 50 x 30 label: the QR code ends at 34 + 14 = 48 across, the barcode at 10 +
    // 16 = 26 down.
    const auto px = [](double mm) { return UnitConversion::mmToPx(mm); };
    TextItemParams textRecord;
    textRecord.l = px(3);
    textRecord.t = px(2);
    textRecord.w = px(14);
    textRecord.h = px(5);
    textRecord.fontsize = 14;
    textRecord.datasource = 1;
    // A column of the data file, given as text. The text item takes column 2, the barcode column 1
    // and the QR code column 3, so each item shows a different field.
    textRecord.currentdata = QStringLiteral("2");
    (new TextItem(paper))->applyItemParams(textRecord, true);
    BarcodeItemParams barcodeRecord;
    barcodeRecord.l = px(3);
    barcodeRecord.t = px(10);
    barcodeRecord.w = px(28);
    barcodeRecord.h = px(16);
    barcodeRecord.datasource = 1;
    barcodeRecord.currentdata = QStringLiteral("1");
    (new BarcodeItem(paper))->applyItemParams(barcodeRecord);
    QRCodeItemParams codeRecord;
    codeRecord.l = px(34);
    codeRecord.t = px(10);
    codeRecord.w = px(14);
    codeRecord.h = px(14);
    codeRecord.datasource = 1;
    codeRecord.currentdata = QStringLiteral("3");
    (new QRCodeItem(paper))->applyItemParams(codeRecord);
    // Set before saving, so that the label is already bound to its data when it is written.
    g_databasePath = data;
    const QString label = m_dir.filePath(QStringLiteral("shelf.lvz"));
    QVERIFY(IOManager::instance()->saveLabelFile(label));
    // Opening the saved file makes the preview work on what was read back, not on the items built
    // above.
    window->openDocument(label);

    window->multiPrint();
    PrintManagement *dialog = nullptr;
    // multiPrint() returns with the dialog still open but does not hand it over, so it is looked
    // up among the top-level windows. Hidden ones are passed over.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *d = qobject_cast<PrintManagement *>(top); d && d->isVisible())
            dialog = d;
    }
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // Four labels for the four records; a number above 1 also enables the record buttons, without
    // which the next click would be ignored.
    dialog->form()->printNumberSpinBox->setValue(4);
    dialog->form()->nextBtn->click();
    // Gives the event loop time to render and paint before the picture is taken.
    QTest::qWait(200);
    // The record table shows the data, the preview the second record.
    QVERIFY(dialog->form()->tableView->viewport()->isVisible());
    QCOMPARE(dialog->form()->pageLineEdit->text(), QStringLiteral("2"));
    keep(dialog->grab().toImage(), QStringLiteral("print-preview-%1.png").arg(suffix));
    dialog->close();
    // Lets the closed dialog be deleted while the main window still exists.
    QTest::qWait(50);
    // Cleared first, so nothing can reach the window through the global pointer while it is being
    // destroyed.
    g_mainWidget = nullptr;
    delete window;
}

void TestPrintManagementXvfb::english()
{
    lookOfTheDialog(QStringLiteral("en"));
}

void TestPrintManagementXvfb::chinese()
{
    // Loaded before any dialog is built, so that each takes its texts in the new language.
    OptionManager::instance()->loadTranslations(0);
    {
        // Kept in a block of its own, so that this dialog is gone before lookOfTheDialog()
        // searches for the one it opened.
        PrintManagement dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("打印预览"));
    }
    lookOfTheDialog(QStringLiteral("zh"));
}

QTEST_MAIN(TestPrintManagementXvfb)
#include "tst_printmanagement_xvfb.moc"
