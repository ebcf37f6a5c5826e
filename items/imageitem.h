#pragma once
// The picture element. It shows a linked picture file (image) or the picture
// stored in the label as Base64 text of a PNG file (base64), as embeddocument
// says. Setting a path stores the file's picture as Base64 too, so a label can
// always switch to its stored picture and that picture survives a missing
// file. Painting never touches the disk: pictures come from two process-wide
// caches, by path and by Base64 text, filled when paths and texts are set.

#include "items/basedatabase.h"

#include <QByteArray>
#include <QImage>
#include <QString>

struct ImageItemParams;

class ImageItem : public BaseDatabase
{
    Q_OBJECT
    Q_PROPERTY(QString image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(bool embeddocument READ embeddocument WRITE setEmbeddocument NOTIFY embeddocumentChanged)
    Q_PROPERTY(QByteArray base64 READ base64 WRITE setBase64 NOTIFY base64Changed)

public:
    explicit ImageItem(QGraphicsItem *parent = nullptr);

    void applyItemParams(const ImageItemParams &params);

    QString image() const { return m_image; }
    bool embeddocument() const { return m_embeddocument; }
    QByteArray base64() const { return m_base64; }

    // Base64 text of the file's picture written as PNG; empty when the file
    // cannot be read.
    static QByteArray encodeImageFile(const QString &path);
    // The picture of a Base64 text; null when it does not decode.
    static QImage decodeImage(const QByteArray &base64);

    // Whether a path that is set may be read from the disk. A label opened
    // from downloaded bytes names paths its author chose, not the user: its
    // reader switches this off while the label's elements are built, so only
    // their embedded pictures show.
    static void setLinkedFilesReadable(bool readable);
    static bool linkedFilesReadable();

    void paintContent(QPainter *painter) override;
    QList<const char *> attributeNames() override;
    QSizeF minimumSize() override;

public slots:
    void setImage(const QString &image);
    void setEmbeddocument(bool embeddocument);
    void setBase64(const QByteArray &base64);
    // Switching embedding off offers to save the stored picture as a file.
    void embedDocumentChangedSlot(bool embedded);

signals:
    void imageChanged(const QString &image);
    void embeddocumentChanged(bool embeddocument);
    void base64Changed(const QByteArray &base64);

private:
    // The stored text of the file's picture; the picture goes into both
    // caches the first time its path is read.
    static QByteArray cachedEncoding(const QString &path);
    QImage shownPicture() const;

    QString m_image;
    bool m_embeddocument = false;
    QByteArray m_base64;
    // Past the budget of the document it was read into: shows nothing.
    bool m_pictureRefused = false;
    QList<const char *> m_attributeNames;
};
