// The alarm-log settings sheet (code 44) from the installed library with the installed project
// database: the general page's numbers, addresses and memory size with their refusals, the memory
// allocation's notice, the memory-card output page's folder names, event kinds and address answers,
// the printing page's hidden options, the drop of detail settings after a return to the simple view,
// and the beep page.
#include "PartSheetPageFixture.h"

#include <commctrl.h>
#include <mbctype.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "CPropertyPage.h"
#include "CString.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaAlarmLogSettingIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace AlarmLogSettingSheetTests
{
// The page constants are runtime class names: Page finds a page by them, and ActiveClass returns
// the same form, so the two can be compared directly.
constexpr char kGeneralPage[] = "CAlarmLogSettingGeneralPPage";
constexpr char kChannelPage[] = "CAlarmLogSettingChannelPPage";
constexpr char kCardPage[] = "CAlarmLogSettingCFOutputPPage";
constexpr char kPrintingPage[] = "CAlarmLogSettingPrintingPPage";
constexpr char kBeepPage[] = "CAlarmLogSettingBeepPPage";
// The sheet's own button that switches between the simple and the detail view; its caption names
// the view it would show next.
constexpr int kModeButton = 100;
// The scripted device manager answers "RANGE" with this value, for which the sheet shows the
// out-of-range message with 65534 and 65535.
constexpr LRESULT kOutOfRange = static_cast<LRESULT>(0x80004005);

// Runs the sheet straight from a dialog library with a record the test owns. The project database
// is the installed one, while the device manager is scripted, so a typed text alone decides
// whether an address is accepted, refused or out of range.
class AlarmLogSettingSheetTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        // The database library loads while the process's hub is in the hub slot, and the test's
        // hub is put back before the load is asserted, so a failure does not leave the wrong hub
        // behind.
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        m_database = AfxLoadLibrary(InstalledFile("PLUGINS\\Ambrel.dll").c_str());
        s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        ASSERT_NE(m_database, nullptr);
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_MODEL, 52, 0);
        // The database writes the panel's size into m_screen; the tests derive the popup
        // position's limits from it instead of fixed numbers.
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_SIZE, 0, reinterpret_cast<LPARAM>(m_screen));
        // Registered addresses get handles from 70 on, which is the offset StoredText takes off
        // again.
        KeepStoredAddresses(70);
        // "RANGE" is out of range, "NEG" refused with the negated number of message 352, "FOUR" and
        // "FIVE" with the device manager's two range refusals.
        m_devices.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // Only the validation of the special texts is answered here; other texts and
                // messages fall through to the stored-address answers, so an ordinary address such
                // as "D100" is accepted and registered.
                if (message == WM_DM_VALIDATE_ADDRESS)
                {
                    const CString& text = reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText;
                    if (text == "RANGE")
                        return kOutOfRange;
                    if (text == "NEG")
                        return -static_cast<LRESULT>(TXT_MSG_ADDRESS_STATION_INVALID);
                    if (text == "FOUR" || text == "FIVE")
                        return text == "FOUR" ? 4 : 5;
                }
                return AnswerStoredAddresses(message, wParam, lParam);
            });
    }
    void TearDown() override
    {
        // The library is freed under the same hub it was loaded with, and before the base fixture
        // takes the slot table down. The null test matters because TearDown also runs when SetUp
        // stopped at its assertion.
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        if (m_database != nullptr)
            AfxFreeLibrary(m_database);
        PartSheetPageFixture::TearDown();
    }

    // Opens the sheet on the record and returns how it ended. The action is queued first because
    // the call blocks until the sheet closes. A sheet the action leaves open is cancelled, so a
    // refused OK shows up as IDCANCEL and an accepted one as IDOK.
    int RunSheet(CellTableSetting& record, const std::function<void(CPropertySheet&)>& action)
    {
        m_driver.QueueSheet(
            [action](CPropertySheet& sheet)
            {
                action(sheet);
                if (::IsWindow(sheet.GetSafeHwnd()))
                    DialogDriver::PressSheetButton(sheet, IDCANCEL);
            });
        return m_createDialog(DLG_ALARM_LOG_SETTING_PSHEET, &record);
    }
    // The command is sent, not posted, so the sheet has finished judging its pages when this
    // returns and a message box it showed can be read on the next line.
    static void Press(CPropertySheet& sheet, int button)
    {
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), button)));
    }
    // OK on the detailed card record (the continuous output on) with the text in the page's edit, its
    // box checked first: the focused control and the active page after OK, and how the sheet ended.
    // The other card addresses in play get good ones.
    int OkWithAddress(const char* pageClass, int box, int edit, const char* text, int& focused, std::string& active)
    {
        CellTableSetting record = DetailedCardRecord();
        // The triggered output starts off, so its address is judged only in the cases that check
        // its box; the continuous output stays on in all of them.
        record.m_FileName1Enabled = 0;
        record.m_FileName2Enabled = 1;
        return RunSheet(record,
                        [&](CPropertySheet& sheet)
                        {
                            HWND page = Page(sheet, pageClass);
                            // A click toggles the box, and the detailed record already has several
                            // of them checked, so only an unchecked one is clicked.
                            if (box != 0 && !Checked(page, box))
                                Click(page, box);
                            // The record has these three addresses switched on but without a text.
                            // Left empty, one of them could be refused in place of the address
                            // under test.
                            for (int other : {IDC_ALSC_CONTINUOUS_WORD, IDC_ALSC_CONTINUOUS_INTERNAL,
                                              IDC_ALSC_CONTINUOUS_BIT})
                                Set(Page(sheet, kCardPage), other, "D1");
                            // Filling the card page made it the active one, so the tested page is
                            // shown again. The tested text is set last so that it replaces "D1"
                            // when the edit is one of the three above.
                            page = Page(sheet, pageClass);
                            Set(page, edit, text);
                            Press(sheet, IDOK);
                            // Read while the refused sheet is still open; once the action returns,
                            // RunSheet cancels it and focus and page are gone.
                            focused = ::GetDlgCtrlID(::GetFocus());
                            active = ActiveClass(sheet);
                        });
    }
    // OK on the general page with the text in one of its number edits, the popup numbers in use: the
    // focused control and the active page after OK, and how the sheet ended.
    int OkWithNumber(CellTableSetting& record, int edit, const std::string& text, int& focused, std::string& active)
    {
        return RunSheet(record,
                        [&](CPropertySheet& sheet)
                        {
                            HWND page = Page(sheet, kGeneralPage);
                            // The click toggles the box, so the record must come with the popup
                            // off; a fresh Record does.
                            Click(page, IDC_ALSG_USE_NUMBERS);
                            Set(page, edit, text);
                            Press(sheet, IDOK);
                            focused = ::GetDlgCtrlID(::GetFocus());
                            active = ActiveClass(sheet);
                        });
    }
    // Makes the page active and returns its window. A page that cannot be shown is a non-fatal
    // failure, and the window returned is then that of whichever page is active.
    static HWND Page(CPropertySheet& sheet, const char* pageClass)
    {
        EXPECT_TRUE(ShowPageOfClass(sheet, pageClass)) << pageClass;
        return sheet.GetActivePage()->GetSafeHwnd();
    }
    // The runtime class name of the page in front, or an empty text when the sheet has no active
    // page.
    static std::string ActiveClass(CPropertySheet& sheet)
    {
        CPropertyPage* page = sheet.GetActivePage();
        return page != nullptr ? page->GetRuntimeClass()->m_lpszClassName : "";
    }
    static void Set(HWND page, int edit, const std::string& text)
    {
        DialogDriver::SetControlText(page, edit, text);
    }
    std::string StoredText(uint32_t handle) const
    {
        // Handle 70 is the first stored text and 71 the second. The lower bound is tested before
        // the subtraction because the handle is unsigned: 0 - 70 would wrap to a huge index. A
        // handle outside the list gives an empty text.
        return handle >= 70 && handle - 70 < m_stored.size() ? m_stored[handle - 70] : "";
    }
    std::string LastBox() const
    {
        // The last box of the whole test, not of the current run, so tests that need a fresh one
        // compare Count before and after.
        return m_boxes.Count() != 0 ? m_boxes.Last().text : "";
    }
    static std::string Formatted(UINT message, int first, int second)
    {
        CString text;
        // The library's message text is itself the format string and takes the two bounds, so the
        // expected refusal is built from the same text the sheet shows.
        text.Format(MessageTextOf(message).c_str(), first, second);
        return std::string(text);
    }
    static CellTableSetting Record()
    {
        // The full table: 128 channels of 16 alarms each.
        return CellTableSetting(128, 16);
    }
    // A record with both card outputs on, every detail option used and shown in the detail view.
    static CellTableSetting DetailedCardRecord()
    {
        CellTableSetting record = Record();
        // This flag opens the sheet in the detail view; with 0 it opens in the simple one.
        record.m_AlarmFlag = 1;
        record.m_FileName1Enabled = 1;
        record.m_FileName2Enabled = 1;
        record.m_CardOptions = {1, 0, 0};
        record.m_TriggerAddressText = "M1";
        record.m_OutputOption2 = 1;
        record.m_OutputOption3 = 1;
        record.m_Signal1Enabled = 1;
        record.m_Signal2Enabled = 1;
        record.m_OutputOption4 = 1;
        // Non-zero and different from each other, so a later reset to 0, or a field left alone,
        // can be told apart.
        record.m_Signal1Width = 3;
        record.m_Signal2Width = 2;
        record.m_StateFlag3 = 1;
        // The opposite of the {1, 1, 1} the sheet gives as defaults, so the return to the simple
        // view is visible in these flags.
        record.m_StateFlags = {0, 0, 0};
        return record;
    }

    HINSTANCE m_database = nullptr;
    // Width first, then height: the first bounds the popup's x position, the second its y
    // position.
    int32_t m_screen[2] = {0, 0};
    std::vector<std::pair<WPARAM, LPARAM>> m_targets; // the notification targets the page set
};

TEST_F(AlarmLogSettingSheetTest, OpensOnTheSecondPageAndARunWithoutChangesKeepsTheRecord)
{
    // Two values are moved off their defaults; if OK wrote the page's defaults instead of the
    // record's own numbers, they would change.
    CellTableSetting record = Record();
    record.m_AlarmValueD = 40;
    record.m_AlarmLogEntryCount = 512;
    std::string opened;
    std::string title;
    ASSERT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet)
                       {
                           // Read before anything is touched, so this is the page the sheet itself
                           // chose.
                           opened = ActiveClass(sheet);
                           title = DialogDriver::WindowText(sheet.GetSafeHwnd());
                           Press(sheet, IDOK);
                       }),
              IDOK)
        << LastBox();
    EXPECT_EQ(opened, kChannelPage);
    // The title is the installed text library's row, shared with the device browser's label of
    // the alarm log's address uses.
    EXPECT_EQ(title, "Alarm log settings");
    EXPECT_EQ(record.m_AlarmValueD, 40);
    EXPECT_EQ(record.m_AlarmLogEntryCount, 512);
    // These fields were not set by the test, so they show what a fresh record still holds after an
    // OK without edits.
    EXPECT_EQ(record.m_AlarmValueA, 1);
    EXPECT_EQ(record.m_OrderFlagA, 1u);
    EXPECT_EQ(record.m_StateFlags, (std::array<uint32_t, 3>{1, 1, 1}));
    EXPECT_EQ(record.m_Cells.GetSize(), 128 * 16);

    // The action does nothing, so the sheet is closed by RunSheet's Cancel.
    CellTableSetting untouched = Record();
    EXPECT_EQ(RunSheet(untouched, [](CPropertySheet&) {}), IDCANCEL);
}

TEST_F(AlarmLogSettingSheetTest, TheGeneralPageRefusesNumbersOutsideTheirRanges)
{
    // The largest allowed x is the width less one, so a width of at least 2 is needed for the
    // accepted and the refused case to differ from 0.
    ASSERT_GT(m_screen[0], 1);
    const int limit = [] {
        // The 3000 stands if the database does not write a limit of its own through the pointer.
        int32_t highest = 3000;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, 1, reinterpret_cast<LPARAM>(&highest));
        return highest;
    }();
    // The ranges are tried at their edges: for the count 5 and 501 are refused while 6 and 500
    // pass, and "2x" shows that a number followed by other characters is not read as 2.
    const std::string count = Formatted(TXT_MSG_ALARM_LOG_COUNT_RANGE, 6, 500);
    const std::string x = Formatted(TXT_MSG_ALARM_LIST_POPUP_X_RANGE, 0, m_screen[0] - 1);
    const std::string size = Formatted(TXT_MSG_ALARM_LOG_ALLOCATED_SIZE, 1, 32767);
    const struct Case
    {
        int edit;
        std::string text;
        std::string refusal; // empty: accepted
    } cases[] = {
        {IDC_ALSG_COUNT, "5", count},
        {IDC_ALSG_COUNT, "501", count},
        {IDC_ALSG_COUNT, "2x", count},
        {IDC_ALSG_COUNT, "6", ""},
        {IDC_ALSG_COUNT, "500", ""},
        {IDC_ALSG_NUMBER_1, "0", MessageTextOf(TXT_MSG_ALARM_LOG_POPUP_NUMBER_RANGE)},
        {IDC_ALSG_NUMBER_1, std::to_string(limit + 1), MessageTextOf(TXT_MSG_ALARM_LOG_POPUP_NUMBER_RANGE)},
        {IDC_ALSG_NUMBER_1, std::to_string(limit), ""},
        {IDC_ALSG_NUMBER_2, std::to_string(m_screen[0]), x},
        {IDC_ALSG_NUMBER_2, "", x},
        {IDC_ALSG_NUMBER_2, std::to_string(m_screen[0] - 1), ""},
        {IDC_ALSG_ALLOCATED_SIZE, "", size},
        {IDC_ALSG_ALLOCATED_SIZE, "abc", size},
        // a log of no memory, and a negative size, are refused like a text that is no number
        {IDC_ALSG_ALLOCATED_SIZE, "0", size},
        {IDC_ALSG_ALLOCATED_SIZE, "-5", size},
        {IDC_ALSG_ALLOCATED_SIZE, "1", ""},
    };
    for (const Case& c : cases)
    {
        CellTableSetting record = Record();
        // Counted per case, so exactly one new box can be demanded below; an earlier case's
        // message would otherwise satisfy LastBox.
        const size_t before = m_boxes.Count();
        int focused = 0;
        std::string active;
        const int result = OkWithNumber(record, c.edit, c.text, focused, active);
        if (c.refusal.empty())
        {
            EXPECT_EQ(result, IDOK) << c.edit << " " << c.text << ": " << LastBox();
            continue;
        }
        // A refused OK leaves the sheet open, and RunSheet then cancels it.
        EXPECT_EQ(result, IDCANCEL) << c.edit << " " << c.text;
        ASSERT_EQ(m_boxes.Count(), before + 1) << c.edit << " " << c.text;
        EXPECT_EQ(LastBox(), c.refusal) << c.edit << " " << c.text;
        EXPECT_EQ(focused, c.edit) << c.text;
        EXPECT_EQ(active, kGeneralPage) << c.text;
        // 1024 is the size a fresh record starts with, so the refused run wrote nothing back,
        // whichever edit was wrong.
        EXPECT_EQ(record.m_AlarmLogEntryCount, 1024) << c.text;
    }
}

TEST_F(AlarmLogSettingSheetTest, TheGeneralPageStoresItsModeCountsAndAddresses)
{
    CellTableSetting record = Record();
    record.m_AlarmTag3Enabled = 1;
    // 999 belongs to none of the addresses stored from 70 on, so it has no text to show. The box
    // is on at first, and the click below switches it off.
    record.m_AlarmTag3 = 999; // an address the page shows as it is, then clears
    ASSERT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet)
                       {
                           HWND page = Page(sheet, kGeneralPage);
                           Click(page, IDC_ALSG_MODE_1);
                           Set(page, IDC_ALSG_COUNT, "30");
                           Click(page, IDC_ALSG_USE_WORD);
                           Set(page, IDC_ALSG_WORD, "D100");
                           Click(page, IDC_ALSG_USE_BIT);
                           Set(page, IDC_ALSG_BIT, "M5");
                           Click(page, IDC_ALSG_USE_INTERNAL_1);
                           // Switching the box off both empties the edit and disables it, so no
                           // old text can be registered on OK.
                           EXPECT_EQ(ControlText(page, IDC_ALSG_INTERNAL_1), "");
                           EXPECT_FALSE(Enabled(page, IDC_ALSG_INTERNAL_1));
                           Click(page, IDC_ALSG_USE_NUMBERS);
                           Set(page, IDC_ALSG_NUMBER_1, "12");
                           Set(page, IDC_ALSG_NUMBER_2, "3");
                           Set(page, IDC_ALSG_NUMBER_3, "4");
                           Set(page, IDC_ALSG_ALLOCATED_SIZE, "2000");
                           Press(sheet, IDOK);
                       }),
              IDOK)
        << LastBox();
    EXPECT_EQ(record.m_ChannelOption0, 1u);
    EXPECT_EQ(record.m_AlarmValueD, 30);
    EXPECT_EQ(record.m_AlarmTag1Enabled, 1u);
    // A stored text is the address kind, a colon and the address as typed: the word address is
    // registered with kind 2, the bit address with kind 5.
    EXPECT_EQ(StoredText(record.m_AlarmTag1), "2:D100");
    EXPECT_EQ(record.m_AlarmTag2Enabled, 1u);
    EXPECT_EQ(StoredText(record.m_AlarmTag2), "5:M5");
    EXPECT_EQ(record.m_AlarmTag3Enabled, 0u);
    // The address that was switched off loses its handle as well as its flag, so 999 does not
    // linger in the record.
    EXPECT_EQ(record.m_AlarmTag3, 0u);
    EXPECT_EQ(record.m_ChannelOption3, 1u);
    EXPECT_EQ(record.m_AlarmValueA, 12);
    EXPECT_EQ(record.m_AlarmValueB, 3);
    EXPECT_EQ(record.m_AlarmValueC, 4);
    EXPECT_EQ(record.m_AlarmLogEntryCount, 2000);
}

// Every address of every page is judged by the device manager's answers alike, the card page's
// internal addresses (kinds 9 and 10) too: the page made active, the message, the focus in the edit.
// The range refusals (messages 352 and 558) are only shown for the General page's internal and bit
// addresses and the card page's trigger: the focus stays where it was.
TEST_F(AlarmLogSettingSheetTest, AddressAnswersAreRefusedWithTheirMessagesOnEveryPage)
{
    // Each expected text is built once here; the "NEG" and "FOUR" answers share the station
    // message although one is a negated message number and the other a small code.
    const std::string stationRefusal = MessageTextOf(TXT_MSG_ADDRESS_STATION_INVALID);
    const std::string rangeRefusal = Formatted(TXT_MSG_ADDRESS_RANGE_0_255, 0, 255);
    const std::string outOfRange = Formatted(TXT_MSG_ADDRESS_OUT_OF_RANGE, 65534, 65535);
    const struct Case
    {
        const char* page;
        int box; // 0: none to check
        int edit;
        const char* text;
        std::string refusal;
        // False where the message is shown without moving the focus; for those cases the active
        // page is not compared either.
        bool focusesEdit;
    } cases[] = {
        {kGeneralPage, IDC_ALSG_USE_WORD, IDC_ALSG_WORD, "RANGE", outOfRange, true},
        {kGeneralPage, IDC_ALSG_USE_INTERNAL_1, IDC_ALSG_INTERNAL_1, "RANGE", outOfRange, true},
        {kGeneralPage, IDC_ALSG_USE_BIT, IDC_ALSG_BIT, "RANGE", outOfRange, true},
        {kGeneralPage, IDC_ALSG_USE_INTERNAL_2, IDC_ALSG_INTERNAL_2, "RANGE", outOfRange, true},
        {kGeneralPage, IDC_ALSG_USE_WORD, IDC_ALSG_WORD, "", MessageTextOf(TXT_MSG_ADDRESS_EMPTY), true},
        {kGeneralPage, IDC_ALSG_USE_BIT, IDC_ALSG_BIT, "BAD", MessageTextOf(TXT_MSG_ADDRESS_INVALID), true},
        {kCardPage, IDC_ALSC_TRIGGERED, IDC_ALSC_TRIGGER, "NEG", stationRefusal, true},
        {kCardPage, IDC_ALSC_CONTINUOUS_USE_INTERNAL, IDC_ALSC_CONTINUOUS_INTERNAL, "NEG", stationRefusal, true},
        {kCardPage, IDC_ALSC_CONTINUOUS_USE_BIT, IDC_ALSC_CONTINUOUS_BIT, "RANGE", outOfRange, true},
        {kPrintingPage, IDC_ALSP_PRINT, IDC_ALSP_ADDRESS, "NEG", stationRefusal, true},
        {kGeneralPage, IDC_ALSG_USE_WORD, IDC_ALSG_WORD, "FOUR", stationRefusal, true},
        {kGeneralPage, IDC_ALSG_USE_WORD, IDC_ALSG_WORD, "FIVE", rangeRefusal, true},
        {kGeneralPage, IDC_ALSG_USE_INTERNAL_1, IDC_ALSG_INTERNAL_1, "FOUR", stationRefusal, false},
        {kGeneralPage, IDC_ALSG_USE_BIT, IDC_ALSG_BIT, "FIVE", rangeRefusal, false},
        {kGeneralPage, IDC_ALSG_USE_INTERNAL_2, IDC_ALSG_INTERNAL_2, "FIVE", rangeRefusal, false},
        {kCardPage, IDC_ALSC_TRIGGERED, IDC_ALSC_TRIGGER, "FOUR", stationRefusal, false},
    };
    for (const Case& c : cases)
    {
        const size_t before = m_boxes.Count();
        int focused = 0;
        std::string active;
        EXPECT_EQ(OkWithAddress(c.page, c.box, c.edit, c.text, focused, active), IDCANCEL) << c.edit << " " << c.text;
        // One box and no more: the sheet stops at the first refused address instead of going on to
        // the next page's.
        ASSERT_EQ(m_boxes.Count(), before + 1) << c.edit << " " << c.text;
        EXPECT_EQ(LastBox(), c.refusal) << c.edit << " " << c.text;
        if (c.focusesEdit)
        {
            EXPECT_EQ(active, c.page) << c.edit << " " << c.text;
            EXPECT_EQ(focused, c.edit) << c.page << " " << c.text;
        }
        else
            EXPECT_NE(focused, c.edit) << c.text;
    }
}

// The size edit can change from outside in two ways while the sheet is open: a notification that
// carries a project bundle, and the allocation dialog started from the page's button. Both must
// reach the edit, and OK must store the last value shown.
TEST_F(AlarmLogSettingSheetTest, TheMemoryAllocationsNoticeAndDialogReachTheSizeEdit)
{
    ProjectSettingsBundle bundle;
    // Differs from the 1024 of a fresh record, so the text in the edit can only have come from the
    // notification.
    bundle.m_CellTable.m_AlarmLogEntryCount = 2048;
    RecordingWindow loader(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            // Each request to set or clear the notification window is kept with its position and
            // window, for the checks at the end.
            if (message == WM_DLGLOADER_SET_NOTIFY_WINDOW)
                m_targets.push_back({wParam, lParam});
            if (message == WM_DLGLOADER_RUN_DIALOG && wParam == DLG_MEMORY_ALLOCATION)
            {
                // Plays the allocation dialog: the new size is written into the bundle the page
                // passed, and IDOK tells the page to take it.
                reinterpret_cast<ProjectSettingsBundle*>(lParam)->m_CellTable.m_AlarmLogEntryCount = 4000;
                return IDOK;
            }
            return 0;
        });
    // Answers the request for the project's settings with 1 but leaves the bundle as it is; that
    // is enough for the page to go on and open the dialog.
    RecordingWindow projects(
        [](UINT message, WPARAM, LPARAM) -> LRESULT { return message == WM_PM_GET_PROJECT_INFO ? 1 : 0; });
    // Both windows take their slots before the sheet opens, because the page registers itself with
    // the loader as it comes up.
    RegisterSlot(SLOT_DIALOG_LOADER, loader.Handle());
    RegisterSlot(SLOT_PROJECT_MANAGER, projects.Handle());
    CellTableSetting record = Record();
    std::string noticed;
    std::string chosen;
    HWND general = nullptr;
    ASSERT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet)
                       {
                           general = Page(sheet, kGeneralPage);
                           // The bundle travels as a pointer in lParam, and the page returns 1
                           // when it has taken the size from it.
                           EXPECT_EQ(::SendMessageA(general, WM_DLGLOADER_NOTIFY, 0, reinterpret_cast<LPARAM>(&bundle)), 1);
                           noticed = ControlText(general, IDC_ALSG_ALLOCATED_SIZE);
                           Click(general, IDC_ALSG_ALLOCATE);
                           chosen = ControlText(general, IDC_ALSG_ALLOCATED_SIZE);
                           Press(sheet, IDOK);
                       }),
              IDOK);
    EXPECT_EQ(noticed, "2048");
    EXPECT_EQ(chosen, "4000");
    // The order decides: 2048 arrived first and 4000 replaced it, so 4000 is stored.
    EXPECT_EQ(record.m_AlarmLogEntryCount, 4000);
    // registered as the first target while open, cleared when the page went
    ASSERT_EQ(m_targets.size(), 2u);
    EXPECT_EQ(m_targets[0].first, DLGLOADER_FIRST_NOTIFY_WINDOW);
    // The page's window no longer exists here; only the handle's value, kept from the run, is
    // compared.
    EXPECT_EQ(m_targets[0].second, reinterpret_cast<LPARAM>(general));
    EXPECT_EQ(m_targets[1].second, 0);
}

TEST_F(AlarmLogSettingSheetTest, FolderNamesAreTestedByteByByte)
{
    // Code page 932 makes bytes such as 0x82, 0x83 and 0x95 lead bytes of double-byte characters.
    // It is set so that the test shows their second bytes being judged on their own, and the ANSI
    // code page is set again at the end.
    _setmbcp(932);
    const std::string refused = MessageTextOf(TXT_MSG_CARD_FOLDER_NAME_CHARACTER);
    const struct Case
    {
        std::string name;
        bool accepted;
    } cases[] = {
        {"ALARMS", true},
        {std::string(116, 'F'), true},
        {std::string(117, 'F'), false},
        {"A*B", false},
        {"A:B", false},
        {"A\"B", false},
        {"A|B", false},
        {"A<B", false},
        {"A>B", false},
        {"A/B", false},
        {"A?B", false},
        {"A\\B", false},
        {"\x82\xA0\x82\xA2", true},  // two double-byte characters without a forbidden byte
        {"LOG\x95\x5C", false},        // a double-byte character whose second byte is a backslash
        {"\x83\x7C", false},           // ... or a vertical bar
        {"", true},                    // takes the default name
    };
    for (const Case& c : cases)
    {
        CellTableSetting record = Record();
        // A name the sheet would only overwrite on an accepted OK, so a refusal can be recognised
        // by its survival.
        record.m_FileName1 = "KEPT";
        const size_t before = m_boxes.Count();
        int focused = 0;
        const int result = RunSheet(record,
                                    [&](CPropertySheet& sheet)
                                    {
                                        HWND page = Page(sheet, kCardPage);
                                        // The triggered output has to be on for its folder name to
                                        // be judged, and it then needs a valid trigger address so
                                        // that the name is the only thing that can be refused.
                                        Click(page, IDC_ALSC_TRIGGERED);
                                        Set(page, IDC_ALSC_TRIGGER, "M1");
                                        Set(page, IDC_ALSC_TRIGGERED_FOLDER, c.name);
                                        Press(sheet, IDOK);
                                        focused = ::GetDlgCtrlID(::GetFocus());
                                    });
        if (c.accepted)
        {
            EXPECT_EQ(result, IDOK) << c.name << ": " << LastBox();
            // An accepted name is stored as typed, while an empty one is replaced by the library's
            // default folder text.
            EXPECT_EQ(std::string(record.m_FileName1),
                      c.name.empty() ? UiTextOf(TXT_UI_ALARM_CARD_TRIGGERED_FOLDER) : c.name);
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << c.name;
        ASSERT_EQ(m_boxes.Count(), before + 1) << c.name;
        EXPECT_EQ(LastBox(), refused) << c.name;
        // The focus goes to the folder edit, so the user stands on the name that has to change.
        EXPECT_EQ(focused, IDC_ALSC_TRIGGERED_FOLDER) << c.name;
        EXPECT_EQ(std::string(record.m_FileName1), "KEPT") << c.name;
    }
    _setmbcp(_MB_CP_ANSI);
}

TEST_F(AlarmLogSettingSheetTest, TheCardPageStoresItsOutputsAndRefusesAContinuousOutputWithoutEvents)
{
    CellTableSetting record = Record();
    // Opens the page in the detail view, where the word and bit addresses and the selection can be
    // reached.
    record.m_AlarmFlag = 1;
    record.m_FileName2 = "CONT";
    std::vector<bool> eventsChecked;
    std::string withoutEvents;
    bool wordLabelOff = false;
    ASSERT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet)
                       {
                           HWND page = Page(sheet, kCardPage);
                           // Both outputs are off in a fresh record, so the controls that belong
                           // to them are disabled until their box is clicked.
                           EXPECT_FALSE(Enabled(page, IDC_ALSC_TRIGGER));
                           EXPECT_FALSE(Enabled(page, IDC_ALSC_CONTINUOUS_FOLDER));
                           // The record has no triggered folder name, so the edit offers the
                           // default, while the stored "CONT" is shown as it is.
                           EXPECT_EQ(ControlText(page, IDC_ALSC_TRIGGERED_FOLDER),
                                     UiTextOf(TXT_UI_ALARM_CARD_TRIGGERED_FOLDER));
                           EXPECT_EQ(ControlText(page, IDC_ALSC_CONTINUOUS_FOLDER), "CONT");
                           wordLabelOff = ControlText(page, IDC_ALSC_TRIGGERED_CAPTION) ==
                                          UiTextOf(TXT_UI_OPLOG_CARD_OPTION_OFF);
                           // Switching the output on brings all three events checked. The loops
                           // read that state first and then click each one off, which leaves an
                           // output with nothing to write.
                           Click(page, IDC_ALSC_CONTINUOUS);
                           for (int box : {IDC_ALSC_EVENT_1, IDC_ALSC_EVENT_2, IDC_ALSC_EVENT_3})
                               eventsChecked.push_back(Checked(page, box));
                           for (int box : {IDC_ALSC_EVENT_1, IDC_ALSC_EVENT_2, IDC_ALSC_EVENT_3})
                               Click(page, box);
                           // Refused for the missing events, so the sheet stays open and the same
                           // run can go on with corrected settings.
                           Press(sheet, IDOK);
                           withoutEvents = LastBox();
                           Click(page, IDC_ALSC_EVENT_2);
                           Click(page, IDC_ALSC_CONTINUOUS_USE_WORD);
                           Set(page, IDC_ALSC_CONTINUOUS_WORD, "D20");
                           Click(page, IDC_ALSC_CONTINUOUS_USE_BIT);
                           Set(page, IDC_ALSC_CONTINUOUS_BIT, "LB1");
                           // The item is chosen by its text; it is the third selection, stored
                           // below as 3 in m_Signal2Width.
                           DialogDriver::ChooseListItem(page, IDC_ALSC_CONTINUOUS_SELECT,
                                                        UiTextOf(TXT_UI_OPLOG_CARD_SELECT_3));
                           Set(page, IDC_ALSC_CONTINUOUS_FOLDER, "EVENTS");
                           Press(sheet, IDOK);
                       }),
              IDOK)
        << LastBox();
    EXPECT_TRUE(wordLabelOff);
    EXPECT_EQ(eventsChecked, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(withoutEvents, MessageTextOf(TXT_MSG_ALARM_LOG_EVENT_MISSING));
    EXPECT_EQ(record.m_FileName1Enabled, 0u);
    EXPECT_EQ(record.m_FileName2Enabled, 1u);
    // Only the second event was clicked back on, so only the middle entry is set.
    EXPECT_EQ(record.m_CardOptions, (std::array<uint32_t, 3>{0, 1, 0}));
    EXPECT_EQ(record.m_OutputOption3, 1u);
    EXPECT_EQ(StoredText(record.m_OutputTag3), "6:D20");
    EXPECT_EQ(record.m_OutputOption4, 1u);
    // The continuous word is registered with kind 6 and the internal bit with kind 10, so the kind
    // follows the edit, not the text alone.
    EXPECT_EQ(StoredText(record.m_OutputTag4), "10:LB1");
    EXPECT_EQ(record.m_Signal2Width, 3u);
    EXPECT_EQ(std::string(record.m_FileName2), "EVENTS");
    EXPECT_EQ(record.m_OutputTag1, 0u);
    EXPECT_EQ(std::string(record.m_FileName1), "") << "a name of an output that is off is not stored";
}

// After a return to the simple view the card page asks once whether the detail settings may go; Cancel
// keeps the sheet open with the detail view's caption, OK clears the card's ten detail words and
// gives the beep options their defaults, while the beep switch still takes its box.
TEST_F(AlarmLogSettingSheetTest, ReturningToTheSimpleViewDropsTheDetailSettingsOnlyWhenAgreed)
{
    CellTableSetting record = DetailedCardRecord();
    const std::string question = MessageTextOf(TXT_MSG_CONFIRM_SIMPLE_MODE);
    std::string captionAfterCancel;
    std::string activeAfterCancel;
    size_t questionsOnCancel = 0;
    // Queued before the sheet opens: the first question gets Cancel, and the answer OK is queued
    // only after the refusal has been examined.
    m_boxes.Queue(IDCANCEL);
    ASSERT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet)
                       {
                           HWND card = Page(sheet, kCardPage);
                           // The record has its addresses switched on, so each edit gets a text
                           // the scripted device manager accepts; the question is then the only
                           // thing that can stop OK.
                           Set(card, IDC_ALSC_TRIGGER, "M1");
                           for (int edit : {IDC_ALSC_TRIGGERED_WORD, IDC_ALSC_CONTINUOUS_WORD,
                                            IDC_ALSC_TRIGGERED_INTERNAL, IDC_ALSC_CONTINUOUS_INTERNAL,
                                            IDC_ALSC_CONTINUOUS_BIT})
                               Set(card, edit, "D9");
                           // The page's window stays the same when the view changes; its detail
                           // controls are merely hidden, with the texts still in them.
                           Press(sheet, kModeButton);
                           EXPECT_FALSE(Shown(card, IDC_ALSC_TRIGGERED_WORD));
                           HWND beep = Page(sheet, kBeepPage);
                           EXPECT_FALSE(Shown(beep, IDC_ALSB_OPTION_1));
                           // The beep switch is not part of the detail settings, so this click has
                           // to survive the drop.
                           Click(beep, IDC_ALSB_BEEP);
                           const size_t before = m_boxes.Count();
                           Press(sheet, IDOK);
                           // Only the boxes of this OK are searched, and those with the question's
                           // text are counted: one, although both the card and the beep page have
                           // detail settings to lose.
                           for (size_t i = before; i < m_boxes.Count(); ++i)
                               questionsOnCancel += m_boxes.Boxes()[i].text == question ? 1 : 0;
                           // After Cancel the sheet is still in the simple view, so the button
                           // goes on offering the detail view.
                           captionAfterCancel = DialogDriver::WindowText(::GetDlgItem(sheet.GetSafeHwnd(), kModeButton));
                           activeAfterCancel = ActiveClass(sheet);
                           m_boxes.Queue(IDOK);
                           // The second OK is asked again and agreed to, which ends the sheet and
                           // clears the settings.
                           Press(sheet, IDOK);
                       }),
              IDOK)
        << LastBox();
    EXPECT_EQ(questionsOnCancel, 1u);
    EXPECT_EQ(captionAfterCancel, UiTextOf(TXT_UI_SHOW_DETAIL_VIEW));
    EXPECT_EQ(activeAfterCancel, kCardPage);
    // The flags, handles and selections of the detail view are all zero, including the widths that
    // started as 3 and 2.
    for (uint32_t word : {record.m_OutputOption2, record.m_OutputTag2, record.m_OutputOption3, record.m_OutputTag3,
                          record.m_Signal1Enabled, record.m_Signal1Tag, record.m_Signal2Enabled, record.m_Signal2Tag,
                          record.m_OutputOption4, record.m_OutputTag4, record.m_Signal1Width, record.m_Signal2Width})
        EXPECT_EQ(word, 0u);
    EXPECT_EQ(record.m_AlarmFlag, 0u);
    EXPECT_EQ(record.m_ChannelOption5, 1u);
    EXPECT_EQ(record.m_StateFlag3, 0u);
    // Reset from the {0, 0, 0} of the detailed record to the defaults, not merely kept.
    EXPECT_EQ(record.m_StateFlags, (std::array<uint32_t, 3>{1, 1, 1}));
    EXPECT_EQ(record.m_FileName1Enabled, 1u) << "the outputs themselves stay";
}

TEST_F(AlarmLogSettingSheetTest, TheBeepPageWritesItsOptionsOnlyFromTheDetailView)
{
    // The same clicks run once from the simple view and once from the detail view; detail doubles
    // as the expected value of the option.
    for (uint32_t detail : {0u, 1u})
    {
        CellTableSetting record = Record();
        record.m_AlarmFlag = detail;
        // A mixed pattern, neither all off nor the default all on, so both a reset and an
        // overwrite would show.
        record.m_StateFlags = {0, 1, 0};
        bool optionShown = false;
        ASSERT_EQ(RunSheet(record,
                           [&](CPropertySheet& sheet)
                           {
                               HWND beep = Page(sheet, kBeepPage);
                               optionShown = Shown(beep, IDC_ALSB_OPTION_1);
                               Click(beep, IDC_ALSB_BEEP);
                               // In the simple view the option is hidden, so only the beep switch
                               // is clicked there. In the detail view the option is enabled once
                               // the beep is on.
                               if (detail == 1)
                               {
                                   EXPECT_TRUE(Enabled(beep, IDC_ALSB_OPTION_1));
                                   Click(beep, IDC_ALSB_OPTION_1);
                               }
                               Press(sheet, IDOK);
                           }),
                  IDOK)
            << LastBox();
        EXPECT_EQ(optionShown, detail == 1);
        EXPECT_EQ(record.m_ChannelOption5, 1u) << detail;
        // The option's click lands in m_StateFlag3 and leaves the three flags below untouched, so
        // the expected value is 1 for the detail view and 0 for the simple one.
        EXPECT_EQ(record.m_StateFlag3, detail) << detail;
        EXPECT_EQ(record.m_StateFlags, (std::array<uint32_t, 3>{0, 1, 0})) << detail;
    }
}

// The first option and its three companions are never shown: a stored first option without them
// cannot be mended by the user, so it does not refuse the sheet.
TEST_F(AlarmLogSettingSheetTest, ThePrintingPageChecksOnlyWhatItShowsAndClearsWithItsSwitch)
{
    CellTableSetting record = Record();
    record.m_AlarmTag5Enabled = 1;
    // The first option is on and its three companions are off, which the page cannot show; the
    // last entry is on as well.
    record.m_RecordOptions = {1, 0, 0, 0, 1};
    record.m_OrderFlagA = 0;
    // The second order is chosen in the record, and the page must show that as its second choice
    // checked.
    record.m_OrderFlagB = 1;
    record.m_PrintAddressText = "M7";
    bool hidden = false;
    std::string addressAfterClear;
    ASSERT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet)
                       {
                           HWND page = Page(sheet, kPrintingPage);
                           hidden = !Shown(page, IDC_ALSP_OPTION_1) && !Shown(page, IDC_ALSP_OPTION_4);
                           EXPECT_TRUE(Checked(page, IDC_ALSP_CHOICE_2));
                           // The record carries the address text but no handle; the edit is given
                           // the text so that OK has an address to register.
                           Set(page, IDC_ALSP_ADDRESS, "M7");
                           Press(sheet, IDOK);
                       }),
              IDOK)
        << LastBox();
    EXPECT_TRUE(hidden);
    EXPECT_EQ(StoredText(record.m_AlarmTag5), "5:M7");
    // The hidden combination passes through OK exactly as it came.
    EXPECT_EQ(record.m_RecordOptions, (std::array<uint32_t, 5>{1, 0, 0, 0, 1}));

    // Runs on the record the first run stored, so the address to be cleared is really registered.
    ASSERT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet)
                       {
                           HWND page = Page(sheet, kPrintingPage);
                           // The click switches printing off, which empties and disables the
                           // address at once; OK then removes the handle, the text and the last
                           // option and puts the order back to the first choice.
                           Click(page, IDC_ALSP_PRINT);
                           addressAfterClear = ControlText(page, IDC_ALSP_ADDRESS);
                           EXPECT_FALSE(Enabled(page, IDC_ALSP_ADDRESS));
                           Press(sheet, IDOK);
                       }),
              IDOK)
        << LastBox();
    EXPECT_EQ(addressAfterClear, "");
    EXPECT_EQ(record.m_AlarmTag5Enabled, 0u);
    EXPECT_EQ(record.m_AlarmTag5, 0u);
    EXPECT_EQ(std::string(record.m_PrintAddressText), "");
    EXPECT_EQ(record.m_OrderFlagA, 1u);
    EXPECT_EQ(record.m_OrderFlagB, 0u);
    EXPECT_EQ(record.m_RecordOptions[4], 0u);
}

// Two word channels of D1 and D2: 32 rows, each showing its channel's word with the alarm's bit.
TEST_F(AlarmLogSettingSheetTest, TheChannelGridShowsSixteenAlarmsPerChannelAndItsCountIsBounded)
{
    // The two texts become handles 70 and 71, kind 6 for word addresses, and are given to the
    // first cell of each channel below.
    m_stored = {"6:D1", "6:D2"};
    CellTableSetting record = Record();
    record.m_ChannelCount = 2;
    record.m_Cells[0].m_BitTag = 70;
    // Cells lie sixteen to a channel, so index 16 is the second channel's first alarm.
    record.m_Cells[16].m_BitTag = 71;
    record.m_Cells[3].m_MessageNo = 12;
    int rows = 0;
    std::string label, address, number, bitAddress, countAfterBits, refusal;
    ASSERT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet)
                       {
                           HWND page = Page(sheet, kChannelPage);
                           HWND grid = ::GetDlgItem(page, IDC_ALSH_GRID);
                           rows = static_cast<int>(::SendMessageA(grid, LVM_GETITEMCOUNT, 0, 0));
                           // Row 19 is 16 + 3: channel 2, bit 3, labelled "2-3". Row 3 lies in the
                           // first channel and shows its word with the bit, "D1-3".
                           label = ListCellText(page, IDC_ALSH_GRID, 19, 0);
                           address = ListCellText(page, IDC_ALSH_GRID, 3, 1);
                           number = ListCellText(page, IDC_ALSH_GRID, 3, 6);
                           // Twenty is allowed for word channels but above the limit of bit
                           // channels, so the switch cuts it to 8.
                           Set(page, IDC_ALSH_COUNT, "20");
                           Click(page, IDC_ALSH_BIT_CHANNELS);
                           countAfterBits = ControlText(page, IDC_ALSH_COUNT);
                           bitAddress = ListCellText(page, IDC_ALSH_GRID, 18, 1);
                           // Typed after the switch, 9 is not cut silently but refused on OK; the
                           // 2 set next lets the same run end well.
                           Set(page, IDC_ALSH_COUNT, "9");
                           Press(sheet, IDOK);
                           refusal = LastBox();
                           Set(page, IDC_ALSH_COUNT, "2");
                           Press(sheet, IDOK);
                       }),
              IDOK)
        << LastBox();
    EXPECT_EQ(rows, 32);
    EXPECT_EQ(label, "2-3");
    EXPECT_EQ(address, "D1-3");
    EXPECT_EQ(number, "12");
    EXPECT_EQ(countAfterBits, "8");
    EXPECT_EQ(bitAddress, "D2-2") << "the word address with its bit became the alarm's own";
    EXPECT_EQ(refusal, MessageTextOf(TXT_MSG_ALARM_CHANNEL_COUNT_RANGE));
    EXPECT_EQ(record.m_SingleChannelAddress, 0u);
    EXPECT_EQ(record.m_ChannelCount, 2u);
    // Cell 18 is channel 2, bit 2. It is now registered by itself with kind 5, where the channel's
    // word had kind 6.
    EXPECT_EQ(StoredText(record.m_Cells[18].m_BitTag), "5:D2-2");
    EXPECT_EQ(std::string(record.m_Cells[18].m_AddressText), "D2-2");
}

// The second numbers of a channel added in this run are judged too.
TEST_F(AlarmLogSettingSheetTest, SecondNumbersAreJudgedForTheChannelsThePageCounts)
{
    m_stored = {"6:D1", "6:D2"};
    CellTableSetting record = Record();
    record.m_ChannelCount = 1;
    record.m_Cells[0].m_BitTag = 70;
    // The channel not yet counted has a valid address already, so once it is added only its second
    // number can be refused.
    record.m_Cells[16].m_BitTag = 71;
    // Cell 20 is the second channel's alarm 4. The record counts one channel, so this number is
    // outside the channels in use until the page's count becomes 2.
    record.m_Cells[16 + 4].m_ScreenNo = 5000;
    std::string refusal;
    int selected = -1;
    EXPECT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet)
                       {
                           HWND page = Page(sheet, kChannelPage);
                           Set(page, IDC_ALSH_COUNT, "2");
                           Press(sheet, IDOK);
                           refusal = LastBox();
                           // The search starts before the first row, so this is the first selected
                           // row: the page selects the alarm it refused.
                           selected = static_cast<int>(::SendDlgItemMessageA(page, IDC_ALSH_GRID, LVM_GETNEXTITEM,
                                                                              static_cast<WPARAM>(-1), LVNI_SELECTED));
                       }),
              IDCANCEL);
    EXPECT_EQ(refusal, MessageTextOf(TXT_MSG_ALARM_CHANNEL_EXTRA_RANGE));
    EXPECT_EQ(selected, 20);
    // The sheet was cancelled, so the count typed in the page never reached the record.
    EXPECT_EQ(record.m_ChannelCount, 1u);
}

// A record whose count and cells disagree (more channels than rows, fewer columns than bits) shows and
// stores only what its cells hold.
TEST_F(AlarmLogSettingSheetTest, ADamagedChannelRecordIsShownWithinItsCells)
{
    // Two channels with eight columns are 16 cells, while the record claims 100 channels and the
    // grid shows sixteen alarms per channel. The page has to go by the table: 2 x 16 = 32 rows.
    CellTableSetting record(2, 8);
    record.m_ChannelCount = 100;
    // In bit-channel mode each alarm needs an address of its own, and none is given, so OK is
    // refused for an empty one.
    record.m_SingleChannelAddress = 0;
    int rows = 0;
    EXPECT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet)
                       {
                           HWND page = Page(sheet, kChannelPage);
                           rows = static_cast<int>(::SendDlgItemMessageA(page, IDC_ALSH_GRID, LVM_GETITEMCOUNT, 0, 0));
                           Press(sheet, IDOK);
                       }),
              IDCANCEL)
        << "bit channels without addresses are refused";
    EXPECT_EQ(rows, 32);
    EXPECT_EQ(LastBox(), MessageTextOf(TXT_MSG_ADDRESS_EMPTY));
    // The table was neither enlarged to fit the claimed count nor cut.
    EXPECT_EQ(record.m_Cells.GetSize(), 16);
}

// Double clicks toggle the channel's flag in all its sixteen alarms, and the alarm's own exclusion and
// options; an excluded alarm keeps its options.
TEST_F(AlarmLogSettingSheetTest, DoubleClicksToggleTheAlarmsAttributes)
{
    m_stored = {"6:D1"};
    CellTableSetting record = Record();
    record.m_ChannelCount = 1;
    record.m_Cells[0].m_BitTag = 70;
    // Sends the full message sequence of a double click to a cell of the list. The position is
    // asked from the list itself, so the helper does not depend on column widths or row heights.
    const auto doubleClick = [](HWND grid, int row, int column)
    {
        RECT rect = {};
        // The message takes the column in top and the kind of rectangle in left, and then
        // overwrites the structure with the cell's rectangle.
        rect.top = column;
        rect.left = LVIR_BOUNDS;
        ::SendMessageA(grid, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
        // Six pixels in from the cell's left edge and halfway down the row, which keeps the point
        // inside the cell.
        const LPARAM at = MAKELPARAM(rect.left + 6, (rect.top + rect.bottom) / 2);
        ::SendMessageA(grid, WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::SendMessageA(grid, WM_LBUTTONUP, 0, at);
        ::SendMessageA(grid, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        ::SendMessageA(grid, WM_LBUTTONUP, 0, at);
    };
    std::string flagCell;
    ASSERT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet)
                       {
                           HWND page = Page(sheet, kChannelPage);
                           HWND grid = ::GetDlgItem(page, IDC_ALSH_GRID);
                           doubleClick(grid, 2, 2);
                           // Row 14 was not clicked; it shows the new flag because the flag
                           // belongs to the whole channel.
                           flagCell = ListCellText(page, IDC_ALSH_GRID, 14, 2);
                           doubleClick(grid, 3, 4);
                           // Column 3 excludes alarm 4 first. The next double click, in column 4,
                           // then leaves its m_OptionB at 0, where the same click on alarm 3 sets
                           // 1.
                           doubleClick(grid, 4, 3);
                           doubleClick(grid, 4, 4);
                           doubleClick(grid, 4, 5);
                           Press(sheet, IDOK);
                       }),
              IDOK)
        << LastBox();
    EXPECT_EQ(flagCell, UiTextOf(TXT_UI_ALARM_CHANNEL_FLAG_OFF));
    for (int bit = 0; bit < 16; ++bit)
        EXPECT_EQ(record.m_Cells[bit].m_BitCode, 0u) << bit;
    EXPECT_EQ(record.m_Cells[3].m_OptionB, 1u);
    EXPECT_EQ(record.m_Cells[4].m_NotUsed, 1u);
    EXPECT_EQ(record.m_Cells[4].m_OptionB, 0u) << "an excluded alarm keeps its options";
    EXPECT_EQ(record.m_Cells[4].m_BitFlagC, 1u);
    // The double clicks leave the channel's word address alone, and the last alarm of the channel
    // carries it too.
    EXPECT_EQ(StoredText(record.m_Cells[15].m_BitTag), "6:D1");
}

// A message number typed in place: 1 to 32000 is kept, an empty entry clears it, anything else shows
// message 25044 and keeps the old number.
TEST_F(AlarmLogSettingSheetTest, MessageNumbersTypedInPlaceAreBounded)
{
    m_stored = {"6:D1"};
    const struct Case
    {
        const char* typed;
        uint16_t stored;
        // The stored number starts as 12, so a refused entry is expected to leave 12, while an
        // empty entry gives 0 without a message. The upper bound is tried on both sides, 32000 and
        // 32001.
        bool refused;
    } cases[] = {{"250", 250, false}, {"32000", 32000, false}, {"32001", 12, true}, {"0", 12, true}, {"", 0, false}};
    for (const Case& c : cases)
    {
        CellTableSetting record = Record();
        record.m_ChannelCount = 1;
        record.m_Cells[0].m_BitTag = 70;
        record.m_Cells[2].m_MessageNo = 12;
        const size_t before = m_boxes.Count();
        bool editorShown = false;
        ASSERT_EQ(RunSheet(record,
                           [&](CPropertySheet& sheet)
                           {
                               // The sheet is made visible and its messages are pumped, since the
                               // editor counts as visible for IsWindowVisible only when its parent
                               // windows are visible too.
                               HWND page = Page(sheet, kChannelPage);
                               ::ShowWindow(sheet.GetSafeHwnd(), SW_SHOW);
                               Pump();
                               HWND grid = ::GetDlgItem(page, IDC_ALSH_GRID);
                               RECT rect = {};
                               // Column 6 holds the message number; as in any LVM_GETSUBITEMRECT
                               // call, top carries the column on the way in.
                               rect.top = 6;
                               rect.left = LVIR_BOUNDS;
                               ::SendMessageA(grid, LVM_GETSUBITEMRECT, 2, reinterpret_cast<LPARAM>(&rect));
                               const LPARAM at = MAKELPARAM(rect.left + 6, (rect.top + rect.bottom) / 2);
                               ::SendMessageA(grid, WM_LBUTTONDOWN, MK_LBUTTON, at);
                               ::SendMessageA(grid, WM_LBUTTONUP, 0, at);
                               ::SendMessageA(grid, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
                               ::SendMessageA(grid, WM_LBUTTONUP, 0, at);
                               Pump();
                               // The in-place editor is an Edit child of the list. Moving the
                               // focus to the count edit ends the entry, and the pump after it
                               // lets the list handle that before OK is pressed.
                               HWND editor = ::FindWindowExA(grid, nullptr, "Edit", nullptr);
                               editorShown = editor != nullptr && ::IsWindowVisible(editor);
                               if (editor != nullptr)
                                   ::SetWindowTextA(editor, c.typed);
                               ::SetFocus(::GetDlgItem(page, IDC_ALSH_COUNT));
                               Pump();
                               // OK succeeds in the refused cases as well, because the cell holds
                               // the old valid number again by then.
                               Press(sheet, IDOK);
                           }),
                  IDOK)
            << c.typed << ": " << LastBox();
        EXPECT_TRUE(editorShown) << c.typed;
        EXPECT_EQ(record.m_Cells[2].m_MessageNo, c.stored) << c.typed;
        // Looks at the first box of this run. The count is tested first, since without a new box
        // the index would lie past the end of the list.
        const bool refused = m_boxes.Count() > before &&
                             m_boxes.Boxes()[before].text == MessageTextOf(TXT_MSG_ALARM_CHANNEL_MESSAGE_RANGE);
        EXPECT_EQ(refused, c.refused) << c.typed;
    }
}

// The project's protocol chooses the channel page's tag paths on one word channel of "N-1[2]": the
// tag protocol (named in any case) locks the batch button, runs the edit dialog and checks each address
// with the tag-name mode on, off again afterwards, and empties the addresses on a switch to bit channels; "ROC Protocol"
// locks the batch too and cuts a word address's bit only after its last "]"; any other protocol cuts
// it from the first "-". The Rask build, which keeps no tag names, treats the tag protocol as any other.
TEST_F(AlarmLogSettingSheetTest, TheProjectsProtocolChoosesTheChannelPagesTagPaths)
{
    const struct Case
    {
        const char* library;
        const char* protocol;
        // Whether the batch button is enabled on one word channel.
        bool batch;
        const char* bitCell; // row 3's address after the switch to bit channels
        // With "Host Link" the cut at the first "-" turns "N-1[2]" into "N". With "ROC Protocol"
        // nothing follows the last "]", so the whole "N-1[2]" stays.
        const char* stored;  // the word channel's address after OK
        bool tagMode;
    } cases[] = {
        {"Seva\\SevaDlg.dll", "ethernet/ip(LOGIX native tag)", false, "", "N", true},
        {"Seva\\SevaDlg.dll", "ROC Protocol", false, "N-1[2]-3", "N-1[2]", false},
        {"Seva\\SevaDlg.dll", "Host Link", true, "N-1[2]", "N", false},
        {"Rask\\RaskDlg.dll", "ethernet/ip(LOGIX native tag)", true, "N-1[2]", "N", false},
        // an older build has no tag addresses: that protocol's addresses are kept like any other's
        {"Lobi\\LobiDlg.dll", "ethernet/ip(LOGIX native tag)", true, "N-1[2]", "N", false},
    };
    // Follows the page's requests to switch the tag-name mode; the edit dialog and the address
    // checks read it at the moment they happen.
    bool tagMode = false;
    std::vector<std::pair<std::string, bool>> checked; // each address checked, with the mode then
    // Replaces the fixture's script. The messages are only observed here, and their answers still
    // come from the stored addresses.
    m_devices.SetScript(
        [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_DM_TAG_ADDRESS_MODE)
                tagMode = lParam != 0;
            if (message == WM_DM_VALIDATE_ADDRESS)
                checked.emplace_back(std::string(reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText),
                                     tagMode);
            return AnswerStoredAddresses(message, wParam, lParam);
        });
    for (const Case& c : cases)
    {
        UseSeriesLibrary(c.library);
        // Reset for each case, because the OK of the case before may have registered further
        // texts.
        m_stored = {"6:N-1[2]"};
        RecordingWindow projects(
            [&c](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PM_GET_PROJECT_SETTINGS)
                    return 0;
                // The page learns the protocol only from this answer; a request for anything else
                // gets 0.
                reinterpret_cast<ProjectSettings*>(lParam)->m_ProtocolName = c.protocol;
                return 1;
            });
        RegisterSlot(SLOT_PROJECT_MANAGER, projects.Handle());
        // The edit dialog (code 47) tells whether the tag-name mode is on while it runs.
        int editModeOn = -1;
        RecordingWindow loader(
            [&](UINT message, WPARAM code, LPARAM) -> LRESULT
            {
                if (message == WM_DLGLOADER_RUN_DIALOG && code == DLG_ALARM_ITEM_SETTING)
                    editModeOn = tagMode ? 1 : 0;
                // The edit dialog is answered with Cancel, so it shows the mode without changing
                // the address under test.
                return IDCANCEL;
            });
        RegisterSlot(SLOT_DIALOG_LOADER, loader.Handle());
        CellTableSetting record = Record();
        record.m_ChannelCount = 1;
        record.m_Cells[0].m_BitTag = 70;
        // Starts as the opposite of what is expected, so the check fails if the sheet's action
        // never gets this far; the "?" below serves the same end.
        bool batch = !c.batch;
        std::string bitCell = "?";
        RunSheet(record,
                 [&](CPropertySheet& sheet)
                 {
                     HWND page = Page(sheet, kChannelPage);
                     batch = Enabled(page, IDC_ALSH_BATCH);
                     LVITEMA selected = {};
                     // The edit button works on the selected alarms, so row 2 is selected before
                     // it is clicked.
                     selected.stateMask = selected.state = LVIS_SELECTED | LVIS_FOCUSED;
                     ::SendDlgItemMessageA(page, IDC_ALSH_GRID, LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&selected));
                     Click(page, IDC_ALSH_EDIT);
                     // The switch to bit channels is only looked at; the run ends in Cancel, so
                     // the second run starts from the word channel again.
                     Click(page, IDC_ALSH_BIT_CHANNELS);
                     bitCell = ListCellText(page, IDC_ALSH_GRID, 3, 1);
                 });
        EXPECT_EQ(batch, c.batch) << c.protocol;
        EXPECT_EQ(editModeOn, c.tagMode ? 1 : 0) << c.protocol;
        EXPECT_FALSE(tagMode) << c.protocol << ": the tag-name mode is off after the edit dialog";
        EXPECT_EQ(bitCell, c.bitCell) << c.protocol;
        EXPECT_EQ(record.m_SingleChannelAddress, 1u) << c.protocol << ": Cancel keeps the word channels";

        // The first run's checks are dropped, so the list shows the OK of the second run alone.
        checked.clear();
        ASSERT_EQ(RunSheet(record, [](CPropertySheet& sheet) { Press(sheet, IDOK); }), IDOK)
            << c.protocol << ": " << LastBox();
        // The sixteen alarms share one word address, so it is checked once, with the mode as the
        // protocol requires.
        EXPECT_EQ(checked, (std::vector<std::pair<std::string, bool>>{{c.stored, c.tagMode}})) << c.protocol;
        EXPECT_FALSE(tagMode) << c.protocol << ": the tag-name mode is off after the check";
        EXPECT_EQ(StoredText(record.m_Cells[0].m_BitTag), std::string("6:") + c.stored) << c.protocol;
        for (int alarm : {0, 15})
            EXPECT_EQ(std::string(record.m_Cells[alarm].m_AddressText), c.stored) << c.protocol << alarm;
        // The first and the last alarm share one handle: the channel's address is registered once
        // and given to its alarms.
        EXPECT_EQ(record.m_Cells[15].m_BitTag, record.m_Cells[0].m_BitTag) << c.protocol;
    }
}

// The alarm rows of the channel grid take the workspace's row height of dialog lists.
TEST_F(AlarmLogSettingSheetTest, TheAlarmRowsTakeTheWorkspacesRowHeight)
{
    // Set before the sheet opens, because the grid asks for the height when it is built; 27 is
    // simply a height that can be recognised again.
    m_listRowHeight = 27;
    CellTableSetting record = Record();
    record.m_ChannelCount = 1;
    int height = 0;
    RunSheet(record, [&](CPropertySheet& sheet) {
        height = DialogDriver::RowHeightOf(::GetDlgItem(Page(sheet, kChannelPage), IDC_ALSH_GRID));
    });
    EXPECT_EQ(height, 27);
}

// The channel count by the series: word channels up to 128 (three digits) and bit channels up to 8 in
// the Seva build, 64 (two digits) and 7 in the older builds, each with its own refusal; the switch to
// bit channels cuts a larger count.
TEST_F(AlarmLogSettingSheetTest, EachSeriesBoundsTheChannelCountsAndCutsThemOnTheSwitchToBits)
{
    const struct
    {
        const char* library;
        // The table's own size by series; the word limit equals it, so the largest count always
        // has cells behind it.
        int rows;
        int words;
        int bits;
        int digits;
        UINT refusal;
    } cases[] = {
        {"Seva\\SevaDlg.dll", 128, 128, 8, 3, TXT_MSG_ALARM_CHANNEL_COUNT_RANGE},
        {"Lobi\\LobiDlg.dll", 64, 64, 7, 2, TXT_MSG_OLDER_ALARM_CHANNEL_COUNT_RANGE},
        {"Cimo\\CimoDlg.dll", 64, 64, 7, 2, TXT_MSG_OLDER_ALARM_CHANNEL_COUNT_RANGE},
    };
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        // Built to the series' size instead of with Record, whose 128 channels are more than the
        // older builds use.
        CellTableSetting record(static_cast<uint32_t>(c.rows), 16);
        record.m_ChannelCount = 1;
        for (int i = 0; i < record.m_Cells.GetSize(); ++i)
            record.m_Cells[i].m_NotUsed = 1; // no bit channel needs an address
        std::string tooMany, tooManyBits, afterBits;
        int wordDigits = 0, bitDigits = 0, wordSpin = 0, bitSpin = 0;
        ASSERT_EQ(RunSheet(record,
                           [&](CPropertySheet& sheet)
                           {
                               HWND page = Page(sheet, kChannelPage);
                               wordDigits = static_cast<int>(::SendDlgItemMessageA(page, IDC_ALSH_COUNT, EM_GETLIMITTEXT, 0, 0));
                               // The up-down control returns its upper limit in the low word and
                               // its lower limit in the high word.
                               wordSpin = LOWORD(::SendDlgItemMessageA(page, IDC_ALSH_COUNT_SPIN, UDM_GETRANGE, 0, 0));
                               // One above the limit, 129 or 65. It still fits the edit's digits,
                               // so the refusal comes from the range check on OK.
                               Set(page, IDC_ALSH_COUNT, std::to_string(c.words + 1));
                               Press(sheet, IDOK);
                               tooMany = LastBox();
                               // The largest word count is valid and stays in the edit, so the
                               // switch has something to cut: 128 becomes 8, 64 becomes 7.
                               Set(page, IDC_ALSH_COUNT, std::to_string(c.words));
                               Click(page, IDC_ALSH_BIT_CHANNELS);
                               afterBits = ControlText(page, IDC_ALSH_COUNT);
                               bitDigits = static_cast<int>(::SendDlgItemMessageA(page, IDC_ALSH_COUNT, EM_GETLIMITTEXT, 0, 0));
                               bitSpin = LOWORD(::SendDlgItemMessageA(page, IDC_ALSH_COUNT_SPIN, UDM_GETRANGE, 0, 0));
                               // One above the bit limit, 9 or 8, is refused with the same message
                               // as the word count; the count of 1 then closes the sheet with OK.
                               Set(page, IDC_ALSH_COUNT, std::to_string(c.bits + 1));
                               Press(sheet, IDOK);
                               tooManyBits = LastBox();
                               Set(page, IDC_ALSH_COUNT, "1");
                               Press(sheet, IDOK);
                           }),
                  IDOK)
            << c.library << ": " << LastBox();
        EXPECT_EQ(tooMany, MessageTextOf(c.refusal)) << c.library;
        EXPECT_EQ(tooManyBits, MessageTextOf(c.refusal)) << c.library;
        EXPECT_EQ(afterBits, std::to_string(c.bits)) << c.library;
        EXPECT_EQ(wordDigits, c.digits) << c.library;
        // The edit takes one digit less for bit channels: 2 in the Seva build and 1 in the older
        // ones.
        EXPECT_EQ(bitDigits, c.digits - 1) << c.library;
        EXPECT_EQ(wordSpin, c.words) << c.library;
        EXPECT_EQ(bitSpin, c.bits) << c.library;
        EXPECT_EQ(record.m_ChannelCount, 1u) << c.library;
        EXPECT_EQ(record.m_SingleChannelAddress, 0u) << c.library;
    }
}

// The general page by the series: the memory's alarm records within 0 to 1024 in the older builds (1 to
// 32767 in the Seva build), and the popup position within the panel less 20 on multiples of 20 there
// (any pixel in the Seva build); a refusal names the range, keeps the page and stores nothing.
TEST_F(AlarmLogSettingSheetTest, EachSeriesBoundsTheMemoryRecordsAndThePopupPosition)
{
    // With a width above 40 the older limit, the width less 20, is at least 21. The text "21" is
    // then inside the range and is refused for its step alone.
    ASSERT_GT(m_screen[0], 40);
    const std::string seva = "Seva\\SevaDlg.dll";
    const std::string lobi = "Lobi\\LobiDlg.dll";
    const std::string olderRecords = Formatted(TXT_MSG_ALARM_LOG_ALLOCATED_SIZE, 0, 1024);
    // The older builds' popup must start 20 pixels before the panel's edge, where the Seva build
    // allows the last pixel.
    const std::string olderX = Formatted(TXT_MSG_ALARM_LIST_POPUP_X_RANGE, 0, m_screen[0] - 20);
    const std::string olderY = Formatted(TXT_MSG_ALARM_LIST_POPUP_Y_RANGE, 0, m_screen[1] - 20);
    const struct
    {
        std::string library;
        int edit;
        std::string text;
        // A position one past the limit, the width less 19, must name the range and not the step,
        // so the range is judged first.
        std::string refusal; // empty: accepted
    } cases[] = {
        {lobi, IDC_ALSG_ALLOCATED_SIZE, "1024", ""},
        {lobi, IDC_ALSG_ALLOCATED_SIZE, "0", ""},
        {lobi, IDC_ALSG_ALLOCATED_SIZE, "1025", olderRecords},
        {lobi, IDC_ALSG_ALLOCATED_SIZE, "", olderRecords},
        {seva, IDC_ALSG_ALLOCATED_SIZE, "0", Formatted(TXT_MSG_ALARM_LOG_ALLOCATED_SIZE, 1, 32767)},
        {seva, IDC_ALSG_ALLOCATED_SIZE, "2000", ""},
        {lobi, IDC_ALSG_NUMBER_2, "21", MessageTextOf(TXT_MSG_ALOG_POPUP_X_STEP)},
        {lobi, IDC_ALSG_NUMBER_2, std::to_string(m_screen[0] - 20), ""},
        {lobi, IDC_ALSG_NUMBER_2, std::to_string(m_screen[0] - 19), olderX},
        {lobi, IDC_ALSG_NUMBER_3, "30", MessageTextOf(TXT_MSG_ALOG_POPUP_Y_STEP)},
        {lobi, IDC_ALSG_NUMBER_3, std::to_string(m_screen[1]), olderY},
        {seva, IDC_ALSG_NUMBER_2, "21", ""},
    };
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library.c_str());
        CellTableSetting record = Record();
        // Valid in both series and different from the 1024 of a fresh record, so it neither causes
        // a refusal nor hides a write.
        record.m_AlarmLogEntryCount = 512;
        const size_t before = m_boxes.Count();
        int focused = 0;
        std::string active;
        const int result = OkWithNumber(record, c.edit, c.text, focused, active);
        const std::string label = c.library + " " + std::to_string(c.edit) + " " + c.text;
        if (c.refusal.empty())
        {
            EXPECT_EQ(result, IDOK) << label << ": " << LastBox();
            // Only the size cases have a number to compare in this field; the popup cases leave it
            // at 512.
            if (c.edit == IDC_ALSG_ALLOCATED_SIZE)
            {
                EXPECT_EQ(record.m_AlarmLogEntryCount, std::atoi(c.text.c_str())) << label;
            }
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << label;
        ASSERT_EQ(m_boxes.Count(), before + 1) << label;
        EXPECT_EQ(LastBox(), c.refusal) << label;
        EXPECT_EQ(focused, c.edit) << label;
        EXPECT_EQ(active, kGeneralPage) << label;
        // A refused popup position stores nothing either, so the size stays at 512 in those cases
        // too.
        EXPECT_EQ(record.m_AlarmLogEntryCount, 512) << label;
    }
}

// A popup switched off greys its position, which a user cannot set: OK takes the position an older
// project gives it off the grid and keeps it, where the popup switched on is refused for it.
TEST_F(AlarmLogSettingSheetTest, APopupSwitchedOffKeepsItsPositionOffTheGrid)
{
    UseSeriesLibrary("Lobi\\LobiDlg.dll");
    for (const bool popup : {false, true})
    {
        CellTableSetting record = Record();
        record.m_AlarmLogEntryCount = 512;
        record.m_ChannelOption3 = popup ? 1 : 0;
        // Neither 2 nor 3 is a multiple of 20, so both positions are off the older builds' grid.
        record.m_AlarmValueB = 2;
        record.m_AlarmValueC = 3;
        const size_t before = m_boxes.Count();
        const int result = RunSheet(record,
                                    [](CPropertySheet& sheet)
                                    {
                                        // The sheet opens on the channel page, so the general page
                                        // is shown first to have its position judged on OK.
                                        Page(sheet, kGeneralPage);
                                        Press(sheet, IDOK);
                                    });
        if (popup)
        {
            EXPECT_EQ(result, IDCANCEL);
            // Both positions are off the grid, and the x position is the one reported.
            EXPECT_EQ(LastBox(), MessageTextOf(TXT_MSG_ALOG_POPUP_X_STEP));
            continue;
        }
        EXPECT_EQ(result, IDOK) << LastBox();
        // Without the popup the odd position is not even commented on: no box appears and both
        // numbers come back unchanged.
        EXPECT_EQ(m_boxes.Count(), before);
        EXPECT_EQ(record.m_AlarmValueB, 2);
        EXPECT_EQ(record.m_AlarmValueC, 3);
    }
}

// The older builds' memory-card page: one word address per output in the detail view, no internal
// addresses, folder names or selections, whose record fields stay as they were; the return to the
// simple view drops the two word addresses only. Their printing page shows the three options under
// their switch (checked together, one of them needed) and not the order, which the record keeps.
TEST_F(AlarmLogSettingSheetTest, TheOlderCardAndPrintingPagesKeepToTheirOwnControls)
{
    UseSeriesLibrary("Lobi\\LobiDlg.dll");
    // Reads the control's own visible style. IsWindowVisible would also depend on the parents, and
    // a page or sheet that is not on screen would make every control look hidden.
    const auto shown = [](HWND page, int id) { return (::GetWindowLongA(::GetDlgItem(page, id), GWL_STYLE) & WS_VISIBLE) != 0; };
    CellTableSetting record = DetailedCardRecord();
    record.m_FileName1 = "KEPT";
    // The page's own order flags are 0 or 1, so a 7 that survives OK proves that the field was not
    // written.
    record.m_OrderFlagA = 7;
    std::vector<int> shownExtras;
    // The flags start with the value that would fail, orderShown as true and the others as false,
    // so an action that stops early is noticed.
    bool wordShown = false, optionsShown = false, orderShown = true, allChecked = false;
    std::string refusal, refusedOn;
    std::vector<std::string> notes;
    std::string uncheckedNote;
    bool labelFollows = false;
    ASSERT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet)
                       {
                           HWND card = Page(sheet, kCardPage);
                           // Controls of the Seva page that the older page must not show; those
                           // found visible are collected, so a failure can name one.
                           for (int id : {IDC_ALSC_CONTINUOUS_FOLDER, IDC_ALSC_TRIGGERED_INTERNAL,
                                          IDC_ALSC_CONTINUOUS_INTERNAL, IDC_ALSC_CONTINUOUS_USE_BIT,
                                          IDC_ALSC_CONTINUOUS_BIT, IDC_ALSC_TRIGGERED_SELECT,
                                          IDC_ALSC_CONTINUOUS_SELECT})
                               if (shown(card, id))
                                   shownExtras.push_back(id);
                           wordShown = shown(card, IDC_ALSC_TRIGGERED_WORD) && shown(card, IDC_ALSC_CONTINUOUS_WORD) &&
                                       shown(card, IDC_ALSC_OLDER_TRIGGERED_WORD_LABEL) &&
                                       shown(card, IDC_ALSC_OLDER_CONTINUOUS_WORD_LABEL);
                           // Read while both word switches are on, so the first two notes are the
                           // ones for files named by a word.
                           notes = {ControlText(card, IDC_ALSC_TRIGGERED_LABEL),
                                    ControlText(card, IDC_ALSC_CONTINUOUS_LABEL_2),
                                    ControlText(card, IDC_ALSC_OLDER_FOLDER_NOTE)};
                           // Switched off and on again: the note and the label are read in the off
                           // state, and the second click restores the address for the OK further
                           // down.
                           Click(card, IDC_ALSC_TRIGGERED_USE_WORD);
                           uncheckedNote = ControlText(card, IDC_ALSC_TRIGGERED_LABEL);
                           labelFollows = !::IsWindowEnabled(::GetDlgItem(card, IDC_ALSC_OLDER_TRIGGERED_WORD_LABEL));
                           Click(card, IDC_ALSC_TRIGGERED_USE_WORD);
                           // Both directions have to hold, so the second result is combined with
                           // the first.
                           labelFollows = labelFollows &&
                                          ::IsWindowEnabled(::GetDlgItem(card, IDC_ALSC_OLDER_TRIGGERED_WORD_LABEL));
                           Set(card, IDC_ALSC_TRIGGER, "M1");
                           Set(card, IDC_ALSC_TRIGGERED_WORD, "D1");
                           Set(card, IDC_ALSC_CONTINUOUS_WORD, "D2");
                           HWND printing = Page(sheet, kPrintingPage);
                           optionsShown = shown(printing, IDC_ALSP_OPTION_1) && shown(printing, IDC_ALSP_OPTION_4);
                           orderShown = shown(printing, IDC_ALSP_CHOICE_1);
                           // One click on the switch checks its three options along with it.
                           Click(printing, IDC_ALSP_OPTION_1);
                           allChecked = Checked(printing, IDC_ALSP_OPTION_2) && Checked(printing, IDC_ALSP_OPTION_3) &&
                                        Checked(printing, IDC_ALSP_OPTION_4);
                           // All three options are clicked off while their switch stays on, which
                           // OK refuses on the printing page.
                           for (int option : {IDC_ALSP_OPTION_2, IDC_ALSP_OPTION_3, IDC_ALSP_OPTION_4})
                               Click(printing, option);
                           Press(sheet, IDOK);
                           refusal = LastBox();
                           refusedOn = ActiveClass(sheet);
                           // One option is enough to pass; the third box is stored as entry 2 of
                           // m_RecordOptions, behind the switch in entry 0.
                           Click(Page(sheet, kPrintingPage), IDC_ALSP_OPTION_3);
                           Press(sheet, IDOK);
                       }),
              IDOK)
        << LastBox();
    // The streamed front() is evaluated only when the expectation fails, so it is not called on an
    // empty list.
    EXPECT_TRUE(shownExtras.empty()) << shownExtras.front();
    EXPECT_TRUE(wordShown);
    // each output's note tells how its files are named, by its word switch; the page's own note where
    // they go
    const std::vector<std::string> expectedNotes = {UiTextOf(TXT_UI_CARD_TRIGGERED_FILE_BY_WORD),
                                                    UiTextOf(TXT_UI_CARD_CONTINUOUS_FILE_BY_WORD),
                                                    UiTextOf(TXT_UI_CARD_OUTPUT_FOLDER_NOTE)};
    EXPECT_EQ(notes, expectedNotes);
    EXPECT_EQ(uncheckedNote, UiTextOf(TXT_UI_CARD_TRIGGERED_FILE_PER_OUTPUT));
    EXPECT_TRUE(labelFollows) << "the word's label follows its switch";
    EXPECT_TRUE(optionsShown);
    EXPECT_FALSE(orderShown);
    EXPECT_TRUE(allChecked);
    EXPECT_EQ(refusal, MessageTextOf(TXT_MSG_ALARM_LOG_EVENT_MISSING));
    EXPECT_EQ(refusedOn, kPrintingPage);
    EXPECT_EQ(record.m_RecordOptions[0], 1u);
    EXPECT_EQ(record.m_RecordOptions[2], 1u);
    EXPECT_EQ(record.m_RecordOptions[1], 0u);
    EXPECT_EQ(record.m_OrderFlagA, 7u) << "the order the page does not show";
    EXPECT_EQ(StoredText(record.m_OutputTag2), "6:D1");
    EXPECT_EQ(StoredText(record.m_OutputTag3), "6:D2");
    // the fields of the Seva page's extra controls are neither read nor written
    EXPECT_EQ(record.m_Signal1Enabled, 1u);
    // The detailed record set these on purpose: had the page written its missing controls back,
    // they would have become 0.
    EXPECT_EQ(record.m_OutputOption4, 1u);
    EXPECT_EQ(record.m_Signal1Width, 3u);
    EXPECT_EQ(std::string(record.m_FileName1), "KEPT");

    // Back to the simple view and answered OK: the word addresses go, the extras stay.
    m_boxes.SetDefaultAnswer(IDOK);
    // Continues with the record stored above, so the two word addresses are registered and there
    // is something to drop.
    ASSERT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet)
                       {
                           Page(sheet, kCardPage);
                           Press(sheet, kModeButton);
                           Press(sheet, IDOK);
                       }),
              IDOK)
        << LastBox();
    EXPECT_EQ(record.m_OutputOption2, 0u);
    EXPECT_EQ(record.m_OutputTag2, 0u);
    EXPECT_EQ(record.m_OutputOption3, 0u);
    EXPECT_EQ(record.m_Signal1Enabled, 1u);
    EXPECT_EQ(record.m_OutputOption4, 1u);
}

// The older sheet's addresses checked and registered by the installed "Lobi\LobiDeviceManager.dll"
// with "ModbusRtu.def" opened: a good word and bit address are stored as the manager's own; a text no
// area reads and an address past its area's end are not valid, and the record stays as it came.
class OlderAlarmLogDevicesTest : public AlarmLogSettingSheetTest
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first, because it fills the slots that the older library and its
        // device manager then take over.
        AlarmLogSettingSheetTest::SetUp();
        UseSeriesLibrary("Lobi\\LobiDlg.dll");
        UseInstalledDeviceManager("Lobi\\LobiDeviceManager.dll");
    }
    static std::string TextOf(uint32_t handle)
    {
        // The handles here belong to the installed device manager, which does not fill m_stored,
        // so the text is asked from it and not from StoredText.
        CString text;
        if (handle != 0)
            SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text));
        return std::string(text);
    }
};

TEST_F(OlderAlarmLogDevicesTest, TheGeneralPagesAddressesAreJudgedAndRegisteredByTheDeviceManager)
{
    // The second case fails on the word address, the third on the bit address, each with the other
    // one valid.
    const struct
    {
        const char* word;
        const char* bit;
        int result;
        std::string refusal; // empty: accepted
    } cases[] = {
        {"D100", "M5", IDOK, ""},
        {"Q5", "M5", IDCANCEL, MessageTextOf(TXT_MSG_ADDRESS_INVALID)},
        {"D100", "X1000", IDCANCEL, MessageTextOf(TXT_MSG_ADDRESS_INVALID)}, // X ends at 777
    };
    for (const auto& c : cases)
    {
        CellTableSetting record = Record();
        // The accepted case must add no box at all, the refused ones exactly one.
        const size_t before = m_boxes.Count();
        EXPECT_EQ(RunSheet(record,
                           [&](CPropertySheet& sheet)
                           {
                               HWND page = Page(sheet, kGeneralPage);
                               Click(page, IDC_ALSG_USE_WORD);
                               Set(page, IDC_ALSG_WORD, c.word);
                               Click(page, IDC_ALSG_USE_BIT);
                               Set(page, IDC_ALSG_BIT, c.bit);
                               Press(sheet, IDOK);
                           }),
                  c.result)
            << c.word << " " << c.bit;
        if (c.refusal.empty())
        {
            EXPECT_EQ(m_boxes.Count(), before) << LastBox();
            // The manager returns its own form of what was typed, "D 00100" for D100 and "M 00005"
            // for M5.
            EXPECT_EQ(TextOf(record.m_AlarmTag1), "D 00100");
            EXPECT_EQ(TextOf(record.m_AlarmTag2), "M 00005");
        }
        else
        {
            ASSERT_EQ(m_boxes.Count(), before + 1) << c.word << " " << c.bit;
            EXPECT_EQ(LastBox(), c.refusal) << c.word << " " << c.bit;
            // This holds for the third case as well, where the word address was good: it is not
            // stored when the bit address beside it is refused.
            EXPECT_EQ(record.m_AlarmTag1Enabled, 0u) << "the record as it came";
        }
    }
}
} // namespace AlarmLogSettingSheetTests
