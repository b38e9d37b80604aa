// The operation log settings sheet (code 130) from the installed library: the sheet's start and its
// button row, the settings page's rules, checks and record after OK, the shared short view with its
// reset question, and the memory-card output page with the log off and its refusals (options A2, B2
// and B3 judged like every other address field).
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include <array>
#include <utility>
#include <vector>

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaOperationLogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Project/LargeOptionsSetting.h"
#include "Records/Project/ProjectSettingsBundle.h"

namespace OperationLogSheetTests
{
// Drives the operation log sheet through its own controls, with a scripted device manager and
// project manager behind it, and checks the record, the message boxes and the focus each run
// leaves. A test fills a record, queues any answers to questions, and hands RunSheet an action;
// the dialog call returns once the sheet is closed, and the record is compared then. What exists
// only while the sheet is open is copied into locals inside the action. The tests share the stored
// addresses in m_stored, the boxes in m_boxes and the log size in m_logSize.
constexpr char kSettingsPage[] = "COperationLogSettingsPpage";
constexpr char kCardPage[] = "COperationLogSettingsCFOutPutPage";
// The button belongs to the sheet and not to a page, so it is looked up on the sheet's window.
constexpr int kDetailsButton = 100;
// The order matches m_OutputNameEnabled: entry 0 is kind 1, so clearing IDC_OPLOG_KIND_2 zeroes
// the record's entry 1.
constexpr int kKindBoxes[6] = {IDC_OPLOG_KIND_1, IDC_OPLOG_KIND_2, IDC_OPLOG_KIND_3,
                               IDC_OPLOG_KIND_4, IDC_OPLOG_KIND_5, IDC_OPLOG_KIND_6};

// Puts both managers under the test's control, so that a test can choose which address is refused
// and how large the project's log is. SetUp must finish before a sheet is opened.
class OperationLogSheetTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        // 70 is the handle of the first address stored and must stay equal to the offset
        // StoredText subtracts.
        KeepStoredAddresses(70);
        // "NEG" is refused with the negated number of message 352, "FOUR" with the answer 4.
        m_devices.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // Only the check of an address has special answers; the texts not named here,
                // "BAD" among them, fall through to the fixture's usual answers.
                if (message == WM_DM_VALIDATE_ADDRESS)
                {
                    const CString& text = reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText;
                    if (text == "NEG")
                        return -static_cast<LRESULT>(TXT_MSG_ADDRESS_STATION_INVALID);
                    if (text == "FOUR")
                        return 4;
                }
                // Passing the rest on keeps the storing of addresses working, which the tests rely
                // on when they look handles up in m_stored.
                return AnswerStoredAddresses(message, wParam, lParam);
            });
        m_project.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PM_GET_PROJECT_INFO)
                    return 0;
                // The size is read from m_logSize at each request, so a test may change the member
                // after SetUp and before it opens the sheet.
                reinterpret_cast<ProjectSettingsBundle*>(lParam)->m_Settings.m_OperationLogEntryCount =
                    m_logSize;
                return 1;
            });
        RegisterSlot(SLOT_PROJECT_MANAGER, m_project.Handle());
    }

    // Runs the sheet with the action, then Cancel (after an OK that closed the sheet it finds none).
    int RunSheet(LargeOptionsSetting& record, const std::function<void(CPropertySheet&)>& action)
    {
        // Queued before the dialog is created, since that call returns only after the sheet has
        // closed. For the same reason an action may capture the test's locals by reference.
        m_driver.QueueSheet(
            [action](CPropertySheet& sheet)
            {
                action(sheet);
                // A refused OK leaves the sheet open, so the Cancel below turns the result into
                // the IDCANCEL that the refusal tests expect.
                if (::IsWindow(sheet.GetSafeHwnd()))
                    DialogDriver::PressSheetButton(sheet, IDCANCEL);
            });
        return m_createDialog(DLG_OPERATION_LOG_SETTING_PSHEET, &record);
    }
    // Presses a sheet button and returns once the sheet has handled it.
    static void Press(CPropertySheet& sheet, int button)
    {
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), button)));
    }
    // Switches to the page and returns its window. The check is an EXPECT because a Google Test
    // ASSERT cannot be used in a function that returns a value.
    static HWND Page(CPropertySheet& sheet, const char* pageClass)
    {
        EXPECT_TRUE(ShowPageOfClass(sheet, pageClass));
        return sheet.GetActivePage()->GetSafeHwnd();
    }
    // The name comes from the MFC runtime class, so it can be compared with kSettingsPage and
    // kCardPage; with no active page it is empty and matches neither.
    static std::string ActiveClass(CPropertySheet& sheet)
    {
        CPropertyPage* page = sheet.GetActivePage();
        return page != nullptr ? page->GetRuntimeClass()->m_lpszClassName : "";
    }
    // In screen coordinates, which is enough for the gaps between buttons. A button that does not
    // exist leaves the rectangle all zero.
    static RECT Rect(CPropertySheet& sheet, int id)
    {
        RECT rect = {};
        ::GetWindowRect(::GetDlgItem(sheet.GetSafeHwnd(), id), &rect);
        return rect;
    }
    // Turns a handle back into what was stored, as kind, colon and text: handle 70 is m_stored[0],
    // handle 71 is m_stored[1]. Zero, or a handle past the last one stored, gives an empty string,
    // so a wrong handle fails the comparison without reading outside the list.
    std::string StoredText(uint32_t handle) const
    {
        return handle >= 70 && handle - 70 < m_stored.size() ? m_stored[handle - 70] : "";
    }
    // A record with the log on, every kind logged and groups A and B with their details, shown in the
    // detailed view; the four addresses are typed in by the test.
    static LargeOptionsSetting DetailedRecord()
    {
        LargeOptionsSetting record;
        // 1 opens the sheet in the detailed view, which the tests need to reach the number edits.
        record.m_OpLogMarker = 1;
        record.m_OpLogEnabled = 1;
        record.m_OutputNameEnabled = {1, 1, 1, 1, 1, 1};
        record.m_OpLogTag1Enabled = 1;
        record.m_OpLogTag3Enabled = 1;
        record.m_OpLogTag2Enabled = 1;
        record.m_OpLogTag4Enabled = 1;
        // The letters cross here: m_OpLogValueB holds group A's number and m_OpLogValueA holds
        // group B's. Typing 1024 into group A's edit therefore shows up in m_OpLogValueB.
        record.m_OpLogValueB = 5;
        record.m_OpLogValueA = 50;
        return record;
    }
    static void TypeGroupAddresses(HWND page)
    {
        // DetailedRecord switches on both groups and their details, and an empty address of a
        // group that is on refuses the OK. All four are filled so that a test meets only the
        // refusal it is after.
        for (int edit : {IDC_OPLOG_A_ADDRESS, IDC_OPLOG_A_DETAIL_ADDRESS, IDC_OPLOG_B_ADDRESS,
                         IDC_OPLOG_B_DETAIL_ADDRESS})
            DialogDriver::SetControlText(page, edit, "D1");
    }

    RecordingWindow m_project;
    // Also the limit for group A's number: 1024 is taken without a question, while 4310 brings one
    // up.
    uint16_t m_logSize = 1024;
};

// The sheet starts on its second page, so both pages exist, and shows the first; the details button
// lies between Cancel and Help, captioned for the view the record keeps.
TEST_F(OperationLogSheetTest, TheSheetShowsTheSettingsPageFirstWithBothPagesBuilt)
{
    for (uint32_t shown : {0u, 1u})
    {
        LargeOptionsSetting record;
        record.m_OpLogMarker = shown;
        std::string active, title, caption;
        // detailShown starts as the opposite of what is expected, so the test fails if the action
        // never runs: for shown 0 it starts true and has to become false.
        bool cardBuilt = false, detailShown = !shown;
        RECT ok = {}, cancel = {}, details = {}, help = {};
        EXPECT_EQ(RunSheet(record,
                           [&](CPropertySheet& sheet)
                           {
                               active = ActiveClass(sheet);
                               // A property sheet normally creates a page's window when the page
                               // is first shown, so a window on the second page while the first is
                               // active proves that the second was visited.
                               cardBuilt = sheet.GetPage(1)->GetSafeHwnd() != nullptr;
                               title = DialogDriver::WindowText(sheet.GetSafeHwnd());
                               caption = DialogDriver::WindowText(
                                   ::GetDlgItem(sheet.GetSafeHwnd(), kDetailsButton));
                               // Group A's number stands for the detailed view: it is visible
                               // there and hidden in the short one.
                               detailShown = Shown(sheet.GetActivePage()->GetSafeHwnd(), IDC_OPLOG_A_NUMBER);
                               ok = Rect(sheet, IDOK);
                               cancel = Rect(sheet, IDCANCEL);
                               details = Rect(sheet, kDetailsButton);
                               help = Rect(sheet, IDHELP);
                           }),
                  IDCANCEL);
        EXPECT_EQ(active, kSettingsPage) << shown;
        EXPECT_TRUE(cardBuilt) << shown;
        EXPECT_EQ(title, UiTextOf(TXT_UI_OPLOG_SHEET_TITLE)) << shown;
        // The installed text names what the sheet edits (the usage kind's label shares it).
        EXPECT_NE(title.find("Operation Log"), std::string::npos) << title;
        // The caption names the view a press would lead to, not the current one, so a record kept
        // in the detailed view offers the simple one.
        EXPECT_EQ(caption, UiTextOf(shown ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW)) << shown;
        EXPECT_EQ(detailShown, shown == 1);
        // The three gaps together also fix the order from left to right: OK, Cancel, details,
        // Help, five pixels apart.
        EXPECT_EQ(help.left - details.right, 5);
        EXPECT_EQ(details.left - cancel.right, 5);
        EXPECT_EQ(cancel.left - ok.right, 5);
    }
}

// Both captions of the details button stay clear of its edges and of the focus frame drawn inside them.
TEST_F(OperationLogSheetTest, BothDetailsCaptionsFitTheirButton)
{
    LargeOptionsSetting record;
    // Captions that do not fit are collected and judged after the run, so the failure can name the
    // text and its width.
    std::vector<std::pair<std::string, int>> tooWide;
    RunSheet(record,
             [&](CPropertySheet& sheet)
             {
                 const HWND button = ::GetDlgItem(sheet.GetSafeHwnd(), kDetailsButton);
                 RECT client = {};
                 ::GetClientRect(button, &client);
                 const HDC dc = ::GetDC(button);
                 // A device context from GetDC starts with the system font, so the button's own
                 // font has to be selected or the widths would be those of another font. The
                 // earlier font is put back before the context is released.
                 const HGDIOBJ kept =
                     ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageA(button, WM_GETFONT, 0, 0)));
                 for (UINT text : {TXT_UI_SHOW_DETAIL_VIEW, TXT_UI_SHOW_SIMPLE_VIEW})
                 {
                     const std::string caption = UiTextOf(text);
                     SIZE extent = {};
                     ::GetTextExtentPoint32A(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
                     // the 3D edge and the focus frame take three pixels a side; two more keep the text off it
                     if (extent.cx > client.right - 2 * 5)
                         tooWide.emplace_back(caption, static_cast<int>(extent.cx));
                 }
                 ::SelectObject(dc, kept);
                 ::ReleaseDC(button, dc);
             });
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(tooWide.empty()) << tooWide.front().first << " is " << tooWide.front().second << " pixels wide";
}

// Switched on, the log logs every kind; OK stores the boxes, the mode and each address as the
// handle of its text under its own kind.
TEST_F(OperationLogSheetTest, SwitchingTheLogOnLogsEveryKindAndOkStoresTheAddressesByKind)
{
    LargeOptionsSetting record;
    std::vector<bool> kindsChecked;
    EXPECT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet)
                       {
                           HWND page = sheet.GetActivePage()->GetSafeHwnd();
                           Click(page, IDC_OPLOG_ON);
                           // Read right after the log is switched on, before the click on kind 2
                           // further down takes one away again.
                           for (int box : kKindBoxes)
                               kindsChecked.push_back(Checked(page, box));
                           Click(page, IDC_OPLOG_MODE_1);
                           DialogDriver::SetControlText(page, IDC_OPLOG_MODE_ADDRESS, "M5");
                           Click(page, IDC_OPLOG_GROUP_A);
                           DialogDriver::SetControlText(page, IDC_OPLOG_A_ADDRESS, "D10");
                           Click(page, IDC_OPLOG_GROUP_C);
                           DialogDriver::SetControlText(page, IDC_OPLOG_C_ADDRESS, "M7");
                           Click(page, IDC_OPLOG_KIND_2);
                           Press(sheet, IDOK);
                       }),
              IDOK);
    EXPECT_EQ(kindsChecked, std::vector<bool>(6, true));
    EXPECT_EQ(record.m_OpLogEnabled, 1u);
    // The single zero is kind 2, unchecked after the list above was read.
    EXPECT_EQ(record.m_OutputNameEnabled, (std::array<uint32_t, 6>{1, 0, 1, 1, 1, 1}));
    EXPECT_EQ(record.m_OpLogMode, 1u);
    // The number before the colon is the kind the address was stored under: 10 for the mode's
    // address and group C's, 2 for group A's.
    EXPECT_EQ(StoredText(record.m_OpLogModeTag), "10:M5");
    EXPECT_EQ(record.m_OpLogTag1Enabled, 1u);
    EXPECT_EQ(StoredText(record.m_OpLogTag1), "2:D10");
    EXPECT_EQ(record.m_OpLogGeneralOption, 1u);
    EXPECT_EQ(StoredText(record.m_OpLogGeneralTag), "10:M7");
    EXPECT_EQ(record.m_OpLogTag2, 0u) << "group B stayed off";
    EXPECT_EQ(record.m_LogSize, 1024u) << "the project's size";
}

TEST_F(OperationLogSheetTest, SwitchingTheLogOffClearsEveryKindAndGroup)
{
    LargeOptionsSetting record = DetailedRecord();
    // DetailedRecord leaves group C off; it is switched on here so that its clearing can be seen
    // as well.
    record.m_OpLogGeneralOption = 1;
    std::vector<bool> checked;
    EXPECT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet)
                       {
                           HWND page = sheet.GetActivePage()->GetSafeHwnd();
                           // The record starts with the log on, so this click switches it off.
                           Click(page, IDC_OPLOG_ON);
                           for (int box :
                                {IDC_OPLOG_KIND_1, IDC_OPLOG_KIND_6, IDC_OPLOG_GROUP_A, IDC_OPLOG_A_DETAIL,
                                 IDC_OPLOG_GROUP_B, IDC_OPLOG_B_DETAIL, IDC_OPLOG_GROUP_C})
                               checked.push_back(Checked(page, box));
                           // The eighth value is not a check mark: it tells whether the mode
                           // choice can still be used, which it must not with the log off.
                           checked.push_back(Enabled(page, IDC_OPLOG_MODE_1));
                           // No kind is checked and no address was typed, yet this OK is accepted,
                           // because those refusals apply while the log is on.
                           Press(sheet, IDOK);
                       }),
              IDOK);
    EXPECT_EQ(checked, std::vector<bool>(8, false));
    EXPECT_EQ(record.m_OpLogEnabled, 0u);
    EXPECT_EQ(record.m_OutputNameEnabled, (std::array<uint32_t, 6>{}));
    EXPECT_EQ(record.m_OpLogTag1Enabled + record.m_OpLogTag2Enabled + record.m_OpLogGeneralOption, 0u);
    // The record came in with 5 and 50, so 1 and 90 show that the numbers were reset and not just
    // left alone.
    EXPECT_EQ(record.m_OpLogValueB, 1u) << "group A's number back to its default";
    EXPECT_EQ(record.m_OpLogValueA, 90u) << "group B's number back to its default";
}

// Each refusal of the settings page: its message, the page kept, the failing field focused; the
// accepted edges are stored.
TEST_F(OperationLogSheetTest, TheSettingsPageRefusesNumbersAndKindsOutOfRange)
{
    // Group A's number is refused at 0 and 4311 and taken at 4310; group B's is refused at -1 and
    // 101 and taken at 0. A number for group A above the log size of 1024 brings up a question: OK
    // stores 4310, Cancel counts as a refusal.
    const struct
    {
        int edit; // 0: no text typed
        const char* text;
        bool noKinds;     // every kind unchecked
        int answer;       // the answer to a question, 0 for none asked
        UINT message;     // 0: accepted
        // The number a row does not type keeps its value from DetailedRecord, 5 for group A or 50
        // for group B.
        uint32_t numberA; // stored when accepted
        uint32_t numberB;
    } cases[] = {
        {0, "", true, 0, TXT_MSG_OPLOG_NO_OPERATION_KIND, 0, 0},
        {IDC_OPLOG_B_NUMBER, "101", false, 0, TXT_MSG_OPLOG_B_NUMBER_RANGE, 0, 0},
        {IDC_OPLOG_B_NUMBER, "-1", false, 0, TXT_MSG_OPLOG_B_NUMBER_RANGE, 0, 0},
        {IDC_OPLOG_B_NUMBER, "0", false, 0, 0, 5, 0},
        {IDC_OPLOG_A_NUMBER, "0", false, 0, TXT_MSG_OPLOG_A_NUMBER_RANGE, 0, 0},
        {IDC_OPLOG_A_NUMBER, "4311", false, 0, TXT_MSG_OPLOG_A_NUMBER_RANGE, 0, 0},
        {IDC_OPLOG_A_NUMBER, "4310", false, IDOK, 0, 4310, 50},
        {IDC_OPLOG_A_NUMBER, "4310", false, IDCANCEL, TXT_MSG_OPLOG_NUMBER_ABOVE_LOG_SIZE, 0, 0},
        {IDC_OPLOG_A_NUMBER, "1024", false, 0, 0, 1024, 50},
        {IDC_OPLOG_A_ADDRESS, "", false, 0, TXT_MSG_ADDRESS_EMPTY, 0, 0},
        {IDC_OPLOG_B_DETAIL_ADDRESS, "BAD", false, 0, TXT_MSG_ADDRESS_INVALID, 0, 0},
    };
    for (const auto& c : cases)
    {
        LargeOptionsSetting record = DetailedRecord();
        // The answer has to be waiting before the run, as the question comes up while the OK is
        // being handled.
        if (c.answer != 0)
            m_boxes.Queue(c.answer);
        const size_t before = m_boxes.Count();
        std::string active;
        int focused = 0;
        const int result = RunSheet(record,
                                    [&](CPropertySheet& sheet)
                                    {
                                        HWND page = sheet.GetActivePage()->GetSafeHwnd();
                                        // Typed before the row's own text, so that a row which
                                        // empties or spoils an address overwrites a good one.
                                        TypeGroupAddresses(page);
                                        // Every kind starts checked in DetailedRecord, so one
                                        // click on each box clears them all.
                                        if (c.noKinds)
                                            for (int box : kKindBoxes)
                                                Click(page, box);
                                        if (c.edit != 0)
                                            DialogDriver::SetControlText(page, c.edit, c.text);
                                        Press(sheet, IDOK);
                                        // Class and focus count only for a refusal; an accepted OK
                                        // has closed the sheet by now, and such rows leave the
                                        // loop body before these values are compared.
                                        active = ActiveClass(sheet);
                                        focused = ::GetDlgCtrlID(::GetFocus());
                                    });
        const std::string label = std::to_string(c.edit) + " \"" + c.text + "\"";
        if (c.message == 0)
        {
            EXPECT_EQ(result, IDOK) << label;
            EXPECT_EQ(record.m_OpLogValueB, c.numberA) << label;
            EXPECT_EQ(record.m_OpLogValueA, c.numberB) << label;
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << label;
        // Without a new box, Last() would give the message of an earlier row, so the test stops
        // here.
        ASSERT_GT(m_boxes.Count(), before) << label;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(c.message)) << label;
        EXPECT_EQ(active, kSettingsPage) << label;
        // The row without kinds types into no edit, so it has no field to compare the focus with.
        if (c.edit != 0)
        {
            EXPECT_EQ(focused, c.edit) << label;
        }
    }
}

// The short view chosen during the run asks on OK whether the detailed settings go: OK resets them on
// both pages, Cancel keeps the sheet open and the record's numbers.
TEST_F(OperationLogSheetTest, LeavingTheDetailedViewAsksBeforeTheDetailedSettingsAreReset)
{
    for (int answer : {IDOK, IDCANCEL})
    {
        LargeOptionsSetting record = DetailedRecord();
        // Output B and its choice are both set, to show that the reset takes the choice and leaves
        // the output on.
        record.m_FileName2Enabled = 1;
        record.m_Signal2Width = 3;
        m_boxes.Queue(answer);
        std::string caption;
        bool numberShown = true;
        const int result = RunSheet(record,
                                    [&](CPropertySheet& sheet)
                                    {
                                        HWND page = sheet.GetActivePage()->GetSafeHwnd();
                                        TypeGroupAddresses(page);
                                        // Neither the record's 5 nor the default 1, so the 1 found
                                        // after OK shows that the typed number was dropped too.
                                        DialogDriver::SetControlText(page, IDC_OPLOG_A_NUMBER, "7");
                                        // Only changes the view; the question is asked at the OK
                                        // below, so it is there that the queued answer is used.
                                        Press(sheet, kDetailsButton);
                                        caption = DialogDriver::WindowText(
                                            ::GetDlgItem(sheet.GetSafeHwnd(), kDetailsButton));
                                        numberShown = Shown(page, IDC_OPLOG_A_NUMBER);
                                        Press(sheet, IDOK);
                                    });
        EXPECT_EQ(caption, UiTextOf(TXT_UI_SHOW_DETAIL_VIEW));
        EXPECT_FALSE(numberShown);
        ASSERT_GE(m_boxes.Count(), 1u);
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_CONFIRM_SIMPLE_MODE));
        if (answer == IDCANCEL)
        {
            EXPECT_EQ(result, IDCANCEL);
            // The refused OK wrote nothing, so the detail is still on in the record although the
            // short view was showing.
            EXPECT_EQ(record.m_OpLogTag3Enabled, 1u);
            continue;
        }
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(record.m_OpLogMarker, 0u);
        EXPECT_EQ(record.m_OpLogTag3Enabled, 0u);
        EXPECT_EQ(record.m_OpLogTag4Enabled, 0u);
        EXPECT_EQ(record.m_OpLogValueB, 1u);
        EXPECT_EQ(record.m_OpLogValueA, 90u);
        EXPECT_EQ(record.m_FileName2Enabled, 1u) << "output B is not a detailed setting";
        EXPECT_EQ(record.m_Signal2Width, 0u) << "output B's choice is";
    }
}

// With the log off the output page offers nothing, and OK turns its outputs and options off.
TEST_F(OperationLogSheetTest, WithTheLogOffTheOutputPageIsEmptyAndOkTurnsItsOutputsOff)
{
    // The log stays off in a new record while four outputs and options are on, so the zeros at the
    // end come from the OK.
    LargeOptionsSetting record;
    record.m_FileName1Enabled = 1;
    record.m_FileName2Enabled = 1;
    record.m_OutputOption3 = 1;
    record.m_Signal2Enabled = 1;
    std::vector<bool> enabled;
    std::string address;
    EXPECT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet)
                       {
                           HWND page = Page(sheet, kCardPage);
                           for (int id :
                                {IDC_OPCARD_OUTPUT_A, IDC_OPCARD_OUTPUT_B, IDC_OPCARD_A_ADDRESS,
                                 IDC_OPCARD_A_FILE, IDC_OPCARD_B_FILE, IDC_OPCARD_B1, IDC_OPCARD_A_SELECT})
                               enabled.push_back(Enabled(page, id));
                           // The disabled field must also be empty, not just closed to typing.
                           address = ControlText(page, IDC_OPCARD_A_ADDRESS);
                           Press(sheet, IDOK);
                       }),
              IDOK);
    EXPECT_EQ(enabled, std::vector<bool>(7, false));
    EXPECT_EQ(address, "");
    EXPECT_EQ(record.m_FileName1Enabled + record.m_FileName2Enabled + record.m_OutputOption3 +
                  record.m_Signal2Enabled,
              0u);
}

// The output page's refusals; options A2, B2 and B3 are refused by the device manager's negative
// answers and 4 as every other field is, and nothing of a refused OK is registered.
TEST_F(OperationLogSheetTest, TheOutputPageJudgesEveryAddressAndFileName)
{
    // "NEG" answers with a negated message number and "FOUR" with 4, and both must lead to the
    // same message. Each row spoils one field, so the focus shows which check refused it.
    const struct
    {
        int box; // the option switched on besides both outputs, 0 for none
        int edit;
        const char* text;
        UINT message; // 0: accepted
    } cases[] = {
        {0, IDC_OPCARD_A_ADDRESS, "", TXT_MSG_ADDRESS_EMPTY},
        {IDC_OPCARD_A2, IDC_OPCARD_A2_ADDRESS, "NEG", TXT_MSG_ADDRESS_STATION_INVALID},
        {IDC_OPCARD_B2, IDC_OPCARD_B2_ADDRESS, "FOUR", TXT_MSG_ADDRESS_STATION_INVALID},
        {IDC_OPCARD_B3, IDC_OPCARD_B3_ADDRESS, "BAD", TXT_MSG_ADDRESS_INVALID},
        {IDC_OPCARD_B1, IDC_OPCARD_B1_ADDRESS, "", TXT_MSG_ADDRESS_EMPTY},
        {0, IDC_OPCARD_A_FILE, "a?b", TXT_MSG_OPLOG_FILE_NAME_CHARACTER},
        {0, IDC_OPCARD_B_FILE, "x|y", TXT_MSG_OPLOG_FILE_NAME_CHARACTER},
        {IDC_OPCARD_B2, IDC_OPCARD_B2_ADDRESS, "D5", 0},
    };
    for (const auto& c : cases)
    {
        LargeOptionsSetting record;
        record.m_OpLogEnabled = 1;
        // One kind is enough for the settings page to pass, which leaves the output page as the
        // one that can refuse.
        record.m_OutputNameEnabled = {1, 0, 0, 0, 0, 0};
        record.m_OpLogMarker = 1;
        // Emptied for each row, so that the check for nothing registered sees this row's addresses
        // alone.
        m_stored.clear();
        const size_t before = m_boxes.Count();
        std::string active;
        int focused = 0;
        const int result = RunSheet(record,
                                    [&](CPropertySheet& sheet)
                                    {
                                        HWND page = Page(sheet, kCardPage);
                                        Click(page, IDC_OPCARD_OUTPUT_A);
                                        Click(page, IDC_OPCARD_OUTPUT_B);
                                        // A good address for output A, so that a refusal comes
                                        // from the row's own field; the first row then overwrites
                                        // it with an empty text.
                                        DialogDriver::SetControlText(page, IDC_OPCARD_A_ADDRESS, "D3");
                                        if (c.box != 0)
                                            Click(page, c.box);
                                        DialogDriver::SetControlText(page, c.edit, c.text);
                                        Press(sheet, IDOK);
                                        active = ActiveClass(sheet);
                                        focused = ::GetDlgCtrlID(::GetFocus());
                                    });
        const std::string label = std::to_string(c.edit) + " \"" + c.text + "\"";
        if (c.message == 0)
        {
            EXPECT_EQ(result, IDOK) << label;
            // Option B2's address is stored under kind 9 and output A's under kind 4.
            EXPECT_EQ(StoredText(record.m_Signal2Tag), "9:D5") << label;
            // Output A's address is kept twice, as the typed text here and as a handle in
            // m_OutputTag1.
            EXPECT_EQ(record.m_CardOutputAAddressText, "D3") << label;
            EXPECT_EQ(StoredText(record.m_OutputTag1), "4:D3") << label;
            // The accepted row types no file names, so both fields hold the names the page filled
            // in itself.
            EXPECT_EQ(record.m_FileName1, UiTextOf(TXT_UI_OPLOG_CARD_FILE_A).c_str()) << "the default name";
            EXPECT_EQ(record.m_FileName2, UiTextOf(TXT_UI_OPLOG_CARD_FILE_B).c_str()) << "the default name";
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << label;
        ASSERT_GT(m_boxes.Count(), before) << label;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(c.message)) << label;
        EXPECT_EQ(active, kCardPage) << label;
        EXPECT_EQ(focused, c.edit) << label;
        // Output A's "D3" is valid in most rows, yet it must not be stored when another field
        // fails: all checks have to come before the first address is registered.
        EXPECT_TRUE(m_stored.empty()) << label << ": nothing is registered by a refused OK";
    }
}

// The memory dialog (code 121) runs on the project's information; its new size is shown and stored.
TEST_F(OperationLogSheetTest, TheMemoryDialogsNewSizeIsShownAndStored)
{
    // Plays the dialog loader: it answers the request for the memory dialog as if the user had
    // entered 2000 and pressed OK, and gives 0 to other requests.
    RecordingWindow loader(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_DLGLOADER_RUN_DIALOG || wParam != DLG_MEMORY_ALLOCATION)
                return 0;
            // The request's lParam is the project's bundle, and the new size goes back to the
            // sheet through that same bundle.
            reinterpret_cast<ProjectSettingsBundle*>(lParam)->m_Settings.m_OperationLogEntryCount = 2000;
            return IDOK;
        });
    // Registered before the sheet runs, so that the memory button's request arrives at this
    // window.
    RegisterSlot(SLOT_DIALOG_LOADER, loader.Handle());
    LargeOptionsSetting record;
    record.m_OpLogEnabled = 1;
    record.m_OutputNameEnabled = {0, 0, 1, 0, 0, 0};
    std::string before, after;
    EXPECT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet)
                       {
                           HWND page = sheet.GetActivePage()->GetSafeHwnd();
                           before = ControlText(page, IDC_OPLOG_SIZE);
                           Click(page, IDC_OPLOG_MEMORY);
                           // The click returns after the loader has answered, so the page already
                           // shows the new size.
                           after = ControlText(page, IDC_OPLOG_SIZE);
                           Press(sheet, IDOK);
                       }),
              IDOK);
    EXPECT_EQ(before, "1024");
    EXPECT_EQ(after, "2000");
    // The size goes into the record with the OK, so the record holds 2000 and not the 1024 the
    // page opened with.
    EXPECT_EQ(record.m_LogSize, 2000u);
}

// Each browse button opens the device browser on its field's kind and text; the chosen address comes
// back into that field.
TEST_F(OperationLogSheetTest, EachBrowseButtonAsksForItsFieldsKindAndTakesTheChoice)
{
    std::vector<std::pair<int, std::string>> asked;
    // Takes the place of the script from SetUp, so addresses are neither checked nor stored in
    // this test; the runs therefore end with Cancel, not OK.
    m_devices.SetScript(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_DM_SHOW_ADDRESS_HELP)
                return 0;
            auto* request = reinterpret_cast<AddressTextRequest*>(lParam);
            // Noted before the text is replaced below, since the same request carries the field's
            // text in and the choice out.
            asked.emplace_back(request->m_Usage, std::string(request->m_AddressText));
            request->m_AddressText = "D55";
            // A nonzero answer tells the page that an address was chosen and is to be taken over.
            return 1;
        });
    const struct
    {
        const char* page;
        int box; // switched on first
        int edit;
        int browse;
        int kind;
    } cases[] = {
        {kSettingsPage, IDC_OPLOG_MODE_1, IDC_OPLOG_MODE_ADDRESS, IDC_OPLOG_MODE_BROWSE, 10},
        {kSettingsPage, IDC_OPLOG_GROUP_B, IDC_OPLOG_B_ADDRESS, IDC_OPLOG_B_BROWSE, 2},
        {kSettingsPage, IDC_OPLOG_GROUP_C, IDC_OPLOG_C_ADDRESS, IDC_OPLOG_C_BROWSE, 10},
        {kCardPage, IDC_OPCARD_OUTPUT_A, IDC_OPCARD_A_ADDRESS, IDC_OPCARD_A_BROWSE, 4},
        {kCardPage, IDC_OPCARD_B2, IDC_OPCARD_B2_ADDRESS, IDC_OPCARD_B2_BROWSE, 9},
    };
    for (const auto& c : cases)
    {
        LargeOptionsSetting record;
        // The detailed view and the log are on, so that the groups and options in the table can be
        // clicked.
        record.m_OpLogMarker = 1;
        record.m_OpLogEnabled = 1;
        record.m_FileName2Enabled = 1; // output B on, for its options
        asked.clear();
        std::string shown;
        RunSheet(record,
                 [&](CPropertySheet& sheet)
                 {
                     HWND page = Page(sheet, c.page);
                     Click(page, c.box);
                     // Typed so that the request can be seen to carry the field's current text;
                     // "D55" then has to replace it.
                     DialogDriver::SetControlText(page, c.edit, "D1");
                     Click(page, c.browse);
                     shown = ControlText(page, c.edit);
                 });
        // The whole list is compared, so a second request, or one under another field's kind,
        // fails as well.
        EXPECT_EQ(asked, (std::vector<std::pair<int, std::string>>{{c.kind, "D1"}})) << c.browse;
        EXPECT_EQ(shown, "D55") << c.browse;
    }
}
} // namespace OperationLogSheetTests
