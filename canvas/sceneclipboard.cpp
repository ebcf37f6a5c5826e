// Copy, cut, paste and delete of design elements. The clipboard carries the
// elements as a complete label document, so a paste into another document or
// another running copy of the program rebuilds them exactly as a file would.

#include "canvas/graphicsscene.h"

#include "canvas/paperitem.h"
#include "canvas/stacking.h"
#include "canvas/undocommands.h"
#include "document/creationrecords.h"
#include "document/iomanager.h"
#include "items/barcodeitem.h"
#include "items/documentbudget.h"
#include "items/ellipseitem.h"
#include "items/fonticonitem.h"
#include "items/imageitem.h"
#include "items/lineitem.h"
#include "items/qrcodeitem.h"
#include "items/rectitem.h"
#include "items/richtextitem.h"
#include "items/textitem.h"
#include "items/triangleitem.h"

#include <QApplication>
#include <QClipboard>
#include <QDomDocument>
#include <QMimeData>
#include <algorithm>

namespace {

const QString kItemDataMime = QStringLiteral("application/itemData");

// Successive pastes of one copy fan out by this many scene pixels each way.
constexpr double kPasteStep = 5.0;

BaseItem *asElement(QGraphicsItem *item)
{
    return item ? qobject_cast<BaseItem *>(item->toGraphicsObject()) : nullptr;
}

template<typename Record>
void placeRecord(Record &record, const QPointF &offset, int zValue)
{
    record.l += offset.x();
    record.t += offset.y();
    record.zvalue = zValue;
}

template<typename Item, typename Record>
BaseItem *pasted(PaperItem *paper, Record record, const QPointF &offset, int zValue)
{
    auto *element = new Item(paper);
    placeRecord(record, offset, zValue);
    element->applyItemParams(record);
    return element;
}

}

QList<QGraphicsItem *> GraphicsScene::selectedItemsByStacking() const
{
    QList<QGraphicsItem *> items;
    for (QGraphicsItem *item : selectedItems()) {
        if (asElement(item))
            items.append(item);
    }
    std::sort(items.begin(), items.end(), [](const QGraphicsItem *a, const QGraphicsItem *b) {
        return a->zValue() < b->zValue();
    });
    return items;
}

void GraphicsScene::putOnClipboard(const QList<QGraphicsItem *> &items)
{
    // Writing the document renders the label's preview picture, which
    // deselects every element of the document.
    auto *data = new QMimeData;
    data->setData(kItemDataMime, IOManager::instance()->itemsToXmlData(items));
    QApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

void GraphicsScene::copySelectedItems()
{
    const QList<QGraphicsItem *> items = selectedItemsByStacking();
    if (items.isEmpty())
        return;
    putOnClipboard(items);
    setPasteOffset(QPointF(kPasteStep, kPasteStep));
}

void GraphicsScene::takeOutItems(const QList<QGraphicsItem *> &items)
{
    QList<BaseItem *> elements;
    QList<int> zValues;
    const auto takeOff = [&] {
        for (QGraphicsItem *item : items) {
            BaseItem *element = asElement(item);
            elements.append(element);
            zValues.append(int(element->zValue()));
            Stacking::takeOff(element);
        }
    };
    if (items.isEmpty())
        takeOff();
    else
        changeSelectionAtOnce(takeOff);
    Stacking::renumberChildren(m_paperItem);
    m_undoStack->push(new CutDeleteItemUndoCommand(elements, zValues));
}

void GraphicsScene::cutSelectedItems()
{
    const QList<QGraphicsItem *> items = selectedItemsByStacking();
    if (items.isEmpty())
        return;
    putOnClipboard(items);
    takeOutItems(items);
    // A paste right after a cut puts the elements back where they were.
    setPasteOffset(QPointF(0, 0));
}

void GraphicsScene::deleteSelectedItems()
{
    // Recorded also when nothing is selected: the empty entry still marks the
    // document modified, as every command does.
    takeOutItems(selectedItemsByStacking());
}

BaseItem *GraphicsScene::pasteElement(const QDomElement &node, int zValue)
{
    PaperItem *paper = m_paperItem;
    const QPointF offset = pasteOffset();
    bool ok = false;
    const int type = node.attribute(QStringLiteral("itemtype")).toInt(&ok);
    if (!ok)
        return nullptr;
    switch (type) {
    case BaseItem::Line: return pasted<LineItem>(paper, IOManager::readLineItemParams(node), offset, zValue);
    case BaseItem::Rectangle: return pasted<RectItem>(paper, IOManager::readRectItemParams(node), offset, zValue);
    case BaseItem::Ellipse:
        return pasted<EllipseItem>(paper, IOManager::readEllipseItemParams(node), offset, zValue);
    case BaseItem::Triangle:
        return pasted<TriangleItem>(paper, IOManager::readTriangleItemParams(node), offset, zValue);
    case BaseItem::Text: {
        TextItemParams record = IOManager::readTextItemParams(node);
        auto *element = new TextItem(paper);
        placeRecord(record, offset, zValue);
        // A text without any text shows the default one and takes the width
        // of the first text it is given.
        element->applyItemParams(record, record.text.join(QString()).isEmpty());
        // The font size rescales the width by the stored aspect ratio, whose
        // height was rounded when it was written; the stored width is exact.
        if (record.w > 0 && element->w() != record.w)
            element->moveAndResize(0, 0, record.w, element->h());
        return element;
    }
    case BaseItem::Image: return pasted<ImageItem>(paper, IOManager::readImageItemParams(node), offset, zValue);
    case BaseItem::Barcode:
        return pasted<BarcodeItem>(paper, IOManager::readBarcodeItemParams(node), offset, zValue);
    case BaseItem::QRCode:
        return pasted<QRCodeItem>(paper, IOManager::readQRCodeItemParams(node), offset, zValue);
    case BaseItem::RichText:
        return pasted<RichTextItem>(paper, IOManager::readRichTextItemParams(node), offset, zValue);
    case BaseItem::FontIcon:
        return pasted<FontIconItem>(paper, IOManager::readFontIconItemParams(node), offset, zValue);
    default: return nullptr;
    }
}

void GraphicsScene::pasteItems()
{
    const QMimeData *data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (m_paperItem && data && data->hasFormat(kItemDataMime)) {
        clearSelection();
        // The same guarded parse as a label file: clipboard text comes from
        // any program and may be anything.
        QDomDocument document;
        IOManager::parseLabelDocument(data->data(kItemDataMime), &document);

        QList<BaseItem *> elements;
        QList<int> zValues;
        // Pasted bytes are bounded as a label file's are, each paste afresh.
        DocumentBudget budget;
        const DocumentBudget::Scope charged(&budget);
        // Each new element lands above every element there, counted with
        // itself among the paper's children.
        const int children = m_paperItem->childItems().size();
        const QDomElement paper = document.firstChildElement(QStringLiteral("Lorvex"))
                                      .firstChildElement(QStringLiteral("paper"));
        for (QDomNode group = paper.firstChild(); !group.isNull(); group = group.nextSibling()) {
            for (QDomNode node = group.firstChild(); !node.isNull(); node = node.nextSibling()) {
                if (node.nodeName() != QLatin1String("drawobj") || !node.isElement())
                    continue;
                const int zValue = children + elements.size() + 2;
                if (BaseItem *element = pasteElement(node.toElement(), zValue)) {
                    elements.append(element);
                    zValues.append(int(element->zValue()));
                }
            }
        }
        // One selection change for the whole paste, not one per element: each
        // would rebuild the command states over the growing selection.
        changeSelectionAtOnce([&elements] {
            for (BaseItem *element : qAsConst(elements))
                element->setSelected(true);
        });
        m_undoStack->push(new CreatePasteItemUndoCommand(elements, zValues));
    }
    setPasteOffset(pasteOffset() + QPointF(kPasteStep, kPasteStep));
}
