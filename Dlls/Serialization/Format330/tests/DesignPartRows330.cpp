/*
 * Builds harness rows and goldens that check how a potentiometer and a three-position selector
 * switch are laid out in bytes and what an editor record holds after reading them back. The
 * potentiometer row starts from an editor record, the selector row from a filled stored record.
 * Small helpers append shared blocks to one ExpectedBytes, so their call order is the layout
 * order. The DesignPartFormat decides where the two groups go and which selector revision is
 * expected. The same numbers recur in the fill, the expected bytes and the checks, so they must be
 * changed together.
 */
#include "DesignPartRows330.h"

#include <gtest/gtest.h>

#include <string>

#include "DesignLayoutDoubles.h"
#include "ExpectedBytes.h"
#include "Format330/Records/CPotentioMeterFileRecord.h"
#include "Format330/Records/CSelectorSwitchFileRecord.h"
#include "Format410/Records/TriggerConditionBlock.h"
#include "FormatProfile.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "SlotTable.h"

using RecordKindHarness::CheckBack;
using RecordKindHarness::FillEditor;
using RecordKindHarness::FillRecord;
using RecordKindHarness::IsEditorClass;
using RecordKindHarness::IsRecordClass;
using RecordKindHarness::PlaceLoaded;
using RecordKindHarness::PresetBack;

namespace DesignPartRows330
{
namespace
{
constexpr int32_t kLibraryScreen = 2;
constexpr uint8_t kDevice = 1;
// The last member is left out and takes its default, so libraryLevelBlock is true here and library
// screens get the block of two groups.
const DesignPartFormat kFormat330 = {"Format330", &ser330::kLobi330Profile, true, 3};

// The groups byte on a base screen, and whether the library screen's block of the two groups follows it.
bool HasLibraryBlock(const DesignPartFormat& format, int32_t screenKind)
{
    // All three conditions must hold. With kFormat330, screen kind 2 gets the block and kind 0
    // does not; a format without security levels gets it on neither.
    return format.securityLevels && format.libraryLevelBlock && screenKind == kLibraryScreen;
}
uint8_t GroupsByte(const DesignPartFormat& format, int32_t screenKind)
{
    // The groups are stored in one place only: the byte is 0 whenever the block follows. Otherwise
    // 0x53 packs group 3 in the low four bits and group 5 in the high four. Without security
    // levels the byte is 0 and no block follows.
    return format.securityLevels && !HasLibraryBlock(format, screenKind) ? 0x53 : 0;
}

const char* ScreenName(int32_t screenKind)
{
    // Every kind other than kLibraryScreen gets the base name, so rows for two different
    // non-library kinds would end up with equal names.
    return screenKind == kLibraryScreen ? "LibraryScreen" : "BaseScreen";
}

// Appends eight bytes, four single ones and the 32-bit number, and returns the same object so that
// calls can be chained.
ExpectedBytes& Address(ExpectedBytes& bytes, uint8_t device, uint32_t number)
{
    return bytes.U8(device).U8(0).U8(255).U8(0).U32(number);
}

// The record header, extension and trailer blocks of an extended part, at their defaults.
ExpectedBytes& ExtendedHead(ExpectedBytes& bytes)
{
    // The chain comes to 24 bytes, the offset that Goldens gives as kKindBlock. Adding or removing
    // a field here moves the kind block, and that constant must follow.
    return bytes.U8(12).U8(2).U16(0).U32(0).U32(0).U8(122).U8(0).U8(0).U8(0).U32(0).U32(0);
}

// A list entry of the design double's item whose three bytes count up from first: bytes 0, 1 and 3.
uint32_t Entry(uint8_t first)
{
    // Byte 2 stays zero. Entry(1) gives bytes 1, 2, 0, 3 in order from the lowest, which is
    // 0x03000201. The casts keep the shift by 24 in unsigned arithmetic.
    return first | static_cast<uint32_t>(first + 1) << 8 | static_cast<uint32_t>(first + 2) << 24;
}

// A design-item block of one entry in each list: the item's rectangle from the design origin twice, the
// state byte (the design double's second value, design + 1), size, design number, counts, the lists and
// the 24 reserved bytes.
ExpectedBytes& DesignItem(ExpectedBytes& bytes, int16_t left, int16_t top, int16_t width, int16_t height,
                          uint16_t design, uint8_t first)
{
    // The length counts the whole block in four-byte words: 14 fixed words, among them this one
    // and the 24 reserved bytes, plus one word for each of the two list entries, 64 bytes in all.
    bytes.U8((14 + 1 + 1) * 4).U8(0).U8(0).U8(0);
    // Right and bottom are inclusive, hence the - 1: left 90 with width 20 ends at 109, and top 10
    // with height 20 ends at 29.
    bytes.I16(left).I16(top).I16(static_cast<int16_t>(left + width - 1)).I16(static_cast<int16_t>(top + height - 1));
    bytes.I16(left).I16(top).U8(static_cast<uint8_t>(design + 1)).U8(0).U8(0).U8(0);
    bytes.I16(width).I16(height).U16(design).U32(0).U8(1).U8(1);
    bytes.U32(Entry(first)).U32(Entry(90));
    return bytes.Raw(std::string(24, '\0'));
}

// The tail-size block and the condition tail of no condition.
ExpectedBytes& NoConditionTail(ExpectedBytes& bytes)
{
    // 12 is the byte count of the tail written next: two 32-bit zeros, two single bytes and a
    // 16-bit zero.
    bytes.I16(12).I16(0);
    return bytes.U32(0).U32(0).U8(3).U8(0).U16(0);
}

// The potentiometer of the layout double (body 100 x 40 at (10, 20) of the part, design 7, items A1
// and A0 of designs 8 and 9), named "Flow" with the comment "Tank", an unsigned 32-bit value at D300
// from -1.9 to 4294967295, groups 3 and 5, part colour 4 and knob colour 6.
std::string PotentioMeterBytes(const DesignPartFormat& format, int32_t screenKind)
{
    ExpectedBytes bytes;
    ExtendedHead(bytes);
    // The length 24 is 11 fixed bytes, 5 for "Flow" with its terminator and 8 for the padded
    // comment. A longer name or comment changes these terms.
    bytes.U8(11 + 5 + 8).U8(23).U16(0).U16(0).U16(1).I16(0).U8(0); // revision 1
    bytes.Raw(std::string("Flow", 4)).U8(0).PaddedText("Tank");     // the short-padded name
    // The upper limit fills all 32 bits as 0xFFFFFFFF. The lower limit -1.9 is cut toward zero to
    // -1; rounding to the nearest would give -2.
    bytes.U8(0).U8(10).U8(4).U8(GroupsByte(format, screenKind)).U32(0xFFFFFFFF).I32(-1);
    if (HasLibraryBlock(format, screenKind))
        bytes.I32(3).I32(5);
    Address(bytes, kDevice, 300);
    bytes.I16(5).I16(5).I16(94).I16(34); // the layout from the design origin
    // Four fixed words plus two entries in the first list and one in the second make 28 bytes. The
    // counts 2 and 1 at the end of this line must match the three entries that follow.
    bytes.U8((4 + 2 + 1) * 4).U8(0).U8(0).U8(0).I16(100).I16(40).U16(7).U32(0).U8(2).U8(1);
    bytes.U32(Entry(1)).U32(Entry(4)).U32(Entry(90));
    bytes.U8(6).U8(0).U8(0).U8(0);
    // The items follow in the order A1, A0. Their first-list entries count up from 10 and 20, so
    // swapped items or mixed-up lists show in the bytes.
    DesignItem(bytes, 0, 10, 10, 20, 8, 10);
    DesignItem(bytes, 90, 10, 20, 20, 9, 20);
    return NoConditionTail(bytes).Bytes();
}

void AnswerTheLayout(RecordKindServices& kit)
{
    // The double returns 1 for a message that AnswersPotentioMeterLayout handles and 0 for others.
    // Both parts' rows install this same script.
    kit.representation.SetScript([](UINT message, WPARAM, LPARAM lParam)
                                 { return AnswersPotentioMeterLayout(message, lParam) ? 1 : 0; });
    kit.services.m_process.Table().RegisterSlot(SLOT_REPRESENTATION, kit.representation.Handle());
}

RecordKindRow PotentioMeterRow(const DesignPartFormat& format, int32_t screenKind)
{
    using Stored = ser330::CPotentioMeterFileRecord;
    RecordKindRow row{std::string(format.name) + "_PotentioMeter_" + ScreenName(screenKind),
                      format.profile,
                      506,
                      screenKind,
                      IsRecordClass<Stored>,
                      IsEditorClass<PotentioMeterRecord>};
    // The callbacks that need the format capture it by value, so they do not depend on the
    // caller's reference. The copy still holds the name and profile pointers, whose targets must
    // outlive the row.
    row.setUp = [](RecordKindServices& kit)
    {
        AnswerTheLayout(kit);
        Stored().ResetObjectNumbers();
    };
    row.fillEditor = FillEditor<PotentioMeterRecord>(
        [](RecordKindServices& kit, PotentioMeterRecord& meter)
        {
            meter.NameText() = "Flow";
            meter.m_Comment = "Tank";
            meter.m_StartPoint = CPoint(200, 100);
            meter.DataType() = 2; // unsigned 32-bit
            // One grey level repeated in three bytes: 4 becomes 0x040404 here and is expected as
            // the single byte 4 in the record. The knob colour works the same way with 6.
            meter.PartColour() = 4 * 0x010101u;
            meter.SecondColour() = 6 * 0x010101u;
            meter.UpperLimit() = 4294967295.0;
            meter.SetLowerLimit(-1.9);
            // The number comes before the 255 in this call, whereas Address writes the 255 before
            // the number.
            meter.AddressHandle() = kit.devices.Add(kDevice, 0, 300, 255, "D300");
            meter.m_FirstUserGroup = 3;
            meter.m_SecondUserGroup = 5;
        });
    row.expectedBytes = [format, screenKind] { return PotentioMeterBytes(format, screenKind); };
    // The expected bytes hold positions from the design origin only, so the anchor is supplied
    // here: start point (200, 100) plus the body's offset (10, 20) gives (210, 120).
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {210, 120}; });
    // Clearing the type code means the 506 expected in checkBack cannot be a value the record
    // already had.
    row.presetBack = PresetBack<PotentioMeterRecord>([](PotentioMeterRecord& back) { back.m_TypeCode = 0; });
    row.checkBack = CheckBack<PotentioMeterRecord>(
        [format](RecordKindServices&, const PotentioMeterRecord& given, PotentioMeterRecord& back)
        {
            EXPECT_EQ(506, back.m_TypeCode);
            EXPECT_EQ(CString("Tank"), back.m_Comment);
            EXPECT_EQ(2, back.DataType());
            // Read as a signed number, the same four bytes would give -1.
            EXPECT_EQ(4294967295.0, back.UpperLimit()) << "an unsigned limit reads back unsigned";
            // The editor record is filled with 3 and 5 for every format; one that does not store
            // security levels must read back zeros.
            EXPECT_EQ(format.securityLevels ? 3u : 0u, back.m_FirstUserGroup);
            EXPECT_EQ(format.securityLevels ? 5u : 0u, back.m_SecondUserGroup);
            EXPECT_EQ(const_cast<PotentioMeterRecord&>(given).AddressHandle(), back.AddressHandle());
        });
    return row;
}

// A selector switch of type 3 (three positions, items A1 and A0) filled as stored: the header with
// revision 3, the options (text kind 0, value A 500, groups 3 and 5 or the library block), the body with
// its first list and a second list of zeros, both items, the three position blocks and labels, the
// three address descriptors and addresses D100 to D102, the layout block and no condition.
void FillSelector(const DesignPartFormat& format, ser330::CSelectorSwitchFileRecord& record)
{
    record.m_ObjectName = "Sel";
    record.m_ObjectComment = "pump";
    record.m_Kind.m_Head.m_Length = 12 + 4 + 8;
    record.m_Kind.m_NumberValue = 77;
    record.m_Options.m_Mode = 3;
    record.m_Options.m_OptionValue = 500;
    record.m_Options.m_Flags = 1;
    // The branch uses the record's own screen kind, so that must be set before filling and must
    // equal the kind passed to SelectorBytes.
    if (HasLibraryBlock(format, record.GetScreenKind()))
        record.m_LibraryGroups = {3, 5};
    else
        record.m_Options.m_SecurityGroups = GroupsByte(format, record.GetScreenKind());
    record.m_Body = {};
    record.m_Body.m_Length = (4 + 1 + 1) * 4;
    record.m_Body.m_Ones = {0, 0};
    record.m_Body.m_Width = 40;
    record.m_Body.m_Height = 30;
    record.m_Body.m_DesignValue = 9;
    record.m_Body.m_Count1 = 1;
    record.m_Body.m_Count2 = 1;
    record.m_BodyList1.m_Entries[0] = Entry(1);
    for (int item = 0; item < 2; ++item)
    {
        PotentioKnobBlock& block = record.m_Levers[item].m_Block;
        // The reset has to come before the assignments below, which it would otherwise wipe out.
        block = {};
        block.m_Ones = {0, 0};
        block.m_Length = (14 + 1 + 1) * 4;
        // The rectangle's edges are inclusive: left 1 to right 3 is width 3, and top 2 to bottom 4
        // is height 3.
        block.m_Rect = {1, 2, 3, 4};
        block.m_LeftAgain = 1;
        block.m_TopAgain = 2;
        // One more than the item's design number, as in DesignItem: 9 for design 8 and 10 for
        // design 9.
        block.m_SecondValue = static_cast<uint8_t>(9 + item);
        block.m_Width = 3;
        block.m_Height = 3;
        block.m_FirstValue = static_cast<uint16_t>(8 + item);
        block.m_Count1 = 1;
        block.m_Count2 = 1;
        record.m_Levers[item].m_List1.m_Entries[0] = Entry(static_cast<uint8_t>(10 + 10 * item));
        record.m_Levers[item].m_List2.m_Entries[0] = Entry(90);
    }
    const uint16_t lefts[] = {3, 19, 36};
    for (uint8_t i = 0; i < 3; ++i)
    {
        SelectorPositionBlock& position = record.m_Positions[i];
        position.m_TextLeft = lefts[i];
        position.m_TextTop = 3;
        position.m_Colour = static_cast<uint8_t>(4 + i);
        position.m_Code = 1;
        position.m_Alignment = {1, 1};
        position.m_Index = i;
        position.m_TextNumber = static_cast<uint16_t>(11 + i);
    }
    record.m_PositionTexts = {"Auto", "Off", "Hand"};
    for (uint32_t i = 0; i < 3; ++i)
        record.m_Addresses[i] = {kDevice, 0, 255, 0, 100 + i};
    record.m_Tail = {1, 2, 30, 20, 6, 0, 0, 0};
    ser410::TriggerConditionBlock::FromEditor(record, TriggerConditionSetting{});
    // Matches the size that NoConditionTail writes ahead of its 12 bytes.
    record.m_DisplayConditionSize = {12, 0};
}

std::string SelectorBytes(const DesignPartFormat& format, int32_t screenKind)
{
    ExpectedBytes bytes;
    ExtendedHead(bytes);
    // The length is 12 fixed bytes, 4 for "Sel" with its terminator and 8 for "pump" padded to a
    // multiple of four. FillSelector assigns no revision; the expected one comes from the format,
    // 3 for kFormat330.
    bytes.U8(12 + 4 + 8).U8(25).U16(0).U16(0).U16(format.selectorRevision).I16(77).U16(0).PaddedText("Sel").PaddedText("pump");
    bytes.U8(3).U8(0).I16(500);
    bytes.U8(1).U8(GroupsByte(format, screenKind)).U16(0);
    if (HasLibraryBlock(format, screenKind))
        bytes.I32(3).I32(5);
    bytes.U8((4 + 1 + 1) * 4).U8(0).U8(0).U8(0).I16(40).I16(30).U16(9).U32(0).U8(1).U8(1);
    bytes.U32(Entry(1)).U32(0); // the second list's entries are not carried
    for (uint8_t item = 0; item < 2; ++item)
    {
        bytes.U8((14 + 1 + 1) * 4).U8(0).U8(0).U8(0).I16(1).I16(2).I16(3).I16(4).I16(1).I16(2);
        bytes.U8(static_cast<uint8_t>(9 + item)).U8(0).U8(0).U8(0).I16(3).I16(3).U16(static_cast<uint16_t>(8 + item));
        bytes.U32(0).U8(1).U8(1).U32(Entry(static_cast<uint8_t>(10 + 10 * item))).U32(Entry(90));
        bytes.Raw(std::string(24, '\0'));
    }
    const char* const labels[] = {"Auto", "Off", "Hand"};
    const int16_t lefts[] = {3, 19, 36};
    for (uint8_t i = 0; i < 3; ++i)
    {
        // FillSelector does not assign the 248, so it is expected from the position block itself.
        bytes.I16(lefts[i]).I16(3).U8(static_cast<uint8_t>(4 + i)).U8(248).U8(0).U8(1).U8(1);
        // Each label directly follows its own 20-byte block, so the distance between blocks varies
        // with the label: "Off" takes 4 bytes, "Auto" and "Hand" take 8.
        bytes.U8(1).U8(1).U8(1).U8(0).U8(i).U16(0).I16(static_cast<int16_t>(11 + i)).U16(0).PaddedText(labels[i]);
    }
    // Each four-byte descriptor is appended while the argument is evaluated, so it lands just
    // before its own address.
    for (uint32_t i = 0; i < 3; ++i)
        Address(bytes.U8(1).U8(0).U16(0), kDevice, 100 + i);
    bytes.I16(1).I16(2).I16(30).I16(20).U8(6).U8(0).U8(0).U8(0);
    return NoConditionTail(bytes).Bytes();
}

RecordKindRow SelectorRow(const DesignPartFormat& format, int32_t screenKind)
{
    using Stored = ser330::CSelectorSwitchFileRecord;
    RecordKindRow row{std::string(format.name) + "_SelectorSwitch_ThreePositions_" + ScreenName(screenKind),
                      format.profile,
                      505,
                      screenKind,
                      IsRecordClass<Stored>,
                      IsEditorClass<SelectorSwitchRecord>};
    row.setUp = [](RecordKindServices& kit) { AnswerTheLayout(kit); };
    row.fillRecord = FillRecord<Stored>([format](Stored& record) { FillSelector(format, record); });
    row.expectedBytes = [format, screenKind] { return SelectorBytes(format, screenKind); };
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.checkBack = CheckBack<SelectorSwitchRecord>(
        [format](RecordKindServices& kit, const SelectorSwitchRecord&, SelectorSwitchRecord& back)
        {
            EXPECT_EQ(505, back.m_TypeCode);
            EXPECT_EQ(CString("pump"), back.m_Comment);
            EXPECT_EQ(3u, back.m_PositionMode);
            EXPECT_EQ(format.securityLevels ? 3u : 0u, back.m_FirstUserGroup);
            EXPECT_EQ(format.securityLevels ? 5u : 0u, back.m_SecondUserGroup);
            // A fatal check, because the loop below indexes three positions and must not run on a
            // shorter array.
            ASSERT_EQ(3, back.m_Positions.GetSize());
            const char* const labels[] = {"Auto", "Off", "Hand"};
            for (int i = 0; i < 3; ++i)
            {
                EXPECT_EQ(CString(labels[i]), back.m_Positions[i].m_Text) << i;
                EXPECT_EQ(static_cast<uint32_t>(11 + i), back.m_Positions[i].m_MessageNumber) << i;
                // Address handles count from 1, so handle 1 is entry 0 of the device double's
                // list.
                EXPECT_EQ(static_cast<uint32_t>(100 + i),
                          kit.devices.m_addresses.at(back.m_Positions[i].m_Address - 1).m_AddressNumber)
                    << i;
            }
        });
    row.storesBackAlike = false; // the record was filled as stored, not from an editor record
    return row;
}
} // namespace

std::vector<golden410::PartGolden> Goldens(const DesignPartFormat& format)
{
    constexpr uint32_t kKindBlock = 24; // after the extended head
    // Both goldens use screen kind 0, so the groups are in the byte and no library block shifts
    // the later fields.
    return {{506, PotentioMeterBytes(format, 0), {{0u, kKindBlock}}},
            {505, SelectorBytes(format, 0), {{0u, kKindBlock}}}};
}

std::vector<golden410::PartGolden> Goldens()
{
    return Goldens(kFormat330);
}

std::vector<RecordKindRow> Rows(const DesignPartFormat& format)
{
    return {PotentioMeterRow(format, 0), PotentioMeterRow(format, kLibraryScreen), SelectorRow(format, 0),
            SelectorRow(format, kLibraryScreen)};
}

std::vector<RecordKindRow> Rows()
{
    return Rows(kFormat330);
}
} // namespace DesignPartRows330
