// The command writers and their action rows: bit, screen and print commands, the multi-function
// command's action list, and the table that picks a writer by type code.
#include <gtest/gtest.h>

#include "CBitButtonReportWriter.h"
#include "CBitCommandReportWriter.h"
#include "CMultiFunctionCommandReportWriter.h"
#include "CPrintCommandReportWriter.h"
#include "CScreenCommandReportWriter.h"
#include "PartWriterFixture.h"
#include "PartWriterTable.h"
#include "PrintManagerSeries.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"

namespace
{
// The rows after a command's own rows, for a command without condition or comment.
const CallList kConditionTail = {Heading(3149), TextRow(3050, 3091, 1), Row(3065, "", 1), Row(3243, "", 0),
                                 "EndTable()"};

// The fixture adds nothing of its own; the tests work through what PartWriterFixture supplies. A
// writer prints to the recording device, Calls() gives the recorded calls as text, and the tests
// compare that list with one built from Frame, Heading, Row and TextRow.
class CommandWritersTest : public PartWriterFixture
{
};

// One bit command to print and the rows it must give. The name is never printed; it labels a
// failed comparison, since all the cases share one loop.
struct BitCase
{
    const char* name;
    uint32_t kind;
    uint32_t target;
    CallList rows; // after row 3002
};

TEST_F(CommandWritersTest, BitCommandRowsFollowTheOperationKind)
{
    // Kinds 0 and 1 add row 4205 from m_SecondCount, kind 5 adds the source address and
    // m_SourceWordCount as rows 4003 and 4204, and kinds 2 and 6 stop after the target. Target 0
    // prints text 3167, while the unknown handle 99 leaves the value blank.
    const BitCase cases[] = {
        {"kind 0", 0, 7, {Row(3004, "A7", 0), Row(4205, "4", 0)}},
        {"kind 1", 1, 7, {Row(3004, "A7", 0), Row(4205, "4", 0)}},
        {"kind 5", 5, 7, {Row(3004, "A7", 0), Row(4003, "A8", 0), Row(4204, "3", 0)}},
        {"kind 2", 2, 7, {Row(3004, "A7", 0)}},
        {"kind 6", 6, 7, {Row(3004, "A7", 0)}},
        {"no target", 2, 0, {TextRow(3004, 3167, 0)}},
        {"unknown target", 2, 99, {Row(3004, "", 0)}},
    };
    // Indexed by the kind: kind 2 picks 3146 and kind 5 picks 3078. The entries cover kinds 0 to
    // 6, so a case with a higher kind needs a longer table, or the lookup below reads past its
    // end.
    const int formatTexts[] = {3003, 3145, 3146, 3162, 20008, 3078, 3079};
    for (const BitCase& c : cases)
    {
        BitCommandRecord command;
        command.NameText() = "Pump";
        command.OperationCode() = static_cast<int32_t>(c.kind);
        command.m_TargetAddress = c.target;
        command.MainAddressHandle() = 9; // the common address, no row of the operation
        command.m_SourceAddress = 8;
        command.m_SourceWordCount = 3;
        command.m_SecondCount = 4;
        // The device goes on collecting until it is cleared, and the comparison takes the whole
        // list, so rows of the case before would count against this one.
        Device().Clear();
        CBitCommandReportWriter().Write(&command);
        const CallList expected = Joined({Frame(8001),
                                          {Row(1005, "Pump", 0), TextRow(3002, formatTexts[c.kind], 0)},
                                          c.rows,
                                          kConditionTail});
        EXPECT_TRUE(CallsAre(Calls(), expected)) << c.name;
    }
}

// As an action the command prints title row 7900 in column 1 and its own rows in column 2, with
// the name in row 1011 instead of 1005 and no condition rows at the end. Kind 2 takes text 3271
// here, where Write takes 3146.
TEST_F(CommandWritersTest, BitCommandActionPrintsInColumnTwoAndNamesKind2ByText3271)
{
    BitCommandRecord command;
    command.NameText() = "Step";
    command.BitOperationKind() = 2;
    command.TargetAddressHandle() = 7;
    CBitCommandReportWriter().WriteAction(command);
    EXPECT_TRUE(CallsAre(
        Calls(), {TextRow(7900, 8003, 1), Row(1011, "Step", 2), TextRow(3002, 3271, 2), Row(3004, "A7", 2)}));

    // The same record goes on with its name and target kept. Kind 5 with second address 0 prints
    // text 3167 in row 4003, and row 4204 shows 1 although the test sets no count.
    Device().Clear();
    command.BitOperationKind() = 5;
    command.SecondAddressHandle() = 0;
    CBitCommandReportWriter().WriteAction(command);
    EXPECT_TRUE(CallsAre(Calls(), {TextRow(7900, 8003, 1), Row(1011, "Step", 2), TextRow(3002, 3078, 2),
                                   Row(3004, "A7", 2), TextRow(4003, 3167, 2), Row(4204, "1", 2)}));
}

// One screen command, used by the tests of both Write and WriteAction. The cases vary just the
// kind and the two flags; ScreenCommand supplies the same number, position and addresses for all
// of them.
struct ScreenCase
{
    const char* name;
    uint32_t kind;
    uint32_t numberFlag;
    uint32_t positionFlag;
    CallList rows; // after row 3092
};

// Fills in the number, position and addresses whatever the kind, so a row absent from the report
// is a choice of the writer and not the result of an empty field.
ScreenCommandRecord ScreenCommand(const ScreenCase& c)
{
    ScreenCommandRecord command;
    command.NameText() = "Screen";
    command.ScreenOperationKind() = c.kind;
    // The 16 bits are printed as signed: 40000 - 65536 = -25536.
    command.m_ScreenNumber = 40000; // a number above 32767 is negative here
    command.m_Left = 12;
    // Stored as 65533 and printed as -3, so the position is read as signed too.
    command.m_Top = static_cast<uint16_t>(-3);
    command.ScreenNumberAddressHandle() = 5;
    command.ScreenNumberAddressFlag() = c.numberFlag;
    command.PositionAddressFlag() = c.positionFlag;
    command.XAddressHandle() = 6;
    command.YAddressHandle() = 7;
    return command;
}

TEST_F(CommandWritersTest, ScreenCommandRowsFollowTheScreenOperation)
{
    const std::string point = "12" + TextOf(3164) + "-3";
    // Flag 1 prints addresses, flag 0 prints texts 150 and 3043, and flag 2 drops row 3209 and
    // leaves 3250 and 3251 blank. Kind 1 ignores the flags and prints the number alone, kind 3 has
    // no position rows, kinds 4 and 8 print the point alone, and kinds 0 and 11 add nothing after
    // row 3092.
    const ScreenCase cases[] = {
        {"kind 1", 1, 1, 1, {Row(1006, "-25536", 0)}},
        {"kind 2 from addresses",
         2,
         1,
         1,
         {Row(3209, "A5", 1), Row(1006, "-25536", 0), Row(3250, "A6", 1), Row(3251, "A7", 1),
          Row(3100, point, 0)}},
        {"kind 2 without addresses",
         2,
         0,
         0,
         {TextRow(3209, 150, 1), Row(1006, "-25536", 0), TextRow(3250, 3043, 1), TextRow(3251, 3043, 1),
          Row(3100, point, 0)}},
        {"kind 2, flags 2",
         2,
         2,
         2,
         {Row(1006, "-25536", 0), Row(3250, "", 1), Row(3251, "", 1), Row(3100, point, 0)}},
        {"kind 3", 3, 1, 1, {Row(3209, "A5", 1), Row(1006, "-25536", 0)}},
        {"kind 4", 4, 1, 1, {Row(3100, point, 0)}},
        {"kind 8", 8, 1, 1, {Row(3100, point, 0)}},
        {"kind 0", 0, 1, 1, {}},
        {"kind 11", 11, 1, 1, {}},
    };
    for (const ScreenCase& c : cases)
    {
        ScreenCommandRecord command = ScreenCommand(c);
        Device().Clear();
        CScreenCommandReportWriter().Write(&command);
        // The expected text comes from the writer's own ScreenOperationText, so this comparison
        // fixes where the text is printed but would not notice a wrong name for a kind.
        CString kindText;
        CScreenCommandReportWriter().ScreenOperationText(static_cast<int32_t>(c.kind), kindText);
        const CallList expected = Joined({Frame(8401),
                                          {Row(1005, "Screen", 0), Row(3092, std::string(kindText), 0)},
                                          c.rows,
                                          kConditionTail});
        EXPECT_TRUE(CallsAre(Calls(), expected)) << c.name;
    }
}

// Write shows address and number side by side; WriteAction shows one or the other. Its point goes
// to row 65 instead of 3100.
TEST_F(CommandWritersTest, ScreenCommandActionsPrintTheAddressInPlaceOfTheNumber)
{
    const std::string point = "12" + TextOf(3164) + "-3";
    // With option 1 the flags decide: number flag 1 prints row 3209, 0 prints the number in row
    // 1006; position flag 1 prints rows 3250 and 3251, 0 prints the point, 2 prints no position.
    // With option 0 the number is printed alone, even when both flags are 1.
    const struct
    {
        ScreenCase screen;
        uint32_t optionFlag;
    } cases[] = {
        {{"kind 2, option 1", 2, 1, 1, {Row(3209, "A5", 2), Row(3250, "A6", 2), Row(3251, "A7", 2)}}, 1},
        {{"kind 2, option 1, position 0", 2, 0, 0, {Row(1006, "-25536", 2), Row(65, point, 2)}}, 1},
        {{"kind 2, option 1, position 2", 2, 0, 2, {Row(1006, "-25536", 2)}}, 1},
        {{"kind 2, option 0", 2, 1, 1, {Row(1006, "-25536", 2)}}, 0},
        {{"kind 3, option 1", 3, 1, 1, {Row(3209, "A5", 2)}}, 1},
        {{"kind 3, option 0", 3, 1, 1, {Row(1006, "-25536", 2)}}, 0},
        {{"kind 6", 6, 1, 1, {Row(65, point, 2)}}, 1},
        {{"kind 9", 9, 1, 1, {}}, 1},
    };
    for (const auto& c : cases)
    {
        ScreenCommandRecord command = ScreenCommand(c.screen);
        command.NameText() = "Go";
        command.OptionFlag() = c.optionFlag;
        Device().Clear();
        CScreenCommandReportWriter().WriteAction(command);
        CString kindText;
        CScreenCommandReportWriter().ScreenOperationText(static_cast<int32_t>(c.screen.kind), kindText);
        const CallList expected =
            Joined({{TextRow(7900, 4403, 1), Row(1011, "Go", 2), Row(3092, std::string(kindText), 2)},
                    c.screen.rows});
        EXPECT_TRUE(CallsAre(Calls(), expected)) << c.screen.name;
    }
}

// Rows 3187 and 3002 take any of the tried nonzero values as set: 5 and 1 for the first, 1 and 7
// for the second. Row 3192 wants exactly 1, so 2 prints text 3043 just as 0 does.
TEST_F(CommandWritersTest, PrintFlagsPrintTheirTexts)
{
    const struct
    {
        uint32_t flag3187;
        uint32_t flag3002;
        uint32_t flag3192;
        CallList rows;
    } cases[] = {
        {0, 0, 0, {TextRow(3187, 213, 0), TextRow(3002, 3190, 0), TextRow(3192, 3043, 0)}},
        {5, 1, 1, {TextRow(3187, 3189, 0), TextRow(3002, 3191, 0), TextRow(3192, 3044, 0)}},
        {1, 7, 2, {TextRow(3187, 3189, 0), TextRow(3002, 3191, 0), TextRow(3192, 3043, 0)}},
    };
    for (const auto& c : cases)
    {
        PrintCommandRecord command;
        command.NameText() = "Report";
        command.Flag3187() = c.flag3187;
        command.Flag3002() = c.flag3002;
        command.Flag3192() = c.flag3192;
        Device().Clear();
        CPrintCommandReportWriter().Write(&command);
        EXPECT_TRUE(
            CallsAre(Calls(), Joined({Frame(9202), {Row(1005, "Report", 0)}, c.rows, kConditionTail})))
            << c.flag3187 << " " << c.flag3002 << " " << c.flag3192;
    }
}

TEST_F(CommandWritersTest, MultiFunctionCommandPrintsEachActionOfAKindWithActionRows)
{
    MultiFunctionCommandRecord command;
    command.NameText() = "Sequence";
    command.m_Comment = "Start";
    // The actions are made with new because Add hands them to the list; an object on the stack
    // must not be put there.
    auto* print = new PrintCommandRecord;
    print->NameText() = "Log";
    auto* screen = new ScreenCommandRecord;
    screen->NameText() = "Go";
    screen->ScreenOperationKind() = 1;
    screen->m_ScreenNumber = 4;
    command.m_SubOperations.Add(print);
    command.m_SubOperations.Add(new LampRecord); // no action rows of its own
    // A null entry is passed over like the lamp: neither leaves a row between the print action and
    // the screen action.
    command.m_SubOperations.Add(nullptr);
    command.m_SubOperations.Add(screen);
    CMultiFunctionCommandReportWriter().Write(&command);
    // The shared tail does not fit here. A command with a comment closes with heading 3049 in
    // place of 3149 and prints the comment in row 10 where row 3243 would stand.
    const CallList expected = Joined(
        {Frame(4301),
         {Row(1005, "Sequence", 0), Heading(4302)},
         {TextRow(7900, 3188, 1), Row(1011, "Log", 2), TextRow(3187, 213, 2), TextRow(3002, 3190, 2),
          TextRow(3192, 3043, 2)},
         {TextRow(7900, 4403, 1), Row(1011, "Go", 2), TextRow(3092, 3095, 2), Row(1006, "4", 2)},
         {Heading(3049), TextRow(3050, 3091, 1), Row(3065, "", 1), Row(10, "Start", 0), "EndTable()"}});
    EXPECT_TRUE(CallsAre(Calls(), expected));
    // Slot 2 held the null, so overwriting it loses no object.
    command.m_SubOperations.SetAt(2, new LampRecord); // the list deletes what it holds
}

TEST_F(CommandWritersTest, AnEmptyActionListLeadsFromItsHeadingToTheCondition)
{
    MultiFunctionCommandRecord command;
    CMultiFunctionCommandReportWriter().Write(&command);
    // From keeps the list starting at heading 4302 and Before cuts it ahead of row 3050, so the
    // two headings must stand next to each other with no row between them.
    EXPECT_EQ(Before(From(Calls(), Heading(4302)), TextRow(3050, 3091, 1)),
              CallList({Heading(4302), Heading(3049)}));
}

// A null from Create has two meanings, and Knows tells them apart: a known code that prints
// nothing, or a code the table has no row for.
TEST(PartWriterTable, KindsWithAWriterGroupMarkersAndSilentKindsHaveRows)
{
    // The series passes its silent kinds as a pointer and a count; the 1 in the next line is the
    // length of this array.
    const PrintOwnPartKind silent[] = {{543, 7036}};
    const PrintManagerSeries series = {"Test", "", silent, 1};
    const PartWriterTable table(series);
    for (int32_t code : {501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 512, 513, 514, 515,
                         516, 517, 518, 519, 520, 521, 522, 523, 524, 526, 530, 531, 534, 535, 536})
    {
        EXPECT_TRUE(table.Knows(code)) << code;
        EXPECT_NE(table.Create(code), nullptr) << code;
    }
    // Code 15 is known with any of the series used here that is asked for it, while 543 gets its
    // row from the silent list above.
    for (int32_t code : {15, 543})
    {
        EXPECT_TRUE(table.Knows(code)) << code;
        EXPECT_EQ(table.Create(code), nullptr) << code;
    }
    for (int32_t code : {525, 527, -1, 0, 14})
    {
        EXPECT_FALSE(table.Knows(code)) << code;
        EXPECT_EQ(table.Create(code), nullptr) << code;
    }
    // With a null list and count 0 the code 543 is unknown again. Of the two built-in series, just
    // the first one lists it.
    const PrintManagerSeries withoutSilentKinds = {"Test", "", nullptr, 0};
    EXPECT_FALSE(PartWriterTable(withoutSilentKinds).Knows(543));
    EXPECT_TRUE(PartWriterTable(SevaPrintManagerSeries()).Knows(543));
    EXPECT_FALSE(PartWriterTable(RaskPrintManagerSeries()).Knows(543));
}

// An unknown code used to end the walk, so one part cost the screen every other part's details.
TEST(PartWriterTable, AnUnknownCodeGetsAnEmptyEntryAndTheWalkGoesOn)
{
    const PartWriterTable table(SevaPrintManagerSeries());
    std::vector<std::unique_ptr<CPartReportWriter>> writers;
    EXPECT_EQ(table.CreatePartSections({501, 15, 543, 536}, writers), 1);
    // An assertion that ends the test, because the lines below index four entries. The list keeps
    // one place per code, null for a silent or unknown one, so entry 3 still belongs to code 536.
    ASSERT_EQ(writers.size(), 4u);
    EXPECT_NE(dynamic_cast<CBitButtonReportWriter*>(writers[0].get()), nullptr);
    EXPECT_EQ(writers[1], nullptr);
    EXPECT_EQ(writers[2], nullptr);
    EXPECT_NE(dynamic_cast<CMultiFunctionCommandReportWriter*>(writers[3].get()), nullptr);

    writers.clear();
    // The answer 0 reports that a code was unknown, here 525 and -1, yet 501 behind them still
    // gets its writer.
    EXPECT_EQ(table.CreatePartSections({523, 525, -1, 501}, writers), 0);
    ASSERT_EQ(writers.size(), 4u);
    EXPECT_NE(dynamic_cast<CScreenCommandReportWriter*>(writers[0].get()), nullptr);
    EXPECT_EQ(writers[1], nullptr);
    EXPECT_EQ(writers[2], nullptr);
    EXPECT_NE(dynamic_cast<CBitButtonReportWriter*>(writers[3].get()), nullptr);
}
} // namespace
