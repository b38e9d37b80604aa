// Times the screen list pane's refresh for generated projects of 100, 1,000 and 3,000 screens (a base
// screen in four, the rest popups, each with its thumbnail), beside a plain list-view control filled
// with the same labels and the same bitmaps (without painting, the image list sized once, as the pane
// fills its own) and sorted by number. A first refresh inserts every item;
// a second one, as after an edit, replaces each thumbnail in place. Both should grow linearly.
// Run from build/bench under a display: scripts/wine-run ScreenListBench.exe
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "CWinApp.h"
#include "SevaSeries.h"
#include "CWnd.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Panes/CScreenListView.h"
#include "Records/Screens/ScreenListRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "bench/BenchClock.h"

CWinApp g_benchApplication("ScreenListBench");
// The core's classes run as the Seva core's.
const CoreSeriesScope g_coreSeries(SevaSeries());


namespace
{
constexpr int kWidth = 96;
constexpr int kHeight = 72;
constexpr int kSizes[] = {100, 1000, 3000};

// The project manager's side: the generated screens and one thumbnail bitmap each.
struct GeneratedProject
{
    std::vector<std::unique_ptr<ScreenViewInfo>> screens;
    std::vector<HBITMAP> thumbnails;

    explicit GeneratedProject(int count)
    {
        HDC screen = ::GetDC(nullptr);
        HDC memory = ::CreateCompatibleDC(screen);
        for (int i = 0; i < count; ++i)
        {
            auto entry = std::make_unique<ScreenViewInfo>();
            entry->m_ScreenKey = 100 + static_cast<uint32_t>(i);
            entry->m_ScreenKind = i % 4 == 0 ? 0 : 1;
            entry->m_ScreenNumber = count - i;
            entry->m_Title.Format("Screen %d", i);
            entry->m_Size = {640, 480};
            screens.push_back(std::move(entry));
            HBITMAP bitmap = ::CreateCompatibleBitmap(screen, kWidth, kHeight);
            HGDIOBJ old = ::SelectObject(memory, bitmap);
            RECT all = {0, 0, kWidth, kHeight};
            HBRUSH brush = ::CreateSolidBrush(RGB(i % 256, (i * 7) % 256, 128));
            ::FillRect(memory, &all, brush);
            ::DeleteObject(brush);
            ::SelectObject(memory, old);
            thumbnails.push_back(bitmap);
        }
        ::DeleteDC(memory);
        ::ReleaseDC(nullptr, screen);
    }
    ~GeneratedProject()
    {
        for (HBITMAP bitmap : thumbnails)
            ::DeleteObject(bitmap);
    }
};

GeneratedProject* g_project = nullptr;

LRESULT CALLBACK ProjectManagerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PM_LIST_ALL_SCREENS:
        for (const auto& entry : g_project->screens)
            reinterpret_cast<ScreenListRecord*>(lParam)->Entries().Add(reinterpret_cast<DWORD_PTR>(entry.get()));
        return 1;
    case WM_PM_GET_SCREEN_THUMBNAIL:
        *reinterpret_cast<HBITMAP*>(lParam) = g_project->thumbnails[wParam - 100];
        return 1;
    case WM_PM_GET_ORIENTATION:
        *reinterpret_cast<int32_t*>(lParam) = 0;
        return 1;
    case WM_PM_GET_SCREEN_TITLE_FONT:
        *reinterpret_cast<LOGFONTA*>(lParam) = LOGFONTA{};
        return 1;
    default:
        return message >= WM_USER ? 0 : ::DefWindowProcA(window, message, wParam, lParam);
    }
}

HWND MakeProjectManager()
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ProjectManagerProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "BenchProjectManager";
    ::RegisterClassA(&wc);
    return ::CreateWindowExA(0, wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
}

void PumpPosted(HWND window)
{
    MSG msg;
    while (::PeekMessageA(&msg, window, 0, 0, PM_REMOVE))
        ::DispatchMessageA(&msg);
}

// The pane's refresh, inserting every item, then again replacing every thumbnail.
void TimePane(CWnd& parent, double& first, double& again)
{
    auto* view = new CScreenListView;
    view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 600), &parent, AFX_IDW_PANE_FIRST);
    LARGE_INTEGER start = Now();
    view->SendMessage(WM_CORE_PANE_VIEW_REFRESH, 1, 0);
    PumpPosted(view->m_hWnd);
    ::UpdateWindow(view->m_hWnd);
    first = Milliseconds(start);
    start = Now();
    view->SendMessage(WM_CORE_PANE_VIEW_REFRESH, 1, 0);
    PumpPosted(view->m_hWnd);
    ::UpdateWindow(view->m_hWnd);
    again = Milliseconds(start);
    view->DestroyWindow();
}

int CALLBACK CompareNumbers(LPARAM first, LPARAM second, LPARAM)
{
    return first < second ? -1 : 1;
}

// A plain icon list with the same labels and bitmaps, sorted by number.
double TimePlainList(CWnd& parent)
{
    const LARGE_INTEGER start = Now();
    HWND list = ::CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_ICON | LVS_AUTOARRANGE, 0, 0, 800,
                                  600, parent.m_hWnd, nullptr, nullptr, nullptr);
    HIMAGELIST images = ImageList_Create(kWidth, kHeight, ILC_COLOR24, 0, 1);
    ::SendMessageA(list, LVM_SETIMAGELIST, LVSIL_NORMAL, reinterpret_cast<LPARAM>(images));
    // as the pane does: no painting while filling, the image list sized once
    ::SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    ImageList_SetImageCount(images, static_cast<UINT>(g_project->screens.size()));
    for (size_t i = 0; i < g_project->screens.size(); ++i)
    {
        const ScreenViewInfo& entry = *g_project->screens[i];
        CString label;
        label.Format("%d %s", entry.m_ScreenNumber, static_cast<LPCSTR>(entry.m_Title));
        LVITEMA item = {};
        item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
        item.iItem = static_cast<int>(i);
        item.iImage = static_cast<int>(i);
        ImageList_Replace(images, item.iImage, g_project->thumbnails[i], nullptr);
        item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(label));
        item.lParam = entry.m_ScreenKind * 100000 + entry.m_ScreenNumber;
        ::SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
    ::SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    ::SendMessageA(list, LVM_SORTITEMS, 0, reinterpret_cast<LPARAM>(CompareNumbers));
    ::UpdateWindow(list);
    const double elapsed = Milliseconds(start);
    ::DestroyWindow(list);
    ImageList_Destroy(images);
    return elapsed;
}
} // namespace

int main()
{
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
    ::InitCommonControlsEx(&controls);
    SlotTableProcess process;
    if (!process.IsReady())
        return 1;
    HWND projectManager = MakeProjectManager();
    process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, projectManager);
    CWnd parent;
    parent.CreateEx(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 820, 620, nullptr, 0);
    for (int size : kSizes)
    {
        GeneratedProject project(size);
        g_project = &project;
        double first = 0;
        double again = 0;
        TimePane(parent, first, again);
        const double plain = TimePlainList(parent);
        printf("%5d screens: screen list refresh %9.1f ms, again %9.1f ms | plain list %9.1f ms  ratio %5.2f\n", size,
               first, again, plain, plain > 0 ? first / plain : 0.0);
        g_project = nullptr;
    }
    parent.DestroyWindow();
    process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, nullptr);
    ::DestroyWindow(projectManager);
    return 0;
}
