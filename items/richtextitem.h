#pragma once
// An HTML fragment written by the rich-text editor, laid out at the element's
// width. Without HTML it shows a placeholder that invites a double click.

#include <QList>
#include <QString>

#include "document/creationrecords.h"
#include "items/baseitem.h"
#include "items/richtextdocument.h"

class RichTextItem : public BaseItem
{
    Q_OBJECT
    Q_PROPERTY(QString richtext READ richtext WRITE setRichtext NOTIFY richtextChanged)

public:
    explicit RichTextItem(QGraphicsItem *parent = nullptr);

    QString richtext() const { return m_richtext; }
    // What is laid out: the HTML, or the placeholder sized for the paper's zoom.
    QString displayedHtml() const;

    void applyItemParams(const RichTextItemParams &params);

    void paintContent(QPainter *painter) override;
    QList<const char *> attributeNames() override { return m_attributeNames; }
    QSizeF minimumSize() override;

public slots:
    void setRichtext(const QString &richtext);
    // The edited HTML from the rich-text dialog.
    void richTextChangedSlot(const QString &html);

signals:
    void richtextChanged(const QString &richtext);

public:
    // The layout, for tests of what is shown.
    const RichTextDocument &layout() const { return m_document; }

private:
    QString m_richtext;
    QList<const char *> m_attributeNames;
    // The last laid-out text.
    RichTextDocument m_document;
    QString m_laidOutHtml;
};
