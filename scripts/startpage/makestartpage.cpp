// Draws the start page pictures of the designer: a welcome screen with the
// product name, what the program does and how to begin, beside a drawing of a
// label printer printing a label. One picture per interface language:
// background19201080.jpg (Chinese) and background19201080_en.png (English).
// The page stretches the picture over the tab area, so everything keeps clear
// of the edges and nothing relies on exact proportions.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>

#include <cstdio>

namespace {

// These colours appear again below as literals with an alpha: QColor(73, 163, 246, a) is this blue
// (0x49, 0xa3, 0xf6), and QColor(24, 95, 162, 90) is deepBlue. A change of tint has to be made in
// those places too.
const QColor blue(0x49, 0xa3, 0xf6);
const QColor deepBlue(0x18, 0x5f, 0xa2);
const QColor titleColour(0x1b, 0x4f, 0x8a);
const QColor textColour(0x3d, 0x4f, 0x63);
const QColor inkColour(0x1d, 0x27, 0x33);

// The words of one picture; main fills one set per language. The number of features may change,
// since drawTextBlock moves the hint down with each entry, while labelLines is fixed at the two
// lines drawLabel places.
struct Texts {
    QString subtitle;
    QStringList features;
    QString hint;
    QString labelTitle;
    QString labelLines[2];
};

// Sizes are pixels of the picture rather than points, so the layout does not depend on the
// screen's resolution. If the family is not installed, Qt substitutes another one and text widths
// change; only the hint's pill adapts to that, because it is measured.
QFont font(int pixelSize, int weight = QFont::Normal)
{
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    return f;
}

// Deterministic pseudo-random numbers, so every run draws the same codes.
struct Lcg {
    // Holds the seed at first and is replaced by every call, so two generators started with the
    // same value give the same sequence.
    quint32 state;
    int next(int bound)
    {
        // The product wraps at 32 bits, which is well defined for unsigned values and part of the
        // method. The result comes from the upper 16 bits because the low bits of such a generator
        // repeat in short cycles. bound must be above zero; next(3) gives 0, 1 or 2.
        state = state * 1664525u + 1013904223u;
        return int((state >> 16) % quint32(bound));
    }
};

// Imitates a blur by stacking nearly transparent rounded rectangles: they all overlap near the
// shape, and fewer of them reach further out. Each is moved down by depth / 2, so depth 10 reaches
// 10 pixels to the sides, 5 above and 15 below. Call it before painting the shape, which then
// covers the middle.
void softShadow(QPainter &p, const QRectF &rect, qreal radius, int depth)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = depth; i > 0; --i) {
        p.setBrush(QColor(20, 60, 110, 6));
        p.drawRoundedRect(rect.adjusted(-i, -i + depth / 2, i, i + depth / 2), radius + i, radius + i);
    }
    p.restore();
}

// Fills the area with alternating bars and gaps of one to three units, that is 3 to 9 pixels. The
// pattern comes from the seed and encodes no number.
void drawBarcode(QPainter &p, const QRectF &area, quint32 seed)
{
    Lcg rng{seed};
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(inkColour);
    const qreal unit = 3.0;
    qreal x = area.left();
    bool bar = true;
    // Guard bars at both ends, as on a printed code.
    while (x < area.right() - 4 * unit) {
        // A run starts more than 12 pixels before the right edge and is at most 9 wide, so it ends
        // inside the area.
        const int width = 1 + rng.next(3);
        if (bar)
            p.drawRect(QRectF(x, area.top(), width * unit, area.height()));
        x += width * unit;
        bar = !bar;
    }
    p.drawRect(QRectF(area.right() - 2 * unit, area.top(), unit, area.height()));
    p.restore();
}

// Draws a 25 by 25 grid that looks like a QR code but carries no data. The module size comes from
// the width alone, so the area has to be square; the large label's 100 pixels give modules of 4.
void drawQrCode(QPainter &p, const QRectF &area, quint32 seed)
{
    const int n = 25;
    const qreal m = area.width() / n;
    Lcg rng{seed};
    // Answers for the 7 by 7 finder square whose top left module is cx, cy: -1 outside it,
    // otherwise 1 for dark and 0 for light.
    auto finder = [&](int cx, int cy, int x, int y) {
        const int dx = x - cx, dy = y - cy;
        if (dx < 0 || dy < 0 || dx > 6 || dy > 6)
            return -1;
        // Distance to the nearest edge of the square: 0 is the dark frame, 1 the light ring, 2 and
        // 3 the dark core. For dx 1 and dy 3 it is min(1, 3, 5, 3) = 1, hence light.
        const int ring = qMin(qMin(dx, dy), qMin(6 - dx, 6 - dy));
        return ring == 1 ? 0 : 1;
    };
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(inkColour);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            int on = finder(0, 0, x, y);
            if (on < 0)
                on = finder(n - 7, 0, x, y);
            if (on < 0)
                on = finder(0, n - 7, x, y);
            // The light strips one module wide, in rows and columns 7 and 17, that keep random
            // modules from touching the finder squares.
            const bool separator = (x == 7 && (y < 8 || y > n - 9)) || (y == 7 && (x < 8 || x > n - 9))
                || (x == n - 8 && y < 8) || (y == n - 8 && x < 8);
            // A random number is drawn only for modules outside the finders and strips, so
            // changing either shifts the sequence and alters the rest of the pattern.
            if (on < 0)
                on = separator ? 0 : (rng.next(100) < 48 ? 1 : 0);
            if (on)
                p.drawRect(QRectF(area.left() + x * m, area.top() + y * m, m + 0.4, m + 0.4));
        }
    }
    p.restore();
}

// Only the sky follows size. The circles and waves are placed for 1920 by 1080 pixels, so another
// image size needs new coordinates.
void drawBackground(QPainter &p, const QSize &size)
{
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, QColor(0xf6, 0xfa, 0xff));
    sky.setColorAt(1, QColor(0xd9, 0xea, 0xfd));
    p.fillRect(QRect(QPoint(0, 0), size), sky);

    p.setPen(Qt::NoPen);
    // The glow reaches alpha 0 at radius 620, the radius of the circle drawn with it, so no rim
    // shows.
    QRadialGradient glow(1560, 300, 620);
    glow.setColorAt(0, QColor(73, 163, 246, 46));
    glow.setColorAt(1, QColor(73, 163, 246, 0));
    p.setBrush(glow);
    p.drawEllipse(QPointF(1560, 300), 620, 620);

    p.setBrush(QColor(73, 163, 246, 18));
    p.drawEllipse(QPointF(180, 980), 260, 260);
    p.drawEllipse(QPointF(1820, 90), 150, 150);

    // Two waves along the bottom edge in the window's blue.
    QPainterPath back;
    back.moveTo(0, 960);
    back.cubicTo(420, 880, 880, 1040, 1320, 955);
    // The control points on both sides of the join at (1320, 955) lie almost on one line, with
    // slopes of -85/440 and -55/280, about -0.19 and -0.20. Moving just one of them would put a
    // kink in the wave.
    back.cubicTo(1600, 900, 1780, 930, 1920, 905);
    back.lineTo(1920, 1080);
    back.lineTo(0, 1080);
    back.closeSubpath();
    QLinearGradient backFill(0, 900, 1920, 1080);
    backFill.setColorAt(0, QColor(73, 163, 246, 90));
    backFill.setColorAt(1, QColor(24, 95, 162, 90));
    p.setBrush(backFill);
    p.drawPath(back);

    QPainterPath front;
    front.moveTo(0, 1010);
    front.cubicTo(500, 950, 980, 1070, 1460, 1000);
    front.cubicTo(1700, 968, 1830, 985, 1920, 975);
    front.lineTo(1920, 1080);
    front.lineTo(0, 1080);
    front.closeSubpath();
    QLinearGradient frontFill(0, 980, 1920, 1080);
    frontFill.setColorAt(0, blue);
    frontFill.setColorAt(1, deepBlue);
    p.setBrush(frontFill);
    p.drawPath(front);
}

// The tag is drawn at fixed pixel offsets from the centre and does not scale with the box; it
// suits the 96 pixel square drawTextBlock passes.
void drawLogo(QPainter &p, const QRectF &box)
{
    p.save();
    softShadow(p, box, 22, 10);
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, QColor(0x5c, 0xb2, 0xff));
    fill.setColorAt(1, deepBlue);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(box, 22, 22);

    // A white price-tag shape with its hole.
    const QPointF c = box.center();
    QPainterPath tag;
    tag.moveTo(c.x() - 24, c.y() - 22);
    tag.lineTo(c.x() + 10, c.y() - 22);
    tag.lineTo(c.x() + 28, c.y());
    tag.lineTo(c.x() + 10, c.y() + 22);
    tag.lineTo(c.x() - 24, c.y() + 22);
    tag.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(c.x() + 8, c.y()), 5, 5);
    p.setBrush(Qt::white);
    // Cutting the hole out of the path, instead of painting a dot, lets the gradient behind it
    // show through.
    p.drawPath(tag.subtracted(hole));
    p.setBrush(QColor(0x49, 0xa3, 0xf6));
    p.drawRect(QRectF(c.x() - 17, c.y() - 9, 16, 4));
    p.drawRect(QRectF(c.x() - 17, c.y() + 2, 10, 4));
    p.restore();
}

// Lays the column out from top to bottom. Positions are fixed as far as the first feature and
// follow y from there on. The title's rectangle runs from 226 to 342, so its centre, 284, is also
// that of the logo.
void drawTextBlock(QPainter &p, const Texts &t)
{
    const qreal left = 200;
    const qreal maxWidth = 800;
    drawLogo(p, QRectF(left, 236, 96, 96));

    p.setPen(titleColour);
    p.setFont(font(70, QFont::Bold));
    p.drawText(QRectF(left + 124, 226, maxWidth, 116), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("TESSMOR Label"));

    p.setPen(QColor(0x4a, 0x6a, 0x8c));
    p.setFont(font(34));
    p.drawText(QRectF(left, 372, maxWidth, 56), Qt::AlignLeft | Qt::AlignVCenter, t.subtitle);

    // A short accent rule under the subtitle.
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawRoundedRect(QRectF(left, 452, 84, 6), 3, 3);

    // Top of the current feature row. Three features use 500, 574 and 648 and leave y at 722,
    // which puts the pill's top at 768.
    qreal y = 500;
    for (const QString &feature : t.features) {
        const QPointF dot(left + 20, y + 24);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(73, 163, 246, 40));
        p.drawEllipse(dot, 20, 20);
        p.setBrush(blue);
        p.drawEllipse(dot, 14, 14);
        QPen tick(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(tick);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({dot + QPointF(-6, 0), dot + QPointF(-1.5, 5), dot + QPointF(6.5, -5)}));

        p.setPen(textColour);
        p.setFont(font(27));
        p.drawText(QRectF(left + 60, y, maxWidth - 60, 48), Qt::AlignLeft | Qt::AlignVCenter, feature);
        y += 74;
    }

    p.setFont(font(27, QFont::Medium));
    // Measured with the font just set, which is also the one that draws the hint. The text starts
    // 84 pixels into the pill and its rectangle ends 30 before the right edge, so the added 150
    // leaves 36 to spare.
    const QFontMetricsF metrics(p.font());
    const QRectF pill(left, y + 46, metrics.horizontalAdvance(t.hint) + 150, 68);
    softShadow(p, pill, 34, 8);
    QLinearGradient fill(pill.topLeft(), pill.topRight());
    fill.setColorAt(0, QColor(0x3f, 0x95, 0xe5));
    fill.setColorAt(1, blue);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(pill, 34, 34);

    // A "plus" badge: what the New command makes.
    const QPointF plus(pill.left() + 44, pill.center().y());
    p.setBrush(Qt::white);
    p.drawEllipse(plus, 18, 18);
    p.setPen(QPen(blue, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(plus + QPointF(-8, 0), plus + QPointF(8, 0));
    p.drawLine(plus + QPointF(0, -8), plus + QPointF(0, 8));
    p.setPen(Qt::white);
    p.drawText(pill.adjusted(84, 0, -30, 0), Qt::AlignLeft | Qt::AlignVCenter, t.hint);
}

// Draws in the painter's current coordinates, so the caller moves and rotates the painter first.
// The large form shows the texts and both codes; the small one replaces the texts with grey and
// blue strokes.
void drawLabel(QPainter &p, const QRectF &r, const Texts &t, quint32 seed, bool large)
{
    softShadow(p, r, 14, large ? 18 : 12);
    p.setPen(QPen(QColor(0xd4, 0xde, 0xea), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 14, 14);

    const qreal pad = large ? 30 : 20;
    const QRectF inner = r.adjusted(pad, pad, -pad, -pad);
    if (large) {
        p.setPen(inkColour);
        p.setFont(font(30, QFont::Bold));
        p.drawText(QRectF(inner.left(), inner.top(), inner.width() - 120, 44),
                   Qt::AlignLeft | Qt::AlignVCenter, t.labelTitle);
        p.setPen(QColor(0x6b, 0x7a, 0x8c));
        p.setFont(font(19));
        p.drawText(QRectF(inner.left(), inner.top() + 52, inner.width() - 120, 30),
                   Qt::AlignLeft | Qt::AlignVCenter, t.labelLines[0]);
        p.drawText(QRectF(inner.left(), inner.top() + 84, inner.width() - 120, 30),
                   Qt::AlignLeft | Qt::AlignVCenter, t.labelLines[1]);
        drawQrCode(p, QRectF(inner.right() - 100, inner.top(), 100, 100), seed);
        const QRectF bars(inner.left(), inner.bottom() - 112, inner.width(), 84);
        // The shifted seed gives the bars a sequence different from that of the QR pattern.
        drawBarcode(p, bars, seed + 7);
        p.setPen(inkColour);
        // The size of -1 only asks for Qt's default and is replaced by the 20 pixels set below.
        p.setFont(QFont(QStringLiteral("DejaVu Sans Mono"), -1));
        QFont digits = p.font();
        digits.setPixelSize(20);
        digits.setLetterSpacing(QFont::AbsoluteSpacing, 6);
        p.setFont(digits);
        p.drawText(QRectF(inner.left(), inner.bottom() - 26, inner.width(), 28), Qt::AlignCenter,
                   QStringLiteral("6 901234 567892"));
    } else {
        drawQrCode(p, QRectF(inner.left(), inner.top(), inner.height(), inner.height()), seed);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xc9, 0xd6, 0xe4));
        // The strokes take the width the code leaves: a 230 by 120 label has 190 by 80 inside its
        // padding, so they get 190 - 80 - 18 = 92.
        const qreal x = inner.left() + inner.height() + 18;
        const qreal w = inner.right() - x;
        p.drawRoundedRect(QRectF(x, inner.top() + 6, w, 12), 6, 6);
        p.drawRoundedRect(QRectF(x, inner.top() + 32, w * 0.7, 12), 6, 6);
        p.setBrush(QColor(73, 163, 246, 160));
        p.drawRoundedRect(QRectF(x, inner.bottom() - 18, w * 0.5, 12), 6, 6);
    }
}

// The painting order creates the depth: labels first, then the body over the large label's end,
// then the lid, panel and feet on the body.
void drawPrinter(QPainter &p, const Texts &t)
{
    // The label being printed rises from the slot in the printer's lid.
    p.save();
    // The origin becomes the middle of the label's bottom edge. It lies on the body's centre line,
    // 1130 + 265 = 1395, and 10 pixels below the body's top at 420, so the body hides the end of
    // the paper.
    p.translate(1395, 430);
    p.rotate(-3);
    drawLabel(p, QRectF(-210, -330, 420, 330), t, 2024u, true);
    p.restore();

    // Smaller labels floating beside it.
    p.save();
    p.translate(1060, 330);
    p.rotate(-11);
    drawLabel(p, QRectF(-115, -60, 230, 120), t, 77u, false);
    p.restore();
    p.save();
    p.translate(1745, 300);
    p.rotate(9);
    drawLabel(p, QRectF(-100, -55, 200, 110), t, 913u, false);
    p.restore();

    const QRectF body(1130, 420, 530, 300);
    softShadow(p, body, 36, 22);
    QLinearGradient shell(body.topLeft(), body.bottomLeft());
    shell.setColorAt(0, QColor(0xff, 0xff, 0xff));
    shell.setColorAt(1, QColor(0xe2, 0xe8, 0xf0));
    p.setPen(QPen(QColor(0xc3, 0xce, 0xdb), 2));
    p.setBrush(shell);
    p.drawRoundedRect(body, 36, 36);

    // The lid, a little darker, with the paper slot.
    QPainterPath lid;
    // Uniting the rounded shape with a plain rectangle over its lower 60 pixels leaves only the
    // top corners round, so the lid meets the shell in a straight line.
    lid.addRoundedRect(QRectF(body.left(), body.top(), body.width(), 120), 36, 36);
    QPainterPath lower;
    lower.addRect(QRectF(body.left(), body.top() + 60, body.width(), 60));
    QLinearGradient lidFill(body.topLeft(), QPointF(body.left(), body.top() + 120));
    lidFill.setColorAt(0, QColor(0x5c, 0xb2, 0xff));
    lidFill.setColorAt(1, QColor(0x2f, 0x86, 0xd8));
    p.setPen(Qt::NoPen);
    p.setBrush(lidFill);
    p.drawPath(lid.united(lower));
    p.setBrush(QColor(0x14, 0x3f, 0x6c));
    p.drawRoundedRect(QRectF(body.center().x() - 225, body.top() + 8, 450, 12), 6, 6);

    p.setPen(Qt::white);
    p.setFont(font(26, QFont::Bold));
    QFont brand = p.font();
    brand.setLetterSpacing(QFont::AbsoluteSpacing, 5);
    p.setFont(brand);
    p.drawText(QRectF(body.left() + 40, body.top() + 50, 300, 50), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("TESSMOR"));

    // Front panel: status light and two keys.
    const qreal panelY = body.top() + 190;
    p.setPen(Qt::NoPen);
    QRadialGradient led(QPointF(body.left() + 70, panelY), 16);
    led.setColorAt(0, QColor(0x9b, 0xff, 0xb0));
    led.setColorAt(1, QColor(0x1f, 0xbf, 0x5b));
    p.setBrush(led);
    p.drawEllipse(QPointF(body.left() + 70, panelY), 12, 12);
    for (int i = 0; i < 2; ++i) {
        // The keys start at x 1460 and 1550. The darker copy painted 3 pixels lower stays visible
        // as a lower edge.
        const QRectF key(body.right() - 200 + i * 90, panelY - 22, 70, 44);
        p.setBrush(QColor(0xd5, 0xde, 0xe9));
        p.drawRoundedRect(key.translated(0, 3), 14, 14);
        p.setBrush(QColor(0xf4, 0xf7, 0xfb));
        p.drawRoundedRect(key, 14, 14);
    }
    p.setBrush(QColor(0xc3, 0xce, 0xdb));
    p.drawRoundedRect(QRectF(body.left() + 110, panelY - 4, 150, 8), 4, 4);

    // Feet.
    p.setBrush(QColor(0x9a, 0xa9, 0xba));
    p.drawRoundedRect(QRectF(body.left() + 50, body.bottom() - 6, 80, 14), 6, 6);
    p.drawRoundedRect(QRectF(body.right() - 130, body.bottom() - 6, 80, 14), 6, 6);
}

QImage drawPage(const Texts &t)
{
    // A new QImage has undefined pixels, so drawBackground has to come first and cover them all.
    QImage image(1920, 1080, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    drawBackground(p, image.size());
    drawPrinter(p, t);
    drawTextBlock(p, t);
    // Painting ends before the image is handed out, so no painter is still active on it.
    p.end();
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    // Needed before any font or text is used. It also removes the options Qt knows from argc, so
    // the check below counts what is left: "-platform offscreen OUT" still passes.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: makestartpage OUTPUT-FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));

    Texts english;
    english.subtitle = QStringLiteral("Design labels. Print them with ease.");
    english.features = QStringList{QStringLiteral("Text, barcodes, 2-D codes, pictures, shapes and icons"),
                        QStringLiteral("Data from spreadsheets, serial numbers, dates and times"),
                        QStringLiteral("Exact layout in millimetres, printed row by row")};
    english.hint = QStringLiteral("Choose New in the File menu to start a label");
    english.labelTitle = QStringLiteral("TESSMOR");
    english.labelLines[0] = QStringLiteral("Item: LB-4030");
    english.labelLines[1] = QStringLiteral("Batch: 2024-0128");

    Texts chinese;
    chinese.subtitle = QStringLiteral("专业标签设计与打印软件");
    chinese.features = QStringList{QStringLiteral("文本、条码、二维码、图片、图形与图标"),
                        QStringLiteral("导入表格数据，自动生成序列号、日期与时间"),
                        QStringLiteral("毫米级精确排版，按行批量打印")};
    chinese.hint = QStringLiteral("点击“文件 → 新建”开始设计您的标签");
    chinese.labelTitle = QStringLiteral("TESSMOR");
    chinese.labelLines[0] = QStringLiteral("品名：LB-4030");
    chinese.labelLines[1] = QStringLiteral("批号：2024-0128");

    // The second picture is neither drawn nor written if the first cannot be saved, and a first
    // one already saved stays if the second fails. Saving does not create the folder, so it must
    // exist.
    const bool ok = drawPage(chinese).save(out.filePath(QStringLiteral("background19201080.jpg")), "JPG", 92)
        && drawPage(english).save(out.filePath(QStringLiteral("background19201080_en.png")), "PNG");
    if (!ok) {
        std::fprintf(stderr, "makestartpage: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
