#include "items/richtextitem.h"

#include <QPainter>
#include <cmath>

#include "canvas/paperitem.h"
#include "items/elementsupport.h"
#include "items/imageitem.h"
#include "items/itemattributes.h"

RichTextItem::RichTextItem(QGraphicsItem *parent)
    : BaseItem(parent)
{
    // Elements of a label read from downloaded bytes are built while linked
    // files are switched off; their HTML then reads no local file either.
    m_document.setLocalFilesReadable(ImageItem::linkedFilesReadable());
}

void RichTextItem::setRichtext(const QString &richtext)
{
    if (m_richtext == richtext)
        return;
    m_richtext = richtext;
    emit richtextChanged(richtext);
}

void RichTextItem::richTextChangedSlot(const QString &html)
{
    setProperty("richtext", html);
    refreshPanelRow(QStringLiteral("richtextbutton"));
}

QString RichTextItem::displayedHtml() const
{
    if (!m_richtext.isEmpty())
        return m_richtext;
    // The placeholder keeps its size on the label as the document zooms.
    const double zoom = paper() ? paper()->zoomfactor() : 1.0;
    const int fontPixels = static_cast<int>(std::trunc(zoom * 8));
    return tr("<p><span style=\"font-size: %1px;\">Please Input Content</span></p>"
              "<p><span style=\"font-size: %1px;\">Rich Text Editor</span></p>"
              "<p><span style=\"font-size: %1px;\">Double Click Input</span></p>")
        .arg(fontPixels);
}

void RichTextItem::applyItemParams(const RichTextItemParams &params)
{
    applyRecordHead(this, params);
    setRichtext(params.richtext);
    m_attributeNames = ItemAttributes::names(params.itemtype);
    // Laid out now, so its pictures are read while the budget of the
    // document it is read into holds; drawing keeps the layout.
    m_laidOutHtml = displayedHtml();
    m_document.setLabelHtml(m_laidOutHtml);
}

void RichTextItem::paintContent(QPainter *painter)
{
    const QRectF r = itemRect();
    // The layout is kept between paints and redone only for a new HTML text
    // or width: the whole scene is repainted at every mouse move.
    const QString html = displayedHtml();
    if (html != m_laidOutHtml) {
        m_document.setLabelHtml(html);
        m_laidOutHtml = html;
    }
    if (m_document.pageSize() != r.size())
        m_document.setPageSize(r.size());
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->translate(r.topLeft());
    // No clip: text taller than the element runs on past its lower edge.
    m_document.drawContents(painter);
    painter->translate(-r.topLeft());
}

QSizeF RichTextItem::minimumSize()
{
    return paperTwentiethSize(this);
}
