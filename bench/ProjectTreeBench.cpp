// The project tree's refresh for generated projects of 100, 1,000 and 3,000 screens (two in three base
// screens, the rest popups), beside a plain tree control filled with the same labels under two folders
// and sorted once. The tree's first refresh builds every node; the second finds them all again (labels,
// numbers and icons set anew), as every refresh after a change does. A stand-in project manager lists
// the screens and describes each one; the string resources are not loaded (labels stay empty).
// Usage: ProjectTreeBench.exe [screens ...]
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CWinApp.h"
#include "SevaSeries.h"
#include "CWnd.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Panes/CProjectTreeView.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "bench/BenchClock.h"

CWinApp g_benchApplication("ProjectTreeBench");
// The core's classes run as the Seva core's.
const CoreSeriesScope g_coreSeries(SevaSeries());


namespace
{
struct Project
{
    std::vector<ScreenViewInfo> screens;

    explicit Project(int count)
    {
        screens.resize(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
        {
            ScreenViewInfo& screen = screens[static_cast<size_t>(i)];
            screen.m_ScreenKey = static_cast<uint32_t>(100 + i);
            screen.m_ScreenKind = i % 3 == 2 ? 1 : 0;
            screen.m_ScreenNumber = count - i; // listed against the tree's order
            screen.m_Title.Format("Screen %d", i);
            screen.m_Listed = 1;
        }
    }

    LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        case WM_PM_GET_PROJECT_NAME:
            *reinterpret_cast<CString*>(lParam) = "Bench";
            return 1;
        case WM_PM_LIST_ALL_SCREENS:
            for (ScreenViewInfo& screen : screens)
                reinterpret_cast<ScreenListRecord*>(lParam)->Entries().Add(
                    static_cast<DWORD>(reinterpret_cast<uintptr_t>(&screen)));
            return 1;
        case WM_PM_GET_PROJECT_SETTINGS:
            return 1;
        case WM_PM_GET_SCREEN_RECORD:
            reinterpret_cast<ScreenFileRequest*>(lParam)->m_OwnerKey = static_cast<uint32_t>(wParam);
            return 1;
        case WM_PM_GET_SCREEN_TITLE_FONT:
            lstrcpyA(reinterpret_cast<LOGFONTA*>(lParam)->lfFaceName, "Arial");
            return 1;
        default:
            return 0;
        }
    }
};

int CALLBACK CompareNumbers(LPARAM first, LPARAM second, LPARAM)
{
    return static_cast<int>(first) - static_cast<int>(second);
}

// The baseline: the same labels in a plain tree control, each folder's children sorted once. The
// control is made before the clock starts, as the project tree's view is before its refresh.
double PlainTree(CWnd& parent, const Project& project)
{
    HWND tree = ::CreateWindowExA(0, WC_TREEVIEWA, "", WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES, 0, 0, 300,
                                  600, parent.GetSafeHwnd(), nullptr, nullptr, nullptr);
    const LARGE_INTEGER start = Now();
    TVINSERTSTRUCTA insert = {};
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.hParent = TVI_ROOT;
    insert.item.pszText = const_cast<LPSTR>("Bench");
    HTREEITEM root = TreeView_InsertItem(tree, &insert);
    insert.hParent = root;
    HTREEITEM folders[2] = {TreeView_InsertItem(tree, &insert), TreeView_InsertItem(tree, &insert)};
    for (const ScreenViewInfo& screen : project.screens)
    {
        CString label;
        label.Format("%d %s", static_cast<int>(screen.m_ScreenNumber), static_cast<LPCSTR>(screen.m_Title));
        insert.hParent = folders[screen.m_ScreenKind];
        insert.item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(label));
        insert.item.lParam = screen.m_ScreenNumber;
        TreeView_InsertItem(tree, &insert);
    }
    for (HTREEITEM folder : folders)
    {
        TVSORTCB sort = {folder, CompareNumbers, 0};
        TreeView_SortChildrenCB(tree, &sort, FALSE);
    }
    const double elapsed = Milliseconds(start);
    ::DestroyWindow(tree);
    return elapsed;
}

void Measure(CWnd& parent, SlotTableProcess& process, int count)
{
    Project project(count);
    RecordingWindow projects([&](UINT m, WPARAM w, LPARAM l) { return project.Answer(m, w, l); });
    process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, projects.Handle());
    auto* view = new CProjectTreeView; // deletes itself with its window
    view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 600), &parent, AFX_IDW_PANE_FIRST);
    view->OnInitialUpdate();
    LARGE_INTEGER start = Now();
    ::SendMessageA(view->GetSafeHwnd(), WM_CORE_PANE_VIEW_REFRESH, 0, 0);
    const double first = Milliseconds(start);
    start = Now();
    ::SendMessageA(view->GetSafeHwnd(), WM_CORE_PANE_VIEW_REFRESH, 0, 0);
    const double again = Milliseconds(start);
    view->DestroyWindow();
    process.Table().UnregisterSlot(projects.Handle());
    const double plain = PlainTree(parent, project);
    printf("%5d screens: project tree first refresh %9.2f ms, refresh again %9.2f ms | plain tree %9.2f ms\n", count,
           first, again, plain);
}
} // namespace

int main(int argc, char** argv)
{
    SlotTableProcess process;
    CWnd parent;
    if (!process.IsReady() ||
        !parent.CreateEx(0, nullptr, "project tree bench", WS_POPUP | WS_VISIBLE, 0, 0, 320, 620, nullptr, nullptr))
    {
        printf("no slot table or window\n");
        return 1;
    }
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.push_back(std::atoi(argv[i]));
    if (counts.empty())
        counts = {100, 1000, 3000};
    for (int count : counts)
        Measure(parent, process, count);
    parent.DestroyWindow();
    return 0;
}
