// The General pages of the multi-state lamp and the pilot lamp in the part sheet (code 22) of the
// installed "Seva\SevaDlg.dll", on their templates of "Seva\LexiroEn.dll": what they open with, what
// OK writes, the address checks, the views and the name copies. The tests named for each build run
// through an older library ("Lobi\LobiDlg.dll") on its own templates too.
#include "PartSheetPageFixture.h"

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "Contracts/ResourceLibrary/SevaLampPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Module.h"
#include "SlotTable.h"
#include "WindowPicture.h"

namespace LampPagesTests
{
// Control id of the sheet's own button that switches between simple and detail view. It is looked
// up on the sheet window, not on a page.
constexpr int kExtraButton = 100;
// The one handle the played device manager knows: it gives it for every text stored and turns it
// back into "D10". A record that starts with it therefore opens with an address already filled in.
constexpr uint32_t kStoredHandle = 0x700;
// The order matters: the detail view test pairs index 0 and index 1 with different page lists. The
// folder prefix "Lobi" also decides which runs save a window picture.
constexpr const char* kBuilds[] = {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"};

// A string of the resource library of the templates.
std::string LibraryStringOf(UINT id)
{
    // The zeroed buffer makes an id that is not found come back as an empty string, and a text
    // longer than 255 characters is cut. The lookup follows the module's current resource handle,
    // so the result depends on which templates are set at the time of the call.
    char text[256] = {};
    ::LoadStringA(AfxGetResourceHandle(), id, text, sizeof text);
    return text;
}

// Plays the device manager and the representation manager for the sheet, so a test sees both what
// the pages ask and what they write into the record. The action handed to RunGeneral works on the
// live sheet; the record is judged after the sheet has closed.
class LampPagesTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        // The lambda captures the fixture because the answers also note each stored text in
        // m_stored.
        m_devices.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) { return AnswerDevices(message, wParam, lParam); });
        // the designs of the multi-state lamp's states have names, so the State page takes its OK
        m_designs.SetScript([](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message != WM_REP_GET_DESIGN_NAME)
                return 0;
            *reinterpret_cast<CString*>(lParam) = "Round";
            return 1;
        });
        RegisterSlot(SLOT_REPRESENTATION, m_designs.Handle());
        // A message box that no test queued an answer for is answered with OK, so the tests queue
        // answers just where the choice matters.
        m_boxes.SetDefaultAnswer(IDOK);
    }

    // A lamp in design view whose one state has a design.
    static void GiveStateALook(MultiLampRecord& lamp)
    {
        lamp.m_AppearanceMode = 0;
        lamp.m_StateTexts[0].m_DesignNumber = 1;
    }

    // "BAD" is refused (answer 0); every stored text gets kStoredHandle and is noted as kind:text.
    LRESULT AnswerDevices(UINT message, WPARAM wParam, LPARAM lParam)
    {
        // Only "BAD" fails here; an empty text would pass. A refusal of the empty text therefore
        // has to come from the page itself.
        if (message == WM_DM_VALIDATE_ADDRESS)
            return reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText == "BAD" ? 0 : 1;
        if (message == WM_DM_FIND_TAG)
        {
            // This message carries its request in the first parameter and the place for the
            // resulting handle in the second, while the validation above has the request in the
            // second.
            auto* request = reinterpret_cast<AddressTextRequest*>(wParam);
            // The usage number in front tells which kind of field stored the text: the multi-state
            // lamp's D20 is noted as "6:D20", the pilot lamp's X1 as "5:X1".
            m_stored.push_back(std::to_string(request->m_Usage) + ":" + std::string(request->m_AddressText));
            *reinterpret_cast<uint32_t*>(lParam) = kStoredHandle;
            return 1;
        }
        // Handle 0 and other unknown handles fall through to the answer 0 and leave the caller's
        // string untouched.
        if (message == WM_DM_GET_ADDRESS_TEXT && wParam == kStoredHandle)
        {
            *reinterpret_cast<CString*>(lParam) = "D10";
            return 1;
        }
        return 0;
    }

    // Runs the sheet with the action on its first page, then ends it with the given button. The
    // tests read a refused OK from the result: it is IDCANCEL although OK was pressed.
    int RunGeneral(PartsRecord& record, const PageAction& action, int button = IDOK)
    {
        return RunOnFirstPage(record, action, button);
    }

    // Sent, not posted: the sheet has handled the click, including any message box it raised, when
    // this returns. Callers can read the pages or the box count on the next line.
    static void Press(CPropertySheet& sheet, int button)
    {
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), button)));
    }

    // The run-time class names of the sheet's pages in tab order.
    static std::vector<std::string> PageClasses(CPropertySheet& sheet)
    {
        // Comparing run-time names lets the tests check pages whose classes live in the loaded
        // library, without including their headers.
        std::vector<std::string> classes;
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            classes.push_back(sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName);
        return classes;
    }

    // Grows over all sheets run in one test; a test that loops over libraries has to empty it for
    // each one.
    std::vector<std::string> m_stored;
    RecordingWindow m_designs;
};

TEST_F(LampPagesTest, TheMultiStateLampOpensWithItsRecordAndOkWritesNameAndAddress)
{
    MultiLampRecord lamp;
    GiveStateALook(lamp);
    lamp.m_MonitoredAddress = kStoredHandle;
    // Starts on the second radio so that the later click on the first one is a real change,
    // visible in the record as 1 becoming 0.
    lamp.m_Selector = 1;
    std::string address;
    bool second = false;
    int pages = 0;
    EXPECT_EQ(RunGeneral(lamp,
                         [&](CPropertySheet& sheet, HWND page) {
                             // Page count and control contents are taken inside the action because
                             // the sheet's windows are gone once RunGeneral returns.
                             pages = sheet.GetPageCount();
                             address = ControlText(page, IDC_MLAMP_ADDRESS);
                             second = Checked(page, IDC_MLAMP_SELECTOR_1);
                             DialogDriver::SetControlText(page, IDC_MLAMP_NAME, "Tank");
                             DialogDriver::SetControlText(page, IDC_MLAMP_ADDRESS, "D20");
                             Click(page, IDC_MLAMP_SELECTOR_0);
                         }),
              IDOK);
    EXPECT_EQ(address, "D10");
    EXPECT_TRUE(second);
    EXPECT_EQ(pages, 5) << "simple view: General, View, Registered text, State, Comment";
    EXPECT_EQ(std::string(lamp.m_KindName), "Tank");
    // This is what shows that the typed text reached the device manager, once and with usage 6.
    // The handle in the record is the same before and after, since every text gets the same one.
    EXPECT_EQ(m_stored, std::vector<std::string>{"6:D20"});
    EXPECT_EQ(lamp.m_MonitoredAddress, kStoredHandle);
    EXPECT_EQ(lamp.m_Selector, 0u);
    EXPECT_EQ(lamp.m_CommentFlag, 0u);
}

// The checks of the watched word's address: an empty text is refused before the device manager is
// asked, a refused text with its message; the selector is written at once, also on Cancel.
TEST_F(LampPagesTest, TheMultiStateLampRefusesAnEmptyOrInvalidAddress)
{
    struct Case
    {
        const char* text;
        UINT message;
    };
    for (const Case& c : {Case{"", TXT_MSG_ADDRESS_EMPTY}, Case{"BAD", TXT_MSG_ADDRESS_INVALID}})
    {
        MultiLampRecord lamp;
        // Drops the requests of the case before, so the counts below belong to this text alone.
        m_devices.Clear();
        EXPECT_EQ(RunGeneral(lamp,
                             [&](CPropertySheet&, HWND page) {
                                 DialogDriver::SetControlText(page, IDC_MLAMP_ADDRESS, c.text);
                                 Click(page, IDC_MLAMP_SELECTOR_1);
                             }),
                  IDCANCEL)
            << c.text;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(c.message)) << c.text;
        // a refused text is also asked as an address of any kind, to say which kind the field takes
        if (*c.text == '\0')
            EXPECT_EQ(m_devices.Count(WM_DM_VALIDATE_ADDRESS), 0) << "asked before the device manager";
        else
            EXPECT_GE(m_devices.Count(WM_DM_VALIDATE_ADDRESS), 1) << c.text;
        EXPECT_EQ(lamp.m_Selector, 1u) << "the radio writes the record at once";
        // The handle stays 0 because the address, unlike the selector, is written only by an OK
        // that passes the checks.
        EXPECT_EQ(lamp.m_MonitoredAddress, 0u);
    }
}

// The detail view puts the pages it adds before the Comment page, also where the sheet opens in it,
// and a Comment page that was active stays so: the Seva build's list has the Trigger condition and
// Option pages, an older build's list the Option page alone.
TEST_F(LampPagesTest, TheMultiStateLampDetailViewAddsItsPagesAndLeavingItAsks)
{
    struct Build
    {
        const char* library;
        std::vector<std::string> simple;
        std::vector<std::string> detail;
    };
    const std::vector<std::string> common = {"CMultiStateLampGeneralPPage", "CCommonViewPPage", "CCommonRegTextPPage",
                                             "CMultiStateLampStatePPage"};
    // Appends the given pages to a copy of the common four, so the lists differ only in their
    // tails: five pages in simple view, seven in the first build's detail view and six in the
    // second's.
    auto with = [&common](std::initializer_list<const char*> tail) {
        std::vector<std::string> pages = common;
        pages.insert(pages.end(), tail.begin(), tail.end());
        return pages;
    };
    const Build builds[] = {
        {kBuilds[0], with({"CCommonCommentPPage"}), with({"CTriggerConditionPPage", "COptionsPPage", "CCommonCommentPPage"})},
        {kBuilds[1], with({"CCommonCommentPPage"}), with({"COptionsPPage", "CCommonCommentPPage"})}};
    for (const Build& build : builds)
    {
        UseSeriesLibrary(build.library);
        MultiLampRecord detail;
        GiveStateALook(detail);
        // The flag in the record makes the sheet open in detail view, so the first press of the
        // extra button leaves that view instead of entering it.
        detail.m_CommentFlag = 1;
        // Without an address the closing OK would be refused and the run would end with IDCANCEL.
        detail.m_MonitoredAddress = kStoredHandle;
        std::vector<std::string> opened, hidden, shownFromComment;
        std::string activeAfterShow;
        EXPECT_EQ(RunGeneral(detail,
                             [&](CPropertySheet& sheet, HWND) {
                                 opened = PageClasses(sheet);
                                 if (std::string(build.library).find("Lobi") == 0)
                                     WindowPicture::Save(sheet.GetSafeHwnd(), "older-multi-state-lamp-general-detail");
                                 Press(sheet, kExtraButton);
                                 hidden = PageClasses(sheet);
                                 // A failed ASSERT returns from this lambda only; the sheet is
                                 // still closed and the checks after it still run.
                                 ASSERT_TRUE(ShowPageOfClass(sheet, "CCommonCommentPPage"));
                                 Press(sheet, kExtraButton);
                                 shownFromComment = PageClasses(sheet);
                                 activeAfterShow = sheet.GetActivePage()->GetRuntimeClass()->m_lpszClassName;
                             }),
                  IDOK)
            << build.library;
        EXPECT_EQ(opened, build.detail) << build.library;
        EXPECT_EQ(hidden, build.simple) << build.library;
        EXPECT_EQ(shownFromComment, build.detail) << build.library;
        EXPECT_EQ(activeAfterShow, "CCommonCommentPPage") << build.library << ": the Comment page stays active";
        // The second press brought the detail view back, so OK stores the flag as set.
        EXPECT_EQ(detail.m_CommentFlag, 1u) << build.library;
    }
    MultiLampRecord lamp;
    GiveStateALook(lamp);
    lamp.m_MonitoredAddress = kStoredHandle;
    // These values differ from what a reset leaves, so each reset is visible after OK: the second
    // condition's kind goes from 9 to 65, its number from 5 to 0, and both user groups to 0.
    lamp.m_CommonAddressMode = 2;
    lamp.m_Trigger.m_SecondConditionKind = 9;
    lamp.m_Trigger.m_ConditionNumbers = {4, 5};
    lamp.m_FirstUserGroup = 3;
    lamp.m_SecondUserGroup = 4;
    std::string caption;
    size_t boxesAfterCancel = 0;
    EXPECT_EQ(RunGeneral(lamp,
                         [&](CPropertySheet& sheet, HWND) {
                             // The record opens in simple view; the first press enters the detail
                             // view and the second leaves it. Neither press raises a box: the
                             // count taken after the OK below is still 1.
                             Press(sheet, kExtraButton);
                             Press(sheet, kExtraButton);
                             // Has to be queued before the press, because the question is raised
                             // and answered while Press is still running.
                             m_boxes.Queue(IDCANCEL);
                             Press(sheet, IDOK);
                             // Cancelling the question keeps the sheet open, so the count and the
                             // button's caption can still be read from it.
                             boxesAfterCancel = m_boxes.Count();
                             caption = DialogDriver::WindowText(::GetDlgItem(sheet.GetSafeHwnd(), kExtraButton));
                             // Meant for the OK that RunGeneral presses after this action; this
                             // time the question is accepted and the sheet closes.
                             m_boxes.Queue(IDOK);
                         }),
              IDOK);
    EXPECT_EQ(boxesAfterCancel, 1u);
    EXPECT_EQ(m_boxes.Boxes().front().text, MessageTextOf(TXT_MSG_CONFIRM_SIMPLE_MODE));
    EXPECT_EQ(caption, UiTextOf(TXT_UI_SHOW_DETAIL_VIEW));
    EXPECT_EQ(lamp.m_CommonAddressMode, 0);
    EXPECT_EQ(lamp.m_Trigger.m_SecondConditionKind, 65u);
    EXPECT_EQ(lamp.m_Trigger.m_ConditionNumbers[0], 4u) << "only the second condition is reset";
    EXPECT_EQ(lamp.m_Trigger.m_ConditionNumbers[1], 0u);
    EXPECT_EQ(lamp.m_FirstUserGroup, 0u);
    EXPECT_EQ(lamp.m_SecondUserGroup, 0u);
}

// In each build: a lamp without a bit shows and saves no address; a lamp mode of neither radio (1)
// opens with none ticked; the bit radio enables the address, which must then be given and valid.
TEST_F(LampPagesTest, EachBuildsPilotLampChecksAndSavesItsBitOnlyWhenItFollowsOne)
{
    for (const char* library : kBuilds)
    {
        UseSeriesLibrary(library);
        m_stored.clear();
        LampRecord lamp;
        // The record holds a handle although its lamp follows no bit, so the test can see that the
        // page hides the address and that OK clears it to 0.
        lamp.m_ReferenceHandle = kStoredHandle;
        // Both variables start with the opposite of what is expected, so an action that never ran
        // would fail the checks.
        bool enabled = true;
        std::string shown = "?";
        EXPECT_EQ(RunGeneral(lamp,
                             [&](CPropertySheet&, HWND page) {
                                 enabled = Enabled(page, IDC_PLAMP_ADDRESS);
                                 shown = ControlText(page, IDC_PLAMP_ADDRESS);
                             }),
                  IDOK)
            << library;
        EXPECT_FALSE(enabled) << library;
        EXPECT_EQ(shown, "") << library;
        EXPECT_EQ(lamp.m_ReferenceHandle, 0u) << library;
        EXPECT_EQ(lamp.LampKind(), 0u) << library;
        EXPECT_TRUE(m_stored.empty()) << library;

        LampRecord other;
        // LampKind() gives a reference into the record, so this assignment sets the stored mode.
        other.LampKind() = 1;
        std::vector<bool> ticked;
        EXPECT_EQ(RunGeneral(other,
                             [&](CPropertySheet&, HWND page) {
                                 ticked = {Checked(page, IDC_PLAMP_MODE_NONE), Checked(page, IDC_PLAMP_MODE_BIT)};
                             }),
                  IDOK)
            << library;
        EXPECT_EQ(ticked, (std::vector<bool>{false, false})) << library;
        EXPECT_EQ(other.LampKind(), 1u) << library << ": no radio, the mode as it came";

        LampRecord bit;
        bit.m_KindName = "Pump";
        // Both texts run on the same record; that works because a refused OK leaves its mode at 0,
        // and each new sheet starts with the bit radio off.
        for (const char* typed : {"", "BAD"})
        {
            // Boxes add up over the whole test, so the check compares with the count from before:
            // exactly one more for each refused OK.
            const size_t boxes = m_boxes.Count();
            EXPECT_EQ(RunGeneral(bit,
                                 [&](CPropertySheet&, HWND page) {
                                     Click(page, IDC_PLAMP_MODE_BIT);
                                     enabled = Enabled(page, IDC_PLAMP_ADDRESS) && Enabled(page, IDC_PLAMP_ADDRESS_CAPTION);
                                     DialogDriver::SetControlText(page, IDC_PLAMP_ADDRESS, typed);
                                 }),
                      IDCANCEL)
                << library << typed;
            EXPECT_TRUE(enabled) << library;
            ASSERT_EQ(m_boxes.Count(), boxes + 1) << library << typed;
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(*typed == '\0' ? TXT_MSG_ADDRESS_EMPTY : TXT_MSG_ADDRESS_INVALID))
                << library << typed;
        }
        EXPECT_EQ(bit.LampKind(), 0u) << library << ": a refused OK writes nothing";

        EXPECT_EQ(RunGeneral(bit,
                             [&](CPropertySheet& sheet, HWND page) {
                                 // The refused runs stored no mode, so the radio has to be clicked
                                 // again before the address field can be used.
                                 Click(page, IDC_PLAMP_MODE_BIT);
                                 DialogDriver::SetControlText(page, IDC_PLAMP_ADDRESS, "X1");
                                 if (std::string(library).find("Lobi") == 0)
                                     WindowPicture::Save(sheet.GetSafeHwnd(), "older-pilot-lamp-general");
                             }),
                  IDOK)
            << library;
        EXPECT_EQ(bit.LampKind(), 2u) << library;
        EXPECT_EQ(bit.m_ReferenceHandle, kStoredHandle) << library;
        // A single entry for the library: neither the empty text nor "BAD" was ever stored, only
        // the accepted X1.
        EXPECT_EQ(m_stored, std::vector<std::string>{"5:X1"}) << library;
    }
}

// Label source 1 opens with both copy buttons disabled; typing a name enables them; copying into a
// text that is not empty asks first, and the name is taken either way.
TEST_F(LampPagesTest, ThePilotLampCopiesItsNameIntoTheLabelsAfterAsking)
{
    LampRecord lamp;
    lamp.m_TextSource = 1;
    lamp.m_OnStateText = "old";
    bool disabledAtOpening = false;
    bool enabledAfterTyping = false;
    EXPECT_EQ(RunGeneral(lamp,
                         [&](CPropertySheet&, HWND page) {
                             disabledAtOpening = !Enabled(page, IDC_PLAMP_COPY_FIRST) && !Enabled(page, IDC_PLAMP_COPY_SECOND);
                             DialogDriver::SetControlText(page, IDC_PLAMP_NAME, "Pump");
                             enabledAfterTyping = Enabled(page, IDC_PLAMP_COPY_FIRST) && Enabled(page, IDC_PLAMP_COPY_SECOND);
                             // Answers the question about overwriting "old" with Cancel. The sheet
                             // is then cancelled too, so a name found in the record afterwards was
                             // written by the click on the copy button, not by OK.
                             m_boxes.Queue(IDCANCEL);
                             Click(page, IDC_PLAMP_COPY_FIRST);
                         },
                         IDCANCEL),
              IDCANCEL);
    EXPECT_TRUE(disabledAtOpening);
    EXPECT_TRUE(enabledAfterTyping);
    EXPECT_EQ(std::string(lamp.m_OnStateText), "old") << "Cancel keeps the text";
    EXPECT_EQ(std::string(lamp.m_KindName), "Pump") << "the name is taken at once";
    // This question is a string of the resource library, unlike the address messages, which the
    // other tests compare with MessageTextOf.
    EXPECT_EQ(m_boxes.Last().text, LibraryStringOf(IDS_SEVA_CONFIRM_LABEL_OVERWRITE));
}

TEST_F(LampPagesTest, EachBuildsPilotLampDetailViewPutsTheOptionPageBeforeTheComment)
{
    for (const char* library : kBuilds)
    {
        UseSeriesLibrary(library);
        // A default lamp follows no bit, so OK passes without an address.
        LampRecord lamp;
        std::vector<std::string> simple, detail;
        EXPECT_EQ(RunGeneral(lamp,
                             [&](CPropertySheet& sheet, HWND) {
                                 simple = PageClasses(sheet);
                                 Press(sheet, kExtraButton);
                                 detail = PageClasses(sheet);
                             }),
                  IDOK)
            << library;
        // The Trigger condition page belongs to the pilot lamp's simple view already, so its
        // detail view adds one page in both builds.
        const std::vector<std::string> front = {"CPilotLampGeneralPPage", "CCommonViewPPage", "CCommonRegTextPPage",
                                                "CTriggerConditionPPage"};
        std::vector<std::string> expected = front;
        expected.push_back("CCommonCommentPPage");
        EXPECT_EQ(simple, expected) << library;
        // Inserts before the last element: the Option page takes index 4 and the Comment page
        // moves from 4 to 5.
        expected.insert(expected.end() - 1, "COptionsPPage");
        EXPECT_EQ(detail, expected) << library;
        // The sheet opened in simple view and was closed in detail view; OK records the view it
        // was left in.
        EXPECT_EQ(lamp.m_CommentFlag, 1u) << library;
    }
}
} // namespace LampPagesTests
