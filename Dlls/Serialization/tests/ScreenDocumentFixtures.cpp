#include "ScreenDocumentFixtures.h"

#include <memory>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "Format470/ScreenRecordClasses.h"
#include "Records/InputsAndDisplays/CChrInputFileRecord.h"
#include "Records/InputsAndDisplays/CNumDisplayFileRecord.h"
#include "Records/InputsAndDisplays/CNumInputFileRecord.h"

namespace
{
// What the editor's new part, which the screen list holds with only its name and start point, stores
// through the test's services: no condition set (condition type code 3, bit 0), a field from the start
// point to the origin (the body its plain extent, the field block both edges), the editor's five
// digits, scales of 1, no plate colour (the colour double's 255) and no second colour, a text anchor
// from the empty layout area and the display condition's 12-byte size.
void TakeNoCondition(ConditionBlock& condition)
{
    condition.m_Address.m_BitNumber = 0;
    condition.m_Type = 3;
}

void TakeNewEditorValues(CNumDisplayFileRecord& record, const FixturePart& part)
{
    TakeNoCondition(record.m_DisplayCondition);
    record.m_Body.m_TypeByte = 2;
    record.m_Body.m_DigitCount = 5;
    record.m_Body.m_TextX = 0xFFFF;
    record.m_Body.m_PlateColour = 255;
    record.m_Body.m_VerticalScale = record.m_Body.m_HorizontalScale = 1;
    record.m_Body.m_AlignmentByte = 16 + 2; // the alignment bits of the editor's default
    record.m_Field.m_Width = static_cast<uint16_t>(part.x + 1);
    record.m_Field.m_Height = static_cast<uint16_t>(part.y + 1);
    record.m_Colours.m_PlateColour = 255;
}

// The numeric and character inputs share these blocks and values.
template <typename InputRecord> void TakeNewInputValues(InputRecord& record, const FixturePart& part)
{
    TakeNoCondition(record.m_OperationCondition);
    TakeNoCondition(record.m_DisplayCondition);
    record.m_DisplayConditionSize = {12, 0};
    record.m_Body.m_Width = static_cast<uint16_t>(part.x);
    record.m_Body.m_Height = static_cast<uint16_t>(part.y);
    record.m_Body.m_PlateColour = 255;
    record.m_Setting.m_TextX = 1;
    record.m_Setting.m_VerticalScale = record.m_Setting.m_HorizontalScale = 1;
    record.m_Setting.m_AlignmentByte = 16 + 0; // the editor's default alignment
    record.m_Field.m_Width = static_cast<uint16_t>(part.x + 1);
    record.m_Field.m_Height = static_cast<uint16_t>(part.y + 1);
}

void TakeNewEditorValues(CNumInputFileRecord& record, const FixturePart& part)
{
    TakeNewInputValues(record, part);
    record.m_Body.m_DigitCount = 5;
    record.m_Body.m_SecondColour = 0;
    record.m_Body.m_ModeA = 1;
    record.m_Extra.m_ExtraNumber = 0;
}

void TakeNewEditorValues(CChrInputFileRecord& record, const FixturePart& part)
{
    TakeNewInputValues(record, part);
    record.m_Colours.m_SecondColour = 0;
}

void TakeNewEditorValues(CPartFileRecord& record, const FixturePart& part)
{
    if (auto* display = dynamic_cast<CNumDisplayFileRecord*>(&record))
        TakeNewEditorValues(*display, part);
    else if (auto* input = dynamic_cast<CNumInputFileRecord*>(&record))
        TakeNewEditorValues(*input, part);
    else if (auto* characters = dynamic_cast<CChrInputFileRecord*>(&record))
        TakeNewEditorValues(*characters, part);
}
} // namespace

StoredParts StoreParts(const std::vector<FixturePart>& parts, uint32_t partOffset, int32_t screenKind)
{
    std::vector<std::unique_ptr<CPartFileRecord>> records;
    for (const FixturePart& part : parts)
    {
        records.emplace_back(static_cast<CPartFileRecord*>(FindScreenRecordClass(part.typeCode)->m_MakeRecord()));
        records.back()->SetScreenKind(screenKind);
        records.back()->m_ObjectName = part.name;
        records.back()->m_Anchor = {part.x, part.y};
        TakeNewEditorValues(*records.back(), part);
    }
    // Numbered from 1 as a save numbers them, whatever counts an earlier test left.
    for (auto& record : records)
        record->ResetObjectNumbers();
    for (auto& record : records)
        record->AssignObjectNumber();
    StoredParts stored;
    uint32_t offset = partOffset;
    for (auto& record : records)
    {
        stored.records += ArchiveImage::Store([&](CArchive& ar) { record->Serialize(ar); });
        ObjectIndexEntry entry;
        record->FillIndexEntry(entry, offset);
        stored.entries += ArchiveImage::Store([&](CArchive& ar) { CPartFileRecord::SerializeIndexEntry(ar, entry); });
        offset += record->GetRecordSize();
    }
    for (auto& record : records)
        record->ResetObjectNumbers();
    return stored;
}
