// A label's drawing kept as painter calls and played later: it must paint
// exactly the pixels painting directly does, for single painter calls and for
// a print scene of every element kind, and say when it kept too little.

#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/barcodeitem.h"
#include "items/ellipseitem.h"
#include "items/fonticonitem.h"
#include "items/imageitem.h"
#include "items/lineitem.h"
#include "items/qrcodeitem.h"
#include "items/rectitem.h"
#include "items/richtextitem.h"
#include "items/textitem.h"
#include "items/triangleitem.h"
#include "items/unitconversion.h"
#include "printing/labeldrawing.h"
#include "printing/printrender.h"
#include "printing/printscene.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

#include <functional>

namespace {

using Painting = std::function<void(QPainter *)>;

// The direct picture and the recorder share this size, so the two can be compared pixel by pixel.
const QSize kSize(240, 160);

// A new QImage holds undefined pixels, so the white fill is what gives each comparison the same
// ground.
QImage white()
{
    QImage image(kSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Gives the reference picture. The render hints must stay the same as in recorded() and played(),
// otherwise edge pixels differ for reasons that have nothing to do with the recording.
QImage paintedDirectly(const Painting &painting)
{
    QImage image = white();
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painting(&painter);
    return image;
}

LabelDrawing recorded(const Painting &painting)
{
    LabelRecorder recorder(kSize);
    QPainter painter(&recorder);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painting(&painter);
    // Painting has to end before the drawing is taken from the recorder.
    painter.end();
    return recorder.drawing();
}

// Also run on worker threads by drawingsOfOnePathPlayAtOnce, so it keeps its image and painter
// local and shares nothing but the drawing it is given.
QImage played(const LabelDrawing &drawing)
{
    QImage image = white();
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    drawing.play(&painter);
    return image;
}

// The first pixel that differs, or an empty text.
QString firstDifference(const QImage &got, const QImage &want)
{
    // The loops below take their limits from one picture and index both, so unequal sizes must
    // stop here.
    if (got.size() != want.size())
        return QStringLiteral("size %1x%2, was %3x%4")
            .arg(got.width()).arg(got.height()).arg(want.width()).arg(want.height());
    // The scan lines are read as QRgb, which is right only for 32-bit pixels; the conversion also
    // lets pictures of different formats be compared.
    const QImage a = got.convertToFormat(QImage::Format_RGB32);
    const QImage b = want.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            // No tolerance: a single step in one colour channel counts. The values are reported in
            // hex, so opaque black reads ff000000.
            if (p[x] != q[x])
                return QStringLiteral("pixel %1,%2 is %3, was %4").arg(x).arg(y).arg(p[x], 0, 16).arg(q[x], 0, 16);
        }
    }
    return QString();
}

// One-pixel bars: columns 0, 2, 4, 6 and 8 are black and the rest white, so smoothing or a shifted
// edge shows at once. The 24-bit format makes a row 27 bytes of pixels padded to 28, unlike the
// 32-bit pictures it is painted on.
QImage bars()
{
    QImage image(9, 4, QImage::Format_RGB888);
    image.fill(Qt::white);
    for (int x = 0; x < image.width(); x += 2)
        for (int y = 0; y < image.height(); ++y)
            image.setPixelColor(x, y, Qt::black);
    return image;
}

// Gives a black dot on a transparent ground as the base64 text of a PNG, the form in which the
// picture and icon records below carry their image.
QByteArray dotPng()
{
    QImage picture(24, 24, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setBrush(Qt::black);
    painter.drawEllipse(picture.rect().adjusted(2, 2, -2, -2));
    // The painter must let go of the picture before it is saved.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // A buffer has no file name to tell the format from, so it is named.
    picture.save(&buffer, "PNG");
    return png.toBase64();
}

// Takes millimetres and degrees and returns the changed copy, so a default record can be placed in
// one expression. It works for any record type with the fields l, t, w, h and rotate.
template <class Record>
Record placed(Record record, double l, double t, double w, double h, int rotate = 0)
{
    record.l = UnitConversion::mmToPx(l);
    record.t = UnitConversion::mmToPx(t);
    record.w = UnitConversion::mmToPx(w);
    record.h = UnitConversion::mmToPx(h);
    record.rotate = rotate;
    return record;
}

} // namespace

// Lets a painting travel through a test table as a QVariant. The macro has to stand at global
// scope, which is why it follows the unnamed namespace.
Q_DECLARE_METATYPE(Painting)

class TestLabelDrawing : public QObject
{
    Q_OBJECT

private slots:
    void paintsWhatPaintingDirectlyDoes_data();
    void paintsWhatPaintingDirectlyDoes();
    void printSceneOfEveryKind();
    void keepsTooLittleAndSaysSo_data();
    void keepsTooLittleAndSaysSo();
    void drawingsOfOnePathPlayAtOnce();
};

// A row's painting runs several times on different painters, once for the recording and once for
// each direct picture, so it must set up the state it needs and keep none between runs.
void TestLabelDrawing::paintsWhatPaintingDirectlyDoes_data()
{
    QTest::addColumn<Painting>("painting");

    QTest::newRow("shapes, pens and brushes") << Painting([](QPainter *p) {
        p->setPen(QPen(Qt::black, 2.5, Qt::DashLine));
        p->setBrush(QColor(90, 90, 90));
        // Fractional edges cover pixels only in part, so the grey levels along them must match as
        // well.
        p->drawRect(QRectF(10.3, 10.7, 60, 30));
        p->drawEllipse(QRectF(80, 12, 50, 35));
        p->fillRect(QRectF(140.3, 10.6, 80.2, 39.7), Qt::black);
        p->fillRect(QRectF(150.5, 20.25, 60, 20), QColor(200, 200, 200));
        // The outline crosses itself: with the odd-even rule the middle of the star stays open,
        // with the winding rule it is filled. The recording has to keep the fill rule along with
        // the points.
        const QPointF star[] = {{30, 60}, {60, 140}, {10, 90}, {55, 90}, {5, 140}};
        p->drawPolygon(star, 5, Qt::OddEvenFill);
        p->translate(60, 0);
        p->drawPolygon(star, 5, Qt::WindingFill);
        const QPoint triangle[] = {{70, 60}, {110, 60}, {90, 100}};
        p->drawConvexPolygon(triangle, 3);
        p->setPen(QPen(Qt::black, 1));
        p->drawPolyline(star, 5);
        p->drawLine(QLineF(0.5, 150.5, 200.5, 120.25));
        p->drawPoint(QPointF(150, 150));
        QLinearGradient shade(0, 0, 100, 0);
        shade.setColorAt(0, Qt::black);
        shade.setColorAt(1, Qt::white);
        p->fillRect(QRectF(120, 110, 50, 40), shade);
    });
    QTest::newRow("transforms, clips, save and restore") << Painting([](QPainter *p) {
        p->save();
        p->translate(120, 80);
        p->rotate(17);
        p->scale(1.7, 0.6);
        // This clip is set under a rotated and scaled transform. The restore below has to undo
        // both, or the clips and fills that follow land elsewhere.
        p->setClipRect(QRectF(-40, -40, 70, 90), Qt::IntersectClip);
        p->fillRect(QRectF(-100, -100, 200, 200), Qt::black);
        p->restore();
        p->setClipRect(QRect(0, 0, 100, 100));
        p->save();
        p->scale(2, 2);
        QPainterPath round;
        round.addEllipse(QPointF(30, 30), 25, 20);
        // The scale doubles the ellipse to a centre of (60, 60) with radii 50 and 40, so it
        // reaches x 110. Intersecting with the square set before cuts it off at 100.
        p->setClipPath(round, Qt::IntersectClip);
        p->fillRect(QRectF(0, 0, 120, 120), QColor(60, 60, 60));
        p->restore();
        // The next fill starts at (150, 100), outside the 100 by 100 clip, and would vanish if
        // clipping stayed on.
        p->setClipping(false);
        p->setOpacity(0.5);
        p->fillRect(QRectF(150, 100, 60, 40), Qt::black);
        p->setOpacity(1);
        p->setCompositionMode(QPainter::CompositionMode_Multiply);
        // On white, multiplying gives plain mid grey. Between x 190 and 210 the bar also crosses
        // the half-transparent black fill, where the result drops to about a quarter of full
        // brightness.
        p->fillRect(QRectF(190, 20, 40, 120), QColor(128, 128, 128));
    });
    QTest::newRow("text as text and as outline") << Painting([](QPainter *p) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(9.5);
        p->setFont(font);
        p->drawText(QRectF(5, 5, 230, 30), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("CODE100001"));
        p->save();
        // Uneven scaling stretches the glyphs, so font size alone can't reproduce them: the
        // transform must be kept with the text.
        p->scale(1.4, 0.8);
        p->drawText(QPointF(4.25, 70.5), QStringLiteral("Item 22 / Wide"));
        p->restore();
        QFont bold(QStringLiteral("DejaVu Sans"), 14, QFont::Bold);
        QPainterPath outline;
        // Here the letters are an ordinary path, filled like any other shape, and no font is
        // involved when it is painted.
        outline.addText(QPointF(2, 20), bold, QStringLiteral("Item 1"));
        p->translate(10, 90);
        p->scale(2.3, 1.9);
        p->fillPath(outline, Qt::black);
    });
    QTest::newRow("pictures, sharp and smoothed") << Painting([](QPainter *p) {
        const QImage code = bars();
        p->setRenderHint(QPainter::SmoothPixmapTransform, false);
        // Nine columns over 101.3 pixels make each bar about 11.26 wide. Without smoothing, every
        // bar edge must round to the same side in both pictures.
        p->drawImage(QRectF(10.4, 10.6, 101.3, 60.2), code);
        p->setRenderHint(QPainter::SmoothPixmapTransform, true);
        p->drawImage(QRectF(120, 10, 100, 60), code);
        // Only part of the picture is drawn, columns 2 to 6 at their own size, so the source
        // rectangle has to survive the recording.
        p->drawImage(QPointF(20, 100), code, QRectF(2, 0, 5, 4));
        p->rotate(8);
        p->drawImage(QRectF(120, 90, 90, 50), code);
    });
}

void TestLabelDrawing::paintsWhatPaintingDirectlyDoes()
{
    QFETCH(Painting, painting);
    const LabelDrawing drawing = recorded(painting);
    QVERIFY(drawing.isComplete());
    // Two blank pictures would match, so a recording that kept nothing must fail before the pixels
    // are compared.
    QVERIFY(!drawing.isEmpty());
    // Twice: a drawing plays the same each time.
    for (int i = 0; i < 2; ++i) {
        const QString difference = firstDifference(played(drawing), paintedDirectly(painting));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

// Fills a print scene with the element kinds and compares a played recording with direct
// rendering. The order matters: the rounded rectangle comes last, because once it is on the label
// a recording is no longer complete.
void TestLabelDrawing::printSceneOfEveryKind()
{
    PaperParams paper;
    paper.w = 50;
    paper.h = 30;
    paper.colcount = 1;
    paper.zoomfactor = 1;
    // Sets g_printScene, which the next line and the renderer read.
    PrintScene::createForPrint(paper);
    PaperItem *label = g_printScene->paper();
    QVERIFY(label);
    // As the print copy has it.
    label->setShapeindex(PaperItem::Rectangle);

    (new LineItem(label))->applyItemParams(placed(LineItemParams(), 1, 1, 20, 2));
    RectItemParams rect = placed(RectItemParams(), 2, 20, 10, 6, 90);
    rect.linetype = 1;
    (new RectItem(label))->applyItemParams(rect);
    (new EllipseItem(label))->applyItemParams(placed(EllipseItemParams(), 14, 22, 8, 5));
    (new TriangleItem(label))->applyItemParams(placed(TriangleItemParams(), 24, 22, 6, 6, 180));
    TextItemParams text = placed(TextItemParams(), 2, 2, 30, 6);
    text.text = QStringList{QStringLiteral("Item 22")};
    text.fontfamily = QStringLiteral("DejaVu Sans");
    text.fontsize = 12;
    text.fontbold = true;
    (new TextItem(label))->applyItemParams(text, false);
    TextItemParams negative = placed(TextItemParams(), 32, 24, 16, 5, 270);
    negative.text = QStringList{QStringLiteral("LOT 7")};
    negative.blackground = true;
    (new TextItem(label))->applyItemParams(negative, false);
    BarcodeItemParams code = placed(BarcodeItemParams(), 2, 9, 28, 10);
    code.barcodetype = 20;
    code.text = QStringList{QStringLiteral("CODE100022")};
    code.fontfamily = QStringLiteral("DejaVu Sans");
    code.fontsize = 7;
    (new BarcodeItem(label))->applyItemParams(code);
    QRCodeItemParams qr = placed(QRCodeItemParams(), 33, 9, 14, 14);
    qr.barcodetype = QRCodeItem::QrCode;
    qr.text = QStringList{QStringLiteral("https://example.com/item/22")};
    (new QRCodeItem(label))->applyItemParams(qr);
    ImageItemParams picture = placed(ImageItemParams(), 40, 1, 6, 6);
    picture.image.clear();
    // The picture travels inside the record, so the test depends on no picture file.
    picture.embeddocument = true;
    picture.base64 = dotPng();
    (new ImageItem(label))->applyItemParams(picture);
    FontIconItemParams icon = placed(FontIconItemParams(), 33, 1, 5, 5);
    icon.fonticon = dotPng();
    (new FontIconItem(label))->applyItemParams(icon);

    // A label of 50 by 30 mm is about 400 by 240 pixels at 203 dpi. The second size, 333 by 197,
    // is slightly off the 5:3 shape, so scales that come out as round numbers can't hide a
    // difference.
    PrintRender *renderer = PrintRender::instance();
    // The size the two-up stock prints a label at, and an odd one.
    for (const QSize size : {QSize(400, 240), QSize(333, 197)}) {
        const LabelDrawing drawing = renderer->recordPrintPaper(size);
        QVERIFY(drawing.isComplete());
        const QString difference =
            firstDifference(PrintRender::paintLabel(drawing, size), renderer->renderPrintPaper(size));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Rich text lays out and draws its runs itself.
    const QSize size(400, 240);
    RichTextItemParams rich = placed(RichTextItemParams(), 2, 14, 25, 6);
    rich.richtext = QStringLiteral("<p>Lot <b>22</b> <i>new</i></p>");
    (new RichTextItem(label))->applyItemParams(rich);
    // Recorded anew, because a drawing holds the label as it was when recorded. The earlier
    // elements are still on it.
    const LabelDrawing withRichText = renderer->recordPrintPaper(size);
    QVERIFY(withRichText.isComplete());
    const QString difference =
        firstDifference(PrintRender::paintLabel(withRichText, size), renderer->renderPrintPaper(size));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // A rounded rectangle is drawn by the picture's painter in a way no
    // recording sees: the label is drawn directly.
    RectItemParams rounded = placed(RectItemParams(), 20, 2, 12, 8);
    rounded.radius = 2;
    rounded.linetype = 1;
    (new RectItem(label))->applyItemParams(rounded);
    QVERIFY(!renderer->recordPrintPaper(size).isComplete());
}

// Each row paints one thing the recorder can't keep in full. Such a drawing has to report itself
// incomplete, so that the caller can paint directly instead of printing a label with something
// lost.
void TestLabelDrawing::keepsTooLittleAndSaysSo_data()
{
    QTest::addColumn<Painting>("painting");

    // Pictures drawn as QImage are kept, as the rows above show; the same kind of content given as
    // a QPixmap is not.
    QTest::newRow("pixmap") << Painting([](QPainter *p) {
        QPixmap pixmap(8, 8);
        pixmap.fill(Qt::black);
        p->drawPixmap(QPointF(4, 4), pixmap);
    });
    QTest::newRow("tiled pixmap") << Painting([](QPainter *p) {
        QPixmap pixmap(4, 4);
        pixmap.fill(Qt::black);
        p->drawTiledPixmap(QRectF(0, 0, 40, 40), pixmap);
    });
    // The pixmap arrives through the brush of a plain rectangle fill, so looking at the kind of
    // call is not enough to notice it.
    QTest::newRow("texture brush") << Painting([](QPainter *p) {
        QPixmap pixmap(4, 4);
        pixmap.fill(Qt::black);
        p->fillRect(QRectF(0, 0, 40, 40), QBrush(pixmap));
    });
    QTest::newRow("underlined text") << Painting([](QPainter *p) {
        QFont font(QStringLiteral("DejaVu Sans"), 10);
        font.setUnderline(true);
        p->setFont(font);
        p->drawText(QPointF(5, 30), QStringLiteral("Lot 7"));
    });
    // The opaque mode makes the painter lay a coloured box behind the letters, which is not part
    // of the text itself.
    QTest::newRow("text on an opaque background") << Painting([](QPainter *p) {
        p->setBackgroundMode(Qt::OpaqueMode);
        p->setBackground(Qt::gray);
        p->drawText(QPointF(5, 30), QStringLiteral("Lot 7"));
    });
}

// Only the flag is checked. Nothing is played, since an incomplete drawing makes no promise about
// its pixels.
void TestLabelDrawing::keepsTooLittleAndSaysSo()
{
    QFETCH(Painting, painting);
    QVERIFY(!recorded(painting).isComplete());
}

QTEST_MAIN(TestLabelDrawing)
// The two copies of a record are two drawings of the same element, and so
// of the same outline, played on two print threads at once.
void TestLabelDrawing::drawingsOfOnePathPlayAtOnce()
{
    // A long line: the longer the outline, the longer what is worked out in
    // the shared data takes, and the likelier two threads meet in it.
    const QString kLine = QStringLiteral("SN-0011 Item 1 CODE100001 TSM-0001 2026-12-27 SN-0012");
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    QPainterPath first;
    first.addText(QPointF(5, 60), font, kLine);
    // Makes a painting that holds its own QPainterPath. Copying a path shares its data until one
    // copy is changed, so two paintings made from one outline meet in the same data.
    const auto painting = [](const QPainterPath &outline) {
        return [outline](QPainter *p) {
            p->setPen(Qt::NoPen);
            p->setBrush(Qt::black);
            p->scale(1.3, 1.1);
            p->drawPath(outline);
        };
    };
    // Painted from a separate path, so that making the reference works nothing out in the outlines
    // used in the loop.
    const QImage want = paintedDirectly(painting(first));
    int wrong = 0;
    for (int i = 0; i < 2000; ++i) {
        // A fresh outline each time, as a record's text is: nothing is yet
        // worked out in the data its copies share.
        QPainterPath outline;
        outline.addText(QPointF(5, 60), font, kLine);
        const LabelDrawing one = recorded(painting(outline));
        // Both recordings are finished on this thread before either one is played; only the
        // playing overlaps.
        const LabelDrawing two = recorded(painting(outline));
        QFuture<QImage> a = QtConcurrent::run(played, one);
        QFuture<QImage> b = QtConcurrent::run(played, two);
        // Waits for both threads before the outline goes out of scope, and counts each wrong
        // picture, up to 4000 in all, so a rare clash in any round fails the test.
        wrong += (a.result() != want) + (b.result() != want);
    }
    QCOMPARE(wrong, 0);
}

#include "tst_labeldrawing.moc"
