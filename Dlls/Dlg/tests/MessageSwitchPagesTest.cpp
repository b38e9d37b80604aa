// The message switching display's pages in the part sheet (code 22) of the installed
// "Seva\SevaDlg.dll" on a MessageSwitchRecord: the General page's record, views, reset question,
// address checks and case rule.
#include "PartSheetPageFixture.h"

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDisplayPartPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"

namespace
{
// The handle a record is expected to hold for the first address stored after m_stored was emptied.
constexpr uint32_t kFirstHandle = 0xA00;
// The sheet's own button that changes between the simple and the detail view; its caption names
// the view it would change to.
constexpr int kExtraButton = 100;

// Adds to the sheet fixture an address store whose entries the tests can read, and the means to
// change the view and to name the pages by class.
class MessageSwitchPagesTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        KeepStoredAddresses(kFirstHandle);
        // A box without a queued answer is answered OK, so a test queues answers only where they
        // matter.
        m_boxes.SetDefaultAnswer(IDOK);
    }

    // Sends the button's click to the sheet and waits for it, so the page list can be read
    // straight afterwards.
    static void Toggle(CPropertySheet& sheet)
    {
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(kExtraButton, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), kExtraButton)));
    }
    // Names the pages by runtime class in tab order, so a comparison covers both which pages there
    // are and where they stand, whatever language their captions are in.
    static std::vector<std::string> PageClasses(CPropertySheet& sheet)
    {
        std::vector<std::string> classes;
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            classes.push_back(sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName);
        return classes;
    }
    static std::string ActiveClass(CPropertySheet& sheet)
    {
        return sheet.GetActivePage()->GetRuntimeClass()->m_lpszClassName;
    }
};

const std::vector<std::string> kSimplePages = {"CMessageSwitchDisplayGeneralPPage", "CCommonViewPPage",
                                               "CCommonDisplayPPage", "CCommonCommentPPage"};
// The simple list with the trigger and options pages put in before the Comment page, which stays
// last.
const std::vector<std::string> kDetailPages = {"CMessageSwitchDisplayGeneralPPage", "CCommonViewPPage",
                                               "CCommonDisplayPPage", "CTriggerConditionPPage", "COptionsPPage",
                                               "CCommonCommentPPage"};
} // namespace

// The record's views at opening, and what OK writes: name, mode, the address under kind 6 and the view.
TEST_F(MessageSwitchPagesTest, TheGeneralPageOpensInTheRecordsViewAndOkWritesIt)
{
    // The flag chooses the view the sheet opens in: 0 simple, 1 detail.
    for (uint32_t detail : {0u, 1u})
    {
        MessageSwitchRecord part;
        part.m_CommentFlag = detail;
        // The store outlives a round of the loop. Without this the second round would find two
        // entries where exactly one is expected.
        m_stored.clear();
        std::vector<std::string> pages;
        std::string caption;
        bool sixteen = false;
        EXPECT_EQ(RunOnFirstPage(part,
                                 [&](CPropertySheet& sheet, HWND page) {
                                     pages = PageClasses(sheet);
                                     caption = ControlText(sheet.GetSafeHwnd(), kExtraButton);
                                     // Read before the click below moves the choice to the other
                                     // mode.
                                     sixteen = Checked(page, IDC_MSGSWITCH_MODE_16);
                                     DialogDriver::SetControlText(page, IDC_MSGSWITCH_NAME, "Alarm text");
                                     DialogDriver::SetControlText(page, IDC_MSGSWITCH_ADDRESS, "D300");
                                     Click(page, IDC_MSGSWITCH_MODE_1000);
                                 },
                                 IDOK),
                  IDOK);
        EXPECT_EQ(pages, detail == 1 ? kDetailPages : kSimplePages) << "detail " << detail;
        EXPECT_EQ(caption, UiTextOf(detail == 1 ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW));
        EXPECT_TRUE(sixteen);
        EXPECT_EQ(std::string(part.m_KindName), "Alarm text");
        // 1 is the value of the 1000 mode chosen above.
        EXPECT_EQ(part.m_EntryMode, 1u);
        EXPECT_EQ(m_stored, std::vector<std::string>{"6:D300"});
        EXPECT_EQ(part.m_Address, kFirstHandle);
        // The view was not changed here, so OK leaves the flag as it was.
        EXPECT_EQ(part.m_CommentFlag, detail);
    }
}

// Turning the detail view on with the Comment page active keeps it active and puts the detail pages
// before it; turning it off asks 5015 at OK: Cancel keeps the sheet open, OK resets the detail pages'
// settings; a sheet never switched asks nothing.
TEST_F(MessageSwitchPagesTest, TheDetailViewsResetQuestion)
{
    MessageSwitchRecord quiet;
    // The record has no address, so the action types one; OK would otherwise stop at the empty
    // address.
    quiet.m_Address = 0;
    // Boxes are counted from here, so only those of this run matter.
    const size_t before = m_boxes.Count();
    EXPECT_EQ(RunOnFirstPage(quiet, [](CPropertySheet&, HWND page) { DialogDriver::SetControlText(page, IDC_MSGSWITCH_ADDRESS, "D1"); }, IDOK),
              IDOK);
    EXPECT_EQ(m_boxes.Count(), before) << "never switched: no question";

    MessageSwitchRecord part;
    // The four values differ from the ones expected after the reset, so each reset can be seen.
    part.m_Trigger.m_ConditionKind = 9;
    part.FirstSecurityNumber() = 2;
    part.MessageOption() = 5;
    part.MessageOptionValue() = 7;
    std::vector<std::string> detailPages;
    std::string activeAfterToggle;
    bool stayedOpen = false;
    // OK is pressed twice: once inside the action, answered with Cancel, and once as the run
    // closes the sheet, answered with OK.
    m_boxes.Queue(IDCANCEL);
    m_boxes.Queue(IDOK);
    EXPECT_EQ(RunOnFirstPage(part,
                             [&](CPropertySheet& sheet, HWND page) {
                                 DialogDriver::SetControlText(page, IDC_MSGSWITCH_ADDRESS, "D1");
                                 // A failed ASSERT in a lambda leaves only the lambda; the run
                                 // then still closes the sheet.
                                 ASSERT_TRUE(ShowPageOfClass(sheet, "CCommonCommentPPage"));
                                 Toggle(sheet);
                                 // Taken between the two presses, while the detail pages are
                                 // there; the second press removes them again.
                                 detailPages = PageClasses(sheet);
                                 activeAfterToggle = ActiveClass(sheet);
                                 Toggle(sheet);
                                 DialogDriver::PressSheetButton(sheet, IDOK);
                                 // Pending messages are handled first, so a sheet that was about
                                 // to close would be gone before IsWindow looks.
                                 Pump();
                                 stayedOpen = ::IsWindow(sheet.GetSafeHwnd()) != FALSE;
                             },
                             IDOK),
              IDOK);
    EXPECT_EQ(detailPages, kDetailPages);
    EXPECT_EQ(activeAfterToggle, "CCommonCommentPPage");
    EXPECT_TRUE(stayedOpen) << "Cancel at the question keeps the sheet";
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_CONFIRM_SIMPLE_MODE));
    EXPECT_EQ(part.m_Trigger.m_ConditionKind, 0u);
    // The reset does not mean zero everywhere: this kind goes to 65, and the option's value below
    // to 3.
    EXPECT_EQ(part.m_Trigger.m_SecondConditionKind, 65u);
    EXPECT_EQ(part.FirstSecurityNumber(), 0u);
    EXPECT_EQ(part.MessageOption(), 0u);
    EXPECT_EQ(part.MessageOptionValue(), 3);
    EXPECT_EQ(part.m_CommentFlag, 0u);
}

// An empty or refused address blocks OK from any page: the General page comes forward with the message
// and the focus in the address.
TEST_F(MessageSwitchPagesTest, ARefusedAddressBringsTheGeneralPageForward)
{
    struct Case
    {
        const char* text;
        UINT message;
    };
    // An empty text and a refused one have different messages but must lead to the same page and
    // edit.
    for (const Case& c : {Case{"", TXT_MSG_ADDRESS_EMPTY}, Case{"BAD", TXT_MSG_ADDRESS_INVALID}})
    {
        MessageSwitchRecord part;
        std::string active;
        HWND focus = nullptr, edit = nullptr;
        EXPECT_EQ(RunOnFirstPage(part,
                                 [&](CPropertySheet& sheet, HWND page) {
                                     DialogDriver::SetControlText(page, IDC_MSGSWITCH_ADDRESS, c.text);
                                     // Another page is in front when OK is pressed, so the General
                                     // page can only be active afterwards if the sheet brought it
                                     // forward.
                                     ASSERT_TRUE(ShowPageOfClass(sheet, "CCommonCommentPPage"));
                                     DialogDriver::PressSheetButton(sheet, IDOK);
                                     Pump();
                                     active = ActiveClass(sheet);
                                     // GetFocus sees only the calling thread's windows, and the
                                     // edit must still exist, so both handles are taken inside the
                                     // action.
                                     focus = ::GetFocus();
                                     edit = ::GetDlgItem(page, IDC_MSGSWITCH_ADDRESS);
                                 },
                                 IDCANCEL),
                  IDCANCEL)
            << c.text;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(c.message)) << c.text;
        EXPECT_EQ(active, "CMessageSwitchDisplayGeneralPPage") << c.text;
        EXPECT_EQ(focus, edit) << c.text;
        // The refused text never became a handle, and the sheet is left by Cancel.
        EXPECT_EQ(part.m_Address, 0u);
    }
}

// An address that names a tag keeps its case; any other is typed in capitals.
TEST_F(MessageSwitchPagesTest, OnlyATagNameKeepsItsCase)
{
    for (bool tag : {true, false})
    {
        // Replaces the script of SetUp for this round. The flag is captured by value, because the
        // double keeps the script after the loop variable is gone.
        m_devices.SetScript([tag](UINT message, WPARAM wParam, LPARAM) -> LRESULT {
            if (message == WM_DM_GET_ADDRESS_TEXT)
                return 1;
            // The answer goes through the pointer in wParam. The returned 1 says only that the
            // question was answered, so it is the same for a tag and for an address.
            if (message == WM_DM_TAG_NAME_EXISTS)
                *reinterpret_cast<int32_t*>(wParam) = tag ? 1 : 0;
            return message == WM_DM_TAG_NAME_EXISTS ? 1 : 0;
        });
        MessageSwitchRecord part;
        // The style is copied out while the page exists; its windows are gone once the run
        // returns.
        LONG style = 0;
        RunOnFirstPage(part, [&](CPropertySheet&, HWND page) { style = ::GetWindowLongA(::GetDlgItem(page, IDC_MSGSWITCH_ADDRESS), GWL_STYLE); },
                       IDCANCEL);
        // With a tag the upper-case bit must be missing, without one it must be set.
        EXPECT_EQ((style & ES_UPPERCASE) != 0, !tag) << (tag ? "a tag name" : "an address");
    }
}
