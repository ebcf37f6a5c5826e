#pragma once
// One small picture from the icon picker, kept as the Base64 text of its file
// and drawn stretched over the element's rectangle.

#include <QByteArray>
#include <QImage>
#include <QList>

#include "document/creationrecords.h"
#include "items/baseitem.h"

class FontIconItem : public BaseItem
{
    Q_OBJECT
    Q_PROPERTY(QByteArray fonticon READ fonticon WRITE setFonticon NOTIFY fonticonChanged)

public:
    explicit FontIconItem(QGraphicsItem *parent = nullptr);

    QByteArray fonticon() const { return m_fonticon; }

    void applyItemParams(const FontIconItemParams &params);

    void paintContent(QPainter *painter) override;
    QList<const char *> attributeNames() override { return m_attributeNames; }
    QSizeF minimumSize() override;

public slots:
    void setFonticon(const QByteArray &fonticon);

signals:
    void fonticonChanged(const QByteArray &fonticon);

private:
    QByteArray m_fonticon;
    // m_fonticon decoded; null when it is no picture.
    QImage m_picture;
    QList<const char *> m_attributeNames;
};
