/*
 * Keeps an element's text list and font settings, and resizes the element when they change. The
 * setters share one shape: return on an equal value, store, emit, and for the text and font also
 * call refreshContent(). setText() and setFontsize() then adjust the element's size, by different
 * rules for itemtype() Text and Barcode. Once connectContentSlots() has run, textChanged also
 * reaches textChangedSlot(), which copies the text into the list of the current data source.
 */
#include "items/basetextbarcode.h"

#include <QString>

namespace {
// The symbologies the barcode page draws (EAN-13, UPC-A, UPC-E, EAN-8) and
// ITF-14: their width comes from their own drawing, not from the encoder's
// minimum.
bool isOwnWidthSymbology(int symbology)
{
    switch (symbology) {
    case 13: case 34: case 37: case 89: case 60000:
        return true;
    default:
        return false;
    }
}
}

BaseTextBarcode::BaseTextBarcode(QGraphicsItem *parent)
    : BaseDateTime(parent)
{
}

QFont BaseTextBarcode::styledFont(double points) const
{
    QFont font(m_fontfamily);
    // QFont refuses a point size of zero or less with a warning, so the call is skipped.
    if (points > 0)
        font.setPointSizeF(points);
    font.setWeight(m_fontbold ? QFont::Bold : QFont::Normal);
    font.setItalic(m_fontitalic);
    font.setUnderline(m_fontunderline);
    font.setStrikeOut(m_fontstrikeout);
    return font;
}

QStringList BaseTextBarcode::shownText() const
{
    return m_text;
}

void BaseTextBarcode::showText(const QStringList &text)
{
    setText(text);
}

bool BaseTextBarcode::barcodeKeepsWidth() const
{
    // An element without a barcodetype property yields an invalid QVariant, which toInt() turns
    // into 0; that is not in the list, so the answer is false.
    return isOwnWidthSymbology(property("barcodetype").toInt());
}

QString BaseTextBarcode::oneLine(const QStringList &text)
{
    // The parts are joined with nothing between them, so "AB\n" and "12" become "AB12"; only \n is
    // dropped, other white space stays.
    return text.join(QString()).remove(QLatin1Char('\n'));
}

void BaseTextBarcode::prepareText(const QStringList &) const
{
}

void BaseTextBarcode::setText(const QStringList &text)
{
    if (m_text == text)
        return;
    // Taken before the overwrite, because the stretch is worked out from the width of the old
    // text.
    const QStringList old = m_text;
    m_text = text;
    emit textChanged(text);
    refreshContent();

    if (itemtype() == Text) {
        // The element keeps its stretch: its width changes in proportion to
        // the width of its text.
        const double oldWidth = textSize(old.join(QString())).width();
        const double newWidth = textSize(text.join(QString())).width();
        // The negated test also sends a NaN width down the empty branch.
        if (!(newWidth > 0)) {
            // An empty text (a blank cell of a column) has no width to keep
            // the stretch by: scaled to it, the element would shrink to its
            // smallest size and squeeze every later record into it. It keeps
            // its size, and the next text takes the stretch back.
            if (oldWidth > 0)
                m_blankStretch = w() / oldWidth;
        } else if (oldWidth > 0) {
            // A 120 wide element whose text grows from 60 to 90 becomes 120 * 90 / 60 = 180 wide.
            setW(w() * newWidth / oldWidth);
        } else if (m_blankStretch > 0) {
            // Uses the stretch saved when the text went blank: 120 over 60 gave 2.0, so a next
            // text 90 wide makes the element 180 wide.
            setW(newWidth * m_blankStretch);
        } else if (widthFollowsText()) {
            setW(newWidth);
        }
        // Cleared only by a text that has a width; going from one blank text to another leaves the
        // saved stretch in place.
        if (newWidth > 0)
            m_blankStretch = 0.0;
    } else if (itemtype() == Barcode && !barcodeKeepsWidth()) {
        // Only growth is handled: a code that needs less room leaves the width as it is.
        const double minimumWidth = minimumSize().width();
        if (minimumWidth > w())
            setW(minimumWidth);
    }
}

void BaseTextBarcode::setFontfamily(const QString &fontfamily)
{
    if (m_fontfamily == fontfamily)
        return;
    m_fontfamily = fontfamily;
    emit fontfamilyChanged(fontfamily);
    refreshContent();
}

void BaseTextBarcode::setFontsize(double fontsize)
{
    if (m_fontsize == fontsize)
        return;
    m_fontsize = fontsize;
    emit fontsizeChanged(fontsize);
    refreshContent();

    if (itemtype() == Text) {
        // The text's height follows the size; the width keeps the element's
        // aspect ratio.
        const double height = textSize(m_text.join(QString())).height();
        // The width is set first, since the formula needs the old h(): at 80 by 20, a new text
        // height of 30 gives 30 * 80 / 20 = 120, and then the height becomes 30. With a height of
        // zero there is no ratio to keep, so the width is left alone.
        if (h() > 0)
            setW(height * w() / h());
        setH(height);
    } else if (itemtype() == Barcode) {
        const QSizeF minimum = minimumSize();
        if (minimum.width() > w())
            setW(minimum.width());
        if (minimum.height() > h())
            setH(minimum.height());
    }
}

void BaseTextBarcode::setFontbold(bool fontbold)
{
    if (m_fontbold == fontbold)
        return;
    m_fontbold = fontbold;
    emit fontboldChanged(fontbold);
    refreshContent();
}

void BaseTextBarcode::setFontitalic(bool fontitalic)
{
    if (m_fontitalic == fontitalic)
        return;
    m_fontitalic = fontitalic;
    emit fontitalicChanged(fontitalic);
    refreshContent();
}

void BaseTextBarcode::setFontunderline(bool fontunderline)
{
    if (m_fontunderline == fontunderline)
        return;
    m_fontunderline = fontunderline;
    emit fontunderlineChanged(fontunderline);
    refreshContent();
}

void BaseTextBarcode::setFontstrikeout(bool fontstrikeout)
{
    if (m_fontstrikeout == fontstrikeout)
        return;
    m_fontstrikeout = fontstrikeout;
    emit fontstrikeoutChanged(fontstrikeout);
    refreshContent();
}

// Stores and emits without refreshContent(), as do the setters after it down to setAddtype().
void BaseTextBarcode::setAlignment(int alignment)
{
    if (m_alignment == alignment)
        return;
    m_alignment = alignment;
    emit alignmentChanged(alignment);
}

void BaseTextBarcode::setUcc(bool ucc)
{
    if (m_ucc == ucc)
        return;
    m_ucc = ucc;
    emit uccChanged(ucc);
}

void BaseTextBarcode::setCharacterset(int characterset)
{
    if (m_characterset == characterset)
        return;
    m_characterset = characterset;
    emit charactersetChanged(characterset);
}

void BaseTextBarcode::setMaskcontent(const QString &maskcontent)
{
    if (m_maskcontent == maskcontent)
        return;
    m_maskcontent = maskcontent;
    emit maskcontentChanged(maskcontent);
}

void BaseTextBarcode::setMaskcharacter(const QString &maskcharacter)
{
    if (m_maskcharacter == maskcharacter)
        return;
    m_maskcharacter = maskcharacter;
    emit maskcharacterChanged(maskcharacter);
}

void BaseTextBarcode::setAddbarcode(bool addbarcode)
{
    if (m_addbarcode == addbarcode)
        return;
    m_addbarcode = addbarcode;
    emit addbarcodeChanged(addbarcode);
}

void BaseTextBarcode::setHidelanding(bool hidelanding)
{
    if (m_hidelanding == hidelanding)
        return;
    m_hidelanding = hidelanding;
    emit hidelandingChanged(hidelanding);
}

void BaseTextBarcode::setAddtype(int addtype)
{
    if (m_addtype == addtype)
        return;
    m_addtype = addtype;
    emit addtypeChanged(addtype);
}

void BaseTextBarcode::textChangedSlot(const QStringList &text)
{
    // A null result means there is no list to keep the text in for this source; otherwise the list
    // is overwritten in place.
    QStringList *list = sourceTextList(datasource());
    if (!list)
        return;
    *list = text;
    if (datasource() == Database)
        refreshPanelRow(QStringLiteral("text"));
    else if (datasource() == Serial)
        refreshPanelRow(QStringLiteral("preview"));
}

void BaseTextBarcode::connectContentSlots()
{
    // String-based connections are matched at run time, so a renamed signal or slot still compiles
    // and only logs a warning. A second call would connect everything again and run each slot
    // twice per change.
    connect(this, SIGNAL(datasourceChanged(int)), this, SLOT(dataSourceChangedSlot(int)));
    connect(this, SIGNAL(textChanged(QStringList)), this, SLOT(textChangedSlot(QStringList)));
    connect(this, SIGNAL(dateformatChanged(int)), this, SLOT(dateFormatChangedSlot(int)));
    connect(this, SIGNAL(yearChanged(int)), this, SLOT(yearChangedSlot(int)));
    connect(this, SIGNAL(monthChanged(int)), this, SLOT(monthChangedSlot(int)));
    connect(this, SIGNAL(dayChanged(int)), this, SLOT(dayChangedSlot(int)));
    connect(this, SIGNAL(timeformatChanged(int)), this, SLOT(timeformatChangedSlot(int)));
    connect(this, SIGNAL(hourChanged(int)), this, SLOT(hourChangedSlot(int)));
    connect(this, SIGNAL(minuteChanged(int)), this, SLOT(minuteChangedSlot(int)));
    connect(this, SIGNAL(secondChanged(int)), this, SLOT(secondChangedSlot(int)));
}
