#include "items/richtextitem.h"

#include <QPainter>
#include <QTextDocument>
#include <cmath>

#include "canvas/paperitem.h"
#include "items/elementsupport.h"
#include "printing/datamanager.h"

RichTextItem::RichTextItem(QGraphicsItem *parent)
    : BaseItem(parent)
{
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
    if (g_dataManager)
        g_dataManager->setItemDatabase(this);
    applyRecordHead(this, params);
    setRichtext(params.richtext);
    m_attributeNames << "itemtype" << "l" << "t" << "w" << "h" << "lock"
                     << "rotateposition" << "zvalue" << "rotate" << "richtext";
}

void RichTextItem::paintContent(QPainter *painter)
{
    const QRectF r = itemRect();
    QTextDocument document;
    document.setPageSize(r.size());
    document.setHtml(displayedHtml());
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->translate(r.topLeft());
    // No clip: text taller than the element runs on past its lower edge.
    document.drawContents(painter);
    painter->translate(-r.topLeft());
}

QSizeF RichTextItem::minimumSize()
{
    return paperTwentiethSize(this);
}
