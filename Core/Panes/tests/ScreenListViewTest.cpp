// The screen list pane through its own messages and the list control's notices: the refresh from the
// project manager's list (labels, kinds, thumbnails, popup fonts, vanished screens, sorting), the
// thumbnail sizes, the tool tip, clicks and double clicks, the context menu's trimming, the commands'
// requests, and renaming by label with its refusals.
#include <algorithm>
#include "tests/ScreenListFixture.h"

#include "Frame/OwnerDrawnMenus.h"
#include "OlderCoreSeries.h"

#include "CCmdUI.h"
#include "MessageParam.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/UserManager/UserManagerMessages.h"

namespace
{
const std::vector<ListedScreen> kSample = {
    {40, 1, 3, "Alarm", RGB(0, 0, 200)},
    {30, 0, 2, "Line", RGB(0, 200, 0)},
    {31, 0, 1, "Start", RGB(200, 0, 0)},
    {32, 0, 7, "Copy Of 1 Start", RGB(200, 200, 0), 1},
};

// The enabled state an update handler gives a command.
class StateProbe : public CCmdUI
{
public:
    void Enable(BOOL bOn) override
    {
        enabled = bOn;
        asked = true;
    }
    BOOL enabled = FALSE;
    bool asked = false;
};

bool IsEnabled(CScreenListView& view, UINT id)
{
    StateProbe probe;
    probe.m_nID = id;
    probe.DoUpdate(&view, FALSE);
    return probe.asked && probe.enabled;
}
} // namespace

class ScreenListViewTest : public ScreenListFixture
{
};

TEST_F(ScreenListViewTest, RefreshListsBaseScreensThenPopupsByNumberWithTheirLabelsAndThumbnails)
{
    m_screens.screens = kSample;
    CScreenListView& view = MakePane();
    Refresh();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"1 Start", "2 Line", "Copy Of 1 Start", "3 Alarm"}));
    EXPECT_EQ(RecordOf(0).m_Kind, CScreenListView::kBaseScreenItem);
    EXPECT_EQ(RecordOf(3).m_Kind, CScreenListView::kPopupScreenItem);
    EXPECT_EQ(RecordOf(3).m_Width, 641);
    EXPECT_EQ(RecordOf(3).m_Height, 480);
    EXPECT_EQ(view.GetThumbnails().GetImageCount(), 4);
    EXPECT_EQ(view.GetIndexedScreenCount(), 4);
    EXPECT_TRUE(view.HasPopupFont(40));
    EXPECT_FALSE(view.HasPopupFont(30));
    for (const ListedScreen& screen : kSample)
        EXPECT_EQ(ImageColourOf(ItemOfKey(screen.key)), screen.colour) << screen.name;
}

TEST_F(ScreenListViewTest, ARefreshAfterSortingAndRemovalKeepsEachScreensOwnThumbnail)
{
    m_screens.screens = kSample;
    MakePane();
    Refresh();
    m_screens.screens.erase(m_screens.screens.begin() + 1); // "2 Line" goes
    m_screens.screens[0].colour = RGB(0, 200, 200);         // the popup's picture changed
    Refresh();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"1 Start", "Copy Of 1 Start", "3 Alarm"}));
    EXPECT_EQ(m_view->GetThumbnails().GetImageCount(), 3);
    EXPECT_EQ(ItemOfKey(30), -1);
    for (const ListedScreen& screen : m_screens.screens)
        EXPECT_EQ(ImageColourOf(ItemOfKey(screen.key)), screen.colour) << screen.name;
}

TEST_F(ScreenListViewTest, AnEmptyProjectEmptiesThePaneAndAScreenWithoutThumbnailGetsNoItem)
{
    m_screens.screens = kSample;
    m_screens.screens[1].withThumbnail = false;
    MakePane();
    Refresh();
    EXPECT_EQ(ItemOfKey(30), -1);
    EXPECT_EQ(Labels().size(), 3u);
    m_screens.screens.clear();
    Refresh();
    EXPECT_TRUE(Labels().empty());
    EXPECT_EQ(m_view->GetIndexedScreenCount(), 0);
    EXPECT_EQ(m_view->GetThumbnails().GetImageCount(), 0);
}

// A project of many screens costs only the thumbnails the pane shows: the items out of sight ask for
// theirs when they are scrolled into view, and each is asked once a refresh.
TEST_F(ScreenListViewTest, OnlyTheItemsInSightAskForTheirThumbnails)
{
    constexpr int kScreens = 300;
    for (int i = 0; i < kScreens; ++i)
        m_screens.screens.push_back({static_cast<uint32_t>(100 + i), 0, i + 1, "S" + std::to_string(i + 1),
                                     RGB(i % 250, 10, 20)});
    MakePane();
    Refresh();
    ASSERT_EQ(Labels().size(), static_cast<size_t>(kScreens));
    const std::vector<WPARAM> first = m_screens.Window().WParamsOf(WM_PM_GET_SCREEN_THUMBNAIL);
    EXPECT_GT(first.size(), 0u);
    EXPECT_LT(first.size(), 100u) << "only the items in sight";
    EXPECT_EQ(std::count(first.begin(), first.end(), WPARAM{100}), 1);
    EXPECT_EQ(std::count(first.begin(), first.end(), WPARAM{100 + kScreens - 1}), 0);

    const int last = ItemOfKey(100 + kScreens - 1);
    m_view->GetListCtrl().EnsureVisible(last, FALSE);
    m_view->UpdateWindow();
    Pump();
    const std::vector<WPARAM> scrolled = m_screens.Window().WParamsOf(WM_PM_GET_SCREEN_THUMBNAIL);
    EXPECT_EQ(std::count(scrolled.begin(), scrolled.end(), WPARAM{100 + kScreens - 1}), 1);
    EXPECT_EQ(std::count(scrolled.begin(), scrolled.end(), WPARAM{100}), 1) << "drawn again, not asked again";
    EXPECT_EQ(ImageColourOf(last), m_screens.screens.back().colour);
}

TEST_F(ScreenListViewTest, ARefreshOfTheFramesItselfWaitsForTheThumbnailSetting)
{
    m_screens.screens = kSample;
    thumbnailSetting = 0;
    MakePane();
    Refresh(0);
    EXPECT_TRUE(Labels().empty());
    EXPECT_EQ(m_screens.Window().Count(WM_PM_LIST_ALL_SCREENS), 0);
    Refresh(1);
    EXPECT_EQ(Labels().size(), 4u);
}

TEST_F(ScreenListViewTest, ThumbnailSizeFollowsTheZoomFactorAndThePanelOrientation)
{
    const struct
    {
        int32_t zoom;
        int32_t orientation;
        LONG width;
        LONG height;
    } cases[] = {{0, 0, 96, 72},    {1, 0, 120, 90},  {1, 1, 90, 120},  {4, 2, 192, 144}, {5, 3, 180, 240},
                 {8, 0, 384, 288},  {9, 0, 96, 72},   {9, 3, 72, 96},   {-1, 1, 72, 96},  {6, 4, 72, 96}};
    CScreenListView& view = MakePane();
    for (const auto& c : cases)
    {
        zoom = c.zoom;
        m_screens.orientation = c.orientation;
        view.UpdateThumbnailSize();
        EXPECT_EQ(view.GetThumbnailSize().cx, c.width) << "zoom " << c.zoom << " orientation " << c.orientation;
        EXPECT_EQ(view.GetThumbnailSize().cy, c.height) << "zoom " << c.zoom << " orientation " << c.orientation;
    }
}

// A changed zoom makes the image list anew at the new size with as many images as it held, none
// included; the list control shows the new list. The same zoom again keeps the list.
TEST_F(ScreenListViewTest, AChangedZoomRebuildsTheImageListAtTheNewSizeEvenWhenItIsEmpty)
{
    const struct
    {
        size_t screens;
        int images;
    } cases[] = {{3, 3}, {0, 0}};
    for (const auto& c : cases)
    {
        if (m_view != nullptr)
            m_view->DestroyWindow();
        m_screens.screens.assign(kSample.begin(), kSample.begin() + static_cast<std::ptrdiff_t>(c.screens));
        zoom = 2;
        CScreenListView& view = MakePane();
        Refresh();
        ASSERT_EQ(view.GetThumbnails().GetImageCount(), c.images) << c.screens;
        zoom = 5;
        view.UpdateThumbnailSize();
        int width = 0, height = 0;
        const HIMAGELIST shown = view.GetListCtrl().GetImageList(LVSIL_NORMAL);
        ASSERT_TRUE(ImageList_GetIconSize(shown, &width, &height)) << c.screens;
        EXPECT_EQ(width, 240) << c.screens << " screens";
        EXPECT_EQ(height, 180) << c.screens << " screens";
        EXPECT_EQ(ImageList_GetImageCount(shown), c.images) << c.screens;
        const HIMAGELIST rebuilt = shown;
        view.UpdateThumbnailSize();
        EXPECT_EQ(view.GetListCtrl().GetImageList(LVSIL_NORMAL), rebuilt) << "the same zoom keeps the list";
    }
    m_view->DestroyWindow();
    m_view = nullptr;
}

// The older cores: Tavo's thumbnails are a third as high as wide for the table's zooms (its fallback is
// every series' 96 by 72), exchanged in orientation 1 only, and codes from 3 on keep the sides they had;
// the Lobi group keeps the landscape sides and never asks the orientation. Each series' rows run in turn
// on one pane.
TEST_F(ScreenListViewTest, TheOlderCoresSizeTheirThumbnailsByTheirOwnRule)
{
    struct Case
    {
        int32_t zoom;
        int32_t orientation;
        LONG width;
        LONG height;
    };
    const struct
    {
        const SeriesTable& (*table)();
        std::vector<Case> cases;
        int asks;
    } series[] = {
        {&TavoSeries, {{2, 0, 144, 48}, {2, 1, 48, 144}, {2, 3, 48, 144}, {0, 2, 96, 32}, {9, 0, 96, 72},
                       {5, 4, 96, 72}}, 6},
        {&LobiSeries, {{1, 1, 120, 90}, {0, 3, 96, 72}}, 0},
        {&MivoSeries, {{8, 3, 384, 288}}, 0},
        {&BraxSeries, {{9, 1, 96, 72}}, 0},
    };
    for (const auto& each : series)
    {
        CoreSeriesScope scope(each.table());
        if (m_view != nullptr)
            m_view->DestroyWindow();
        CScreenListView& view = MakePane();
        const int asked = m_screens.Window().Count(WM_PM_GET_ORIENTATION);
        for (const Case& c : each.cases)
        {
            zoom = c.zoom;
            m_screens.orientation = c.orientation;
            view.UpdateThumbnailSize();
            EXPECT_EQ(view.GetThumbnailSize().cx, c.width) << CoreSeries().name << " zoom " << c.zoom << " orientation " << c.orientation;
            EXPECT_EQ(view.GetThumbnailSize().cy, c.height) << CoreSeries().name << " zoom " << c.zoom << " orientation " << c.orientation;
        }
        EXPECT_EQ(m_screens.Window().Count(WM_PM_GET_ORIENTATION) - asked, each.asks) << CoreSeries().name;
    }
    m_view->DestroyWindow();
    m_view = nullptr;
}

// Only the Tavo screen list measures and draws the items of its pop-up menus in the frame's flat
// style; an owner-drawn item that is no menu item still goes to the window's own handling.
TEST_F(ScreenListViewTest, OnlyTheTavoScreenListDrawsItsMenusInTheFlatStyle)
{
    const struct
    {
        const SeriesTable& (*table)();
        bool flat;
    } series[] = {{&TavoSeries, true}, {&LobiSeries, false}, {&BraxSeries, false}};
    for (const auto& each : series)
    {
        CoreSeriesScope scope(each.table());
        if (m_view != nullptr)
            m_view->DestroyWindow();
        CScreenListView& view = MakePane();
        MEASUREITEMSTRUCT measure = {};
        measure.CtlType = ODT_MENU;
        measure.itemData = OwnerDrawnMenus::PackItemData(100, 12, 20);
        view.SendMessage(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
        EXPECT_EQ(measure.itemHeight, each.flat ? 20u : 0u) << CoreSeries().name;
        EXPECT_EQ(measure.itemWidth, each.flat ? 100u + 12u + 42u : 0u) << CoreSeries().name;

        HMENU menu = ::CreatePopupMenu();
        ::AppendMenuA(menu, MF_STRING, 33011, "Open");
        DRAWITEMSTRUCT draw = {};
        draw.CtlType = ODT_MENU;
        draw.itemID = 33011;
        draw.hwndItem = reinterpret_cast<HWND>(menu);
        draw.hDC = ::GetDC(view.m_hWnd);
        draw.rcItem = {0, 0, 100, 20};
        const int drawn = OwnerDrawnMenus::DrawCount();
        view.SendMessage(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
        EXPECT_EQ(OwnerDrawnMenus::DrawCount() - drawn, each.flat ? 1 : 0) << CoreSeries().name;
        draw.CtlType = ODT_BUTTON;
        view.SendMessage(WM_DRAWITEM, 7, reinterpret_cast<LPARAM>(&draw));
        EXPECT_EQ(OwnerDrawnMenus::DrawCount() - drawn, each.flat ? 1 : 0) << CoreSeries().name << " non-menu item";
        ::ReleaseDC(view.m_hWnd, draw.hDC);
        ::DestroyMenu(menu);
    }
    m_view->DestroyWindow();
    m_view = nullptr;
}

TEST_F(ScreenListViewTest, ANewZoomRemakesTheImageListAtTheNewSizeWithItsImages)
{
    m_screens.screens = kSample;
    MakePane();
    Refresh();
    zoom = 2;
    Refresh();
    EXPECT_EQ(m_view->GetThumbnails().GetImageSize().cx, 144);
    EXPECT_EQ(m_view->GetThumbnails().GetImageSize().cy, 108);
    EXPECT_EQ(m_view->GetThumbnails().GetImageCount(), 4);
    for (const ListedScreen& screen : kSample)
        EXPECT_EQ(ImageColourOf(ItemOfKey(screen.key)), screen.colour) << screen.name;
}

TEST_F(ScreenListViewTest, TheToolTipNamesTheScreensSizeAndKind)
{
    m_screens.screens = kSample;
    CScreenListView& view = MakePane();
    Refresh();
    const POINT popup = CentreOf(ItemOfKey(40));
    view.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(popup.x, popup.y));
    RECT rect = {};
    CString text;
    ASSERT_TRUE(view.GetToolTip().GetToolInfo(&view, 0, rect, text));
    EXPECT_STREQ(text, "ui 353: 641*480 ui 354 ui 90: ui 2");
}

TEST_F(ScreenListViewTest, DoubleClickOpensAValidScreenAndRefusesAnInvalidOne)
{
    m_screens.screens = kSample;
    MakePane();
    Refresh();
    DoubleClick(ItemOfKey(30));
    EXPECT_EQ(m_screens.opened, std::vector<uint32_t>{30});
    EXPECT_EQ(m_boxes.Count(), 0u);
    DoubleClick(ItemOfKey(32));
    EXPECT_EQ(m_screens.opened, std::vector<uint32_t>{30});
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "message 5095");
}

TEST_F(ScreenListViewTest, AClickCollectsTheSelectedScreensAndOffersTheHitOneToTheDiagram)
{
    m_screens.screens = kSample;
    CScreenListView& view = MakePane();
    Refresh();
    Click(ItemOfKey(40));
    EXPECT_EQ(view.GetHitItem(), ItemOfKey(40));
    CDWordArray keys;
    EXPECT_EQ(CScreenListView::GetSelectedScreens(keys), 1);
    ASSERT_EQ(keys.GetSize(), 1);
    EXPECT_EQ(keys.GetAt(0), 40u);
    EXPECT_EQ(m_core.Count(WM_CORE_STRUCTURE_DIAGRAM_REQUEST), 1);

    ScreenFileRequest current;
    EXPECT_EQ(view.SendMessage(WM_SCREEN_LIST_GET_CURRENT_SCREEN, 0, Ptr(current)), 1);
    EXPECT_EQ(current.m_ScreenNumber, 3);
    Click(ItemOfKey(32));
    EXPECT_EQ(m_core.Count(WM_CORE_STRUCTURE_DIAGRAM_REQUEST), 1) << "an invalid screen is not offered";
    EXPECT_EQ(view.SendMessage(WM_SCREEN_LIST_GET_CURRENT_SCREEN, 0, Ptr(current)), 2);
}

TEST_F(ScreenListViewTest, CommandsAreEnabledByTheHitScreen)
{
    m_screens.screens = kSample;
    m_screens.screens[1].open = true; // "2 Line"
    CScreenListView& view = MakePane();
    Refresh();
    const struct
    {
        uint32_t hitKey; // 0: no hit item
        UINT id;
        bool enabled;
    } cases[] = {
        {31, 33011, true},  {30, 33011, false}, {32, 33011, false}, {0, 33011, false}, {30, 33019, true},
        {31, 33019, false}, {32, 33014, true},  {0, 33015, false},  {32, 33015, true}, {32, 33017, true},
        {31, 32883, true},  {32, 32883, false}, {32, 32881, false}, {31, 32886, true}, {31, 59421, true},
        {32, 59422, false}, {31, 33027, true},  {32, 33027, false}, {0, 32999, false}, {31, 32999, false},
    };
    for (const auto& c : cases)
    {
        if (c.hitKey == 0)
            ClickAt({670, 470}); // no item there
        else
            Click(ItemOfKey(c.hitKey));
        EXPECT_EQ(IsEnabled(view, c.id), c.enabled) << "command " << c.id << " hit " << c.hitKey;
    }
    EXPECT_FALSE(IsEnabled(view, 32884)) << "paste with an empty copy buffer";
}

TEST_F(ScreenListViewTest, CopyTakesOnlyValidScreensAndPasteHandsThemOn)
{
    m_screens.screens = kSample;
    CScreenListView& view = MakePane();
    Refresh();
    for (int item = 0; item < view.GetListCtrl().GetItemCount(); ++item)
        view.GetListCtrl().SetItemState(item, LVIS_SELECTED, LVIS_SELECTED);
    view.SendMessage(WM_COMMAND, 32883, 0);
    ASSERT_EQ(view.GetCopyBuffer().GetSize(), 3);
    EXPECT_TRUE(IsEnabled(view, 32884));
    view.SendMessage(WM_COMMAND, 32884, 0);
    ASSERT_EQ(m_screens.Window().Count(WM_PM_COPY_SCREEN), 1);
}

TEST_F(ScreenListViewTest, DeletePassesEverySelectedScreenInvalidOnesToo)
{
    m_screens.screens = kSample;
    std::vector<uint32_t> passed;
    CScreenListView& view = MakePane();
    Refresh();
    m_screens.Window().SetScript(
        [&passed](UINT message, WPARAM wParam, LPARAM lParam)
        {
            if (message == WM_PM_DELETE_SCREENS_DIALOG && wParam == 110)
            {
                auto& list = *reinterpret_cast<ScreenListRecord*>(lParam);
                for (int i = 0; i < list.Selection().GetSize(); ++i)
                    passed.push_back(reinterpret_cast<ScreenViewInfo*>(list.Selection().GetAt(i))->m_ScreenKey);
            }
            return LRESULT(1);
        });
    view.GetListCtrl().SetItemState(ItemOfKey(32), LVIS_SELECTED, LVIS_SELECTED);
    view.GetListCtrl().SetItemState(ItemOfKey(40), LVIS_SELECTED, LVIS_SELECTED);
    view.SendMessage(WM_COMMAND, 33015, 0);
    std::sort(passed.begin(), passed.end());
    EXPECT_EQ(passed, (std::vector<uint32_t>{32, 40}));
    EXPECT_EQ(view.GetHitItem(), -1);
}

namespace
{
// The items of the popup the pane tracks, read when the system opens it, then the menu is closed.
HHOOK g_menuHook = nullptr;
std::vector<std::string> g_menuItems;

LRESULT CALLBACK WatchMenu(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && message->message == WM_INITMENUPOPUP && g_menuItems.empty())
    {
        HMENU popup = reinterpret_cast<HMENU>(message->wParam);
        for (int index = 0; index < ::GetMenuItemCount(popup); ++index)
        {
            const UINT id = ::GetMenuItemID(popup, index);
            const bool greyed = (::GetMenuState(popup, index, MF_BYPOSITION) & MF_GRAYED) != 0;
            g_menuItems.push_back(id == 0 ? "-" : id == static_cast<UINT>(-1) ? ">" : std::to_string(id) + (greyed ? "x" : ""));
        }
        ::PostMessageA(message->hwnd, WM_CANCELMODE, 0, 0);
        ::EndMenu();
    }
    return ::CallNextHookEx(g_menuHook, code, wParam, lParam);
}

std::vector<std::string> ShownMenu(CScreenListView& view, POINT client)
{
    g_menuItems.clear();
    g_menuHook = ::SetWindowsHookExA(WH_CALLWNDPROC, WatchMenu, nullptr, ::GetCurrentThreadId());
    ::ClientToScreen(view.m_hWnd, &client);
    view.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(view.m_hWnd), MAKELPARAM(client.x, client.y));
    ::UnhookWindowsHookEx(g_menuHook);
    return g_menuItems;
}
} // namespace

TEST_F(ScreenListViewTest, TheContextMenuIsTrimmedByTheHitScreen)
{
    m_screens.screens = kSample;
    CScreenListView& view = MakePane();
    Refresh();
    EXPECT_EQ(ShownMenu(view, CentreOf(ItemOfKey(31))),
              (std::vector<std::string>{"33011", "33017", "-", "33015", "-", "33019x", "-", "-", "33014", "-",
                                        "32883", "32884x", "-", "32881", "32886", "32891", "-", "32885", "59422",
                                        "59421", "-", "33027", "32977x"}));
    EXPECT_EQ(ShownMenu(view, CentreOf(ItemOfKey(32))), (std::vector<std::string>{"33015", "-", "33027x", "32977x"}));
}

TEST_F(ScreenListViewTest, ScreenAttributeAsksTheProjectManagerForTheSelectedScreensWhenSecurityIsOn)
{
    RecordingWindow security(
        [](UINT message, WPARAM, LPARAM lParam)
        {
            if (message == WM_SEC_IS_ACTIVE)
                *reinterpret_cast<int32_t*>(lParam) = 1;
            return LRESULT(1);
        });
    m_host.Register(SLOT_USER_MANAGER, security);
    m_screens.screens = kSample;
    CScreenListView& view = MakePane();
    Refresh();
    Click(ItemOfKey(31));
    EXPECT_TRUE(IsEnabled(view, 32999));
    view.SendMessage(WM_COMMAND, 32999, 0);
    EXPECT_EQ(m_screens.Window().Count(WM_PM_SET_SCREEN_SECURITY_GROUP), 1);
    m_host.Process().Table().RegisterSlot(SLOT_USER_MANAGER, nullptr);
}

TEST_F(ScreenListViewTest, RenameChecksTheLabelBeforeTheProjectManagerIsAsked)
{
    const std::string fortyOne(41, 'n');
    const std::string forty(40, 'n');
    const struct
    {
        uint32_t key;
        std::string text;
        std::string box; // empty: accepted
        int32_t number;
        std::string name;
    } cases[] = {
        {31, "12", "", 12, ""},
        {31, "12 Main  line", "", 12, "Main  line"},
        {31, "abc", "message 5082", 0, ""},
        {31, "abc def", "message 129", 0, ""},
        {31, "0 Zero", "message 129", 0, ""},
        {31, "-4", "message 129", 0, ""},
        {31, "3001 Far", "message 1813000", 0, ""},
        {40, "3001 Far", "message 1803000", 0, ""},
        {31, "5 " + forty, "", 5, forty},
        {31, "5 " + fortyOne, "message 5083", 0, ""},
        {31, "2 Taken", "ui 283", 0, ""},
        {32, "2 Taken", "ui 283", 0, ""},
        {32, "7 Kept number", "", 7, "Kept number"},
    };
    CScreenListView& view = MakePane();
    for (const auto& c : cases)
    {
        m_screens.screens = kSample;
        m_screens.renumbered.clear();
        Refresh();
        const size_t boxes = m_boxes.Count();
        const LRESULT answer = view.RenameScreen(c.text.c_str(), ItemOfKey(c.key));
        if (c.box.empty())
        {
            EXPECT_EQ(answer, 1) << c.text;
            EXPECT_EQ(m_boxes.Count(), boxes) << c.text;
            ASSERT_EQ(m_screens.renumbered.size(), 1u) << c.text;
            EXPECT_EQ(m_screens.renumbered[0].m_OwnerKey, c.key) << c.text;
            EXPECT_EQ(m_screens.renumbered[0].m_ScreenNumber, c.number) << c.text;
            EXPECT_STREQ(m_screens.renumbered[0].m_Title, c.name.c_str()) << c.text;
        }
        else
        {
            EXPECT_EQ(answer, 0) << c.text;
            EXPECT_TRUE(m_screens.renumbered.empty()) << c.text;
            ASSERT_EQ(m_boxes.Count(), boxes + 1) << c.text;
            EXPECT_EQ(m_boxes.Last().text, c.box) << c.text;
        }
    }
}

TEST_F(ScreenListViewTest, ANewNameOfAnOpenScreenGoesToItWithoutRenumbering)
{
    m_screens.screens = kSample;
    m_screens.screens[1].open = true;
    CScreenListView& view = MakePane();
    Refresh();
    EXPECT_EQ(view.RenameScreen("2 Packing", ItemOfKey(30)), 1);
    EXPECT_EQ(m_screens.renamed, std::vector<std::string>{"Packing"});
    EXPECT_TRUE(m_screens.renumbered.empty());
    EXPECT_EQ(m_core.Count(WM_CORE_UPDATE_DIAGRAM_OBJECT), 1);
}

TEST_F(ScreenListViewTest, AnEditedLabelRenamesAndARefusedOneChangesNothing)
{
    m_screens.screens = kSample;
    CScreenListView& view = MakePane();
    Refresh();
    view.SetFocus();
    const int item = ItemOfKey(30);
    HWND edit = reinterpret_cast<HWND>(view.GetListCtrl().SendMessage(LVM_EDITLABELA, item, 0));
    ASSERT_NE(edit, nullptr);
    ::SetWindowTextA(edit, "abc");
    ::SendMessageA(edit, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(m_boxes.Last().text, "message 5082");
    EXPECT_TRUE(m_screens.renumbered.empty());
    EXPECT_STREQ(view.GetListCtrl().GetItemText(item, 0), "2 Line");

    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) // the edit opens again
        ::DispatchMessageA(&msg);
    edit = reinterpret_cast<HWND>(view.GetListCtrl().SendMessage(LVM_GETEDITCONTROL, 0, 0));
    ASSERT_NE(edit, nullptr);
    ::SetWindowTextA(edit, "9 Packing");
    ::SendMessageA(edit, WM_KEYDOWN, VK_RETURN, 0);
    ASSERT_EQ(m_screens.renumbered.size(), 1u);
    EXPECT_EQ(m_screens.renumbered[0].m_ScreenNumber, 9);
    EXPECT_STREQ(view.GetListCtrl().GetItemText(item, 0), "9 Packing");
}

// While a label is edited its keys stay the edit box's: Delete edits the text and deletes no screen;
// afterwards the pane's accelerators turn Delete into the delete command.
TEST_F(ScreenListViewTest, KeysGoToTheOpenLabelEditNotToThePanesAccelerators)
{
    m_screens.screens = kSample;
    CScreenListView& view = MakePane();
    Refresh();
    view.SetFocus();
    const int item = ItemOfKey(30);
    view.GetListCtrl().SetItemState(item, LVIS_SELECTED, LVIS_SELECTED);
    HWND edit = reinterpret_cast<HWND>(view.GetListCtrl().SendMessage(LVM_EDITLABELA, item, 0));
    ASSERT_NE(edit, nullptr);
    ::SetWindowTextA(edit, "2 Line");
    ::SendMessageA(edit, EM_SETSEL, 0, 0);
    MSG del = {edit, WM_KEYDOWN, VK_DELETE, 0, 0, {0, 0}};
    EXPECT_TRUE(view.PreTranslateMessage(&del)) << "the key is the edit box's and goes no further";
    EXPECT_EQ(m_screens.Window().Count(WM_PM_DELETE_SCREENS_DIALOG), 0);
    char text[16] = {};
    ::GetWindowTextA(edit, text, sizeof text);
    EXPECT_STREQ(text, " Line") << "one character deleted";
    ::SendMessageA(edit, WM_KEYDOWN, VK_ESCAPE, 0);
    ASSERT_EQ(view.GetListCtrl().SendMessage(LVM_GETEDITCONTROL, 0, 0), 0) << "the edit was cancelled";
    del.hwnd = view.m_hWnd;
    EXPECT_TRUE(view.PreTranslateMessage(&del));
    EXPECT_EQ(m_screens.Window().Count(WM_PM_DELETE_SCREENS_DIALOG), 1);
}
