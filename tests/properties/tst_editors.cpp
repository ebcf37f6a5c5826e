// The panel's editor widgets: what a record shows, what a user change sends,
// and that a value set by the program sends nothing the manager would see.
#include "items/constants.h"
#include "properties/editors/contentwidget.h"
#include "properties/editors/imagecontent.h"
#include "properties/editors/locationsize.h"
#include "properties/editors/lxaligment.h"
#include "properties/editors/lxcheckbox.h"
#include "properties/editors/lxcombobox.h"
#include "properties/editors/lxdoublespinbox.h"
#include "properties/editors/lxitemwidget.h"
#include "properties/editors/lxlineedit.h"
#include "properties/editors/lxpromptname.h"
#include "properties/editors/lxtypebutton.h"
#include "properties/editors/richtextcontent.h"
#include "properties/editors/rotationcenterwidget.h"
#include "properties/editors/rotationslider.h"
#include "properties/editors/seriespreview.h"
#include "web/richtextdialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

namespace {
// The editors take their records wrapped in a QVariant, and this keeps the calls short.
template <class T>
QVariant v(const T &record)
{
    return QVariant::fromValue(record);
}

// Unpacks the record from the first argument of the latest signal. The spy must have caught at
// least one signal, as last() on an empty list is not allowed.
template <class T>
T lastSent(const QSignalSpy &spy)
{
    return spy.last().at(0).value<QVariant>().value<T>();
}

// The search goes through nested widgets too, so an editor with several labels returns several
// texts; tests for such editors use contains() instead of comparing the list.
QStringList labelTexts(QWidget *w)
{
    QStringList texts;
    for (QLabel *label : w->findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

// Returns the first button whose text matches exactly, or null, so a caller that is not sure of
// the text checks the result before using it.
QAbstractButton *buttonWithText(QWidget *w, const QString &text)
{
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Answers the next modal dialog of type T once it shows.
template <class T>
void whenModal(std::function<void(T *)> answer)
{
    // A modal dialog blocks the code that opens it, so the answer has to be arranged before the
    // click. The timer keeps firing inside the dialog's own event loop and looks for the dialog
    // from there.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            // The timer stops before the answer runs, so an answer that processes events cannot be
            // called twice. It is deleted later because this code runs inside the timer's own
            // signal.
            timer->stop();
            timer->deleteLater();
            answer(dialog);
        }
    });
    timer->start(10);
}

// The number of pictures sets the number of buttons. The value has to fit the kind: a button index
// for kind 0, a FontBIUSStruct for kind 1 and a MirrorBlackStruct for kind 2.
AlignmentStruct alignment(int kind, int buttons, const QVariant &value)
{
    AlignmentStruct r;
    r.name = QStringLiteral("Style");
    r.kind = kind;
    for (int i = 0; i < buttons; ++i)
        r.pictures << QStringLiteral(":/pcicon/proWidget/pro_left_normal.png");
    r.value = value;
    return r;
}

// The states come in the order in which the buttons became children, which the tests use as the
// button index.
QList<bool> checkedStates(QWidget *w)
{
    QList<bool> states;
    for (QPushButton *b : w->findChildren<QPushButton *>())
        states << b->isChecked();
    return states;
}

// Nests the text data inside the content record, as the widget expects it. With datasource 0 the
// rows are typed segments; the tests use 1 for a text bound to a column.
ContentStruct contentRecord(const QStringList &text, int datasource = 0, const QStringList &columns = {},
                      const QString &current = {})
{
    TextDataStruct data;
    data.text = text;
    data.datasource = datasource;
    data.columns = columns;
    data.currentdata = current;
    ContentStruct r;
    r.value = v(data);
    return r;
}

// The text sits in the widget placed on each row, not in the list item, so it is read through
// itemWidget(). A row without an LXItemWidget would crash here.
QStringList rowTexts(QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << qobject_cast<LXItemWidget *>(list->itemWidget(list->item(i)))->getText();
    return texts;
}
}

// Each slot makes its own editor, feeds it records through setValue(), works the child widgets it
// finds by type, and reads what valueChanged sends. Sending a record back through setValue() plays
// the part of the manager, which returns the value after the elements took it.
class TestEditors : public QObject
{
    Q_OBJECT

private slots:
    void alignmentShows_data();
    void alignmentShows();
    void alignmentKeepsItsButtons();
    void alignmentSendsOncePerClick();
    void fontStyleSendsAllFour();
    void checkBox();
    void comboBox();
    void comboBoxTypedSizeStays();
    void spinBox();
    void lineEdit_data();
    void lineEdit();
    void typeButton_data();
    void typeButton();
    void promptName();
    void content_data();
    void content();
    void contentRowButtons();
    void contentReenablesAfterBinding();
    void imageContent();
    void imageContentCancelledChooser();
    void locationSize_data();
    void locationSize();
    void locationSizeTyping();
    void richTextContent();
    void rotationSlider();
    void rotationCenter();
    void seriesPreview_data();
    void seriesPreview();
    void pictures_data();
    void pictures();
    void styleButtonsDrawTheirState();
};

void TestEditors::alignmentShows_data()
{
    QTest::addColumn<QVariant>("record");
    QTest::addColumn<QList<bool>>("checked");
    FontBIUSStruct style;
    style.fontitalic = true;
    style.fontstrikeout = true;
    MirrorBlackStruct both;
    both.hormirror = both.blackground = true;
    QTest::newRow("alignment") << v(alignment(0, 3, 2)) << QList<bool>{false, false, true};
    // Index 7 lies beyond the three buttons, so none is checked and nothing is read out of range.
    QTest::newRow("alignment without button") << v(alignment(0, 3, 7)) << QList<bool>{false, false, false};
    // The four buttons stand for bold, italic, underline and strikeout in that order, so italic
    // and strikeout light up positions 1 and 3.
    QTest::newRow("font style") << v(alignment(1, 4, v(style))) << QList<bool>{false, true, false, true};
    QTest::newRow("mirror and inverse") << v(alignment(2, 2, v(both))) << QList<bool>{true, true};
    // The buttons are still made for a kind the editor does not know, but the value 1 is not taken
    // as an index.
    QTest::newRow("unknown kind") << v(alignment(5, 2, 1)) << QList<bool>{false, false};
}

void TestEditors::alignmentShows()
{
    QFETCH(QVariant, record);
    QFETCH(QList<bool>, checked);
    LXAligment editor(QStringLiteral("Align Mode"));
    // The constructor's text is shown until the first record brings its own name.
    QCOMPARE(labelTexts(&editor), QStringList{"Align Mode"});
    editor.setValue(record);
    QCOMPARE(checkedStates(&editor), checked);
    QCOMPARE(labelTexts(&editor), QStringList{"Style"});
    const QList<QPushButton *> buttons = editor.findChildren<QPushButton *>();
    QCOMPARE(buttons.first()->size(), QSize(32, 28));
    // The picture for the checked state comes from the given one without "_normal":
    // pro_left_normal.png leads to pro_left.png. Both files must therefore exist under matching
    // names.
    QVERIFY(buttons.first()->styleSheet().contains("QPushButton::checked{border-image:url(:/pcicon/proWidget/pro_left.png);}"));
}

void TestEditors::alignmentKeepsItsButtons()
{
    LXAligment editor{QString()};
    editor.setValue(v(alignment(0, 3, 0)));
    const QList<QPushButton *> first = editor.findChildren<QPushButton *>();
    editor.setValue(v(alignment(0, 5, 1)));
    // The same pointers show that the buttons are made once, from the first record. The second
    // record has five pictures, yet three buttons stay and just the checked one moves.
    QCOMPARE(editor.findChildren<QPushButton *>(), first);
    QCOMPARE(checkedStates(&editor), (QList<bool>{false, true, false}));
}

void TestEditors::alignmentSendsOncePerClick()
{
    LXAligment editor{QString()};
    editor.setValue(v(alignment(0, 3, 0)));
    // The signal is given by its text signature and looked up at run time, so a renamed signal
    // shows up as a failing test rather than a compile error.
    QSignalSpy sent(&editor, SIGNAL(valueChanged(QVariant)));
    QPushButton *right = editor.findChildren<QPushButton *>().at(2);
    QTest::mouseClick(right, Qt::LeftButton);
    QCOMPARE(sent.count(), 1);
    // For kind 0 the value sent is the index of the clicked button.
    QCOMPARE(lastSent<AlignmentStruct>(sent).value.toInt(), 2);
    // A click on the button already on changes nothing, so sends nothing.
    QTest::mouseClick(right, Qt::LeftButton);
    QCOMPARE(sent.count(), 1);
}

void TestEditors::fontStyleSendsAllFour()
{
    LXAligment editor{QString()};
    FontBIUSStruct bold;
    bold.fontbold = true;
    editor.setValue(v(alignment(1, 4, v(bold))));
    QSignalSpy sent(&editor, SIGNAL(valueChanged(QVariant)));
    // Button 2 is underline. These buttons switch independently, so bold stays on, and the record
    // sent carries the state of the whole row rather than just the change.
    QTest::mouseClick(editor.findChildren<QPushButton *>().at(2), Qt::LeftButton);
    QCOMPARE(sent.count(), 1);
    const auto style = lastSent<AlignmentStruct>(sent).value.value<FontBIUSStruct>();
    QVERIFY(style.fontbold && style.fontunderline && !style.fontitalic && !style.fontstrikeout);
    QCOMPARE(checkedStates(&editor), (QList<bool>{true, false, true, false}));
}

void TestEditors::checkBox()
{
    LXCheckBox editor(QStringLiteral("Align Mode"));
    CheckBoxStruct r;
    r.name = QStringLiteral("Memory");
    editor.setValue(v(r));
    QCOMPARE(labelTexts(&editor), QStringList{"Memory"});
    QSignalSpy sent(&editor, SIGNAL(valueChanged(QVariant)));
    QCheckBox *box = editor.findChild<QCheckBox *>();
    // The name is shown in a separate label, so the box itself has to stay without text.
    QVERIFY(box->text().isEmpty());
    box->click();
    QCOMPARE(lastSent<CheckBoxStruct>(sent).value, true);
    box->click();
    QCOMPARE(lastSent<CheckBoxStruct>(sent).value, false);
    QCOMPARE(sent.count(), 2);
}

void TestEditors::comboBox()
{
    LXComboBox editor(QStringLiteral("Align Mode"));
    ComboBoxStruct r;
    r.name = QStringLiteral("Line Type");
    r.items = QStringList{"solid", "dash", "dot"};
    // One icon for three items is allowed: the items beyond the end of the icon list have none.
    r.icons = QStringList{":/pcicon/proWidget/lineStyle1.png"};
    r.currentIndex = 1;
    r.width = 165;
    r.height = 27;
    editor.setValue(v(r));
    QComboBox *combo = editor.findChild<QComboBox *>();
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->currentIndex(), 1);
    QVERIFY(!combo->itemIcon(0).isNull());
    QVERIFY(combo->itemIcon(1).isNull());
    QCOMPARE(combo->size(), QSize(165, 27));
    QCOMPARE(labelTexts(&editor), QStringList{"Line Type"});

    QSignalSpy sent(&editor, SIGNAL(valueChanged(QVariant)));
    combo->setCurrentIndex(2); // as a user's choice in the list
    QCOMPARE(sent.count(), 1);
    QCOMPARE(lastSent<ComboBoxStruct>(sent).currentIndex, 2);

    // The choice coming back does not rebuild the list under the user ...
    combo->setItemText(0, QStringLiteral("marker"));
    // The record now matches what the combo box already shows. The marker written into item 0
    // would vanish if the list were filled again, so it tells the two cases apart.
    r.currentIndex = 2;
    editor.setValue(v(r));
    QCOMPARE(combo->itemText(0), QStringLiteral("marker"));
    // ... another index does.
    r.currentIndex = 0;
    // Index 0 differs from the 2 on show, so the items are set from the record again and "solid"
    // replaces the marker.
    editor.setValue(v(r));
    QCOMPARE(combo->itemText(0), QStringLiteral("solid"));
    QCOMPARE(combo->currentIndex(), 0);

    r.name.clear();
    r.currentIndex = 1;
    editor.setValue(v(r));
    // An empty name hides the label. The editor was not shown, so isVisible() would be false in
    // either case, and isHidden() is what tells them apart.
    QVERIFY(editor.findChild<QLabel *>()->isHidden());
}

void TestEditors::comboBoxTypedSizeStays()
{
    LXComboBox editor{QString()};
    ComboBoxStruct r;
    r.items = QStringList{"8", "9", "10"};
    r.editable = true;
    r.currentText = QStringLiteral("10.5");
    r.pattern = ValidatorPatterns::fontSize;
    editor.setValue(v(r));
    QComboBox *combo = editor.findChild<QComboBox *>();
    // 10.5 is not among the items; an editable box shows it from currentText instead of from an
    // index.
    QCOMPARE(combo->currentText(), QStringLiteral("10.5"));

    QSignalSpy sent(&editor, SIGNAL(valueChanged(QVariant)));
    combo->lineEdit()->selectAll();
    // The keys go to the line edit inside the combo box, where the pattern must accept the
    // unfinished "12." on the way to a number such as 12.5.
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("12."));
    QCOMPARE(lastSent<ComboBoxStruct>(sent).currentText, QStringLiteral("12."));
    // The elements answer with the size they took, 12: the field keeps "12.".
    r.currentText = QStringLiteral("12");
    // Both texts mean 12, so the field is left alone. Writing "12" into it would remove the point
    // just typed, and the next 5 would make 125 instead of 12.5.
    editor.setValue(v(r));
    QCOMPARE(combo->currentText(), QStringLiteral("12."));
}

void TestEditors::spinBox()
{
    LXDoubleSpinBox editor(QStringLiteral("Align Mode"));
    SpinBoxStruct r;
    r.name = QStringLiteral("Radius");
    r.value = 150;
    // A QDoubleSpinBox stops at 99.99 by default, so without the maximum from the record the value
    // 150 would be cut down.
    r.maximum = 1000;
    r.decimals = 0;
    r.singleStep = 1;
    r.width = 170;
    r.height = 27;
    editor.setValue(v(r));
    QDoubleSpinBox *spin = editor.findChild<QDoubleSpinBox *>();
    QCOMPARE(spin->value(), 150.0);
    QCOMPARE(spin->text(), QStringLiteral("150"));
    QCOMPARE(spin->size(), QSize(170, 27));

    QSignalSpy sent(&editor, SIGNAL(valueChanged(QVariant)));
    spin->stepUp(); // arrows send nothing until editing finishes
    QCOMPARE(sent.count(), 0);
    // The signal is raised by hand in place of the Enter key or a loss of focus. The step before
    // it made 150 into 151, and that is what is sent now.
    emit spin->editingFinished();
    QCOMPARE(sent.count(), 1);
    QCOMPARE(lastSent<SpinBoxStruct>(sent).value, 151.0);
}

void TestEditors::lineEdit_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("comesBack");
    QTest::addColumn<QString>("afterwards");
    QTest::newRow("plain text") << "1" << "25" << "25" << "25";
    // The typed text and the returned one differ as text but are the same number, so the typing
    // stays.
    QTest::newRow("a point being typed") << "1" << "12." << "12" << "12.";
    // The returned 4 is another number than the typed 3, so it wins over what the user typed.
    QTest::newRow("other value replaces") << "1" << "3" << "4" << "4";
}

void TestEditors::lineEdit()
{
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QString, comesBack);
    QFETCH(QString, afterwards);
    LXLineEdit editor(QStringLiteral("Align Mode"));
    // The spy is set up before the first setValue(), so the count of 0 below also covers the
    // filling of the field.
    QSignalSpy sent(&editor, SIGNAL(valueChanged(QVariant)));
    LineEditStruct r;
    r.name = QStringLiteral("Interval");
    r.text = shown;
    r.enabled = true;
    editor.setValue(v(r));
    QLineEdit *field = editor.findChild<QLineEdit *>();
    QCOMPARE(field->text(), shown);
    QCOMPARE(sent.count(), 0); // text set by the program sends nothing
    QCOMPARE(field->contextMenuPolicy(), Qt::NoContextMenu);

    field->selectAll();
    QTest::keyClicks(field, typed);
    // One signal per key: "12." sends three, and the last one carries the complete text.
    QCOMPARE(sent.count(), typed.size());
    QCOMPARE(lastSent<LineEditStruct>(sent).text, typed);

    r.text = comesBack;
    editor.setValue(v(r));
    QCOMPARE(field->text(), afterwards);

    // A new pattern updates the one validator.
    r.pattern = QStringLiteral("\\d{0,2}");
    editor.setValue(v(r));
    // Repeated records must not pile up validators as children of the editor, so the count has to
    // stay at one after a pattern change.
    QCOMPARE(editor.findChildren<QValidator *>().size(), 1);
    r.enabled = false;
    editor.setValue(v(r));
    QVERIFY(!field->isEnabled());
}

void TestEditors::typeButton_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("upChecked");
    QTest::addColumn<bool>("downChecked");
    QTest::newRow("incremental") << 0 << true << false;
    QTest::newRow("reduction") << 1 << false << true;
    // The test sets the value 1 first, so the state that is kept here is the one with the lower
    // button on.
    QTest::newRow("other keeps the state") << 2 << false << true;
}

void TestEditors::typeButton()
{
    QFETCH(int, value);
    QFETCH(bool, upChecked);
    QFETCH(bool, downChecked);
    LXTypeButton editor(QStringLiteral("Type"));
    QAbstractButton *up = buttonWithText(&editor, QStringLiteral("Incremental"));
    QAbstractButton *down = buttonWithText(&editor, QStringLiteral("Reduction"));
    QVERIFY(up && down);
    TypeButtonStruct r;
    // Starting from 1 makes the row for 0 a real change and gives the row for 2 a state to keep.
    r.value = 1;
    editor.setValue(v(r));
    r.value = value;
    editor.setValue(v(r));
    QCOMPARE(up->isChecked(), upChecked);
    QCOMPARE(down->isChecked(), downChecked);

    QSignalSpy sent(&editor, SIGNAL(valueChanged(QVariant)));
    // In the row for 0 this button is on already, and the click still has to send a value. That
    // differs from the alignment buttons, which stay silent in this case.
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(lastSent<TypeButtonStruct>(sent).value, 0);
}

void TestEditors::promptName()
{
    LXPromptName editor(QStringLiteral("Align Mode"));
    QAbstractButton *byDefault = buttonWithText(&editor, QStringLiteral("Default"));
    QAbstractButton *keyboard = buttonWithText(&editor, QStringLiteral("Keyboard Input"));
    QVERIFY(byDefault && keyboard);
    KeyPromptStruct prompt;
    prompt.promptname = QStringLiteral("Lot");
    PromptNameStruct r;
    r.name = QStringLiteral("Input");
    r.value = v(prompt);
    editor.setValue(v(r));
    QLineEdit *field = editor.findChild<QLineEdit *>();
    QCOMPARE(field->text(), QStringLiteral("Lot"));
    // The default KeyPromptStruct has no keyboard input, and then the name is shown but cannot be
    // edited.
    QVERIFY(!field->isEnabled());
    QVERIFY(byDefault->isChecked());

    QSignalSpy sent(&editor, SIGNAL(valueChanged(QVariant)));
    QTest::mouseClick(keyboard, Qt::LeftButton);
    QVERIFY(field->isEnabled());
    // Switching the mode sends the whole prompt, so the name has to be in the record along with
    // the changed flag.
    auto got = lastSent<PromptNameStruct>(sent).value.value<KeyPromptStruct>();
    QVERIFY(got.keyinput);
    QCOMPARE(got.promptname, QStringLiteral("Lot"));
    // Nothing is selected, so the key adds to the end of the text and "Lot" becomes "Lots".
    QTest::keyClicks(field, QStringLiteral("s"));
    got = lastSent<PromptNameStruct>(sent).value.value<KeyPromptStruct>();
    QCOMPARE(got.promptname, QStringLiteral("Lots"));
    QTest::mouseClick(byDefault, Qt::LeftButton);
    QVERIFY(!lastSent<PromptNameStruct>(sent).value.value<KeyPromptStruct>().keyinput);
    QVERIFY(!field->isEnabled());
}

void TestEditors::content_data()
{
    QTest::addColumn<QVariant>("record");
    QTest::addColumn<bool>("listShown");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<bool>("editable");
    // With a single segment there is nothing to choose between, so the list is hidden, yet it
    // still holds its one row.
    QTest::newRow("one segment") << v(contentRecord({"A0098"})) << false << QStringList{"A0098"} << 0 << true;
    QTest::newRow("two segments") << v(contentRecord({"A", "B"})) << true << QStringList{"A", "B"} << 0 << true;
    // A bound text lists the columns instead of the segments. The current column "code" is the
    // second name, which makes row 1 current.
    QTest::newRow("bound, current column") << v(contentRecord({"x"}, 1, {"name", "code"}, "code")) << true
                                           << QStringList{"name", "code"} << 1 << false;
    // A column that is not in the list falls back to row 0 rather than leaving no current row.
    QTest::newRow("bound, unknown column") << v(contentRecord({"x"}, 1, {"name", "code"}, "gone")) << true
                                           << QStringList{"name", "code"} << 0 << false;
}

void TestEditors::content()
{
    QFETCH(QVariant, record);
    QFETCH(bool, listShown);
    QFETCH(QStringList, rows);
    QFETCH(int, currentRow);
    QFETCH(bool, editable);
    ContentWidget editor(QStringLiteral("Align Mode"));
    editor.setValue(record);
    auto *list = editor.findChild<QListWidget *>();
    auto *text = editor.findChild<QTextEdit *>();
    // isHidden() gives the widget's own setting, which is valid although the editor is not on
    // screen.
    QCOMPARE(!list->isHidden(), listShown);
    QCOMPARE(rowTexts(list), rows);
    QCOMPARE(list->currentRow(), currentRow);
    QCOMPARE(text->isEnabled(), editable);
    QCOMPARE(buttonWithText(&editor, QStringLiteral("Add Field"))->isEnabled(), editable);
    // For a bound text the rows are column names, so the text field is compared only when it can
    // be edited.
    if (editable)
        QCOMPARE(text->toPlainText(), rows.at(currentRow));
}

void TestEditors::contentRowButtons()
{
    ContentWidget editor{QString()};
    editor.setValue(v(contentRecord({"A", "B"})));
    auto *list = editor.findChild<QListWidget *>();
    auto *text = editor.findChild<QTextEdit *>();
    QSignalSpy sent(&editor, SIGNAL(valueChanged(QVariant)));

    // Typing edits the current segment and sends every segment.
    text->setPlainText(QStringLiteral("A1"));
    // Reads the spy anew at each call, so the same helper returns the latest segments after each
    // step below.
    auto sentText = [&] { return lastSent<ContentStruct>(sent).value.value<TextDataStruct>().text; };
    QCOMPARE(sentText(), (QStringList{"A1", "B"}));
    // The value coming back with the same segments leaves the rows alone.
    QListWidgetItem *before = list->item(0);
    editor.setValue(sent.last().at(0).value<QVariant>());
    // A rebuilt list would hold new item objects; the same pointer shows that the row survived.
    QCOMPARE(list->item(0), before);

    // "Add Field" appends the number of rows before it.
    QTest::mouseClick(buttonWithText(&editor, QStringLiteral("Add Field")), Qt::LeftButton);
    // Two rows were there before, so the new segment is "2". It becomes current and is sent at
    // once.
    QCOMPARE(rowTexts(list), (QStringList{"A1", "B", "2"}));
    QCOMPARE(list->currentRow(), 2);
    QCOMPARE(sentText(), (QStringList{"A1", "B", "2"}));

    // The row is looked up at each call because moving and deleting change which widget belongs to
    // it. By the order of the children, id 0 deletes, 1 moves up and 2 moves down.
    auto rowButton = [&](int row, int id) {
        auto *item = qobject_cast<LXItemWidget *>(list->itemWidget(list->item(row)));
        return item->findChildren<QAbstractButton *>().at(id);
    };
    // Moving the last row down does nothing; up moves it and keeps it current.
    rowButton(2, 2)->click();
    // Events are processed after a row button's click, so that work queued by the click is
    // finished before the rows are read.
    QCoreApplication::processEvents();
    QCOMPARE(rowTexts(list), (QStringList{"A1", "B", "2"}));
    rowButton(2, 1)->click();
    QCoreApplication::processEvents();
    QCOMPARE(rowTexts(list), (QStringList{"A1", "2", "B"}));
    QCOMPARE(list->currentRow(), 1);
    // Deleting the last of three makes the new last row current.
    list->setCurrentRow(2);
    // Row 2 holds "B" and is the current row. Without it two rows remain, so the current index has
    // to step back to 1.
    rowButton(2, 0)->click();
    QCoreApplication::processEvents();
    QCOMPARE(rowTexts(list), (QStringList{"A1", "2"}));
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(sentText(), (QStringList{"A1", "2"}));
    // Moving the first row up does nothing; a single row is not deleted.
    list->setCurrentRow(0);
    rowButton(0, 1)->click();
    QCoreApplication::processEvents();
    QCOMPARE(rowTexts(list), (QStringList{"A1", "2"}));
    // The first click removes "A1" and leaves "2"; the second one finds a single row and must
    // leave it, so that the text keeps at least one segment.
    rowButton(0, 0)->click();
    QCoreApplication::processEvents();
    rowButton(0, 0)->click();
    QCoreApplication::processEvents();
    QCOMPARE(rowTexts(list), QStringList{"2"});
}

void TestEditors::contentReenablesAfterBinding()
{
    ContentWidget editor{QString()};
    editor.setValue(v(contentRecord({"x"}, 1, {"name"}, "name")));
    // The first record switched the field and the button off. The editor is reused for another
    // record, so a typed text has to switch them on again explicitly.
    editor.setValue(v(contentRecord({"typed"})));
    QVERIFY(editor.findChild<QTextEdit *>()->isEnabled());
    QVERIFY(buttonWithText(&editor, QStringLiteral("Add Field"))->isEnabled());
}

void TestEditors::imageContent()
{
    ImageContent editor(QStringLiteral("Align Mode"));
    // The button already has a caption before a record arrives, the same one it shows for a
    // picture that is not embedded.
    QVERIFY(buttonWithText(&editor, QStringLiteral("Embed into document")));
    ImageEmbedStruct picture;
    picture.image = QStringLiteral("/tmp/logo.png");
    ImageWidgetStruct r;
    r.name = QStringLiteral("Browse");
    r.value = v(picture);
    editor.setValue(v(r));
    QCOMPARE(editor.findChild<QLineEdit *>()->text(), QStringLiteral("/tmp/logo.png"));
    QAbstractButton *embed = buttonWithText(&editor, QStringLiteral("Embed into document"));
    QVERIFY(embed);
    QVERIFY(buttonWithText(&editor, QStringLiteral("Browse")));

    QSignalSpy sent(&editor, SIGNAL(valueChanged(QVariant)));
    QTest::mouseClick(embed, Qt::LeftButton);
    QVERIFY(lastSent<ImageWidgetStruct>(sent).value.value<ImageEmbedStruct>().embeddocument);
    QCOMPARE(embed->text(), QStringLiteral("Embed into document")); // until the value comes back
    // The caption follows the record and not the click, so it changes when the value sent is
    // handed back.
    editor.setValue(sent.last().at(0).value<QVariant>());
    QCOMPARE(embed->text(), QStringLiteral("Save to file"));

    // The key lands behind the existing path, and the edit is sent without asking whether such a
    // file exists.
    QTest::keyClicks(editor.findChild<QLineEdit *>(), QStringLiteral("x"));
    QCOMPARE(lastSent<ImageWidgetStruct>(sent).value.value<ImageEmbedStruct>().image, QStringLiteral("/tmp/logo.pngx"));
}

void TestEditors::imageContentCancelledChooser()
{
    ImageContent editor(QStringLiteral("Browse"));
    g_lastImagePath = QStringLiteral("/tmp/last.png");
    QSignalSpy sent(&editor, SIGNAL(valueChanged(QVariant)));
    // Arranged before the click, because the chooser keeps the click from returning until it is
    // closed.
    whenModal<QDialog>([](QDialog *dialog) { dialog->reject(); });
    QTest::mouseClick(buttonWithText(&editor, QStringLiteral("Browse")), Qt::LeftButton);
    QCOMPARE(sent.count(), 0);
    // Cancelling must leave the remembered path as it was, as well as sending nothing and filling
    // in nothing.
    QCOMPARE(g_lastImagePath, QStringLiteral("/tmp/last.png"));
    QVERIFY(editor.findChild<QLineEdit *>()->text().isEmpty());
}

void TestEditors::locationSize_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    // Digits past the second decimal are dropped: rounding 12.3456 would give 12.35.
    QTest::newRow("cut, not rounded") << 12.3456 << "12.34";
    QTest::newRow("whole") << 5.0 << "5";
    QTest::newRow("one decimal") << 0.5 << "0.5";
}

void TestEditors::locationSize()
{
    QFETCH(double, value);
    QFETCH(QString, shown);
    LocationSize editor;
    QCOMPARE(labelTexts(&editor), (QStringList{"X", "Y", "Width", "Height"}));
    LocationSizeStruct r;
    r.l = value;
    r.h = value;
    // The field number in "changed" does not limit what is shown: with 2, the width, the position
    // and the height are filled in as well.
    r.changed = 2;
    editor.setValue(v(r));
    const QList<QLineEdit *> fields = editor.findChildren<QLineEdit *>();
    QCOMPARE(fields.at(0)->text(), shown);
    QCOMPARE(fields.at(3)->text(), shown);
    QCOMPARE(fields.at(1)->text(), QStringLiteral("0"));
}

void TestEditors::locationSizeTyping()
{
    LocationSize editor;
    LocationSizeStruct r;
    r.positionPattern = ValidatorPatterns::position;
    r.sizePattern = ValidatorPatterns::size;
    r.w = 40;
    editor.setValue(v(r));
    const QList<QLineEdit *> fields = editor.findChildren<QLineEdit *>();
    QSignalSpy sent(&editor, SIGNAL(valueChanged(QVariant)));

    fields.at(2)->selectAll();
    QTest::keyClicks(fields.at(2), QStringLiteral("12."));
    auto got = lastSent<LocationSizeStruct>(sent);
    // The fields count from 0 in the order X, Y, Width, Height, so an edit of the width is
    // reported as 2 along with its new value.
    QCOMPARE(got.changed, 2);
    QCOMPARE(got.w, 12.0);
    // The elements answer with 12 mm: the field keeps what is being typed.
    r.w = 12;
    // 12 is the number the unfinished "12." already stands for, so the point is not taken away
    // under the user.
    editor.setValue(v(r));
    QCOMPARE(fields.at(2)->text(), QStringLiteral("12."));
    // An emptied field sends 0 and stays empty when 0 comes back.
    fields.at(0)->selectAll();
    QTest::keyClicks(fields.at(0), QStringLiteral("7"));
    // The 7 replaced the selected text, so one Backspace empties the field. An empty field counts
    // as 0.
    QTest::keyClick(fields.at(0), Qt::Key_Backspace);
    got = lastSent<LocationSizeStruct>(sent);
    QCOMPARE(got.changed, 0);
    QCOMPARE(got.l, 0.0);
    // Writing "0" back here would put a digit in front of what the user is about to type.
    editor.setValue(v(r));
    QVERIFY(fields.at(0)->text().isEmpty());
    // Two validators, made once.
    editor.setValue(v(r));
    // One validator serves the position fields and one the size fields. Several records have
    // arrived by now, and none of them may add another.
    QCOMPARE(editor.findChildren<QValidator *>().size(), 2);
}

void TestEditors::richTextContent()
{
    RichTextContent editor(QStringLiteral("Align Mode"));
    RichTextButtonStruct r;
    r.name = QStringLiteral("Edit Rich Text");
    r.richtext = QStringLiteral("<p>old</p>");
    editor.setValue(v(r));
    QAbstractButton *button = buttonWithText(&editor, QStringLiteral("Edit Rich Text"));
    QVERIFY(button);
    QCOMPARE(button->width(), 220);
    QSignalSpy sent(&editor, SIGNAL(valueChanged(QVariant)));
    QString openedWith;
    // The lambda may write to the local variable by reference because the click below does not
    // return before the dialog has closed.
    whenModal<RichTextDialog>([&](RichTextDialog *dialog) {
        openedWith = dialog->savedHtml();
        // Raised by hand in place of saving in the dialog. The reject() after it just ends the
        // modal loop; the new text was passed on already and is not taken back.
        emit dialog->richTextChanged(QStringLiteral("<p>new</p>"));
        dialog->reject();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(openedWith, QStringLiteral("<p>old</p>"));
    QCOMPARE(sent.count(), 1);
    QCOMPARE(lastSent<RichTextButtonStruct>(sent).richtext, QStringLiteral("<p>new</p>"));
    QCOMPARE(button->text(), QStringLiteral("Edit Rich Text"));
}

void TestEditors::rotationSlider()
{
    RotationSlider editor;
    RotateSliderStruct r;
    r.name = QStringLiteral("Rotate");
    r.value = 30;
    // A QSlider ends at 99 by default, so the range for a full turn has to come from the record.
    r.maximum = 359;
    r.pattern = ValidatorPatterns::rotate;
    editor.setValue(v(r));
    auto *slider = editor.findChild<QSlider *>();
    auto *field = editor.findChild<QLineEdit *>();
    QCOMPARE(slider->value(), 30);
    QCOMPARE(slider->maximum(), 359);
    QCOMPARE(field->text(), QStringLiteral("30"));
    QVERIFY(labelTexts(&editor).contains(QStringLiteral("30")));

    QSignalSpy sent(&editor, SIGNAL(valueChanged(QVariant)));
    // Does what an arrow key does on the slider: two single steps take 30 to 32 and send a signal
    // each.
    slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(sent.count(), 2);
    QCOMPARE(lastSent<RotateSliderStruct>(sent).value, 32);
    // Several labels exist, one with the name and one with the number, so the number is searched
    // for. It follows the record and not the slider.
    QVERIFY(labelTexts(&editor).contains(QStringLiteral("30"))); // until it comes back
    editor.setValue(sent.last().at(0).value<QVariant>());
    QVERIFY(labelTexts(&editor).contains(QStringLiteral("32")));
    QCOMPARE(field->text(), QStringLiteral("32"));

    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    // An emptied field is sent as 0, since the record holds a whole number and has no value for
    // "nothing typed".
    QCOMPARE(lastSent<RotateSliderStruct>(sent).value, 0);
    r.value = 0;
    editor.setValue(v(r));
    QVERIFY(field->text().isEmpty()); // an emptied field is not rewritten
}

void TestEditors::rotationCenter()
{
    RotationCenterWidget editor;
    QCOMPARE(editor.size(), QSize(240, 130));
    RotateCenterStruct r;
    r.name = QStringLiteral("Center");
    r.position = 5;
    editor.setValue(v(r));
    auto *centre = editor.findChild<RotationCenter *>();
    QCOMPARE(centre->position(), 5);
    editor.show();
    // The clicks below are placed by the width and height of the inner widget, which are settled
    // once the window is laid out and on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    centre->repaint();

    QSignalSpy sent(&editor, SIGNAL(valueChanged(QVariant)));
    // The bottom-right circle sits in the widget's corner.
    QTest::mouseClick(centre, Qt::LeftButton, {}, QPoint(centre->width() - 10, centre->height() - 10));
    // Positions run from 0 to 8, and the circle at the bottom right is the last.
    QCOMPARE(lastSent<RotateCenterStruct>(sent).position, 8);
    QCOMPARE(centre->position(), 8);
    // Outside every circle: the current position is sent again.
    QTest::mouseClick(centre, Qt::LeftButton, {}, QPoint(centre->width() / 4, centre->height() / 4));
    QCOMPARE(sent.count(), 2);
    QCOMPARE(lastSent<RotateCenterStruct>(sent).position, 8);
    // Values outside 0 to 8 are ignored, on both sides of the range, and the position stays at 8.
    centre->setValue(9);
    centre->setValue(-1);
    QCOMPARE(centre->position(), 8);
}

void TestEditors::seriesPreview_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("addorsub");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("expected");
    // The preview holds fifteen values and then the dots. With repeat 2 the fifteenth is step 7:
    // 98 + 7 = 105, padded to four digits.
    QTest::newRow("up, repeat 2")
        << "A0098" << 0 << 2 << 1
        << "0098,0098,0099,0099,0100,0100,0101,0101,0102,0102,0103,0103,0104,0104,0105,......";
    // 3 - 5 = -2 wraps to 8 within one digit, and 8 - 5 is 3 again, so two values alternate.
    QTest::newRow("down wraps in width") << "3" << 1 << 1 << 5 << "3,8,3,8,3,8,3,8,3,8,3,8,3,8,3,......";
    QTest::newRow("last run counts") << "12AB34" << 0 << 1 << 1
                                     << "34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,......";
    // Without digits there is nothing to count, and just the dots remain.
    QTest::newRow("no digits") << "ABC" << 0 << 1 << 1 << "......";
    QTest::newRow("repeat 0 as 1") << "7" << 0 << 0 << 1 << "7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,......";
}

void TestEditors::seriesPreview()
{
    QFETCH(QString, start);
    QFETCH(int, addorsub);
    QFETCH(int, repeat);
    QFETCH(int, interval);
    QFETCH(QString, expected);
    // The repeat comes before the interval here, while SerialNumber::valueAt takes the interval
    // first. Both are plain ints, so the compiler would not notice a swap.
    QCOMPARE(SeriesPreview::instance()->buildSeriesPreview(start, addorsub, repeat, interval), expected);
}

void TestEditors::pictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    const QString pro = QStringLiteral(":/pcicon/proWidget/");
    QTest::newRow("group open") << pro + "proTitleArrow.png" << QSize(16, 16);
    QTest::newRow("group closed") << pro + "proTitleArrowClose.png" << QSize(16, 16);
    QTest::newRow("combo arrow") << pro + "arrow_down_normal.png" << QSize(10, 6);
    // Each name stands for two files, the one with "_normal" for off and the bare one for on. The
    // style sheet builds one name from the other, so the names here must match the resource files
    // letter by letter.
    for (const char *name : {"pro_left", "pro_middle", "pro_right", "pro_blod", "pro_italic", "pro_underLine",
                             "pro_del", "pro_mirror", "pro_hf"}) {
        QTest::newRow(name) << pro + name + "_normal.png" << QSize(32, 28);
        QTest::newRow(qPrintable(QString::fromLatin1(name) + " on")) << pro + name + ".png" << QSize(32, 28);
    }
}

void TestEditors::pictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image(path);
    // A missing resource gives a null image, and the message then names the path.
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
}

void TestEditors::styleButtonsDrawTheirState()
{
    // The style sheet finds both pictures: a button that is on shows the
    // light blue face, one that is off the near-white one.
    LXAligment editor{QString()};
    FontBIUSStruct bold;
    bold.fontbold = true;
    // Asks for no pictures, because the loop below adds the four real ones; the helper's stock
    // picture would be the same on all buttons.
    AlignmentStruct r = alignment(1, 0, v(bold));
    for (const char *name : {"pro_blod", "pro_italic", "pro_underLine", "pro_del"})
        r.pictures << QStringLiteral(":/pcicon/proWidget/%1_normal.png").arg(QLatin1String(name));
    editor.setValue(v(r));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const QList<QPushButton *> buttons = editor.findChildren<QPushButton *>();
    // Button 0 is bold and therefore on, while button 1 is italic and off, so one grab of each
    // covers both states.
    const QImage on = buttons.at(0)->grab().toImage();
    const QImage off = buttons.at(1)->grab().toImage();
    // The pixel near the top left corner belongs to the face of the button and not to the symbol
    // in the middle.
    QCOMPARE(on.pixelColor(3, 3), QColor(0xd4, 0xe7, 0xfb));
    QCOMPARE(off.pixelColor(3, 3), QColor(0xfc, 0xfc, 0xfc));
}

// Starts a full application object with a GUI, which the widgets need before the first of them is
// created.
QTEST_MAIN(TestEditors)
#include "tst_editors.moc"
