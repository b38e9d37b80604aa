/*
 * Checks what CRecipeTriggerSection prints by comparing it, call for call, with expected texts.
 * The fixture puts recording windows into the slots of the script, trigger condition and message
 * managers; the section's queries arrive there as window messages, and a handler answers by
 * filling the record whose pointer came with the message. The printed output lands as text in the
 * journal shared by the recording devices, and a test compares either the part that Block returns
 * or the whole journal. A test that prints again clears the journal first, since calls pile up in
 * it.
 */
#include <gtest/gtest.h>

#include "CRecipeTriggerSection.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Records/Project/RecipeSettings.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Records/Editor/CMessageTextList.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "SettingsBlockFixture.h"
#include "SlotTable.h"

namespace
{
using CallList = std::vector<std::string>;

class RecipeTriggerSectionTest : public SettingsBlockFixture
{
protected:
    // The doubles are members, so they are fully built by the time this body hands them to the
    // slots.
    RecipeTriggerSectionTest()
    {
        PutDouble(SLOT_SCRIPT_MANAGER, m_scripts);
        PutDouble(SLOT_TRIGGER_CONDITIONS, m_conditions);
        PutDouble(SLOT_MESSAGE_MANAGER, m_messages);
    }

    // Plays the script manager: the caller sets m_ScriptNumber in the record passed through
    // lParam, and the name is written back into that same record. Number 4 is the one known
    // script; another number or message gets 0 and leaves the record untouched.
    static LRESULT AnswerScript(UINT message, LPARAM lParam)
    {
        auto* script = reinterpret_cast<DataBlockRecord*>(lParam);
        if (message != WM_SCRIPT_GET_SCRIPT || script->m_ScriptNumber != 4)
            return 0;
        script->m_Name = "Startup";
        return 1;
    }
    // Plays the trigger condition library. Here the condition number travels in wParam and lParam
    // is purely the output record, unlike the script query. Number 9 is the one that exists.
    LRESULT AnswerCondition(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message != WM_TRIG_GET_CONDITION || wParam != 9)
            return 0;
        auto* record = reinterpret_cast<FigureTextRecord*>(lParam);
        record->m_FirstConditionText = "D100 > 5";
        // One entry is added per handle, tagged as an address in slot 0 with the handle in slot 1.
        // With the default list {44}, a condition with an address row prints A(44).
        for (int32_t handle : m_conditionAddresses)
        {
            TextValuesEntry entry;
            entry.m_Values[0] = TRIGGER_ENTRY_ADDRESS;
            entry.m_Values[1] = handle;
            record->m_FirstTexts.Add(entry);
        }
        return 1;
    }

    // Read at the moment a query is answered, which is why the handler captures this: a test can
    // replace the list after construction and the next print sees the new handles.
    std::vector<int32_t> m_conditionAddresses = {44};
    RecordingWindow m_scripts{[](UINT message, WPARAM, LPARAM lParam)
                              { return AnswerScript(message, lParam); }};
    RecordingWindow m_conditions{[this](UINT message, WPARAM wParam, LPARAM lParam)
                                 { return AnswerCondition(message, wParam, lParam); }};
    // Takes the list pointer from wParam, where the other two doubles use lParam. The default
    // language is stored counting from zero, so the 1 set here is printed as language 2.
    RecordingWindow m_messages{[](UINT message, WPARAM wParam, LPARAM) -> LRESULT
                               {
                                   if (message != WM_MSGM_GET_LANGUAGE_LIST)
                                       return 0;
                                   auto* list = reinterpret_cast<CMessageTextList*>(wParam);
                                   list->m_LanguageCount = 3;
                                   list->m_DefaultLanguage = 1;
                                   list->m_SwitchByDevice = 1;
                                   list->m_SwitchAddress = 61;
                                   return 1;
                               }};
    CRecipeTriggerSection m_section;
};

// A heading joins the block number, text 3166 and the item number, so "T72 1T31660" is block 1,
// item 0.
TEST_F(RecipeTriggerSectionTest, RecipeBlocksCountFromOneAndTheirItemsFromZero)
{
    CRecipeSettings recipes;
    recipes.m_BlocksInUse = 2;
    recipes.m_ChannelsPerBlock = 3;
    CRecipeChannelRecord& first = recipes.m_Blocks[0];
    first.m_FileMode = 1;
    // Mode 3 brings out both reference rows, 138 from m_Reference2 and then 139 from m_Reference1.
    // The second block's mode 1 yields row 139 alone.
    first.m_DeviceUseMode = 3;
    first.m_Reference1 = 1;
    first.m_Reference2 = 2;
    first.m_Items[0].m_NotUsed = 0;
    first.m_Items[0].m_Name = "Speed";
    // A reference of 0 is not printed as an address; row 141 shows text 3167 in its place.
    first.m_Items[0].m_Reference = 0;
    first.m_Items[0].m_DataType = 1;
    // The count is printed as a signed 16-bit value: 0xFFFE becomes "-2".
    first.m_Items[0].m_TextCount = 0xFFFE;
    first.m_Items[0].m_DisplayFormat = 1;
    // Value 1 leaves the item with its state row, text 78, and no details. Value 2, on the next
    // item, leaves just the heading.
    first.m_Items[1].m_NotUsed = 1;
    first.m_Items[2].m_NotUsed = 2;
    CRecipeChannelRecord& second = recipes.m_Blocks[1];
    second.m_FileMode = 0;
    second.m_DeviceUseMode = 1;
    second.m_Reference1 = 5;
    for (auto& item : second.m_Items)
        item.m_NotUsed = 2;
    m_section.PrintRecipeBlock(recipes);
    EXPECT_TRUE(CallsAre(Block(135), {Row(55, "2", 0),
                                      "PrintTextLine(\"T69 1\",0)",
                                      Row(136, T(152), 1),
                                      Row(137, T(155), 1),
                                      Row(138, A(2), 1),
                                      Row(139, A(1), 1),
                                      "PrintTextLine(\"T72 1T31660\",0)",
                                      Row(76, T(77), 1),
                                      Row(140, "Speed", 1),
                                      Row(141, T(3167), 1),
                                      Row(3051, T(3057), 1),
                                      Row(142, "-2", 1),
                                      Row(3134, T(5402), 1),
                                      "PrintTextLine(\"T72 1T31661\",0)",
                                      Row(76, T(78), 1),
                                      "PrintTextLine(\"T72 1T31662\",0)",
                                      "PrintTextLine(\"T69 2\",0)",
                                      Row(136, T(29091), 1),
                                      Row(137, T(153), 1),
                                      Row(139, A(5), 1),
                                      "PrintTextLine(\"T72 2T31660\",0)",
                                      "PrintTextLine(\"T72 2T31661\",0)",
                                      "PrintTextLine(\"T72 2T31662\",0)"}));
    EXPECT_EQ(RecordingOutputDevice::Journal().back(), "DrawRule(1)");
}

// The count row still shows the stored 1000, while the loops end at block 64 and item 15. Blocks
// count from one and items from zero, so "T72 64T316615" is the last item of the last block.
TEST_F(RecipeTriggerSectionTest, CountsBeyondTheStoredBlocksStopAtTheirEnd)
{
    CRecipeSettings recipes;
    recipes.m_BlocksInUse = 1000;
    recipes.m_ChannelsPerBlock = 100;
    // Marking the items 2 keeps them to their headings.
    for (auto& block : recipes.m_Blocks)
        for (auto& item : block.m_Items)
            item.m_NotUsed = 2;
    m_section.PrintRecipeBlock(recipes);
    const CallList block = Block(135);
    EXPECT_EQ(block.front(), Row(55, "1000", 0));
    EXPECT_TRUE(Printed("PrintTextLine(\"T69 64\",0)"));
    EXPECT_FALSE(Printed("PrintTextLine(\"T69 65\",0)"));
    EXPECT_TRUE(Printed("PrintTextLine(\"T72 64T316615\",0)"));
    EXPECT_FALSE(Printed("PrintTextLine(\"T72 64T316616\",0)"));
}

// Script 4 is one the double knows, so its missing rows come from the enable flag being 0 and not
// from a failed lookup.
TEST_F(RecipeTriggerSectionTest, AProjectTriggerSwitchedOffPrintsOnlyItsState)
{
    ProjectTriggerSetting trigger;
    trigger.m_ScriptNumber = 4;
    trigger.m_EnableFlag = 0;
    trigger.m_EntryNumber = 0;
    m_section.PrintProjectTriggerBlock(trigger);
    EXPECT_TRUE(CallsAre(Block(183), {Row(184, T(101), 0)}));
}

TEST_F(RecipeTriggerSectionTest, AProjectTriggerNamesItsScriptAndCondition)
{
    ProjectTriggerSetting trigger;
    trigger.m_ScriptNumber = 4;
    trigger.m_EnableFlag = 1;
    trigger.m_EntryNumber = 0;
    // Kind 1 prints text 3054 and then an address row, whose handle 44 comes from the double's
    // answer for condition 9.
    trigger.m_Condition.m_ConditionKind = 1;
    trigger.m_Condition.m_ConditionNumbers[0] = 9;
    m_section.PrintProjectTriggerBlock(trigger);
    EXPECT_TRUE(CallsAre(Block(183), {Row(184, T(100), 0), Row(185, "4", 0), Row(20075, "Startup", 0),
                                      Line(3149, 0), Row(3050, T(3054), 0), Row(89, A(44), 0)}));

    trigger.m_ScriptNumber = 5; // a script the manager does not know

    trigger.m_EnableFlag = 1;

    trigger.m_EntryNumber = 0;
    // Without this the "Startup" row of the first print would still be in the journal and the
    // EXPECT_FALSE below would fail.
    ClearJournal();
    m_section.PrintProjectTriggerBlock(trigger);
    EXPECT_FALSE(Printed(Row(20075, "Startup", 0)));
    EXPECT_TRUE(Printed(Row(185, "5", 0)));
}

// The global scripts window's table: each script in use prints its rows in the table's order, those not
// in use print nothing; a table without a script in use prints that none is.
TEST_F(RecipeTriggerSectionTest, TheGlobalScriptsInUsePrintAsTheProjectsTriggers)
{
    // An untouched table has no script in use, which gives the single state row 184 with text 101.
    SixteenEntryTable scripts;
    ASSERT_GE(scripts.m_Entries.GetSize(), 3);
    m_section.PrintProjectTriggerBlock(scripts);
    EXPECT_TRUE(CallsAre(Block(183), {Row(184, T(101), 0)}));

    // A script number alone does not put an entry in use: entry 0 keeps its flag and is skipped,
    // while entry 2 prints.
    scripts.m_Entries[0].m_ScriptNumber = 5;
    scripts.m_Entries[2].m_ScriptNumber = 4;
    scripts.m_Entries[2].m_EnableFlag = 1;
    scripts.m_Entries[2].m_Condition.m_ConditionKind = 0;
    ClearJournal();
    m_section.PrintProjectTriggerBlock(scripts);
    EXPECT_TRUE(CallsAre(Block(183), {Row(184, T(100), 0), Row(185, "4", 0), Row(20075, "Startup", 0),
                                      Line(3149, 0), Row(3050, T(3091), 0)}));
}

// Kinds 3 and 6 print a data type and the condition text, 7 the text alone under label 187, and 5
// and 2 an address; 0 and 8 stop after the kind row. The type in row 3051 comes from m_ModeWord,
// where 1 gives text 3057.
TEST_F(RecipeTriggerSectionTest, TriggerConditionRowsByKind)
{
    struct Case
    {
        uint32_t kind;
        uint32_t number;
        CallList rows;
    } cases[] = {
        {0, 9, {Row(3050, T(3091), 0)}},
        {8, 9, {Row(3050, T(0), 0)}},
        {3, 9, {Row(3050, T(3053), 0), Row(3051, T(3057), 0), Row(3052, "D100 > 5", 0)}},
        {6, 9, {Row(3050, T(3208), 0), Row(3051, T(3057), 0), Row(3052, "D100 > 5", 0)}},
        {7, 9, {Row(3050, T(86), 0), Row(187, "D100 > 5", 0)}},
        {5, 9, {Row(3050, T(3148), 0), Row(89, A(44), 0)}},
        {2, 8, {Row(3050, T(3055), 0), Row(89, T(3167), 0)}}, // a condition the library does not hold
    };
    for (const Case& c : cases)
    {
        TriggerConditionSetting condition;
        condition.m_ConditionKind = c.kind;
        condition.m_ModeWord = 1;
        condition.m_KindMarker = 2; // not the data type
        condition.m_ConditionNumbers[0] = c.number;
        ClearJournal();
        m_section.PrintTriggerCondition(condition);
        // The kind is appended so that a failure tells which case broke.
        EXPECT_TRUE(CallsAre(RecordingOutputDevice::Journal(), c.rows)) << c.kind;
    }

    m_conditionAddresses = {0}; // the device manager refuses the handle
    TriggerConditionSetting condition;
    condition.m_ConditionKind = 4;
    condition.m_ConditionNumbers[0] = 9;
    ClearJournal();
    m_section.PrintTriggerCondition(condition);
    EXPECT_TRUE(Printed(Row(89, T(3167), 0)));
}

// With the slot empty, the rows that depend on the library are still printed: kinds 3 and 7 get an
// empty text, and kind 1 gets text 3167 for its address. These are the last calls of each print,
// hence back().
TEST_F(RecipeTriggerSectionTest, WithoutTheTriggerLibraryTheConditionRowsAreEmpty)
{
    ClearSlot(SLOT_TRIGGER_CONDITIONS);
    for (uint32_t kind : {3u, 7u, 1u})
    {
        TriggerConditionSetting condition;
        condition.m_ConditionKind = kind;
        condition.m_ConditionNumbers[0] = 9;
        ClearJournal();
        m_section.PrintTriggerCondition(condition);
        const std::string expected = kind == 3   ? Row(3052, "", 0)
                                     : kind == 7 ? Row(187, "", 0)
                                                 : Row(89, T(3167), 0);
        EXPECT_EQ(RecordingOutputDevice::Journal().back(), expected) << kind;
    }
}

TEST_F(RecipeTriggerSectionTest, MessageDefaultsComeFromTheMessageManager)
{
    // The format has to be in place before printing; the default language 1 goes through it as 2.
    UseText(10005, "Language %d");
    m_section.PrintMessageDefaultsBlock();
    EXPECT_TRUE(CallsAre(Block(10000), {Row(10001, "3", 0), Row(10002, "Language 2", 0),
                                        Row(10003, T(100), 0), Row(3128, A(61), 0)}));

    ClearSlot(SLOT_MESSAGE_MANAGER);
    ClearJournal();
    m_section.PrintMessageDefaultsBlock();
    // Without an answer, the heading, the rules and an empty table still appear, so BeginTable and
    // EndTable stay paired.
    EXPECT_TRUE(CallsAre(RecordingOutputDevice::Journal(), {"DrawRule(1)", Line(10000, 0), "DrawRule(1)",
                                                            "BeginTable()", "EndTable()", "DrawRule(1)"}));
}

// One number is supplied, so a format that also asks for a string cannot be filled and is printed
// unformatted.
TEST_F(RecipeTriggerSectionTest, AFormatTextThatDoesNotFitItsNumberIsPrintedAsItStands)
{
    UseText(10005, "Language %s %d");
    m_section.PrintMessageDefaultsBlock();
    EXPECT_TRUE(Printed(Row(10002, "Language %s %d", 0)));
}

TEST_F(RecipeTriggerSectionTest, LimitsPrintTheAlarmCountAndTheFourLimitsInTheirOrder)
{
    ProjectSettingsBundle bundle;
    bundle.m_CellTable.m_AlarmLogEntryCount = 512;
    // The two sizes print in reverse: index 1 (11) under 10502, then index 0 (10) under 10503.
    bundle.m_Settings.m_LinkAreaSizes = {10, 11};
    bundle.m_Settings.m_OperationLogEntryCount = 12;
    // Printed as signed 16 bits, so 0xFFFF reads "-1".
    bundle.m_Settings.m_LogSampleCount = 0xFFFF;
    m_section.PrintLimitsBlock(bundle);
    EXPECT_TRUE(CallsAre(Block(10500), {Row(10501, "512", 0), Row(20059, "12", 0), Row(20060, "-1", 0),
                                        Row(10502, "11", 0), Row(10503, "10", 0)}));
}
} // namespace
