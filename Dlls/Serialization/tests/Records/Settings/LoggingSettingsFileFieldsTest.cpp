// The logging-settings file's field routines: text fields that leave the archive at the next field,
// the value codes both ways, the low-bit counts, the attribute byte of a text-list item and the bit
// functions at the ends of their words.
#include <gtest/gtest.h>

#include <string>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "ExpectedBytes.h"
#include "Records/Settings/CLoggingSettingsCodec470.h"
#include "Records/Settings/LoggingGroupConversion.h"
#include "Records/Settings/LoggingSettingsFileFields.h"

using Fields = LoggingSettingsFileFields;

// A text field is the text with at least one zero, filled up to a multiple of four. Four
// characters therefore need 8 bytes, while seven still fit in 8.
TEST(LoggingSettingsFileFields, TextFieldsTakeWholeWordsAndEndAtTheNextField)
{
    const struct
    {
        const char* text;
        uint32_t size;
    } cases[] = {{"", 4}, {"abc", 4}, {"abcd", 8}, {"abcdefg", 8}, {"abcdefgh", 12}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(Fields::TextFieldSize(c.text), c.size) << '"' << c.text << '"';
        // An entry adds the four-byte prefix in front of the text field.
        EXPECT_EQ(Fields::TextEntrySize(c.text), c.size + 4) << '"' << c.text << '"';
        const std::string bytes = ArchiveImage::Store(
            [&](CArchive& ar)
            {
                Fields::WriteText(ar, c.text);
                // The marker directly behind the text shows any padding error: one byte too many
                // or too few, in writing or reading, would shift it.
                ar << uint32_t(0xA5A5A5A5);
            });
        EXPECT_EQ(bytes, ExpectedBytes().PaddedText(c.text).U32(0xA5A5A5A5).Bytes()) << '"' << c.text << '"';
        // Starts with a text so that reading an empty field has to clear it.
        CString back = "old";
        uint32_t next = 0;
        ArchiveImage::Load(bytes,
                           [&](CArchive& ar)
                           {
                               Fields::ReadText(ar, back);
                               ar >> next;
                           });
        EXPECT_STREQ(back, c.text);
        EXPECT_EQ(next, 0xA5A5A5A5u) << '"' << c.text << '"';
    }
}

TEST(LoggingSettingsFileFields, ValueCodesBothWays)
{
    // Each row pairs a setting with its stored byte and with what that byte reads back as. The
    // last two can differ, since values outside a code's range are lost: flag 2 is stored as 0,
    // and selector 7 is stored as 0 and returns as -1.
    const struct
    {
        const char* name;
        uint8_t (*toByte)(int32_t);
        int32_t (*fromByte)(uint8_t);
        int32_t settings[4];
        uint8_t stored[4];
        int32_t back[4]; // what the stored values read back as
    } cases[] = {
        {"flag", &Fields::LogFlagIsSet, &Fields::LogFlagByteToInt, {0, 1, 2, -1}, {0, 1, 0, 0}, {0, 1, 0, 0}},
        {"code", &Fields::LogCodeToByte, &Fields::LogCodeFromByte, {0, 1, 2, 3}, {0, 1, 2, 0}, {0, 1, 2, 0}},
        {"inverted flag",
         &Fields::LogInvertedFlagToByte,
         &Fields::LogInvertedFlagFromByte,
         {0, 1, 0, 1},
         {1, 0, 1, 0},
         {0, 1, 0, 1}},
        {"selector",
         &Fields::LogSelectorToByte,
         &Fields::LogSelectorFromByte,
         {0, 1, 2, 7},
         {1, 2, 3, 0},
         {0, 1, 2, -1}},
    };
    for (const auto& c : cases)
    {
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_EQ(c.toByte(c.settings[i]), c.stored[i]) << c.name << " of " << c.settings[i];
            // Reads the byte from the table and not the one just produced, so each direction is
            // judged separately.
            EXPECT_EQ(c.fromByte(c.stored[i]), c.back[i]) << c.name << " from " << int(c.stored[i]);
        }
    }
    // Writing never yields a flag byte of 2, so the table can't cover it. Likewise, selector bytes
    // end at 3 and 4 is the first unknown one.
    EXPECT_EQ(Fields::LogFlagByteToInt(2), -1) << "a stored flag that is neither 0 nor 1";
    EXPECT_EQ(Fields::LogSelectorFromByte(4), -1);
}

TEST(LoggingSettingsFileFields, LowBitsKeepTheOtherBitsOfTheirByte)
{
    const struct
    {
        // Counts 1 to 6 set that many low bits: 6 adds 0x3F to 0x80 and gives 0xBF. Other counts
        // leave the byte alone.
        int32_t count;
        uint8_t byte; // from 0x80
    } cases[] = {{1, 0x81}, {2, 0x83}, {6, 0xBF}, {0, 0x80}, {7, 0x80}, {-3, 0x80}};
    for (const auto& c : cases)
    {
        uint8_t target = 0x80;
        Fields::SetLowBits(c.count, target);
        EXPECT_EQ(target, c.byte) << c.count;
    }
    for (int32_t count = 1; count <= 6; ++count)
    {
        uint8_t mask = 0;
        Fields::SetLowBits(count, mask);
        EXPECT_EQ(Fields::CountLowBits(mask), count);
    }
    // Counting accepts just the exact masks 1, 3, 7, 15, 31 and 63. Seven bits (127) are too many,
    // and in 0x81 the extra high bit makes the result 0 although one low bit is set.
    const uint8_t others[] = {0, 2, 5, 127, 0x81};
    for (uint8_t other : others)
        EXPECT_EQ(Fields::CountLowBits(other), 0) << int(other);
}

TEST(LoggingSettingsFileFields, TypeBitsOfTheSevenTypesAndTheirDisplayFlag)
{
    // The stored type bits by type code: code 2, for example, is stored as 10 and becomes 42 with
    // the display flag 0x20.
    const uint8_t bits[] = {2, 3, 10, 11, 1, 9, 13};
    for (int32_t code = 0; code < 7; ++code)
    {
        EXPECT_EQ(Fields::EncodeTypeBits(code, 0), bits[code]) << code;
        EXPECT_EQ(Fields::EncodeTypeBits(code, 1), bits[code] | 0x20) << code;
        EXPECT_EQ(Fields::EncodeTypeBits(code, 2), bits[code]) << code << ": another flag leaves bit 5 clear";
        EXPECT_EQ(Fields::DecodeTypeBits(Fields::EncodeTypeBits(code, 0)), code);
        EXPECT_EQ(Fields::DecodeTypeBits(Fields::EncodeTypeBits(code, 1)), code);
        // 0xD0 fills bits 4, 6 and 7, so 2 turns into 0xD2 and must still decode as code 0.
        EXPECT_EQ(Fields::DecodeTypeBits(static_cast<uint8_t>(bits[code] | 0xD0)), code)
            << "bits above 3 ignored";
    }
    // An unknown type contributes no bits, but the display flag is still set.
    EXPECT_EQ(Fields::EncodeTypeBits(7, 1), 0x20);
    EXPECT_EQ(Fields::EncodeTypeBits(-1, 0), 0);
    // 0x20 holds the display flag alone, which doesn't make it a known type.
    const uint8_t unknowns[] = {0x00, 0x20, 0x0F, 0x04};
    for (uint8_t unknown : unknowns)
        EXPECT_EQ(Fields::DecodeTypeBits(unknown), -1) << int(unknown);
    EXPECT_EQ(CLoggingSettingsCodec470::DecodeItemFormat(0x00), 255)
        << "the item format keeps its own unknown type";
}

// A position past the end reads as 0 and writes nothing. The limit matters because C++ leaves
// shifting a 32-bit value by 32 undefined.
TEST(LoggingSettingsFileFields, BitFunctionsStopAtTheEndOfTheirWord)
{
    const uint16_t word = 0x8001;
    EXPECT_EQ(Fields::TestWordBit(word, 0), 1);
    EXPECT_EQ(Fields::TestWordBit(word, 1), 0);
    EXPECT_EQ(Fields::TestWordBit(word, 15), 1);
    EXPECT_EQ(Fields::TestWordBit(word, 16), 0);
    const uint32_t dword = 0x80000001;
    EXPECT_EQ(Fields::TestDWordBit(dword, 31), 1);
    EXPECT_EQ(Fields::TestDWordBit(dword, 30), 0);
    EXPECT_EQ(Fields::TestDWordBit(dword, 32), 0);

    uint32_t value = 0x00F0;
    // Any value other than 0 sets the bit, so 5 acts like 1. A 0 clears it: without bit 4, 0xF0
    // becomes 0xE0.
    Fields::SetDWordBit(value, 31, 5);
    EXPECT_EQ(value, 0x800000F0u);
    Fields::SetDWordBit(value, 4, 0);
    EXPECT_EQ(value, 0x800000E0u);
    Fields::SetDWordBit(value, 32, 1);
    EXPECT_EQ(value, 0x800000E0u);
}

// The last item's offset counts the items before it: none before the first of an empty list.
TEST(LoggingSettingsFileFields, AnEntryWithoutTextsHasEqualFirstAndLastTextOffsets)
{
    LogSectionImage entry;
    entry.m_Head = LogSectionHead{1, 0, 0};
    // "LOG" and its zero fill one four-byte word, and the empty second name adds nothing. The
    // names are set before the offsets are computed because their length is part of them.
    entry.m_FileNames.SetTexts("LOG", "");
    LoggingGroupConversion::FillItemOffsets(entry);
    EXPECT_EQ(entry.m_ItemOffsets[0], 240u + 4u);
    EXPECT_EQ(entry.m_ItemOffsets[1], entry.m_ItemOffsets[0]);
    // The offsets count from behind the four-byte head and the stored size includes it, hence 244
    // here against 240 above.
    EXPECT_EQ(LoggingGroupConversion::StoredSize(entry), 244u + 4u);
}
