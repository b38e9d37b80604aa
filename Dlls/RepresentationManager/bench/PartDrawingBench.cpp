// Times laying out and drawing generated screens of 500, 5,000 and 50,000 parts through slot 8: the
// part layouts of complex designs (WM_REP_BUILD_PART_LAYOUT, WM_REP_SCALE_LAYOUT) and the drawing of
// every part (WM_REP_DRAW_PART_DESIGN) into a memory device context, beside the same screen drawn
// straight with GDI: the same dots (checked dot for dot before anything is timed; the benchmark
// reports nothing for a screen whose dots differ), and for information plain boxes in the context's
// own pen and brush. Drawing should grow linearly and its ratio to straight GDI should stay flat. The
// requests are sent with the slot table held, as the screen-object library's drawing request holds it,
// each drawing of the screen within one paint pass as a view paints it, and every shape fills with a
// pattern in colours of the palette.
#include <windows.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CDC.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Designs/CPartLayout.h"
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

// The project database's palette answer, so that each shape fills and outlines in colours of its
// own: colour numbers 0 to 4 of the designs, every one distinct, and the pattern's two halves apart.
constexpr COLORREF kPalette[] = {RGB(0, 0, 0), RGB(0, 0, 160), RGB(240, 240, 0), RGB(160, 0, 0), RGB(0, 200, 80)};

COLORREF PaletteColour(int number)
{
    return kPalette[static_cast<size_t>(number) % (sizeof(kPalette) / sizeof(kPalette[0]))];
}

LRESULT CALLBACK DatabaseProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PDB_COLOUR_TO_RGB)
        return DefWindowProcA(window, message, wParam, lParam);
    *reinterpret_cast<COLORREF*>(lParam) = PaletteColour(static_cast<int>(wParam));
    return 1;
}

HWND CreateCoreWindow()
{
    return CreateTestWindow("PartDrawingBenchCore", CoreProc, HWND_MESSAGE, 0);
}

HWND CreateDatabaseWindow()
{
    return CreateTestWindow("PartDrawingBenchDatabase", DatabaseProc, HWND_MESSAGE, 0);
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

// Where a straight drawing puts each part's boxes: the part's rectangle, and for a complex part its
// base box and its two keys' boxes as its layout scales and moves the designs' boxes into it (the
// same arithmetic as the design's shapes: near corners cut, far corners rounded up from a twentieth).
// Worked out before anything is timed, as a program keeps the geometry of what it draws.
struct StraightPart
{
    RECT part;
    RECT base;
    RECT keys[2];
};

int32_t ScaledNear(int32_t value, float scale)
{
    return static_cast<int32_t>(static_cast<float>(value) * scale);
}

int32_t ScaledFar(int32_t value, float scale)
{
    return static_cast<int32_t>(static_cast<double>(static_cast<float>(value) * scale) + 0.05);
}

RECT ScaledBox(const RECT& box, const DesignAreaLayout& area, POINT corner)
{
    return RECT{ScaledNear(box.left, area.ScaleX) + area.OffsetX + corner.x,
                ScaledNear(box.top, area.ScaleY) + area.OffsetY + corner.y,
                ScaledFar(box.right, area.ScaleX) + area.OffsetX + corner.x,
                ScaledFar(box.bottom, area.ScaleY) + area.OffsetY + corner.y};
}

std::vector<StraightPart> StraightShapes(std::vector<PartsRecord>& records, bool complex)
{
    // Design 901's box, and design 902's at the two keys' places.
    const RECT base = {0, 0, 59, 39};
    const RECT keys[2] = {{5, 5, 24, 16}, {30, 5, 49, 16}};
    std::vector<StraightPart> shapes;
    shapes.reserve(records.size());
    for (PartsRecord& record : records)
    {
        StraightPart shape = {};
        shape.part = RECT{record.m_StartPoint.x, record.m_StartPoint.y, record.m_EndPoint.x, record.m_EndPoint.y};
        CPartLayout layout;
        DesignAreaLayout baseArea;
        DesignAreaLayout keyArea;
        if (complex && SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_PART_LAYOUT, reinterpret_cast<WPARAM>(&layout),
                                  reinterpret_cast<LPARAM>(&record)) != 0 &&
            layout.Areas.Lookup(901, baseArea) && layout.Areas.Lookup(902, keyArea))
        {
            shape.base = ScaledBox(base, baseArea, record.m_StartPoint);
            for (int key = 0; key < 2; ++key)
                shape.keys[key] = ScaledBox(keys[key], keyArea, record.m_StartPoint);
        }
        shapes.push_back(shape);
    }
    return shapes;
}

// The parts drawn straight with GDI, dot for dot as the manager draws them: each box filled through
// its pattern brush in its two palette colours (the pattern's origin at the part's corner) and
// outlined in its foreground colour, and for a complex part each key's box outlined in the frame
// colour, its raised frame (a light and a dark pen) and its label in a 12-point font, centred on the
// key. Every tool is made once for the whole screen, as a straight drawing of it would, before it
// draws; the palette and pattern are the same answers the manager gets.
class StraightDrawing
{
public:
    explicit StraightDrawing(HDC hdc) : m_hdc(hdc)
    {
        m_pattern = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kPatternBitmap));
        m_flangeFill = PatternBrush(PaletteColour(1), PaletteColour(2));
        m_keyFill = PatternBrush(PaletteColour(3), PaletteColour(4));
        m_flangePen = CreatePen(PS_SOLID, 1, PaletteColour(1));
        m_keyPen = CreatePen(PS_SOLID, 1, PaletteColour(0));
        m_light = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
        m_dark = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
        LOGFONTA face = {};
        face.lfHeight = -MulDiv(12, GetDeviceCaps(hdc, LOGPIXELSY), 72);
        m_font = CreateFontIndirectA(&face);
        HGDIOBJ previous = SelectObject(hdc, m_font);
        for (int key = 0; key < 2; ++key)
            GetTextExtentPoint32A(hdc, kLabels[key], 2, &m_labelSize[key]);
        SelectObject(hdc, previous);
    }
    ~StraightDrawing()
    {
        for (HGDIOBJ tool : {static_cast<HGDIOBJ>(m_font), static_cast<HGDIOBJ>(m_dark), static_cast<HGDIOBJ>(m_light),
                             static_cast<HGDIOBJ>(m_keyPen), static_cast<HGDIOBJ>(m_flangePen),
                             static_cast<HGDIOBJ>(m_keyFill), static_cast<HGDIOBJ>(m_flangeFill),
                             static_cast<HGDIOBJ>(m_pattern)})
            DeleteObject(tool);
    }
    StraightDrawing(const StraightDrawing&) = delete;
    StraightDrawing& operator=(const StraightDrawing&) = delete;

    void Draw(const std::vector<StraightPart>& shapes, bool complex)
    {
        HDC hdc = m_hdc;
        HGDIOBJ previousBrush = SelectObject(hdc, m_flangeFill);
        HGDIOBJ previousPen = SelectObject(hdc, m_flangePen);
        HGDIOBJ previousFont = SelectObject(hdc, m_font);
        const int previousMode = SetBkMode(hdc, TRANSPARENT);
        const COLORREF previousText = SetTextColor(hdc, RGB(0, 0, 0));
        POINT previousOrigin = {0, 0};
        GetBrushOrgEx(hdc, &previousOrigin);
        for (const StraightPart& shape : shapes)
        {
            SetBrushOrgEx(hdc, shape.part.left, shape.part.top, nullptr);
            if (!complex)
            {
                Rectangle(hdc, shape.part.left, shape.part.top, shape.part.right, shape.part.bottom);
                continue;
            }
            SelectObject(hdc, m_flangeFill);
            SelectObject(hdc, m_flangePen);
            Rectangle(hdc, shape.base.left, shape.base.top, shape.base.right, shape.base.bottom);
            SelectObject(hdc, m_keyFill);
            for (int key = 0; key < 2; ++key)
            {
                const RECT& box = shape.keys[key];
                SelectObject(hdc, m_keyPen);
                Rectangle(hdc, box.left, box.top, box.right, box.bottom);
                // The raised frame inside the box: light along the top and left, dark along the bottom and right.
                const int left = box.left + 1;
                const int top = box.top + 1;
                const int right = box.right - 2;
                const int bottom = box.bottom - 2;
                SelectObject(hdc, m_light);
                MoveToEx(hdc, left, top, nullptr);
                LineTo(hdc, right + 1, top);
                MoveToEx(hdc, left, top, nullptr);
                LineTo(hdc, left, bottom + 1);
                SelectObject(hdc, m_dark);
                MoveToEx(hdc, right, bottom, nullptr);
                LineTo(hdc, right, top);
                MoveToEx(hdc, right, bottom, nullptr);
                LineTo(hdc, left, bottom);
                const int centreX = box.left + (box.right - box.left) / 2;
                const int centreY = box.top + (box.bottom - box.top) / 2;
                TextOutA(hdc, centreX - m_labelSize[key].cx / 2, centreY - m_labelSize[key].cy / 2, kLabels[key], 2);
            }
        }
        SetBrushOrgEx(hdc, previousOrigin.x, previousOrigin.y, nullptr);
        SetTextColor(hdc, previousText);
        SetBkMode(hdc, previousMode);
        SelectObject(hdc, previousFont);
        SelectObject(hdc, previousPen);
        SelectObject(hdc, previousBrush);
    }

private:
    static constexpr const char* kLabels[2] = {"A1", "A0"};

    // The pattern's black dots in the foreground, its white ones in the background.
    HBRUSH PatternBrush(COLORREF foreground, COLORREF background)
    {
        HDC source = CreateCompatibleDC(m_hdc);
        HDC work = CreateCompatibleDC(m_hdc);
        HBITMAP coloured = CreateCompatibleBitmap(m_hdc, 32, 32);
        HGDIOBJ previousSource = SelectObject(source, m_pattern);
        HGDIOBJ previousWork = SelectObject(work, coloured);
        SetTextColor(work, foreground);
        SetBkColor(work, background);
        BitBlt(work, 0, 0, 32, 32, source, 0, 0, SRCCOPY);
        SelectObject(work, previousWork);
        SelectObject(source, previousSource);
        DeleteDC(work);
        DeleteDC(source);
        HBRUSH brush = CreatePatternBrush(coloured);
        DeleteObject(coloured);
        return brush;
    }

    HDC m_hdc;
    HBITMAP m_pattern = nullptr;
    HBRUSH m_flangeFill = nullptr;
    HBRUSH m_keyFill = nullptr;
    HPEN m_flangePen = nullptr;
    HPEN m_keyPen = nullptr;
    HPEN m_light = nullptr;
    HPEN m_dark = nullptr;
    HFONT m_font = nullptr;
    SIZE m_labelSize[2] = {};
};

// The screen straight: the time of its drawing alone, as the manager's pattern bitmaps and label
// fonts are kept from the check's drawing too; `making` is what making its tools took before.
double DrawnStraight(const std::vector<StraightPart>& shapes, bool complex, HDC hdc, double* making = nullptr)
{
    LARGE_INTEGER start = Now();
    StraightDrawing straight(hdc);
    if (making != nullptr)
        *making = Milliseconds(start);
    start = Now();
    straight.Draw(shapes, complex);
    return Milliseconds(start);
}

std::vector<uint32_t> Dots(HDC hdc)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = kCanvas;
    info.bmiHeader.biHeight = -kCanvas;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<uint32_t> dots(static_cast<size_t>(kCanvas) * kCanvas);
    HBITMAP bitmap = static_cast<HBITMAP>(GetCurrentObject(hdc, OBJ_BITMAP));
    GetDIBits(hdc, bitmap, 0, kCanvas, dots.data(), &info, DIB_RGB_COLORS);
    return dots;
}

// A letter for each colour, in the order they are first seen.
char DotLetter(std::vector<uint32_t>& seen, uint32_t dot)
{
    size_t i = static_cast<size_t>(std::find(seen.begin(), seen.end(), dot) - seen.begin());
    if (i == seen.size())
        seen.push_back(dot);
    return static_cast<char>('a' + i % 26);
}

// The screen's parts through the manager as a view paints them, in one paint pass; how many drew.
int DrawScreen(std::vector<PartsRecord>& records, CDC& dc)
{
    int drawn = 0;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_BEGIN_PAINT_PASS, 0, 0);
    for (PartsRecord& record : records)
        drawn += static_cast<int>(SendToSlot(SLOT_REPRESENTATION, WM_REP_DRAW_PART_DESIGN,
                                             reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(&record)));
    SendToSlot(SLOT_REPRESENTATION, WM_REP_END_PAINT_PASS, 0, 0);
    return drawn;
}

// Draws the screen through the manager and straight, each over white, and compares every dot; on
// the first difference prints both around it and answers false. The manager's kept parts are then
// dropped (any request but a drawing one drops them), so that the timed drawing starts, as a
// screen's first paint does, with none kept.
bool SameDots(std::vector<PartsRecord>& records, const std::vector<StraightPart>& shapes, bool complex, CDC& dc)
{
    HDC hdc = dc.GetSafeHdc();
    PatBlt(hdc, 0, 0, kCanvas, kCanvas, WHITENESS);
    DrawScreen(records, dc);
    const std::vector<uint32_t> ours = Dots(hdc);
    PatBlt(hdc, 0, 0, kCanvas, kCanvas, WHITENESS);
    DrawnStraight(shapes, complex, hdc);
    const std::vector<uint32_t> straight = Dots(hdc);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_COLOR_SETS, 0, 0);
    PatBlt(hdc, 0, 0, kCanvas, kCanvas, WHITENESS);
    for (size_t i = 0; i < ours.size(); ++i)
    {
        if (ours[i] == straight[i])
            continue;
        const int x = static_cast<int>(i % kCanvas);
        const int y = static_cast<int>(i / kCanvas);
        printf("%zu parts %s: the straight drawing differs at (%d, %d): %06x, the manager's %06x (around it the "
               "manager's dots on the left, the straight ones on the right, a letter a colour)\n",
               records.size(), complex ? "complex" : "simple", x, y, straight[i] & 0xFFFFFF, ours[i] & 0xFFFFFF);
        std::vector<uint32_t> seen;
        for (int row = std::max(0, y - 8); row < std::min(kCanvas, y + 50); ++row)
        {
            std::string line;
            for (int side = 0; side < 2; ++side)
            {
                const std::vector<uint32_t>& dots = side == 0 ? ours : straight;
                for (int column = std::max(0, x - 8); column < std::min(kCanvas, x + 80); ++column)
                    line += DotLetter(seen, dots[static_cast<size_t>(row) * kCanvas + column] & 0xFFFFFF);
                line += "  ";
            }
            printf("%s\n", line.c_str());
        }
        return false;
    }
    return true;
}

bool Run(int parts, bool complex, CDC& dc)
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
    const std::vector<StraightPart> shapes = StraightShapes(records, complex);
    if (!SameDots(records, shapes, complex, dc))
        return false;

    start = Now();
    const int drawn = DrawScreen(records, dc);
    double drawing = Milliseconds(start);
    // The same screen drawn once more, as a repaint draws it: every look is kept by now.
    start = Now();
    DrawScreen(records, dc);
    const double again = Milliseconds(start);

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
    double making = 0.0;
    const double straight = DrawnStraight(shapes, complex, hdc, &making);
    printf("%6d parts %-8s layout %9.1f ms  draw %9.1f ms (%6.2f us/part, %d drawn)  GDI %8.1f ms  ratio "
           "%6.1f\n",
           parts, complex ? "complex" : "simple", layout, drawing, 1000.0 * drawing / parts, drawn, plain,
           plain > 0.0 ? drawing / plain : 0.0);
    printf("%6d parts %-8s draw %9.1f ms  GDI of the same dots %8.1f ms  ratio %6.1f  (its tools made before in %.2f ms)\n",
           parts, complex ? "complex" : "simple", drawing, straight, straight > 0.0 ? drawing / straight : 0.0, making);
    printf("%6d parts %-8s drawn again %9.1f ms  GDI of the same dots %8.1f ms  ratio %6.1f\n", parts,
           complex ? "complex" : "simple", again, straight, straight > 0.0 ? again / straight : 0.0);
    return true;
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
    HWND database = CreateDatabaseWindow();
    process.Table().RegisterSlot(SLOT_PROJECT_DB, database);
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
    bool failed = false;
    for (bool complex : {false, true})
        for (int parts : sizes)
            if (!Run(parts, complex, dc))
                failed = true;

    dc.Detach();
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    AfxFreeLibrary(library);
    DestroyWindow(database);
    DestroyWindow(core);
    return failed ? 1 : 0;
}
