// The individual device log settings sheet (code 49) from the installed library on a stand-in device
// manager that keeps every registered text: the pages listed by the copy-log-data switch, the record
// after OK for one channel and for the merged template of several, the kinds addresses are registered
// with, the refusals that store nothing, and the item list that only an explicit switch resets.
#include "PartSheetPageFixture.h"

#include <string>
#include <vector>

#include "LogSettings/CIndividualDeviceLogSettingOptionsPPage.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaOperationLogIds.h"
#include "Contracts/ResourceLibrary/SevaDeviceLogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/Project/LogSettingsTable.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "WindowPicture.h"

namespace DeviceLogSheetTests
{
// Pages are found by the name of their runtime class, so the tests hold whatever the order or the
// titles of the pages.
constexpr char kGeneralPage[] = "CIndividualDeviceLogSettingGeneralPPage";
// The handle of the first registered text. Starting well above 0 keeps a real handle apart from a
// field that was left at 0.
constexpr uint32_t kFirstHandle = 40;
// What a merged template holds for a setting its channels differ in: -1 as an unsigned word.
constexpr uint32_t kMixed = 0xFFFFFFFFu;

// Runs the sheet of a chosen library against three windows that answer for the device manager, the
// project manager and the dialog loader. A test prepares a table, queues what the user does on the
// pages and then looks at the same table, at the registered texts and at the message boxes.
class DeviceLogSheetTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        KeepStoredAddresses(kFirstHandle);
        // "RANGE" lies out of the device's range.
        m_devices.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // The message is tested before lParam is cast, as other messages carry other
                // structures. Whatever is not the refusal of "RANGE" goes on to the answers that
                // keep the registered texts.
                if (message == WM_DM_VALIDATE_ADDRESS &&
                    reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText == "RANGE")
                    return static_cast<LRESULT>(0x80004005);
                return AnswerStoredAddresses(message, wParam, lParam);
            });
        m_project.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                // With a kind of 0 this message falls through to the return of 0 below, and the
                // settings stay as the caller constructed them.
                if (message == WM_PM_GET_PROJECT_SETTINGS && m_tagKind != 0)
                {
                    reinterpret_cast<ProjectSettings*>(lParam)->m_TagProtocolKind = m_tagKind;
                    return 1;
                }
                if (message != WM_PM_GET_PROJECT_INFO)
                    return 0;
                // Read when the message arrives and not when the script is set, so a test may
                // change m_logRecords at any time before it runs the sheet.
                reinterpret_cast<ProjectSettingsBundle*>(lParam)->m_Settings.m_LogSampleCount = m_logRecords;
                return 1;
            });
        RegisterSlot(SLOT_PROJECT_MANAGER, m_project.Handle());
        // The item dialog (code 93) confirms what the test's edit makes of its item.
        m_loader.SetScript(
            [this](UINT message, WPARAM code, LPARAM lParam) -> LRESULT
            {
                // Without an edit set by the test, or for another dialog code, the loader answers
                // Cancel, so a dialog that was not expected changes nothing.
                if (message != WM_DLGLOADER_RUN_DIALOG || code != DLG_DEVICE_LOG_ITEM || !m_itemEdit)
                    return IDCANCEL;
                // The edit works on the caller's own item through the pointer in lParam; the IDOK
                // below tells the page to take it.
                m_itemEdit(*reinterpret_cast<LogItemSetting*>(lParam));
                return IDOK;
            });
        RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
    }

    // Queues the action, then creates the sheet over the table and returns the sheet's result. The
    // call is modal: the action has run by the time it returns, so locals captured by reference
    // are still alive while it works.
    int RunSheet(LogSettingsTable& record, const std::function<void(CPropertySheet&, HWND)>& action)
    {
        m_driver.QueueSheet(
            [action](CPropertySheet& sheet)
            {
                ASSERT_TRUE(ShowPageOfClass(sheet, kGeneralPage));
                action(sheet, sheet.GetActivePage()->GetSafeHwnd());
                // A sheet still open after the action is cancelled. So IDCANCEL is what a refused
                // OK returns, and also what a test gets that just looks at a page without pressing
                // a button.
                if (::IsWindow(sheet.GetSafeHwnd()))
                    DialogDriver::PressSheetButton(sheet, IDCANCEL);
            });
        return m_createDialog(DLG_INDIVIDUAL_DEVICE_LOG_SETTING_PSHEET, &record);
    }
    // Sends the click as the button itself would, with its handle in lParam. SendMessage returns
    // after the sheet has dealt with it, so a test can read the focus or the boxes on the next
    // line.
    static void Press(CPropertySheet& sheet, int button)
    {
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), button)));
    }
    static void Type(HWND page, int id, const std::string& text)
    {
        DialogDriver::SetControlText(page, id, text);
    }
    // Turns a handle back into its registered text, written as the kind, a colon and the address,
    // such as "6:D100". Handle 41 is m_stored[1]. The lower bound is tested first because the
    // subtraction is unsigned and would wrap; a handle outside the list gives an empty string.
    std::string Stored(uint32_t handle) const
    {
        return handle >= kFirstHandle && handle - kFirstHandle < m_stored.size()
                   ? m_stored[handle - kFirstHandle]
                   : "";
    }
    // Three channels with their text lists: 1 in use on D10 every 3 s, 2 not in use with three items
    // of two words, 3 in use on the event bit M1.
    static LogSettingsTable Channels(int selected)
    {
        LogSettingsTable table(3);
        // The number counts from 1 while the arrays count from 0, so channel 2 is m_Entries[1]; -1
        // stands for the merged template, which lies in m_Entries[0].
        table.m_SelectedChannel = selected;
        // The lists are indexed by the use of the address first and the channel second: 0 is the
        // source, 1 the event, 2 the memory card's trigger and 3 the enabling word. Each needs an
        // element per channel before it can be assigned to.
        for (auto& list : table.m_TextLists)
            list.SetSize(3);
        LogSettings& first = table.m_Entries[0];
        // The code runs against intuition: 0 is a channel in use and 1 one that is not.
        first.m_LoggingCode = 0;
        first.m_SamplingPeriod = 3;
        table.m_TextLists[0][0] = "D10";
        LogSettings& second = table.m_Entries[1];
        second.m_LoggingCode = 1;
        second.m_SourceOption = 1;
        second.m_ItemCount = 3;
        // The array is sized to the count just set; the two are kept equal except where a test
        // damages a table on purpose.
        second.m_LogItems.SetSize(3);
        LogSettings& third = table.m_Entries[2];
        third.m_LoggingCode = 0;
        third.m_SamplingMethod = 1;
        table.m_TextLists[0][2] = "D30";
        table.m_TextLists[1][2] = "M1";
        return table;
    }
    // Lists the class names in the order of the tabs. It reads the page objects and not their
    // windows, so pages not shown yet are listed too.
    static std::vector<std::string> PageClasses(CPropertySheet& sheet)
    {
        std::vector<std::string> classes;
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            classes.push_back(sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName);
        return classes;
    }

    RecordingWindow m_project;
    RecordingWindow m_loader;
    // Left empty, the item dialog is cancelled; set, it changes the item and the dialog is
    // confirmed.
    std::function<void(LogItemSetting&)> m_itemEdit;
    // The records each log keeps, as the project manager reports them. The sheet measures the
    // typed count against it and works out the log memory from it.
    uint16_t m_logRecords = 1000;
    uint32_t m_tagKind = 0; // 0: the project manager leaves the settings as constructed
};

bool Has(const std::vector<std::string>& classes, const char* name)
{
    return std::find(classes.begin(), classes.end(), name) != classes.end();
}

TEST_F(DeviceLogSheetTest, TheCopyLogDataSwitchListsTheCopyPageAndShowsTheCountAndPercent)
{
    for (uint32_t copy : {0u, 1u})
    {
        LogSettingsTable record = Channels(1);
        record.m_DetailMode = copy;
        std::vector<std::string> classes;
        bool countShown = false, percentShown = false;
        RunSheet(record,
                 [&](CPropertySheet& sheet, HWND page)
                 {
                     // The findings are copied out while the sheet is open and compared after it
                     // has closed, since its windows and pages are gone by then.
                     classes = PageClasses(sheet);
                     countShown = Shown(page, IDC_DEVLOG_COUNT) && Shown(page, IDC_DEVLOG_COUNT_ADDRESS);
                     percentShown = Shown(page, IDC_DEVLOG_PERCENT) && Shown(page, IDC_DEVLOG_PERCENT_VALUE);
                 });
        ASSERT_FALSE(classes.empty()) << copy;
        EXPECT_EQ(classes.front(), kGeneralPage) << copy;
        // The page is expected exactly when the switch is 1, so one line checks both its presence
        // and its absence.
        EXPECT_EQ(Has(classes, "CIndividualDeviceLogSettingCopyLogDataPPage"), copy == 1) << copy;
        EXPECT_EQ(countShown, copy == 1) << copy;
        EXPECT_EQ(percentShown, copy == 1) << copy;
    }
}

// One channel: what the user typed lands in channel 2 and its text lists, the addresses registered
// with the build's kinds: the Seva build's those they are checked with (count 4, second word 2, percent
// 4), the Rask build's all words (6); bit 5 and source 6 in both.
TEST_F(DeviceLogSheetTest, OneChannelTakesTheTypedSettingsAndRegistersEachAddressWithItsBuildsKind)
{
    // The expected registrations of the three addresses whose kind depends on the build, in the
    // form that Stored gives back. The source and the bit have the same kind in both and are
    // compared with fixed texts.
    const struct
    {
        const char* library;
        const char* count;
        const char* secondWord;
        const char* percent;
    } builds[] = {{"Seva\\SevaDlg.dll", "4:M10", "2:D300", "4:M11"},
                  {"Rask\\RaskDlg.dll", "6:M10", "6:D300", "6:M11"}};
    for (const auto& build : builds)
    {
        UseSeriesLibrary(build.library);
        // Emptied for each build, so that the handles of this round lead to the texts of this
        // round and not to those the other library registered.
        m_stored.clear();
        LogSettingsTable record = Channels(1);
        record.m_DetailMode = 1;
        EXPECT_EQ(RunSheet(record,
                           [](CPropertySheet& sheet, HWND page)
                           {
                               // The sheet opens on channel 1; typing 2 moves it to the second
                               // channel, so the entries typed after it must land in m_Entries[1].
                               Type(page, IDC_DEVLOG_CHANNEL, "2");
                               Click(page, IDC_DEVLOG_IN_USE);
                               Type(page, IDC_DEVLOG_SOURCE, "D100");
                               Type(page, IDC_DEVLOG_PERIOD, "10");
                               Click(page, IDC_DEVLOG_FIRST_WORD);
                               Type(page, IDC_DEVLOG_FIRST_WORD_ADDRESS, "D200");
                               Click(page, IDC_DEVLOG_COUNT);
                               // 50 lies well below the 1000 records the project manager reports,
                               // so no question about the count comes up.
                               Type(page, IDC_DEVLOG_COUNT_VALUE, "50");
                               Type(page, IDC_DEVLOG_COUNT_ADDRESS, "M10");
                               Click(page, IDC_DEVLOG_SECOND_WORD);
                               Type(page, IDC_DEVLOG_SECOND_WORD_ADDRESS, "D300");
                               Click(page, IDC_DEVLOG_PERCENT);
                               Type(page, IDC_DEVLOG_PERCENT_ADDRESS, "M11");
                               Click(page, IDC_DEVLOG_BIT);
                               Type(page, IDC_DEVLOG_BIT_ADDRESS, "M5");
                               Press(sheet, IDOK);
                           }),
                  IDOK)
            << build.library << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
        const char* where = build.library;
        const LogSettings& channel = record.m_Entries[1];
        // The number typed becomes the table's selected channel on OK, though the table came in
        // with 1.
        EXPECT_EQ(record.m_SelectedChannel, 2) << where;
        EXPECT_EQ(channel.m_LoggingNumber, 2u) << where;
        EXPECT_EQ(channel.m_LoggingCode, 0u) << where;
        EXPECT_EQ(channel.m_SamplingMethod, 0u) << where;
        EXPECT_EQ(channel.m_SamplingPeriod, 10u) << where;
        // The second index is the channel counted from 0, so [0][1] is the source of channel 2;
        // the source of channel 1 at [0][0] is another element.
        EXPECT_EQ(std::string(record.m_TextLists[0][1]), "D100") << where;
        EXPECT_EQ(std::string(record.m_TextLists[3][1]), "D200") << where;
        EXPECT_EQ(channel.m_Control1Enabled, 1u) << where;
        EXPECT_EQ(channel.m_Control3Enabled, 1u) << where;
        EXPECT_EQ(channel.m_Control3Value, 50u) << where;
        EXPECT_EQ(channel.m_Control2Enabled, 1u) << where;
        EXPECT_EQ(channel.m_Control4Enabled, 1u) << where;
        EXPECT_EQ(channel.m_Control4Value, 90u) << where; // checking the percent presets 90
        EXPECT_EQ(channel.m_GroupBitEnabled, 1u) << where;
        // The source is kept twice: as typed in the text list above, and as a registered handle
        // here.
        EXPECT_EQ(Stored(channel.m_SourceTag), "6:D100") << where;
        EXPECT_EQ(Stored(channel.m_Control3Tag), build.count) << where;
        EXPECT_EQ(Stored(channel.m_Control2Tag), build.secondWord) << where;
        EXPECT_EQ(Stored(channel.m_Control4Tag), build.percent) << where;
        EXPECT_EQ(Stored(channel.m_GroupBitTag), "5:M5") << where;
        // The channels the sheet did not show keep every setting.
        EXPECT_EQ(record.m_Entries[0].m_SamplingPeriod, 3u) << where;
        EXPECT_EQ(record.m_Entries[2].m_SamplingMethod, 1u) << where;
    }
}

// The older builds' General page has no count, second word, percent or bit option and no data formats:
// the controls stay hidden in the detail view too, and OK leaves their fields as they were.
TEST_F(DeviceLogSheetTest, TheOlderBuildsGeneralPageHasNoFurtherOptions)
{
    UseSeriesLibrary("Lobi\\LobiDlg.dll");
    LogSettingsTable record = Channels(1);
    record.m_DetailMode = 1;
    LogSettings& first = record.m_Entries[0];
    // The fields without controls get values that differ from a cleared record, such as 77 and 55,
    // so that a page which wrote its defaults over them would show.
    first.m_Control2Enabled = 1;
    first.m_Control2Tag = 77;
    first.m_Control3Enabled = 1;
    first.m_Control3Value = 55;
    first.m_GroupBitEnabled = 1;
    first.m_GroupBitTag = 78;
    std::vector<int> shown;
    EXPECT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet, HWND page)
                       {
                           // Each control found visible adds its id to the list, so a failure can
                           // name the first one.
                           for (int id : {IDC_DEVLOG_COUNT, IDC_DEVLOG_COUNT_VALUE, IDC_DEVLOG_SECOND_WORD,
                                          IDC_DEVLOG_SECOND_WORD_ADDRESS, IDC_DEVLOG_PERCENT, IDC_DEVLOG_BIT,
                                          IDC_DEVLOG_BIT_ADDRESS, IDC_DEVLOG_ITEM_FORMAT, IDC_DEVLOG_EVENT_FORMAT})
                               if (Shown(page, id))
                                   shown.push_back(id);
                           // A change the page does offer; finding the 7 in the record proves that
                           // OK really stored and did not just leave everything alone.
                           Type(page, IDC_DEVLOG_PERIOD, "7");
                           Press(sheet, IDOK);
                       }),
              IDOK)
        << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
    // The text after the check is built just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(shown.empty()) << shown.front();
    EXPECT_EQ(first.m_SamplingPeriod, 7u);
    EXPECT_EQ(first.m_Control2Enabled, 1u);
    EXPECT_EQ(first.m_Control2Tag, 77u);
    EXPECT_EQ(first.m_Control3Enabled, 1u);
    EXPECT_EQ(first.m_Control3Value, 55u);
    EXPECT_EQ(first.m_GroupBitEnabled, 1u);
    EXPECT_EQ(first.m_GroupBitTag, 78u);
    // rfind with a start of 0 finds the text at the very beginning or not at all, so a result of 0
    // means that the entry starts with kind 6.
    for (const std::string& stored : m_stored)
        EXPECT_EQ(stored.rfind("6:", 0), 0u) << stored << ": only the logs' own addresses are registered";
}

// An empty enabling address with its box on is refused with 122, but the older builds let it pass for a
// channel whose enabling address was on already: the channel's pass value is the stored state of that
// box (m_Control1Enabled, the one channel word the older builds keep for it); switched on now, it is
// refused there too.
TEST_F(DeviceLogSheetTest, AnEmptyEnablingAddressPassesWhereTheChannelsPassValueSaysSo)
{
    // Each case names the library, the state stored for the box and whether the empty address
    // passes. The first two differ in the stored state alone, the first and the last in the
    // library alone.
    const struct
    {
        const char* library;
        uint32_t storedOn;
        bool passes;
    } cases[] = {
        {"Lobi\\LobiDlg.dll", 1, true},
        {"Lobi\\LobiDlg.dll", 0, false},
        {"Seva\\SevaDlg.dll", 1, false},
    };
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        LogSettingsTable record = Channels(1);
        record.m_Entries[0].m_Control1Enabled = c.storedOn;
        record.m_TextLists[3][0] = "";
        // Counted afresh for each case, because the boxes of earlier cases stay in the recorder.
        const size_t before = m_boxes.Count();
        const int result = RunSheet(record,
                                    [&](CPropertySheet& sheet, HWND page)
                                    {
                                        // A box stored as on is left alone, as a click would
                                        // switch it off and the address would no longer be asked
                                        // for. A box stored as off is switched on here.
                                        if (c.storedOn == 0)
                                            Click(page, IDC_DEVLOG_FIRST_WORD);
                                        Type(page, IDC_DEVLOG_FIRST_WORD_ADDRESS, "");
                                        Press(sheet, IDOK);
                                    });
        const std::string where = std::string(c.library) + " stored " + std::to_string(c.storedOn);
        EXPECT_EQ(result, c.passes ? IDOK : IDCANCEL) << where;
        // A passing case has no message to compare, so it ends here after showing that no box came
        // up and that the enabling box is still stored as on.
        if (c.passes)
        {
            EXPECT_EQ(m_boxes.Count(), before) << where;
            EXPECT_EQ(record.m_Entries[0].m_Control1Enabled, 1u) << where;
            continue;
        }
        ASSERT_EQ(m_boxes.Count(), before + 1) << where;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_ADDRESS_EMPTY)) << where;
    }
}

// The Seva General page has the item format and the event word's format; the Rask page neither: an
// event-word channel shows the event bit's controls, also after a click on the event word, and OK
// leaves both formats as they came. A merged template not in use locks its second-word check in the
// Seva build only.
TEST_F(DeviceLogSheetTest, EachBuildsGeneralPageHasItsDataFormats)
{
    const struct
    {
        const char* library;
        bool formats;
    } builds[] = {{"Seva\\SevaDlg.dll", true}, {"Rask\\RaskDlg.dll", false}};
    for (const auto& build : builds)
    {
        UseSeriesLibrary(build.library);
        LogSettingsTable record = Channels(3);
        record.m_DetailMode = 1;
        LogSettings& third = record.m_Entries[2];
        // Sampling method 2 is the event word. Both formats are set to 1, so a build without the
        // controls that reset them to 0 would be noticed.
        third.m_SamplingMethod = 2;
        third.m_SourceOption = 1;
        third.m_PeriodOption = 1;
        bool itemFormat = false, eventFormat = false, eventLabel = false, afterClick = false, wordChecked = false;
        EXPECT_EQ(RunSheet(record,
                           [&](CPropertySheet& sheet, HWND page)
                           {
                               itemFormat = Shown(page, IDC_DEVLOG_ITEM_FORMAT);
                               eventFormat = Shown(page, IDC_DEVLOG_EVENT_FORMAT);
                               eventLabel = Shown(page, IDC_DEVLOG_EVENT_FORMAT_LABEL);
                               // Read before the click below, so it shows that the stored method
                               // checked the radio and not the test.
                               wordChecked = Checked(page, IDC_DEVLOG_EVENT_WORD);
                               // The radio is checked already; the click is there to run the
                               // page's handler, which might show the format box even where the
                               // build has none.
                               Click(page, IDC_DEVLOG_EVENT_WORD);
                               afterClick = Shown(page, IDC_DEVLOG_EVENT_FORMAT);
                               // Channels gives this channel the bit address M1 for its event; an
                               // event word needs a word address for OK to accept it.
                               Type(page, IDC_DEVLOG_EVENT_ADDRESS, "D5");
                               Press(sheet, IDOK);
                           }),
                  IDOK)
            << build.library << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
        EXPECT_TRUE(wordChecked) << build.library;
        EXPECT_EQ(itemFormat, build.formats) << build.library;
        EXPECT_EQ(eventFormat, build.formats) << build.library;
        EXPECT_EQ(eventLabel, build.formats) << build.library;
        EXPECT_EQ(afterClick, build.formats) << build.library;
        EXPECT_EQ(third.m_SamplingMethod, 2u) << build.library;
        EXPECT_EQ(third.m_SourceOption, 1u) << build.library;
        EXPECT_EQ(third.m_PeriodOption, 1u) << build.library;

        // With -1 selected, entry 0 is the merged template, so setting its code to 1 makes the
        // template one that is not in use.
        LogSettingsTable merged = Channels(-1);
        merged.m_DetailMode = 1;
        merged.m_Entries[0].m_LoggingCode = 1;
        bool secondWord = !build.formats;
        RunSheet(merged, [&](CPropertySheet&, HWND page) { secondWord = Enabled(page, IDC_DEVLOG_SECOND_WORD); });
        EXPECT_EQ(secondWord, !build.formats) << build.library << ": 5149 of a merged template not in use";
    }
}

// An older build's sheet: its title, no Apply, and the General, memory-card and Options pages
// alone, even where the record asks for the copy page; the Options page's item count spins 1 to 128.
TEST_F(DeviceLogSheetTest, TheOlderBuildsSheetHasItsThreePagesWithoutApply)
{
    constexpr int kApplyButton = 0x3021; // the property sheet's Apply button
    UseSeriesLibrary("Lobi\\LobiDlg.dll");
    LogSettingsTable record = Channels(1);
    record.m_DetailMode = 1;
    std::vector<std::string> classes;
    std::string title;
    // The starting values are ones the checks below would refuse, so a sheet that was not looked
    // at fails.
    bool apply = true;
    int lowest = 0, highest = 0;
    RunSheet(record,
             [&](CPropertySheet& sheet, HWND)
             {
                 classes = PageClasses(sheet);
                 title = DialogDriver::WindowText(sheet.GetSafeHwnd());
                 // Some sheets keep the button but hide it. Both a missing and a hidden button
                 // count as no Apply.
                 const HWND applyButton = ::GetDlgItem(sheet.GetSafeHwnd(), kApplyButton);
                 apply = applyButton != nullptr && ::IsWindowVisible(applyButton) != FALSE;
                 // A page's window is created when the page is first shown, so the spin control
                 // can be asked after this step. UDM_GETRANGE32 writes the lower limit through
                 // wParam and the upper one through lParam.
                 ASSERT_TRUE(ShowPageOfClass(sheet, "CIndividualDeviceLogSettingOptionsPPage"));
                 ::SendDlgItemMessageA(sheet.GetActivePage()->GetSafeHwnd(), IDC_DLOPT_ITEM_COUNT_SPIN, UDM_GETRANGE32,
                                       reinterpret_cast<WPARAM>(&lowest), reinterpret_cast<LPARAM>(&highest));
             });
    // Compared as a whole list, so an extra page, a missing one and a changed order are all
    // caught.
    EXPECT_EQ(classes, (std::vector<std::string>{kGeneralPage, "CIndividualDeviceLogSettingCFPPage",
                                                 "CIndividualDeviceLogSettingOptionsPPage"}));
    EXPECT_EQ(title, UiTextOf(TXT_UI_DEVLOG_SHEET_TITLE));
    EXPECT_FALSE(apply);
    EXPECT_EQ(lowest, 1);
    EXPECT_EQ(highest, 128);
}

// The older builds' memory-card page: one word address per output, no internal addresses, triggered
// folder or selections, whose entry fields stay as they were.
TEST_F(DeviceLogSheetTest, TheOlderBuildsCardPageKeepsToTheWordAddresses)
{
    UseSeriesLibrary("Lobi\\LobiDlg.dll");
    LogSettingsTable record = Channels(1);
    record.m_DetailMode = 1;
    LogSettings& first = record.m_Entries[0];
    // Values for the controls this page lacks. They are compared after OK, where the handle 77 and
    // the width 3 must not have turned into a new registration or a default.
    first.m_Signal1Enabled = 1;
    first.m_Signal1Tag = 77;
    first.m_Signal1Width = 3;
    first.m_FileName1 = "KEPT";
    first.m_FileName2Enabled = 1;
    first.m_FileName2 = "KEPT TOO";
    std::vector<int> shown;
    bool wordShown = false;
    std::string note, uncheckedLabel, checkedLabel;
    bool labelFollows = false;
    EXPECT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet, HWND)
                       {
                           ASSERT_TRUE(ShowPageOfClass(sheet, "CIndividualDeviceLogSettingCFPPage"));
                           HWND card = sheet.GetActivePage()->GetSafeHwnd();
                           // The ids of controls that belong to other builds' pages; those visible
                           // are collected and reported after the sheet has closed.
                           for (int id : {IDC_OPCARD_A2, IDC_OPCARD_B3, IDC_OPCARD_A2_ADDRESS, IDC_OPCARD_B2_ADDRESS,
                                          IDC_OPCARD_A_FILE, IDC_OPCARD_A_SELECT, IDC_OPCARD_B_SELECT})
                               if (Shown(card, id))
                                   shown.push_back(id);
                           note = ControlText(card, IDC_OPCARD_OLDER_FOLDER_NOTE);
                           // The output is off in this table. Switching it on makes the trigger
                           // address M3 typed next count, and it is stored as m_FileName1Enabled.
                           Click(card, IDC_OPCARD_OUTPUT_A);
                           DialogDriver::SetControlText(card, IDC_OPCARD_A_ADDRESS, "M3");
                           wordShown = Shown(card, IDC_OPCARD_A1) && Shown(card, IDC_OPCARD_B1) &&
                                       Shown(card, IDC_OPCARD_OLDER_A1_LABEL) && Shown(card, IDC_OPCARD_OLDER_B1_LABEL);
                           uncheckedLabel = ControlText(card, IDC_OPCARD_A_LABEL_5001);
                           // The first half of the check: with the word switch still off, the
                           // label beside it must be disabled.
                           labelFollows = !::IsWindowEnabled(::GetDlgItem(card, IDC_OPCARD_OLDER_A1_LABEL));
                           Click(card, IDC_OPCARD_A1);
                           checkedLabel = ControlText(card, IDC_OPCARD_A_LABEL_5001);
                           // The second half is joined with &&, so the flag ends true just when
                           // the label was disabled before the click and enabled after it.
                           labelFollows = labelFollows && ::IsWindowEnabled(::GetDlgItem(card, IDC_OPCARD_OLDER_A1_LABEL));
                           DialogDriver::SetControlText(card, IDC_OPCARD_A1_ADDRESS, "D40");
                           Press(sheet, IDOK);
                       }),
              IDOK)
        << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
    EXPECT_TRUE(shown.empty()) << shown.front();
    EXPECT_TRUE(wordShown);
    // the output's label, numbered by the log, follows its word switch; the page's note tells where
    // the files go, and the folder names the page does not show stay as they were
    EXPECT_EQ(note, UiTextOf(TXT_UI_CARD_OUTPUT_FOLDER_NOTE));
    // The number in the label is the channel's, 1 here, so the text is written out and not looked
    // up.
    EXPECT_EQ(uncheckedLabel, "Log 1: a new file at each trigger");
    EXPECT_EQ(checkedLabel, "Log 1: a file at each trigger, numbered by the word");
    EXPECT_TRUE(labelFollows) << "the word's label follows its switch";
    EXPECT_EQ(std::string(first.m_FileName2), "KEPT TOO");
    EXPECT_EQ(first.m_FileName1Enabled, 1u);
    // The word switch and its address go to the second output fields, while the internal address
    // lives in the first signal's fields, which are checked next to have kept their values.
    EXPECT_EQ(first.m_OutputOption2, 1u);
    EXPECT_EQ(Stored(first.m_OutputTag2), "6:D40");
    EXPECT_EQ(first.m_Signal1Enabled, 1u);
    EXPECT_EQ(first.m_Signal1Tag, 77u);
    EXPECT_EQ(first.m_Signal1Width, 3u);
    EXPECT_EQ(std::string(first.m_FileName1), "KEPT");
}

// The Rask memory-card page: the trigger and one word address per output on the Seva template, no
// folder names, internal or bit addresses, selections or word captions, whose entry fields stay as they
// were; a stored trigger that is the none text shows empty.
TEST_F(DeviceLogSheetTest, TheRaskCardPageKeepsToTheTriggerAndTheWordAddresses)
{
    UseSeriesLibrary("Rask\\RaskDlg.dll");
    LogSettingsTable record = Channels(1);
    record.m_DetailMode = 1;
    // The trigger of channel 1 holds the text that stands for no trigger. The page must turn it
    // into an empty edit, or OK would treat that text as an address.
    record.m_TextLists[2][0] = UiTextOf(TXT_UI_DEVICE_LOG_NO_TRIGGER).c_str();
    LogSettings& first = record.m_Entries[0];
    // The first output is on from the start here, so the page is used without clicking its switch.
    first.m_FileName1Enabled = 1;
    first.m_FileName1 = "KEPT";
    first.m_FileName2Enabled = 1;
    first.m_FileName2 = "KEPT TOO";
    first.m_Signal1Enabled = 1;
    first.m_Signal1Tag = 77;
    first.m_Signal1Width = 3;
    // Collects each control in the wrong state as text. Comparing it once with an empty string
    // covers the hidden and the shown controls, and a failure names each of them.
    std::string wrong, trigger;
    EXPECT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet, HWND)
                       {
                           ASSERT_TRUE(ShowPageOfClass(sheet, "CIndividualDeviceLogSettingCFPPage"));
                           HWND card = sheet.GetActivePage()->GetSafeHwnd();
                           for (int id : {IDC_OPCARD_A_LABEL_1108, IDC_OPCARD_A_FILE, IDC_OPCARD_B_FILE,
                                          IDC_OPCARD_A1_CAPTION, IDC_OPCARD_B1_CAPTION, IDC_OPCARD_A2,
                                          IDC_OPCARD_A2_ADDRESS, IDC_OPCARD_B2, IDC_OPCARD_B3, IDC_OPCARD_B3_ADDRESS,
                                          IDC_OPCARD_A_SELECT, IDC_OPCARD_B_SELECT})
                               if (Shown(card, id))
                                   wrong += std::to_string(id) + " shown; ";
                           for (int id : {IDC_OPCARD_OUTPUT_A, IDC_OPCARD_OUTPUT_B, IDC_OPCARD_A_ADDRESS, IDC_OPCARD_A1,
                                          IDC_OPCARD_A1_ADDRESS, IDC_OPCARD_B1, IDC_OPCARD_B1_ADDRESS})
                               if (!Shown(card, id))
                                   wrong += std::to_string(id) + " hidden; ";
                           // Read before M3 is typed over it, as this is what the stored none text
                           // turned into.
                           trigger = ControlText(card, IDC_OPCARD_A_ADDRESS);
                           DialogDriver::SetControlText(card, IDC_OPCARD_A_ADDRESS, "M3");
                           Click(card, IDC_OPCARD_A1);
                           DialogDriver::SetControlText(card, IDC_OPCARD_A1_ADDRESS, "D40");
                           Press(sheet, IDOK);
                       }),
              IDOK)
        << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
    EXPECT_EQ(wrong, "");
    EXPECT_EQ(trigger, "") << "the none text shows empty";
    // What was typed replaces the none text in the trigger's text list, while the word address
    // below is registered and kept as a handle.
    EXPECT_EQ(std::string(record.m_TextLists[2][0]), "M3");
    EXPECT_EQ(first.m_OutputOption2, 1u);
    EXPECT_EQ(Stored(first.m_OutputTag2), "6:D40");
    EXPECT_EQ(std::string(first.m_FileName1), "KEPT");
    EXPECT_EQ(std::string(first.m_FileName2), "KEPT TOO");
    EXPECT_EQ(first.m_Signal1Enabled, 1u);
    EXPECT_EQ(first.m_Signal1Tag, 77u);
    EXPECT_EQ(first.m_Signal1Width, 3u);
}

// The merged template of several channels: OK without a change leaves every merged -1 as it was, the
// count and percent included; a typed count is the one value written.
TEST_F(DeviceLogSheetTest, TheMergedTemplateTakesOnlyWhatTheUserChanged)
{
    // Builds the same template afresh for each of the two runs, since a sheet closed with OK
    // writes into the table it was given.
    auto merged = []
    {
        LogSettingsTable record = Channels(-1);
        record.m_DetailMode = 1;
        LogSettings& tmpl = record.m_Entries[0];
        tmpl.m_LoggingCode = 0;
        tmpl.m_SamplingMethod = kMixed;
        tmpl.m_SamplingPeriod = kMixed;
        // The enabling word and the count are on in the template, so the count's edit takes part
        // in OK even though its value is mixed.
        tmpl.m_Control1Enabled = 1;
        tmpl.m_Control3Enabled = 1;
        tmpl.m_Control3Value = kMixed;
        tmpl.m_Control4Value = kMixed;
        tmpl.m_Control2Enabled = kMixed;
        // Mixed switches as well as mixed numbers: a check box has to carry a third state through
        // OK for these to come back as they were.
        tmpl.m_GroupBitEnabled = kMixed;
        // A template has no addresses of its own here. With empty lists the test can tell whether
        // OK added an element.
        for (auto& list : record.m_TextLists)
            list.RemoveAll();
        return record;
    };
    LogSettingsTable untouched = merged();
    EXPECT_EQ(RunSheet(untouched, [](CPropertySheet& sheet, HWND) { Press(sheet, IDOK); }), IDOK)
        << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
    const LogSettings& kept = untouched.m_Entries[0];
    EXPECT_EQ(untouched.m_SelectedChannel, -1);
    EXPECT_EQ(kept.m_SamplingMethod, kMixed);
    EXPECT_EQ(kept.m_SamplingPeriod, kMixed);
    EXPECT_EQ(kept.m_Control3Value, kMixed);
    EXPECT_EQ(kept.m_Control4Value, kMixed);
    EXPECT_EQ(kept.m_Control2Enabled, kMixed);
    EXPECT_EQ(kept.m_GroupBitEnabled, kMixed);
    EXPECT_EQ(kept.m_Control1Enabled, 1u);
    EXPECT_EQ(kept.m_Control3Enabled, 1u);
    // Still empty: an address that was not typed is not stored, not even as an empty text.
    EXPECT_EQ(untouched.m_TextLists[0].GetSize(), 0);

    LogSettingsTable counted = merged();
    EXPECT_EQ(RunSheet(counted,
                       [](CPropertySheet& sheet, HWND page)
                       {
                           Type(page, IDC_DEVLOG_COUNT_VALUE, "25");
                           // Choosing the event word replaces the mixed sampling method, so it is
                           // expected as 2 below, and it needs the address typed next.
                           Click(page, IDC_DEVLOG_EVENT_WORD);
                           Type(page, IDC_DEVLOG_EVENT_ADDRESS, "D7");
                           Press(sheet, IDOK);
                       }),
              IDOK)
        << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
    EXPECT_EQ(counted.m_Entries[0].m_Control3Value, 25u);
    // The percent was mixed and not touched; typing the count beside it must not write it.
    EXPECT_EQ(counted.m_Entries[0].m_Control4Value, kMixed);
    EXPECT_EQ(counted.m_Entries[0].m_SamplingMethod, 2u);
    // The list was empty before, so storing the event address has to make its first element; the
    // size is checked before that element is read.
    ASSERT_EQ(counted.m_TextLists[1].GetSize(), 1);
    EXPECT_EQ(std::string(counted.m_TextLists[1][0]), "D7");
    EXPECT_EQ(counted.m_Entries[1].m_LoggingCode, 1u); // the other elements are not the sheet's
}

// Each refused value: its message, the focus in its edit, the sheet open and the channel as it was.
TEST_F(DeviceLogSheetTest, RefusedValuesShowTheirMessageAndStoreNothing)
{
    // One wrong entry: the edit it is typed into, the text, and the message expected. The same
    // edit is expected to have the focus afterwards.
    struct Case
    {
        int edit;
        const char* text;
        std::string message;
    };
    // Fills the two limits into a message's format text, so that the whole sentence is compared,
    // limits included.
    auto formatted = [](UINT number, int low, int high)
    {
        CString text;
        text.Format(MessageTextOf(number).c_str(), low, high);
        return std::string(text);
    };
    // Mostly the values just outside the limits: channel 0 and 4 of three, percent 0 and 101,
    // count 13809 where 13808 is the highest. "RANGE" is the text the fixture's device manager
    // refuses as out of range, which has a message other than the one for an invalid address.
    const Case cases[] = {
        {IDC_DEVLOG_CHANNEL, "4", formatted(TXT_MSG_VALUE_RANGE_FORMAT, 1, 3)},
        {IDC_DEVLOG_CHANNEL, "0", formatted(TXT_MSG_VALUE_RANGE_FORMAT, 1, 3)},
        {IDC_DEVLOG_PERIOD, "0", formatted(TXT_MSG_DEVLOG_PERIOD_RANGE, 1, 9999)},
        {IDC_DEVLOG_PERIOD, "", formatted(TXT_MSG_DEVLOG_PERIOD_RANGE, 1, 9999)},
        {IDC_DEVLOG_SOURCE, "", MessageTextOf(TXT_MSG_ADDRESS_EMPTY)},
        {IDC_DEVLOG_SOURCE, "BAD", MessageTextOf(TXT_MSG_ADDRESS_INVALID)},
        {IDC_DEVLOG_SOURCE, "RANGE", formatted(TXT_MSG_ADDRESS_OUT_OF_RANGE, 65534, 65535)},
        {IDC_DEVLOG_PERCENT_VALUE, "101", formatted(TXT_MSG_VALUE_RANGE_FORMAT, 1, 100)},
        {IDC_DEVLOG_PERCENT_VALUE, "0", formatted(TXT_MSG_VALUE_RANGE_FORMAT, 1, 100)},
        {IDC_DEVLOG_COUNT_VALUE, "13809", formatted(TXT_MSG_VALUE_RANGE_FORMAT, 1, 13808)},
        {IDC_DEVLOG_COUNT_ADDRESS, "", MessageTextOf(TXT_MSG_ADDRESS_EMPTY)},
    };
    for (const Case& c : cases)
    {
        LogSettingsTable record = Channels(1);
        record.m_DetailMode = 1;
        // All four options are switched on, so that each edit in the cases takes part when OK
        // checks the page.
        record.m_Entries[0].m_Control1Enabled = 1;
        record.m_Entries[0].m_Control3Enabled = 1;
        record.m_Entries[0].m_Control2Enabled = 1;
        record.m_Entries[0].m_Control4Enabled = 1;
        record.m_TextLists[3][0] = "D11";
        record.m_Entries[0].m_Control3Tag = 0;
        const size_t before = m_boxes.Count();
        int focused = 0;
        EXPECT_EQ(RunSheet(record,
                           [&](CPropertySheet& sheet, HWND page)
                           {
                               // Good addresses are typed first and the case's text after them, so
                               // one entry alone is wrong. In the last case the empty text
                               // replaces the M1 typed here.
                               Type(page, IDC_DEVLOG_COUNT_ADDRESS, "M1");
                               Type(page, IDC_DEVLOG_SECOND_WORD_ADDRESS, "D12");
                               Type(page, IDC_DEVLOG_PERCENT_ADDRESS, "M2");
                               Type(page, c.edit, c.text);
                               Press(sheet, IDOK);
                               // Read while the sheet is still open; after this action RunSheet
                               // cancels it and the focus is lost.
                               focused = ::GetDlgCtrlID(::GetFocus());
                           }),
                  IDCANCEL)
            << c.edit << " " << c.text;
        // Exactly one more box: checking stops at the first refused value and does not go on to
        // the next.
        ASSERT_EQ(m_boxes.Count(), before + 1) << c.edit << " " << c.text;
        EXPECT_EQ(m_boxes.Last().text, c.message) << c.edit << " " << c.text;
        EXPECT_EQ(focused, c.edit) << c.edit << " " << c.text;
        EXPECT_EQ(record.m_Entries[0].m_SamplingPeriod, 3u) << c.edit << " " << c.text;
        // 1 and 0 are the values the record was constructed with, as the test sets neither; 13809
        // or 101 here would mean that a refused number was stored.
        EXPECT_EQ(record.m_Entries[0].m_Control3Value, 1u) << c.edit << " " << c.text;
        EXPECT_EQ(record.m_Entries[0].m_Control4Value, 0u) << c.edit << " " << c.text;
    }
}

// A count above the records each log keeps asks first: Cancel keeps the sheet open, OK stores it.
TEST_F(DeviceLogSheetTest, ACountAboveTheLogsRecordsIsAskedAbout)
{
    // With 100 records per log, 101 is the smallest count that brings up the question.
    m_logRecords = 100;
    for (int answer : {IDCANCEL, IDOK})
    {
        LogSettingsTable record = Channels(1);
        record.m_DetailMode = 1;
        record.m_Entries[0].m_Control1Enabled = 1;
        record.m_Entries[0].m_Control3Enabled = 1;
        record.m_TextLists[3][0] = "D11";
        // The answer is queued before the sheet runs, because the question comes up inside the
        // press of OK.
        m_boxes.Queue(answer);
        const int result = RunSheet(record,
                                    [](CPropertySheet& sheet, HWND page)
                                    {
                                        Type(page, IDC_DEVLOG_COUNT_ADDRESS, "M1");
                                        Type(page, IDC_DEVLOG_COUNT_VALUE, "101");
                                        Press(sheet, IDOK);
                                    });
        EXPECT_EQ(m_boxes.Last().text, UiTextOf(TXT_UI_DEVLOG_COUNT_QUESTION)) << answer;
        EXPECT_EQ(result, answer == IDOK ? IDOK : IDCANCEL) << answer;
        // After Cancel the count is still the 1 the record was constructed with, so asking must
        // come before storing.
        EXPECT_EQ(record.m_Entries[0].m_Control3Value, answer == IDOK ? 101u : 1u) << answer;
    }
}

// Opening a channel not in use keeps its items; choosing "not in use" is what resets them.
TEST_F(DeviceLogSheetTest, OnlyChoosingNotInUseResetsTheItemList)
{
    // The channel is opened and confirmed without a change; its three items and the format 1 must
    // survive, although it is shown as not in use.
    LogSettingsTable opened = Channels(2);
    EXPECT_EQ(RunSheet(opened, [](CPropertySheet& sheet, HWND) { Press(sheet, IDOK); }), IDOK)
        << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
    EXPECT_EQ(opened.m_Entries[1].m_ItemCount, 3u);
    EXPECT_EQ(opened.m_Entries[1].m_LogItems.GetSize(), 3);
    EXPECT_EQ(opened.m_Entries[1].m_SourceOption, 1u);

    // The other way round: a channel in use with four items of format 1, which the click on "not
    // in use" has to bring back to a single item of format 0.
    LogSettingsTable switched = Channels(1);
    switched.m_Entries[0].m_SourceOption = 1;
    switched.m_Entries[0].m_ItemCount = 4;
    switched.m_Entries[0].m_LogItems.SetSize(4);
    EXPECT_EQ(RunSheet(switched,
                       [](CPropertySheet& sheet, HWND page)
                       {
                           Click(page, IDC_DEVLOG_NOT_IN_USE);
                           Press(sheet, IDOK);
                       }),
              IDOK)
        << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
    EXPECT_EQ(switched.m_Entries[0].m_LoggingCode, 1u);
    EXPECT_EQ(switched.m_Entries[0].m_ItemCount, 1u);
    EXPECT_EQ(switched.m_Entries[0].m_LogItems.GetSize(), 1);
    EXPECT_EQ(switched.m_Entries[0].m_SourceOption, 0u);
    // The label returns to the default text as well, not to an empty one.
    EXPECT_EQ(std::string(switched.m_Entries[0].m_TitleText), UiTextOf(TXT_UI_LOG_LABEL));
}

// A number outside the table shows the cleared state and changes no channel, not even the event format
// chosen before it; OK refuses it.
TEST_F(DeviceLogSheetTest, ANumberOutsideTheTableChangesNoChannel)
{
    LogSettingsTable record = Channels(3);
    record.m_Entries[2].m_SamplingMethod = 2;
    record.m_Entries[2].m_PeriodOption = 0;
    // A copy taken before the sheet gets the table, so each channel can be compared with what it
    // was.
    const LogSettingsTable before(record);
    bool sourceEnabled = true;
    EXPECT_EQ(
        RunSheet(record,
                 [&](CPropertySheet& sheet, HWND page)
                 {
                     // The table has three channels, so 7 belongs to none; the page has no channel
                     // to show or to write to from here on.
                     Type(page, IDC_DEVLOG_CHANNEL, "7");
                     // Read before the two format choices below. CB_SETCURSEL does not itself send
                     // CBN_SELCHANGE, so each choice is followed by that notification sent by
                     // hand, as if the user had made it.
                     sourceEnabled = Enabled(page, IDC_DEVLOG_SOURCE);
                     ::SendDlgItemMessageA(page, IDC_DEVLOG_EVENT_FORMAT, CB_SETCURSEL, 1, 0);
                     ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_DEVLOG_EVENT_FORMAT, CBN_SELCHANGE),
                                    reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_DEVLOG_EVENT_FORMAT)));
                     ::SendDlgItemMessageA(page, IDC_DEVLOG_ITEM_FORMAT, CB_SETCURSEL, 1, 0);
                     ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_DEVLOG_ITEM_FORMAT, CBN_SELCHANGE),
                                    reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_DEVLOG_ITEM_FORMAT)));
                     Press(sheet, IDOK);
                 }),
        IDCANCEL);
    EXPECT_FALSE(sourceEnabled);
    // All three channels are compared, since a choice made without a valid number could have gone
    // to the channel shown before it or to another.
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(record.m_Entries[i].m_PeriodOption, before.m_Entries[i].m_PeriodOption) << i;
        EXPECT_EQ(record.m_Entries[i].m_SourceOption, before.m_Entries[i].m_SourceOption) << i;
        EXPECT_EQ(record.m_Entries[i].m_ItemCount, before.m_Entries[i].m_ItemCount) << i;
    }
    // The refused number is not kept either: 3 is the channel the table came in with, not 7.
    EXPECT_EQ(record.m_SelectedChannel, 3);
}

constexpr char kCopyPage[] = "CIndividualDeviceLogSettingCopyLogDataPPage";

// Channel 1 in use with four items and the copy-log-data switch on; copying off.
LogSettingsTable CopyRecord()
{
    LogSettingsTable record(3);
    record.m_SelectedChannel = 1;
    record.m_DetailMode = 1;
    for (auto& list : record.m_TextLists)
        list.SetSize(3);
    record.m_TextLists[0][0] = "D10";
    for (int i = 0; i < 3; ++i)
        record.m_Entries[i].m_LoggingCode = 0; // all three in use
    record.m_Entries[0].m_SamplingPeriod = 3;
    record.m_Entries[0].m_ItemCount = 4;
    // Four items, so a copied range may end at item 4 at the most.
    record.m_Entries[0].m_LogItems.SetSize(4);
    return record;
}

// Copying on with every choice: the choices, numbers and addresses (kind 9, the done bit kind 4).
TEST_F(DeviceLogSheetTest, TheCopyPageStoresTheCopyOfTheLogData)
{
    LogSettingsTable record = CopyRecord();
    EXPECT_EQ(RunSheet(record,
                       [](CPropertySheet& sheet, HWND)
                       {
                           // The General page is the one active when the action starts; the copy
                           // page has to be shown before its window can be asked for.
                           ASSERT_TRUE(ShowPageOfClass(sheet, kCopyPage));
                           HWND page = sheet.GetActivePage()->GetSafeHwnd();
                           Click(page, IDC_DLCOPY_ENABLE);
                           Type(page, IDC_DLCOPY_ADDRESS, "D50");
                           Click(page, IDC_DLCOPY_SELECTION_2);
                           Type(page, IDC_DLCOPY_SELECTION_ADDRESS, "D51");
                           Click(page, IDC_DLCOPY_COUNT_FROM_ADDRESS);
                           Type(page, IDC_DLCOPY_COUNT_ADDRESS, "D52");
                           Click(page, IDC_DLCOPY_OPTION_1);
                           // The box is checked when the page opens, so this click switches it
                           // off: m_AuxFlag1 is expected as 0, while m_AuxFlag2 of the range,
                           // which is not clicked, stays 1.
                           Click(page, IDC_DLCOPY_FROM_START);
                           // Items 2 to 3 lie within the four items of the record, so the range is
                           // accepted.
                           Type(page, IDC_DLCOPY_FIRST, "2");
                           Type(page, IDC_DLCOPY_LAST, "3");
                           Click(page, IDC_DLCOPY_BIT_ON);
                           Type(page, IDC_DLCOPY_BIT_ADDRESS, "M7");
                           WindowPicture::Save(sheet.GetSafeHwnd(), "device-log-copy-page");
                           Press(sheet, IDOK);
                       }),
              IDOK)
        << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
    const LogSettings& entry = record.m_Entries[0];
    EXPECT_EQ(entry.m_AuxEnabled, 1u);
    EXPECT_EQ(Stored(entry.m_AuxTag), "9:D50");
    EXPECT_EQ(entry.m_AuxMode, 2u);
    EXPECT_EQ(Stored(entry.m_AuxModeTag), "9:D51");
    // The count comes from an address here, so its flag and handle are checked and not a number.
    EXPECT_EQ(entry.m_AuxValue1Tagged, 1u);
    EXPECT_EQ(Stored(entry.m_AuxValue1Tag), "9:D52");
    EXPECT_EQ(entry.m_AuxOff, 1u);
    EXPECT_EQ(entry.m_AuxFlag1, 0u);
    EXPECT_EQ(entry.m_AuxFlag2, 1u);
    EXPECT_EQ(entry.m_AuxValuesTagged, 0u);
    EXPECT_EQ(entry.m_AuxValue2, 2u);
    EXPECT_EQ(entry.m_AuxValue3, 3u);
    EXPECT_EQ(entry.m_AuxLimitEnabled, 1u);
    EXPECT_EQ(Stored(entry.m_AuxLimitTag), "4:M7");
    EXPECT_EQ(entry.m_SamplingPeriod, 3u); // the General page's words stay
}

// The copy page's refusals: the message and nothing of the copy stored.
TEST_F(DeviceLogSheetTest, TheCopyPageRefusesNumbersOutsideTheirRanges)
{
    // What is typed and switched for one refusal. A false in fromStart or range means that the
    // box, checked when the page opens, is switched off.
    struct Case
    {
        uint32_t itemFormat;
        const char* count;
        bool fromStart;
        bool range;
        const char* first;
        const char* last;
        UINT message;
    };
    // The limits behind the cases: a count of 1 to 64, a first item of 1 to 128 that is not above
    // the last, and a last item within the channel's own items. The final case has both boxes off,
    // which leaves nothing to copy.
    const Case cases[] = {
        {0, "0", true, true, "1", "1", TXT_MSG_DEVLOG_COPY_COUNT_RANGE},
        {0, "65", true, true, "1", "1", TXT_MSG_DEVLOG_COPY_COUNT_RANGE},
        {0, "5", false, true, "0", "1", TXT_MSG_DEVLOG_COPY_FIRST_RANGE},
        {0, "5", false, true, "129", "1", TXT_MSG_DEVLOG_COPY_FIRST_RANGE},
        {0, "5", false, true, "5", "3", TXT_MSG_DEVLOG_COPY_FIRST_ABOVE_LAST},
        {0, "5", true, true, "1", "5", TXT_MSG_DEVLOG_COPY_LAST_RANGE}, // above the four items
        {1, "5", false, true, "1", "65", TXT_MSG_DEVLOG_COPY_LAST_RANGE},
        {0, "5", false, false, "1", "1", TXT_MSG_DEVLOG_COPY_NO_RANGE},
    };
    for (const Case& c : cases)
    {
        LogSettingsTable record = CopyRecord();
        record.m_Entries[0].m_SourceOption = c.itemFormat;
        // Two-word items get their full number of 64, so that 65 is just one too many; the others
        // keep four items, where 5 is already too many.
        record.m_Entries[0].m_ItemCount = c.itemFormat == 1 ? 64 : 4;
        record.m_Entries[0].m_LogItems.SetSize(static_cast<int>(record.m_Entries[0].m_ItemCount));
        const size_t before = m_boxes.Count();
        EXPECT_EQ(RunSheet(record,
                           [&](CPropertySheet& sheet, HWND)
                           {
                               ASSERT_TRUE(ShowPageOfClass(sheet, kCopyPage));
                               HWND page = sheet.GetActivePage()->GetSafeHwnd();
                               Click(page, IDC_DLCOPY_ENABLE);
                               Type(page, IDC_DLCOPY_ADDRESS, "D50");
                               Type(page, IDC_DLCOPY_COUNT, c.count);
                               if (!c.fromStart)
                                   Click(page, IDC_DLCOPY_FROM_START);
                               if (!c.range)
                                   Click(page, IDC_DLCOPY_RANGE);
                               Type(page, IDC_DLCOPY_FIRST, c.first);
                               Type(page, IDC_DLCOPY_LAST, c.last);
                               Press(sheet, IDOK);
                           }),
                  IDCANCEL)
            << c.count << " " << c.first << " " << c.last;
        // One box for each case, so a number refused by one check is not reported again by the
        // next.
        ASSERT_EQ(m_boxes.Count(), before + 1) << c.count << " " << c.first << " " << c.last;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(c.message))
            << c.count << " " << c.first << " " << c.last;
        // The switch and the address were valid entries, yet they are not stored either: the page
        // stores the whole copy or nothing of it.
        EXPECT_EQ(record.m_Entries[0].m_AuxEnabled, 0u);
        EXPECT_EQ(record.m_Entries[0].m_AuxTag, 0u);
    }
}

// A log not in use cannot copy: the switch is off and disabled, and OK stores copying off.
TEST_F(DeviceLogSheetTest, ALogNotInUseStoresCopyingOff)
{
    LogSettingsTable record = CopyRecord();
    record.m_Entries[0].m_LoggingCode = 1;
    // The stored record says copying is on with a count of 9, which contradicts a channel not in
    // use; OK has to settle that.
    record.m_Entries[0].m_AuxEnabled = 1;
    record.m_Entries[0].m_AuxValue1 = 9;
    // Both start as true, so the checks for false need the action to have run.
    bool enabled = true, checked = true;
    EXPECT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet, HWND)
                       {
                           ASSERT_TRUE(ShowPageOfClass(sheet, kCopyPage));
                           HWND page = sheet.GetActivePage()->GetSafeHwnd();
                           enabled = Enabled(page, IDC_DLCOPY_ENABLE);
                           checked = Checked(page, IDC_DLCOPY_ENABLE);
                           Press(sheet, IDOK);
                       }),
              IDOK)
        << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
    EXPECT_FALSE(enabled);
    EXPECT_FALSE(checked);
    EXPECT_EQ(record.m_Entries[0].m_AuxEnabled, 0u);
    EXPECT_EQ(record.m_Entries[0].m_AuxValue1, 5u); // copying off keeps the default count
}

constexpr char kOptionsPage[] = "CIndividualDeviceLogSettingOptionsPPage";
constexpr char kCardPage[] = "CIndividualDeviceLogSettingCFPPage";

// Channel 1 in use on the registered source D100 with the given items.
LogSettingsTable ItemsRecord(std::vector<std::string>& stored, uint32_t itemCount)
{
    LogSettingsTable record = CopyRecord();
    // The detail mode is off, so the copy page is not listed for these tests.
    record.m_DetailMode = 0;
    stored.push_back("6:D100");
    // Worked out after the text was added: with one entry the handle is 40 + 1 - 1 = 40, and with
    // two it is 41, the one just added.
    record.m_Entries[0].m_SourceTag = kFirstHandle + static_cast<uint32_t>(stored.size()) - 1;
    record.m_Entries[0].m_ItemCount = itemCount;
    record.m_Entries[0].m_LogItems.SetSize(static_cast<int>(itemCount));
    return record;
}

// Items labelled by messages number on from the last numbered one, up to 32000 and no further; the
// label and first message are the channel's on OK.
TEST_F(DeviceLogSheetTest, MessageLabelsNumberOnUpTo32000)
{
    LogSettingsTable record = ItemsRecord(m_stored, 4);
    LogSettings& channel = record.m_Entries[0];
    // 1 labels the items by message numbers; 0, as constructed, labels them by names.
    channel.m_NumericColumnNames = 1;
    channel.m_TitleNumber = 5;
    // One below the limit: the first item keeps 31999, the next gets 32000, and the two after it
    // stay there instead of going on to 32001.
    channel.m_LogItems[0].m_ItemNumber = 31999;
    std::vector<std::string> labels;
    EXPECT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet, HWND)
                       {
                           ASSERT_TRUE(ShowPageOfClass(sheet, kOptionsPage));
                           HWND page = sheet.GetActivePage()->GetSafeHwnd();
                           for (int row = 0; row < 4; ++row)
                               labels.push_back(ListCellText(page, IDC_DLOPT_GRID, row, 4));
                           // A new first message belongs to the channel. Item 4 is still expected
                           // at 32000 afterwards, so typing it does not number the items again.
                           Type(page, IDC_DLOPT_FIRST_MESSAGE, "77");
                           Press(sheet, IDOK);
                       }),
              IDOK)
        << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
    EXPECT_EQ(labels, (std::vector<std::string>{"31999", "32000", "32000", "32000"}));
    EXPECT_EQ(record.m_Entries[0].m_LogItems[3].m_ItemNumber, 32000u);
    EXPECT_EQ(record.m_Entries[0].m_TitleNumber, 77u);
}

// The grid heads the item's data type and its display format with texts of their own, the label column
// by name or, for items labelled by messages, by message number.
TEST_F(DeviceLogSheetTest, TheItemGridHeadsEachColumnWithItsOwnText)
{
    std::vector<std::vector<std::string>> headings;
    // Both runs fill the same list: headings[0] is for items labelled by names and headings[1] for
    // items labelled by messages.
    for (uint32_t byMessage : {0u, 1u})
    {
        LogSettingsTable record = ItemsRecord(m_stored, 1);
        record.m_Entries[0].m_NumericColumnNames = byMessage;
        std::vector<std::string> shown;
        RunSheet(record,
                 [&](CPropertySheet& sheet, HWND)
                 {
                     ASSERT_TRUE(ShowPageOfClass(sheet, kOptionsPage));
                     HWND grid = ::GetDlgItem(sheet.GetActivePage()->GetSafeHwnd(), IDC_DLOPT_GRID);
                     for (int column = 0; column < 5; ++column)
                     {
                         char text[64] = {};
                         LVCOLUMNA item = {};
                         // Unlike the text of a cell, a column's text has to be asked for through
                         // the mask; without it the buffer would stay empty.
                         item.mask = LVCF_TEXT;
                         item.pszText = text;
                         item.cchTextMax = sizeof(text);
                         ::SendMessageA(grid, LVM_GETCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
                         shown.emplace_back(text);
                     }
                     Press(sheet, IDCANCEL);
                 });
        headings.push_back(shown);
    }
    EXPECT_EQ(headings[0], (std::vector<std::string>{"Item", UiTextOf(TXT_UI_DEVLOG_COLUMN_ADDRESS), "Data Type",
                                                     "Display Format", UiTextOf(TXT_UI_DEVLOG_COLUMN_NAME)}));
    EXPECT_EQ(headings[1][4], UiTextOf(TXT_UI_CHANNEL_COLUMN_NUMBER));
    // Makes sure the two texts really differ, as otherwise the heading checks would pass even if
    // the column did not change.
    EXPECT_NE(headings[1][4], headings[0][4]);
}

// The item count within 1 to 64 for two words an item and 1 to 128 otherwise; a damaged count past the
// item array shows only the items there are.
TEST_F(DeviceLogSheetTest, TheItemCountIsBoundedByTheItemFormat)
{
    struct Case
    {
        uint32_t itemFormat;
        const char* count;
        bool refused;
    };
    // Each limit is tried from both sides: 128 and 129 for the one format, 64 and 65 for two words
    // an item, and 0 below the lowest count.
    const Case cases[] = {
        {0, "128", false}, {0, "129", true}, {1, "64", false}, {1, "65", true}, {0, "0", true}};
    for (const Case& c : cases)
    {
        LogSettingsTable record = ItemsRecord(m_stored, 2);
        record.m_Entries[0].m_SourceOption = c.itemFormat;
        const size_t before = m_boxes.Count();
        const int result =
            RunSheet(record,
                     [&](CPropertySheet& sheet, HWND)
                     {
                         ASSERT_TRUE(ShowPageOfClass(sheet, kOptionsPage));
                         HWND page = sheet.GetActivePage()->GetSafeHwnd();
                         // Setting the text does not move the focus, so the EN_KILLFOCUS that
                         // tells the page to take the count is sent by hand after it.
                         Type(page, IDC_DLOPT_ITEM_COUNT, c.count);
                         ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_DLOPT_ITEM_COUNT, EN_KILLFOCUS),
                                        reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_DLOPT_ITEM_COUNT)));
                         Press(sheet, IDOK);
                     });
        EXPECT_EQ(result, c.refused ? IDCANCEL : IDOK) << c.itemFormat << " " << c.count;
        if (c.refused)
        {
            // One box for the lost focus and the press of OK together; the refusal is not shown
            // twice.
            ASSERT_EQ(m_boxes.Count(), before + 1) << c.count;
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_DEVLOG_ITEM_COUNT_RANGE)) << c.count;
            // The two items the record came with remain: a refused count neither adds nor removes
            // any.
            EXPECT_EQ(record.m_Entries[0].m_ItemCount, 2u) << c.count;
        }
        else
        {
            EXPECT_EQ(record.m_Entries[0].m_ItemCount, static_cast<uint32_t>(std::atoi(c.count))) << c.count;
            // The array must have grown along with the count. The record started with two items,
            // so index 2 below is the first that the page made itself.
            ASSERT_EQ(record.m_Entries[0].m_LogItems.GetSize(), std::atoi(c.count));
            // New items take the format's defaults: two words and display format 2 for format 1.
            EXPECT_EQ(record.m_Entries[0].m_LogItems[2].m_SourceOptionCopy, c.itemFormat) << c.count;
            EXPECT_EQ(record.m_Entries[0].m_LogItems[2].m_ItemDataType, c.itemFormat == 1 ? 2u : 0u)
                << c.count;
        }
    }

    LogSettingsTable damaged = ItemsRecord(m_stored, 3);
    damaged.m_Entries[0].m_ItemCount = 100; // past its three items
    // -1 cannot be a number of rows, so an action that did not run is not taken for an empty grid.
    int rows = -1;
    RunSheet(damaged,
             [&](CPropertySheet& sheet, HWND)
             {
                 ASSERT_TRUE(ShowPageOfClass(sheet, kOptionsPage));
                 rows = static_cast<int>(::SendDlgItemMessageA(sheet.GetActivePage()->GetSafeHwnd(),
                                                               IDC_DLOPT_GRID, LVM_GETITEMCOUNT, 0, 0));
             });
    EXPECT_EQ(rows, 3);
}

// The logs of every channel in use must fit the log memory; the merged template is no channel of its own.
// The refusal puts the focus in the item count; a channel switched off, whose page offers no count, adds
// nothing and is taken.
TEST_F(DeviceLogSheetTest, TheLogMemoryMustHoldEveryChannelInUse)
{
    LogSettingsTable table = CopyRecord(); // channel 1 in use with 4 items
    table.m_Entries[1].m_LoggingCode = 1;
    table.m_Entries[2].m_LoggingCode = 0;
    table.m_Entries[2].m_ItemCount = 10;
    // Each record takes 6 bytes per channel in use and 2 per item. Channels 1 and 3 with 4 and 10
    // items need 1000 * (12 + 28) = 40000; channel 2 is off and adds nothing.
    EXPECT_EQ(CIndividualDeviceLogSettingOptionsPPage::LogMemoryOf(table, 3, 1000), 1000 * (2 * 6 + 14 * 2));
    // Just the first channel is counted here: 1000 * (6 + 8) = 14000.
    EXPECT_EQ(CIndividualDeviceLogSettingOptionsPPage::LogMemoryOf(table, 1, 1000), 1000 * (6 + 4 * 2));
    // A count of 99 is more than the table has channels and gives the same 40000, so the sum stops
    // at the end of the array.
    EXPECT_EQ(CIndividualDeviceLogSettingOptionsPPage::LogMemoryOf(table, 99, 1000), 1000 * (2 * 6 + 14 * 2));
    table.m_SelectedChannel = -1;
    // Entry 0 is now the merged template and is left out, although its code says in use. Channel 3
    // remains with 1000 * (6 + 20) = 26000.
    EXPECT_EQ(CIndividualDeviceLogSettingOptionsPPage::LogMemoryOf(table, 3, 1000), 1000 * (6 + 10 * 2));

    m_logRecords = 20000; // 20000 * (6 + 2 * 2) bytes are more than the memory holds
    LogSettingsTable record = ItemsRecord(m_stored, 2);
    // Replaces the fixture's script for the rest of this test; this one also reports how many
    // channels the project has.
    m_project.SetScript(
        [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PM_GET_PROJECT_INFO)
                return 0;
            auto* bundle = reinterpret_cast<ProjectSettingsBundle*>(lParam);
            bundle->m_Settings.m_LogSampleCount = m_logRecords;
            bundle->m_LoggingSettings.m_EntryCount = 3;
            return 1;
        });
    const size_t before = m_boxes.Count();
    int focused = 0;
    EXPECT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet, HWND)
                       {
                           ASSERT_TRUE(ShowPageOfClass(sheet, kOptionsPage));
                           Press(sheet, IDOK);
                           // Read before the sheet is cancelled, as the refusal leaves it open on
                           // the page that refused.
                           focused = ::GetDlgCtrlID(::GetFocus());
                       }),
              IDCANCEL);
    ASSERT_EQ(m_boxes.Count(), before + 1);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_LOG_MEMORY_FULL));
    EXPECT_EQ(focused, IDC_DLOPT_ITEM_COUNT);

    LogSettingsTable off = ItemsRecord(m_stored, 2);
    off.m_Entries[0].m_LoggingCode = 1;
    // Channel 2, in use with ten items, by itself needs 20000 * (6 + 10 * 2) = 520000 bytes, more
    // than the 200000 of the channel refused above, and still OK is taken because the channel
    // being edited is off.
    off.m_Entries[1].m_ItemCount = 10;
    EXPECT_EQ(RunSheet(off,
                       [](CPropertySheet& sheet, HWND)
                       {
                           ASSERT_TRUE(ShowPageOfClass(sheet, kOptionsPage));
                           Press(sheet, IDOK);
                       }),
              IDOK)
        << m_boxes.Last().text;
    // The number has not moved since the refusal, so this run showed no box.
    EXPECT_EQ(m_boxes.Count(), before + 1);

    // Switched on in the General page after the Options page showed it off, the channel is held by the
    // Options page's own check, driven without the sheet's OK (which shows every page again before it
    // asks them): the General page stores the channel on as it is left for the card page, and the
    // Options page, not shown since, still shows the channel off (its item count disabled).
    LogSettingsTable later = ItemsRecord(m_stored, 2);
    later.m_Entries[0].m_LoggingCode = 1;
    bool shownOff = false;
    // Starts as 1, the code of a channel that is off, so the 0 checked later has to come from the
    // General page.
    uint32_t storedCode = 1;
    BOOL applied = TRUE;
    RunSheet(later,
             [&](CPropertySheet& sheet, HWND)
             {
                 ASSERT_TRUE(ShowPageOfClass(sheet, kOptionsPage));
                 // The page object is kept, as GetActivePage returns another one once the General
                 // page is shown.
                 CPropertyPage* options = sheet.GetActivePage();
                 ASSERT_TRUE(ShowPageOfClass(sheet, kGeneralPage));
                 HWND general = sheet.GetActivePage()->GetSafeHwnd();
                 Click(general, IDC_DEVLOG_IN_USE);
                 Type(general, IDC_DEVLOG_SOURCE, "D100");
                 ASSERT_TRUE(ShowPageOfClass(sheet, kCardPage));
                 // Read from the caller's table while the sheet is still open: leaving the General
                 // page writes into the table before OK is pressed.
                 storedCode = later.m_Entries[0].m_LoggingCode;
                 shownOff = !::IsWindowEnabled(::GetDlgItem(options->GetSafeHwnd(), IDC_DLOPT_ITEM_COUNT));
                 // Calls the page's check directly. It has to go by the code in the table and not
                 // by its own disabled controls, and so refuses.
                 applied = options->OnApply();
             });
    EXPECT_EQ(storedCode, 0u) << "the General page stores the channel on as it is left";
    EXPECT_TRUE(shownOff);
    EXPECT_FALSE(applied);
    ASSERT_EQ(m_boxes.Count(), before + 2);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_LOG_MEMORY_FULL));
}

// A changed item format on the General page resets the Options page: one item, names, the default label.
TEST_F(DeviceLogSheetTest, ChangingTheItemFormatResetsTheItemsOnTheOptionsPage)
{
    LogSettingsTable record = ItemsRecord(m_stored, 3);
    // Labels by message to start with, so the reset to names can be seen.
    record.m_Entries[0].m_NumericColumnNames = 1;
    // Changing the format asks first; the answer is queued beforehand because the question comes
    // up inside the notification.
    m_boxes.Queue(IDYES);
    std::string count, label;
    // Starts as true, so that the check for a cleared box depends on the page having been read.
    bool byMessage = true;
    EXPECT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet, HWND page)
                       {
                           ::SendDlgItemMessageA(page, IDC_DEVLOG_ITEM_FORMAT, CB_SETCURSEL, 1, 0);
                           ::SendMessageA(
                               page, WM_COMMAND, MAKEWPARAM(IDC_DEVLOG_ITEM_FORMAT, CBN_SELCHANGE),
                               reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_DEVLOG_ITEM_FORMAT)));
                           // The reset is looked at before OK, so it shows that the Options page
                           // follows the General page while the sheet is open.
                           ASSERT_TRUE(ShowPageOfClass(sheet, kOptionsPage));
                           HWND options = sheet.GetActivePage()->GetSafeHwnd();
                           count = ControlText(options, IDC_DLOPT_ITEM_COUNT);
                           label = ControlText(options, IDC_DLOPT_LABEL);
                           byMessage = Checked(options, IDC_DLOPT_BY_MESSAGE);
                           Press(sheet, IDOK);
                       }),
              IDOK)
        << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
    EXPECT_EQ(m_boxes.Boxes().front().text, UiTextOf(TXT_UI_TREND_WIDTH_QUESTION));
    EXPECT_EQ(count, "1");
    EXPECT_EQ(label, UiTextOf(TXT_UI_LOG_LABEL));
    EXPECT_FALSE(byMessage);
    EXPECT_EQ(record.m_Entries[0].m_SourceOption, 1u);
    EXPECT_EQ(record.m_Entries[0].m_ItemCount, 1u);
    EXPECT_EQ(record.m_Entries[0].m_NumericColumnNames, 0u);
    // The one item left is made for the new format, so its own copy of the format agrees with the
    // channel's.
    EXPECT_EQ(record.m_Entries[0].m_LogItems[0].m_SourceOptionCopy, 1u);
}

// A channel the General page switches off keeps no items or label in the project's file: the Options
// page offers none of them then, and offers them again once the channel is switched back on.
TEST_F(DeviceLogSheetTest, TheOptionsPageOffersNoItemsOrLabelForAChannelNotInUse)
{
    LogSettingsTable record = ItemsRecord(m_stored, 2);
    // The controls that edit items or the label. They are checked together in both states, so one
    // that does not follow the channel is found by its id.
    const int editing[] = {IDC_DLOPT_ITEM_COUNT, IDC_DLOPT_ITEM_COUNT_SPIN, IDC_DLOPT_SET_ALL, IDC_DLOPT_EDIT_ITEM,
                           IDC_DLOPT_BY_MESSAGE, IDC_DLOPT_LABEL};
    // Each list collects the controls in the wrong state, so both are expected to be empty.
    std::vector<int> offeredWhenOff, refusedWhenOn;
    EXPECT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet, HWND general)
                       {
                           Click(general, IDC_DEVLOG_NOT_IN_USE);
                           ASSERT_TRUE(ShowPageOfClass(sheet, kOptionsPage));
                           for (int id : editing)
                               if (Enabled(sheet.GetActivePage()->GetSafeHwnd(), id))
                                   offeredWhenOff.push_back(id);
                           // Back on the first page, the General one. The window handle from the
                           // start of the action is still good, since pages keep their windows
                           // while the sheet is open.
                           sheet.SetActivePage(0);
                           Click(general, IDC_DEVLOG_IN_USE);
                           ASSERT_TRUE(ShowPageOfClass(sheet, kOptionsPage));
                           for (int id : editing)
                               if (!Enabled(sheet.GetActivePage()->GetSafeHwnd(), id))
                                   refusedWhenOn.push_back(id);
                           Press(sheet, IDCANCEL);
                       }),
              IDCANCEL);
    EXPECT_EQ(offeredWhenOff, std::vector<int>());
    EXPECT_EQ(refusedWhenOn, std::vector<int>());
}

// In a tag-name project the Seva build keeps the addresses as their texts and registers no handle;
// the Rask build, whose pages keep no tag names, registers them as in any other project.
TEST_F(DeviceLogSheetTest, ATagNameProjectKeepsTheAddressesAsTextsWhereTheBuildKeepsTagNames)
{
    // A value other than 0 makes the fixture's project manager answer the request for the project
    // settings with this kind.
    m_tagKind = 2;
    for (const char* library : {"Seva\\SevaDlg.dll", "Rask\\RaskDlg.dll"})
    {
        // True where the library's path starts with "Seva", the build that is expected to keep the
        // texts.
        const bool texts = std::string(library).rfind("Seva", 0) == 0;
        UseSeriesLibrary(library);
        m_stored.clear();
        LogSettingsTable record = Channels(1);
        record.m_DetailMode = 1;
        // An old handle for the count's address: the build that keeps texts must leave the 7
        // alone, and the one that registers must replace it.
        record.m_Entries[0].m_Control3Tag = 7;
        EXPECT_EQ(RunSheet(record,
                           [](CPropertySheet& sheet, HWND page)
                           {
                               Click(page, IDC_DEVLOG_FIRST_WORD);
                               Type(page, IDC_DEVLOG_FIRST_WORD_ADDRESS, "Word_1");
                               Click(page, IDC_DEVLOG_COUNT);
                               Type(page, IDC_DEVLOG_COUNT_ADDRESS, "Count_1");
                               Click(page, IDC_DEVLOG_BIT);
                               Type(page, IDC_DEVLOG_BIT_ADDRESS, "Bit_1");
                               Press(sheet, IDOK);
                           }),
                  IDOK)
            << library << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
        const LogSettings& channel = record.m_Entries[0];
        // The names of the count and of the bit have text fields of their own in the channel,
        // numbered 1 and 9; the build that registers handles leaves them empty.
        EXPECT_EQ(std::string(channel.m_ExtraAddressText1), texts ? "Count_1" : "") << library;
        EXPECT_EQ(std::string(channel.m_ExtraAddressText9), texts ? "Bit_1" : "") << library;
        if (texts)
        {
            EXPECT_EQ(channel.m_Control3Tag, 7u) << library;
            EXPECT_EQ(channel.m_GroupBitTag, 0u) << library;
        }
        else
        {
            EXPECT_EQ(Stored(channel.m_Control3Tag), "6:Count_1") << library;
            EXPECT_EQ(Stored(channel.m_GroupBitTag), "5:Bit_1") << library;
        }
        // The enabling word is kept in the text list by both builds, whatever the kind of project.
        EXPECT_EQ(std::string(record.m_TextLists[3][0]), "Word_1") << library;
    }
}

// "Set all" gives every item the item dialog's settings, message numbers counted on and kept at 32000.
TEST_F(DeviceLogSheetTest, SettingAllItemsNumbersTheirMessagesUpTo32000)
{
    LogSettingsTable record = ItemsRecord(m_stored, 4);
    record.m_Entries[0].m_NumericColumnNames = 1;
    record.m_Entries[0].m_TitleNumber = 1;
    uint32_t seenMode = 0;
    m_itemEdit = [&seenMode](LogItemSetting& item)
    {
        // Keeps the mode the dialog was opened with; "set all" is expected to open it with 150,
        // while the stored items are checked for 149.
        seenMode = item.m_Mode;
        // Two below the limit, so the four items get 31998, 31999, 32000 and 32000: the last one
        // stays at the limit.
        item.m_ItemNumber = 31998;
        item.m_ItemDisplayFlag = 1;
        item.m_ItemDataType = 3;
        item.m_ItemName = "Level";
    };
    std::vector<std::string> cells;
    EXPECT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet, HWND)
                       {
                           ASSERT_TRUE(ShowPageOfClass(sheet, kOptionsPage));
                           HWND page = sheet.GetActivePage()->GetSafeHwnd();
                           Click(page, IDC_DLOPT_SET_ALL);
                           // Column 2 is the data type and column 4 the label; the two are joined
                           // so that one comparison covers a row.
                           for (int row = 0; row < 4; ++row)
                               cells.push_back(ListCellText(page, IDC_DLOPT_GRID, row, 2) + "|" +
                                               ListCellText(page, IDC_DLOPT_GRID, row, 4));
                           Press(sheet, IDOK);
                       }),
              IDOK)
        << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
    EXPECT_EQ(seenMode, 150u);
    // The display text of data type 3, which the edit gave the item.
    const std::string type = UiTextOf(TXT_UI_DEVLOG_TYPE_SIGNED);
    EXPECT_EQ(cells,
              (std::vector<std::string>{type + "|31998", type + "|31999", type + "|32000", type + "|32000"}));
    // The grid was checked before OK; here each stored item must carry the dialog's settings, and
    // not just the first one.
    for (int i = 0; i < 4; ++i)
    {
        const LogItemSetting& item = record.m_Entries[0].m_LogItems[i];
        EXPECT_EQ(item.m_ItemDataType, 3u) << i;
        EXPECT_EQ(item.m_NumberedFlag, 1u) << i;
        EXPECT_EQ(item.m_Mode, 149u) << i;
        EXPECT_EQ(std::string(item.m_ItemName), "Level") << i;
    }
}

// A damaged table (a channel number past the channels, a count past the list, a merged template
// without channels) opens on every page and refuses OK without touching a channel.
TEST_F(DeviceLogSheetTest, ADamagedTableIsRefusedWithoutAWritePastItsChannels)
{
    struct Case
    {
        int selected;
        uint32_t count;
        int entries;
    };
    // A number past the channels, a number and a count both past the list, a template in a table
    // without channels, and channel 0, which does not exist because the numbers start at 1.
    const Case cases[] = {{9, 3, 3}, {5, 50, 3}, {-1, 0, 0}, {0, 3, 3}};
    for (const Case& c : cases)
    {
        LogSettingsTable record(static_cast<uint32_t>(c.entries));
        // Overwrites the count the constructor made to fit, so it can disagree with the array: 50
        // against three entries in the second case.
        record.m_EntryCount = c.count;
        record.m_SelectedChannel = c.selected;
        record.m_DetailMode = 1;
        int pages = 0;
        EXPECT_EQ(RunSheet(record,
                           [&](CPropertySheet& sheet, HWND)
                           {
                               // Every page is shown, as each reads the table when it opens, and a
                               // bad index could be used on any of them.
                               for (int i = 0; i < sheet.GetPageCount(); ++i)
                                   pages += DialogDriver::ShowPage(sheet, i) ? 1 : 0;
                               // OK is pressed from the first page again, so each case starts its
                               // checks from the same place.
                               DialogDriver::ShowPage(sheet, 0);
                               Press(sheet, IDOK);
                           }),
                  IDCANCEL)
            << c.selected << " " << c.count;
        EXPECT_GE(pages, 3) << c.selected << " " << c.count;
        // Neither the size nor the selected number may have been put right on the way: the table
        // comes back with its damage.
        EXPECT_EQ(record.m_Entries.GetSize(), c.entries) << c.selected;
        EXPECT_EQ(record.m_SelectedChannel, c.selected) << c.selected;
    }
}

// The first message of items labelled by messages: the chooser's number, the message's text beside it.
TEST_F(DeviceLogSheetTest, TheChosenFirstMessageIsShownWithItsText)
{
    RecordingWindow messages(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            // Stands for the user picking message 88 in the chooser: the number goes back through
            // the record, and the return value says that one was chosen.
            if (message == WM_MSGM_EDIT_MESSAGE && wParam == MSGM_EDIT_PICK)
            {
                reinterpret_cast<ConditionTextRecord*>(lParam)->m_MessageNumber = 88;
                return MSGM_BROWSER_CHOSEN;
            }
            // Text is given for number 88 alone, so a preview that asked for the old number 3
            // would not show "Tank level".
            if (message == WM_MSGM_GET_MESSAGE && wParam == 88)
            {
                reinterpret_cast<TextFontRecord*>(lParam)->m_Text = "Tank level";
                return 1;
            }
            return 0;
        });
    // The window is a local of the test and stays in the slot until the sheet has closed below.
    RegisterSlot(SLOT_MESSAGE_MANAGER, messages.Handle());
    LogSettingsTable record = ItemsRecord(m_stored, 2);
    record.m_Entries[0].m_NumericColumnNames = 1;
    record.m_Entries[0].m_TitleNumber = 3;
    std::string number, preview;
    EXPECT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet, HWND)
                       {
                           ASSERT_TRUE(ShowPageOfClass(sheet, kOptionsPage));
                           HWND page = sheet.GetActivePage()->GetSafeHwnd();
                           Click(page, IDC_DLOPT_CHOOSE_MESSAGE);
                           number = ControlText(page, IDC_DLOPT_FIRST_MESSAGE);
                           preview = ControlText(page, IDC_DLOPT_MESSAGE_PREVIEW);
                           Press(sheet, IDOK);
                       }),
              IDOK)
        << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
    EXPECT_EQ(number, "88");
    EXPECT_EQ(preview, "Tank level");
    EXPECT_EQ(record.m_Entries[0].m_TitleNumber, 88u);
}

// A double click on a name opens the editor over the cell: Enter keeps the typed name, Esc the old one.
TEST_F(DeviceLogSheetTest, TheNameEditorKeepsANameOnEnterOnly)
{
    LogSettingsTable record = ItemsRecord(m_stored, 2);
    std::string shownName, afterEnter, afterEscape;
    bool editorShown = false;
    EXPECT_EQ(
        RunSheet(
            record,
            [&](CPropertySheet& sheet, HWND)
            {
                ASSERT_TRUE(ShowPageOfClass(sheet, kOptionsPage));
                HWND page = sheet.GetActivePage()->GetSafeHwnd();
                HWND grid = ::GetDlgItem(page, IDC_DLOPT_GRID);
                // The editor is a child window that exists before the double click, so its handle
                // can be taken in advance.
                HWND editor = ::GetDlgItem(page, IDC_DLOPT_NAME_EDITOR);
                // Opens the editor on a row, types a name, ends it with the given key and returns
                // the text then shown in the cell.
                auto edit = [&](int row, const char* typed, WPARAM key)
                {
                    NMITEMACTIVATE click = {};
                    click.hdr = {grid, static_cast<UINT_PTR>(IDC_DLOPT_GRID), static_cast<UINT>(NM_DBLCLK)};
                    click.iItem = row;
                    click.iSubItem = 4;
                    ::SendMessageA(page, WM_NOTIFY, IDC_DLOPT_GRID, reinterpret_cast<LPARAM>(&click));
                    // IsWindowVisible is false for a control whose parent is hidden, so the
                    // control's own style is accepted as well.
                    editorShown = ::IsWindowVisible(editor) != FALSE ||
                                  (::GetWindowLongA(editor, GWL_STYLE) & WS_VISIBLE) != 0;
                    // Read before the new name is typed, so it is the name the editor opened with.
                    // The second call overwrites the first, which leaves the name of row 1,
                    // "Data002".
                    shownName = ControlText(page, IDC_DLOPT_NAME_EDITOR);
                    ::SetWindowTextA(editor, typed);
                    // The key is given to the sheet's PreTranslateMessage, where the message loop
                    // would pass it. A key sent straight to the editor would go round that step,
                    // and there Enter and Esc must reach the editor before the sheet takes them
                    // for OK and Cancel.
                    MSG key_down = {editor, WM_KEYDOWN, key, 0, 0, {0, 0}};
                    sheet.PreTranslateMessage(&key_down);
                    return ListCellText(page, IDC_DLOPT_GRID, row, 4);
                };
                afterEnter = edit(0, "Pump", VK_RETURN);
                afterEscape = edit(1, "Valve", VK_ESCAPE);
                Press(sheet, IDOK);
            }),
        IDOK)
        << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
    EXPECT_TRUE(editorShown);
    // "Data002" is the name the second item has without the test having set one.
    EXPECT_EQ(shownName, "Data002");
    EXPECT_EQ(afterEnter, "Pump");
    EXPECT_EQ(afterEscape, "Data002");
    EXPECT_EQ(std::string(record.m_Entries[0].m_LogItems[0].m_ItemName), "Pump");
    EXPECT_EQ(std::string(record.m_Entries[0].m_LogItems[1].m_ItemName), "Data002");
}

// Each browse button asks the device browser with its field's kind and browse flag, and the chosen
// address comes back into its field.
TEST_F(DeviceLogSheetTest, EachBrowseButtonAsksWithItsFieldsKind)
{
    struct Case
    {
        int method; // the sampling radio clicked first
        int button;
        int edit;
        int kind;
        int flag;
    };
    // The event button appears twice: the same button asks for kind 5 when the event is a bit and
    // for kind 6 when it is a word.
    const Case cases[] = {
        {IDC_DEVLOG_FIXED_PERIOD, IDC_DEVLOG_SOURCE_BROWSE, IDC_DEVLOG_SOURCE, 6, 0},
        {IDC_DEVLOG_EVENT_BIT, IDC_DEVLOG_EVENT_BROWSE, IDC_DEVLOG_EVENT_ADDRESS, 5, 1},
        {IDC_DEVLOG_EVENT_WORD, IDC_DEVLOG_EVENT_BROWSE, IDC_DEVLOG_EVENT_ADDRESS, 6, 1},
        {IDC_DEVLOG_FIXED_PERIOD, IDC_DEVLOG_FIRST_WORD_BROWSE, IDC_DEVLOG_FIRST_WORD_ADDRESS, 2, 0},
        {IDC_DEVLOG_FIXED_PERIOD, IDC_DEVLOG_COUNT_BROWSE, IDC_DEVLOG_COUNT_ADDRESS, 4, 1},
        {IDC_DEVLOG_FIXED_PERIOD, IDC_DEVLOG_SECOND_WORD_BROWSE, IDC_DEVLOG_SECOND_WORD_ADDRESS, 2, 0},
        {IDC_DEVLOG_FIXED_PERIOD, IDC_DEVLOG_PERCENT_BROWSE, IDC_DEVLOG_PERCENT_ADDRESS, 4, 1},
        {IDC_DEVLOG_FIXED_PERIOD, IDC_DEVLOG_BIT_BROWSE, IDC_DEVLOG_BIT_ADDRESS, 5, 1},
    };
    // Collects the kind and flag of each request. It is emptied for each case, so the size also
    // tells how often the browser was asked.
    std::vector<std::pair<int, int>> asked;
    m_devices.SetScript(
        [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_DM_SHOW_ADDRESS_HELP)
            {
                auto* request = reinterpret_cast<AddressTextRequest*>(lParam);
                asked.emplace_back(request->m_Usage, request->m_SpareValue);
                // Plays the user's choice. The address goes back in the request itself, and the
                // page has to copy it into the field of the button that was pressed.
                request->m_AddressText = "D77";
                return 1;
            }
            return AnswerStoredAddresses(message, wParam, lParam);
        });
    for (const Case& c : cases)
    {
        asked.clear();
        LogSettingsTable record = Channels(1);
        record.m_DetailMode = 1;
        std::string chosen;
        RunSheet(record,
                 [&](CPropertySheet&, HWND page)
                 {
                     // The sampling radio comes first, as the kind the event button asks with
                     // depends on it.
                     Click(page, c.method);
                     // The five options are clicked in each case, whichever button it tests, so
                     // that the button's own option is switched on before it is pressed.
                     for (int box : {IDC_DEVLOG_FIRST_WORD, IDC_DEVLOG_COUNT, IDC_DEVLOG_SECOND_WORD,
                                     IDC_DEVLOG_PERCENT, IDC_DEVLOG_BIT})
                         Click(page, box);
                     Click(page, c.button);
                     chosen = ControlText(page, c.edit);
                 });
        // One request for one click; the size is also checked before the first element is read.
        ASSERT_EQ(asked.size(), 1u) << c.button;
        EXPECT_EQ(asked[0].first, c.kind) << c.button;
        EXPECT_EQ(asked[0].second, c.flag) << c.button;
        EXPECT_EQ(chosen, "D77") << c.button;
    }
}
} // namespace DeviceLogSheetTests
