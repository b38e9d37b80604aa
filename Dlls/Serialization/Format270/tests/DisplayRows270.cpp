#include "DisplayRows270.h"

#include <gtest/gtest.h>

#include <string>

#include "ExpectedBytes.h"
#include "Format270/Records/CAlarmListDisplayFileRecord.h"
#include "FormatProfile.h"
#include "Records/Alarms/AlarmEditorFields.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"

using RecordKindHarness::CheckBack;
using RecordKindHarness::FillRecord;
using RecordKindHarness::IsEditorClass;
using RecordKindHarness::IsRecordClass;
using RecordKindHarness::PlaceLoaded;

namespace DisplayRows270
{
namespace
{
constexpr int32_t kLibraryScreen = 2;
const char* const kName = "AlarmListDisplay";
const char* const kComment = "Boiler";
// the kind header item: 8 bytes, the name's 20 and the comment's 8
constexpr uint32_t kItemLength = 36;
constexpr uint8_t kFirstListItems = 2, kSecondListItems = 1;

uint32_t DesignOffset(int entries)
{
    return kItemLength + 68 + 16 * static_cast<uint32_t>(entries);
}

// The stored record as a document holds it, with the fields 2.70 has no room for set as well: the head's
// later revision, a text flag, a level, a size code and a library screen's level block.
void FillAlarmList(ser270::CAlarmListDisplayFileRecord& list, int entries)
{
    list.m_PartHeader.m_Head.m_Number = 5;
    list.m_ObjectName = kName;
    list.m_ObjectComment = kComment;
    list.m_Class.m_Head = {kItemLength, 29, 3};
    list.m_Class.m_CommentFlag = 1;
    list.m_Class.m_Constant = 10;
    const uint32_t design = DesignOffset(entries);
    list.m_Offsets = {design, 0, design + 12 + 4 * (kFirstListItems + kSecondListItems), 0};
    AlarmListDisplayBlock& d = list.m_Display;
    d.m_DesignNumber = 3;
    d.m_LineHeight = 16;
    d.m_EntryCount = static_cast<uint8_t>(entries);
    d.m_DisplayFlags = 1;
    d.m_ListArea = {14, 24, 200, 119};
    list.m_NotifyAddress = {1, 0, 255, 0, 40};
    list.m_List.m_ListEnabled = entries > 0 ? 1 : 0;
    for (int i = 0; i < entries; ++i)
    {
        list.m_Masks[static_cast<size_t>(i)] = {static_cast<uint16_t>(0x00FF << (i % 8)), 0x8000, {}};
        list.m_EntryAddresses[static_cast<size_t>(i)] = {1, 0, 255, 0, static_cast<uint32_t>(300 + i)};
    }
    list.m_Design = {187, 96, 9, {}, kFirstListItems, kSecondListItems};
    // the record holds the first stored list in its list B
    list.m_DesignListB[0] = 0x03000201;
    list.m_DesignListB[1] = 0x06000504;
    list.m_DesignListA[0] = 0x09000807;
    list.m_Tail.m_DesignOption1 = 2;
    list.m_Tail.m_SizeCode = 5;
    list.m_Tail.m_DesignPointX = -6;
    list.m_Tail.m_DesignPointY = 7;
    list.m_LibrarySecurity = {0x204, 0};
    for (int i = 0; i < 16 * entries; ++i)
        list.m_Values[static_cast<size_t>(i)] = static_cast<uint16_t>(i == 0 ? 0xFFFE : 1000 + i);
}

// The layout table, item by item: the 24-byte prefix, the kind header item (the comment flag in 32 bits)
// with the texts, the offsets, the settings, the display's address, the list header entry, an entry pair
// per alarm word, the design block with its lists, the 8-byte extra block and sixteen values a word. A
// library screen stores the same.
std::string AlarmListBytes(int entries)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(5).U16(0).U16(0).U32(0);
    bytes.U8(122).U8(0).U8(0).U8(0).U32(0).U32(0);
    bytes.U8(kItemLength).U8(29).U16(3).U32(1).PaddedText(kName).PaddedText(kComment);
    const uint32_t design = DesignOffset(entries);
    bytes.U32(design).U32(0).U32(design + 12 + 4 * (kFirstListItems + kSecondListItems)).U32(0);
    bytes.U32(0).I16(3).I16(16).U8(static_cast<uint8_t>(entries)).U8(1).U8(255).U8(0);
    bytes.I16(14).I16(24).I16(200).I16(119).I16(0).I16(0);
    bytes.U8(0).U8(255).U8(0).U8(1).U8(1).U8(0).U8(1).U8(1).U32(0);
    bytes.U8(1).U8(0).U8(255).U8(0).U32(40);
    bytes.U16(1).U8(0).U8(0).U8(0).U8(0).U8(entries > 0 ? 1 : 0).U8(0);
    for (int i = 0; i < entries; ++i)
    {
        bytes.U16(static_cast<uint16_t>(0x00FF << (i % 8))).U16(0x8000).U32(0);
        bytes.U8(1).U8(0).U8(255).U8(0).U32(static_cast<uint32_t>(300 + i));
    }
    bytes.U16(187).U16(96).U16(9).U32(0).U8(kFirstListItems).U8(kSecondListItems);
    bytes.U8(1).U8(2).U8(0).U8(3).U8(4).U8(5).U8(0).U8(6).U8(7).U8(8).U8(0).U8(9);
    bytes.U8(0).U8(2).U8(0).U8(0).I16(-6).I16(7);
    for (int i = 0; i < 16 * entries; ++i)
        bytes.U16(static_cast<uint16_t>(i == 0 ? 0xFFFE : 1000 + i));
    return bytes.Bytes();
}

RecordKindRow AlarmListRow(int32_t screenKind, int entries)
{
    using Stored = ser270::CAlarmListDisplayFileRecord;
    RecordKindRow row{"Format270_AlarmListDisplay_" + std::to_string(entries) + "Words_" +
                          (screenKind == kLibraryScreen ? "LibraryScreen" : "BaseScreen"),
                      &ser270::kCimo270Profile,
                      513,
                      screenKind,
                      IsRecordClass<Stored>,
                      IsEditorClass<AlarmListDisplayRecord>};
    row.fillRecord = FillRecord<Stored>([entries](Stored& list) { FillAlarmList(list, entries); });
    row.expectedBytes = [entries] { return AlarmListBytes(entries); };
    // 24 + 96, the texts' 28 and the lists' items, 48 a word
    row.expectedSize = 24 + 96 + 28 + 4 * 3 + 48 * static_cast<uint32_t>(entries);
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.checkBack = CheckBack<AlarmListDisplayRecord>(
        [entries](RecordKindServices&, const AlarmListDisplayRecord&, AlarmListDisplayRecord& back)
        {
            EXPECT_EQ(513, back.m_TypeCode);
            EXPECT_EQ(CString(kComment), back.m_Comment);
            EXPECT_EQ(1u, back.m_CommentFlag);
            EXPECT_EQ(3u, AlarmListFields::SizeCode(back)) << "no size code is stored";
            EXPECT_EQ(0u, AlarmPartFields::SecurityNumber(back)) << "no level is stored";
            EXPECT_EQ(static_cast<uint32_t>(-6), AlarmListFields::DesignPointX(back));
            ASSERT_EQ(16 * entries, back.m_Values.GetSize());
            ASSERT_EQ(entries, back.m_FlagTables.GetSize());
            if (entries > 0)
            {
                EXPECT_EQ(0xFFFFFFFEu, back.m_Values[0]) << "a message number goes back sign-extended";
            }
        });
    // The stored record is filled itself: its numbers come from a document, its list area from the editor
    // rectangle and its design from the design library, none of which a lone load gives back.
    row.storesBackAlike = false;
    return row;
}
} // namespace

std::vector<RecordKindRow> Rows()
{
    return {AlarmListRow(0, 2), AlarmListRow(kLibraryScreen, 2), AlarmListRow(0, 0), AlarmListRow(0, 64)};
}
} // namespace DisplayRows270
