#include "items/fonticonitem.h"

#include <QImage>
#include <QPainter>

#include "items/elementsupport.h"
#include "printing/datamanager.h"

FontIconItem::FontIconItem(QGraphicsItem *parent)
    : BaseItem(parent)
{
}

void FontIconItem::setFonticon(const QByteArray &fonticon)
{
    if (m_fonticon == fonticon)
        return;
    m_fonticon = fonticon;
    emit fonticonChanged(fonticon);
}

void FontIconItem::applyItemParams(const FontIconItemParams &params)
{
    if (g_dataManager)
        g_dataManager->setItemDatabase(this);
    applyRecordHead(this, params);
    setFonticon(params.fonticon);
    m_attributeNames << "itemtype" << "l" << "t" << "w" << "h" << "lock"
                     << "rotateposition" << "zvalue" << "rotate" << "fonticon";
}

void FontIconItem::paintContent(QPainter *painter)
{
    // Data that is not a picture draws nothing: the element stays empty
    // rather than showing a broken-picture mark.
    QImage picture;
    if (!picture.loadFromData(QByteArray::fromBase64(m_fonticon)))
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawImage(itemRect(), picture);
}

QSizeF FontIconItem::minimumSize()
{
    return paperTwentiethSize(this);
}
