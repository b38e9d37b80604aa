// The records of the settings windows, through the installed project manager of each series' build:
// each window's command runs its dialog on the project manager's copy, which a stand-in of the dialog
// library leaves with every member of the table at a value other than its default, as the dialog's OK
// leaves it; the project manager keeps the copy, the project is saved, closed and opened again, and
// each member reads as it did after OK. One table of members per record.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "InstalledProgramHost.h"
#include "MessageBoxAnswerer.h"
#include "RecordMemberRows.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/Project/LargeOptionsSetting.h"
#include "Records/Project/LogSettingsTable.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Project/RecipeSettings.h"
#include "Records/Project/SizeLimitsSetting.h"
#include "RecordingWindow.h"
#include "SeriesBuilds.h"
#include "SlotTable.h"

namespace InstalledSettingsRecordsRoundTripTests
{
using InstalledSeriesBuilds::SeriesBuild;
using RecordMemberRows::MemberRow;

// The Rask builds keep the recipe file as format 4.50 lays it out: an entry holds its name and no file
// name, and its type codes have no real type.
const std::vector<RecordMemberRows::NotStored> kRecipeEntriesOfRask = {
    {"Rask", "the Rask recipe file's entry, of a name and the integer type codes"}};

// No file of the current format keeps the trend channel dialog's shared bit and its address.
const char kTrendChannelLayout[] = "the logging settings file's trend channels, which keep no shared bit";
const std::vector<RecordMemberRows::NotStored> kNoSharedBit = {
    {"Seva", kTrendChannelLayout}, {"Rask", kTrendChannelLayout}, {"Tavo", kTrendChannelLayout},
    {"Lobi", kTrendChannelLayout}, {"Mivo", kTrendChannelLayout}, {"Cimo", kTrendChannelLayout},
    {"Brax", kTrendChannelLayout}};

// clang-format off
std::vector<MemberRow<CellTableSetting>> AlarmLogRows()
{
    return {MEMBER_ROW(CellTableSetting, m_AlarmValueD, uint16_t{40}),
            MEMBER_ROW(CellTableSetting, m_AlarmValueA, uint16_t{3}),
            MEMBER_ROW(CellTableSetting, m_AlarmTag1Enabled, 1u),
            ADDRESS_ROW(CellTableSetting, m_AlarmTag1, "D00200")};
}
std::vector<MemberRow<LargeOptionsSetting>> OperationLogRows()
{
    return {MEMBER_ROW(LargeOptionsSetting, m_OpLogEnabled, 1u),
            MEMBER_ROW(LargeOptionsSetting, m_OpLogMode, 1u),
            MEMBER_ROW(LargeOptionsSetting, m_OpLogTag4Enabled, 1u),
            ADDRESS_ROW(LargeOptionsSetting, m_OpLogTag4, "D00212"),
            MEMBER_ROW(LargeOptionsSetting, m_OpLogValueA, 45u),
            MEMBER_ROW(LargeOptionsSetting, m_OpLogTag1Enabled, 1u),
            ADDRESS_ROW(LargeOptionsSetting, m_OpLogTag1, "D00210")};
}
std::vector<MemberRow<LogSettingsTable>> TrendChannelRows()
{
    return {MEMBER_ROW(LogSettingsTable, m_CommonAddressEnable, 1u, kNoSharedBit),
            ADDRESS_ROW(LogSettingsTable, m_CommonAddress, "D00220", kNoSharedBit)};
}
std::vector<MemberRow<SizeLimitsSetting>> MovieRows()
{
    return {MEMBER_ROW(SizeLimitsSetting, m_SelectorA, 1u),
            MEMBER_ROW(SizeLimitsSetting, m_RecordValue1, uint16_t{30}),
            ADDRESS_ROW(SizeLimitsSetting, m_ControlAddress, "D00230")};
}
std::vector<MemberRow<CRecipeSettings>> RecipeRows()
{
    return {MEMBER_ROW(CRecipeSettings, m_BlocksInUse, 1u),
            MEMBER_ROW(CRecipeSettings, m_Blocks[0].m_FileMode, 0u),
            ADDRESS_ROW(CRecipeSettings, m_Blocks[0].m_Reference2, "D00300"),
            MEMBER_ROW(CRecipeSettings, m_Blocks[0].m_Items[0].m_NotUsed, 0u),
            MEMBER_ROW(CRecipeSettings, m_Blocks[0].m_Items[0].m_Name, CString("Dough")),
            MEMBER_ROW(CRecipeSettings, m_Blocks[0].m_Items[0].m_FileName, CString("Flour"), kRecipeEntriesOfRask),
            MEMBER_ROW(CRecipeSettings, m_Blocks[0].m_Items[0].m_DataType, 6u, kRecipeEntriesOfRask),
            ADDRESS_ROW(CRecipeSettings, m_Blocks[0].m_Items[0].m_Reference, "D00310")};
}
// clang-format on

class InstalledSettingsRecordsRoundTripTest : public ::testing::TestWithParam<SeriesBuild>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady()) << GetParam().core;
        m_created = m_host.NewProjectRecord("Records2");
        ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &m_created), 1)
            << "notice " << m_host.LastNotice().first << "/" << m_host.LastNotice().second
            << (m_boxes.Count() > 0 ? ": " + m_boxes.Last().text : "");
    }
    void TearDown() override
    {
        m_host.RegisterSlot(SLOT_DIALOG_LOADER, m_loader);
        m_boxes.SetDefaultAnswer(IDNO);
        m_host.AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL, 0);
        m_host.FreeCore();
    }

    // Runs the settings window's command with the dialog library's part played by the edit: the
    // dialog the command runs gets the record, the edit sets its members, and OK is the answer.
    template <class Record> void RunWindow(UINT request, WPARAM wParam, std::function<void(Record&)> edit)
    {
        int dialogs = 0;
        RecordingWindow dialog;
        dialog.SetScript(
            [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_DLGLOADER_RUN_DIALOG || lParam == 0)
                    return 0;
                ++dialogs;
                edit(*reinterpret_cast<Record*>(lParam));
                return IDOK;
            });
        m_host.RegisterSlot(SLOT_DIALOG_LOADER, dialog.Handle());
        const LRESULT answer =
            SendToSlot(SLOT_PROJECT_MANAGER, GetParam().ProjectManagerNumber(request), wParam, 0);
        m_host.RegisterSlot(SLOT_DIALOG_LOADER, m_loader);
        EXPECT_EQ(answer, IDOK) << GetParam().name << " request " << request;
        EXPECT_EQ(dialogs, 1) << GetParam().name << ": the command runs its dialog";
    }

    // A window the series does not have leaves its record as the project starts it.
    template <class Record>
    void SetThroughWindow(UINT request, WPARAM wParam, const std::vector<MemberRow<Record>>& rows)
    {
        if (!GetParam().ProjectManagerAnswers(request))
            return;
        RunWindow<Record>(request, wParam,
                          [&rows](Record& record)
                          {
                              for (const MemberRow<Record>& row : rows)
                                  row.set(record);
                          });
    }

    // The project manager's records, each read member by member by its table.
    struct Tables
    {
        std::vector<MemberRow<CellTableSetting>> alarmLog = AlarmLogRows();
        std::vector<MemberRow<LargeOptionsSetting>> operationLog = OperationLogRows();
        std::vector<MemberRow<LogSettingsTable>> trendChannels = TrendChannelRows();
        std::vector<MemberRow<SizeLimitsSetting>> movies = MovieRows();
        std::vector<MemberRow<CRecipeSettings>> recipes = RecipeRows();
    };
    std::vector<std::vector<std::string>> ReadAll(const Tables& tables) const
    {
        ProjectSettingsBundle bundle;
        SendToSlot(SLOT_PROJECT_MANAGER, GetParam().ProjectManagerNumber(WM_PM_GET_PROJECT_INFO), 0,
                   reinterpret_cast<LPARAM>(&bundle));
        CRecipeSettings recipes;
        SendToSlot(SLOT_PROJECT_MANAGER, GetParam().ProjectManagerNumber(WM_PM_GET_RECIPE_SETTINGS), 0,
                   reinterpret_cast<LPARAM>(&recipes));
        return {Read(bundle.m_CellTable, tables.alarmLog),
                Read(bundle.m_OperationLogSettings, tables.operationLog),
                Read(bundle.m_LoggingSettings, tables.trendChannels),
                Read(bundle.m_SizeLimits, tables.movies), Read(recipes, tables.recipes)};
    }

    template <class Record>
    static std::vector<std::string> Read(Record& record, const std::vector<MemberRow<Record>>& rows)
    {
        std::vector<std::string> values;
        for (const MemberRow<Record>& row : rows)
            values.push_back(row.read(record));
        return values;
    }

    void SaveCloseAndReopen()
    {
        ProjectOpenRecord reopened;
        ASSERT_TRUE(m_host.SaveCloseAndReopen(m_created, reopened,
                                              GetParam().ProjectManagerNumber(WM_PM_GET_PROJECT_FILE_PATH)));
        m_loader = GetSlotWindow(SLOT_DIALOG_LOADER);
    }

    MessageBoxAnswerer m_boxes;
    InstalledProgramHost m_host{GetParam().model, GetParam().core};
    HWND m_loader = GetSlotWindow(SLOT_DIALOG_LOADER);
    ProjectOpenRecord m_created;
};

// Each member's name and the layout of the series that stores no such member (null where it is stored).
using Named = std::vector<std::pair<const char*, const char*>>;
template <class Record> Named Names(const std::vector<MemberRow<Record>>& rows, const std::string& series)
{
    Named names;
    for (const MemberRow<Record>& row : rows)
        names.emplace_back(row.name, row.LayoutWithout(series));
    return names;
}

TEST_P(InstalledSettingsRecordsRoundTripTest,
       EveryMemberTheSettingsWindowsSetComesBackAfterTheProjectIsReopened)
{
    const Tables tables;
    const std::string series = GetParam().name;
    const std::vector<std::pair<const char*, Named>> records = {
        {"alarm log", Names(tables.alarmLog, series)},
        {"operation log", Names(tables.operationLog, series)},
        {"trend channels", Names(tables.trendChannels, series)},
        {"movies", Names(tables.movies, series)},
        {"recipes", Names(tables.recipes, series)}};
    const std::vector<bool> offered = {GetParam().ProjectManagerAnswers(WM_PM_ALARM_LOG_SETTINGS_DIALOG),
                                       GetParam().ProjectManagerAnswers(WM_PM_OPERATION_LOG_SETTINGS_DIALOG),
                                       GetParam().ProjectManagerAnswers(WM_PM_TREND_CHANNEL_SETTINGS_DIALOG),
                                       GetParam().ProjectManagerAnswers(WM_PM_MOVIE_SETTINGS_DIALOG),
                                       GetParam().ProjectManagerAnswers(WM_PM_EDIT_RECIPE_SETTINGS)};
    const auto defaults = ReadAll(tables);
    SetThroughWindow(WM_PM_ALARM_LOG_SETTINGS_DIALOG, 0, tables.alarmLog);
    SetThroughWindow(WM_PM_OPERATION_LOG_SETTINGS_DIALOG, 0, tables.operationLog);
    SetThroughWindow(WM_PM_TREND_CHANNEL_SETTINGS_DIALOG, 0, tables.trendChannels);
    SetThroughWindow(WM_PM_MOVIE_SETTINGS_DIALOG, 0, tables.movies);
    SetThroughWindow(WM_PM_EDIT_RECIPE_SETTINGS, 0, tables.recipes);
    ASSERT_FALSE(HasFailure());
    const auto applied = ReadAll(tables);
    SaveCloseAndReopen();
    ASSERT_FALSE(HasFatalFailure());
    const auto reopened = ReadAll(tables);

    for (size_t r = 0; r < records.size(); ++r)
        for (size_t i = 0; offered[r] && i < records[r].second.size(); ++i)
        {
            const char* without = records[r].second[i].second;
            const std::string member = series + " " + records[r].first + " " + records[r].second[i].first;
            EXPECT_NE(applied[r][i], defaults[r][i]) << member << " is kept after OK";
            EXPECT_EQ(reopened[r][i], without != nullptr ? defaults[r][i] : applied[r][i])
                << member << (without != nullptr ? std::string(": not stored by ") + without : "");
        }
    for (const auto& box : m_boxes.Boxes())
        ADD_FAILURE() << "message box: " << box.text;
}

INSTANTIATE_TEST_SUITE_P(SeriesBuilds, InstalledSettingsRecordsRoundTripTest,
                         ::testing::ValuesIn(InstalledSeriesBuilds::kBuilds),
                         InstalledSeriesBuilds::BuildName);
} // namespace InstalledSettingsRecordsRoundTripTests
