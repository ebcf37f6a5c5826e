/*
 * Builds a label holding one element of each kind, and reduces label documents to plain data that
 * can be compared. For building, a creation record is filled by the small templates and direct
 * assignments, then applied to a new item on the given paper. For comparing, bytes pass through
 * parsedDocument into a DOM, drawobjs flattens that into attribute maps and texts, and
 * compareDrawobjs reports the first mismatch between two such lists. No state is kept between
 * calls.
 */
#include "labelfixture.h"

#include <QBuffer>
#include <QDomDocument>
#include <QDomElement>
#include <QImage>
#include <QPainter>

#include <cmath>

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

namespace {

// Takes millimetres and stores what UnitConversion::mmToPx makes of them, so the record holds
// pixels; z goes in unconverted. Being a template, it works for any record with these field names.
// The calls below number z from 1 to 10 in the order the elements are added.
template <class Record>
void place(Record &r, double l, double t, double w, double h, int z)
{
    r.l = UnitConversion::mmToPx(l);
    r.t = UnitConversion::mmToPx(t);
    r.w = UnitConversion::mmToPx(w);
    r.h = UnitConversion::mmToPx(h);
    r.zvalue = z;
}

// Fills the fields that the text, barcode and 2-D code records have in common. Month and minute
// are negative and the others positive, so a lost sign shows up as a changed value.
template <class Record>
void setSerialAndDate(Record &r)
{
    r.addorsub = 1;
    r.repeat = 3;
    r.interval = 4;
    r.keyinput = 1;
    // The ampersand and the less-than sign cannot stand raw in an XML attribute, so this name also
    // exercises escaping on writing and unescaping on reading.
    r.promptname = QStringLiteral("Batch & <lot>");
    r.memory = true;
    r.dateformat = 5;
    r.year = 1;
    r.month = -2;
    r.day = 3;
    r.timeformat = 1;
    r.hour = 4;
    r.minute = -5;
    r.second = 6;
}

// Fills the fields shared by the barcode and 2-D code records only. It touches none of the fields
// of setSerialAndDate, so the two may be called in either order.
template <class Record>
void setCodeOptions(Record &r)
{
    r.ucc = true;
    r.characterset = 1;
    r.maskcontent = QStringLiteral("12");
    r.maskcharacter = QStringLiteral("*");
    r.addbarcode = true;
    r.hidelanding = true;
    r.addtype = 1;
}

} // namespace

QByteArray samplePictureBase64()
{
    QImage picture(12, 8, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Covers columns 2 to 7 and rows 2 to 5 of the 12 by 8 picture. The white margin is 2 pixels
    // on the left but 4 on the right, so a mirrored picture differs.
    painter.fillRect(2, 2, 6, 4, Qt::black);
    // The painter would otherwise stay active on the picture while it is being saved.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png.toBase64();
}

// Each block starts from a fresh record, so fields it leaves alone keep their creation defaults.
// The returned list holds plain pointers in creation order, and nothing is deleted here.
QList<BaseItem *> addOneOfEachType(PaperItem *paper)
{
    QList<BaseItem *> items;

    LineItemParams line;
    place(line, 2, 3, 12, 0.5, 1);
    line.lock = true;
    line.rotateposition = BaseItem::Left;
    line.linetype = 2;
    line.linewidth = 0.35;
    // The only angle here that is not a multiple of 90, so a rotation snapped to quarter turns
    // would be noticed.
    line.rotate = 30;
    auto *lineItem = new LineItem(paper);
    lineItem->applyItemParams(line);
    items << lineItem;

    RectItemParams rect;
    place(rect, 5, 4, 9, 6, 2);
    rect.pattern = 3;
    rect.radius = 1.5;
    rect.linewidth = 0.5;
    auto *rectItem = new RectItem(paper);
    rectItem->applyItemParams(rect);
    items << rectItem;

    EllipseItemParams ellipse;
    place(ellipse, 20, 2, 7, 5, 3);
    ellipse.pattern = 1;
    ellipse.linetype = 1;
    ellipse.rotate = 90;
    auto *ellipseItem = new EllipseItem(paper);
    ellipseItem->applyItemParams(ellipse);
    items << ellipseItem;

    TriangleItemParams triangle;
    place(triangle, 28, 20, 6, 6, 4);
    triangle.rotateposition = BaseItem::BottomRight;
    triangle.rotate = 270;
    auto *triangleItem = new TriangleItem(paper);
    triangleItem->applyItemParams(triangle);
    items << triangleItem;

    TextItemParams text;
    place(text, 3, 12, 15, 4, 5);
    // Two entries rather than one, so that a lost or swapped entry can be told apart.
    text.text = QStringList{QStringLiteral("A"), QStringLiteral("B")};
    text.hormirror = true;
    text.fontfamily = QStringLiteral("DejaVu Sans");
    text.fontsize = 12;
    text.fontbold = true;
    text.fontitalic = true;
    text.fontunderline = true;
    text.fontletterspacing = 0.5;
    text.linespacing = 1.5;
    text.blackground = true;
    text.currentdata = QStringLiteral("name");
    text.alignment = 2;
    text.startposition = 1.25;
    text.textlength = 3.5;
    setSerialAndDate(text);
    auto *textItem = new TextItem(paper);
    textItem->applyItemParams(text, false);
    items << textItem;

    ImageItemParams image;
    place(image, 30, 3, 6, 4, 6);
    // A new image record starts with the configured default picture path. Clearing it leaves the
    // embedded base64 data as the only picture given.
    image.image = QString();
    image.embeddocument = true;
    image.base64 = samplePictureBase64();
    image.currentdata = QStringLiteral("photo");
    auto *imageItem = new ImageItem(paper);
    imageItem->applyItemParams(image);
    items << imageItem;

    BarcodeItemParams barcode;
    place(barcode, 2, 18, 24, 8, 7);
    barcode.text = QStringList{QStringLiteral("ABC-12345")};
    barcode.fontfamily = QStringLiteral("DejaVu Sans");
    barcode.fontsize = 7;
    barcode.fontstrikeout = true;
    barcode.barcodetype = 8; // Code 39
    barcode.textposition = BarcodeItem::Above;
    barcode.alignment = 2;
    setCodeOptions(barcode);
    setSerialAndDate(barcode);
    auto *barcodeItem = new BarcodeItem(paper);
    barcodeItem->applyItemParams(barcode);
    items << barcodeItem;

    QRCodeItemParams code;
    place(code, 30, 12, 8, 8, 8);
    code.text = QStringList{QStringLiteral("hello"), QStringLiteral("world")};
    code.barcodetype = QRCodeItem::DataMatrix;
    code.rotate = 180;
    setCodeOptions(code);
    setSerialAndDate(code);
    auto *codeItem = new QRCodeItem(paper);
    codeItem->applyItemParams(code);
    items << codeItem;

    RichTextItemParams rich;
    place(rich, 10, 24, 12, 5, 9);
    // The HTML already contains an escaped ampersand. Stored as an XML attribute it gains a second
    // level of escaping, and reading must take off exactly one.
    rich.richtext = QStringLiteral("<p>Net <b>500 g</b> &amp; more</p>");
    auto *richItem = new RichTextItem(paper);
    richItem->applyItemParams(rich);
    items << richItem;

    FontIconItemParams icon;
    place(icon, 34, 24, 4, 4, 10);
    icon.lock = true;
    icon.fonticon = samplePictureBase64();
    auto *iconItem = new FontIconItem(paper);
    iconItem->applyItemParams(icon);
    items << iconItem;

    return items;
}

QDomDocument parsedDocument(const QByteArray &text)
{
    QDomDocument document;
    document.setContent(text);
    return document;
}

// Follows the first paper and the first labelobjects below the root, whose own tag name is not
// checked. If a level is missing, QDom returns a null element whose lookups are null as well, so
// the result is an empty list.
QList<DrawobjData> drawobjs(const QDomDocument &document)
{
    QList<DrawobjData> result;
    const QDomElement objects = document.documentElement()
                                    .firstChildElement(QStringLiteral("paper"))
                                    .firstChildElement(QStringLiteral("labelobjects"));
    for (QDomElement node = objects.firstChildElement(QStringLiteral("drawobj")); !node.isNull();
         node = node.nextSiblingElement(QStringLiteral("drawobj"))) {
        DrawobjData data;
        const QDomNamedNodeMap map = node.attributes();
        for (int i = 0; i < map.count(); ++i) {
            const QDomAttr attribute = map.item(i).toAttr();
            // The map sorts by name, so the order in which attributes were written does not matter
            // later.
            data.attributes.insert(attribute.name(), attribute.value());
        }
        const QDomElement list = node.firstChildElement(QStringLiteral("textlist"));
        // Tells an element without a textlist from one whose textlist is empty, since texts is
        // empty for both. An entry without a value attribute still adds an empty string and so
        // keeps its place.
        data.hasTextList = !list.isNull();
        for (QDomElement entry = list.firstChildElement(QStringLiteral("text")); !entry.isNull();
             entry = entry.nextSiblingElement(QStringLiteral("text")))
            data.texts << entry.attribute(QStringLiteral("value"));
        result << data;
    }
    return result;
}

// Checks go from coarse to fine, and later ones rely on earlier ones: equal sizes make the index
// valid in both lists, and equal attribute names ensure that each lookup finds a real value.
// Messages give the actual value first, then the expected one.
QString compareDrawobjs(const QList<DrawobjData> &expected, const QList<DrawobjData> &actual)
{
    if (expected.size() != actual.size())
        return QStringLiteral("%1 elements instead of %2").arg(actual.size()).arg(expected.size());
    const QStringList lengths = {QStringLiteral("l"), QStringLiteral("t"), QStringLiteral("w"),
                                 QStringLiteral("h")};
    for (int i = 0; i < expected.size(); ++i) {
        const DrawobjData &e = expected.at(i);
        const DrawobjData &a = actual.at(i);
        const QString where = QStringLiteral("element %1 (itemtype %2): ")
                                  .arg(i).arg(e.attributes.value(QStringLiteral("itemtype")));
        // Keys come out of the map sorted, so comparing the lists compares the sets of names.
        if (e.attributes.keys() != a.attributes.keys())
            return where + QStringLiteral("attributes %1 instead of %2")
                               .arg(a.attributes.keys().join(' '), e.attributes.keys().join(' '));
        for (auto it = e.attributes.constBegin(); it != e.attributes.constEnd(); ++it) {
            const QString value = a.attributes.value(it.key());
            if (lengths.contains(it.key())) {
                // Compared as numbers, so 2 and 2.00 are equal. The small excess over 0.01 absorbs
                // binary rounding: 1.01 minus 1 gives slightly more than 0.01 as a double and
                // still passes, while 1.02 against 1 is reported.
                if (std::fabs(value.toDouble() - it.value().toDouble()) > 0.0100001)
                    return where + QStringLiteral("%1 is %2 instead of %3").arg(it.key(), value, it.value());
            } else if (value != it.value()) {
                // The whole values were compared; only the message is cut to 80 characters,
                // because base64 pictures are attributes too.
                return where + QStringLiteral("%1 is \"%2\" instead of \"%3\"")
                                   .arg(it.key(), value.left(80), it.value().left(80));
            }
        }
        if (e.hasTextList != a.hasTextList || e.texts != a.texts)
            return where + QStringLiteral("texts [%1] instead of [%2]")
                               .arg(a.texts.join(','), e.texts.join(','));
    }
    return QString();
}
