#pragma once
// The records a property-panel row carries inside a QVariant. A row record
// holds everything one editor shows (display label, value, choices, limits,
// validator pattern, fixed size); a value record stands for several element
// properties edited together and rides inside a row record's `value`. The
// property undo command keeps value records as the old and new values of a row.
//
// The records are plain values on purpose: no behaviour, no comparison of
// their own. Two QVariants holding a record compare equal only when they share
// the very same stored record, i.e. one is a copy of the other QVariant; a
// record built afresh is always different, even with equal fields. The
// property managers rely on this: every value the panel or an editor assembles
// counts as a change, while re-setting a copy of the stored QVariant does not.

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "items/constants.h"

namespace PanelRecords {
// Attaches the stored-value equality to a record's meta type; called once,
// from the record's meta-type id, right after the type is registered.
template <typename T>
void registerStoredValueEquality();
}

// ---- row records ------------------------------------------------------------

struct RotateSliderStruct
{
    QString name;
    int value = 0;
    int minimum = 0;
    int maximum = 0;
    QString pattern = ValidatorPatterns::anyText;
};

struct RotateCenterStruct
{
    QString name;
    int position = 0; // BaseItem::RotatePosition
};

struct LocationSizeStruct
{
    QString name;
    double l = 0; // millimetres
    double t = 0;
    double w = 0;
    double h = 0;
    int changed = 0; // which measure the editor changed: 0 l, 1 t, 2 w, 3 h
    QString positionPattern = ValidatorPatterns::anyText;
    QString sizePattern = ValidatorPatterns::anyText;
};

struct TypeButtonStruct
{
    QString name;
    int value = 0; // 0 incremental, 1 reduction
};

struct AlignmentStruct
{
    QString name;
    int kind = 0; // 0 alignment, 1 font style, 2 mirror and inverse
    QStringList pictures;
    QVariant value; // kind 0: int; kind 1: FontBIUSStruct; kind 2: MirrorBlackStruct
};

struct PromptNameStruct
{
    QString name;
    QVariant value; // KeyPromptStruct
    QString pattern = ValidatorPatterns::anyText;
};

struct ComboBoxStruct
{
    QString name;
    QStringList icons; // parallel to items; an empty path means no icon
    QStringList items;
    int currentIndex = 0;
    bool editable = false;
    QString currentText;
    QString pattern = ValidatorPatterns::anyText;
    int width = -1; // fixed size in pixels; -1 none
    int height = -1;
};

struct SpinBoxStruct
{
    QString name;
    double value = 0;
    double minimum = 0;
    double maximum = 0;
    int decimals = 2;
    double singleStep = 0.1;
    int width = -1;
    int height = -1;
};

struct LineEditStruct
{
    QString name;
    QString text;
    bool enabled = false;
    QString pattern = ValidatorPatterns::anyText;
    int width = -1; // carried with the value; the line-edit editor does not apply it
    int height = -1;
};

struct CheckBoxStruct
{
    QString name;
    bool value = false;
};

struct ContentStruct
{
    QString name;
    QVariant value; // TextDataStruct
    QString pattern = ValidatorPatterns::anyText;
};

struct ImageWidgetStruct
{
    QString name;
    QVariant value; // ImageEmbedStruct
};

struct RichTextButtonStruct
{
    QString name;
    QString richtext;
};

// ---- value records (fields named after the element properties) --------------

struct FontBIUSStruct
{
    bool fontbold = false;
    bool fontitalic = false;
    bool fontunderline = false;
    bool fontstrikeout = false;
};

struct MirrorBlackStruct
{
    bool hormirror = false;
    bool blackground = false;
};

struct KeyPromptStruct
{
    bool keyinput = false; // sent to the elements as int 0 or 1
    QString promptname;
};

struct TextDataStruct
{
    QStringList text;
    int datasource = 0; // DataSourceKind
    QStringList columns; // offered for binding; filled only for datasource 1
    QString currentdata; // the bound column
};

struct ImageEmbedStruct
{
    QString image;
    bool embeddocument = false;
};

// Declares a record to the meta-type system under its own name, registered on
// first use together with the stored-value equality. The record is marked as
// not relocatable so that a QVariant always keeps it in shared storage, also
// the small flag records: copies of one QVariant then share one stored record,
// which is what the equality recognises.
#define PANEL_RECORD_METATYPE(TYPE)                                              \
    QT_BEGIN_NAMESPACE                                                           \
    template <>                                                                  \
    class QTypeInfo<TYPE>                                                        \
    {                                                                            \
    public:                                                                      \
        enum {                                                                   \
            isSpecialized = true,                                                \
            isPointer = false,                                                   \
            isIntegral = false,                                                  \
            isComplex = true,                                                    \
            isStatic = true,                                                     \
            isRelocatable = false,                                               \
            isLarge = (sizeof(TYPE) > sizeof(void *)),                           \
            isDummy = false,                                                     \
            sizeOf = sizeof(TYPE)                                                \
        };                                                                       \
    };                                                                           \
    template <>                                                                  \
    struct QMetaTypeId<TYPE>                                                     \
    {                                                                            \
        enum { Defined = 1 };                                                    \
        static int qt_metatype_id()                                              \
        {                                                                        \
            static QBasicAtomicInt metatype_id = Q_BASIC_ATOMIC_INITIALIZER(0);  \
            if (const int id = metatype_id.loadAcquire())                        \
                return id;                                                       \
            const int newId = qRegisterMetaType<TYPE>(#TYPE,                     \
                reinterpret_cast<TYPE *>(quintptr(-1)));                         \
            metatype_id.storeRelease(newId);                                     \
            PanelRecords::registerStoredValueEquality<TYPE>();                   \
            return newId;                                                        \
        }                                                                        \
    };                                                                           \
    QT_END_NAMESPACE

PANEL_RECORD_METATYPE(AlignmentStruct)
PANEL_RECORD_METATYPE(CheckBoxStruct)
PANEL_RECORD_METATYPE(ComboBoxStruct)
PANEL_RECORD_METATYPE(ContentStruct)
PANEL_RECORD_METATYPE(FontBIUSStruct)
PANEL_RECORD_METATYPE(ImageEmbedStruct)
PANEL_RECORD_METATYPE(ImageWidgetStruct)
PANEL_RECORD_METATYPE(KeyPromptStruct)
PANEL_RECORD_METATYPE(LineEditStruct)
PANEL_RECORD_METATYPE(LocationSizeStruct)
PANEL_RECORD_METATYPE(MirrorBlackStruct)
PANEL_RECORD_METATYPE(PromptNameStruct)
PANEL_RECORD_METATYPE(RichTextButtonStruct)
PANEL_RECORD_METATYPE(RotateCenterStruct)
PANEL_RECORD_METATYPE(RotateSliderStruct)
PANEL_RECORD_METATYPE(SpinBoxStruct)
PANEL_RECORD_METATYPE(TextDataStruct)
PANEL_RECORD_METATYPE(TypeButtonStruct)

#undef PANEL_RECORD_METATYPE
