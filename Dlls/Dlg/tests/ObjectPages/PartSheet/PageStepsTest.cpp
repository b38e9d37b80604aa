// The steps every part page shares, as tables: the address check's answers and its tag-name mode, the
// upper-case rule, Apply through the screen-object library, the simple and detail view, and the list
// column widths.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "Frame/AddressCheck.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "ObjectPages/PartSheet/DetailViewSwitch.h"
#include "Frame/DialogPatterns.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/Values/DWordListRecord.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "fixtures/PageFixtureRecord.h"

namespace PageStepsTests
{
// Recording windows stand in for the other components: each is registered in its slot, answers by
// script or by one fixed answer, and keeps what it was sent. A test compares both the messages
// sent and the texts shown.
class PageStepsTest : public ::testing::Test
{
protected:
    // A failed ASSERT here skips the test body, but TearDown still runs.
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        // Texts are made from their number, so a test recognises a text by its code: message 47
        // reads "text 47". No real string table is needed.
        m_strings.SetScript([](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            CString& text = *reinterpret_cast<CString*>(lParam);
            // These two messages carry limits, so the doubled percent signs leave "%d to %d" in
            // the text for the caller to fill: 572 arrives as "message 572: %d to %d".
            if (message == WM_STR_GET_MESSAGE_TEXT && (wParam == 572 || wParam == 558))
                text.Format("message %u: %%d to %%d", static_cast<unsigned>(wParam));
            else if (message == WM_STR_GET_MESSAGE_TEXT || message == WM_STR_GET_UI_TEXT)
                text.Format("text %u", static_cast<unsigned>(wParam));
            return 1;
        });
        m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, m_strings.Handle());
        m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_deviceManager.Handle());
    }
    void TearDown() override
    {
        // The last three slots are filled by single tests with windows local to them. Clearing
        // them here too covers a test that an ASSERT ended before its own cleanup.
        for (int slot : {SLOT_STRING_RESOURCES, SLOT_DEVICE_MANAGER, SLOT_PROJECT_MANAGER, SLOT_SCREEN_ENTITIES, SLOT_CORE})
            m_process.Table().RegisterSlot(slot, nullptr);
    }

    SlotTableProcess m_process;
    RecordingWindow m_strings;
    RecordingWindow m_deviceManager;
};

// A part page that counts its writes and may refuse.
class CountingPage : public CPartPropertyPage
{
public:
    // The code is handed back through ApplyUpdateCode, so a test can recognise it in the message
    // sent on Apply.
    CountingPage(void* record, WPARAM updateCode) : CPartPropertyPage(kFixturePageTemplate, record), m_code(updateCode) {}
    BOOL OnApply() override { return m_refuses ? FALSE : TRUE; }
    // Counts the call and leaves the record alone; the tests check whether and how often a commit
    // happens, not its content.
    void CommitToRecord() override { ++m_commits; }
    WPARAM ApplyUpdateCode() const override { return m_code; }
    bool m_refuses = false;
    int m_commits = 0;

private:
    WPARAM m_code;
};

// Negative answers give the message of their absolute value (-102 gives 102), except 0x80004005,
// which has message 572. Zero gives the general refusal 47, 4 and 5 have messages of their own,
// and 1, 2 and 6 give 0, which is no message. No slot is needed, hence the plain TEST.
TEST(AddressCheckAnswers, EachAnswerGivesItsMessage)
{
    const struct
    {
        LRESULT answer;
        int message;
    } cases[] = {{0, 47},   {static_cast<LRESULT>(0x80004005), 572}, {-102, 102}, {-5208, 5208},
                 {4, 352},  {5, 558}, {1, 0}, {2, 0}, {6, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(AddressCheck::MessageOfAnswer(c.answer), c.message) << "answer " << c.answer;
}

TEST_F(PageStepsTest, TheRangeMessagesAreFilledWithTheirLimits)
{
    // The stub's text still holds two "%d"; MessageTextOf puts the limits in. Message 47 has no
    // placeholders and comes back unchanged.
    EXPECT_STREQ(AddressCheck::MessageTextOf(572), "message 572: 65534 to 65535");
    EXPECT_STREQ(AddressCheck::MessageTextOf(558), "message 558: 0 to 255");
    EXPECT_STREQ(AddressCheck::MessageTextOf(47), "text 47");
}

// Kind 2 turns the mode on without any protocol name, while kind 1 needs the native-tag protocol:
// plain "Ethernet/IP" leaves it off. Kind 3 leaves it off too.
TEST_F(PageStepsTest, TheTagNameModeIsOnOnlyAroundTheCheckOfATagNameProject)
{
    const struct
    {
        uint32_t kind;
        const char* protocol;
        bool tagNames;
    } cases[] = {{2, "", true}, {1, "ethernet/ip(LOGIX native tag)", true}, {1, "Ethernet/IP", false}, {3, "", false}};
    for (const auto& c : cases)
    {
        RecordingWindow projectManager([&c](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message != WM_PM_GET_PROJECT_SETTINGS)
                return 0;
            auto* settings = reinterpret_cast<ProjectSettings*>(lParam);
            settings->m_TagProtocolKind = c.kind;
            settings->m_ProtocolName = c.protocol;
            return 1;
        });
        // The window lives for one pass of the loop, so its slot is filled here and emptied at the
        // end of the pass.
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, projectManager.Handle());
        // Drops the messages of the previous case; otherwise front() and back() below could belong
        // to that one.
        m_deviceManager.Clear();
        m_deviceManager.SetUnscriptedAnswer(1);
        AddressTextRequest request;
        request.m_AddressText = "D100";
        EXPECT_EQ(AddressCheck::Validate(request), 1);
        std::vector<UINT> expected = {WM_DM_VALIDATE_ADDRESS};
        if (c.tagNames)
            expected = {WM_DM_TAG_ADDRESS_MODE, WM_DM_VALIDATE_ADDRESS, WM_DM_TAG_ADDRESS_MODE};
        EXPECT_TRUE(ReceivedInOrder(m_deviceManager, expected)) << "protocol " << c.protocol;
        if (c.tagNames)
        {
            // The mode message carries 1 to switch on and 0 to switch off. Being first and last,
            // the pair encloses the validation, and the mode does not stay on for later checks.
            EXPECT_EQ(m_deviceManager.Received().front().lParam, 1);
            EXPECT_EQ(m_deviceManager.Received().back().lParam, 0);
        }
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, nullptr);
    }
}

TEST_F(PageStepsTest, ARefusedAddressShowsItsMessageAndSelectsTheEdit)
{
    RecordingWindow page;
    // For a child window the menu argument is the control's id; CheckEdit is given the same 1000
    // to find the edit.
    HWND edit = ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, page.Handle(),
                                  reinterpret_cast<HMENU>(1000), nullptr, nullptr);
    ASSERT_NE(edit, nullptr);
    MessageBoxAnswerer answerer;
    AddressTextRequest request;
    EXPECT_FALSE(AddressCheck::CheckEdit(*CWnd::FromHandle(page.Handle()), 1000, request));
    EXPECT_EQ(m_deviceManager.Count(WM_DM_VALIDATE_ADDRESS), 0) << "an empty text is refused before asking";
    ASSERT_EQ(answerer.Count(), 1u);
    EXPECT_EQ(answerer.Last().text, "text 122");
    EXPECT_EQ(answerer.Last().type & MB_ICONMASK, static_cast<UINT>(MB_ICONSTOP));

    ::SetWindowTextA(edit, "X99");
    // The same answer as in the table above, now followed to the box: 0x80004005 becomes message
    // 572, filled with its limits.
    m_deviceManager.SetUnscriptedAnswer(0x80004005);
    EXPECT_FALSE(AddressCheck::CheckEdit(*CWnd::FromHandle(page.Handle()), 1000, request));
    EXPECT_EQ(answerer.Last().text, "message 572: 65534 to 65535");
    EXPECT_EQ(::GetFocus(), edit);
    DWORD start = 0, end = 0;
    ::SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // The selection from 0 to 3 covers all of "X99", so with the focus in the edit the next key
    // typed replaces the refused text.
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 3u);
    // The request carries the text read from the edit, also when the address is refused.
    EXPECT_STREQ(request.m_AddressText, "X99");

    // An accepted address adds no box: the count stays at the two from the refusals above.
    m_deviceManager.SetUnscriptedAnswer(1);
    EXPECT_TRUE(AddressCheck::CheckEdit(*CWnd::FromHandle(page.Handle()), 1000, request));
    EXPECT_EQ(answerer.Count(), 2u);
}

// A field that takes bits only (usage 3) or whole words only (usage 1) and is given an address of the
// other kind says which kind it takes; a text that is no address at all, and a field that takes
// either kind, keep the device manager's own refusal.
TEST_F(PageStepsTest, AnAddressOfTheOtherKindIsRefusedBySayingWhichKindTheFieldTakes)
{
    RecordingWindow page;
    HWND edit = ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, page.Handle(),
                                  reinterpret_cast<HMENU>(1000), nullptr, nullptr);
    ASSERT_NE(edit, nullptr);
    // "D100" is a word, "M5" a bit: each passes as any address and as its own kind only.
    m_deviceManager.SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_DM_VALIDATE_ADDRESS)
                return 0;
            const auto* asked = reinterpret_cast<AddressTextRequest*>(lParam);
            const CString text = asked->m_AddressText;
            if (text != "D100" && text != "M5")
                return 0;
            // The condition of ?: is the whole "or" expression. "M5" passes for usage 0 and 3 and
            // fails for 1; "D100" passes for 0 and 1 and fails for 3. "Q9" fails for every usage,
            // which is what tells a wrong kind from a text that is no address.
            return asked->m_Usage == 0 || asked->m_Usage == (text == "M5" ? 3 : 1) ? 1 : 0;
        });
    const struct
    {
        int32_t usage;
        const char* text;
        const char* shown; // null: passes
    } cases[] = {{3, "D100", "text 577"}, {1, "M5", "text 578"},  {3, "M5", nullptr},
                 {3, "Q9", "text 47"},    {0, "Q9", "text 47"}, {1, "D100", nullptr}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.text) + " for usage " + std::to_string(c.usage));
        // A new answerer for each case starts the count at zero, so a box from an earlier case
        // cannot be taken for this one's.
        MessageBoxAnswerer answerer;
        ::SetWindowTextA(edit, c.text);
        AddressTextRequest request;
        request.m_Usage = c.usage;
        // A null "shown" stands for two expectations: the check returns true and no box appears.
        EXPECT_EQ(AddressCheck::CheckEdit(*CWnd::FromHandle(page.Handle()), 1000, request), c.shown == nullptr);
        if (c.shown == nullptr)
            EXPECT_EQ(answerer.Count(), 0u);
        else
        {
            ASSERT_EQ(answerer.Count(), 1u);
            EXPECT_EQ(answerer.Last().text, c.shown);
        }
    }
}

TEST_F(PageStepsTest, AnAddressThatNamesNoTagIsWrittenInCapitals)
{
    m_deviceManager.SetScript([](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        // The comparison heeds case, so "Motor_1" is a known tag and keeps its spelling, while
        // "motor_1" is unknown and becomes "MOTOR_1".
        if (message == WM_DM_TAG_NAME_EXISTS && *reinterpret_cast<CString*>(lParam) == "Motor_1")
        {
            *reinterpret_cast<int32_t*>(wParam) = 1;
            return 1;
        }
        return 0; // an unknown name leaves the answer as it was
    });
    const struct
    {
        const char* text;
        const char* written;
    } cases[] = {{"Motor_1", "Motor_1"}, {"d100", "D100"}, {"motor_1", "MOTOR_1"}, {"", ""}};
    for (const auto& c : cases)
    {
        // The rule changes the text in place, so it works on a copy of the table's literal.
        CString text = c.text;
        AddressCheck::ApplyUpperCaseRule(text);
        EXPECT_STREQ(text, c.written) << c.text;
    }
    // With the slot empty nobody can confirm a tag name, and the text is treated as an ordinary
    // address.
    m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, nullptr);
    CString text = "d100";
    AddressCheck::ApplyUpperCaseRule(text);
    EXPECT_STREQ(text, "D100") << "without a device manager";
}

TEST_F(PageStepsTest, ApplyWritesTheRecordAndHandsItToTheScreenObjectsOnlyWhenThePageApplies)
{
    RecordingWindow screenObjects;
    m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, screenObjects.Handle());
    FigureRecord record;
    CPartsObjectPSheet sheet;
    auto* page = new CountingPage(&record, 169);
    sheet.AddPage(page);
    // A refusal must stop Apply before the commit: result 0, no write and no message to the screen
    // objects.
    page->m_refuses = true;
    page->SendMessage(WM_COMMAND, CPartPropertyPage::ID_APPLY_NOW, 0);
    EXPECT_EQ(sheet.m_ApplyResult, 0);
    EXPECT_EQ(page->m_commits, 0);
    EXPECT_EQ(screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), 0);

    page->m_refuses = false;
    page->SendMessage(WM_COMMAND, CPartPropertyPage::ID_APPLY_NOW, 0);
    EXPECT_EQ(sheet.m_ApplyResult, 1);
    EXPECT_EQ(page->m_commits, 1);
    ASSERT_EQ(screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), 1);
    // wParam is the page's update code, and lParam is the address of the very record the page was
    // built on, not of a copy.
    EXPECT_EQ(screenObjects.Received()[0].wParam, 169u);
    EXPECT_EQ(screenObjects.Received()[0].lParam, reinterpret_cast<LPARAM>(&record));

    m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, nullptr);
    page->SendMessage(WM_COMMAND, CPartPropertyPage::ID_APPLY_NOW, 0);
    EXPECT_EQ(page->m_commits, 2) << "without a screen-object library the record is still written";
    EXPECT_EQ(sheet.m_ApplyResult, 1);
    // The page was made with new and is deleted here. It leaves the sheet first, so the sheet does
    // not keep a pointer to a deleted page.
    sheet.RemovePage(page);
    delete page;
}

TEST_F(PageStepsTest, TheSimpleViewTakesItsPagesOutAndTheDetailViewPutsThemBackBeforeTheComment)
{
    HINSTANCE fixture = AfxLoadLibrary("PageFactoryFixture.dll");
    ASSERT_NE(fixture, nullptr);
    {
        // The inner block ends the resource switch, the sheet and its pages before the library is
        // freed below, while their code and templates are still loaded.
        ResourceModuleSwitch fixtureCurrent(fixture);
        PageFixtureRecord pages;
        CPartsObjectPSheet sheet;
        sheet.AddPagesFromList(110, &pages); // fifteen pages, places 0 to 14
        ASSERT_TRUE(sheet.Create(nullptr, WS_POPUP | WS_CAPTION | WS_VISIBLE));
        ASSERT_TRUE(sheet.CreateExtraButton());
        // Places 4 and 5 are the detail pages; 3 is the page they are put back in front of.
        DetailViewSwitch view({4, 5}, 3);
        view.ShowView(sheet, 0);
        // Fifteen pages less the two detail pages. A page taken out is still found by its listed
        // place, but its index in the sheet is -1.
        EXPECT_EQ(sheet.GetPageCount(), 13);
        EXPECT_EQ(sheet.GetPageIndex(sheet.GetListedPage(4)), -1);
        char caption[32] = "";
        ::GetWindowTextA(sheet.m_ExtraButton.GetSafeHwnd(), caption, sizeof(caption));
        EXPECT_STREQ(caption, "text 38");

        EXPECT_EQ(view.Toggle(sheet), 1);
        EXPECT_EQ(sheet.GetPageCount(), 15);
        // The pages return in front of listed page 3, not to their old places: the order becomes
        // 0, 1, 2, 4, 5, 3, 6 and so on, so listed page 3 now has index 5.
        EXPECT_EQ(sheet.GetPageIndex(sheet.GetListedPage(4)), 3);
        EXPECT_EQ(sheet.GetPageIndex(sheet.GetListedPage(5)), 4);
        EXPECT_EQ(sheet.GetPageIndex(sheet.GetListedPage(3)), 5);
        // 0x3020 is the id MFC gives the tab control of a property sheet. Its tabs are counted
        // apart from the sheet's own page list, as the two could differ.
        EXPECT_EQ(::SendMessageA(::GetDlgItem(sheet.GetSafeHwnd(), 0x3020), TCM_GETITEMCOUNT, 0, 0), 15)
            << "the sheet's tabs follow";
        ::GetWindowTextA(sheet.m_ExtraButton.GetSafeHwnd(), caption, sizeof(caption));
        EXPECT_STREQ(caption, "text 37");

        // Applied in the simple view after the switch: the question first.
        EXPECT_EQ(view.Toggle(sheet), 0);
        MessageBoxAnswerer answerer;
        // Cancel makes the confirmation fail, and the reset callback is not run.
        answerer.Queue(IDCANCEL);
        int resets = 0;
        EXPECT_FALSE(view.ConfirmSimpleMode(sheet, [&resets] { ++resets; }));
        EXPECT_EQ(answerer.Last().text, "text 5015");
        EXPECT_EQ(resets, 0);
        // Leaves the first page, so that the return to index 0 after OK can be seen.
        sheet.SetActivePage(2);
        answerer.Queue(IDOK);
        EXPECT_TRUE(view.ConfirmSimpleMode(sheet, [&resets] { ++resets; }));
        EXPECT_EQ(resets, 1);
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        sheet.DestroyWindow();
    }
    AfxFreeLibrary(fixture);
}

TEST_F(PageStepsTest, ColumnWidthsBelowTheMinimumOrMissingAreReplaced)
{
    RecordingWindow core([](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        auto* list = reinterpret_cast<DWordListRecord*>(lParam);
        // Three widths for one key; any other key gets the answer 1 with an empty list.
        if (message == WM_CORE_LOAD_COLUMN_WIDTHS && list->m_Key == "CLOSE_SCREENS")
            for (DWORD width : {100u, 20u, 80u})
                list->m_Values.Add(width);
        return 1;
    });
    m_process.Table().RegisterSlot(SLOT_CORE, core.Handle());
    // With a minimum of 30, 100 and 80 stay, 20 is too narrow and the fourth width is missing;
    // both of these become 60, not 30.
    EXPECT_EQ(ColumnWidths::Load("CLOSE_SCREENS", 4, 30), (std::vector<int>{100, 60, 80, 60}));
    // Nothing is stored under this key, so both columns get the replacement although the core
    // answered 1.
    EXPECT_EQ(ColumnWidths::Load("DELETE_SCREENS", 2, 30), (std::vector<int>{60, 60}));
    ColumnWidths::Save("CLOSE_SCREENS", {120, 70});
    ASSERT_EQ(core.Count(WM_CORE_SAVE_COLUMN_WIDTHS), 1);
}
} // namespace PageStepsTests
