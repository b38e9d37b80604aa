#include "ScreenDocumentFixtures.h"

#include <memory>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "Format470/ScreenRecordClasses.h"
#include "Records/InputsAndDisplays/CChrInputFileRecord.h"
#include "Records/InputsAndDisplays/CNumDisplayFileRecord.h"
#include "Records/InputsAndDisplays/CNumInputFileRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Screens/ScreenFileRequest.h"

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

StoredParts StoreParts(const std::vector<FixturePart>& parts, uint32_t partOffset, int32_t screenKind,
                       const CRecordFactory* recordTable)
{
    const CRecordFactory& table = recordTable != nullptr ? *recordTable : Format470Records();
    std::vector<std::unique_ptr<CPartFileRecord>> records;
    for (const FixturePart& part : parts)
    {
        records.emplace_back(static_cast<CPartFileRecord*>(table.Find(part.typeCode)->m_MakeRecord()));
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

const std::vector<FixturePart>& BaseFixtureParts()
{
    static const std::vector<FixturePart> parts = {{TYPE_NUM_DISPLAY, "Level", 10, 20}, {TYPE_NUM_INPUT, "Set", 30, 40}};
    return parts;
}

const std::vector<FixturePart>& PopupFixtureParts()
{
    static const std::vector<FixturePart> parts = {{TYPE_CHR_INPUT, "Name", 5, 6}};
    return parts;
}

const std::vector<FixturePart>& LibraryFixtureParts()
{
    static const std::vector<FixturePart> parts = {{TYPE_NUM_INPUT, "Speed", 7, 8}};
    return parts;
}

namespace
{
constexpr uint32_t kEmptyScriptNumbers = 4; // the end marker alone

void ScriptsValueEntries(ExpectedBytes& bytes, const StoredParts& parts)
{
    bytes.Raw(parts.records).U32(0xFFFFFFFF); // script numbers: none, then the end marker
    bytes.I16(0).I16(-1);                      // the screen value
    bytes.Raw(parts.entries).U32(0);
}
} // namespace

std::string BaseScreenBytes(const std::vector<FixturePart>& fixtureParts, const std::string& scriptNumbers,
                            const std::string& usedAddresses, int16_t number, const CRecordFactory* records)
{
    const uint32_t figure = 64, table = figure + 4, part = table + 2 * 8 + 4;
    const StoredParts parts = StoreParts(fixtureParts, part, 0, records);
    const uint32_t script = part + static_cast<uint32_t>(parts.records.size());
    const uint32_t value = script + static_cast<uint32_t>(scriptNumbers.size()), entries = value + 4;
    const uint32_t addresses = entries + static_cast<uint32_t>(parts.entries.size()) + 4;
    ExpectedBytes bytes;
    bytes.U8(1).U8(5).I16(number).I16(320).I16(240).U8(0x21).U8(0).I16(1);
    bytes.U32(figure).U32(table).U32(0).U32(part).U32(script).U32(value).U32(entries).U32(0).U32(addresses);
    bytes.U8(0).U8(0).U16(0).U8(0x03).U8(0).U8(0).U8(0); // the second screen option byte at 52
    bytes.PaddedText("MAIN");
    bytes.U32(0xFFFFFFFF);                                                   // no figures
    bytes.I16(7).U16(0).I16(100).I16(50).I16(number).U16(0).I16(0).I16(0).U32(0); // the linked-screen table
    bytes.Raw(parts.records).Raw(scriptNumbers);
    bytes.I16(0).I16(-1); // the screen value
    bytes.Raw(parts.entries).U32(0);
    bytes.Raw(usedAddresses).U32(0);
    return bytes.Bytes();
}

std::string PopupScreenBytes(const std::vector<FixturePart>& fixtureParts, const std::string& figureSection,
                             const PopupHeaderBytes& header, int16_t number)
{
    const uint32_t figure = 60, part = figure + static_cast<uint32_t>(figureSection.size());
    const StoredParts parts = StoreParts(fixtureParts, part, 1);
    const uint32_t script = part + static_cast<uint32_t>(parts.records.size());
    const uint32_t value = script + kEmptyScriptNumbers, entries = value + 4;
    const uint32_t addresses = entries + static_cast<uint32_t>(parts.entries.size()) + 4;
    ExpectedBytes bytes;
    bytes.U8(7).U8(9).I16(number).I16(200).I16(100).U8(0).U8(header.optionBits).I16(0);
    bytes.U32(figure).U32(0).U32(0).U32(part).U32(script).U32(value).U32(entries).U32(0).U32(addresses);
    bytes.U8(4).U8(0).I16(0).U8(0).U8(header.percentage).U8(header.modeByte).U8(0);
    bytes.PaddedText("AB");
    bytes.Raw(figureSection);
    ScriptsValueEntries(bytes, parts);
    bytes.U32(0);
    return bytes.Bytes();
}

std::string LibraryScreenBytes(const std::vector<FixturePart>& fixtureParts, const std::string& pictureFile,
                               const std::string& version)
{
    const uint32_t pictureName = static_cast<uint32_t>(pictureFile.size() - pictureFile.size() % 4 + 4);
    const uint32_t figure = 72, table = figure + 4, part = table + 8 + 4;
    const StoredParts parts = StoreParts(fixtureParts, part, 2);
    const uint32_t script = part + static_cast<uint32_t>(parts.records.size());
    const uint32_t value = script + kEmptyScriptNumbers, entries = value + 4;
    const uint32_t end = entries + static_cast<uint32_t>(parts.entries.size()) + 4;
    const uint32_t pictures = end + 4, afterPictures = pictures + 8 + pictureName + 4, security = afterPictures + 4;
    ExpectedBytes bytes;
    bytes.U8(1).U8(5).I16(4).I16(640).I16(480).U8(0).U8(0).I16(1);
    bytes.U32(figure).U32(table).Raw(version);
    bytes.U32(part).U32(script).U32(value).U32(entries).U32(65535).U32(end).U32(0);
    bytes.PaddedText("LIB1");
    bytes.U32(pictures).U32(afterPictures).U32(security);
    bytes.U32(0xFFFFFFFF);
    bytes.I16(9).U16(0).I16(11).I16(12).U32(0);
    ScriptsValueEntries(bytes, parts);
    bytes.U32(0);                                                     // in place of the used addresses
    bytes.U16(3).U16(0).U16(0).U16(0).PaddedText(pictureFile).U32(0); // the picture list
    bytes.U32(0);
    bytes.U32(1).U16(2).Raw(std::string("Operators") + std::string(7, '\0'));
    return bytes.Bytes();
}

void FillBaseRequest(ScreenFileRequest& request, const std::string& path)
{
    request.m_ScreenKind = 0;
    request.m_FilePath = path.c_str();
    request.OwnerScreenKey() = 0x0042;
    request.ScreenName() = "MAIN";
    request.m_ScreenNumber = 3;
    request.m_Width = 320;
    request.m_Height = 240;
    request.m_BackgroundColor = 0x050505;
    request.ScreenOptionByte() = 0x21;
    request.SecondScreenOptionByte() = 0x03;
    request.InputOrder() = 1;
    auto* linked = new SmallFlagsRecord;
    linked->m_field2 = {7, 100, 50};
    request.LinkedScreens().Add(TakeOwnership(linked));
    request.OwnIndex() = 1;
}

void FillPopupRequest(ScreenFileRequest& request, const std::string& path)
{
    request.m_ScreenKind = 1;
    request.m_FilePath = path.c_str();
    request.ScreenName() = "AB";
    request.m_ScreenNumber = 2;
    request.m_Width = 200;
    request.m_Height = 100;
    request.m_BackgroundColor = 0x090909;
    request.ScreenFont() = 12;
    for (int flag = 0; flag < ScreenFileRequest::kPopupOptionFlags; ++flag)
        request.PopupOptionFlag(flag) = 1;
    request.PopupMode() = 2;
    request.PercentageText() = "75%";
}

void FillLibraryRequest(ScreenFileRequest& request, const std::string& path)
{
    request.m_ScreenKind = 2;
    request.m_FilePath = path.c_str();
    request.ScreenName() = "LIB1";
    request.m_ScreenNumber = 4;
    request.m_Width = 640;
    request.m_Height = 480;
    request.m_BackgroundColor = 0x050505;
    request.InputOrder() = 1;
    auto* linked = new SmallFlagsRecord;
    linked->m_field2 = {9, 11, 12};
    request.LinkedScreens().Add(TakeOwnership(linked));
}
