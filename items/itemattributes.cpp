/*
 * Builds one ordered attribute table per element type out of shared parts and answers lookups by
 * property key or by document name from it. heldValue and setHeldValue move a value in the form
 * the element holds, toPanel and fromPanel convert it for the panel, and fileText turns it into
 * document text. The conversions look at the row's unit and kind, so a row alone decides how its
 * value is scaled and written. Pixel values convert at the zoom of the paper given or of the
 * element's own paper, with a fallback when there is none. A process-wide replay counter records
 * that values are being restored from the undo history.
 */
#include "items/itemattributes.h"

#include <QMetaProperty>
#include <QtGlobal>

#include <initializer_list>

#include "canvas/paperitem.h"
#include "items/barcodetypemanager.h"
#include "items/baseitem.h"
#include "items/unitconversion.h"

namespace {

using Kind = ItemAttribute::Kind;
using Unit = ItemAttribute::Unit;
using Part = std::initializer_list<ItemAttribute>;

// ---- the parts several element types share, in their stored order ----

const Part kHead = {
    {"itemtype", Kind::Integer, Unit::None},
    {"l", Kind::Decimal, Unit::Millimetre},
    {"t", Kind::Decimal, Unit::Millimetre},
    {"w", Kind::Decimal, Unit::Millimetre},
    {"h", Kind::Decimal, Unit::Millimetre},
    {"lock", Kind::Boolean, Unit::None},
    {"rotateposition", Kind::Integer, Unit::None},
};
// These two rows stand on their own because kPlacement puts them side by side, while kOutline has
// the line type and line width between them.
const ItemAttribute kZvalue = {"zvalue", Kind::Integer, Unit::None};
const ItemAttribute kRotate = {"rotate", Kind::Integer, Unit::Degree};
const Part kPlacement = {kZvalue, kRotate};
// The line width has no unit, so it skips the pixel conversion and the two-decimal form that
// fileText gives to l, t, w and h.
const Part kOutline = {
    kZvalue,
    {"linetype", Kind::Integer, Unit::None},
    {"linewidth", Kind::Decimal, Unit::None}, // millimetres, held as such
    kRotate,
};
const ItemAttribute kPattern = {"pattern", Kind::Integer, Unit::None};
const Part kFont = {
    {"fontfamily", Kind::Text, Unit::None},
    {"fontsize", Kind::Decimal, Unit::None}, // points
    {"fontbold", Kind::Boolean, Unit::None},
    {"fontitalic", Kind::Boolean, Unit::None},
    {"fontunderline", Kind::Boolean, Unit::None},
    {"fontstrikeout", Kind::Boolean, Unit::None},
};
const Part kSource = {
    {"datasource", Kind::Integer, Unit::None},
    {"currentdata", Kind::Text, Unit::None},
};
const Part kCodeOptions = {
    {"ucc", Kind::Boolean, Unit::None},
    {"characterset", Kind::Integer, Unit::None},
    {"maskcontent", Kind::Text, Unit::None},
    {"maskcharacter", Kind::Text, Unit::None},
    {"addbarcode", Kind::Boolean, Unit::None},
    {"hidelanding", Kind::Boolean, Unit::None},
    {"addtype", Kind::Integer, Unit::None},
};
const Part kSerial = {
    {"addorsub", Kind::Integer, Unit::None},
    {"repeat", Kind::Integer, Unit::None},
    {"interval", Kind::Integer, Unit::None},
    {"keyinput", Kind::Integer, Unit::None},
    {"promptname", Kind::Text, Unit::None},
    {"memory", Kind::Boolean, Unit::None},
};
const Part kDateTime = {
    {"dateformat", Kind::Integer, Unit::None},
    {"year", Kind::Integer, Unit::None},
    {"month", Kind::Integer, Unit::None},
    {"day", Kind::Integer, Unit::None},
    {"timeformat", Kind::Integer, Unit::None},
    {"hour", Kind::Integer, Unit::None},
    {"minute", Kind::Integer, Unit::None},
    {"second", Kind::Integer, Unit::None},
};
const ItemAttribute kTextList = {"text", Kind::TextList, Unit::None};

// Joins the parts in the order given, which becomes the order of the stored attributes. The rows
// are copied because the unnamed lists written inside a call live only until the end of that
// statement.
QVector<ItemAttribute> compose(std::initializer_list<Part> parts)
{
    QVector<ItemAttribute> table;
    for (const Part &part : parts)
        table.append(QVector<ItemAttribute>(part));
    return table;
}

struct Tables
{
    // Indexed directly by item type, 1 to 10, so slot 0 stays empty. A type with a higher number
    // needs a larger array here and a new upper bound in ItemAttributes::of.
    QVector<ItemAttribute> byType[11];

    Tables()
    {
        byType[BaseItem::Line] = compose({kHead, kOutline});
        byType[BaseItem::Rectangle] =
            compose({kHead, kOutline, {kPattern, {"radius", Kind::Decimal, Unit::None}}});
        byType[BaseItem::Ellipse] = compose({kHead, kOutline, {kPattern}});
        // Copies the finished ellipse table, so the ellipse has to be assigned first; a row added
        // to the ellipse reaches the triangle too.
        byType[BaseItem::Triangle] = byType[BaseItem::Ellipse];
        // startposition and textlength are decimals without a unit, so the panel and the document
        // get them exactly as held, with no scaling by zoom.
        byType[BaseItem::Text] = compose({
            kHead,
            {{"hormirror", Kind::Boolean, Unit::None}},
            kPlacement,
            kFont,
            {{"fontletterspacing", Kind::Decimal, Unit::None},
             {"linespacing", Kind::Decimal, Unit::None},
             {"blackground", Kind::Boolean, Unit::None}},
            kSource,
            {{"alignment", Kind::Integer, Unit::None},
             {"ellipse", Kind::Boolean, Unit::None},
             {"startposition", Kind::Decimal, Unit::None},
             {"textlength", Kind::Decimal, Unit::None}},
            kSerial,
            kDateTime,
            {kTextList},
        });
        byType[BaseItem::Image] = compose({
            kHead,
            kPlacement,
            {{"image", Kind::Text, Unit::None},
             {"embeddocument", Kind::Boolean, Unit::None},
             {"base64", Kind::Bytes, Unit::None}},
            kSource,
        });
        byType[BaseItem::Barcode] = compose({
            kHead,
            kPlacement,
            kFont,
            kSource,
            {{"barcodetype", Kind::Symbology, Unit::None},
             {"textposition", Kind::Integer, Unit::None},
             {"alignment", Kind::Integer, Unit::None}},
            kCodeOptions,
            kSerial,
            kDateTime,
            {kTextList},
        });
        // Unlike a barcode, this type has no font rows, and its symbology sits under the key
        // qrcodetype, which fileName translates for the document.
        byType[BaseItem::QRCode] = compose({
            kHead,
            kPlacement,
            kSource,
            {{"qrcodetype", Kind::Symbology, Unit::None}},
            kCodeOptions,
            kSerial,
            kDateTime,
            {kTextList},
        });
        byType[BaseItem::RichText] = compose({kHead, kPlacement, {{"richtext", Kind::Text, Unit::None}}});
        byType[BaseItem::FontIcon] = compose({kHead, kPlacement, {{"fonticon", Kind::Bytes, Unit::None}}});
    }
};

// The tables are built on the first call and never change afterwards, so pointers and references
// to their rows stay valid while the program runs.
const Tables &tables()
{
    static const Tables all;
    return all;
}

// Compares the characters and not the pointers, since keys arrive from other places than the
// tables. qstrcmp accepts null, and a null key equals no row's name.
bool keyIs(const char *key, const char *name)
{
    return qstrcmp(key, name) == 0;
}

// A count and not a flag: when an inner scope ends, the depth goes from 2 to 1 and the outer
// replay is still active. It is a plain int, so the scopes belong on one thread.
int s_replayDepth = 0;

// Finds declared properties, inherited ones included, but not dynamic ones.
bool hasProperty(const BaseItem *element, const char *key)
{
    return element->metaObject()->indexOfProperty(key) >= 0;
}

// The row of a key in the type's table or, for an element of no known type
// yet, in the head every type shares.
const ItemAttribute *rowOf(const BaseItem *element, const char *key)
{
    if (const ItemAttribute *row = ItemAttributes::find(element->itemtype(), key))
        return row;
    // The head has no rotate or zvalue row, so for an element of unknown type toPanel returns the
    // rotation unrounded, while l, t, w and h still convert.
    for (const ItemAttribute &row : kHead) {
        if (row.is(key))
            return &row;
    }
    return nullptr;
}

} // namespace

const char *ItemAttribute::fileName() const
{
    return keyIs(name, "qrcodetype") ? "barcodetype" : name;
}

bool ItemAttribute::is(const char *key) const
{
    return keyIs(name, key);
}

const QVector<ItemAttribute> &ItemAttributes::of(int itemtype)
{
    // The result is a reference, so the empty table must outlive the call.
    static const QVector<ItemAttribute> none;
    if (itemtype < BaseItem::Line || itemtype > BaseItem::FontIcon)
        return none;
    return tables().byType[itemtype];
}

QList<const char *> ItemAttributes::names(int itemtype)
{
    QList<const char *> list;
    for (const ItemAttribute &attribute : of(itemtype))
        list.append(attribute.name);
    return list;
}

const ItemAttribute *ItemAttributes::find(int itemtype, const char *key)
{
    for (const ItemAttribute &attribute : of(itemtype)) {
        if (attribute.is(key))
            return &attribute;
    }
    return nullptr;
}

// Compares through fileName, so for a 2-D code "barcodetype" finds the qrcodetype row. find() with
// that same name returns null for a 2-D code, because it knows only property keys.
const ItemAttribute *ItemAttributes::findInFile(int itemtype, const char *fileName)
{
    for (const ItemAttribute &attribute : of(itemtype)) {
        if (keyIs(attribute.fileName(), fileName))
            return &attribute;
    }
    return nullptr;
}

// The four keys named here must match those that heldValue and setHeldValue treat specially; a key
// missing in one of them would go to the property system instead of the graphics item.
bool ItemAttributes::holds(const BaseItem *element, const char *key)
{
    return keyIs(key, "l") || keyIs(key, "t") || keyIs(key, "rotate") || keyIs(key, "zvalue")
        || hasProperty(element, key);
}

QVariant ItemAttributes::heldValue(const BaseItem *element, const char *key)
{
    if (keyIs(key, "l"))
        return element->x();
    if (keyIs(key, "t"))
        return element->y();
    if (keyIs(key, "rotate"))
        return element->rotation();
    if (keyIs(key, "zvalue"))
        return element->zValue();
    // Also reads dynamic properties, so a value that setHeldValue stored under an undeclared key
    // comes back here although holds() denies it.
    return element->property(key);
}

void ItemAttributes::setHeldValue(BaseItem *element, const char *key, const QVariant &value)
{
    if (keyIs(key, "l"))
        element->setX(value.toDouble());
    else if (keyIs(key, "t"))
        element->setY(value.toDouble());
    else if (keyIs(key, "rotate"))
        // The angle as held: undoing a quarter turn of an element at 45.5
        // degrees gives 45.5 back, not a rounded 46; whole angles stay whole.
        element->setRotationAroundOrigin(value.toDouble());
    else if (keyIs(key, "zvalue"))
        element->setZValue(value.toDouble());
    else
        element->setProperty(key, value);
}

ItemAttributes::HistoryReplay::HistoryReplay()
{
    ++s_replayDepth;
}

// Runs on every way out of the scope, an early return or an exception included, so the count
// cannot stay raised after a replay.
ItemAttributes::HistoryReplay::~HistoryReplay()
{
    --s_replayDepth;
}

bool ItemAttributes::HistoryReplay::active()
{
    return s_replayDepth > 0;
}

double ItemAttributes::zoomOf(const BaseItem *element)
{
    const PaperItem *paper = element->paper();
    return paper ? UnitConversion::usableZoom(paper) : UnitConversion::currentZoom();
}

double ItemAttributes::toMillimetres(const BaseItem *element, double px)
{
    const PaperItem *paper = element->paper();
    return paper ? UnitConversion::pxToMm(px, paper) : UnitConversion::pxToMm(px);
}

double ItemAttributes::toPixels(const BaseItem *element, double mm)
{
    const PaperItem *paper = element->paper();
    return paper ? UnitConversion::mmToPx(mm, paper) : UnitConversion::mmToPx(mm);
}

QVariant ItemAttributes::toPanel(const BaseItem *element, const char *key)
{
    const QVariant held = heldValue(element, key);
    const ItemAttribute *attribute = rowOf(element, key);
    if (!attribute)
        return held;
    switch (attribute->unit) {
    case Unit::Millimetre:
        return toMillimetres(element, held.toDouble());
    case Unit::Degree:
        return qRound(held.toDouble());
    case Unit::None:
        break;
    }
    return held;
}

// Only millimetres need converting back. Degrees pass as given, with any fraction kept, and a
// millimetre value returns to the same pixels only while the zoom is unchanged.
QVariant ItemAttributes::fromPanel(const BaseItem *element, const char *key, const QVariant &value)
{
    const ItemAttribute *attribute = rowOf(element, key);
    if (attribute && attribute->unit == Unit::Millimetre)
        return toPixels(element, value.toDouble());
    return value;
}

// Goes by the type the variant really holds, not by the row's kind, so it also serves values that
// have no row.
QString ItemAttributes::standardText(const QVariant &value)
{
    // Fifteen digits are all a double holds for certain; the last bits
    // beyond them are the noise of unit conversions (a font size of 12
    // derived from a zoomed height comes out as 12.000000000000002), which a
    // document should not carry.
    switch (value.userType()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float:
        // With 15 significant digits 12.000000000000002 becomes "12" and 0.1 + 0.2 becomes "0.3".
        // Magnitudes from 1e15 up switch to exponent form.
        return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    // Integers and strings end here; an invalid value gives an empty text.
    default:
        return value.toString();
    }
}

QString ItemAttributes::fileText(const ItemAttribute &attribute, const QVariant &held, const PaperItem *paper)
{
    // The unit is tested before the kind, because these rows are decimals too and would otherwise
    // be written as raw pixels. 12.3456 mm is written as "12.35"; -0.004 mm would print as "-0.00"
    // and becomes "0.00", while -0.006 mm stays "-0.01".
    if (attribute.unit == Unit::Millimetre) {
        const double px = held.toDouble();
        const QString text =
            QString::number(paper ? UnitConversion::pxToMm(px, paper) : UnitConversion::pxToMm(px), 'f', 2);
        // A position a hair left of the edge is at the edge: no "-0.00".
        return text == QLatin1String("-0.00") ? QStringLiteral("0.00") : text;
    }
    switch (attribute.kind) {
    case Kind::Integer:
        // The rotation and the stacking value are held as doubles: written
        // rounded, without decimals.
        if (held.userType() == QMetaType::Double)
            return QString::number(held.toDouble(), 'f', 0);
        // Integer rows whose value is not a double take the plain form; a stacking value held as
        // 3.0 was already written as "3" above.
        return standardText(held);
    case Kind::Symbology:
        // Documents name symbologies; the numbers are zint's and the
        // program's own, which a document must not depend on.
        return BarcodeTypeManager::instance()->typeName(held.toInt());
    default:
        return standardText(held);
    }
}
