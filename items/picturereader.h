#pragma once
// Reads pictures from label files, pasted labels and the files they name,
// with limits no label needs, checked on the picture's header before a single
// pixel is decoded: a few hundred bytes may claim a picture of gigabytes.

#include <QByteArray>
#include <QImage>
#include <QString>

class QIODevice;

namespace PictureReader {

// A side of 16384 pixels is 1.4 m at 300 dpi; 32 million pixels (128 MB as
// 32-bit colour) hold a photo of any camera a label picture comes from.
constexpr int kMaxSide = 16384;
constexpr qint64 kMaxPixels = 32LL * 1024 * 1024;
// No picture file of a label is larger; a bigger one is not even opened.
constexpr qint64 kMaxFileBytes = 256LL * 1024 * 1024;

// Null when the bytes are no picture or claim more than the limits allow.
QImage fromData(const QByteArray &bytes);
QImage fromBase64(const QByteArray &base64);
// Reads only regular files (no device, pipe or folder) within the limits.
QImage fromFile(const QString &path);

// Within a reading's budget (DocumentBudget::current()) each of these also
// takes what the header claims, before decoding, and is null once the
// document's pictures have taken all of it: a refused picture looks like one
// over the limits. Without a budget only the limits of one picture hold.
// A picture decoded before (by another document: the caches are the
// process's) is taken when an element of the reading first shows it, so a
// document shows the same pictures whatever was opened before; each picture
// counts once per document, however many elements show it.
QImage charged(const QImage &picture);
// What a picture of this size takes as drawn.
qint64 drawnBytes(const QSize &size);

} // namespace PictureReader
