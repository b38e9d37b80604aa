// The picture display's pages in the part sheet (code 22) of the installed "Seva\SevaDlg.dll" on a
// PictureDisplayRecord: the General page's modes, interval, detail address groups and reset question.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include <algorithm>

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDisplayPartPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ObjectPages/Display/CPictureDisplayGeneralPPage.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"

namespace
{
// Stored address texts get handles counting up from this number. It is not zero, so a stored
// address can't be mistaken for the 0 that the tests read as "no address".
constexpr uint32_t kFirstHandle = 0xB00;
// The id of a button on the sheet itself, not on a page, which is why Toggle looks it up and sends
// its command through the sheet's window.
constexpr int kExtraButton = 100;

// Each sheet test builds a record, runs the sheet on it with an action, and checks the results
// afterwards. What the page shows must be copied into locals inside the action, because the page's
// windows are gone once the run returns; the record can be read both during the run and after it.
class PictureDisplayPagesTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        KeepStoredAddresses(kFirstHandle);
        // "RANGE" is refused with answer 5, the station range; the rest as the fixture's
        m_devices.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            // The message is compared first, so lParam is read as an AddressTextRequest only for
            // the validation message; with other messages it may carry something else.
            if (message == WM_DM_VALIDATE_ADDRESS && reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText == "RANGE")
                return 5;
            return AnswerStoredAddresses(message, wParam, lParam);
        });
        // OK as the standing answer closes the refusal boxes and also confirms the reset question,
        // which the last test relies on for its emptied groups.
        m_boxes.SetDefaultAnswer(IDOK);
    }

    // SendMessage returns only after the sheet has handled the click, so the view has already
    // changed when the next step of an action runs.
    static void Toggle(CPropertySheet& sheet)
    {
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(kExtraButton, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), kExtraButton)));
    }
    // The names are copied into strings in page order, so they can still be compared after the
    // sheet and its pages are gone.
    static std::vector<std::string> PageClasses(CPropertySheet& sheet)
    {
        std::vector<std::string> classes;
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            classes.push_back(sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName);
        return classes;
    }
    // CheckDlgButton only sets the marks and sends no BN_CLICKED, so the page doesn't react until
    // the Click at the end. Clearing the other two radios first leaves exactly one mode marked
    // when it does.
    static void ChooseMode(HWND page, int radio)
    {
        for (int id : {IDC_PICDISP_MODE_0, IDC_PICDISP_MODE_1, IDC_PICDISP_MODE_2})
            ::CheckDlgButton(page, id, id == radio ? BST_CHECKED : BST_UNCHECKED);
        Click(page, radio);
    }
};
} // namespace

// The interval spin stays within 2..600 and first brings a number outside to its bound.
TEST(PictureDisplayIntervalTest, TheSpinStepsWithinTwoToSixHundred)
{
    // A negative delta raises the number: 2 with -1 gives 3. A number outside the range goes to
    // the nearer bound and takes no step from there: 0 with -1 gives 2, not 3, and 700 with 1
    // gives 600, not 599.
    const struct
    {
        int shown, delta, expected;
    } cases[] = {{2, -1, 3}, {599, -1, 600}, {600, -1, 600}, {900, -1, 600}, {0, -1, 2},
                 {3, 1, 2},  {2, 1, 2},      {0, 1, 2},      {700, 1, 600}};
    for (const auto& c : cases)
        EXPECT_EQ(CPictureDisplayGeneralPPage::StepInterval(c.shown, c.delta), c.expected) << c.shown << " by " << c.delta;
}

// A new display opens in mode 0 with the interval 2 disabled; switching to mode 2 empties and
// disables the address and writes the mode at once; OK in mode 2 stores the interval and play-once.
TEST_F(PictureDisplayPagesTest, TheModesDecideBetweenTheAddressAndTheInterval)
{
    PictureDisplayRecord picture;
    picture.m_ReferenceHandle = 0;
    std::vector<std::string> pages;
    // mode0, intervalEnabled and intervalAfter start as the opposite of what is expected, and
    // modeAtOnce as 9, so an action that never ran fails the checks.
    bool mode0 = false, intervalEnabled = true, addressEnabled = false, intervalAfter = false;
    std::string interval, address;
    uint32_t modeAtOnce = 9;
    EXPECT_EQ(RunOnFirstPage(picture,
                             [&](CPropertySheet& sheet, HWND page) {
                                 pages = PageClasses(sheet);
                                 mode0 = Checked(page, IDC_PICDISP_MODE_0);
                                 intervalEnabled = Enabled(page, IDC_PICDISP_INTERVAL);
                                 interval = ControlText(page, IDC_PICDISP_INTERVAL);
                                 // An address is typed before the mode changes; without it, the
                                 // empty edit and the handle 0 checked later would prove nothing.
                                 DialogDriver::SetControlText(page, IDC_PICDISP_ADDRESS, "D5");
                                 ChooseMode(page, IDC_PICDISP_MODE_2);
                                 // The record is read while the sheet is still open and OK has not
                                 // been pressed, which shows that the click alone writes the mode.
                                 modeAtOnce = picture.SwitchingMode();
                                 address = ControlText(page, IDC_PICDISP_ADDRESS);
                                 addressEnabled = Enabled(page, IDC_PICDISP_ADDRESS);
                                 intervalAfter = Enabled(page, IDC_PICDISP_INTERVAL);
                                 // 600 is the upper bound itself and must still be accepted.
                                 DialogDriver::SetControlText(page, IDC_PICDISP_INTERVAL, "600");
                                 ::CheckDlgButton(page, IDC_PICDISP_SWITCH_OPTION, BST_CHECKED);
                             },
                             IDOK),
              IDOK);
    // Stops the test here on an empty list, as front() and back() need at least one element.
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.front(), "CPictureDisplayGeneralPPage");
    EXPECT_EQ(pages.back(), "CCommonCommentPPage");
    EXPECT_EQ(std::count(pages.begin(), pages.end(), "CTriggerConditionPPage"), 0);
    EXPECT_TRUE(mode0);
    EXPECT_FALSE(intervalEnabled);
    EXPECT_EQ(interval, "2");
    EXPECT_EQ(modeAtOnce, 2u);
    EXPECT_EQ(address, "");
    EXPECT_FALSE(addressEnabled);
    EXPECT_TRUE(intervalAfter);
    EXPECT_EQ(picture.SwitchingMode(), 2u);
    EXPECT_EQ(picture.Interval(), 600u);
    EXPECT_EQ(picture.PlayOnce(), 1u);
    EXPECT_EQ(picture.m_ReferenceHandle, 0u) << "no address in the switching mode";

    // back to mode 0: the interval returns to 2 and play-once goes off
    PictureDisplayRecord back;
    // 50 and play-once differ from the expected 2 and unchecked box, so the checks see a real
    // change. The run ends with Cancel because only the page's controls are read.
    back.SwitchingMode() = 2;
    back.Interval() = 50;
    back.PlayOnce() = 1;
    std::string shown;
    bool option = true;
    RunOnFirstPage(back,
                   [&](CPropertySheet&, HWND page) {
                       ChooseMode(page, IDC_PICDISP_MODE_0);
                       shown = ControlText(page, IDC_PICDISP_INTERVAL);
                       option = Checked(page, IDC_PICDISP_SWITCH_OPTION);
                   },
                   IDCANCEL);
    EXPECT_EQ(shown, "2");
    EXPECT_FALSE(option);
}

// OK in the switching mode refuses an interval outside 2..600 with UI text 40392 and the focus there.
TEST_F(PictureDisplayPagesTest, AnIntervalOutsideItsRangeIsRefused)
{
    // 601 and 1 lie just outside the two bounds; the empty text and 0 cover an edit without a
    // usable number.
    for (const char* text : {"601", "1", "", "0"})
    {
        PictureDisplayRecord picture;
        picture.SwitchingMode() = 2;
        // The stored interval is valid, so the refusal can only come from the typed text.
        picture.Interval() = 5;
        HWND focus = nullptr, edit = nullptr;
        EXPECT_EQ(RunOnFirstPage(picture,
                                 [&](CPropertySheet& sheet, HWND page) {
                                     DialogDriver::SetControlText(page, IDC_PICDISP_INTERVAL, text);
                                     // A refused OK leaves the sheet open, so the action can go on
                                     // to read the focus, and the run then needs Cancel to end.
                                     // Pump comes before GetFocus so that messages the sheet
                                     // posted are handled first.
                                     DialogDriver::PressSheetButton(sheet, IDOK);
                                     Pump();
                                     focus = ::GetFocus();
                                     edit = ::GetDlgItem(page, IDC_PICDISP_INTERVAL);
                                 },
                                 IDCANCEL),
                  IDCANCEL)
            << text;
        EXPECT_EQ(m_boxes.Last().text, UiTextOf(TXT_UI_PICTURE_INTERVAL_RANGE)) << text;
        EXPECT_EQ(focus, edit) << text;
    }
}

// The detail view: the Trigger condition and Option pages before Comment, the groups' addresses
// checked (a station answer 5 shows 558 with 0 and 255) and stored; back in the simple view OK asks
// 5015 once, and its OK empties the groups and zeroes the trigger and both numbered lists.
TEST_F(PictureDisplayPagesTest, TheDetailViewsAddressGroupsAndTheirReset)
{
    PictureDisplayRecord grouped;
    // With this flag set the sheet opens in the detail view; the reset at the end of the test
    // brings it back to 0.
    grouped.m_CommentFlag = 1;
    std::vector<std::string> pages;
    bool groupShown = false;
    std::string refusal;
    EXPECT_EQ(RunOnFirstPage(grouped,
                             [&](CPropertySheet& sheet, HWND page) {
                                 pages = PageClasses(sheet);
                                 groupShown = Shown(page, IDC_PICDISP_GROUP1);
                                 DialogDriver::SetControlText(page, IDC_PICDISP_ADDRESS, "D1");
                                 // Only group 2 is switched on, so the first pair's flag and its
                                 // address must still be 0 after OK.
                                 Click(page, IDC_PICDISP_GROUP2);
                                 DialogDriver::SetControlText(page, IDC_PICDISP_G2A1, "RANGE");
                                 DialogDriver::SetControlText(page, IDC_PICDISP_G2A2, "D3");
                                 // This OK is refused because of "RANGE". The message is copied,
                                 // the address corrected to "D2", and the OK that RunOnFirstPage
                                 // presses after the action then goes through.
                                 DialogDriver::PressSheetButton(sheet, IDOK);
                                 Pump();
                                 refusal = m_boxes.Last().text;
                                 DialogDriver::SetControlText(page, IDC_PICDISP_G2A1, "D2");
                             },
                             IDOK),
              IDOK);
    // Guards the step back by three from the end of the list below.
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(pages.end() - 3, pages.end()),
              (std::vector<std::string>{"CTriggerConditionPPage", "COptionsPPage", "CCommonCommentPPage"}));
    EXPECT_TRUE(groupShown);
    CString expected;
    // The message text is a format string, filled here with the bounds 0 and 255 before the
    // comparison.
    expected.Format(MessageTextOf(TXT_MSG_MONITOR_ADDRESS_OUT_OF_RANGE).c_str(), 0, 255);
    EXPECT_EQ(refusal, std::string(expected));
    EXPECT_EQ(grouped.FirstPairFlag(), 0u);
    EXPECT_EQ(grouped.SecondPairFlag(), 1u);
    // Group 2's two addresses are kept at indexes 2 and 3, after those of group 1.
    EXPECT_NE(grouped.ExtraAddress(2), 0u);
    EXPECT_NE(grouped.ExtraAddress(3), 0u);
    EXPECT_EQ(grouped.ExtraAddress(0), 0u);

    // The copy starts with group 2 filled and the detail view on; the numbers and the condition
    // kind set next give the reset something to clear.
    PictureDisplayRecord reset = grouped;
    reset.FirstSecurityNumber() = 3;
    reset.SecondSecurityNumber() = 4;
    reset.m_Trigger.m_ConditionKind = 2;
    size_t questions = 0;
    EXPECT_EQ(RunOnFirstPage(reset,
                             [&](CPropertySheet& sheet, HWND page) {
                                 DialogDriver::SetControlText(page, IDC_PICDISP_ADDRESS, "D1");
                                 Toggle(sheet);
                                 // Boxes shown before this point, including the refusal of the
                                 // first run, are left out of the count.
                                 const size_t before = m_boxes.Count();
                                 // Apply stores without closing the sheet, so it can be pressed
                                 // twice in one run: the first asks and resets, the second must
                                 // find nothing left to ask about.
                                 ApplyNow(sheet);
                                 ApplyNow(sheet);
                                 const auto boxes = m_boxes.Boxes();
                                 for (size_t i = before; i < boxes.size(); ++i)
                                     questions += boxes[i].text == MessageTextOf(TXT_MSG_CONFIRM_SIMPLE_MODE) ? 1 : 0;
                             },
                             IDOK),
              IDOK);
    EXPECT_EQ(questions, 1u) << "a confirmed reset is not asked again";
    EXPECT_EQ(reset.SecondPairFlag(), 0u);
    EXPECT_EQ(reset.ExtraAddress(2), 0u);
    EXPECT_EQ(reset.FirstSecurityNumber(), 0u);
    EXPECT_EQ(reset.SecondSecurityNumber(), 0u);
    EXPECT_EQ(reset.m_Trigger.m_ConditionKind, 0u);
    EXPECT_EQ(reset.m_CommentFlag, 0u);
}
