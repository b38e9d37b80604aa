// The screen documents' table of format 4.70: its record classes (ScreenRecordClasses), the model
// filter and the scaled linked screens.
#include "Format470/ScreenDocumentFormat470.h"

#include "Contracts/Serializer/SerializerTexts.h"
#include "Documents/CRecordFactory.h"
#include "Format470/RecordTextTables.h"
#include "Format470/ScreenRecordClasses.h"
#include "Records/ButtonsAndCommands/CMultiButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CMultiFunctionCommandFileRecord.h"
#include "Records/PartBases/PartRecordBlocks.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "FormatProfile.h"
#include "SerializerSeries.h"

// The record is changed in place and the same pointer comes back, so the creating methods below
// can wrap a factory call directly in their return; the null test lets a kind without a record
// class pass through them.
CFileRecord* ScreenDocumentFormat470::Told(CFileRecord* record, int32_t screenKind) const
{
    if (record != nullptr)
    {
        record->SetScreenKind(screenKind);
        record->SetProfile(m_profile);
    }
    return record;
}

CFileRecord* ScreenDocumentFormat470::CreateRecord(int32_t typeCode, int32_t screenKind) const
{
    return Told(m_records.CreateRecord(typeCode, screenKind), screenKind);
}

ScreenObjectRecord* ScreenDocumentFormat470::CreateEditorRecord(int32_t typeCode) const
{
    return m_records.CreateEditorRecord(typeCode);
}

CFileRecord* ScreenDocumentFormat470::CreateGroupMarker(int section, int32_t screenKind) const
{
    return Told(CRecordFactory::CreateGroupMarker(section, screenKind), screenKind);
}

bool ScreenDocumentFormat470::ShapeHasSubKind(uint8_t shapeCode) const
{
    return FigureKindHasSubKind(shapeCode);
}

CFileRecord* ScreenDocumentFormat470::CreateFigureRecord(uint8_t tag, uint8_t shapeCode, uint8_t byte20,
                                                         int32_t screenKind) const
{
    return Told(m_records.CreateFigureRecord(tag, shapeCode, byte20, screenKind), screenKind);
}

// The index entry's family category serves as object class and its class category as file kind.
// The look-ahead form is left at its default, {}.
CFileRecord* ScreenDocumentFormat470::CreateRecordForKind(const ObjectIndexEntry& entry,
                                                          const uint8_t kindPart[3], int32_t screenKind) const
{
    const int32_t type = PartTypeCodeOf(entry.m_Family.m_Category, entry.m_Class.m_Category, kindPart);
    // Only part records leave here; a figure code ends as null just as an unknown combination
    // does.
    if (type == TYPE_NO_RECORD || IsFigureTypeCode(type))
        return nullptr;
    return CreateRecord(type, screenKind);
}

// These two group records are made with new, not through m_records, so a factory with other rows
// does not change them. Any other class, OBJECT_CLASS_PART_GROUP included, gives null.
CFileRecord* ScreenDocumentFormat470::CreateMemberGroup(uint8_t objectClass, int32_t screenKind) const
{
    if (objectClass == OBJECT_CLASS_MULTI_BUTTON)
        return Told(new CMultiButtonFileRecord, screenKind);
    if (objectClass == OBJECT_CLASS_MULTI_FUNCTION_COMMAND)
        return Told(new CMultiFunctionCommandFileRecord, screenKind);
    return nullptr;
}

const uint8_t* ScreenDocumentFormat470::PopupFlagBits() const
{
    // Static, because the caller gets a bare pointer that must outlive the call. No length goes
    // with it: the array has five entries, and an index above 4 reads past its end.
    static const uint8_t kBits[] = {0, 1, 2, 4, 5};
    return kBits;
}

UINT ScreenDocumentFormat470::PopupTitleSourceLabel(bool reading) const
{
    return reading ? TXT_UI_SER_LABEL_TEXT_SOURCE : TXT_UI_SER_LABEL_TEXT_SOURCE_WRITTEN;
}

const CodeTextTable& ScreenDocumentFormat470::PopupTitleFontTexts() const
{
    return kFontTypeTexts;
}

const ScreenDocumentFormat& Format470Documents(const SerializerSeries& series)
{
    // The records of a series' screens follow that series' row; a series without a row of its own
    // here keeps the Seva rules.
    static const ScreenDocumentFormat470 seva(Format470Records(), kSeva470Profile);
    static const ScreenDocumentFormat470 rask(Format470Records(), kRaskCurrentProfile);
    static const struct
    {
        const SerializerSeries* series;
        const ScreenDocumentFormat470* documents;
    } kBySeries[] = {{&kSevaSerializerSeries, &seva}, {&kRaskSerializerSeries, &rask}};
    // Series are told apart by address, not by content, so a copy of kRaskSerializerSeries would
    // match no row and get the Seva documents.
    for (const auto& row : kBySeries)
        if (row.series == &series)
            return *row.documents;
    return seva;
}

const ScreenDocumentFormat& Format470Documents()
{
    return Format470Documents(kSevaSerializerSeries);
}
