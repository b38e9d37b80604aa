// The address-handle remapping through slot 2: which settings groups each selector rewrites, what it
// forwards to the components that keep addresses of their own, and the project trigger's condition.
#include <gtest/gtest.h>

#include <vector>

#include "AlarmLogRoles.h"
#include "CProjectManagerWnd.h"
#include "CRecipeWnd.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectManager/DeviceReplacementNotice.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "ProjectManagerFixture.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "SettingsAddressFill.h"

namespace ProjectManagerRemapTests
{
// Sends the remap request to the window in slot 2 and reads back what moved. Each setting starts
// with a small handle of its own and the request maps handles below 100 to the same number plus
// 100, so 21 turning into 121 shows a rewrite and an unchanged number shows a setting left alone.
// Doubles in the neighbouring slots supply the addresses the window has to fetch and record what
// it stores or forwards. They must be in place before the request is sent, since the window
// reaches them through the slot table.
constexpr uint32_t kTriggerCondition = 9;

class ProjectManagerRemap : public ProjectManagerFixture
{
protected:
    // The base runs first because PutDouble and FillSettings need the registered window and its
    // slot table. gtest builds a new fixture for each test, so a test may change the map or
    // replace a script without touching the next one.
    void SetUp() override
    {
        ProjectManagerFixture::SetUp();
        // Every handle below 100 moves up by 100; a handle of 100 and more is kept.
        for (uint32_t handle = 1; handle < 100; ++handle)
            m_request.m_Handles[handle] = handle + 100;
        // The language list is fetched, changed and handed back: the window gets address 61 here
        // and must return 161 with the partial mark. A set with another mark leaves
        // m_messageDeviceHandedBack at 0 and fails the first test.
        m_messages.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                auto* list = reinterpret_cast<CMessageTextList*>(wParam);
                if (message == WM_MSGM_GET_LANGUAGE_LIST)
                    list->m_SwitchAddress = 61;
                if (message == WM_MSGM_SET_LANGUAGE_LIST && lParam == MSGM_LANGUAGES_PARTIAL)
                    m_messageDeviceHandedBack = list->m_SwitchAddress;
                return 1;
            });
        m_triggers.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                auto* condition = reinterpret_cast<FigureTextRecord*>(lParam);
                if (message == WM_TRIG_GET_CONDITION && wParam == kTriggerCondition)
                {
                    TextValuesEntry item;
                    item.m_Values[0] = TRIGGER_ENTRY_ADDRESS;
                    // Handle 71 is in the map and becomes 171. The text beside it names the old
                    // address, so a store with a new handle and a stale text is noticed.
                    item.m_Values[1] = 71;
                    item.m_Text = "PLC1:D71";
                    condition->m_FirstTexts.Add(item);
                    return 1;
                }
                if (message == WM_TRIG_STORE_CONDITION)
                {
                    m_storedItem = condition->m_FirstTexts[0];
                    return 1;
                }
                return message == WM_TRIG_PREPARE_CONDITION ? 1 : 0;
            });
        m_device.SetScript(
            [](UINT message, WPARAM handle, LPARAM lParam) -> LRESULT
            {
                if (message != WM_DM_GET_ADDRESS_TEXT)
                    return 0;
                // The text is built from the handle asked for, so PLC1:D171 in the stored entry
                // proves the window asked with the new handle and not with 71.
                reinterpret_cast<CString*>(lParam)->Format("PLC1:D%u", static_cast<unsigned>(handle));
                return 1;
            });
        // One recorder serves the three owners, so m_forwarded holds their messages in the order
        // sent across all of them. Separate lists for each window could not show that order.
        for (RecordingWindow* owner : {&m_scripts, &m_protocols, &m_users})
            owner->SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
                             { return Forwarded(message, wParam, lParam); });
        PutDouble(SLOT_MESSAGE_MANAGER, m_messages);
        PutDouble(SLOT_TRIGGER_CONDITIONS, m_triggers);
        PutDouble(SLOT_DEVICE_MANAGER, m_device);
        PutDouble(SLOT_SCRIPT_MANAGER, m_scripts);
        PutDouble(SLOT_PROTOCOL_MANAGER, m_protocols);
        PutDouble(SLOT_USER_MANAGER, m_users);
        FillSettings();
    }

    // Each owner has its own answer, 7, 5 or 3, so the result of the request tells whose answer
    // was returned: 7 for everything, 5 for selector 9 and 3 for selector 8.
    LRESULT Forwarded(UINT message, WPARAM wParam, LPARAM lParam)
    {
        m_forwarded.push_back(message);
        EXPECT_EQ(lParam, reinterpret_cast<LPARAM>(&m_request)) << "the request itself is passed on";
        m_forwardedSelectors.push_back(wParam);
        return message == WM_SEC_REMAP_ADDRESSES ? 7 : message == WM_PROTO_REMAP_ADDRESSES ? 5 : 3;
    }

    // Gives each nonzero address a different number, so a swapped or skipped one is seen at once.
    // It writes straight into the window's records and leaves the modified mark alone. A repeated
    // call resets the values set here, except that the potentiometer list grows by one entry.
    void FillSettings()
    {
        ProjectSettings& settings = m_window.Settings();
        FillSettingsAddresses(settings, {1, 2, 3, 4, 5, 6, 7, 8, 9});
        settings.m_FifthGroupAddresses = {10, 0, 11};
        ProjectTriggerSetting& trigger = settings.m_Trigger;
        trigger.m_EnableFlag = 1; // enabled
        trigger.m_Condition.m_ConditionKind = 1;
        trigger.m_Condition.m_ConditionNumbers[0] = kTriggerCondition;
        CellTableSetting& alarms = m_window.AlarmLogSettings();
        AlarmLogRoles::Set(alarms, AlarmLogAddresses::kControl, {21, 22, 0, 150});
        AlarmLogRoles::Set(alarms, AlarmLogAddresses::kNotification, {23, 24, 25});
        AlarmLogRoles::Set(alarms, AlarmLogAddresses::kOptional, {26, 27, 28});
        alarms.*AlarmLogAddresses::kExtra = 29;
        alarms.m_Cells[17].AddressHandle() = 30;
        LogSettingsTable& trend = m_window.TrendChannelSettings();
        trend.m_Entries[0].m_LoggingCode = 0; // in use
        trend.m_Entries[0].m_Signal1Tag = 31; // remapped whether or not a flag switches it on
        trend.m_Entries[0].m_Signal2Tag = 32;
        trend.m_Entries[0].m_SourceTag = 33;
        trend.m_Entries[0].m_EventTag = 0;
        trend.m_Entries[0].m_Control1Tag = 37;
        trend.m_Entries[0].m_OutputTag1 = 38;
        trend.m_Entries[0].m_GroupBitTag = 39;
        // Code 1 switches the entry off. Its handles 34 and 35 are in the map, so they stay only
        // if the entry itself is skipped.
        trend.m_Entries[1].m_LoggingCode = 1;
        trend.m_Entries[1].m_SourceTag = 34;
        trend.m_Entries[1].m_EventTag = 35;
        trend.m_ListTag = 36;
        LargeOptionsSetting& log = m_window.OperationLogSettings();
        log.m_OpLogModeTag = 41;
        log.m_OutputTag3 = 42;
        log.m_OutputTag4 = 43;
        OptionsSetting potentiometer;
        potentiometer.m_FirstAddress = 49;
        // The words run from 50 to 81, all inside the map. A flag or length that keeps its value
        // is therefore one the window chose to leave, not one the map lacked.
        for (size_t word = 0; word < potentiometer.m_field4.size(); ++word)
            potentiometer.m_field4[word] = static_cast<uint32_t>(50 + word);
        m_window.PotentiometerSettings().m_Options.Add(potentiometer);
        m_window.MovieSettings().m_ControlAddress = 48;
    }

    LRESULT Remap(WPARAM selector)
    {
        return Send(WM_PM_REMAP_ADDRESS_HANDLES, selector, reinterpret_cast<LPARAM>(&m_request));
    }

    DeviceReplacementNotice m_request;
    RecordingWindow m_messages, m_triggers, m_device, m_scripts, m_protocols, m_users;
    std::vector<UINT> m_forwarded;
    std::vector<WPARAM> m_forwardedSelectors;
    uint32_t m_messageDeviceHandedBack = 0;
    TextValuesEntry m_storedItem;
};

// The entry's own address, then its 32 words.
std::vector<uint32_t> Potentiometer(CProjectManagerWnd& window)
{
    const OptionsSetting& entry = window.PotentiometerSettings().m_Options.ElementAt(0);
    std::vector<uint32_t> words = {entry.m_FirstAddress};
    words.insert(words.end(), entry.m_field4.begin(), entry.m_field4.end());
    return words;
}

// Selector 0 takes all groups in one request. Values that must not move, such as 6 to 9, are in
// the map too, so they stay by choice of group.
TEST_F(ProjectManagerRemap, EverythingRewritesEachGroupAndTellsTheOwnersInOrder)
{
    EXPECT_EQ(Remap(0), 7) << "the answer of the component in slot 26, told last";
    const ProjectSettings& settings = m_window.Settings();
    const std::vector<uint32_t> groups = {101, 102, 103, 104, 105, 6, 7, 8, 9};
    EXPECT_EQ(SettingsAddressesOf(settings), groups) << "the third and fourth groups keep theirs";
    EXPECT_EQ(settings.m_FifthGroupAddresses, (std::array<uint32_t, 3>{110, 0, 111})) << "0 stays 0";
    const CellTableSetting& alarms = m_window.AlarmLogSettings();
    EXPECT_EQ(AlarmLogRoles::Of(alarms, AlarmLogAddresses::kControl), (std::array<uint32_t, 4>{121, 122, 0, 150}));
    EXPECT_EQ(AlarmLogRoles::Of(alarms, AlarmLogAddresses::kNotification), (std::array<uint32_t, 3>{123, 124, 125}));
    EXPECT_EQ(AlarmLogRoles::Of(alarms, AlarmLogAddresses::kOptional), (std::array<uint32_t, 3>{126, 127, 128}));
    EXPECT_EQ(alarms.*AlarmLogAddresses::kExtra, 129u);
    EXPECT_EQ(m_window.AlarmLogSettings().m_Cells[17].AddressHandle(), 130u);
    const LogSettingsTable& trend = m_window.TrendChannelSettings();
    EXPECT_EQ(trend.m_Entries[0].m_Signal1Tag, 131u);
    EXPECT_EQ(trend.m_Entries[0].m_Signal2Tag, 132u);
    EXPECT_EQ(trend.m_Entries[0].m_SourceTag, 133u);
    EXPECT_EQ(trend.m_Entries[0].m_EventTag, 0u);
    EXPECT_EQ(trend.m_Entries[0].m_Control1Tag, 137u);
    EXPECT_EQ(trend.m_Entries[0].m_OutputTag1, 138u);
    EXPECT_EQ(trend.m_Entries[0].m_GroupBitTag, 139u);
    EXPECT_EQ(trend.m_Entries[1].m_SourceTag, 34u) << "switched off";
    EXPECT_EQ(trend.m_Entries[1].m_EventTag, 35u) << "switched off";
    EXPECT_EQ(trend.m_ListTag, 136u);
    EXPECT_EQ(m_messageDeviceHandedBack, 161u) << "the default format goes back with its new address";
    EXPECT_EQ(m_storedItem.m_Values[1], 171);
    EXPECT_STREQ(m_storedItem.m_Text, "PLC1:D171");
    EXPECT_EQ(m_triggers.WParamsOf(WM_TRIG_PREPARE_CONDITION), std::vector<WPARAM>{TRIG_PREPARE_STORE});
    const LargeOptionsSetting& log = m_window.OperationLogSettings();
    EXPECT_EQ(log.m_OpLogModeTag, 141u);
    EXPECT_EQ(log.m_OutputTag3, 142u);
    EXPECT_EQ(log.m_OutputTag4, 143u);
    // The entry's own address and each group's address, value addresses and level addresses move
    // (group words 1 and 10 to 15); its flags, data lengths and constants stay.
    std::vector<uint32_t> potentiometer = {149};
    // The 32 words are two groups of 16 laid out alike. Word 1 holds 51 and becomes 151, word 9
    // keeps 59, and word 26 is place 10 of the second group, so its 76 becomes 176.
    for (uint32_t word = 0; word < 32; ++word)
    {
        const uint32_t inGroup = word % 16;
        potentiometer.push_back(50 + word + (inGroup == 1 || inGroup >= 10 ? 100 : 0));
    }
    EXPECT_EQ(Potentiometer(m_window), potentiometer);
    EXPECT_EQ(m_window.MovieSettings().m_ControlAddress, 148u);
    EXPECT_EQ(m_forwarded, (std::vector<UINT>{WM_SCRIPT_REMAP_ADDRESSES, WM_PROTO_REMAP_ADDRESSES,
                                              WM_SEC_REMAP_ADDRESSES}));
    EXPECT_EQ(m_forwardedSelectors, (std::vector<WPARAM>{0, 0, 0}));
    EXPECT_EQ(m_window.IsProjectModified(), 1);
}

// The addresses the logging-settings file keeps for an entry take the new handles with the rest of the
// entry's, whether their flags are on or not, and those of a switched-off entry stay.
TEST_F(ProjectManagerRemap, ALoggingEntrysStoredAddressesTakeTheNewHandles)
{
    LogSettingsTable& logging = m_window.TrendChannelSettings();
    // A reference into the window's table, so the reads after the request see the rewritten
    // values. A copy would still hold the old ones.
    LogSettings& entry = logging.m_Entries[2];
    entry.m_LoggingCode = 0;
    entry.m_SourceTag = 61;
    entry.m_EventTag = 62;
    entry.m_Control3Tag = 63; // its flag is off
    entry.m_OutputTag4 = 64;
    entry.m_AuxValue3Tag = 65;
    entry.m_GroupBitTag = 66;
    entry.m_AuxTag = 200; // no new handle for it
    LogSettings& switchedOff = logging.m_Entries[3];
    switchedOff.m_LoggingCode = 1;
    switchedOff.m_SourceTag = 67;

    EXPECT_EQ(Remap(5), 1);
    const std::vector<uint32_t> remapped = {entry.m_SourceTag,  entry.m_EventTag,     entry.m_Control3Tag,
                                            entry.m_OutputTag4, entry.m_AuxValue3Tag, entry.m_GroupBitTag,
                                            entry.m_AuxTag,     switchedOff.m_SourceTag};
    EXPECT_EQ(remapped, (std::vector<uint32_t>{161, 162, 163, 164, 165, 166, 200, 67}));
}

TEST_F(ProjectManagerRemap, ASelectorRewritesItsOwnGroupOnly)
{
    struct Case
    {
        WPARAM selector;
        LRESULT answer;
        uint32_t firstSettingsAddress, firstAlarmControl, trendCommon, firstLogAddress;
        std::vector<UINT> forwarded;
    };
    // The four numbers after the answer are the expected values, equal to the starting ones 1, 21,
    // 36 and 41 where the selector does not reach. Selector 4, for example, turns only 21 into
    // 121. Selectors 8 and 9 change none of the four and return the owner's answer.
    const Case cases[] = {
        {1, 0, 1, 21, 36, 41, {}}, // the screen list's alone: no project applied, no screen list
        {3, 1, 101, 21, 36, 41, {}},
        {4, 1, 1, 121, 36, 41, {}},
        {5, 1, 1, 21, 136, 41, {}},
        {8, 3, 1, 21, 36, 41, {WM_SCRIPT_REMAP_ADDRESSES}},
        {9, 5, 1, 21, 36, 41, {WM_PROTO_REMAP_ADDRESSES}},
        {10, 1, 1, 21, 36, 141, {}},
        {12, 1, 1, 21, 36, 41, {}},
    };
    for (const Case& c : cases)
    {
        // The starting values are put back for every case. Without this the 101 left by selector 3
        // would fail the next case, which expects 1.
        FillSettings();
        m_forwarded.clear();
        m_window.Settings().SettingsAddress(0) = 1;
        m_window.TrendChannelSettings().m_ListTag = 36;
        m_window.OperationLogSettings().m_OpLogModeTag = 41;
        EXPECT_EQ(Remap(c.selector), c.answer) << c.selector;
        EXPECT_EQ(m_window.Settings().SettingsAddress(0), c.firstSettingsAddress) << c.selector;
        EXPECT_EQ(m_window.AlarmLogSettings().m_AlarmTag1, c.firstAlarmControl) << c.selector;
        EXPECT_EQ(m_window.TrendChannelSettings().m_ListTag, c.trendCommon) << c.selector;
        EXPECT_EQ(m_window.OperationLogSettings().m_OpLogModeTag, c.firstLogAddress) << c.selector;
        EXPECT_EQ(m_forwarded, c.forwarded) << c.selector;
    }
}

TEST_F(ProjectManagerRemap, ASelectorAboveElevenChangesNothingButMarksTheProjectModified)
{
    // FillSettings has already run, so this shows that filling the records sets no mark and the 1
    // read below comes from the request.
    ASSERT_EQ(m_window.IsProjectModified(), 0);
    EXPECT_EQ(Remap(12), 1);
    EXPECT_EQ(m_window.Settings().SettingsAddress(0), 1u);
    EXPECT_TRUE(m_forwarded.empty());
    EXPECT_EQ(m_window.IsProjectModified(), 1);
}

// Three conditions must hold before the trigger is stored: a kind with an address, the enable flag
// and a handle found in the map. Each step breaks one of them. The message counts are not cleared,
// so they add up over the steps.
TEST_F(ProjectManagerRemap, TheProjectTriggerMovesOnlyWhenEnabledAndAddressed)
{
    m_window.Settings().m_Trigger.m_Condition.m_ConditionKind = 7;
    EXPECT_EQ(Remap(8), 3);
    EXPECT_EQ(m_triggers.Count(WM_TRIG_GET_CONDITION), 0) << "a kind-7 trigger holds no address";
    m_window.Settings().m_Trigger.m_Condition.m_ConditionKind = 1;
    m_window.Settings().m_Trigger.m_EnableFlag = 0;
    Remap(8);
    EXPECT_EQ(m_triggers.Count(WM_TRIG_GET_CONDITION), 0) << "a trigger switched off";
    m_window.Settings().m_Trigger.m_EnableFlag = 1;
    // The map can only be consulted after the fetch, since the handle is known from the condition.
    // So one fetch is counted and no store.
    m_request.m_Handles.RemoveKey(71);
    Remap(8);
    EXPECT_EQ(m_triggers.Count(WM_TRIG_GET_CONDITION), 1);
    EXPECT_EQ(m_triggers.Count(WM_TRIG_STORE_CONDITION), 0) << "its address is not in the map";
    EXPECT_EQ(Send(WM_PM_REMAP_ADDRESS_HANDLES, 0, 0), 0) << "no request";
}
// The global script entries' triggers move with the project trigger: each enabled entry's condition is
// fetched, takes the new handle and is stored under its own number; a condition two settings share (the
// older series keep the project trigger in the first entry) moves once, not on along the map.
TEST_F(ProjectManagerRemap, EachGlobalScriptTriggerMovesOnceUnderItsOwnNumber)
{
    constexpr uint32_t kEntryCondition = 12;
    // Handle 73 is in the map, so this condition would be stored with 173 if the disabled entry
    // were not skipped.
    constexpr uint32_t kOffCondition = 13;
    // Condition n reads handle n + 60: 9 reads 69 (mapped to 169, which the map moves on to 269).
    m_request.m_Handles[169] = 269;
    std::vector<std::pair<WPARAM, int32_t>> stored;
    // Replaces the script from SetUp. The condition is rebuilt from its number on every fetch, so
    // a second move of condition 9 would show as another pair in the list.
    m_triggers.SetScript(
        [&stored](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            auto* condition = reinterpret_cast<FigureTextRecord*>(lParam);
            if (message == WM_TRIG_GET_CONDITION)
            {
                TextValuesEntry item;
                item.m_Values[0] = TRIGGER_ENTRY_ADDRESS;
                item.m_Values[1] = static_cast<int32_t>(wParam) + 60;
                condition->m_FirstTexts.Add(item);
                return 1;
            }
            if (message == WM_TRIG_STORE_CONDITION)
                stored.emplace_back(wParam, condition->m_FirstTexts[0].m_Values[1]);
            return 1;
        });
    auto& entries = m_window.Settings().m_TriggerTable.m_Entries;
    for (int i : {0, 2, 5})
    {
        entries[i].m_EnableFlag = i == 5 ? 0 : 1;
        entries[i].m_Condition.m_ConditionKind = 4;
    }
    // The same number as in the project trigger filled by SetUp, which makes these two settings
    // share a condition.
    entries[0].m_Condition.m_ConditionNumbers[0] = kTriggerCondition;
    entries[2].m_Condition.m_ConditionNumbers[0] = kEntryCondition;
    entries[5].m_Condition.m_ConditionNumbers[0] = kOffCondition;

    Remap(8);
    // A store names the setting's own condition record by its address in wParam, while a fetch
    // names the number. The expected pairs therefore hold addresses.
    const auto conditionOf = [](const ProjectTriggerSetting& setting)
    { return reinterpret_cast<WPARAM>(&setting.m_Condition); };
    // The project trigger is handled first, so the shared condition is stored under its record and
    // entry 0 adds nothing. Entry 2 follows with 12 + 60 = 72, moved to 172.
    const std::vector<std::pair<WPARAM, int32_t>> expected = {
        {conditionOf(m_window.Settings().m_Trigger), 169}, {conditionOf(entries[2]), 172}};
    EXPECT_EQ(stored, expected) << "the shared condition once, the switched-off entry's not at all";
    EXPECT_EQ(m_triggers.WParamsOf(WM_TRIG_GET_CONDITION),
              (std::vector<WPARAM>{kTriggerCondition, kEntryCondition}));
}

// The recipe window's block and channel addresses take the new handles, with selector 6 alone and with
// everything, and its channels are written by the next save.
TEST_F(ProjectManagerRemap, TheRecipeChannelsTakeTheNewHandles)
{
    m_window.CreateSubHandlers();
    for (WPARAM selector : {WPARAM{6}, WPARAM{0}})
    {
        // Fresh settings for each pass. The first pass leaves 181, 182 and 183, just what the
        // second expects, so without new input the second would succeed with nothing rewritten.
        CRecipeSettings recipes;
        recipes.m_BlocksInUse = 1;
        recipes.m_Blocks[0].m_Reference1 = 81;
        recipes.m_Blocks[0].m_Reference2 = 82;
        recipes.m_Blocks[0].m_Items[0].m_Reference = 83;
        recipes.m_Blocks[0].m_Items[3].m_Reference = 250; // no new handle for it
        ASSERT_EQ(Send(WM_PM_APPLY_RECIPE_SETTINGS, 0, reinterpret_cast<LPARAM>(&recipes)), 1);
        // Cleared after applying, so that the mark read at the end can only come from the remap.
        m_window.RecipeWindow()->SetModifiedFlag(0);
        Remap(selector);
        const CRecipeChannelRecord& block = m_window.RecipeWindow()->Settings().m_Blocks[0];
        const std::vector<uint32_t> handles = {block.m_Reference1, block.m_Reference2,
                                               block.m_Items[0].m_Reference, block.m_Items[3].m_Reference};
        EXPECT_EQ(handles, (std::vector<uint32_t>{181, 182, 183, 250})) << selector;
        EXPECT_EQ(m_window.RecipeWindow()->GetModifiedFlag(), 1) << selector;
    }
}
} // namespace ProjectManagerRemapTests
