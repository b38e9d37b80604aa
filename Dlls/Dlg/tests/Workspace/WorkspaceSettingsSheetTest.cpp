// The workspace settings sheet (code 103) and the zoom dialog (code 102) through the library's
// dispatcher: the page the sheet opens on, the Object page's two lists and their buttons, what OK and
// Cancel leave in the record, the zoom's range and its float form.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "CPropertySheet.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/ResourceLibrary/SevaSettingsDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Project/ProjectFlagsSetting.h"
#include "SmallDialogsFixture.h"

namespace
{
using WorkspaceSettingsSheetTest = SmallDialogsFixture;

HWND Page(CPropertySheet& sheet)
{
    return PropSheet_GetCurrentPageHwnd(sheet.GetSafeHwnd());
}

void ClickNow(HWND page, int button)
{
    ::SendMessageA(::GetDlgItem(page, button), BM_CLICK, 0, 0);
}

// Selects the entries as the user does: the list tells its page of the change.
void SelectOnly(HWND page, int list, std::vector<int> indexes)
{
    ::SendDlgItemMessageA(page, list, LB_SETSEL, FALSE, -1);
    for (int index : indexes)
        ::SendDlgItemMessageA(page, list, LB_SETSEL, TRUE, index);
    if (!indexes.empty())
        ::SendDlgItemMessageA(page, list, LB_SETCARETINDEX, static_cast<WPARAM>(indexes.front()), FALSE);
    ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(list, LBN_SELCHANGE), reinterpret_cast<LPARAM>(::GetDlgItem(page, list)));
}

std::vector<int> Kinds(HWND page, int list)
{
    std::vector<int> kinds;
    for (LRESULT i = 0; i < ::SendDlgItemMessageA(page, list, LB_GETCOUNT, 0, 0); ++i)
        kinds.push_back(static_cast<int>(::SendDlgItemMessageA(page, list, LB_GETITEMDATA, static_cast<WPARAM>(i), 0)));
    return kinds;
}

std::string ItemText(HWND page, int list, int index)
{
    char text[128] = {};
    ::SendDlgItemMessageA(page, list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return text;
}

std::vector<DWORD> Order(const OrderedIndexSetting& record)
{
    std::vector<DWORD> order;
    for (int i = 0; i < record.m_Order.GetSize(); ++i)
        order.push_back(record.m_Order.GetAt(i));
    return order;
}
} // namespace

// A new record's list shows every kind: nothing is left to add. Kind 5, the last, reaches the top by
// ten presses of Up, which is off at the top as Down is at the bottom; OK stores the new order with
// the zoom index and the picture names; Cancel leaves the record as it was.
TEST_F(WorkspaceSettingsSheetTest, TheObjectPageOrdersTheKindsAndOkStoresEveryPage)
{
    for (int button : {IDOK, IDCANCEL})
    {
        OrderedIndexSetting record;
        record.m_ThumbNailZoomFactor = 3;
        std::string title, firstText, zoomShown;
        std::vector<int> hidden;
        bool addEnabled = true, upAtTop = true, downAtTop = false, downAtBottom = true, upAtBottom = false;
        int presses = 0;
        m_driver.QueueSheet([&](CPropertySheet& sheet) {
            title = DialogDriver::WindowText(sheet.GetSafeHwnd());
            HWND page = Page(sheet);
            EXPECT_EQ(sheet.GetActiveIndex(), 1) << "the sheet opens on the Object page";
            hidden = Kinds(page, IDC_WORKSPACE_HIDDEN);
            addEnabled = IsEnabled(page, IDC_WORKSPACE_SHOW);
            firstText = ItemText(page, IDC_WORKSPACE_SHOWN, 0);
            SelectOnly(page, IDC_WORKSPACE_SHOWN, {10});
            downAtBottom = IsEnabled(page, IDC_WORKSPACE_DOWN);
            upAtBottom = IsEnabled(page, IDC_WORKSPACE_UP);
            while (IsEnabled(page, IDC_WORKSPACE_UP) && presses < 20)
            {
                ClickNow(page, IDC_WORKSPACE_UP);
                ++presses;
            }
            upAtTop = IsEnabled(page, IDC_WORKSPACE_UP);
            downAtTop = IsEnabled(page, IDC_WORKSPACE_DOWN);
            DialogDriver::ShowPage(sheet, 0);
            page = Page(sheet);
            zoomShown = Text(page, IDC_WORKSPACE_ZOOM);
            DialogDriver::ChooseListItem(page, IDC_WORKSPACE_ZOOM, "250");
            DialogDriver::ShowPage(sheet, 2);
            ClickNow(Page(sheet), IDC_WORKSPACE_IMAGE_NAMES);
            DialogDriver::PressSheetButton(sheet, button);
        });
        EXPECT_EQ(Run(DLG_WORKSPACE_SETTINGS_PSHEET, &record), button);
        EXPECT_EQ(title, Ui(TXT_UI_WORKSPACE_SETTINGS_TITLE));
        EXPECT_TRUE(hidden.empty());
        EXPECT_FALSE(addEnabled);
        EXPECT_EQ(firstText, Ui(TXT_UI_OBJLIST_NAME));
        EXPECT_TRUE(upAtBottom);
        EXPECT_FALSE(downAtBottom);
        EXPECT_EQ(presses, 10);
        EXPECT_FALSE(upAtTop);
        EXPECT_TRUE(downAtTop);
        EXPECT_EQ(zoomShown, "175");
        if (button == IDOK)
        {
            EXPECT_EQ(Order(record), (std::vector<DWORD>{5, 0, 1, 2, 3, 4, 7, 8, 9, 10, 6}));
            EXPECT_EQ(record.m_ThumbNailZoomFactor, 5u);
            EXPECT_EQ(record.m_ShowImageName, 1u);
        }
        else
        {
            EXPECT_EQ(Order(record), (std::vector<DWORD>{0, 1, 2, 3, 4, 7, 8, 9, 10, 6, 5}));
            EXPECT_EQ(record.m_ThumbNailZoomFactor, 3u);
            EXPECT_EQ(record.m_ShowImageName, 0u);
        }
    }
}

// Kinds move between the lists by their selection: a record's short or repeated list shows each kind
// once and offers the rest in ascending order; removing every kind stores an empty list, and kinds
// added back go to the end in the order of the right list.
TEST_F(WorkspaceSettingsSheetTest, KindsMoveBetweenTheListsAndAnEmptyListIsStored)
{
    OrderedIndexSetting record;
    record.m_Order.RemoveAll();
    for (DWORD kind : {7u, 2u, 7u})
        record.m_Order.Add(kind);
    std::vector<int> shownAtStart, hiddenAtStart, shownAfterAdd, hiddenAfterRemove;
    bool removeWithoutSelection = true;
    m_driver.QueueSheet([&](CPropertySheet& sheet) {
        HWND page = Page(sheet);
        shownAtStart = Kinds(page, IDC_WORKSPACE_SHOWN);
        hiddenAtStart = Kinds(page, IDC_WORKSPACE_HIDDEN);
        removeWithoutSelection = IsEnabled(page, IDC_WORKSPACE_HIDE);
        SelectOnly(page, IDC_WORKSPACE_HIDDEN, {4, 0});
        ClickNow(page, IDC_WORKSPACE_SHOW);
        shownAfterAdd = Kinds(page, IDC_WORKSPACE_SHOWN);
        SelectOnly(page, IDC_WORKSPACE_SHOWN, {0, 1, 2, 3});
        ClickNow(page, IDC_WORKSPACE_HIDE);
        hiddenAfterRemove = Kinds(page, IDC_WORKSPACE_HIDDEN);
        DialogDriver::PressSheetButton(sheet, IDOK);
    });
    EXPECT_EQ(Run(DLG_WORKSPACE_SETTINGS_PSHEET, &record), IDOK);
    EXPECT_EQ(shownAtStart, (std::vector<int>{7, 2}));
    EXPECT_EQ(hiddenAtStart, (std::vector<int>{0, 1, 3, 4, 5, 6, 8, 9, 10}));
    EXPECT_FALSE(removeWithoutSelection);
    EXPECT_EQ(shownAfterAdd, (std::vector<int>{7, 2, 0, 5}));
    EXPECT_EQ(hiddenAfterRemove, (std::vector<int>{1, 3, 4, 6, 8, 9, 10, 7, 2, 0, 5}));
    EXPECT_TRUE(record.m_Order.GetSize() == 0);
}

// The older builds offer neither visible-trigger item (5, 6): one the record lists is shown and kept
// by OK, but once hidden it is gone; the Seva build offers both.
TEST_F(WorkspaceSettingsSheetTest, EachBuildOffersTheItemsItHas)
{
    const struct
    {
        const char* library;
        std::vector<int> hiddenAtStart, hiddenAfterRemove;
    } builds[] = {{"Seva\\SevaDlg.dll", {0, 1, 3, 4, 6, 7, 8, 9, 10}, {0, 1, 3, 4, 6, 7, 8, 9, 10, 5}},
                  {"Lobi\\LobiDlg.dll", {0, 1, 3, 4, 7, 8, 9, 10}, {0, 1, 3, 4, 7, 8, 9, 10}}};
    for (const auto& build : builds)
    {
        m_series = build.library;
        for (bool hide : {false, true})
        {
            OrderedIndexSetting record;
            record.m_Order.RemoveAll();
            for (DWORD kind : {5u, 2u})
                record.m_Order.Add(kind);
            std::vector<int> shown, hiddenAtStart, hiddenAfterRemove;
            m_driver.QueueSheet([&](CPropertySheet& sheet) {
                HWND page = Page(sheet);
                shown = Kinds(page, IDC_WORKSPACE_SHOWN);
                hiddenAtStart = Kinds(page, IDC_WORKSPACE_HIDDEN);
                if (hide)
                {
                    SelectOnly(page, IDC_WORKSPACE_SHOWN, {0});
                    ClickNow(page, IDC_WORKSPACE_HIDE);
                }
                hiddenAfterRemove = Kinds(page, IDC_WORKSPACE_HIDDEN);
                DialogDriver::PressSheetButton(sheet, IDOK);
            });
            EXPECT_EQ(Run(DLG_WORKSPACE_SETTINGS_PSHEET, &record), IDOK) << build.library;
            EXPECT_EQ(shown, (std::vector<int>{5, 2})) << build.library;
            EXPECT_EQ(hiddenAtStart, build.hiddenAtStart) << build.library;
            EXPECT_EQ(hiddenAfterRemove, hide ? build.hiddenAfterRemove : build.hiddenAtStart) << build.library;
            const std::vector<DWORD> stored = hide ? std::vector<DWORD>{2} : std::vector<DWORD>{5, 2};
            EXPECT_EQ(Order(record), stored) << build.library;
        }
    }
}

// In each build the factor shows as a whole percentage; 50 and 400 are taken as factors, 49, 401, an empty text and
// a sign are refused with message 416, the focus in the edit, the factor kept.
TEST_F(WorkspaceSettingsSheetTest, TheZoomDialogTakesFiftyToFourHundredPercent)
{
    const struct
    {
        const char* typed;
        bool taken;
        float stored;
    } cases[] = {{"50", true, 0.5f}, {"400", true, 4.0f}, {"150", true, 1.5f}, {"49", false, 1.5f},
                 {"401", false, 1.5f}, {"", false, 1.5f}, {"-60", false, 1.5f}};
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        for (const auto& c : cases)
        {
            m_series = library;
            float factor = 1.5f;
            std::string shown;
            int focus = 0;
            m_driver.Queue([&](CDialog& dialog) {
                HWND window = dialog.GetSafeHwnd();
                shown = Text(window, IDC_ZOOM_PERCENT);
                DialogDriver::SetControlText(window, IDC_ZOOM_PERCENT, c.typed);
                ::SendMessageA(window, WM_COMMAND, IDOK, 0);
                focus = ::GetDlgCtrlID(::GetFocus());
            });
            const size_t boxes = m_boxes.Count();
            const int result = Run(DLG_ZOOM_PERCENT, &factor);
            EXPECT_EQ(shown, "150") << c.typed;
            EXPECT_EQ(factor, c.stored) << c.typed;
            EXPECT_EQ(result, c.taken ? IDOK : IDCANCEL) << c.typed;
            if (c.taken)
            {
                EXPECT_EQ(m_boxes.Count(), boxes) << c.typed;
                continue;
            }
            ASSERT_EQ(m_boxes.Count(), boxes + 1) << c.typed;
            EXPECT_EQ(m_boxes.Last().text, Msg(TXT_MSG_ZOOM_PERCENT_RANGE)) << c.typed;
            EXPECT_EQ(focus, IDC_ZOOM_PERCENT) << c.typed;
        }
    }
    EXPECT_EQ(Run(DLG_ZOOM_PERCENT, nullptr), IDCANCEL) << "no factor, no dialog";
}
