// The format-2.00 alarm list display and alarm log read from their layout tables' bytes and converted:
// every field of each golden, tables of the stored branches (entry mode, codes, switches, the group
// flags of the text-group step the older formats share), the design layer they hand over, their cross
// references, and the records the read refuses.
#include <gtest/gtest.h>

#include <functional>

#include "AlarmGoldens200.h"
#include "CCrossRefRegistry.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "PartRecords200Fixture.h"
#include "Records/Alarms/AlarmEditorFields.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"

namespace AlarmRecords200Test
{
using namespace AlarmGoldens200;
using namespace AlarmPartFields;

// Multiplying by 0x010101 copies the stored one-byte colour number into the three low bytes, so 3
// becomes 0x030303 and 247 becomes 0xF7F7F7. That holds for numbers up to 255; a larger one would
// carry into the next byte.
constexpr uint32_t Rgb(uint32_t colourNumber)
{
    return colourNumber * 0x010101u;
}
// Gives a negative stored number the form it has in an unsigned editor field: Word(-2) is
// 0xFFFFFFFE. A reader that took the 16 bits as unsigned would give 0x0000FFFE and fail the
// comparison.
constexpr uint32_t Word(int32_t value)
{
    return static_cast<uint32_t>(value);
}

class AlarmRecords200 : public PartRecords200Fixture
{
protected:
    // The log golden stores font code 3 and the conversion looks up type 2, so the 42 placed at
    // index 2 is what the log's FontNumber has to show. A lookup with the stored code itself would
    // miss it.
    AlarmRecords200() { m_services.m_fontOfType[2] = 42; }

    // The counts are the lengths of the golden's two design lists. The second count is passed on
    // twice, so a caller gives it once: the list display's one and two items are checked as 9, 1,
    // 2.
    void ExpectOneLayerDesign(uint16_t number, uint8_t firstCount, uint8_t secondCount)
    {
        ExpectOneDesign(WM_REP_APPLY_LAYER_DESIGN, number, firstCount, secondCount, secondCount);
    }
};

// Spreads a stored mask into one element a bit, lowest bit first, to match the order of the flag
// tables. 0x0005 sets elements 0 and 2, and 0x8001 sets elements 0 and 15. The shift binds tighter
// than the &, so no brackets are needed.
std::vector<uint8_t> FlagsOf(uint16_t mask)
{
    std::vector<uint8_t> flags;
    for (int k = 0; k < 16; ++k)
        flags.push_back(static_cast<uint8_t>(mask >> k & 1));
    return flags;
}

// Copies the record's array into a vector, so that EXPECT_EQ has the same type on both sides when
// it is compared with FlagsOf.
std::vector<uint8_t> Flags(const std::array<uint8_t, 16>& flags)
{
    return {flags.begin(), flags.end()};
}

// Replaces the two default entries with count identical ones whose sixteen values are zero. The
// other fields keep their defaults, entry mode 1 among them, so a test varies the entry count
// alone.
AlarmListDisplay WithEntries(size_t count)
{
    AlarmListDisplay display;
    display.entries.assign(count, {0x0001, 0x0002, {8, 255, 400}, {}});
    return display;
}

TEST_F(AlarmRecords200, AnAlarmListDisplayConvertsEveryField)
{
    using namespace AlarmListFields;
    // The three triples repeat the golden's defaults for the list address and its two entries, so
    // the handles returned here are the ones the converted record must hold. Changing an address
    // in AlarmGoldens200.h means changing it here too.
    const uint32_t listAddress = KnownAddress(5, 255, 100, "D100");
    const uint32_t first = KnownAddress(6, 255, 200, "D200");
    const uint32_t second = KnownAddress(7, 255, 300, "D300");
    const AlarmListDisplay stored;
    auto list = Convert<AlarmListDisplayRecord>(513, AlarmListDisplayBytes(stored));
    EXPECT_EQ(list.m_TypeCode, 513);
    EXPECT_EQ(list.m_Comment, "Alarms");
    EXPECT_EQ(list.DesignKind(), 0);
    EXPECT_EQ(CommentCheck(list), 1u);
    // The record stores one design number, and both editor numbers take it with its sign kept.
    EXPECT_EQ(list.FirstDesignNumber(), Word(-2));
    EXPECT_EQ(list.SecondDesignNumber(), Word(-2));
    EXPECT_EQ(LineHeight(list), 32); // the horizontal scale code 2 in steps of 16
    EXPECT_EQ(EntryCount(list), 2);
    EXPECT_EQ(DisplayFlag(list), 1u);
    EXPECT_EQ(PartColour(list), Rgb(3));
    EXPECT_EQ(Colour2(list), Rgb(4));
    EXPECT_EQ(Colour3(list), Rgb(5));
    EXPECT_EQ(TextKind(list), 2u);
    EXPECT_EQ(TextWidthScale(list), 2u);
    EXPECT_EQ(TextHeightScale(list), 3u);
    EXPECT_EQ(AlarmListFields::Address(list), listAddress);
    EXPECT_EQ(FirstNumber(list), 7);
    EXPECT_EQ(ListOption1(list), 1u);
    EXPECT_EQ(AddressEnabled(list), 1u);
    EXPECT_EQ(ListOption2(list), 3u);
    EXPECT_EQ(ListOption3(list), 1u);
    EXPECT_EQ(ListOption4(list), 0u); // 2 is not 1
    EXPECT_EQ(ListEnabled(list), 1u);
    // An ASSERT rather than an EXPECT, because the lines below index both tables and must not run
    // when one is absent.
    ASSERT_EQ(list.m_FlagTables.GetSize(), 2);
    EXPECT_EQ(Flags(list.m_FlagTables[0].UsedFlags()), FlagsOf(0x0005));
    EXPECT_EQ(Flags(list.m_FlagTables[0].SecondFlags()), FlagsOf(0x8001));
    EXPECT_EQ(list.m_FlagTables[0].WordAddressHandle(), first);
    EXPECT_EQ(Flags(list.m_FlagTables[1].UsedFlags()), FlagsOf(0xFFFF));
    EXPECT_EQ(Flags(list.m_FlagTables[1].SecondFlags()), FlagsOf(0));
    EXPECT_EQ(list.m_FlagTables[1].WordAddressHandle(), second);
    EXPECT_EQ(list.m_StartPoint, CPoint(10, 50));
    // The end point is the last dot inside the part, start plus size minus 1: 10 + 120 - 1 = 129
    // across and 50 + 80 - 1 = 129 down.
    EXPECT_EQ(list.m_EndPoint, CPoint(129, 129));
    ExpectOneLayerDesign(9, 1, 2);
    EXPECT_EQ(DesignOption1(list), 2u);
    EXPECT_EQ(DesignOption2(list), 1u);
    EXPECT_EQ(DesignPointX(list), Word(-30));
    EXPECT_EQ(DesignPointY(list), 40u);
    // Sixteen values an entry, laid end to end in entry order: the first entry fills 0 to 15 and
    // the second 16 to 31. The second golden entry names just two values, so its last one reads 0.
    ASSERT_EQ(list.m_Values.GetSize(), 32);
    EXPECT_EQ(list.m_Values[0], Word(-1)); // the values are signed
    EXPECT_EQ(list.m_Values[15], 16u);
    EXPECT_EQ(list.m_Values[16], 100u);
    EXPECT_EQ(list.m_Values[17], Word(-200));
    EXPECT_EQ(list.m_Values[31], 0u);
}

// One changed stored field each, and the editor fields it decides.
TEST_F(AlarmRecords200, TheStoredBranchesOfTheAlarmListDisplay)
{
    using namespace AlarmListFields;
    // change alters a default golden before it is turned into bytes, and expect looks at the
    // converted record. A row therefore checks just the fields its change decides, and the full
    // conversion test covers the rest.
    struct Row
    {
        const char* name;
        std::function<void(AlarmListDisplay&)> change;
        std::function<void(AlarmListDisplayRecord&)> expect;
    };
    const Row rows[] = {
        {"entry mode 0 adds no entries but keeps the values",
         [](AlarmListDisplay& d)
         {
             // The entries stay in the bytes when the mode leaves them out, so the read still has
             // to pass over them to reach the size block and the values. The three entries show as
             // a count of 3 and 3 * 16 = 48 values, with no flag table.
             d.entryMode = 0;
             d.entries = WithEntries(3).entries;
         },
         [](AlarmListDisplayRecord& l)
         {
             EXPECT_EQ(ListEnabled(l), 0u);
             EXPECT_EQ(l.m_FlagTables.GetSize(), 0);
             EXPECT_EQ(l.m_Values.GetSize(), 48);
             EXPECT_EQ(EntryCount(l), 3);
         }},
        {"three entries give 48 values", [](AlarmListDisplay& d) { d.entries = WithEntries(3).entries; },
         [](AlarmListDisplayRecord& l)
         {
             EXPECT_EQ(l.m_FlagTables.GetSize(), 3);
             EXPECT_EQ(l.m_Values.GetSize(), 48);
         }},
        {"no entries", [](AlarmListDisplay& d) { d.entries.clear(); },
         [](AlarmListDisplayRecord& l)
         {
             EXPECT_EQ(l.m_FlagTables.GetSize(), 0);
             EXPECT_EQ(l.m_Values.GetSize(), 0);
             EXPECT_EQ(EntryCount(l), 0);
         }},
        {"value code 1", [](AlarmListDisplay& d) { d.valueCode = 1; },
         [](AlarmListDisplayRecord& l) { EXPECT_EQ(DesignOption1(l), 1u); }},
        {"value code 3", [](AlarmListDisplay& d) { d.valueCode = 3; },
         [](AlarmListDisplayRecord& l) { EXPECT_EQ(DesignOption1(l), 0u); }},
        {"mode code 1", [](AlarmListDisplay& d) { d.modeCode = 1; },
         [](AlarmListDisplayRecord& l) { EXPECT_EQ(ListOption2(l), 2u); }},
        {"mode code 3", [](AlarmListDisplay& d) { d.modeCode = 3; },
         [](AlarmListDisplayRecord& l) { EXPECT_EQ(ListOption2(l), 4u); }},
        {"mode code 4", [](AlarmListDisplay& d) { d.modeCode = 4; },
         [](AlarmListDisplayRecord& l) { EXPECT_EQ(ListOption2(l), 1u); }},
        {"switches of 2 are off",
         [](AlarmListDisplay& d)
         {
             // A stored switch is on when it equals 1, not when it is merely nonzero. The value 2
             // tells the two readings apart.
             d.flagValue = 2;
             d.listSwitch = 2;
             d.firstOption = d.secondOption = d.thirdOption = 2;
             d.valueSwitch = 2;
         },
         [](AlarmListDisplayRecord& l)
         {
             EXPECT_EQ(CommentCheck(l), 0u);
             EXPECT_EQ(DisplayFlag(l), 0u);
             // The options are unsigned, so a sum of 0 shows that the four are off together.
             EXPECT_EQ(ListOption1(l) + AddressEnabled(l) + ListOption3(l) + DesignOption2(l), 0u);
         }},
        {"fourth option 1", [](AlarmListDisplay& d) { d.fourthOption = 1; },
         [](AlarmListDisplayRecord& l) { EXPECT_EQ(ListOption4(l), 1u); }},
        {"scale codes outside the map read 1, the height follows the stored code",
         [](AlarmListDisplay& d)
         {
             // 5 is not among the kept codes 2, 3, 4 and 8, so the width scale falls back to 1.
             // The line height is taken from the stored code before that mapping: 5 * 16 = 80, not
             // 16.
             d.horizontalScale = 5;
             d.verticalScale = 8;
         },
         [](AlarmListDisplayRecord& l)
         {
             EXPECT_EQ(TextWidthScale(l), 1u);
             EXPECT_EQ(TextHeightScale(l), 8u);
             EXPECT_EQ(LineHeight(l), 80);
         }},
        {"text style 2", [](AlarmListDisplay& d) { d.textStyle = 2; },
         [](AlarmListDisplayRecord& l) { EXPECT_EQ(TextKind(l), 3u); }},
        {"text style 0", [](AlarmListDisplay& d) { d.textStyle = 0; },
         [](AlarmListDisplayRecord& l) { EXPECT_EQ(TextKind(l), 1u); }},
        {"a comment of 4 characters and no design lists",
         [](AlarmListDisplay& d)
         {
             // The other extreme of the variable parts: the comment's characters fill one word
             // exactly, leaving its terminator to the next, and with both design counts 0 the
             // value block follows the counts directly.
             d.comment = "Four";
             d.designs = {3, {}, {}};
         },
         [](AlarmListDisplayRecord& l) { EXPECT_EQ(l.m_Comment, "Four"); }},
    };
    // Each row starts from a new default golden, so no change leaks into the next, and the trace
    // names the row in a failure.
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        AlarmListDisplay stored;
        row.change(stored);
        auto list = Convert<AlarmListDisplayRecord>(513, AlarmListDisplayBytes(stored));
        row.expect(list);
    }
}

TEST_F(AlarmRecords200, AnAlarmListDisplayHoldsAtMost64Entries)
{
    const std::string most = AlarmListDisplayBytes(WithEntries(64));
    auto record = Load(513, most);
    ASSERT_TRUE(record);
    // An entry takes 48 bytes in two places: 16 for its masks and address ahead of the size block,
    // and 32 for its sixteen values at the end. The whole is 24 + 100 + 4 + 12 + 3072 = 3212
    // bytes.
    EXPECT_EQ(most.size(), 24u + 100 + 4 + 4 * 3 + 48 * 64); // "Alarms" and three design items
    EXPECT_TRUE(LoadFails(513, AlarmListDisplayBytes(WithEntries(65))));
}

TEST_F(AlarmRecords200, TheAlarmPartsRefuseBadCountsAndCutTexts)
{
    AlarmListDisplay manyDesigns;
    // The bytes hold as many items as the count says, so the refusal comes from the count 21
    // itself and not from a record that ends early.
    manyDesigns.designs.secondList.assign(21, 0x01020304u);
    EXPECT_TRUE(LoadFails(513, AlarmListDisplayBytes(manyDesigns)));
    AlarmLog logDesigns;
    logDesigns.designs.firstList.assign(21, 0x01020304u);
    EXPECT_TRUE(LoadFails(514, AlarmLogBytes(logDesigns)));
    // a text without its terminator before the record's end
    AlarmListDisplay longComment;
    longComment.comment = "A comment of some length";
    // Keeps the 24-byte part header, the 8 bytes ahead of the comment and the first 10 characters
    // of the comment, so the record ends inside the text.
    EXPECT_TRUE(LoadFails(513, AlarmListDisplayBytes(longComment).substr(0, 24 + 8 + 10)));
    AlarmLog log;
    const std::string logBytes = AlarmLogBytes(log);
    const size_t sixthText = logBytes.find("Sixth");
    // Without this stop a missing text would go unnoticed: npos + 3 wraps round to 2, and a record
    // of two bytes would be refused for another reason.
    ASSERT_NE(sixthText, std::string::npos);
    EXPECT_TRUE(LoadFails(514, logBytes.substr(0, sixthText + 3)));
    // Drops the last 16-bit value of the second entry, so everything but the very end of the
    // record is complete.
    EXPECT_TRUE(LoadFails(513, AlarmListDisplayBytes({}).substr(0, AlarmListDisplayBytes({}).size() - 2)));
}

TEST_F(AlarmRecords200, AnAlarmLogConvertsEveryField)
{
    using namespace AlarmLogFields;
    const AlarmLog stored;
    // An untouched record supplies the expected values for the fields the conversion leaves alone:
    // the second group's choices and the whole of groups 5 and 6.
    AlarmLogRecord fresh;
    auto log = Convert<AlarmLogRecord>(514, AlarmLogBytes(stored));
    EXPECT_EQ(log.m_TypeCode, 514);
    EXPECT_EQ(log.m_Comment, "Log");
    EXPECT_EQ(log.DesignKind(), 0);
    EXPECT_EQ(CommentCheck(log), 1u);
    EXPECT_EQ(log.FirstDesignNumber(), 6u);
    EXPECT_EQ(log.SecondDesignNumber(), 6u);
    EXPECT_EQ(LogOption(log, 1), 1u);
    EXPECT_EQ(LogColour(log, 1), Rgb(1));
    EXPECT_EQ(LogColour(log, 2), Rgb(20));
    EXPECT_EQ(LogColour(log, 3), Rgb(24));
    EXPECT_EQ(LogColour(log, 4), Rgb(28));
    EXPECT_EQ(PartColour(log), Rgb(247)); // the fifth
    EXPECT_EQ(LogColour(log, 6), Rgb(9));
    EXPECT_EQ(FontNumber(log), 42); // the font manager's font of type 2
    // The stored horizontal scale code 4 in steps of 16, as for the list display.
    EXPECT_EQ(LineHeight(log), 64);
    EXPECT_EQ(TextKind(log), 3u);
    EXPECT_EQ(TextWidthScale(log), 4u);
    EXPECT_EQ(TextHeightScale(log), 8u);
    EXPECT_EQ(LogValue(log), 12u);
    EXPECT_EQ(LogMode(log), 4u);
    // Option flags 0x04 turn on option 9 and leave option 8 off. The branch test below stores 0x02
    // and expects the reverse.
    EXPECT_EQ(LogOption(log, 8), 0u);
    EXPECT_EQ(LogOption(log, 9), 1u);
    EXPECT_EQ(LogPointX(log), 300);
    EXPECT_EQ(LogPointY(log), 200);
    struct Group
    {
        const char* text;
        uint8_t value;
        uint32_t mode, second;
    };
    // 0x19: mode 3, second 2; group 2 has no flags step; 0x02: mode 5, second 0; 0x23: mode 4, second 0
    const uint32_t freshMode = ColumnChoiceA(Column(fresh, 2)), freshSecond = ColumnChoiceB(Column(fresh, 2));
    // In the flags used by these tests the second choice is 0 where 0x02 is set and 2 where it is
    // clear. Bits 3 to 5 hold 3 in 0x19, 4 in 0x23 and 0 in 0x02, against the expected modes 3, 4
    // and 5.
    const Group groups[] = {
        {"Date", 2, 3, 2}, {"Time", 3, freshMode, freshSecond}, {"Message", 4, 5, 0}, {"State", 5, 4, 0}};
    for (int number = 1; number <= 4; ++number)
    {
        const Group& group = groups[number - 1];
        AlarmLogColumn& column = Column(log, number);
        EXPECT_EQ(ColumnCaption(column), group.text) << number;
        EXPECT_EQ(ColumnValue(column), group.value) << number;
        EXPECT_EQ(ColumnChoiceA(column), group.mode) << number;
        EXPECT_EQ(ColumnChoiceB(column), group.second) << number;
        EXPECT_EQ(ColumnTextNumber(column), 0u) << number;
    }
    // The golden stores texts and values for groups 5 and 6 as well, 6 and 7 being the values, so
    // equality with a fresh record proves they were read past and not handed over.
    for (int number = 5; number <= 6; ++number)
    {
        EXPECT_EQ(ColumnCaption(Column(log, number)), ColumnCaption(Column(fresh, number))) << number;
        EXPECT_EQ(ColumnValue(Column(log, number)), ColumnValue(Column(fresh, number))) << number;
        EXPECT_EQ(ColumnChoiceA(Column(log, number)), ColumnChoiceA(Column(fresh, number))) << number;
    }
    EXPECT_EQ(log.m_StartPoint, CPoint(10, 50));
    EXPECT_EQ(log.m_EndPoint, CPoint(209, 149));
    ExpectOneLayerDesign(11, 2, 0);
}

TEST_F(AlarmRecords200, TheStoredBranchesOfTheAlarmLog)
{
    using namespace AlarmLogFields;
    struct Row
    {
        const char* name;
        std::function<void(AlarmLog&)> change;
        std::function<void(AlarmLogRecord&)> expect;
    };
    const Row rows[] = {
        {"group flags 0x39 keep the editor's mode", [](AlarmLog& l) { l.groups[0].flags = 0x39; },
         [](AlarmLogRecord& r)
         {
             // 1 is the mode the loop below presets in column 1, so finding it again shows that
             // these flags set the second choice but leave the mode as it was.
             EXPECT_EQ(ColumnChoiceA(Column(r, 1)), 1u);
             EXPECT_EQ(ColumnChoiceB(Column(r, 1)), 2u);
         }},
        {"group flags 0 give mode 5", [](AlarmLog& l) { l.groups[3].flags = 0; },
         [](AlarmLogRecord& r)
         {
             EXPECT_EQ(ColumnChoiceA(Column(r, 4)), 5u);
             EXPECT_EQ(ColumnChoiceB(Column(r, 4)), 2u);
         }},
        {"row mode 2 and option bit 1",
         [](AlarmLog& l)
         {
             l.rowMode = 2;
             l.optionFlags = 0x02;
         },
         [](AlarmLogRecord& r)
         {
             EXPECT_EQ(LogMode(r), 3u);
             EXPECT_EQ(LogOption(r, 8), 1u);
             EXPECT_EQ(LogOption(r, 9), 0u);
         }},
        {"switches of 2 are off",
         [](AlarmLog& l)
         {
             l.logSwitch = 2;
             l.flagValue = 2;
         },
         [](AlarmLogRecord& r)
         {
             EXPECT_EQ(LogOption(r, 1), 0u);
             EXPECT_EQ(CommentCheck(r), 0u);
         }},
        {"scale codes outside the map, text style 0",
         [](AlarmLog& l)
         {
             // 7 and 0 both lie outside the map and give scale 1, while the line height still
             // follows the stored horizontal code: 7 * 16 = 112.
             l.horizontalScale = 7;
             l.verticalScale = 0;
             l.textStyle = 0;
         },
         [](AlarmLogRecord& r)
         {
             EXPECT_EQ(TextWidthScale(r), 1u);
             EXPECT_EQ(TextHeightScale(r), 1u);
             EXPECT_EQ(LineHeight(r), 112);
             EXPECT_EQ(TextKind(r), 1u);
         }},
        {"long texts of groups 5 and 6 move the size block and stay out",
         [](AlarmLog& l)
         {
             // The size block comes after the six texts, so its position depends on their padded
             // lengths even though these two are not kept. The changed width shows it was found:
             // 10 + 64 - 1 = 73.
             l.groups[4].text = "A longer fifth text";
             l.groups[5].text = "";
             l.width = 64;
         },
         [](AlarmLogRecord& r)
         {
             EXPECT_EQ(r.m_EndPoint, CPoint(73, 149));
             AlarmLogRecord fresh;
             EXPECT_EQ(ColumnCaption(Column(r, 5)), ColumnCaption(Column(fresh, 5)));
         }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        AlarmLog stored;
        row.change(stored);
        // The record is converted over this preset instead of a fresh one, which makes a field the
        // conversion skips distinguishable from one it sets.
        AlarmLogRecord preset;
        ColumnChoiceA(Column(preset, 1)) = 1;
        auto log = Convert<AlarmLogRecord>(514, AlarmLogBytes(stored), preset);
        row.expect(log);
    }
}

TEST_F(AlarmRecords200, TheListAddressThenEveryEntryAddressAreItsCrossReferences)
{
    AlarmListDisplay off;
    off.entryMode = 0;
    // Entry mode 0 keeps the entries out of the editor's flag tables but not out of the cross
    // references: 200 and 300 still follow the list address 100.
    EXPECT_EQ(CrossReferenceNumbers(513, AlarmListDisplayBytes(off)), (std::vector<uint32_t>{100, 200, 300}));
    EXPECT_TRUE(CrossReferenceNumbers(514, AlarmLogBytes({})).empty());

    auto first = Load(513, AlarmListDisplayBytes({}));
    AlarmListDisplay other;
    other.comment = "Second";
    // This entry has the same address as the first display's first entry, so the two records meet
    // in one tag. Together they name 100, 200, 300 and 900, which makes four tags from five uses.
    other.entries = {{1, 0, {6, 255, 200}, {}}};
    other.listAddress = {9, 255, 900};
    auto second = Load(513, AlarmListDisplayBytes(other));
    ASSERT_TRUE(first && second);
    CCrossRefRegistry registry;
    ASSERT_TRUE(first->AddCrossReferences(0, registry));
    ASSERT_TRUE(second->AddCrossReferences(0, registry));
    ASSERT_EQ(registry.TagUses().size(), 4u); // D100, D200, D300, D900
    EXPECT_EQ(registry.TagUses()[1]->m_Address.m_AddressNumber, 200u);
    // The shared tag holds one use a record, in the order the records were added, each carrying
    // its part's comment as text.
    ASSERT_EQ(registry.TagUses()[1]->m_Uses.size(), 2u);
    EXPECT_EQ(registry.TagUses()[1]->m_Uses[0]->m_Text, "Alarms");
    EXPECT_EQ(registry.TagUses()[1]->m_Uses[1]->m_Text, "Second");
}
} // namespace AlarmRecords200Test
