// Lines, rectangles, ellipses and triangles: set-up from their creation
// records, attribute lists, hit shapes and how they draw.

#include <QSignalSpy>
#include <QtTest>

#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/ellipseitem.h"
#include "items/lineitem.h"
#include "items/rectitem.h"
#include "items/triangleitem.h"
#include "support/paperfixture.h"

using Names = QList<QByteArray>;
// The expected attribute lists travel as a test data column, and addColumn accepts only types
// known to Qt's meta-type system.
Q_DECLARE_METATYPE(Names)

namespace {
// Every element below stands at (20, 20) on the label, 80 x 60 pixels (a line
// 80 long and flat), with a 0.5 mm outline: about 2 pixels at zoom 1.
constexpr double Left = 20, Top = 20, Width = 80, Height = 60;

// Takes the record by value and returns the filled copy, so callers can pass a fresh default
// record. It is a template because each element type has its own record type with these same field
// names.
template <class Record>
Record placed(Record record, double linewidth = 0.5)
{
    record.l = Left;
    record.t = Top;
    record.w = Width;
    record.h = Height;
    record.linewidth = linewidth;
    return record;
}

// A new element of the given type on the fixture's paper, set up from a record
// that differs from the defaults only in geometry, outline width and fill.
BaseGraph *createElement(PaperFixture &fixture, int itemType, int pattern = 0, double linewidth = 0.5)
{
    PaperItem *paper = fixture.paper();
    switch (itemType) {
    case BaseItem::Line: {
        auto *line = new LineItem(paper);
        LineItemParams record = placed(LineItemParams(), linewidth);
        // placed() has filled in the common height of 60, so it is reset here to make the line
        // flat. The pattern argument has no effect on a line.
        record.h = 0;
        line->applyItemParams(record);
        return line;
    }
    case BaseItem::Rectangle: {
        auto *rect = new RectItem(paper);
        RectItemParams record = placed(RectItemParams(), linewidth);
        record.pattern = pattern;
        rect->applyItemParams(record);
        return rect;
    }
    case BaseItem::Ellipse: {
        auto *ellipse = new EllipseItem(paper);
        EllipseItemParams record = placed(EllipseItemParams(), linewidth);
        record.pattern = pattern;
        ellipse->applyItemParams(record);
        return ellipse;
    }
    case BaseItem::Triangle: {
        auto *triangle = new TriangleItem(paper);
        TriangleItemParams record = placed(TriangleItemParams(), linewidth);
        record.pattern = pattern;
        triangle->applyItemParams(record);
        return triangle;
    }
    }
    // Reached only for a type outside the four cases. The tests use the result without a null
    // check, so a new type needs its own case first.
    return nullptr;
}

// The names arrive as char pointers; turning them into QByteArray makes the later comparison look
// at the text instead of the addresses.
Names names(const QList<const char *> &list)
{
    Names result;
    for (const char *name : list)
        result << QByteArray(name);
    return result;
}
}

// Most tests get their element from createElement() on a fresh PaperFixture and then check either
// its values or the rendered picture. Rows that name an element type run the same checks over
// several shapes.
class TestShapes : public QObject
{
    Q_OBJECT
private slots:
    void initialValuesAndChangeSignals_data();
    void initialValuesAndChangeSignals();
    void setUpFromRecord_data();
    void setUpFromRecord();
    void rectangleTakesEveryRecordField();
    void hitShape_data();
    void hitShape();
    void drawing_data();
    void drawing();
    void lineTypes_data();
    void lineTypes();
    void outlineFollowsZoom();
    void roundness_data();
    void roundness();
    void minimumSizeIsTwentiethOfLabel();
    void unknownStylesStillDraw();
};

// The values travel as QVariant so that whole numbers and doubles can share a column. Each second
// value differs from the initial one, as otherwise no change signal could be expected.
void TestShapes::initialValuesAndChangeSignals_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("initial");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("linetype") << QByteArray("linetype") << QVariant(0) << QVariant(3);
    QTest::newRow("linewidth") << QByteArray("linewidth") << QVariant(0.2) << QVariant(0.7);
    QTest::newRow("pattern") << QByteArray("pattern") << QVariant(1) << QVariant(0);
    QTest::newRow("radius") << QByteArray("radius") << QVariant(0.0) << QVariant(6.5);
}

void TestShapes::initialValuesAndChangeSignals()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, initial);
    QFETCH(QVariant, value);
    PaperFixture fixture;
    // Declared after the fixture, so it is destroyed before the paper it stands on.
    RectItem rect(fixture.paper());
    QCOMPARE(rect.property(name.constData()), initial);
    const QMetaProperty property = rect.metaObject()->property(rect.metaObject()->indexOfProperty(name.constData()));
    // SIGNAL() puts a "2" in front of a signature. Adding it by hand lets the spy watch a signal
    // that is looked up at run time from the property's name.
    QSignalSpy spy(&rect, QByteArray("2" + property.notifySignal().methodSignature()).constData());
    // Writing the value the property already holds must not signal.
    rect.setProperty(name.constData(), initial);
    QCOMPARE(spy.count(), 0);
    rect.setProperty(name.constData(), value);
    // The second write repeats the first, so two calls must still leave a count of one.
    rect.setProperty(name.constData(), value);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first(), value);
    QCOMPARE(rect.property(name.constData()), value);
}

void TestShapes::setUpFromRecord_data()
{
    QTest::addColumn<int>("itemType");
    QTest::addColumn<Names>("attributes");
    // These names are common to the four shapes. Their order is checked too, so a type's own
    // names, pattern and radius, must follow after rotate.
    const Names head{"itemtype", "l", "t", "w", "h", "lock", "rotateposition", "zvalue",
                     "linetype", "linewidth", "rotate"};
    QTest::newRow("line") << int(BaseItem::Line) << head;
    QTest::newRow("rectangle") << int(BaseItem::Rectangle) << (head + Names{"pattern", "radius"});
    QTest::newRow("ellipse") << int(BaseItem::Ellipse) << (head + Names{"pattern"});
    QTest::newRow("triangle") << int(BaseItem::Triangle) << (head + Names{"pattern"});
}

void TestShapes::setUpFromRecord()
{
    QFETCH(int, itemType);
    QFETCH(Names, attributes);
    PaperFixture fixture;
    BaseGraph *element = createElement(fixture, itemType);

    QCOMPARE(element->itemtype(), itemType);
    QCOMPARE(element->pos(), QPointF(Left, Top));
    QCOMPARE(element->w(), Width);
    QCOMPARE(element->linewidth(), 0.5);
    QCOMPARE(names(element->attributeNames()), attributes);
    // Every name is one the label writer can read back from the element.
    for (const QByteArray &name : attributes) {
        // Position, rotation and stacking order are read through pos(), rotation() and zValue() in
        // these tests, so these four names are left out of the property check.
        if (name != "l" && name != "t" && name != "rotate" && name != "zvalue")
            QVERIFY2(element->property(name).isValid(), name.constData());
    }
}

// The numbers differ from one another (linetype 2, zvalue 3, pattern 4, radius 6, rotate 30), so a
// value copied into the wrong field shows up.
void TestShapes::rectangleTakesEveryRecordField()
{
    PaperFixture fixture;
    RectItemParams record = placed(RectItemParams());
    record.lock = true;
    record.rotateposition = BaseItem::TopLeft;
    record.zvalue = 3;
    record.linetype = 2;
    record.rotate = 30;
    record.pattern = 4;
    record.radius = 6;
    auto *rect = new RectItem(fixture.paper());
    rect->applyItemParams(record);

    QCOMPARE(rect->h(), Height);
    QVERIFY(rect->lock());
    QCOMPARE(rect->rotateposition(), int(BaseItem::TopLeft));
    QCOMPARE(rect->zValue(), 3.0);
    QCOMPARE(rect->rotation(), 30.0);
    // The rotation turns about the corner chosen by rotateposition, here the top left of
    // itemRect().
    QCOMPARE(rect->transformOriginPoint(), rect->itemRect().topLeft());
    QCOMPARE(rect->linetype(), 2);
    QCOMPARE(rect->pattern(), 4);
    QCOMPARE(rect->radius(), 6.0);
}

void TestShapes::hitShape_data()
{
    QTest::addColumn<int>("itemType");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QPointF>("point"); // from the element's top-left corner
    QTest::addColumn<bool>("hit");

    const int rect = BaseItem::Rectangle, ellipse = BaseItem::Ellipse,
              triangle = BaseItem::Triangle, line = BaseItem::Line;
    // With a size of 80 x 60 this is the point (40, 30).
    const QPointF centre(Width / 2, Height / 2);
    QTest::newRow("empty rectangle, centre") << rect << 0 << centre << false;
    QTest::newRow("empty rectangle, on outline") << rect << 0 << QPointF(0, 30) << true;
    // Together with the row at -8 this brackets the grab margin: 4 pixels outside the rectangle
    // still hits, 8 pixels outside does not.
    QTest::newRow("empty rectangle, just outside") << rect << 0 << QPointF(-4, 30) << true;
    QTest::newRow("filled rectangle, centre") << rect << 1 << centre << true;
    QTest::newRow("rectangle, beyond grab margin") << rect << 1 << QPointF(-8, 30) << false;
    // The point (2, 2) lies outside the ellipse itself, since (38/40)² + (28/30)² is about 1.77
    // and so above 1, yet it must hit. An ellipse can therefore be grabbed near its corners,
    // filled or not.
    QTest::newRow("filled ellipse, near corner") << ellipse << 1 << QPointF(2, 2) << true;
    QTest::newRow("empty ellipse, near corner") << ellipse << 0 << QPointF(2, 2) << true;
    QTest::newRow("empty ellipse, centre") << ellipse << 0 << centre << false;
    QTest::newRow("filled triangle, inside") << triangle << 1 << QPointF(40, 40) << true;
    QTest::newRow("empty triangle, inside") << triangle << 0 << QPointF(40, 40) << false;
    QTest::newRow("empty triangle, at apex") << triangle << 0 << QPointF(40, 0) << true;
    // Unlike the ellipse, a triangle is not hit in the empty corner beside its apex, even when it
    // is filled.
    QTest::newRow("filled triangle, top-left corner") << triangle << 1 << QPointF(2, 2) << false;
    QTest::newRow("line, middle") << line << 0 << QPointF(40, 0) << true;
    QTest::newRow("line, beside middle") << line << 0 << QPointF(40, 8) << false;
    // The grab area of a line is not symmetrical about it. Past the start it must reach the point
    // 5 above, past the end the point 5 below, while 4 above the end must miss. The rows down to
    // the last one pin this slant.
    QTest::newRow("line, beyond start") << line << 0 << QPointF(-4, -5) << true;
    QTest::newRow("line, far beyond start") << line << 0 << QPointF(-8, -5.5) << false;
    QTest::newRow("line, beyond end") << line << 0 << QPointF(84, 5) << true;
    QTest::newRow("line, other corner of grab area") << line << 0 << QPointF(84, -4) << false;
}

void TestShapes::hitShape()
{
    QFETCH(int, itemType);
    QFETCH(int, pattern);
    QFETCH(QPointF, point);
    QFETCH(bool, hit);
    PaperFixture fixture;
    BaseGraph *element = createElement(fixture, itemType, pattern);
    // contains() expects the element's own coordinates, and the rows count from the top-left
    // corner, so that corner is added first.
    QCOMPARE(element->contains(element->itemRect().topLeft() + point), hit);
}

void TestShapes::drawing_data()
{
    QTest::addColumn<int>("itemType");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<double>("radius");
    QTest::addColumn<QPoint>("pixel"); // from the element's top-left corner
    QTest::addColumn<bool>("dark");

    const int rect = BaseItem::Rectangle, ellipse = BaseItem::Ellipse,
              triangle = BaseItem::Triangle, line = BaseItem::Line;
    const QPoint centre(40, 30);
    QTest::newRow("filled rectangle, centre") << rect << 1 << 0.0 << centre << true;
    QTest::newRow("empty rectangle, centre") << rect << 0 << 0.0 << centre << false;
    QTest::newRow("empty rectangle, left edge") << rect << 0 << 0.0 << QPoint(0, 30) << true;
    QTest::newRow("square corner") << rect << 1 << 0.0 << QPoint(1, 1) << true;
    // With a radius of 30 the corner arc is centred on (30, 30). The pixel (3, 3) is about 38 away
    // from there, beyond the arc, so it must stay white.
    QTest::newRow("rounded corner") << rect << 1 << 30.0 << QPoint(3, 3) << false;
    QTest::newRow("rounded rectangle, edge middle") << rect << 1 << 30.0 << QPoint(1, 30) << true;
    QTest::newRow("filled ellipse, centre") << ellipse << 1 << 0.0 << centre << true;
    // This pixel is outside the ellipse: (36/40)² + (26/30)² is about 1.56, more than 1.
    QTest::newRow("filled ellipse, corner") << ellipse << 1 << 0.0 << QPoint(4, 4) << false;
    QTest::newRow("empty ellipse, centre") << ellipse << 0 << 0.0 << centre << false;
    QTest::newRow("filled triangle, near base") << triangle << 1 << 0.0 << QPoint(40, 55) << true;
    // The apex is at (40, 0) and the base at 60, so 4 pixels down the triangle spans only about 37
    // to 43. Both upper corners must be white.
    QTest::newRow("triangle, top-left corner") << triangle << 1 << 0.0 << QPoint(4, 4) << false;
    QTest::newRow("triangle, top-right corner") << triangle << 1 << 0.0 << QPoint(76, 4) << false;
    QTest::newRow("line, on it") << line << 0 << 0.0 << QPoint(40, 0) << true;
    QTest::newRow("line, below it") << line << 0 << 0.0 << QPoint(40, 5) << false;
}

void TestShapes::drawing()
{
    QFETCH(int, itemType);
    QFETCH(int, pattern);
    QFETCH(double, radius);
    QFETCH(QPoint, pixel);
    QFETCH(bool, dark);
    PaperFixture fixture;
    BaseGraph *element = createElement(fixture, itemType, pattern);
    // Where a type declares no radius property, Qt merely stores the value as a dynamic one, so
    // all rows can share this line.
    element->setProperty("radius", radius);
    const QImage image = fixture.render();
    const double value = darkness(image, int(Left) + pixel.x(), int(Top) + pixel.y());
    // Smoothed edges give values in between. The gap from 0.1 to 0.5 fails either way, so the
    // samples have to sit clearly on or off the shape.
    if (dark)
        QVERIFY2(value > 0.5, qPrintable(QString::number(value)));
    else
        QVERIFY2(value < 0.1, qPrintable(QString::number(value)));
}

void TestShapes::lineTypes_data()
{
    QTest::addColumn<int>("linetype");
    QTest::addColumn<bool>("gaps");
    QTest::newRow("solid") << 0 << false;
    QTest::newRow("dash") << 1 << true;
    QTest::newRow("dot") << 2 << true;
    QTest::newRow("dash-dot") << 3 << true;
    QTest::newRow("dash-dot-dot") << 4 << true;
}

void TestShapes::lineTypes()
{
    QFETCH(int, linetype);
    QFETCH(bool, gaps);
    PaperFixture fixture;
    BaseGraph *line = createElement(fixture, BaseItem::Line);
    line->setLinetype(linetype);
    const QImage image = fixture.render();
    int lightPixels = 0;
    // The scan runs from 22 to 97, leaving out two pixels at each end, so that a softened line end
    // is not counted as a gap. Each comparison adds 0 or 1.
    for (int x = int(Left) + 2; x < int(Left + Width) - 2; ++x)
        lightPixels += darkness(image, x, int(Top)) < 0.2;
    // A solid line may not have a single light pixel, while a broken one needs at least one.
    QCOMPARE(lightPixels > 0, gaps);
}

void TestShapes::outlineFollowsZoom()
{
    // The ink across a horizontal line is its drawn width.
    auto inkAcross = [](double zoom) {
        // A new fixture for each call keeps the two zooms apart; everything made here is gone when
        // the lambda returns.
        PaperFixture fixture(zoom);
        createElement(fixture, BaseItem::Line, 0, 1.0);
        const QImage image = fixture.render();
        double ink = 0;
        // One column through the middle of the line, at x = 60, is summed over the full height.
        // Smoothing may spread the edge over two rows, but the sum still gives the width.
        for (int y = 0; y < image.height(); ++y)
            ink += darkness(image, int(Left + Width / 2), y);
        return ink;
    };
    const double atOne = inkAcross(1.0);
    QVERIFY(qAbs(atOne - 4.0) < 0.5); // 1 mm at 102 pixels per inch
    // The ratio is checked instead of a second fixed width, so the test holds whatever small
    // rounding the first width has.
    QVERIFY(qAbs(inkAcross(2.0) / atOne - 2.0) < 0.1);
}

// The rows fit 99 times the radius over half the side, with the fraction dropped. For 80 x 40 and
// radius 10 that is 99 x 10 / 40 = 24.75, so 24, and 99 x 10 / 20 = 49.5, so 49. The full radius
// gives 99, not 100.
void TestShapes::roundness_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("radius");
    QTest::addColumn<QPoint>("roundness");
    QTest::newRow("square corners") << 40.0 << 40.0 << 0.0 << QPoint(0, 0);
    QTest::newRow("radius half the side") << 40.0 << 40.0 << 20.0 << QPoint(99, 99);
    QTest::newRow("twice as wide as high") << 80.0 << 40.0 << 10.0 << QPoint(24, 49);
}

void TestShapes::roundness()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, radius);
    QFETCH(QPoint, roundness);
    PaperFixture fixture;
    RectItemParams record;
    record.w = width;
    record.h = height;
    record.radius = radius;
    auto *rect = new RectItem(fixture.paper());
    rect->applyItemParams(record);
    QCOMPARE(rect->roundness(), roundness);
}

// Zoom 2 makes sure the minimum is taken from the label as it is shown at the current zoom.
void TestShapes::minimumSizeIsTwentiethOfLabel()
{
    PaperFixture fixture(2.0);
    BaseGraph *rect = createElement(fixture, BaseItem::Rectangle);
    const QSizeF minimum = fixture.paperRect().size() / 20;
    QCOMPARE(rect->minimumSize(), minimum);
    // Only a non-positive width is replaced; any height up to the minimum is.
    rect->setW(minimum.width() / 2);
    // Half the minimum width is kept as set, whereas half the minimum height, two lines on, is
    // raised to the full minimum.
    QCOMPARE(rect->w(), minimum.width() / 2);
    rect->setH(minimum.height() / 2);
    QCOMPARE(rect->h(), minimum.height());
    // A line has no minimum at all, which is what allows its height of 0.
    QCOMPARE(createElement(fixture, BaseItem::Line)->minimumSize(), QSizeF(0, 0));
}

void TestShapes::unknownStylesStillDraw()
{
    // Styles beyond the panel's choices go to Qt unchanged and must not
    // take the canvas down.
    PaperFixture fixture;
    // A filled rectangle and a line cover both drawing paths, with numbers above and below the 0
    // to 4 that lineTypes() uses.
    BaseGraph *rect = createElement(fixture, BaseItem::Rectangle, 1);
    rect->setLinetype(40);
    rect->setProperty("pattern", 99);
    BaseGraph *line = createElement(fixture, BaseItem::Line);
    line->setLinetype(-7);
    // What the shapes look like is left open; the test is that rendering comes back with a
    // picture.
    QVERIFY(!fixture.render().isNull());
}

// The application object created by this macro must exist before anything is painted.
QTEST_MAIN(TestShapes)
#include "tst_shapes.moc"
