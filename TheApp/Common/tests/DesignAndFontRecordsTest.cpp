// The design data records, the font entry list and the project database's binary record: defaults,
// copies, the stored image, and the records they own destroyed with them.
#include <gtest/gtest.h>

#include <string>

#include "Records/Designs/DesignArcRecord.h"
#include "Records/Designs/DesignDataRecord.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Records/Project/DatabaseBinaryRecord.h"

namespace
{
// A figure record that counts its own destruction.
class CountedFigure : public FigureRecord
{
public:
    explicit CountedFigure(int& destroyed) : m_destroyed(destroyed) {}
    ~CountedFigure() override { ++m_destroyed; }

private:
    // A reference to the test's own counter, which must outlive the figure because the destructor
    // still writes to it.
    int& m_destroyed;
};
} // namespace

TEST(DesignDataRecord, DefaultsAndOwnedFigures)
{
    // Declared outside the inner block so that it can still be read once the design is gone.
    int destroyed = 0;
    {
        DesignDataRecord design;
        EXPECT_EQ(design.m_Version, 999);
        EXPECT_EQ(design.m_DesignKey, 0);
        EXPECT_EQ(design.m_NumberB, -1);
        EXPECT_EQ(design.m_FirstKinds.GetSize(), 0);
        EXPECT_EQ(design.m_SecondKinds.GetSize(), 0);
        EXPECT_EQ(design.m_FirstFigures.GetSize(), 0);
        EXPECT_EQ(design.m_SecondFigures.GetSize(), 0);
        // The kinds and figures are separate arrays and need not be equally long: one second kind
        // stands beside two second figures here. Nothing in the test deletes the figures, so the
        // count of 3 after the block (one first, two second) can come only from the design's own
        // destruction.
        design.m_FirstKinds.Add(10);
        design.m_FirstFigures.Add(new CountedFigure(destroyed));
        design.m_SecondKinds.Add(11);
        design.m_SecondFigures.Add(new CountedFigure(destroyed));
        design.m_SecondFigures.Add(new CountedFigure(destroyed));
    }
    EXPECT_EQ(destroyed, 3);
}

TEST(DesignArcRecord, CopyKeepsPointsAndBase)
{
    DesignArcRecord source;
    // Each field gets a different value, so a copy that skipped one or mixed up two of them would
    // show.
    source.m_CentreX = 50;
    source.m_ExtraY = 9;
    source.m_LineWidth = 3;
    source.m_StartPoint = CPoint(1, 2);
    source.m_EndPoint = CPoint(-3, 4);
    const DesignArcRecord copy(source);
    EXPECT_EQ(copy.m_CentreX, 50);
    EXPECT_EQ(copy.m_ExtraY, 9);
    EXPECT_EQ(copy.m_LineWidth, 3);
    EXPECT_EQ(copy.m_StartPoint, CPoint(1, 2));
    EXPECT_EQ(copy.m_EndPoint, CPoint(-3, 4));
    const DesignArcRecord fresh;
    EXPECT_EQ(fresh.m_StartPoint, CPoint(0, 0));
    EXPECT_EQ(fresh.m_EndPoint, CPoint(0, 0));
}

TEST(CFontEntryList, DefaultEntryAndAssignment)
{
    // A new entry's font is not simply zeroed: the output precision, quality and pitch start at
    // values other than 0, so clearing the structure alone would not give the same default.
    const FontEntry entry;
    EXPECT_EQ(entry.m_FontNumber, 0);
    EXPECT_EQ(entry.m_FontValue, -1);
    EXPECT_EQ(entry.m_Font.lfHeight, 0);
    EXPECT_EQ(entry.m_Font.lfCharSet, 0);
    EXPECT_EQ(entry.m_Font.lfOutPrecision, 2);
    EXPECT_EQ(entry.m_Font.lfClipPrecision, 0);
    EXPECT_EQ(entry.m_Font.lfQuality, 1);
    EXPECT_EQ(entry.m_Font.lfPitchAndFamily, 1);

    CFontEntryList three;
    for (uint8_t number : {1, 2, 3})
    {
        auto* font = new FontEntry;
        font->m_FontNumber = number;
        // Gives 931, 932 and 933 for the three entries. The sum is an int, hence the cast to the
        // 16-bit field.
        font->m_FontValue = static_cast<int16_t>(930 + number);
        font->m_FirstText = "face";
        three.m_Entries.Add(font);
    }
    CFontEntryList five;
    for (int i = 0; i < 5; ++i)
        five.m_Entries.Add(new FontEntry);
    // The target holds five entries and the source three, so the assignment has to replace the old
    // entries and shrink the list, not append to it or overwrite only the first three.
    five = three;
    ASSERT_EQ(five.GetSize(), 3);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_NE(five.GetAt(i), three.GetAt(i)) << "each entry is a copy of its own";
        EXPECT_EQ(five.GetAt(i)->m_FontNumber, i + 1);
        EXPECT_EQ(five.GetAt(i)->m_FontValue, 931 + i);
        EXPECT_EQ(five.GetAt(i)->m_FirstText, "face");
    }
    // Assigning a list to itself must keep its entries; an assignment that emptied the target
    // before reading the source would leave none.
    five = five;
    EXPECT_EQ(five.GetSize(), 3);
    const CFontEntryList copy(three);
    EXPECT_EQ(copy.GetSize(), 3);
}

TEST(DatabaseBinaryRecord, NewRecordImage)
{
    const DatabaseBinaryRecord record;
    // The explicit lengths are needed because the pieces contain zero bytes, at which a string
    // built from the bare literal would end. The pieces follow the record's layout from its first
    // byte: six of 8 bytes, then 80 zero bytes, 128 in all.
    std::string expected("\x80\x00\x00\x00\x01\x00\x00\x00", 8);
    expected += std::string(8, '\0');
    expected += std::string("\x01", 1) + std::string(7, '\0');
    expected += std::string("\x02\x01\x02\x00\x00\x02\x64\x00", 8);
    expected += std::string(8, '\0');
    expected += std::string("\x80\x00\x80\x00\x80\x00\x80\x00", 8);
    expected += std::string(80, '\0');
    ASSERT_EQ(expected.size(), 128u);
    // The record is compared as raw memory, so its size, the order of its fields and any gap
    // between them are all part of the check. A field added, moved or resized breaks it.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&record), sizeof record), expected);
}

TEST(DatabaseBinaryRecord, CodesKeepToTheKnownValues)
{
    struct Case
    {
        int32_t value;
        uint8_t mode, first, second;
    };
    // Values outside the known range do not pass through: 5 and 7 give mode 3, first code 2 and
    // second code 1. The mode code also has no 2, so the value 2 becomes 3 there while the other
    // codes keep it.
    const Case cases[] = {{0, 0, 0, 0}, {1, 1, 1, 1}, {2, 3, 2, 2}, {3, 3, 3, 3}, {5, 3, 2, 1}, {7, 3, 2, 1}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(DatabaseBinaryRecord::ModeCode(c.value), c.mode) << c.value;
        // A code put through ModeCode again must stay as it is: 2 becomes 3, and 3 stays 3.
        EXPECT_EQ(DatabaseBinaryRecord::ModeCode(DatabaseBinaryRecord::ModeCode(c.value)), c.mode) << c.value;
        EXPECT_EQ(DatabaseBinaryRecord::FirstCode(c.value), c.first) << c.value;
        // The third code follows the same mapping as the first, so it shares that column.
        EXPECT_EQ(DatabaseBinaryRecord::ThirdCode(c.value), c.first) << c.value;
        EXPECT_EQ(DatabaseBinaryRecord::SecondCode(c.value), c.second) << c.value;
    }
    DatabaseBinaryRecord source;
    source.m_Address.m_AddressNumber = 0x12345;
    // A value in the reserved bytes shows that a copy carries them over too and does not reset
    // them.
    source.m_Reserved72[55] = 7;
    const DatabaseBinaryRecord copy(source);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&copy), 128),
              std::string(reinterpret_cast<const char*>(&source), 128));
}
