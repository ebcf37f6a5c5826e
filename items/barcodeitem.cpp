#include "items/barcodeitem.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QVariantMap>
#include <cmath>

#include "document/creationrecords.h"
#include "items/barcodetypemanager.h"
#include "items/constants.h"
#include "items/elementsupport.h"
#include "items/itemattributes.h"
#include "items/picturereader.h"
#include "items/unitconversion.h"
#include "items/zintencoder.h"
#include "web/loadbarcodejs.h"

namespace {
enum Symbology : int {
    Ean13 = 13, UpcA = 34, UpcE = 37, Itf14 = 89, Ean8 = 60000
};

bool containsIdeograph(const QString &text)
{
    static const QRegularExpression ideograph(ValidatorPatterns::cjk);
    return text.contains(ideograph);
}

QString sampleContent(int symbology)
{
    return BarcodeTypeManager::instance()->sampleText(symbology).join(QString());
}

int textFlags(int alignment)
{
    switch (alignment) {
    case 0: return Qt::AlignLeft | Qt::AlignVCenter;
    case 1: return Qt::AlignHCenter | Qt::AlignVCenter;
    case 2: return Qt::AlignRight | Qt::AlignVCenter;
    case 3: return Qt::AlignJustify | Qt::AlignVCenter;
    default: return 0;
    }
}
}

BarcodeItem::BarcodeItem(QGraphicsItem *parent)
    : BaseTextBarcode(parent)
{
}

bool BarcodeItem::drawnByPage(int symbology)
{
    return !pageFormat(symbology).isEmpty();
}

QString BarcodeItem::pageFormat(int symbology)
{
    switch (symbology) {
    case Ean13: return QStringLiteral("EAN13");
    case Ean8: return QStringLiteral("EAN8");
    case UpcA: return QStringLiteral("UPC");
    case UpcE: return QStringLiteral("UPCE");
    default: return QString();
    }
}

int BarcodeItem::encodingFillWidth(int symbology)
{
    // The encoders add the check digit themselves, so the content holds one
    // digit less than the printed code.
    switch (symbology) {
    case Ean13: return 12;
    case Ean8: return 7;
    case UpcA: return 11;
    case UpcE: return 6;
    case Itf14: return 13;
    default: return 0;
    }
}

int BarcodeItem::minimumFillWidth(int symbology)
{
    // The printed digits, check digit included.
    const int width = encodingFillWidth(symbology);
    return width > 0 ? width + 1 : 0;
}

QString BarcodeItem::zeroFilled(const QString &text, int width)
{
    if (width <= 0)
        return text;
    return text.rightJustified(width, QLatin1Char('0'), true);
}

void BarcodeItem::setTextposition(int textposition)
{
    if (m_textposition == textposition)
        return;
    m_textposition = textposition;
    emit textpositionChanged(textposition);
    update();
}

void BarcodeItem::setBarcodetype(int barcodetype)
{
    if (m_barcodetype == barcodetype)
        return;
    m_barcodetype = barcodetype;
    emit barcodetypeChanged(barcodetype);
    refreshContent();
}

double BarcodeItem::zoomedFontSize() const
{
    return ItemAttributes::zoomOf(this) * fontsize();
}

QFont BarcodeItem::elementFont() const
{
    return styledFont(zoomedFontSize());
}

void BarcodeItem::refreshContent()
{
    // A record is applied field by field; encoding after each field would
    // judge the text against the symbology that has not been set yet.
    if (m_applyingRecord)
        return;

    QString content = oneLine(text());
    // zint takes the bytes of an ideograph as data and the page rejects it,
    // so such a text shows the sample while the element keeps its own text.
    if (containsIdeograph(content))
        content = sampleContent(m_barcodetype);
    m_encodedText = content;
    const QString filled = zeroFilled(content, encodingFillWidth(m_barcodetype));

    if (drawnByPage(m_barcodetype)) {
        refreshFromPage(filled);
        return;
    }
    if (refreshFromZint(filled))
        return;

    // The symbology rejects the text: the element takes the sample instead,
    // once; a sample that fails as well leaves the element without bars.
    const QStringList sample = BarcodeTypeManager::instance()->sampleText(m_barcodetype);
    if (m_fallingBack || sample.isEmpty() || sample == text())
        return;
    m_fallingBack = true;
    setText(sample);
    m_fallingBack = false;
}

void BarcodeItem::prepareText(const QStringList &text) const
{
    // As refreshContent encodes it; the page's symbologies and texts that
    // fall back to the sample are left to it.
    const QString content = oneLine(text);
    if (drawnByPage(m_barcodetype) || containsIdeograph(content))
        return;
    ZintEncoder::encodeAhead(m_barcodetype, zeroFilled(content, encodingFillWidth(m_barcodetype)), false);
}

void BarcodeItem::refreshFromPage(const QString &filled)
{
    const double m = zoomedFontSize();
    // A bar narrower than one pixel would vanish from the page's drawing;
    // a bar height below a pixel would make the canvas empty.
    const QVariantMap options{
        {QStringLiteral("format"), pageFormat(m_barcodetype)},
        {QStringLiteral("width"), qMax(1, static_cast<int>(m / 10))},
        {QStringLiteral("height"), qMax(1.0, h() - m)},
        {QStringLiteral("font"), fontfamily()},
        {QStringLiteral("textMargin"), 0},
        {QStringLiteral("fontSize"), static_cast<int>(m)},
        {QStringLiteral("background"), QStringLiteral("rgba(255, 255, 255, 0)")},
        {QStringLiteral("margin"), 0},
    };
    // The page draws the same picture for the same options and text, so a
    // picture it already gave for them is kept without asking it again.
    if (!m_picture.isNull() && options == m_pageOptions && filled == m_pageText)
        return;
    LoadBarcodeJS::instance()->setOptions(options);
    const QImage drawn = createBarcode(filled);
    // No answer (page still loading, script failure) keeps the last picture,
    // and the page is asked again at the next paint; only a new picture may
    // schedule another paint.
    if (drawn.isNull())
        return;
    m_pageOptions = options;
    m_pageText = filled;
    if (drawn == m_picture)
        return;
    m_picture = drawn;
    update();
}

bool BarcodeItem::refreshFromZint(const QString &filled)
{
    const ZintEncoder::Result result = ZintEncoder::encode(m_barcodetype, filled, false);
    m_humanReadableText = result.humanReadable;
    // Counts toward the pictures of a label being read, as a 2-D code does.
    m_picture = PictureReader::charged(result.picture);
    // The picture is no longer the page's.
    m_pageOptions.clear();
    m_pageText.clear();
    update();
    return result.ok;
}

QImage BarcodeItem::createBarcode(const QString &text)
{
    const QVariant answer = LoadBarcodeJS::instance()->renderBarcode(text);
    if (answer.type() != QVariant::String)
        return QImage();
    const QString dataUrl = answer.toString();
    if (!dataUrl.contains(QLatin1Char(',')))
        return QImage();
    const QByteArray bytes = QByteArray::fromBase64(dataUrl.section(QLatin1Char(','), 1, 1).toLatin1());
    return QImage::fromData(bytes);
}

void BarcodeItem::paintContent(QPainter *painter)
{
    const QRectF r = itemRect();
    painter->save();
    // Bars scaled with smoothing would turn grey at their edges.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (drawnByPage(m_barcodetype)) {
        if (!m_picture.isNull())
            painter->drawImage(r, m_picture);
        painter->restore();
        // The page may answer only after the element was first drawn;
        // drawing asks it again until it has.
        refreshContent();
        return;
    }

    const QFont font = elementFont();
    const double l = qMin(UnitConversion::ptToPx(font.pointSizeF()), r.height());
    QRectF pictureBox;
    QRectF textBox;
    switch (m_textposition) {
    case Below:
        pictureBox = QRectF(r.x(), r.y(), r.width(), r.height() - l);
        textBox = QRectF(r.x(), r.y() + r.height() - l, r.width(), l);
        break;
    case Above:
        textBox = QRectF(r.x(), r.y(), r.width(), l);
        pictureBox = QRectF(r.x(), r.y() + l, r.width(), r.height() - l);
        break;
    case NoText:
        pictureBox = r;
        break;
    default:
        break;
    }
    if (!m_picture.isNull() && !pictureBox.isEmpty())
        painter->drawImage(pictureBox, m_picture);

    const int flags = textFlags(alignment());
    if (flags != 0 && !textBox.isEmpty()) {
        // ITF-14's printed digits carry the check digit only zint knows.
        const QString shown = m_barcodetype == Itf14 ? m_humanReadableText : m_encodedText;
        painter->setFont(font);
        painter->setPen(Qt::black);
        painter->drawText(textBox, flags, shown);
    }
    painter->restore();
}

QList<const char *> BarcodeItem::attributeNames()
{
    return m_attributeNames;
}

QSizeF BarcodeItem::minimumSize()
{
    const QString shown = zeroFilled(text().join(QString()), minimumFillWidth(m_barcodetype));
    const QFont font = elementFont();
    const double width = QFontMetricsF(font).horizontalAdvance(shown);
    // Font and margin both at this element's own zoom, so a barcode in a
    // background tab keeps its size while another tab is zoomed.
    const double margin = ItemAttributes::toPixels(this, 1.0);
    const double height = m_textposition == NoText ? margin : UnitConversion::ptToPx(font.pointSizeF()) + margin;
    return QSizeF(width, height);
}

bool BarcodeItem::widthFollowsText()
{
    return false;
}

void BarcodeItem::applyItemParams(const BarcodeItemParams &params)
{
    requestDataTable(params.itemtype);

    m_applyingRecord = true;
    setText(params.text);
    setFontsize(params.fontsize);
    // Before the size: without human-readable text the element may be lower
    // than with it, and the record's height must survive.
    setTextposition(params.textposition);
    applyRecordHead(this, params);
    setFontfamily(params.fontfamily);
    setFontbold(params.fontbold);
    setFontitalic(params.fontitalic);
    setFontunderline(params.fontunderline);
    setFontstrikeout(params.fontstrikeout);
    setCurrentdata(params.currentdata);
    setDatasource(params.datasource);
    setBarcodetype(params.barcodetype);
    setAlignment(params.alignment);
    applyCodeOptions(params);
    applySeriesAndDateTime(params);

    m_attributeNames = ItemAttributes::names(params.itemtype);

    showStoredDateTime(params.text);

    connectContentSlots();
    m_applyingRecord = false;
    refreshContent();
}
