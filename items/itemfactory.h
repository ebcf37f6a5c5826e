#pragma once
// The creator of one element type with the mouse: the document scene calls
// createItemAt on a press in insert mode and finishItem on the release.

#include <QSizeF>

#include "document/creationrecords.h"

class BaseItem;
class PaperItem;
class QGraphicsSceneMouseEvent;

class LineItem;
class RectItem;
class EllipseItem;
class TriangleItem;
class TextItem;
class ImageItem;
class BarcodeItem;
class QRCodeItem;
class RichTextItem;
class FontIconItem;

class ItemFactory
{
public:
    // The scene owns its factories and deletes them through this base.
    virtual ~ItemFactory() = default;
    virtual void createItemAt(QGraphicsSceneMouseEvent *event) = 0;
    virtual void finishItem(QGraphicsSceneMouseEvent *event) = 0;
};

// The course every mouse creation takes: the press places a new element of
// zero size at the mouse on the paper, on top of the other elements; the
// release gives it its default size, turns it for a turned label and records
// the creation for undo. The new element is already on the paper when the
// command is pushed, so undo takes it away and redo brings it back.
class ElementFactory : public ItemFactory
{
public:
    // A press while an element is still being created completes that element
    // first, so no element ever stays on the paper unsized and unrecorded.
    void createItemAt(QGraphicsSceneMouseEvent *event) override;
    // Does nothing when no element is being created.
    void finishItem(QGraphicsSceneMouseEvent *event) override;

    PaperItem *paper() const { return m_paper; }
    // The element between a press and its release; null otherwise.
    BaseItem *itemUnderCreation() const { return m_item; }

protected:
    explicit ElementFactory(PaperItem *paper);

    // Builds the element for a press at (l, t) scene pixels from the label's
    // top-left corner, with the given stacking value, as a child of the paper.
    virtual BaseItem *createElement(double l, double t, int zValue) = 0;
    // The size the element gets at the release; label is the paper's
    // rectangle size in scene pixels (the zoomed label).
    virtual QSizeF defaultSize(BaseItem *item, const QSizeF &label) const = 0;
    // Runs once the default size has been set.
    virtual void sized(BaseItem *item);
    // Whether the turned-label correction is made at the press instead of the
    // release: an element that has its final size at once is turned at once.
    virtual bool correctsAtPress() const;

private:
    // On a turned label the element is turned back, so it reads upright on
    // the turned view, and moved so it turns about where the mouse was.
    void correctForTurnedPaper(BaseItem *item) const;

    PaperItem *m_paper;
    BaseItem *m_item = nullptr;
};

// A factory that starts every element from its own creation record. The
// record keeps the last press's position, size, stacking value and type
// fields; the next press overwrites them all.
template <class Element, class Record>
class RecordItemFactory : public ElementFactory
{
public:
    const Record &record() const { return m_record; }

protected:
    RecordItemFactory(PaperItem *paper, const Record &record)
        : ElementFactory(paper), m_record(record)
    {
    }

    BaseItem *createElement(double l, double t, int zValue) override;
    // Sets the fields a press takes from the program's current choices.
    virtual void prepareRecord(Record &record) { Q_UNUSED(record) }
    // Sets record fields that depend on the new element itself, before the
    // element is initialised from the record.
    virtual void measure(Element *item, Record &record) { Q_UNUSED(item) Q_UNUSED(record) }

    Record m_record;
};

class LineItemFactory : public RecordItemFactory<LineItem, LineItemParams>
{
public:
    explicit LineItemFactory(PaperItem *paper);

protected:
    QSizeF defaultSize(BaseItem *item, const QSizeF &label) const override;
};

class RectItemFactory : public RecordItemFactory<RectItem, RectItemParams>
{
public:
    explicit RectItemFactory(PaperItem *paper);

protected:
    QSizeF defaultSize(BaseItem *item, const QSizeF &label) const override;
};

class EllipseItemFactory : public RecordItemFactory<EllipseItem, EllipseItemParams>
{
public:
    explicit EllipseItemFactory(PaperItem *paper);

protected:
    QSizeF defaultSize(BaseItem *item, const QSizeF &label) const override;
};

class TriangleItemFactory : public RecordItemFactory<TriangleItem, TriangleItemParams>
{
public:
    explicit TriangleItemFactory(PaperItem *paper);

protected:
    QSizeF defaultSize(BaseItem *item, const QSizeF &label) const override;
};

// A new text shows g_defaultText at its own size from the press on.
class TextItemFactory : public RecordItemFactory<TextItem, TextItemParams>
{
public:
    explicit TextItemFactory(PaperItem *paper);

protected:
    void measure(TextItem *item, TextItemParams &record) override;
    QSizeF defaultSize(BaseItem *item, const QSizeF &label) const override;
    bool correctsAtPress() const override;
};

// A new picture shows the default picture (g_defaultImagePath as it was when
// the factory was built), embedded as base64 text.
class ImageItemFactory : public RecordItemFactory<ImageItem, ImageItemParams>
{
public:
    explicit ImageItemFactory(PaperItem *paper);

protected:
    void prepareRecord(ImageItemParams &record) override;
    QSizeF defaultSize(BaseItem *item, const QSizeF &label) const override;
};

// A new barcode takes the symbology chosen last in the palette
// (g_barcodeType) with that symbology's sample text.
class BarcodeItemFactory : public RecordItemFactory<BarcodeItem, BarcodeItemParams>
{
public:
    explicit BarcodeItemFactory(PaperItem *paper);

protected:
    void prepareRecord(BarcodeItemParams &record) override;
    QSizeF defaultSize(BaseItem *item, const QSizeF &label) const override;
    void sized(BaseItem *item) override;
};

// A new 2-D code takes the symbology chosen last (g_qrcodeType) with its
// sample text; a PDF417 is five times wider than high, every other one square.
class QRCodeItemFactory : public RecordItemFactory<QRCodeItem, QRCodeItemParams>
{
public:
    explicit QRCodeItemFactory(PaperItem *paper);

protected:
    void prepareRecord(QRCodeItemParams &record) override;
    QSizeF defaultSize(BaseItem *item, const QSizeF &label) const override;
};

class RichTextItemFactory : public RecordItemFactory<RichTextItem, RichTextItemParams>
{
public:
    explicit RichTextItemFactory(PaperItem *paper);

protected:
    QSizeF defaultSize(BaseItem *item, const QSizeF &label) const override;
};

// A new font icon shows the picture the icon page delivered last
// (g_fontIconData), square whatever the label's shape.
class FontIconItemFactory : public RecordItemFactory<FontIconItem, FontIconItemParams>
{
public:
    explicit FontIconItemFactory(PaperItem *paper);

protected:
    void prepareRecord(FontIconItemParams &record) override;
    QSizeF defaultSize(BaseItem *item, const QSizeF &label) const override;
};

// Built once, in itemfactory.cpp, where the element classes are complete.
extern template class RecordItemFactory<LineItem, LineItemParams>;
extern template class RecordItemFactory<RectItem, RectItemParams>;
extern template class RecordItemFactory<EllipseItem, EllipseItemParams>;
extern template class RecordItemFactory<TriangleItem, TriangleItemParams>;
extern template class RecordItemFactory<TextItem, TextItemParams>;
extern template class RecordItemFactory<ImageItem, ImageItemParams>;
extern template class RecordItemFactory<BarcodeItem, BarcodeItemParams>;
extern template class RecordItemFactory<QRCodeItem, QRCodeItemParams>;
extern template class RecordItemFactory<RichTextItem, RichTextItemParams>;
extern template class RecordItemFactory<FontIconItem, FontIconItemParams>;
