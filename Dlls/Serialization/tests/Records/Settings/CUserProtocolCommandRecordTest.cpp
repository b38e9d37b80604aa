// A user-communication command: its body against the layout table (the smallest command and one
// with a sub-command of several kinds), read back to the same bytes and to the editor; the frame
// summary's flags and data length, a hex-data item counted by its bytes or its padded bytes; the
// trigger condition's number, address and expression forms; the copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "MessageBoxAnswerer.h"
#include "Records/Settings/CUserProtocolCommandRecord.h"
#include "SerializerSeries.h"
#include "ServiceDoubles.h"
#include "TriggerConditionDouble.h"

namespace CUserProtocolCommandRecordTests
{
std::string Address(uint8_t device, uint8_t station, uint8_t bit, uint32_t number)
{
    return ExpectedBytes().U8(device).U8(station).U8(bit).U8(0).U32(number).Bytes();
}

std::string Body(CUserProtocolCommandRecord& command)
{
    const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { command.SerializeBody(ar); });
    EXPECT_EQ(static_cast<size_t>(command.GetBodySize()), bytes.size());
    return bytes;
}

void LoadBody(CUserProtocolCommandRecord& command, const std::string& bytes)
{
    ArchiveImage::Load(bytes, [&](CArchive& ar) { command.SerializeBody(ar); });
}

class CUserProtocolCommandRecordTest : public ::testing::Test
{
protected:
    CUserProtocolCommandRecordTest() : m_devices(m_doubles.m_process), m_conditions(m_doubles.m_process, m_devices)
    {
        m_address = m_devices.Add(3, 1, 0x1234, 255, "D100");
        m_second = m_devices.Add(4, 2, 0x20, 5, "D200");
    }

    // A command of kind 0 with a char key, a hex key and a check value after it.
    UserCommSetting FramedCommand() const
    {
        UserCommSetting editor;
        editor.m_CommandName = "ABCD";
        editor.m_CommandAddress1 = m_address;
        editor.m_CommandAddress2 = m_second;
        editor.m_CommandValue1 = 0x107; // only the low byte is stored
        editor.m_CommandValue2 = 9;
        editor.m_CommandOption = 1;
        auto* charKey = new TextSubCommand();
        charKey->m_Text = "XY";
        auto* hexKey = new HexSubCommand();
        hexKey->m_HexText = "0A1B";
        auto* value = new CheckCodeSubCommand();
        value->m_CheckMethod = 1;
        value->m_CheckSize = 4;
        value->m_EndPosition = 5;
        editor.m_SubCommands.Add(TakeOwnership(charKey));
        editor.m_SubCommands.Add(TakeOwnership(hexKey));
        editor.m_SubCommands.Add(TakeOwnership(value));
        return editor;
    }

    ServiceDoubles m_doubles;
    DeviceManagerDouble m_devices;
    TriggerConditionDouble m_conditions;
    uint32_t m_address = 0;
    uint32_t m_second = 0;
};

TEST_F(CUserProtocolCommandRecordTest, TheSmallestCommandIsFortyEightBytes)
{
    CUserProtocolCommandRecord command;
    ASSERT_EQ(command.FromEditorObject(UserCommSetting()), 1);
    EXPECT_EQ(command.GetBodySize(), 48);
    const std::string expected = ExpectedBytes()
                                     .Raw(Address(0, 0, 255, 0)).Raw(Address(0, 0, 255, 0)).Raw(std::string(8, '\0'))
                                     .U16(12).U16(0).Raw(std::string(8, '\0')).U8(3).U8(0).U16(0)
                                     .I32(-1).U32(0).Bytes();
    EXPECT_EQ(Body(command), expected);
}

TEST_F(CUserProtocolCommandRecordTest, AFramedCommandStoresItsSummaryAndSubCommandsAndReadsBack)
{
    CUserProtocolCommandRecord command;
    ASSERT_EQ(command.FromEditorObject(FramedCommand()), 1);
    const std::string expected =
        ExpectedBytes()
            .Raw(Address(3, 1, 255, 0x1234)).Raw(Address(4, 2, 5, 0x20))
            // byte A, byte B, data length 2 + 2 + 4, flags: key first, key ends, value after it, option
            .U8(7).U8(9).U16(8).U8(0x17).U8('X').U8(0x1B).U8(4)
            .U16(12).U16(0).Raw(std::string(8, '\0')).U8(3).U8(0).U16(0)
            .U8(0).U8(0).U16(12).U16(2).U16(0).Raw(std::string("XY\0\0", 4))
            .U8(0).U8(1).U16(12).U16(2).U16(0).U8(0x0A).U8(0x1B).U16(0)
            .U8(2).U8(1).U8(1).U8(2).U8(4).U8(5).U16(0)
            .I32(-1).Raw(std::string("ABCD\0\0\0\0", 8)).Bytes();
    const std::string body = Body(command);
    EXPECT_EQ(body, expected);

    CUserProtocolCommandRecord loaded;
    LoadBody(loaded, body);
    EXPECT_EQ(Body(loaded), body);
    UserCommSetting editor;
    loaded.ToEditorObject(editor);
    EXPECT_STREQ(editor.m_CommandName, "ABCD");
    EXPECT_EQ(editor.m_CommandAddress1, m_address);
    EXPECT_EQ(editor.m_CommandAddress2, m_second);
    EXPECT_EQ(editor.m_CommandValue1, 7);
    EXPECT_EQ(editor.m_CommandValue2, 9);
    EXPECT_EQ(editor.m_CommandOption, 1u);
    ASSERT_EQ(editor.m_SubCommands.GetSize(), 3);
    EXPECT_EQ(static_cast<const SubCommand*>(editor.m_SubCommands[0])->m_Kind, 0);
    EXPECT_EQ(static_cast<const SubCommand*>(editor.m_SubCommands[1])->m_Kind, 1);
    EXPECT_STREQ(static_cast<const HexSubCommand*>(editor.m_SubCommands[1])->m_HexText, "0A1B");
    EXPECT_EQ(static_cast<const SubCommand*>(editor.m_SubCommands[2])->m_Kind, 5);

    CUserProtocolCommandRecord copy(loaded);
    EXPECT_EQ(Body(copy), body) << "the copy holds copies of the sub-commands";
}

TEST_F(CUserProtocolCommandRecordTest, SummaryFlagsFollowTheFirstAndLastSubCommands)
{
    auto key = [](int32_t kind, const char* text) -> SubCommand*
    {
        SubCommand* record = SubCommand::Create(kind);
        *ConstantTextOf(*record) = text;
        return record;
    };
    const struct
    {
        const char* name;
        std::vector<std::function<SubCommand*()>> records;
        uint8_t flags;
        uint8_t start;
        uint8_t end;
    } cases[] = {
        {"one char key sets both ends", {[&] { return key(0, "QZ"); }}, 0x03, 'Q', 'Z'},
        {"an odd hex key", {[&] { return key(1, "ABC"); }}, 0x03, 0x0A, 0xBC},
        {"a count between", {[&] { return key(0, "S"); }, [] { return SubCommand::Create(6); }, [&] { return key(1, "E0"); }},
         0x03, 'S', 0xE0},
        {"a value last without a key before", {[] { return SubCommand::Create(6); }, [] { return SubCommand::Create(5); }},
         0x00, 0, 0},
        {"variable device data",
         {[]
          {
              auto* data = static_cast<DeviceDataSubCommand*>(SubCommand::Create(2));
              data->m_VariableLength = 1;
              return data;
          }},
         0x08, 0, 0},
    };
    for (const auto& c : cases)
    {
        UserCommSetting editor;
        for (const auto& make : c.records)
            editor.m_SubCommands.Add(TakeOwnership(make()));
        CUserProtocolCommandRecord command;
        ASSERT_EQ(command.FromEditorObject(editor), 1) << c.name;
        EXPECT_EQ(command.m_Summary.m_Flags, c.flags) << c.name;
        EXPECT_EQ(command.m_Summary.m_StartByte, c.start) << c.name;
        EXPECT_EQ(command.m_Summary.m_EndByte, c.end) << c.name;
    }
}

// A hex-data item (a hex key table) adds its first key's bytes to the command's data length, or, where
// the format pads them, the bytes padded to the word past them; a padded size above the byte that
// holds it is refused with a message rather than stored wrapped.
TEST_F(CUserProtocolCommandRecordTest, AHexDataItemCountsItsBytesOrItsPaddedBytes)
{
    const struct
    {
        size_t digits;
        bool padded;
        int length; // -1: refused
    } cases[] = {
        {6, false, 3},    {6, true, 4},     {8, false, 4},   {8, true, 8},      {7, true, 8},
        {500, true, 252}, {502, true, 252}, {504, true, -1}, {504, false, 252},
    };
    for (const auto& c : cases)
    {
        MessageBoxAnswerer boxes;
        UserCommSetting editor;
        auto* table = new HexKeyTableSubCommand();
        table->m_KeyTable[0] = {CString(std::string(c.digits, 'A').c_str()), 1};
        editor.m_SubCommands.Add(TakeOwnership(table));
        CUserProtocolCommandRecord command;
        command.m_HexDataPadded = c.padded;
        EXPECT_EQ(command.FromEditorObject(editor), c.length < 0 ? 0 : 1) << c.digits << " " << c.padded;
        EXPECT_EQ(boxes.Count(), c.length < 0 ? 1u : 0u) << c.digits << " " << c.padded;
        if (c.length >= 0)
        {
            EXPECT_EQ(command.m_Summary.m_TotalDataLength, c.length) << c.digits << " " << c.padded;
        }
        CUserProtocolCommandRecord copy(command);
        EXPECT_EQ(copy.m_HexDataPadded, c.padded) << "a copy counts as its original";
    }
}

TEST_F(CUserProtocolCommandRecordTest, ANumberConditionIsStoredAsTenTimesItsWholePart)
{
    UserCommSetting editor;
    editor.m_Trigger.m_ConditionKind = 7;
    editor.m_Trigger.m_ConditionNumbers[0] = m_conditions.Store("2.7", 1);
    CUserProtocolCommandRecord command;
    ASSERT_EQ(command.FromEditorObject(editor), 1);
    EXPECT_EQ(ConditionWord(command.m_Condition), 20u);
    EXPECT_EQ(command.m_Condition.m_Type, 7);

    CUserProtocolCommandRecord loaded;
    LoadBody(loaded, Body(command));
    UserCommSetting back;
    loaded.ToEditorObject(back);
    EXPECT_EQ(back.m_Trigger.m_ConditionKind, 7u);
    const auto stored = m_conditions.m_conditions.find(back.m_Trigger.m_ConditionNumbers[0]);
    ASSERT_NE(stored, m_conditions.m_conditions.end());
    EXPECT_STREQ(stored->second.m_FirstConditionText, "2") << "20 / 10";
}

// An address condition on a device of address kind 2 (tags): where the series keeps such a number in
// the upper word (the current format's Seva rule, no series given), it is stored there and comes back
// down on reading, so the condition reads back whole; a Rask row stores it as it stands.
TEST_F(CUserProtocolCommandRecordTest, AKindTwoConditionAddressFollowsTheSeriesAddressRule)
{
    const uint32_t tag = m_devices.Add(2, 0, 7, 255, "T7");
    m_devices.m_addresses[tag - 1].m_AddressKind = 2; // as the device manager gives a tag
    const struct
    {
        const SerializerSeries* series;
        uint32_t stored;
    } cases[] = {{nullptr, 7u << 16}, {&kSevaSerializerSeries, 7u << 16}, {&kRaskSerializerSeries, 7u}};
    for (const auto& c : cases)
    {
        UserCommSetting editor;
        editor.m_Trigger.m_ConditionKind = 1;
        editor.m_Trigger.m_ConditionNumbers[0] = m_conditions.Store("T7", 1);
        CUserProtocolCommandRecord command;
        command.m_AddressSeries = c.series;
        ASSERT_EQ(command.FromEditorObject(editor), 1);
        EXPECT_EQ(command.m_Condition.m_Address.m_DeviceNumber, 2);
        EXPECT_EQ(command.m_Condition.m_Address.m_AddressNumber, c.stored);
        if (c.stored == 7u)
            continue; // a series without the rule has no tag devices to read back
        CUserProtocolCommandRecord loaded;
        loaded.m_AddressSeries = c.series;
        LoadBody(loaded, Body(command));
        UserCommSetting back;
        loaded.ToEditorObject(back);
        EXPECT_EQ(back.m_Trigger.m_ConditionKind, 1u) << "the condition reads back";
        const auto stored = m_conditions.m_conditions.find(back.m_Trigger.m_ConditionNumbers[0]);
        ASSERT_NE(stored, m_conditions.m_conditions.end());
        EXPECT_STREQ(stored->second.m_FirstConditionText, "T7");
        const auto tags = std::count_if(m_devices.m_addresses.begin(), m_devices.m_addresses.end(),
                                        [](const DeviceAddress& address) { return address.m_DeviceNumber == 2; });
        EXPECT_EQ(tags, 1) << "the tag's own address, no new one";
    }
}

TEST_F(CUserProtocolCommandRecordTest, AnExpressionKeepsItsCodePaddedToFourBytesAndComesBack)
{
    UserCommSetting editor;
    editor.m_Trigger.m_ConditionKind = 3;
    editor.m_Trigger.m_Note = "note";
    editor.m_Trigger.m_ConditionNumbers[0] = m_conditions.Store("D100 1", 1);
    CUserProtocolCommandRecord command;
    ASSERT_EQ(command.FromEditorObject(editor), 1);
    EXPECT_EQ(command.m_ConditionCode.GetSize(), 8) << "six code bytes and two zero bytes";
    EXPECT_EQ(ConditionWord(command.m_Condition), 8u);
    EXPECT_EQ(command.GetConditionSize(), 8 + 8 + 8 + 16);
    const std::string body = Body(command);
    const std::string condition = ExpectedBytes()
                                      .U32(8).U32(0).U8(2).U8(1).U16(0)
                                      .Raw(std::string("D100 1\0\0", 8)).U16(8).U16(8)
                                      .PaddedText("D100 1").PaddedText("note").Bytes();
    EXPECT_EQ(body.substr(28, condition.size()), condition);

    CUserProtocolCommandRecord loaded;
    LoadBody(loaded, body);
    EXPECT_EQ(Body(loaded), body);
    UserCommSetting back;
    loaded.ToEditorObject(back);
    EXPECT_EQ(back.m_Trigger.m_ConditionKind, 3u);
    EXPECT_STREQ(back.m_Trigger.m_Note, "note");
}

TEST_F(CUserProtocolCommandRecordTest, ReadingStopsAtTheFirstTypeCodeAboveFive)
{
    CUserProtocolCommandRecord command;
    ASSERT_EQ(command.FromEditorObject(FramedCommand()), 1);
    std::string body = Body(command);
    const size_t firstSubCommand = 40;
    body[firstSubCommand] = 6;
    CUserProtocolCommandRecord loaded;
    LoadBody(loaded, body);
    EXPECT_TRUE(loaded.m_SubCommands.empty());
}
} // namespace CUserProtocolCommandRecordTests
