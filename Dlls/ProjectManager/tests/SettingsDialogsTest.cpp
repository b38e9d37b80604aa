// The settings dialogs through slot 2: the alarm-log, trend-channel, operation-log and potentiometer
// dialogs run on a copy (the dialog-library double edits it), and a confirmed edit moves the address and
// text uses from the stored record to the edited one; the alarm-log and trend-channel moves as requests
// of their own.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "AlarmLogRoles.h"
#include "CProjectManagerWnd.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "ReceivedUse.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "CScreenListWnd.h"
#include "ProjectManagerFixture.h"
#include "Records/Communication/CommInterfaceSetting.h"

namespace
{
// One use sent: 'T'ake or 'R'elease, 'A'ddress or te'X't, the reference and the usage kind.
struct UseCall
{
    char action;
    char owner;
    uint32_t reference;
    uint32_t kind;
    bool operator==(const UseCall& other) const
    {
        return action == other.action && owner == other.owner && reference == other.reference && kind == other.kind;
    }
};

std::ostream& operator<<(std::ostream& out, const UseCall& call)
{
    return out << call.action << call.owner << call.reference << "/" << call.kind;
}

class SettingsDialogs : public ProjectManagerFixture
{
protected:
    void SetUp() override
    {
        ProjectManagerFixture::SetUp();
        auto record = [this](UINT message, WPARAM reference, LPARAM lParam) -> LRESULT
        {
            const uint32_t kind = ReceivedUse(message, lParam)[1];
            const char action = message == WM_DM_ADD_ADDRESS_USE || message == WM_MSGM_ADD_SCREEN_REFERENCE ? 'T' : 'R';
            const char owner = message == WM_DM_ADD_ADDRESS_USE || message == WM_DM_REMOVE_ADDRESS_USE ? 'A' : 'X';
            m_uses.push_back({action, owner, static_cast<uint32_t>(reference), kind});
            return 1;
        };
        m_device.SetScript(
            [this, record](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_DM_FIND_TAG)
                    return Resolve(*reinterpret_cast<AddressTextRequest*>(wParam), reinterpret_cast<AddressHandle*>(lParam));
                return record(message, wParam, lParam);
            });
        m_messages.SetScript(record);
        m_dialogs.SetScript([this](UINT, WPARAM code, LPARAM lParam) -> LRESULT
                            {
                                m_codes.push_back(code);
                                if (!m_edit)
                                    return IDCANCEL;
                                m_edit(reinterpret_cast<void*>(lParam));
                                return IDOK;
                            });
        PutDouble(SLOT_DEVICE_MANAGER, m_device);
        PutDouble(SLOT_MESSAGE_MANAGER, m_messages);
        PutDouble(SLOT_DIALOG_LOADER, m_dialogs);
    }
    // The dialog's edit of the record it is given; none: the dialog is cancelled.
    template <class Record> void Edit(std::function<void(Record&)> edit)
    {
        m_edit = [edit](void* record) { edit(*static_cast<Record*>(record)); };
    }

    // The device manager knows the texts of m_handles; each resolve is noted as text/filter kind.
    LRESULT Resolve(const AddressTextRequest& request, AddressHandle* handle)
    {
        m_resolved.push_back(std::string(request.m_AddressText) + "/" + std::to_string(request.m_Usage));
        auto known = m_handles.find(std::string(request.m_AddressText));
        if (known == m_handles.end())
            return 0;
        *handle = known->second;
        return 1;
    }

    std::map<std::string, AddressHandle> m_handles;
    std::vector<std::string> m_resolved;
    RecordingWindow m_device;
    RecordingWindow m_messages;
    RecordingWindow m_dialogs;
    std::function<void(void*)> m_edit;
    std::vector<WPARAM> m_codes;
    std::vector<UseCall> m_uses;
};

TEST_F(SettingsDialogs, ACancelledDialogSendsNoUseAndKeepsTheStoredRecord)
{
    m_window.AlarmLogSettings().*AlarmLogAddresses::kControl[0] = 5;
    m_window.OperationLogSettings().m_OpLogMarker = 77;
    m_window.TrendChannelSettings().m_ListTag = 9;
    const struct
    {
        UINT message;
        WPARAM code;
    } dialogs[] = {{WM_PM_ALARM_LOG_SETTINGS_DIALOG, 44},
                   {WM_PM_TREND_CHANNEL_SETTINGS_DIALOG, 48},
                   {WM_PM_OPERATION_LOG_SETTINGS_DIALOG, 130},
                   {WM_PM_POTENTIOMETER_DIALOG, 131}};
    for (const auto& dialog : dialogs)
    {
        m_codes.clear();
        EXPECT_EQ(Send(dialog.message), IDCANCEL) << dialog.message;
        EXPECT_EQ(m_codes, std::vector<WPARAM>{dialog.code}) << dialog.message;
    }
    EXPECT_TRUE(m_uses.empty());
    EXPECT_EQ(m_window.AlarmLogSettings().*AlarmLogAddresses::kControl[0], 5u);
    EXPECT_EQ(m_window.OperationLogSettings().m_OpLogMarker, 77u) << "the first value is restored";
    EXPECT_EQ(m_window.IsProjectModified(), 0);
}

TEST_F(SettingsDialogs, TheAlarmLogMoveInNormalModeReleasesAndTakesTheFixedAddressesOnce)
{
    CellTableSetting& alarms = m_window.AlarmLogSettings();
    AlarmLogRoles::Set(alarms, AlarmLogAddresses::kControl, {1, 2, 3, 4});
    AlarmLogRoles::Set(alarms, AlarmLogAddresses::kNotification, {5, 6, 7});
    AlarmLogRoles::Set(alarms, AlarmLogAddresses::kOptionalFlags, {1, 0, 1});
    AlarmLogRoles::Set(alarms, AlarmLogAddresses::kOptional, {9, 10, 11});
    alarms.*AlarmLogAddresses::kExtra = 8;

    ASSERT_EQ(Send(WM_PM_UPDATE_ALARM_LOG_REFERENCES, reinterpret_cast<WPARAM>(&alarms),
                   reinterpret_cast<LPARAM>(&alarms)),
              1);

    // The optional addresses are registered again only while their flag is on, as the rebuild does; the
    // extra address is released before it is taken again.
    const std::vector<UseCall> expected = {
        {'R', 'A', 2, 2},  {'R', 'A', 3, 2},  {'R', 'A', 1, 2},  {'R', 'A', 4, 2},  {'R', 'A', 5, 2},
        {'R', 'A', 6, 2},  {'R', 'A', 7, 2},  {'R', 'A', 9, 2},  {'R', 'A', 11, 2}, {'R', 'A', 8, 2}, {'T', 'A', 2, 17},
        {'T', 'A', 3, 17}, {'T', 'A', 1, 17}, {'T', 'A', 4, 17}, {'T', 'A', 5, 19}, {'T', 'A', 6, 19},
        {'T', 'A', 7, 19}, {'T', 'A', 9, 19}, {'T', 'A', 11, 19}, {'T', 'A', 8, 20}};
    EXPECT_EQ(m_uses, expected);
}

// Between two records a changed extra address leaves no use behind on the old one.
TEST_F(SettingsDialogs, TheAlarmLogMoveInNormalModeReleasesAChangedExtraAddress)
{
    CellTableSetting old(128, 16), updated(128, 16);
    old.*AlarmLogAddresses::kExtra = 8;
    updated.*AlarmLogAddresses::kExtra = 18;

    ASSERT_EQ(Send(WM_PM_UPDATE_ALARM_LOG_REFERENCES, reinterpret_cast<WPARAM>(&old),
                   reinterpret_cast<LPARAM>(&updated)),
              1);

    EXPECT_EQ(m_uses, (std::vector<UseCall>{{'R', 'A', 8, 2}, {'T', 'A', 18, 20}}));
}

// The dialog compares: a changed address moves, an unchanged one sends nothing; a row the edit removed
// releases its address and text and keeps neither in the stored table.
TEST_F(SettingsDialogs, TheAlarmLogDialogMovesOnlyWhatTheEditChanged)
{
    CellTableSetting& alarms = m_window.AlarmLogSettings();
    AlarmLogRoles::Set(alarms, AlarmLogAddresses::kControl, {1, 2, 3, 4});
    alarms.m_SingleChannelAddress = 1;
    alarms.RowsInUse() = 2;
    alarms.m_Cells.ElementAt(0).AddressHandle() = 40;
    alarms.m_Cells.ElementAt(static_cast<int>(alarms.m_ColumnCount)).AddressHandle() = 41;
    alarms.m_Cells.ElementAt(static_cast<int>(alarms.m_ColumnCount)).m_MessageNo = 300;
    Edit<CellTableSetting>(
        [](CellTableSetting& edited)
        {
            edited.*AlarmLogAddresses::kControl[2] = 33;
            edited.RowsInUse() = 1;
            edited.m_AlarmLogEntryCount = 12;
        });

    ASSERT_EQ(Send(WM_PM_ALARM_LOG_SETTINGS_DIALOG), IDOK);

    const std::vector<UseCall> expected = {{'R', 'A', 3, 17}, {'T', 'A', 33, 17}, {'R', 'A', 40, 18},
                                           {'T', 'A', 40, 18}, {'R', 'A', 41, 18}, {'R', 'X', 300, 18}};
    EXPECT_EQ(m_uses, expected);
    EXPECT_EQ(alarms.*AlarmLogAddresses::kControl[2], 33u);
    EXPECT_EQ(alarms.Cell(1, 0).AddressHandle(), 0u);
    EXPECT_EQ(alarms.Cell(1, 0).MessageNumber(), 0);
    EXPECT_EQ(m_window.TrendChannelSettings().m_AlarmLogEntryCount, 12) << "the shared value follows";
    EXPECT_EQ(m_window.IsProjectModified(), 1);
}

TEST_F(SettingsDialogs, ATrendChannelSwitchedOffReleasesItsUsesAndKeepsNoAddress)
{
    LogSettingsTable& trend = m_window.TrendChannelSettings();
    ASSERT_GE(trend.m_Entries.GetSize(), 2);
    LogSettings& first = trend.m_Entries.ElementAt(0);
    first.m_LoggingCode = 0; // in use
    first.m_SourceTag = 11;
    first.m_EventTag = 12;
    first.m_Control2Enabled = 1;
    first.m_Control2Tag = 13;
    first.m_Control3Tag = 14;       // its flag off: no use
    first.m_NumericColumnNames = 1; // the title named by message 500
    first.m_TitleNumber = 500;
    trend.m_Entries.ElementAt(1).m_LoggingCode = 1;
    trend.m_ListTag = 60;
    Edit<LogSettingsTable>(
        [](LogSettingsTable& edited)
        {
            edited.m_Entries.ElementAt(0).m_LoggingCode = 1;
            edited.m_Entries.ElementAt(1).m_LoggingCode = 0;
            edited.m_Entries.ElementAt(1).m_SourceTag = 21;
            edited.m_Entries.ElementAt(1).m_EventTag = 0;
            edited.m_ListTag = 61;
        });

    ASSERT_EQ(Send(WM_PM_TREND_CHANNEL_SETTINGS_DIALOG, PM_TREND_CHANNEL_MODE), IDOK);

    // The fixed-period channel's second address is no type address in use; the channel switched on
    // names no texts, so its handle stays.
    const std::vector<UseCall> expected = {{'R', 'A', 11, 3}, {'R', 'A', 13, 3}, {'R', 'X', 500, 3},
                                           {'T', 'A', 21, 3}, {'R', 'A', 60, 21}, {'T', 'A', 61, 21}};
    EXPECT_EQ(m_uses, expected);
    const LogSettings& stored = trend.m_Entries[0];
    EXPECT_EQ(stored.m_SourceTag, 0u);
    EXPECT_EQ(stored.m_EventTag, 0u);
    EXPECT_EQ(stored.m_Control2Tag, 0u);
    EXPECT_EQ(stored.m_Control3Tag, 0u);
    EXPECT_EQ(trend.m_ListTag, 61u);

    LogSettingsTable copy;
    EXPECT_EQ(Send(WM_PM_GET_TREND_CHANNEL_SETTINGS, 0, reinterpret_cast<LPARAM>(&copy)), 1);
    EXPECT_EQ(copy.m_ListTag, 61u);
    EXPECT_EQ(Send(WM_PM_GET_TREND_CHANNEL_SETTINGS), 0);
}

// The edited channels' texts are resolved with the filter kind of the address they name: main and
// second 0, the type address 3 for an event bit and 1 for an event word, the list address 6. A channel
// on before and after moves every address that changed; one switched on takes all it uses.
TEST_F(SettingsDialogs, TheTrendChannelDialogResolvesTheChannelTextsAndMovesTheirUses)
{
    m_handles = {{"D100", 111}, {"M5", 112}, {"D7", 113}, {"D200", 121}, {"D201", 122}, {"D300", 124}};
    LogSettingsTable& trend = m_window.TrendChannelSettings();
    LogSettings& kept = trend.m_Entries.ElementAt(0);
    kept.m_LoggingCode = 0;
    kept.m_SamplingMethod = 1;
    kept.m_SourceTag = 11;
    kept.m_EventTag = 12;
    kept.m_Control1Enabled = 1;
    kept.m_Control1Tag = 14;
    kept.m_OutputTag2 = 40;
    trend.m_Entries.ElementAt(1).m_LoggingCode = 1;
    trend.m_DetailMode = 5;
    uint32_t seenDetailMode = 0;
    Edit<LogSettingsTable>(
        [&seenDetailMode](LogSettingsTable& edited)
        {
            seenDetailMode = edited.m_DetailMode;
            const char* texts[4][2] = {{"D100", "D200"}, {"M5", "D201"}, {"D7", ""}, {"", "D300"}};
            for (int list = 0; list < 4; ++list)
                for (const char* text : texts[list])
                    edited.m_TextLists[list].Add(text);
            edited.m_Entries.ElementAt(0).m_OutputTag2 = 41;
            LogSettings& switchedOn = edited.m_Entries.ElementAt(1);
            switchedOn.m_LoggingCode = 0;
            switchedOn.m_SamplingMethod = 2;
            switchedOn.m_Control1Enabled = 1;
            switchedOn.m_OutputOption4 = 1;
            switchedOn.m_OutputTag4 = 123;
            edited.m_SelectedChannel = 2;
            edited.m_DetailMode = 1;
        });
    uint16_t chosen = 0;

    ASSERT_EQ(Send(WM_PM_TREND_CHANNEL_SETTINGS_DIALOG, PM_TREND_CHANNEL_CHOSEN_MODE, reinterpret_cast<LPARAM>(&chosen)),
              IDOK);

    // An empty text is no address: it is not asked for.
    EXPECT_EQ(m_resolved, (std::vector<std::string>{"D100/0", "M5/3", "D7/6", "D200/0", "D300/0", "D201/1"}));
    const std::vector<UseCall> expected = {
        {'R', 'A', 11, 3},  {'T', 'A', 111, 3}, {'R', 'A', 12, 3},  {'T', 'A', 112, 3}, {'R', 'A', 14, 3},
        {'T', 'A', 113, 3}, {'R', 'A', 40, 3},  {'T', 'A', 41, 3},  {'T', 'A', 121, 3}, {'T', 'A', 122, 3},
        {'T', 'A', 124, 3}, {'T', 'A', 123, 3}};
    EXPECT_EQ(m_uses, expected);
    EXPECT_EQ(trend.m_Entries[0].m_SourceTag, 111u);
    EXPECT_EQ(trend.m_Entries[0].m_EventTag, 112u);
    EXPECT_EQ(trend.m_Entries[0].m_Control1Tag, 0u) << "an empty second text clears it";
    EXPECT_EQ(trend.m_Entries[0].m_OutputTag1, 113u);
    EXPECT_EQ(trend.m_Entries[1].m_SourceTag, 121u);
    EXPECT_EQ(trend.m_Entries[1].m_EventTag, 122u);
    EXPECT_EQ(trend.m_Entries[1].m_Control1Tag, 124u);
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(seenDetailMode, 5u) << "the dialog sees the project's detail mode";
    EXPECT_EQ(trend.m_DetailMode, 1u) << "and the project keeps the dialog's";
}

// The ribbon's command asks for no channel: nothing is written through its lParam.
TEST_F(SettingsDialogs, TheRibbonsTrendChannelCommandAsksForNoChosenChannel)
{
    Edit<LogSettingsTable>([](LogSettingsTable& edited) { edited.m_SelectedChannel = 7; });
    uint16_t untouched = 99;

    ASSERT_EQ(Send(WM_PM_TREND_CHANNEL_SETTINGS_DIALOG, PM_TREND_CHANNEL_MODE, reinterpret_cast<LPARAM>(&untouched)),
              IDOK);

    EXPECT_EQ(untouched, 99);
}

TEST_F(SettingsDialogs, TheTrendChannelMoveInNormalModeReleasesTheOldCommonAddress)
{
    LogSettingsTable old;
    old.m_ListTag = 7;
    LogSettingsTable updated;
    updated.m_ListTag = 8;
    ASSERT_EQ(Send(WM_PM_UPDATE_TREND_CHANNEL_REFERENCES, reinterpret_cast<WPARAM>(&old),
                   reinterpret_cast<LPARAM>(&updated)),
              1);
    EXPECT_EQ(m_uses, (std::vector<UseCall>{{'R', 'A', 7, 3}, {'T', 'A', 8, 21}}));
}

TEST_F(SettingsDialogs, TheOperationLogDialogSeesTheCommonAddressAndMovesTheChangedAddresses)
{
    m_window.TrendChannelSettings().m_ListTag = 90;
    LargeOptionsSetting& log = m_window.OperationLogSettings();
    log.m_OpLogModeTag = 1;     // the first of the twelve
    log.m_OutputTag3 = 9;       // the ninth, option B1's
    log.m_OutputTag4 = 30;      // the last, option B3's, whose flag is off
    uint32_t seenFirstValue = 0;
    Edit<LargeOptionsSetting>(
        [this, &seenFirstValue](LargeOptionsSetting& edited)
        {
            seenFirstValue = m_window.OperationLogSettings().m_OpLogMarker;
            edited.m_OutputTag3 = 19;
            edited.m_OutputTag4 = 0;
        });

    ASSERT_EQ(Send(WM_PM_OPERATION_LOG_SETTINGS_DIALOG), IDOK);

    EXPECT_EQ(seenFirstValue, 90u);
    EXPECT_EQ(m_uses, (std::vector<UseCall>{{'R', 'A', 9, 12}, {'T', 'A', 19, 12}, {'R', 'A', 30, 12}}));
    EXPECT_EQ(log.m_OutputTag3, 19u);
}

// A shorter list releases the removed entry's uses (its option addresses only while its option flag is
// set) and still moves the changed addresses of the entries that stay.
TEST_F(SettingsDialogs, AShrinkingPotentiometerListAlsoMovesTheChangedAddressesOfTheOthers)
{
    auto& entries = m_window.PotentiometerSettings().m_Options;
    entries.SetSize(2);
    entries.ElementAt(0).m_FirstAddress = 1; // leading address: the entry's own
    entries.ElementAt(1).m_FirstAddress = 2;
    entries.ElementAt(1).LinkValueSource(0) = 1; // group 0: option flag
    entries.ElementAt(1).LinkValueAddress(0, 1) = 3; // group 0: option address
    entries.ElementAt(1).LinkFurtherAddress(0, 1) = 4; // group 0: main address
    entries.ElementAt(1).LinkValueAddress(1, 1) = 5; // group 1: option address, its flag clear
    Edit<RecordArraySetting>(
        [](RecordArraySetting& edited)
        {
            edited.m_Options.SetSize(1);
            edited.m_Options.ElementAt(0).m_FirstAddress = 6;
        });

    ASSERT_EQ(Send(WM_PM_POTENTIOMETER_DIALOG), IDOK);

    EXPECT_EQ(m_uses, (std::vector<UseCall>{
                          {'R', 'A', 1, 13}, {'T', 'A', 6, 13}, {'R', 'A', 2, 13}, {'R', 'A', 3, 13}, {'R', 'A', 4, 13}}));
    ASSERT_EQ(entries.GetSize(), 1);
    EXPECT_EQ(entries[0].LeadingAddress(0), 6u);
    EXPECT_EQ(m_window.IsProjectModified(), 1);
}

// The sheet opens on the page asked for, on a copy holding the protocol table; a confirmed edit is
// applied, hands the table back and, for the maker's protocols, marks the screen list.
TEST_F(SettingsDialogs, TheProjectSettingsSheetRunsOnACopyAndAppliesTheConfirmedEdit)
{
    RecordingWindow protocols(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_PROTO_GET_TABLE)
                reinterpret_cast<ProjectArraySetting*>(lParam)->m_Interfaces.Add(std::make_unique<CommInterfaceSetting>());
            return 1;
        });
    PutDouble(SLOT_PROTOCOL_MANAGER, protocols);
    m_window.CreateSubHandlers();
    m_window.Settings().m_OperationCode = 47;
    uint32_t page = 0;
    uint32_t operation = 0;
    int tableEntries = 0;
    Edit<ProjectSettings>(
        [&](ProjectSettings& edited)
        {
            page = edited.m_StartPage;
            operation = edited.m_OperationCode;
            tableEntries = edited.m_CommInterfaces.m_Interfaces.GetSize();
            edited.m_ProtocolName = "lavrin,corvex,dunmore pro/lite(ethernet)";
            edited.m_NumberBase = 16;
        });

    ASSERT_EQ(Send(WM_PM_PROJECT_SETTINGS_DIALOG, 4), IDOK);

    EXPECT_EQ(m_codes, std::vector<WPARAM>{20});
    EXPECT_EQ(page, 4u);
    EXPECT_EQ(operation, 24u);
    EXPECT_EQ(tableEntries, 1);
    EXPECT_EQ(m_window.Settings().m_NumberBase, 16u);
    EXPECT_EQ(protocols.Count(WM_PROTO_REPLACE_TABLE), 1);
    EXPECT_EQ(m_window.ScreenList()->MakerProtocolMark(), 1);
    EXPECT_EQ(m_window.ScreenList()->IsModified(), 1);
    EXPECT_EQ(m_window.IsProjectModified(), 1);

    m_edit = nullptr;
    protocols.Clear();
    EXPECT_EQ(Send(WM_PM_PROJECT_SETTINGS_DIALOG, 0), IDCANCEL);
    EXPECT_EQ(protocols.Count(WM_PROTO_REPLACE_TABLE), 0);
}
} // namespace
