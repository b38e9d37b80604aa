// How the panel in memory stores values: the words of each data type and its refusals, and the memory's
// running, set and bit words.
#include <gtest/gtest.h>

#include <cmath>

#include "PanelMemory.h"
#include "PanelValueCodec.h"

namespace
{

// The second word is compared only when the count is 2; for one-word types the number given for it
// plays no part.
struct EncodeCase
{
    int dataType;
    double value;
    uint16_t first;
    uint16_t second;
    int count;
};

TEST(PanelValueCodec, EncodesEachTypeLowWordFirst)
{
    // Types 4 and 5 store decimal digits: 1234 becomes 0x1234, and -1234567 becomes 0xF1234567,
    // whose low word 0x4567 comes first and 0xF123 second.
    const EncodeCase cases[] = {
        {0, 65535, 0xFFFF, 0, 1},         {1, -1, 0xFFFF, 0xFFFF, 1},     {2, 0x12345678, 0x5678, 0x1234, 2},
        {3, -2, 0xFFFE, 0xFFFF, 2},       {4, 1234, 0x1234, 0, 1},        {4, -123, 0xF123, 0, 1},
        {5, 12345678, 0x5678, 0x1234, 2}, {5, -1234567, 0x4567, 0xF123, 2}, {6, 1.5, 0x0000, 0x3FC0, 2},
    };
    for (const EncodeCase& c : cases)
    {
        PanelWords words;
        ASSERT_TRUE(PanelValueCodec::Encode(c.dataType, c.value, words)) << c.dataType << " " << c.value;
        EXPECT_EQ(words.m_First, c.first) << c.dataType << " " << c.value;
        EXPECT_EQ(words.m_Count, c.count) << c.dataType;
        if (c.count == 2)
        {
            EXPECT_EQ(words.m_Second, c.second) << c.dataType << " " << c.value;
        }
    }
}

TEST(PanelValueCodec, RefusesValuesOutsideTheTypeAndUnknownTypes)
{
    // Several values lie just past a limit: type 4 ends at -999 and 9999, and 1e39 exceeds the
    // largest float, about 3.4e38. NaN compares false with any bound, so a range check has to be
    // written to refuse it.
    const std::pair<int, double> refused[] = {{0, -1},     {0, 65536},     {1, 32768},     {4, -1000},
                                              {4, 10000},  {5, -10000000}, {2, -1},        {7, 0},
                                              {-1, 0},     {6, 1e39},      {0, std::nan("")}};
    for (const auto& [dataType, value] : refused)
    {
        PanelWords words;
        EXPECT_FALSE(PanelValueCodec::Encode(dataType, value, words)) << dataType << " " << value;
    }
}

TEST(PanelMemory, UnsetWordsRunSetWordsStayAndBitsReachTheNextWord)
{
    PanelMemory memory;
    // An unset word reads as its address plus the steps taken, so 100 becomes 101 after one step.
    EXPECT_EQ(memory.ReadWord(1, 0, 100).m_Value, 100);
    memory.Step();
    EXPECT_EQ(memory.ReadWord(1, 0, 100).m_Value, 101);

    memory.SetWord(1, 0, 100, 7);
    memory.SetWord(1, 3, 100, 9, false);
    memory.Step();
    EXPECT_EQ(memory.ReadWord(1, 0, 100).m_Value, 7);
    EXPECT_TRUE(memory.ReadWord(1, 0, 100).m_Valid);
    EXPECT_EQ(memory.ReadWord(1, 3, 100).m_Value, 9); // another station is another word
    EXPECT_FALSE(memory.ReadWord(1, 3, 100).m_Valid);
    EXPECT_EQ(memory.ReadWord(2, 0, 100).m_Value, 102); // another device too

    // Both words are set to 0 so that they stop running and hold only the bits written next.
    memory.SetWord(1, 0, 200, 0);
    memory.SetWord(1, 0, 201, 0);
    memory.WriteBit(1, 0, 200, 3, true);
    // Bit 17 lies past the 16 bits of word 200, so it lands in word 201 as bit 17 - 16 = 1, giving
    // 0x0002.
    memory.WriteBit(1, 0, 200, 17, true);
    EXPECT_EQ(memory.ReadWord(1, 0, 200).m_Value, 0x0008);
    EXPECT_EQ(memory.ReadWord(1, 0, 201).m_Value, 0x0002);
    EXPECT_EQ(memory.ReadBit(1, 0, 200, 17).m_Value, 1);
    memory.WriteBit(1, 0, 200, 3, false);
    EXPECT_EQ(memory.ReadBit(1, 0, 200, 3).m_Value, 0);
}

} // namespace
