#include "items/fonticonitem.h"

#include <QPainter>

#include "items/elementsupport.h"
#include "items/picturereader.h"
#include "items/itemattributes.h"

FontIconItem::FontIconItem(QGraphicsItem *parent)
    : BaseItem(parent)
{
}

void FontIconItem::setFonticon(const QByteArray &fonticon)
{
    if (m_fonticon == fonticon)
        return;
    m_fonticon = fonticon;
    // Decoded once here rather than at every paint; the whole scene is
    // repainted at every mouse move.
    m_picture = PictureReader::fromBase64(fonticon);
    emit fonticonChanged(fonticon);
}

void FontIconItem::applyItemParams(const FontIconItemParams &params)
{
    applyRecordHead(this, params);
    setFonticon(params.fonticon);
    m_attributeNames = ItemAttributes::names(params.itemtype);
}

void FontIconItem::paintContent(QPainter *painter)
{
    // Data that is not a picture draws nothing: the element stays empty
    // rather than showing a broken-picture mark.
    if (m_picture.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawImage(itemRect(), m_picture);
}

QSizeF FontIconItem::minimumSize()
{
    return paperTwentiethSize(this);
}
