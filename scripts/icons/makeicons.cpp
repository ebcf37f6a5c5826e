// Draws the program's pictures: palette, menu and panel icons, cursors, the
// title-bar glyphs, the empty-selection pictures and the menu shadow.
//
// One drawing per picture, in code, so the whole set shares one palette and one
// line weight and can be redrawn after a change. Most icons are drawn on a
// 20-unit design grid that is scaled to the picture's size; pictures whose
// details must sit on whole pixels (cursors, barcodes, arrows) are drawn in
// device pixels.
//
// Usage: makeicons <resources-dir>   (run with QT_QPA_PLATFORM=offscreen)

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Builds a list of pictures, each holding a file path, a size and a drawing function, then paints
// and saves them one after another. The small helpers at the top set their own pen and brush and,
// where they fill through the brush, leave it empty again, because outline drawings later on count
// on an empty brush. The list is filled in order: a second size of an icon looks up the drawing of
// an earlier entry, so that entry must already be there. Drawings run after the list is complete,
// so they hold copies of what they need. The main routine gives each drawing a cleared image,
// derives the grey version from the finished pixels, and stops with an error code at the first
// file it cannot write. The menu shadow and the program icon are made separately at the end.
const QColor kInk(0x50, 0x50, 0x50);
const QColor kBlue(0x3f, 0x95, 0xe5);
const QColor kLight(0xd4, 0xe7, 0xfb);
const QColor kGrey(0x9c, 0x9c, 0x9c);
const QColor kWhite(Qt::white);
const QColor kBlack(0x1e, 0x1e, 0x1e);

using Draw = std::function<void(QPainter &)>;

// One job for the main loop. Nothing is painted when an entry is created; the drawing is a stored
// function that is called later with a painter that is already scaled, so it must not refer to
// local variables of the function that built the list.
struct Picture
{
    QString path;   // relative to the resources folder
    QSize size;
    // Width and height are each divided by this number, so a 35-pixel picture on a grid of 20 is
    // scaled by 1.75 and a 16-pixel one by 0.8. A picture that is not square would be stretched,
    // so a grid suits square sizes.
    qreal grid;     // design grid the drawing uses; 0 = device pixels
    Draw draw;
    // An empty string means that no grey copy is written.
    QString greyPath; // where the disabled look goes, when the picture has one
};

// Lets callers write points as a braced list. The result is not closed: drawPolygon joins the last
// point to the first by itself, while drawPolyline leaves the gap, so the same helper serves both
// shapes and open strokes.
QPolygonF poly(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

// The width is in the painter's current units and grows with the picture: 1.5 on the 20-unit grid
// becomes about 2.6 pixels at 35 pixels. Round caps reach half a width beyond each end point,
// which matters when a line has to stop short of something.
QPen pen(const QColor &c, qreal w)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Leaves its pen set on the painter. The move-up and move-down arrows rely on that: they draw the
// shaft here and then the head with drawPolyline, without choosing a pen again.
void strokeLine(QPainter &p, QPointF a, QPointF b, const QColor &c, qreal w)
{
    p.setPen(pen(c, w));
    p.drawLine(a, b);
}

// Uses fillRect, which takes neither the current pen nor the brush, so a box can be drawn between
// other steps without changing the painter's state.
void box(QPainter &p, const QRectF &r, const QColor &c)
{
    p.fillRect(r, c);
}

// An invalid colour, written QColor() by the callers, means no outline. The outline is centred on
// the edge of the rectangle, so half of its width lies outside. The brush is emptied at the end
// because later drawPath calls, such as the one in arcArrow, would otherwise fill their shape with
// it.
void roundBox(QPainter &p, const QRectF &r, qreal radius, const QColor &strokeColour, qreal w,
              const QBrush &fill = Qt::NoBrush)
{
    p.setPen(strokeColour.isValid() ? pen(strokeColour, w) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
    p.setBrush(Qt::NoBrush);
}

// Follows the same rules as roundBox: an invalid outline colour draws none, and the brush is left
// empty. The outline is closed automatically, so callers do not repeat the first point.
void polygon(QPainter &p, const QPolygonF &poly, const QColor &strokeColour, qreal w, const QBrush &fill)
{
    p.setPen(strokeColour.isValid() ? pen(strokeColour, w) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPolygon(poly);
    p.setBrush(Qt::NoBrush);
}

// Takes the centre and the two radii, not a bounding rectangle. Outline and brush behave as in
// roundBox.
void ellipse(QPainter &p, QPointF c, qreal rx, qreal ry, const QColor &strokeColour, qreal w,
             const QBrush &fill = Qt::NoBrush)
{
    p.setPen(strokeColour.isValid() ? pen(strokeColour, w) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawEllipse(c, rx, ry);
    p.setBrush(Qt::NoBrush);
}

// An arc with an arrow head at its end; angles as in QPainterPath (degrees,
// counter-clockwise), a negative span turns clockwise.
void arcArrow(QPainter &p, QPointF c, qreal r, qreal startDeg, qreal spanDeg, const QColor &col, qreal w)
{
    // arcTo works on the bounding square of the circle, so centre and radius are turned into one
    // here.
    const QRectF bounds(c.x() - r, c.y() - r, 2 * r, 2 * r);
    const qreal head = w * 1.9;
    // Stop the arc a little short so the line does not poke through the head.
    const qreal trim = qRadiansToDegrees(head * 0.6 / r) * (spanDeg < 0 ? -1 : 1);
    QPainterPath arc;
    // Without this move the path would begin at (0, 0), and arcTo would add a straight line from
    // there to the start of the arc.
    arc.arcMoveTo(bounds, startDeg);
    // The trim has the sign of the span, so subtracting it shortens the arc in both directions.
    // With width 1.6 and radius 6.5 the head size is 3.04 and the trim about 16 degrees: a span of
    // -280 becomes roughly -264, and one of 280 becomes 264.
    arc.arcTo(bounds, startDeg, spanDeg - trim);
    p.setPen(pen(col, w));
    p.drawPath(arc);

    const qreal end = qDegreesToRadians(startDeg + spanDeg - trim);
    // The sine is subtracted because path angles run counter-clockwise while y grows downwards on
    // the picture.
    const QPointF at(c.x() + r * qCos(end), c.y() - r * qSin(end));
    // The direction of travel at the end of the arc, found as the derivative of the point above
    // with respect to the angle. At angle 0, the rightmost point, it is (0, -1), which is up and
    // therefore counter-clockwise; a negative span needs the opposite direction.
    QPointF dir(-qSin(end), -qCos(end));
    if (spanDeg < 0)
        dir = -dir;
    // The head is a triangle whose base is centred on the shortened end, one head size to each
    // side, with the tip 1.1 head sizes further on. As the trim took away only 0.6, the tip lands
    // about half a head size past the nominal end angle.
    const QPointF normal(-dir.y(), dir.x());
    polygon(p, poly({at + dir * head * 1.1, at + normal * head, at - normal * head}), QColor(), 0, col);
}

// Walks ten corners in steps of 36 degrees, with even ones on the outer radius and odd ones on the
// inner. Starting at -90 degrees puts the first point straight up, since y grows downwards. The
// last corner is not joined to the first; polygon() does that for its callers.
QPolygonF starShape(QPointF c, qreal outer, qreal inner)
{
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const qreal a = qDegreesToRadians(-90.0 + i * 36.0);
        const qreal r = (i % 2) ? inner : outer;
        star << QPointF(c.x() + r * qCos(a), c.y() + r * qSin(a));
    }
    return star;
}

// Each tooth adds four corners: up from the inner radius, across the top, and back down. With 8
// teeth a step is 45 degrees, so a tooth is 27 degrees wide at its foot and 14.4 at its top, and a
// straight edge bridges the 18 degrees to the next one.
void gear(QPainter &p, QPointF c, qreal outer, qreal inner, int teeth, const QColor &col)
{
    QPolygonF g;
    const qreal step = 2 * M_PI / teeth;
    for (int i = 0; i < teeth; ++i) {
        const qreal a = i * step;
        const qreal angles[4] = {a - step * 0.30, a - step * 0.16, a + step * 0.16, a + step * 0.30};
        const qreal radii[4] = {inner, outer, outer, inner};
        for (int k = 0; k < 4; ++k)
            g << QPointF(c.x() + radii[k] * qCos(angles[k]), c.y() + radii[k] * qSin(angles[k]));
    }
    QPainterPath path;
    path.addPolygon(g);
    path.closeSubpath();
    // The hole is cut out of the shape instead of being painted over it, so whatever was drawn
    // beneath shows through the hub.
    QPainterPath hole;
    hole.addEllipse(c, inner * 0.42, inner * 0.42);
    p.fillPath(path.subtracted(hole), col);
}

// Bars of a linear code over [x0, x1] in device pixels; widths in modules,
// alternating bar and space, starting with a bar.
void barcodeBars(QPainter &p, int x0, int x1, int y0, int y1, const QColor &col)
{
    // The number of entries is odd, so the pattern both begins and ends with a bar. An extra entry
    // must come as a pair, or the code would end in an invisible space.
    static const int widths[] = {2, 1, 1, 2, 3, 1, 1, 1, 2, 2, 1, 3, 1, 1, 2, 1, 3, 2, 1, 1, 2};
    int total = 0;
    for (int w : widths)
        total += w;
    const int module = qMax(1, (x1 - x0) / total);
    int x = x0 + ((x1 - x0) - module * total) / 2;
    bool bar = true;
    for (int w : widths) {
        if (bar)
            p.fillRect(QRect(x, y0, w * module, y1 - y0), col);
        // Spaces move the position on but paint nothing, so the background shows between the bars.
        x += w * module;
        bar = !bar;
    }
}

// A stylised 11 x 11 matrix code with three finder squares, in device pixels.
void matrixCode(QPainter &p, QRect area, const QColor &col)
{
    // Each string is one row and each '1' a dark module. Three corners carry a ring five modules
    // wide with a dot in the middle, separated from the rest by an empty row or column.
    static const char *rows[] = {
        "11111011111", "10001010001", "10101110101", "10001010001", "11111011111", "00000110100",
        "11111001011", "10001011100", "10101100110", "10001010011", "11111011101",
    };
    // Used both for the number of rows and for the characters in a row, so a change to the table
    // has to keep it square and change this number too.
    const int n = 11;
    // Whole-pixel modules keep the edges sharp. In the palette icon the area is 23 pixels, which
    // gives modules of 2 and a code 22 wide; the spare pixel is halved to 0 by the integer
    // division, so the code starts at the area's own corner, 6.
    const int module = qMax(1, qMin(area.width(), area.height()) / n);
    const QPoint origin(area.x() + (area.width() - module * n) / 2, area.y() + (area.height() - module * n) / 2);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (rows[r][c] == '1')
                p.fillRect(QRect(origin.x() + c * module, origin.y() + r * module, module, module), col);
}

// ---- shared drawings on the 20-unit grid ----------------------------------

void alignBars(QPainter &p, bool vertical, int edge)
{
    // edge: 0 start, 1 centre, 2 end; bars run across the alignment line.
    auto place = [&](QRectF r) { return vertical ? QRectF(r.y(), r.x(), r.height(), r.width()) : r; };
    // All positions are worked out for horizontal bars against an upright line; place() swaps x
    // and y when the vertical variant is wanted, so both families share the same numbers.
    const qreal lengths[2] = {11, 7};
    const qreal starts[2] = {5, 11.5};
    for (int i = 0; i < 2; ++i) {
        // The long bar begins at 4.5 in all three cases (10 - 5.5 and 15.5 - 11 give the same), so
        // just the short bar moves: to 4.5, 6.5 or 8.5.
        qreal from = 0;
        switch (edge) {
        case 0: from = 4.5; break;
        case 1: from = 10 - lengths[i] / 2; break;
        default: from = 15.5 - lengths[i]; break;
        }
        box(p, place(QRectF(from, starts[i], lengths[i], 3.5)), kBlue);
    }
    // The line is 1.5 wide, so at 3.25 it covers 2.5 to 4 and leaves half a unit to the bars at
    // 4.5; at 16.75 it begins at 16, half a unit after the bars end. The centre line runs across
    // the bars, so it has to be drawn after them.
    const qreal at = edge == 0 ? 3.25 : edge == 1 ? 10 : 16.75;
    if (vertical)
        strokeLine(p, {2.5, at}, {17.5, at}, kInk, 1.5);
    else
        strokeLine(p, {at, 2.5}, {at, 17.5}, kInk, 1.5);
}

// Works in two coordinates, along and across the direction of distribution, which pt and rect swap
// for the vertical variant. The outer lines mark the limits, and the two bars leave 2 units to
// each line and 3 between each other.
void distributeBars(QPainter &p, bool vertical)
{
    auto pt = [&](qreal a, qreal b) { return vertical ? QPointF(b, a) : QPointF(a, b); };
    auto rect = [&](qreal a, qreal b, qreal la, qreal lb) {
        return vertical ? QRectF(b, a, lb, la) : QRectF(a, b, la, lb);
    };
    strokeLine(p, pt(2.75, 3), pt(2.75, 17), kInk, 1.5);
    strokeLine(p, pt(17.25, 3), pt(17.25, 17), kInk, 1.5);
    box(p, rect(5.5, 6, 3, 8), kBlue);
    box(p, rect(11.5, 4, 3, 12), kBlue);
}

// Draws from the back to the front: two open chevrons for the lower sheets, 3.5 units apart, and
// then the filled top sheet. It is a plain function with the signature of a drawing, so the
// palette and the menu entry pass it directly.
void layerStack(QPainter &p)
{
    auto chevron = [&](qreal y) {
        p.setPen(pen(kInk, 1.5));
        p.drawPolyline(poly({{3, y}, {10, y + 3.5}, {17, y}}));
    };
    chevron(10.5);
    chevron(14);
    polygon(p, poly({{10, 3}, {17, 6.75}, {10, 10.5}, {3, 6.75}}), kBlue, 1.5, kBlue);
}

// Stacking-order family: the blue square is the one that moves.
void stackSquares(QPainter &p, int count, int blue)
{
    // The squares are painted in index order, so index 0 lies at the back and the last one on top.
    // The count must be 2 or 3, because these tables hold no other case. For instance, count 3
    // with blue 0 puts the blue square under the two white ones.
    const QPointF offsets3[3] = {{2.5, 9}, {6, 5.75}, {9.5, 2.5}};
    const QPointF offsets2[2] = {{3, 7.5}, {8.5, 2.5}};
    // Two squares are drawn slightly larger than three, so both versions fill about the same part
    // of the icon.
    const qreal side = count == 3 ? 8 : 9;
    for (int i = 0; i < count; ++i) {
        const QPointF o = count == 3 ? offsets3[i] : offsets2[i];
        const QRectF r(o, QSizeF(side, side));
        if (i == blue)
            roundBox(p, r, 1.2, kBlue, 1.5, kBlue);
        else
            roundBox(p, r, 1.2, kInk, 1.5, kWhite);
    }
}

void rotationArrow(QPainter &p, int kind)
{
    // kind: 0 clockwise (right), 1 counter-clockwise (left), 2 half turn
    if (kind == 2) {
        // Runs from the left over the top to the right. The centre is lower than in the other two
        // kinds because the lower half of the circle stays empty.
        arcArrow(p, {10, 12.5}, 6.5, 180, -180, kInk, 1.6);
        box(p, QRectF(7.5, 11, 5, 5), kBlue);
        return;
    }
    // The two turns mirror each other about the vertical axis: 250 degrees with span -280 ends at
    // -30, and 290 with span 280 ends at 210. Both leave a gap of 80 degrees at the bottom. A kind
    // other than 0 or 2 is drawn as the counter-clockwise turn.
    if (kind == 0)
        arcArrow(p, {10, 10.5}, 6.5, 250, -280, kInk, 1.6);
    else
        arcArrow(p, {10, 10.5}, 6.5, 290, 280, kInk, 1.6);
    box(p, QRectF(7.75, 8.25, 4.5, 4.5), kBlue);
}

// The sheet has its upper right corner cut off, and the polyline at the end adds the folded flap
// with the same pen. If outline and fill have the same colour the fold disappears, and the caller
// has to draw it again in another one.
void documentSheet(QPainter &p, const QBrush &fill, const QColor &outline)
{
    QPainterPath sheet;
    sheet.moveTo(4, 2.5);
    sheet.lineTo(12.5, 2.5);
    sheet.lineTo(16, 6);
    sheet.lineTo(16, 17.5);
    sheet.lineTo(4, 17.5);
    sheet.closeSubpath();
    p.setPen(pen(outline, 1.5));
    p.setBrush(fill);
    p.drawPath(sheet);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(poly({{12.5, 2.5}, {12.5, 6}, {16, 6}}));
}

void pencil(QPainter &p, QPointF tip, qreal length, qreal width)
{
    p.save();
    // The tip becomes the origin and the pencil lies along the positive x axis. Turning by -45
    // degrees points its body up and to the right, so callers state just where it touches the
    // paper. Save and restore keep this turn away from later drawing.
    p.translate(tip);
    p.rotate(-45);
    // The tip is a little longer than the pencil is thick: width 3.2 gives 3.52, leaving 8.98 of a
    // total length of 12.5 for the blue body.
    const qreal tipLen = width * 1.1;
    polygon(p, poly({{0, 0}, {tipLen, -width / 2}, {tipLen, width / 2}}), kInk, 0.8, kInk);
    box(p, QRectF(tipLen, -width / 2, length - tipLen, width), kBlue);
    p.restore();
}

void padlock(QPainter &p, bool open, QPointF origin, qreal scale, const QColor &body, const QColor &shackle,
             qreal shackleWidth)
{
    // The shackle is drawn first and the body afterwards, so the body lies over any part of the
    // shackle that reaches into it. All coordinates are on a 20-unit grid and are moved and scaled
    // by the arguments.
    p.save();
    p.translate(origin);
    p.scale(scale, scale);
    QPainterPath arc;
    // The open shackle is attached on the right and its left leg stops at y = 7, two units above
    // the body; the closed one runs down to y = 9 on both sides, where the body begins.
    if (open) {
        arc.moveTo(13.5, 9);
        arc.lineTo(13.5, 6.5);
        arc.arcTo(QRectF(6.5, 3, 7, 7), 0, 180);
        arc.lineTo(6.5, 7);
    } else {
        arc.moveTo(6.5, 9);
        arc.lineTo(6.5, 6.5);
        arc.arcTo(QRectF(6.5, 3, 7, 7), 180, -180);
        arc.lineTo(13.5, 9);
    }
    // Dividing by the scale cancels the painter's scaling, so the shackle width is given in the
    // caller's units. Flat caps end the legs exactly at their end points.
    p.setPen(QPen(shackle, shackleWidth / scale, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(arc);
    p.restore();
    p.save();
    p.translate(origin);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawRoundedRect(QRectF(4.5, 9, 11, 8.5), 1.5, 1.5);
    // The keyhole, a disc and a slot below it, is white whatever the body colour, so it disappears
    // when the whole lock is drawn in white, as the lock cursor does for its rim.
    p.setBrush(kWhite);
    p.drawEllipse(QPointF(10, 12.5), 1.4, 1.4);
    p.drawRect(QRectF(9.4, 12.5, 1.2, 2.6));
    p.restore();
}

// ---- cursors (32 x 32, hot spot in the middle) ------------------------------

// Fills a shape in black with a one-pixel white rim so it shows on any colour.
void outlined(QPainter &p, const QPainterPath &shape)
{
    // A 2-pixel pen centred on the outline paints one pixel outside and one inside. The second
    // pass fills the shape again without a pen and covers the inner pixel, so one white pixel
    // remains outside and the black shape keeps its full size.
    p.setPen(QPen(kWhite, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(kBlack);
    p.drawPath(shape);
    p.setPen(Qt::NoPen);
    p.drawPath(shape);
    p.setBrush(Qt::NoBrush);
}

// The arrow lies level from x = 6 to 27 and is centred on 16.5, the middle of pixel 16, where the
// cross hair has its dot too.
QPainterPath doubleArrow(qreal angle)
{
    QPolygonF arrow = poly({{6, 16.5},  {11, 11.5}, {11, 14.5}, {22, 14.5}, {22, 11.5},
                    {27, 16.5}, {22, 21.5}, {22, 18.5}, {11, 18.5}, {11, 21.5}});
    // Applied to a point, these steps run from last to first: the centre is moved to the origin,
    // the arrow is turned, and it is moved back, so the centre stays put at every angle. Positive
    // angles turn clockwise on the picture, so 45 gives the diagonal from upper left to lower
    // right.
    QTransform t;
    t.translate(16.5, 16.5);
    t.rotate(angle);
    t.translate(-16.5, -16.5);
    QPainterPath path;
    path.addPolygon(t.map(arrow));
    path.closeSubpath();
    return path;
}

// Cross hair for the insert tools: white-rimmed black arms with a gap and a
// dot on the hot spot.
void crossHair(QPainter &p)
{
    // Each arm ends two pixels before the dot, leaving pixels 14 and 15 and pixels 17 and 18 free.
    // Once grown by one pixel, the rims meet and form one unbroken white cross, so the gaps appear
    // white and not transparent.
    const QRect arms[] = {{6, 16, 8, 1}, {19, 16, 8, 1}, {16, 6, 1, 8}, {16, 19, 1, 8}, {16, 16, 1, 1}};
    for (const QRect &r : arms)
        p.fillRect(r.adjusted(-1, -1, 1, 1), kWhite);
    for (const QRect &r : arms)
        p.fillRect(r, kBlack);
}

// Element badge beside the cross hair: a white tile with the element's shape.
void insertCursor(QPainter &p, const std::function<void(QPainter &)> &glyph)
{
    // The tile covers pixels 19 to 30 and lies clear of the cross hair, whose rim ends at 17
    // beside it. The glyph is called in the coordinates of the whole cursor, not of the tile, so
    // glyphs place themselves at about 22 to 29.
    crossHair(p);
    p.setPen(QPen(kInk, 1));
    p.setBrush(kWhite);
    p.drawRect(QRectF(19.5, 19.5, 11, 11));
    p.setBrush(Qt::NoBrush);
    p.save();
    glyph(p);
    p.restore();
}

// ---- the empty-selection pictures (160 x 160) -------------------------------

void sceneDisc(QPainter &p, const QColor &top, const QColor &bottom, const std::function<void(QPainter &)> &inside)
{
    // The scene draws in the coordinates of the full 160 x 160 picture and may run over the edge,
    // as the clip cuts it to the disc.
    const QRectF disc(10, 10, 140, 140);
    QPainterPath clip;
    clip.addEllipse(disc);
    p.save();
    p.setClipPath(clip);
    QLinearGradient sky(0, 10, 0, 150);
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    p.fillRect(disc, sky);
    inside(p);
    // The clip has to be lifted before the ring is drawn, because the ring is centred on the edge
    // and its outer half lies outside the clip. Restoring also brings back the empty brush,
    // without which drawEllipse would fill over the scene.
    p.restore();
    p.setPen(QPen(kWhite, 4));
    p.drawEllipse(disc);
}

// Both ridges span the full width and go down to the bottom of the picture, so they depend on the
// clip of sceneDisc for their round edge. The far ridge is painted first and the near one covers
// its foot.
void hills(QPainter &p, const QColor &back, const QColor &front)
{
    QPainterPath far;
    far.moveTo(0, 118);
    far.cubicTo(40, 92, 70, 98, 100, 108);
    far.cubicTo(125, 116, 145, 100, 160, 96);
    far.lineTo(160, 160);
    far.lineTo(0, 160);
    far.closeSubpath();
    p.fillPath(far, back);
    QPainterPath near;
    near.moveTo(0, 128);
    near.cubicTo(45, 112, 90, 120, 120, 130);
    near.cubicTo(140, 136, 150, 128, 160, 124);
    near.lineTo(160, 160);
    near.lineTo(0, 160);
    near.closeSubpath();
    p.fillPath(near, front);
}

// The position is the centre of the left puff, not of the whole cloud, which reaches from 9 units
// left of it to 30 units right, times the scale. To centre a cloud, subtract 10.5 times the scale
// from the wanted x.
void cloud(QPainter &p, QPointF at, qreal s, const QColor &c)
{
    QPainterPath path;
    path.addEllipse(QPointF(at.x(), at.y()), 9 * s, 7 * s);
    path.addEllipse(QPointF(at.x() + 10 * s, at.y() - 4 * s), 10 * s, 9 * s);
    path.addEllipse(QPointF(at.x() + 21 * s, at.y()), 9 * s, 7 * s);
    path.addRect(QRectF(at.x(), at.y(), 21 * s, 7 * s));
    // With the default odd-even rule the places where the parts overlap would be holes. The rule
    // must be set before simplified(), which merges the parts into one outline by it; a
    // translucent colour then comes out even everywhere.
    path.setFillRule(Qt::WindingFill);
    p.fillPath(path.simplified(), c);
}

// The size is the outer radius of each star; the inner radius follows as 0.42 of it.
void stars(QPainter &p, const std::vector<QPointF> &at, qreal size, const QColor &c)
{
    for (const QPointF &s : at)
        polygon(p, starShape(s, size, size * 0.42), QColor(), 0, c);
}

// A smaller circle, shifted right and up, is subtracted from the full one. The crescent is
// thickest at the lower left, and the sky shows through where the bite was taken.
void moon(QPainter &p, QPointF c, qreal r, const QColor &col)
{
    QPainterPath full;
    full.addEllipse(c, r, r);
    QPainterPath bite;
    bite.addEllipse(c + QPointF(r * 0.45, -r * 0.3), r * 0.85, r * 0.85);
    p.fillPath(full.subtracted(bite), col);
}

// A label printer with a label coming out: the product's own picture.
void labelPrinter(QPainter &p, QRectF area)
{
    // The printer is drawn on a 32-unit grid fitted to the given area, so an area of 96 draws
    // everything at three times its size, line widths included. The order gives the depth: stock
    // at the back, body over its lower part, printed label over the body.
    p.save();
    p.translate(area.topLeft());
    p.scale(area.width() / 32.0, area.height() / 32.0);
    // label stock fed in at the back
    roundBox(p, QRectF(9, 3.5, 14, 9), 1, kInk, 1.3, kWhite);
    strokeLine(p, {12, 7}, {20, 7}, kGrey, 1.1);
    // body
    roundBox(p, QRectF(3.5, 10.5, 25, 12.5), 2.5, kInk, 1.5, kLight);
    ellipse(p, QPointF(24.5, 14.5), 1.3, 1.3, QColor(), 0, kBlue);
    box(p, QRectF(7.5, 18.6, 17, 1.6), kInk);
    // printed label leaving the front slot
    roundBox(p, QRectF(9, 19.4, 14, 9.6), 1, kInk, 1.3, kWhite);
    // Left edges of the printed bars. The loop below has their number written in, so the two must
    // change together; each third bar is drawn wider.
    const qreal bars[] = {11, 12.3, 13.1, 14.6, 15.8, 16.7, 18.2, 19.4, 20.4};
    for (int i = 0; i < 9; ++i)
        box(p, QRectF(bars[i], 21.5, (i % 3 == 0) ? 0.9 : 0.55, 5.5), kBlue);
    p.restore();
}

// ---- disabled pictures ---------------------------------------------------------

// The disabled look of a tool-bar picture: the same drawing in light greys,
// so a greyed button keeps its shape and reads as unavailable.
QImage greyed(const QImage &normal)
{
    // In this format colour and alpha are kept apart. In the premultiplied format of the finished
    // pictures, half-transparent edge pixels hold darkened colours and would be read as darker ink
    // than they are. The conversion also yields a separate image, so the caller's picture is not
    // changed.
    QImage img = normal.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Fully transparent pixels have no visible colour and are left as they are. All others
            // keep their alpha, so smooth edges stay smooth.
            const int alpha = qAlpha(row[x]);
            if (alpha == 0)
                continue;
            // Dark ink becomes mid grey, light fills stay light.
            const int level = 150 + qGray(row[x]) * 90 / 255;
            // Maps brightness 0 to 255 onto 150 to 240. The ink colour, 80, gives 150 + 28 = 178;
            // the blue has brightness 131 and becomes 196; white becomes 240. The order from dark
            // to light is kept, with much less contrast.
            row[x] = qRgba(level, level, level, alpha);
        }
    }
    return img;
}

// A magnifying glass with a plus or a minus in its lens.
void magnifier(QPainter &p, bool plus)
{
    // The minus is drawn in both cases and the plus merely adds the upright stroke. The handle
    // starts just outside the lens, which has a radius of 5.5.
    ellipse(p, {8.5, 8.5}, 5.5, 5.5, kInk, 1.6, kWhite);
    strokeLine(p, {12.6, 12.6}, {17, 17}, kInk, 2.4);
    strokeLine(p, {6, 8.5}, {11, 8.5}, kBlue, 1.6);
    if (plus)
        strokeLine(p, {8.5, 6}, {8.5, 11}, kBlue, 1.6);
}

// Record navigation: a solid triangle, with a stop bar for first and last.
void recordStep(QPainter &p, bool forward, bool toEnd)
{
    // Forward and backward mirror each other about x = 10: the triangle points to 14 or to 6, and
    // the stop bar stands half a unit beyond that, at 14.5 to 16.5 or at 3.5 to 5.5.
    const qreal tip = forward ? 14 : 6, back = forward ? 6 : 14;
    polygon(p, poly({{back, 4.5}, {back, 15.5}, {tip, 10}}), kBlue, 1.2, kBlue);
    if (toEnd)
        box(p, QRectF(forward ? 14.5 : 3.5, 4.5, 2, 11), kInk);
}

// The program's own mark: a white label tag with a barcode on the blue of
// the title bar, drawn on a 32-unit grid.
void programMark(QPainter &p)
{
    // Expects a painter scaled so that 32 units fill the picture; the icon loop in main sets that
    // scale. The punched hole of the tag is subtracted from its shape, so the blue gradient
    // beneath shows through.
    QLinearGradient blue(0, 0, 32, 32);
    blue.setColorAt(0, QColor(0x49, 0xa3, 0xf7));
    blue.setColorAt(1, QColor(0x18, 0x5f, 0xa2));
    roundBox(p, QRectF(1, 1, 30, 30), 6.5, QColor(), 0, blue);
    QPainterPath tag;
    tag.addRoundedRect(QRectF(6, 8, 20, 16), 2.5, 2.5);
    QPainterPath hole;
    hole.addEllipse(QPointF(9.5, 16), 1.4, 1.4);
    p.fillPath(tag.subtracted(hole), kWhite);
    // Left edges and widths are parallel lists of eight, matched by index in the loop below.
    const qreal bars[] = {12.5, 14, 15, 17, 18.5, 19.5, 21, 22.5};
    const qreal widths[] = {0.9, 0.6, 1.3, 0.6, 0.9, 1.3, 0.6, 0.9};
    for (int i = 0; i < 8; ++i)
        box(p, QRectF(bars[i], 11.5, widths[i], 9), QColor(0x18, 0x5f, 0xa2));
}

// Writes an icon file with one 32-bit image per size, each stored as a
// bottom-up BGRA bitmap with its transparency mask, which every reader of
// the format understands.
bool writeIco(const std::vector<QImage> &images, const QString &file)
{
    // The file consists of a 6-byte header, one 16-byte entry per image and then the image bodies.
    // The bodies are built first because each entry has to state the size and position of its
    // body. All numbers are written lowest byte first, whatever the byte order of the machine.
    QByteArray out;
    auto put16 = [&](int v) { out.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); };
    auto put32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            out.append(char((v >> (8 * i)) & 0xff));
    };
    std::vector<QByteArray> bodies;
    for (const QImage &source : images) {
        const QImage img = source.convertToFormat(QImage::Format_ARGB32);
        const int w = img.width(), h = img.height();
        QByteArray body;
        auto b32 = [&](quint32 v) {
            for (int i = 0; i < 4; ++i)
                body.append(char((v >> (8 * i)) & 0xff));
        };
        auto b16 = [&](int v) { body.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); };
        // A 40-byte bitmap header. Its height is twice that of the image because the icon format
        // counts the colour rows and the mask rows together.
        b32(40); b32(quint32(w)); b32(quint32(2 * h)); b16(1); b16(32); b32(0);
        // A mask row has one bit per pixel and is padded to a multiple of 4 bytes: 16 pixels take
        // 4 bytes, 48 pixels take 8.
        const int maskStride = ((w + 31) / 32) * 4;
        // Size of the pixel data, colour plus mask. For 48 x 48 that is 9216 + 8 * 48 = 9600
        // bytes.
        b32(quint32(w * h * 4 + maskStride * h)); b32(0); b32(0); b32(0); b32(0);
        // Rows go out from the bottom to the top, and the mask below has to follow the same order
        // to match them.
        for (int y = h - 1; y >= 0; --y) {
            const auto *row = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            for (int x = 0; x < w; ++x)
                b32(row[x]); // ARGB32 in memory is B, G, R, A
        }
        for (int y = h - 1; y >= 0; --y) {
            const auto *row = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            QByteArray mask(maskStride, '\0');
            // A set bit marks a transparent pixel, and the leftmost pixel takes the highest bit.
            // Pixel 10, for example, is bit 0x20 of byte 1. Partly transparent pixels stay unset
            // and get their look from the alpha channel.
            for (int x = 0; x < w; ++x)
                if (qAlpha(row[x]) == 0)
                    mask[x / 8] = char(mask.at(x / 8) | (0x80 >> (x % 8)));
            body.append(mask);
        }
        bodies.push_back(body);
    }
    // Reserved word, type 1 for an icon, and the number of images.
    put16(0); put16(1); put16(int(images.size()));
    // The first body follows directly after the header and all entries: with five images that is 6
    // + 16 * 5 = 86. Each later body starts where the one before it ends, so the bodies must be
    // appended in the same order as the entries.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int w = images[i].width(), h = images[i].height();
        // The entry has one byte for each dimension, so the format stores 256 as 0. The two zero
        // bytes that follow are the palette size, which is unused at 32 bits, and a reserved byte.
        out.append(char(w >= 256 ? 0 : w)).append(char(h >= 256 ? 0 : h)).append('\0').append('\0');
        put16(1); put16(32); put32(quint32(bodies[i].size())); put32(offset);
        offset += quint32(bodies[i].size());
    }
    for (const QByteArray &body : bodies)
        out.append(body);
    // Creates missing folders. The result is not looked at, because a folder that could not be
    // made shows up when the file is opened just below.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    // A short write counts as a failure just as a failed open does; either one makes main end with
    // an error code.
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

// ---- the menu shadow ---------------------------------------------------------

// 29 x 29: a 5-pixel soft shadow, a 1-pixel border and the menu's own item
// background inside; the menu style cuts it into nine pieces at 10 and 19 and
// stretches the middle ones, so the corners and edges stay sharp at any size.
QImage boxShadow()
{
    // Each pixel is coloured by the distance of its centre from the inner rectangle, which is 0
    // for the face. Measuring distance, and not rows and columns, is what rounds the shadow at the
    // corners.
    const int size = 29;
    const QRectF inner(6, 6, 17, 17); // pixels 6..22 are the menu's face
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const qreal cx = x + 0.5, cy = y + 0.5;
            // The distance outside the left or right side, or 0 between them. The limit at 0.0
            // makes the result exactly zero inside, which is why the comparison with 0 below is
            // dependable.
            const qreal dx = qMax(qMax(inner.left() - cx, cx - inner.right()), 0.0);
            const qreal dy = qMax(qMax(inner.top() - cy, cy - inner.bottom()), 0.0);
            const qreal d = qSqrt(dx * dx + dy * dy);
            QColor c;
            if (d == 0) {
                c = QColor(248, 248, 248);
            } else if (d <= 1.0) {
                c = QColor(0xd6, 0xd6, 0xd6);
            } else {
                // The shadow fades with the square of the remaining distance. Pixel 4 is 1.5 away,
                // so t is 0.9 and the alpha 33; pixel 0 is 5.5 away, t is 0.1 and the alpha rounds
                // to 0, so the shadow has faded out at the picture's edge.
                const qreal t = qBound(0.0, 1.0 - (d - 1.0) / 5.0, 1.0);
                c = QColor(0, 0, 0, qRound(255 * 0.16 * t * t));
            }
            img.setPixelColor(x, y, c);
        }
    }
    return img;
}

// ---- the update window ---------------------------------------------------------

// The header of the update window: the title bar's blue with soft rings and a
// download arrow, top corners rounded to the window's 5-pixel radius.
void updateHeader(QPainter &p)
{
    const QRectF area(0, 0, 503, 114);
    QPainterPath shape;
    // The shape is made 10 pixels taller than the picture, so its two lower round corners fall
    // outside and the bottom edge stays straight.
    shape.addRoundedRect(area.adjusted(0, 0, 0, 10), 5, 5);
    p.save();
    p.setClipPath(shape);
    QLinearGradient blue(0, 0, area.width(), area.height());
    blue.setColorAt(0, QColor(0x49, 0xa3, 0xf7));
    blue.setColorAt(0.55, QColor(0x3b, 0x8e, 0xe6));
    blue.setColorAt(1, QColor(0x18, 0x5f, 0xa2));
    p.fillRect(area, blue);
    p.setPen(Qt::NoPen);
    // Centre, radius and alpha of three white discs that are faint enough to tint the blue. Parts
    // of them lie outside the header and are cut off.
    for (const auto &ring : {std::make_tuple(QPointF(430, 20), 90.0, 18), std::make_tuple(QPointF(480, 110), 60.0, 14),
                             std::make_tuple(QPointF(40, 120), 70.0, 12)}) {
        p.setBrush(QColor(255, 255, 255, std::get<2>(ring)));
        p.drawEllipse(std::get<0>(ring), std::get<1>(ring), std::get<1>(ring));
    }
    // A cloud with an arrow pointing down into a tray.
    const QColor white(255, 255, 255, 235);
    // At this scale the middle of the cloud is at 50 + 10.5 * 2.3, about 74, which is the x of the
    // arrow. The arrow is blue because it lies on the white cloud, and it has to be drawn after
    // it.
    cloud(p, QPointF(50, 52), 2.3, white);
    p.setPen(pen(QColor(0x2f, 0x86, 0xe0), 4.5));
    p.drawLine(QPointF(74, 38), QPointF(74, 62));
    p.drawPolyline(poly({{64, 53}, {74, 63}, {84, 53}}));
    p.setPen(pen(white, 3));
    p.drawPolyline(poly({{52, 78}, {52, 88}, {96, 88}, {96, 78}}));
    p.restore();
}

// The download and install buttons: a flat rounded face in three states.
void buttonFace(QPainter &p, const QColor &face, const QColor &edge)
{
    // The half-pixel inset puts the 1-pixel edge exactly on the outermost pixels of the 186 x 51
    // picture. A radius of 25 is half the height, so both ends are full half circles.
    const QRectF r(0.5, 0.5, 185, 50);
    QLinearGradient fill(0, 0, 0, 51);
    fill.setColorAt(0, face.lighter(108));
    fill.setColorAt(1, face);
    roundBox(p, r, 25, edge, 1, fill);
}

// Appends to the same list as pictures(), through the add function it is given, which is called
// right away and not kept. All sizes here are in device pixels.
void updateWindowPictures(const std::function<void(const QString &, QSize, qreal, Draw)> &add)
{
    const QString up = QStringLiteral("pcicon/update/");
    add(up + "background.png", QSize(503, 114), 0, updateHeader);
    add(up + "minizie.png", QSize(12, 12), 0, [](QPainter &p) { box(p, QRectF(1, 6, 10, 1.6), kWhite); });
    add(up + "close.png", QSize(12, 12), 0, [](QPainter &p) {
        strokeLine(p, {1.5, 1.5}, {10.5, 10.5}, kWhite, 1.6);
        strokeLine(p, {10.5, 1.5}, {1.5, 10.5}, kWhite, 1.6);
    });
    const QSize button(186, 51);
    // The three versions of a button differ just in colour: the face gets darker from 1 to 3.
    add(up + "update1.png", button, 0, [](QPainter &p) { buttonFace(p, QColor(0x39, 0x8d, 0xef), QColor(0x00, 0x76, 0xda)); });
    add(up + "update2.png", button, 0, [](QPainter &p) { buttonFace(p, QColor(0x27, 0x7c, 0xd3), QColor(0x00, 0x66, 0xc0)); });
    add(up + "update3.png", button, 0, [](QPainter &p) { buttonFace(p, QColor(0x1f, 0x68, 0xb5), QColor(0x16, 0x55, 0x99)); });
    add(up + "complete1.png", button, 0, [](QPainter &p) { buttonFace(p, QColor(0x2e, 0xb2, 0x6c), QColor(0x1f, 0x96, 0x57)); });
    add(up + "complete2.png", button, 0, [](QPainter &p) { buttonFace(p, QColor(0x25, 0x9d, 0x5d), QColor(0x1a, 0x85, 0x4d)); });
    add(up + "complete3.png", button, 0, [](QPainter &p) { buttonFace(p, QColor(0x1d, 0x85, 0x4e), QColor(0x15, 0x6e, 0x40)); });
}

// Returns the jobs in the order in which main will write them. The order matters for drawingOf as
// well: an entry whose drawing is used again must be added above the place where it is looked up.
std::vector<Picture> pictures()
{
    std::vector<Picture> list;
    // For pictures without a grey version; the tool function further down pushes entries that may
    // have one.
    auto add = [&](const QString &path, QSize size, qreal grid, Draw draw) {
        list.push_back({path, size, grid, std::move(draw), QString()});
    };
    // The drawing already added for a path, to give a second size the same look.
    auto drawingOf = [&](const QString &path) {
        // Finds just what has been added so far and returns a copy of the drawing, so the list may
        // grow and move its entries afterwards. Paths are compared exactly, and the first match is
        // taken.
        for (const Picture &pic : list)
            if (pic.path == path)
                return pic.draw;
        // A misspelt or later path ends the program at once, before a single picture has been
        // written.
        std::fprintf(stderr, "no drawing for %s\n", qPrintable(path));
        std::exit(1);
        return Draw();
    };
    const QSize palette(35, 35), menu(20, 20), panel(16, 16), title(32, 32), cursor(32, 32);
    const QString left = QStringLiteral("pcicon/lefttoolbtn/left/normal/");
    const QString key = QStringLiteral("pcicon/rigth-key/");
    const QString pro = QStringLiteral("pcicon/proWidget/");
    const QString cur = QStringLiteral("pcicon/cursor/");
    const QString tit = QStringLiteral("pcicon/tittleicon/");

    // ---- palette -----------------------------------------------------------
    const Draw text = [](QPainter &p) {
        box(p, QRectF(4, 3, 12, 3), kInk);
        box(p, QRectF(8.5, 3, 3, 12.5), kInk);
        box(p, QRectF(4, 16.5, 12, 1.5), kBlue);
    };
    add(left + "Text.png", palette, 20, text);
    add(left + "RichText.png", palette, 20, [](QPainter &p) {
        p.setPen(pen(kInk, 2));
        p.drawPolyline(poly({{2.5, 16.5}, {6.75, 3.5}, {11, 16.5}}));
        p.drawLine(QPointF(4.3, 12), QPointF(9.2, 12));
        // Comparing floating-point values for equality works here because both sides come from the
        // same literal. The middle line is made shorter, as in a paragraph; the other text icons
        // below pick their short line in the same way.
        for (qreal y : {5.0, 9.5, 14.0})
            strokeLine(p, {13.5, y}, {y == 9.5 ? 16.0 : 18.0, y}, kBlue, 1.6);
    });
    add(left + "barcode.png", palette, 0, [](QPainter &p) {
        barcodeBars(p, 6, 29, 7, 25, kInk);
        p.fillRect(QRect(6, 27, 23, 2), kBlue);
    });
    add(left + "QRcode.png", palette, 0, [](QPainter &p) { matrixCode(p, QRect(6, 6, 23, 23), kInk); });
    const Draw picture = [](QPainter &p) {
        roundBox(p, QRectF(2.5, 4, 15, 12), 1.5, kInk, 1.5);
        polygon(p, poly({{4, 14.5}, {8, 9}, {10.5, 12}, {12.5, 10}, {16, 14.5}}), QColor(), 0, kBlue);
        ellipse(p, {13, 7.3}, 1.5, 1.5, QColor(), 0, kBlue);
    };
    add("pcicon/toolbaricon/nromal/picture.png", palette, 20, picture);
    add(left + "line.png", palette, 20, [](QPainter &p) {
        strokeLine(p, {4.5, 15.5}, {15.5, 4.5}, kInk, 1.8);
        ellipse(p, {4.5, 15.5}, 1.8, 1.8, QColor(), 0, kBlue);
        ellipse(p, {15.5, 4.5}, 1.8, 1.8, QColor(), 0, kBlue);
    });
    add(left + "Blackcounter.png", palette, 20, [](QPainter &p) {
        roundBox(p, QRectF(3, 3, 14, 14), 2, kInk, 1.5, kWhite);
        box(p, QRectF(3, 3, 7, 14), kInk);
        QPainterPath leftHalf, rightHalf;
        leftHalf.moveTo(10, 6);
        // From the top of the circle, 180 degrees counter-clockwise gives the left half and -180
        // the right one. The path starts at that top point, so no stray line is added, and closing
        // it draws the diameter.
        leftHalf.arcTo(QRectF(6, 6, 8, 8), 90, 180);
        leftHalf.closeSubpath();
        rightHalf.moveTo(10, 6);
        rightHalf.arcTo(QRectF(6, 6, 8, 8), 90, -180);
        rightHalf.closeSubpath();
        p.fillPath(leftHalf, kWhite);
        p.fillPath(rightHalf, kBlue);
        roundBox(p, QRectF(3, 3, 14, 14), 2, kInk, 1.5);
    });
    add(left + "Graphical.png", palette, 20, [](QPainter &p) {
        roundBox(p, QRectF(2.75, 8, 8.5, 8.5), 1, kInk, 1.5, kWhite);
        ellipse(p, {12.5, 8}, 5, 5, kBlue, 1.5, QColor(kLight));
        // The circle has covered a corner of the square, so the square's outline is drawn again
        // without a fill and both shapes stay readable where they overlap.
        roundBox(p, QRectF(2.75, 8, 8.5, 8.5), 1, kInk, 1.5);
    });
    add(left + "FontIcon.png", palette, 20, [](QPainter &p) {
        polygon(p, starShape({10, 10.8}, 7.8, 3.4), kBlue, 1.4, QColor(kLight));
    });
    add(left + "insert_form.png", palette, 20, [](QPainter &p) {
        box(p, QRectF(3, 4, 14, 3.5), kBlue);
        roundBox(p, QRectF(3, 4, 14, 12), 1, kInk, 1.5);
        strokeLine(p, {3, 11.5}, {17, 11.5}, kInk, 1.2);
        strokeLine(p, {7.7, 7.5}, {7.7, 16}, kInk, 1.2);
        strokeLine(p, {12.3, 7.5}, {12.3, 16}, kInk, 1.2);
    });
    add(left + "rotate.png", palette, 20, [](QPainter &p) { rotationArrow(p, 0); });
    add(left + "Leftalignment.png", palette, 20, [](QPainter &p) { alignBars(p, false, 0); });
    add(left + "layer.png", palette, 20, layerStack);
    add(left + "default.png", palette, 20, [](QPainter &p) {
        QPen dashed = pen(kInk, 1.3);
        // Dash lengths count in pen widths: 2.2 and 1.8 at width 1.3 are 2.86 on and 2.34 off. The
        // round caps add 0.65 to both ends of a dash, so the visible gap is about 1.04.
        dashed.setDashPattern({2.2, 1.8});
        p.setPen(dashed);
        p.drawRoundedRect(QRectF(3.5, 3.5, 13, 13), 2, 2);
        strokeLine(p, {10, 7}, {10, 13}, kBlue, 1.8);
        strokeLine(p, {7, 10}, {13, 10}, kBlue, 1.8);
    });
    add(left + "left_Smalltriangle.png", QSize(20, 35), 0, [](QPainter &p) {
        polygon(p, poly({{8, 13.5}, {8, 21.5}, {12, 17.5}}), QColor(), 0, kGrey);
    });
    add("pcicon/toolbaricon/nromal/file_white_arrow.png", QSize(16, 32), 0, [](QPainter &p) {
        polygon(p, poly({{4, 14}, {12, 14}, {8, 18.5}}), QColor(), 0, kWhite);
    });

    // ---- cursors -----------------------------------------------------------
    add(cur + "cursor_text.png", cursor, 0, [](QPainter &p) {
        insertCursor(p, [](QPainter &g) {
            g.fillRect(QRect(22, 22, 7, 2), kInk);
            g.fillRect(QRect(24, 22, 3, 7), kInk);
        });
    });
    add(cur + "cursor_richtext.png", cursor, 0, [](QPainter &p) {
        insertCursor(p, [](QPainter &g) {
            g.fillRect(QRect(22, 22, 7, 1), kInk);
            g.fillRect(QRect(22, 24, 5, 1), kBlue);
            g.fillRect(QRect(22, 26, 7, 1), kInk);
            g.fillRect(QRect(22, 28, 4, 1), kBlue);
        });
    });
    add(cur + "cursor_barcode.png", cursor, 0, [](QPainter &p) {
        insertCursor(p, [](QPainter &g) {
            for (int x : {22, 23, 25, 27, 28})
                g.fillRect(QRect(x, 22, 1, 7), kInk);
        });
    });
    add(cur + "cursor_qrcode.png", cursor, 0, [](QPainter &p) {
        insertCursor(p, [](QPainter &g) {
            // Three 3 x 3 squares stand for the corner marks and leave one free column and row
            // between them; the single pixels below fill the fourth corner.
            for (QPoint o : {QPoint(22, 22), QPoint(26, 22), QPoint(22, 26)})
                g.fillRect(QRect(o, QSize(3, 3)), kInk);
            g.fillRect(QRect(26, 26, 1, 1), kInk);
            g.fillRect(QRect(28, 27, 1, 2), kInk);
            g.fillRect(QRect(27, 28, 1, 1), kInk);
        });
    });
    add(cur + "cursor_image.png", cursor, 0, [](QPainter &p) {
        insertCursor(p, [](QPainter &g) {
            g.setRenderHint(QPainter::Antialiasing);
            polygon(g, poly({{22, 29}, {24.5, 25}, {26, 27}, {27, 26}, {29, 29}}), QColor(), 0, kBlue);
            g.fillRect(QRect(27, 22, 2, 2), kBlue);
        });
    });
    add(cur + "cursor_line.png", cursor, 0, [](QPainter &p) {
        insertCursor(p, [](QPainter &g) {
            g.setRenderHint(QPainter::Antialiasing);
            strokeLine(g, {22.5, 28.5}, {28.5, 22.5}, kInk, 1.3);
        });
    });
    add(cur + "cursor_rectangle.png", cursor, 0, [](QPainter &p) {
        insertCursor(p, [](QPainter &g) {
            g.setPen(QPen(kInk, 1));
            g.drawRect(QRectF(22.5, 23.5, 6, 4));
        });
    });
    add(cur + "cursor_circular.png", cursor, 0, [](QPainter &p) {
        insertCursor(p, [](QPainter &g) {
            g.setRenderHint(QPainter::Antialiasing);
            ellipse(g, {25.5, 25.5}, 3.3, 2.6, kInk, 1.1);
        });
    });
    add(cur + "cursor_triangle.png", cursor, 0, [](QPainter &p) {
        insertCursor(p, [](QPainter &g) {
            g.setRenderHint(QPainter::Antialiasing);
            polygon(g, poly({{25.5, 22.3}, {28.8, 28.5}, {22.2, 28.5}}), kInk, 1.1, Qt::NoBrush);
        });
    });
    add(cur + "cursor_fonticon.png", cursor, 0, [](QPainter &p) {
        insertCursor(p, [](QPainter &g) {
            g.setRenderHint(QPainter::Antialiasing);
            polygon(g, starShape({25.5, 25.8}, 3.9, 1.7), QColor(), 0, kBlue);
        });
    });
    add(cur + "cursorAll.png", cursor, 0, [](QPainter &p) {
        // The four-headed arrow is one continuous outline, not two crossed arrows, so outlined()
        // puts the white rim around the whole and not across the middle.
        QPolygonF arm = poly({{5, 16.5}, {9.5, 12}, {9.5, 15}, {15, 15}, {15, 9.5}, {12, 9.5}, {16.5, 5},
                      {21, 9.5}, {18, 9.5}, {18, 15}, {23.5, 15}, {23.5, 12}, {28, 16.5}, {23.5, 21},
                      {23.5, 18}, {18, 18}, {18, 23.5}, {21, 23.5}, {16.5, 28}, {12, 23.5}, {15, 23.5},
                      {15, 18}, {9.5, 18}, {9.5, 21}});
        QPainterPath path;
        path.addPolygon(arm);
        path.closeSubpath();
        outlined(p, path);
    });
    add(cur + "cursorArrow.png", cursor, 0, [](QPainter &p) {
        QPolygonF arrow = poly({{0, 0}, {0, 13}, {3, 10}, {5.5, 15}, {7.5, 14}, {5, 9}, {9, 9}});
        QPainterPath path;
        // The arrow is drawn with its tip at (0, 0) and moved by 16, which puts the tip at the
        // middle of the picture, where the hot spot is.
        path.addPolygon(arrow.translated(16, 16));
        path.closeSubpath();
        outlined(p, path);
    });
    add(cur + "cursorHor.png", cursor, 0, [](QPainter &p) { outlined(p, doubleArrow(0)); });
    add(cur + "cursorVer.png", cursor, 0, [](QPainter &p) { outlined(p, doubleArrow(90)); });
    add(cur + "cursorBDiag.png", cursor, 0, [](QPainter &p) { outlined(p, doubleArrow(-45)); });
    add(cur + "cursorFDiag.png", cursor, 0, [](QPainter &p) { outlined(p, doubleArrow(45)); });
    add(cur + "mouse-lock.png", cursor, 0, [](QPainter &p) {
        // white rim first, then the black lock on top of it
        padlock(p, false, QPointF(6, 5.5), 1.0, kWhite, kWhite, 4.5);
        // The body of the lock covers 10.5 to 21.5 across and 14.5 to 23 down at this origin; this
        // rectangle is one pixel larger on each side. The rim of the shackle comes from the wide
        // white stroke above: 4.5 against 2 leaves 1.25 pixels on each side.
        QPainterPath rim;
        rim.addRoundedRect(QRectF(9.5, 13.5, 13, 10.5), 2, 2);
        p.fillPath(rim, kWhite);
        padlock(p, false, QPointF(6, 5.5), 1.0, kBlack, kBlack, 2);
    });

    // ---- context, align and layer menus --------------------------------------
    add(key + "Aligntopedge.png", menu, 20, [](QPainter &p) { alignBars(p, true, 0); });
    add(key + "bottomjustify.png", menu, 20, [](QPainter &p) { alignBars(p, true, 2); });
    add(key + "Leftalignment_25.png", menu, 20, [](QPainter &p) { alignBars(p, false, 0); });
    add(key + "Rightalignment.png", menu, 20, [](QPainter &p) { alignBars(p, false, 2); });
    add(key + "alignhorizontalcenter.png", menu, 20, [](QPainter &p) { alignBars(p, false, 1); });
    add(key + "alignverticalcenter.png", menu, 20, [](QPainter &p) { alignBars(p, true, 1); });
    add(key + "HorizontalCenters.png", menu, 20, [](QPainter &p) { distributeBars(p, false); });
    add(key + "Verticalcenterdistribution.png", menu, 20, [](QPainter &p) { distributeBars(p, true); });
    add(key + "BringForward.png", menu, 20, [](QPainter &p) { stackSquares(p, 2, 1); });
    add(key + "Sendbackward.png", menu, 20, [](QPainter &p) { stackSquares(p, 2, 0); });
    add(key + "Settop.png", menu, 20, [](QPainter &p) { stackSquares(p, 3, 2); });
    add(key + "Bottomsetting.png", menu, 20, [](QPainter &p) { stackSquares(p, 3, 0); });
    add(key + "layer_80.png", menu, 20, layerStack);
    add(key + "Rightturn.png", menu, 20, [](QPainter &p) { rotationArrow(p, 0); });
    add(key + "Leftturn.png", menu, 20, [](QPainter &p) { rotationArrow(p, 1); });
    add(key + "Rotation180.png", menu, 20, [](QPainter &p) { rotationArrow(p, 2); });
    add(key + "combination.png", menu, 20, [](QPainter &p) {
        QPen dashed = pen(kInk, 1.2);
        // With flat caps the dashes keep their stated length, 2.4 on and 1.8 off at this pen
        // width; round caps would nearly close the gaps.
        dashed.setCapStyle(Qt::FlatCap);
        dashed.setDashPattern({2, 1.5});
        p.setPen(dashed);
        p.drawRect(QRectF(2.5, 2.5, 15, 15));
        roundBox(p, QRectF(5, 5, 6, 6), 1, kBlue, 1.3, kBlue);
        roundBox(p, QRectF(9, 9, 6, 6), 1, kInk, 1.3, kWhite);
    });
    add(key + "copy-rightkey.png", menu, 20, [](QPainter &p) {
        roundBox(p, QRectF(3, 2.5, 9.5, 11.5), 1.2, kInk, 1.4, kWhite);
        roundBox(p, QRectF(7.5, 6, 9.5, 11.5), 1.2, kInk, 1.4, kWhite);
        for (qreal y : {9.5, 12.0, 14.5})
            strokeLine(p, {10, y}, {y == 14.5 ? 12.5 : 14.5, y}, kBlue, 1.2);
    });
    add(key + "shear-rightkey.png", menu, 20, [](QPainter &p) {
        strokeLine(p, {7.6, 12.4}, {13.5, 2.5}, kInk, 1.5);
        strokeLine(p, {12.4, 12.4}, {6.5, 2.5}, kInk, 1.5);
        ellipse(p, {6.2, 14.6}, 2.6, 2.6, kBlue, 1.5);
        ellipse(p, {13.8, 14.6}, 2.6, 2.6, kBlue, 1.5);
    });
    add(key + "delete-Rightkey.png", menu, 20, [](QPainter &p) {
        strokeLine(p, {3.5, 5}, {16.5, 5}, kInk, 1.5);
        p.setPen(pen(kInk, 1.4));
        p.drawPolyline(poly({{7.8, 5}, {7.8, 2.8}, {12.2, 2.8}, {12.2, 5}}));
        polygon(p, poly({{5, 5}, {6.2, 17.5}, {13.8, 17.5}, {15, 5}}), kInk, 1.5, Qt::NoBrush);
        strokeLine(p, {8.5, 8}, {8.5, 14.5}, kBlue, 1.3);
        strokeLine(p, {11.5, 8}, {11.5, 14.5}, kBlue, 1.3);
    });
    add(key + "paste-rightkey.png", menu, 20, [](QPainter &p) {
        roundBox(p, QRectF(3.5, 3.5, 13, 14.5), 1.5, kInk, 1.5, kWhite);
        roundBox(p, QRectF(7, 2, 6, 3.5), 1, kBlue, 1.2, kBlue);
        for (qreal y : {9.0, 11.8, 14.6})
            strokeLine(p, {6.5, y}, {y == 14.6 ? 10.5 : 13.5, y}, kBlue, 1.2);
    });
    add(key + "lock.png", menu, 20, [](QPainter &p) { padlock(p, false, {0, 0}, 1, kBlue, kInk, 1.6); });
    add(key + "lock_open.png", menu, 20, [](QPainter &p) { padlock(p, true, {0, 0}, 1, kGrey, kInk, 1.6); });
    add(key + "graphical_rectagle.png", menu, 20, [](QPainter &p) {
        roundBox(p, QRectF(3, 5, 14, 10), 1, kBlue, 1.5, QColor(kLight));
    });
    add(key + "graphical_circulr.png", menu, 20, [](QPainter &p) {
        ellipse(p, {10, 10}, 7, 5.5, kBlue, 1.5, QColor(kLight));
    });
    add(key + "graphical_triangle.png", menu, 20, [](QPainter &p) {
        polygon(p, poly({{10, 3.5}, {17, 16}, {3, 16}}), kBlue, 1.5, QColor(kLight));
    });
    // Tab header of a label read from disk: the new-label sheet, filled.
    add(key + "Locallabel.png", panel, 20, [](QPainter &p) {
        documentSheet(p, kBlue, kBlue);
        // Sheet and outline are both blue here, so the fold drawn by documentSheet cannot be seen
        // and is drawn again in the light colour, slightly shorter so that it stays inside the
        // sheet.
        p.setPen(pen(kLight, 1.2));
        p.drawPolyline(poly({{12.5, 3.2}, {12.5, 6}, {15.3, 6}}));
        for (qreal y : {9.0, 11.8, 14.6})
            strokeLine(p, {7, y}, {y == 14.6 ? 10.5 : 13, y}, kWhite, 1.3);
    });
    add(pro + "text-rightkey.png", menu, 20, [](QPainter &p) {
        for (qreal y : {4.5, 8.5, 12.5})
            strokeLine(p, {3, y}, {y == 4.5 ? 13.0 : y == 8.5 ? 10.0 : 7.0, y}, kInk, 1.5);
        pencil(p, {7.5, 17}, 12.5, 3.2);
    });
    add(pro + "Labelsetting-small.png", menu, 20, [](QPainter &p) {
        roundBox(p, QRectF(2.5, 3.5, 11.5, 9.5), 1.5, kInk, 1.5, kWhite);
        strokeLine(p, {5, 7}, {11, 7}, kInk, 1.2);
        strokeLine(p, {5, 9.7}, {9, 9.7}, kInk, 1.2);
        // The white disc clears the corner of the sheet for the gear. It is 0.4 units larger than
        // the gear's teeth and also shows through the hub and between the teeth.
        ellipse(p, {13.8, 13.8}, 5.2, 5.2, QColor(), 0, kWhite);
        gear(p, {13.8, 13.8}, 4.8, 3.4, 8, kBlue);
    });
    add(pro + "Totalselection.png", menu, 20, [](QPainter &p) {
        QPen dashed = pen(kInk, 1.2);
        dashed.setCapStyle(Qt::FlatCap);
        dashed.setDashPattern({2, 1.5});
        p.setPen(dashed);
        p.drawRect(QRectF(4, 4, 12, 12));
        roundBox(p, QRectF(7, 7, 6, 6), 0.8, QColor(), 0, QColor(kLight));
        for (QPointF c : {QPointF(4, 4), QPointF(16, 4), QPointF(4, 16), QPointF(16, 16)})
            box(p, QRectF(c.x() - 1.6, c.y() - 1.6, 3.2, 3.2), kBlue);
    });
    add("pcicon/foot/Adaptivewindow-small.png", menu, 20, [](QPainter &p) {
        p.setPen(pen(kInk, 1.6));
        p.drawPolyline(poly({{3, 7}, {3, 3}, {7, 3}}));
        p.drawPolyline(poly({{13, 3}, {17, 3}, {17, 7}}));
        p.drawPolyline(poly({{17, 13}, {17, 17}, {13, 17}}));
        p.drawPolyline(poly({{7, 17}, {3, 17}, {3, 13}}));
        box(p, QRectF(6.5, 6.5, 7, 7), kBlue);
    });

    // ---- property panel and dialogs ---------------------------------------------
    add(pro + "Erasure.png", panel, 20, [](QPainter &p) {
        strokeLine(p, {5.5, 5.5}, {14.5, 14.5}, QColor(0x70, 0x70, 0x70), 1.9);
        strokeLine(p, {14.5, 5.5}, {5.5, 14.5}, QColor(0x70, 0x70, 0x70), 1.9);
    });
    add(pro + "Moveup.png", panel, 20, [](QPainter &p) {
        strokeLine(p, {10, 16}, {10, 4.5}, kInk, 1.9);
        // Uses the pen that strokeLine has just set, so the shaft and the head have the same
        // colour and width.
        p.drawPolyline(poly({{5, 9.5}, {10, 4.5}, {15, 9.5}}));
    });
    add(pro + "Movedown.png", panel, 20, [](QPainter &p) {
        strokeLine(p, {10, 4}, {10, 15.5}, kInk, 1.9);
        p.drawPolyline(poly({{5, 10.5}, {10, 15.5}, {15, 10.5}}));
    });
    add(pro + "Fixeddata.png", panel, 20, [](QPainter &p) {
        roundBox(p, QRectF(2.5, 2.5, 15, 15), 2.5, kInk, 1.5, kWhite);
        box(p, QRectF(6, 6, 8, 2), kBlue);
        box(p, QRectF(9, 6, 2, 8.5), kBlue);
    });
    add(pro + "database.png", panel, 20, [](QPainter &p) {
        // Goes down the left side, along the lower half of the ellipse and up the right side. The
        // path stays open at the top, so no line is stroked there, and the blue lid drawn last
        // covers the upper edge of the fill.
        QPainterPath body;
        body.moveTo(4, 5);
        body.lineTo(4, 15);
        body.arcTo(QRectF(4, 12.5, 12, 5), 180, 180);
        body.lineTo(16, 5);
        p.setPen(pen(kInk, 1.5));
        p.setBrush(kWhite);
        p.drawPath(body);
        p.setBrush(Qt::NoBrush);
        QPainterPath middle;
        middle.arcMoveTo(QRectF(4, 7.5, 12, 5), 180);
        middle.arcTo(QRectF(4, 7.5, 12, 5), 180, 180);
        p.drawPath(middle);
        ellipse(p, {10, 5}, 6, 2.5, kInk, 1.5, kBlue);
    });
    add(pro + "serialnumber.png", panel, 20, [](QPainter &p) {
        roundBox(p, QRectF(2.5, 2.5, 15, 15), 2.5, kInk, 1.5, kWhite);
        strokeLine(p, {8.5, 5.5}, {7.3, 14.5}, kBlue, 1.6);
        strokeLine(p, {12.7, 5.5}, {11.5, 14.5}, kBlue, 1.6);
        strokeLine(p, {5.5, 8.3}, {14.5, 8.3}, kBlue, 1.6);
        strokeLine(p, {5.5, 11.7}, {14.5, 11.7}, kBlue, 1.6);
    });
    add(pro + "date.png", panel, 20, [](QPainter &p) {
        roundBox(p, QRectF(3, 4, 14, 13.5), 1.5, kInk, 1.5, kWhite);
        box(p, QRectF(3, 4, 14, 4), kBlue);
        // The blue band covers the inner half of the outline, so the outline is drawn a second
        // time on top of it.
        roundBox(p, QRectF(3, 4, 14, 13.5), 1.5, kInk, 1.5);
        strokeLine(p, {7, 2.5}, {7, 5.5}, kInk, 1.6);
        strokeLine(p, {13, 2.5}, {13, 5.5}, kInk, 1.6);
        for (qreal y : {10.5, 14.0})
            for (qreal x : {6.0, 9.0, 12.0})
                box(p, QRectF(x, y, 2, 2), kInk);
    });
    add(pro + "time.png", panel, 20, [](QPainter &p) {
        ellipse(p, {10, 10}, 7.25, 7.25, kInk, 1.5, kWhite);
        strokeLine(p, {10, 10}, {10, 5.5}, kBlue, 1.7);
        strokeLine(p, {10, 10}, {13.3, 12}, kBlue, 1.7);
    });
    add("pcicon/tabbar/tabbar.png", panel, 20, [](QPainter &p) {
        documentSheet(p, kWhite, kInk);
        for (qreal y : {9.0, 11.8, 14.6})
            strokeLine(p, {7, y}, {y == 14.6 ? 10.5 : 13, y}, kBlue, 1.3);
    });
    // Scroll buttons of the document tab bar: white triangles on the buttons' blue.
    add("pcicon/tabbar/tabbar_leftbutton.png", QSize(12, 12), 0, [](QPainter &p) {
        polygon(p, poly({{9, 1}, {9, 11}, {3, 6}}), QColor(), 0, kWhite);
    });
    add("pcicon/tabbar/tabbar_rightbutton.png", QSize(12, 12), 0, [](QPainter &p) {
        polygon(p, poly({{3, 1}, {3, 11}, {9, 6}}), QColor(), 0, kWhite);
    });
    add("pcicon/printericon/printDrive.png", title, 32, [](QPainter &p) { labelPrinter(p, QRectF(0, 0, 32, 32)); });
    // The new-label dialog's "My Cloud" page: a large soft cloud with a label
    // rising into it, in the program's blues, for a service still to come.
    add("pcicon/startPage/myCloud.png", QSize(240, 170), 0, [](QPainter &p) {
        ellipse(p, {120, 156}, 84, 9, QColor(), 0, QColor(0x3f, 0x95, 0xe5, 40));
        QPainterPath shape;
        shape.addEllipse(QPointF(70, 98), 42, 36);
        shape.addEllipse(QPointF(118, 70), 52, 50);
        shape.addEllipse(QPointF(172, 96), 40, 38);
        shape.addRoundedRect(QRectF(48, 90, 146, 44), 22, 22);
        shape.setFillRule(Qt::WindingFill);
        // This shape is drawn with a pen, so merging the parts matters doubly: otherwise the
        // outline of each ellipse would be visible inside the cloud. The winding rule has to be
        // set first, as in cloud().
        const QPainterPath cloudShape = shape.simplified();
        QLinearGradient fill(0, 20, 0, 134);
        fill.setColorAt(0, QColor(0xe9, 0xf3, 0xfd));
        fill.setColorAt(1, kLight);
        p.setPen(pen(QColor(0x9c, 0xc8, 0xf2), 2.5));
        p.setBrush(fill);
        p.drawPath(cloudShape);
        // a label with a barcode on its way up, and the arrow that lifts it
        roundBox(p, QRectF(96, 64, 48, 34), 4, kInk, 2, kWhite);
        const qreal bars[] = {103, 106, 108.5, 112, 115, 117, 121, 124, 126.5, 130, 133};
        for (int i = 0; i < 11; ++i)
            box(p, QRectF(bars[i], 71, (i % 3 == 0) ? 2 : 1.2, 16), kBlue);
        strokeLine(p, {103, 91}, {137, 91}, kGrey, 1.6);
        // The shaft ends inside the arrow head drawn next, which hides its round cap.
        strokeLine(p, {120, 146}, {120, 110}, kBlue, 5);
        polygon(p, poly({{107, 116}, {120, 102}, {133, 116}}), QColor(), 0, kBlue);
    });

    // Line styles in device pixels so every dash lands on whole pixels:
    // patterns in pixels, on and off alternating.
    const std::vector<std::vector<int>> dashes = {{}, {16}, {4, 2}, {2, 2}, {5, 2, 2, 2}, {4, 2, 2, 2, 2, 2}};
    for (int i = 0; i < 6; ++i) {
        // The pattern is copied into the drawing, because this list is gone by the time main calls
        // it.
        add(pro + QStringLiteral("lineStyle%1.png").arg(i), panel, 0, [pattern = dashes[i]](QPainter &p) {
            if (pattern.empty()) {
                // no line: a muted "none" sign
                p.setRenderHint(QPainter::Antialiasing);
                ellipse(p, {8, 8}, 5.5, 5.5, kGrey, 1.4);
                strokeLine(p, {4.2, 11.8}, {11.8, 4.2}, kGrey, 1.4);
                return;
            }
            int x = 0;
            // Walks the pattern again and again until 16 pixels are filled, with even positions in
            // ink. {5, 2, 2, 2} paints 0 to 5, 7 to 9 and 11 to 16. {4, 2, 2, 2, 2, 2} is used up
            // at 14, so its next dash of 4 is cut to 2 by qMin.
            for (std::size_t k = 0; x < 16; k = (k + 1) % pattern.size()) {
                if (k % 2 == 0)
                    p.fillRect(QRect(x, 7, qMin(pattern[k], 16 - x), 2), kInk);
                x += pattern[k];
            }
        });
    }

    // Spin-box arrows: small solid triangles centred in the 23 x 12 buttons.
    const std::pair<const char *, QColor> arrowColours[] = {
        {"Gray", QColor(0xb4, 0xb4, 0xb4)}, {"Black", QColor(0x4d, 0x4d, 0x4d)}, {"Blue", kBlue}};
    // The colour is copied under a new name inside each drawing, because the drawing outlives the
    // loop and this table.
    for (const auto &[name, colour] : arrowColours) {
        add(pro + QStringLiteral("upArrow%1.png").arg(name), QSize(9, 5), 0, [c = colour](QPainter &p) {
            polygon(p, poly({{0, 5}, {9, 5}, {4.5, 0.5}}), QColor(), 0, c);
        });
        add(pro + QStringLiteral("downArrow%1.png").arg(name), QSize(9, 5), 0, [c = colour](QPainter &p) {
            polygon(p, poly({{0, 0}, {9, 0}, {4.5, 4.5}}), QColor(), 0, c);
        });
    }

    // Group buttons of the property panel: a chevron open (down) or closed (right).
    const QColor groupBlue(0x39, 0x8d, 0xee);
    add(pro + "proTitleArrow.png", panel, 0, [groupBlue](QPainter &p) {
        p.setPen(QPen(groupBlue, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(poly({{4, 6}, {8, 10}, {12, 6}}));
    });
    add(pro + "proTitleArrowClose.png", panel, 0, [groupBlue](QPainter &p) {
        p.setPen(QPen(groupBlue, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(poly({{6, 4}, {10, 8}, {6, 12}}));
    });
    // Drop-down arrow of the panel's combo boxes.
    add(pro + "arrow_down_normal.png", QSize(10, 6), 0, [](QPainter &p) {
        p.setPen(QPen(QColor(0x6e, 0x6e, 0x6e), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(poly({{1, 1}, {5, 5}, {9, 1}}));
    });

    // Style buttons of the panel (32 x 28, shown as border images): a plain
    // key and, without "_normal" in the name, the same key switched on.
    const QSize styleKey(32, 28);
    using Glyph = std::function<void(QPainter &, const QColor &)>;
    auto styleButton = [&](const QString &name, Glyph glyph) {
        // Each call adds two files: "pro_left", for instance, gives pro_left_normal.png with an
        // ink glyph on a near-white key and pro_left.png with a blue glyph on a light blue key.
        // The glyph receives its colour as an argument and so needs no knowledge of the state.
        for (bool on : {false, true}) {
            const QString file = pro + name + (on ? QString() : QStringLiteral("_normal")) + ".png";
            add(file, styleKey, 0, [on, glyph](QPainter &p) {
                const QColor face = on ? kLight : QColor(0xfc, 0xfc, 0xfc);
                const QColor edge = on ? kBlue : QColor(0xcc, 0xcc, 0xcc);
                // Smoothing is switched off so that the 1-pixel frame covers whole pixels; a
                // rectangle of 31 x 27 drawn with that pen fills the 32 x 28 key exactly. The
                // glyph needs smoothing again.
                p.setRenderHint(QPainter::Antialiasing, false);
                p.fillRect(QRect(0, 0, 32, 28), face);
                p.setPen(edge);
                p.drawRect(QRect(0, 0, 31, 27));
                p.setRenderHint(QPainter::Antialiasing, true);
                glyph(p, on ? kBlue : kInk);
            });
        }
    };
    auto textLines = [](int align) {
        return [align](QPainter &p, const QColor &c) {
            const int lengths[4] = {16, 10, 16, 10};
            for (int i = 0; i < 4; ++i) {
                const int len = lengths[i];
                // The long lines start at 8 for every alignment, so the short ones show the
                // difference: they start at 8, 11 or 14.
                const int x = align == 0 ? 8 : align == 1 ? 16 - len / 2 : 24 - len;
                p.fillRect(QRect(x, 8 + i * 3, len, 2), c);
            }
        };
    };
    auto letter = [](const QString &text, bool bold, bool italic) {
        return [=](QPainter &p, const QColor &c) {
            // The size is set in pixels, so it does not depend on the screen resolution. If this
            // font is not installed, Qt takes another one, and the lettered pictures then look
            // different on that machine.
            QFont f(QStringLiteral("DejaVu Sans"));
            f.setPixelSize(15);
            f.setBold(bold);
            f.setItalic(italic);
            p.setFont(f);
            p.setPen(c);
            p.drawText(QRect(0, 0, 32, 27), Qt::AlignCenter, text);
        };
    };
    styleButton("pro_left", textLines(0));
    styleButton("pro_middle", textLines(1));
    styleButton("pro_right", textLines(2));
    styleButton("pro_blod", letter(QStringLiteral("B"), true, false));
    styleButton("pro_italic", letter(QStringLiteral("I"), false, true));
    styleButton("pro_underLine", [letter](QPainter &p, const QColor &c) {
        // letter() returns a drawing function, which is called at once with the same painter and
        // colour; the bar is then added below the character.
        letter(QStringLiteral("U"), false, false)(p, c);
        p.fillRect(QRectF(10, 21, 12, 1.5), c);
    });
    styleButton("pro_del", [letter](QPainter &p, const QColor &c) {
        letter(QStringLiteral("S"), false, false)(p, c);
        p.fillRect(QRectF(9, 13.5, 14, 1.5), c);
    });
    styleButton("pro_mirror", [](QPainter &p, const QColor &c) {
        // A shape and its mirror image about a dashed axis.
        polygon(p, poly({{14, 7}, {14, 21}, {7, 21}}), c, 1.2, c);
        // Each x is 32 minus its counterpart in the first triangle, so the axis lies at 16. One
        // side is filled and the other is just outlined, to tell the shape from its image.
        polygon(p, poly({{18, 7}, {18, 21}, {25, 21}}), c, 1.2, Qt::NoBrush);
        p.setPen(QPen(c, 1, Qt::DashLine));
        p.drawLine(QPointF(16, 5), QPointF(16, 23));
    });
    styleButton("pro_hf", [](QPainter &p, const QColor &c) {
        // Inverse print: light letter on a dark block.
        roundBox(p, QRectF(8.5, 6.5, 15, 15), 1.5, QColor(), 0, c);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        p.setPen(kWhite);
        p.drawText(QRectF(8.5, 6.5, 15, 15), Qt::AlignCenter, QStringLiteral("A"));
    });

    // Splitter handle button (7 x 40): a grey tab with the direction arrow.
    add("pcicon/other/leftArrow.png", QSize(7, 40), 0, [](QPainter &p) {
        roundBox(p, QRectF(0, 0, 7, 40), 2, QColor(), 0, QColor(0xdc, 0xdc, 0xdc));
        polygon(p, poly({{5, 16.5}, {5, 23.5}, {1.5, 20}}), QColor(), 0, QColor(0x80, 0x80, 0x80));
    });
    add("pcicon/other/rightArrow.png", QSize(7, 40), 0, [](QPainter &p) {
        roundBox(p, QRectF(0, 0, 7, 40), 2, QColor(), 0, QColor(0xdc, 0xdc, 0xdc));
        polygon(p, poly({{2, 16.5}, {2, 23.5}, {5.5, 20}}), QColor(), 0, QColor(0x80, 0x80, 0x80));
    });

    // ---- title-bar glyphs: white, small in a 32 x 32 button -----------------------
    add(tit + "min.png", title, 0, [](QPainter &p) { p.fillRect(QRect(11, 16, 10, 1), kWhite); });
    add(tit + "max.png", title, 0, [](QPainter &p) {
        // With smoothing off, a 9 x 9 rectangle and a 1-pixel pen cover pixels 11 to 20, the same
        // width as the minimise bar.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(kWhite, 1));
        p.drawRect(QRect(11, 11, 9, 9));
    });
    add(tit + "recover.png", title, 0, [](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(kWhite, 1));
        p.drawRect(QRect(11, 13, 7, 7));
        // The window behind is drawn as an open line with just the edges that the front window
        // leaves visible. Both together fill the same 10 x 10 pixels as the maximise glyph.
        p.drawPolyline(QPolygon(QVector<QPoint>({QPoint(13, 13), QPoint(13, 11), QPoint(20, 11), QPoint(20, 18), QPoint(18, 18)})));
    });
    add(tit + "close.png", title, 0, [](QPainter &p) {
        strokeLine(p, {11, 11}, {21, 21}, kWhite, 1.3);
        strokeLine(p, {21, 11}, {11, 21}, kWhite, 1.3);
    });
    add(tit + "question.png", title, 0, [](QPainter &p) {
        ellipse(p, {16, 16}, 7, 7, kWhite, 1.2);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(10);
        p.setFont(f);
        p.setPen(kWhite);
        p.drawText(QRectF(9, 9.5, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
    });

    // ---- empty-selection pictures -------------------------------------------------
    const QSize scene(160, 160);
    add(pro + "attribute_emptystate_morning.png", scene, 0, [](QPainter &p) {
        sceneDisc(p, QColor(0xfd, 0xe7, 0xc4), QColor(0xd7, 0xec, 0xff), [](QPainter &q) {
            // The glow fades to full transparency at 46 units from the sun, so the rectangle it is
            // painted into leaves no visible edge.
            QRadialGradient glow(QPointF(80, 104), 46);
            glow.setColorAt(0, QColor(255, 214, 120, 200));
            glow.setColorAt(1, QColor(255, 214, 120, 0));
            q.fillRect(QRectF(0, 40, 160, 120), glow);
            ellipse(q, {80, 104}, 22, 22, QColor(), 0, QColor(0xf7, 0xb1, 0x3b));
            for (int i = 1; i < 6; ++i) {
                // Angles 210 to 330 point upwards because y grows downwards; the third ray, at
                // 270, stands straight up. There are no rays below, since the hills are painted
                // afterwards and hide the lower part of the sun.
                const qreal a = qDegreesToRadians(180.0 + 30.0 * i);
                strokeLine(q, QPointF(80 + 30 * qCos(a), 104 + 30 * qSin(a)),
                           QPointF(80 + 38 * qCos(a), 104 + 38 * qSin(a)), QColor(0xf7, 0xb1, 0x3b), 3.5);
            }
            hills(q, QColor(0x8c, 0xc4, 0xf5), QColor(0x4f, 0x9f, 0xea));
            cloud(q, {34, 52}, 0.9, QColor(255, 255, 255, 230));
        });
    });
    add(pro + "attribute_emptystate_afternoon.png", scene, 0, [](QPainter &p) {
        sceneDisc(p, QColor(0x7f, 0xbf, 0xf7), QColor(0xd6, 0xec, 0xff), [](QPainter &q) {
            ellipse(q, {104, 54}, 17, 17, QColor(), 0, QColor(0xff, 0xc8, 0x3d));
            for (int i = 0; i < 12; ++i) {
                // Here the sun stands free in the sky, so twelve rays go all the way round, 30
                // degrees apart.
                const qreal a = qDegreesToRadians(30.0 * i);
                strokeLine(q, QPointF(104 + 23 * qCos(a), 54 + 23 * qSin(a)),
                           QPointF(104 + 29 * qCos(a), 54 + 29 * qSin(a)), QColor(0xff, 0xc8, 0x3d), 3);
            }
            cloud(q, {40, 70}, 1.2, kWhite);
            cloud(q, {92, 88}, 0.8, QColor(255, 255, 255, 220));
            hills(q, QColor(0x9f, 0xd0, 0xf7), QColor(0x3f, 0x95, 0xe5));
        });
    });
    add(pro + "attribute_emptystate_night.png", scene, 0, [](QPainter &p) {
        sceneDisc(p, QColor(0x25, 0x4a, 0x86), QColor(0x5b, 0x86, 0xc4), [](QPainter &q) {
            moon(q, {92, 58}, 20, QColor(0xff, 0xe0, 0x8a));
            stars(q, {{44, 48}, {60, 78}, {118, 90}, {126, 44}, {36, 92}}, 4, QColor(255, 255, 255, 230));
            hills(q, QColor(0x3a, 0x64, 0xa8), QColor(0x1f, 0x43, 0x7d));
        });
    });
    add(pro + "attribute_emptystate_late_at_night.png", scene, 0, [](QPainter &p) {
        sceneDisc(p, QColor(0x0f, 0x1a, 0x33), QColor(0x2b, 0x3e, 0x66), [](QPainter &q) {
            moon(q, {62, 62}, 16, QColor(0xf2, 0xe2, 0xa8));
            stars(q, {{36, 40}, {108, 36}, {124, 70}, {92, 88}, {44, 96}, {70, 32}, {132, 100}}, 3.2,
                  QColor(255, 255, 255, 210));
            QFont f(QStringLiteral("DejaVu Sans"));
            f.setBold(true);
            q.setPen(QColor(255, 255, 255, 200));
            // Baseline position and pixel size of each letter: they rise to the right and get
            // smaller. The painter keeps its own copy of the font, so it has to be set again after
            // each change of size.
            for (auto [x, y, s] : {std::tuple<int, int, int>{96, 66, 16}, {112, 52, 12}, {124, 41, 9}}) {
                f.setPixelSize(s);
                q.setFont(f);
                q.drawText(QPointF(x, y), QStringLiteral("z"));
            }
            hills(q, QColor(0x24, 0x37, 0x5e), QColor(0x15, 0x24, 0x44));
        });
    });
    add(pro + "attribute_emptystate_lorvex.png", scene, 0, [](QPainter &p) {
        sceneDisc(p, QColor(0xe6, 0xf2, 0xff), QColor(0xc4, 0xdf, 0xfb), [](QPainter &q) {
            ellipse(q, {80, 122}, 46, 7, QColor(), 0, QColor(0x3f, 0x95, 0xe5, 60));
            labelPrinter(q, QRectF(32, 26, 96, 96));
        });
    });

    // ---- tool bar: normal pictures and their disabled looks ---------------------
    const QString normal = QStringLiteral("pcicon/toolbaricon/nromal/");
    const QString grey = QStringLiteral("pcicon/toolbaricon/gray/");
    const QSize large(36, 36), edit(25, 25), small(16, 16);
    auto tool = [&](const char *name, const char *greyName, QSize size, Draw draw) {
        // Tool-bar pictures are all drawn on the 20-unit grid. A null grey name gives an empty
        // path, and main then writes no disabled version.
        list.push_back({normal + QLatin1String(name), size, 20, std::move(draw),
                        greyName ? grey + QLatin1String(greyName) : QString()});
    };
    tool("new.png", nullptr, large, [](QPainter &p) {
        documentSheet(p, kWhite, kInk);
        ellipse(p, {14.5, 14.5}, 4.3, 4.3, QColor(), 0, kBlue);
        strokeLine(p, {14.5, 12.3}, {14.5, 16.7}, kWhite, 1.5);
        strokeLine(p, {12.3, 14.5}, {16.7, 14.5}, kWhite, 1.5);
    });
    tool("open.png", nullptr, large, [](QPainter &p) {
        QPainterPath back;
        back.moveTo(2.5, 16.5);
        back.lineTo(2.5, 4);
        back.lineTo(7.5, 4);
        back.lineTo(9, 6);
        back.lineTo(15.5, 6);
        back.lineTo(15.5, 8.5);
        p.setPen(pen(kInk, 1.5));
        p.drawPath(back);
        // The front of the folder is filled and drawn after the back, so it hides the lower part
        // of the back's outline.
        polygon(p, poly({{2.5, 16.5}, {5.5, 8.5}, {18, 8.5}, {15, 16.5}}), kInk, 1.5, QColor(kLight));
        strokeLine(p, {7.5, 12.5}, {13.5, 12.5}, kBlue, 1.5);
    });
    tool("save.png", "save-gray.png", large, [](QPainter &p) {
        QPainterPath disk;
        disk.moveTo(3, 3);
        disk.lineTo(14.5, 3);
        disk.lineTo(17, 5.5);
        disk.lineTo(17, 17);
        disk.lineTo(3, 17);
        disk.closeSubpath();
        p.setPen(pen(kInk, 1.5));
        p.setBrush(kWhite);
        p.drawPath(disk);
        p.setBrush(Qt::NoBrush);
        box(p, QRectF(6, 3.8, 7, 4.2), kBlue);
        box(p, QRectF(10.5, 4.6, 1.5, 2.6), kWhite);
        roundBox(p, QRectF(5.8, 10.5, 8.4, 5.5), 0.8, kInk, 1.2, QColor(kLight));
    });
    tool("Printing.png", "Printing-gary.png", large, [](QPainter &p) {
        roundBox(p, QRectF(6, 2.5, 8, 5), 0.6, kInk, 1.3, kWhite);
        roundBox(p, QRectF(2.5, 7, 15, 7.5), 1.8, kInk, 1.5, QColor(kLight));
        ellipse(p, {14.5, 9.6}, 0.9, 0.9, QColor(), 0, kBlue);
        roundBox(p, QRectF(6, 11.5, 8, 6), 0.6, kInk, 1.3, kWhite);
        strokeLine(p, {7.8, 13.8}, {12.2, 13.8}, kBlue, 1.1);
        strokeLine(p, {7.8, 15.8}, {11, 15.8}, kBlue, 1.1);
    });
    // These four use the menu drawings at 25 pixels, a scale of 1.25, so a change to a menu icon
    // changes its tool-bar picture and its grey copy too. The menu entries have to stay above this
    // point.
    tool("shear.png", "shear-gray.png", edit, drawingOf(key + "shear-rightkey.png"));
    tool("copy.png", "copy-gray.png", edit, drawingOf(key + "copy-rightkey.png"));
    tool("delete.png", "delete-gray.png", edit, drawingOf(key + "delete-Rightkey.png"));
    tool("paste.png", "paste-gray.png", edit, drawingOf(key + "paste-rightkey.png"));
    tool("revoke_default.png", "revoke_disable.png", large, [](QPainter &p) {
        arcArrow(p, {10.5, 11}, 5.8, -60, 215, kBlue, 1.9);
    });
    tool("redo_default.png", "redo_disable.png", large, [](QPainter &p) {
        // The mirror image of the undo arrow about x = 10: centre 9.5 for 10.5, start 240 for -60,
        // and the opposite span, so it ends at 25 degrees where the other ends at 155.
        arcArrow(p, {9.5, 11}, 5.8, 240, -215, kBlue, 1.9);
    });
    tool("Labelsetting.png", "Labelsetting-gray.png", large, drawingOf(pro + "Labelsetting-small.png"));
    tool("paperrotation.png", "paperrotation-gray.png", large, [](QPainter &p) {
        roundBox(p, QRectF(6.5, 6, 7, 9.5), 1, kInk, 1.4, kWhite);
        strokeLine(p, {8.3, 9}, {11.7, 9}, kInk, 1.1);
        strokeLine(p, {8.3, 11.5}, {10.7, 11.5}, kInk, 1.1);
        // Two clockwise arcs of 120 degrees, half a turn apart: one from 150 to 30 over the top of
        // the sheet, the other from 330 to 210 below it.
        arcArrow(p, {10, 10.5}, 8, 150, -120, kBlue, 1.5);
        arcArrow(p, {10, 10.5}, 8, 330, -120, kBlue, 1.5);
    });
    tool("enlarge.png", "enlarge-gray.png", large, [](QPainter &p) { magnifier(p, true); });
    tool("narrow.png", "narrow-gray.png", large, [](QPainter &p) { magnifier(p, false); });
    tool("Adaptivewindow.png", "Adaptivewindow-gray.png", large, drawingOf("pcicon/foot/Adaptivewindow-small.png"));
    tool("Upperbardata.png", "Upperbardata-gray.png", small, [](QPainter &p) { recordStep(p, false, false); });
    tool("Nextbardata.png", "Nextbardata-gary.png", small, [](QPainter &p) { recordStep(p, true, false); });
    tool("Mostforwarddata.png", "Mostforwarddata-gray.png", small, [](QPainter &p) { recordStep(p, false, true); });
    tool("Finaldata.png", nullptr, small, [](QPainter &p) { recordStep(p, true, true); });
    tool("Refresh.png", "Refresh-gray.png", small, [](QPainter &p) {
        // Two counter-clockwise arcs of 150 degrees, half a turn apart, which leave a nominal gap
        // of 30 degrees after each head.
        arcArrow(p, {10, 10}, 6, 110, 150, kBlue, 1.9);
        arcArrow(p, {10, 10}, 6, 290, 150, kBlue, 1.9);
    });
    tool("Databasemanagement.png", nullptr, small, drawingOf(pro + "database.png"));
    // The print preview's "More Pages": a second label sheet behind the first.
    add("toolbarIcon/file.png", large, 20, [](QPainter &p) {
        p.save();
        p.translate(2.5, -1);
        documentSheet(p, QColor(kLight), kInk);
        p.restore();
        p.save();
        // The front sheet is painted second and is filled, so it covers most of the rear one. Its
        // text lines below are placed after the shift has been undone, which is why they start at
        // 5.5 and not at 7.
        p.translate(-1.5, 1.5);
        documentSheet(p, kWhite, kInk);
        p.restore();
        for (qreal y : {9.5, 12.5, 15.5})
            strokeLine(p, {5.5, y}, {y == 15.5 ? 9.5 : 11.5, y}, kBlue, 1.4);
    });

    // ---- log-in strip, status bar, palette drop-downs -----------------------------
    add("pcicon/other/login.png", QSize(52, 52), 20, [](QPainter &p) {
        ellipse(p, {10, 10}, 9, 9, QColor(0xc4, 0xdf, 0xfb), 0.8, QColor(kLight));
        QPainterPath disc;
        disc.addEllipse(QPointF(10, 10), 8.6, 8.6);
        p.save();
        // The ellipse for the shoulders reaches below the picture; the clip gives it the round
        // lower edge of the disc.
        p.setClipPath(disc);
        ellipse(p, {10, 8}, 3.3, 3.3, QColor(), 0, kBlue);
        ellipse(p, {10, 17.5}, 6.5, 5.5, QColor(), 0, kBlue);
        p.restore();
    });
    add("pcicon/foot/Printer-lowerleftcorner.png", QSize(18, 18), 20, drawingOf(normal + "Printing.png"));
    // The size grip: dots in a right-angled triangle towards the corner.
    add("pcicon/other/sign.png", QSize(26, 26), 0, [](QPainter &p) {
        // Row 0 has one dot and row 3 has four, each row ending in the last column, so the right
        // angle is at the lower right. Dots of 2 pixels repeat every 4, from 8 to 22.
        for (int row = 0; row < 4; ++row)
            for (int col = 3 - row; col < 4; ++col)
                p.fillRect(QRect(8 + col * 4, 8 + row * 4, 2, 2), QColor(0x9c, 0x9c, 0x9c));
    });
    add(pro + "arrow_up_normal.png", QSize(9, 5), 0, [](QPainter &p) {
        polygon(p, poly({{0.5, 4.5}, {8.5, 4.5}, {4.5, 0.5}}), QColor(), 0, QColor(0x4d, 0x4d, 0x4d));
    });
    // The symbology entries of the palette's drop-downs share one marker.
    add("icon/icon_line.png", menu, 20, [](QPainter &p) {
        strokeLine(p, {6, 10}, {14, 10}, kBlue, 2.2);
    });
    updateWindowPictures(add);

    return list;
}

// Creates missing folders and writes a PNG whatever the file is called. A failure is reported on
// the error stream and returned, and main then stops; files written before it stay in place.
bool save(const QImage &img, const QString &file)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!img.save(file, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Must exist before a drawing sets text, because fonts need the application object. It also
    // removes the options that Qt handles itself from argc, so these do not disturb the argument
    // check that follows.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeicons <resources-dir>\n");
        return 2;
    }
    // A relative folder is taken from the current directory, and the picture paths are then
    // resolved against it.
    const QDir out(QString::fromLocal8Bit(argv[1]));
    int written = 0;
    for (const Picture &pic : pictures()) {
        QImage img(pic.size, QImage::Format_ARGB32_Premultiplied);
        // A new image holds undefined pixels, so it has to be cleared before painting; what a
        // drawing does not touch stays transparent.
        img.fill(Qt::transparent);
        {
            // The painter lives in its own block, so it has finished with the image before the
            // image is saved and turned into a grey copy.
            QPainter p(&img);
            // Smoothing is the default for all drawings; those that need exact pixels turn it off
            // for themselves, and as each picture gets a new painter this does not carry over to
            // the next.
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            if (pic.grid > 0)
                p.scale(pic.size.width() / pic.grid, pic.size.height() / pic.grid);
            pic.draw(p);
        }
        if (!save(img, out.filePath(pic.path)))
            return 1;
        ++written;
        if (!pic.greyPath.isEmpty()) {
            // The grey version is made from the finished pixels and not by a second drawing, so
            // the two have the same shape.
            if (!save(greyed(img), out.filePath(pic.greyPath)))
                return 1;
            ++written;
        }
    }
    if (!save(boxShadow(), out.filePath(QStringLiteral("box-shadow.png"))))
        return 1;
    std::vector<QImage> marks;
    // Each size is drawn anew from the same shapes, not reduced from one large bitmap, so small
    // sizes get properly smoothed edges. The scale is a floating-point division: 16 pixels give
    // 0.5 and 48 give 1.5.
    for (int size : {16, 24, 32, 48, 64}) {
        QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 32.0, size / 32.0);
        programMark(p);
        // Ends painting before the image is put into the list; the painter itself lives on until
        // the end of the loop body.
        p.end();
        marks.push_back(img);
    }
    if (!writeIco(marks, out.filePath(QStringLiteral("titleIcon/Lorvex.ico"))))
        return 1;
    // The count covers the pictures and their grey copies; the shadow and the icon file are not
    // part of it.
    std::printf("%d pictures and the menu shadow written to %s\n", written, qPrintable(out.absolutePath()));
    return 0;
}
