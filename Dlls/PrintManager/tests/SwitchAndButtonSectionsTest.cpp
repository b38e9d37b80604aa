// The selector switch and word button sections over a font manager that names every panel font
// "Panel", in the face "Sans" with character set 238.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "CSelectorSwitchSection.h"
#include "CWordButtonSection.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "PartWriterFixture.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "SlotTable.h"

namespace
{
// Each message gets the answer 1, but only the two named ones write through lParam. The font name
// goes into a CString and the LOGFONT into a ScreenRecord, so a caller must pass the type that
// belongs to its message.
LRESULT AnswerFonts(UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_FONT_GET_NAME)
        *reinterpret_cast<CString*>(lParam) = "Panel";
    else if (message == WM_FONT_GET_LOGFONT)
    {
        // Zeroing the structure first leaves the face and the character set as its only set
        // fields, the two that the in-face row later shows as "Sans" and 238.
        LOGFONTA font = {};
        std::strcpy(font.lfFaceName, "Sans");
        font.lfCharSet = 238;
        PanelFontRequest::WriteLogFont(*reinterpret_cast<ScreenRecord*>(lParam), font);
    }
    return 1;
}

class SwitchAndButtonSectionsTest : public PartWriterFixture
{
protected:
    SwitchAndButtonSectionsTest() { PutDouble(SLOT_FONT_MANAGER, m_fonts); }

    RecordingWindow m_fonts{AnswerFonts};
};

// The mode has to be set before the loop, because GetPositionCount takes the number of positions
// from it: code 0 gives two copies of the position, code 3 gives three.
SelectorSwitchRecord MakeSelector(uint32_t code, uint32_t sizedFont)
{
    SelectorSwitchRecord selector;
    selector.m_PositionMode = code;
    selector.MessageTextFlag() = sizedFont;
    selector.NameText() = "Rotary";
    StateTextRecord position;
    position.m_Address = 4;
    position.m_Text = "Off";
    position.m_MessageNumber = 12;
    // Emptying the array first makes its length exactly GetPositionCount, whatever a new record
    // holds.
    selector.m_Positions.SetSize(0);
    for (int i = 0; i < selector.GetPositionCount(); ++i)
        selector.m_Positions.Add(position);
    return selector;
}

int Count(const CallList& calls, const std::string& call)
{
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

TEST_F(SwitchAndButtonSectionsTest, SelectorSwitchPrintsOnePositionBlockPerPosition)
{
    const struct
    {
        uint32_t code;
        int positions;
        // For codes 0, 2, 3 and 6 the text is 4804 plus the code. Code 7 shares text 4804 with
        // code 0 and still has three positions, so the count can't be told from the text.
        int codeText;
    } cases[] = {{0, 2, 4804}, {2, 2, 4806}, {3, 3, 4807}, {6, 3, 4810}, {7, 3, 4804}};
    for (const auto& c : cases)
    {
        SelectorSwitchRecord selector = MakeSelector(c.code, 0);
        Device().Clear();
        CSelectorSwitchSection().Write(&selector);
        // Each position holds address 4, so the number of "A4" rows is the number of position
        // blocks printed.
        EXPECT_EQ(Count(Calls(), Row(4811, "A4", 1)), c.positions) << "code " << c.code;
        EXPECT_EQ(Count(Calls(), Heading(4816)), c.positions == 3 ? 1 : 0) << "code " << c.code;
        EXPECT_EQ(Calls()[3], Row(1005, "Rotary", 0)) << "code " << c.code;
        EXPECT_EQ(Calls()[4], TextRow(4803, c.codeText, 0)) << "code " << c.code;
    }
}

TEST_F(SwitchAndButtonSectionsTest, SelectorSwitchLabelsShowTheFaceOrTheSize)
{
    SelectorSwitchRecord selector = MakeSelector(0, 0);
    selector.m_SelectionByte = 4; // no direction text
    CSelectorSwitchSection().Write(&selector);
    EXPECT_EQ(Count(Calls(), Row(3244, "", 0)), 1);
    const CallList position = From(Calls(), Heading(4814));
    ASSERT_GE(position.size(), 4u);
    EXPECT_EQ(position[2], R"(PrintTextIdValueInFace(4813,"Off","Sans",1,238))");
    EXPECT_EQ(Count(Calls(), Row(3021, "Panel", 0)), 1);

    // With the flag set, the third call of the position block becomes row 3222 with message number
    // 12 instead of the text in its face, and the font name row goes.
    selector.MessageTextFlag() = 1;
    Device().Clear();
    CSelectorSwitchSection().Write(&selector);
    EXPECT_EQ(From(Calls(), Heading(4814))[2], Row(3222, "12", 1));
    EXPECT_EQ(Count(Calls(), Row(3021, "Panel", 0)), 0);
}

TEST_F(SwitchAndButtonSectionsTest, SelectorSwitchMissingAPositionPrintsItsHeadingOnly)
{
    SelectorSwitchRecord selector = MakeSelector(0, 0); // two positions kept
    selector.m_PositionMode = 3;                        // but three asked for
    CSelectorSwitchSection().Write(&selector);
    const CallList third = From(Calls(), Heading(4816));
    ASSERT_GE(third.size(), 2u);
    // The heading of the next part follows at once, so the absent third position adds no rows and
    // the table is still closed.
    EXPECT_EQ(third[1], Heading(3009));
    EXPECT_EQ(Calls().back(), "EndTable()");
}

// The first value has a fraction on purpose: 255.9 must print as "255" or "FF", cut off and not
// rounded to 256. The second, 16.0, prints as "10" in base 16.
WordButtonRecord MakeWordButton(int32_t op)
{
    WordButtonRecord button;
    button.OperationCode() = op;
    button.DataType() = 0;
    button.SetFirstValue(255.9);
    button.SetSecondValue(16.0);
    button.OperandAddress() = 5;     // the source edit's word: row 3089
    button.DestinationAddress() = 7; // the word written: row 3004
    button.CommonAddressMode() = 1; // position rows only
    return button;
}

TEST_F(SwitchAndButtonSectionsTest, WordButtonHeadRowsDifferFromTheWordCommand)
{
    const struct
    {
        const char* name;
        int32_t op;
        uint32_t hexadecimal;
        CallList rows; // from row 3051 to row 3004
    } cases[] = {
        {"op 0 moves a fixed value", 0, 0, {TextRow(3087, 3088, 0), TextRow(4203, 101, 1), Row(3088, "255", 1)}},
        {"op 3 prints two values", 3, 1, {Row(274, "FF", 1), Row(275, "10", 1)}},
        {"op 1 decimal says no",
         1,
         0,
         {Row(3089, "A5", 0), TextRow(3090, 3088, 0), TextRow(4203, 101, 1), Row(3088, "255", 1)}},
        {"op 1 hexadecimal says yes",
         1,
         1,
         {Row(3089, "A5", 0), TextRow(3090, 3088, 0), TextRow(4203, 100, 1), Row(3088, "FF", 1)}},
    };
    for (const auto& c : cases)
    {
        WordButtonRecord button = MakeWordButton(c.op);
        button.HexadecimalFlag() = c.hexadecimal;
        Device().Clear();
        CWordButtonSection().Write(&button);
        // The slice starts at row 3051 and stops before row 3004, so it holds just the rows that
        // vary with the operation and the number base.
        const CallList head = Before(From(Calls(), "PrintTextIdValue(3051,"), "PrintTextIdValue(3004,");
        EXPECT_TRUE(CallsAre(head, Joined({{TextRow(3051, 3056, 0)}, c.rows}))) << c.name;
        EXPECT_EQ(Calls()[0], Heading(4202)) << c.name;
        EXPECT_EQ(From(Calls(), "PrintTextIdValue(3004,")[0], Row(3004, "A7", 0)) << c.name << ": the word written";
        EXPECT_EQ(From(Calls(), "PrintTextIdValue(3004,")[1], TextRow(3005, 3008, 0)) << c.name;
        EXPECT_EQ(Calls().back(), "EndTable()") << c.name;
    }
}

TEST_F(SwitchAndButtonSectionsTest, WordButtonOfKind1GoesStraightToThePositionRows)
{
    WordButtonRecord button = MakeWordButton(2);
    CWordButtonSection().Write(&button);
    const CallList design = From(Calls(), Heading(3009));
    ASSERT_GE(design.size(), 2u);
    // The 22 characters compared are the whole call prefix up to the comma, so the row number is
    // checked and its value is left open.
    EXPECT_EQ(design[1].compare(0, 22, "PrintTextIdValue(3195,"), 0) << design[1];
    EXPECT_EQ(Count(Calls(), Heading(3014)), 0);
}
} // namespace
