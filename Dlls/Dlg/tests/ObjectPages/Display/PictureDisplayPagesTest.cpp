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
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "ObjectPages/Display/CPictureDisplayViewPPage.h"
#include "Records/ScreenObjects/PictureChoice.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/Values/PictureChoiceSet.h"
#include "SlotTable.h"

namespace PictureDisplayPagesTests
{
constexpr uint32_t kFirstHandle = 0xB00;
constexpr int kExtraButton = 100;

class PictureDisplayPagesTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        KeepStoredAddresses(kFirstHandle);
        // "RANGE" is refused with answer 5, the station range; the rest as the fixture's
        m_devices.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_DM_VALIDATE_ADDRESS && reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText == "RANGE")
                return 5;
            return AnswerStoredAddresses(message, wParam, lParam);
        });
        m_boxes.SetDefaultAnswer(IDOK);
        // the picture manager: picture n is named "P<n>" and is n * 10 by n * 5 dots; a choice of
        // several takes m_choice, a choice of one m_single
        m_pictures.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_PIC_GET_NAME)
            {
                *reinterpret_cast<CString*>(lParam) = ("P" + std::to_string(*reinterpret_cast<int32_t*>(wParam))).c_str();
                return 1;
            }
            if (message == WM_PIC_GET_SIZE)
            {
                reinterpret_cast<int32_t*>(lParam)[0] = static_cast<int32_t>(wParam) * 10;
                reinterpret_cast<int32_t*>(lParam)[1] = static_cast<int32_t>(wParam) * 5;
                return 1;
            }
            if (message == WM_PIC_CHOOSE && wParam == PIC_CHOOSE_PICTURE_LIST && !m_choice.empty())
            {
                auto* set = reinterpret_cast<PictureChoiceSet*>(lParam);
                for (uint32_t number : m_choice)
                {
                    set->m_Numbers.Add(number);
                    set->m_SecondTexts.Add(("P" + std::to_string(number)).c_str());
                }
                return 1;
            }
            if (message == WM_PIC_CHOOSE && wParam == PICTURE_CHOICE_FIGURE && m_single != 0)
            {
                reinterpret_cast<PictureChoice*>(lParam)->m_PictureNumber = m_single;
                return 1;
            }
            return 0;
        });
        RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
    }

    // The view flag check's rules through the library (Rask or an older one).
    void ExpectViewFlagRules(const char* library);
    static std::vector<std::string> Lines(HWND page)
    {
        std::vector<std::string> lines;
        const int count = static_cast<int>(::SendDlgItemMessageA(page, IDC_PICVIEW_LIST, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i)
        {
            char text[128] = {};
            ::SendDlgItemMessageA(page, IDC_PICVIEW_LIST, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
            lines.push_back(text);
        }
        return lines;
    }
    static int SelectedSlot(HWND page)
    {
        return static_cast<int>(::SendDlgItemMessageA(page, IDC_PICVIEW_LIST, LB_GETCURSEL, 0, 0));
    }
    static void SelectSlot(HWND page, int slot)
    {
        ::SendDlgItemMessageA(page, IDC_PICVIEW_LIST, LB_SETCURSEL, slot, 0);
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_PICVIEW_LIST, LBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_PICVIEW_LIST)));
    }
    int RunView(PictureDisplayRecord& record, const PageAction& action, int button)
    {
        return RunOnPage(record, "CPictureDisplayViewPPage", action, button);
    }

    RecordingWindow m_pictures;
    std::vector<uint32_t> m_choice;
    int32_t m_single = 0;

    static void Toggle(CPropertySheet& sheet)
    {
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(kExtraButton, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), kExtraButton)));
    }
    static std::vector<std::string> PageClasses(CPropertySheet& sheet)
    {
        std::vector<std::string> classes;
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            classes.push_back(sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName);
        return classes;
    }
    static void ChooseMode(HWND page, int radio)
    {
        for (int id : {IDC_PICDISP_MODE_0, IDC_PICDISP_MODE_1, IDC_PICDISP_MODE_2})
            ::CheckDlgButton(page, id, id == radio ? BST_CHECKED : BST_UNCHECKED);
        Click(page, radio);
    }
};

// The interval spin stays within 2..600 and first brings a number outside to its bound.
TEST(PictureDisplayIntervalTest, TheSpinStepsWithinTwoToSixHundred)
{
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
    picture.m_PictureNumbers.Add(7);
    picture.m_ReferenceHandle = 0;
    std::vector<std::string> pages;
    bool mode0 = false, intervalEnabled = true, addressEnabled = false, intervalAfter = false;
    std::string interval, address;
    uint32_t modeAtOnce = 9;
    EXPECT_EQ(RunOnFirstPage(picture,
                             [&](CPropertySheet& sheet, HWND page) {
                                 pages = PageClasses(sheet);
                                 mode0 = Checked(page, IDC_PICDISP_MODE_0);
                                 intervalEnabled = Enabled(page, IDC_PICDISP_INTERVAL);
                                 interval = ControlText(page, IDC_PICDISP_INTERVAL);
                                 DialogDriver::SetControlText(page, IDC_PICDISP_ADDRESS, "D5");
                                 ChooseMode(page, IDC_PICDISP_MODE_2);
                                 modeAtOnce = picture.SwitchingMode();
                                 address = ControlText(page, IDC_PICDISP_ADDRESS);
                                 addressEnabled = Enabled(page, IDC_PICDISP_ADDRESS);
                                 intervalAfter = Enabled(page, IDC_PICDISP_INTERVAL);
                                 DialogDriver::SetControlText(page, IDC_PICDISP_INTERVAL, "600");
                                 ::CheckDlgButton(page, IDC_PICDISP_SWITCH_OPTION, BST_CHECKED);
                             },
                             IDOK),
              IDOK);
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
    back.m_PictureNumbers.Add(7);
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

// An older build has the two address modes only: the switching radio and its interval and option
// are hidden, a record of the switching mode opens in the first mode, and OK leaves the interval and
// option as the record brought them.
TEST_F(PictureDisplayPagesTest, AnOlderBuildHasNoSwitchingModeAndKeepsItsSettings)
{
    UseSeriesLibrary("Lobi\\LobiDlg.dll");
    for (uint32_t stored : {1u, 2u})
    {
        PictureDisplayRecord picture;
        picture.m_PictureNumbers.Add(7);
        picture.SwitchingMode() = stored;
        picture.Interval() = 50;
        picture.PlayOnce() = 1;
        std::vector<bool> shown;
        bool first = false, second = false;
        EXPECT_EQ(RunOnFirstPage(picture,
                                 [&](CPropertySheet&, HWND page) {
                                     for (int id : {IDC_PICDISP_MODE_2, IDC_PICDISP_INTERVAL, IDC_PICDISP_INTERVAL_SPIN,
                                                    IDC_PICDISP_SWITCH_OPTION})
                                         shown.push_back(::IsWindowVisible(::GetDlgItem(page, id)) != FALSE);
                                     first = Checked(page, IDC_PICDISP_MODE_0);
                                     second = Checked(page, IDC_PICDISP_MODE_1);
                                     DialogDriver::SetControlText(page, IDC_PICDISP_ADDRESS, "D5");
                                 },
                                 IDOK),
                  IDOK)
            << stored;
        EXPECT_EQ(shown, (std::vector<bool>{false, false, false, false})) << stored;
        EXPECT_EQ(first, stored == 2) << stored;
        EXPECT_EQ(second, stored == 1) << stored;
        EXPECT_EQ(picture.SwitchingMode(), stored == 1 ? 1u : 0u) << stored;
        EXPECT_EQ(picture.Interval(), 50u) << stored;
        EXPECT_EQ(picture.PlayOnce(), 1u) << stored;
    }
}

// OK in the switching mode refuses an interval outside 2..600 with UI text 40392 and the focus there.
TEST_F(PictureDisplayPagesTest, AnIntervalOutsideItsRangeIsRefused)
{
    for (const char* text : {"601", "1", "", "0"})
    {
        PictureDisplayRecord picture;
        picture.m_PictureNumbers.Add(7);
        picture.SwitchingMode() = 2;
        picture.Interval() = 5;
        HWND focus = nullptr, edit = nullptr;
        EXPECT_EQ(RunOnFirstPage(picture,
                                 [&](CPropertySheet& sheet, HWND page) {
                                     DialogDriver::SetControlText(page, IDC_PICDISP_INTERVAL, text);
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
    grouped.m_PictureNumbers.Add(7);
    grouped.m_CommentFlag = 1;
    std::vector<std::string> pages;
    bool groupShown = false;
    std::string refusal;
    EXPECT_EQ(RunOnFirstPage(grouped,
                             [&](CPropertySheet& sheet, HWND page) {
                                 pages = PageClasses(sheet);
                                 groupShown = Shown(page, IDC_PICDISP_GROUP1);
                                 DialogDriver::SetControlText(page, IDC_PICDISP_ADDRESS, "D1");
                                 Click(page, IDC_PICDISP_GROUP2);
                                 DialogDriver::SetControlText(page, IDC_PICDISP_G2A1, "RANGE");
                                 DialogDriver::SetControlText(page, IDC_PICDISP_G2A2, "D3");
                                 DialogDriver::PressSheetButton(sheet, IDOK);
                                 Pump();
                                 refusal = m_boxes.Last().text;
                                 DialogDriver::SetControlText(page, IDC_PICDISP_G2A1, "D2");
                             },
                             IDOK),
              IDOK);
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(pages.end() - 3, pages.end()),
              (std::vector<std::string>{"CTriggerConditionPPage", "COptionsPPage", "CCommonCommentPPage"}));
    EXPECT_TRUE(groupShown);
    CString expected;
    expected.Format(MessageTextOf(TXT_MSG_MONITOR_ADDRESS_OUT_OF_RANGE).c_str(), 0, 255);
    EXPECT_EQ(refusal, std::string(expected));
    EXPECT_EQ(grouped.FirstPairFlag(), 0u);
    EXPECT_EQ(grouped.SecondPairFlag(), 1u);
    EXPECT_NE(grouped.ExtraAddress(2), 0u);
    EXPECT_NE(grouped.ExtraAddress(3), 0u);
    EXPECT_EQ(grouped.ExtraAddress(0), 0u);

    PictureDisplayRecord reset = grouped;
    reset.m_FirstUserGroup = 3;
    reset.m_SecondUserGroup = 4;
    reset.m_Trigger.m_ConditionKind = 2;
    size_t questions = 0;
    EXPECT_EQ(RunOnFirstPage(reset,
                             [&](CPropertySheet& sheet, HWND page) {
                                 DialogDriver::SetControlText(page, IDC_PICDISP_ADDRESS, "D1");
                                 Toggle(sheet);
                                 const size_t before = m_boxes.Count();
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
    EXPECT_EQ(reset.m_FirstUserGroup, 0u);
    EXPECT_EQ(reset.m_SecondUserGroup, 0u);
    EXPECT_EQ(reset.m_Trigger.m_ConditionKind, 0u);
    EXPECT_EQ(reset.m_CommentFlag, 0u);
}

// The selection rests only right after the last picture before it; the list is stored up to its
// first gap and at most the slot count.
TEST(PictureDisplayViewRulesTest, TheSelectionSnapsAndTheStoredListStopsAtTheFirstGap)
{
    const std::vector<uint32_t> list = {7, 9, 0, 0, 4, 0};
    const struct
    {
        int selected, expected;
    } snaps[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {5, 5}, {4, 2}};
    for (const auto& c : snaps)
        EXPECT_EQ(CPictureDisplayViewPPage::SnappedSlot(list, c.selected), c.expected) << "slot " << c.selected;
    EXPECT_EQ(CPictureDisplayViewPPage::SnappedSlot({0, 0, 0}, 2), 0);
    EXPECT_EQ(CPictureDisplayViewPPage::StoredNumbers(list, 16), (std::vector<uint32_t>{7, 9}));
    EXPECT_EQ(CPictureDisplayViewPPage::StoredNumbers({1, 2, 3}, 2), (std::vector<uint32_t>{1, 2}));
    EXPECT_TRUE(CPictureDisplayViewPPage::StoredNumbers({0, 5}, 16).empty());
}

// Pictures 7 and 9 fill slots 0 and 1 of 16 lines; a click on slot 5 snaps back to slot 2; mode 1 on
// the General page gives 200 lines at the next activation.
TEST_F(PictureDisplayPagesTest, TheViewPageListsTheSlotsOfTheMode)
{
    PictureDisplayRecord picture;
    picture.m_PictureNumbers.Add(7);
    picture.m_PictureNumbers.Add(9);
    std::vector<std::string> lines;
    int snapped = -1;
    size_t large = 0;
    RunView(picture,
            [&](CPropertySheet& sheet, HWND page) {
                lines = Lines(page);
                SelectSlot(page, 5);
                snapped = SelectedSlot(page);
                ASSERT_TRUE(DialogDriver::ShowPage(sheet, 0));
                Click(sheet.GetActivePage()->GetSafeHwnd(), IDC_PICDISP_MODE_1);
                ASSERT_TRUE(ShowPageOfClass(sheet, "CPictureDisplayViewPPage"));
                large = Lines(sheet.GetActivePage()->GetSafeHwnd()).size();
            },
            IDCANCEL);
    ASSERT_EQ(lines.size(), 16u);
    const std::string prefix = UiTextOf(TXT_UI_PICVIEW_LINE_PREFIX);
    EXPECT_EQ(lines[0], prefix + "0-P7");
    EXPECT_EQ(lines[1], prefix + "1-P9");
    EXPECT_EQ(lines[15], prefix + "15-" + UiTextOf(TXT_UI_PICVIEW_EMPTY_SLOT));
    EXPECT_EQ(snapped, 2);
    EXPECT_EQ(large, 200u);
}

// Choosing three pictures on slot 1 overwrites slots 1 to 3 and selects slot 4; on slot 0 the part
// takes the first picture's size; pictures past the last slot overwrite it in turn.
TEST_F(PictureDisplayPagesTest, ChoosingPicturesFillsConsecutiveSlots)
{
    PictureDisplayRecord picture;
    for (uint32_t number : {7u, 9u, 11u})
        picture.m_PictureNumbers.Add(number);
    m_choice = {20, 21, 22};
    int selectedAfter = -1;
    std::string width, height;
    EXPECT_EQ(RunView(picture,
                      [&](CPropertySheet&, HWND page) {
                          SelectSlot(page, 1);
                          Click(page, IDC_PICVIEW_CHOOSE);
                          selectedAfter = SelectedSlot(page);
                          width = ControlText(page, IDC_PICVIEW_WIDTH);
                      },
                      IDOK),
              IDOK);
    EXPECT_EQ(selectedAfter, 4);
    EXPECT_EQ(width, "50") << "only a choice on slot 0 takes the picture's size";
    ASSERT_EQ(picture.m_PictureNumbers.GetSize(), 4);
    EXPECT_EQ(picture.m_PictureNumbers[0], 7u);
    EXPECT_EQ(picture.m_PictureNumbers[1], 20u);
    EXPECT_EQ(picture.m_PictureNumbers[3], 22u);

    PictureDisplayRecord first;
    m_choice = {3};
    RunView(first,
            [&](CPropertySheet&, HWND page) {
                Click(page, IDC_PICVIEW_CHOOSE);
                width = ControlText(page, IDC_PICVIEW_WIDTH);
                height = ControlText(page, IDC_PICVIEW_HEIGHT);
            },
            IDOK);
    EXPECT_EQ(width, "30");
    EXPECT_EQ(height, "15");
    EXPECT_EQ(first.m_EndPoint.x - first.m_StartPoint.x + 1, 30);

    PictureDisplayRecord full;
    for (uint32_t number = 1; number <= 15; ++number)
        full.m_PictureNumbers.Add(number);
    m_choice = {40, 41, 42};
    RunView(full,
            [&](CPropertySheet&, HWND page) {
                SelectSlot(page, 14);
                Click(page, IDC_PICVIEW_CHOOSE);
                selectedAfter = SelectedSlot(page);
            },
            IDOK);
    EXPECT_EQ(selectedAfter, 15);
    ASSERT_EQ(full.m_PictureNumbers.GetSize(), 16);
    EXPECT_EQ(full.m_PictureNumbers[14], 40u);
    EXPECT_EQ(full.m_PictureNumbers[15], 42u) << "the last slot keeps the last picture";
}

// Delete moves the rest up; Insert puts the chosen picture before the selection; Down and Up
// exchange neighbours.
TEST_F(PictureDisplayPagesTest, DeleteInsertAndMoveKeepTheListWithoutGaps)
{
    PictureDisplayRecord picture;
    picture.m_PictureNumbers.Add(7);
    picture.m_PictureNumbers.Add(9);
    m_single = 5;
    bool upOnFirst = true, downOnFirst = false;
    RunView(picture,
            [&](CPropertySheet&, HWND page) {
                upOnFirst = Enabled(page, IDC_PICVIEW_UP);
                downOnFirst = Enabled(page, IDC_PICVIEW_DOWN);
                Click(page, IDC_PICVIEW_DELETE); // 9
                Click(page, IDC_PICVIEW_INSERT); // 5, 9
                Click(page, IDC_PICVIEW_DOWN);   // 9, 5
            },
            IDOK);
    EXPECT_FALSE(upOnFirst);
    EXPECT_TRUE(downOnFirst);
    ASSERT_EQ(picture.m_PictureNumbers.GetSize(), 2);
    EXPECT_EQ(picture.m_PictureNumbers[0], 9u);
    EXPECT_EQ(picture.m_PictureNumbers[1], 5u);
}

// OK with an empty slot 0 shows 171 and stays on the View page; a size outside its range shows the
// value's name, a line break and the range; an empty one counts as -1.
TEST_F(PictureDisplayPagesTest, TheViewPageRefusesAnEmptyListAndASizeOutOfRange)
{
    PictureDisplayRecord empty;
    std::string active;
    EXPECT_EQ(RunView(empty,
                      [&](CPropertySheet& sheet, HWND) {
                          GiveFirstPageAnAddress(sheet);
                          DialogDriver::PressSheetButton(sheet, IDOK);
                          Pump();
                          active = sheet.GetActivePage()->GetRuntimeClass()->m_lpszClassName;
                      },
                      IDCANCEL),
              IDCANCEL);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_PICVIEW_FIRST_SLOT_EMPTY));
    EXPECT_EQ(active, "CPictureDisplayViewPPage");

    const struct
    {
        int edit;
        const char* text;
        UINT name;
        int low, high;
    } cases[] = {{IDC_PICVIEW_WIDTH, "1", TXT_UI_VIEW_WIDTH, 2, 320},
                 {IDC_PICVIEW_HEIGHT, "", TXT_UI_VIEW_HEIGHT, 2, 240},
                 {IDC_PICVIEW_X, "320", TXT_UI_VIEW_X_POSITION, 0, 319}};
    for (const auto& c : cases)
    {
        PictureDisplayRecord picture;
        picture.m_PictureNumbers.Add(7);
        EXPECT_EQ(RunView(picture, [&](CPropertySheet&, HWND page) { DialogDriver::SetControlText(page, c.edit, c.text); }, IDOK),
                  IDCANCEL)
            << c.text;
        CString range;
        range.Format(MessageTextOf(TXT_MSG_VALUE_RANGE_FORMAT).c_str(), c.low, c.high);
        EXPECT_EQ(m_boxes.Last().text, UiTextOf(c.name) + "\n" + std::string(range)) << c.text;
    }
}

// In each build the picture must stay on the 320 x 240 screen: a width past the right edge from its
// left (or a height past the bottom from its top) is refused on the size with the room that is left;
// a picture that just fits is taken.
TEST_F(PictureDisplayPagesTest, EachBuildKeepsThePictureOnTheScreen)
{
    const struct
    {
        const char *x, *y, *width, *height;
        int refused; // 0: taken
        UINT name;
        int high;
    } cases[] = {{"300", "0", "30", "20", IDC_PICVIEW_WIDTH, TXT_UI_VIEW_WIDTH, 20},
                 {"0", "230", "20", "20", IDC_PICVIEW_HEIGHT, TXT_UI_VIEW_HEIGHT, 10},
                 {"290", "220", "30", "20", 0, 0, 0}};
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        for (const auto& c : cases)
        {
            PictureDisplayRecord picture;
            picture.m_PictureNumbers.Add(7);
            const size_t boxes = m_boxes.Count();
            int focused = 0;
            const int result = RunView(picture,
                                       [&](CPropertySheet& sheet, HWND page) {
                                           DialogDriver::SetControlText(page, IDC_PICVIEW_X, c.x);
                                           DialogDriver::SetControlText(page, IDC_PICVIEW_Y, c.y);
                                           DialogDriver::SetControlText(page, IDC_PICVIEW_WIDTH, c.width);
                                           DialogDriver::SetControlText(page, IDC_PICVIEW_HEIGHT, c.height);
                                           if (c.refused == 0)
                                               return;
                                           GiveFirstPageAnAddress(sheet);
                                           DialogDriver::PressSheetButton(sheet, IDOK);
                                           Pump();
                                           focused = ::GetDlgCtrlID(::GetFocus());
                                       },
                                       IDOK);
            const std::string at = std::string(library) + " " + c.x + "," + c.y + " " + c.width + "x" + c.height;
            if (c.refused == 0)
            {
                EXPECT_EQ(result, IDOK) << at;
                EXPECT_EQ(picture.PartRect().left, 290) << at;
                EXPECT_EQ(picture.PartRect().right, 319) << at;
                EXPECT_EQ(picture.PartRect().bottom, 239) << at;
                continue;
            }
            EXPECT_EQ(result, IDCANCEL) << at;
            ASSERT_GT(m_boxes.Count(), boxes) << at;
            CString range;
            range.Format(MessageTextOf(TXT_MSG_VALUE_RANGE_FORMAT).c_str(), 2, c.high);
            EXPECT_EQ(m_boxes.Boxes()[boxes].text, UiTextOf(c.name) + "\n" + std::string(range)) << at;
            EXPECT_EQ(focused, c.refused) << at;
        }
    }
}

// The View page's Apply refuses an interval the switching cannot run and tells the sheet it did not
// apply; in the switching mode a good Apply first previews the animation on a copy with the list.
TEST_F(PictureDisplayPagesTest, TheViewPagesApplyChecksTheIntervalAndPreviewsTheAnimation)
{
    RecordingWindow loader;
    RegisterSlot(SLOT_DIALOG_LOADER, loader.Handle());
    PictureDisplayRecord picture;
    picture.m_PictureNumbers.Add(7);
    picture.SwitchingMode() = 2;
    picture.Interval() = 10;
    int refusedResult = -1;
    size_t appliedAfterRefusal = 9;
    RunView(picture,
            [&](CPropertySheet& sheet, HWND) {
                ASSERT_TRUE(DialogDriver::ShowPage(sheet, 0));
                DialogDriver::SetControlText(sheet.GetActivePage()->GetSafeHwnd(), IDC_PICDISP_INTERVAL, "700");
                ASSERT_TRUE(ShowPageOfClass(sheet, "CPictureDisplayViewPPage"));
                ApplyNow(sheet);
                refusedResult = static_cast<CPartsObjectPSheet&>(sheet).m_ApplyResult;
                appliedAfterRefusal = m_screenObjects.WParamsOf(WM_SE_APPLY_DIALOG_CHANGES).size();
                ASSERT_TRUE(DialogDriver::ShowPage(sheet, 0));
                DialogDriver::SetControlText(sheet.GetActivePage()->GetSafeHwnd(), IDC_PICDISP_INTERVAL, "20");
                ASSERT_TRUE(ShowPageOfClass(sheet, "CPictureDisplayViewPPage"));
                ApplyNow(sheet);
            },
            IDCANCEL);
    EXPECT_EQ(refusedResult, 0);
    EXPECT_EQ(appliedAfterRefusal, 0u);
    EXPECT_EQ(loader.WParamsOf(WM_DLGLOADER_RUN_DIALOG), std::vector<WPARAM>{DLG_PICTURE_ANIMATION});
    EXPECT_EQ(m_screenObjects.WParamsOf(WM_SE_APPLY_DIALOG_CHANGES).size(), 1u);
}

// An older build has no switching interval: a part whose interval was never set (0, which the Seva
// build's Apply refuses) previews at once from the View page without a message, and keeps its 0.
TEST_F(PictureDisplayPagesTest, AnOlderBuildsViewPagePreviewsWithoutAnInterval)
{
    UseSeriesLibrary("Lobi\\LobiDlg.dll");
    PictureDisplayRecord picture;
    picture.m_PictureNumbers.Add(7);
    picture.SwitchingMode() = 1;
    int applyResult = -1;
    const size_t boxes = m_boxes.Count();
    EXPECT_EQ(RunView(picture,
                      [&](CPropertySheet& sheet, HWND) {
                          GiveFirstPageAnAddress(sheet);
                          ApplyNow(sheet);
                          applyResult = static_cast<CPartsObjectPSheet&>(sheet).m_ApplyResult;
                      },
                      IDOK),
              IDOK);
    EXPECT_EQ(applyResult, 1);
    EXPECT_EQ(m_screenObjects.WParamsOf(WM_SE_APPLY_DIALOG_CHANGES).size(), 1u);
    EXPECT_EQ(m_boxes.Count(), boxes);
    EXPECT_EQ(picture.Interval(), 0u);
}

// A damaged record with more pictures than slots, or a mode outside 0..2, opens with the slots of
// its mode and stores no more than them.
TEST_F(PictureDisplayPagesTest, ADamagedRecordOpensWithinItsSlots)
{
    PictureDisplayRecord picture;
    picture.SwitchingMode() = 1;
    for (uint32_t number = 1; number <= 250; ++number)
        picture.m_PictureNumbers.Add(number);
    size_t lines = 0;
    EXPECT_EQ(RunView(picture, [&](CPropertySheet&, HWND page) { lines = Lines(page).size(); }, IDOK), IDOK);
    EXPECT_EQ(lines, 200u);
    EXPECT_EQ(picture.m_PictureNumbers.GetSize(), 200);

    PictureDisplayRecord unknownMode;
    unknownMode.SwitchingMode() = 7;
    unknownMode.m_PictureNumbers.Add(3);
    bool mode0 = false;
    EXPECT_EQ(RunOnFirstPage(unknownMode, [&](CPropertySheet&, HWND page) {
                                 mode0 = Checked(page, IDC_PICDISP_MODE_0);
                                 DialogDriver::SetControlText(page, IDC_PICDISP_ADDRESS, "D1");
                             },
                             IDOK),
              IDOK);
    EXPECT_TRUE(mode0);
    EXPECT_EQ(unknownMode.SwitchingMode(), 0u);
}

// The view flag check of the Rask View page: hidden in the simple view, where the page leaves the
// stored flag alone; in the detail view checked by the record's flag, and off and disabled while the
// second address group is on. A click writes the flag, the details toggle shows or hides the check.
// The Seva page has no such check, and the older series' pages, whose screen files keep no such flag,
// never show theirs and leave the record's flag as it came.
TEST_F(PictureDisplayPagesTest, TheRaskViewPageAloneEditsTheViewFlagInTheDetailView)
{
    ExpectViewFlagRules("Rask\\RaskDlg.dll");
    PictureDisplayRecord picture;
    picture.m_PictureNumbers.Add(7);
    UseSeriesLibrary("Seva\\SevaDlg.dll");
    bool sevaHasCheck = true;
    RunView(picture, [&](CPropertySheet&, HWND page) { sevaHasCheck = ::GetDlgItem(page, IDC_PICVIEW_VIEW_FLAG) != nullptr; },
            IDCANCEL);
    EXPECT_FALSE(sevaHasCheck);

    UseSeriesLibrary("Lobi\\LobiDlg.dll");
    for (uint32_t detail : {0u, 1u})
    {
        PictureDisplayRecord older;
        older.m_PictureNumbers.Add(7);
        older.m_CommentFlag = detail;
        older.m_FrameOption = 0;
        std::vector<bool> shown;
        RunView(older,
                [&](CPropertySheet& sheet, HWND page) {
                    HWND check = ::GetDlgItem(page, IDC_PICVIEW_VIEW_FLAG);
                    shown.push_back(::IsWindowVisible(check) != FALSE);
                    Toggle(sheet);
                    shown.push_back(::IsWindowVisible(check) != FALSE);
                },
                IDOK);
        EXPECT_EQ(shown, (std::vector<bool>{false, false})) << "Lobi, detail " << detail;
        EXPECT_EQ(older.m_FrameOption, 0u) << "Lobi, detail " << detail;
    }
}

void PictureDisplayPagesTest::ExpectViewFlagRules(const char* library)
{
    const struct
    {
        uint32_t detail, secondGroup;
        const char* opened;  // shown, enabled, checked ("sec"; "-" for each that is not)
        const char* clicked; // after a click on the check, "" where it takes no click
        uint32_t stored;     // the view flag after OK (stored 1)
    } cases[] = {{0, 0, "---", "", 1}, {1, 0, "sec", "se-", 0}, {1, 1, "s--", "", 1}};
    auto stateOf = [](HWND page) {
        HWND check = ::GetDlgItem(page, IDC_PICVIEW_VIEW_FLAG);
        return std::string(::IsWindowVisible(check) ? "s" : "-") + (::IsWindowEnabled(check) ? "e" : "-") +
               (::IsDlgButtonChecked(page, IDC_PICVIEW_VIEW_FLAG) == BST_CHECKED ? "c" : "-");
    };
    UseSeriesLibrary(library);
    for (const auto& c : cases)
    {
        PictureDisplayRecord picture;
        picture.m_PictureNumbers.Add(7);
        picture.m_CommentFlag = c.detail;
        picture.SecondPairFlag() = c.secondGroup;
        picture.m_FrameOption = 1;
        std::string opened, clicked;
        RunView(picture,
                [&](CPropertySheet&, HWND page) {
                    opened = stateOf(page);
                    if (*c.clicked == 0)
                        return;
                    Click(page, IDC_PICVIEW_VIEW_FLAG);
                    clicked = stateOf(page);
                },
                IDOK);
        const std::string at = std::string(library) + " detail " + std::to_string(c.detail) + " group " + std::to_string(c.secondGroup);
        EXPECT_EQ(opened, c.opened) << at;
        EXPECT_EQ(clicked, c.clicked) << at;
        EXPECT_EQ(picture.m_FrameOption, c.stored) << at;
    }

    PictureDisplayRecord picture;
    picture.m_PictureNumbers.Add(7);
    picture.m_FrameOption = 0;
    std::vector<std::string> toggled;
    RunView(picture,
            [&](CPropertySheet& sheet, HWND page) {
                for (int i = 0; i < 2; ++i)
                {
                    Toggle(sheet);
                    toggled.push_back(stateOf(page));
                }
            },
            IDCANCEL);
    EXPECT_EQ(toggled, (std::vector<std::string>{"se-", "---"})) << library;
}
} // namespace PictureDisplayPagesTests
