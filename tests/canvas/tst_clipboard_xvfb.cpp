// Copy, cut, paste and delete through the real X11 clipboard: the advancing
// paste offset, the UTF-8 label document as "application/itemData", pastes
// into another document and between two running instances of the program,
// and the undo entries that give every element back its whole state.
//
// The executable is its own second instance: started with --offer it copies
// a small label and serves the clipboard, with --paste it pastes and reports.

#include <QApplication>
#include <QClipboard>
#include <QDomDocument>
#include <QMimeData>
#include <QProcess>
#include <QSocketNotifier>
#include <QTextStream>
#include <QUndoStack>
#include <QtTest>
#include <cstdio>
#include <cstring>

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "canvas/stacking.h"
#include "document/creationrecords.h"
#include "document/iomanager.h"
#include "items/barcodeitem.h"
#include "items/constants.h"
#include "items/rectitem.h"
#include "items/textitem.h"
#include "support/canvasdocument.h"

using namespace CanvasTest;

namespace {

// The clipboard format under which the copied elements travel. unusableElementData() puts its own
// payloads under the same name, so they reach the paste code as if a copy had made them.
const QString kMime = QStringLiteral("application/itemData");
// Not Latin-1: the payload must carry it as UTF-8, whatever the locale.
const QString kWideText = QStringLiteral("净含量 500 g – Ø 3 mm");

// Puts a barcode with fixed size, type and text on the paper, above what is already there. The
// elements of the other kinds come from the test document's own helpers.
BarcodeItem *addBarcode(Document &doc, double l, double t)
{
    BarcodeItemParams code;
    code.l = l;
    code.t = t;
    code.w = 120;
    code.h = 40;
    code.barcodetype = 20;
    code.text = QStringList{QStringLiteral("4006381333931")};
    // Counts the children before the barcode is constructed with the paper as its parent. On a
    // paper with two elements it gets 3, the next free place on top.
    code.zvalue = doc.paper()->childItems().size() + 1;
    auto *barcode = new BarcodeItem(doc.paper());
    barcode->applyItemParams(code);
    return barcode;
}

// The label document keeps a hundredth of a millimetre: 0.02 pixels at zoom 1.
bool samePlace(const QPointF &a, const QPointF &b)
{
    // Rounding can move each axis by up to 0.02, so the two together stay near 0.04 and pass,
    // while a missing paste step of 5 pixels is far outside the limit.
    return (a - b).manhattanLength() < 0.05;
}

// Type, text and geometry in millimetres of every element on the paper, in
// stacking order: what must survive a trip through the clipboard.
QStringList describe(const PaperItem *paper)
{
    QStringList lines;
    // Pixels per millimetre, about 4.016 at zoom 1 and 10.04 at zoom 2.5. Dividing by it takes the
    // zoom out, so documents at different zooms give equal lines for equal labels.
    const double f = 102.0 / 25.4 * paper->zoomfactor();
    for (QGraphicsItem *item : Stacking::stackingList(paper)) {
        auto *e = qobject_cast<BaseItem *>(item->toGraphicsObject());
        lines << QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(e->itemtype())
                     .arg(e->property("text").toStringList().join(QLatin1Char('|')))
                     .arg(e->x() / f, 0, 'f', 2)
                     .arg(e->y() / f, 0, 'f', 2)
                     .arg(e->w() / f, 0, 'f', 2)
                     .arg(e->h() / f, 0, 'f', 2);
    }
    return lines;
}

// Scene selections come in no particular order, so the tests sort them by z value before they
// address elements by index. The order is definite as long as no two selected elements share a z
// value.
QList<QGraphicsItem *> selectionByStacking(Document &doc)
{
    QList<QGraphicsItem *> items = doc.scene().selectedItems();
    std::sort(items.begin(), items.end(),
              [](QGraphicsItem *a, QGraphicsItem *b) { return a->zValue() < b->zValue(); });
    return items;
}

// Keeps the event loop running for 50 ms, so that ownership messages are really handled. A plain
// sleep would leave them in the queue.
void waitForClipboard()
{
    // The X server tells the new owner and the old one asynchronously.
    QTest::qWait(50);
}

// The second instance: copies a label and serves the clipboard until told to stop.
int offerElements()
{
    // The document stays alive on the stack until exec() returns, so the copied elements and their
    // scene exist for as long as the clipboard is served.
    Document doc;
    doc.addText(kWideText, 12, 8);
    doc.addRect(40, 50, 30, 20)->setRotationAroundOrigin(30);
    addBarcode(doc, 20, 70);
    for (QGraphicsItem *item : doc.paper()->childItems())
        item->setSelected(true);
    // Copies before anything is printed, so whoever reads "ready" knows that the clipboard has
    // already been claimed.
    doc.scene().copySelectedItems();
    QTextStream out(stdout);
    for (const QString &line : describe(doc.paper()))
        out << line << '\n';
    // Qt::endl also flushes. Without the flush the lines could sit in the buffer while the event
    // loop runs, and the waiting test would run into its time limit.
    out << "ready" << Qt::endl;

    // Standard input becomes readable when a line arrives and also when the other end closes it.
    // Either one ends this instance, so it does not linger after the test that started it.
    QSocketNotifier input(fileno(stdin), QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, qApp, &QCoreApplication::quit);
    // Requests for the clipboard contents are answered from the event loop. Returning right after
    // the copy would leave the other instance nothing to paste.
    return qApp->exec();
}

// The second instance: pastes what the clipboard holds and reports it.
int pasteAndReport()
{
    // A fresh document with no paste offset, so the elements should land where the copying
    // instance had them. No event loop is started here, since the paste has its result when the
    // call returns.
    Document doc;
    doc.scene().pasteItems();
    QTextStream out(stdout);
    for (const QString &line : describe(doc.paper()))
        out << line << '\n';
    out << "done" << Qt::endl;
    return 0;
}

}

// Each test builds its own documents, but they all share the one clipboard of the X server. That
// is why a wait follows every change of its contents that a later step depends on.
class TestClipboard : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void pastesFanOut();
    void cutThenPasteReturnsInPlace();
    void payloadIsUtf8LabelDocument();
    void copyWithoutSelectionChangesNothing();
    void pasteIntoAnotherDocument();
    void pasteFromAnotherInstance();
    void pasteIntoAnotherInstance();
    void foreignClipboardOnlyMovesOffset();
    void unusableElementData_data();
    void unusableElementData();

    void cutRenumbersAndUndoes();
    void deleteUndoRestoresEverything();
    void deleteWithoutSelectionRecords();
    void pasteStacksOnTopAndUndoes();
    void pastedEmptyTextFollowsItsText();
};

// Runs before each test function and each data row, so no test can paste what an earlier one left
// behind.
void TestClipboard::init()
{
    QApplication::clipboard()->clear();
    waitForClipboard();
}

// A copy makes the next paste land 5 pixels right and down of the original, and each further paste
// moves on by another 5. The third copies therefore lie at 15, 15 from their originals.
void TestClipboard::pastesFanOut()
{
    Document doc;
    RectItem *rect = doc.addRect(40, 50, 30, 20);
    TextItem *text = doc.addText(kWideText, 12, 8);
    doc.select({rect, text});
    doc.scene().copySelectedItems();
    waitForClipboard();
    // Copying also drops the selection. In the loop below the selected elements are then exactly
    // the ones the latest paste made.
    QVERIFY(doc.scene().selectedItems().isEmpty());

    for (int n = 1; n <= 3; ++n) {
        const int before = doc.paper()->childItems().size();
        doc.scene().pasteItems();
        QCOMPARE(doc.paper()->childItems().size(), before + 2);
        const QList<QGraphicsItem *> selected = selectionByStacking(doc);
        QCOMPARE(selected.size(), 2);
        // The copy keeps the stacking order: the rectangle was made first.
        QVERIFY(samePlace(selected[0]->pos(), rect->pos() + QPointF(5 * n, 5 * n)));
        QVERIFY(samePlace(selected[1]->pos(), text->pos() + QPointF(5 * n, 5 * n)));
    }
    // One undo entry for each paste and none for the copy.
    QCOMPARE(doc.stack()->count(), 3);
}

// Unlike a copy, a cut sets the offset to zero: the first paste returns to the old place and the
// second is the first to move by 5.
void TestClipboard::cutThenPasteReturnsInPlace()
{
    Document doc;
    RectItem *rect = doc.addRect(40, 50, 30, 20);
    const QPointF where = rect->pos();
    doc.select({rect});
    doc.scene().cutSelectedItems();
    waitForClipboard();
    // The cut takes the rectangle out of the scene without deleting it, because the undo entry
    // needs it to put it back. The pointer can still be asked here.
    QVERIFY(!rect->scene());

    doc.scene().pasteItems();
    QCOMPARE(doc.paper()->childItems().size(), 1);
    QVERIFY(samePlace(doc.paper()->childItems().first()->pos(), where));
    doc.scene().pasteItems();
    QCOMPARE(doc.paper()->childItems().size(), 2);
    QVERIFY(samePlace(doc.scene().selectedItems().first()->pos(), where + QPointF(5, 5)));
}

void TestClipboard::payloadIsUtf8LabelDocument()
{
    Document doc;
    TextItem *text = doc.addText(kWideText, 12, 8);
    doc.select({text});
    doc.scene().copySelectedItems();
    waitForClipboard();

    const QMimeData *data = QApplication::clipboard()->mimeData();
    QVERIFY(data->hasFormat(kMime));
    const QByteArray bytes = data->data(kMime);
    // Compares raw bytes, before any XML parser could hide a wrong encoding or escaped characters.
    QVERIFY(bytes.contains(kWideText.toUtf8()));
    QVERIFY(bytes.contains("encoding='UTF-8'"));
    QDomDocument document;
    QVERIFY(document.setContent(bytes));
    const QDomElement root = document.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("Lorvex"));
    QCOMPARE(root.attribute(QStringLiteral("version")), QStringLiteral("3.0.0"));
    const QDomElement drawobj = root.firstChildElement(QStringLiteral("paper"))
                                    .firstChildElement(QStringLiteral("labelobjects"))
                                    .firstChildElement(QStringLiteral("drawobj"));
    // The text element is written with type number 5. As one element was copied, no second drawobj
    // may follow it.
    QCOMPARE(drawobj.attribute(QStringLiteral("itemtype")), QStringLiteral("5"));
    QVERIFY(drawobj.nextSiblingElement(QStringLiteral("drawobj")).isNull());
}

void TestClipboard::copyWithoutSelectionChangesNothing()
{
    QApplication::clipboard()->setText(QStringLiteral("from elsewhere"));
    waitForClipboard();
    Document doc;
    doc.addRect(40, 50, 30, 20);
    // An offset that neither a copy (5, 5) nor a cut (0, 0) would leave, so a change by the empty
    // copy cannot go unnoticed.
    doc.scene().setPasteOffset(QPointF(15, 15));
    doc.scene().copySelectedItems();
    waitForClipboard();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("from elsewhere"));
    QCOMPARE(doc.scene().pasteOffset(), QPointF(15, 15));
}

void TestClipboard::pasteIntoAnotherDocument()
{
    // Outlives the block below. The first document is gone before the paste, so the clipboard
    // contents must not depend on it.
    QStringList copied;
    {
        Document a(40, 30, 1.0);
        a.addText(kWideText, 12, 8);
        a.addRect(40, 50, 30, 20);
        addBarcode(a, 20, 70);
        for (QGraphicsItem *item : a.paper()->childItems())
            item->setSelected(true);
        a.scene().copySelectedItems();
        // Taken while the first document still exists. Sizes and places are in millimetres, so the
        // lines can be compared with those of a document at zoom 2.5.
        copied = describe(a.paper());
        waitForClipboard();
    }
    // Another document at another zoom: the elements keep their millimetres,
    // and the target's own offset (none yet) applies.
    Document b(50, 40, 2.5);
    b.scene().pasteItems();
    QCOMPARE(describe(b.paper()), copied);
    // The paste itself was in place and moved the offset on by 5 for the next one.
    QCOMPARE(b.scene().pasteOffset(), QPointF(5, 5));
}

void TestClipboard::pasteFromAnotherInstance()
{
    QProcess other;
    // Passes the child's error output through to this test's own, while its standard output stays
    // readable for the protocol.
    other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    other.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--offer")});
    QVERIFY(other.waitForStarted());
    QStringList offered;
    while (!offered.contains(QStringLiteral("ready"))) {
        // Waits up to 20 seconds for more output each time round. If the child ends or stays
        // silent the test fails here instead of looping on.
        QVERIFY2(other.waitForReadyRead(20000), "the other instance never copied");
        // Takes complete lines only, so a UTF-8 character split between two reads is never decoded
        // in halves.
        while (other.canReadLine())
            offered << QString::fromUtf8(other.readLine()).trimmed();
    }
    offered.removeAll(QStringLiteral("ready"));
    // Hear from the X server that the other instance owns the clipboard now.
    waitForClipboard();

    Document doc;
    // The elements still live in the other process at this moment. It may be told to stop only
    // after this paste has fetched them.
    doc.scene().pasteItems();
    const QStringList pasted = describe(doc.paper());
    other.write("quit\n");
    // The written line wakes the child's notifier, and closing the channel does so too.
    other.closeWriteChannel();
    QVERIFY(other.waitForFinished(20000));
    QCOMPARE(pasted, offered);
}

void TestClipboard::pasteIntoAnotherInstance()
{
    Document doc;
    doc.addText(kWideText, 12, 8);
    addBarcode(doc, 20, 70);
    for (QGraphicsItem *item : doc.paper()->childItems())
        item->setSelected(true);
    doc.scene().copySelectedItems();
    waitForClipboard();
    // Describes the originals after the copy, which changes the selection but none of the values
    // listed.
    const QStringList copied = describe(doc.paper());

    QProcess other;
    other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    other.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--paste")});
    QVERIFY(other.waitForStarted());
    // This instance must keep serving the clipboard while the other reads it.
    QStringList reported;
    QElapsedTimer clock;
    clock.start();
    while (!reported.contains(QStringLiteral("done")) && clock.elapsed() < 20000) {
        // Waits in the event loop, not in the process. A blocking waitForReadyRead() would keep
        // this instance from answering the child's request for the clipboard, and both would wait
        // for each other.
        QTest::qWait(10);
        while (other.canReadLine())
            reported << QString::fromUtf8(other.readLine()).trimmed();
    }
    // It may have ended during the wait already.
    if (other.state() != QProcess::NotRunning)
        QVERIFY(other.waitForFinished(20000));
    QCOMPARE(other.exitCode(), 0);
    reported.removeAll(QStringLiteral("done"));
    // A document's first paste uses its own offset, none yet: in place.
    QCOMPARE(reported, copied);
}

// A clipboard without the element format adds no element and no undo entry, yet the offset moves
// on as after any other paste.
void TestClipboard::foreignClipboardOnlyMovesOffset()
{
    QApplication::clipboard()->setText(QStringLiteral("plain text"));
    waitForClipboard();
    Document doc;
    doc.addRect(40, 50, 30, 20);
    const SceneState before = doc.state();
    doc.scene().pasteItems();
    COMPARE_STATES(before, doc.state());
    QCOMPARE(doc.scene().pasteOffset(), QPointF(5, 5));
    QCOMPARE(doc.stack()->count(), 0);
}

void TestClipboard::unusableElementData_data()
{
    // Payloads that carry the right format name but yield no element. In order: broken XML, a root
    // element with another name, a type number that makes no element, and an attribute filled from
    // a declared entity.
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("not xml") << QByteArray("<Lorvex><paper");
    QTest::newRow("other root")
        << QByteArray("<?xml version='1.0'?><Label><paper><labelobjects>"
                      "<drawobj itemtype='2' l='1' t='1' w='5' h='5'/></labelobjects></paper></Label>");
    QTest::newRow("unknown type")
        << QByteArray("<?xml version='1.0'?><Lorvex version='3.0.0'><paper><labelobjects>"
                      "<drawobj itemtype='11' l='1' t='1' w='5' h='5'/></labelobjects></paper></Lorvex>");
    QTest::newRow("entity expansion")
        << QByteArray("<?xml version='1.0'?><!DOCTYPE Lorvex [<!ENTITY a 'aaaaaaaaaa'>]>"
                      "<Lorvex version='3.0.0'><paper><labelobjects>"
                      "<drawobj itemtype='2' l='&a;' t='1' w='5' h='5'/></labelobjects></paper></Lorvex>");
}

void TestClipboard::unusableElementData()
{
    QFETCH(QByteArray, payload);
    auto *data = new QMimeData;
    data->setData(kMime, payload);
    // The clipboard takes ownership of the data object, so it is not deleted here.
    QApplication::clipboard()->setMimeData(data);
    waitForClipboard();
    Document doc;
    doc.scene().pasteItems();
    QVERIFY(doc.paper()->childItems().isEmpty());
    QCOMPARE(doc.scene().pasteOffset(), QPointF(5, 5));
    // An empty paste is still an edit of its own.
    QCOMPARE(doc.stack()->count(), 1);
}

// A cut closes the gaps it leaves in the stacking order. The five rectangles have z values 1 to 5;
// with 1, 3 and 4 gone, the remaining 2 and 5 become 1 and 2.
void TestClipboard::cutRenumbersAndUndoes()
{
    Document doc;
    QList<RectItem *> rects;
    for (int i = 0; i < 5; ++i)
        rects << doc.addRect(10 + 12 * i, 10, 10, 10);
    const SceneState before = doc.state();
    doc.select({rects[0], rects[2], rects[3]});
    doc.scene().cutSelectedItems();
    QCOMPARE(rects[1]->zValue(), 1.0);
    QCOMPARE(rects[4]->zValue(), 2.0);
    QCOMPARE(doc.scene().pasteOffset(), QPointF(0, 0));
    // Recorded to show that redo leads to the same state as the first run, renumbering included.
    const SceneState after = doc.state();
    doc.stack()->undo();
    COMPARE_STATES(before, doc.state());
    doc.stack()->redo();
    COMPARE_STATES(after, doc.state());
}

// Deletes a plain text and a rotated, locked rectangle. The lock does not keep the rectangle on
// the paper, and undo must bring the lock and the rotation back with it.
void TestClipboard::deleteUndoRestoresEverything()
{
    Document doc;
    doc.addText(kWideText, 12, 8);
    RectItem *rect = doc.addRect(40, 50, 30, 20);
    rect->setRotationAroundOrigin(30);
    rect->setLock(true);
    doc.addRect(20, 20, 10, 10);
    // A value other than zero shows that deleting, unlike cutting, leaves the paste offset alone.
    doc.scene().setPasteOffset(QPointF(10, 10));
    const SceneState before = doc.state();
    doc.select(doc.elements().mid(0, 2));
    doc.scene().deleteSelectedItems();
    QCOMPARE(doc.paper()->childItems().size(), 1);
    QCOMPARE(doc.scene().pasteOffset(), QPointF(10, 10));
    doc.stack()->undo();
    COMPARE_STATES(before, doc.state());
}

// Deleting with nothing selected changes no element but still puts an entry on the undo stack.
void TestClipboard::deleteWithoutSelectionRecords()
{
    Document doc;
    doc.addRect(40, 50, 30, 20);
    const SceneState before = doc.state();
    doc.scene().deleteSelectedItems();
    COMPARE_STATES(before, doc.state());
    QCOMPARE(doc.stack()->count(), 1);
}

void TestClipboard::pasteStacksOnTopAndUndoes()
{
    Document doc;
    for (int i = 0; i < 4; ++i)
        doc.addRect(10 + 12 * i, 10, 10, 10);
    doc.select(doc.elements().mid(0, 2));
    doc.scene().copySelectedItems();
    waitForClipboard();
    const SceneState before = doc.state();
    doc.scene().pasteItems();
    QList<double> values;
    for (QGraphicsItem *item : selectionByStacking(doc))
        values << item->zValue();
    // The paper holds z values 1 to 4, and the pasted pair starts at 6, leaving 5 unused. The redo
    // at the end closes that gap and gives them 5 and 6.
    QCOMPARE(values, (QList<double>{6, 7}));

    // From here on the document's state and element list cover the two pasted elements as well, at
    // indexes 4 and 5.
    doc.watchNewElements();
    doc.stack()->undo();
    SceneState expected = before;
    // The state from before the paste has four entries, so two empty ones are added to match the
    // six that are recorded now.
    expected << CanvasTest::ElementState() << CanvasTest::ElementState();
    SceneState undone = doc.state();
    // The pasted elements are off the paper again, hidden and out of the scene.
    for (int i = 4; i < 6; ++i) {
        QCOMPARE(undone[i].value(QStringLiteral("inscene")).toBool(), false);
        // Once its place outside the scene is checked, the entry is blanked. The comparison below
        // then concerns the four original elements.
        undone[i] = CanvasTest::ElementState();
    }
    COMPARE_STATES(expected, undone);
    doc.stack()->redo();
    // Putting them back closes the gap below them; the order stays.
    const QList<QGraphicsItem *> order = Stacking::stackingList(doc.paper());
    QCOMPARE(order.size(), 6);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(order[i], static_cast<QGraphicsItem *>(doc.elements()[i]));
        QCOMPARE(order[i]->zValue(), double(i + 1));
        QVERIFY(order[i]->isVisible());
    }
}

// A text copied while empty keeps a width that follows its text, and one copied with contents does
// not. The empty one was made first, so its copy comes first in stacking order.
void TestClipboard::pastedEmptyTextFollowsItsText()
{
    Document doc;
    TextItem *empty = doc.addText(QString(), 12, 8);
    TextItem *filled = doc.addText(QStringLiteral("Lot"), 12, 40);
    doc.select({empty, filled});
    doc.scene().copySelectedItems();
    waitForClipboard();
    doc.scene().pasteItems();
    const QList<QGraphicsItem *> pasted = selectionByStacking(doc);
    QCOMPARE(pasted.size(), 2);
    QVERIFY(qobject_cast<TextItem *>(pasted[0]->toGraphicsObject())->widthFollowsText());
    QVERIFY(!qobject_cast<TextItem *>(pasted[1]->toGraphicsObject())->widthFollowsText());
}

int main(int argc, char **argv)
{
    // Created before the branches, because the clipboard and the scenes in all three modes need
    // the application object.
    QApplication app(argc, argv);
    // The options are handled before Qt Test sees the command line, which would reject them as
    // unknown.
    if (argc > 1 && std::strcmp(argv[1], "--offer") == 0)
        return offerElements();
    if (argc > 1 && std::strcmp(argv[1], "--paste") == 0)
        return pasteAndReport();
    TestClipboard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clipboard_xvfb.moc"
