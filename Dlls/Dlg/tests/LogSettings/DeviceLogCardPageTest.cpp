// The device-log sheet's memory-card output page from the installed library ("Seva\SevaDlg.dll"),
// built by its exported factory into a plain sheet in place of the device-log sheet: the log of the
// selected channel or the merged template, the trigger kept as text, a log not in use locked, the
// keep rule of the flags, tag names in a tag-name project, the folder names and a damaged record;
// and the page in its own sheet (code 49), whose OK stores its folder names or refuses them.
#include "PartSheetPageFixture.h"

#include <string>

#include "CPropertySheet.h"
#include "CString.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaOperationLogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Project/LogSettingsTable.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/ProjectSettingsBundle.h"

namespace DeviceLogCardPageTests
{
// Index into m_TextLists of the list that holds the trigger addresses as plain text. Its rows run
// parallel to m_Entries, so [kTriggerTexts][1] is the trigger of m_Entries[1].
constexpr int kTriggerTexts = 2;

// Builds one card page through the library's factory and runs it modally against a record owned by
// the test. The page gets the record's address, so each test reads the results straight from its
// own record after Run returns. The project window is scripted here, and a test changes its answer
// through m_tagKind.
class DeviceLogCardPageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        // The first handle must agree with StoredText, which subtracts the same 40 to find the
        // stored text again.
        KeepStoredAddresses(40);
        // GetProcAddress gives an untyped function pointer, so nothing checks this cast: the
        // calling convention and parameter in PageFactory have to match the export.
        m_factory = reinterpret_cast<PageFactory>(
            ::GetProcAddress(s_library, "CreateIndividualDeviceLogSettingCFPPage"));
        ASSERT_NE(m_factory, nullptr);
        // The script captures this and not a copy of the settings, so a test may still set
        // m_tagKind after SetUp, as long as it does so before the page asks for it.
        m_project.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PM_GET_PROJECT_INFO)
                {
                    // enough log records for any channel count the sheet's general page checks
                    reinterpret_cast<ProjectSettingsBundle*>(lParam)->m_Settings.m_LogSampleCount = 1000;
                    return 1;
                }
                if (message != WM_PM_GET_PROJECT_SETTINGS)
                    return 0;
                reinterpret_cast<ProjectSettings*>(lParam)->m_TagProtocolKind = m_tagKind;
                return 1;
            });
        RegisterSlot(SLOT_PROJECT_MANAGER, m_project.Handle());
    }

    // The page in a sheet of its own; the action runs on the shown page, then OK (or Cancel).
    int Run(LogSettingsTable& record, const std::function<void(CPropertySheet&, HWND)>& action, int button = IDOK)
    {
        CPropertyPage* page = m_factory(&record);
        CPropertySheet sheet("Device log");
        sheet.AddPage(page);
        // Queued before DoModal because DoModal does not return until the sheet has closed;
        // everything done to the shown page has to come from this callback.
        m_driver.QueueSheet(
            [action, button](CPropertySheet& shown)
            {
                action(shown, shown.GetActivePage()->GetSafeHwnd());
                // The action may already have closed the sheet, so the window is checked before a
                // button is pressed in it.
                if (::IsWindow(shown.GetSafeHwnd()))
                    DialogDriver::PressSheetButton(shown, button);
                // A refused OK leaves the window open. Cancel then ends the modal loop, so a
                // refusal reaches the test as IDCANCEL instead of hanging it; an accepted OK has
                // closed the window and IDOK is returned.
                if (::IsWindow(shown.GetSafeHwnd()))
                    DialogDriver::PressSheetButton(shown, IDCANCEL);
            });
        const int result = static_cast<int>(sheet.DoModal());
        // AddPage keeps only the pointer, so the page from the factory is released here, once the
        // modal loop no longer uses it.
        delete page;
        return result;
    }
    // Three logs in use with channel 2 selected. Channels count from 1 and entries from 0, so the
    // page edits m_Entries[1], and entries 0 and 2 are neighbours that must stay unchanged.
    static LogSettingsTable ThreeLogs()
    {
        LogSettingsTable record(3);
        record.m_EntryCount = 3;
        // Gives each of the first four text lists one row per log, so that row 1 exists for the
        // selected channel.
        for (int list = 0; list < 4; ++list)
            record.m_TextLists[list].SetSize(3);
        // Code 0 is a log in use; the locking test sets 1 to get a page that cannot be edited.
        for (int i = 0; i < 3; ++i)
            record.m_Entries[i].m_LoggingCode = 0;
        record.m_SelectedChannel = 2;
        record.m_DetailMode = 1;
        return record;
    }
    // Turns a handle back into the text kept for it: 40 is m_stored[0], 41 is m_stored[1]. The
    // lower bound is tested first because the subtraction is unsigned and would wrap for a smaller
    // handle. A handle outside the stored range, such as 0 or 0xFFFFFFFF, gives an empty string.
    std::string StoredText(uint32_t handle) const
    {
        return handle >= 40 && handle - 40 < m_stored.size() ? m_stored[handle - 40] : "";
    }
    // Text of the latest message box, or an empty string if none was shown, so it can be streamed
    // into a failure message without a check.
    std::string LastBox() const
    {
        return m_boxes.Count() != 0 ? m_boxes.Last().text : "";
    }

    using PageFactory = CPropertyPage*(__cdecl*)(void*);
    PageFactory m_factory = nullptr;
    RecordingWindow m_project;
    // Protocol kind reported to the page. The tests use 0 for address text and 2 for a tag-name
    // project.
    uint32_t m_tagKind = 0;
};

TEST_F(DeviceLogCardPageTest, TheSelectedLogTakesItsOutputsTriggerTextAndNumber)
{
    LogSettingsTable record = ThreeLogs();
    record.m_Entries[1].m_OutputTag2 = 0xFFFFFFFFu; // no word address
    std::string folderShown;
    ASSERT_EQ(Run(record,
                  [&](CPropertySheet&, HWND page)
                  {
                      // Read before anything is edited, so this is the folder name the page offers
                      // by itself for a log without one.
                      folderShown = ControlText(page, IDC_OPCARD_A_FILE);
                      EXPECT_FALSE(Enabled(page, IDC_OPCARD_A_ADDRESS));
                      // The address edit is disabled until its output is ticked, so the click has
                      // to come before the text.
                      Click(page, IDC_OPCARD_OUTPUT_A);
                      DialogDriver::SetControlText(page, IDC_OPCARD_A_ADDRESS, "M3");
                      Click(page, IDC_OPCARD_A2);
                      DialogDriver::SetControlText(page, IDC_OPCARD_A2_ADDRESS, "LW5");
                      Click(page, IDC_OPCARD_OUTPUT_B);
                      // Emptied on purpose: the stored name is expected to fall back to the
                      // default for channel 2, not to stay empty.
                      DialogDriver::SetControlText(page, IDC_OPCARD_B_FILE, "");
                  }),
              IDOK)
        << LastBox();
    const LogSettings& log = record.m_Entries[1];
    // The expected default names are formatted from the library's own texts with the channel
    // number 2, not with the entry index 1.
    CString defaultTriggered;
    defaultTriggered.Format(UiTextOf(TXT_UI_DEVICE_LOG_CARD_TRIGGERED_FOLDER).c_str(), 2);
    CString defaultContinuous;
    defaultContinuous.Format(UiTextOf(TXT_UI_DEVICE_LOG_CARD_CONTINUOUS_FOLDER).c_str(), 2);
    EXPECT_EQ(folderShown, std::string(defaultTriggered));
    EXPECT_EQ(log.m_LoggingNumber, 2u);
    EXPECT_EQ(log.m_FileName1Enabled, 1u);
    EXPECT_EQ(log.m_FileName2Enabled, 1u);
    EXPECT_EQ(std::string(record.m_TextLists[kTriggerTexts][1]), "M3");
    EXPECT_EQ(log.m_Signal1Enabled, 1u);
    // The word address is kept behind a handle, and the stored text carries the address kind
    // before the colon: LW5 typed in the edit becomes 9:LW5.
    EXPECT_EQ(StoredText(log.m_Signal1Tag), "9:LW5");
    EXPECT_EQ(log.m_OutputTag2, 0xFFFFFFFFu) << "an empty word address keeps its none";
    EXPECT_EQ(std::string(log.m_FileName2), std::string(defaultContinuous));
    // Only the selected entry may be written; the logs on both sides keep their cleared flags.
    EXPECT_EQ(record.m_Entries[0].m_FileName1Enabled, 0u);
    EXPECT_EQ(record.m_Entries[2].m_FileName1Enabled, 0u);
}

TEST_F(DeviceLogCardPageTest, AnEmptyTriggerIsKeptAsTheNoneTextAndShownEmptyAgain)
{
    LogSettingsTable record = ThreeLogs();
    record.m_Entries[1].m_FileName1Enabled = 1;
    ASSERT_EQ(Run(record, [](CPropertySheet&, HWND page) { DialogDriver::SetControlText(page, IDC_OPCARD_A_ADDRESS, ""); }),
              IDCANCEL)
        << "an enabled empty trigger is refused";
    EXPECT_EQ(LastBox(), MessageTextOf(TXT_MSG_ADDRESS_EMPTY));
    // With the output switched off the same empty trigger is accepted, and the list receives the
    // none text in place of an empty string.
    record.m_Entries[1].m_FileName1Enabled = 0;
    ASSERT_EQ(Run(record, [](CPropertySheet&, HWND) {}), IDOK) << LastBox();
    EXPECT_EQ(std::string(record.m_TextLists[kTriggerTexts][1]), UiTextOf(TXT_UI_DEVICE_LOG_NO_TRIGGER));
    // Switched on again so that the page loads the none text into a live edit. This run is
    // cancelled, since OK would refuse the empty trigger as in the first run.
    record.m_Entries[1].m_FileName1Enabled = 1;
    // Starts as a value the edit cannot show here, so the check for an empty text fails if the
    // action never runs.
    std::string shown = "?";
    Run(record, [&](CPropertySheet&, HWND page) { shown = ControlText(page, IDC_OPCARD_A_ADDRESS); }, IDCANCEL);
    EXPECT_EQ(shown, "");
}

TEST_F(DeviceLogCardPageTest, ALogNotInUseLocksThePageAndKeepsItsFolderNames)
{
    LogSettingsTable record = ThreeLogs();
    LogSettings& log = record.m_Entries[1];
    log.m_LoggingCode = 1;
    // The flags start at 1 so that the page's write of 0 can be seen; with 0 at the start the
    // checks below would pass even if nothing were written.
    log.m_FileName1Enabled = 1;
    log.m_FileName1 = "KEPT";
    log.m_Signal1Enabled = 1;
    ASSERT_EQ(Run(record,
                  [&](CPropertySheet&, HWND page)
                  {
                      for (int id : {IDC_OPCARD_OUTPUT_A, IDC_OPCARD_OUTPUT_B, IDC_OPCARD_A_ADDRESS, IDC_OPCARD_A_FILE,
                                     IDC_OPCARD_B_FILE, IDC_OPCARD_A2, IDC_OPCARD_A2_ADDRESS, IDC_OPCARD_A_SELECT})
                          EXPECT_FALSE(Enabled(page, id)) << id;
                      EXPECT_FALSE(Checked(page, IDC_OPCARD_OUTPUT_A));
                      EXPECT_EQ(ControlText(page, IDC_OPCARD_A1_CAPTION), UiTextOf(TXT_UI_OPLOG_CARD_OPTION_OFF));
                  }),
              IDOK)
        << LastBox();
    EXPECT_EQ(log.m_FileName1Enabled, 0u) << "the cleared box writes 0 over 1";
    EXPECT_EQ(log.m_Signal1Enabled, 0u);
    EXPECT_EQ(std::string(log.m_FileName1), "KEPT");
}

// Several logs at once: the merged template in entry 0, whose -1 words are values the logs do not
// share; an untouched page changes none of them and keeps the template's log number.
TEST_F(DeviceLogCardPageTest, TheMergedTemplateKeepsWhatThePageDidNotChange)
{
    LogSettingsTable record = ThreeLogs();
    // -1 selects no single channel: the page then works on entry 0 as the template for several
    // logs.
    record.m_SelectedChannel = -1;
    LogSettings& merged = record.m_Entries[0];
    merged.m_LoggingNumber = 0xFFFFFFFFu;
    merged.m_FileName1Enabled = 0xFFFFFFFFu;
    merged.m_OutputOption2 = 0xFFFFFFFFu;
    merged.m_OutputTag2 = 0xFFFFFFFFu;
    merged.m_OutputTag3 = 0xFFFFFFFFu;
    ASSERT_EQ(Run(record, [](CPropertySheet&, HWND) {}), IDOK) << LastBox();
    // For a single log the page writes the channel number here, 2 in the first test. For the
    // template the number must survive, as there is no one channel to write.
    EXPECT_EQ(merged.m_LoggingNumber, 0xFFFFFFFFu);
    EXPECT_EQ(merged.m_FileName1Enabled, 0xFFFFFFFFu);
    EXPECT_EQ(merged.m_OutputOption2, 0xFFFFFFFFu);
    EXPECT_EQ(merged.m_OutputTag2, 0xFFFFFFFFu);
    EXPECT_EQ(merged.m_OutputTag3, 0xFFFFFFFFu);
}

TEST_F(DeviceLogCardPageTest, ATagNameProjectKeepsTheOptionEditsAsTagNames)
{
    // Has to be set before Run, because the page learns the project's kind from the scripted
    // window while it is in use.
    m_tagKind = 2;
    LogSettingsTable record = ThreeLogs();
    LogSettings& log = record.m_Entries[1];
    log.m_FileName2Enabled = 1;
    log.m_Signal2Enabled = 1;
    log.m_ContinuousInternalWordTag = "Line.Count";
    // A handle with no stored text behind it. The edit must show Line.Count from the tag field, so
    // a page that read the handle instead would be noticed.
    log.m_Signal2Tag = 77;
    std::string shown;
    ASSERT_EQ(Run(record,
                  [&](CPropertySheet&, HWND page)
                  {
                      shown = ControlText(page, IDC_OPCARD_B2_ADDRESS);
                      Click(page, IDC_OPCARD_B3);
                      DialogDriver::SetControlText(page, IDC_OPCARD_B3_ADDRESS, "Line.Done");
                  }),
              IDOK)
        << LastBox();
    EXPECT_EQ(shown, "Line.Count");
    EXPECT_EQ(std::string(log.m_ContinuousInternalBitTag), "Line.Done");
    EXPECT_EQ(log.m_Signal2Tag, 77u) << "the handles stay as they were";
    // The newly ticked option is stored by name only; no address handle is created for it.
    EXPECT_EQ(log.m_OutputTag4, 0u);
}

// A refused internal address (kind 9) is refused; a folder name is judged byte by byte.
TEST_F(DeviceLogCardPageTest, RefusalsKeepTheLogAsItWas)
{
    // Replaces the device window's script for this test. Only the text NEG gets its own answer, a
    // negated message number that the page shows as its refusal; all other requests go on to the
    // fixture's usual answers.
    m_devices.SetScript(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_DM_VALIDATE_ADDRESS &&
                reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText == "NEG")
                return -static_cast<LRESULT>(TXT_MSG_ADDRESS_STATION_INVALID);
            return AnswerStoredAddresses(message, wParam, lParam);
        });
    const struct Case
    {
        // Option to tick before typing, or 0 for the folder edit, which is already enabled by its
        // output flag.
        int box;
        int edit;
        const char* text;
        std::string refusal;
    } cases[] = {
        {IDC_OPCARD_A2, IDC_OPCARD_A2_ADDRESS, "NEG", MessageTextOf(TXT_MSG_ADDRESS_STATION_INVALID)},
        {IDC_OPCARD_B3, IDC_OPCARD_B3_ADDRESS, "BAD", MessageTextOf(TXT_MSG_ADDRESS_INVALID)},
        {0, IDC_OPCARD_B_FILE, "LOG\\2", MessageTextOf(TXT_MSG_CARD_FOLDER_NAME_CHARACTER)},
        {0, IDC_OPCARD_B_FILE, "LOG?", MessageTextOf(TXT_MSG_CARD_FOLDER_NAME_CHARACTER)},
    };
    for (const Case& c : cases)
    {
        // A fresh record for each case, so nothing written by one case can decide the next.
        LogSettingsTable record = ThreeLogs();
        // Both outputs are on and the trigger is valid, which leaves the typed text as the only
        // reason to refuse.
        record.m_Entries[1].m_FileName1Enabled = 1;
        record.m_Entries[1].m_FileName2Enabled = 1;
        record.m_TextLists[kTriggerTexts][1] = "M1";
        int focused = 0;
        EXPECT_EQ(Run(record,
                      [&](CPropertySheet& sheet, HWND page)
                      {
                          if (c.box != 0)
                              Click(page, c.box);
                          DialogDriver::SetControlText(page, c.edit, c.text);
                          ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
                          // SendMessage returns after OK has been handled, so the focus is read
                          // while the refused sheet is still open. Run presses Cancel only
                          // afterwards, which is why IDCANCEL is passed to it.
                          focused = ::GetDlgCtrlID(::GetFocus());
                      },
                      IDCANCEL),
                  IDCANCEL)
            << c.text;
        EXPECT_EQ(LastBox(), c.refusal) << c.text;
        EXPECT_EQ(focused, c.edit) << c.text;
        // The option box was ticked before the refusal, yet its flag must still be 0: the check
        // comes before the write.
        EXPECT_EQ(record.m_Entries[1].m_Signal1Enabled, 0u) << c.text;
        EXPECT_EQ(record.m_Entries[1].m_OutputOption4, 0u) << c.text;
    }
}

TEST_F(DeviceLogCardPageTest, ASelectedChannelOutsideTheRecordLocksThePageAndWritesNothing)
{
    // With three logs the valid channels are 1 to 3, so these are just below, just above and far
    // beyond the range.
    for (int32_t selected : {0, 4, 1000})
    {
        LogSettingsTable record = ThreeLogs();
        record.m_TextLists[kTriggerTexts].SetSize(1); // a short text list too
        record.m_SelectedChannel = selected;
        bool locked = false;
        ASSERT_EQ(Run(record, [&](CPropertySheet&, HWND page) { locked = !Enabled(page, IDC_OPCARD_OUTPUT_A); }), IDOK)
            << selected;
        EXPECT_TRUE(locked) << selected;
        // The list must not grow to make room for a channel that does not exist.
        EXPECT_EQ(record.m_TextLists[kTriggerTexts].GetSize(), 1) << selected;
        // The log number is what an accepted page writes for its channel, so a 0 in each entry
        // shows that OK left them alone.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(record.m_Entries[i].m_LoggingNumber, 0u) << selected;
    }
}

// In the device-log sheet (code 49): the folder names typed on the card page are stored by the
// sheet's OK whether the card page is still active or the general page was shown again; a refused
// name keeps the sheet open and shows the card page (what leaving the page wrote stays: the caller
// drops its copy on Cancel).
TEST_F(DeviceLogCardPageTest, TheDeviceLogSheetsOkStoresOrRefusesTheTypedFolderNames)
{
    // The page classes live in the library, so pages are found and compared by their runtime class
    // name.
    constexpr char kCardPage[] = "CIndividualDeviceLogSettingCFPPage";
    constexpr char kGeneralPage[] = "CIndividualDeviceLogSettingGeneralPPage";
    const struct Case
    {
        const char* triggered;
        const char* continuous;
        // Leaving the card page before OK hands its values over earlier; the sheet must then judge
        // names on a page that is no longer active.
        bool backToGeneral;
        std::string refusal; // empty: OK is taken
    } cases[] = {
        {"ALARMS", "TREND_2", false, ""},
        {"ALARMS", "TREND_2", true, ""},
        {"LOG?", "TREND_2", false, MessageTextOf(TXT_MSG_CARD_FOLDER_NAME_CHARACTER)},
        {"ALARMS", "LOG\\2", true, MessageTextOf(TXT_MSG_CARD_FOLDER_NAME_CHARACTER)},
    };
    for (const Case& c : cases)
    {
        LogSettingsTable record = ThreeLogs();
        record.m_TextLists[0][1] = "D10"; // what the general page needs of the channel
        record.m_Entries[1].m_SamplingPeriod = 3;
        // Old names that differ from the typed ones, so a sheet that stored nothing would fail the
        // comparison.
        record.m_Entries[1].m_FileName1 = "OLD1";
        record.m_Entries[1].m_FileName2 = "OLD2";
        std::string openAfterOk;
        m_driver.QueueSheet(
            [&](CPropertySheet& sheet)
            {
                ASSERT_TRUE(ShowPageOfClass(sheet, kCardPage));
                HWND page = sheet.GetActivePage()->GetSafeHwnd();
                Click(page, IDC_OPCARD_OUTPUT_A);
                DialogDriver::SetControlText(page, IDC_OPCARD_A_ADDRESS, "M3");
                DialogDriver::SetControlText(page, IDC_OPCARD_A_FILE, c.triggered);
                Click(page, IDC_OPCARD_OUTPUT_B);
                DialogDriver::SetControlText(page, IDC_OPCARD_B_FILE, c.continuous);
                if (c.backToGeneral)
                {
                    // Going back succeeds even with the bad name LOG\2 typed, so in that case it
                    // is OK that refuses and brings the card page back.
                    ASSERT_TRUE(ShowPageOfClass(sheet, kGeneralPage));
                }
                ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                               reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), IDOK)));
                // The window still exists only if OK was refused. The active page is noted first,
                // as Cancel then destroys the sheet and lets the modal call return.
                if (::IsWindow(sheet.GetSafeHwnd()))
                {
                    openAfterOk = sheet.GetActivePage()->GetRuntimeClass()->m_lpszClassName;
                    DialogDriver::PressSheetButton(sheet, IDCANCEL);
                }
            });
        const int result = m_createDialog(DLG_INDIVIDUAL_DEVICE_LOG_SETTING_PSHEET, &record);
        const LogSettings& log = record.m_Entries[1];
        if (c.refusal.empty())
        {
            EXPECT_EQ(result, IDOK) << c.triggered << LastBox();
            EXPECT_EQ(std::string(log.m_FileName1), c.triggered);
            EXPECT_EQ(std::string(log.m_FileName2), c.continuous);
            EXPECT_EQ(log.m_FileName1Enabled, 1u);
            EXPECT_EQ(log.m_FileName2Enabled, 1u);
            EXPECT_EQ(std::string(record.m_TextLists[kTriggerTexts][1]), "M3");
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << c.triggered;
        EXPECT_EQ(LastBox(), c.refusal) << c.triggered;
        // openAfterOk stays empty if the sheet closed, so this also proves that it was still open
        // after OK.
        EXPECT_EQ(openAfterOk, kCardPage) << c.triggered;
    }
}
} // namespace DeviceLogCardPageTests
