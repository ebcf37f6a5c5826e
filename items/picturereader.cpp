#include "items/picturereader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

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
    if (!withinLimits(reader.size()))
        return QImage();
    const QImage picture = reader.read();
    // The header's size is what the decoder was held to; a picture that
    // turns out larger all the same is dropped.
    return withinLimits(picture.size()) ? picture : QImage();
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
