#include "items/picturereader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "items/documentbudget.h"

namespace {

bool withinLimits(const QSize &size)
{
    return size.isValid() && !size.isEmpty() && size.width() <= PictureReader::kMaxSide
        && size.height() <= PictureReader::kMaxSide
        && qint64(size.width()) * size.height() <= PictureReader::kMaxPixels;
}

QImage readChecked(QIODevice *device)
{
    // The format comes from the contents, whatever a file's name says.
    QImageReader reader(device);
    reader.setDecideFormatFromContent(true);
    // A format that cannot tell its size without decoding is not trusted
    // with an unknown one.
    const QSize claimed = reader.size();
    if (!withinLimits(claimed))
        return QImage();
    // Taken whether the decoding then succeeds or not: a thousand pictures
    // that claim much and hold nothing each cost their allocation too.
    DocumentBudget *budget = DocumentBudget::current();
    if (budget && !budget->takePictureBytes(PictureReader::drawnBytes(claimed)))
        return QImage();
    const QImage picture = reader.read();
    // The header's size is what the decoder was held to; a picture that
    // turns out larger all the same is dropped.
    if (!withinLimits(picture.size()))
        return QImage();
    const qint64 more = PictureReader::drawnBytes(picture.size()) - PictureReader::drawnBytes(claimed);
    if (budget && more > 0 && !budget->takePictureBytes(more))
        return QImage();
    if (budget)
        budget->holdPicture(picture.cacheKey());
    return picture;
}

} // namespace

QImage PictureReader::fromData(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QImage();
    QByteArray data = bytes; // shared, not copied
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    return readChecked(&buffer);
}

QImage PictureReader::fromBase64(const QByteArray &base64)
{
    return fromData(QByteArray::fromBase64(base64));
}

QImage PictureReader::fromFile(const QString &path)
{
    if (path.isEmpty())
        return QImage();
    const QFileInfo info(path);
    // Resources of the program (":/...") are regular files too.
    if (!info.isFile() || info.size() > kMaxFileBytes)
        return QImage();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    return readChecked(&file);
}

QImage PictureReader::charged(const QImage &picture)
{
    DocumentBudget *budget = DocumentBudget::current();
    if (picture.isNull() || !budget || budget->holdsPicture(picture.cacheKey()))
        return picture;
    if (!budget->takePictureBytes(drawnBytes(picture.size())))
        return QImage();
    budget->holdPicture(picture.cacheKey());
    return picture;
}

qint64 PictureReader::drawnBytes(const QSize &size)
{
    return size.isValid() ? qint64(size.width()) * size.height() * 4 : 0;
}
