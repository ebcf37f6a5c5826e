#include "items/qrcodeitem.h"

#include <QPainter>

#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/elementsupport.h"
#include "items/itemattributes.h"
#include "items/picturereader.h"
#include "items/zintencoder.h"

QRCodeItem::QRCodeItem(QGraphicsItem *parent)
    : BaseTextBarcode(parent)
{
}

void QRCodeItem::setQrcodetype(int qrcodetype)
{
    if (m_qrcodetype == qrcodetype)
        return;
    m_qrcodetype = qrcodetype;
    emit qrcodetypeChanged(qrcodetype);
    refreshContent();
}

void QRCodeItem::qrcodetypeChangedSlot(int type)
{
    setH(type == Pdf417 ? w() / 5 : w());
}

void QRCodeItem::refreshContent()
{
    // Encoding after each field of a record would only be thrown away.
    if (m_applyingRecord)
        return;
    const QString content = oneLine(text());
    // zint refuses empty input; a failed encoding replaces the old code with
    // none, so the element never shows a code of a text it no longer holds.
    // A code made while a label is read counts toward the document's
    // pictures: ten thousand codes fit in a small file.
    m_picture = content.isEmpty()
        ? QImage()
        : PictureReader::charged(ZintEncoder::encode(m_qrcodetype, content, true).picture);
    update();
}

void QRCodeItem::prepareText(const QStringList &text) const
{
    // As refreshContent encodes it.
    const QString content = oneLine(text);
    if (!content.isEmpty())
        ZintEncoder::encodeAhead(m_qrcodetype, content, true);
}

void QRCodeItem::paintContent(QPainter *painter)
{
    if (m_picture.isNull())
        return;
    painter->save();
    // Modules scaled with smoothing would turn grey at their edges.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(itemRect(), m_picture);
    painter->restore();
}

QList<const char *> QRCodeItem::attributeNames()
{
    return m_attributeNames;
}

QSizeF QRCodeItem::minimumSize()
{
    const PaperItem *paperItem = paper();
    if (!paperItem)
        return QSizeF(0, 0);
    const double paperWidth = paperItem->boundingRect().width();
    return QSizeF(paperWidth / 20, m_qrcodetype == Pdf417 ? paperWidth / 100 : paperWidth / 20);
}

void QRCodeItem::applyItemParams(const QRCodeItemParams &params)
{
    requestDataTable(params.itemtype);

    m_applyingRecord = true;
    // The symbology first: the smallest height it allows decides whether the
    // record's height is kept (a PDF417 strip may be far lower than a square
    // code).
    setQrcodetype(params.barcodetype);
    applyRecordHead(this, params);
    setText(params.text);
    setCurrentdata(params.currentdata);
    setDatasource(params.datasource);
    applyCodeOptions(params);
    applySeriesAndDateTime(params);

    m_attributeNames = ItemAttributes::names(params.itemtype);

    showStoredDateTime(params.text);

    connectContentSlots();
    // Connected only now, so a record's stored height survives its type.
    connect(this, &QRCodeItem::qrcodetypeChanged, this, &QRCodeItem::qrcodetypeChangedSlot);
    m_applyingRecord = false;
    refreshContent();
}
