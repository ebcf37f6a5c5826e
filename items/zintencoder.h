#pragma once
// Encoding with the zint library into a picture the elements can draw: the
// bars or modules opaque black, everything else fully transparent, so an
// element shows the label's own background between them.

#include <QImage>
#include <QString>

namespace ZintEncoder {

struct Result
{
    // False when zint rejected the content; the picture is then null.
    bool ok = false;
    // One pixel per raster pixel of zint, without quiet zone; a raster
    // whose rows are all alike (a linear symbol) is kept as its one row,
    // which draws the same when stretched over the element.
    QImage picture;
    // zint's human-readable text (with check digits where the symbology
    // prints them); empty for 2-D codes.
    QString humanReadable;
};

// Encodes the content, given as UTF-8, with zint's defaults for the
// symbology. withText false keeps zint from drawing the human-readable text
// into the picture (the barcode element draws its own).
// A content encoded ahead (see encodeAhead) or lately is taken from the
// kept encodings instead of being encoded again.
Result encode(int symbology, const QString &content, bool withText);

// Starts encoding the content on a pool thread, for an encode() to come; a
// run of labels names its next records' contents ahead. The kept encodings
// are bounded, so contents named ahead and never asked for cost no more
// than their share of the bound.
void encodeAhead(int symbology, const QString &content, bool withText);

} // namespace ZintEncoder
