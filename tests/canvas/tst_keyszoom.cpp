// The canvas keyboard on a real view (arrow nudges and resizes, Tab stepping)
// and the document zoom, which rescales every element but leaves its
// millimetre geometry and its font size as they were.

#include <QScrollBar>
#include <QUndoStack>
#include <QtTest>
#include <cmath>

#include "canvas/graphicsscene.h"
#include "canvas/graphicsview.h"
#include "canvas/paperitem.h"
#include "canvas/stacking.h"
#include "document/creationrecords.h"
#include "items/barcodeitem.h"
#include "items/rectitem.h"
#include "items/textitem.h"
#include "items/unitconversion.h"
#include "support/canvasdocument.h"

using namespace CanvasTest;

namespace {
// 102 pixels to the 25.4 mm inch, about 4.0157 px per millimetre at zoom 1. The expected moves and
// sizes below are multiples of it, so it has to match the scale the keyboard steps use.
constexpr double kPxPerMm = 102.0 / 25.4;

// A document shown in a real view that has the keyboard focus.
class ViewedDocument : public Document
{
public:
    // The Document base is complete before m_view is built and is destroyed after it, so the view
    // can be attached here and never outlives the base.
    explicit ViewedDocument(double zoom = 1.0, int rotate = 0)
        : Document(40, 30, zoom, rotate)
    {
        m_view.setScene(&scene());
        m_view.resize(500, 400);
        m_view.show();
        m_view.setFocus();
    }
    GraphicsView &view() { return m_view; }
    // One call is a full keystroke, press and release, delivered to the view itself. The key is a
    // plain int because the data tables store it that way.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&m_view, Qt::Key(key), modifiers);
    }

private:
    GraphicsView m_view;
};

// Position in millimetres from the label's corner, size in millimetres.
QRectF mmGeometry(const BaseItem *element, double zoom)
{
    // The zoom passed in must be the one the element is drawn at now. An x of 30 at zoom 1 and an
    // x of 60 at zoom 2 both come out as about 7.47 mm, which is what makes geometry comparable
    // across zooms.
    const double f = kPxPerMm * zoom;
    return QRectF(element->x() / f, element->y() / f, element->w() / f, element->h() / f);
}

// The tolerance is 1e-9 for values up to 1 and grows with the size of the value in a beyond that,
// so 200 may differ by 2e-7.
bool nearlyEqual(const QRectF &a, const QRectF &b)
{
    const auto near = [](double x, double y) { return std::fabs(x - y) <= 1e-9 * qMax(1.0, std::fabs(x)); };
    return near(a.x(), b.x()) && near(a.y(), b.y()) && near(a.width(), b.width())
        && near(a.height(), b.height());
}
}

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot it
// is named after, which then runs once per row. Each test builds its own document, so no element
// or undo entry carries over to the next.
class TestKeysZoom : public QObject
{
    Q_OBJECT

private slots:
    void arrowMoves_data();
    void arrowMoves();
    void shiftResizes_data();
    void shiftResizes();
    void lockedElementStays();
    void otherCombinationsDoNothing();
    void arrowWithoutSelectionRecords();
    void keyUndoRestoresState();
    void tabSteps_data();
    void tabSteps();

    void zoomScalesAboutCorner();
    void equalZoomChangesNothing();
    void zoomRoundTripKeepsMillimetresAndFontSize();
    void zoomKeepsFontSize_data();
    void zoomKeepsFontSize();
    void unsetZoomUsesFittedOne();
};

// Deltas are in the paper's own coordinates, not the screen's. A plain arrow is worth 1 mm and
// Ctrl makes it 0.05 mm, about 0.2 px at zoom 1.
void TestKeysZoom::arrowMoves_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("rotate");
    QTest::addColumn<QPointF>("delta");
    const double mm = kPxPerMm;
    const double fine = 0.05 * kPxPerMm;
    QTest::newRow("right") << int(Qt::Key_Right) << 0 << 1.0 << 0 << QPointF(mm, 0);
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << 1.0 << 0 << QPointF(-mm, 0);
    QTest::newRow("up") << int(Qt::Key_Up) << 0 << 1.0 << 0 << QPointF(0, -mm);
    QTest::newRow("down") << int(Qt::Key_Down) << 0 << 1.0 << 0 << QPointF(0, mm);
    QTest::newRow("ctrl right") << int(Qt::Key_Right) << int(Qt::ControlModifier) << 1.0 << 0
                                << QPointF(fine, 0);
    // The step is fixed in millimetres, so its pixel length follows the zoom: 1 mm is about 4.02
    // px at zoom 1 and 8.03 px at zoom 2.
    QTest::newRow("right at 2") << int(Qt::Key_Right) << 0 << 2.0 << 0 << QPointF(2 * mm, 0);
    QTest::newRow("ctrl down at 2") << int(Qt::Key_Down) << int(Qt::ControlModifier) << 2.0 << 0
                                    << QPointF(0, 2 * fine);
    // With the paper turned by 90 degrees its x axis points down the screen and its y axis points
    // left. A press of Left must still move the element left as seen, which is +y on the paper;
    // the three rows after it follow the same mapping.
    QTest::newRow("turned left") << int(Qt::Key_Left) << 0 << 1.0 << 90 << QPointF(0, mm);
    QTest::newRow("turned right") << int(Qt::Key_Right) << 0 << 1.0 << 90 << QPointF(0, -mm);
    QTest::newRow("turned up") << int(Qt::Key_Up) << 0 << 1.0 << 90 << QPointF(-mm, 0);
    QTest::newRow("turned down") << int(Qt::Key_Down) << 0 << 1.0 << 90 << QPointF(mm, 0);
}

void TestKeysZoom::arrowMoves()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(double, zoom);
    QFETCH(int, rotate);
    QFETCH(QPointF, delta);
    ViewedDocument doc(zoom, rotate);
    RectItem *a = doc.addRect(30, 30, 20, 20);
    RectItem *b = doc.addRect(60, 40, 20, 20);
    doc.select({a, b});
    const QPointF aFrom = a->pos();
    const QPointF bFrom = b->pos();
    doc.press(key, Qt::KeyboardModifiers(modifiers));
    // Both elements must shift by the same delta, which shows that the step applies to the whole
    // selection and keeps the spacing inside it.
    QCOMPARE(a->pos() - aFrom, delta);
    QCOMPARE(b->pos() - bFrom, delta);
    QCOMPARE(a->w(), 20.0);
    // Two elements moved, but one key press makes one undo entry.
    QCOMPARE(doc.stack()->count(), 1);
}

void TestKeysZoom::shiftResizes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("rotate");
    QTest::addColumn<QSizeF>("change"); // in units of 0.05 mm
    QTest::newRow("down") << int(Qt::Key_Down) << 0.0 << 0 << QSizeF(0, 1);
    QTest::newRow("up") << int(Qt::Key_Up) << 0.0 << 0 << QSizeF(0, -1);
    QTest::newRow("right") << int(Qt::Key_Right) << 0.0 << 0 << QSizeF(1, 0);
    QTest::newRow("left") << int(Qt::Key_Left) << 0.0 << 0 << QSizeF(-1, 0);
    // The arrow is read as a screen direction and turned into the element's own axes. At 90
    // degrees the element's width runs down the screen, so Down widens it and leaves the height
    // alone.
    QTest::newRow("down, element at 90") << int(Qt::Key_Down) << 90.0 << 0 << QSizeF(1, 0);
    QTest::newRow("down, turned paper") << int(Qt::Key_Down) << 0.0 << 90 << QSizeF(1, 0);
    // On the turned paper the height runs towards the left, so Right points against it and takes
    // 0.05 mm off.
    QTest::newRow("right, turned paper") << int(Qt::Key_Right) << 0.0 << 90 << QSizeF(0, -1);
}

void TestKeysZoom::shiftResizes()
{
    QFETCH(int, key);
    QFETCH(double, angle);
    QFETCH(int, rotate);
    QFETCH(QSizeF, change);
    ViewedDocument doc(1.0, rotate);
    RectItem *rect = doc.addRect(30, 30, 40, 30);
    rect->setRotationAroundOrigin(angle);
    doc.select({rect});
    // Read after the rotation, so that only the key press can account for a difference.
    const QPointF from = rect->pos();
    doc.press(key, Qt::ShiftModifier);
    // One step is about 0.2008 px: Down on the upright element takes the height from 30 to about
    // 30.2008 and leaves the width at 40.
    const double s = 0.05 * kPxPerMm;
    QVERIFY(std::fabs(rect->w() - (40 + change.width() * s)) < 1e-9);
    QVERIFY(std::fabs(rect->h() - (30 + change.height() * s)) < 1e-9);
    // A resize keeps the element's origin in place; only the far edges move.
    QCOMPARE(rect->pos(), from);
}

void TestKeysZoom::lockedElementStays()
{
    ViewedDocument doc;
    RectItem *locked = doc.addRect(30, 30, 20, 20);
    locked->setLock(true);
    doc.select({locked});
    // Taken after locking and selecting, so the setup itself does not count as a change. Both a
    // move and a resize are then tried against it.
    const SceneState before = doc.state();
    doc.press(Qt::Key_Right);
    doc.press(Qt::Key_Down, Qt::ShiftModifier);
    COMPARE_STATES(before, doc.state());
}

// Ctrl and Shift each mean something with an arrow, but together they are neither a fine move nor
// a resize. Such keys must also leave no undo entry behind.
void TestKeysZoom::otherCombinationsDoNothing()
{
    ViewedDocument doc;
    RectItem *rect = doc.addRect(30, 30, 20, 20);
    doc.select({rect});
    const SceneState before = doc.state();
    // An arrow key that is passed on to the scroll area's default handling can scroll it, so the
    // scroll position is watched along with the elements.
    const int scrollX = doc.view().horizontalScrollBar()->value();
    doc.press(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    doc.press(Qt::Key_Left, Qt::AltModifier);
    doc.press(Qt::Key_A);
    COMPARE_STATES(before, doc.state());
    QCOMPARE(doc.stack()->count(), 0);
    QCOMPARE(doc.view().horizontalScrollBar()->value(), scrollX);
}

void TestKeysZoom::arrowWithoutSelectionRecords()
{
    ViewedDocument doc;
    doc.addRect(30, 30, 20, 20);
    const SceneState before = doc.state();
    doc.press(Qt::Key_Right);
    COMPARE_STATES(before, doc.state());
    // A plain arrow pushes an undo entry even when there is nothing to move, unlike the ignored
    // combinations above.
    QCOMPARE(doc.stack()->count(), 1);
}

void TestKeysZoom::keyUndoRestoresState()
{
    ViewedDocument doc;
    RectItem *rect = doc.addRect(30, 30, 20, 20);
    TextItem *text = doc.addText(QStringLiteral("Lot 7"), 50, 60);
    rect->setRotationAroundOrigin(30);
    doc.select({rect, text});
    const SceneState before = doc.state();
    doc.press(Qt::Key_Left);
    doc.press(Qt::Key_Up, Qt::ShiftModifier);
    // The move and the resize must stay separate entries. They are then undone in reverse order,
    // the resize first, and only both together lead back to the saved state.
    QCOMPARE(doc.stack()->count(), 2);
    doc.stack()->undo();
    doc.stack()->undo();
    COMPARE_STATES(before, doc.state());
}

void TestKeysZoom::tabSteps_data()
{
    QTest::addColumn<QList<int>>("selected"); // stacking values 1 ... 5
    QTest::addColumn<int>("expected");
    QTest::newRow("nothing selected") << QList<int>{} << 1;
    QTest::newRow("bottom") << QList<int>{1} << 2;
    QTest::newRow("top wraps") << QList<int>{5} << 1;
    // With several elements selected the step starts from the topmost one, so 2 and 4 lead to 5.
    QTest::newRow("two and four") << QList<int>{2, 4} << 5;
}

void TestKeysZoom::tabSteps()
{
    QFETCH(QList<int>, selected);
    QFETCH(int, expected);
    ViewedDocument doc;
    QList<BaseItem *> elements;
    // Elements added in turn get the stacking values 1 to 5, which is why a value maps to index
    // value - 1 below.
    for (int i = 0; i < 5; ++i)
        elements << doc.addRect(10 + 15 * i, 10, 12, 12);
    QList<BaseItem *> chosen;
    for (int value : selected)
        chosen << elements.at(value - 1);
    doc.select(chosen);
    doc.press(Qt::Key_Tab);
    const QList<QGraphicsItem *> now = doc.scene().selectedItems();
    // The macro returns on a mismatch, so first() is not reached with an empty list.
    QCOMPARE(now.size(), 1);
    QCOMPARE(now.first()->zValue(), double(expected));
    // Stepping changes the selection only and is not something to undo.
    QCOMPARE(doc.stack()->count(), 0);
}

void TestKeysZoom::zoomScalesAboutCorner()
{
    Document doc;
    TextItem *text = doc.addText(QStringLiteral("Batch"), 12, 8);
    text->setHormirror(true);
    RectItem *rect = doc.addRect(30, 40, 25, 15);
    rect->setRotationAroundOrigin(30);
    // The paper grows about its own centre, while the elements scale from its corner. Hence the
    // centre is compared unchanged and the positions are compared doubled.
    const QPointF centre = doc.paperRect().center();
    const QRectF textBefore(text->pos(), QSizeF(text->w(), text->h()));

    doc.scene().zoomItems(1.0, 2.0);
    QCOMPARE(doc.paper()->zoomfactor(), 2.0);
    QCOMPARE(rect->pos(), QPointF(60, 80));
    QCOMPARE(rect->w(), 50.0);
    QCOMPARE(rect->h(), 30.0);
    // An angle has no length in it, so it must not take part in the scaling.
    QCOMPARE(rect->rotation(), 30.0);
    QVERIFY(text->hormirror());
    QVERIFY(nearlyEqual(QRectF(text->pos(), QSizeF(text->w(), text->h())),
                        QRectF(textBefore.topLeft() * 2, textBefore.size() * 2)));
    QCOMPARE(doc.paperRect().center(), centre);
}

void TestKeysZoom::equalZoomChangesNothing()
{
    Document doc(40, 30, 1.5);
    doc.addText(QStringLiteral("Batch"), 12, 8);
    doc.addRect(30, 40, 25, 15);
    const SceneState before = doc.state();
    doc.scene().zoomItems(1.5, 1.5);
    COMPARE_STATES(before, doc.state());
}

void TestKeysZoom::zoomRoundTripKeepsMillimetresAndFontSize()
{
    Document doc(60, 40);
    QList<BaseItem *> elements;
    elements << doc.addText(QStringLiteral("Net weight 25 kg"), 12, 8);
    TextItem *mirrored = doc.addText(QStringLiteral("MIRROR"), 20, 60);
    mirrored->setHormirror(true);
    mirrored->setRotationAroundOrigin(90);
    elements << mirrored;
    RectItem *rect = doc.addRect(30, 40, 25, 15);
    rect->setRotationAroundOrigin(45);
    elements << rect;
    BarcodeItemParams code;
    code.l = 70;
    code.t = 70;
    code.w = 120;
    code.h = 40;
    code.barcodetype = 20;
    code.text = QStringList{QStringLiteral("12345678")};
    // Counted before the barcode is created, so it covers only what is already on the paper and
    // puts the barcode one above that number.
    code.zvalue = doc.paper()->childItems().size() + 1;
    auto *barcode = new BarcodeItem(doc.paper());
    barcode->applyItemParams(code);
    elements << barcode;

    QList<QRectF> geometry;
    QList<double> fontSizes;
    for (BaseItem *e : elements) {
        geometry << mmGeometry(e, 1.0);
        // An element without this property returns an invalid QVariant, which reads as 0 both here
        // and in the loop below.
        fontSizes << e->property("fontsize").toDouble();
    }
    const SceneState before = doc.state();

    // In three steps, out five and back in two, as the zoom commands step.
    double zoom = 1.0;
    const QList<double> factors = {1.25, 1.25, 1.25, 0.8, 0.8, 0.8, 0.8, 0.8, 1.25, 1.25};
    for (double factor : factors) {
        // Only whether the factor exceeds 1 matters. Zooming out divides by 1.25, since 0.8 has no
        // exact binary form. The zoom runs 1.25, 1.5625, 1.953125, then down to 0.64 and back to
        // about 1.
        const double next = factor > 1 ? zoom * 1.25 : zoom / 1.25;
        doc.scene().zoomItems(zoom, next);
        zoom = next;
        for (int i = 0; i < elements.size(); ++i) {
            // A plain == is used because QCOMPARE accepts small differences between doubles.
            QVERIFY(elements[i]->property("fontsize").toDouble() == fontSizes[i]);
            QVERIFY2(nearlyEqual(mmGeometry(elements[i], zoom), geometry[i]),
                     qPrintable(QStringLiteral("element %1 at zoom %2").arg(i).arg(zoom)));
        }
    }
    // After the divisions the running zoom may be a rounding error away from 1, so a last call
    // lands on exactly 1.0 before the states are compared.
    doc.scene().zoomItems(zoom, 1.0);
    COMPARE_STATES(before, doc.state());
}

void TestKeysZoom::zoomKeepsFontSize_data()
{
    QTest::addColumn<double>("fontSize");
    QTest::addColumn<double>("zoom");
    QTest::newRow("9 pt at 3.7") << 9.0 << 3.7;
    QTest::newRow("12 pt at 0.41") << 12.0 << 0.41;
    QTest::newRow("10.5 pt at 1.953125") << 10.5 << 1.953125;
}

void TestKeysZoom::zoomKeepsFontSize()
{
    QFETCH(double, fontSize);
    QFETCH(double, zoom);
    Document doc;
    TextItem *text = doc.addText(QStringLiteral("Best before"), 5, 5);
    text->setFontsize(fontSize);
    // Stretched by hand, so that the height is no longer the text's own.
    text->moveAndResize(0, 0, 77.7, text->h() * 1.37);
    // Read after the stretch, because that is the size the zoom has to keep, whatever the stretch
    // made of the one set above.
    const double stretchedSize = text->fontsize();
    const QRectF geometry = mmGeometry(text, 1.0);

    // Many steps in and out give every rounding a chance to add up.
    double z = 1.0;
    for (int i = 0; i < 400; ++i) {
        // Every seventh step, starting with i = 3, multiplies by 1.1; the others alternate between
        // in and out. The zoom begins 1.25, 1, 1.25, 1.375 and has climbed to about 286 at the
        // end, so the steps do not simply cancel out.
        const double next = i % 7 == 3 ? z * 1.1 : i % 2 ? z / 1.25 : z * 1.25;
        doc.scene().zoomItems(z, next);
        z = next;
        // Exactly: the size must not move at all, not only stay close.
        QVERIFY2(text->fontsize() == stretchedSize,
                 qPrintable(QString::number(text->fontsize(), 'g', 17)));
    }
    // One jump from the far end of that walk to the zoom of the row, which must give the same size
    // and millimetres as if the steps had never happened.
    doc.scene().zoomItems(z, zoom);
    QVERIFY(text->fontsize() == stretchedSize);
    QVERIFY(nearlyEqual(mmGeometry(text, zoom), geometry));
}

void TestKeysZoom::unsetZoomUsesFittedOne()
{
    // A label file without a zoom reads as 0; the rescale must start from a
    // usable zoom instead of dividing by it.
    Document doc(40, 30, 2.0);
    RectItem *rect = doc.addRect(30, 40, 25, 15);
    // Only the stored factor is cleared; the rectangle was placed while the document stood at zoom
    // 2.
    doc.paper()->setZoomfactor(0);
    doc.scene().zoomItems(0, 1.0);
    QVERIFY(std::isfinite(rect->x()) && std::isfinite(rect->w()));
    QCOMPARE(doc.paper()->zoomfactor(), 1.0);
    // A negative target is refused, and the paper keeps the zoom it had.
    doc.scene().zoomItems(1.0, -1.0);
    QCOMPARE(doc.paper()->zoomfactor(), 1.0);
}

QTEST_MAIN(TestKeysZoom)
#include "tst_keyszoom.moc"
