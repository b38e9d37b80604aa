// The logging-settings file's image stored and loaded in file order: a file without groups and
// operation log against the layout tables, a file with a group, the operation log, alarm channels and
// a condition read back to the same bytes with the group record's bytes checked, and a table of
// damaged files and images that are refused.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "ExpectedBytes.h"
#include "Records/Settings/CLoggingSettingsCodec470.h"

namespace
{
std::string EmptyAddress()
{
    return ExpectedBytes().U8(0).U8(0).U8(255).U8(0).U32(0).Bytes();
}

std::string Addresses(int count)
{
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += EmptyAddress();
    return bytes;
}

std::string EmptyItems(int count)
{
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += ExpectedBytes().U8(4).U8(0).U16(0).U32(0).Bytes();
    return bytes;
}

int Store(CLoggingSettingsCodec470& image, std::string& bytes)
{
    int result = -1;
    bytes = ArchiveImage::Store([&](CArchive& ar) { result = image.Serialize(ar); });
    return result;
}

int Load(CLoggingSettingsCodec470& image, const std::string& bytes)
{
    int result = -1;
    ArchiveImage::Load(bytes, [&](CArchive& ar) { result = image.Serialize(ar); });
    return result;
}

void TakeOutOfUse(CLoggingSettingsCodec470& image)
{
    for (LogSectionImage& group : image.m_Groups)
        group.m_Head = {0, 0, 0};
    image.m_OperationLog.m_Head = {0, 0, 0};
}

LogTextItem Item(const char* text, uint8_t format = 0, uint16_t number = 0)
{
    LogTextItem item;
    item.SetText(text);
    item.m_Format = format;
    item.m_Number = number;
    return item;
}

// One group in use, the operation log on, two alarm channels of sixteen addresses and a condition.
std::unique_ptr<CLoggingSettingsCodec470> FullImage()
{
    auto image = std::make_unique<CLoggingSettingsCodec470>();
    TakeOutOfUse(*image);
    LogSectionImage& group = image->m_Groups[0];
    group.m_Head = {1, 0, 3};
    group.m_ItemOffsets = {248, 276};
    group.m_Mode.m_OptionBits = 0x22;
    group.m_Mode.m_Value1 = 7;
    group.m_Mode.m_Value2 = 9;
    group.m_Mode.m_Word = 127;
    group.m_Mode.m_ModeBits = 2;
    group.m_Sources[0] = {3, 1, 255, 0, 0x100};
    group.m_Output.m_Size = 76;
    group.m_Output.m_TextBits = 1;
    group.m_Signals[1] = {1, 7, 0, {4, 0, 5, 0, 20}};
    group.m_FileNames.SetTexts("TREND", "");
    group.m_Auxiliary = {1, 3, 2, 5};
    group.m_Items = {Item("Title"), Item("", 0x22, 17), Item("Flow", 0x0A), Item("Header")};
    LogSectionImage& operationLog = image->m_OperationLog;
    operationLog.m_Head = {2, 0, 7};
    operationLog.m_FileNames.SetTexts("OPS", "OPSB");
    operationLog.m_Items[7] = Item("Operations");
    AlarmLogImage& alarms = image->m_AlarmLog;
    alarms.m_Head.m_GroupCount = 2;
    alarms.m_Head.m_Bits |= AlarmLogHead::kSixteenAddressesBit;
    alarms.m_Groups.assign(2, AlarmGroupHead());
    alarms.m_Groups[1].m_Code = 2;
    alarms.m_GroupAddresses.assign(32, UsedTagEntry());
    alarms.m_GroupAddresses[17] = {6, 0, 3, 0, 0x40};
    alarms.m_ItemWords.assign(32, AlarmItemWords());
    alarms.m_ItemWords[31] = {0x1111, 0x2222};
    alarms.m_FileNames2.SetTexts("ALARM", "HIST");
    alarms.m_Texts[11] = Item("Real time");
    ConditionListEntry condition;
    condition.m_Address = {2, 0, 255, 0, 0x30};
    condition.m_Conditions[1].m_Flag = 1;
    image->m_Conditions.push_back(condition);
    return image;
}
} // namespace

TEST(CLoggingSettingsCodec470Test, AFileWithoutGroupsOrOperationLogFollowsTheLayoutTables)
{
    CLoggingSettingsCodec470 image;
    TakeOutOfUse(image);
    image.m_BlockOffsets = {32, 116, 196, 200, 488};
    std::string bytes;
    ASSERT_EQ(Store(image, bytes), 1);
    const std::string alarmOutput = ExpectedBytes().U32(36).U8(0).U8(0).U8(59).U8(0).Bytes();
    const std::string offSignal = ExpectedBytes().U8(0).U8(0).U16(0).Raw(EmptyAddress()).Bytes();
    const std::string expected = ExpectedBytes()
                                     .U32(32)
                                     .U32(116)
                                     .U32(196)
                                     .U32(200)
                                     .U32(488)
                                     .U16(1024)
                                     .U16(1024)
                                     .U16(1024)
                                     .U16(8944)
                                     .U16(1024)
                                     .U16(0)
                                     .Raw(Addresses(2))
                                     .U8(0)
                                     .U8(0)
                                     .U16(0)
                                     .U32(0)
                                     .Raw(std::string(12, '\0'))
                                     .Raw(EmptyItems(6))
                                     .Raw(std::string(20 * 4, '\0'))
                                     .Raw(std::string(4, '\0'))
                                     .U32(0)
                                     .U32(0)
                                     .U8(0)
                                     .U8(2)
                                     .U16(1)
                                     .U16(0)
                                     .U16(0)
                                     .U8(0)
                                     .U8(1)
                                     .U16(20)
                                     .Raw(Addresses(4))
                                     .U8(1)
                                     .U8(0)
                                     .U8(0)
                                     .U8(0)
                                     .Raw(alarmOutput)
                                     .Raw(Addresses(4))
                                     .Raw(offSignal)
                                     .Raw(offSignal)
                                     .U16(0)
                                     .U16(0)
                                     .Raw(alarmOutput)
                                     .Raw(Addresses(4))
                                     .Raw(offSignal)
                                     .Raw(offSignal)
                                     .U16(0)
                                     .U16(0)
                                     .Raw(EmptyItems(12))
                                     .U16(0)
                                     .U8(0)
                                     .U8(1)
                                     .Bytes();
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(bytes.size(), 488u + 4) << "the offsets of a file without groups and operation log";

    CLoggingSettingsCodec470 loaded;
    ASSERT_EQ(Load(loaded, bytes), 1);
    std::string again;
    ASSERT_EQ(Store(loaded, again), 1);
    EXPECT_EQ(again, bytes);
}

TEST(CLoggingSettingsCodec470Test, AFileWithEverySectionReadsBackToTheSameBytes)
{
    auto image = FullImage();
    std::string bytes;
    ASSERT_EQ(Store(*image, bytes), 1);

    const size_t groupStart = 32 + 16 + 4 + 16 + 6 * 8;
    const std::string group = ExpectedBytes()
                                  .U8(1)
                                  .U8(0)
                                  .U16(3)
                                  .U32(248)
                                  .U32(276)
                                  .U16(0x22)
                                  .U16(0)
                                  .U16(7)
                                  .U16(9)
                                  .U32(127)
                                  .U32(2)
                                  .Raw(EmptyAddress())
                                  .U32(0)
                                  .Raw(EmptyAddress())
                                  .U32(0)
                                  .U8(3)
                                  .U8(1)
                                  .U8(255)
                                  .U8(0)
                                  .U32(0x100)
                                  .Raw(Addresses(4))
                                  .U32(76)
                                  .U8(1)
                                  .U8(0)
                                  .U16(0)
                                  .Raw(Addresses(4))
                                  .U8(0)
                                  .U8(0)
                                  .U16(0)
                                  .Raw(EmptyAddress())
                                  .U8(1)
                                  .U8(7)
                                  .U16(0)
                                  .U8(4)
                                  .U8(0)
                                  .U8(5)
                                  .U8(0)
                                  .U32(20)
                                  .U16(8)
                                  .U16(0)
                                  .PaddedText("TREND")
                                  .U8(1)
                                  .U8(3)
                                  .U8(2)
                                  .U8(5)
                                  .Raw(Addresses(7))
                                  .Raw(std::string(24, '\0'))
                                  .U8(8)
                                  .U8(0)
                                  .U16(0)
                                  .PaddedText("Title")
                                  .U8(4)
                                  .U8(0x22)
                                  .U16(17)
                                  .PaddedText("")
                                  .U8(8)
                                  .U8(0x0A)
                                  .U16(0)
                                  .PaddedText("Flow")
                                  .U8(8)
                                  .U8(0)
                                  .U16(0)
                                  .PaddedText("Header")
                                  .Bytes();
    ASSERT_GE(bytes.size(), groupStart + group.size());
    EXPECT_EQ(bytes.substr(groupStart, group.size()), group);
    EXPECT_EQ(bytes.substr(groupStart + group.size(), 19 * 4), std::string(19 * 4, '\0'))
        << "the unused groups";
    EXPECT_EQ(bytes.substr(bytes.size() - 132, 12),
              ExpectedBytes().U16(1).U8(0).U8(1).U8(2).U8(0).U8(255).U8(0).U32(0x30).Bytes())
        << "the condition list";

    CLoggingSettingsCodec470 loaded;
    ASSERT_EQ(Load(loaded, bytes), 1);
    EXPECT_STREQ(loaded.m_Groups[0].m_Items[2].m_Text, "Flow");
    EXPECT_STREQ(loaded.m_OperationLog.m_FileNames.m_Second, "OPSB");
    ASSERT_EQ(loaded.m_AlarmLog.m_GroupAddresses.size(), 32u);
    EXPECT_EQ(loaded.m_AlarmLog.m_GroupAddresses[17].m_AddressNumber, 0x40u);
    EXPECT_EQ(loaded.m_AlarmLog.m_ItemWords[31].m_Value2, 0x2222);
    ASSERT_EQ(loaded.m_Conditions.size(), 1u);
    std::string again;
    ASSERT_EQ(Store(loaded, again), 1);
    EXPECT_EQ(again, bytes);
}

TEST(CLoggingSettingsCodec470Test, DamagedFilesAndImagesAreRefused)
{
    auto full = FullImage();
    std::string good;
    ASSERT_EQ(Store(*full, good), 1);
    const size_t groupStart = 32 + 16 + 4 + 16 + 6 * 8;
    const size_t alarmStart = good.find(std::string("Operations\0\0", 12)) + 12;
    auto withByte = [&](size_t offset, uint8_t value)
    {
        std::string bytes = good;
        bytes[offset] = static_cast<char>(value);
        return bytes;
    };
    const struct
    {
        const char* name;
        std::string bytes;
    } files[] = {
        {"empty", ""},
        {"ends in the header", good.substr(0, 20)},
        {"ends in the general block's items", good.substr(0, groupStart - 3)},
        {"ends in a group record", good.substr(0, groupStart + 100)},
        {"a group announcing more items than the file holds", withByte(groupStart + 2, 200)},
        {"ends in the alarm log", good.substr(0, alarmStart + 30)},
        {"more alarm channels than the file may hold", withByte(alarmStart + 8, 129)},
        {"a condition list longer than the file", withByte(good.size() - 132, 2)},
    };
    for (const auto& f : files)
    {
        CLoggingSettingsCodec470 image;
        EXPECT_EQ(Load(image, f.bytes), 0) << f.name;
    }

    const struct
    {
        const char* name;
        std::function<void(CLoggingSettingsCodec470&)> damage;
    } images[] = {
        {"a group with fewer items than its head says",
         [](CLoggingSettingsCodec470& i) { i.m_Groups[0].m_Items.pop_back(); }},
        {"an operation log without its eight items",
         [](CLoggingSettingsCodec470& i) { i.m_OperationLog.m_Items.clear(); }},
        {"alarm channels without their addresses",
         [](CLoggingSettingsCodec470& i) { i.m_AlarmLog.m_GroupAddresses.resize(31); }},
        {"an alarm-channel count above the limit",
         [](CLoggingSettingsCodec470& i) { i.m_AlarmLog.m_Head.m_GroupCount = 129; }},
    };
    for (const auto& d : images)
    {
        auto image = FullImage();
        d.damage(*image);
        std::string bytes;
        EXPECT_EQ(Store(*image, bytes), 0) << d.name;
    }
}
