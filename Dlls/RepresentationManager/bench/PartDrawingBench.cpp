// Times laying out and drawing generated screens of 500, 5,000 and 50,000 parts through slot 8: the
// part layouts of complex designs (WM_REP_BUILD_PART_LAYOUT, WM_REP_SCALE_LAYOUT) and the drawing of
// every part (WM_REP_DRAW_PART_DESIGN) into a memory device context, beside the same boxes drawn
// straight with GDI. Drawing should grow linearly and its ratio to plain GDI should stay flat. The
// requests are sent with the slot table held, as the screen-object library's drawing request holds it,
// and every shape fills with a pattern.
#include <windows.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CDC.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "SlotTableView.h"
#include "bench/BenchClock.h"
#include "TestWindowClass.h"

namespace
{
constexpr int32_t kSelector = 505;
constexpr int kCanvas = 1024;

// A simple box design (1) and a complex design (50) of a list layer and two keys; without a display
// answer the manager takes the monochrome library name.
const char* const kLibrary = "ID:901(60,40)(0,0)\nOFF:(1)\nBOX(0,0)(59,39)(1,2,1)(0)\n"
                             "ID:902(20,12)(0,0)\nOFF:(1)\nBOX(0,0)(19,11)(3,4,1)(1)\n"
                             "#STANDARD\nNAME:Box\nID:1(40,30)(0,0)\nOFF:(1)\nBOX(0,0)(39,29)(1,2,1)(0)\n"
                             "NAME:Switch\nCOMPLEX:(50 3)\nFLANGE:ID(901)\n"
                             "(5,5):(SW902)(K)(30)(A1)\n(30,5):(SW902)(K)(31)(A0)\n";

// The core's pattern answer: every shape fills with the bench's own pattern bitmap, as designs with
// patterned fills draw in the program.
constexpr int32_t kPatternBitmap = 7001;

LRESULT CALLBACK CoreProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_CORE_GET_PATTERN_BITMAP_ID)
        return DefWindowProcA(window, message, wParam, lParam);
    *reinterpret_cast<int32_t*>(lParam) = kPatternBitmap;
    return 1;
}

HWND CreateCoreWindow()
{
    return CreateTestWindow("PartDrawingBenchCore", CoreProc, HWND_MESSAGE, 0);
}

std::string LibraryPath()
{
    return InstalledFile("Seva\\SevaRepresentationManager.dll");
}

std::vector<PartsRecord> Screen(int parts, uint32_t design)
{
    std::vector<PartsRecord> records(static_cast<size_t>(parts));
    for (int i = 0; i < parts; ++i)
    {
        PartsRecord& record = records[static_cast<size_t>(i)];
        record.m_TypeCode = kSelector;
        record.PartAppearanceRecord::m_DesignNumbers = {design, design};
        const int x = (i * 37) % (kCanvas - 80);
        const int y = (i * 53) % (kCanvas - 60);
        record.m_StartPoint = CPoint(x, y);
        record.m_EndPoint = CPoint(x + 60 + i % 20, y + 40 + i % 10);
        record.m_Objects.InsertAt(new CObjectGroupItem(static_cast<uint32_t>(i + 1), 0, ""), 0, -1);
    }
    return records;
}

// The baseline above draws plain boxes with the context's own brush and pen, and no text: less than
// the parts do. This draws them straight with the tools their designs draw with: every box filled
// through the pattern brush and outlined with a pen, and for a complex part each key's raised frame
// (two pens, four lines) and its label in a 12-point font, every tool made and selected once. It is
// for comparison only: its dots are near the parts' but not checked against them.
double WithTheDesignsTools(const std::vector<PartsRecord>& records, bool complex, HDC hdc)
{
    HBITMAP pattern = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kPatternBitmap));
    HBRUSH fill = CreatePatternBrush(pattern);
    HPEN dark = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HPEN light = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    LOGFONTA face = {};
    face.lfHeight = -MulDiv(12, GetDeviceCaps(hdc, LOGPIXELSY), 72);
    HFONT font = CreateFontIndirectA(&face);
    LARGE_INTEGER start = Now();
    HGDIOBJ previousBrush = SelectObject(hdc, fill);
    HGDIOBJ previousPen = SelectObject(hdc, dark);
    HGDIOBJ previousFont = SelectObject(hdc, font);
    const int previousMode = SetBkMode(hdc, TRANSPARENT);
    for (const PartsRecord& record : records)
    {
        const POINT a = record.m_StartPoint;
        const POINT b = record.m_EndPoint;
        Rectangle(hdc, a.x, a.y, b.x, b.y);
        if (!complex)
            continue;
        for (int key = 0; key < 2; ++key)
        {
            const int left = a.x + 5 + 25 * key;
            const int top = a.y + 5;
            Rectangle(hdc, left, top, left + 20, top + 12);
            SelectObject(hdc, light);
            MoveToEx(hdc, left + 1, top + 1, nullptr);
            LineTo(hdc, left + 18, top + 1);
            MoveToEx(hdc, left + 1, top + 1, nullptr);
            LineTo(hdc, left + 1, top + 10);
            SelectObject(hdc, dark);
            MoveToEx(hdc, left + 18, top + 10, nullptr);
            LineTo(hdc, left + 18, top);
            MoveToEx(hdc, left + 18, top + 10, nullptr);
            LineTo(hdc, left, top + 10);
            TextOutA(hdc, left + 4, top - 2, key == 0 ? "A1" : "A0", 2);
        }
    }
    SetBkMode(hdc, previousMode);
    SelectObject(hdc, previousFont);
    SelectObject(hdc, previousPen);
    SelectObject(hdc, previousBrush);
    const double spent = Milliseconds(start);
    DeleteObject(font);
    DeleteObject(light);
    DeleteObject(dark);
    DeleteObject(fill);
    DeleteObject(pattern);
    return spent;
}

void Run(int parts, bool complex, CDC& dc)
{
    std::vector<PartsRecord> records = Screen(parts, complex ? 50 : 1);
    // The screen-object library sends these from within its own request, with the slot table held.
    SlotTableView held;
    LARGE_INTEGER start = Now();
    if (complex)
        for (PartsRecord& record : records)
        {
            SendToSlot(SLOT_REPRESENTATION, WM_REP_BUILD_PART_LAYOUT, 0, reinterpret_cast<LPARAM>(&record));
            SendToSlot(SLOT_REPRESENTATION, WM_REP_SCALE_LAYOUT, 0, reinterpret_cast<LPARAM>(&record));
        }
    double layout = Milliseconds(start);

    start = Now();
    int drawn = 0;
    for (PartsRecord& record : records)
        drawn +=
            static_cast<int>(SendToSlot(SLOT_REPRESENTATION, WM_REP_DRAW_PART_DESIGN,
                                        reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(&record)));
    double drawing = Milliseconds(start);

    // The same boxes straight: one per part, three for a complex part.
    start = Now();
    HDC hdc = dc.GetSafeHdc();
    for (const PartsRecord& record : records)
    {
        const POINT a = record.m_StartPoint;
        const POINT b = record.m_EndPoint;
        Rectangle(hdc, a.x, a.y, b.x, b.y);
        if (complex)
        {
            Rectangle(hdc, a.x + 5, a.y + 5, a.x + 25, a.y + 17);
            Rectangle(hdc, a.x + 30, a.y + 5, a.x + 50, a.y + 17);
        }
    }
    double plain = Milliseconds(start);
    const double tools = WithTheDesignsTools(records, complex, hdc);
    printf("%6d parts %-8s layout %9.1f ms  draw %9.1f ms (%6.2f us/part, %d drawn)  GDI %8.1f ms  ratio "
           "%6.1f\n",
           parts, complex ? "complex" : "simple", layout, drawing, 1000.0 * drawing / parts, drawn, plain,
           plain > 0.0 ? drawing / plain : 0.0);
    printf("%6d parts %-8s GDI with the designs' tools %8.1f ms  ratio %6.1f\n", parts, complex ? "complex" : "simple",
           tools, tools > 0.0 ? drawing / tools : 0.0);
}
} // namespace

int main(int argc, char** argv)
{
    SlotTableProcess process;
    if (!process.IsReady())
    {
        printf("no slot table\n");
        return 1;
    }
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string folder = std::string(temp) + "PartDrawingBench";
    CreateDirectoryA(folder.c_str(), nullptr);
    FILE* file = fopen((folder + "\\MSSW_VWQ4.ini").c_str(), "wb");
    fwrite(kLibrary, 1, strlen(kLibrary), file);
    fclose(file);
    HINSTANCE library = AfxLoadLibrary(LibraryPath().c_str());
    if (library == nullptr)
    {
        printf("cannot load %s\n", LibraryPath().c_str());
        return 1;
    }
    HWND core = CreateCoreWindow();
    process.Table().RegisterSlot(SLOT_CORE, core);
    CString path = folder.c_str();
    SendToSlot(SLOT_REPRESENTATION, WM_REP_LOAD_LIBRARIES, reinterpret_cast<WPARAM>(&path), 0);

    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, kCanvas, kCanvas);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    // Every dot written once before anything is timed: the first touch of a new bitmap's memory maps
    // its pages, a cost of neither drawing that would fall on whichever side draws first.
    PatBlt(memory, 0, 0, kCanvas, kCanvas, WHITENESS);
    CDC dc;
    dc.Attach(memory);

    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(atoi(argv[i]));
    if (sizes.empty())
        sizes = {500, 5000, 50000};
    for (bool complex : {false, true})
        for (int parts : sizes)
            Run(parts, complex, dc);

    dc.Detach();
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    AfxFreeLibrary(library);
    DestroyWindow(core);
    return 0;
}
