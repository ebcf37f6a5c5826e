#pragma once
// The attribute table of every element type: the names the label document
// stores for it, in the writer's order, each with its kind and unit. The
// writer, the readers, the elements' attribute-name lists, the property undo
// command and the panel's value conversions all take their names and
// conversions from here, so an attribute is added as one row of its type's
// table (plus the property itself).

#include <QList>
#include <QVariant>
#include <QVector>

class BaseItem;
class PaperItem;

struct ItemAttribute
{
    enum class Kind {
        Integer,   // int property, written in decimal
        Decimal,   // double property, general notation
        Boolean,   // "true" / "false"
        Text,      // string, written unchanged
        Bytes,     // base64 text held as bytes, written as its text
        TextList,  // string list, written as the "textlist" child
        Symbology, // symbology id held, its name written
    };
    enum class Unit {
        None,       // held as written
        Millimetre, // held in scene pixels at the element's paper zoom;
                    // millimetres in the file, the panel and the relays
        Degree,     // the graphics item's rotation; whole degrees outside
    };

    const char *name; // the property key (ItemPropertyKeys)
    Kind kind;
    Unit unit;

    // The attribute's name in the label document: a 2-D code's qrcodetype
    // is stored as "barcodetype"; every other name is its own.
    const char *fileName() const;
    bool is(const char *key) const;
};

namespace ItemAttributes {

// The table of an element type (ItemType 1 to 10), in the order the label
// document writes it; empty for any other type.
const QVector<ItemAttribute> &of(int itemtype);
// The names of that table, in order: what BaseItem::attributeNames returns.
QList<const char *> names(int itemtype);
// The row of a property key in a type's table, or null.
const ItemAttribute *find(int itemtype, const char *key);
// The row stored under a document attribute name, or null.
const ItemAttribute *findInFile(int itemtype, const char *fileName);

// ---- values held by an element ----
// The value an element holds under a key, in held units: l and t are its
// position, rotate its rotation and zvalue its stacking value (graphics-item
// state, not properties); every other key reads the property. Invalid for a
// key the element has no property of.
QVariant heldValue(const BaseItem *element, const char *key);
// Whether the element holds a value under the key: the graphics-item keys
// and every declared property.
bool holds(const BaseItem *element, const char *key);
// Sets a value in held units under a key: the position, the rotation about
// the element's rotation origin, the stacking value, or the property, which
// converts the value to its own type (QMetaProperty). Like QObject's
// setProperty, a key the element has no property of becomes a dynamic
// property; callers restoring a mixed selection ask holds() first.
void setHeldValue(BaseItem *element, const char *key, const QVariant &value);

// While one lives, values are being restored from the undo history: they
// are applied without user-interface side effects (a picture element that
// stops embedding asks where to save its picture only when the user switches
// it, never on undo or redo). Scopes nest.
class HistoryReplay
{
public:
    HistoryReplay();
    ~HistoryReplay();
    HistoryReplay(const HistoryReplay &) = delete;
    HistoryReplay &operator=(const HistoryReplay &) = delete;
    static bool active();
};

// ---- the panel's units ----
// Millimetres outside, scene pixels held, at the zoom of the element's own
// paper: an element in a background tab or in the print copy converts by
// its own document, not by the current one.
double toMillimetres(const BaseItem *element, double px);
// The zoom of the element's own paper (the current document's while it has
// none): what its painting and sizing scale by.
double zoomOf(const BaseItem *element);
double toPixels(const BaseItem *element, double mm);
// A value as the panel and the relay signals carry it (millimetres for the
// Millimetre unit, whole degrees for rotate) from the held value, and back.
// Keys outside the element's table pass through unchanged.
QVariant toPanel(const BaseItem *element, const char *key);
QVariant fromPanel(const BaseItem *element, const char *key, const QVariant &value);

// ---- the label document's text ----
// The text the writer stores for a held value. Millimetre values convert
// at the zoom of the given paper, the document being written.
QString fileText(const ItemAttribute &attribute, const QVariant &held, const PaperItem *paper);
// The standard text form of a property value (integers in decimal,
// booleans as "true"/"false", doubles in general notation without trailing
// zeros, byte arrays as their text), also used for the paper.
QString standardText(const QVariant &value);

} // namespace ItemAttributes
