// The status bar and the log-in strip: the printer choice and its signal, the
// texts the main window, the data manager and the dialogs write, the size
// grip following the maximised state, and the texts a running main window
// shows for its documents and the mouse.

#include "canvas/graphicsscene.h"
#include "document/creationrecords.h"
#include "items/constants.h"
#include "shell/centertabwidget.h"
#include "shell/centerwidget.h"
#include "shell/footarrowwidget.h"
#include "shell/footwidget.h"
#include "shell/loginwidget.h"
#include "shell/mainwidget.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// init() gives each test, and each row of printerList, its own status bar, so a list or text set
// by one cannot reach the next. loginStrip and mainWindowWritesTheTexts leave m_foot alone and
// check widgets they build themselves.
class TestFootWidget : public QObject
{
    Q_OBJECT

private:
    // Read through m_foot on each call, because the status bar and its combo box are new for every
    // test.
    QComboBox *combo() const { return m_foot->form()->comboBox; }

    // Has no parent, so cleanup() must delete it; it is null between tests.
    FootWidget *m_foot = nullptr;

private slots:
    void init() { m_foot = new FootWidget; }
    void cleanup()
    {
        delete m_foot;
        m_foot = nullptr;
    }

    void initialTexts()
    {
        QCOMPARE(m_foot->form()->paperLabel->text(), QStringLiteral("Label:No New Label"));
        QCOMPARE(m_foot->form()->sqlLabel->text(), QStringLiteral("Database:No"));
        QCOMPARE(m_foot->form()->locationLabel->text(), QStringLiteral("Location:0mm 0mm"));
        QVERIFY(!m_foot->form()->printBtn->isEnabled());
        // isHidden() tells the grip's own state. isVisible() would be false here in any case,
        // since the status bar itself has not been shown.
        QVERIFY(m_foot->form()->footArrowWdiget->isHidden());
        QVERIFY(m_foot->form()->printBtn->styleSheet().contains(
            QLatin1String(":/pcicon/foot/Printer-lowerleftcorner.png")));
    }

    void printerList_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("entries");
        // With no printers the box still holds one entry, the placeholder text, so it is not left
        // empty.
        QTest::newRow("none") << QStringList() << QStringList{"Printer driver not loaded"};
        QTest::newRow("two") << QStringList{"TL-1", "TL-2"} << QStringList{"TL-1", "TL-2"};
    }

    void printerList()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, entries);
        // Filled once beforehand, so that a second call which added to the list instead of
        // replacing it would show "old" as an extra entry.
        m_foot->setPrinterList({QStringLiteral("old")});
        m_foot->setPrinterList(names);
        QStringList shown;
        for (int i = 0; i < combo()->count(); ++i)
            shown << combo()->itemText(i);
        QCOMPARE(shown, entries);
    }

    void printerChoice()
    {
        m_foot->setPrinterList({QStringLiteral("TL-1"), QStringLiteral("TL-2"), QStringLiteral("TL-3")});
        // The spy starts after the list is filled, so a signal raised by the filling is not
        // counted.
        QSignalSpy changed(m_foot, &FootWidget::onDriverBoxChanged);
        // A name that is not in the list is ignored: no signal is sent and the first entry stays
        // chosen.
        m_foot->setCurrentDiverBox(QStringLiteral("not installed"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(combo()->currentText(), QStringLiteral("TL-1"));

        m_foot->setCurrentDiverBox(QStringLiteral("TL-3"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("TL-3"));

        // As the user picks one in the list.
        combo()->setCurrentIndex(1);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toString(), QStringLiteral("TL-2"));

        m_foot->setPrinterComboEnabled(false);
        QVERIFY(!combo()->isEnabled());
        m_foot->setPrinterComboEnabled(true);
        QVERIFY(combo()->isEnabled());
    }

    void texts()
    {
        // setSqlstate takes the bare path and puts "Database:" in front, whereas the two setters
        // below show their text as given, so their callers must supply "Label:" or "Location:"
        // themselves.
        m_foot->setSqlstate(QStringLiteral("/data/stock.xlsx"));
        QCOMPARE(m_foot->form()->sqlLabel->text(), QStringLiteral("Database:/data/stock.xlsx"));
        m_foot->setPaperText(QStringLiteral("Label:(A)40mm*30mm"));
        QCOMPARE(m_foot->form()->paperLabel->text(), QStringLiteral("Label:(A)40mm*30mm"));
        m_foot->setLocationText(QStringLiteral("Location:1.50mm 2.00mm"));
        QCOMPARE(m_foot->form()->locationLabel->text(), QStringLiteral("Location:1.50mm 2.00mm"));
    }

    void gripFollowsMaximisedState()
    {
        // A child counts as visible only while its parent is shown, so the checks below need this
        // first.
        m_foot->show();
        // The argument is the maximised state, not the wanted visibility: false shows the grip,
        // true hides it.
        m_foot->setArrowWidget(false);
        QVERIFY(m_foot->form()->footArrowWdiget->isVisible());
        m_foot->setArrowWidget(true);
        QVERIFY(!m_foot->form()->footArrowWdiget->isVisible());
    }

    void gripMovesAreRelayed()
    {
        m_foot->show();
        m_foot->setArrowWidget(false);
        QSignalSpy relayed(m_foot, &FootWidget::onArrowWidgetChangedSignal);
        FootArrowWidget *grip = m_foot->form()->footArrowWdiget;
        // Moves come while a button is held; the right one does not resize.
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::RightButton,
                         Qt::NoModifier);
        // sendEvent delivers the move before it returns, so the relayed signal can be counted at
        // once without waiting.
        QCoreApplication::sendEvent(grip, &move);
        QCOMPARE(relayed.count(), 1);
    }

    void loginStrip()
    {
        LoginWidget login;
        QPushButton *icon = login.form()->loginIcon;
        QVERIFY(icon->isFlat());
        QCOMPARE(icon->iconSize(), QSize(52, 52));
        // A picture missing from the resources would give a null pixmap here.
        QVERIFY(!icon->icon().pixmap(52, 52).isNull());
        // Clicking it does nothing, and nothing breaks.
        QTest::mouseClick(icon, Qt::LeftButton);
        QVERIFY(login.isEnabled());
    }

    void mainWindowWritesTheTexts()
    {
        QTemporaryDir programDir;
        setProgramDirectory(programDir.path());
        // The window is expected to start with only the placeholder entry, so both globals are
        // emptied before it is built.
        g_printerList.clear();
        g_printerName.clear();
        {
            MainWidget window;
            // The global points at a window on the stack, so it is set back to null before this
            // block ends and the window is destroyed.
            g_mainWidget = &window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            FootWidget *foot = window.form->mainFootWidget;
            QCOMPARE(foot->form()->comboBox->count(), 1);
            QCOMPARE(foot->form()->comboBox->currentText(), QStringLiteral("Printer driver not loaded"));
            QCOMPARE(foot->form()->paperLabel->text(), QStringLiteral("Label:No New Label"));

            PaperParams paper;
            paper.w = 40;
            paper.h = 30;
            window.createLabelTab(0, paper, QString());
            // Coming back to the document shows its name and size.
            window.centerWidget()->tabWidget()->setCurrentIndex(0);
            // Tab 0 is chosen first so that this is a real change of tab; choosing the tab that is
            // already current would prove nothing.
            window.centerWidget()->tabWidget()->setCurrentIndex(1);
            // Only the two ends are checked, which leaves the document's name between the brackets
            // open; 40 by 30 must give ")40mm*30mm".
            QVERIFY(foot->form()->paperLabel->text().startsWith(QLatin1String("Label:(")));
            QVERIFY(foot->form()->paperLabel->text().endsWith(QLatin1String(")40mm*30mm")));

            // Sent straight from the scene in place of a real mouse move. The number shown is left
            // open; only the prefix and the unit are checked.
            emit g_currentScene->mouseMovePosSignal(QPointF(0, 0));
            QVERIFY(foot->form()->locationLabel->text().startsWith(QLatin1String("Location:")));
            QVERIFY(foot->form()->locationLabel->text().endsWith(QLatin1String("mm")));

            window.setWindowMaxState(false);
            QVERIFY(foot->form()->footArrowWdiget->isVisible());
            window.setWindowMaxState(true);
            QVERIFY(!foot->form()->footArrowWdiget->isVisible());

            // A label read from a file is named and sized at once.
            window.openDocument(QStringLiteral(TESTS_SOURCE_DIR "/document/fixtures/label-3.0.0.lvz"));
            // The name stops at the first dot, so label-3.0.0.lvz is shown as label-3.
            QVERIFY(foot->form()->paperLabel->text().startsWith(QLatin1String("Label:(label-3)")));

            // Long texts are cut, never widen the window.
            const int width = window.width();
            foot->setSqlstate(QStringLiteral("/data/") + QString(300, QLatin1Char('x')) + QStringLiteral(".xlsx"));
            foot->setLocationText(QStringLiteral("Location:12345.67mm 12345.67mm"));
            // A wider minimum size would take effect only when the pending layout events run, so
            // they are handled before the width is compared.
            QCoreApplication::processEvents();
            QCOMPARE(window.width(), width);

            // A printer chosen in the status bar becomes the current one.
            foot->setPrinterList({QStringLiteral("TL-1"), QStringLiteral("TL-2")});
            // Filling the list leaves TL-1 chosen, so TL-2 is a real change and its signal can
            // reach g_printerName.
            foot->setCurrentDiverBox(QStringLiteral("TL-2"));
            QCOMPARE(g_printerName, QStringLiteral("TL-2"));
            g_mainWidget = nullptr;
        }
        g_printerName.clear();
        setProgramDirectory(QString());
    }
};

// Supplies the QApplication that must exist before the first widget is built.
QTEST_MAIN(TestFootWidget)
#include "tst_footwidget.moc"
