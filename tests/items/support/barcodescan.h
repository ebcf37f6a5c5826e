#pragma once
// Reading the barcode elements' drawings back: the element's content painted
// alone on white with a quiet zone, the codes zbar finds in a picture, and
// zint's own raster for the symbologies zbar cannot read.

#include <QImage>
#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

class BaseItem;

struct ScannedCode
{
    QString symbology; // zbar's name: "EAN-13", "CODE-128", "QR-Code", ...
    QString data;
};

// The element's paintContent at scale times its size, on white, with a
// margin of quiet pixels on every side, drawn without smoothing.
QImage renderContent(BaseItem *element, int scale = 1, int quiet = 24);

// Every code zbarimg finds in the picture; empty when it finds none.
// UPC-A and UPC-E are reported as such rather than folded into EAN-13.
QList<ScannedCode> scanWithZbar(const QImage &image);

// zint's raster of the content at its defaults, with pure black kept opaque
// and every other pixel cleared: what the elements must show. withText false
// keeps zint from drawing the human-readable text. Null when zint rejects
// the content.
QImage zintReference(int symbology, const QByteArray &content, bool withText = true);

// The bounding box of the dark pixels (darker than mid grey) within area of
// the picture, or within the whole picture when area is null.
QRect darkBox(const QImage &image, const QRect &area = QRect());
