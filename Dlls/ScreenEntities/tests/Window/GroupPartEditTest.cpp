// The group edit record of several parts: what Merge marks as mixed, by the markers of each field
// group, and what Apply gives each part by the unchanged-values rule.
#include <gtest/gtest.h>

#include <cstring>

#include "Window/GroupPartEdit.h"
#include "Window/KindDefaultField.h"
#include "PartBases/PartFields.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/WordButtonRecord.h"

namespace GroupPartEditTests
{
using F = KindDefaultField;

// Two parts' records merged into a group edit record, the first one's values as its start.
template <class Record> Record Merged(const Record& first, const Record& second)
{
    Record edit(first);
    // Begin must come before Merge: it turns the copy of the first part into an edit record, into
    // which each further part is then folded. Neither part is changed.
    GroupPartEdit::Begin(edit);
    GroupPartEdit::Merge(edit, second);
    return edit;
}

BitButtonRecord Button(int32_t source = 0)
{
    BitButtonRecord record;
    record.m_AppearanceMode = source;
    // The rectangle is 50 wide and 30 high; the test of the mixed rectangle counts on these sizes.
    record.m_StartPoint = CPoint(10, 20);
    record.m_EndPoint = CPoint(60, 50);
    return record;
}

int64_t Field(const DataRecord& record, F field)
{
    // The result is 64 bits wide, so an unsigned word of all ones can arrive as 4294967295. The
    // tests therefore cast to int32_t where they expect -1 from such a word.
    return KindFieldOf(record, field);
}

// An edit record that leaves everything as each part has it.
LampRecord UnchangedLampEdit()
{
    LampRecord edit;
    // The edit record starts from a default lamp and is then folded with a second one made to
    // differ from it, so that the fields end up holding their markers for mixed values.
    GroupPartEdit::Begin(edit);
    LampRecord other;
    other.m_StartPoint = CPoint(1, 1);
    other.m_EndPoint = CPoint(3, 3);
    other.m_AppearanceMode = 5;
    // 77 is used throughout as a value that the default lamp is expected not to have; a field in
    // which both lamps agreed would keep its value and then be applied to the parts.
    for (F field : {F::DesignA, F::DesignB, F::OffColour, F::OnColour})
        WriteKindField(other, field, 77);
    // Only words 1 to 6 are set here. Design word 12 is folded bit by bit with AND and has no
    // marker of its own.
    for (int number = 1; number <= 6; ++number)
        WriteKindField(other, DesignWord(number), 77);
    for (int number = 1; number <= 5; ++number)
        WriteKindField(other, PartsWord(number), 77);
    for (F field : {F::VerticalAlignment, F::HorizontalAlignment, F::PartsOption1, F::PartsOption2})
        WriteKindField(other, field, 77);
    WriteKindField(other, F::PartsStyleByte, 77);
    other.FirstStateLabel() = "x";
    other.SecondStateLabel() = "y";
    // The struct points into the record it was made from, so writing through it changes other
    // itself, before the merge reads it.
    PartStateTexts states = PartStateTexts::Of(other);
    *states.offMessage = 5;
    *states.onMessage = 6;
    PartFields::ListOption(other) = 1;
    other.PartsRecord::m_TextSource = 9;
    GroupPartEdit::Merge(edit, other);
    return edit;
}

TEST(GroupPartEditTest, DifferingDesignWordsAreMixedAndAMixedSourceMixesAllSix)
{
    BitButtonRecord first = Button(0);
    BitButtonRecord second = Button(0);
    // One word differs while both sources stay 0, so the marker has to appear in word 2 alone and
    // its neighbours must keep the first part's values.
    WriteKindField(second, DesignWord(2), 5);
    BitButtonRecord edit = Merged(first, second);
    EXPECT_EQ(-1, static_cast<int32_t>(Field(edit, DesignWord(2))));
    EXPECT_EQ(Field(first, DesignWord(1)), Field(edit, DesignWord(1)));
    EXPECT_EQ(Field(first, DesignWord(3)), Field(edit, DesignWord(3)));
    EXPECT_EQ(0, Field(edit, F::DesignSource));

    // Here the sources are 0 and 1. The six words are then marked even where both parts hold the
    // same value, which a comparison word by word would not do.
    BitButtonRecord pictures = Button(1);
    BitButtonRecord mixed = Merged(first, pictures);
    EXPECT_EQ(-1, Field(mixed, F::DesignSource));
    for (int number = 1; number <= 6; ++number)
        EXPECT_EQ(-1, static_cast<int32_t>(Field(mixed, DesignWord(number)))) << "design word " << number;
}

TEST(GroupPartEditTest, DesignNumbersColoursAndMessageNumbersAreMixedAsZeroTextsAsEmpty)
{
    BitButtonRecord first = Button();
    BitButtonRecord second = Button();
    // For design numbers, colours and message numbers the marker is 0, not -1: 3 against 4 gives
    // 0. An edit record can therefore not ask for the value 0 in these fields.
    WriteKindField(first, F::DesignA, 3);
    WriteKindField(second, F::DesignA, 4);
    WriteKindField(second, F::OnColour, 0x00FF00);
    // Each struct refers to its own record's texts and numbers, so the assignments below fill
    // first and second directly.
    PartStateTexts firstStates = PartStateTexts::Of(first);
    PartStateTexts secondStates = PartStateTexts::Of(second);
    *firstStates.offMessage = *secondStates.offMessage = 12;
    *firstStates.onMessage = 13;
    *secondStates.onMessage = 14;
    *firstStates.offText = *secondStates.offText = "OFF";
    *firstStates.onText = "ON";
    *secondStates.onText = "on";
    BitButtonRecord edit = Merged(first, second);
    PartStateTexts states = PartStateTexts::Of(edit);
    EXPECT_EQ(0, Field(edit, F::DesignA));
    EXPECT_EQ(0, Field(edit, F::OnColour));
    EXPECT_EQ(Field(first, F::OffColour), Field(edit, F::OffColour));
    EXPECT_EQ(12, *states.offMessage);
    EXPECT_EQ(0, *states.onMessage);
    // "OFF" is equal in both and stays, while "ON" against "on" gives the empty text: the
    // comparison heeds upper and lower case.
    EXPECT_STREQ("OFF", *states.offText);
    EXPECT_STREQ("", *states.onText);
}

TEST(GroupPartEditTest, WordsMixedAsMinusOneAndTheRectangleAsLeftTopWidthHeight)
{
    BitButtonRecord first = Button();
    BitButtonRecord second = Button();
    // Against the first button at (10, 20) to (60, 50), the left edge 10 and the height 30 agree,
    // while the top is 25 and the width 60 instead of 20 and 50.
    second.m_StartPoint = CPoint(10, 25);
    second.m_EndPoint = CPoint(70, 55);
    WriteKindField(second, PartsWord(4), 3);
    WriteKindField(second, F::HorizontalAlignment, 2);
    PartFields::ListOption(second) = 1;
    second.PartsRecord::m_TextSource = 1; // the text-source word
    *GroupPartEdit::FurtherButtonWord(second) = 1;
    BitButtonRecord edit = Merged(first, second);
    EXPECT_EQ(CPoint(10, -1), CPoint(edit.m_StartPoint)) << "left kept, top mixed";
    // In an edit record the end point holds width and height, no longer the right and bottom
    // edges. Kept as edges, the equal heights would show up as 50 against 55 and be mixed.
    EXPECT_EQ(CPoint(-1, 30), CPoint(edit.m_EndPoint)) << "width mixed, height kept";
    EXPECT_EQ(-1, static_cast<int32_t>(Field(edit, PartsWord(4))));
    EXPECT_EQ(Field(first, PartsWord(3)), Field(edit, PartsWord(3)));
    EXPECT_EQ(-1, static_cast<int32_t>(Field(edit, F::HorizontalAlignment)));
    // In unsigned 32-bit fields the marker -1 reads as 0xFFFFFFFF.
    EXPECT_EQ(0xFFFFFFFFu, PartFields::ListOption(edit));
    EXPECT_EQ(0xFFFFFFFFu, edit.PartsRecord::m_TextSource);
    EXPECT_EQ(0xFFFFFFFFu, *GroupPartEdit::FurtherButtonWord(edit));
}

// The button's three option words are the separate off-text flag and then the off-state and the
// on-state message numbers, as the stored files and the printed report place them.
TEST(GroupPartEditTest, TheButtonsMessageNumbersFollowItsSeparateOffTextFlag)
{
    BitButtonRecord button = Button(1);
    // Three different values, so that an accessor reading a neighbouring word shows up at once.
    button.LabelOptionFlag() = 1;
    button.FirstStateMessageNumber() = 7;
    button.SecondStateMessageNumber() = 8;
    const PartStateTexts states = PartStateTexts::Of(button);
    EXPECT_EQ(7, *states.offMessage);
    EXPECT_EQ(8, *states.onMessage);
    EXPECT_EQ(1u, *GroupPartEdit::FurtherButtonWord(button));
}

TEST(GroupPartEditTest, DesignWord12AndTheOwnFontFlagAreFoldedByAndAndFontsPartByPart)
{
    BitButtonRecord first = Button();
    BitButtonRecord second = Button();
    // Binary 110 and 011 share only the middle bit, so the fold must leave 2; neither a marker nor
    // one part's own value would pass.
    WriteKindField(first, DesignWord(12), 0x6);
    WriteKindField(second, DesignWord(12), 0x3);
    // The fold of the fonts needs this flag in both records; the last part of the test takes it
    // away from one of them.
    PartFields::WindowsFontFlag(first) = PartFields::WindowsFontFlag(second) = 1;
    std::strcpy(first.m_Font.m_LogFont.lfFaceName, "Courier");
    std::strcpy(second.m_Font.m_LogFont.lfFaceName, "Times");
    first.m_Font.m_StyleName = second.m_Font.m_StyleName = "Bold";
    first.m_Font.m_CharacterSpacing = 4;
    second.m_Font.m_CharacterSpacing = 6;
    first.m_Font.m_LineSpacing = second.m_Font.m_LineSpacing = 3;
    first.m_SecondFont.m_field3 = 1;
    second.m_SecondFont.m_field3 = 2;
    BitButtonRecord edit = Merged(first, second);
    // Mixed font fields fall back to those of a default font record, so the expected values are
    // read from one rather than written down here.
    const FontRecord standard;
    EXPECT_EQ(0x2, Field(edit, DesignWord(12)));
    EXPECT_EQ(1u, PartFields::WindowsFontFlag(edit));
    EXPECT_STREQ(standard.m_LogFont.lfFaceName, edit.m_Font.m_LogFont.lfFaceName)
        << "the logical font as a whole";
    EXPECT_STREQ("Bold", edit.m_Font.m_StyleName) << "equal parts stay";
    // Spacing 4 against 6 is mixed and becomes the default, while the equal line spacing of 3
    // stays: the font's parts are judged one at a time.
    EXPECT_EQ(standard.m_CharacterSpacing, edit.m_Font.m_CharacterSpacing);
    EXPECT_EQ(3, edit.m_Font.m_LineSpacing);
    EXPECT_EQ(standard.m_field3, edit.m_SecondFont.m_field3) << "the style byte";

    // Without a font of their own in every part the fonts are not merged.
    PartFields::WindowsFontFlag(second) = 0;
    // The flags 1 and 0 fold to 0, and the edit record keeps the first button's Courier although
    // the second one has Times.
    BitButtonRecord plainFonts = Merged(first, second);
    EXPECT_EQ(0u, PartFields::WindowsFontFlag(plainFonts));
    EXPECT_STREQ("Courier", plainFonts.m_Font.m_LogFont.lfFaceName);
}

TEST(GroupPartEditTest, APlainlyDrawnPartSetsThePlainPartWord)
{
    struct Case
    {
        int32_t first;
        int32_t second;
        // Source 2 in either part is enough for a 1, whichever of them comes first; the pair 0 and
        // 0 shows that the word is otherwise 0.
        uint32_t plain;
    } cases[] = {{0, 0, 0}, {2, 0, 1}, {0, 2, 1}, {2, 2, 1}};
    for (const Case& c : cases)
    {
        BitButtonRecord edit = Merged(Button(c.first), Button(c.second));
        EXPECT_EQ(c.plain, GroupPartEdit::PlainPartWord(edit)) << c.first << ", " << c.second;
    }
}

TEST(GroupPartEditTest, TheInputAndDisplayKindsMergeTheirSettingAndFormatWords)
{
    NumInputRecord first;
    NumInputRecord second;
    // Only the second input setting differs, so the first one must come through the merge
    // unchanged.
    WriteKindField(second, Numbered(F::InputSetting1, 2), 0x0000FF);
    // Naming the class before the member picks that class's field even where a derived record has
    // one of the same name.
    second.NumInputRecord::m_DigitCount = 7; // the digit count
    second.PartsRecord::m_LabelFlag = 1;    // the label flag after the size byte
    NumInputRecord edit = Merged(first, second);
    EXPECT_EQ(-1, static_cast<int32_t>(Field(edit, Numbered(F::InputSetting1, 2))));
    EXPECT_EQ(Field(first, F::InputSetting1), Field(edit, F::InputSetting1));
    // The digit count is a single byte, so its marker is 0xFF, the byte's own form of -1.
    EXPECT_EQ(0xFF, edit.NumInputRecord::m_DigitCount);
    EXPECT_EQ(first.NumInputRecord::m_DecimalCount, edit.NumInputRecord::m_DecimalCount) << "the decimal count stays";
    EXPECT_EQ(0xFFFFFFFFu, edit.PartsRecord::m_LabelFlag);

    NumDisplayRecord shown;
    NumDisplayRecord other;
    WriteKindField(other, F::DisplaySetting2, 1);
    NumDisplayRecord displayEdit = Merged(shown, other);
    EXPECT_EQ(-1, static_cast<int32_t>(Field(displayEdit, F::DisplaySetting2)));
    EXPECT_EQ(Field(shown, F::DisplaySetting1), Field(displayEdit, F::DisplaySetting1));

    MessageDisplayRecord message;
    message.m_FixedText = "text";
    MessageDisplayRecord otherMessage;
    otherMessage.m_FixedText = "other";
    // The merged record is a temporary that lives until the end of this statement, so its text can
    // still be compared here.
    EXPECT_STREQ("", Merged(message, otherMessage).m_FixedText);
}

TEST(GroupPartEditTest, AnUnchangedEditRecordWithOneColourGivesEachLampThatColourAlone)
{
    LampRecord edit = UnchangedLampEdit();
    EXPECT_EQ(CPoint(-1, -1), CPoint(edit.m_StartPoint));
    EXPECT_EQ(CPoint(-1, -1), CPoint(edit.m_EndPoint));
    // The one field the user is taken to have filled in; the rest still hold the markers that tell
    // Apply to leave a part's own value.
    WriteKindField(edit, DesignWord(1), 0x123456);
    LampRecord lamp;
    lamp.m_AppearanceMode = 0;
    lamp.m_StartPoint = CPoint(5, 6);
    lamp.m_EndPoint = CPoint(45, 36);
    lamp.FirstStateLabel() = "own";
    // A copy from before Apply is the measure for what must not change, so the test need not know
    // the lamp's defaults.
    LampRecord before(lamp);
    LampRecord defaults;
    GroupPartEdit::Apply(edit, lamp, &defaults);
    EXPECT_EQ(CPoint(5, 6), CPoint(lamp.m_StartPoint));
    EXPECT_EQ(CPoint(45, 36), CPoint(lamp.m_EndPoint));
    EXPECT_EQ(0x123456, Field(lamp, DesignWord(1)));
    EXPECT_EQ(0x123456, Field(defaults, DesignWord(1))) << "the design word taken goes into the kind default";
    // The list covers both kinds of marker, -1 for words such as the alignment and 0 for colours
    // and design numbers; none of them may be written into the lamp.
    for (F field : {DesignWord(2), PartsWord(3), F::HorizontalAlignment, F::PartsOption1, F::OffColour,
                    F::OnColour, F::PartsStyleByte, F::DesignSource, F::DesignA})
        EXPECT_EQ(Field(before, field), Field(lamp, field)) << static_cast<int>(field);
    EXPECT_STREQ("own", lamp.FirstStateLabel());
    EXPECT_EQ(*PartStateTexts::Of(before).onMessage, *PartStateTexts::Of(lamp).onMessage);
}

TEST(GroupPartEditTest, ALeftAloneMovesThePartAndKeepsItsSize)
{
    LampRecord edit = UnchangedLampEdit();
    // Top, width and height remain -1. The lamp's left edge goes from 30 to 10, a move of -20, so
    // its right edge has to go from 80 to 60 to keep the width of 50.
    edit.m_StartPoint.x = 10;
    LampRecord lamp;
    lamp.m_StartPoint = CPoint(30, 40);
    lamp.m_EndPoint = CPoint(80, 60);
    GroupPartEdit::Apply(edit, lamp);
    EXPECT_EQ(CPoint(10, 40), CPoint(lamp.m_StartPoint));
    EXPECT_EQ(CPoint(60, 60), CPoint(lamp.m_EndPoint));
}

TEST(GroupPartEditTest, TheSizeByteIsTakenOnlyFrom8To128)
{
    struct Case
    {
        // The range includes both ends: 8 and 128 are taken, while 7 and 200 fall outside and 0 is
        // refused as well. A refused value leaves the lamp's own 20.
        int64_t given;
        int64_t expected;
    } cases[] = {{7, 20}, {200, 20}, {0, 20}, {8, 8}, {128, 128}, {40, 40}};
    for (const Case& c : cases)
    {
        LampRecord edit = UnchangedLampEdit();
        WriteKindField(edit, F::PartsStyleByte, c.given);
        LampRecord lamp;
        WriteKindField(lamp, F::PartsStyleByte, 20);
        GroupPartEdit::Apply(edit, lamp);
        EXPECT_EQ(c.expected, Field(lamp, F::PartsStyleByte)) << c.given;
    }
}

TEST(GroupPartEditTest, TextsAndTheMessageNumberPairAreTakenWhenGiven)
{
    LampRecord edit = UnchangedLampEdit();
    LampRecord lamp;
    PartStateTexts own = PartStateTexts::Of(lamp);
    *own.offMessage = 1;
    *own.onMessage = 2;
    *own.offText = "off";
    *own.onText = "on";
    // Points into the edit record, so a later write through it changes what the second Apply
    // reads.
    PartStateTexts given = PartStateTexts::Of(edit);
    *given.offMessage = 8; // without an on message number the pair stays
    *given.onText = "ON";
    // The off number 8 is given but the on number is still 0, the marker, so the lamp keeps 1 and
    // 2. The texts are judged singly: the empty off text is passed over and "ON" is taken.
    GroupPartEdit::Apply(edit, lamp);
    EXPECT_EQ(1, *own.offMessage);
    EXPECT_EQ(2, *own.onMessage);
    EXPECT_STREQ("off", *own.offText);
    EXPECT_STREQ("ON", *own.onText);
    *given.onMessage = 9;
    // Now both numbers are non-zero, so the pair goes over as 8 and 9.
    GroupPartEdit::Apply(edit, lamp);
    EXPECT_EQ(8, *own.offMessage);
    EXPECT_EQ(9, *own.onMessage);
}

TEST(GroupPartEditTest, FontsFollowTheEditRecordsFontSwitch)
{
    struct Case
    {
        // Each row sets the font switch in the edit record and in the part, the further word, and
        // the marker of each font, then says which fonts move and what switch the part ends with.
        // The last two rows set both markers to show that they do not count without switch 1.
        const char* name;
        uint32_t editSwitch;
        uint32_t partSwitch;
        uint32_t further;
        int32_t offMarker;
        int32_t onMarker;
        bool offTaken;
        bool onTaken;
        uint32_t switchAfter;
    } cases[] = {
        {"switch 1 gives both fonts", 1, 0, 1, 0, 0, true, true, 1},
        {"own fonts without the further word take both", 1, 1, 0, 0, 0, true, true, 1},
        {"own fonts with the further word take the marked one", 1, 1, 1, 0, 1, false, true, 1},
        {"switch 0 clears the part's", 0, 1, 0, 1, 1, false, false, 0},
        {"switch 2 clears and ORs", 2, 1, 0, 1, 1, false, false, 2},
    };
    for (const Case& c : cases)
    {
        LampRecord edit = UnchangedLampEdit();
        // Switch 2 on a part that has 1 must end as 2: the old bit is cleared before the OR, which
        // would otherwise leave 3.
        PartFields::WindowsFontFlag(edit) = c.editSwitch;
        *GroupPartEdit::FurtherButtonWord(edit) = c.further;
        // Four different face names, so that an on font landing in the off font's place is
        // noticed.
        std::strcpy(edit.m_Font.m_LogFont.lfFaceName, "EditOff");
        std::strcpy(edit.m_SecondFont.m_LogFont.lfFaceName, "EditOn");
        edit.m_Font.m_RegisterPending = c.offMarker;
        edit.m_SecondFont.m_RegisterPending = c.onMarker;
        LampRecord lamp;
        PartFields::WindowsFontFlag(lamp) = c.partSwitch;
        std::strcpy(lamp.m_Font.m_LogFont.lfFaceName, "OwnOff");
        std::strcpy(lamp.m_SecondFont.m_LogFont.lfFaceName, "OwnOn");
        GroupPartEdit::Apply(edit, lamp);
        EXPECT_STREQ(c.offTaken ? "EditOff" : "OwnOff", lamp.m_Font.m_LogFont.lfFaceName) << c.name;
        EXPECT_STREQ(c.onTaken ? "EditOn" : "OwnOn", lamp.m_SecondFont.m_LogFont.lfFaceName) << c.name;
        // The row with only the on font marked is the telling one: its marker is 1 in the edit
        // record and must arrive as 0 in the lamp.
        if (c.onTaken)
        {
            EXPECT_EQ(0, lamp.m_SecondFont.m_RegisterPending) << "a font taken clears its marker; " << c.name;
        }
        EXPECT_EQ(c.switchAfter, PartFields::WindowsFontFlag(lamp)) << c.name;
    }
}

TEST(GroupPartEditTest, ButtonsTakeTheirListOptionAndOrInDesignWord12)
{
    BitButtonRecord first = Button();
    BitButtonRecord edit(first);
    GroupPartEdit::Begin(edit);
    WriteKindField(edit, DesignWord(12), 0x4);
    PartFields::ListOption(edit) = 1;
    BitButtonRecord button = Button();
    WriteKindField(button, DesignWord(12), 0x1);
    GroupPartEdit::Apply(edit, button);
    // Apply joins the word by OR, 1 with 4 giving 5, where Merge folds it by AND. A bit the parts
    // do not share is thus kept in the part that has it.
    EXPECT_EQ(0x5, Field(button, DesignWord(12)));
    EXPECT_EQ(1u, PartFields::ListOption(button));
    PartFields::ListOption(edit) = 0xFFFFFFFFu;
    // The button already holds 1 from the first Apply, so this run shows that the marker does not
    // overwrite it.
    GroupPartEdit::Apply(edit, button);
    EXPECT_EQ(1u, PartFields::ListOption(button)) << "a mixed option stays each button's own";
}

TEST(GroupPartEditTest, InputsTakeTheirSettingAndFormatWordsUnlessMixed)
{
    NumInputRecord first;
    NumInputRecord second;
    second.NumInputRecord::m_DigitCount = 7;
    NumInputRecord edit = Merged(first, second);
    WriteKindField(edit, F::InputSetting1, 2);
    edit.NumInputRecord::m_DecimalCount = 3; // the decimal count
    NumInputRecord input;
    // The merge left 0xFF in the edit record's digit count. Copying it blindly would show as 255
    // here, and taking the second input's value as 7.
    input.NumInputRecord::m_DigitCount = 9;
    GroupPartEdit::Apply(edit, input);
    EXPECT_EQ(2, Field(input, F::InputSetting1));
    EXPECT_EQ(3, input.NumInputRecord::m_DecimalCount);
    EXPECT_EQ(9, input.NumInputRecord::m_DigitCount) << "a mixed digit count stays";
}

TEST(GroupPartEditTest, AKeypadsKeysTakeFontsMessagesAndListNumbersByTheKeypadsRule)
{
    KeyButtonRecord first;
    KeyButtonRecord edit(first);
    GroupPartEdit::Begin(edit);
    // Below the lower bound of 8, so the key has to keep its 20.
    WriteKindField(edit, F::PartsStyleByte, 7);
    PartFields::WindowsFontFlag(edit) = 1;
    std::strcpy(edit.m_Font.m_LogFont.lfFaceName, "EditOff");
    std::strcpy(edit.m_SecondFont.m_LogFont.lfFaceName, "EditOn");
    PartStateTexts given = PartStateTexts::Of(edit);
    *given.offMessage = 8;
    PartFields::ListOption(edit) = 1;
    PartFields::ListNumber1(edit) = 4;
    // Marks the second list number as mixed, next to a first one that is given as 4.
    PartFields::ListNumber2(edit) = -1;

    KeyButtonRecord key;
    WriteKindField(key, F::PartsStyleByte, 20);
    PartFields::ListNumber2(key) = 6;
    BitButtonRecord buttonDefault;
    WriteKindField(edit, DesignWord(2), 0x42);
    GroupPartEdit::ApplyKeypad(edit, key, &buttonDefault);
    EXPECT_EQ(20, Field(key, F::PartsStyleByte)) << "a style byte of 7 is not taken";
    // The key's font switch is 0 at the start, so both its fonts come from the edit record's
    // second font; "EditOff" is not used at all.
    EXPECT_STREQ("EditOn", key.m_Font.m_LogFont.lfFaceName) << "a key without own fonts takes the on font twice";
    EXPECT_STREQ("EditOn", key.m_SecondFont.m_LogFont.lfFaceName);
    EXPECT_EQ(1u, PartFields::WindowsFontFlag(key));
    // Only the off number was given. Apply would keep the old pair in this case; the keypad's rule
    // takes the number by itself.
    EXPECT_EQ(8, *PartStateTexts::Of(key).offMessage) << "each message number given is taken";
    EXPECT_EQ(1u, PartFields::ListOption(key));
    EXPECT_EQ(4, PartFields::ListNumber1(key));
    EXPECT_EQ(6, PartFields::ListNumber2(key)) << "a mixed list number stays";
    EXPECT_EQ(0x42, Field(buttonDefault, DesignWord(2))) << "the design words go into the buttons' default";

    // A key with fonts of its own, under the further word, takes only the marked font of its state.
    KeyButtonRecord ownFonts;
    // With its switch already 1 the key falls under the rule of the marked fonts, once the further
    // word is set too.
    PartFields::WindowsFontFlag(ownFonts) = 1;
    std::strcpy(ownFonts.m_Font.m_LogFont.lfFaceName, "OwnOff");
    *GroupPartEdit::FurtherButtonWord(edit) = 1;
    // Only the off font is marked, so "EditOff" replaces "OwnOff" and the on font must not be
    // taken over.
    edit.m_Font.m_RegisterPending = 1;
    GroupPartEdit::ApplyKeypad(edit, ownFonts);
    EXPECT_STREQ("EditOff", ownFonts.m_Font.m_LogFont.lfFaceName);
    EXPECT_EQ(0, ownFonts.m_Font.m_RegisterPending);
    EXPECT_STRNE("EditOn", ownFonts.m_SecondFont.m_LogFont.lfFaceName);
}

// The words the group pages edit beyond the named fields: the options page's (buttons and lamp), the
// display page's (message kinds) and the format pages' (inputs, numeric display) fold to -1 in their
// own width where the parts differ and are taken where the sheet leaves them otherwise.
TEST(GroupPartEditTest, ThePagesWordsAreFoldedAndTakenLikeTheNamedFields)
{
    BitButtonRecord first = Button();
    BitButtonRecord second = Button();
    // The first list number differs and the second agrees at 7, so one merge shows a marker and a
    // kept value side by side.
    PartFields::ListNumber1(first) = 3;
    PartFields::ListNumber1(second) = 4;
    PartFields::ListNumber2(first) = PartFields::ListNumber2(second) = 7;
    first.m_NumberEnabled = second.m_NumberEnabled = 1;
    first.m_Number = 10;
    second.m_Number = 20;
    BitButtonRecord edit = Merged(first, second);
    EXPECT_EQ(-1, PartFields::ListNumber1(edit));
    EXPECT_EQ(7, PartFields::ListNumber2(edit));
    // The field is unsigned and 16 bits wide, so a comparison with -1 as an int would fail; its
    // marker is 65535.
    EXPECT_EQ(0xFFFF, edit.m_Number) << "a 16-bit word's own -1";
    EXPECT_EQ(1u, edit.m_NumberEnabled);
    PartFields::ListNumber2(edit) = 9; // the group chosen on the options page
    // Applied to one of the merged parts itself: the mixed fields have to fall back to its own 4
    // and 20, not to the first button's 3 and 10.
    GroupPartEdit::Apply(edit, second);
    EXPECT_EQ(4, PartFields::ListNumber1(second)) << "a mixed list number stays";
    EXPECT_EQ(9, PartFields::ListNumber2(second)) << "a chosen one is taken";
    EXPECT_EQ(20, second.m_Number);

    MessageDisplayRecord message;
    MessageDisplayRecord otherMessage;
    otherMessage.m_MessageOptionValue = 5;
    otherMessage.m_PlacementOption = 1;
    MessageDisplayRecord messageEdit = Merged(message, otherMessage);
    // A byte and a 32-bit word stand next to each other here, each with all of its own bits set as
    // the marker.
    EXPECT_EQ(0xFF, messageEdit.m_MessageOptionValue);
    EXPECT_EQ(0xFFFFFFFFu, messageEdit.m_PlacementOption);
    // Both records agreed on this option, so it carries no marker, and the value set after the
    // merge is a choice to be taken.
    messageEdit.m_ExtraDisplayOption = 1;
    GroupPartEdit::Apply(messageEdit, otherMessage);
    EXPECT_EQ(5, otherMessage.m_MessageOptionValue);
    EXPECT_EQ(1u, otherMessage.m_PlacementOption);
    EXPECT_EQ(1u, otherMessage.m_ExtraDisplayOption);

    ChrInputRecord text;
    ChrInputRecord otherText;
    otherText.OwnAddressHandle() = 31;
    ChrInputRecord textEdit = Merged(text, otherText);
    EXPECT_EQ(0xFFFFFFFFu, textEdit.OwnAddressHandle());
    // Set after the merge like a choice on the page, while the address handle still holds its
    // marker and must leave the 31 alone.
    textEdit.CharacterFontId() = 2;
    GroupPartEdit::Apply(textEdit, otherText);
    EXPECT_EQ(31u, otherText.OwnAddressHandle());
    EXPECT_EQ(2, otherText.CharacterFontId());
}

TEST(GroupPartEditTest, AKeypadsKeysTakeTheOptionsPageOnlyWithListOption1)
{
    KeyButtonRecord key;
    PartFields::ListNumber1(key) = 2;
    key.m_NumberEnabled = 1;
    // The same edit is applied with list option 0 and with 1, so the option alone decides whether
    // the key keeps 2 and 1 or takes the zeros.
    for (uint32_t option : {0u, 1u})
    {
        KeyButtonRecord edit(key);
        GroupPartEdit::Begin(edit);
        PartFields::ListOption(edit) = option;
        // Zero is a real value for a list number, whose marker is -1, so under option 1 it
        // replaces the key's 2.
        PartFields::ListNumber1(edit) = 0;
        edit.m_NumberEnabled = 0; // the keypad's simple view clears its extended settings
        // A fresh copy for each round; otherwise the outcome of one round would be the start of
        // the next.
        KeyButtonRecord applied(key);
        GroupPartEdit::ApplyKeypad(edit, applied);
        EXPECT_EQ(option == 1 ? 0 : 2, PartFields::ListNumber1(applied)) << "list option " << option;
        EXPECT_EQ(option == 1 ? 0u : 1u, applied.m_NumberEnabled) << "list option " << option;
    }
}

// A part's group record view holds what the group edit folds and takes, with the part's type code,
// screen and objects, and nothing else of the part; taking it back changes only those fields.
TEST(GroupPartEditTest, TheGroupRecordViewHoldsTheGroupFieldsAndNothingElse)
{
    WordButtonRecord part;
    part.m_StartPoint = CPoint(5, 6);
    part.m_EndPoint = CPoint(45, 36);
    part.m_OwnerKey = 31;
    // The comment and the address handle get values different from the defaults, so that a view
    // which copied them would be caught.
    part.m_Comment = "own comment";
    part.m_ReferenceHandle = 17;
    WriteKindField(part, DesignWord(3), 0x33);
    PartFields::ListNumber1(part) = 6;
    PartStateTexts states = PartStateTexts::Of(part);
    *states.onText = "ON";
    part.m_Objects.InsertAt(new CObjectGroupItem(301, 0, CString()), 0, -1);

    BitButtonRecord view;
    // A word button is read into a bit button record: the view is of the family's common record
    // class, and only the type code still tells the part's kind.
    GroupPartEdit::FillView(view, part);
    EXPECT_EQ(TYPE_WORD_BUTTON, view.m_TypeCode) << "the part's type code, in a record of its family";
    EXPECT_EQ(31u, view.m_OwnerKey);
    ASSERT_EQ(1, view.m_Objects.GetItemCount());
    // The view keeps right and bottom edges, (45, 36). The form with width and height, here (40,
    // 30), belongs to edit records after Begin.
    EXPECT_EQ(CPoint(45, 36), CPoint(view.m_EndPoint)) << "the rectangle as the part has it";
    EXPECT_EQ(0x33, Field(view, DesignWord(3)));
    EXPECT_EQ(6, PartFields::ListNumber1(view));
    EXPECT_STREQ("ON", *PartStateTexts::Of(view).onText);
    EXPECT_STREQ("", view.m_Comment) << "the comment is no group field";
    EXPECT_EQ(0u, view.m_ReferenceHandle) << "nor is an address";

    WordButtonRecord other;
    other.m_Comment = "other comment";
    other.m_ReferenceHandle = 18;
    // The view carries screen 31 and one object, while this part has screen 40 and no objects, so
    // anything taken by mistake would show.
    other.m_OwnerKey = 40;
    GroupPartEdit::TakeView(other, view);
    EXPECT_EQ(0x33, Field(other, DesignWord(3)));
    // The rectangle is a group field and therefore moves from the view to the other part.
    EXPECT_EQ(CPoint(5, 6), CPoint(other.m_StartPoint));
    EXPECT_EQ(6, PartFields::ListNumber1(other));
    EXPECT_STREQ("other comment", other.m_Comment);
    EXPECT_EQ(18u, other.m_ReferenceHandle);
    EXPECT_EQ(40u, other.m_OwnerKey) << "the screen, the type code and the objects stay the part's own";
    EXPECT_EQ(TYPE_WORD_BUTTON, other.m_TypeCode);
    EXPECT_EQ(0, other.m_Objects.GetItemCount());
}
} // namespace GroupPartEditTests
