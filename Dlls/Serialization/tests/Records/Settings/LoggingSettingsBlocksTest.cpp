// The blocks of the logging-settings file and its shared encodings: each fixed block's fresh image
// against its layout table, the padded texts of the file-name pair and the text item read back, and
// the masks, format bytes and code maps as tables.
#include <gtest/gtest.h>

#include <functional>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "ExpectedBytes.h"
#include "Records/Settings/CLoggingSettingsCodec470.h"
#include "Records/Settings/LoggingSettingsBlocks.h"

namespace
{
template <typename Block> std::string Image(const Block& block)
{
    return std::string(reinterpret_cast<const char*>(&block), sizeof block);
}

std::string EmptyAddress()
{
    return ExpectedBytes().U8(0).U8(0).U8(255).U8(0).U32(0).Bytes();
}

template <typename Block> std::string Stored(Block& block)
{
    return ArchiveImage::Store([&](CArchive& ar) { block.Serialize(ar); });
}
} // namespace

TEST(LoggingSettingsBlocks, FreshBlocksHoldTheirDefaults)
{
    std::string sevenAddresses;
    for (int i = 0; i < 7; ++i)
        sevenAddresses += EmptyAddress();
    const struct
    {
        const char* name;
        std::string image;
        std::string expected;
    } cases[] = {
        {"FlagQuad", Image(FlagQuad()), ExpectedBytes().U8(0).U8(0).U8(1).U8(1).Bytes()},
        {"LogSectionHead", Image(LogSectionHead()), ExpectedBytes().U8(0).U8(0).U16(2).Bytes()},
        {"LogModeBlock", Image(LogModeBlock()), std::string(16, '\0')},
        {"LogTextHead", Image(LogTextHead()), ExpectedBytes().U32(36).U8(0).U8(0).U16(0).Bytes()},
        {"AlarmLogTextHead", Image(AlarmLogTextHead()), ExpectedBytes().U32(36).U8(0).U8(0).U8(59).U8(0).Bytes()},
        {"AddressFlags", Image(AddressFlags()), std::string(4, '\0')},
        {"LogHeadOptions", Image(LogHeadOptions()), std::string(4, '\0')},
        {"EntryBitSet", Image(EntryBitSet()), std::string(16, '\0')},
        {"AlarmGroupHead", Image(AlarmGroupHead()), ExpectedBytes().U16(0xFFFF).U16(0).U8(0).U8(0).U16(0).Bytes()},
        {"AlarmItemWords", Image(AlarmItemWords()), std::string(4, '\0')},
        {"AlarmLogHead", Image(AlarmLogHead()),
         ExpectedBytes().U8(0).U8(2).U16(1).U16(0).U16(0).U8(0).U8(1).U16(20).Bytes()},
        {"AlarmLogFlags", Image(AlarmLogFlags()), ExpectedBytes().U8(1).U8(0).U8(0).U8(0).Bytes()},
        {"LogValueBlock", Image(LogValueBlock()),
         ExpectedBytes().U16(1024).U16(1024).U16(1024).U16(8944).U16(1024).U16(0).Bytes()},
        {"ListCountHead", Image(ListCountHead()), ExpectedBytes().U16(0).U8(0).U8(1).Bytes()},
        {"AddressSetBlock", Image(AddressSetBlock()), ExpectedBytes().U8(0).U8(0).U8(1).U8(1).Raw(sevenAddresses).Bytes()},
        {"TaggedAddress", Image(TaggedAddress()), ExpectedBytes().U8(0).U8(0).U16(0).Raw(EmptyAddress()).Bytes()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.image, c.expected) << c.name;
}

TEST(LoggingSettingsBlocks, OnlyAnAllZeroSectionHeadMarksAnEntryOutOfUse)
{
    LogSectionHead head;
    EXPECT_TRUE(head.IsInUse()) << "a fresh head counts two more items";
    head.m_LastItem = 0;
    EXPECT_FALSE(head.IsInUse());
    head.m_Reserved = 1;
    EXPECT_TRUE(head.IsInUse());
}

TEST(LoggingSettingsBlocks, TextsAreStoredPaddedAndReadBack)
{
    const struct
    {
        const char* name;
        std::function<std::string(std::string&)> store; // answers the bytes, and what a load gives back
        std::string expected;
    } cases[] = {
        {"a pair of absent texts",
         [](std::string& back)
         {
             TextPair pair;
             pair.SetTexts("", "");
             const std::string bytes = Stored(pair);
             TextPair loaded;
             ArchiveImage::Load(bytes + "next", [&](CArchive& ar) { loaded.Serialize(ar); });
             back = Stored(loaded);
             return bytes;
         },
         ExpectedBytes().U16(0).U16(0).Bytes()},
        {"a pair with a first text of three characters",
         [](std::string& back)
         {
             TextPair pair;
             pair.SetTexts("LOG", "");
             EXPECT_EQ(pair.StoredSize(), 8u);
             const std::string bytes = Stored(pair);
             TextPair loaded;
             ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
             EXPECT_STREQ(loaded.m_First, "LOG");
             back = Stored(loaded);
             return bytes;
         },
         ExpectedBytes().U16(4).U16(0).PaddedText("LOG").Bytes()},
        {"a pair of two five-character names",
         [](std::string& back)
         {
             TextPair pair;
             pair.SetTexts("TREND", "ALARM");
             const std::string bytes = Stored(pair);
             TextPair loaded;
             ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
             EXPECT_STREQ(loaded.m_Second, "ALARM");
             back = Stored(loaded);
             return bytes;
         },
         ExpectedBytes().U16(8).U16(8).PaddedText("TREND").PaddedText("ALARM").Bytes()},
        {"an empty text item",
         [](std::string& back)
         {
             LogTextItem item;
             item.m_Number = 300;
             EXPECT_EQ(item.StoredSize(), 8u);
             const std::string bytes = Stored(item);
             LogTextItem loaded;
             ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
             EXPECT_EQ(loaded.m_Number, 300);
             back = Stored(loaded);
             return bytes;
         },
         ExpectedBytes().U8(4).U8(0).U16(300).U32(0).Bytes()},
        {"a text item of four characters",
         [](std::string& back)
         {
             LogTextItem item;
             item.SetText("Temp");
             item.m_Format = 0x22;
             const std::string bytes = Stored(item);
             LogTextItem loaded;
             ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
             EXPECT_STREQ(loaded.m_Text, "Temp");
             back = Stored(loaded);
             return bytes;
         },
         ExpectedBytes().U8(8).U8(0x22).U16(0).PaddedText("Temp").Bytes()},
    };
    for (const auto& c : cases)
    {
        std::string back;
        EXPECT_EQ(c.store(back), c.expected) << c.name;
        EXPECT_EQ(back, c.expected) << c.name << ": read back";
    }
}

TEST(LoggingSettingsBlocks, WidthMasksBothWays)
{
    const struct
    {
        int32_t width;
        uint8_t mask; // from a byte of 0x80
    } cases[] = {{1, 1}, {3, 7}, {6, 63}, {0, 0x80}, {7, 0x80}, {-1, 0x80}};
    for (const auto& c : cases)
    {
        uint8_t mask = 0x80;
        CLoggingSettingsCodec470::WidthToMask(c.width, mask);
        EXPECT_EQ(mask, c.mask) << c.width;
    }
    const struct
    {
        uint8_t mask;
        int32_t width;
    } back[] = {{1, 1}, {3, 2}, {7, 3}, {15, 4}, {31, 5}, {63, 6}, {0, 0}, {2, 0}, {127, 0}};
    for (const auto& b : back)
        EXPECT_EQ(CLoggingSettingsCodec470::MaskToWidth(b.mask), b.width) << int(b.mask);
}

TEST(LoggingSettingsBlocks, FormatBytesOfTheDataTypes)
{
    const struct
    {
        int32_t type;
        int32_t display;
        uint8_t format;
        int32_t decoded;
    } cases[] = {{0, 0, 0x02, 0}, {1, 1, 0x23, 1}, {2, 0, 0x0A, 2}, {3, 1, 0x2B, 3}, {4, 0, 0x01, 4},
                 {5, 2, 0x09, 5}, {6, 1, 0x2D, 6}, {7, 1, 0x20, 255}, {-1, 0, 0x00, 255}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(CLoggingSettingsCodec470::EncodeItemFormat(c.type, c.display), c.format) << c.type;
        EXPECT_EQ(CLoggingSettingsCodec470::DecodeItemFormat(c.format), c.decoded) << c.type;
        EXPECT_EQ(CLoggingSettingsCodec470::DisplayFlagOf(c.format), c.display == 1 ? 1 : 0) << c.type;
    }
    EXPECT_EQ(CLoggingSettingsCodec470::DecodeItemFormat(0x4B), 3) << "bits above 3 are ignored";
}

TEST(LoggingSettingsBlocks, CodeMapsKeepTheUpperBytesOfTheirWord)
{
    const struct
    {
        const char* name;
        uint32_t (*toRecord)(uint32_t, int32_t);
        int32_t value;
        uint32_t stored; // into the word 0x12345678
    } cases[] = {
        {"logging 0", &CLoggingSettingsCodec470::LoggingCodeToRecord, 0, 0x12345601},
        {"logging 1", &CLoggingSettingsCodec470::LoggingCodeToRecord, 1, 0x12345600},
        {"logging 2", &CLoggingSettingsCodec470::LoggingCodeToRecord, 2, 0x12345602},
        {"logging 5", &CLoggingSettingsCodec470::LoggingCodeToRecord, 5, 0x12345600},
        {"mode 0", &CLoggingSettingsCodec470::ModeToCode, 0, 0x12345601},
        {"mode 2", &CLoggingSettingsCodec470::ModeToCode, 2, 0x12345603},
        {"mode 3", &CLoggingSettingsCodec470::ModeToCode, 3, 0x12345600},
        {"alarm 2", &CLoggingSettingsCodec470::AlarmCodeToRecord, 2, 0x12345602},
        {"alarm 3", &CLoggingSettingsCodec470::AlarmCodeToRecord, 3, 0x12345600},
        {"channel 0", &CLoggingSettingsCodec470::ChannelCodeToRecord, 0, 0x12345601},
        {"channel 1", &CLoggingSettingsCodec470::ChannelCodeToRecord, 1, 0x12345600},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.toRecord(0x12345678, c.value), c.stored) << c.name;

    EXPECT_EQ(CLoggingSettingsCodec470::LoggingCodeToModel(1), 0);
    EXPECT_EQ(CLoggingSettingsCodec470::LoggingCodeToModel(0), 1);
    EXPECT_EQ(CLoggingSettingsCodec470::LoggingCodeToModel(7), 0);
    EXPECT_EQ(CLoggingSettingsCodec470::CodeToMode(3), 2);
    EXPECT_EQ(CLoggingSettingsCodec470::CodeToMode(0), -1);
    EXPECT_EQ(CLoggingSettingsCodec470::ByteToFlag(1), 1);
    EXPECT_EQ(CLoggingSettingsCodec470::ByteToFlag(2), -1);
    EXPECT_EQ(CLoggingSettingsCodec470::FlagToByte(5), 0);
    EXPECT_EQ(CLoggingSettingsCodec470::AlarmCodeToModel(4), 0);
    EXPECT_EQ(CLoggingSettingsCodec470::ChannelCodeToModel(0), 1);
    EXPECT_EQ(CLoggingSettingsCodec470::ChannelCodeToModel(1), 0);
}
