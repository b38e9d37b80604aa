/*
 * Builds the test rows that check an alarm list display record in the 3.30 and 4.10 formats, then
 * adds the rows for the operation and design parts. Each row pairs a filler for the stored record
 * with an image spelled out separately, so the two must change together. The screen kind and the
 * number of entries go into both halves, while the revision goes only into the image and has to
 * come from the stored class itself. The rows only hold callbacks, which do their work when a
 * harness calls them.
 */
#include "RecordKindRows330.h"

#include <gtest/gtest.h>

#include <utility>

#include "ExpectedBytes.h"
#include "Format330/Records/CAlarmListDisplayFileRecord.h"
#include "FormatProfile.h"
#include "DesignPartRows330.h"
#include "OperationRows330.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"

using RecordKindHarness::CheckBack;
using RecordKindHarness::FillRecord;
using RecordKindHarness::IsEditorClass;
using RecordKindHarness::IsRecordClass;
using RecordKindHarness::PlaceLoaded;

namespace RecordKindRows330
{
namespace
{
// Any kind other than 0 and 1 is named as the library screen; the rows here use 2 for it.
const char* ScreenName(int32_t screenKind)
{
    return screenKind == 0 ? "BaseScreen" : (screenKind == 1 ? "PopupScreen" : "LibraryScreen");
}

// The geometry block's lists: two entries in the first list, one in the second.
constexpr int kFirstListEntries = 2;
constexpr int kSecondListEntries = 1;
const char* const kComment = "Boiler";
} // namespace

// Fills records of both formats through the 4.10 type. The display's entry count is one byte, so
// entries must stay within 255; zero leaves the masks, addresses and values untouched.
void FillAlarmList(ser410::CAlarmListDisplayFileRecord& list, int32_t screenKind, int entries)
{
    list.m_PartHeader.m_Head.m_Number = 5;
    list.m_ObjectName = "AlarmListDisplay";
    list.m_ObjectComment = kComment;
    list.m_Class.m_Head = {36, 29, 3};
    list.m_Class.m_CommentFlag = 1;
    list.m_Class.m_Constant = 10;
    // Offsets count from the end of the 24-byte common section. With two entries the geometry
    // block is at 68 + 36 + 32 = 136, byte 160 of the image, and the tail at 136 + 12 + 12 = 160,
    // byte 184. The 3 is the sum of both list lengths, and the 68 includes the padded texts, so a
    // longer name or comment can shift both.
    list.m_Offsets = {static_cast<uint32_t>(68 + 36 + 16 * entries), 0,
                      static_cast<uint32_t>(68 + 36 + 16 * entries + 12 + 4 * 3), 0};
    AlarmListDisplayBlock& d = list.m_Display;
    d.m_DesignNumber = 3;
    d.m_LineHeight = 16;
    d.m_EntryCount = static_cast<uint8_t>(entries);
    d.m_DisplayFlags = 1;
    d.m_ListArea = {14, 24, 200, 119};
    list.m_NotifyAddress = {1, 0, 255, 0, 40};
    list.m_List.m_ListEnabled = 1;
    for (int i = 0; i < entries; ++i)
    {
        // The shift wraps at 8, so the mask stays within 16 bits: entry 7 gets 0x7F80 and entry 8
        // gets 0x00FF again.
        list.m_Masks[static_cast<size_t>(i)] = {static_cast<uint16_t>(0x00FF << (i % 8)), 0x8000, {}};
        list.m_EntryAddresses[static_cast<size_t>(i)] = {1, 0, 255, 0, static_cast<uint32_t>(300 + i)};
    }
    // 187 by 96 is the list area's size with both edges counted: 200 - 14 + 1 and 119 - 24 + 1.
    list.m_Design = {187, 96, 9, {}, kFirstListEntries, kSecondListEntries};
    list.m_DesignListB[0] = 0x03000201;
    list.m_DesignListB[1] = 0x06000504;
    list.m_DesignListA[0] = 0x09000807;
    list.m_Tail.m_Security = static_cast<uint8_t>(screenKind == 2 ? 0 : 4);
    // Set for every screen kind, but the image holds these 8 bytes only for kind 2.
    list.m_LibrarySecurity = {0x204, 0};
    for (int i = 0; i < 16 * entries; ++i)
        list.m_Values[static_cast<size_t>(i)] = static_cast<uint16_t>(i == 0 ? 0xFFFE : 1000 + i);
}

// The record's layout table, field by field: the 24-byte common section, the head with the kind's
// revision, the two texts, the offset block, the display block, the list head pair, an entry pair per
// alarm, the geometry block with its two lists, the tail, the library screen's 8 bytes and sixteen
// values per alarm.
std::string AlarmListBytes(uint16_t revision, int32_t screenKind, int entries)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(5).U16(0).U16(0).U32(0);
    bytes.U8(122).U8(0).U8(0).U8(0).U32(0).U32(0);
    bytes.U8(36).U8(29).U16(3).U16(1).U16(revision).PaddedText("AlarmListDisplay").PaddedText(kComment);
    const uint32_t geometry = 68 + 36 + 16 * static_cast<uint32_t>(entries);
    bytes.U32(geometry).U32(0).U32(geometry + 12 + 4 * (kFirstListEntries + kSecondListEntries)).U32(0);
    bytes.U32(0).I16(3).I16(16).U8(static_cast<uint8_t>(entries)).U8(1).U8(255).U8(0);
    bytes.I16(14).I16(24).I16(200).I16(119).I16(0).I16(0);
    bytes.U8(0).U8(255).U8(0).U8(1).U8(1).U8(0).U8(1).U8(1).U8(0).U16(0).U8(0);
    bytes.U8(1).U8(0).U8(255).U8(0).U32(40);
    bytes.U16(1).U8(0).U8(0).U8(0).U8(0).U8(1).U8(0);
    for (int i = 0; i < entries; ++i)
    {
        bytes.U16(static_cast<uint16_t>(0x00FF << (i % 8))).U16(0x8000).U32(0);
        bytes.U8(1).U8(0).U8(255).U8(0).U32(static_cast<uint32_t>(300 + i));
    }
    bytes.U16(187).U16(96).U16(9).U32(0).U8(kFirstListEntries).U8(kSecondListEntries);
    // The lists' numbers lie low byte first, list B's two before list A's one: 0x03000201 gives 1,
    // 2, 0, 3.
    bytes.U8(1).U8(2).U8(0).U8(3).U8(4).U8(5).U8(0).U8(6).U8(7).U8(8).U8(0).U8(9);
    bytes.U8(0).U8(0).U8(0).U8(static_cast<uint8_t>(screenKind == 2 ? 0 : 4)).U8(3).U8(0).U8(0).U8(0).U32(0);
    if (screenKind == 2)
        bytes.I32(0x204).I32(0);
    for (int i = 0; i < 16 * entries; ++i)
        bytes.U16(static_cast<uint16_t>(i == 0 ? 0xFFFE : 1000 + i));
    return bytes.Bytes();
}

namespace
{
template <class Stored>
RecordKindRow AlarmListRow(const char* format, const FormatProfile& profile, uint16_t revision,
                           int32_t screenKind, int entries)
{
    // The name leaves out the profile, so two rows that differ only in it would share a name.
    RecordKindRow row{std::string(format) + "_AlarmListDisplay_" + std::to_string(entries) + "Words_" +
                          ScreenName(screenKind),
                      &profile,
                      513,
                      screenKind,
                      IsRecordClass<Stored>,
                      IsEditorClass<AlarmListDisplayRecord>};
    row.fillRecord = FillRecord<ser410::CAlarmListDisplayFileRecord>(
        [screenKind, entries](ser410::CAlarmListDisplayFileRecord& list)
        { FillAlarmList(list, screenKind, entries); });
    // The callbacks capture by value because they outlive this call. For two entries the image has
    // 164 + 96 = 260 bytes, or 268 on a library screen. In the size below, the 0 and 2 taken off
    // are the text lengths modulo 4, as 132 already counts four padding bytes for each text.
    row.expectedBytes = [revision, screenKind, entries]
    { return AlarmListBytes(revision, screenKind, entries); };
    // 132 bytes, the texts' terms, the lists' entries, 48 a word and a library screen's 8.
    row.expectedSize =
        132 + 16 + 6 - 0 - 2 + 4 * 3 + 48 * static_cast<uint32_t>(entries) + (screenKind == 2 ? 8 : 0);
    row.placeLoaded = PlaceLoaded<ser410::CAlarmListDisplayFileRecord>(
        [](ser410::CAlarmListDisplayFileRecord& loaded) {
            loaded.m_Anchor = {10, 20};
        });
    row.checkBack = CheckBack<AlarmListDisplayRecord>(
        [entries](RecordKindServices&, const AlarmListDisplayRecord&, AlarmListDisplayRecord& back)
        {
            EXPECT_EQ(513, back.m_TypeCode);
            EXPECT_EQ(CString(kComment), back.m_Comment);
            // A wrong count ends the check here, before the values are indexed.
            ASSERT_EQ(16 * entries, back.m_Values.GetSize());
            if (entries > 0)
            {
                EXPECT_EQ(0xFFFFFFFEu, back.m_Values[0]) << "a message number goes back sign-extended";
                EXPECT_EQ(1001u, back.m_Values[1]);
            }
        });
    // The stored record is filled itself: its numbers come from a document, its list area from the
    // editor rectangle and its design from the design library, none of which a lone load gives back.
    row.storesBackAlike = false;
    return row;
}
} // namespace

std::vector<RecordKindRow> Rows()
{
    std::vector<RecordKindRow> rows;
    for (int32_t screenKind : {0, 1, 2})
    {
        rows.push_back(AlarmListRow<ser330::CAlarmListDisplayFileRecord>("Format330", ser330::kLobi330Profile,
                                                                         1, screenKind, 2));
        rows.push_back(AlarmListRow<ser410::CAlarmListDisplayFileRecord>("Format410", ser410::kRask410Profile,
                                                                         10, screenKind, 2));
    }
    // The edge cases: an empty list, which has no values to index, and 64 entries with 1024
    // values, where the mask pattern repeats.
    rows.push_back(
        AlarmListRow<ser330::CAlarmListDisplayFileRecord>("Format330", ser330::kTavo330Profile, 1, 0, 0));
    rows.push_back(
        AlarmListRow<ser330::CAlarmListDisplayFileRecord>("Format330", ser330::kLobi330Profile, 1, 1, 64));
    for (RecordKindRow& row : OperationRows330::Rows())
        rows.push_back(std::move(row));
    for (RecordKindRow& row : DesignPartRows330::Rows())
        rows.push_back(std::move(row));
    return rows;
}
} // namespace RecordKindRows330
