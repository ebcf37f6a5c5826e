#include "items/textitem.h"

#include "document/creationrecords.h"
#include "items/constants.h"
#include "items/documentbudget.h"
#include "items/elementsupport.h"
#include "items/itemattributes.h"
#include "items/unitconversion.h"
#include "items/workahead.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <limits>

namespace {

// Lines up to this long are filled as one outline, exactly as measured.
constexpr int kOneFillCharacters = 100;
// Contours (a glyph has one to three) per part of a longer line.
constexpr int kContoursPerPart = 16;

// A long line cut into parts of about a dozen glyphs, each filled on its
// own: the rasterizer's work on a scanline grows faster than the number of
// edges it crosses there, and 500 glyphs filled at once take about thirteen
// times as long as in parts. A cut falls only where a contour starts right
// of all before it, so a glyph and its holes stay together; pixels where two
// parts meet may blend a shade differently, which is why short lines are
// never cut.
QVector<QPainterPath> outlineParts(const QPainterPath &outline)
{
    QVector<QPainterPath> parts;
    QPainterPath part;
    part.setFillRule(outline.fillRule());
    int contours = 0;
    double right = -std::numeric_limits<double>::infinity();
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element e = outline.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            if (contours >= kContoursPerPart && e.x >= right) {
                parts.append(part);
                part = QPainterPath();
                part.setFillRule(outline.fillRule());
                contours = 0;
            }
            ++contours;
            part.moveTo(e);
            break;
        case QPainterPath::LineToElement:
            part.lineTo(e);
            break;
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element c2 = outline.elementAt(i + 1);
            const QPainterPath::Element end = outline.elementAt(i + 2);
            part.cubicTo(e, c2, end);
            right = qMax(right, qMax(e.x, qMax(c2.x, end.x)));
            i += 2;
            continue;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
        right = qMax(right, e.x);
    }
    parts.append(part);
    return parts;
}

struct CompositionInput
{
    QFont font;
    QString line;
    int alignment;
    bool operator==(const CompositionInput &other) const
    {
        return alignment == other.alignment && line == other.line && font == other.font;
    }
};

WorkAhead<CompositionInput, TextItem::Composition> &compositions()
{
    // A font that reaches a pool thread is its own copy: its glyphs are
    // looked up from that thread's font cache.
    static WorkAhead<CompositionInput, TextItem::Composition> kept(
        [](const CompositionInput &input) { return TextItem::compose(input.font, input.line, input.alignment); },
        128);
    return kept;
}

} // namespace

TextItem::TextItem(QGraphicsItem *parent)
    : BaseTextBarcode(parent)
{
    // The flip is about the centre line of the element as it is now: a text
    // whose width changes (a font size, a new record) stays in its place.
    connect(this, &BaseItem::wChanged, this, [this] {
        if (m_hormirror)
            applyMirror();
    });
    // A text the user (or a data record) gives the element shows in full
    // again, whatever the budget of the document it was read into left it.
    connect(this, &BaseTextBarcode::textChanged, this, [this] {
        if (!m_applyingRecord)
            m_shownCharacters = kMaxShownCharacters;
    });
}

void TextItem::applyItemParams(const TextItemParams &params, bool widthFollowsText)
{
    m_applyingRecord = true;
    requestDataTable(params.itemtype);
    // The texts of one document read from outside draw a bounded number of
    // characters together; a text past that shows nothing, as a picture
    // past its document's budget does. Taken first, so that measuring while
    // the record is applied goes no further than the drawing will.
    m_shownCharacters = kMaxShownCharacters;
    if (DocumentBudget *budget = DocumentBudget::current())
        m_shownCharacters = budget->takeTextCharacters(qMin(int(oneLine(params.text).size()), kMaxShownCharacters));

    applyRecordHead(this, params);
    setHormirror(params.hormirror);
    setText(params.text);
    setFontfamily(params.fontfamily);
    setFontsize(params.fontsize);
    setFontbold(params.fontbold);
    setFontitalic(params.fontitalic);
    setFontunderline(params.fontunderline);
    setFontstrikeout(params.fontstrikeout);
    setFontletterspacing(params.fontletterspacing);
    setLinespacing(params.linespacing);
    setBlackground(params.blackground);
    setCurrentdata(params.currentdata);
    setDatasource(params.datasource);
    setAlignment(params.alignment);
    setEllipse(params.ellipse);
    setStartposition(params.startposition);
    setTextlength(params.textlength);
    applySeriesAndDateTime(params);

    m_attributeNames = ItemAttributes::names(params.itemtype);

    showStoredDateTime(params.text);

    connectContentSlots();
    m_applyingRecord = false;
    refreshContent();
    // Stored last: while the record is applied the width is the record's.
    m_widthFollowsText = widthFollowsText;
}

QFont TextItem::elementFont(double points) const
{
    // A size of 0 (an unreadable label attribute) draws at the smallest
    // offered size; the height rule then stores that size.
    if (!(points > 0))
        points = qMax(1, g_minFontSize);
    QFont font = styledFont(ItemAttributes::zoomOf(this) * points);
    font.setLetterSpacing(QFont::AbsoluteSpacing, m_fontletterspacing);
    return font;
}

QString TextItem::shownLine() const
{
    return shownLine(text());
}

QString TextItem::shownLine(const QStringList &text) const
{
    QString line = oneLine(text);
    // The prompt marks an empty text the user is to fill in; a blank cell of
    // a column shows nothing, so the label prints as the canvas shows it.
    if (line.isEmpty())
        return datasource() == Database ? line : g_defaultText;
    // One line of a label holds far fewer characters; a longer text (a
    // damaged label, a runaway data column) shows its beginning, while the
    // element keeps and saves the whole text.
    line.truncate(m_shownCharacters);
    return line;
}

QSizeF TextItem::sizeIn(const QFont &font, const QString &text)
{
    // The height depends on the size alone, never on the characters.
    return QSizeF(QFontMetricsF(font).horizontalAdvance(text), UnitConversion::ptToPx(font.pointSizeF()));
}

QSizeF TextItem::textSize(const QString &text)
{
    // Measured as far as it is drawn.
    return sizeIn(elementFont(fontsize()), text.left(m_shownCharacters));
}

QSizeF TextItem::minimumSize()
{
    QString line = text().join(QString());
    line.truncate(m_shownCharacters);
    if (line.isEmpty())
        line = g_defaultText;
    return sizeIn(elementFont(g_minFontSize), line);
}

bool TextItem::widthFollowsText()
{
    return m_widthFollowsText;
}

TextItem::Composition TextItem::compose(const QFont &font, const QString &line, int alignment)
{
    Composition composition;
    const QSizeF size = sizeIn(font, line);
    composition.box = size;
    // Outlines rather than text: they carry letter spacing, underline and
    // strike-out exactly as measured, and stretch with the element.
    Qt::Alignment horizontal;
    switch (alignment) {
    case 0: horizontal = Qt::AlignLeft; break;
    case 1: horizontal = Qt::AlignHCenter; break;
    case 2: horizontal = Qt::AlignRight; break;
    default: break;
    }
    if (horizontal) {
        const QFontMetricsF metrics(font);
        const double advance = metrics.horizontalAdvance(line);
        double x = 0;
        if (horizontal == Qt::AlignHCenter)
            x = (size.width() - advance) / 2;
        else if (horizontal == Qt::AlignRight)
            x = size.width() - advance;
        const double baseline = (size.height() - metrics.height()) / 2 + metrics.ascent();
        if (size.height() > 0) {
            composition.overflowTop = qMax(0.0, metrics.ascent() - baseline) / size.height();
            composition.overflowBottom = qMax(0.0, baseline + metrics.descent() - size.height()) / size.height();
        }
        composition.outline.addText(QPointF(x, baseline), font, line);
    }
    if (line.size() > kOneFillCharacters)
        composition.parts = outlineParts(composition.outline);
    return composition;
}

void TextItem::prepareText(const QStringList &text) const
{
    compositions().ahead({elementFont(fontsize()), shownLine(text), alignment()});
}

void TextItem::refreshContent()
{
    if (m_applyingRecord)
        return;
    const QString line = shownLine();
    const Composition composition = compositions().take({elementFont(fontsize()), line, alignment()});
    m_outline = composition.outline;
    m_outlineParts = composition.parts;
    // Nothing to show still fills a white-on-black element's background.
    m_outlineBox = line.isEmpty() ? itemRect().size() : composition.box;
    m_ink = m_blackground ? QColor(Qt::white) : QColor(Qt::black);
    if (composition.overflowTop != m_overflowTop || composition.overflowBottom != m_overflowBottom) {
        prepareGeometryChange();
        m_overflowTop = composition.overflowTop;
        m_overflowBottom = composition.overflowBottom;
    }
    update();
}

QRectF TextItem::boundingRect() const
{
    const QRectF rect = itemRect();
    const QRectF glyphs = rect.adjusted(0, -m_overflowTop * rect.height(), 0,
                                        m_overflowBottom * rect.height());
    return BaseItem::boundingRect().united(glyphs);
}

void TextItem::paintContent(QPainter *painter)
{
    if (!(m_outlineBox.width() > 0) || !(m_outlineBox.height() > 0))
        return;
    const QRectF target = itemRect();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(target.topLeft());
    painter->scale(target.width() / m_outlineBox.width(), target.height() / m_outlineBox.height());
    const QRectF box(QPointF(0, 0), m_outlineBox);
    if (m_blackground)
        painter->fillRect(box, Qt::black);
    if (m_outlineParts.isEmpty()) {
        painter->fillPath(m_outline, m_ink);
    } else {
        for (const QPainterPath &part : qAsConst(m_outlineParts))
            painter->fillPath(part, m_ink);
    }
    painter->restore();
}

QList<const char *> TextItem::attributeNames()
{
    return m_attributeNames;
}

void TextItem::setFontletterspacing(double fontletterspacing)
{
    if (m_fontletterspacing == fontletterspacing)
        return;
    m_fontletterspacing = fontletterspacing;
    emit fontletterspacingChanged(fontletterspacing);
    refreshContent();
}

void TextItem::setLinespacing(double linespacing)
{
    if (m_linespacing == linespacing)
        return;
    m_linespacing = linespacing;
    emit linespacingChanged(linespacing);
    refreshContent();
}

void TextItem::setBlackground(bool blackground)
{
    if (m_blackground == blackground)
        return;
    m_blackground = blackground;
    emit blackgroundChanged(blackground);
    refreshContent();
}

void TextItem::setHormirror(bool hormirror)
{
    if (m_hormirror == hormirror)
        return;
    m_hormirror = hormirror;
    emit hormirrorChanged(hormirror);
    applyMirror();
}

void TextItem::applyMirror()
{
    // Made anew from the present rectangle rather than composed with the
    // transform before: a flip composed about an older centre line would
    // leave the text beside its rectangle, by as much as the width changed
    // in between, and a label read back from its file would show it elsewhere.
    QTransform flip;
    if (m_hormirror) {
        const double centre = itemRect().center().x();
        flip.translate(centre, 0);
        flip.scale(-1, 1);
        flip.translate(-centre, 0);
    }
    setTransform(flip);
}

void TextItem::setEllipse(bool ellipse)
{
    if (m_ellipse == ellipse)
        return;
    m_ellipse = ellipse;
    emit ellipseChanged(ellipse);
}

void TextItem::setStartposition(double startposition)
{
    if (m_startposition == startposition)
        return;
    m_startposition = startposition;
    emit startpositionChanged(startposition);
}

void TextItem::setTextlength(double textlength)
{
    if (m_textlength == textlength)
        return;
    m_textlength = textlength;
    emit textlengthChanged(textlength);
}
