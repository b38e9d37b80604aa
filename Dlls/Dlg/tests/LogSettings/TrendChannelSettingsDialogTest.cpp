// The trend chart channels (code 48) through the installed library: the rows from the channels, the
// in-place toggles and moves by the user's clicks, the device log sheet (code 49, a recording double
// that edits the copy it gets) for one and for several channels, the memory allocation's notification,
// and OK with its registrations and its refusals.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "LogSettings/CTrendChartChannelSettingsDlg.h"
#include "LogSettings/COlderMemoryAllocationDlg.h"
#include "LogSettings/TrendMemoryPanel.h"
#include "DialogSeries.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Project/LogSettingsTable.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "SmallDialogsFixture.h"

namespace TrendChannelSettingsDialogTests
{
std::string Cell(HWND list, int row, int column)
{
    char text[256] = {};
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ::SendMessageA(list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
    return text;
}

void DoubleClick(HWND list, int row, int column)
{
    ::SendMessageA(list, LVM_ENSUREVISIBLE, row, FALSE);
    RECT cell = {};
    cell.top = column;
    cell.left = LVIR_BOUNDS;
    ::SendMessageA(list, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&cell));
    const LPARAM point = MAKELPARAM(column == 0 ? cell.left + 4 : (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    ::SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, point);
    ::SendMessageA(list, WM_LBUTTONUP, 0, point);
    ::SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
    ::SendMessageA(list, WM_LBUTTONUP, 0, point);
}

void Select(HWND list, std::vector<int> rows)
{
    LVITEMA item = {};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    for (int row : rows)
        ::SendMessageA(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
}

int Selected(HWND list)
{
    return static_cast<int>(::SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

// Twenty channels, all off but two: 1 samples D100 every 5 with two words; 2 samples on the event bit
// M10 from D200 with the aux address M20 and the option set, one word.
LogSettingsTable Channels()
{
    LogSettingsTable table(20);
    table.m_EntryCount = 20;
    for (int i = 0; i < 20; ++i)
        table.m_Entries[i].m_LoggingCode = 1;
    LogSettings& first = table.m_Entries[0];
    first.m_LoggingCode = 0;
    first.m_SourceTag = 11;
    first.m_SamplingPeriod = 5;
    first.m_ItemCount = 2;
    LogSettings& second = table.m_Entries[1];
    second.m_LoggingCode = 0;
    second.m_SourceTag = 15;
    second.m_SamplingMethod = 1;
    second.m_EventTag = 12;
    second.m_OutputTag1 = 13;
    second.m_FileName1Enabled = 1;
    second.m_FileName2Enabled = 1;
    return table;
}

class TrendChannelSettingsDialogTest : public SmallDialogsFixture
{
protected:
    void SetUp() override
    {
        SmallDialogsFixture::SetUp();
        m_devices.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_DM_GET_ADDRESS_TEXT)
                {
                    auto found = m_texts.find(static_cast<uint32_t>(wParam));
                    if (found == m_texts.end())
                        return 0;
                    *reinterpret_cast<CString*>(lParam) = found->second.c_str();
                    return 1;
                }
                if (message == WM_DM_FIND_TAG)
                {
                    const auto* request = reinterpret_cast<const AddressTextRequest*>(wParam);
                    const std::string text = static_cast<LPCSTR>(request->m_AddressText);
                    m_registered.push_back({text, request->m_Usage});
                    *reinterpret_cast<uint32_t*>(lParam) = 500 + static_cast<uint32_t>(m_registered.size());
                    return 1;
                }
                if (message == WM_DM_SHOW_ADDRESS_HELP)
                {
                    reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText = m_browsed.c_str();
                    return 1;
                }
                return message == WM_DM_VALIDATE_ADDRESS ? m_addressAnswer : 0;
            });
        m_projectManager.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PM_GET_PROJECT_INFO)
                {
                    reinterpret_cast<ProjectSettingsBundle*>(lParam)->m_Settings.m_LogSampleCount = m_samples;
                    return 1;
                }
                if (message == WM_PM_UPDATE_PANEL_SETTINGS)
                    m_pushed.push_back(reinterpret_cast<ProjectSettingsBundle*>(lParam)->m_Settings.m_LogSampleCount);
                return 1;
            });
        m_loader.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_DLGLOADER_SET_NOTIFY_WINDOW)
                    m_targets.push_back({wParam, lParam});
                if (message != WM_DLGLOADER_RUN_DIALOG)
                    return 0;
                m_runs.push_back(static_cast<int>(wParam));
                return m_sheet ? m_sheet(static_cast<int>(wParam), reinterpret_cast<void*>(lParam)) : 2;
            });
    }

    int RunOn(LogSettingsTable& table, std::function<void(HWND dialog, HWND list)> action)
    {
        m_driver.Queue([action](CDialog& dialog)
                       { action(dialog.GetSafeHwnd(), ::GetDlgItem(dialog.GetSafeHwnd(), IDC_TREND_LIST)); });
        return Run(DLG_TREND_CHART_CHANNEL_SETTINGS, &table);
    }
    // A click as the dialog's loop runs it, for a button whose handler opens a box or a sheet.
    static void Press(HWND dialog, int button)
    {
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, button)));
    }

    std::map<uint32_t, std::string> m_texts = {{11, "D100"}, {12, "M10"}, {13, "M20"}, {15, "D200"}};
    std::vector<std::pair<std::string, int>> m_registered;
    std::string m_browsed = "D500";
    uint16_t m_samples = 300;
    std::vector<uint16_t> m_pushed;
    std::vector<std::pair<WPARAM, LPARAM>> m_targets;
    std::vector<int> m_runs;
    std::function<LRESULT(int code, void* record)> m_sheet;
};

// Rows from the channels; widths below 12 come back as 60; the sample count from the project; the
// dialog is notification target 182 while it lives, and the allocation's notice updates the count.
TEST_F(TrendChannelSettingsDialogTest, OpensWithTheChannelsAsRowsAndIsTheSecondNotificationTarget)
{
    m_storedWidths["TREND_CHART_CHANNEL_SETTINGS"] = {5, 80};
    LogSettingsTable table = Channels();
    std::vector<std::string> first, second, off;
    int widths[3] = {};
    std::string samples, notified;
    HWND window = nullptr;
    EXPECT_EQ(RunOn(table,
                    [&](HWND dialog, HWND list)
                    {
                        window = dialog;
                        for (int column = 0; column < 11; ++column)
                        {
                            first.push_back(Cell(list, 0, column));
                            second.push_back(Cell(list, 1, column));
                            off.push_back(Cell(list, 2, column));
                        }
                        for (int column = 0; column < 3; ++column)
                            widths[column] = static_cast<int>(::SendMessageA(list, LVM_GETCOLUMNWIDTH, column, 0));
                        samples = Text(dialog, IDC_TREND_SAMPLES);
                        m_samples = 777;
                        ProjectSettingsBundle bundle;
                        bundle.m_Settings.m_LogSampleCount = 555;
                        EXPECT_EQ(::SendMessageA(dialog, WM_DLGLOADER_NOTIFY, 0, reinterpret_cast<LPARAM>(&bundle)), 1);
                        notified = Text(dialog, IDC_TREND_SAMPLES);
                        Click(dialog, IDCANCEL);
                    }),
              IDCANCEL);
    const std::string none = Ui(TXT_UI_TREND_NONE);
    EXPECT_EQ(first, (std::vector<std::string>{"1", Ui(TXT_UI_CHANNEL_USED_ON), Ui(TXT_UI_TREND_ONE_WORD), "D100",
                                               Ui(TXT_UI_TREND_FIXED_PERIOD), "", "5", none, none, none, "2"}));
    EXPECT_EQ(second, (std::vector<std::string>{"2", Ui(TXT_UI_CHANNEL_USED_ON), Ui(TXT_UI_TREND_ONE_WORD), "D200",
                                                Ui(TXT_UI_TREND_EVENT_BIT), "", "M10", none, "M20",
                                                Ui(TXT_UI_TREND_YES), "1"}));
    EXPECT_EQ(off, (std::vector<std::string>{"3", Ui(TXT_UI_CHANNEL_USED_OFF), "", "", "", "", "", none, none, none, "1"}));
    EXPECT_EQ(widths[0], 60);
    EXPECT_EQ(widths[1], 80);
    EXPECT_EQ(widths[2], 60);
    EXPECT_EQ(samples, "300");
    EXPECT_EQ(notified, "777") << "the project's count, the channels logging words";
    ASSERT_EQ(m_targets.size(), 2u);
    EXPECT_EQ(m_targets[0], (std::pair<WPARAM, LPARAM>{DLGLOADER_SECOND_NOTIFY_WINDOW, reinterpret_cast<LPARAM>(window)}));
    EXPECT_EQ(m_targets[1], (std::pair<WPARAM, LPARAM>{DLGLOADER_SECOND_NOTIFY_WINDOW, 0}));
    EXPECT_EQ(m_widthSaves, 0) << "widths are saved on OK only";
}

// Double clicks switch a channel on, step its method, toggle the event width and the option; the data
// width asks first while a source is set; column 10 opens the sheet only in detail state; switching
// the last channels that log off shows 0 samples.
TEST_F(TrendChannelSettingsDialogTest, DoubleClicksToggleTheCellsInPlace)
{
    LogSettingsTable table = Channels();
    std::vector<std::string> seen;
    int runsInBasic = -1;
    std::string samples;
    m_boxes.Queue(IDNO);
    m_boxes.Queue(IDYES);
    RunOn(table,
          [&](HWND dialog, HWND list)
          {
              DoubleClick(list, 2, 1); // on
              seen.push_back(Cell(list, 2, 4) + "|" + Cell(list, 2, 6));
              DoubleClick(list, 2, 4); // event bit
              seen.push_back(Cell(list, 2, 4) + "|" + Cell(list, 2, 6));
              DoubleClick(list, 2, 4); // event word
              DoubleClick(list, 2, 5); // two-word event
              seen.push_back(Cell(list, 2, 4) + "|" + Cell(list, 2, 5));
              DoubleClick(list, 0, 2); // No: kept
              seen.push_back(Cell(list, 0, 2));
              DoubleClick(list, 0, 2); // Yes: two words, one logged value
              seen.push_back(Cell(list, 0, 2) + "|" + Cell(list, 0, 10));
              DoubleClick(list, 1, 9);
              seen.push_back(Cell(list, 1, 9));
              DoubleClick(list, 0, 10);
              runsInBasic = static_cast<int>(m_runs.size());
              Press(dialog, IDC_TREND_DETAIL);
              DoubleClick(list, 0, 10);
              for (int row : {0, 1, 2})
                  DoubleClick(list, row, 1);
              samples = Text(dialog, IDC_TREND_SAMPLES);
              Click(dialog, IDCANCEL);
          });
    EXPECT_EQ(seen[0], Ui(TXT_UI_TREND_FIXED_PERIOD) + "|1");
    EXPECT_EQ(seen[1], Ui(TXT_UI_TREND_EVENT_BIT) + "|");
    EXPECT_EQ(seen[2], Ui(TXT_UI_TREND_EVENT_WORD) + "|" + Ui(TXT_UI_TREND_TWO_WORDS));
    EXPECT_EQ(seen[3], Ui(TXT_UI_TREND_ONE_WORD));
    EXPECT_EQ(seen[4], Ui(TXT_UI_TREND_TWO_WORDS) + "|1");
    EXPECT_EQ(seen[5], Ui(TXT_UI_TREND_NONE));
    ASSERT_GE(m_boxes.Count(), 2u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, Ui(TXT_UI_TREND_WIDTH_QUESTION));
    EXPECT_EQ(m_boxes.Boxes()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_EQ(runsInBasic, 0) << "column 10 does nothing in basic state";
    EXPECT_EQ(m_runs, std::vector<int>{DLG_INDIVIDUAL_DEVICE_LOG_SETTING_PSHEET});
    EXPECT_EQ(samples, "0");
    // The toggles edit the caller's record in place.
    EXPECT_EQ(table.m_Entries[0].m_SourceOption, 1u);
    EXPECT_EQ(table.m_Entries[0].m_ItemCount, 1u);
    EXPECT_EQ(table.m_Entries[0].m_LogItems[0].m_ItemDataType, 2u);
    EXPECT_EQ(table.m_Entries[1].m_FileName2Enabled, 0u);
    EXPECT_EQ(table.m_Entries[2].m_LoggingCode, 1u);
    EXPECT_FALSE(m_pushed.empty()) << "each double click pushes the sample count to the project";
}

// The first row cannot go up nor the last down (message 58); a move swaps the channels and their
// cells, word count included, but not the row numbers.
TEST_F(TrendChannelSettingsDialogTest, MovesSwapTheChannelsButNotTheirNumbers)
{
    LogSettingsTable table = Channels();
    std::string number0, event0, words0, number1, source1;
    int selected = -1;
    RunOn(table,
          [&](HWND dialog, HWND list)
          {
              Select(list, {0});
              Press(dialog, IDC_TREND_UP);
              Select(list, {19});
              Press(dialog, IDC_TREND_DOWN);
              Select(list, {0});
              Press(dialog, IDC_TREND_DOWN);
              number0 = Cell(list, 0, 0);
              event0 = Cell(list, 0, 6);
              words0 = Cell(list, 0, 10);
              number1 = Cell(list, 1, 0);
              source1 = Cell(list, 1, 3);
              selected = Selected(list);
              Click(dialog, IDCANCEL);
          });
    ASSERT_EQ(m_boxes.Count(), 2u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, Msg(TXT_MSG_CANNOT_MOVE_FURTHER));
    EXPECT_EQ(m_boxes.Boxes()[1].text, Msg(TXT_MSG_CANNOT_MOVE_FURTHER));
    EXPECT_EQ(number0, "1");
    EXPECT_EQ(event0, "M10");
    EXPECT_EQ(words0, "1");
    EXPECT_EQ(number1, "2");
    EXPECT_EQ(source1, "D100");
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(table.m_Entries[0].m_EventTag, 12u);
    EXPECT_EQ(table.m_Entries[1].m_ItemCount, 2u);
    EXPECT_EQ(table.m_Entries[1].m_SamplingPeriod, 5u);
}

// OK registers every cell of the channels that are on with its kind (a none text in any case gives 0),
// stores the channels that are off with method -1 and no address, fills the text lists and saves the
// widths.
TEST_F(TrendChannelSettingsDialogTest, OkRegistersTheAddressesOfTheChannelsThatAreOn)
{
    m_texts[13] = "none"; // the aux cell reads as the none text in another case
    LogSettingsTable table = Channels();
    table.m_Entries[2].m_SourceTag = 11; // off: its handles go
    table.m_Entries[2].m_SamplingMethod = 1;
    EXPECT_EQ(RunOn(table,
                    [&](HWND dialog, HWND list)
                    {
                        DoubleClick(list, 4, 1);
                        DoubleClick(list, 4, 3); // browsed: D500
                        Click(dialog, IDOK);
                    }),
              IDOK);
    EXPECT_EQ(m_registered, (std::vector<std::pair<std::string, int>>{{"D100", 6}, {"D200", 6}, {"M10", 5}, {"D500", 6}}));
    EXPECT_EQ(table.m_Entries[0].m_SourceTag, 501u);
    EXPECT_EQ(table.m_Entries[1].m_EventTag, 503u);
    EXPECT_EQ(table.m_Entries[1].m_OutputTag1, 0u);
    EXPECT_EQ(table.m_Entries[4].m_SourceTag, 504u);
    EXPECT_EQ(table.m_Entries[4].m_LoggingNumber, 5u);
    EXPECT_EQ(table.m_Entries[2].m_SamplingMethod, static_cast<uint32_t>(-1));
    EXPECT_EQ(table.m_Entries[2].m_SourceTag, 0u);
    EXPECT_EQ(table.m_SelectedChannel, 5);
    ASSERT_EQ(table.m_TextLists[0].GetSize(), 20);
    EXPECT_EQ(std::string(table.m_TextLists[0][4]), "D500");
    EXPECT_EQ(std::string(table.m_TextLists[1][1]), "M10");
    EXPECT_EQ(std::string(table.m_TextLists[2][1]), "");
    EXPECT_EQ(m_widthSaves, 1);
}

// The refusals of OK, each keeping the dialog open: a channel on without a source (122, its row
// selected and focused), more than 128 words a sample (5108; 128 pass), an empty shared bit address (122, focus
// there), and no samples for channels that are on (503: Yes runs the allocation on the channels).
TEST_F(TrendChannelSettingsDialogTest, OkRefusesMissingAddressesTooManyWordsAndNoSamples)
{
    {
        LogSettingsTable table = Channels();
        int selected = -1;
        bool focused = false;
        RunOn(table,
              [&](HWND dialog, HWND list)
              {
                  DoubleClick(list, 3, 1);
                  ::SetFocus(::GetDlgItem(dialog, IDOK)); // as a click on OK leaves it
                  Press(dialog, IDOK);
                  selected = Selected(list);
                  focused = ::GetFocus() == list;
                  Click(dialog, IDCANCEL);
              });
        ASSERT_EQ(m_boxes.Count(), 1u);
        EXPECT_EQ(m_boxes.Last().text, Msg(TXT_MSG_ADDRESS_EMPTY));
        EXPECT_EQ(selected, 3);
        EXPECT_TRUE(focused) << "the refused channel's row takes the focus";
    }
    {
        LogSettingsTable table = Channels();
        table.m_Entries[0].m_ItemCount = 125; // + 1 word, + 1 event, + 1 aux = 128
        EXPECT_EQ(RunOn(table, [&](HWND dialog, HWND) { Click(dialog, IDOK); }), IDOK);
        EXPECT_EQ(m_boxes.Count(), 1u);
    }
    {
        m_texts[14] = "M1";
        LogSettingsTable table = Channels();
        table.m_Entries[0].m_ItemCount = 125;
        table.m_ListFlag1 = 1;
        table.m_ListTag = 14;
        RunOn(table,
              [&](HWND dialog, HWND)
              {
                  Press(dialog, IDOK);
                  Click(dialog, IDCANCEL);
              });
        EXPECT_EQ(m_boxes.Last().text, Msg(TXT_MSG_TREND_TOO_MANY_WORDS));
    }
    {
        LogSettingsTable table = Channels();
        bool focused = false;
        RunOn(table,
              [&](HWND dialog, HWND)
              {
                  ::CheckDlgButton(dialog, IDC_TREND_SHARED_BIT, BST_CHECKED);
                  Press(dialog, IDC_TREND_SHARED_BIT);
                  Press(dialog, IDOK);
                  focused = ::GetFocus() == ::GetDlgItem(dialog, IDC_TREND_SHARED_ADDRESS);
                  Click(dialog, IDCANCEL);
              });
        EXPECT_EQ(m_boxes.Last().text, Msg(TXT_MSG_ADDRESS_EMPTY));
        EXPECT_TRUE(focused);
    }
    {
        m_samples = 0;
        LogSettingsTable table = Channels();
        uint32_t allocatedWords = 0;
        m_sheet = [&](int code, void* record) -> LRESULT
        {
            if (code == DLG_MEMORY_ALLOCATION)
            {
                auto* bundle = static_cast<ProjectSettingsBundle*>(record);
                allocatedWords = bundle->m_LoggingSettings.m_Entries[0].m_ItemCount;
                bundle->m_Settings.m_LogSampleCount = 40;
                return 1;
            }
            return 2;
        };
        const size_t before = m_boxes.Count();
        m_boxes.Queue(IDYES);
        std::string samples;
        RunOn(table,
              [&](HWND dialog, HWND)
              {
                  Press(dialog, IDOK);
                  samples = Text(dialog, IDC_TREND_SAMPLES);
                  Click(dialog, IDCANCEL);
              });
        ASSERT_EQ(m_boxes.Count(), before + 1);
        EXPECT_EQ(m_boxes.Last().text, Msg(TXT_MSG_TREND_NO_SAMPLES));
        EXPECT_EQ(m_runs, std::vector<int>{DLG_MEMORY_ALLOCATION});
        EXPECT_EQ(allocatedWords, 2u) << "the allocation sees the dialog's channels";
        EXPECT_EQ(samples, "40");
    }
}

// One channel through the sheet: the copy names it and carries the cells as texts; what the sheet
// changes comes back but the addresses stay the channel's handles. Several channels with different
// word counts go as one merged channel without items, and keep their own items.
TEST_F(TrendChannelSettingsDialogTest, TheSheetEditsOneChannelOrSeveralAsOne)
{
    LogSettingsTable table = Channels();
    int named = 0, mergedNamed = 0;
    std::string eventText, auxText, auxWordText;
    uint32_t mergedWords = 99;
    m_sheet = [&](int code, void* record) -> LRESULT
    {
        if (code != DLG_INDIVIDUAL_DEVICE_LOG_SETTING_PSHEET)
            return 2;
        auto* copy = static_cast<LogSettingsTable*>(record);
        if (copy->m_SelectedChannel == -1)
        {
            mergedNamed = -1;
            mergedWords = copy->m_Entries[0].m_ItemCount;
            return 1;
        }
        named = copy->m_SelectedChannel;
        eventText = static_cast<LPCSTR>(copy->m_TextLists[1][1]);
        auxText = static_cast<LPCSTR>(copy->m_TextLists[2][1]);
        auxWordText = static_cast<LPCSTR>(copy->m_TextLists[3][1]);
        copy->m_Entries[1].m_ItemCount = 3;
        copy->m_Entries[1].m_EventTag = 999;
        copy->m_TextLists[0][1] = "D900";
        return 1;
    };
    std::string words1, source1;
    RunOn(table,
          [&](HWND dialog, HWND list)
          {
              Select(list, {1});
              Press(dialog, IDC_TREND_EDIT);
              words1 = Cell(list, 1, 10);
              source1 = Cell(list, 1, 3);
              Select(list, {0, 1});
              Press(dialog, IDC_TREND_EDIT);
              Click(dialog, IDCANCEL);
          });
    EXPECT_EQ(named, 2);
    EXPECT_EQ(eventText, "M10");
    EXPECT_EQ(auxText, "M20");
    EXPECT_EQ(auxWordText, "") << "the none text goes as empty";
    EXPECT_EQ(words1, "3");
    EXPECT_EQ(source1, "D900");
    EXPECT_EQ(table.m_Entries[1].m_EventTag, 12u);
    EXPECT_EQ(mergedNamed, -1);
    EXPECT_EQ(mergedWords, 0u) << "differing word counts are mixed";
    EXPECT_EQ(table.m_Entries[0].m_ItemCount, 2u);
    EXPECT_EQ(table.m_Entries[1].m_ItemCount, 3u);
}

TEST(TrendChannelWordTotalTest, CountsWordsEventsAuxAndTheSharedBit)
{
    LogSettingsTable table = Channels();
    // Channel 1: 2 words; channel 2: 1 word, 1 for the event bit, 1 for the aux address.
    EXPECT_EQ(CTrendChartChannelSettingsDlg::WordTotal(table, false), 5);
    EXPECT_EQ(CTrendChartChannelSettingsDlg::WordTotal(table, true), 6);
    table.m_Entries[0].m_SourceOption = 1; // two-word values
    table.m_Entries[1].m_SamplingMethod = 2;
    table.m_Entries[1].m_PeriodOption = 1; // a two-word event word
    table.m_Entries[1].m_OutputOption2 = 1;
    table.m_Entries[1].m_OutputOption3 = 1;
    EXPECT_EQ(CTrendChartChannelSettingsDlg::WordTotal(table, false), 4 + 1 + 2 + 1 + 2);
    table.m_Entries[5].m_ItemCount = 50; // off: not counted
    EXPECT_EQ(CTrendChartChannelSettingsDlg::WordTotal(table, false), 10);
    table.m_EntryCount = 900; // past the list: the list's channels
    EXPECT_EQ(CTrendChartChannelSettingsDlg::WordTotal(table, false), 10);
}

// The project manager's command opens the dialog on its copy of the project's channels through the
// loader (here a double that runs the installed library's dispatcher): a channel switched on and
// given a source comes back registered, and the row chosen at OK is the caller's channel.
TEST_F(TrendChannelSettingsDialogTest, TheProjectManagersCommandOpensItOnTheProjectsChannels)
{
    s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
    HINSTANCE projects = AfxLoadLibrary(InstalledFile("Seva\\SevaProjectManager.dll").c_str());
    s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
    ASSERT_NE(projects, nullptr);
    ASSERT_NE(GetSlotWindow(SLOT_PROJECT_MANAGER), m_projectManager.Handle());
    m_sheet = [this](int code, void* record) -> LRESULT
    { return code == DLG_TREND_CHART_CHANNEL_SETTINGS ? m_createDialog(code, record) : 2; };
    int rows = 0;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND list = ::GetDlgItem(dialog.GetSafeHwnd(), IDC_TREND_LIST);
            rows = static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
            for (int row = 0; row < rows; ++row)
                if (Cell(list, row, 1) == Ui(TXT_UI_CHANNEL_USED_ON))
                    DoubleClick(list, row, 1); // all off first
            DoubleClick(list, 2, 1);
            DoubleClick(list, 2, 3); // browsed: D500
            Click(dialog.GetSafeHwnd(), IDOK);
        });
    m_boxes.SetDefaultAnswer(IDNO); // no allocation asked for now
    uint16_t chosen = 0;
    EXPECT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_TREND_CHANNEL_SETTINGS_DIALOG, PM_TREND_CHANNEL_CHOSEN_MODE,
                         reinterpret_cast<LPARAM>(&chosen)),
              IDOK);
    {
        // The copy's channels are built by the project manager's library: they go before it does.
        LogSettingsTable stored;
        EXPECT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_TREND_CHANNEL_SETTINGS, 0, reinterpret_cast<LPARAM>(&stored)),
                  1);
        ASSERT_GE(stored.m_Entries.GetSize(), 3);
        EXPECT_EQ(stored.m_Entries[2].m_LoggingCode, 0u);
        EXPECT_NE(stored.m_Entries[2].m_SourceTag, 0u) << "the project manager took the source's handle";
        EXPECT_EQ(stored.m_Entries[0].m_LoggingCode, 1u);
    }
    AfxFreeLibrary(projects);
    EXPECT_GE(rows, 3);
    EXPECT_EQ(chosen, 3);
    EXPECT_EQ(m_runs, std::vector<int>{DLG_TREND_CHART_CHANNEL_SETTINGS});
}

// Leaving the detail state asks message 5015 at OK: Cancel keeps the dialog and the channels; OK resets
// every channel's detail settings and logged values before the dialog ends.
TEST_F(TrendChannelSettingsDialogTest, LeavingTheDetailStateResetsTheDetailSettingsOnlyWhenConfirmed)
{
    LogSettingsTable table = Channels();
    table.m_DetailMode = 1;
    table.m_Entries[0].m_Control4Value = 7;
    table.m_Entries[0].m_OutputOption2 = 1;
    m_boxes.Queue(IDCANCEL);
    m_boxes.Queue(IDOK);
    uint32_t wordsAfterCancel = 0;
    std::string caption;
    EXPECT_EQ(RunOn(table,
                    [&](HWND dialog, HWND)
                    {
                        Press(dialog, IDC_TREND_DETAIL);
                        caption = Text(dialog, IDC_TREND_DETAIL);
                        Press(dialog, IDOK);
                        wordsAfterCancel = table.m_Entries[0].m_ItemCount;
                        Click(dialog, IDOK);
                    }),
              IDOK);
    ASSERT_EQ(m_boxes.Count(), 2u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, Msg(TXT_MSG_CONFIRM_SIMPLE_MODE));
    EXPECT_EQ(caption, Ui(TXT_UI_SHOW_DETAIL_VIEW));
    EXPECT_EQ(wordsAfterCancel, 2u) << "Cancel keeps the channels";
    EXPECT_EQ(table.m_DetailMode, 0u);
    EXPECT_EQ(table.m_Entries[0].m_ItemCount, 1u);
    EXPECT_EQ(table.m_Entries[0].m_Control4Value, 90u);
    EXPECT_EQ(table.m_Entries[0].m_OutputOption2, 0u);
    EXPECT_EQ(table.m_Entries[0].m_LogItems.GetSize(), 1);
}

// Channels in use of the given word counts, and two more that are off.
LogSettingsTable ChannelsOfWords(std::initializer_list<uint32_t> words)
{
    LogSettingsTable table(static_cast<uint32_t>(words.size() + 2));
    table.m_EntryCount = static_cast<uint32_t>(words.size() + 2);
    int i = 0;
    for (uint32_t count : words)
    {
        table.m_Entries[i].m_LoggingCode = 0;
        table.m_Entries[i++].m_ItemCount = count;
    }
    for (; i < static_cast<int>(table.m_EntryCount); ++i)
    {
        table.m_Entries[i].m_LoggingCode = 1;
        table.m_Entries[i].m_ItemCount = 300;
    }
    return table;
}

// With the memory option the estimate is the memory allocation dialog's free amount in records, on the
// same numbers (A alarm records, B the LKR words, C the LK bits) and channels; without it the samples
// of the whole log memory, at most 1024; empty while no channel in use takes words.
TEST(TrendMemoryEstimateTest, TheEstimateIsTheMemoryAllocationsFreeAmountOfTheChannels)
{
    const struct
    {
        int32_t a, b, c;
        std::initializer_list<uint32_t> words;
        int64_t withOption;
        int64_t without;
    } cases[] = {
        {100, 1024, 1024, {10}, 568, 1024},     // 14784 / 26; 327680 / 26 is past 1024
        {100, 1024, 1024, {10, 20}, 205, 1024}, // 14784 / 72
        {0, 1024, 1025, {5}, 1023, 1024},       // LK rounds up: 16382 / 16
        {1024, 1024, 1024, {200, 200}, 0, 403}, // nothing free; 327680 / 812
        {0, 1024, 1024, {}, -1, -1},
        {0, 1024, 1024, {0}, -1, -1},
    };
    for (const auto& c : cases)
    {
        ProjectSettingsBundle bundle;
        bundle.m_LoggingSettings = ChannelsOfWords(c.words);
        bundle.m_LoggingSettings.m_MemoryOption = 1;
        const LogSettingsTable& channels = bundle.m_LoggingSettings;
        const int64_t estimate = TrendMemoryPanel::Estimate(channels, true, c.a, c.c, c.b);
        const std::string freeText = std::string(COlderMemoryAllocationDlg::FreeText(bundle, c.a, c.c, c.b));
        EXPECT_EQ(freeText, estimate < 0 ? "" : std::to_string(estimate)) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(TrendMemoryPanel::Estimate(channels, false, c.a, c.c, c.b), c.without) << c.a;
        EXPECT_EQ(estimate, c.withOption) << c.a << " " << c.b << " " << c.c;
    }
}

// The older builds' dialog: the memory option, its estimate and the allocation's three numbers in place
// of the sample count, whose request to the project is never sent; a button runs the allocation (code
// 121) on the project's record with these channels and takes its numbers, as its notice does; the
// option is the record's and the estimate follows the channels.
TEST_F(TrendChannelSettingsDialogTest, TheOlderBuildsEstimateTheSamplesOfTheMemoryAllocation)
{
    LogSettingsTable table = Channels(); // channels of 2 and 1 words in use
    table.m_AlarmLogEntryCount = 100;
    const auto shown = [](HWND dialog, int id) { return (::GetWindowLongA(::GetDlgItem(dialog, id), GWL_STYLE) & WS_VISIBLE) != 0; };
    m_sheet = [](int code, void* record) -> LRESULT
    {
        if (code != DLG_MEMORY_ALLOCATION)
            return 2;
        auto* bundle = static_cast<ProjectSettingsBundle*>(record);
        EXPECT_EQ(bundle->m_LoggingSettings.m_EntryCount, 20u) << "the allocation counts these channels";
        bundle->m_CellTable.m_AlarmLogEntryCount = 200;
        bundle->m_Settings.m_LinkAreaSizes = {2048, 512};
        return 1;
    };
    bool samplesShown = true, panelShown = false, allocationEnabled = true;
    std::string before, label, withOption, records, lk, lkr, afterAllocation, afterNotice, afterSwitch;
    m_driver.Queue(
        [&](CDialog& window)
        {
            const HWND dialog = window.GetSafeHwnd();
            samplesShown = shown(dialog, IDC_TREND_SAMPLES) || shown(dialog, IDC_TREND_MEMORY);
            panelShown = shown(dialog, IDC_TREND_MEMORY_OPTION) && shown(dialog, IDC_TREND_ESTIMATE) &&
                         shown(dialog, IDC_TREND_LKR_BUTTON);
            allocationEnabled = IsEnabled(dialog, IDC_TREND_ALARM_RECORDS_BUTTON);
            before = Text(dialog, IDC_TREND_ESTIMATE);
            ::SendDlgItemMessageA(dialog, IDC_TREND_MEMORY_OPTION, BM_CLICK, 0, 0);
            label = Text(dialog, IDC_TREND_ESTIMATE_LABEL);
            withOption = Text(dialog, IDC_TREND_ESTIMATE);
            records = Text(dialog, IDC_TREND_ALARM_RECORDS);
            lk = Text(dialog, IDC_TREND_LK);
            lkr = Text(dialog, IDC_TREND_LKR);
            Press(dialog, IDC_TREND_LK_BUTTON);
            afterAllocation = Text(dialog, IDC_TREND_ESTIMATE);
            ProjectSettingsBundle notice;
            notice.m_CellTable.m_AlarmLogEntryCount = 0;
            notice.m_Settings.m_LinkAreaSizes = {1024, 1024};
            ::SendMessageA(dialog, WM_DLGLOADER_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
            afterNotice = Text(dialog, IDC_TREND_ESTIMATE);
            DoubleClick(::GetDlgItem(dialog, IDC_TREND_LIST), 0, 1); // the first channel off
            afterSwitch = Text(dialog, IDC_TREND_ESTIMATE);
            Click(dialog, IDOK);
        });
    EXPECT_EQ(RunInSeries(LobiDialogSeries().library, DLG_TREND_CHART_CHANNEL_SETTINGS, &table), IDOK);
    EXPECT_FALSE(samplesShown);
    EXPECT_TRUE(panelShown);
    EXPECT_FALSE(allocationEnabled) << "the numbers wait for the option";
    // S = 3 words of N = 2 channels: 2 x (3 + 6) = 18 bytes a sample
    EXPECT_EQ(before, "1024") << "327680 / 18, at most 1024";
    EXPECT_EQ(label, Ui(TXT_UI_TREND_ESTIMATE_ALLOCATED));
    EXPECT_EQ(records, "100");
    EXPECT_EQ(lk, "1024");
    EXPECT_EQ(lkr, "1024");
    EXPECT_EQ(withOption, "821") << "2 x (9280 - 800 - 64 - 1024) / 18";
    EXPECT_EQ(afterAllocation, "782") << "2 x (9280 - 1600 - 128 - 512) / 18";
    EXPECT_EQ(afterNotice, "910") << "2 x (9280 - 64 - 1024) / 18";
    EXPECT_EQ(afterSwitch, "2048") << "one channel of one word: 16384 / 8";
    EXPECT_EQ(m_runs, (std::vector<int>{DLG_MEMORY_ALLOCATION}));
    EXPECT_TRUE(m_pushed.empty()) << "the sample count is not the older builds'";
    EXPECT_EQ(table.m_MemoryOption, 1u);
    EXPECT_EQ(table.m_AlarmLogEntryCount, 0) << "the allocation's alarm records, which the project took";
}
} // namespace TrendChannelSettingsDialogTests
