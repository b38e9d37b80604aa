// The message file worker as a request makes it.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <memory>
#include <string>

#include "Records/Messages/LabelUsageEntry.h"
#include "SideFiles/MessageFile.h"

// Checks a fresh worker's starting state, then takes use lines in both directions. PutUseLine and
// UseLine must both give the text snprintf makes from the same fields, and ReadUseLine parses that
// text into a new entry, which is compared field by field with the case it came from.
TEST(MessageFile, StartsEmptyWithTheHeaderKindByte)
{
    std::unique_ptr<MessageFile> worker(new MessageFile);
    EXPECT_TRUE(worker->m_FirstText.IsEmpty() && worker->m_OutputPath.IsEmpty() &&
                worker->m_SecondText.IsEmpty());
    EXPECT_EQ(worker->m_SizeCounter, 0u);
    const std::array<uint8_t, 12> header = {0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0};
    EXPECT_EQ(worker->m_DataHeader, header);
    for (uint8_t byte : worker->m_DataBlock)
        EXPECT_EQ(byte, 0);
}

// A use line is "%d,%d,%d,%d,%d,%s" of the kind code, the four words and the text, and reads back so.
TEST(MessageFile, UseLinesAreTheFormatsTextAndReadBack)
{
    // The kind is stored as a code, not as itself: 0 is written as 1, 1 as 7 and -1 as 0. Reading
    // turns the codes back, so the first case becomes "1,12,7,0,0,Part 7, display" and returns as
    // kind 0. The text stands last, which lets its own commas survive.
    struct Case
    {
        int32_t kind, screen;
        uint32_t object;
        int32_t fifth, sixth;
        const char* name;
        int32_t storedKind;
    } cases[] = {
        {0, 12, 7, 0, 0, "Part 7, display", 1},
        {1, INT_MAX, 0xFFFFFFFFu, INT_MIN, -1, "", 7},
        {-1, -5, 0x80000000u, 9, 10, ",,,", 0},
    };
    for (const Case& c : cases)
    {
        LabelUsageEntry use;
        use.m_LowWord = c.kind;
        use.m_HighWord = c.screen;
        use.m_Object = c.object;
        use.m_field5 = c.fifth;
        use.m_field6 = c.sixth;
        use.m_Name = c.name;
        char expected[128];
        // The object number is unsigned but printed signed: 0xFFFFFFFF appears as -1 and must
        // still read back as 0xFFFFFFFF.
        snprintf(expected, sizeof expected, "%d,%d,%d,%d,%d,%s", c.storedKind, c.screen,
                 static_cast<int32_t>(c.object), c.fifth, c.sixth, c.name);
        std::string line;
        MessageFile::PutUseLine(use, line);
        EXPECT_EQ(line, expected) << c.name;
        EXPECT_STREQ(MessageFile::UseLine(use), expected) << c.name;
        LabelUsageEntry read;
        MessageFile::ReadUseLine(line.c_str(), read);
        EXPECT_EQ(read.m_LowWord, c.kind == 0 || c.kind == 1 ? c.kind : -1) << c.name;
        EXPECT_EQ(read.m_HighWord, c.screen) << c.name;
        EXPECT_EQ(read.m_Object, c.object) << c.name;
        EXPECT_EQ(read.m_field5, c.fifth) << c.name;
        EXPECT_EQ(read.m_field6, c.sixth) << c.name;
        EXPECT_STREQ(read.m_Name, c.name) << c.name;
    }
}
