/*
 * Drives the chooser dialog through its real widgets, found by object name, and checks what a user
 * sees and what the dialog reports. Confirming sends the id of the selected row through
 * currentCode once and accepts the dialog, while cancelling or closing sends nothing. Each test
 * builds its own dialog, so no selection carries over.
 */
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "items/dlgmoretype.h"

class TestBarcodeTypeChooser : public QObject
{
    Q_OBJECT
private slots:
    void layout();
    void confirm_data();
    void confirm();
    void cancelAndCloseReportNothing();
};

void TestBarcodeTypeChooser::layout()
{
    DlgMoreType dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("More"));
    QCOMPARE(dialog.size(), QSize(600, 400));
    auto *kinds = dialog.findChild<QListWidget *>("kindList");
    QVERIFY(kinds);
    QCOMPARE(kinds->count(), 1);
    QCOMPARE(kinds->currentItem()->text(), QStringLiteral("BarCode"));
    auto *names = dialog.findChild<QListWidget *>("nameList");
    QVERIFY(names);
    QCOMPARE(names->count(), 12);
    QCOMPARE(names->currentRow(), 0);
    QCOMPARE(names->item(4)->text(), QStringLiteral("EAN_8"));
    QCOMPARE(dialog.findChild<QPushButton *>("confirmButton")->text(), QStringLiteral("Confirm"));
    QCOMPARE(dialog.findChild<QPushButton *>("cancelButton")->text(), QStringLiteral("Cancel"));
}

void TestBarcodeTypeChooser::confirm_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("id");
    // Row -1 means no click: the dialog opens on row 0, so confirming at once must report 20, the
    // id of the first entry.
    QTest::newRow("untouched") << -1 << 20;
    QTest::newRow("EAN_8") << 4 << 60000;
    QTest::newRow("last") << 11 << 29;
}

void TestBarcodeTypeChooser::confirm()
{
    QFETCH(int, row);
    QFETCH(int, id);
    DlgMoreType dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *names = dialog.findChild<QListWidget *>("nameList");
    if (row >= 0) {
        QListWidgetItem *item = names->item(row);
        // Item views take mouse input on their viewport, and visualItemRect() is in viewport
        // coordinates, so the click has to go there and not to the list itself.
        QTest::mouseClick(names->viewport(), Qt::LeftButton, {},
                          names->visualItemRect(item).center());
        QCOMPARE(names->currentRow(), row);
    }
    QSignalSpy spy(&dialog, &DlgMoreType::currentCode);
    QTest::mouseClick(dialog.findChild<QPushButton *>("confirmButton"), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), id);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestBarcodeTypeChooser::cancelAndCloseReportNothing()
{
    DlgMoreType dialog;
    QSignalSpy spy(&dialog, &DlgMoreType::currentCode);
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton *>("cancelButton"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    // The cancel hid the dialog, so it is shown again for close(); the one spy covers both ways
    // out.
    dialog.show();
    dialog.close();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(spy.count(), 0);
}

QTEST_MAIN(TestBarcodeTypeChooser)
#include "tst_barcodetypechooser.moc"
