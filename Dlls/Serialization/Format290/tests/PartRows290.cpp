// Format 2.90 stores the part kinds it shares with 2.70 as 2.70 does, but that a part keeps its security
// group numbers in its block's group byte, on a library screen too, where 2.70 stores 0 there (the
// calendar adds its group block), that the lamp is the later formats' lamp and that the bar graph has
// the part block, the trigger and the parts option of the later formats. So the 2.70 rows of parts
// without groups run over a 2.90 profile as they stand, and each kind with groups has a row of its 2.70
// row's bytes with the bytes the 2.90 layout gives otherwise; a popup target adds its position's two
// addresses. The message switch, which has no 2.70 row,
// runs the later formats' rows with its group in the byte on a library screen too.
#include "PartRows290.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

#include "DisplayRows270.h"
#include "ExpectedBytes.h"
#include "DisplayRows270Graphics.h"
#include "DisplayRows270Inputs.h"
#include "Format290/Records/CBarGraphFileRecord.h"
#include "Format410/Records/CLampFileRecord.h"
#include "Format410/Records/CMessageSwitchFileRecord.h"
#include "DesignPartRows330.h"
#include "DisplayParts410Goldens.h"
#include "LampAndMessageParts410Goldens.h"
#include "Format330/Records/CNumDisplayFileRecord.h"
#include "Format330/Records/CNumInputFileRecord.h"
#include "FormatProfile.h"
#include "OperationRows270.h"
#include "Records/Alarms/CAlarmListDisplayFileRecord.h"
#include "Records/Alarms/CAlarmLogFileRecord.h"
#include "Format270/Records/CMessageDisplayFileRecord.h"
#include "PartRecordFills.h"
#include "RecordKindRows410.h"
#include "RecordKindRows470.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"

namespace PartRows290
{
namespace
{
const char* const kFormat270 = "Format270";
constexpr int32_t kSelectorSwitch = 505, kNumInput = 507, kLamp = 509, kNumDisplay = 515, kBarGraph = 516;

RecordKindRow Over290(RecordKindRow row)
{
    row.profile = &ser290::kMivo290Profile;
    row.name.replace(0, std::strlen(kFormat270), "Format290");
    return row;
}

// Where a kind's 2.70 row's bytes differ in 2.90 for a part in the groups given: the group byte and
// what it holds, and the lamp's second label length, which 2.90 leaves 0 (the later formats' lamp).
struct BytePatch
{
    size_t offset;
    uint8_t stored;
};

struct GroupCase
{
    const char* row;  // the 2.70 row's name
    uint32_t first;   // the part's first and second security group
    uint32_t second;
    std::vector<BytePatch> patches;
    bool keepsCheck;  // whether the 2.70 row's check of the other fields still holds
    std::string appended = {}; // a block 2.90 adds at the record's end
    // For a row that fills the stored record itself: puts the first group into it.
    void (*storeGroup)(CFileRecord& record, uint32_t first) = nullptr;
};

// A button keeps both groups in its label block's byte 21 (the first in the low half); the label block
// stands behind the 12-byte head, the 16-byte frame, the extra address, the 12-byte style block and the
// three list entries of the rows' design. A lamp keeps one group in its text block's byte 21, behind the
// 24 bytes of its block and trigger, its 20-byte head and texts, its 32-byte frame block and the three
// entries; the text block's word 28 is reserved. A character input keeps both in byte 66 of its class
// section (after the 24-byte display block and its 24-byte head with the texts).
constexpr size_t kButtonGroupByte = 12 + 16 + 8 + 12 + 12 + 21;
constexpr size_t kLampTextBlock = 24 + 20 + 32 + 12;
constexpr size_t kChrInputGroupByte = 24 + 24 + 66;

// The bar graph's graph block stands behind the 24 bytes of its part block and trigger, its 12-byte class
// header and its two texts of 4 bytes each; its flags (byte 56) hold the parts option (bit 6).
constexpr size_t kGraphBlock = 24 + 12 + 4 + 4;
const std::vector<BytePatch> kBarGraphHead = {{12, 0}, {20, 3}, {kGraphBlock + 56, 0x4A}, {kGraphBlock + 57, 4}};

// The alarm list keeps its group in its tail block's byte 3, behind the 24 bytes of its block and
// trigger, its 36-byte head with the texts, its 68 bytes of offsets, settings, address and list head, 16
// bytes an alarm word and the 24 bytes of its design block and lists. The alarm log keeps it in its list
// block's byte 51, behind the 24 bytes, its 28-byte head with the texts and its 16 bytes of offsets.
constexpr size_t AlarmListGroupByte(size_t words)
{
    return 24 + 36 + 68 + 16 * words + 24 + 3;
}
constexpr size_t kAlarmLogGroupByte = 24 + 28 + 16 + 51;

void StoreAlarmListGroup(CFileRecord& record, uint32_t first)
{
    dynamic_cast<CAlarmListDisplayFileRecord&>(record).m_Tail.m_Security = static_cast<uint8_t>(first);
}

void StoreAlarmLogGroup(CFileRecord& record, uint32_t first)
{
    dynamic_cast<CAlarmLogFileRecord&>(record).m_Display.m_Security = static_cast<uint8_t>(first);
}

// The trend chart's group byte is its value block's byte 31 (behind the 24 bytes of its part block and
// trigger, its 8-byte object block, its two texts of 8 and 4 bytes, the 16-byte length block, the mode
// block and the source address). Its two scale blocks (at 196 and 260 of the rows' chart, whose range
// is -100 to 99) store the maximum at 8 and the minimum at 16, and the second scale's caption block (at
// 288) marks its scale in bit 0 of its byte 2, where 2.70 stores the minimum first and marks none.
std::vector<BytePatch> TrendChartPatches(uint8_t group)
{
    std::vector<BytePatch> patches = {{24 + 8 + 12 + 16 + 8 + 8 + 31, group}, {288 + 2, 1}};
    const uint8_t maximumThenMinimum[] = {99, 0, 0, 0, 0, 0, 0, 0, 0x9C, 0xFF, 0xFF, 0xFF};
    for (size_t scale : {196u, 260u})
        for (size_t i = 0; i < sizeof maximumThenMinimum; ++i)
            patches.push_back({scale + 8 + i, maximumThenMinimum[i]});
    return patches;
}

// clang-format off
const GroupCase kGroupCases[] = {
    {"Format270_BitButton_Set_BaseScreen", 3, 2, {{kButtonGroupByte, 0x23}}, true},
    {"Format270_BitButton_Momentary_LibraryScreen", 3, 2, {{kButtonGroupByte, 0x23}}, true},
    {"Format270_KeyButton_Enter_BaseScreen", 15, 1, {{kButtonGroupByte, 0x1F}}, true},
    {"Format270_Lamp_BaseScreen", 3, 0, {{kLampTextBlock + 21, 3}, {kLampTextBlock + 28, 0}}, false},
    {"Format270_Lamp_LibraryScreen", 200, 0, {{kLampTextBlock + 21, 200}, {kLampTextBlock + 28, 0}}, false},
    {"Format270_ChrInput_BaseScreen", 7, 1, {{kChrInputGroupByte, 0x17}}, true},
    {"Format270_ChrInput_LibraryScreen", 7, 1, {{kChrInputGroupByte, 0x17}}, true},
    // the graphic parts' group bytes: the meter block's byte 23, the multi lamp's main block's byte 61,
    // the picture display's tail block's byte 1, the pie block's byte 3, the trend chart's value block's
    // byte 31 (with its scale blocks' order) and the potentiometer block's byte 3 (both groups)
    {"Format270_Meter_BaseScreen", 5, 0, {{63, 5}}, false},
    {"Format270_Meter_LibraryScreen", 5, 0, {{63, 5}}, false},
    {"Format270_MultiLamp_BaseScreen", 5, 0, {{117, 5}}, false},
    {"Format270_MultiLamp_LibraryScreen", 5, 0, {{117, 5}}, false},
    {"Format270_PictureDisplay_BaseScreen", 5, 0, {{113, 5}}, false},
    {"Format270_PictureDisplay_LibraryScreen", 5, 0, {{113, 5}}, false},
    {"Format270_PieChart_BaseScreen", 5, 0, {{43, 5}}, false},
    {"Format270_PieChart_LibraryScreen", 5, 0, {{43, 5}}, false},
    {"Format270_TrendChart_BaseScreen", 2, 0, TrendChartPatches(2), false},
    {"Format270_TrendChart_LibraryScreen", 2, 0, TrendChartPatches(2), false},
    // the potentiometer's group byte follows its head, "Flow" and its comment ("" or "Tank") and three
    // settings bytes
    {"Format270_PotentioMeter_Signed_BaseScreen", 3, 5, {{47, 0x53}}, false},
    {"Format270_PotentioMeter_Signed_LibraryScreen", 3, 5, {{47, 0x53}}, false},
    {"Format270_PotentioMeter_Unsigned_BaseScreen", 3, 5, {{51, 0x53}}, false},
    {"Format270_PotentioMeter_Unsigned_LibraryScreen", 3, 5, {{51, 0x53}}, false},
    // the bar graph's part block and trigger of none in place of the 2.70 head's address and four
    // bytes, and the graph block's group byte 57
    {"Format270_BarGraph_TwoBars_BaseScreen", 4, 0, kBarGraphHead, true},
    {"Format270_BarGraph_TwoBars_LibraryScreen", 4, 0, kBarGraphHead, true},
    {"Format270_BarGraph_NoBars_BaseScreen", 4, 0, kBarGraphHead, true},
    {"Format270_BarGraph_NoBars_LibraryScreen", 4, 0, kBarGraphHead, true},
    // the calendar's group block after its design: the group byte and three reserved bytes
    {"Format270_Calendar_BaseScreen", 9, 0, {}, true, std::string("\x09\0\0\0", 4)},
    {"Format270_Calendar_LibraryScreen", 9, 0, {}, true, std::string("\x09\0\0\0", 4)},
    // the alarm parts, filled as a document holds them: the list at no, two and the most words
    {"Format270_AlarmListDisplay_0Words_BaseScreen", 6, 0, {{AlarmListGroupByte(0), 6}}, false, {}, &StoreAlarmListGroup},
    {"Format270_AlarmListDisplay_2Words_BaseScreen", 6, 0, {{AlarmListGroupByte(2), 6}}, false, {}, &StoreAlarmListGroup},
    {"Format270_AlarmListDisplay_2Words_LibraryScreen", 200, 0, {{AlarmListGroupByte(2), 200}}, false, {}, &StoreAlarmListGroup},
    {"Format270_AlarmListDisplay_64Words_BaseScreen", 6, 0, {{AlarmListGroupByte(64), 6}}, false, {}, &StoreAlarmListGroup},
    {"Format270_AlarmLog_LiteralTexts_BaseScreen", 7, 0, {{kAlarmLogGroupByte, 7}}, false, {}, &StoreAlarmLogGroup},
    {"Format270_AlarmLog_LiteralTexts_LibraryScreen", 7, 0, {{kAlarmLogGroupByte, 7}}, false, {}, &StoreAlarmLogGroup},
};
// clang-format on

const GroupCase* GroupCaseOf(const RecordKindRow& row)
{
    for (const GroupCase& group : kGroupCases)
        if (row.name == group.row)
            return &group;
    return nullptr;
}

RecordKindRow Grouped(RecordKindRow row, const GroupCase& group)
{
    row = Over290(std::move(row));
    row.name += "_InGroups";
    if (row.typeCode == kBarGraph)
    {
        using Stored = ser290::CBarGraphFileRecord;
        row.isRecordClass = [](const CFileRecord& record) { return typeid(record) == typeid(Stored); };
        row.fillRecord = RecordKindHarness::FillRecord<Stored>(
            [](Stored& bar)
            {
                bar.m_PartHeader.m_Head.m_Number = 1;
                bar.m_Class.m_Head.m_Number = 1;
            });
        row.placeLoaded = RecordKindHarness::PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    }
    if (row.typeCode == kLamp)
    {
        row.isRecordClass = [](const CFileRecord& record) { return typeid(record) == typeid(ser410::CLampFileRecord); };
        row.placeLoaded = RecordKindHarness::PlaceLoaded<ser410::CLampFileRecord>(
            [](ser410::CLampFileRecord& loaded) { loaded.m_Anchor = {10, 20}; });
    }
    if (group.storeGroup != nullptr)
    {
        const auto fill = row.fillRecord;
        row.fillRecord = [fill, group](CFileRecord& record)
        {
            fill(record);
            group.storeGroup(record, group.first);
        };
    }
    else
    {
        const auto fill = row.fillEditor;
        row.fillEditor = [fill, group](RecordKindServices& kit, ScreenObjectRecord& editor)
        {
            fill(kit, editor);
            auto& part = static_cast<PartsRecord&>(editor);
            part.m_FirstUserGroup = group.first;
            part.m_SecondUserGroup = group.second;
        };
    }
    const auto bytes = row.expectedBytes;
    row.expectedBytes = [bytes, group]
    {
        std::string stored = bytes();
        for (const BytePatch& patch : group.patches)
            stored.at(patch.offset) = static_cast<char>(patch.stored);
        return stored + group.appended;
    };
    const auto check = group.keepsCheck ? row.checkBack : nullptr;
    const int32_t typeCode = row.typeCode;
    row.checkBack = [check, group, typeCode](RecordKindServices& kit, const ScreenObjectRecord& given,
                                             ScreenObjectRecord& back)
    {
        if (check)
            check(kit, given, back);
        EXPECT_EQ(typeCode, static_cast<PartsRecord&>(back).m_TypeCode);
        EXPECT_EQ(group.first, static_cast<PartsRecord&>(back).m_FirstUserGroup);
        EXPECT_EQ(group.second, static_cast<PartsRecord&>(back).m_SecondUserGroup);
    };
    const auto preset = row.presetBack;
    row.presetBack = [preset](ScreenObjectRecord& back)
    {
        if (preset)
            preset(back);
        static_cast<PartsRecord&>(back).m_FirstUserGroup = 0;
        static_cast<PartsRecord&>(back).m_SecondUserGroup = 0;
    };
    if (row.expectedSize != 0)
        row.expectedSize += static_cast<uint32_t>(group.appended.size());
    if (row.typeCode == kLamp)
        row.storesBackAlike = true; // the later formats' lamp keeps what its editor record gave
    return row;
}
// A popup target (action type 70) stores the addresses of its position after the screen number's: the
// 2.70 rows of the screen button and command that name none add two empty addresses.
constexpr int32_t kScreenButton = 503, kScreenCommand = 523;

bool IsPopupTargetRow(const RecordKindRow& row)
{
    return (row.typeCode == kScreenButton || row.typeCode == kScreenCommand) &&
           row.name.find("_Popup") != std::string::npos;
}

RecordKindRow WithPositionAddresses(RecordKindRow row)
{
    const std::string emptyAddress("\0\0\xFF\0\0\0\0\0", 8);
    const auto bytes = row.expectedBytes;
    row.expectedBytes = [bytes, emptyAddress] { return bytes() + emptyAddress + emptyAddress; };
    if (row.expectedSize != 0)
        row.expectedSize += 2 * static_cast<uint32_t>(emptyAddress.size());
    return row;
}

// The numeric display of the 4.10 goldens' fills in group 6 from (10, 20): the 4.10 bytes (the 3.30
// record) with the class head's revision 1 (offset 6 of the head behind the 24 bytes of block and
// trigger), no decimal-point character (byte 16 of the class section's fields behind its 28-byte head
// and texts) and, on a library screen too, the group in the display settings' byte 21 and no numbers
// after them.
RecordKindRow NumDisplayRow(int32_t screenKind)
{
    using Stored = ser330::CNumDisplayFileRecord;
    constexpr size_t kClassHead = 24, kFields = kClassHead + 28;
    RecordKindRow row{std::string("Format290_NumDisplay_") + (screenKind == 2 ? "LibraryScreen" : "BaseScreen"),
                      &ser290::kMivo290Profile,
                      515,
                      screenKind,
                      [](const CFileRecord& record) { return typeid(record) == typeid(Stored); },
                      RecordKindHarness::IsEditorClass<NumDisplayRecord>};
    row.setUp = [](RecordKindServices& kit) { kit.services.m_colourTexts = {{3, "003"}, {5, "005"}}; };
    row.fillEditor = RecordKindHarness::FillEditor<NumDisplayRecord>(
        [](RecordKindServices& kit, NumDisplayRecord& display) { rows410::FillNumDisplay(display, kit.devices); });
    row.expectedBytes = []
    {
        std::string bytes = golden410::NumDisplayGolden(false);
        bytes.at(kClassHead + 6) = 1;
        bytes.at(kFields + 16) = 0;
        return bytes;
    };
    row.placeLoaded = RecordKindHarness::PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.presetBack = RecordKindHarness::PresetBack<NumDisplayRecord>(
        [](NumDisplayRecord& back)
        {
            back.m_TypeCode = 0; // the load names its kind
            NumericEditorFields::LevelB(back) = 0;
            NumericEditorFields::DisplayMode(back) = 2;
            NumericEditorFields::VerticalAlign(back) = 3; // the stored text position stands for it
        });
    row.checkBack = RecordKindHarness::CheckBack<NumDisplayRecord>(
        [](RecordKindServices& kit, const NumDisplayRecord& given, NumDisplayRecord& back)
        {
            using namespace NumericEditorFields;
            EXPECT_EQ(515, back.m_TypeCode);
            EXPECT_EQ(given.m_EndPoint, back.m_EndPoint);
            EXPECT_EQ(4u, DataType(back));
            EXPECT_EQ(6u, DigitCount(back));
            EXPECT_EQ(4000.0, UpperLimit(back));
            EXPECT_EQ(-2.0, LowerLimit(back));
            EXPECT_EQ(6, LevelB(back));
            EXPECT_EQ(310u, kit.devices.m_addresses.at(SecondAddressHandle(back) - 1).m_AddressNumber);
        });
    return row;
}
void PutU32(std::string& bytes, size_t offset, uint32_t value)
{
    memcpy(&bytes.at(offset), &value, sizeof value);
}

// The numeric input of the 4.10 goldens' fill in groups 5 and 2: the 4.10 bytes (the 3.30 record) with the
// class head's revision 2, without the decimal-point character and the three bytes after it (at 32 of
// the fields behind the 24-byte head and the 24-byte head and texts of the class section), its three
// section offsets 4 less, and, on a library screen too, the groups in their byte and no numbers after it.
RecordKindRow NumInputRow(int32_t screenKind)
{
    using Stored = ser330::CNumInputFileRecord;
    constexpr size_t kSection = 24, kFields = kSection + 24, kDecimalPoint = kFields + 32;
    RecordKindRow row{std::string("Format290_NumInput_") + (screenKind == 2 ? "LibraryScreen" : "BaseScreen"),
                      &ser290::kMivo290Profile,
                      507,
                      screenKind,
                      [](const CFileRecord& record) { return typeid(record) == typeid(Stored); },
                      RecordKindHarness::IsEditorClass<NumInputRecord>};
    row.setUp = [](RecordKindServices& kit) { kit.services.m_colourTexts = {{3, "003"}, {5, "005"}, {7, "007"}}; };
    row.fillEditor = RecordKindHarness::FillEditor<NumInputRecord>(
        [](RecordKindServices& kit, NumInputRecord& input) { partfills::NumInput(input, kit.devices); });
    row.expectedBytes = []
    {
        std::string bytes = golden410::NumInputGolden(false);
        bytes.at(kSection + 6) = 2;
        bytes.erase(kDecimalPoint, 4);
        for (size_t offset : {kFields, kFields + 8, kFields + 12})
        {
            uint32_t value = 0;
            memcpy(&value, &bytes.at(offset), sizeof value);
            PutU32(bytes, offset, value - 4);
        }
        return bytes;
    };
    row.placeLoaded = RecordKindHarness::PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.presetBack = RecordKindHarness::PresetBack<NumInputRecord>(
        [](NumInputRecord& back)
        {
            back.m_TypeCode = 0; // the load names its kind
            NumericEditorFields::LevelA(back) = 0;
            NumericEditorFields::LevelB(back) = 0;
        });
    row.checkBack = RecordKindHarness::CheckBack<NumInputRecord>(
        [](RecordKindServices& kit, const NumInputRecord& given, NumInputRecord& back)
        {
            using namespace NumericEditorFields;
            EXPECT_EQ(507, back.m_TypeCode);
            EXPECT_EQ(given.m_EndPoint, back.m_EndPoint);
            EXPECT_EQ(5, LevelB(back));
            EXPECT_EQ(2, LevelA(back));
            EXPECT_EQ(300.0, NumInputFields::UpperLimit(back));
            EXPECT_EQ(-20.0, NumInputFields::LowerLimit(back));
            EXPECT_EQ(2u, NumInputFields::DecimalPlaces(back));
            EXPECT_EQ(3005, NumInputFields::KeypadScreen(back));
            EXPECT_EQ(400u, kit.devices.m_addresses.at(NumInputFields::ThirdAddressHandle(back) - 1).m_AddressNumber);
        });
    row.storesBackAlike = false; // the stored font kind does not come back, as in format 4.10
    return row;
}

// The selector switch keeps the 3.30 layout's 8-byte option block, with its flags and both groups in
// the byte, on a library screen too, and the 2.70 revision 2.
std::vector<RecordKindRow> SelectorSwitchRows()
{
    DesignPartRows330::DesignPartFormat format290 = {"Format290", &ser290::kMivo290Profile, true, 2};
    format290.libraryLevelBlock = false;
    std::vector<RecordKindRow> rows;
    for (RecordKindRow& row : DesignPartRows330::Rows(format290))
        if (row.typeCode == kSelectorSwitch)
            rows.push_back(std::move(row));
    return rows;
}

// The message switch is the later formats' record; 2.90 keeps its group in the level byte on a library
// screen too, where the later formats store 0 there and the number after the block.
constexpr int32_t kMessageSwitch = 512;
constexpr uint8_t kMessageSwitchGroup = 200;

std::vector<RecordKindRow> MessageSwitchRows()
{
    std::vector<RecordKindRow> rows;
    for (RecordKindRow& row : rows410::Rows())
    {
        if (row.typeCode != kMessageSwitch)
            continue;
        row.name = "Format290_" + row.name + "_InGroup";
        row.profile = &ser290::kMivo290Profile;
        // the later formats' fill leaves the byte 0 on a library screen, as they store it there
        const auto fill = row.fillRecord;
        row.fillRecord = [fill](CFileRecord& record)
        {
            fill(record);
            dynamic_cast<ser410::CMessageSwitchFileRecord&>(record).m_Body.m_Level = kMessageSwitchGroup;
        };
        row.expectedBytes = []
        {
            golden410::MessageSwitchFields fields;
            fields.level = kMessageSwitchGroup;
            return golden410::MessageSwitchBytes(fields);
        };
        row.checkBack = [](RecordKindServices&, const ScreenObjectRecord&, ScreenObjectRecord& back)
        {
            auto& messageSwitch = static_cast<MessageSwitchRecord&>(back);
            EXPECT_EQ(kMessageSwitch, messageSwitch.m_TypeCode);
            EXPECT_EQ(kMessageSwitchGroup, NumericEditorFields::LevelB(messageSwitch)) << "the group, on every screen";
            ASSERT_EQ(2, messageSwitch.m_Entries.GetSize());
            EXPECT_EQ(CString("cde"), messageSwitch.m_Entries[1].EntryText());
        };
        rows.push_back(std::move(row));
    }
    return rows;
}

// The message display is the later formats' display behind the 2.70 head of the extended parts (the part
// header, the reserved device address 122 and four reserved bytes) in place of the part header and the
// display condition; 2.90 keeps its group in the level byte on a library screen too, with no numbers
// after the block.
constexpr int32_t kMessageDisplay = 511;
constexpr uint8_t kMessageDisplayGroup = 9;

RecordKindRow MessageDisplayRow(int32_t screenKind)
{
    using Stored = ser270::CMessageDisplayFileRecord;
    constexpr size_t kHead = 24, kLevelAt = kHead + 20 + 29; // the level byte, behind the head and the display's kind head with "Msg"
    RecordKindRow row{std::string("Format290_MessageDisplay_") + (screenKind == 2 ? "LibraryScreen" : "BaseScreen") +
                          "_InGroup",
                      &ser290::kMivo290Profile,
                      kMessageDisplay,
                      screenKind,
                      [](const CFileRecord& record) { return typeid(record) == typeid(Stored); },
                      RecordKindHarness::IsEditorClass<MessageDisplayRecord>};
    row.fillRecord = RecordKindHarness::FillRecord<Stored>(
        [](Stored& display)
        {
            rows470::FillMessageDisplay(display, false);
            display.m_Body.m_Level = kMessageDisplayGroup;
        });
    row.expectedBytes = []
    {
        std::string bytes = rows470::MessageDisplayBytes(false);
        const std::string head = ExpectedBytes().U8(12).U8(2).U16(4).U32(0).U32(0).U8(122).U8(0).U8(0).U8(0)
                                     .U32(0).U32(0).Bytes();
        bytes.replace(0, kHead, head);
        bytes.at(kLevelAt) = static_cast<char>(kMessageDisplayGroup);
        return bytes;
    };
    row.placeLoaded = RecordKindHarness::PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.presetBack = RecordKindHarness::PresetBack<MessageDisplayRecord>(
        [](MessageDisplayRecord& back)
        {
            back.m_TypeCode = 0; // the load names its kind
            back.m_FirstUserGroup = 0;
        });
    row.checkBack = RecordKindHarness::CheckBack<MessageDisplayRecord>(
        [](RecordKindServices& kit, const MessageDisplayRecord&, MessageDisplayRecord& back)
        {
            EXPECT_EQ(kMessageDisplay, back.m_TypeCode);
            EXPECT_STREQ("Msg", back.NameText());
            EXPECT_EQ(kMessageDisplayGroup, back.m_FirstUserGroup) << "the group, on every screen";
            EXPECT_STREQ("ab\\@cd\\@", back.DisplayText());
            ASSERT_EQ(2, back.m_Variables.GetSize());
            EXPECT_EQ(2, back.m_Variables[0].Number());
            ASSERT_NE(0u, back.m_Variables[1].AddressHandle());
            EXPECT_EQ(102u, kit.devices.m_addresses.at(back.m_Variables[1].AddressHandle() - 1).m_AddressNumber);
        });
    row.storesBackAlike = false; // the stored fields hold design bytes no editor record carries
    return row;
}
} // namespace

std::vector<RecordKindRow> Rows()
{
    std::vector<RecordKindRow> rows = SelectorSwitchRows();
    for (RecordKindRow row : {MessageDisplayRow(0), MessageDisplayRow(2)})
        rows.push_back(std::move(row));
    for (RecordKindRow& row : MessageSwitchRows())
        rows.push_back(std::move(row));
    for (RecordKindRow row : {NumDisplayRow(0), NumDisplayRow(2), NumInputRow(0), NumInputRow(2)})
        rows.push_back(std::move(row));
    for (auto* rowsOf : {&OperationRows270::Rows, &DisplayRows270::Rows, &DisplayRows270Inputs::Rows,
                         &DisplayRows270Graphics::Rows})
        for (RecordKindRow& row : rowsOf())
        {
            if (row.typeCode == kNumDisplay || row.typeCode == kNumInput)
                continue; // 2.90 stores them as the later older formats do: rows of their own above
            if (row.typeCode == kSelectorSwitch)
                continue; // 2.90 keeps the 8-byte switch block with its flags and groups: rows of its own above
            if (row.name == "Format270_KeyButton_FixedValueKey_BaseScreen")
                continue; // 2.90 gives back the value the key stores: a row of its own below
            if (const GroupCase* group = GroupCaseOf(row))
                rows.push_back(Grouped(row, *group));
            else if (IsPopupTargetRow(row))
                rows.push_back(WithPositionAddresses(Over290(row)));
            else
                rows.push_back(Over290(row));
        }
    rows.push_back(Over290(OperationRows270::FixedValueKeyRow(5)));
    return rows;
}
} // namespace PartRows290
