/*
 * Exercises the modal message box from inside its own event loop and checks titles, buttons, key
 * and mouse answers, width, style sheet colours, translation and the shared instance. Tests that
 * show the box go through runBox, which queues a callback before the blocking showMessage call.
 * The callback clicks, types or copies what is on screen into local variables, and the assertions
 * follow once the box has closed. Answers are numbers: a button gives its position counted from 1,
 * Escape and the title bar's close button give 0, and kStillOpen marks a box that nothing
 * answered.
 */
#include "items/constants.h"
#include "shell/mainwidget.h"
#include "shell/messagewidget.h"
#include "shell/titlewidget.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QToolButton>
#include <QtTest>

#include <functional>

namespace {
// Returned by runBox when the actions left the box open (the test closed it).
constexpr int kStillOpen = -1;

// The list follows the order of the names, so index 0 is pushButton1 when it is shown. Visibility
// depends on the parents too, so a closed box yields an empty list; call this from a runBox
// action.
QList<QPushButton *> shownButtons(const MessageWidget &box)
{
    QList<QPushButton *> shown;
    for (const char *name : {"pushButton1", "pushButton2", "pushButton3"}) {
        auto *button = box.findChild<QPushButton *>(QLatin1String(name));
        if (button && button->isVisible())
            shown << button;
    }
    return shown;
}

// Keys go where a real key press would land, on the focused widget, provided it lies in this box.
// With no focus, or focus in another window, the box itself gets them.
QWidget *keyTarget(QWidget *box)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && focus->window() == box ? focus : box;
}
}

class TestMessageWidget : public QObject
{
    Q_OBJECT

private:
    // Runs showMessage and, once the modal box is active, the given actions;
    // a box the actions did not close is closed with kStillOpen.
    int runBox(MessageWidget &box, const QString &text, int type, const std::function<void()> &whileShown)
    {
        // Cleared per run because the member outlives it; otherwise a run whose callback never
        // came would inherit an earlier true.
        m_wasActive = false;
        // Queued first because showMessage blocks until the box closes; the timer then fires in
        // the box's own event loop. The captured references stay valid for that time.
        QTimer::singleShot(0, &box, [&] {
            // Waiting processes events until the window is active or the wait times out. After a
            // timeout the actions are skipped, and the caller's check of m_wasActive reports it.
            m_wasActive = QTest::qWaitForWindowActive(&box);
            if (m_wasActive)
                whileShown();
            // Without this an unanswered box would keep showMessage from returning and hang the
            // test. The value -1 cannot be mistaken for the answers 0 to 3.
            if (box.isVisible())
                box.done(kStillOpen);
        });
        const int result = box.showMessage(text, type);
        return result;
    }

    // Tells whether the latest runBox saw the box become active. Where it is false, the values a
    // test meant to record still hold their initial state.
    bool m_wasActive = false;

private slots:
    void titlesAndButtons_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("windowTitle");
        QTest::addColumn<QStringList>("buttons");
        const QStringList one{"Confirm(Y)"};
        const QStringList two{"Confirm(Y)", "Cancel(N)"};
        const QStringList three{"Yes(Y)", "No(N)", "Cancel(C)"};
        // For types 0 to 8 the remainder by 3 picks the title and the quotient picks the button
        // set. Type 7 has remainder 1 and quotient 2, so it expects "Error" with three buttons.
        QTest::newRow("0") << 0 << "Warning" << one;
        QTest::newRow("1") << 1 << "Error" << one;
        QTest::newRow("2") << 2 << "Prompt" << one;
        QTest::newRow("3") << 3 << "Warning" << two;
        QTest::newRow("4") << 4 << "Error" << two;
        QTest::newRow("5") << 5 << "Prompt" << two;
        QTest::newRow("6") << 6 << "Warning" << three;
        QTest::newRow("7") << 7 << "Error" << three;
        QTest::newRow("8") << 8 << "Prompt" << three;
        // Types on either side of the range 0 to 8 fall back to the warning with one button.
        QTest::newRow("9 behaves as 0") << 9 << "Warning" << one;
        QTest::newRow("-1 behaves as 0") << -1 << "Warning" << one;
    }

    void titlesAndButtons()
    {
        QFETCH(int, type);
        QFETCH(QString, windowTitle);
        QFETCH(QStringList, buttons);

        MessageWidget box;
        // Copied out while the box is open, since shownButtons finds nothing after it closes. The
        // comparisons stay outside the lambda because a failing QCOMPARE there would leave just
        // the lambda.
        QString seenTitle, barTitle;
        QStringList seenButtons;
        QString seenText;
        runBox(box, QStringLiteral("Some text"), type, [&] {
            seenTitle = box.windowTitle();
            barTitle = box.findChild<TitleWidget *>()->title();
            for (QPushButton *button : shownButtons(box))
                seenButtons << button->text();
            seenText = box.findChild<QLabel *>(QStringLiteral("label"))->text();
        });
        QVERIFY(m_wasActive);
        QCOMPARE(seenTitle, windowTitle);
        // The bar inside the box reads "Prompt" for every type, while the window title follows the
        // type: type 1 has "Error" as window title and still "Prompt" in the bar.
        QCOMPARE(barTitle, QStringLiteral("Prompt"));
        QCOMPARE(seenButtons, buttons);
        QCOMPARE(seenText, QStringLiteral("Some text"));
    }

    void keys_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<int>("result");
        using K = QList<Qt::Key>;
        QTest::newRow("one button: Y") << 0 << K{Qt::Key_Y} << 1;
        // The keys to be ignored come first. If N or C closed the box, its answer would be
        // returned and the final Y would not be sent.
        QTest::newRow("one button ignores N and C") << 2 << K{Qt::Key_N, Qt::Key_C, Qt::Key_Y} << 1;
        // No key here belongs to a shown button, so the box must stay open until runBox closes it
        // with kStillOpen.
        QTest::newRow("one button: only N and C") << 1 << K{Qt::Key_N, Qt::Key_C} << kStillOpen;
        QTest::newRow("two buttons: Y") << 3 << K{Qt::Key_Y} << 1;
        QTest::newRow("two buttons: N") << 5 << K{Qt::Key_N} << 2;
        QTest::newRow("two buttons ignore C") << 4 << K{Qt::Key_C, Qt::Key_N} << 2;
        QTest::newRow("three buttons: Y") << 6 << K{Qt::Key_Y} << 1;
        QTest::newRow("three buttons: N") << 7 << K{Qt::Key_N} << 2;
        QTest::newRow("three buttons: C") << 8 << K{Qt::Key_C} << 3;
        // Escape gives 0 whatever the number of buttons, which keeps it apart from Cancel, whose
        // answer is 2 or 3.
        QTest::newRow("Escape, one button") << 0 << K{Qt::Key_Escape} << 0;
        QTest::newRow("Escape, two buttons") << 5 << K{Qt::Key_Escape} << 0;
        QTest::newRow("Escape, three buttons") << 8 << K{Qt::Key_Escape} << 0;
        QTest::newRow("out of range type ignores N") << 9 << K{Qt::Key_N, Qt::Key_Y} << 1;
    }

    void keys()
    {
        QFETCH(int, type);
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(int, result);

        MessageWidget box;
        const int answer = runBox(box, QStringLiteral("Continue?"), type, [&] {
            for (Qt::Key key : keys) {
                // An accepted key closes the box, and the keys after it are dropped. The target is
                // looked up again for each key because focus may have moved.
                if (box.isVisible())
                    QTest::keyClick(keyTarget(&box), key);
            }
        });
        QVERIFY(m_wasActive);
        QCOMPARE(answer, result);
        QVERIFY(!box.isVisible());
    }

    void clickedButtons_data()
    {
        // The second column is an index into shownButtons, and the expected answer is that index
        // plus one: "cancel of three" clicks index 2 and expects 3.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("button");
        QTest::newRow("confirm") << 0 << 0;
        QTest::newRow("cancel of two") << 3 << 1;
        QTest::newRow("no of three") << 8 << 1;
        QTest::newRow("cancel of three") << 6 << 2;
    }

    void clickedButtons()
    {
        QFETCH(int, type);
        QFETCH(int, button);

        MessageWidget box;
        const int answer = runBox(box, QString(), type, [&] {
            QTest::mouseClick(shownButtons(box).value(button), Qt::LeftButton);
        });
        QVERIFY(m_wasActive);
        QCOMPARE(answer, button + 1);
    }

    void titleBarCloseReturnsZero_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("one button") << 2;
        QTest::newRow("two buttons") << 4;
        QTest::newRow("three buttons") << 6;
    }

    // Closing by the title bar must not count as pressing Cancel: type 4 would give 2 and type 6
    // would give 3, yet 0 is expected for both.
    void titleBarCloseReturnsZero()
    {
        QFETCH(int, type);

        MessageWidget box;
        const int answer = runBox(box, QStringLiteral("Close me"), type, [&] {
            QTest::mouseClick(box.findChild<QToolButton *>(QStringLiteral("titleCloseBtn")), Qt::LeftButton);
        });
        QVERIFY(m_wasActive);
        QCOMPARE(answer, 0);
    }

    // A box reused after a three-button call must drop the keys of the buttons
    // it no longer shows, and a key must press its button exactly once however
    // often the box has been shown.
    void reuseKeepsKeysPerCall()
    {
        MessageWidget box;
        auto *first = box.findChild<QPushButton *>(QStringLiteral("pushButton1"));
        // Attached before the first call, so the count runs over all the calls below.
        QSignalSpy firstClicks(first, &QPushButton::clicked);

        QCOMPARE(runBox(box, QStringLiteral("Save?"), 6, [&] { QTest::keyClick(keyTarget(&box), Qt::Key_C); }), 3);
        // Type 0 shows one button, so N and C must do nothing although the previous call accepted
        // C. If either still worked, the answer would differ from 1.
        QCOMPARE(runBox(box, QStringLiteral("Done"), 0, [&] {
            QTest::keyClick(keyTarget(&box), Qt::Key_N);
            QTest::keyClick(keyTarget(&box), Qt::Key_C);
            QTest::keyClick(keyTarget(&box), Qt::Key_Y);
        }), 1);
        for (int call = 0; call < 3; ++call)
            QCOMPARE(runBox(box, QStringLiteral("Again"), 3, [&] { QTest::keyClick(keyTarget(&box), Qt::Key_Y); }), 1);
        // The C call adds no click, the "Done" call adds one and the loop adds three. A shortcut
        // connected again on each call would push the count above 4.
        QCOMPARE(firstClicks.count(), 4);
        QCOMPARE(box.findChild<TitleWidget *>()->title(), QStringLiteral("Prompt"));
    }

    void longTextWidensAndShortTextRestores()
    {
        MessageWidget box;
        // Taken before the first show, this is the width that a short text has to bring back.
        const QSize designed = box.size();
        const QString longText = QString(QStringLiteral("A text that is far too long for the box ")).repeated(4);

        int longWidth = 0;
        int labelNeeded = 0;
        // Starts as true so that a callback that did not run fails the test. It also covers a
        // label narrower than its 160 characters on one line, not just word wrap.
        bool wrapped = true;
        runBox(box, longText, 0, [&] {
            auto *label = box.findChild<QLabel *>(QStringLiteral("label"));
            longWidth = box.width();
            labelNeeded = label->fontMetrics().horizontalAdvance(longText);
            wrapped = label->wordWrap() || label->width() < labelNeeded;
        });
        QVERIFY(longWidth > designed.width());
        QVERIFY(!wrapped);

        // Uses the same box again, so a width left over from the long text would show up here.
        int shortWidth = 0;
        runBox(box, QStringLiteral("OK"), 0, [&] { shortWidth = box.width(); });
        QCOMPARE(shortWidth, designed.width());
    }

    void applicationStyleSheetPaintsTheBox()
    {
        QFile sheet(QStringLiteral(":/qss/default.qss"));
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));

        MessageWidget box;
        QImage picture;
        QList<QRect> buttons;
        runBox(box, QStringLiteral("Styled"), 6, [&] {
            // The picture has the box's top left corner as its origin, so the button rectangles
            // are mapped to the box to address the same pixels.
            picture = box.grab().toImage();
            for (QPushButton *button : shownButtons(box))
                buttons << QRect(button->mapTo(&box, QPoint(0, 0)), button->size());
        });
        // Reset ahead of the comparisons, because a failing one returns at once and would leave
        // the sheet set for later tests.
        qApp->setStyleSheet(QString());

        QCOMPARE(buttons.size(), 3);
        for (const QRect &button : buttons)
            QCOMPARE(button.size(), QSize(102, 29));
        const int middle = picture.height() / 2;
        // The blue border round the light background.
        QCOMPARE(picture.pixelColor(0, middle), QColor(QStringLiteral("#49a3f6")));
        QCOMPARE(picture.pixelColor(picture.width() - 1, middle), QColor(QStringLiteral("#49a3f6")));
        QCOMPARE(picture.pixelColor(3, middle), QColor(248, 248, 248));
        // The first button blue with its darker border, the others light grey.
        const QRect first = buttons.at(0);
        // The leftmost pixel lies on the border; three pixels further in lies on the face.
        QCOMPARE(picture.pixelColor(first.left(), first.center().y()), QColor(QStringLiteral("#0076da")));
        QCOMPARE(picture.pixelColor(first.left() + 3, first.top() + 3), QColor(QStringLiteral("#398def")));
        for (const QRect &other : buttons.mid(1)) {
            QCOMPARE(picture.pixelColor(other.left(), other.center().y()), QColor(QStringLiteral("#b6b6b6")));
            const QColor face = picture.pixelColor(other.left() + 3, other.center().y());
            // Leaves the exact shade open: the three channels must be equal and at least 240, so
            // #f5f5f5 passes and #f0f0f8 does not.
            QVERIFY2(face.red() >= 0xf0 && face.red() == face.green() && face.green() == face.blue(),
                     qPrintable(face.name()));
        }
    }

    void emptyTextStillShowsButtons()
    {
        MessageWidget box;
        int buttons = 0;
        runBox(box, QString(), 8, [&] { buttons = shownButtons(box).size(); });
        QCOMPARE(buttons, 3);
    }

    // Checks what the constructor alone sets up, without showing anything. The box is a child of
    // the local owner and is deleted with it.
    void constructedBoxBelongsToItsParent()
    {
        QWidget owner;
        auto *box = new MessageWidget(&owner);
        QCOMPARE(box->parentWidget(), &owner);
        QVERIFY(!box->isVisible());
        QVERIFY(box->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    }

    void chineseTexts()
    {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(DESIGNER_BIN_DIR "/zh_cn.qm")));
        // Installed before the box is built, so texts set in the constructor are translated as
        // well as those set by showMessage.
        QCoreApplication::installTranslator(&translator);
        MessageWidget box;
        QString barTitle, windowTitle;
        QStringList buttons;
        runBox(box, QStringLiteral("?"), 7, [&] {
            barTitle = box.findChild<TitleWidget *>()->title();
            windowTitle = box.windowTitle();
            for (QPushButton *button : shownButtons(box))
                buttons << button->text();
        });
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(barTitle, QString::fromUtf8("提示"));
        QCOMPARE(windowTitle, QString::fromUtf8("错误"));
        QCOMPARE(buttons, (QStringList{QString::fromUtf8("是(Y)"), QString::fromUtf8("否(N)"), QString::fromUtf8("取消(C)")}));
    }

    void sharedInstanceIsReused()
    {
        MainWidget mainWindow;
        g_mainWidget = &mainWindow;
        MessageWidget *shared = MessageWidget::instance();
        // Cleared at once, so the later instance() calls must return the existing box without a
        // main window to refer to.
        g_mainWidget = nullptr;
        QVERIFY(shared);
        // The shared box belongs to the main window of its first call.
        QCOMPARE(shared->parentWidget(), &mainWindow);
        QCOMPARE(MessageWidget::instance(), shared);
        // Clicked, not keyed: beside a main window the offscreen platform does
        // not make the box the active window.
        QCOMPARE(runBox(*shared, QStringLiteral("First"), 5, [&] {
            QTest::mouseClick(shownButtons(*shared).value(1), Qt::LeftButton);
        }), 2);
        QCOMPARE(runBox(*shared, QStringLiteral("Second"), 2, [&] {
            QTest::mouseClick(shownButtons(*shared).value(0), Qt::LeftButton);
        }), 1);
        QCOMPARE(MessageWidget::instance(), shared);
    }
};

QTEST_MAIN(TestMessageWidget)
#include "tst_messagewidget.moc"
