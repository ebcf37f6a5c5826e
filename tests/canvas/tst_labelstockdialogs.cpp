// The new-label and label-setup dialogs: what their fields keep of what is
// typed, which fields are open, what the preview is told, how Return, the
// bubble buttons and the printer list behave, and where the new-label dialog
// goes on the screen.

#include "canvas/labelpreview.h"
#include "canvas/labelsizeset.h"
#include "canvas/mysearchbar.h"
#include "canvas/newfilebuild.h"
#include "items/constants.h"
#include "shell/airbubblesbutton.h"
#include "shell/titlewidget.h"
#include "web/loadtemplatejs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWebView>

namespace {

// Types the text into the spin box as a user does: all of it replaced, then
// the field left with Tab so the value is taken.
void type(QSpinBox *box, const QString &text)
{
    // Focus and selection come first, so the Delete key that follows empties the whole field,
    // prefix of an old value included.
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    // The keys go in one at a time and the box judges the text after each. A refused key is
    // dropped and the text before it stays: typing 401 into a field that ends at 400 leaves 40.
    QTest::keyClicks(box, text);
    // Turns the text into the value at once, so the caller can read value() while the field still
    // has the focus.
    box->interpretText();
}

} // namespace

// Qt Test runs initTestCase first and cleanupTestCase last, and feeds each test from the _data
// slot of the same name, one run per row. The tests build their own dialogs, so what they share is
// the program directory and the single LoadTemplateJS instance, whose gallery view passes from one
// dialog to the next.
class TestLabelStockDialogs : public QObject
{
    Q_OBJECT

private:
    // Serves as the program directory while the tests run. It is deleted with the test object,
    // which is after cleanupTestCase has let go of the path.
    QTemporaryDir m_dir;

private slots:
    void initTestCase();
    void cleanupTestCase();

    void placement_data();
    void placement();
    void typedValues_data();
    void typedValues();
    void enabledStates_data();
    void enabledStates();
    void previewHearsEachChange();
    void presetsReachThePreview();
    void newRecordsTheForm();
    void returnInSpinBoxRunsNew();
    void returnInSearchBoxSearches();
    void bubblesChoosePages();
    void printerList_data();
    void printerList();
    void galleryOutlivesTheDialog();

    void setupTitleAndButtons();
    void setupSavesOnReturn();
    void setupCloseSavesNothing();
};

void TestLabelStockDialogs::initTestCase()
{
    // A failure here ends initTestCase, and Qt Test then runs none of the tests.
    QVERIFY(m_dir.isValid());
    // The gallery asks a local address where nothing answers.
    QFile config(m_dir.filePath(QStringLiteral("config.ini")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("[WEBHOSTS]\nwebhost=http://127.0.0.1:9\ndocumenthost=http://127.0.0.1:9\n");
    // Closing writes out the buffered text, so the settings are complete before the directory is
    // announced on the next line.
    config.close();
    // Has to happen before the first dialog is built: galleryOutlivesTheDialog expects the
    // gallery's URL to carry the host written above.
    setProgramDirectory(m_dir.path());
}

void TestLabelStockDialogs::cleanupTestCase()
{
    // Resets the path while the temporary directory still exists, so nothing is left pointing at a
    // deleted one.
    setProgramDirectory(QString());
}

// Each expected rectangle is centred in the available area to within a pixel, so the position
// follows from the size: (1040 - 854) / 2 = 93 from the top.
void TestLabelStockDialogs::placement_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("1920 x 1040") << QSize(1920, 1040) << QRect(346, 93, 1229, 854);
    // The same size as the row above although the screen is 40 pixels higher; half of the extra
    // height goes above the dialog, 93 + 20 = 113.
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QRect(346, 113, 1229, 854);
    // Here and in the next row the dialog takes three quarters of each side: 1600 * 3 / 4 = 1200
    // and 860 * 3 / 4 = 645. The top margin is 107.5 and is expected as 107.
    QTest::newRow("1600 x 860") << QSize(1600, 860) << QRect(200, 107, 1200, 645);
    QTest::newRow("2560 x 1400") << QSize(2560, 1400) << QRect(320, 175, 1920, 1050);
}

void TestLabelStockDialogs::placement()
{
    QFETCH(QSize, available);
    QFETCH(QRect, expected);
    // Called on the class with a plain size, so the test needs neither a dialog nor a screen of
    // that size.
    QCOMPARE(NewFileBuild::placement(available), expected);
}

// The two dialogs have different limits for the same field names, so each row also says which
// dialog it is for.
void TestLabelStockDialogs::typedValues_data()
{
    QTest::addColumn<bool>("setup"); // the label-setup dialog, else the new-label one
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kept");

    // A key that would leave the range is refused, so the field keeps what
    // came before it.
    QTest::newRow("new: width 250") << false << "widthSpinBox" << "250" << 250;
    QTest::newRow("new: width 1000") << false << "widthSpinBox" << "1000" << 100;
    // This row and the next pin the upper limit: 400 is taken whole, while the last key of 401 is
    // refused.
    QTest::newRow("new: height 400") << false << "heightSpinBox" << "400" << 400;
    QTest::newRow("new: height 401") << false << "heightSpinBox" << "401" << 40;
    // The limit of 400 already stops the third key: 9 and 99 fit, 999 does not.
    QTest::newRow("new: height 999") << false << "heightSpinBox" << "999" << 99;
    QTest::newRow("new: columns 99") << false << "colCountSpinBox" << "99" << 99;
    QTest::newRow("new: columns 120") << false << "colCountSpinBox" << "120" << 12;
    QTest::newRow("new: gap 0") << false << "colSpacingSpinBox" << "0" << 0;
    // A lone minus sign has to be accepted as the start of a number, or no negative offset could
    // be typed.
    QTest::newRow("new: up down -99") << false << "upAndDown" << "-99" << -99;
    // The lower limit works like the upper one: -10 is in range, the last 0 would make -100 and is
    // dropped.
    QTest::newRow("new: up down -100") << false << "upAndDown" << "-100" << -10;
    QTest::newRow("new: left right 45") << false << "leftAndRight" << "45" << 45;
    QTest::newRow("setup: width 999") << true << "widthSpinBox" << "999" << 999;
    // The setup dialog takes heights up to 999, where the new-label dialog stops at 400.
    QTest::newRow("setup: height 999") << true << "heightSpinBox" << "999" << 999;
    QTest::newRow("setup: height 1000") << true << "heightSpinBox" << "1000" << 100;
    QTest::newRow("setup: columns 120") << true << "colCountSpinBox" << "120" << 12;
    QTest::newRow("setup: left right -99") << true << "leftAndRight" << "-99" << -99;
}

void TestLabelStockDialogs::typedValues()
{
    QFETCH(bool, setup);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, kept);

    // Both branches are cast to QDialog because the conditional operator needs one common type.
    // The scoped pointer frees the dialog also when a failed check returns early.
    QScopedPointer<QDialog> dialog(setup ? static_cast<QDialog *>(new LabelSizeSet)
                                         : static_cast<QDialog *>(new NewFileBuild));
    // The column, gap and offset fields are closed until more settings is on, and a disabled field
    // ignores keys. The cast back is needed because setMoreSet is called through the concrete
    // dialog class.
    if (setup)
        static_cast<LabelSizeSet *>(dialog.data())->setMoreSet(true);
    else
        static_cast<NewFileBuild *>(dialog.data())->setMoreSet(true);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    // Fields are found by object name, so renaming one in a form breaks its rows. A wrong name
    // gives null, which is caught before type() uses the pointer.
    auto *box = dialog->findChild<QSpinBox *>(field);
    QVERIFY(box);
    type(box, typed);
    QCOMPARE(box->value(), kept);
}

// The open and closed lists name the fields to check. A name must exist in the dialog of its row,
// because the test uses the widget it finds without a null check.
void TestLabelStockDialogs::enabledStates_data()
{
    QTest::addColumn<bool>("setup");
    QTest::addColumn<bool>("moreSet");
    QTest::addColumn<QStringList>("open");
    QTest::addColumn<QStringList>("closed");

    const QStringList always{"widthSpinBox", "heightSpinBox", "shapeCombox"};
    const QStringList more{"colCountSpinBox", "colSpacingSpinBox", "upAndDown", "leftAndRight"};
    // The + binds tighter than <<, so the two lists are joined before they go into the row as one
    // column.
    QTest::newRow("new, more settings off") << false << false << always << more + QStringList{"rowCountSpinBox", "rowSpacingSpinBox"};
    // More settings opens the column and offset fields but leaves the row count and row gap
    // closed.
    QTest::newRow("new, more settings on") << false << true << always + more
                                           << QStringList{"rowCountSpinBox", "rowSpacingSpinBox"};
    // The row fields are missing from this closed list because the setup dialog does not have
    // them.
    QTest::newRow("setup, more settings off") << true << false << always << more;
    QTest::newRow("setup, more settings on") << true << true << always + more << QStringList();
}

void TestLabelStockDialogs::enabledStates()
{
    QFETCH(bool, setup);
    QFETCH(bool, moreSet);
    QFETCH(QStringList, open);
    QFETCH(QStringList, closed);

    QScopedPointer<QDialog> dialog(setup ? static_cast<QDialog *>(new LabelSizeSet)
                                         : static_cast<QDialog *>(new NewFileBuild));
    // Preset the opposite first: the check box must switch both ways.
    if (setup) {
        // Setting just the wanted state would prove nothing in a row where the dialog already
        // starts in that state.
        static_cast<LabelSizeSet *>(dialog.data())->setMoreSet(!moreSet);
        static_cast<LabelSizeSet *>(dialog.data())->setMoreSet(moreSet);
    } else {
        static_cast<NewFileBuild *>(dialog.data())->setMoreSet(!moreSet);
        static_cast<NewFileBuild *>(dialog.data())->setMoreSet(moreSet);
    }
    // The dialog must be on show for the row field check below: a child of a hidden window reports
    // itself as not visible whatever its own setting is.
    dialog->show();
    QCOMPARE(dialog->findChild<QCheckBox *>("moreSetCheckBox")->isChecked(), moreSet);
    // The field's name is passed as the message, since the loop would otherwise not tell which
    // field failed.
    for (const QString &name : open)
        QVERIFY2(dialog->findChild<QWidget *>(name)->isEnabled(), qPrintable(name));
    for (const QString &name : closed)
        QVERIFY2(!dialog->findChild<QWidget *>(name)->isEnabled(), qPrintable(name));

    // The row fields of the new-label dialog are never offered; the setup
    // dialog has none at all.
    for (const char *name : {"rowCountSpinBox", "rowSpacingSpinBox", "rowCountLabel", "rowSpacingLabel"}) {
        QWidget *row = dialog->findChild<QWidget *>(QLatin1String(name));
        // For the setup dialog the lookup has to give null. The conditional also keeps the null
        // pointer from being used in that case.
        QVERIFY(setup ? row == nullptr : !row->isVisible());
    }
}

// Checks both ends of the path: the change map the dialog emits and the layout the preview holds
// afterwards.
void TestLabelStockDialogs::previewHearsEachChange()
{
    NewFileBuild dialog;
    QList<QVariantMap> heard;
    // The signal hands out its map by reference, so the lambda stores a copy that later changes
    // cannot touch.
    connect(&dialog, &NewFileBuild::labelPropertyChanged, this,
            [&heard](QMap<QString, QVariant> &changes) { heard << changes; });
    dialog.setMoreSet(true);

    // Each value must differ from what the field holds at that moment, because a spin box given
    // its present value reports no change and the count of one would fail.
    const struct {
        const char *field;
        int value;
        const char *key;
    } rows[] = {{"widthSpinBox", 50, "width"},       {"heightSpinBox", 25, "height"},
                {"colCountSpinBox", 3, "column"},    {"colSpacingSpinBox", 4, "columnspace"},
                {"leftAndRight", -5, "marginleft"},  {"upAndDown", 6, "margintop"}};
    for (const auto &row : rows) {
        // Drops whatever was reported earlier, by setMoreSet or by the previous row, so the count
        // covers this one change.
        heard.clear();
        dialog.findChild<QSpinBox *>(QLatin1String(row.field))->setValue(row.value);
        QCOMPARE(heard.size(), 1);
        // Comparing the whole map proves that just the changed key is sent, not the full layout.
        QCOMPARE(heard.constFirst(), (QVariantMap{{QLatin1String(row.key), row.value}}));
        QCOMPARE(dialog.preview()->layout().value(QLatin1String(row.key)).toInt(), row.value);
    }

    // The shape reaches the preview through its own signal, not the map.
    heard.clear();
    QSignalSpy shape(&dialog, &NewFileBuild::paperShapeValueChangedSignal);
    // The index must differ from the dialog's starting shape for the signal to come.
    dialog.setShapeIndex(2);
    QCOMPARE(shape.size(), 1);
    QVERIFY(heard.isEmpty());
    QCOMPARE(dialog.preview()->rectShape(), 2);
}

// Sets values through the dialog's own setters, before it is shown, and reads them back from the
// preview.
void TestLabelStockDialogs::presetsReachThePreview()
{
    NewFileBuild dialog;
    dialog.setLabelWidth(60);
    dialog.setLabelHeight(40);
    dialog.setColCount(2);
    // A column gap equal to the field's own value changes nothing, so the
    // preview keeps its own gap.
    dialog.setColSpacing(1);
    const QVariantMap layout = dialog.preview()->layout();
    QCOMPARE(layout.value("width").toInt(), 60);
    QCOMPARE(layout.value("height").toInt(), 40);
    QCOMPARE(layout.value("column").toInt(), 2);
    // The preview answers 2 while the dialog's field holds 1. The two start out different and
    // agree once the field really changes.
    QCOMPARE(layout.value("columnspace").toInt(), 2);
}

// Fills the form, presses the button and reads every getter from inside the signal, so the values
// must be recorded before the signal goes out.
void TestLabelStockDialogs::newRecordsTheForm()
{
    NewFileBuild dialog;
    dialog.setLabelWidth(70);
    dialog.setLabelHeight(35);
    dialog.setMoreSet(true);
    dialog.setColCount(4);
    dialog.setColSpacing(3);
    dialog.setLeftRight(-2);
    dialog.setUpDown(5);
    dialog.setShapeIndex(2);
    dialog.show();

    // Counts the runs of the lambda. Without it the test would pass if the signal never came, as
    // none of the checks inside would run.
    int reads = 0;
    connect(&dialog, &NewFileBuild::newLabelToolButtonClickedSignal, this, [&] {
        // Read while the signal is being emitted, as the main window does.
        ++reads;
        QCOMPARE(dialog.labelWidth(), 70);
        QCOMPARE(dialog.labelHeight(), 35);
        QCOMPARE(dialog.colCount(), 4);
        QCOMPARE(dialog.colSpacing(), 3);
        QCOMPARE(dialog.horOffset(), -2);
        QCOMPARE(dialog.verOffset(), 5);
        QCOMPARE(dialog.shapeIndex(), 2);
        QVERIFY(dialog.isMoreSetChecked());
        QVERIFY(dialog.moreSet());
        // Neither row value is set in this test: the dialog reports one row and a gap of 2 on its
        // own.
        QCOMPARE(dialog.rowCount(), 1);
        QCOMPARE(dialog.rowSpacing(), 2);
    });
    // click() runs the connected lambda before it returns, so the count can be checked straight
    // away.
    dialog.form().newLabelToolButton->click();
    QCOMPARE(reads, 1);
    QVERIFY(!dialog.isVisible());
}

// Return in a number field has to act like the new-label button: one signal, and the dialog goes
// away.
void TestLabelStockDialogs::returnInSpinBoxRunsNew()
{
    NewFileBuild dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy created(&dialog, &NewFileBuild::newLabelToolButtonClickedSignal);
    QSpinBox *width = dialog.form().widthSpinBox;
    width->setFocus();
    QTest::keyClick(width, Qt::Key_Return);
    QCOMPARE(created.size(), 1);
    QVERIFY(!dialog.isVisible());

    // The same dialog is shown again to prove that it can be used twice, and that the keypad's
    // Enter, which has its own key code, works as Return does.
    dialog.show();
    QTest::keyClick(dialog.form().heightSpinBox, Qt::Key_Enter);
    QCOMPARE(created.size(), 2);
}

// A dialog normally lets Return press its default button. In the search box the key must start a
// search and stop there, without creating a label or closing the dialog.
void TestLabelStockDialogs::returnInSearchBoxSearches()
{
    NewFileBuild dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy created(&dialog, &NewFileBuild::newLabelToolButtonClickedSignal);
    QSignalSpy searched(dialog.searchBar(), &MySearchBar::onSearchBarClickedSignal);
    QLineEdit *edit = dialog.searchBar()->lineEdit();
    edit->setFocus();
    // The blank and the quotes must arrive unchanged in the signal, so the text is not to be
    // escaped before it is sent.
    QTest::keyClicks(edit, QStringLiteral("shipping 'A'"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(searched.size(), 1);
    QCOMPARE(searched.constFirst().constFirst().toString(), QStringLiteral("shipping 'A'"));
    QCOMPARE(created.size(), 0);
    QVERIFY(dialog.isVisible());

    // The button searches too, also with an empty text.
    edit->clear();
    // After clear() the signal is still expected, with an empty string as its argument, so
    // receivers must cope with an empty search.
    dialog.searchBar()->findChild<QPushButton *>("pushButton")->click();
    QCOMPARE(searched.size(), 2);
    QCOMPARE(searched.last().constFirst().toString(), QString());
}

// A bubble's place in the list is also the index of its page, so reordering one of them means
// reordering the other.
void TestLabelStockDialogs::bubblesChoosePages()
{
    NewFileBuild dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QStackedWidget *pages = dialog.form().webViewStaticWidget;
    const QList<AirBubblesButton *> bubbles = dialog.bubbleButtons();
    QCOMPARE(bubbles.size(), 3);
    QCOMPARE(bubbles.at(0)->bubbleText(), QStringLiteral("Template"));
    QCOMPARE(bubbles.at(1)->bubbleText(), QStringLiteral("My Cloud"));
    QCOMPARE(bubbles.at(2)->bubbleText(), QStringLiteral("Label Preview"));
    QVERIFY(bubbles.at(0)->isChecked());
    QCOMPARE(pages->currentWidget(), static_cast<QWidget *>(LoadTemplateJS::instance()->templateView));

    // Starting from page 0, each step goes to a different page, and the preview is entered from
    // both of the others. The search bar is hidden on page 2 and has to come back on leaving it.
    const struct {
        int bubble;
        bool searchShown;
    } steps[] = {{2, false}, {1, true}, {2, false}, {0, true}};
    for (const auto &step : steps) {
        QTest::mouseClick(bubbles.at(step.bubble), Qt::LeftButton);
        QCOMPARE(pages->currentIndex(), step.bubble);
        QVERIFY(bubbles.at(step.bubble)->isChecked());
        QCOMPARE(dialog.searchBar()->isVisible(), step.searchShown);
    }
    QVERIFY(pages->widget(2)->isAncestorOf(dialog.preview()));
    // Checked on its own line so that a missing label fails here and is not used by the next one.
    QVERIFY(pages->widget(1)->findChild<QLabel *>("textLabel"));
    QCOMPARE(pages->widget(1)->findChild<QLabel *>("textLabel")->text(), QStringLiteral("Stay tuned, not yet open"));
}

// Each row gives the printers, the name asked for as current, the entries expected in the list and
// the entry expected to be selected.
void TestLabelStockDialogs::printerList_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("chosen");

    // With no printers the list is not left empty: it gets one entry with a notice, and that entry
    // is selected.
    QTest::newRow("none") << QStringList() << QString() << QStringList{"Printer driver not loaded"}
                          << QStringLiteral("Printer driver not loaded");
    QTest::newRow("two, second current") << QStringList{"TM-A", "TM-B"} << QStringLiteral("TM-B")
                                         << QStringList{"TM-A", "TM-B"} << QStringLiteral("TM-B");
    // A current printer that is not in the list selects the first entry.
    QTest::newRow("unknown current") << QStringList{"TM-A", "TM-B"} << QStringLiteral("Office")
                                     << QStringList{"TM-A", "TM-B"} << QStringLiteral("TM-A");
    // Names are matched with case, so tm-b does not find TM-B and the choice falls to the first
    // entry.
    QTest::newRow("case differs") << QStringList{"TM-A", "TM-B"} << QStringLiteral("tm-b")
                                  << QStringList{"TM-A", "TM-B"} << QStringLiteral("TM-A");
}

void TestLabelStockDialogs::printerList()
{
    QFETCH(QStringList, names);
    QFETCH(QString, current);
    QFETCH(QStringList, shown);
    QFETCH(QString, chosen);

    NewFileBuild build;
    LabelSizeSet setup;
    // Both dialogs go through the same checks, so their printer lists must behave alike.
    QComboBox *combos[] = {build.form().driverCombox, setup.form().driverCombox};
    // The first list must vanish when the second is set. In the row without printers this also
    // shows that an empty list clears the old entry.
    build.setPrinterList(QStringList{"stale"});
    build.setPrinterList(names);
    build.setCurrentPrinter(current);
    setup.setPrinterList(names);
    setup.setCurrentPrinter(current);
    for (QComboBox *combo : combos) {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i) {
            texts << combo->itemText(i);
            QVERIFY(!combo->itemIcon(i).isNull());
            // The stand-in entry is no printer: it carries no data.
            QVERIFY(!combo->itemData(i).isValid());
        }
        QCOMPARE(texts, shown);
        QCOMPARE(combo->currentText(), chosen);
        QCOMPARE(combo->iconSize(), QSize(32, 32));
    }
    // A printer chosen in either dialog is reported by its name.
    if (names.size() > 1) {
        // The spies are made after the lists are filled, so the signals counted are those of the
        // choice made below.
        QSignalSpy buildChoice(&build, &NewFileBuild::onCurrentDiverChangedSignal);
        QSignalSpy setupChoice(&setup, &LabelSizeSet::onCurrentDiverChangedSignal);
        // With two names this picks the other entry: index 0 gives 1 and index 1 gives 0. The
        // index therefore changes in every row that gets here, and the combo box reports it.
        build.form().driverCombox->setCurrentIndex(names.size() - 1 - build.form().driverCombox->currentIndex());
        setup.form().driverCombox->setCurrentIndex(names.size() - 1 - setup.form().driverCombox->currentIndex());
        QCOMPARE(buildChoice.size(), 1);
        QCOMPARE(buildChoice.constFirst().constFirst().toString(), build.form().driverCombox->currentText());
        QCOMPARE(setupChoice.size(), 1);
        QCOMPARE(setupChoice.constFirst().constFirst().toString(), setup.form().driverCombox->currentText());
    }
    // No label printer is installed on a machine without a print server.
    QVERIFY(!build.form().setToolBtn->isEnabled());
    QVERIFY(!setup.form().setToolBtn->isEnabled());
}

// The gallery view belongs to LoadTemplateJS and is lent to whichever dialog is open. A dialog
// must take it as page 0 and give it back before its own pages are destroyed.
void TestLabelStockDialogs::galleryOutlivesTheDialog()
{
    QWebView *gallery = LoadTemplateJS::instance()->templateView;
    QVERIFY(gallery);
    QCOMPARE(gallery->url().host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(gallery->url().path(), QStringLiteral("/static/web/template/lorvexCloud.html"));
    // The second round shows that a later dialog can take the view again after the first has
    // returned it.
    for (int i = 0; i < 2; ++i) {
        // Made with new so that the test decides when the dialog is destroyed and can look at the
        // gallery right after.
        auto *dialog = new NewFileBuild;
        QCOMPARE(dialog->form().webViewStaticWidget->widget(0), static_cast<QWidget *>(gallery));
        delete dialog;
        // Handed back, not freed with the dialog's pages.
        QCOMPARE(LoadTemplateJS::instance()->templateView, gallery);
        // A widget is deleted together with its parent, so the view must have none once the dialog
        // is gone.
        QVERIFY(!gallery->parent());
    }
    // The gallery's template being opened closes the dialog.
    NewFileBuild dialog;
    dialog.show();
    // The signal is emitted directly, which spares the test a loaded gallery page.
    emit LoadTemplateJS::instance()->closeSignal();
    QVERIFY(!dialog.isVisible());
}

void TestLabelStockDialogs::setupTitleAndButtons()
{
    LabelSizeSet setup;
    QCOMPARE(setup.windowTitle(), QStringLiteral("Label Setup"));
    // The dialog has no system frame, so its own title bar has to carry the same text as the
    // window title.
    QCOMPARE(setup.titleBar()->title(), QStringLiteral("Label Setup"));
    QVERIFY(setup.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(setup.windowModality(), Qt::ApplicationModal);
    QCOMPARE(setup.form().saveSizePushButton->text(), QStringLiteral("Save Setting"));
    QCOMPARE(setup.findChild<QLabel *>("sizeTitleLabel")->text(), QStringLiteral("Label Size (mm)"));
    // The blank is a no-break space; an ordinary space in the form's text would not match.
    QCOMPARE(setup.form().shapeCombox->itemText(1), QStringLiteral("Round\u00a0Rect"));

    NewFileBuild build;
    QVERIFY(build.windowFlags() & Qt::FramelessWindowHint);
    // The two dialogs spell this label differently, with a small s here and a capital in the setup
    // dialog.
    QCOMPARE(build.findChild<QLabel *>("sizeTitleLabel")->text(), QStringLiteral("Label size (mm)"));
    QVERIFY(!build.findChild<QLabel *>("newFileBuild")->isVisible());
}

void TestLabelStockDialogs::setupSavesOnReturn()
{
    LabelSizeSet setup;
    setup.setLabelWidth(40);
    setup.setLabelHeight(30);
    setup.setMoreSet(true);
    setup.setColCount(2);
    setup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&setup));
    QSignalSpy saved(&setup, &LabelSizeSet::newLabelToolButtonClickedSignal);
    // 750 is beyond the new-label dialog's limit of 400 but within this dialog's range, so the
    // field keeps it whole.
    type(setup.form().heightSpinBox, QStringLiteral("750"));
    QTest::keyClick(setup.form().heightSpinBox, Qt::Key_Return);
    QCOMPARE(saved.size(), 1);
    QVERIFY(!setup.isVisible());
    // Read after the dialog has closed: the values set from code must survive next to the typed
    // one.
    QCOMPARE(setup.labelWidth(), 40);
    QCOMPARE(setup.labelHeight(), 750);
    QCOMPARE(setup.colCount(), 2);
    QVERIFY(setup.moreSet());
}

// Closing hides the dialog just as saving does, so the missing signal is what tells a caller that
// nothing is to be saved.
void TestLabelStockDialogs::setupCloseSavesNothing()
{
    LabelSizeSet setup;
    setup.show();
    QSignalSpy saved(&setup, &LabelSizeSet::newLabelToolButtonClickedSignal);
    setup.titleBar()->findChild<QToolButton *>("titleCloseBtn")->click();
    QVERIFY(!setup.isVisible());
    QCOMPARE(saved.size(), 0);
}

// Supplies main() for this test. The class with Q_OBJECT sits in a .cpp file, so the moc output is
// included after it.
QTEST_MAIN(TestLabelStockDialogs)
#include "tst_labelstockdialogs.moc"
