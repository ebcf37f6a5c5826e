// A paint engine that keeps every call as the same call on another painter,
// with its data held by value (pictures implicitly shared), so playing it
// later on a picture paints exactly what painting on the picture would have.

#include "printing/labeldrawing.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace {

// A label picture is a fresh RGB32 picture: the recorder reports its
// resolution, so fonts resolve to the same sizes on both.
const QImage &pictureLike()
{
    // One pixel is enough, since only the format and resolution are asked of it; the recorder
    // reports its own size.
    static const QImage picture(1, 1, QImage::Format_RGB32);
    return picture;
}

// A path of its own: a painter fills in a path's lazily computed bounds and
// vector form inside the data it shares with its copies, so two threads
// painting copies of one path (the two copies of a record, an element's
// own outline) would write those at once.
QPainterPath unshared(const QPainterPath &path)
{
    QPainterPath own;
    own.addPath(path);
    // addPath() brings the outline but not the fill rule, and a new path fills odd-even. Without
    // this line a winding path could come out with holes.
    own.setFillRule(path.fillRule());
    return own;
}

// Takes the array over by value, because the caller's data need not outlive the draw call while
// the recording does. A negative count gives an empty vector.
template <class T>
std::vector<T> copied(const T *data, int count)
{
    return std::vector<T>(data, data + qMax(count, 0));
}

} // namespace

// Each draw override captures its arguments in a closure and passes it to keep(), so the list
// holds state changes and drawing in the order they arrived. What cannot be replayed faithfully is
// left out and clears m_complete instead.
class LabelDrawingEngine : public QPaintEngine
{
public:
    // Claiming all features keeps QPainter from emulating some of them, which would break calls
    // into simpler ones before they arrive here.
    LabelDrawingEngine()
        : QPaintEngine(AllFeatures)
    {
    }

    bool begin(QPaintDevice *) override
    {
        // A new list instead of a cleared one: drawings handed out earlier share the old list and
        // keep their calls.
        m_calls = std::make_shared<std::vector<LabelDrawing::Call>>();
        m_complete = true;
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return User; }

    // The list is shared but the flag is copied. Take the drawing after painting has ended, or a
    // later call that cannot be replayed would not show in its flag.
    LabelDrawing drawing() const
    {
        LabelDrawing drawing;
        drawing.m_calls = m_calls;
        drawing.m_complete = m_complete;
        return drawing;
    }

    void updateState(const QPaintEngineState &state) override;

    // Integer and floating-point overloads are recorded separately, so the replay reaches the same
    // painter overload without converting coordinates.
    void drawRects(const QRect *rects, int count) override
    {
        keep([r = copied(rects, count)](QPainter *p) { p->drawRects(r.data(), int(r.size())); });
    }
    void drawRects(const QRectF *rects, int count) override
    {
        keep([r = copied(rects, count)](QPainter *p) { p->drawRects(r.data(), int(r.size())); });
    }
    void drawLines(const QLine *lines, int count) override
    {
        keep([l = copied(lines, count)](QPainter *p) { p->drawLines(l.data(), int(l.size())); });
    }
    void drawLines(const QLineF *lines, int count) override
    {
        keep([l = copied(lines, count)](QPainter *p) { p->drawLines(l.data(), int(l.size())); });
    }
    void drawEllipse(const QRectF &rect) override
    {
        keep([rect](QPainter *p) { p->drawEllipse(rect); });
    }
    void drawEllipse(const QRect &rect) override
    {
        keep([rect](QPainter *p) { p->drawEllipse(rect); });
    }
    void drawPath(const QPainterPath &path) override
    {
        keep([path = unshared(path)](QPainter *p) { p->drawPath(path); });
    }
    void drawPoints(const QPointF *points, int count) override
    {
        keep([pt = copied(points, count)](QPainter *p) { p->drawPoints(pt.data(), int(pt.size())); });
    }
    void drawPoints(const QPoint *points, int count) override
    {
        keep([pt = copied(points, count)](QPainter *p) { p->drawPoints(pt.data(), int(pt.size())); });
    }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        keep([pt = copied(points, count), mode](QPainter *p) { polygon(p, pt.data(), int(pt.size()), mode); });
    }
    void drawPolygon(const QPoint *points, int count, PolygonDrawMode mode) override
    {
        keep([pt = copied(points, count), mode](QPainter *p) { polygon(p, pt.data(), int(pt.size()), mode); });
    }
    void drawImage(const QRectF &rect, const QImage &image, const QRectF &source,
                   Qt::ImageConversionFlags flags) override
    {
        keep([rect, image, source, flags](QPainter *p) { p->drawImage(rect, image, source, flags); });
    }
    // Pixmaps belong to the GUI thread, and a monochrome one paints in the
    // pen's colour: a drawing with one is made directly.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { m_complete = false; }
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override { m_complete = false; }

    void drawTextItem(const QPointF &position, const QTextItem &item) override
    {
        // The painter draws decorations and an opaque background itself,
        // around this call, so playing the text would draw them twice.
        const QFont font = item.font();
        // The render flags also mark right-to-left runs, so those too make the drawing incomplete.
        if (item.renderFlags() != QTextItem::RenderFlags() || font.underline() || font.overline()
            || font.strikeOut() || painter()->backgroundMode() == Qt::OpaqueMode) {
            m_complete = false;
            return;
        }
        keep([position, text = item.text(), font](QPainter *p) {
            // The item's font can differ from the painter's. It is set between save() and
            // restore(), because updateState() records only changes: a font left behind would
            // carry over into later text that expects the earlier one.
            if (p->font() == font) {
                p->drawText(position, text);
                return;
            }
            p->save();
            p->setFont(font);
            p->drawText(position, text);
            p->restore();
        });
    }

private:
    // The engine gets the fill rule as a draw mode with the call, so it is turned back into the
    // matching painter call here; a polyline stays open and unfilled.
    template <class Point>
    static void polygon(QPainter *p, const Point *points, int count, PolygonDrawMode mode)
    {
        switch (mode) {
        case OddEvenMode: p->drawPolygon(points, count, Qt::OddEvenFill); break;
        case WindingMode: p->drawPolygon(points, count, Qt::WindingFill); break;
        case ConvexMode: p->drawConvexPolygon(points, count); break;
        case PolylineMode: p->drawPolyline(points, count); break;
        }
    }

    void keep(LabelDrawing::Call call)
    {
        // There is no list until begin() has run; a call before that is dropped.
        if (m_calls)
            m_calls->push_back(std::move(call));
    }

    std::shared_ptr<std::vector<LabelDrawing::Call>> m_calls;
    bool m_complete = true;
};

// Copies the parts marked dirty into one Change and keeps a single closure that applies them, so
// each state change sits in the list just ahead of the drawing it affects.
void LabelDrawingEngine::updateState(const QPaintEngineState &state)
{
    // Only what changed is kept, and played in one fixed order: the
    // transform before the clip, which is given in its coordinates.
    struct Change {
        // Says which members below were filled. The others hold defaults and must not be played.
        DirtyFlags flags;
        QPen pen;
        QBrush brush;
        QPointF brushOrigin;
        QBrush background;
        Qt::BGMode backgroundMode = Qt::TransparentMode;
        QFont font;
        QTransform transform;
        bool clipEnabled = false;
        QRegion clipRegion;
        QPainterPath clipPath;
        Qt::ClipOperation clipOperation = Qt::NoClip;
        QPainter::RenderHints hints;
        QPainter::CompositionMode compositionMode = QPainter::CompositionMode_SourceOver;
        qreal opacity = 1.0;
    } change;
    const DirtyFlags flags = state.state();
    change.flags = flags;
    if (flags & DirtyPen)
        change.pen = state.pen();
    if (flags & DirtyBrush) {
        change.brush = state.brush();
        // A texture brush can carry a pixmap, so it is ruled out as in drawPixmap().
        if (change.brush.style() == Qt::TexturePattern)
            m_complete = false;
    }
    if (flags & DirtyBrushOrigin)
        change.brushOrigin = state.brushOrigin();
    if (flags & DirtyBackground) {
        change.background = state.backgroundBrush();
        if (change.background.style() == Qt::TexturePattern)
            m_complete = false;
    }
    if (flags & DirtyBackgroundMode)
        change.backgroundMode = state.backgroundMode();
    if (flags & DirtyFont)
        change.font = state.font();
    if (flags & DirtyTransform)
        change.transform = state.transform();
    if (flags & DirtyClipEnabled)
        change.clipEnabled = state.isClipEnabled();
    if (flags & DirtyClipRegion) {
        change.clipRegion = state.clipRegion();
        change.clipOperation = state.clipOperation();
    }
    if (flags & DirtyClipPath) {
        change.clipPath = unshared(state.clipPath());
        change.clipOperation = state.clipOperation();
    }
    if (flags & DirtyHints)
        change.hints = state.renderHints();
    if (flags & DirtyCompositionMode)
        change.compositionMode = state.compositionMode();
    if (flags & DirtyOpacity)
        change.opacity = state.opacity();

    keep([change](QPainter *p) {
        const DirtyFlags f = change.flags;
        if (f & DirtyPen)
            p->setPen(change.pen);
        if (f & DirtyBrush)
            p->setBrush(change.brush);
        if (f & DirtyBrushOrigin)
            p->setBrushOrigin(change.brushOrigin);
        if (f & DirtyBackground)
            p->setBackground(change.background);
        if (f & DirtyBackgroundMode)
            p->setBackgroundMode(change.backgroundMode);
        if (f & DirtyFont)
            p->setFont(change.font);
        // Replaces the target's transform instead of adding to it, so one set before play() is
        // lost at this point.
        if (f & DirtyTransform)
            p->setTransform(change.transform);
        if (f & DirtyClipEnabled)
            p->setClipping(change.clipEnabled);
        if (f & DirtyClipRegion)
            p->setClipRegion(change.clipRegion, change.clipOperation);
        if (f & DirtyClipPath)
            p->setClipPath(change.clipPath, change.clipOperation);
        if (f & DirtyHints) {
            // setRenderHints() touches only the hints it is given, so hints the recording lacked
            // are switched off first. If the target has Antialiasing and TextAntialiasing and the
            // recording only the latter, off is Antialiasing.
            const QPainter::RenderHints off = p->renderHints() & ~change.hints;
            if (off)
                p->setRenderHints(off, false);
            p->setRenderHints(change.hints, true);
        }
        if (f & DirtyCompositionMode)
            p->setCompositionMode(change.compositionMode);
        if (f & DirtyOpacity)
            p->setOpacity(change.opacity);
    });
}

// Has no calls, so playing it paints nothing; the flag tells that apart from a recording that
// happens to be empty.
LabelDrawing LabelDrawing::incomplete()
{
    LabelDrawing drawing;
    drawing.m_complete = false;
    return drawing;
}

// Plays whatever was kept without looking at m_complete, so the caller has to check that first.
// The painter is left in the last recorded state, as nothing is saved or restored around the
// calls.
void LabelDrawing::play(QPainter *painter) const
{
    if (!m_calls)
        return;
    for (const Call &call : *m_calls)
        call(painter);
}

LabelRecorder::LabelRecorder(const QSize &size)
    : m_size(size)
    , m_engine(std::make_unique<LabelDrawingEngine>())
{
}

// Defined here because deleting the engine needs its full class, which this file defines.
LabelRecorder::~LabelRecorder() = default;

LabelDrawing LabelRecorder::drawing() const
{
    return m_engine->drawing();
}

// The recorder keeps ownership. Every painter opened on it gets the same engine, whose begin()
// starts a new recording.
QPaintEngine *LabelRecorder::paintEngine() const
{
    return m_engine.get();
}

int LabelRecorder::metric(PaintDeviceMetric metric) const
{
    const QImage &like = pictureLike();
    switch (metric) {
    case PdmWidth: return m_size.width();
    case PdmHeight: return m_size.height();
    // Pixels over dots per metre, times 1000: 1000 pixels at 4000 dots per metre are 250 mm.
    // Dividing as qreal lets qRound() round to the nearest millimetre instead of cutting off.
    case PdmWidthMM: return qRound(m_size.width() * 1000 / qreal(like.dotsPerMeterX()));
    case PdmHeightMM: return qRound(m_size.height() * 1000 / qreal(like.dotsPerMeterY()));
    case PdmNumColors: return like.colorCount();
    case PdmDepth: return like.depth();
    case PdmDpiX: return like.logicalDpiX();
    case PdmDpiY: return like.logicalDpiY();
    case PdmPhysicalDpiX: return like.physicalDpiX();
    case PdmPhysicalDpiY: return like.physicalDpiY();
    case PdmDevicePixelRatio: return int(like.devicePixelRatio());
    // metric() returns an int, so a fractional ratio is passed on multiplied by Qt's fixed scale.
    case PdmDevicePixelRatioScaled: return int(like.devicePixelRatioF() * devicePixelRatioFScale());
    }
    return 0;
}
