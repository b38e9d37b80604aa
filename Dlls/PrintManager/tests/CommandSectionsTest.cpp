// The timer, script command and word command sections, and the entry forms of the two commands in a
// multi-function command's action list.
#include <gtest/gtest.h>

#include <cmath>

#include "CMultiFunctionCommandReportWriter.h"
#include "CScriptCommandSection.h"
#include "CTimerSection.h"
#include "CWordCommandSection.h"
#include "PartWriterFixture.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

namespace
{
// The rows after a part's own rows, for a part without condition or comment.
const CallList kConditionTail = {Heading(3149), TextRow(3050, 3091, 1), Row(3065, "", 1), Row(3243, "", 0),
                                 "EndTable()"};

// Adds nothing to the base fixture; the sections are created in the tests and write to its
// recording device.
class CommandSectionsTest : public PartWriterFixture
{
};

struct TimerCase
{
    const char* name;
    // 0 takes the constant time and 1 the time address; another value gives no time row.
    uint32_t source;
    // 0 splits the constant time into minutes and seconds, 1 prints it as seconds; another value
    // gives no time row.
    uint32_t unit;
    uint16_t time;
    CallList rows; // between row 8608 and the condition rows
};

// A constant time is divided by 60 in the minutes form: 125 gives 2 and 5. The time is unsigned,
// so 65535 gives 1092 and 15 (1092 * 60 = 65520) instead of a negative time.
TEST_F(CommandSectionsTest, TimerRowsFollowTheTimeSourceAndUnit)
{
    const TimerCase cases[] = {
        {"minutes", 0, 0, 125, {Row(8611, "2", 1), Row(8612, "5", 1)}},
        {"unsigned time", 0, 0, 65535, {Row(8611, "1092", 1), Row(8612, "15", 1)}},
        {"seconds", 0, 1, 125, {Row(8613, "125", 1)}},
        {"unknown unit", 0, 2, 125, {}},
        {"time address", 1, 0, 125, {Row(8614, "A7", 1)}},
        {"unknown source", 2, 0, 125, {}},
    };
    for (const TimerCase& c : cases)
    {
        TimerRecord timer;
        // A negative setting, which row 8602 must print with its sign.
        timer.SettingA() = -3;
        timer.TimeSource() = c.source;
        timer.TimerOption() = c.unit;
        timer.ConstantTime() = c.time;
        // Set in each case, but expected in a row just for source 1.
        timer.TimeAddressHandle() = 7;
        Device().Clear();
        CTimerSection().Write(&timer);
        // Rows 8605 and 8608 treat an unknown unit or source like 0 and print texts 8606 and 8609.
        // The time rows have no such fallback and are simply missing.
        const CallList expected =
            Joined({Frame(8604),
                    {Row(1005, "Timer", 0), Row(8602, "-3", 0), TextRow(8605, c.unit == 1 ? 8607 : 8606, 0),
                     TextRow(8608, c.source == 1 ? 8610 : 8609, 0)},
                    c.rows,
                    kConditionTail});
        EXPECT_TRUE(CallsAre(Calls(), expected)) << c.name;
    }
}

// The full form has a frame, the condition rows and the comment in row 3243. The entry form prints
// three rows and neither comment nor end of table, since it is part of another command's list.
TEST_F(CommandSectionsTest, ScriptCommandPrintsItsNumberAndItsEntryForm)
{
    ScriptCommandRecord command;
    command.NameText() = "Run";
    command.m_ScriptNumber = 42;
    command.m_Comment = "nightly";
    CScriptCommandSection().Write(&command);
    EXPECT_TRUE(CallsAre(
        Calls(), Joined({Frame(9204),
                         {Row(1005, "Run", 0), Row(11000, "42", 0), Heading(3149), TextRow(3050, 3091, 1),
                          Row(3065, "", 1), Row(3243, "nightly", 0), "EndTable()"}})));
    Device().Clear();
    CScriptCommandSection().PrintScriptCommandEntry(command);
    EXPECT_TRUE(CallsAre(Calls(), {TextRow(7900, 9203, 1), Row(1011, "Run", 2), Row(11000, "42", 2)}));
}

// A command whose words all differ, so that a row reading the wrong one shows up. Value 255.9 is
// cut to 255, or FF in hexadecimal, and 16 becomes 10 in hexadecimal. Addresses 5 to 9 tell
// operand, source, destination and the two extra addresses apart.
WordCommandRecord MakeWordCommand(int32_t op)
{
    WordCommandRecord command;
    command.NameText() = "Set";
    command.OperationCode() = op;
    command.DataType() = 1;
    command.SetFirstValue(255.9);
    command.SetSecondValue(16.0);
    // as the page keeps them: the source edit's word, the value's address and the destination
    command.OperandAddress() = 5;     // row 3089
    command.SourceAddress() = 6;      // row 89
    command.DestinationAddress() = 7; // row 3004
    command.FirstExtraAddress() = 8;
    command.SecondExtraAddress() = 9;
    command.WordsPerItem() = 3;
    command.ItemCount() = 4;
    return command;
}

struct WordCase
{
    const char* name;
    // Also the index into the list of operation texts in the test, so it has to lie between 0 and
    // 5.
    int32_t op;
    int32_t hexadecimal;
    // Goes to OperandIsAddress: for operation 3, 0 prints the fixed value and 1 prints source
    // address 6 instead.
    int32_t source;
    uint32_t blockFlag;
    CallList rows; // between row 3051 and the condition rows
};

// Operation 2 prints both values, operation 3 the operand address and then a value or a source
// address. With the block flag, operation 0 adds the item count 4, and operation 5 also the words
// per item 3 and the rows 3194.
TEST_F(CommandSectionsTest, WordCommandRowsFollowTheOperation)
{
    const WordCase cases[] = {
        {"op 2 hexadecimal", 2, 1, 0, 0, {Row(274, "FF", 1), Row(275, "10", 1), Row(3004, "A7", 0)}},
        {"op 2 decimal", 2, 0, 0, 0, {Row(274, "255", 1), Row(275, "16", 1), Row(3004, "A7", 0)}},
        {"op 3 fixed value",
         3,
         0,
         0,
         0,
         {Row(3089, "A5", 0), TextRow(3090, 3088, 0), TextRow(4203, 150, 1), Row(3088, "255", 1),
          Row(3004, "A7", 0)}},
        {"op 3 source address",
         3,
         0,
         1,
         0,
         {Row(3089, "A5", 0), TextRow(3090, 89, 0), Row(89, "A6", 1), Row(3004, "A7", 0)}},
        {"op 0 other hexadecimal flag",
         0,
         2,
         0,
         0,
         {TextRow(3087, 3088, 0), Row(3088, "", 1), Row(3004, "A7", 0)}},
        {"op 0 with block flag",
         0,
         1,
         0,
         1,
         {TextRow(3087, 3088, 0), TextRow(4203, 151, 1), Row(3088, "FF", 1), Row(3004, "A7", 0),
          Row(4205, "4", 1)}},
        {"op 5 with block flag",
         5,
         0,
         0,
         1,
         {TextRow(3087, 3088, 0), TextRow(4203, 150, 1), Row(3088, "255", 1), Row(3194, "A8", 1),
          Row(4204, "3", 1), Row(3004, "A7", 0), TextRow(3194, 150, 1), Row(4205, "4", 1)}},
    };
    for (const WordCase& c : cases)
    {
        WordCommandRecord command = MakeWordCommand(c.op);
        // A flag that is neither 0 nor 1 has no number form: in the case with 2, row 4203 is
        // missing and row 3088 stays empty.
        command.HexadecimalFlag() = c.hexadecimal;
        command.OperandIsAddress() = c.source;
        command.ExtendedOptionFlag() = c.blockFlag;
        // One extra flag on and one off. In the operation 5 case the first row 3194 therefore
        // shows address 8 and the second one text 150 instead of address 9.
        command.FirstExtraFlag() = 1;
        command.SecondExtraFlag() = 0;
        Device().Clear();
        CWordCommandSection().Write(&command);
        const int opText[] = {3249, 3145, 3272, 29001, 20008, 29002};
        const CallList expected =
            Joined({Frame(8201),
                    {Row(1005, "Set", 0), TextRow(3002, opText[c.op], 0), TextRow(3051, 3057, 0)},
                    c.rows,
                    kConditionTail});
        EXPECT_TRUE(CallsAre(Calls(), expected)) << c.name;
    }
}

// Values no 64-bit integer can hold still print a defined text: 1e300 is held at
// 9223372036854775807 and a value that is not a number prints as 0. Destination 0 counts as no
// address and gives text 3167.
TEST_F(CommandSectionsTest, WordCommandWithoutDestinationAndWithValuesOutOfRange)
{
    WordCommandRecord command = MakeWordCommand(2);
    command.DestinationAddress() = 0;
    command.SetFirstValue(1e300);
    command.SetSecondValue(std::nan(""));
    CWordCommandSection().Write(&command);
    const CallList rows = From(Calls(), "PrintTextIdValue(274,");
    // Ends the test here if rows are missing, since the checks below use indexes 0 to 2.
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0], Row(274, "9223372036854775807", 1));
    EXPECT_EQ(rows[1], Row(275, "0", 1));
    EXPECT_EQ(rows[2], TextRow(3004, 3167, 0));
}

struct EntryCase
{
    const char* name;
    int32_t op;
    int32_t hexadecimal;
    // Chooses the text of row 3051: 0 gives text 3056 and 1 gives text 3057.
    int32_t dataType;
    uint32_t blockFlag;
    CallList rows; // after row 1011
};

// The entry form has its own row numbers: a single value stands in row 3273 instead of 3088, and
// the extra addresses in row 3007 instead of 3194. The operation 5 case has no row 3051. Row 4203
// is expected for hexadecimal and for the decimal case with data type 0, not for the decimal cases
// with data type 1.
TEST_F(CommandSectionsTest, WordCommandEntryFormFollowsTheOperation)
{
    const EntryCase cases[] = {
        {"op 2 decimal, data kind 1",
         2,
         0,
         1,
         0,
         {TextRow(3002, 3272, 2), TextRow(3051, 3057, 2), TextRow(3087, 3088, 2), Row(274, "255", 2),
          Row(275, "16", 2), Row(3004, "A7", 2)}},
        {"op 2 hexadecimal",
         2,
         1,
         1,
         0,
         {TextRow(3002, 3272, 2), TextRow(3051, 3057, 2), TextRow(3087, 3088, 2), TextRow(4203, 151, 2),
          Row(274, "FF", 2), Row(275, "10", 2), Row(3004, "A7", 2)}},
        {"op 3 decimal, data kind 0",
         3,
         0,
         0,
         0,
         {TextRow(3002, 29001, 2), TextRow(3051, 3056, 2), Row(3089, "A5", 2), TextRow(3090, 3088, 2),
          TextRow(4203, 150, 2), Row(3273, "255", 2), Row(3004, "A7", 2)}},
        {"op 5 with block flag",
         5,
         0,
         1,
         1,
         {TextRow(3002, 29002, 2), TextRow(3087, 3088, 2), Row(3273, "255", 2), Row(3007, "A8", 2),
          Row(4204, "3", 2), Row(3004, "A7", 2), Row(3007, "A9", 2), Row(4205, "4", 2)}},
    };
    for (const EntryCase& c : cases)
    {
        WordCommandRecord command = MakeWordCommand(c.op);
        command.HexadecimalFlag() = c.hexadecimal;
        command.DataType() = c.dataType;
        command.ExtendedOptionFlag() = c.blockFlag;
        // Both extra flags are on here, so the operation 5 case shows addresses 8 and 9, in front
        // of the words per item and the item count.
        command.FirstExtraFlag() = 1;
        command.SecondExtraFlag() = 1;
        Device().Clear();
        CWordCommandSection().PrintWordCommandEntry(command);
        const CallList expected = Joined({{TextRow(7900, 8203, 1), Row(1011, "Set", 2)}, c.rows});
        EXPECT_TRUE(CallsAre(Calls(), expected)) << c.name;
    }
}

// The entries follow the order of the list. The script entry takes three rows, at indexes 0 to 2,
// so the word entry has to begin at index 3.
TEST_F(CommandSectionsTest, MultiFunctionCommandPrintsWordAndScriptEntries)
{
    MultiFunctionCommandRecord command;
    auto* script = new ScriptCommandRecord;
    script->NameText() = "Run";
    script->m_ScriptNumber = 2;
    auto* word = new WordCommandRecord(MakeWordCommand(1));
    command.m_SubOperations.Add(script);
    command.m_SubOperations.Add(word);
    CMultiFunctionCommandReportWriter().Write(&command);
    // Skips the command's own head rows; row 7900 is the title of the first entry.
    const CallList calls = From(Calls(), "PrintTextIdValue(7900,");
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(calls[0], TextRow(7900, 9203, 1));
    EXPECT_EQ(calls[2], Row(11000, "2", 2));
    EXPECT_EQ(calls[3], TextRow(7900, 8203, 1));
    EXPECT_EQ(calls[4], Row(1011, "Set", 2));
}
} // namespace
