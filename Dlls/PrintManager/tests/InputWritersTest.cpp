// The input writers: the character input's rows with and without input, its input kinds and blocks.
#include <gtest/gtest.h>

#include <array>

#include "CChrInputReportWriter.h"
#include "PartWriterFixture.h"
#include "Records/ScreenObjects/ChrInputRecord.h"

namespace
{
class InputWritersTest : public PartWriterFixture
{
};

TEST_F(InputWritersTest, ChrInputWithoutInputLeavesOutTheInputRows)
{
    ChrInputRecord input;
    input.NameText() = "Code";
    input.m_InputFlag = 1;
    input.m_InputOrder = 5;
    CChrInputReportWriter().Write(&input);
    EXPECT_TRUE(CallsAre(Before(Calls(), Heading(3009)), Joined({Frame(5601),
                                                                 {Row(1005, "Code", 0), TextRow(3228, 100, 0),
                                                                  Heading(3171), Row(5604, "20", 1)}})));
    EXPECT_EQ(From(Calls(), Heading(3049)), CallList()) << "no condition rows";
    EXPECT_EQ(Calls().back(), "EndTable()");
}

TEST_F(InputWritersTest, ChrInputFirstInTheInputOrderPrintsItsInputRows)
{
    ChrInputRecord input;
    input.NameText() = "Code";
    input.m_InputOrder = 1;
    CChrInputReportWriter().Write(&input);
    EXPECT_TRUE(CallsAre(Before(Calls(), "PrintTextIdValue(3230"),
                         Joined({Frame(5601), {Row(1005, "Code", 0), TextRow(3228, 101, 0), Heading(3229)}})));
}

// The keypad row names the corner the keypad opens at, for every kind with a keypad; the word of a
// standard position, which no screen file keeps, does not change it.
TEST_F(InputWritersTest, ChrInputKindsChooseTheirRows)
{
    const std::string corner = "3" + TextOf(3164) + "-4";
    const struct
    {
        const char* name;
        uint32_t kind;
        uint32_t atStandardPosition;
        uint32_t blockMode;
        CallList kindRows;   // after row 3230
        CallList optionRows; // after row 3172
    } cases[] = {
        {"kind 0",
         0,
         0,
         0,
         {Row(1006, "1000", 1), Row(3234, corner, 1)},
         {TextRow(3235, 101, 0), TextRow(3236, 101, 0)}},
        {"kind 0, the standard-position word left at 1",
         0,
         1,
         0,
         {Row(1006, "1000", 1), Row(3234, corner, 1)},
         {TextRow(3235, 101, 0), TextRow(3236, 101, 0)}},
        {"kind 1", 1, 0, 0, {}, {TextRow(3117, 101, 0), TextRow(3235, 101, 0), TextRow(3236, 101, 0)}},
        {"kind 1 in block mode", 1, 0, 1, {}, {TextRow(3117, 100, 0), TextRow(3236, 101, 0)}},
        {"kind 2", 2, 1, 0, {Row(3234, corner, 1)}, {TextRow(3235, 101, 0), TextRow(3236, 101, 0)}},
    };
    for (const auto& c : cases)
    {
        ChrInputRecord input;
        input.m_InputFlag = 0;
        input.InputKind() = c.kind;
        input.m_KeypadAtStandardPosition = c.atStandardPosition;
        input.BlockMode() = static_cast<int32_t>(c.blockMode);
        input.m_KeypadPositionX = 3;
        input.m_KeypadPositionY = static_cast<uint16_t>(-4);
        input.OperationAddressFlag() = 2;
        Device().Clear();
        CChrInputReportWriter().Write(&input);
        const int kindText = c.kind == 0 ? 29139 : c.kind == 1 ? 29140 : 29138;
        EXPECT_TRUE(CallsAre(Before(From(Calls(), "PrintTextIdValue(3230"), Heading(3171)),
                             Joined({{TextRow(3230, kindText, 1)}, c.kindRows})))
            << c.name;
        EXPECT_TRUE(CallsAre(Before(From(Calls(), Heading(3112)), Heading(3009)),
                             Joined({{Heading(3112), TextRow(3004, 3167, 1)}, c.optionRows})))
            << c.name;
        EXPECT_EQ(From(Calls(), "PrintTextIdValue(65"), CallList()) << c.name << ": the corner is row 3234's";
    }
}

TEST_F(InputWritersTest, ChrInputBlockRowsFollowTheBlockMode)
{
    const struct
    {
        uint32_t blockMode;
        uint32_t blockFlag;
        CallList rows;
    } cases[] = {
        {0, 0, {Row(3114, "", 1), Row(3115, "", 1), TextRow(3116, 3043, 1)}},
        {0, 3, {Row(3114, "", 1), TextRow(3116, 3044, 1)}},
        {1, 0, {TextRow(3117, 3044, 0), Row(3115, "", 1)}},
        {2, 0, {}},
    };
    for (const auto& c : cases)
    {
        ChrInputRecord input;
        input.BlockMode() = static_cast<int32_t>(c.blockMode);
        input.BlockFlag() = c.blockFlag;
        Device().Clear();
        CChrInputReportWriter().Write(&input);
        EXPECT_TRUE(CallsAre(Before(From(Calls(), Heading(3130)), "PrintTextIdValue(3246"),
                             Joined({{Heading(3130)}, c.rows})))
            << c.blockMode << " " << c.blockFlag;
    }
}

// The report reads the words the pages edit: the General page's keypad kind, option flags and
// standard-position check, the Format page's second-colour switch, extra flag and own address.
TEST_F(InputWritersTest, ChrInputRowsShowTheWordsThePagesEdit)
{
    const struct
    {
        const char* name;
        uint32_t keypadKind;
        std::array<int32_t, 3> options; // the General page's flags A to C
        uint32_t atStandardPosition;
        uint32_t ownAddressUsed;
        uint32_t extraFlag;
        uint32_t secondColourOff;
        CallList kindRows;   // from row 3230 to heading 3171
        CallList optionRows; // after row 3004
        CallList blockRows;  // from heading 3130 on, to row 3246
        CallList ownRows;    // rows 3246, 3253 and 3128
    } cases[] = {
        {"by number, own address",
         0,
         {0, 1, 0},
         1,
         1,
         1,
         0,
         {TextRow(3230, 29139, 1), Row(1006, "1000", 1), Row(3234, "0" + TextOf(3164) + "0", 1)},
         {TextRow(3172, 3043, 1), TextRow(3235, 100, 0), TextRow(3236, 101, 0)},
         {Heading(3130), Row(3114, "", 1), Row(3115, "", 1), TextRow(3116, 3043, 1)},
         {TextRow(3246, 100, 0), TextRow(3253, 100, 0), Row(3128, "A9", 0)}},
        {"no keypad, flag A set",
         1,
         {1, 0, 1},
         0,
         0,
         0,
         1,
         {TextRow(3230, 29140, 1)},
         {TextRow(3172, 3043, 1), TextRow(3117, 100, 0), TextRow(3236, 100, 0)},
         {Heading(3130), TextRow(3117, 3044, 0), Row(3115, "", 1)},
         {TextRow(3246, 101, 0), TextRow(3253, 101, 0)}},
    };
    for (const auto& c : cases)
    {
        ChrInputRecord input;
        input.m_KeypadKind = c.keypadKind;
        input.m_field13 = c.options;
        input.m_KeypadAtStandardPosition = c.atStandardPosition;
        input.OwnAddressUsed() = c.ownAddressUsed;
        input.OwnAddressHandle() = 9;
        input.ExtraFlag() = c.extraFlag;
        input.m_SecondColourOff = c.secondColourOff;
        input.m_CommonAddressFlag = 0;
        Device().Clear();
        CChrInputReportWriter().Write(&input);
        EXPECT_EQ(Before(From(Calls(), "PrintTextIdValue(3230"), Heading(3171)), c.kindRows) << c.name;
        EXPECT_EQ(Before(From(Calls(), "PrintTextIdValue(3172"), Heading(3009)), c.optionRows) << c.name;
        EXPECT_EQ(Before(From(Calls(), Heading(3130)), "PrintTextIdValue(3246"), c.blockRows) << c.name;
        EXPECT_EQ(Before(From(Calls(), "PrintTextIdValue(3246"), Heading(3049)), c.ownRows) << c.name;
    }
}
} // namespace
