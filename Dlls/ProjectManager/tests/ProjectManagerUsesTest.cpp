// The uses the project manager registers for its settings areas, the global script settings dialog,
// the alarm-log block text, the panel settings taken from the memory allocation, the saved copy and
// the security entries dialog, through slot 2.
#include <gtest/gtest.h>

#include <vector>

#include "AlarmLogRoles.h"
#include "CProjectManagerWnd.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "ReceivedUse.h"
#include "Contracts/DialogLibrary/SecurityEntriesRecord.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "ProjectManagerFixture.h"
#include "ProjectManagerSeries.h"
#include "SeriesTableNamed.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/ScreenObjects/FigureTextRecord.h"

namespace ProjectManagerUsesTests
{
// One registered use: the reference, the usage kind, the entry and the sub-index.
using Use = std::vector<uint32_t>;

// The address travels as the message parameter itself, so the receiver works on the caller's own
// object. That lets a test read back what a handler wrote, as with the text number of an alarm
// block. The object has to live until the send returns.
template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

// Puts recording doubles in place of the managers that the project manager talks to and turns
// their requests into two plain lists, m_taken and m_released. A test fills m_window's settings,
// sends one message and compares the lists. They keep growing over several sends, so a test that
// sends twice clears them in between.
class ProjectManagerUses : public ProjectManagerFixture
{
protected:
    explicit ProjectManagerUses(const ProjectManagerSeries& series = SevaProjectManagerSeries())
        : ProjectManagerFixture(series)
    {
    }
    void SetUp() override
    {
        ProjectManagerFixture::SetUp();
        // One script serves three doubles, so uses sent to different managers land in the same
        // lists in the order they were sent. A test can then expect an address release and a
        // script release side by side, as in {104, 8, 8}, {61, 1, 6}.
        auto record = [this](UINT message, WPARAM reference, LPARAM lParam) -> LRESULT
        {
            const bool taken = message == WM_DM_ADD_ADDRESS_USE || message == WM_MSGM_ADD_SCREEN_REFERENCE ||
                               message == WM_SCRIPT_REGISTER_USE;
            const bool released = message == WM_DM_REMOVE_ADDRESS_USE || message == WM_SCRIPT_REMOVE_USE;
            // Other requests, the clearing ones among them, are answered with 1 but leave no entry
            // in the lists. Tests find those through the double's Requests() instead.
            if (!taken && !released)
                return 1;
            // The values are read without a range check: four for a taken use, two for a released
            // one. ReceivedUse must therefore give at least that many for each message let through
            // above.
            const std::vector<uint32_t> use = ReceivedUse(message, lParam);
            // The reference comes from wParam and goes in front of the decoded values, which moves
            // those up by one place: the usage kind, use[1] here, is element 2 of the stored
            // entry.
            if (taken)
                m_taken.push_back({static_cast<uint32_t>(reference), use[0], use[1], use[2], use[3]});
            else
                m_released.push_back({static_cast<uint32_t>(reference), use[0], use[1]});
            return 1;
        };
        m_device.SetScript(record);
        m_messages.SetScript(record);
        m_scripts.SetScript(record);
        // Condition n starts with the address item 100 + n; condition 50 starts with a constant.
        m_triggers.SetScript(
            [](UINT message, WPARAM condition, LPARAM lParam) -> LRESULT
            {
                // Condition 0 stands for no condition and gets no record. Tests use it for entries
                // that should bring a script use and no address use.
                if (message != WM_TRIG_GET_CONDITION || condition == 0)
                    return 0;
                TextValuesEntry item;
                // With type 0 the item is not an address, so its number 150 must not show up as a
                // use. Condition 4, in contrast, gives an address item with 104.
                item.m_Values[0] = condition == 50 ? 0 : TRIGGER_ENTRY_ADDRESS;
                item.m_Values[1] = static_cast<int32_t>(100 + condition);
                // The item is added to the record the caller passed in, where the project manager
                // then looks for the address of the condition.
                reinterpret_cast<FigureTextRecord*>(lParam)->m_FirstTexts.Add(item);
                return 1;
            });
        PutDouble(SLOT_DEVICE_MANAGER, m_device);
        PutDouble(SLOT_MESSAGE_MANAGER, m_messages);
        PutDouble(SLOT_SCRIPT_MANAGER, m_scripts);
        PutDouble(SLOT_TRIGGER_CONDITIONS, m_triggers);
    }
    // The taken uses of one usage kind, as {reference, entry, index}.
    std::vector<Use> TakenOfKind(uint32_t kind) const
    {
        std::vector<Use> uses;
        // Keeps the order of registration, so comparing the result checks the order as well as the
        // content. The owner kind is dropped: {1000, 18, 18, 1, 0} comes back for kind 18 as
        // {1000, 1, 0}.
        for (const Use& use : m_taken)
            if (use[2] == kind)
                uses.push_back({use[0], use[3], use[4]});
        return uses;
    }
    static void SetGlobalEntry(ProjectTriggerSetting& entry, uint32_t enabled, uint32_t triggerKind,
                               uint32_t condition, uint32_t script)
    {
        entry.m_EnableFlag = enabled;
        entry.m_Condition.m_ConditionKind = triggerKind;
        // Sets the first condition number alone. With the trigger double, condition n then leads
        // to address 100 + n, and 0 to none.
        entry.m_Condition.m_ConditionNumbers[0] = condition;
        entry.m_ScriptNumber = script;
    }
    // Fills three rows whatever rowsInUse says, so a refresh that read past the rows in use would
    // bring uses the tests don't expect. With two rows in use, the handles 1200 and 1215 have to
    // stay away.
    void FillAlarmTable(uint32_t rowsInUse)
    {
        CellTableSetting& alarms = m_window.AlarmLogSettings();
        alarms.RowsInUse() = rowsInUse;
        // The step of 15 visits columns 0 and 15, the two ends of a row. The cells between them
        // keep their values.
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 16; column += 15)
            {
                // The table is flat, with sixteen cells to a row. Row 1, column 15 is cell 31 and
                // gets address 1115 and message 615, so a number in a failed comparison tells its
                // cell.
                DeviceAddressRef& cell = alarms.m_Cells[row * 16 + column];
                cell.AddressHandle() = static_cast<uint32_t>(1000 + row * 100 + column);
                cell.m_MessageNo = static_cast<uint16_t>(500 + row * 100 + column);
            }
    }

    // A recorder for each manager, so a test can ask one of them what its first request was,
    // although the recorded uses all share the two lists.
    RecordingWindow m_device, m_messages, m_scripts, m_triggers;
    std::vector<Use> m_taken;    // {reference, owner kind, usage kind, entry, index}
    std::vector<Use> m_released; // {reference, owner kind, usage kind}
};

// The alarm log's eleven addresses by name, each with the usage kind its refresh registers it under:
// the four control addresses under 17, the memory-card output's three notification addresses (output
// A and options A1 and B1) under 19, its three optional ones (options A2, B2 and B3) under 19 only
// while their flag is on, and the extra address under 20. Each row sets its member alone.
TEST_F(ProjectManagerUses, TheAlarmLogsAddressesRegisterUnderTheKindsOfTheirRoles)
{
    using Member = uint32_t CellTableSetting::*;
    // Pointers to members let one loop set and check each address in turn. A new address needs
    // just a row here, with its flag if it has one.
    const struct
    {
        const char* name;
        Member address;
        Member flag; // the optional addresses' switch; nullptr where none decides
        uint32_t kind;
    } rows[] = {
        {"m_AlarmTag1", &CellTableSetting::m_AlarmTag1, nullptr, 17},
        {"m_AlarmTag2", &CellTableSetting::m_AlarmTag2, nullptr, 17},
        {"m_AlarmTag3", &CellTableSetting::m_AlarmTag3, nullptr, 17},
        {"m_AlarmTag4", &CellTableSetting::m_AlarmTag4, nullptr, 17},
        {"m_OutputTag1", &CellTableSetting::m_OutputTag1, nullptr, 19},
        {"m_OutputTag2", &CellTableSetting::m_OutputTag2, nullptr, 19},
        {"m_OutputTag3", &CellTableSetting::m_OutputTag3, nullptr, 19},
        {"m_Signal1Tag", &CellTableSetting::m_Signal1Tag, &CellTableSetting::m_Signal1Enabled, 19},
        {"m_Signal2Tag", &CellTableSetting::m_Signal2Tag, &CellTableSetting::m_Signal2Enabled, 19},
        {"m_OutputTag4", &CellTableSetting::m_OutputTag4, &CellTableSetting::m_OutputOption4, 19},
        {"m_AlarmTag5", &CellTableSetting::m_AlarmTag5, nullptr, 20},
    };
    // Any value but 0 would do, as the other addresses of the alarm log are 0 while one is tested.
    // A use with this handle can then come from the tested member alone.
    constexpr uint32_t kHandle = 77;
    for (const auto& row : rows)
        for (uint32_t flag : {1u, 0u})
        {
            // Without a flag there is no off case to test, so such a row runs once. The eight rows
            // without a flag and the three with one make 8 + 6 = 14 refreshes.
            if (row.flag == nullptr && flag == 0)
                continue;
            SCOPED_TRACE(testing::Message() << row.name << " with its flag " << flag);
            CellTableSetting& alarms = m_window.AlarmLogSettings();
            // The same window serves all turns. Without this reset the address of the row before
            // would still hold the handle and add its own kind to the result.
            for (const auto& other : rows)
            {
                alarms.*other.address = 0;
                if (other.flag != nullptr)
                    alarms.*other.flag = 0;
            }
            alarms.*row.address = kHandle;
            if (row.flag != nullptr)
                alarms.*row.flag = flag;
            m_taken.clear();

            EXPECT_EQ(Send(WM_PM_REFRESH_ALL), 1);

            // A list rather than a yes or no: registering the address twice gives {19, 19} and
            // fails, as does a second kind beside the right one.
            std::vector<uint32_t> kinds;
            for (const Use& use : m_taken)
                if (use[0] == kHandle)
                    kinds.push_back(use[2]);
            EXPECT_EQ(kinds, flag == 1 ? std::vector<uint32_t>{row.kind} : std::vector<uint32_t>{});
        }
}

TEST_F(ProjectManagerUses, RefreshingRegistersEverySettingsAreaUnderItsKind)
{
    CellTableSetting& alarms = m_window.AlarmLogSettings();
    // The zeros sit between and after real addresses to show that a zero is skipped without ending
    // the list: 11 and 12 are both expected under kind 17.
    AlarmLogRoles::Set(alarms, AlarmLogAddresses::kControl, {11, 0, 12, 0});
    AlarmLogRoles::Set(alarms, AlarmLogAddresses::kNotification, {21, 22, 0});
    AlarmLogRoles::Set(alarms, AlarmLogAddresses::kOptionalFlags, {1, 0, 1});
    AlarmLogRoles::Set(alarms, AlarmLogAddresses::kOptional, {23, 24, 25});
    alarms.*AlarmLogAddresses::kExtra = 26;
    alarms.m_SingleChannelAddress = 0; // an address a cell
    // Cells are registered with their row counted from 1 and their column from 0, so the cell with
    // 1115 is expected as {1115, 2, 15}.
    FillAlarmTable(2);
    LogSettingsTable& trend = m_window.TrendChannelSettings();
    trend.m_ListFlag1 = 1;
    trend.m_ListTag = 31;
    // Code 0 is what puts an entry in use. Entry 1 gets code 1, so its addresses 35 and 36 must
    // not appear, and entries 0 and 2 are reported under the numbers 1 and 3.
    trend.m_Entries[0].m_LoggingCode = 0; // in use
    trend.m_Entries[0].m_Control2Enabled = 1;
    trend.m_Entries[0].m_Control2Tag = 32;
    trend.m_Entries[0].m_Control3Tag = 33; // its flag off
    trend.m_Entries[0].m_SourceTag = 34;
    trend.m_Entries[0].m_EventTag = 0;
    trend.m_Entries[1].m_LoggingCode = 1;
    trend.m_Entries[1].m_SourceTag = 35;
    trend.m_Entries[1].m_EventTag = 36;
    trend.m_Entries[2].m_LoggingCode = 0;
    trend.m_Entries[2].m_SourceTag = 37;
    // This entry is in use but keeps its sampling method at the starting value, the fixed period,
    // so 36 must not be registered for it either.
    trend.m_Entries[2].m_EventTag = 36;
    trend.m_Entries[2].m_Control1Enabled = 1;
    trend.m_Entries[2].m_Control1Tag = 38;
    trend.m_Entries[2].m_GroupBitEnabled = 1;
    trend.m_Entries[2].m_GroupBitTag = 39;
    auto& globals = m_window.Settings().m_TriggerTable.m_Entries;
    // Condition 4 leads to 104, reported for entry 1. Of the five entries, the first and the last
    // pass: the last gives 108 for entry 5, while 105, 106 and 150 have to be missing.
    SetGlobalEntry(globals[0], 1, 1, 4, 0);
    SetGlobalEntry(globals[1], 1, 7, 5, 0);  // a trigger kind without an address
    SetGlobalEntry(globals[2], 0, 1, 6, 0);  // disabled
    SetGlobalEntry(globals[3], 1, 2, 50, 0); // its first item is no address
    SetGlobalEntry(globals[4], 1, 2, 8, 0);
    m_window.MessageDefaults().m_SwitchByDevice = 1;
    m_window.MessageDefaults().m_SwitchAddress = 41;
    LargeOptionsSetting& operations = m_window.OperationLogSettings();
    operations.m_OpLogModeTag = 51; // the first of the nine always in use
    operations.m_OutputTag3 = 52;   // the ninth
    operations.m_Signal2Enabled = 1; // of the optional A2, B2 and B3 only B2's flag is on
    operations.m_Signal1Tag = 53;
    operations.m_Signal2Tag = 54;
    operations.m_OutputTag4 = 55;
    OptionsSetting potentiometer;
    potentiometer.m_FirstAddress = 600;
    // Word n holds 700 + n, so an expected handle names its word: 717 is word 17. The words of
    // group 1 lie 16 above those of group 0, which makes 713 and 729 the same address in the two
    // groups.
    for (size_t word = 0; word < potentiometer.m_field4.size(); ++word)
        potentiometer.m_field4[word] = 700 + static_cast<uint32_t>(word);
    // group 0: option flag 1, sub-flags 1 and 0; group 1: option flag 0, sub-flags 0 and 1
    potentiometer.LinkValueSource(0) = 1;
    potentiometer.LinkValueUsed(0, 2) = 1;
    potentiometer.LinkValueUsed(0, 3) = 0;
    // With the option flag off, the value addresses of group 1 at words 26 and 27 are not
    // expected. Its first level address, 729, is expected all the same.
    potentiometer.LinkValueSource(1) = 0;
    potentiometer.LinkValueUsed(1, 2) = 0;
    potentiometer.LinkValueUsed(1, 3) = 1;
    m_window.PotentiometerSettings().m_Options.Add(potentiometer);
    // Any text that isn't empty will do. The check after the refresh can then tell that the
    // refresh emptied it.
    m_window.Settings().m_RefreshText = "pending";

    EXPECT_EQ(Send(WM_PM_REFRESH_ALL), 1);
    EXPECT_TRUE(m_window.Settings().m_RefreshText.IsEmpty());
    // The clearing has to come before the registrations, as it would otherwise wipe out uses just
    // registered.
    EXPECT_EQ(m_device.Requests().front(), WM_DM_CLEAR_ADDRESS_USES);
    EXPECT_EQ(TakenOfKind(17), (std::vector<Use>{{11, 0, 0}, {12, 0, 0}}));
    EXPECT_EQ(TakenOfKind(19), (std::vector<Use>{{21, 0, 0}, {22, 0, 0}, {23, 0, 0}, {25, 0, 0}}))
        << "optional addresses by their flags";
    EXPECT_EQ(TakenOfKind(20), (std::vector<Use>{{26, 0, 0}}));
    EXPECT_EQ(TakenOfKind(18), (std::vector<Use>{{1000, 1, 0}, {1015, 1, 15}, {1100, 2, 0}, {1115, 2, 15}}))
        << "column mode: every cell of the rows in use, with its column";
    EXPECT_EQ(TakenOfKind(21), (std::vector<Use>{{31, 0, 0}}));
    EXPECT_EQ(TakenOfKind(3), (std::vector<Use>{{34, 1, 0}, {32, 1, 0}, {37, 3, 0}, {38, 3, 0}, {39, 3, 0}}))
        << "a switched-off channel registers nothing; a fixed-period one no type address";
    EXPECT_EQ(TakenOfKind(8), (std::vector<Use>{{104, 1, 0}, {108, 5, 0}}));
    EXPECT_EQ(TakenOfKind(7), (std::vector<Use>{{41, 0, 0}}));
    EXPECT_EQ(TakenOfKind(12), (std::vector<Use>{{51, 0, 0}, {52, 0, 0}, {54, 0, 0}}));
    std::vector<Use> potentiometerUses;
    // The order matters here too: the entry's address, then the address of both groups, then the
    // remaining addresses group by group.
    for (uint32_t handle : {600, 701, 717, 710, 711, 713, 714, 729, 731})
        potentiometerUses.push_back({handle, 1, 0});
    EXPECT_EQ(TakenOfKind(13), potentiometerUses)
        << "the entry's and both groups' addresses; group 0's first value address, the second (level 2 "
           "used), its first and second level addresses; group 1's first and third level addresses";
    for (const Use& use : m_taken)
        EXPECT_EQ(use[1], use[2]) << "address uses repeat the usage kind as their owner kind";

    m_taken.clear();
    // The same table is refreshed again with the switch set. The uses from column 15, 1015 and
    // 1115, must then be gone while both rows still give their first cell.
    alarms.m_SingleChannelAddress = 1;
    EXPECT_EQ(Send(WM_PM_REFRESH_ALL), 1);
    EXPECT_EQ(TakenOfKind(18), (std::vector<Use>{{1000, 1, 0}, {1100, 2, 0}})) << "row mode: the first cell";
}

// The logging-settings file is where a read project's logging entries get their addresses: each address
// it stores for an entry in use is a use of that entry, by the same flag the file stores it by.
TEST_F(ProjectManagerUses, ALoggingEntryInUseRegistersEveryAddressItsFileKeeps)
{
    LogSettingsTable& logging = m_window.TrendChannelSettings();
    // The sampling method is not set, and 62 is expected nowhere, so the starting value has to
    // mean a fixed period. The event-sampled entry below sets it to 1 and does register its event
    // address, 73.
    LogSettings& fixedPeriod = logging.m_Entries[0];
    fixedPeriod.m_LoggingCode = 0;
    fixedPeriod.m_SourceTag = 61;
    fixedPeriod.m_EventTag = 62; // fixed period: no event address
    fixedPeriod.m_Control1Enabled = 1;
    fixedPeriod.m_Control1Tag = 63;
    fixedPeriod.m_Control2Tag = 64; // its flag is off
    // This address has no flag and is registered because it isn't zero. The one after it has an
    // option, which is left off, so 66 must be missing.
    fixedPeriod.m_OutputTag1 = 65;
    fixedPeriod.m_OutputTag4 = 66; // its option is off
    fixedPeriod.m_Signal1Enabled = 1;
    fixedPeriod.m_Signal1Tag = 67;
    fixedPeriod.m_AuxEnabled = 1;
    fixedPeriod.m_AuxTag = 68;
    // With the mode at 2 its own address, 69, counts as a use beside 68, the address that
    // m_AuxEnabled switches on.
    fixedPeriod.m_AuxMode = 2;
    fixedPeriod.m_AuxModeTag = 69;
    fixedPeriod.m_GroupBitEnabled = 1;
    fixedPeriod.m_GroupBitTag = 70;
    // The logging code is left as it starts, and 71 must not be registered. A fresh entry
    // therefore has to count as not in use without being switched off first.
    LogSettings& notInUse = logging.m_Entries[1];
    notInUse.m_SourceTag = 71;
    LogSettings& eventSampled = logging.m_Entries[2];
    eventSampled.m_LoggingCode = 0;
    eventSampled.m_SamplingMethod = 1;
    eventSampled.m_SourceTag = 72;
    eventSampled.m_EventTag = 73;
    // This switch turns the values into addresses, and a value's own flag can turn it back into a
    // number. So 74 is left out and 75, whose flag is untouched, is registered.
    eventSampled.m_AuxValuesTagged = 1;
    eventSampled.m_AuxFlag1 = 1; // the second value stays a number
    eventSampled.m_AuxValue2Tag = 74;
    eventSampled.m_AuxValue3Tag = 75;
    LogSettings& switchedOff = logging.m_Entries[3]; // as the channel dialog switches one off
    switchedOff.m_LoggingCode = 1;
    switchedOff.m_SourceTag = 76;

    EXPECT_EQ(Send(WM_PM_REFRESH_ALL), 1);
    EXPECT_EQ(TakenOfKind(3), (std::vector<Use>{{61, 1, 0},
                                                {63, 1, 0},
                                                {65, 1, 0},
                                                {67, 1, 0},
                                                {68, 1, 0},
                                                {69, 1, 0},
                                                {70, 1, 0},
                                                {72, 3, 0},
                                                {73, 3, 0},
                                                {75, 3, 0}}))
        << "an entry not in use and one switched off register nothing";
}

TEST_F(ProjectManagerUses, TheScriptAndTextRebuildsRegisterTheGlobalScriptsAlarmCellsAndChannelTexts)
{
    auto& globals = m_window.Settings().m_TriggerTable.m_Entries;
    // The entry is disabled, yet its script 71 is expected. Script uses don't depend on the enable
    // flag, unlike the trigger addresses that a full refresh registers.
    SetGlobalEntry(globals[0], 0, 1, 0, 71);
    SetGlobalEntry(globals[15], 1, 1, 0, 72);
    // The answer is 0 because the screens can't be asked, but the global scripts must have been
    // registered by then. A 0 from this message doesn't mean that nothing was done.
    EXPECT_EQ(Send(WM_PM_REGISTER_SCRIPT_USES), 0) << "no screen list answers";
    EXPECT_EQ(m_scripts.Requests().front(), WM_SCRIPT_CLEAR_USES);
    EXPECT_EQ(m_taken, (std::vector<Use>{{71, 1, 6, 0, 0}, {72, 1, 6, 0, 0}}));

    m_taken.clear();
    // This rebuild takes the message numbers of the cells, not their addresses: row 0 gives 500
    // and 515. They are expected with entry and index 0, without the row and column that the
    // address uses carry.
    FillAlarmTable(1);
    LogSettingsTable& trend = m_window.TrendChannelSettings();
    trend.m_Entries[0].m_LoggingCode = 0;
    trend.m_Entries[1].m_LoggingCode = 0;
    // Title and items named by message numbers, as the logging-settings file keeps them.
    trend.m_Entries[0].m_NumericColumnNames = 1;
    trend.m_Entries[0].m_TitleNumber = 80;
    trend.m_Entries[0].m_LogItems.SetSize(2);
    trend.m_Entries[0].m_LogItems[0].m_ItemNumber = 81;
    // A zero item is skipped but still brings the title once more. Item 0 gives 80 and 81, item 1
    // gives 80 alone, which makes the expected 80, 81, 80.
    trend.m_Entries[0].m_LogItems[1].m_ItemNumber = 0;
    // Without m_NumericColumnNames the numbers 90 and 91 don't count as message numbers, even
    // though the channel is in use.
    trend.m_Entries[1].m_TitleNumber = 90; // named by texts
    trend.m_Entries[1].m_LogItems[0].m_ItemNumber = 91;
    // The opposite case: the names are numeric but the channel is switched off, so 92 must be
    // missing.
    trend.m_Entries[2].m_LoggingCode = 1;
    trend.m_Entries[2].m_NumericColumnNames = 1;
    trend.m_Entries[2].m_LogItems[0].m_ItemNumber = 92;
    EXPECT_EQ(Send(WM_PM_REGISTER_TEXT_USES), 1);
    EXPECT_EQ(m_messages.Requests().front(), WM_MSGM_CLEAR_REFERENCES);
    EXPECT_EQ(
        m_taken,
        (std::vector<Use>{
            {500, 2, 2, 0, 0}, {515, 2, 2, 0, 0}, {80, 3, 3, 0, 0}, {81, 3, 3, 0, 0}, {80, 3, 3, 0, 0}}))
        << "the channel's own text once per text entry; zero texts never";
}

TEST_F(ProjectManagerUses, TheGlobalScriptDialogMovesTheUsesOnlyWhenConfirmed)
{
    RecordingWindow loader;
    LRESULT answer = 2;
    loader.SetScript(
        [&answer](UINT, WPARAM code, LPARAM lParam) -> LRESULT
        {
            // The edits are made whatever the answer is. After a cancelled run the settings must
            // still hold the old values, which shows that the dialog worked on a copy.
            if (code == 72)
            {
                auto& entries = reinterpret_cast<SixteenEntryTable*>(lParam)->m_Entries;
                entries[0].m_Condition.m_ConditionNumbers[0] = 9; // trigger address 104 -> 109
                entries[1].m_ScriptNumber = 62;             // script 61 -> 62
            }
            return answer;
        });
    PutDouble(SLOT_DIALOG_LOADER, loader);
    auto& globals = m_window.Settings().m_TriggerTable.m_Entries;
    // Each entry tests one kind of use: the first has a trigger address and no script, the second
    // a script and no condition.
    SetGlobalEntry(globals[0], 1, 1, 4, 0);
    SetGlobalEntry(globals[1], 1, 1, 0, 61);

    EXPECT_EQ(Send(WM_PM_GLOBAL_SCRIPT_SETTINGS_DIALOG), 0);
    EXPECT_TRUE(m_taken.empty() && m_released.empty());
    EXPECT_EQ(globals[1].ScriptNumber(), 61u);
    EXPECT_EQ(m_window.IsProjectModified(), 0);

    // The double holds a reference to this variable, so the next run of the same dialog is
    // confirmed.
    answer = 1;
    EXPECT_EQ(Send(WM_PM_GLOBAL_SCRIPT_SETTINGS_DIALOG), 1);
    // Releases and registrations are kept in separate lists, so these checks fix the order within
    // each list but not which of the two comes first.
    EXPECT_EQ(m_released, (std::vector<Use>{{104, 8, 8}, {61, 1, 6}}));
    // The moved address is expected with entry 0, whereas a full refresh registers the same kind
    // with the entry's number counted from 1.
    EXPECT_EQ(m_taken, (std::vector<Use>{{109, 8, 8, 0, 0}, {62, 1, 6, 0, 0}}));
    EXPECT_EQ(globals[0].m_Condition.ConditionHandle(), 9u);
    EXPECT_EQ(globals[1].ScriptNumber(), 62u);
    EXPECT_EQ(m_window.IsProjectModified(), 1);
}

// The older project managers' global scripts request (Lobi's 1164) runs the project script sheet,
// code 72 of their dialog libraries, on a copy of the project's trigger setting, which replaces it only
// when the sheet is confirmed, its trigger address and script use moving with it; the table of sixteen
// stays as it was.
class OlderProjectManagerUses : public ProjectManagerUses
{
protected:
    // Changes nothing but the series the window is built with. The doubles and the lists are set
    // up as in the base fixture.
    OlderProjectManagerUses() : ProjectManagerUses(LobiProjectManagerSeries()) {}
};

TEST_F(OlderProjectManagerUses, TheGlobalScriptRequestRunsTheProjectScriptSheetOnTheTriggerSetting)
{
    RecordingWindow loader;
    LRESULT answer = 2;
    WPARAM code = 0;
    loader.SetScript(
        [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_DLGLOADER_RUN_DIALOG)
                return 0;
            code = wParam;
            // The sheet gets a single trigger setting here. The newer dialog gets the table of
            // sixteen under code 72, so the type to cast to depends on the series.
            auto* trigger = reinterpret_cast<ProjectTriggerSetting*>(lParam);
            trigger->m_ScriptNumber = 62;
            trigger->m_Condition.m_ConditionNumbers[0] = 9; // trigger address 104 -> 109
            return answer;
        });
    PutDouble(SLOT_DIALOG_LOADER, loader);
    SetGlobalEntry(m_window.Settings().m_Trigger, 1, 1, 4, 61);
    // A marker in the table of sixteen: it must still be 5 after the confirmed run, as this
    // request may change just the single trigger setting.
    m_window.Settings().m_TriggerTable.m_Entries[0].m_ScriptNumber = 5;
    const UINT lobiGlobalScripts = LobiProjectManagerSeries().messages.SeriesNumberOf(WM_PM_GLOBAL_SCRIPT_SETTINGS_DIALOG);
    // Stops the test when the number is wrong, as the sends below would otherwise go out as some
    // other message and fail for no clear reason.
    ASSERT_EQ(lobiGlobalScripts, 1164u);

    EXPECT_EQ(Send(lobiGlobalScripts), 0);
    EXPECT_EQ(code, static_cast<WPARAM>(DLG_OLDER_PROJECT_SCRIPT_SETTING_PSHEET));
    EXPECT_EQ(m_window.Settings().m_Trigger.ScriptNumber(), 61u) << "cancelled";
    EXPECT_TRUE(m_taken.empty() && m_released.empty());
    EXPECT_EQ(m_window.IsProjectModified(), 0);

    answer = 1;
    EXPECT_EQ(Send(lobiGlobalScripts), 1);
    EXPECT_EQ(m_window.Settings().m_Trigger.ScriptNumber(), 62u);
    EXPECT_EQ(m_released, (std::vector<Use>{{104, 8, 8}, {61, 1, 6}})) << "the trigger's address and script";
    EXPECT_EQ(m_taken, (std::vector<Use>{{109, 8, 8, 0, 0}, {62, 1, 6, 0, 0}}));
    EXPECT_EQ(m_window.Settings().m_TriggerTable.m_Entries[0].ScriptNumber(), 5u);
    EXPECT_EQ(m_window.IsProjectModified(), 1);
}

TEST_F(ProjectManagerUses, TheAlarmBlockTextIsTheFirstNonzeroMessageOfItsSixteenCells)
{
    CellTableSetting& alarms = m_window.AlarmLogSettings();
    // Block n is row n, so block 2 covers cells 32 to 47. Two of them, 37 and 41, have a message,
    // and the lower column must win: 44, not 45.
    alarms.m_Cells[2 * 16 + 5].m_MessageNo = 44;
    alarms.m_Cells[2 * 16 + 9].m_MessageNo = 45;
    alarms.m_Cells[3 * 16].m_MessageNo = 46;
    struct Case
    {
        uint32_t rowsInUse;
        WPARAM block;
        int32_t expected;
    };
    // The answer is 1 when a block has no message or lies outside the rows in use. The last block
    // number, times 16 cells, is 2 to the power of 32, which wraps to cell 0 in 32 bits. It is
    // expected to count as outside.
    for (const Case& entry : {Case{0, 2, 1}, Case{4, 2, 44}, Case{4, 3, 46}, Case{4, 1, 1}, Case{4, 128, 1},
                              Case{4, 0x10000000, 1}})
    {
        alarms.RowsInUse() = entry.rowsInUse;
        // A value that no case expects, so a handler that returned 1 without writing the text
        // would be noticed.
        int32_t text = -5;
        EXPECT_EQ(Send(WM_PM_GET_ALARM_BLOCK_TEXT, entry.block, Ptr(&text)), 1);
        EXPECT_EQ(text, entry.expected) << entry.rowsInUse << " rows, block " << entry.block;
    }
    EXPECT_EQ(Send(WM_PM_GET_ALARM_BLOCK_TEXT, 2, 0), 0);
}

TEST_F(ProjectManagerUses, PanelSettingsAreTakenAndMarkTheProjectModifiedWhenAnyValueChanged)
{
    struct Case
    {
        const char* label;
        // A plain function pointer is enough, as none of the edits captures anything. Each one
        // changes a single value, so a value left out of the comparison makes its own case fail.
        void (*edit)(ProjectSettingsBundle&);
        int modified;
    };
    const Case cases[] = {
        {"nothing changed", [](ProjectSettingsBundle&) {}, 0},
        {"the third value", [](ProjectSettingsBundle& b) { b.m_Settings.m_OperationLogEntryCount = 7; }, 1},
        {"the first value", [](ProjectSettingsBundle& b) { b.m_Settings.m_LinkAreaSizes[0] = 64; }, 1},
        {"the second value", [](ProjectSettingsBundle& b) { b.m_Settings.m_LinkAreaSizes[1] = 8; }, 1},
        {"the fourth value", [](ProjectSettingsBundle& b) { b.m_Settings.m_LogSampleCount = 9; }, 1},
        {"the shared count", [](ProjectSettingsBundle& b) { b.m_CellTable.m_AlarmLogEntryCount = 300; }, 1},
        {"the operation-log value", [](ProjectSettingsBundle& b) { b.m_OperationLogSettings.m_PanelValue = 5; }, 1},
    };
    for (const Case& entry : cases)
    {
        // A fresh window per case (no window handle: its map answers directly), since nothing here
        // clears a project's modified flag.
        CProjectManagerWnd window{SevaProjectManagerSeries()};
        // The starting sizes differ from the edited ones: the cases turn {32, 16} into {64, 16}
        // and {32, 8}.
        window.Settings().m_LinkAreaSizes = {32, 16};
        ProjectSettingsBundle bundle;
        // The bundle is first filled by the window itself. Sent back unedited, it matches the
        // settings exactly, which is what the case without a change relies on.
        ASSERT_EQ(window.SendMessage(WM_PM_GET_PROJECT_INFO, 0, Ptr(&bundle)), 1);
        entry.edit(bundle);
        EXPECT_EQ(window.SendMessage(WM_PM_UPDATE_PANEL_SETTINGS, 0, Ptr(&bundle)), 1);
        EXPECT_EQ(window.IsProjectModified(), entry.modified) << entry.label;
        // All values are compared in every case, so an edit that spilled into a neighbouring value
        // would show up too.
        EXPECT_EQ(window.Settings().m_LinkAreaSizes, bundle.m_Settings.m_LinkAreaSizes);
        EXPECT_EQ(window.Settings().m_OperationLogEntryCount, bundle.m_Settings.m_OperationLogEntryCount);
        EXPECT_EQ(window.Settings().m_LogSampleCount, bundle.m_Settings.m_LogSampleCount);
        // This count has one place in the bundle but two in the project. A new value such as 300
        // must reach both the alarm log and the trend settings.
        EXPECT_EQ(window.AlarmLogSettings().m_AlarmLogEntryCount, bundle.m_CellTable.m_AlarmLogEntryCount);
        EXPECT_EQ(window.TrendChannelSettings().m_AlarmLogEntryCount,
                  bundle.m_CellTable.m_AlarmLogEntryCount);
        EXPECT_EQ(window.OperationLogSettings().m_PanelValue, bundle.m_OperationLogSettings.m_PanelValue);
    }
    EXPECT_EQ(Send(WM_PM_UPDATE_PANEL_SETTINGS, 0, 0), 0);
}

// Watches the save request the saved copy sends to its own window.
class SaveWatchingWnd : public CProjectManagerWnd
{
public:
    SaveWatchingWnd() : CProjectManagerWnd(SevaProjectManagerSeries()) {}
    // Looks at the request before the base class handles it, because the folder is changed for the
    // time of the save alone and would be back to the old one afterwards. The message is then
    // passed on, so the save itself still runs.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == WM_PM_SAVE_PROJECT)
        {
            m_saves.push_back(static_cast<int>(wParam));
            m_parentFolderDuringSave = Settings().m_ProjectPath;
        }
        return CProjectManagerWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
    std::vector<int> m_saves;
    // Holds the project path in force when the last save request arrived. In the test below that
    // is the copy folder, despite the name.
    CString m_parentFolderDuringSave;
};

TEST_F(ProjectManagerUses, ASavedCopyIsSavedIntoTheCopyFolderAndLeavesTheParentFolder)
{
    SaveWatchingWnd window; // no window handle: its map answers directly
    window.Settings().m_ProjectPath = "C:\\Projects\\";
    CString copyFolder = "D:\\Backup\\";
    // The folder has to be set first, as the save request itself carries none.
    EXPECT_EQ(window.SendMessage(WM_PM_SET_COPY_FOLDER, 0, Ptr(&copyFolder)), 1);
    EXPECT_EQ(window.SendMessage(WM_PM_SAVE_COPY), 1);
    // Exactly one save is expected, with wParam 0. A second save, for instance into the parent
    // folder, would make the list longer.
    EXPECT_EQ(window.m_saves, (std::vector<int>{0}));
    EXPECT_EQ(window.m_parentFolderDuringSave, "D:\\Backup\\");
    EXPECT_EQ(window.Settings().m_ProjectPath, "C:\\Projects\\");
    EXPECT_EQ(window.Settings().SaveMode(), 137u);
}

TEST_F(ProjectManagerUses, TheSecurityEntriesDialogRunsOnlyWhenThereIsSomethingToShow)
{
    struct Entry
    {
        int16_t flags;
        const char* name;
    };
    struct Case
    {
        const char* label;
        uint32_t mode;
        const char* text;
        std::vector<Entry> entries;
        LRESULT expected;
        std::vector<CString> shown; // the entries the dialog got
        bool dialogRuns;
    };
    // An entry counts as flagged when bit 2 is set: 2 and 3 have it, 1 and 4 don't. The 7 is the
    // loader's own answer handed through, while 0 and 1 come back without a dialog. One unnamed
    // flagged entry at the end keeps the dialog away even though A has a name.
    const Case cases[] = {
        {"text mode without a text", 1, "", {{2, "A"}}, 1, {}, false},
        {"text mode with a text", 1, "Notice", {{1, "A"}}, 7, {}, true},
        {"the flagged entries", 0, "", {{2, "A"}, {1, "B"}, {3, "C"}}, 7, {"A", "C"}, true},
        {"no flagged entry", 0, "", {{1, "A"}, {4, "B"}}, 0, {}, false},
        {"the last flagged entry unnamed", 0, "", {{2, "A"}, {2, ""}}, 1, {}, false},
    };
    // Both the double and the loop use this pointer, so one double can serve all cases. It must
    // point to a case before the first message is sent, as the double doesn't check it.
    const Case* current = nullptr;
    RecordingWindow security(
        [&current](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_SEC_GET_SECURITY_RECORD)
                return 0;
            auto* record = reinterpret_cast<AddressListSetting*>(lParam);
            record->m_ListFlag5 = current->mode;
            record->m_GroupChoiceName = current->text;
            for (const Entry& entry : current->entries)
            {
                // Made with new and handed over to the record's list, so it must not be deleted
                // here.
                auto* name = new IndexedNameSetting;
                name->m_Index = entry.flags;
                name->m_Name = entry.name;
                record->m_Names.Add(TakeOwnership(name));
            }
            return 1;
        });
    std::vector<CString> shown;
    int32_t value = 0;
    CString version;
    RecordingWindow loader(
        [&](UINT, WPARAM code, LPARAM lParam) -> LRESULT
        {
            EXPECT_EQ(code, 34u);
            const auto* dialog = reinterpret_cast<const SecurityEntriesRecord*>(lParam);
            // The names are copied out during the call, so the checks after it don't depend on how
            // long the dialog's record lives.
            for (int i = 0; i < dialog->m_Entries.GetSize(); ++i)
                shown.push_back(dialog->m_Entries[i].m_Name);
            value = dialog->m_Value;
            version = dialog->m_FormatVersion;
            return 7;
        });
    PutDouble(SLOT_USER_MANAGER, security);
    PutDouble(SLOT_DIALOG_LOADER, loader);
    m_window.Settings().m_FormatVersionText = "4.4000";
    for (const Case& entry : cases)
    {
        current = &entry;
        // Cleared for each case, since those without a dialog expect an empty list and a count of
        // 0. The value and version are not reset, which is why they are checked just for cases
        // where the dialog runs.
        shown.clear();
        loader.Clear();
        // The 26 sent as lParam has to arrive in the dialog's record as its value.
        EXPECT_EQ(Send(WM_PM_SETTINGS_DIALOG_34, 0, 26), entry.expected) << entry.label;
        EXPECT_EQ(loader.Count(WM_DLGLOADER_RUN_DIALOG), entry.dialogRuns ? 1 : 0) << entry.label;
        EXPECT_EQ(shown, entry.shown) << entry.label;
        if (entry.dialogRuns)
        {
            EXPECT_EQ(value, 26) << entry.label;
            EXPECT_EQ(version, "4.4000") << entry.label;
        }
    }
}

TEST_F(ProjectManagerUses, SaveProgressLinesGoToTheProgressWindowOnlyWhileOneIsSet)
{
    std::vector<std::pair<WPARAM, CString>> lines;
    RecordingWindow progress(
        [&lines](UINT message, WPARAM line, LPARAM lParam) -> LRESULT
        {
            // The text arrives as a pointer and is copied at once into a CString, so the list
            // doesn't depend on the sender's buffer.
            if (message == WM_USER)
                lines.push_back({line, CString(reinterpret_cast<LPCSTR>(lParam))});
            return 1;
        });
    // Neither call may fail without a window, and neither is kept for later: the lines must not
    // appear once the window is set.
    m_window.ShowSaveProgressFile("Base0001.SCR");
    m_window.ShowSaveProgressPhase(1);
    m_window.SetProgressWindow(progress.Handle());
    m_window.ShowSaveProgressFile("Base0001.SCR");
    m_window.ShowSaveProgressPhase(0);
    // The file call sends two lines, 1025 with the name and 1026, and the phase call sends 1026
    // alone, which makes three. The size is asserted because the checks below index into the list.
    ASSERT_EQ(lines.size(), 3u) << "nothing before the window was set";
    EXPECT_EQ(lines[0].first, 1025u);
    EXPECT_EQ(lines[0].second, "Base0001.SCR");
    EXPECT_EQ(lines[1].first, 1026u);
    EXPECT_EQ(lines[2].first, 1026u) << "the phase changes the second line only";
}

class SeriesScriptUses : public ::testing::WithParamInterface<const char*>, public ProjectManagerUses
{
protected:
    // The parameter is already set when the fixture is constructed, so the series can be chosen
    // before the window is built.
    SeriesScriptUses() : ProjectManagerUses(SeriesTableNamed(GetParam())) {}
};

// 1058 registers the global scripts again: all sixteen entries' in the newest and the Rask build, only
// the one host station entry's in the older builds. Under its own contract number no build answers.
TEST_P(SeriesScriptUses, TheOlderBuildsRegisterTheirOneHostStationsScriptAt1058)
{
    // The first and the last entry are filled. A build that registers all sixteen gives both
    // scripts, one that registers a single host station gives just 71.
    auto& globals = m_window.Settings().m_TriggerTable.m_Entries;
    SetGlobalEntry(globals[0], 1, 1, 0, 71);
    SetGlobalEntry(globals[15], 1, 1, 0, 72);
    EXPECT_EQ(Send(1058), 0) << "no screen list answers";
    // Asserted rather than expected, because front() on an empty list is undefined.
    ASSERT_FALSE(m_scripts.Requests().empty());
    EXPECT_EQ(m_scripts.Requests().front(), WM_SCRIPT_CLEAR_USES);
    const std::vector<Use> all = {{71, 1, 6, 0, 0}, {72, 1, 6, 0, 0}}, first = {{71, 1, 6, 0, 0}};
    EXPECT_EQ(m_taken, IsOlderSeries(GetParam()) ? first : all);

    m_taken.clear();
    m_scripts.Clear();
    EXPECT_EQ(Send(WM_PM_RESET_HOST_STATION), 0);
    // Not even the clearing request may go out. Otherwise the message would wipe the script uses
    // without registering them again.
    EXPECT_TRUE(m_scripts.Requests().empty());
    EXPECT_TRUE(m_taken.empty());
}

INSTANTIATE_TEST_SUITE_P(EverySeries, SeriesScriptUses,
                         ::testing::Values("Seva", "Rask", "Lobi", "Mivo", "Brax", "Cimo", "Tavo"));
} // namespace ProjectManagerUsesTests
