// The numeric display and numeric input writers: digit rows by number base, limits in both modes and
// bases, and the input without numeric input.
#include <gtest/gtest.h>

#include <array>

#include "CNumDisplayReportWriter.h"
#include "CNumInputReportWriter.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "PartWriterFixture.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"

namespace
{
// The user-interface texts answer "U<n>", the report texts "T<n>".
LRESULT AnswerBothTexts(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The different letters show in an expected row which source its text came from: "U40032" can
    // only be a user-interface text.
    if (message == WM_STR_GET_UI_TEXT)
    {
        *reinterpret_cast<CString*>(lParam) = ("U" + std::to_string(wParam)).c_str();
        return 1;
    }
    return AnswerPrintText(message, wParam, lParam);
}

class NumericWritersTest : public PartWriterFixture
{
protected:
    // Replaces the fixture's answer for strings, since these tests also need the user-interface
    // texts.
    NumericWritersTest() { m_strings.SetScript(AnswerBothTexts); }
};

TEST_F(NumericWritersTest, DisplayDigitRowsAndHexadecimalLimits)
{
    NumDisplayRecord display;
    // In this base the digit rows stay away although the flags for 3110 and 3111 are set, so
    // heading 3108 is followed by rows 3051 and 3109 only.
    display.NumberBase() = 1;
    display.Flag3110() = 1;
    display.Flag3111() = 2;
    display.FirstLimitEnabled() = 1;
    display.SecondLimitEnabled() = 1;
    // Limits print in hexadecimal here. 255 becomes "FF", and 1e20, too large for 32 bits, is held
    // at the largest value, "FFFFFFFF".
    display.SetLimitValues(255.0, 1e20);
    CNumDisplayReportWriter().Write(&display);
    EXPECT_TRUE(CallsAre(Before(From(Calls(), Heading(3108)), "PrintTextIdValue(3136"),
                         {Heading(3108), TextRow(3051, 3056, 1), Row(3109, "5", 1)}));
    EXPECT_TRUE(CallsAre(Before(From(Calls(), Heading(3119)), Heading(3165)),
                         {Heading(3119), Row(3120, "FF", 0), Row(3121, "FFFFFFFF", 0)}));

    display.NumberBase() = 0;
    display.Row5205EnableFlag() = 1;
    display.Style5205() = 2;
    display.Flag3111() = 1;
    display.DataKind() = 5;
    display.Flag3227() = 0;
    // Base 0 prints the limits as whole decimal numbers, rounded and not cut off: 99.5 becomes
    // "100" and -3.2 becomes "-3".
    display.SetLimitValues(99.5, -3.2);
    display.Row6210Flag() = 7;
    Device().Clear();
    CNumDisplayReportWriter().Write(&display);
    EXPECT_TRUE(
        CallsAre(Before(From(Calls(), Heading(3108)), "PrintTextIdValue(3136"),
                 {Heading(3108), TextRow(3051, 3061, 1), Row(3109, "5", 1), TextRow(3110, 100, 1),
                  Row(5204, "1", 1), Row(5205, "U40032", 1), TextRow(3111, 100, 1), TextRow(3227, 101, 1)}));
    EXPECT_TRUE(CallsAre(Before(From(Calls(), Heading(3119)), Heading(3165)),
                         {Heading(3119), Row(3120, "100", 0), Row(3121, "-3", 0)}));
    EXPECT_NE(std::find(Calls().begin(), Calls().end(), TextRow(6210, 6212, 0)), Calls().end());

    // Style 2 gave the text U40032 above. A style outside the list must still print row 5205, with
    // an empty value.
    display.Style5205() = 9; // beyond the five texts
    Device().Clear();
    CNumDisplayReportWriter().Write(&display);
    EXPECT_NE(std::find(Calls().begin(), Calls().end(), Row(5205, "", 1)), Calls().end());
}

TEST_F(NumericWritersTest, LimitsFromAddressesAndTheAlarmRows)
{
    NumDisplayRecord display;
    // In this mode the limits come from addresses. The first one is off and prints T(3043), and
    // the second prints its address as "A8".
    display.LimitMode() = 1;
    display.FirstLimitEnabled() = 0;
    display.SecondLimitEnabled() = 1;
    display.SecondLimitAddress() = 8;
    display.Flag3127() = 3;
    display.Flag3142() = 1;
    display.Address3142() = 9;
    CNumDisplayReportWriter().Write(&display);
    EXPECT_TRUE(CallsAre(
        Before(From(Calls(), Heading(3119)), Heading(3149)),
        {Heading(3119), TextRow(3120, 3043, 0), Row(3121, "A8", 0), Heading(3165), Row(3142, "A9", 1)}));

    // A value of 2 is not the same as off: row 3121 disappears instead of showing T(3043), and
    // heading 3165 with row 3142 goes as well.
    display.SecondLimitEnabled() = 2;
    Device().Clear();
    CNumDisplayReportWriter().Write(&display);
    EXPECT_TRUE(CallsAre(Before(From(Calls(), Heading(3119)), Heading(3149)),
                         {Heading(3119), TextRow(3120, 3043, 0)}));
}

TEST_F(NumericWritersTest, InputWithoutNumericInputLeavesOutItsInputRows)
{
    NumInputRecord input;
    // The flag works the opposite way to its name: 1 means there is no numeric input. Row 3228
    // then says T(100), and the headings listed in the loop below must not appear.
    input.m_InputFlag = 1;
    input.m_InputOrder = 5;
    CNumInputReportWriter().Write(&input);
    EXPECT_TRUE(CallsAre(
        Before(Calls(), Heading(3009)),
        Joined({Frame(5203),
                {Row(1005, "NumInput", 0), TextRow(3228, 100, 0), Heading(3108), Row(3109, "5", 1)}})));
    for (int absent : {3119, 3262, 3049})
        EXPECT_EQ(From(Calls(), Heading(absent)), CallList()) << absent;
    EXPECT_TRUE(
        CallsAre(From(Calls(), Heading(3133)), {Heading(3133), TextRow(3255, 101, 1), TextRow(3259, 101, 1),
                                                TextRow(3260, 101, 1), Row(3243, "", 0), "EndTable()"}));
}

TEST_F(NumericWritersTest, InputFirstInTheInputOrderPrintsItsInputRows)
{
    NumInputRecord input;
    // The input flag keeps its default here, so row 3228 says T(101) and heading 3229 follows it,
    // unlike in the previous test.
    input.m_InputOrder = 1;
    CNumInputReportWriter().Write(&input);
    EXPECT_TRUE(CallsAre(Before(Calls(), "PrintTextIdValue(3230"),
                         Joined({Frame(5203), {Row(1005, "NumInput", 0), TextRow(3228, 101, 0), Heading(3229)}})));
}

TEST_F(NumericWritersTest, InputDigitRowsOnlyForBaseZero)
{
    NumInputRecord input;
    input.m_InputFlag = 0;
    input.Flag3110() = 1;
    // With this flag off, row 5204 still prints "1" but row 5205 is left out.
    input.Row5205EnableFlag() = 0;
    input.Mode3230() = 2;
    // The second word is stored unsigned as 65534 and must print as the signed -2, giving "4, -2"
    // in row 3234.
    input.m_field2 = {4, static_cast<uint16_t>(-2)};
    CNumInputReportWriter().Write(&input);
    EXPECT_TRUE(CallsAre(Before(From(Calls(), Heading(3229)), Heading(3112)),
                         {Heading(3229), TextRow(3230, 29138, 1), Row(3234, "4, -2", 1),
                          TextRow(3134, 5401, 0), Heading(3108), TextRow(3051, 3056, 1), Row(3109, "5", 1),
                          TextRow(3110, 100, 1), Row(5204, "1", 1), TextRow(29136, 100, 1)}));

    input.NumberBase() = 2;
    Device().Clear();
    CNumInputReportWriter().Write(&input);
    EXPECT_EQ(From(Calls(), "PrintTextIdValue(3110"), CallList()) << "only base 0 prints the digit rows";
}

// The input's rows read the words the pages edit: the General page's keypad kind and option flags,
// the Format page's second-colour switch and extra flag.
TEST_F(NumericWritersTest, InputRowsShowTheWordsThePagesEdit)
{
    const struct
    {
        const char* name;
        uint32_t keypadKind;
        std::array<int32_t, 3> options; // the General page's flags A to C
        uint32_t secondColourOff;
        uint32_t extraFlag;
        CallList kindRows;   // from row 3230 to row 3134
        CallList optionRows; // from row 3170 to heading 3009
        CallList blockRows;  // from heading 3130 to row 3252, and that row
    } cases[] = {
        {"by number",
         0,
         {0, 1, 0},
         0,
         1,
         {TextRow(3230, 29139, 1), Row(1006, "3001", 1), Row(3234, "0, 0", 1)},
         {TextRow(3170, 3043, 1), TextRow(3235, 100, 0), TextRow(3236, 101, 0)},
         {Heading(3130), Row(3114, "", 1), Row(3115, "", 1), TextRow(3116, 3043, 1), TextRow(3252, 100, 0)}},
        {"no keypad, flag A set",
         1,
         {1, 0, 1},
         1,
         0,
         {TextRow(3230, 29140, 1)},
         {TextRow(3170, 3043, 1), TextRow(3117, 100, 0), TextRow(3236, 100, 0)},
         {Heading(3130), TextRow(3117, 3044, 0), Row(3115, "", 1), TextRow(3252, 101, 0)}},
    };
    for (const auto& c : cases)
    {
        // A new record for each case keeps the fields of the previous one from leaking in.
        NumInputRecord input;
        input.m_InputFlag = 0;
        input.m_KeypadKind = c.keypadKind;
        input.m_field13 = c.options;
        input.m_SecondColourOff = c.secondColourOff;
        input.ExtraFlag() = c.extraFlag;
        input.Flag3170() = 0;
        Device().Clear();
        CNumInputReportWriter().Write(&input);
        EXPECT_EQ(Before(From(Calls(), "PrintTextIdValue(3230"), "PrintTextIdValue(3134"), c.kindRows) << c.name;
        EXPECT_EQ(Before(From(Calls(), "PrintTextIdValue(3170"), Heading(3009)), c.optionRows) << c.name;
        CallList blockRows = Before(From(Calls(), Heading(3130)), "PrintTextIdValue(3252");
        const CallList flagRow = From(Calls(), "PrintTextIdValue(3252");
        // The slice above stops before row 3252, so that row is added here to be compared along
        // with the rest. If it was not printed, the list stays one short and the comparison
        // reports it, where front() on an empty list would be undefined.
        if (!flagRow.empty())
            blockRows.push_back(flagRow.front());
        EXPECT_EQ(blockRows, c.blockRows) << c.name;
    }
}
} // namespace
