// A reproducible mixed label for the benchmarks.

#include "mixedlabel.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>

#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/barcodeitem.h"
#include "items/ellipseitem.h"
#include "items/fonticonitem.h"
#include "items/imageitem.h"
#include "items/lineitem.h"
#include "items/qrcodeitem.h"
#include "items/rectitem.h"
#include "items/richtextitem.h"
#include "items/textitem.h"
#include "items/triangleitem.h"
#include "items/unitconversion.h"

namespace BenchSupport {
namespace {
// Gives any element record a box in millimetre ranges turned into pixels: the corner lies within
// 50 x 30 mm and the size runs from 4 x 3 to below 14 x 9 mm, so an unrotated box ends before 64
// mm across and 39 mm down. The numbers are drawn in a fixed order from the caller's generator; a
// changed order or an extra draw gives a different label from the same seed.
template <class Record>
Record placed(Record record, QRandomGenerator &random, int z)
{
    record.l = UnitConversion::mmToPx(random.bounded(50.0));
    record.t = UnitConversion::mmToPx(random.bounded(30.0));
    record.w = UnitConversion::mmToPx(4 + random.bounded(10.0));
    record.h = UnitConversion::mmToPx(3 + random.bounded(6.0));
    record.zvalue = z;
    // One in four passes the first test and then draws 0, 90, 180 or 270 degrees, so about three
    // elements in sixteen end up turned.
    record.rotate = random.bounded(4) == 0 ? 90 * random.bounded(4) : 0;
    return record;
}

} // namespace

// Paints a black disc on white and returns the PNG bytes as bare base64 text, with no data-URI
// prefix. The disc is inset by 2 pixels on each side: for size 48 its box is 44 x 44.
QByteArray pictureBase64(int size)
{
    QImage picture(size, size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setBrush(Qt::black);
    painter.drawEllipse(picture.rect().adjusted(2, 2, -2, -2));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png.toBase64();
}

// Every tenth element of each kind; barcodes of the symbologies zint draws,
// since the barcode page is not part of reading and writing.
void fillMixedLabel(PaperItem *paper, int count)
{
    QRandomGenerator random(20240602);
    const QByteArray picture = pictureBase64(48);
    // The bounds 4 and 3 in the draws below are the lengths of these two arrays and must change
    // with them.
    const int linear[] = {20, 8, 25, 3};
    const int twoDimensional[] = {QRCodeItem::QrCode, QRCodeItem::Pdf417, QRCodeItem::DataMatrix};
    // A count that is not a multiple of ten favours the first kinds: 25 gives three each of cases
    // 0 to 4 and two each of the rest. Zero adds nothing.
    for (int i = 0; i < count; ++i) {
        const int z = i + 1;
        // Differs for every element, so texts and codes do not repeat: element 4 reads Item
        // 100004.
        const QString number = QString::number(100000 + i);
        switch (i % 10) {
        case 0:
            (new LineItem(paper))->applyItemParams(placed(LineItemParams(), random, z));
            break;
        case 1: {
            RectItemParams record = placed(RectItemParams(), random, z);
            record.radius = random.bounded(2.0);
            (new RectItem(paper))->applyItemParams(record);
            break;
        }
        case 2:
            (new EllipseItem(paper))->applyItemParams(placed(EllipseItemParams(), random, z));
            break;
        case 3:
            (new TriangleItem(paper))->applyItemParams(placed(TriangleItemParams(), random, z));
            break;
        case 4: {
            TextItemParams record = placed(TextItemParams(), random, z);
            record.text = QStringList{QStringLiteral("Item ") + number, QStringLiteral("batch")};
            record.fontsize = 6 + random.bounded(8);
            (new TextItem(paper))->applyItemParams(record, false);
            break;
        }
        case 5: {
            ImageItemParams record = placed(ImageItemParams(), random, z);
            record.image.clear();
            record.embeddocument = true;
            record.base64 = picture;
            (new ImageItem(paper))->applyItemParams(record);
            break;
        }
        case 6: {
            BarcodeItemParams record = placed(BarcodeItemParams(), random, z);
            record.barcodetype = linear[random.bounded(4)];
            record.text = QStringList{number};
            (new BarcodeItem(paper))->applyItemParams(record);
            break;
        }
        case 7: {
            QRCodeItemParams record = placed(QRCodeItemParams(), random, z);
            record.barcodetype = twoDimensional[random.bounded(3)];
            record.text = QStringList{QStringLiteral("https://example.com/item/") + number};
            (new QRCodeItem(paper))->applyItemParams(record);
            break;
        }
        case 8: {
            RichTextItemParams record = placed(RichTextItemParams(), random, z);
            record.richtext = QStringLiteral("<p>Lot <b>%1</b></p>").arg(number);
            (new RichTextItem(paper))->applyItemParams(record);
            break;
        }
        default: {
            FontIconItemParams record = placed(FontIconItemParams(), random, z);
            record.fonticon = picture;
            (new FontIconItem(paper))->applyItemParams(record);
            break;
        }
        }
    }
}

// Takes a copy, so sorting leaves the caller's order alone. The vector must not be empty. For 9,
// 1, 4, 2 the sorted middle pair is 2 and 4, giving 3.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
} // namespace BenchSupport
