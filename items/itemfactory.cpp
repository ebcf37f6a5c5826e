/*
 * Makes a new element at a mouse position and completes it in a second step. createItemAt has
 * createElement build the element from the factory's record and keeps it as the pending one;
 * finishItem gives it its default size, lets the subclass react, corrects it for a turned paper
 * and pushes the undo command. The subclasses fill the record and choose the size for their
 * element type. The record belongs to the factory and is reused from one element to the next, so
 * position, size and stacking value are reset each time.
 */
#include "items/itemfactory.h"

#include <QGraphicsSceneMouseEvent>
#include <QUndoStack>

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "canvas/undocommands.h"
#include "items/barcodeitem.h"
#include "items/barcodetypemanager.h"
#include "items/constants.h"
#include "items/ellipseitem.h"
#include "items/fonticonitem.h"
#include "items/imageitem.h"
#include "items/lineitem.h"
#include "items/qrcodeitem.h"
#include "items/rectitem.h"
#include "items/richtextitem.h"
#include "items/textitem.h"
#include "items/triangleitem.h"

namespace {
constexpr int kPdf417 = 55;

// The plain overload for TextItem below wins over this template when both fit. Both must stay
// above createElement, whose lookup finds only the names in this unnamed namespace that are
// declared before it.
template <class Element, class Record>
void applyRecord(Element *item, const Record &record)
{
    item->applyItemParams(record);
}

// A text made with the mouse takes the width of its first text.
void applyRecord(TextItem *item, const TextItemParams &record)
{
    item->applyItemParams(record, true);
}

// A fifth of the label's width in both directions.
QSizeF fifthOfWidth(const QSizeF &label)
{
    return QSizeF(label.width() / 5, label.width() / 5);
}

// Keeps the label's proportions: a 100 by 50 label gives 20 by 10, where fifthOfWidth gives 20 by
// 20.
QSizeF fifthOfLabel(const QSizeF &label)
{
    return label / 5;
}
}

// ---- ElementFactory -----------------------------------------------------------

ElementFactory::ElementFactory(PaperItem *paper)
    : m_paper(paper)
{
}

void ElementFactory::createItemAt(QGraphicsSceneMouseEvent *event)
{
    // An element still pending from an earlier press is completed first; otherwise it would keep
    // its provisional size and get no undo entry.
    if (m_item)
        finishItem(event);
    if (!m_paper)
        return;
    const QPointF corner = m_paper->boundingRect().topLeft();
    const QPointF at = event->scenePos() - corner;
    // Counted before the new element becomes a child of the paper: with three children it gets 4,
    // which puts it above siblings numbered 1 to 3.
    const int zValue = m_paper->childItems().size() + 1;
    m_item = createElement(at.x(), at.y(), zValue);
    if (correctsAtPress())
        correctForTurnedPaper(m_item);
}

void ElementFactory::finishItem(QGraphicsSceneMouseEvent *)
{
    if (!m_item)
        return;
    // The pending pointer is cleared before any other work, so a second call finds nothing to
    // finish.
    BaseItem *item = m_item;
    m_item = nullptr;

    const QSizeF size = defaultSize(item, m_paper->boundingRect().size());
    item->setW(size.width());
    item->setH(size.height());
    sized(item);
    // The correction shifts by the element's width and height, so it has to wait until the default
    // size is set, unless it was already made at the press.
    if (!correctsAtPress())
        correctForTurnedPaper(item);

    // QUndoStack::push runs the command's redo at once, so size and position must be final by now.
    // Without a current scene the element stays on the paper but gets no undo entry.
    if (g_currentScene) {
        g_currentScene->undoStack()->push(
            new CreatePasteItemUndoCommand({item}, {int(item->zValue())}));
    }
}

void ElementFactory::sized(BaseItem *)
{
}

bool ElementFactory::correctsAtPress() const
{
    return false;
}

void ElementFactory::correctForTurnedPaper(BaseItem *item) const
{
    const int rotate = m_paper->rotate();
    if (rotate == 0)
        return;
    // Cancels the paper's turn so that the element appears upright. At 90 degrees an element 40
    // wide and 20 high is turned to 270 and moved by (-10, -30).
    item->setRotationAroundOrigin(360 - rotate);
    const double w = item->w();
    const double h = item->h();
    item->setPos(item->pos() + QPointF((h - w) / 2, -(w + h) / 2));
}

// ---- RecordItemFactory ----------------------------------------------------------

template <class Element, class Record>
BaseItem *RecordItemFactory<Element, Record>::createElement(double l, double t, int zValue)
{
    m_record.l = l;
    m_record.t = t;
    m_record.w = 0;
    m_record.h = 0;
    m_record.zvalue = zValue;
    // The record is prepared before the element exists, while measure needs the element itself to
    // find a size; both must run before the record is applied.
    prepareRecord(m_record);
    auto *item = new Element(paper());
    measure(item, m_record);
    // The element gets a copy: later presses change the factory's record only.
    applyRecord(item, Record(m_record));
    return item;
}

// createElement is defined in this source file, so each pair of element and record is instantiated
// here for other files to link against. A new element type needs its own line.
template class RecordItemFactory<LineItem, LineItemParams>;
template class RecordItemFactory<RectItem, RectItemParams>;
template class RecordItemFactory<EllipseItem, EllipseItemParams>;
template class RecordItemFactory<TriangleItem, TriangleItemParams>;
template class RecordItemFactory<TextItem, TextItemParams>;
template class RecordItemFactory<ImageItem, ImageItemParams>;
template class RecordItemFactory<BarcodeItem, BarcodeItemParams>;
template class RecordItemFactory<QRCodeItem, QRCodeItemParams>;
template class RecordItemFactory<RichTextItem, RichTextItemParams>;
template class RecordItemFactory<FontIconItem, FontIconItemParams>;

// ---- lines and shapes ---------------------------------------------------------------

LineItemFactory::LineItemFactory(PaperItem *paper)
    : RecordItemFactory(paper, LineItemParams())
{
}

// A line is horizontal at first, so its height is zero.
QSizeF LineItemFactory::defaultSize(BaseItem *, const QSizeF &label) const
{
    return QSizeF(label.width() / 5, 0);
}

RectItemFactory::RectItemFactory(PaperItem *paper)
    : RecordItemFactory(paper, RectItemParams())
{
}

QSizeF RectItemFactory::defaultSize(BaseItem *, const QSizeF &label) const
{
    return fifthOfLabel(label);
}

EllipseItemFactory::EllipseItemFactory(PaperItem *paper)
    : RecordItemFactory(paper, EllipseItemParams())
{
}

QSizeF EllipseItemFactory::defaultSize(BaseItem *, const QSizeF &label) const
{
    return fifthOfLabel(label);
}

TriangleItemFactory::TriangleItemFactory(PaperItem *paper)
    : RecordItemFactory(paper, TriangleItemParams())
{
}

QSizeF TriangleItemFactory::defaultSize(BaseItem *, const QSizeF &label) const
{
    return fifthOfLabel(label);
}

// ---- text -------------------------------------------------------------------------

TextItemFactory::TextItemFactory(PaperItem *paper)
    : RecordItemFactory(paper, TextItemParams())
{
}

// Replaces the zero size in the record with the size of the default text, so a text has its real
// extent from the press on.
void TextItemFactory::measure(TextItem *item, TextItemParams &record)
{
    const QSizeF size = item->textSize(g_defaultText);
    record.w = size.width();
    record.h = size.height();
}

QSizeF TextItemFactory::defaultSize(BaseItem *item, const QSizeF &) const
{
    return item->textSize(g_defaultText);
}

// Possible because measure has already sized the text. For a type whose size is still zero at the
// press, the shift would come out as zero.
bool TextItemFactory::correctsAtPress() const
{
    return true;
}

// ---- picture ------------------------------------------------------------------------

ImageItemFactory::ImageItemFactory(PaperItem *paper)
    : RecordItemFactory(paper, ImageItemParams())
{
}

// Reads and encodes the file on each press, without the per-path cache. applyItemParams sets this
// text after the path, so it replaces the one the path produced.
void ImageItemFactory::prepareRecord(ImageItemParams &record)
{
    // An unreadable file gives empty base64; the element is made all the same.
    record.base64 = ImageItem::encodeImageFile(record.image);
}

// The frame follows the label's proportions, not the picture's.
QSizeF ImageItemFactory::defaultSize(BaseItem *, const QSizeF &label) const
{
    return fifthOfLabel(label);
}

// ---- codes ----------------------------------------------------------------------------

BarcodeItemFactory::BarcodeItemFactory(PaperItem *paper)
    : RecordItemFactory(paper, BarcodeItemParams())
{
}

// The symbology is read at each press, so a changed choice applies to the next element, and the
// sample text is fetched for that same symbology.
void BarcodeItemFactory::prepareRecord(BarcodeItemParams &record)
{
    record.barcodetype = g_barcodeType;
    record.text = BarcodeTypeManager::instance()->sampleText(g_barcodeType);
}

QSizeF BarcodeItemFactory::defaultSize(BaseItem *item, const QSizeF &) const
{
    return item->minimumSize();
}

// Called after width and height are set, so the refresh works with the final size.
void BarcodeItemFactory::sized(BaseItem *item)
{
    item->refreshContent();
}

QRCodeItemFactory::QRCodeItemFactory(PaperItem *paper)
    : RecordItemFactory(paper, QRCodeItemParams())
{
}

void QRCodeItemFactory::prepareRecord(QRCodeItemParams &record)
{
    // The record calls this field barcodetype although the element's property key is qrcodetype.
    record.barcodetype = g_qrcodeType;
    record.text = BarcodeTypeManager::instance()->sampleText(g_qrcodeType);
}

QSizeF QRCodeItemFactory::defaultSize(BaseItem *, const QSizeF &label) const
{
    // On a label 100 wide this gives 20 by 20, or 20 by 4 for kPdf417. m_record still describes
    // the element being finished, because createItemAt completes a pending element before it
    // overwrites the record.
    const double side = label.width() / 5;
    return QSizeF(side, m_record.barcodetype == kPdf417 ? label.width() / 25 : side);
}

// ---- rich text and font icon -------------------------------------------------------------

RichTextItemFactory::RichTextItemFactory(PaperItem *paper)
    : RecordItemFactory(paper, RichTextItemParams())
{
}

QSizeF RichTextItemFactory::defaultSize(BaseItem *, const QSizeF &label) const
{
    // A 100 by 50 label gives a 40 by 15 frame.
    return QSizeF(label.width() * 2 / 5, label.height() * 3 / 10);
}

FontIconItemFactory::FontIconItemFactory(PaperItem *paper)
    : RecordItemFactory(paper, FontIconItemParams())
{
}

void FontIconItemFactory::prepareRecord(FontIconItemParams &record)
{
    record.fonticon = g_fontIconData;
}

QSizeF FontIconItemFactory::defaultSize(BaseItem *, const QSizeF &label) const
{
    return fifthOfWidth(label);
}
