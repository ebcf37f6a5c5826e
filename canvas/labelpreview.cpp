// Draws the label stock being set up in the new-label dialog, rebuilt from its
// eight layout values after every change.

#include "canvas/labelpreview.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPen>

namespace {
const QColor kOutline(QStringLiteral("#B3B3B3"));
const QColor kDimension(69, 121, 182, 255);
// Cells are drawn at 2 pixels per millimetre, gaps and offsets at 1; the sheet
// gives each column 1.3 times its cell's width.
constexpr int kCellScale = 2;
constexpr double kColumnRoom = 1.3;
constexpr int kRoundness = 25;
// Added on every side in scene units before the scale is worked out, so the air shrinks along with
// the drawing.
constexpr qreal kFitMargin = 24;

// The pen is one scene unit wide, not one device pixel, so outlines thin out when the view scales
// the sheet down.
QPen outlinePen(const QColor &colour)
{
    QPen pen(colour, 1);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}
}

// ---- cells and dimensions --------------------------------------------------

Privewitem::Privewitem(qreal x, qreal y, qreal w, qreal h, QGraphicsItem *parent)
    : QGraphicsRectItem(parent), m_rect(x, y, w, h)
{
}

void Privewitem::setShape(int shape)
{
    m_shape = shape;
    update();
}

// The base rectangle stays empty because the constructor passes it only the parent, so the scene
// knows the cell's extent through this override alone. The position stays at the origin, which
// makes m_rect read directly in the sheet's coordinates.
QRectF Privewitem::boundingRect() const
{
    return m_rect;
}

void Privewitem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(outlinePen(kOutline));
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);
    switch (m_shape) {
    case 0:
        painter->drawRect(m_rect);
        break;
    case 1:
        // Relative roundness as the label's own round rectangle draws it.
        painter->drawRoundedRect(m_rect, kRoundness, kRoundness, Qt::RelativeSize);
        break;
    case 2:
        painter->drawEllipse(m_rect);
        break;
    // Any other shape value draws nothing, though the cell still takes its place in the grid.
    default:
        break;
    }
}

Privewpaper::Privewpaper(qreal x, qreal y, qreal w, qreal h, QGraphicsItem *parent)
    : QGraphicsRectItem(parent), m_rect(x, y, w, h)
{
}

// The number feeds only the text; the drawn span comes from the rectangle, so callers have to keep
// the two in step.
void Privewpaper::setLength(int millimetres)
{
    m_length = millimetres;
    update();
}

QString Privewpaper::text() const
{
    return QStringLiteral("%1mm").arg(m_length, 0, 10, QLatin1Char(' '));
}

QRectF Privewpaper::boundingRect() const
{
    return m_rect;
}

// End ticks run down to half the height, the span line crosses them at a quarter, and the text
// baseline sits at half. With a height of 40 that puts the line at y + 10 and the baseline at y +
// 20. Half the text's advance is taken off the middle to centre it.
void Privewpaper::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const qreal x = m_rect.x(), y = m_rect.y(), w = m_rect.width(), h = m_rect.height();
    painter->setPen(outlinePen(kDimension));
    const QString label = text();
    const int tw = painter->fontMetrics().horizontalAdvance(label) / 2;
    painter->drawLine(int(x), int(y + 2), int(x), int(y + h * 0.5));
    painter->drawLine(int(x + w), int(y + 2), int(x + w), int(y + h * 0.5));
    painter->drawLine(int(x), int(y + h * 0.25), int(x + w), int(y + h * 0.25));
    painter->drawText(int(x + w * 0.5 - tw), int(y + h * 0.5), label);
}

PrivewpaperRight::PrivewpaperRight(qreal x, qreal y, qreal w, qreal h, QGraphicsItem *parent)
    : Privewpaper(x, y, w, h, parent)
{
}

// The same figure turned upright: the ticks are horizontal, the span line stands at a quarter of
// the width, and x and y swap roles.
void PrivewpaperRight::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const qreal x = m_rect.x(), y = m_rect.y(), w = m_rect.width(), h = m_rect.height();
    painter->setPen(outlinePen(kDimension));
    const QString label = text();
    const int hh = painter->fontMetrics().height() / 2;
    const int tw = painter->fontMetrics().horizontalAdvance(label) / 2;
    painter->drawLine(int(x + 2), int(y), int(x + w * 0.5), int(y));
    painter->drawLine(int(x + 2), int(y + h), int(x + w * 0.5), int(y + h));
    painter->drawLine(int(x + w * 0.25), int(y), int(x + w * 0.25), int(y + h));
    // The text stays level beside the span, so it reads without turning the head.
    painter->drawText(int(x + w * 0.5 - hh), int(y + (h + tw) * 0.5), label);
}

// ---- the preview -------------------------------------------------------------

LabelPreview::LabelPreview(QWidget *parent)
    : QGraphicsView(parent)
{
    // The signal is looked up by its text at run time, since a plain QWidget pointer declares no
    // such member. The parent must therefore have a signal with exactly this signature; a mismatch
    // shows up only as a runtime warning.
    connect(parent, SIGNAL(labelPropertyChanged(QMap<QString, QVariant> &)), this,
            SLOT(onLabelPropertyChanged(QMap<QString, QVariant> &)));

    m_scene = new QGraphicsScene();
    m_scene->setBackgroundBrush(QColor(QStringLiteral("#f8f8f8")));
    setScene(m_scene);
    setDragMode(QGraphicsView::ScrollHandDrag);
    // The dimension texts reach a little past their items' rectangles; a full
    // repaint never leaves pieces of an old text behind.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);

    // The height of 400 is kept by every rebuild, while the width is replaced by the first one, at
    // the end of this constructor.
    m_sheet = new QGraphicsRectItem(0, 0, 400, 400);
    m_sheet->setPen(outlinePen(kOutline));
    m_sheet->setBrush(Qt::white);
    m_scene->addItem(m_sheet);
    centerOn(m_sheet);

    // These keys are the ones rebuildPreview() reads, so a new layout value needs an entry both
    // here and there.
    m_layout.insert(QStringLiteral("width"), 40);
    m_layout.insert(QStringLiteral("height"), 30);
    m_layout.insert(QStringLiteral("column"), 1);
    m_layout.insert(QStringLiteral("row"), 1);
    m_layout.insert(QStringLiteral("columnspace"), 2);
    m_layout.insert(QStringLiteral("rowspace"), 2);
    m_layout.insert(QStringLiteral("marginleft"), 0);
    m_layout.insert(QStringLiteral("margintop"), 0);
    m_shape = 0;
    rebuildPreview();
}

LabelPreview::~LabelPreview()
{
    // The scene has no parent: the view does not own it.
    delete m_scene;
}

void LabelPreview::onLabelPropertyChanged(QMap<QString, QVariant> &changes)
{
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        if (!m_layout.contains(it.key()))
            break;
        m_layout[it.key()] = it.value();
    }
    rebuildPreview();
}

void LabelPreview::setRectshape(int shape)
{
    m_shape = shape;
    rebuildPreview();
}

void LabelPreview::rebuildPreview()
{
    const int W = m_layout.value(QStringLiteral("width")).toInt();
    const int H = m_layout.value(QStringLiteral("height")).toInt();
    const int C = m_layout.value(QStringLiteral("column")).toInt();
    const int R = m_layout.value(QStringLiteral("row")).toInt();
    const int CS = m_layout.value(QStringLiteral("columnspace")).toInt();
    const int RS = m_layout.value(QStringLiteral("rowspace")).toInt();
    const int ML = m_layout.value(QStringLiteral("marginleft")).toInt();
    const int MT = m_layout.value(QStringLiteral("margintop")).toInt();

    const int cw = kCellScale * W;
    const int ch = kCellScale * H;

    const QRectF old = m_sheet->rect();
    // With the starting values the width becomes 1 * (2 * 40 * 1.3) = 104. Gaps are not added:
    // they have to fit in the extra 0.3 of each column.
    m_sheet->setRect(m_sheet->pos().x(), m_sheet->pos().y(), C * (kCellScale * W * kColumnRoom), old.height());
    const qreal sheetWidth = m_sheet->rect().width();
    const qreal sheetHeight = m_sheet->rect().height();

    // The grid is centred as one block and then shifted by the offsets. Two columns of 40 with a
    // gap of 2 give bw = 2 + 160 = 162 on a sheet 208 wide, so x0 = 23 and the second cell starts
    // at 105.
    const int bw = int((C - 1) * CS + C * cw);
    const int bh = int((R - 1) * RS + R * ch);
    const int x0 = int((sheetWidth - bw) * 0.5 + ML);
    const int y0 = int((sheetHeight - bh) * 0.5 + MT);

    // Cells and dimensions from the last build all hang on the sheet, so clearing its children
    // clears both. The list is a copy, so removing items does not disturb the loop, and
    // removeItem() hands each one over to be deleted here.
    const QList<QGraphicsItem *> children = m_sheet->childItems();
    for (QGraphicsItem *child : children) {
        m_scene->removeItem(child);
        delete child;
    }

    for (int c = 0; c < C; ++c) {
        for (int r = 0; r < R; ++r) {
            auto *cell = new Privewitem(x0 + c * cw + c * CS, y0 + r * ch + r * RS, cw, ch);
            cell->setShape(m_shape);
            // Parenting puts the cell into the sheet's scene and gives the sheet ownership, which
            // is also how the next rebuild finds it.
            cell->setParentItem(m_sheet);
        }
    }

    // Lies under the last column, starting at the sheet's bottom edge, and spans a single cell.
    auto *widthMark = new Privewpaper(x0 + (C - 1) * cw + (C - 1) * CS, sheetHeight + m_sheet->pos().y(), cw,
                                      sheetHeight / 10);
    // The unscaled millimetres: a cell 80 wide is labelled 40mm.
    widthMark->setLength(W);
    widthMark->setParentItem(m_sheet);

    // Stands right of the sheet beside the first row, spanning one cell's height.
    auto *heightMark = new PrivewpaperRight(sheetWidth, y0, sheetHeight / 10, ch);
    heightMark->setLength(H);
    heightMark->setParentItem(m_sheet);

    // Has to follow the new children, because their bounds decide the scale.
    fitToViewport();
    centerOn(m_sheet);
}

void LabelPreview::fitToViewport()
{
    // The dimensions hang below and right of the sheet; a few pixels of air
    // keep their texts off the viewport's edge.
    const QRectF bounds = m_sheet->mapRectToScene(m_sheet->childrenBoundingRect() | m_sheet->rect())
                              .adjusted(-kFitMargin, -kFitMargin, kFitMargin, kFitMargin);
    const QSize room = viewport()->size();
    // An empty viewport would give a scale of 0, which collapses the view's transform.
    if (bounds.isEmpty() || room.isEmpty())
        return;
    // The tighter direction decides, and 1.0 caps it so a small sheet is never enlarged. The
    // starting layout measures 192 by 488 with margins; a viewport of 300 by 244 gives min(1.56,
    // 0.5) = 0.5.
    const qreal scale = qMin(1.0, qMin(room.width() / bounds.width(), room.height() / bounds.height()));
    // The transform is replaced rather than multiplied, so repeated fits do not add up; an
    // unchanged scale is skipped.
    if (!qFuzzyCompare(transform().m11(), scale))
        setTransform(QTransform::fromScale(scale, scale));
}

void LabelPreview::paintEvent(QPaintEvent *event)
{
    // Centring at each repaint also means that a hand drag does not leave the sheet displaced.
    centerOn(m_sheet);
    QGraphicsView::paintEvent(event);
}

void LabelPreview::wheelEvent(QWheelEvent *)
{
    // The preview shows the whole sheet; scrolling would only move it away.
}

void LabelPreview::resizeEvent(QResizeEvent *)
{
    // The sheet is centred again at every repaint; only its scale follows the size.
    fitToViewport();
}
