// Times the Seva main frame: the creation of the frame with its ribbon, status bar and panes (the
// switch from the model-independent frame to the series frame) beside the creation of a bare MDI
// frame, and one idle update pass over every ribbon and status-bar element, with 0, 5 and 20 screens
// open. The update pass asks each element's state once through the frame's routing; neither figure
// should grow with the number of open screens.
// Run from build/bench under a display: scripts/wine-run MainFrameBench.exe
#include <windows.h>

#include <cstdio>
#include <vector>

#include "CMDIFrameWnd.h"
#include "CWinApp.h"
#include "SevaSeries.h"
#include "CWinThread.h"
#include "ScreenViewHost.h"
#include "bench/BenchClock.h"

CWinApp g_benchApplication("MainFrameBench");
// The core's classes run as the Seva core's.
const CoreSeriesScope g_coreSeries(SevaSeries());


namespace
{
constexpr int kCreations = 10;
constexpr int kUpdates = 50;

class BareMDIFrame : public CMDIFrameWnd
{
public:
    BOOL Make()
    {
        RECT rect = {0, 0, 1000, 760};
        return CreateFrame(0, nullptr, "bare", WS_OVERLAPPEDWINDOW, &rect, nullptr, nullptr, nullptr);
    }
};

double BareFrameCreation()
{
    const LARGE_INTEGER start = Now();
    for (int i = 0; i < kCreations; ++i)
    {
        auto* frame = new BareMDIFrame; // deletes itself with its window
        if (!frame->Make())
        {
            delete frame;
            return -1;
        }
        frame->DestroyWindow();
    }
    return Milliseconds(start) / kCreations;
}

double SevaFrameCreation()
{
    const LARGE_INTEGER start = Now();
    for (int i = 0; i < kCreations; ++i)
    {
        auto* frame = new CSevaMainFrame;
        if (!frame->LoadFrame(IDR_SEVA_FRAME))
        {
            delete frame;
            return -1;
        }
        frame->DestroyWindow();
    }
    return Milliseconds(start) / kCreations;
}

int ElementCount(CSevaMainFrame& frame)
{
    std::vector<CBCGPBaseRibbonElement*> ribbon;
    frame.GetRibbon().GetUpdatedElements(ribbon);
    std::vector<CBCGPBaseRibbonElement*> status;
    frame.GetStatusBar().GetUpdatedElements(status);
    return static_cast<int>(ribbon.size() + status.size());
}

double UpdatePass(CSevaMainFrame& frame)
{
    const LARGE_INTEGER start = Now();
    for (int i = 0; i < kUpdates; ++i)
        frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    return Milliseconds(start) / kUpdates;
}

bool OpenScreen(ScreenViewHost& views, uint32_t key)
{
    ScreenFileRequest screen;
    screen.m_OwnerKey = key;
    screen.ScreenKind() = 0;
    screen.ScreenNumber() = static_cast<int32_t>(key);
    screen.ScreenWidth() = 800;
    screen.ScreenHeight() = 600;
    views.SetScreenObjects(key, {});
    return views.Open(screen) != nullptr;
}
} // namespace

int main()
{
    ScreenViewHost views(800, 600);
    if (!views.Start({0, 0, 1000, 760}))
    {
        printf("the installed libraries or the main frame could not be had\n");
        return 1;
    }
    const double bare = BareFrameCreation();
    const double seva = SevaFrameCreation();
    printf("frame creation: bare MDI frame %7.2f ms  Seva frame with ribbon, status bar and panes %7.2f ms"
           "  ratio %5.1f\n",
           bare, seva, seva / bare);
    uint32_t key = 1;
    for (int screens : {0, 5, 20})
    {
        while (static_cast<int>(key) <= screens)
            if (!OpenScreen(views, key++))
            {
                printf("screen %u did not open\n", key - 1);
                return 1;
            }
        printf("%2d open screens: one idle update pass over %d elements %6.3f ms\n", screens,
               ElementCount(*views.Frame()), UpdatePass(*views.Frame()));
    }
    return 0;
}
