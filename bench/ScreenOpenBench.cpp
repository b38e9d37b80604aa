// Times the open of a screen through the project tree of the running editor, as its user opens it: the
// editor is started on the generated project of the screen-open benchmark (base screens of 100, 1,000
// and 5,000 figures, OpenBenchShapes.h), each screen's node is double-clicked with real mouse input, and
// the time runs from the second press to the view drawn (its window shown with nothing left to paint,
// the editor waiting for input again). Three rounds, each screen closed after its open; the median of
// each size, beside the same shapes drawn straight with GDI (their line width and colour, a plain fill
// in their fill colour) into a memory context and copied to a window of the view's size, as a paint
// would.
// Usage: ScreenOpenBench.exe <editor program> <project file>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "OpenBenchShapes.h"
#include "ProjectTreeRemote.h"
#include "bench/BenchClock.h"

namespace
{
constexpr int kRounds = 3;
constexpr int kStraightDraws = 5;
constexpr DWORD kWaitLimit = 60000;
constexpr DWORD kCloseLimit = 10000;
const char kViewClass[] = "VQScreenEditView";

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct ViewSearch
{
    HWND found = nullptr;
};

BOOL CALLBACK TakeView(HWND window, LPARAM data)
{
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    if (std::string(name) != kViewClass)
        return TRUE;
    reinterpret_cast<ViewSearch*>(data)->found = window;
    return FALSE;
}

HWND ViewOf(HWND frame)
{
    ViewSearch search;
    EnumChildWindows(frame, TakeView, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Each request to the main window is answered once the editor waits for input again, between two of
// its messages. The view is drawn when it shows, nothing is left to paint and the paint that took the
// rest has returned (its start already leaves nothing to paint): one more request waits for that.
HWND WaitUntilDrawn(const ProjectTreeRemote& tree, int number)
{
    const DWORD begin = GetTickCount();
    while (GetTickCount() - begin < kWaitLimit)
    {
        ProjectTreeRemote::Ask(tree.MainWindow(), WM_NULL, 0, 0);
        HWND frame = tree.ScreenFrame(number);
        HWND view = frame != nullptr ? ViewOf(frame) : nullptr;
        if (view != nullptr && IsWindowVisible(view) && !GetUpdateRect(view, nullptr, FALSE))
        {
            ProjectTreeRemote::Ask(tree.MainWindow(), WM_NULL, 0, 0);
            return frame;
        }
    }
    return nullptr;
}

bool WaitUntilClosed(HWND frame)
{
    PostMessageA(frame, WM_CLOSE, 0, 0);
    const DWORD begin = GetTickCount();
    while (IsWindow(frame))
    {
        if (GetTickCount() - begin > kWaitLimit)
            return false;
        Sleep(10);
    }
    return true;
}

// One open of the screen by a double click on its node; negative when it did not open.
double OpenMilliseconds(const ProjectTreeRemote& tree, int number)
{
    HTREEITEM node = tree.ScreenNode(0, number);
    POINT centre = {};
    if (node == nullptr || !tree.LabelCentre(node, centre))
        return -1;
    SetForegroundWindow(tree.MainWindow());
    ProjectTreeRemote::MoveTo(centre);
    Sleep(50);
    ProjectTreeRemote::Click();
    Sleep(30);
    const LARGE_INTEGER start = Now();
    ProjectTreeRemote::Click();
    HWND frame = WaitUntilDrawn(tree, number);
    const double elapsed = Milliseconds(start);
    if (frame == nullptr)
    {
        printf("screen %d was not drawn; the screen windows:%s\n", number, tree.ScreenTitles().c_str());
        return -1;
    }
    return WaitUntilClosed(frame) ? elapsed : -1;
}

LRESULT CALLBACK PlainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

// The same shapes drawn straight: a white memory bitmap of the window's size, each shape outlined and
// filled with one pen and one brush, copied to the window.
double StraightMilliseconds(const std::vector<OpenBenchShape>& shapes, SIZE size)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = PlainWindowProc;
    windowClass.lpszClassName = "OpenBenchStraight";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowA("OpenBenchStraight", "", WS_POPUP | WS_VISIBLE, 0, 0, size.cx, size.cy, nullptr,
                                nullptr, nullptr, nullptr);
    HDC target = GetDC(window);
    HDC memory = CreateCompatibleDC(target);
    HBITMAP bitmap = CreateCompatibleBitmap(target, size.cx, size.cy);
    HGDIOBJ previousBitmap = SelectObject(memory, bitmap);
    HPEN pen = CreatePen(PS_SOLID, kOpenBenchLineWidth, kOpenBenchLineColour);
    HBRUSH fill = CreateSolidBrush(kOpenBenchFillColour);
    HGDIOBJ previousPen = SelectObject(memory, pen);
    HGDIOBJ previousBrush = SelectObject(memory, fill);
    std::vector<double> times;
    for (int draw = 0; draw < kStraightDraws; ++draw)
    {
        const LARGE_INTEGER start = Now();
        RECT all = {0, 0, size.cx, size.cy};
        FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        for (const OpenBenchShape& shape : shapes)
        {
            const RECT& b = shape.box;
            if (shape.ellipse)
                Ellipse(memory, b.left, b.top, b.right, b.bottom);
            else
                Rectangle(memory, b.left, b.top, b.right, b.bottom);
        }
        BitBlt(target, 0, 0, size.cx, size.cy, memory, 0, 0, SRCCOPY);
        times.push_back(Milliseconds(start));
    }
    SelectObject(memory, previousBrush);
    SelectObject(memory, previousPen);
    DeleteObject(fill);
    DeleteObject(pen);
    SelectObject(memory, previousBitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, target);
    DestroyWindow(window);
    return Median(times);
}

// The editor runs from its installation folder, as it is started there.
bool StartEditor(const std::string& program, const char* project, PROCESS_INFORMATION& process)
{
    std::string line = "\"" + program + "\" \"" + project + "\"";
    const std::string folder = program.substr(0, program.find_last_of("\\/") + 1);
    STARTUPINFOA startup = {sizeof startup};
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, folder.empty() ? nullptr : folder.c_str(),
                        &startup, &process))
        return false;
    const DWORD begin = GetTickCount();
    while (ProjectTreeRemote::MainWindowOf(process.dwProcessId) == nullptr)
    {
        if (GetTickCount() - begin > kWaitLimit || WaitForSingleObject(process.hProcess, 100) == WAIT_OBJECT_0)
            return false;
    }
    return true;
}

int Measure(const ProjectTreeRemote& tree)
{
    std::vector<std::vector<double>> opens(std::size(kOpenBenchSizes));
    for (int round = 0; round < kRounds; ++round)
        for (size_t size = 0; size < std::size(kOpenBenchSizes); ++size)
        {
            const double elapsed = OpenMilliseconds(tree, static_cast<int>(size + 1));
            if (elapsed < 0)
                return 1;
            opens[size].push_back(elapsed);
        }
    // The view's client area at the size the opens showed it: the maximized child of the main window.
    RECT client = {};
    GetClientRect(FindWindowExA(tree.MainWindow(), nullptr, "MDIClient", nullptr), &client);
    for (size_t size = 0; size < std::size(kOpenBenchSizes); ++size)
    {
        const int count = kOpenBenchSizes[size];
        const double straight = StraightMilliseconds(OpenBenchShapes(count), {client.right, client.bottom});
        printf("%5d objects: open through the project tree %9.2f ms | straight GDI %9.2f ms\n", count,
               Median(opens[size]), straight);
    }
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        printf("usage: ScreenOpenBench.exe <editor program> <project file>\n");
        return 2;
    }
    PROCESS_INFORMATION process = {};
    if (!StartEditor(argv[1], argv[2], process))
    {
        printf("the editor showed no main window\n");
        return 1;
    }
    int result = 1;
    {
        ProjectTreeRemote tree(process.dwProcessId);
        if (tree.IsReady() && tree.WaitForFolder(0))
            result = Measure(tree);
        else
            printf("the editor shows no project tree\n");
    }
    PostMessageA(ProjectTreeRemote::MainWindowOf(process.dwProcessId), WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, kCloseLimit) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    fflush(stdout);
    return result;
}
