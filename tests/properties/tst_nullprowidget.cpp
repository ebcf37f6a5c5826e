// The empty-selection panel: its picture over the day and its first look.

#include "properties/nullprowidget.h"

#include <QDateTime>
#include <QLabel>
#include <QTest>
#include <QTimer>

// Checks which picture the empty-selection panel picks for a time text in the form "hh:mm", and
// what a freshly built panel shows. The data slot feeds pictureForTime one time and one expected
// resource path per row, with rows on both sides of each change. firstLook builds a real panel,
// finds its labels and timer among its children, and runs one clock update by hand instead of
// waiting for a tick.
class TestNullProWidget : public QObject
{
    Q_OBJECT

private slots:
    void pictureForTime_data();
    void pictureForTime();
    void firstLook();
};

void TestNullProWidget::pictureForTime_data()
{
    const QString morning = QStringLiteral(":/pcicon/proWidget/attribute_emptystate_morning.png");
    const QString afternoon = QStringLiteral(":/pcicon/proWidget/attribute_emptystate_afternoon.png");
    const QString night = QStringLiteral(":/pcicon/proWidget/attribute_emptystate_night.png");
    const QString late = QStringLiteral(":/pcicon/proWidget/attribute_emptystate_late_at_night.png");
    const QString product = QStringLiteral(":/pcicon/proWidget/attribute_emptystate_lorvex.png");

    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("picture");
    // The late picture spans midnight: it is expected at 22:00 and 23:30 and again from 00:00 to
    // 01:59.
    QTest::newRow("midnight") << "00:00" << late;
    QTest::newRow("00:30") << "00:30" << late;
    QTest::newRow("01:59") << "01:59" << late;
    QTest::newRow("02:00") << "02:00" << product;
    QTest::newRow("05:59") << "05:59" << product;
    QTest::newRow("06:00") << "06:00" << morning;
    QTest::newRow("09:59") << "09:59" << morning;
    QTest::newRow("10:00") << "10:00" << product;
    QTest::newRow("14:00") << "14:00" << afternoon;
    QTest::newRow("15:59") << "15:59" << afternoon;
    QTest::newRow("16:00") << "16:00" << product;
    QTest::newRow("20:00") << "20:00" << night;
    QTest::newRow("21:58") << "21:58" << night;
    // The one minute between night (up to 21:58) and late (from 22:00) shows the product picture.
    QTest::newRow("21:59") << "21:59" << product;
    QTest::newRow("22:00") << "22:00" << late;
    QTest::newRow("23:30") << "23:30" << late;
}

void TestNullProWidget::pictureForTime()
{
    QFETCH(QString, time);
    QFETCH(QString, picture);
    QCOMPARE(NullProWidget::pictureForTime(time), picture);
    // Equal paths prove nothing about the resource itself, so the picture must also load.
    QVERIFY(!QImage(picture).isNull());
}

void TestNullProWidget::firstLook()
{
    NullProWidget panel;
    QCOMPARE(panel.objectName(), QStringLiteral("NullProWidget"));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("blueLabel"))->text(), QStringLiteral("Unselected Project"));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("grayLabel"))->text(),
             QStringLiteral("Select one or more items on the design surface"));
    // The morning picture first, whatever the time: the clock takes over at the first tick.
    QVERIFY(panel.styleSheet().contains(QStringLiteral("attribute_emptystate_morning.png")));
    QVERIFY(panel.styleSheet().contains(QStringLiteral("#f7f7f7")));
    const QTimer *timer = panel.findChild<QTimer *>();
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 1000);

    // The clock may pass a minute boundary during the call.
    const QString before = QDateTime::currentDateTime().toString(QStringLiteral("hh:mm"));
    // If the call starts at 09:59 and ends at 10:00, either the morning or the product picture is
    // right, so both minutes are accepted.
    panel.getCurrentSysTeamTime();
    const QString after = QDateTime::currentDateTime().toString(QStringLiteral("hh:mm"));
    QVERIFY(panel.styleSheet().contains(NullProWidget::pictureForTime(before))
            || panel.styleSheet().contains(NullProWidget::pictureForTime(after)));
}

QTEST_MAIN(TestNullProWidget)
#include "tst_nullprowidget.moc"
