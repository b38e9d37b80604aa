/*
 * Turns lists of fixture parts into the exact bytes a screen file must hold and fills the requests
 * that go with them, so that a test can compare files byte for byte. StoreParts makes the part
 * records, gives them their values and numbers and stores them into two strings, the records and
 * their object entries. The three screen builders first work out where their sections start, hand
 * StoreParts the offset of the first record and then write the header, the name and the sections
 * in that order. The offsets are computed apart from the bytes they point to, so a section that
 * changes its length must change both.
 */
#include "ScreenDocumentFixtures.h"

#include <memory>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "Format470/ScreenRecordClasses.h"
#include "Records/ButtonsAndCommands/CMultiButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CMultiFunctionCommandFileRecord.h"
#include "Records/Alarms/CAlarmLogFileRecord.h"
#include "Records/InputsAndDisplays/CChrInputFileRecord.h"
#include "Records/InputsAndDisplays/CNumDisplayFileRecord.h"
#include "Records/InputsAndDisplays/CNumInputFileRecord.h"
#include "Records/InputsAndDisplays/CPictureDisplayFileRecord.h"
#include "Records/LampsAndSwitches/CMultiLampFileRecord.h"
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

// The extent follows from the start point alone: Level at (10, 20) gets a field of 11 by 21, both
// edges counted.
void TakeNewEditorValues(CNumDisplayFileRecord& record, const FixturePart& part)
{
    TakeNoCondition(record.m_DisplayCondition);
    record.m_Body.m_TypeByte = 2;
    record.m_Body.m_DigitCount = 5;
    // This is -1 in sixteen bits; the inputs below store 1 for their text anchor instead.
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
    // An input has a condition for its operation beside the one for its display, and both have to
    // say that none is set.
    TakeNoCondition(record.m_OperationCondition);
    TakeNoCondition(record.m_DisplayCondition);
    record.m_DisplayConditionSize = {12, 0};
    // The body takes the plain extent and the field below one more each way: Set at (30, 40) has a
    // body of 30 by 40 and a field of 31 by 41.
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
}

// The character input's second colour stands in its colours block, the numeric input's in its
// body, so neither can be set in the shared template.
void TakeNewEditorValues(CChrInputFileRecord& record, const FixturePart& part)
{
    TakeNewInputValues(record, part);
    record.m_Colours.m_SecondColour = 0;
}

// The multi lamp and the picture display store their field's extent, the start point to the origin
// plus one each way, as a save of the new part does (a stored extent of 0 has no editor record).
void TakeNewEditorValues(CMultiLampFileRecord& record, const FixturePart& part)
{
    // Writes a 16-bit value low byte first into the byte array: 300, which is 0x012C, becomes 0x2C
    // at the place given and 0x01 after it.
    const auto store = [&record](size_t at, int value)
    {
        record.m_Display[at] = static_cast<uint8_t>(value);
        record.m_Display[at + 1] = static_cast<uint8_t>(value >> 8);
    };
    store(CMultiLampFileRecord::kWidthByte, part.x + 1);
    store(CMultiLampFileRecord::kHeightByte, part.y + 1);
}

void TakeNewEditorValues(CPictureDisplayFileRecord& record, const FixturePart& part)
{
    record.m_Geometry.m_Width = static_cast<uint16_t>(part.x + 1);
    record.m_Geometry.m_Height = static_cast<uint16_t>(part.y + 1);
}

// A save of an alarm log without its extra values stores -1 for both.
void TakeNewEditorValues(CAlarmLogFileRecord& record, const FixturePart&)
{
    record.m_Display.m_ExtraValue1 = record.m_Display.m_ExtraValue2 = -1;
}

// A group's members as a save makes them for the editor's entries: one record of each entry's row (a
// multi button's first one its button, named after the group), at the group's place, the head
// counting them.
void TakeMembers(CPartFileRecord& record, const FixturePart& part, const FormatProfile* profile)
{
    // The cast tells groups from plain parts, so this can be called for a part of any kind and
    // leaves the plain ones alone.
    auto* group = dynamic_cast<IMemberGroup*>(&record);
    if (group == nullptr)
        return;
    auto* button = dynamic_cast<CMultiButtonFileRecord*>(&record);
    for (size_t i = 0; i < part.memberCommands.size(); ++i)
    {
        // Each command type listed for a part must have a row in its group's own table, because
        // the row is used at once to make the member.
        const GroupMemberRow* row = group->Members().Rows().ByCommandType(part.memberCommands[i]);
        std::unique_ptr<CPartFileRecord> member(i == 0 && button != nullptr ? row->m_MakeButton() : row->m_MakeCommand());
        if (profile != nullptr)
            member->SetProfile(*profile);
        // Kind and place come from the group's record, which must therefore have both before its
        // members are made; StoreParts sets them first.
        member->SetScreenKind(record.GetScreenKind());
        member->m_Anchor = record.m_Anchor;
        if (i == 0)
            member->m_ObjectName = part.name;
        // The unique_ptr still owns the member and frees it at the end of this pass, so profile,
        // kind, place and name are all in before the group is given it.
        group->AdoptMemberCopy(*member);
    }
    const auto count = static_cast<uint16_t>(part.memberCommands.size());
    if (button != nullptr)
    {
        // The name goes in before the head's length is taken, so the size is asked of a head that
        // already has its name and count.
        button->m_GroupName = part.name;
        button->m_GroupHeader.m_MemberCount = count;
        button->m_GroupHeader.m_Length = static_cast<uint8_t>(button->GetHeaderSize());
    }
    else if (auto* command = dynamic_cast<CMultiFunctionCommandFileRecord*>(&record))
    {
        constexpr uint32_t kLengthBeyondHead = 4; // the head's length byte counts 4 more
        command->m_GroupHeader.m_MemberCount = count;
        command->m_GroupHeader.m_Length = static_cast<uint8_t>(command->GetHeaderSize() + kLengthBeyondHead);
    }
}

// A group's members each have an entry, the group none of its own.
std::vector<ObjectIndexEntry> IndexEntriesOf(CPartFileRecord& record, uint32_t offset)
{
    // One entry for a plain part, one per member for a group; a group without members gives an
    // empty list and so adds nothing to the entries section.
    auto* group = dynamic_cast<IMemberGroup*>(&record);
    std::vector<ObjectIndexEntry> entries(group != nullptr ? group->Members().Records().size() : 1);
    size_t next = 0;
    if (group != nullptr)
        group->FillMemberIndexEntries(entries, next, offset);
    else
        record.FillIndexEntry(entries[0], offset);
    return entries;
}

// Fills the members first and then picks the overload by the record's real class. A kind not named
// here keeps the values its record was made with.
void TakeNewEditorValues(CPartFileRecord& record, const FixturePart& part, const FormatProfile* profile)
{
    TakeMembers(record, part, profile);
    if (auto* display = dynamic_cast<CNumDisplayFileRecord*>(&record))
        TakeNewEditorValues(*display, part);
    else if (auto* input = dynamic_cast<CNumInputFileRecord*>(&record))
        TakeNewEditorValues(*input, part);
    else if (auto* characters = dynamic_cast<CChrInputFileRecord*>(&record))
        TakeNewEditorValues(*characters, part);
    else if (auto* lamp = dynamic_cast<CMultiLampFileRecord*>(&record))
        TakeNewEditorValues(*lamp, part);
    else if (auto* pictures = dynamic_cast<CPictureDisplayFileRecord*>(&record))
        TakeNewEditorValues(*pictures, part);
    else if (auto* log = dynamic_cast<CAlarmLogFileRecord*>(&record))
        TakeNewEditorValues(*log, part);
}
} // namespace

// Works in passes over all the records: make and fill them, number them, store them. Records and
// entries are returned apart because a file holds the script numbers and the screen value between
// the two.
StoredParts StoreParts(const std::vector<FixturePart>& parts, uint32_t partOffset, int32_t screenKind,
                       const CRecordFactory* recordTable, const FormatProfile* profile)
{
    const CRecordFactory& table = recordTable != nullptr ? *recordTable : Format470Records();
    std::vector<std::unique_ptr<CPartFileRecord>> records;
    for (const FixturePart& part : parts)
    {
        // A part's type code must have a row in the record table used. The record made belongs to
        // the unique_ptr from here on.
        records.emplace_back(static_cast<CPartFileRecord*>(table.Find(part.typeCode)->m_MakeRecord()));
        if (profile != nullptr)
            records.back()->SetProfile(*profile);
        records.back()->SetScreenKind(screenKind);
        records.back()->m_ObjectName = part.name;
        records.back()->m_Anchor = {part.x, part.y};
        // Comes after the profile, kind, name and place, which the members take over, and before
        // the part's edited values, which must win over the defaults.
        TakeNewEditorValues(*records.back(), part, profile);
        if (part.editedValues)
            part.editedValues(*records.back());
    }
    // Numbered from 1 as a save numbers them, whatever counts an earlier test left.
    for (auto& record : records)
        record->ResetObjectNumbers();
    // A loop of its own, so that all the resets are done before the first number is given and none
    // falls between two numbers.
    for (auto& record : records)
        record->AssignObjectNumber();
    StoredParts stored;
    uint32_t offset = partOffset;
    for (auto& record : records)
    {
        stored.records += ArchiveImage::Store([&](CArchive& ar) { record->Serialize(ar); });
        // The entries hold the offset where this record starts. A group's members are all filled
        // from the start of the group's record.
        for (ObjectIndexEntry& entry : IndexEntriesOf(*record, offset))
            stored.entries +=
                ArchiveImage::Store([&](CArchive& ar) { CPartFileRecord::SerializeIndexEntry(ar, entry); });
        // Moves on only after the entries are taken. With a first record at 88 that is 100 bytes
        // long, the second one's entry would say 188.
        offset += record->GetRecordSize();
    }
    // The counts outlive these records, so they are put back lest a save made later in the test go
    // on from them.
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

// Writes what the popup and library files share after their figures and links. The 4 bytes of the
// screen value and the 4 of the closing zero are the two additions the builders make in their
// offsets.
void ScriptsValueEntries(ExpectedBytes& bytes, const StoredParts& parts)
{
    bytes.Raw(parts.records).U32(0xFFFFFFFF); // script numbers: none, then the end marker
    bytes.I16(0).I16(-1);                      // the screen value
    bytes.Raw(parts.entries).U32(0);
}
} // namespace

// The script numbers given must bring their own end marker, as the default does, while the used
// addresses and figure records are closed here.
std::string BaseScreenBytes(const std::vector<FixturePart>& fixtureParts, const std::string& scriptNumbers,
                            const std::string& usedAddresses, int16_t number, const CRecordFactory* records,
                            const std::string& figureRecords, const FormatProfile* profile, int16_t linkedScreen)
{
    // The header is 12 bytes, nine offsets of 4 and 8 more bytes, 56 in all; MAIN with its zero
    // padding takes 8, so the figures start at 64. Without figure records the end mark alone puts
    // the table at 68.
    const uint32_t figure = 64, table = figure + static_cast<uint32_t>(figureRecords.size()) + 4;
    // Two places of 8 bytes and a closing zero: with the table at 68 the parts start at 88.
    const uint32_t part = table + 2 * 8 + 4;
    const StoredParts parts = StoreParts(fixtureParts, part, 0, records, profile);
    const uint32_t script = part + static_cast<uint32_t>(parts.records.size());
    const uint32_t value = script + static_cast<uint32_t>(scriptNumbers.size()), entries = value + 4;
    const uint32_t addresses = entries + static_cast<uint32_t>(parts.entries.size()) + 4;
    ExpectedBytes bytes;
    bytes.U8(1).U8(5).I16(number).I16(320).I16(240).U8(0x21).U8(0).I16(1);
    bytes.U32(figure).U32(table).U32(0).U32(part).U32(script).U32(value).U32(entries).U32(0).U32(addresses);
    bytes.U8(0).U8(0).U16(0).U8(0x03).U8(0).U8(0).U8(0); // the second screen option byte at 52
    bytes.PaddedText("MAIN");
    bytes.Raw(figureRecords).U32(0xFFFFFFFF);                                 // the figures' end mark
    // The first place is the linked screen with its position, the second the screen itself at (0,
    // 0), then comes the closing zero.
    bytes.I16(linkedScreen).U16(0).I16(100).I16(50).I16(number).U16(0).I16(0).I16(0).U32(0); // the linked-screen table
    bytes.Raw(parts.records).Raw(scriptNumbers);
    bytes.I16(0).I16(-1); // the screen value
    bytes.Raw(parts.entries).U32(0);
    bytes.Raw(usedAddresses).U32(0);
    return bytes.Bytes();
}

// A popup has no linked-screen table: its offset is stored as 0 and the parts follow the figures
// directly. Unlike the base builder's figure records, the figure section given here must include
// its end mark.
std::string PopupScreenBytes(const std::vector<FixturePart>& fixtureParts, const std::string& figureSection,
                             const PopupHeaderBytes& header, int16_t number)
{
    // The same 56 bytes come before the name, but AB pads to 4, which gives 60.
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
    // Rounds down to a multiple of 4 and adds 4, so at least one zero ends the name: BELL.NMF with
    // 8 letters takes 12 bytes, a name of 7 takes 8.
    const uint32_t pictureName = static_cast<uint32_t>(pictureFile.size() - pictureFile.size() % 4 + 4);
    // Header 12, two offsets 8, version 4, seven values 28, LIB1 8 and three more offsets 12 make
    // 72. The version given must be 4 bytes long for this to hold. The table has one place, so the
    // parts start at 88.
    const uint32_t figure = 72, table = figure + 4, part = table + 8 + 4;
    const StoredParts parts = StoreParts(fixtureParts, part, 2);
    const uint32_t script = part + static_cast<uint32_t>(parts.records.size());
    const uint32_t value = script + kEmptyScriptNumbers, entries = value + 4;
    const uint32_t end = entries + static_cast<uint32_t>(parts.entries.size()) + 4;
    // The picture list is 8 bytes of numbers, the padded name and a closing zero; one more zero
    // stands between it and the security groups.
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
    // The key has no place in the expected bytes; a save puts it in the low half of the values it
    // gives the object list.
    request.OwnerScreenKey() = 0x0042;
    request.ScreenName() = "MAIN";
    request.m_ScreenNumber = 3;
    request.m_Width = 320;
    request.m_Height = 240;
    request.m_BackgroundColor = 0x050505;
    request.ScreenOptionByte() = 0x21;
    request.SecondScreenOptionByte() = 0x03;
    request.InputOrder() = 1;
    // Screen 7 at (100, 50), in the order number, x, y. The record is handed over to the request's
    // list.
    auto* linked = new SmallFlagsRecord;
    linked->m_field2 = {7, 100, 50};
    request.LinkedScreens().Add(TakeOwnership(linked));
    // Counts from 0: the linked screen has place 0 and the screen itself place 1, as the expected
    // table has it.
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
    // The five flags together make the 0x37 of the expected header, bits 0, 1, 2, 4 and 5.
    for (int flag = 0; flag < ScreenFileRequest::kPopupOptionFlags; ++flag)
        request.PopupOptionFlag(flag) = 1;
    request.PopupMode() = 2;
    request.PercentageText() = "75%";
}

// No own index is set, as a library screen's table holds the linked screen and not the screen
// itself.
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
