// The view bar's tab strip as a real tab control in a host window: windows paired with tabs, the
// selection notifications the host receives, the refused add step, the swallowed context menu,
// windows outliving the strip, the move commands, the tab widths and the clicks on the row.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <vector>

#include "CWinApp.h"
#include "Panes/CWindowTabCtrl.h"
#include "TestWindowClass.h"

// Named, not anonymous: the fixture shares a unity batch with other test files.
namespace ViewTabCtrlTests
{
constexpr UINT kStripId = 1000;

// The host bar's stand-in: a plain window that records the notifications and menus it gets.
class HostWindow
{
public:
    HostWindow()
    {
        const char* className = RegisterTestWindowClass("CoreTestsTabHost", &HostWindow::Proc);
        m_window = CreateWindowA(className, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
        SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~HostWindow() { DestroyWindow(m_window); }

    HWND Handle() const { return m_window; }
    CWnd* Wnd() const { return CWnd::FromHandle(m_window); }

    std::vector<UINT> m_codes;
    std::vector<int> m_currentAtCode; // the strip's current tab when each notification came
    int m_contextMenus = 0;
    int m_clicks = 0;
    int m_settingsRequests = 0;
    CViewTabCtrl* m_strip = nullptr;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* self = reinterpret_cast<HostWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (self != nullptr && message == WM_NOTIFY)
        {
            auto* header = reinterpret_cast<NMHDR*>(lParam);
            if (header->idFrom == kStripId && header->code == static_cast<UINT>(NM_CLICK))
                ++self->m_clicks;
            if (header->idFrom == kStripId && wParam == kStripId &&
                (header->code == TCN_SELCHANGING || header->code == TCN_SELCHANGE))
            {
                self->m_codes.push_back(header->code);
                self->m_currentAtCode.push_back(self->m_strip != nullptr ? self->m_strip->GetCurSel() : -2);
            }
            return 0;
        }
        if (self != nullptr && message == CViewTabCtrl::kEditWorkspaceSettings)
        {
            ++self->m_settingsRequests;
            return 0;
        }
        if (self != nullptr && message == WM_CONTEXTMENU)
        {
            ++self->m_contextMenus;
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }

    HWND m_window = nullptr;
};

class ViewTabCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(m_host.Handle(), nullptr);
        m_strip = std::make_unique<CWindowTabCtrl>();
        ASSERT_TRUE(m_strip->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | TCS_TOOLTIPS | TCS_BOTTOM,
                                    RECT{0, 0, 0, 0}, m_host.Wnd(), kStripId));
        m_host.m_strip = m_strip.get();
        char className[64] = {};
        GetClassNameA(m_strip->GetSafeHwnd(), className, sizeof(className));
        ASSERT_STREQ(className, WC_TABCONTROLA);
        for (auto& page : m_pages)
        {
            page = std::make_unique<CWnd>();
            ASSERT_TRUE(page->Create("STATIC", "page", WS_CHILD, RECT{0, 0, 50, 50}, m_host.Wnd(), 0));
        }
    }

    static bool IsShown(const CWnd& page) { return (page.GetStyle() & WS_VISIBLE) != 0; }
    bool IsOnTop(const CWnd& page) const { return GetTopWindow(m_host.Handle()) == page.GetSafeHwnd(); }

    HostWindow m_host;
    std::unique_ptr<CWindowTabCtrl> m_strip;
    std::unique_ptr<CWnd> m_pages[2];
};

TEST_F(ViewTabCtrlTest, TheFirstPageBecomesCurrentAndIsShownOnTop)
{
    CTabItem* item = m_strip->AddTab(m_pages[0].get(), "Screens", nullptr, 7);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item, m_strip->GetItem(0));
    EXPECT_STREQ(item->m_Text, "Screens");
    EXPECT_EQ(item->m_Value, 7u);
    EXPECT_EQ(m_strip->GetCurSel(), 0);
    EXPECT_EQ(m_host.m_codes, (std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE}));
    EXPECT_EQ(m_host.m_currentAtCode, (std::vector<int>{-1, 0})) << "changing before, changed after";
    EXPECT_TRUE(IsShown(*m_pages[0]));
    EXPECT_TRUE(IsOnTop(*m_pages[0]));
    EXPECT_EQ(GetFocus(), m_strip->GetSafeHwnd());
}

TEST_F(ViewTabCtrlTest, ASecondPageHidesTheFirst)
{
    m_strip->AddTab(m_pages[0].get(), "One", nullptr, 0);
    m_strip->AddTab(m_pages[1].get(), "Two", nullptr, 0);
    EXPECT_EQ(m_strip->GetCurSel(), 1);
    EXPECT_FALSE(IsShown(*m_pages[0]));
    EXPECT_TRUE(IsShown(*m_pages[1]));
    EXPECT_TRUE(IsOnTop(*m_pages[1]));

    m_strip->SelectTab(0);
    EXPECT_TRUE(IsShown(*m_pages[0]));
    EXPECT_FALSE(IsShown(*m_pages[1]));
    EXPECT_EQ(m_host.m_codes.size(), 6u);
}

TEST_F(ViewTabCtrlTest, SelectingTheCurrentOrAMissingTabChangesNothingButTakesFocus)
{
    m_strip->AddTab(m_pages[0].get(), "One", nullptr, 0);
    m_host.m_codes.clear();
    for (int index : {0, -1, 1})
    {
        SetFocus(m_host.Handle());
        m_strip->SelectTab(index);
        EXPECT_EQ(GetFocus(), m_strip->GetSafeHwnd()) << index;
    }
    EXPECT_TRUE(m_host.m_codes.empty());
    EXPECT_EQ(m_strip->GetCurSel(), 0);
    EXPECT_TRUE(IsShown(*m_pages[0]));
}

TEST_F(ViewTabCtrlTest, PagesAreFoundByTabIndexOnly)
{
    m_strip->AddTab(m_pages[0].get(), "One", nullptr, 0);
    m_strip->AddTab(m_pages[1].get(), "Two", nullptr, 0);
    EXPECT_EQ(m_strip->GetTabWindow(0), m_pages[0].get());
    EXPECT_EQ(m_strip->GetTabWindow(1), m_pages[1].get());
    EXPECT_EQ(m_strip->GetTabWindow(-1), nullptr);
    EXPECT_EQ(m_strip->GetTabWindow(2), nullptr);

    EXPECT_TRUE(m_strip->RemoveTab(0));
    EXPECT_FALSE(m_strip->RemoveTab(1));
    EXPECT_EQ(m_strip->GetItemCount(), 1);
    EXPECT_EQ(m_strip->GetTabWindow(0), m_pages[1].get()) << "tab and page leave together";
    EXPECT_TRUE(m_pages[0]->IsWindow());
}

TEST_F(ViewTabCtrlTest, TheVirtualAddStepIsRefused)
{
    m_strip->AddTab(m_pages[0].get(), "One", nullptr, 0);
    CViewTabCtrl& base = *m_strip;
    EXPECT_EQ(base.AddTab("Other", 1, nullptr), -1);
    EXPECT_EQ(m_strip->GetItemCount(), 1);
    EXPECT_EQ(m_strip->GetTabWindow(1), nullptr);
    EXPECT_EQ(m_strip->GetCurSel(), 0);
}

TEST_F(ViewTabCtrlTest, TheContextMenuStopsAtTheStrip)
{
    m_strip->AddTab(m_pages[0].get(), "One", nullptr, 0);
    SendMessageA(m_strip->GetSafeHwnd(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_strip->GetSafeHwnd()),
                 MAKELPARAM(10, 10));
    EXPECT_EQ(m_host.m_contextMenus, 0);
    // The host still gets one from a plain child, so the check above can fail.
    SendMessageA(m_pages[0]->GetSafeHwnd(), WM_CONTEXTMENU, 0, MAKELPARAM(10, 10));
    EXPECT_EQ(m_host.m_contextMenus, 1);
}

TEST_F(ViewTabCtrlTest, DestroyingTheStripLeavesThePagesAlive)
{
    m_strip->AddTab(m_pages[0].get(), "One", nullptr, 0);
    m_strip->AddTab(m_pages[1].get(), "Two", nullptr, 0);
    HWND stripWindow = m_strip->GetSafeHwnd();
    m_host.m_strip = nullptr;
    m_strip.reset();
    EXPECT_FALSE(IsWindow(stripWindow));
    EXPECT_TRUE(m_pages[0]->IsWindow());
    EXPECT_TRUE(m_pages[1]->IsWindow());
}

TEST_F(ViewTabCtrlTest, TheMoveCommandsWrapAroundTheRow)
{
    m_strip->AddTab(m_pages[0].get(), "One", nullptr, 0);
    m_strip->AddTab(m_pages[1].get(), "Two", nullptr, 0);
    const struct
    {
        UINT command;
        int expected;
    } steps[] = {{32772, 0}, {32771, 1}, {32773, 0}, {32774, 1}, {32776, 0}, {32775, 1}};
    for (const auto& step : steps)
    {
        SendMessageA(m_strip->GetSafeHwnd(), WM_COMMAND, step.command, 0);
        EXPECT_EQ(step.expected, m_strip->GetCurSel()) << "command " << step.command;
        EXPECT_TRUE(IsShown(*m_pages[step.expected])) << "command " << step.command;
    }
}

TEST_F(ViewTabCtrlTest, TabsTakeTheirTextsWidthsUntilTheRowIsTooNarrowThenAnEqualShare)
{
    m_strip->MoveWindow(0, 0, 400, 40);
    m_strip->SetSettingsText("&Settings");
    m_strip->AddTab(m_pages[0].get(), "Screens", nullptr, 0);
    m_strip->AddTab(m_pages[1].get(), "A", nullptr, 0);
    CTabItem* first = m_strip->GetItem(0);
    CTabItem* second = m_strip->GetItem(1);
    EXPECT_EQ(1, first->m_nLeft);
    EXPECT_EQ(first->m_nLeft + first->m_nWidth, second->m_nLeft) << "no gaps";
    EXPECT_GT(first->m_nWidth, second->m_nWidth);
    EXPECT_GE(second->m_nWidth, CViewTabCtrl::kMinTabWidth);
    CTabItem& button = m_strip->GetSettingsItem();
    EXPECT_EQ(400, button.m_nLeft + button.m_nWidth) << "the settings button ends the row";

    m_strip->MoveWindow(0, 0, 60, 40);
    for (CTabItem* item : {first, second, &button})
        EXPECT_EQ(20, item->m_nWidth);
    EXPECT_EQ(21, second->m_nLeft);
    EXPECT_EQ(41, button.m_nLeft);
}

TEST_F(ViewTabCtrlTest, AClickOnATabSelectsItAndOneOnTheButtonAsksForTheWorkspaceSettings)
{
    m_strip->MoveWindow(0, 0, 400, 40);
    m_strip->SetSettingsText("Settings");
    m_strip->AddTab(m_pages[0].get(), "One", nullptr, 0);
    m_strip->AddTab(m_pages[1].get(), "Two", nullptr, 0);
    const CRect firstTab = m_strip->GetRect(*m_strip->GetItem(0));
    const LPARAM onFirst = MAKELPARAM(firstTab.left + 3, firstTab.top + 5);
    SendMessageA(m_strip->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, onFirst);
    SendMessageA(m_strip->GetSafeHwnd(), WM_LBUTTONUP, 0, onFirst);
    EXPECT_EQ(0, m_strip->GetCurSel());
    EXPECT_EQ(1, m_host.m_clicks);

    const LPARAM onEmptyRow = MAKELPARAM(200, firstTab.top + 5);
    SendMessageA(m_strip->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, onEmptyRow);
    SendMessageA(m_strip->GetSafeHwnd(), WM_LBUTTONUP, 0, onEmptyRow);
    EXPECT_EQ(0, m_strip->GetCurSel()) << "empty space selects nothing";
    EXPECT_EQ(1, m_host.m_clicks) << "and sends no click";

    CWinThread* app = AfxGetApp();
    CWnd* previousMain = app->m_pMainWnd;
    app->m_pMainWnd = m_host.Wnd();
    const CRect button = m_strip->GetButtonRect();
    const LPARAM onButton = MAKELPARAM(button.left + button.Width() / 2, button.top + button.Height() / 2);
    SendMessageA(m_strip->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, onButton);
    SendMessageA(m_strip->GetSafeHwnd(), WM_LBUTTONUP, 0, onButton);
    app->m_pMainWnd = previousMain;
    EXPECT_EQ(1, m_host.m_settingsRequests);
}

// A strip that records the font each measuring and drawing starts with and whether it got it back.
class DrawBracketStrip : public CWindowTabCtrl
{
public:
    void BeginDraw(HDC dc) override
    {
        m_before.push_back(::GetCurrentObject(dc, OBJ_FONT));
        CWindowTabCtrl::BeginDraw(dc);
        m_inside.push_back(::GetCurrentObject(dc, OBJ_FONT));
        m_transparent.push_back(::GetBkMode(dc) == TRANSPARENT);
    }
    void EndDraw(HDC dc) override
    {
        CWindowTabCtrl::EndDraw(dc);
        m_after.push_back(::GetCurrentObject(dc, OBJ_FONT));
    }
    std::vector<HGDIOBJ> m_before, m_inside, m_after;
    std::vector<bool> m_transparent;
};

// Measuring and painting both run between BeginDraw and EndDraw: the stock GUI font on a transparent
// background inside, the context's own font again after.
TEST_F(ViewTabCtrlTest, MeasuringAndPaintingRunBetweenBeginDrawAndEndDraw)
{
    DrawBracketStrip strip;
    ASSERT_TRUE(strip.Create(WS_CHILD | WS_VISIBLE | TCS_BOTTOM, RECT{0, 0, 300, 40}, m_host.Wnd(), kStripId + 1));
    strip.AddTab(m_pages[0].get(), "One", nullptr, 0);
    ASSERT_FALSE(strip.m_before.empty()) << "the add measured the tabs";
    ::RedrawWindow(strip.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_GE(strip.m_before.size(), 2u) << "and the paint drew them";
    ASSERT_EQ(strip.m_before.size(), strip.m_after.size());
    for (size_t index = 0; index < strip.m_before.size(); ++index)
    {
        EXPECT_EQ(strip.m_inside[index], ::GetStockObject(DEFAULT_GUI_FONT)) << index;
        EXPECT_TRUE(strip.m_transparent[index]) << index;
        EXPECT_EQ(strip.m_after[index], strip.m_before[index]) << index;
    }
    strip.DestroyWindow();
}
} // namespace ViewTabCtrlTests
