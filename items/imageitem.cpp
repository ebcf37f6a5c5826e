#include "items/imageitem.h"

#include "document/creationrecords.h"
#include "items/constants.h"
#include "items/elementsupport.h"
#include "items/picturereader.h"
#include "items/itemattributes.h"
#include "shell/mainwidget.h"

#include <QBuffer>
#include <QFileDialog>
#include <QHash>
#include <QPainter>

namespace {
// Stored pictures are PNG at this quality (for PNG: the compression effort).
constexpr int kStoredQuality = 20;

bool s_linkedFilesReadable = true;

QImage loadFile(const QString &path)
{
    // An embedded picture without a file of its own stores an empty path;
    // a path naming a device or a pipe reads nothing.
    return PictureReader::fromFile(path);
}

QByteArray encodePicture(const QImage &picture)
{
    if (picture.isNull())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG", kStoredQuality);
    return bytes.toBase64();
}

// The stored text of each path already read, so that a path is read and
// encoded once per process and its linked and stored pictures agree.
QHash<QString, QByteArray> &encodedPaths()
{
    static QHash<QString, QByteArray> texts;
    return texts;
}
}

ImageItem::ImageItem(QGraphicsItem *parent)
    : BaseDatabase(parent)
    , m_image(g_defaultImagePath)
{
    cachedEncoding(g_defaultImagePath);
}

void ImageItem::applyItemParams(const ImageItemParams &params)
{
    requestDataTable(params.itemtype);
    applyRecordHead(this, params);
    // Setting the path stores its picture in base64; the record's own
    // embedding and stored picture then take its place.
    setImage(params.image);
    setEmbeddocument(params.embeddocument);
    setBase64(params.base64);
    setCurrentdata(params.currentdata);
    setDatasource(params.datasource);

    m_attributeNames = ItemAttributes::names(params.itemtype);

    // Connected only now, so applying a record never asks to save a picture.
    connect(this, SIGNAL(datasourceChanged(int)), this, SLOT(dataSourceChangedSlot(int)));
    connect(this, SIGNAL(embeddocumentChanged(bool)), this, SLOT(embedDocumentChangedSlot(bool)));
}

QByteArray ImageItem::encodeImageFile(const QString &path)
{
    return encodePicture(loadFile(path));
}

QImage ImageItem::decodeImage(const QByteArray &base64)
{
    return PictureReader::fromBase64(base64);
}

void ImageItem::setLinkedFilesReadable(bool readable)
{
    s_linkedFilesReadable = readable;
}

bool ImageItem::linkedFilesReadable()
{
    return s_linkedFilesReadable;
}

QByteArray ImageItem::cachedEncoding(const QString &path)
{
    QHash<QString, QByteArray> &texts = encodedPaths();
    const auto known = texts.constFind(path);
    if (known != texts.constEnd())
        return *known;
    const QImage picture = loadFile(path);
    // A file that cannot be read is not remembered: it is tried again the
    // next time its path is set, so a picture that appears later shows.
    if (picture.isNull())
        return QByteArray();
    const QByteArray text = encodePicture(picture);
    texts.insert(path, text);
    if (!g_pathImageCache.contains(path))
        g_pathImageCache.insert(path, picture);
    if (!g_base64ImageCache.contains(text))
        g_base64ImageCache.insert(text, picture);
    return text;
}

void ImageItem::setImage(const QString &image)
{
    if (m_image == image)
        return;
    m_image = image;
    emit imageChanged(image);
    setEmbeddocument(false);
    if (!s_linkedFilesReadable)
        return;

    setBase64(cachedEncoding(image));

    if (isSelected()) {
        // A picture chosen for a selected element keeps its proportions.
        const QImage picture = g_pathImageCache.value(image);
        if (!picture.isNull())
            setH(w() * picture.height() / picture.width());
    }
}

void ImageItem::setEmbeddocument(bool embeddocument)
{
    if (m_embeddocument == embeddocument)
        return;
    m_embeddocument = embeddocument;
    emit embeddocumentChanged(embeddocument);
    update();
}

void ImageItem::setBase64(const QByteArray &base64)
{
    if (m_base64 == base64)
        return;
    m_base64 = base64;
    emit base64Changed(base64);
    m_pictureRefused = false;
    if (!base64.isEmpty()) {
        const auto known = g_base64ImageCache.constFind(base64);
        if (known != g_base64ImageCache.constEnd()) {
            m_pictureRefused = PictureReader::charged(*known).isNull();
        } else {
            // A refusal is not remembered: the document's budget may refuse
            // what another document, or the user's own insert, may show.
            const QImage picture = decodeImage(base64);
            if (!picture.isNull())
                g_base64ImageCache.insert(base64, picture);
        }
    }
    update();
}

void ImageItem::embedDocumentChangedSlot(bool embedded)
{
    // Undo and redo restore the flag; only the user's own switch asks.
    if (embedded || ItemAttributes::HistoryReplay::active())
        return;
    QFileDialog dialog(g_mainWidget, tr("Save As"), m_image, QStringLiteral("pngfile(*.png)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString fileName = dialog.selectedFiles().constFirst();
    if (fileName.isEmpty())
        return;
    decodeImage(m_base64).save(fileName);
}

QImage ImageItem::shownPicture() const
{
    if (m_pictureRefused)
        return QImage();
    return m_embeddocument ? g_base64ImageCache.value(m_base64) : g_pathImageCache.value(m_image);
}

void ImageItem::paintContent(QPainter *painter)
{
    const QImage picture = shownPicture();
    if (!picture.isNull())
        painter->drawImage(itemRect(), picture);
}

QList<const char *> ImageItem::attributeNames()
{
    return m_attributeNames;
}

QSizeF ImageItem::minimumSize()
{
    return paperTwentiethSize(this);
}
