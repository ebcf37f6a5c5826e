/*
 * Tests the title bar that drags its dialog and reports clicks on its close button. Mouse events
 * are mostly built by hand, with local and global positions chosen separately, so the drag
 * arithmetic can be checked without moving the real pointer. Each test makes a new BarDialog at a
 * known place, and a drag is always a press followed by a move, judged by where the dialog ends
 * up. Tests that depend on layout, real clicks or painting show the dialog first and wait until it
 * is exposed.
 */
#include "shell/titlewidget.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// Delivers the event at once, before returning, so the dialog's position can be compared straight
// afterwards. It goes to the target even when that is not shown.
void sendMouse(QWidget *target, QEvent::Type type, const QPoint &local, const QPoint &global,
               Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The button is the one that changed and the buttons are those held down: a move passes
    // NoButton for the first and the dragging button in the second.
    QMouseEvent event(type, local, global, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// A frameless dialog with its title bar at the top, the way the program's
// dialogs use it.
struct BarDialog {
    QDialog dialog;
    // A child of the dialog, which deletes it.
    TitleWidget *bar;

    BarDialog()
    {
        dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        auto *layout = new QVBoxLayout(&dialog);
        // Without margins the bar starts at the dialog's corner, so a point in the bar is also the
        // offset from the dialog's position.
        layout->setContentsMargins(0, 0, 0, 0);
        bar = new TitleWidget(&dialog);
        layout->addWidget(bar);
        layout->addStretch();
        dialog.resize(400, 200);
        // The drag tests count from this corner: (10, 8) in the bar is (110, 108) on the screen.
        dialog.move(100, 100);
    }
};
}

class TestTitleWidget : public QObject
{
    Q_OBJECT

private slots:
    void drag_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("moveWidgetSet");
        QTest::addColumn<QPoint>("expected");
        // Grabbed at (10, 8) and dragged to (300, 250): the corner keeps that offset.
        QTest::newRow("left button moves") << int(Qt::LeftButton) << true << QPoint(290, 242);
        // In the rows where no drag may start, the expected place is the one BarDialog set.
        QTest::newRow("right button does not") << int(Qt::RightButton) << true << QPoint(100, 100);
        QTest::newRow("middle button does not") << int(Qt::MiddleButton) << true << QPoint(100, 100);
        QTest::newRow("no move widget") << int(Qt::LeftButton) << false << QPoint(100, 100);
    }

    void drag()
    {
        QFETCH(int, button);
        QFETCH(bool, moveWidgetSet);
        QFETCH(QPoint, expected);

        BarDialog d;
        if (moveWidgetSet)
            d.bar->setMoveWidget(&d.dialog);
        const auto mouseButton = Qt::MouseButton(button);
        sendMouse(d.bar, QEvent::MouseButtonPress, QPoint(10, 8), QPoint(110, 108), mouseButton, mouseButton);
        sendMouse(d.bar, QEvent::MouseMove, QPoint(200, 150), QPoint(300, 250), Qt::NoButton, mouseButton);
        QCOMPARE(d.dialog.pos(), expected);
    }

    void releaseEndsDrag()
    {
        BarDialog d;
        d.bar->setMoveWidget(&d.dialog);
        sendMouse(d.bar, QEvent::MouseButtonPress, QPoint(20, 10), QPoint(120, 110), Qt::LeftButton, Qt::LeftButton);
        sendMouse(d.bar, QEvent::MouseMove, QPoint(40, 20), QPoint(220, 210), Qt::NoButton, Qt::LeftButton);
        // The grab was 20 right and 10 down from the corner, so (220, 210) puts the corner at
        // (200, 200). Only the global position leads there: the local one moved by just (20, 10).
        QCOMPARE(d.dialog.pos(), QPoint(200, 200));
        sendMouse(d.bar, QEvent::MouseButtonRelease, QPoint(40, 20), QPoint(220, 210), Qt::LeftButton, Qt::NoButton);

        // After the release neither a tracked move nor a drag with another
        // button may move the dialog.
        sendMouse(d.bar, QEvent::MouseMove, QPoint(60, 20), QPoint(400, 300), Qt::NoButton, Qt::NoButton);
        sendMouse(d.bar, QEvent::MouseButtonPress, QPoint(60, 20), QPoint(400, 300), Qt::RightButton, Qt::RightButton);
        sendMouse(d.bar, QEvent::MouseMove, QPoint(80, 20), QPoint(500, 350), Qt::NoButton, Qt::RightButton);
        // Had the drag lived on, the last move would have taken the corner to (480, 340).
        QCOMPARE(d.dialog.pos(), QPoint(200, 200));

        // A new left drag uses its own grab point.
        sendMouse(d.bar, QEvent::MouseButtonPress, QPoint(5, 5), QPoint(205, 205), Qt::LeftButton, Qt::LeftButton);
        // The local point stays at (5, 5), so the global one alone moves the dialog: (255, 305)
        // less (5, 5) is (250, 300). With the old grab point (20, 10) it would be (235, 295).
        sendMouse(d.bar, QEvent::MouseMove, QPoint(5, 5), QPoint(255, 305), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(d.dialog.pos(), QPoint(250, 300));
    }

    // The title label covers part of the bar. A press on it has to reach the bar as well, or the
    // dialog could not be dragged by its text.
    void pressOnTitleTextStartsDrag()
    {
        BarDialog d;
        d.bar->setMoveWidget(&d.dialog);
        d.bar->setTitle(QStringLiteral("Option"));
        d.dialog.show();
        // The label gets its final size and place from the layout when the dialog is shown, and
        // the points below are computed from them.
        QVERIFY(QTest::qWaitForWindowExposed(&d.dialog));
        auto *name = d.bar->findChild<QLabel *>(QStringLiteral("titleName"));
        const QPoint onName = name->rect().center();
        const QPoint inBar = name->mapTo(d.bar, onName);
        // Read after showing, because a window manager may place the dialog elsewhere than
        // requested. The check is therefore relative to this point.
        const QPoint start = d.dialog.pos();
        // Sent to the label and not to the bar, unlike the move that follows.
        QTest::mousePress(name, Qt::LeftButton, Qt::NoModifier, onName);
        sendMouse(d.bar, QEvent::MouseMove, inBar + QPoint(30, 20), name->mapToGlobal(onName) + QPoint(30, 20),
                  Qt::NoButton, Qt::LeftButton);
        QCOMPARE(d.dialog.pos(), start + QPoint(30, 20));
    }

    void closeButtonOnlySignals()
    {
        BarDialog d;
        QSignalSpy closed(d.bar, &TitleWidget::onCloseBtnClickedSignal);
        d.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d.dialog));
        auto *close = d.bar->findChild<QToolButton *>(QStringLiteral("titleCloseBtn"));
        QTest::mouseClick(close, Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        // The bar only reports the click; closing is left to whoever is connected to the signal,
        // and here nobody but the spy is.
        QVERIFY(d.dialog.isVisible());
    }

    void layoutAndLooks()
    {
        BarDialog d;
        // An empty title must not shrink the bar: the height below has to hold without any text.
        d.bar->setTitle(QString());
        d.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d.dialog));
        QCOMPARE(d.bar->title(), QString());
        QCOMPARE(d.bar->height(), 36);
        auto *close = d.bar->findChild<QToolButton *>(QStringLiteral("titleCloseBtn"));
        QVERIFY(close->isVisible());
        QVERIFY(!close->icon().isNull());
        QCOMPARE(close->iconSize(), QSize(32, 32));
        // The close button sits at the bar's right end.
        QCOMPARE(close->mapTo(d.bar, QPoint(close->width(), 0)).x(), d.bar->width());
    }

    void applicationStyleSheetPaintsTheBar()
    {
        QFile sheet(QStringLiteral(":/qss/default.qss"));
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        // Set before the bar is made and for the whole application, so the bar gets its look from
        // the sheet alone.
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));

        BarDialog d;
        d.bar->setTitle(QStringLiteral("Prompt"));
        d.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d.dialog));
        const QImage picture = d.bar->grab().toImage();
        // The picture is already taken, so the sheet is removed before the checks; one that fails
        // then leaves no styling behind for other tests.
        qApp->setStyleSheet(QString());

        // The gradient starts at #49a3f7 on the left.
        const QColor left = picture.pixelColor(1, 1);
        // Two steps of tolerance per channel, because the sampled pixel lies one pixel inside the
        // gradient and not at its very start.
        QVERIFY2(qAbs(left.red() - 0x49) <= 2 && qAbs(left.green() - 0xa3) <= 2 && qAbs(left.blue() - 0xf7) <= 2,
                 qPrintable(left.name()));
        // ... and darkens towards #185fa2 on the right.
        const QColor nearRight = picture.pixelColor(picture.width() - 45, 1);
        // The sample is 45 pixels in from the right, which keeps it off the 32 pixel wide close
        // icon. Only the direction is checked: red falls from 49 towards 18 and blue from f7
        // towards a2, in hexadecimal.
        QVERIFY2(nearRight.blue() < left.blue() && nearRight.red() < left.red(), qPrintable(nearRight.name()));
    }
};

QTEST_MAIN(TestTitleWidget)
#include "tst_titlewidget.moc"
