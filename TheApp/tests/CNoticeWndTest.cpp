// The notice box, shown, hidden, shown again and closed through the hub's requests, and laid out
// from the measured texts.
#include "CNoticeWnd.h"
#include "HubTestFixture.h"
#include "Contracts/StringResources/TextNumbers.h"

namespace CNoticeWndTests
{
const UINT kUpperLine = 7001;
const UINT kTwoLines = 7002;
const UINT kOneLine = 7003;
const UINT kNoText = 7099;

class CNoticeWndTest : public HubTest
{
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        m_strings.m_uiTexts[TXT_UI_NOTICE_TITLE] = "Please Wait";
        m_strings.m_messageTexts = {{kUpperLine, "Saving the project"},
                                    {kTwoLines, "Writing the screens\nDo not switch off the computer"},
                                    {kOneLine, "Converting"}};
    }
    void TearDown() override
    {
        Send(WM_HUB_CLOSE_NOTICE);
        HubTest::TearDown();
    }

    HWND NoticeWindow() { return m_hub.GetNotice().GetSafeHwnd(); }
    SIZE WindowSize()
    {
        RECT rect = {};
        GetWindowRect(NoticeWindow(), &rect);
        return {rect.right - rect.left, rect.bottom - rect.top};
    }
    // Widths and the height of a line as the box measures them, with the stock system font.
    static SIZE Extent(const char* text)
    {
        HDC dc = GetDC(nullptr);
        HGDIOBJ previous = SelectObject(dc, GetStockObject(SYSTEM_FONT));
        SIZE extent = {};
        GetTextExtentPoint32A(dc, text, lstrlenA(text), &extent);
        SelectObject(dc, previous);
        ReleaseDC(nullptr, dc);
        return extent;
    }
    // Whether pure red shows in the box's client area.
    bool ShowsRed()
    {
        HWND window = NoticeWindow();
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        RECT client = {};
        GetClientRect(window, &client);
        HDC dc = GetDC(window);
        bool red = false;
        for (int y = 0; y < client.bottom && !red; ++y)
            for (int x = 0; x < client.right && !red; ++x)
                red = GetPixel(dc, x, y) == RGB(255, 0, 0);
        ReleaseDC(window, dc);
        return red;
    }

    FakeStrings m_strings{m_process.Table()};
};

TEST_F(CNoticeWndTest, ShowsAsATopmostPopupWithoutTakingTheActivation)
{
    HWND active = GetActiveWindow();
    EXPECT_EQ(1, Send(WM_HUB_SHOW_NOTICE2, kUpperLine, kTwoLines));
    HWND window = NoticeWindow();
    ASSERT_NE(nullptr, window);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_TRUE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_TRUE(GetWindowLongA(window, GWL_STYLE) & WS_POPUP);
    EXPECT_EQ(active, GetActiveWindow());
    char title[64] = {};
    GetWindowTextA(window, title, sizeof(title));
    EXPECT_STREQ("Please Wait", title);
    EXPECT_STREQ("Saving the project", m_hub.GetNotice().GetFirstText());
}

TEST_F(CNoticeWndTest, TheBoxFitsTheWidestLineAndEveryLine)
{
    Send(WM_HUB_SHOW_NOTICE2, kUpperLine, kTwoLines);
    SIZE upper = Extent("Saving the project");
    SIZE first = Extent("Writing the screens");
    SIZE last = Extent("Do not switch off the computer");
    LONG widest = upper.cx > first.cx ? upper.cx : first.cx;
    widest = widest > last.cx ? widest : last.cx;
    SIZE size = WindowSize();
    EXPECT_EQ(widest + 60, size.cx);
    EXPECT_EQ(2 * (last.cy + 5) + last.cy + 25, size.cy);
}

TEST_F(CNoticeWndTest, AnEmptyBodyTakesALineOf16Pixels)
{
    Send(WM_HUB_SHOW_NOTICE2, kUpperLine, kNoText);
    SIZE size = WindowSize();
    EXPECT_EQ(Extent("Saving the project").cx + 60, size.cx);
    EXPECT_EQ(62, size.cy);
}

// A body alone is first measured whole, as one line, so the box is as wide as both lines together.
TEST_F(CNoticeWndTest, ABodyAloneIsMeasuredAsOneLineFirst)
{
    EXPECT_EQ(1, Send(WM_HUB_SHOW_NOTICE, 0, kTwoLines));
    EXPECT_STREQ("", m_hub.GetNotice().GetFirstText());
    SIZE whole = Extent("Writing the screens\nDo not switch off the computer");
    SIZE last = Extent("Do not switch off the computer");
    SIZE size = WindowSize();
    EXPECT_EQ(whole.cx + 60, size.cx);
    EXPECT_GE(size.cx, Extent("Writing the screens").cx + last.cx + 60);
    EXPECT_EQ(2 * (last.cy + 5) + last.cy + 25, size.cy);
}

TEST_F(CNoticeWndTest, TheBodyIsRedOnlyUnderAnUpperLine)
{
    Send(WM_HUB_SHOW_NOTICE2, kUpperLine, kOneLine);
    EXPECT_TRUE(ShowsRed());
    Send(WM_HUB_SHOW_NOTICE, 0, kOneLine);
    EXPECT_FALSE(ShowsRed());
}

TEST_F(CNoticeWndTest, CentresOverTheScreenWithoutAMainWindow)
{
    Send(WM_HUB_SHOW_NOTICE, 0, kOneLine);
    RECT screen = {};
    GetWindowRect(GetDesktopWindow(), &screen);
    RECT rect = {};
    GetWindowRect(NoticeWindow(), &rect);
    SIZE size = WindowSize();
    EXPECT_EQ(screen.right / 2 - size.cx / 2 - GetSystemMetrics(SM_CXDLGFRAME), rect.left);
    EXPECT_EQ(screen.bottom / 2 - size.cy / 2 - GetSystemMetrics(SM_CYDLGFRAME), rect.top);
}

TEST_F(CNoticeWndTest, HiddenShownAgainAndClosed)
{
    Send(WM_HUB_SHOW_NOTICE2, kUpperLine, kOneLine);
    HWND window = NoticeWindow();
    EXPECT_EQ(1, Send(WM_HUB_HIDE_NOTICE));
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_EQ(1, Send(WM_HUB_UNHIDE_NOTICE));
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_STREQ("Converting", m_hub.GetNotice().GetSecondText());

    EXPECT_EQ(1, Send(WM_HUB_CLOSE_NOTICE));
    EXPECT_EQ(nullptr, NoticeWindow());
    EXPECT_FALSE(IsWindow(window));
    EXPECT_STREQ("", m_hub.GetNotice().GetSecondText());
    EXPECT_EQ(1, Send(WM_HUB_HIDE_NOTICE)) << "hiding a closed notice is no error";
    EXPECT_EQ(1, Send(WM_HUB_UNHIDE_NOTICE));
    EXPECT_EQ(nullptr, NoticeWindow());
}

// A double click hides the box and keeps it; the next show replaces it with a new window.
TEST_F(CNoticeWndTest, ADoubleClickHidesAndTheNextShowMakesANewWindow)
{
    Send(WM_HUB_SHOW_NOTICE2, kUpperLine, kOneLine);
    HWND first = NoticeWindow();
    SetPropA(first, "FirstNotice", reinterpret_cast<HANDLE>(1));
    SendMessageA(first, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_TRUE(IsWindow(first));
    EXPECT_FALSE(IsWindowVisible(first));
    EXPECT_STREQ("Converting", m_hub.GetNotice().GetSecondText());

    Send(WM_HUB_SHOW_NOTICE, 0, kTwoLines);
    HWND second = NoticeWindow();
    ASSERT_NE(nullptr, second);
    EXPECT_TRUE(IsWindowVisible(second));
    EXPECT_EQ(nullptr, GetPropA(second, "FirstNotice"));
    Send(WM_HUB_SHOW_NOTICE, 0, kOneLine);
    EXPECT_EQ(nullptr, GetPropA(NoticeWindow(), "FirstNotice"));
}

TEST_F(HubTest, ANoticeWithoutStringResourcesIsEmptyAndSmall)
{
    EXPECT_EQ(1, Send(WM_HUB_SHOW_NOTICE2, kUpperLine, kTwoLines));
    HWND window = m_hub.GetNotice().GetSafeHwnd();
    ASSERT_NE(nullptr, window);
    RECT rect = {};
    GetWindowRect(window, &rect);
    EXPECT_EQ(60, rect.right - rect.left);
    EXPECT_EQ(62, rect.bottom - rect.top);
    Send(WM_HUB_CLOSE_NOTICE);
}
} // namespace CNoticeWndTests
