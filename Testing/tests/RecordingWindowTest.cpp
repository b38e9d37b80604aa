// A component's stand-in window takes the requests of the private range and the messages a test names;
// a registered message that another program broadcasts to every top-level window passes it by, so that
// a test beside a running symbol editor sees only what its component sent.
#include <gtest/gtest.h>

#include "MessageLoop.h"
#include "RecordingWindow.h"

namespace
{
const UINT kBroadcastNotice = ::RegisterWindowMessageA("VQ.RecordingWindowTest.Notice");

TEST(RecordingWindowTest, TakesThePrivateRangeAndOnlyTheRegisteredMessagesItIsTold)
{
    int scripted = 0;
    RecordingWindow window([&scripted](UINT, WPARAM, LPARAM) -> LRESULT { return ++scripted; });
    EXPECT_EQ(::SendMessageA(window.Handle(), WM_USER + 5, 1, 0), 1);
    EXPECT_EQ(::SendMessageA(window.Handle(), 0xBFFF, 2, 0), 2);
    EXPECT_EQ(::SendMessageA(window.Handle(), kBroadcastNotice, 3, 0), 0);
    ::PostMessageA(HWND_BROADCAST, kBroadcastNotice, 4, 0);
    RunMessageLoop(3);
    EXPECT_EQ(window.Requests(), (std::vector<UINT>{WM_USER + 5, 0xBFFF}));

    // Told, it takes the same broadcast: the window is one that broadcasts reach.
    window.RecordAlso({kBroadcastNotice});
    ::PostMessageA(HWND_BROADCAST, kBroadcastNotice, 5, 0);
    RunMessageLoop(3);
    EXPECT_EQ(window.WParamsOf(kBroadcastNotice), (std::vector<WPARAM>{5}));
    EXPECT_EQ(scripted, 3);
}
} // namespace
