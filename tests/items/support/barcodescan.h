#pragma once
// Reading the barcode elements' drawings back: the element's content painted
// alone on white with a quiet zone, and the codes zbar finds in a picture.

#include <QImage>
#include <QList>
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
