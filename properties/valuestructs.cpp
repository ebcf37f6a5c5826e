/*
 * Gives the panel records an equality that QVariant can use, based on the identity of the stored
 * record and not on its fields. Each record's operator is defined first, then a template hands it
 * to the meta-type system, and explicit instantiations make that template available to the
 * header's registration code.
 */
#include "properties/valuestructs.h"

// Stored-value equality: QVariant hands the comparator the records it stores,
// and copies of one QVariant share one stored record, so the record's address
// is its identity. These operators exist only here, for the comparator; the
// records offer no comparison to other code.
#define STORED_VALUE_EQUALITY(TYPE)                                   \
    static bool operator==(const TYPE &a, const TYPE &b) { return &a == &b; }

// Only the outer record's address counts: an AlignmentStruct rebuilt around a copy of the same
// inner value still compares as different.
STORED_VALUE_EQUALITY(AlignmentStruct)
STORED_VALUE_EQUALITY(CheckBoxStruct)
STORED_VALUE_EQUALITY(ComboBoxStruct)
STORED_VALUE_EQUALITY(ContentStruct)
STORED_VALUE_EQUALITY(FontBIUSStruct)
STORED_VALUE_EQUALITY(ImageEmbedStruct)
STORED_VALUE_EQUALITY(ImageWidgetStruct)
STORED_VALUE_EQUALITY(KeyPromptStruct)
STORED_VALUE_EQUALITY(LineEditStruct)
STORED_VALUE_EQUALITY(LocationSizeStruct)
STORED_VALUE_EQUALITY(MirrorBlackStruct)
STORED_VALUE_EQUALITY(PromptNameStruct)
STORED_VALUE_EQUALITY(RichTextButtonStruct)
STORED_VALUE_EQUALITY(RotateCenterStruct)
STORED_VALUE_EQUALITY(RotateSliderStruct)
STORED_VALUE_EQUALITY(SpinBoxStruct)
STORED_VALUE_EQUALITY(TextDataStruct)
STORED_VALUE_EQUALITY(TypeButtonStruct)

#undef STORED_VALUE_EQUALITY

template <typename T>
void PanelRecords::registerStoredValueEquality()
{
    // Registering looks up the type's id again, so the caller must have stored that id already;
    // the nested lookup then returns at once.
    QMetaType::registerEqualsComparator<T>();
}

// The template body is visible only here, so a new record type needs an instantiation below and an
// operator above, or its registration will not link.
template void PanelRecords::registerStoredValueEquality<AlignmentStruct>();
template void PanelRecords::registerStoredValueEquality<CheckBoxStruct>();
template void PanelRecords::registerStoredValueEquality<ComboBoxStruct>();
template void PanelRecords::registerStoredValueEquality<ContentStruct>();
// Value records need this too, because they travel in QVariants of their own inside row records.
template void PanelRecords::registerStoredValueEquality<FontBIUSStruct>();
template void PanelRecords::registerStoredValueEquality<ImageEmbedStruct>();
template void PanelRecords::registerStoredValueEquality<ImageWidgetStruct>();
template void PanelRecords::registerStoredValueEquality<KeyPromptStruct>();
template void PanelRecords::registerStoredValueEquality<LineEditStruct>();
template void PanelRecords::registerStoredValueEquality<LocationSizeStruct>();
template void PanelRecords::registerStoredValueEquality<MirrorBlackStruct>();
template void PanelRecords::registerStoredValueEquality<PromptNameStruct>();
template void PanelRecords::registerStoredValueEquality<RichTextButtonStruct>();
template void PanelRecords::registerStoredValueEquality<RotateCenterStruct>();
template void PanelRecords::registerStoredValueEquality<RotateSliderStruct>();
template void PanelRecords::registerStoredValueEquality<SpinBoxStruct>();
template void PanelRecords::registerStoredValueEquality<TextDataStruct>();
template void PanelRecords::registerStoredValueEquality<TypeButtonStruct>();
