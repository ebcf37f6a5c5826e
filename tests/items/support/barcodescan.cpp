/*
 * Paints an element into an image, reads codes out of an image by running zbarimg, and turns
 * zint's output into opaque black on transparent pixels. A picture from renderContent can go to
 * scanWithZbar for decoding or to darkBox for measuring. The functions share no state, and a
 * failure comes back as an empty list or a null image.
 */
#include "barcodescan.h"

#include <QPainter>
#include <QtMath>
#include <QProcess>
#include <QTemporaryDir>

#include <zint.h>

#include "items/baseitem.h"
#include "paperfixture.h"

QImage renderContent(BaseItem *element, int scale, int quiet)
{
    const QRectF r = element->itemRect();
    // Fractional sizes round up so the last column and row fit: a width of 30.4 at scale 2 with
    // quiet 24 gives 61 + 48 = 109 pixels.
    QImage image(qCeil(r.width() * scale) + 2 * quiet, qCeil(r.height() * scale) + 2 * quiet,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // A point passes through these in reverse order: the item's corner goes to the origin, is
    // scaled, then shifted, so the margin stays in unscaled pixels.
    painter.translate(quiet, quiet);
    painter.scale(scale, scale);
    painter.translate(-r.topLeft());
    element->paintContent(&painter);
    painter.end();
    return image;
}

QList<ScannedCode> scanWithZbar(const QImage &image)
{
    QList<ScannedCode> codes;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scan.png"));
    if (!dir.isValid() || !image.save(path))
        return codes;
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"),
               {QStringLiteral("-q"), QStringLiteral("--nodbus"), QStringLiteral("-Supca.enable"),
                QStringLiteral("-Supce.enable"), QStringLiteral("-Sean13.enable"), path});
    // Also false when zbarimg could not be started, so that too yields an empty list.
    if (!zbar.waitForFinished(30000))
        return codes;
    const QStringList lines = QString::fromUtf8(zbar.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        // Only the first colon splits, so "QR-Code:a:b" gives "QR-Code" and "a:b".
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            codes.append({line.left(colon), line.mid(colon + 1)});
    }
    return codes;
}

QImage zintReference(int symbology, const QByteArray &content, bool withText)
{
    zint_symbol *symbol = ZBarcode_Create();
    symbol->symbology = symbology;
    if (!withText)
        symbol->show_hrt = 0;
    QImage picture;
    if (ZBarcode_Encode_and_Buffer(symbol, reinterpret_cast<unsigned char *>(
                                               const_cast<char *>(content.constData())), 0, 0)
        < ZINT_ERROR) {
        // This QImage only wraps zint's buffer, whose rows are packed at three bytes a pixel; the
        // conversion makes the copy that outlives ZBarcode_Delete.
        picture = QImage(reinterpret_cast<const uchar *>(symbol->bitmap), symbol->bitmap_width,
                         symbol->bitmap_height, symbol->bitmap_width * 3, QImage::Format_RGB888)
                      .convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, picture.pixel(x, y) == 0xFF000000u ? 0xFF000000u : 0u);
    }
    ZBarcode_Delete(symbol);
    return picture;
}

QRect darkBox(const QImage &image, const QRect &area)
{
    // Clipping keeps pixel reads inside the image; an area wholly outside leaves the loops nothing
    // to visit and the box null.
    const QRect scan = area.isNull() ? image.rect() : area & image.rect();
    QRect box;
    for (int y = scan.top(); y <= scan.bottom(); ++y)
        for (int x = scan.left(); x <= scan.right(); ++x)
            if (darkness(image, x, y) > 0.5)
                box |= QRect(x, y, 1, 1);
    return box;
}
