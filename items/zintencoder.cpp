#include "items/zintencoder.h"

#include "items/workahead.h"

#include <zint.h>

#include <cstring>
#include <memory>

namespace ZintEncoder {

namespace {
struct SymbolDeleter
{
    void operator()(zint_symbol *symbol) const { ZBarcode_Delete(symbol); }
};

// Whether every row of zint's raster is the same as its first. zint draws a
// one-row symbol as full-height bars, and what it may add across them (text
// below, bearer or box lines at the top and bottom) changes the first, the
// middle or the last row; comparing those three spares reading the whole
// raster once more. Stacked and 2-D symbols never count as alike.
bool rowsAllAlike(const zint_symbol &symbol, const unsigned char *raster, size_t stride)
{
    const int height = symbol.bitmap_height;
    if (symbol.rows != 1 || height < 2)
        return symbol.rows == 1;
    return memcmp(raster, raster + (height / 2) * stride, stride) == 0
        && memcmp(raster, raster + (height - 1) * stride, stride) == 0;
}

// zint's raster is packed RGB rows; a pixel is a module exactly when it is
// pure black (zint's default foreground), anything else becomes transparent.
QImage maskedPicture(const zint_symbol &symbol)
{
    const int width = symbol.bitmap_width;
    const int height = symbol.bitmap_height;
    if (!symbol.bitmap || width <= 0 || height <= 0)
        return QImage();
    const unsigned char *source = reinterpret_cast<const unsigned char *>(symbol.bitmap);
    const size_t sourceStride = size_t(width) * 3;
    // The picture is always drawn stretched into its box without smoothing,
    // so a raster of identical rows draws exactly like its one row; keeping
    // just that row spares building and holding the whole raster again.
    const int rows = rowsAllAlike(symbol, source, sourceStride) ? 1 : height;
    QImage picture(width, rows, QImage::Format_ARGB32);
    if (picture.isNull())
        return picture;
    uchar *bits = picture.bits();
    const size_t targetStride = size_t(picture.bytesPerLine());
    for (int y = 0; y < rows; ++y, source += sourceStride) {
        QRgb *target = reinterpret_cast<QRgb *>(bits + y * targetStride);
        // Every module of a 2-D symbol spans several rows: a row like the
        // one above is copied.
        if (y > 0 && memcmp(source, source - sourceStride, sourceStride) == 0) {
            memcpy(target, bits + (y - 1) * targetStride, size_t(width) * sizeof(QRgb));
            continue;
        }
        const unsigned char *pixel = source;
        for (int x = 0; x < width; ++x, pixel += 3)
            target[x] = (pixel[0] | pixel[1] | pixel[2]) == 0 ? 0xFF000000u : 0u;
    }
    return picture;
}

Result encodeNow(int symbology, const QString &content, bool withText)
{
    Result result;
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol)
        return result;
    symbol->symbology = symbology;
    if (!withText)
        symbol->show_hrt = 0;
    const QByteArray input = content.toUtf8();
    // Results below ZINT_ERROR are warnings: the code was made from the
    // content as given, so it stands.
    const int status = ZBarcode_Encode_and_Buffer(
        symbol.get(), reinterpret_cast<unsigned char *>(const_cast<char *>(input.constData())),
        0, 0);
    if (status >= ZINT_ERROR)
        return result;
    result.picture = maskedPicture(*symbol);
    result.ok = !result.picture.isNull();
    result.humanReadable = QString::fromUtf8(reinterpret_cast<const char *>(symbol->text));
    return result;
}

struct Input
{
    int symbology;
    QString content;
    bool withText;
    bool operator==(const Input &other) const
    {
        return symbology == other.symbology && withText == other.withText && content == other.content;
    }
};

// A run of labels names a few dozen contents ahead per code; the bound
// leaves room for several codes and for values that repeat within a run.
WorkAhead<Input, Result> &encodings()
{
    static WorkAhead<Input, Result> kept(
        [](const Input &input) { return encodeNow(input.symbology, input.content, input.withText); }, 256);
    return kept;
}
} // namespace

Result encode(int symbology, const QString &content, bool withText)
{
    return encodings().take({symbology, content, withText});
}

void encodeAhead(int symbology, const QString &content, bool withText)
{
    encodings().ahead({symbology, content, withText});
}

} // namespace ZintEncoder
