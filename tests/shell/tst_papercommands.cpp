// The main window's label-stock commands on real settings files: New through
// its dialog, Label Setup as one undoable step, the paper's quarter turn and
// the zoom steps with their limits.

#include "canvas/graphicsscene.h"
#include "canvas/labelsizeset.h"
#include "canvas/newfilebuild.h"
#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "document/iomanager.h"
#include "items/constants.h"
#include "shell/centertabwidget.h"
#include "shell/centerwidget.h"
#include "shell/mainwidget.h"
#include "shell/tabbuttonwidget.h"

#include "support/mainwindowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGraphicsView>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <functional>

namespace {

// Answers the next modal dialog with the step, which ends it by a button.
// Fails the test when no dialog came.
class ModalAnswer
{
public:
    // Must be created before the command that opens the dialog, since that command blocks. The
    // timer keeps ticking in the dialog's event loop and looks for it every 10 ms.
    explicit ModalAnswer(std::function<void(QDialog *)> step)
        : m_step(std::move(step))
    {
        m_timer.setInterval(10);
        // The timer is a member, so the connection ends with this object and the captured pointer
        // cannot outlive it.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // With no modal widget, or one that is not a dialog, the cast gives null and the next
            // tick tries again.
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            // Stopped before the step runs, because the step may process events and a further tick
            // would start it a second time. One object therefore answers one dialog.
            m_timer.stop();
            m_seen = true;
            m_step(dialog);
            // A step that did not end the dialog leaves it by its close button.
            if (dialog->isVisible())
                dialog->close();
        });
        m_timer.start();
    }
    // To be checked after the command returns; the object raises no failure by itself when the
    // dialog stays away.
    bool seen() const { return m_seen; }

private:
    std::function<void(QDialog *)> m_step;
    QTimer m_timer;
    bool m_seen = false;
};

// Returns the values as text, so comparisons see how a number was written, such as "40" against
// "40.5". A missing key reads as an empty string from value() and fails the comparison.
QMap<QString, QString> paperSection(const QString &path)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("PAPERPROPERTY"));
    QMap<QString, QString> values;
    for (const QString &key : settings.childKeys())
        values.insert(key, settings.value(key).toString());
    return values;
}

// A label with one column and a spacing of 2; the remaining fields keep the defaults of
// PaperParams.
PaperParams paper(double w, double h)
{
    PaperParams p;
    p.w = w;
    p.h = h;
    p.colcount = 1;
    p.colspacing = 2;
    return p;
}

} // namespace

class TestPaperCommands : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture m_fixture;
    // Borrowed from the fixture, which starts and finishes the window.
    MainWidget *m_window = nullptr;

    QString configPath() const { return m_fixture.programDirectory() + QStringLiteral("/config.ini"); }
    CenterTabWidget *tabs() const { return m_window->centerWidget()->tabWidget(); }
    // Null without a current scene. The tests that use it create a label first.
    PaperItem *currentPaper() const { return g_currentScene ? g_currentScene->paperItem() : nullptr; }
    QGraphicsView *currentView() const { return qobject_cast<QGraphicsView *>(tabs()->currentWidget()); }

    void writeConfig(const QByteArray &text)
    {
        QFile file(configPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    // Has to run first: it expects the dialog to show the start-up values, and it replaces several
    // of them itself. Qt Test runs the slots in the order declared here.
    void newLabelFromTheDialog();
    void newLabelCancelled();
    void printerChoiceFollowsTheDialog();
    void labelSetupIsOneUndoStep();
    void labelSetupWithoutDocument();
    void paperTurn();
    void zoomSteps_data();
    void zoomSteps();
    void zoomFit();
};

void TestPaperCommands::initTestCase()
{
    // The paper values are the ones newLabelFromTheDialog expects in its first dialog, so change
    // both together. The web hosts point at the local machine, which keeps the tests independent
    // of outside servers.
    QVERIFY(m_fixture.start(QSize(1400, 800),
                            "[WEBHOSTS]\nwebhost=http://127.0.0.1:9\ndocumenthost=http://127.0.0.1:9\n"
                            "[PAPERPROPERTY]\npaperwidth=50\npaperheight=25\ncolcount=2\ncolspacing=3\n"
                            "horoffset=1\nveroffset=-1\nmoreselect=true\nshapeindex=2\n"));
    m_window = m_fixture.window();
}

void TestPaperCommands::cleanupTestCase()
{
    m_fixture.finish();
}

// Runs after each test, also after a failed one, and leaves just the first tab. The counts of 1, 2
// and 3 tabs in the tests rely on that.
void TestPaperCommands::cleanup()
{
    while (tabs()->count() > 1) {
        // The close command works on the current tab, so the last one is brought to the front
        // before each round.
        tabs()->setCurrentIndex(tabs()->count() - 1);
        m_window->setActionStates({{4, false}});
        m_window->action_close_triggered();
    }
    // Objects released with deleteLater would otherwise wait for an event loop to delete them;
    // this deletes them before the next test begins.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestPaperCommands::newLabelFromTheDialog()
{
    // The dialog opens with the defaults "config.ini" held at start-up.
    ModalAnswer first([](QDialog *dialog) {
        auto *build = qobject_cast<NewFileBuild *>(dialog);
        // A failure in here leaves only the lambda. ModalAnswer then closes the dialog, so the
        // command still returns.
        QVERIFY(build);
        const NewFileBuild::Form &f = build->form();
        QCOMPARE(f.widthSpinBox->value(), 50);
        QCOMPARE(f.heightSpinBox->value(), 25);
        QCOMPARE(f.colCountSpinBox->value(), 2);
        QCOMPARE(f.colSpacingSpinBox->value(), 3);
        QCOMPARE(f.leftAndRight->value(), 1);
        QCOMPARE(f.upAndDown->value(), -1);
        QVERIFY(build->isMoreSetChecked());
        QCOMPARE(f.shapeCombox->currentIndex(), 2);
        // Three fields change and the others are left alone, so the label below must combine both:
        // 70 by 35 with one column, but still spacing 3 and shape 2.
        f.widthSpinBox->setValue(70);
        f.heightSpinBox->setValue(35);
        f.colCountSpinBox->setValue(1);
        f.newLabelToolButton->click();
    });
    // Connected before the command, because the signal comes while the command runs.
    QSignalSpy paperText(m_window, &MainWidget::paperTextChanged);
    m_window->action_new_triggered();
    QVERIFY(first.seen());

    QCOMPARE(tabs()->count(), 2);
    QCOMPARE(m_window->tabNames.value(1), QStringLiteral("New Label Template1"));
    // The fallback "missing" tells an absent entry from an empty path: the new tab must be listed,
    // but without a file.
    QCOMPARE(m_window->openDocuments.value(1, QStringLiteral("missing")), QString());
    PaperItem *item = currentPaper();
    QCOMPARE(item->w(), 70.0);
    QCOMPARE(item->h(), 35.0);
    QCOMPARE(item->colcount(), 1);
    QCOMPARE(item->colspacing(), 3);
    QCOMPARE(item->shapeindex(), 2);
    QCOMPARE(item->rotate(), 0);
    QCOMPARE(item->zoomfactor(), m_window->calcFitZoom(70, 35, 0));
    // The signal may come more than once during the command; the last text is the one that counts.
    QCOMPARE(paperText.last().constFirst().toString(), QStringLiteral("Label:(New Label Template1)70mm*35mm"));

    const QMap<QString, QString> written = paperSection(configPath());
    QCOMPARE(written.value("paperwidth"), QStringLiteral("70"));
    QCOMPARE(written.value("paperheight"), QStringLiteral("35"));
    QCOMPARE(written.value("colcount"), QStringLiteral("1"));
    QCOMPARE(written.value("colspacing"), QStringLiteral("3"));
    QCOMPARE(written.value("horoffset"), QStringLiteral("1"));
    QCOMPARE(written.value("veroffset"), QStringLiteral("-1"));
    QCOMPARE(written.value("moreselect"), QStringLiteral("true"));
    QCOMPARE(written.value("shapeindex"), QStringLiteral("2"));
    // The other settings of the file stay.
    QCOMPARE(QSettings(configPath(), QSettings::IniFormat).value("WEBHOSTS/webhost").toString(),
             QStringLiteral("http://127.0.0.1:9"));

    // The next New starts from what the last one chose and numbers on.
    ModalAnswer second([](QDialog *dialog) {
        auto *build = qobject_cast<NewFileBuild *>(dialog);
        QCOMPARE(build->form().widthSpinBox->value(), 70);
        // Return in a spin box must confirm the dialog just as the button does.
        QTest::keyClick(build->form().heightSpinBox, Qt::Key_Return);
    });
    m_window->action_new_triggered();
    QVERIFY(second.seen());
    QCOMPARE(tabs()->count(), 3);
    QCOMPARE(m_window->tabNames.value(2), QStringLiteral("New Label Template2"));
    QCOMPARE(currentPaper()->w(), 70.0);
    // Nothing is undoable about a new label.
    QCOMPARE(g_currentScene->undoStack()->count(), 0);
}

void TestPaperCommands::newLabelCancelled()
{
    // Read before the command, so the file can be compared byte for byte afterwards. An unreadable
    // file gives an empty array.
    const QByteArray before = [this] {
        QFile file(configPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ModalAnswer cancel([](QDialog *dialog) {
        auto *build = qobject_cast<NewFileBuild *>(dialog);
        // Changes a value first, so that a cancel which still stored the form would show up as 99
        // in the file.
        build->form().widthSpinBox->setValue(99);
        build->form().cancelButton->click();
    });
    m_window->action_new_triggered();
    QVERIFY(cancel.seen());
    QCOMPARE(tabs()->count(), 1);
    QFile file(configPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TestPaperCommands::printerChoiceFollowsTheDialog()
{
    // The printer globals are shared by the whole program, so they are put back at the end. The
    // two invented names make the test independent of installed printers.
    const QStringList savedList = g_printerList;
    const QString savedName = g_printerName;
    g_printerList = QStringList{"TM-A", "TM-B"};
    g_printerName = QStringLiteral("TM-A");
    ModalAnswer choose([](QDialog *dialog) {
        auto *build = qobject_cast<NewFileBuild *>(dialog);
        QCOMPARE(build->form().driverCombox->currentText(), QStringLiteral("TM-A"));
        // Picks the second printer and then cancels, to separate the choice of printer from the
        // making of a label.
        build->form().driverCombox->setCurrentIndex(1);
        build->form().cancelButton->click();
    });
    m_window->action_new_triggered();
    QVERIFY(choose.seen());
    // The choice counts even when no label is made.
    QCOMPARE(g_printerName, QStringLiteral("TM-B"));
    g_printerList = savedList;
    g_printerName = savedName;
}

void TestPaperCommands::labelSetupIsOneUndoStep()
{
    // The fractional width matters: the dialog's spin box holds whole millimetres, so 40.5 cannot
    // pass through it unchanged.
    m_window->createLabelTab(0, paper(40.5, 30), QString());
    PaperItem *item = currentPaper();
    QUndoStack *stack = g_currentScene->undoStack();
    QCOMPARE(stack->count(), 0);

    // A 40.5 mm label shows 40; confirmed unchanged, the paper becomes 40 mm.
    ModalAnswer unchanged([](QDialog *dialog) {
        auto *setup = qobject_cast<LabelSizeSet *>(dialog);
        QVERIFY(setup);
        QCOMPARE(setup->form().widthSpinBox->value(), 40);
        QCOMPARE(setup->form().heightSpinBox->value(), 30);
        // The column count is locked until the box for more settings is ticked, which the second
        // dialog does.
        QVERIFY(!setup->form().colCountSpinBox->isEnabled());
        setup->form().saveSizePushButton->click();
    });
    m_window->action_papersettings_triggered();
    QVERIFY(unchanged.seen());
    QCOMPARE(item->w(), 40.0);
    // Confirming without an edit still counts as a change here, because the width went from 40.5
    // to 40.
    QCOMPARE(stack->count(), 1);
    QCOMPARE(paperSection(configPath()).value("paperwidth"), QStringLiteral("40"));

    ModalAnswer changed([](QDialog *dialog) {
        auto *setup = qobject_cast<LabelSizeSet *>(dialog);
        // Ticked first because it unlocks the column count, which receives the Enter key at the
        // end; a disabled widget takes no key presses.
        setup->form().moreSetCheckBox->setChecked(true);
        setup->form().heightSpinBox->setValue(600);
        setup->form().colCountSpinBox->setValue(3);
        setup->form().leftAndRight->setValue(-4);
        setup->form().shapeCombox->setCurrentIndex(0);
        QTest::keyClick(setup->form().colCountSpinBox, Qt::Key_Enter);
    });
    m_window->action_papersettings_triggered();
    QVERIFY(changed.seen());
    // Five fields changed in the dialog, yet the stack grows by one, from 1 to 2.
    QCOMPARE(stack->count(), 2);
    QCOMPARE(item->h(), 600.0);
    QCOMPARE(item->colcount(), 3);
    QCOMPARE(item->horoffset(), -4);
    QVERIFY(item->moreselect());
    QCOMPARE(item->shapeindex(), 0);
    // A height of 600 mm needs a much smaller zoom than 30 mm, so a zoom that was not fitted again
    // would be noticed.
    QCOMPARE(item->zoomfactor(), m_window->calcFitZoom(40, 600, 0));
    QMap<QString, QString> written = paperSection(configPath());
    QCOMPARE(written.value("paperheight"), QStringLiteral("600"));
    QCOMPARE(written.value("colcount"), QStringLiteral("3"));
    QCOMPARE(written.value("moreselect"), QStringLiteral("true"));

    // Undo gives the paper, and "config.ini", the old stock back.
    stack->undo();
    // A single undo takes back the height, the columns and the extra settings together, and fits
    // the zoom to 40 by 30 again.
    QCOMPARE(item->h(), 30.0);
    QCOMPARE(item->colcount(), 1);
    QVERIFY(!item->moreselect());
    QCOMPARE(item->zoomfactor(), m_window->calcFitZoom(40, 30, 0));
    written = paperSection(configPath());
    QCOMPARE(written.value("paperheight"), QStringLiteral("30"));
    QCOMPARE(written.value("colcount"), QStringLiteral("1"));
    QCOMPARE(written.value("moreselect"), QStringLiteral("false"));
    stack->undo();
    // The second undo restores the fraction the dialog could not show, on the paper as well as in
    // the settings file.
    QCOMPARE(item->w(), 40.5);
    QCOMPARE(paperSection(configPath()).value("paperwidth"), QStringLiteral("40.5"));

    // Two redos repeat both steps, so the width ends at 40 and the height at 600.
    stack->redo();
    stack->redo();
    QCOMPARE(item->w(), 40.0);
    QCOMPARE(item->h(), 600.0);
    QCOMPARE(paperSection(configPath()).value("paperheight"), QStringLiteral("600"));

    // Closed without saving: nothing changes and nothing is recorded.
    ModalAnswer closed([](QDialog *dialog) {
        // Leaves the dialog open on purpose, so ModalAnswer closes it without saving. The 90 must
        // not reach the paper.
        qobject_cast<LabelSizeSet *>(dialog)->form().widthSpinBox->setValue(90);
    });
    m_window->action_papersettings_triggered();
    QVERIFY(closed.seen());
    QCOMPARE(item->w(), 40.0);
    QCOMPARE(stack->count(), 2);
}

void TestPaperCommands::labelSetupWithoutDocument()
{
    QCOMPARE(tabs()->count(), 1);
    // Set explicitly, so the test does not depend on whether closing the last label clears the
    // pointer.
    g_currentScene = nullptr;
    // No dialog may come; the answer would fail on one.
    m_window->action_papersettings_triggered();
    QVERIFY(!QApplication::activeModalWidget());
    // These commands have nothing to act on and must simply return; the test passes when none of
    // them touches the missing scene.
    m_window->action_paperrotate_triggered();
    m_window->action_zoomin_triggered();
    m_window->action_zoomout_triggered();
    m_window->action_zoomfit_triggered();
}

// The turn switches between 0 and 90 degrees, so a second turn leads back to 0 and not on to 180.
void TestPaperCommands::paperTurn()
{
    m_window->createLabelTab(0, paper(60, 20), QString());
    PaperItem *item = currentPaper();
    QUndoStack *stack = g_currentScene->undoStack();

    m_window->action_paperrotate_triggered();
    QCOMPARE(item->rotate(), 90);
    // The view's transform holds the rotation alone. The zoom is kept in the paper item, so a
    // scale in the transform would fail here.
    QCOMPARE(currentView()->transform(), QTransform().rotate(90));
    QCOMPARE(item->zoomfactor(), m_window->calcFitZoom(60, 20, 90));
    m_window->action_paperrotate_triggered();
    QCOMPARE(item->rotate(), 0);
    QVERIFY(currentView()->transform().isIdentity());
    // Going back to 0 is recorded as a second step, not as an undo of the first, so two undos pass
    // through 90 again.
    QCOMPARE(stack->count(), 2);

    stack->undo();
    QCOMPARE(item->rotate(), 90);
    stack->undo();
    QCOMPARE(item->rotate(), 0);
    QCOMPARE(item->zoomfactor(), m_window->calcFitZoom(60, 20, 0));
    QVERIFY(currentView()->transform().isIdentity());
}

void TestPaperCommands::zoomSteps_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<bool>("zoomIn");
    QTest::addColumn<double>("expected");

    // One step in multiplies by 1.25 and one step out by 0.8, which cancel each other. A step
    // whose result would reach 20 or 0.4 is refused and the zoom stays as it was, not moved to the
    // limit.
    QTest::newRow("in from 1") << 1.0 << true << 1.25;
    // 15.9 times 1.25 is 19.875, just under the limit, so this step is still taken; from 16 the
    // result would be exactly 20.
    QTest::newRow("in from 15.9") << 15.9 << true << 19.875;
    QTest::newRow("in from 16 would reach 20") << 16.0 << true << 16.0;
    QTest::newRow("in from 17") << 17.0 << true << 17.0;
    QTest::newRow("out from 1") << 1.0 << false << 0.8;
    // 0.6 times 0.8 is 0.48 and stays above the limit, while 0.5 would give exactly 0.4.
    QTest::newRow("out from 0.6") << 0.6 << false << 0.48;
    QTest::newRow("out from 0.5 would reach 0.4") << 0.5 << false << 0.5;
    QTest::newRow("out from 0.45") << 0.45 << false << 0.45;
}

void TestPaperCommands::zoomSteps()
{
    QFETCH(double, start);
    QFETCH(bool, zoomIn);
    QFETCH(double, expected);

    m_window->createLabelTab(0, paper(40, 30), QString());
    PaperItem *item = currentPaper();
    // Takes the zoom from its fitted value to the row's start value, since a new label opens at
    // whatever zoom fits the window.
    g_currentScene->zoomItems(item->zoomfactor(), start);
    // The view wanders off; every step brings the label back to the middle.
    currentView()->centerOn(0, 0);
    if (zoomIn)
        m_window->action_zoomin_triggered();
    else
        m_window->action_zoomout_triggered();
    QCOMPARE(item->zoomfactor(), expected);
    // Maps the middle of the visible area back to the scene. The tolerance of 2 allows for the
    // whole pixels in which a view scrolls.
    const QPointF middle = currentView()->mapToScene(currentView()->viewport()->rect().center());
    QVERIFY(qAbs(middle.x() - g_currentScene->sceneRect().center().x()) < 2);
    QVERIFY(qAbs(middle.y() - g_currentScene->sceneRect().center().y()) < 2);
    // Zooming is no edit.
    QCOMPARE(g_currentScene->undoStack()->count(), 0);
}

void TestPaperCommands::zoomFit()
{
    m_window->createLabelTab(0, paper(80, 50), QString());
    PaperItem *item = currentPaper();
    const double fit = m_window->calcFitZoom(80, 50, 0);
    m_window->action_zoomin_triggered();
    m_window->action_zoomin_triggered();
    // Two steps in give 1.25 times 1.25, which is 1.5625. This needs a fitted zoom below 12.8, or
    // the second step would reach the limit of 20 and be refused.
    QVERIFY(qAbs(item->zoomfactor() - fit * 1.5625) < 1e-9);
    m_window->action_zoomfit_triggered();
    QCOMPARE(item->zoomfactor(), fit);
}

QTEST_MAIN(TestPaperCommands)
#include "tst_papercommands.moc"
