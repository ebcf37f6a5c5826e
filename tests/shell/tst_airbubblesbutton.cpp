/*
 * Checks a button that shows its checked state as a filled bubble with a pointer below it. The
 * mouse tests send presses and releases and look at the checked state and the signals, alone and
 * in an exclusive group. The drawing tests grab the button into an image and look at single pixels
 * or count those of a certain colour, so they depend on the sizes and positions chosen in each
 * test.
 */
#include "shell/airbubblesbutton.h"

#include <QButtonGroup>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Compared exactly, so the sampled points must lie clear of smoothed edges.
const QColor kBubble(0x3f, 0x95, 0xe5);

// grab() renders the button without it being shown on screen.
QImage paintButton(AirBubblesButton &button)
{
    return button.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

bool isBlueText(const QColor &c)
{
    // White and grey give 0 and do not count. The bubble colour gives 229 - 63 = 166 and would
    // count, so this test suits unchecked buttons only.
    return c.blue() - c.red() > 60;
}

int countPixels(const QImage &image, const QRect &region, const std::function<bool(const QColor &)> &test)
{
    int count = 0;
    // The bounds are inclusive: QRect(10, 5, 80, 20) covers x 10 to 89 and y 5 to 24. The region
    // must lie inside the image.
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (test(image.pixelColor(x, y)))
                ++count;
    return count;
}
}

class TestAirBubblesButton : public QObject
{
    Q_OBJECT

private slots:
    void startsCheckableAndEmpty()
    {
        AirBubblesButton button;
        QVERIFY(button.isCheckable());
        QVERIFY(!button.isChecked());
        QVERIFY(button.bubbleText().isEmpty());
    }

    void leftPressChecksAtOnce()
    {
        AirBubblesButton button;
        button.resize(100, 36);
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(50, 15));
        // Checked before the release is sent; a plain checkable button would change only on
        // release.
        QVERIFY(button.isChecked());
        QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(50, 15));
        // The release of that click keeps it checked, in a group or not.
        QVERIFY(button.isChecked());
        QCOMPARE(clicked.count(), 1);
    }

    void leftPressOnCheckedButtonIsDropped()
    {
        AirBubblesButton button;
        button.resize(100, 36);
        button.setChecked(true);
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        QSignalSpy toggled(&button, &QAbstractButton::toggled);
        QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(50, 15));
        QVERIFY(button.isChecked());
        // A plain checkable button outside a group would be unchecked by this click and emit both
        // signals.
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(toggled.count(), 0);
    }

    void otherButtonsDoNotCheck()
    {
        AirBubblesButton button;
        button.resize(100, 36);
        QTest::mouseClick(&button, Qt::RightButton, Qt::NoModifier, QPoint(50, 15));
        QTest::mouseClick(&button, Qt::MiddleButton, Qt::NoModifier, QPoint(50, 15));
        QVERIFY(!button.isChecked());
    }

    void exclusiveGroupMovesTheChoice()
    {
        QWidget holder;
        AirBubblesButton first(&holder), second(&holder);
        first.setGeometry(0, 0, 100, 36);
        second.setGeometry(120, 0, 100, 36);
        // A button group is exclusive unless told otherwise.
        QButtonGroup group;
        group.addButton(&first);
        group.addButton(&second);
        first.setChecked(true);

        QTest::mouseClick(&second, Qt::LeftButton, Qt::NoModifier, QPoint(50, 15));
        QVERIFY(second.isChecked());
        QVERIFY(!first.isChecked());
        QTest::mouseClick(&second, Qt::LeftButton, Qt::NoModifier, QPoint(50, 15));
        QVERIFY(second.isChecked());

        // A press released outside the button still moves the choice, and
        // leaves nothing behind that would stop the group changing it later.
        QTest::mousePress(&first, Qt::LeftButton, Qt::NoModifier, QPoint(50, 15));
        // The button is 36 high, so y 200 is well outside it.
        QTest::mouseRelease(&first, Qt::LeftButton, Qt::NoModifier, QPoint(50, 200));
        QVERIFY(first.isChecked());
        QVERIFY(!second.isChecked());
        QTest::mouseClick(&second, Qt::LeftButton, Qt::NoModifier, QPoint(50, 15));
        QVERIFY(second.isChecked());
        QVERIFY(!first.isChecked());
    }

    void checkedDrawsTheBubble()
    {
        AirBubblesButton button;
        button.resize(100, 36);
        button.setBubbleText(QStringLiteral("Template"));
        button.setChecked(true);
        const QImage image = paintButton(button);

        // Inside the rounded rectangle, clear of the text and the corners.
        QCOMPARE(image.pixelColor(4, 14), kBubble);
        QCOMPARE(image.pixelColor(96, 14), kBubble);
        // The pointer below the bubble's middle.
        QCOMPARE(image.pixelColor(50, 31), kBubble);
        // Beside the pointer only the background shows.
        QVERIFY(image.pixelColor(20, 33) != kBubble);
        QVERIFY(image.pixelColor(80, 33) != kBubble);
        // White text inside the bubble.
        QVERIFY(countPixels(image, QRect(10, 5, 80, 20), [](const QColor &c) {
                    // The bubble's red is only 63, so its own pixels cannot pass as white text.
                    return c.red() > 230 && c.green() > 230 && c.blue() > 230;
                }) > 0);
    }

    void uncheckedDrawsBlueTextOnly()
    {
        AirBubblesButton button;
        button.resize(100, 36);
        button.setBubbleText(QStringLiteral("Template"));
        const QImage image = paintButton(button);
        QVERIFY(image.pixelColor(4, 14) != kBubble);
        QVERIFY(image.pixelColor(50, 31) != kBubble);
        QVERIFY(countPixels(image, QRect(10, 5, 80, 20), isBlueText) > 0);
    }

    void longTextIsCutAtTheBubble()
    {
        AirBubblesButton button;
        // Wider than the bubble on purpose: text may appear in x 0 to 99, and x 101 to 159 must
        // stay free of it.
        button.resize(160, 36);
        button.setBubbleText(QStringLiteral("A bubble text that is far wider than the bubble"));
        const QImage image = paintButton(button);
        QVERIFY(countPixels(image, QRect(0, 0, 100, 29), isBlueText) > 0);
        QCOMPARE(countPixels(image, QRect(101, 0, 59, 36), isBlueText), 0);
    }
};

QTEST_MAIN(TestAirBubblesButton)
#include "tst_airbubblesbutton.moc"
