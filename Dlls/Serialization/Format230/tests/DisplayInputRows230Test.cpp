// The format-2.30 display and input rows of the record-kind harness: each kind's bytes from its 2.30
// layout table load through the 2.30 factory with their size, give the editor record, store nothing
// (2.30 is only read) and are refused cut short. The selector switch's positions keep 16 bytes before
// their texts, where 2.60 keeps 20.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConditionRecordKindRows.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "ExpectedBytes.h"
#include "Format230/Records/CAlarmListDisplayFileRecord.h"
#include "Format230/Records/CAlarmLogFileRecord.h"
#include "Format230/Records/CBarGraphFileRecord.h"
#include "Format230/Records/CCalendarFileRecord.h"
#include "Format230/Records/CLampFileRecord.h"
#include "Format230/Records/CMessageDisplayFileRecord.h"
#include "Format230/Records/CMessageSwitchFileRecord.h"
#include "Format230/Records/CMeterFileRecord.h"
#include "Format230/Records/CPictureDisplayFileRecord.h"
#include "Format230/Records/CSelectorSwitchFileRecord.h"
#include "Format230/Records/CTrendChartFileRecord.h"
#include "Format260/Records/CChrInputFileRecord.h"
#include "Format260/Records/CNumDisplayFileRecord.h"
#include "Format260/Records/CNumInputFileRecord.h"
#include "FormatProfile.h"
#include "Goldens230.h"
#include "RecordKindHarness.h"
#include "Records/Alarms/AlarmEditorFields.h"
#include "Records/ChartsAndGraphs/BarGraphEditorFields.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "SlotTable.h"

using RecordKindHarness::CheckBack;
using RecordKindHarness::IsEditorClass;
using RecordKindHarness::IsRecordClass;
using RecordKindHarness::PlaceLoaded;

namespace DisplayInputRows230Rows
{
// The device number that Address writes and AddDevices registers. Both must use the same one, or
// the handles the checks look up by text would not belong to the stored addresses.
constexpr uint8_t kDevice = 1;

// Appends one stored address of 8 bytes: four single bytes, then the number in four. It returns
// the builder it was given, so calls can be chained or nested; in a nested call the inner address
// is written first.
ExpectedBytes& Address(ExpectedBytes& bytes, uint32_t number)
{
    return bytes.U8(kDevice).U8(9).U8(255).U8(7).U32(number);
}

// The head most rows begin with: 1 + 1 + 2 + 5 * 4 = 24 bytes, which is the 24 that opens their
// expectedSize sums. The lamp writes its own shorter one.
ExpectedBytes PartHeader()
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U32(0);
    return bytes;
}

// The harness's setUp step: it registers the tags D100, D200, D300 and D301, which the checks find
// again with HandleOfText. A row that stores another address number needs that number added here
// as well.
void AddDevices(RecordKindServices& kit)
{
    for (uint32_t number : {100u, 200u, 300u, 301u})
        kit.devices.Add(kDevice, 0, number, 255, "D" + std::to_string(number));
}

// The common start of the rows in this namespace: it fixes the profile, the expected record
// classes, the devices and the place of the loaded record. The callers then add the size, a preset
// and the checks. Stored is the file record class the factory must make for the type code, Editor
// the class of the editor record it becomes.
template <class Stored, class Editor>
RecordKindRow LoadRow(const std::string& name, int32_t typeCode, std::function<std::string()> bytes)
{
    RecordKindRow row{"Format230_" + name,   &ser230::kLobi230Profile, typeCode, 0,
                      IsRecordClass<Stored>, IsEditorClass<Editor>};
    row.loadsOnly = true;
    row.setUp = AddDevices;
    row.expectedBytes = std::move(bytes);
    // The test bytes give a size, while the position comes from this anchor, so the end points
    // checked below are counted from (10, 20). An extent of 70 by 30 that leaves out the last
    // pixel ends at (79, 49): 10 + 70 - 1 and 20 + 30 - 1.
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    return row;
}

// A numeric display, numeric input or character input from its 2.30 table (2.30 reads them with the
// 2.60 classes, its label block where 2.60 keeps the condition block): the comment and the rectangle, a
// display's from its design table less the last pixel, an input's from its extents.
template <class Stored, class Editor>
RecordKindRow NumericRow(const std::string& name, int32_t typeCode, const std::string& bytes, const char* comment,
                         CPoint end)
{
    RecordKindRow row = LoadRow<Stored, Editor>(name, typeCode, [bytes] { return bytes; });
    // The check runs long after this function has returned, so it captures by value. The comment
    // is kept as a bare pointer, which is sound only while callers pass string literals.
    row.checkBack = CheckBack<Editor>(
        [comment, typeCode, end](RecordKindServices&, const Editor&, Editor& back)
        {
            EXPECT_EQ(typeCode, back.m_TypeCode);
            EXPECT_EQ(CString(comment), back.m_Comment);
            EXPECT_EQ(CPoint(10, 20), back.m_StartPoint);
            EXPECT_EQ(end, back.m_EndPoint);
        });
    return row;
}

// The end points show the two ways of counting from the anchor (10, 20). The display's {59, 39} is
// 50 by 20 less the last pixel, the numeric input's {60, 40} is 50 by 20 taken whole, and the
// character input's {90, 40} is 80 by 20 taken whole.
std::vector<RecordKindRow> NumericAndCharacterRows()
{
    return {
        NumericRow<ser260::CNumDisplayFileRecord, NumDisplayRecord>("NumDisplay", 515, golden230::NumDisplay("Num"),
                                                                    "Num", {59, 39}),
        NumericRow<ser260::CNumInputFileRecord, NumInputRecord>("NumInput", 507, golden230::NumInput("In"), "In",
                                                                {60, 40}),
        NumericRow<ser260::CChrInputFileRecord, ChrInputRecord>("ChrInput", 508, golden230::ChrInput("Chr"), "Chr",
                                                                {90, 40}),
    };
}

// A selector switch "Sel" of the mode from its 2.30 table, its positions on D100, D200 and D300, the
// entry of the case marked initial: the 16-byte position blocks hold each position's colour but no value,
// so the positions read their texts and addresses in place; a two-position switch pairs its second
// position with the third block, as the later formats do.
RecordKindRow SelectorSwitchRow(uint8_t mode, int marked)
{
    using Stored = ser230::CSelectorSwitchFileRecord;
    // The empty last member is the address list, filled by the loop below. It gets three addresses
    // in every mode, also where the switch has two positions.
    golden230::SelectorSwitchBytes selector{"Sel", mode, marked, {}};
    for (uint32_t number : {100u, 200u, 300u})
    {
        // A new builder for each pass, so that Bytes() gives this one address and not those before
        // it as well.
        ExpectedBytes address;
        selector.addresses.push_back(Address(address, number).Bytes());
    }
    // Adding 1 keeps a minus sign out of the row's name: a marked entry of -1, which stands for
    // none, gives "Marked0".
    RecordKindRow row = LoadRow<Stored, SelectorSwitchRecord>(
        "SelectorSwitch_Mode" + std::to_string(mode) + "_Marked" + std::to_string(marked + 1), 505,
        [selector] { return golden230::SelectorSwitch(selector); });
    row.expectedSize = golden230::SelectorSwitchSize(selector);
    // The value 9 lies outside the 1 to 3 a marked entry can give. If it is still there after the
    // conversion, the byte was left alone, which a preset of 0 could not tell from a written 0.
    row.presetBack = RecordKindHarness::PresetBack<SelectorSwitchRecord>([](SelectorSwitchRecord& back)
                                                                         { back.m_SelectionByte = 9; });
    // Modes 1 and 2 give two positions, modes 3 and 4 give three. This count also picks the last
    // position and its address in the checks below.
    const int positions = mode > 2 ? 3 : 2;
    row.checkBack = CheckBack<SelectorSwitchRecord>(
        [mode, marked, positions](RecordKindServices& kit, const SelectorSwitchRecord&, SelectorSwitchRecord& back)
        {
            EXPECT_EQ(505, back.m_TypeCode);
            EXPECT_EQ(CString("Sel"), back.m_Comment);
            EXPECT_EQ(mode, back.m_PositionMode);
            EXPECT_EQ(CPoint(49, 49), back.m_EndPoint);
            EXPECT_EQ(0x040404u, back.SecondPartColour()) << "the colour code of the 12-byte block";
            // Entries are counted from 0 and the editor's byte from 1: marked 2 is expected as 3.
            // With marked -1 the preset 9 must survive.
            EXPECT_EQ(marked >= 0 ? marked + 1 : 9, back.m_SelectionByte) << "the first marked entry, 1 to 3";
            // An assertion and not an expectation, because the lines below index the list up to
            // positions - 1. When it fails it leaves this lambda alone, and the harness goes on.
            ASSERT_EQ(positions, back.m_Positions.GetSize());
            const StateTextRecord& first = back.m_Positions[0];
            const StateTextRecord& last = back.m_Positions[positions - 1];
            EXPECT_EQ(CString("L"), first.m_Text);
            EXPECT_EQ(0x010101u, first.m_Colour);
            EXPECT_EQ(0u, first.m_MessageNumber) << "2.30 stores no position value";
            EXPECT_EQ(kit.devices.HandleOfText("D100"), first.m_Address);
            EXPECT_EQ(CString("R"), last.m_Text);
            EXPECT_EQ(0x030303u, last.m_Colour);
            // Addresses go by position and not by block. In a two-position switch the last
            // position has the third block's colour, 0x030303, but the second address, D200.
            EXPECT_EQ(kit.devices.HandleOfText(positions == 3 ? "D300" : "D200"), last.m_Address);
            if (positions == 3)
            {
                EXPECT_EQ(CString("M"), back.m_Positions[1].m_Text);
            }
        });
    return row;
}

std::vector<RecordKindRow> SelectorSwitchRows()
{
    // mode 1 the single-position design block alone, mode 2 the multi-position one alone, mode 3 both
    // and three positions, mode 4 both with no entry marked
    return {SelectorSwitchRow(1, 1), SelectorSwitchRow(2, 0), SelectorSwitchRow(3, 2), SelectorSwitchRow(4, -1)};
}

// A picture display "Pics" (notify on) of the mode byte and pictures, switched by D100, 50 by 40; the list
// block's bytes 1 to 3 are not 2.30's and read as 0.
RecordKindRow PictureDisplayRow(const std::string& comment, uint8_t mode, uint8_t pictures)
{
    using Stored = ser230::CPictureDisplayFileRecord;
    RecordKindRow row = LoadRow<Stored, PictureDisplayRecord>(
        "PictureDisplay_Mode" + std::to_string(mode) + "_Pictures" + std::to_string(pictures), 510,
        [comment, mode, pictures]
        {
            ExpectedBytes bytes = PartHeader();
            // The four single bytes after the comment open the list block: the count, then 1, 3
            // and 1 in the places 2.30 does not use. They are not zero on purpose, so that the
            // zeros expected for the mode and the pair flags cannot come from the data.
            bytes.U8(0).U8(16).U16(7).I16(1).U16(0).PaddedText(comment).U8(pictures).U8(1).U8(3).U8(1);
            Address(bytes, 100).U8(mode).U8(0).U16(0).U32(0).I16(50).I16(40);
            // One 4-byte item a picture, a fixed word and then a number counting from 1. With no
            // pictures the record ends at the extents. The check compares the number of items, not
            // their contents.
            for (uint8_t i = 0; i < pictures; ++i)
                bytes.U16(0x0302).I16(static_cast<int16_t>(i + 1));
            return bytes.Bytes();
        });
    // The 32 is the 8 bytes before the comment and the 24 after it: 4 of the list block, 8 of the
    // address, 8 from the mode byte on and 4 of the extents. With "Pics", padded to 8, and two
    // pictures the record has 24 + 32 + 8 + 8 = 72 bytes.
    row.expectedSize =
        static_cast<uint32_t>(24 + 32 + ExpectedBytes().PaddedText(comment).Bytes().size() + 4 * pictures);
    // Starts the mode at 2, so the 0 expected below shows that the conversion wrote the field and
    // did not merely leave a new record's value.
    row.presetBack = RecordKindHarness::PresetBack<PictureDisplayRecord>([](PictureDisplayRecord& back)
                                                                         { back.SwitchingMode() = 2; });
    row.checkBack = CheckBack<PictureDisplayRecord>(
        [comment, mode, pictures](RecordKindServices& kit, const PictureDisplayRecord&,
                                  PictureDisplayRecord& back)
        {
            EXPECT_EQ(510, back.m_TypeCode);
            EXPECT_EQ(CString(comment.c_str()), back.m_Comment);
            EXPECT_EQ(CPoint(59, 59), back.m_EndPoint);
            EXPECT_EQ(kit.devices.HandleOfText("D100"), back.m_ReferenceHandle);
            // Of the two modes the rows use, 48 sets the display flag and 16 leaves it clear.
            EXPECT_EQ(mode == 48 ? 1u : 0u, back.DisplayFlag());
            EXPECT_EQ(0u, back.SwitchingMode());
            EXPECT_EQ(0u, back.FirstPairFlag());
            EXPECT_EQ(0u, back.SecondPairFlag());
            EXPECT_EQ(0u, back.ExtraAddress(0)) << "2.30 stores no pair addresses";
            EXPECT_EQ(pictures, back.m_PictureNumbers.GetSize());
        });
    return row;
}

// A meter of the comment (notify on, head colour 2): kind 2 (the editor's 1), data-type code 10 (unsigned),
// colour 6, minimum 5 and maximum 0xFFFFFFFF, on D100, 60 by 50.
RecordKindRow MeterRow(const std::string& comment)
{
    using Stored = ser230::CMeterFileRecord;
    // The bytes from the comment's start to the next block, terminator and padding included. The
    // head before it is 9 bytes, so head and comment are aligned together and PaddedText does not
    // serve here. "abc" takes 4 + 3 - 0 = 7 bytes and ends at 16; an empty comment takes 1 + 3 - 1
    // = 3 and ends at 12.
    const size_t commentBytes = comment.size() + 1 + 3 - (comment.size() + 1) % 4;
    RecordKindRow row = LoadRow<Stored, MeterRecord>(
        "Meter_CommentOf" + std::to_string(comment.size()), 519,
        [comment, commentBytes]
        {
            ExpectedBytes bytes = PartHeader();
            bytes.U8(0).U8(21).U16(4).I16(1).U16(10).U8(2).Raw(comment);
            // The terminator and the padding in one run of zeros: four after "abc", three after an
            // empty comment.
            bytes.Raw(std::string(commentBytes - comment.size(), '\0'));
            // The 12-byte meter block, then the address. The maximum has all its bits set, so a
            // signed reading would give -1 and not the 4294967295 checked below.
            Address(bytes.U8(2).U8(10).U8(6).U8(0).I32(5).U32(0xFFFFFFFF), 100);
            bytes.U32(0).I16(69).I16(69).U32(0);
            return bytes.U32(0).I16(60).I16(50).I16(0).U32(0).U8(1).U8(0).U32(0x03000201).Bytes();
        });
    // the 9-byte head and the comment end on a multiple of 4: a 3-character comment has 3 padding bytes
    row.expectedSize = static_cast<uint32_t>(24 + 9 + commentBytes + 12 + 8 + 12 + 16 + 4);
    row.checkBack = CheckBack<MeterRecord>(
        [comment](RecordKindServices& kit, const MeterRecord&, MeterRecord& back)
        {
            EXPECT_EQ(519, back.m_TypeCode);
            EXPECT_EQ(CString(comment.c_str()), back.m_Comment);
            EXPECT_EQ(1u, NumericEditorFields::HeadFlag(back));
            EXPECT_EQ(CPoint(69, 69), back.m_EndPoint);
            // The stored codes are translated and not copied: kind 2 is expected as 1, data-type
            // code 10 as 2.
            EXPECT_EQ(1u, back.MeterKind());
            EXPECT_EQ(2u, back.DataKind());
            // A stored colour code n is expected as a colour with n in each of its three bytes,
            // here 6 as 0x060606. The other rows' colour checks read the same way.
            EXPECT_EQ(0x060606u, NumericEditorFields::PlateColour(back)) << "the meter block's colour wins";
            EXPECT_EQ(5.0, back.ScaleMinimum());
            EXPECT_EQ(4294967295.0, back.ScaleMaximum()) << "unsigned";
            EXPECT_EQ(kit.devices.HandleOfText("D100"), back.m_ReferenceHandle);
            // Exactly one request to apply a design is expected, so a conversion that sends none
            // fails, and so does one that sends it twice.
            EXPECT_EQ(1, kit.designs.m_designs.Count(WM_REP_APPLY_DESIGN));
            EXPECT_EQ(0u, back.BandCount()) << "2.30 stores no ranges";
        });
    return row;
}

// A message switch "Msgs" (notify on) of two entries, switched by D100 in mode 1, 70 by 30: the first
// entry's byte 0 is 1, the second's 0 with byte 4 set, which is not 2.30's flag.
RecordKindRow MessageSwitchRow()
{
    using Stored = ser230::CMessageSwitchFileRecord;
    RecordKindRow row = LoadRow<Stored, MessageSwitchRecord>(
        "MessageSwitch_TwoEntries", 512,
        []
        {
            ExpectedBytes bytes = PartHeader();
            // The 2 after the comment is the number of entries. It must match the entry blocks and
            // the texts written at the end.
            bytes.U8(0).U8(28).U16(4).U32(1).U32(0).PaddedText("Msgs").I16(2).U8(1).U8(0);
            Address(bytes, 100).U32(0).U32(0).U32(0);
            bytes.U8(3).U8(4).U8(0).U8(1).U8(1).U8(1).U8(2).U8(2).U8(0).U8(0x11).U16(0);
            bytes.I16(70).I16(30).I16(6).U16(0).U8(3).U8(3).U8(1).U8(0).U32(0x03000201);
            // The first of two 8-byte entry blocks: the flag in byte 0, the two colours in bytes 2
            // and 3. The 0x0909 in bytes 6 and 7 is there to be ignored, as the message number is
            // expected to be 0.
            bytes.U8(1).U8(0).U8(1).U8(2).U8(0).U8(0).U16(0x0909);
            bytes.U8(0).U8(0).U8(3).U8(4).U8(1).U8(0).U16(0);
            // The texts follow after both blocks, in the order of the entries, and not each behind
            // its own block.
            return bytes.PaddedText("A").PaddedText("B").Bytes();
        });
    // In order: the header, the head, the comment padded to 8, the count, the address, the 36
    // bytes up to the colours, the colours, two 8-byte entries and two texts of 4, which makes 120
    // bytes.
    row.expectedSize = 24 + 12 + 8 + 4 + 8 + 36 + 4 + 16 + 8;
    row.checkBack = CheckBack<MessageSwitchRecord>(
        [](RecordKindServices& kit, const MessageSwitchRecord&, MessageSwitchRecord& back)
        {
            EXPECT_EQ(512, back.m_TypeCode);
            EXPECT_EQ(CString("Msgs"), back.m_Comment);
            EXPECT_EQ(CPoint(79, 49), back.m_EndPoint);
            EXPECT_EQ(1u, back.SwitchKind());
            EXPECT_EQ(kit.devices.HandleOfText("D100"), back.SwitchAddressHandle());
            EXPECT_EQ(0x030303u, NumericEditorFields::TextColour(back));
            EXPECT_EQ(1, kit.designs.m_designs.Count(WM_REP_APPLY_DESIGN));
            // Guards the indexing below: without two entries the check stops here.
            ASSERT_EQ(2, back.m_Entries.GetSize());
            EXPECT_EQ(CString("A"), back.m_Entries[0].EntryText());
            EXPECT_EQ(CString("B"), back.m_Entries[1].EntryText());
            EXPECT_EQ(1u, back.m_Entries[0].EntryFlag());
            EXPECT_EQ(0u, back.m_Entries[1].EntryFlag()) << "byte 4 is no flag in 2.30";
            EXPECT_EQ(0x010101u, back.m_Entries[0].FirstColour());
            EXPECT_EQ(0x040404u, back.m_Entries[1].SecondColour());
            EXPECT_EQ(0u, back.m_Entries[0].MessageNumber());
        });
    return row;
}

// A message display "Disp" (notify on) of two sources (D100 of data kind 1, D200 of 2) and three texts, the
// first with a backslash, 70 by 30, its tail flags 7 with colours 5 and 6 and the addresses D300 and D301.
RecordKindRow MessageDisplayRow()
{
    using Stored = ser230::CMessageDisplayFileRecord;
    RecordKindRow row = LoadRow<Stored, MessageDisplayRecord>(
        "MessageDisplay_TwoSourcesThreeTexts", 511,
        []
        {
            ExpectedBytes bytes = PartHeader();
            bytes.U8(0).U8(30).U16(4).U32(1).U32(0).PaddedText("Disp");
            // The 3 and the 2 are the numbers of texts and of sources, and must agree with what is
            // written further down. There is one text more than there are sources, since a text
            // stands before each source and one after the last.
            bytes.U8(0).U8(3).U8(2).U8(0).U32(0).U32(0).U32(0);
            bytes.U8(3).U8(4).U8(0).U8(1).U8(1).U8(1).U8(2).U8(2).U8(0).U8(0x11).U16(0);
            bytes.I16(70).I16(30).I16(6).U16(0).U8(3).U8(3).U8(1).U8(0).U32(0x03000201);
            // A source is 12 bytes: its address, its data kind and three bytes of zero. The two
            // kinds differ, so the check on the second source would notice if the first were read
            // twice.
            Address(bytes, 100).U8(1).U8(0).U16(0);
            Address(bytes, 200).U8(2).U8(0).U16(0);
            bytes.PaddedText("a\\b").PaddedText("c").PaddedText("end");
            bytes.U8(7).U8(5).U8(6).U8(0).U32(0).U32(0);
            // The inner call runs first, so D300 is stored before D301, the order in which the two
            // address handles are checked.
            return Address(Address(bytes, 300), 301).Bytes();
        });
    // The 24 is two sources of 12 bytes, the first 12 after it three texts of 4, the next 12 the
    // tail block with its flags and colours, and the 16 the tail's two addresses. The whole record
    // has 152 bytes.
    row.expectedSize = 24 + 12 + 8 + 40 + 4 + 24 + 12 + 12 + 16;
    row.checkBack = CheckBack<MessageDisplayRecord>(
        [](RecordKindServices& kit, const MessageDisplayRecord&, MessageDisplayRecord& back)
        {
            EXPECT_EQ(511, back.m_TypeCode);
            EXPECT_EQ(CString("Disp"), back.m_Comment);
            EXPECT_EQ(CPoint(79, 49), back.m_EndPoint);
            EXPECT_EQ(0x030303u, NumericEditorFields::TextColour(back));
            // The stored a\b becomes a\\b, the first source adds \@, then come c, the second \@
            // and the rest, "end". Doubling keeps a backslash of the text apart from the one that
            // opens a placeholder.
            EXPECT_EQ(CString("a\\\\b\\@c\\@end"), back.DisplayText())
                << "the source texts with their backslashes doubled and each placeholder, then the rest";
            ASSERT_EQ(2, back.m_Variables.GetSize());
            EXPECT_EQ(kit.devices.HandleOfText("D200"), back.m_Variables[1].AddressHandle());
            EXPECT_EQ(2u, back.m_Variables[1].Number());
            EXPECT_EQ(1u, back.FirstAddressFlag());
            EXPECT_EQ(1u, back.SecondAddressFlag());
            EXPECT_EQ(0x050505u, back.FirstColour());
            EXPECT_EQ(0x060606u, back.SecondColour());
            EXPECT_EQ(kit.devices.HandleOfText("D300"), back.FirstAddressHandle());
            EXPECT_EQ(kit.devices.HandleOfText("D301"), back.SecondAddressHandle());
        });
    return row;
}

// A bar graph "Bar" (notify on, head colour 5) of three bars on D100, direction 2, data-type code 1, the
// range 100, -10 and 5, both limits from addresses (the first, bit 0, D300; the second D301), its address
// D200, 70 by 30.
RecordKindRow BarGraphRow()
{
    using Stored = ser230::CBarGraphFileRecord;
    RecordKindRow row = LoadRow<Stored, BarGraphRecord>(
        "BarGraph_ThreeBars_LimitsFromAddresses", 516,
        []
        {
            ExpectedBytes bytes = PartHeader();
            bytes.U8(0).U8(14).U16(4).U32(1).U8(5).U8(0).U16(0).PaddedText("Bar");
            // Three range values, each in a slot of 8 bytes whose upper half is zero: 100, -10 and
            // 5. The second is the one expected as the minimum, and being negative it also shows
            // that this data type is read as signed.
            bytes.U8(3).U8(2).U8(1).U8(9).I32(100).U32(0).I32(-10).U32(0).I32(5).U32(0).U8(0x07).U8(9).U16(0);
            Address(Address(bytes, 301), 300); // the second limit, then the first
            Address(bytes, 200).I16(11).U16(0);
            bytes.U8(16).U8(0).U8(0).U8(0).I16(70).I16(30).I16(6).U32(0).U8(1).U8(0).U32(0x03000201);
            // Each bar takes 32 bytes, 16 up to the end of its address part and 16 with its
            // colours, so three bars add the 96 bytes of the size's last term.
            for (int i = 0; i < 3; ++i)
            {
                Address(bytes.U8(32).U8(0).U8(0).U8(0), 100).U32(0);
                bytes.U8(1).U8(2).U8(0).U8(7).U32(0).U8(3).U8(4).U8(0).U8(7).U32(0);
            }
            return bytes.Bytes();
        });
    // The 48 is the 32-byte range block with the two limit addresses behind it, the 12 after it
    // the graph's own address and 4 more bytes. The sum is 216.
    row.expectedSize = 24 + 12 + 4 + 48 + 12 + 16 + 4 + 3 * 32;
    row.checkBack = CheckBack<BarGraphRecord>(
        [](RecordKindServices& kit, const BarGraphRecord&, BarGraphRecord& back)
        {
            using namespace BarGraphEditorFields;
            EXPECT_EQ(516, back.m_TypeCode);
            EXPECT_EQ(CString("Bar"), back.m_Comment);
            EXPECT_EQ(CPoint(79, 49), back.m_EndPoint);
            // Both codes are translated: the stored direction 2 is expected as 1, and the stored
            // data-type code 1 as 4.
            EXPECT_EQ(1u, Direction(back));
            EXPECT_EQ(4u, DataType(back));
            EXPECT_EQ(0x050505u, Colour1(back)) << "the head's colour";
            EXPECT_DOUBLE_EQ(-10.0, RangeConstant(back, kMinimum));
            EXPECT_EQ(kit.devices.HandleOfText("D200"), ExtraAddress(back));
            EXPECT_EQ(1u, LowerLimitEnabled(back));
            EXPECT_EQ(1u, UpperLimitEnabled(back));
            EXPECT_EQ(kit.devices.HandleOfText("D300"), LowerLimitAddress(back)) << "the first limit, bit 0";
            EXPECT_EQ(kit.devices.HandleOfText("D301"), UpperLimitAddress(back)) << "the second limit, bit 1";
            ASSERT_EQ(3, back.m_Bars.GetSize());
            // Checking the last bar and not the first shows that the reader kept its place over
            // the bars before it.
            EXPECT_EQ(kit.devices.HandleOfText("D100"), BarAddress(back.m_Bars[2]));
            EXPECT_EQ(0x010101u, BarColour(back.m_Bars[0], 1));
        });
    return row;
}

// An alarm list display "Alm" of two alarm words on D100 and D200, the option block's byte 6 0: 2.30 has no
// entry-bits switch, so both words are the editor's.
RecordKindRow AlarmListRow()
{
    using Stored = ser230::CAlarmListDisplayFileRecord;
    RecordKindRow row = LoadRow<Stored, AlarmListDisplayRecord>(
        "AlarmList_TwoWords_NoSwitch", 513,
        []
        {
            ExpectedBytes bytes = PartHeader();
            bytes.U8(0).U8(29).U16(4).U32(1).PaddedText("Alm").U32(0).U32(0).U32(0).U32(0);
            bytes.U32(0).I16(7).I16(16).U8(2).U8(0x01).U8(3).U8(4).I16(10).I16(20).I16(100).I16(80);
            bytes.I16(0).I16(0).U8(5).U8(3).U8(0).U8(1).U8(1).U8(1).U8(1).U8(1).U8(0x02).U16(0).U8(0);
            Address(bytes, 300).U16(12).U8(1).U8(1).U8(2).U8(0).U8(0).U8(0);
            // One 16-byte block an alarm word: two words of bits, four zero bytes and the address.
            // The first word is 0x0005, that is bits 0 and 2, which is why UsedFlags()[2] is
            // expected to be 1 below.
            for (uint32_t number : {100u, 200u})
                Address(bytes.U16(0x0005).U16(0x8000).U32(0), number);
            bytes.I16(70).I16(30).I16(6).U32(0).U8(1).U8(0).U32(0x03000201);
            bytes.U8(0).U8(2).U8(1).U8(9).I16(5).I16(6);
            // Sixteen values for each of the two alarm words. They count from 0 to 31, so the last
            // one read must be 31, and a start that is off by one value would show.
            for (int16_t k = 0; k < 32; ++k)
                bytes.I16(k);
            return bytes.Bytes();
        });
    // An alarm word costs 48 bytes, its 16-byte block and sixteen values of 2 bytes, written here
    // as 4 * 12. Two words add 96 to the 24 of the header and the 104 that do not depend on the
    // count, 224 in all.
    row.expectedSize = 24 + 100 + 4 * (1 + 12 * 2);
    row.checkBack = CheckBack<AlarmListDisplayRecord>(
        [](RecordKindServices& kit, const AlarmListDisplayRecord&, AlarmListDisplayRecord& back)
        {
            using namespace AlarmListFields;
            EXPECT_EQ(513, back.m_TypeCode);
            EXPECT_EQ(CString("Alm"), back.m_Comment);
            EXPECT_EQ(2u, EntryCount(back));
            EXPECT_EQ(1u, ListEnabled(back));
            ASSERT_EQ(2, back.m_FlagTables.GetSize());
            EXPECT_EQ(kit.devices.HandleOfText("D200"), back.m_FlagTables[1].WordAddressHandle());
            EXPECT_EQ(1u, back.m_FlagTables[1].UsedFlags()[2]);
            ASSERT_EQ(32, back.m_Values.GetSize());
            EXPECT_EQ(31u, back.m_Values[31]);
        });
    return row;
}

// An alarm log "Log" of six 8-byte columns "C1" to "C6": column 1 of flags 0x19 (format 3, second setting
// 2), column 3 of flags 0 (format 5); 2.30 stores no text numbers.
RecordKindRow AlarmLogRow()
{
    using Stored = ser230::CAlarmLogFileRecord;
    RecordKindRow row = LoadRow<Stored, AlarmLogRecord>(
        "AlarmLog_SixColumns", 514,
        []
        {
            ExpectedBytes bytes = PartHeader();
            bytes.U8(0).U8(31).U16(4).U32(1).PaddedText("Log").U32(0).U32(0).U32(0).U32(0);
            bytes.U32(0).I16(9).I16(18).U8(0x01).U8(1).U8(2).U8(3).U8(4).U8(5).U8(6).U8(0).Raw(
                std::string(52, '\0'));
            // Indexed from 0, while the captions and the Column calls below count from 1: 0x19
            // belongs to column 1 and the third byte, 0, to column 3.
            const uint8_t flags[] = {0x19, 0, 0, 0x33, 0, 0};
            for (uint8_t column = 0; column < 6; ++column)
            {
                // An 8-byte column block with its caption right behind it, so here blocks and
                // texts alternate. The flags are byte 5, and 0xFFFF fills bytes 6 and 7 so that
                // reading them as a text number would not give the expected 0.
                bytes.U16(12).U8(static_cast<uint8_t>(column + 1)).U8(1).U8(static_cast<uint8_t>(column + 2));
                bytes.U8(flags[column]).U16(0xFFFF).PaddedText("C" + std::to_string(column + 1));
            }
            return bytes.I16(70).I16(30).I16(6).U32(0).U8(1).U8(0).U32(0x03000201).Bytes();
        });
    // The 68 is 16 bytes of settings and the 52 zeros after them. Each of the six columns adds 8
    // bytes and a caption padded to 4, and the record comes to 208.
    row.expectedSize = 24 + 8 + 4 + 16 + 68 + 6 * (8 + 4) + 12 + 4;
    row.checkBack = CheckBack<AlarmLogRecord>(
        [](RecordKindServices&, const AlarmLogRecord&, AlarmLogRecord& back)
        {
            using namespace AlarmLogFields;
            EXPECT_EQ(514, back.m_TypeCode);
            EXPECT_EQ(CString("Log"), back.m_Comment);
            EXPECT_EQ(CString("C1"), ColumnCaption(Column(back, 1)));
            EXPECT_EQ(CString("C4"), ColumnCaption(Column(back, 4)));
            EXPECT_EQ(2u, ColumnValue(Column(back, 1)));
            EXPECT_EQ(3u, ColumnChoiceA(Column(back, 1)));
            EXPECT_EQ(2u, ColumnChoiceB(Column(back, 1)));
            // The flag byte 0 does not give choice 0: it is expected as format 5.
            EXPECT_EQ(5u, ColumnChoiceA(Column(back, 3)));
            EXPECT_EQ(0u, ColumnTextNumber(Column(back, 2))) << "bytes 6 and 7 are no text number";
        });
    return row;
}

// A calendar: its comment first, then the second text, with one joint padding.
RecordKindRow CalendarRow(const std::string& comment)
{
    using Stored = ser230::CCalendarFileRecord;
    RecordKindRow row =
        LoadRow<Stored, CalendarRecord>("Calendar_CommentOf" + std::to_string(comment.size()), 520,
                                        [comment] { return golden230::Calendar(comment); });
    // Looks at the file record itself, before it is converted. The second text moves with the
    // length of the comment, so it is checked for "Cal" and for an empty comment. The cast to a
    // reference throws if the factory made a record of another class.
    row.checkLoaded = [comment](const CFileRecord& loaded, const std::string&)
    { EXPECT_EQ(CString("HM"), dynamic_cast<const Stored&>(loaded).m_LeadText) << "the second text"; };
    row.checkBack = CheckBack<CalendarRecord>(
        [comment](RecordKindServices&, const CalendarRecord&, CalendarRecord& back)
        {
            EXPECT_EQ(520, back.m_TypeCode);
            EXPECT_EQ(CString(comment.c_str()), back.m_Comment);
            EXPECT_EQ(CPoint(69, 39), back.m_EndPoint);
        });
    return row;
}

// A lamp "Lamp" (notify on) of the state display mode and value kind on D300 (its address block's kind
// byte 2 is not read: no condition code follows), 30 by 20, design values 105 and 106, one item in each
// list, colours 1 and 2, the texts "Off" and "On".
RecordKindRow LampRow(uint8_t mode, uint8_t valueKind)
{
    using Stored = ser230::CLampFileRecord;
    RecordKindRow row = LoadRow<Stored, LampRecord>(
        "Lamp_Mode" + std::to_string(mode) + "_ValueKind" + std::to_string(valueKind), 509,
        [mode, valueKind]
        {
            // Not PartHeader: the lamp's address block begins after 12 bytes and fills the place
            // of that header's last 12.
            ExpectedBytes bytes;
            bytes.U8(12).U8(2).U16(0).U32(0).U32(0);
            Address(bytes, 300).U8(2).U8(0).U16(0);
            bytes.U8(8).U8(12).U16(5).U32(1).PaddedText("Lamp");
            bytes.U32(0).U32(0).U8(mode).U8(1).U16(0).I16(30).I16(20).I16(105).I16(106).U8(valueKind).U8(0);
            bytes.U8(1).U8(1).U32(0x03000201).U32(0x06000504);
            bytes.U8(1)
                .U8(2)
                .U16(0)
                .U32(0)
                .U8(0)
                .U8(0)
                .U8(0)
                .U8(1)
                .U8(1)
                .U8(1)
                .U8(9)
                .U8(2)
                .U8(0)
                .U8(0x11)
                .U16(0);
            return bytes.U32(0).PaddedText("Off").PaddedText("On").Bytes();
        });
    // The first two terms are the short head and the address block, then come the 8 bytes before
    // the comment and the padded comment. The later 24 is the two item lists with the zero word
    // before the texts, and the total is 104.
    row.expectedSize = 12 + 12 + 8 + 8 + 24 + 8 + 24 + 4 + 4;
    row.checkBack = CheckBack<LampRecord>(
        [mode, valueKind](RecordKindServices& kit, const LampRecord&, LampRecord& back)
        {
            EXPECT_EQ(509, back.m_TypeCode);
            EXPECT_EQ(CString("Lamp"), back.m_Comment);
            EXPECT_EQ(CPoint(39, 39), back.m_EndPoint);
            // Both rows store the address D300, but only mode 3 is expected to use it. Mode 1 must
            // give lamp kind 0 and no reference, although the address is there.
            EXPECT_EQ(mode == 3 ? 2u : 0u, back.LampKind());
            EXPECT_EQ(mode == 3 ? kit.devices.HandleOfText("D300") : 0u, back.m_ReferenceHandle);
            // Value kind 3 must send no request to apply a design; the other kind used here, 1,
            // must send one.
            EXPECT_EQ(valueKind == 3 ? 0 : 1, kit.designs.m_designs.Count(WM_REP_APPLY_DESIGN));
            EXPECT_EQ(0x010101u, back.m_ButtonColour);
            EXPECT_EQ(0x020202u, back.m_OnStateColour);
            EXPECT_EQ(CString("Off"), back.m_OffStateText);
            EXPECT_EQ(CString("On"), back.m_OnStateText);
            EXPECT_EQ(1, static_cast<int32_t>(back.m_Trigger.m_ConditionKind)) << "stored kind 4";
        });
    return row;
}

// A trend chart of two pens: the 2.60 chart's blocks up to the array lists, no scale groups.
RecordKindRow TrendChartRow()
{
    using Stored = ser230::CTrendChartFileRecord;
    RecordKindRow row = LoadRow<Stored, TrendChartRecord>("TrendChart_TwoPens", 517,
                                                          [] { return golden230::TrendChart("Trend", 2); });
    // The only term written with a count is the 2 * 4 for the two pens, and no term stands for
    // scales. The sum is 148.
    row.expectedSize = 24 + 8 + 8 + 16 + 8 + 8 + 32 + 24 + 2 * 4 + 12;
    row.checkBack = CheckBack<TrendChartRecord>(
        [](RecordKindServices&, const TrendChartRecord&, TrendChartRecord& back)
        {
            EXPECT_EQ(517, back.m_TypeCode);
            EXPECT_EQ(CString("Trend"), back.m_Comment);
            EXPECT_EQ(CPoint(69, 69), back.m_EndPoint);
            ASSERT_EQ(2, back.m_Pens.GetSize());
            EXPECT_EQ(0x020202u, back.m_Pens[1].Color());
            // The editor record has a first scale even so; its empty label shows that the load put
            // nothing into it.
            EXPECT_EQ(CString(), back.FirstScale().LabelText()) << "2.30 stores no scales";
        });
    return row;
}

// Gathers the rows in the order they run. The helpers put the values that differ into the row's
// name, as GoogleTest wants a different name for each parameter of a suite.
std::vector<RecordKindRow> Rows()
{
    std::vector<RecordKindRow> rows = NumericAndCharacterRows();
    // The loop keeps the returned temporary alive until it ends, so its rows can be moved out and
    // their functions need no copy.
    for (RecordKindRow& row : SelectorSwitchRows())
        rows.push_back(std::move(row));
    rows.push_back(PictureDisplayRow("", 16, 0));
    rows.push_back(PictureDisplayRow("Pics", 48, 2));
    // The two comment lengths give the meter's different paddings, 7 bytes and 3.
    rows.push_back(MeterRow("abc"));
    rows.push_back(MeterRow(""));
    rows.push_back(MessageSwitchRow());
    rows.push_back(MessageDisplayRow());
    rows.push_back(BarGraphRow());
    rows.push_back(AlarmListRow());
    rows.push_back(AlarmLogRow());
    rows.push_back(CalendarRow("Cal"));
    rows.push_back(CalendarRow(""));
    // The two lamps are opposites: mode 3 with value kind 1 expects the reference and the design,
    // mode 1 with value kind 3 expects neither.
    rows.push_back(LampRow(3, 1));
    rows.push_back(LampRow(1, 3));
    rows.push_back(TrendChartRow());
    return rows;
}
} // namespace DisplayInputRows230Rows

// Adds nothing to its base, which supplies m_services; it gives these rows a suite of their own.
class DisplayInputRows230 : public ConditionRecordKindRows
{
};

TEST_P(DisplayInputRows230, LoadsItsLayoutStoresNothingAndRefusesItCutShort)
{
    // The harness takes each step from the row. GoogleTest builds a new fixture for each one, so
    // the devices registered and the design requests counted start afresh, as the checks for
    // exactly one request need.
    RecordKindHarness::Run(GetParam(), m_services);
}

// Rows() is called while the tests are registered, before a fixture exists. That is why a row
// carries functions for its devices, bytes and checks, and is handed the services when it runs.
INSTANTIATE_TEST_SUITE_P(Format230, DisplayInputRows230, ::testing::ValuesIn(DisplayInputRows230Rows::Rows()),
                         RecordKindRowName);
