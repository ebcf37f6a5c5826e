// The text element: its measured size, its picture (inverse, mirror, empty
// text) and what its record sets up. Pictures are compared with each other,
// never with fixed font metrics.

#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/constants.h"
#include "items/textitem.h"
#include "items/unitconversion.h"
#include "printing/dateconversion.h"
#include "properties/itemmanager.h"
#include "support/paperfixture.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Renders one element alone on a transparent picture of its own size, with
// its item transform (the mirror) applied as the scene would.
QImage renderElement(TextItem *item)
{
    // The picture size is rounded to whole pixels, so tests that compare two pictures closely give
    // their elements whole sizes or equal ones.
    const QRectF rect = item->itemRect();
    QImage image(rect.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    // A transparent start lets coverage() tell untouched pixels from white ones that were really
    // drawn.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // In a product of QTransforms the left one applies first: the mirror works in the element's
    // own coordinates, then the shift brings the corner of its rectangle to the picture's origin.
    // The other order would mirror about the wrong line.
    painter.setTransform(item->transform() * QTransform::fromTranslate(-rect.x(), -rect.y()));
    item->paintContent(&painter);
    painter.end();
    return image;
}

// A pixel falls into at most one of the first three counts. Middle greys count only in total, so
// the three can add up to less than total.
struct Coverage {
    int dark = 0;
    int light = 0;
    int transparent = 0;
    int total = 0;
    double blackInk = 0; // opacity-weighted darkness, in pixels
    double whiteInk = 0; // opacity-weighted lightness, in pixels
};

Coverage coverage(const QImage &image)
{
    Coverage c;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            ++c.total;
            // An opaque black pixel adds 1 to blackInk and nothing to whiteInk, an opaque white
            // one the reverse. Soft glyph edges add fractions, which makes the sums steadier than
            // the pixel counts.
            c.blackInk += qAlpha(p) / 255.0 * (1.0 - qGray(p) / 255.0);
            c.whiteInk += qAlpha(p) / 255.0 * (qGray(p) / 255.0);
            // Opacity is tested first because an untouched pixel also has a grey value of 0 and
            // would otherwise be counted as dark.
            if (qAlpha(p) < 64)
                ++c.transparent;
            else if (qGray(p) < 96)
                ++c.dark;
            else if (qGray(p) > 160)
                ++c.light;
        }
    }
    return c;
}

// Gives 0 for pictures that match and 1 when every pixel differs. Pictures of different size count
// as wholly different, so callers set equal sizes before they compare.
double differingShare(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 1.0;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // A quarter of the range is tolerated in opacity and in grey, so slight differences in
            // smoothing do not count.
            if (qAbs(qAlpha(p) - qAlpha(q)) > 64 || qAbs(qGray(p) - qGray(q)) > 64)
                ++differing;
        }
    }
    return double(differing) / (a.width() * a.height());
}
}

// Most tests take an element from newText() and change it through its setters; those about records
// fill a TextItemParams themselves. Pictures come from renderElement() and are judged with
// coverage() or differingShare().
class TestTextItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void heightFollowsSizeAndZoom_data();
    void heightFollowsSizeAndZoom();
    void heightSetsFontSize_data();
    void heightSetsFontSize();
    void attributeNames();
    void recordSetsEverything();
    void recordWithDateSource();
    void recordDrawsItsFinalState();
    void unreadableFontSizeHeals();
    void emptyTextShowsDefault_data();
    void emptyTextShowsDefault();
    void severalEntriesShowOnOneLine();
    void widthFollowsTheText();
    void emptyOldTextUsesTheFlag_data();
    void emptyOldTextUsesTheFlag();
    void fontSizeKeepsAspectRatio();
    void inverseDrawsWhiteOnBlack();
    void alignmentOutsideRangeDrawsBackgroundOnly_data();
    void alignmentOutsideRangeDrawsBackgroundOnly();
    void mirrorFlipsThePicture();
    void mirrorComposes();
    void mirrorSurvivesResize();
    void storedOnlyValuesLeaveThePicture();
    void paintingStaysInsideBoundingRect_data();
    void paintingStaysInsideBoundingRect();

private:
    TextItem *newText(PaperFixture &fixture, const QStringList &text = {"Label 42"},
                      bool widthFollowsText = true);
};

void TestTextItem::initTestCase()
{
    // Runs once before the tests. It fixes the replacement for empty text, which
    // emptyTextShowsDefault() also uses as the text of its reference element.
    g_defaultText = QStringLiteral("Please Input Content");
}

// Qt Test calls this after each test function and each data row, failed ones included, so a data
// manager set during one test does not reach the next.
void TestTextItem::cleanup()
{
    g_dataManager = nullptr;
}

// The record comes first, with a width of 0, and the text second, so that setText() works out the
// width when widthFollowsText is set.
TextItem *TestTextItem::newText(PaperFixture &fixture, const QStringList &text, bool widthFollowsText)
{
    TextItemParams params;
    params.l = 10;
    params.t = 10;
    params.w = 0;
    // Record sizes are in pixels at the current zoom: 9 pt is 12 pixels high at zoom 1 and 24 at
    // zoom 2.
    params.h = UnitConversion::ptToPx(9.0 * fixture.paper()->zoomfactor());
    auto *item = new TextItem(fixture.paper());
    item->applyItemParams(params, widthFollowsText);
    item->setText(text);
    return item;
}

// The height is the point size times 4/3 times the zoom. For the last row that is 6 x 4/3 x 0.5 =
// 4.
void TestTextItem::heightFollowsSizeAndZoom_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("height");
    QTest::newRow("9 pt at zoom 1") << 1.0 << 9.0 << 12.0;
    QTest::newRow("9 pt at zoom 2") << 2.0 << 9.0 << 24.0;
    QTest::newRow("18 pt at zoom 1") << 1.0 << 18.0 << 24.0;
    QTest::newRow("6 pt at zoom 0.5") << 0.5 << 6.0 << 4.0;
}

void TestTextItem::heightFollowsSizeAndZoom()
{
    QFETCH(double, zoom);
    QFETCH(double, points);
    QFETCH(double, height);
    PaperFixture fixture(zoom);
    // Latin and Chinese glyphs usually come from different fonts, whose own metrics could
    // otherwise make the line higher.
    TextItem *item = newText(fixture, {"Wg 中文"});
    item->setFontsize(points);
    QCOMPARE(item->textSize("Wg 中文").height(), height);
    // The height depends on the size alone.
    QCOMPARE(item->textSize("...").height(), height);
    QCOMPARE(item->h(), height);
}

void TestTextItem::heightSetsFontSize_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("height");
    QTest::newRow("12 px at zoom 1") << 1.0 << 12.0;
    QTest::newRow("24 px at zoom 2") << 2.0 << 24.0;
}

void TestTextItem::heightSetsFontSize()
{
    QFETCH(double, zoom);
    QFETCH(double, height);
    PaperFixture fixture(zoom);
    TextItem *item = newText(fixture);
    // newText() already starts at 9 pt, the value expected below. Moving away from it first proves
    // that setH() sets the size.
    item->setFontsize(20);
    item->setH(height);
    // At zoom 2 the height of 24 pixels is 12 at zoom 1, and 12 x 3/4 gives 9 pt.
    QCOMPARE(item->fontsize(), 9.0);
    QCOMPARE(item->h(), height);
}

void TestTextItem::attributeNames()
{
    PaperFixture fixture;
    TextItem *item = newText(fixture);
    const QList<const char *> names = item->attributeNames();
    QStringList got;
    for (const char *name : names)
        got << QString::fromLatin1(name);
    // Order matters in this comparison; a new attribute has to be added at its exact place in the
    // list and to the count below.
    const QStringList expected = QString(
        "itemtype l t w h lock rotateposition hormirror zvalue rotate fontfamily fontsize "
        "fontbold fontitalic fontunderline fontstrikeout fontletterspacing linespacing "
        "blackground datasource currentdata alignment ellipse startposition textlength "
        "addorsub repeat interval keyinput promptname memory dateformat year month day "
        "timeformat hour minute second text").split(' ');
    QCOMPARE(got.size(), 40);
    QCOMPARE(got, expected);
    // Every name is a property the writer can read.
    for (const QString &name : got) {
        // l, t, rotate and zvalue are left out, as in these tests they are read through pos(),
        // rotation() and zValue().
        if (name != "l" && name != "t" && name != "rotate" && name != "zvalue")
            QVERIFY2(item->metaObject()->indexOfProperty(qPrintable(name)) >= 0, qPrintable(name));
    }
}

void TestTextItem::recordSetsEverything()
{
    PaperFixture fixture;
    TextItemParams params;
    params.l = 20;
    params.t = 30;
    params.w = 80;
    // The height agrees with the font size given below, 12 x 4/3 = 16, so neither value has to
    // give way to the other.
    params.h = 16;
    params.lock = true;
    params.rotateposition = 5;
    params.rotate = 90;
    params.zvalue = 3;
    params.text = QStringList{"Hello"};
    params.fontsize = 12;
    params.fontbold = true;
    params.fontletterspacing = 2;
    params.linespacing = 1.5;
    params.alignment = 1;
    params.ellipse = true;
    params.startposition = 4;
    params.textlength = 7;
    params.repeat = 3;
    params.promptname = "Lot";
    params.memory = true;
    params.timeformat = 2;
    params.hour = 1;
    // Standing after the fixture on the stack, the element is destroyed before its paper.
    TextItem item(fixture.paper());
    item.applyItemParams(params, false);

    QCOMPARE(item.itemtype(), 5);
    QCOMPARE(item.pos(), QPointF(20, 30));
    QCOMPARE(item.h(), 16.0);
    QCOMPARE(item.fontsize(), 12.0);
    QCOMPARE(item.lock(), true);
    QCOMPARE(item.rotation(), 90.0);
    QCOMPARE(item.zValue(), 3.0);
    QCOMPARE(item.text(), QStringList{"Hello"});
    QCOMPARE(item.fontbold(), true);
    QCOMPARE(item.fontletterspacing(), 2.0);
    QCOMPARE(item.linespacing(), 1.5);
    QCOMPARE(item.alignment(), 1);
    QCOMPARE(item.ellipse(), true);
    QCOMPARE(item.startposition(), 4.0);
    QCOMPARE(item.textlength(), 7.0);
    QCOMPARE(item.repeat(), 3);
    QCOMPARE(item.promptname(), QString("Lot"));
    QCOMPARE(item.memory(), true);
    QCOMPARE(item.timeformat(), 2);
    QCOMPARE(item.hour(), 1);
    // The flag passed to applyItemParams() is false, so the width of 80 from the record has to
    // survive although the text would measure differently.
    QCOMPARE(item.widthFollowsText(), false);
    // The record's size is kept: 12 pt at zoom 1 is 16 pixels high.
    QCOMPARE(item.w(), 80.0);
}

void TestTextItem::recordWithDateSource()
{
    PaperFixture fixture;
    TextItemParams params;
    params.h = 12;
    // An old date that the computed one must replace; if it stayed, the comparison below would
    // fail.
    params.text = QStringList{"2001-01-01"};
    params.datasource = 3;
    params.dateformat = 6;
    params.day = 1;
    TextItem item(fixture.paper());
    item.applyItemParams(params, false);
    // The expected text is built with the same converter and format list, so the test does not
    // depend on how the format is written. A day value of 1 means one day after today.
    const QString tomorrow = DateConversion::instance()->formatDate(
        QDate::currentDate().addDays(1), ItemManager::dateFormats().at(6));
    QCOMPARE(item.text(), QStringList{tomorrow});

    // The layers are connected: the offsets now change the text.
    item.setDay(2);
    QCOMPARE(item.text(), QStringList{DateConversion::instance()->formatDate(
                              QDate::currentDate().addDays(2), ItemManager::dateFormats().at(6))});
}

void TestTextItem::recordDrawsItsFinalState()
{
    // The picture is built once, after every field of the record is in:
    // building it again from the element as it stands changes nothing.
    PaperFixture fixture;
    TextItemParams params;
    params.w = 120;
    params.h = UnitConversion::ptToPx(20);
    // The accent, the descenders and the underline set below reach far up and down, so a picture
    // built before all fields were in would be likely to differ.
    params.text = QStringList{"Égypt_jq", "42"};
    params.fontfamily = QStringLiteral("DejaVu Sans");
    params.fontsize = 20;
    params.fontbold = true;
    params.fontunderline = true;
    params.fontletterspacing = 1.5;
    params.alignment = 2;
    params.blackground = true;
    TextItem item(fixture.paper());
    item.applyItemParams(params, false);
    // Taken straight after the record is applied and before refreshContent(), as this first
    // picture is the one under test.
    const QImage applied = renderElement(&item);
    const QRectF appliedBounds = item.boundingRect();
    const Coverage ink = coverage(applied);
    // Both colours must be present, otherwise the comparison below could pass on two blank
    // pictures.
    QVERIFY(ink.light > 0 && ink.dark > 0);

    item.refreshContent();
    QCOMPARE(differingShare(renderElement(&item), applied), 0.0);
    QCOMPARE(item.boundingRect(), appliedBounds);

    // Later edits redraw at once again.
    item.setBlackground(false);
    // Dropping the black background changes far more than a tenth of the pixels, so a setter that
    // no longer redraws is noticed.
    QVERIFY(differingShare(renderElement(&item), applied) > 0.1);
}

void TestTextItem::unreadableFontSizeHeals()
{
    PaperFixture fixture;
    TextItemParams params;
    params.w = 50;
    params.h = 12;
    params.text = QStringList{"Zero"};
    // A font size of 0 stands for a value that could not be read. It is raised to the minimum, and
    // the height follows that minimum instead of the 12 in the record.
    params.fontsize = 0;
    TextItem item(fixture.paper());
    item.applyItemParams(params, false);
    QCOMPARE(item.fontsize(), double(g_minFontSize));
    QCOMPARE(item.h(), UnitConversion::ptToPx(g_minFontSize));
    QVERIFY(item.textSize("Zero").width() > 0);
}

void TestTextItem::emptyTextShowsDefault_data()
{
    QTest::addColumn<QStringList>("text");
    QTest::addColumn<bool>("minimumMeasuresDefault");
    QTest::newRow("no entry") << QStringList() << true;
    QTest::newRow("one empty entry") << QStringList(QString()) << true;
    QTest::newRow("empty entries") << QStringList{QString(), QString()} << true;
    // Line feeds alone also show the default text, but the minimum size is not measured from it,
    // hence false in this one row.
    QTest::newRow("line feeds only") << QStringList{"\n", "\n"} << false;
}

void TestTextItem::emptyTextShowsDefault()
{
    QFETCH(QStringList, text);
    QFETCH(bool, minimumMeasuresDefault);
    PaperFixture fixture;
    TextItem *reference = newText(fixture, {g_defaultText});
    // Starting from other text shows that the element really changes to the default when its text
    // is emptied.
    TextItem *item = newText(fixture, {"something else"});
    item->setText(text);
    // Without the reference's width and height the pictures could differ in size, and
    // differingShare() would then report 1.
    item->setW(reference->w());
    item->setH(reference->h());
    QCOMPARE(differingShare(renderElement(item), renderElement(reference)), 0.0);
    // Compares two truth values: the minimum sizes must match exactly in the rows that say so and
    // must differ in the other.
    QCOMPARE(item->minimumSize() == reference->minimumSize(), minimumMeasuresDefault);
}

void TestTextItem::severalEntriesShowOnOneLine()
{
    PaperFixture fixture;
    TextItem *joined = newText(fixture, {"AB12"});
    // The entries are joined without a separator and the line feed inside one is dropped, so these
    // three read AB12.
    TextItem *parts = newText(fixture, {"A", "B\n1", "2"});
    parts->setW(joined->w());
    parts->setH(joined->h());
    QCOMPARE(differingShare(renderElement(parts), renderElement(joined)), 0.0);
}

void TestTextItem::widthFollowsTheText()
{
    PaperFixture fixture;
    TextItem *item = newText(fixture, {"MMMM"});
    const double before = item->w();
    QVERIFY(before > 0);
    item->setText({"MMMMMMMM"});
    // Eight equal letters are twice as wide as four; the 2 percent leave room for rounding in the
    // font measurement.
    QVERIFY2(qAbs(item->w() / before - 2.0) < 0.02, qPrintable(QString::number(item->w() / before)));
    // A stretched element keeps its stretch.
    item->setW(before * 4);
    item->setText({"MMMM"});
    QVERIFY(qAbs(item->w() / before - 2.0) < 0.02);
}

void TestTextItem::emptyOldTextUsesTheFlag_data()
{
    QTest::addColumn<bool>("follows");
    QTest::newRow("made with the mouse") << true;
    QTest::newRow("read from a label") << false;
}

// Empty text gives no stretch factor to carry over, so the flag decides: the width either becomes
// the measured width of the new text or stays at 30.
void TestTextItem::emptyOldTextUsesTheFlag()
{
    QFETCH(bool, follows);
    PaperFixture fixture;
    TextItem *item = newText(fixture, {QString()}, follows);
    item->setW(30);
    item->setText({"A much longer text than before"});
    if (follows)
        QCOMPARE(item->w(), item->textSize("A much longer text than before").width());
    else
        QCOMPARE(item->w(), 30.0);
}

void TestTextItem::fontSizeKeepsAspectRatio()
{
    PaperFixture fixture;
    TextItem *item = newText(fixture);
    // The stretch makes the ratio differ from the natural one, so a width that was simply measured
    // again would fail.
    item->setW(item->w() * 1.5);
    const double ratio = item->w() / item->h();
    item->setFontsize(18);
    // From 9 to 18 pt the height goes from 12 to 24, so the width has to double along with it.
    QCOMPARE(item->h(), 24.0);
    QVERIFY(qAbs(item->w() / item->h() - ratio) < 1e-9);
}

void TestTextItem::inverseDrawsWhiteOnBlack()
{
    PaperFixture fixture;
    TextItem *item = newText(fixture, {"INVERSE 88"});
    // Large glyphs have strokes several pixels wide, which gives enough fully dark or light pixels
    // to count.
    item->setFontsize(24);
    const Coverage normal = coverage(renderElement(item));
    item->setBlackground(true);
    const Coverage inverse = coverage(renderElement(item));

    // Black ink on nothing, then the same shapes left white in black.
    QVERIFY(normal.dark > 0);
    QCOMPARE(normal.light, 0);
    QVERIFY(normal.transparent > normal.total / 2);
    // The black background has to cover the element completely, right to its edges.
    QCOMPARE(inverse.transparent, 0);
    QVERIFY(inverse.light > 0);
    QVERIFY(inverse.dark > inverse.total / 2);
    // As much white ink as there was black: the same glyphs.
    QVERIFY2(qAbs(inverse.whiteInk - normal.blackInk) <= normal.blackInk / 10,
             qPrintable(QString("%1 %2").arg(inverse.whiteInk).arg(normal.blackInk)));
}

void TestTextItem::alignmentOutsideRangeDrawsBackgroundOnly_data()
{
    QTest::addColumn<bool>("inverse");
    QTest::newRow("inverse: solid black") << true;
    QTest::newRow("plain: nothing") << false;
}

void TestTextItem::alignmentOutsideRangeDrawsBackgroundOnly()
{
    QFETCH(bool, inverse);
    PaperFixture fixture;
    TextItem *item = newText(fixture, {"HIDDEN"});
    item->setFontsize(24);
    // The other tests use alignments 1 and 2; with 3 the text is not drawn at all.
    item->setAlignment(3);
    item->setBlackground(inverse);
    item->refreshContent();
    const Coverage c = coverage(renderElement(item));
    // Inverse leaves a fully black picture, plain a fully transparent one; a single pixel of text
    // would break the equality.
    if (inverse)
        QCOMPARE(c.dark, c.total);
    else
        QCOMPARE(c.transparent, c.total);
}

void TestTextItem::mirrorFlipsThePicture()
{
    PaperFixture fixture;
    TextItem *item = newText(fixture, {"Mirror R"});
    item->setFontsize(24);
    // renderElement() rounds the size to whole pixels. With a fractional width the flipped picture
    // would be shifted against the plain one and the comparison would fail at the glyph edges.
    item->setW(std::round(item->w()));
    item->setH(32);
    const QImage plain = renderElement(item);
    QSignalSpy spy(item, SIGNAL(hormirrorChanged(bool)));
    item->setHormirror(true);
    QCOMPARE(spy.count(), 1);
    const QImage mirrored = renderElement(item);
    // Makes sure the text looks different when flipped; otherwise the next check would also pass
    // without any mirroring.
    QVERIFY(differingShare(plain, mirrored) > 0.01);
    QVERIFY(differingShare(plain.mirrored(true, false), mirrored) < 0.01);

    // On the canvas too: the element keeps its place on the label.
    const QRectF before = item->mapRectToParent(item->itemRect());
    // Flipping about the centre line maps the rectangle onto itself, so its place on the paper is
    // the label's corner plus the position, as without the mirror.
    QCOMPARE(before, QRectF(fixture.paperRect().topLeft() + item->pos(), QSizeF(item->w(), item->h())));
}

void TestTextItem::mirrorComposes()
{
    PaperFixture fixture;
    TextItem *item = newText(fixture);
    item->setRotationAroundOrigin(30);
    item->setHormirror(true);
    // Switching it on twice must not flip back: the horizontal scale stays at -1.
    item->setHormirror(true);
    QCOMPARE(item->transform().m11(), -1.0);
    item->setHormirror(false);
    // Qt keeps rotation() apart from transform(), so removing the mirror has to leave the identity
    // here and the 30 degrees untouched.
    QVERIFY(item->transform().isIdentity());
    QCOMPARE(item->rotation(), 30.0);
}

void TestTextItem::mirrorSurvivesResize()
{
    PaperFixture fixture;
    TextItem *item = newText(fixture);
    item->setHormirror(true);
    // The flip has to move to the new centre. For a rectangle from 0 to 60 the centre is 30;
    // keeping it after doubling the width would show the element from -60 to 60 instead of 0 to
    // 120.
    item->moveAndResize(5, 0, item->w() * 2, item->h());
    QCOMPARE(item->hormirror(), true);
    // Still flipped about the element's own (new) centre line.
    const QRectF shown = item->mapRectToParent(item->itemRect());
    const QRectF unmirrored = QRectF(item->pos() + item->itemRect().topLeft(), item->itemRect().size());
    QCOMPARE(shown, unmirrored);
}

void TestTextItem::storedOnlyValuesLeaveThePicture()
{
    PaperFixture fixture;
    TextItem *item = newText(fixture, {"Stored"});
    const QImage before = renderElement(item);
    QSignalSpy ellipse(item, SIGNAL(ellipseChanged(bool)));
    QSignalSpy start(item, SIGNAL(startpositionChanged(double)));
    QSignalSpy length(item, SIGNAL(textlengthChanged(double)));
    item->setEllipse(true);
    item->setStartposition(3);
    item->setTextlength(9);
    item->setLinespacing(2.5);
    // One signal from each of the three spies shows the values were taken in. The line spacing is
    // set without a spy and matters only for the picture check below.
    QCOMPARE(ellipse.count() + start.count() + length.count(), 3);
    QCOMPARE(differingShare(renderElement(item), before), 0.0);
}

void TestTextItem::paintingStaysInsideBoundingRect_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("underline");
    QTest::newRow("small") << 9.0 << false;
    QTest::newRow("large, underlined") << 72.0 << true;
}

void TestTextItem::paintingStaysInsideBoundingRect()
{
    QFETCH(double, points);
    QFETCH(bool, underline);
    // Whatever the glyphs reach is repainted by the scene, so moving the
    // element leaves no trace of descenders or accents behind.
    PaperFixture fixture;
    // Chosen for its extremes: an accent on a capital, descenders, an underscore and a j that can
    // reach to the left.
    TextItem *item = newText(fixture, {"Égypt_jq"});
    item->setFontsize(points);
    item->setFontunderline(underline);
    const QRectF bounds = item->boundingRect();
    // The picture extends 40 pixels past the bounds on each side, so stray ink is caught instead
    // of being cut off unseen.
    const QRectF canvas = bounds.adjusted(-40, -40, 40, 40);
    QImage image(canvas.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Puts the top-left corner of the enlarged area at pixel (0, 0); the loop below adds the same
    // offset back to get the element's coordinates.
    painter.translate(-canvas.topLeft());
    item->paintContent(&painter);
    painter.end();
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Even the faintest trace counts as ink, since it too would stay behind when the
            // element moves.
            if (qAlpha(image.pixel(x, y)) == 0)
                continue;
            ++inked;
            const QPointF centre = canvas.topLeft() + QPointF(x + 0.5, y + 0.5);
            // One pixel of tolerance covers smoothing at the edge and bounds that do not fall on
            // whole pixels.
            QVERIFY2(bounds.adjusted(-1, -1, 1, 1).contains(centre),
                     qPrintable(QString("ink at %1,%2").arg(centre.x()).arg(centre.y())));
        }
    }
    // If nothing were drawn, the loop would have had nothing to check and the test would pass
    // without meaning.
    QVERIFY(inked > 0);
}

// Measuring and drawing fonts needs the application object that this macro creates. The moc
// include must follow the class, as it defines that class's meta-object code.
QTEST_MAIN(TestTextItem)
#include "tst_textitem.moc"
