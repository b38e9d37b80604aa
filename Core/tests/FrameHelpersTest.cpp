// The core's small window helpers: the timer-driven mouse-leave tracking, the tip control that drops
// its tools at once, and the code page of a font character set.
#include <gtest/gtest.h>

#include "CWnd.h"
#include "Frame/CToolTipCtrlEx.h"
#include "Frame/CodePageOfCharset.h"
#include "Frame/TrackMouseLeave.h"

namespace
{
// A visible top-level window at a known place, and a child window over part of it; both take the
// pointer (SS_NOTIFY), so that the window under the cursor is the one drawn there.
class Tracked
{
public:
    Tracked()
    {
        m_window = CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP | WS_VISIBLE | SS_NOTIFY, 100, 100,
                                   200, 200, nullptr, nullptr, nullptr, nullptr);
        m_child = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_NOTIFY, 150, 0, 50, 50,
                                  m_window, nullptr, nullptr, nullptr);
        UpdateWindow(m_window);
    }
    ~Tracked() { DestroyWindow(m_window); }
    HWND Window() const { return m_window; }

    // Moves the cursor and runs the message loop until the window hears WM_MOUSELEAVE or a generous
    // limit passes; whether it heard it.
    bool HearsLeaveWithCursorAt(int x, int y)
    {
        SetCursorPos(x, y);
        const DWORD limit = GetTickCount() + 1500;
        MSG message;
        while (GetTickCount() < limit)
        {
            while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            {
                if (message.message == WM_MOUSELEAVE && message.hwnd == m_window)
                    return true;
                DispatchMessageA(&message);
            }
            Sleep(10);
        }
        return false;
    }

private:
    HWND m_window = nullptr;
    HWND m_child = nullptr;
};

TRACKMOUSEEVENT Request(HWND window, DWORD flags, DWORD size = sizeof(TRACKMOUSEEVENT))
{
    TRACKMOUSEEVENT request = {};
    request.cbSize = size;
    request.dwFlags = flags;
    request.hwndTrack = window;
    return request;
}
} // namespace

TEST(TrackMouseLeave, StartsNothingForAShortRequestAnotherKindOfTrackingOrNoWindow)
{
    Tracked tracked;
    struct Case
    {
        TRACKMOUSEEVENT request;
        const char* what;
    } cases[] = {
        {Request(tracked.Window(), TME_LEAVE, 15), "size 15"},
        {Request(tracked.Window(), TME_HOVER), "hover only"},
        {Request(tracked.Window(), TME_CANCEL | TME_HOVER), "cancel"},
        {Request(nullptr, TME_LEAVE), "no window"},
    };
    for (Case& c : cases)
        EXPECT_EQ(TrackMouseLeave(&c.request), 0u) << c.what;
    EXPECT_EQ(TrackMouseLeave(nullptr), 0u);
    TRACKMOUSEEVENT smallest = Request(tracked.Window(), TME_LEAVE, 16);
    EXPECT_EQ(TrackMouseLeave(&smallest), static_cast<UINT_PTR>(TME_LEAVE)) << "the flags are the timer id";
    KillTimer(tracked.Window(), TME_LEAVE);
}

TEST(TrackMouseLeave, TellsTheWindowOnceTheCursorLeavesItOrRestsOnAWindowAboveIt)
{
    Tracked tracked;
    SetCursorPos(150, 150);
    TRACKMOUSEEVENT request = Request(tracked.Window(), TME_LEAVE);
    ASSERT_NE(TrackMouseLeave(&request), 0u);
    EXPECT_FALSE(tracked.HearsLeaveWithCursorAt(160, 170)) << "still inside";
    EXPECT_TRUE(tracked.HearsLeaveWithCursorAt(400, 400));
    EXPECT_FALSE(tracked.HearsLeaveWithCursorAt(500, 400)) << "the timer ended with the notice";

    SetCursorPos(150, 150);
    ASSERT_NE(TrackMouseLeave(&request), 0u);
    EXPECT_TRUE(tracked.HearsLeaveWithCursorAt(270, 120)) << "the child window over the client area";
}

TEST(CToolTipCtrlEx, DropsAllToolsOrOneOfItsParent)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 300, 300, nullptr, nullptr));
    CToolTipCtrlEx tips;
    ASSERT_TRUE(tips.Create(&owner));
    const RECT box = {0, 0, 10, 10};
    for (UINT_PTR id : {1, 2, 3})
        ASSERT_TRUE(tips.AddTool(&owner, "tip", &box, id));
    ASSERT_EQ(tips.GetToolCount(), 3);
    EXPECT_TRUE(tips.DeleteParentTool(2));
    EXPECT_EQ(tips.GetToolCount(), 2);
    RECT rect;
    CString text;
    EXPECT_FALSE(tips.GetToolInfo(&owner, 2, rect, text));
    EXPECT_TRUE(tips.GetToolInfo(&owner, 3, rect, text));
    EXPECT_EQ(text, CString("tip"));
    // The tools 1 to the count (2) go; tool 3 lies beyond the count and stays.
    EXPECT_TRUE(tips.DeleteAllTools());
    EXPECT_EQ(tips.GetToolCount(), 1);
    EXPECT_TRUE(tips.GetToolInfo(&owner, 3, rect, text));
    tips.DestroyWindow();
}

TEST(CodePageOfCharset, MapsEachCharacterSetOfTheTableAndNoOther)
{
    const struct
    {
        BYTE charset;
        UINT codePage;
    } cases[] = {{0, 1252},   {128, 932},  {129, 949},  {134, 936},  {136, 950},  {161, 1253},
                 {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251},
                 {222, 874},  {238, 1250}, {2, 0},      {1, 0},      {130, 0},    {255, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CodePageOfCharset(c.charset), c.codePage)
            << "character set " << static_cast<int>(c.charset);
}
