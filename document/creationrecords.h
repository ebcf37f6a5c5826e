#pragma once
// Plain value records that carry everything needed to build one element (or
// the paper) before it exists. Readers, factories and paste fill them; the
// element's applyItemParams turns them into property values. Geometry of the
// element records is in scene pixels at the zoom current when they are filled;
// PaperParams keeps millimetres.
//
// The member order is part of the contract (every record starts with the same
// head), so keep new fields at the place their type's list gives them.
//
// Each element record is spelled once, as a list of X(type, name, default)
// entries composed from the parts several records share. The list declares
// the members (the records stay aggregates with default member initialisers)
// and gives forEachField, a visit over every member by name, through which the
// label readers fill a record from the attribute table without naming its
// fields again.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "items/constants.h"

struct PaperParams
{
    double w = 40.0;
    double h = 30.0;
    int colcount = 1;
    int colspacing = 2;
    int horoffset = 0;
    int veroffset = 0;
    bool moreselect = false;
    int shapeindex = 1; // PaperShape: round rectangle
    int rotate = 0;
    double zoomfactor = 1.0;
};

// ---- the shared parts ------------------------------------------------------

// The common head: the element type, its geometry in scene pixels and the
// three flags every element has.
#define LABEL_RECORD_HEAD(X, type)  \
    X(int, itemtype, type)          \
    X(double, l, 0)                 \
    X(double, t, 0)                 \
    X(double, w, 0)                 \
    X(double, h, 0)                 \
    X(bool, focusitem, false)       \
    X(bool, lock, false)            \
    X(int, rotateposition, 0)

// Stacking value and rotation, in the order every element but the outlined
// ones keeps them.
#define LABEL_RECORD_PLACEMENT(X) \
    X(int, zvalue, 0)             \
    X(int, rotate, 0)

// Lines and shapes: the outline sits between the stacking value and the
// rotation.
#define LABEL_RECORD_OUTLINE(X)                \
    X(int, zvalue, 0)                          \
    X(int, linetype, 0)                        \
    X(double, linewidth, 0.2) /* millimetres */ \
    X(int, rotate, 0)

#define LABEL_RECORD_FONT(X, points)                    \
    X(QString, fontfamily, QStringLiteral("微软雅黑")) \
    X(double, fontsize, points)                         \
    X(bool, fontbold, false)                            \
    X(bool, fontitalic, false)                          \
    X(bool, fontunderline, false)                       \
    X(bool, fontstrikeout, false)

// The content source: DataSourceKind and the bound column.
#define LABEL_RECORD_SOURCE(X) \
    X(int, datasource, 0)      \
    X(QString, currentdata, QString())

// Options of linear and 2-D codes.
#define LABEL_RECORD_CODE_OPTIONS(X)    \
    X(bool, ucc, false)                 \
    X(int, characterset, 0)             \
    X(QString, maskcontent, QString())  \
    X(QString, maskcharacter, QString()) \
    X(bool, addbarcode, false)          \
    X(bool, hidelanding, false)         \
    X(int, addtype, 0)

#define LABEL_RECORD_SERIAL(X)        \
    X(int, addorsub, 0)               \
    X(int, repeat, 1)                 \
    X(int, interval, 1)               \
    X(int, keyinput, 0)               \
    X(QString, promptname, QString()) \
    X(bool, memory, false)

#define LABEL_RECORD_DATETIME(X) \
    X(int, dateformat, 0)        \
    X(int, year, 0)              \
    X(int, month, 0)             \
    X(int, day, 0)               \
    X(int, timeformat, 0)        \
    X(int, hour, 0)              \
    X(int, minute, 0)            \
    X(int, second, 0)

// ---- the records -----------------------------------------------------------

#define LINE_ITEM_PARAMS(X) \
    LABEL_RECORD_HEAD(X, 1) \
    LABEL_RECORD_OUTLINE(X)

#define RECT_ITEM_PARAMS(X)  \
    LABEL_RECORD_HEAD(X, 2)  \
    LABEL_RECORD_OUTLINE(X)  \
    X(int, pattern, 0)       \
    X(double, radius, 0)

#define ELLIPSE_ITEM_PARAMS(X) \
    LABEL_RECORD_HEAD(X, 3)    \
    LABEL_RECORD_OUTLINE(X)    \
    X(int, pattern, 0)

#define TRIANGLE_ITEM_PARAMS(X) \
    LABEL_RECORD_HEAD(X, 4)     \
    LABEL_RECORD_OUTLINE(X)     \
    X(int, pattern, 0)

// A new text starts with one empty entry, never with an empty list.
#define TEXT_ITEM_PARAMS(X)                        \
    LABEL_RECORD_HEAD(X, 5)                        \
    X(bool, hormirror, false)                      \
    LABEL_RECORD_PLACEMENT(X)                      \
    X(QStringList, text, QStringList(QString()))   \
    LABEL_RECORD_FONT(X, 9.0)                      \
    X(double, fontletterspacing, 0.0)              \
    X(double, linespacing, 1.0)                    \
    X(bool, blackground, false)                    \
    LABEL_RECORD_SOURCE(X)                         \
    X(int, alignment, 0)                           \
    X(bool, ellipse, false)                        \
    X(double, startposition, 0.0)                  \
    X(double, textlength, 0.0)                     \
    LABEL_RECORD_SERIAL(X)                         \
    LABEL_RECORD_DATETIME(X)

// The default picture is read at construction, not at start-up, so a default
// chosen in "config.ini" reaches every record made after the settings were
// read. base64 is the picture's base64 text, not decoded.
#define IMAGE_ITEM_PARAMS(X)                \
    LABEL_RECORD_HEAD(X, 6)                 \
    LABEL_RECORD_PLACEMENT(X)               \
    X(QString, image, g_defaultImagePath)   \
    X(bool, embeddocument, false)           \
    X(QByteArray, base64, QByteArray())     \
    LABEL_RECORD_SOURCE(X)

// barcodetype: the symbology id, Code 128 by default.
#define BARCODE_ITEM_PARAMS(X)                                    \
    LABEL_RECORD_HEAD(X, 7)                                       \
    LABEL_RECORD_PLACEMENT(X)                                     \
    X(QStringList, text, QStringList(QStringLiteral("12345678"))) \
    LABEL_RECORD_FONT(X, 6.0)                                     \
    LABEL_RECORD_SOURCE(X)                                        \
    X(int, barcodetype, 20)                                       \
    X(int, textposition, 0) /* TextPosition */                    \
    X(int, alignment, 1)                                          \
    LABEL_RECORD_CODE_OPTIONS(X)                                  \
    LABEL_RECORD_SERIAL(X)                                        \
    LABEL_RECORD_DATETIME(X)

// barcodetype becomes the element's qrcodetype: QR Code by default.
#define QRCODE_ITEM_PARAMS(X)                                     \
    LABEL_RECORD_HEAD(X, 8)                                       \
    LABEL_RECORD_PLACEMENT(X)                                     \
    X(QStringList, text, QStringList(QStringLiteral("12345678"))) \
    LABEL_RECORD_SOURCE(X)                                        \
    X(int, barcodetype, 58)                                       \
    LABEL_RECORD_CODE_OPTIONS(X)                                  \
    LABEL_RECORD_SERIAL(X)                                        \
    LABEL_RECORD_DATETIME(X)

#define RICHTEXT_ITEM_PARAMS(X) \
    LABEL_RECORD_HEAD(X, 9)     \
    LABEL_RECORD_PLACEMENT(X)   \
    X(QString, richtext, QString())

// fonticon: the picture as base64 text.
#define FONTICON_ITEM_PARAMS(X) \
    LABEL_RECORD_HEAD(X, 10)    \
    LABEL_RECORD_PLACEMENT(X)   \
    X(QByteArray, fonticon, QByteArray())

#define LABEL_RECORD_MEMBER(type, name, init) type name = init;
#define LABEL_RECORD_VISIT(type, name, init) visit(#name, record.name);

// Declares a record from its list, and forEachField (record, visit), which
// calls visit (field name, field) for every member in order.
#define LABEL_RECORD(Record, FIELDS)                                 \
    struct Record                                                    \
    {                                                                \
        FIELDS(LABEL_RECORD_MEMBER)                                  \
    };                                                               \
    template <class Visitor>                                         \
    void forEachField(Record &record, Visitor &&visit)               \
    {                                                                \
        FIELDS(LABEL_RECORD_VISIT)                                   \
    }

LABEL_RECORD(LineItemParams, LINE_ITEM_PARAMS)
LABEL_RECORD(RectItemParams, RECT_ITEM_PARAMS)
LABEL_RECORD(EllipseItemParams, ELLIPSE_ITEM_PARAMS)
LABEL_RECORD(TriangleItemParams, TRIANGLE_ITEM_PARAMS)
LABEL_RECORD(TextItemParams, TEXT_ITEM_PARAMS)
LABEL_RECORD(ImageItemParams, IMAGE_ITEM_PARAMS)
LABEL_RECORD(BarcodeItemParams, BARCODE_ITEM_PARAMS)
LABEL_RECORD(QRCodeItemParams, QRCODE_ITEM_PARAMS)
LABEL_RECORD(RichTextItemParams, RICHTEXT_ITEM_PARAMS)
LABEL_RECORD(FontIconItemParams, FONTICON_ITEM_PARAMS)

#undef LABEL_RECORD
#undef LABEL_RECORD_VISIT
#undef LABEL_RECORD_MEMBER
#undef FONTICON_ITEM_PARAMS
#undef RICHTEXT_ITEM_PARAMS
#undef QRCODE_ITEM_PARAMS
#undef BARCODE_ITEM_PARAMS
#undef IMAGE_ITEM_PARAMS
#undef TEXT_ITEM_PARAMS
#undef TRIANGLE_ITEM_PARAMS
#undef ELLIPSE_ITEM_PARAMS
#undef RECT_ITEM_PARAMS
#undef LINE_ITEM_PARAMS
#undef LABEL_RECORD_DATETIME
#undef LABEL_RECORD_SERIAL
#undef LABEL_RECORD_CODE_OPTIONS
#undef LABEL_RECORD_SOURCE
#undef LABEL_RECORD_FONT
#undef LABEL_RECORD_OUTLINE
#undef LABEL_RECORD_PLACEMENT
#undef LABEL_RECORD_HEAD
