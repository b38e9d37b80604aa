// Times the editing view of a screen on the display: screens of 100, 500 and 2,000 objects (rectangles
// and ellipses, and bit buttons as parts) opened through the workspace over the installed screen-object
// library and grid-frame manager, each painted whole at zoom 1 and 2 (the objects rendered into the
// content bitmap, stretched and copied), beside the same primitives drawn straight with GDI into a
// memory context of the window's size; then a paint with the redraw flag at 0, a page step of the
// zoomed screen, and the switch between 10 open screens. Full paints should grow linearly with the
// objects; a flag-0 paint and a scroll step should not grow with them.
// Run from build/bench under a display: scripts/wine-run ScreenViewBench.exe
#include <windows.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "CWinApp.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/EllipseFigureRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "ScreenViewHost.h"
#include "bench/BenchClock.h"

CWinApp g_benchApplication("ScreenViewBench");

namespace
{
constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kPaints = 10;
constexpr int kPartEvery = 5; // one object in five is a part

struct Placed
{
    int32_t typeCode;
    RECT box;
    COLORREF colour;
};

std::vector<Placed> Objects(int count)
{
    std::vector<Placed> objects;
    srand(static_cast<unsigned>(count));
    for (int i = 0; i < count; ++i)
    {
        const LONG x = rand() % (kWidth - 80);
        const LONG y = rand() % (kHeight - 60);
        const int32_t type =
            i % kPartEvery == 0 ? TYPE_BIT_BUTTON : (i % 2 == 0 ? TYPE_RECTANGLE : TYPE_ELLIPSE);
        objects.push_back({type,
                           {x, y, x + 20 + rand() % 60, y + 15 + rand() % 45},
                           RGB(rand() % 256, rand() % 256, rand() % 256)});
    }
    return objects;
}

std::shared_ptr<FigureRecord> RecordOf(const Placed& placed)
{
    std::shared_ptr<FigureRecord> record;
    if (placed.typeCode == TYPE_BIT_BUTTON)
    {
        auto button = std::make_shared<BitButtonRecord>();
        button->DesignKind() = 2;
        record = button;
    }
    else
    {
        std::shared_ptr<ColouredFigureRecord> figure;
        if (placed.typeCode == TYPE_RECTANGLE)
            figure = std::make_shared<RectangleFigureRecord>();
        else
            figure = std::make_shared<EllipseFigureRecord>();
        figure->m_LineColour = placed.colour;
        record = figure;
    }
    record->m_TypeCode = placed.typeCode;
    record->m_StartPoint = CPoint(placed.box.left, placed.box.top);
    record->m_EndPoint = CPoint(placed.box.right, placed.box.bottom);
    return record;
}

// A screen of the objects opened through the workspace; null when it did not open.
CSevaScreenView* Open(ScreenViewHost& views, uint32_t key, const std::vector<Placed>& objects)
{
    ScreenViewHost::Records records;
    for (const Placed& placed : objects)
        records.push_back(RecordOf(placed));
    views.SetScreenObjects(key, records);
    ScreenFileRequest screen;
    screen.m_OwnerKey = key;
    screen.ScreenKind() = 0;
    screen.ScreenNumber() = static_cast<int32_t>(key);
    screen.ScreenWidth() = kWidth;
    screen.ScreenHeight() = kHeight;
    screen.BackgroundColour() = RGB(255, 255, 255);
    return views.Open(screen);
}

// The same primitives straight: an outline per figure, a frame and a short text per part.
void DrawStraight(HDC dc, const std::vector<Placed>& objects)
{
    HGDIOBJ previousBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    for (const Placed& placed : objects)
    {
        HPEN pen = CreatePen(PS_SOLID, 1, placed.colour);
        HGDIOBJ previous = SelectObject(dc, pen);
        const RECT& b = placed.box;
        if (placed.typeCode == TYPE_ELLIPSE)
            Ellipse(dc, b.left, b.top, b.right, b.bottom);
        else
            Rectangle(dc, b.left, b.top, b.right, b.bottom);
        if (placed.typeCode == TYPE_BIT_BUTTON)
            TextOutA(dc, b.left + 2, b.top + 2, "Bit", 3);
        SelectObject(dc, previous);
        DeleteObject(pen);
    }
    SelectObject(dc, previousBrush);
}

double StraightMilliseconds(const std::vector<Placed>& objects, int width, int height)
{
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    const LARGE_INTEGER start = Now();
    for (int i = 0; i < kPaints; ++i)
    {
        RECT all = {0, 0, width, height};
        FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        DrawStraight(memory, objects);
        BitBlt(screen, 0, 0, 1, 1, memory, 0, 0, SRCCOPY);
    }
    const double elapsed = Milliseconds(start) / kPaints;
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return elapsed;
}

double PaintMilliseconds(CSevaScreenView& view, int paints)
{
    const LARGE_INTEGER start = Now();
    for (int i = 0; i < paints; ++i)
    {
        view.Invalidate(FALSE);
        view.UpdateWindow();
    }
    return Milliseconds(start) / paints;
}

void RunSize(ScreenViewHost& views, uint32_t key, int count)
{
    const std::vector<Placed> objects = Objects(count);
    CSevaScreenView* view = Open(views, key, objects);
    if (view == nullptr)
    {
        printf("%5d objects: the screen did not open\n", count);
        return;
    }
    RECT client;
    view->GetClientRect(&client);
    const double straight = StraightMilliseconds(objects, client.right, client.bottom);
    const double zoom1 = PaintMilliseconds(*view, kPaints);
    ScreenViewHost::SetZoom(*view, 2.0f);
    const double zoom2 = PaintMilliseconds(*view, kPaints);
    view->SendMessage(WM_CORE_VIEW_SET_REDRAW, 0, 0);
    const double flagZero = PaintMilliseconds(*view, kPaints);
    view->SendMessage(WM_CORE_VIEW_SET_REDRAW, 1, 0);
    const LARGE_INTEGER start = Now();
    int steps = 0;
    for (int round = 0; round < kPaints; ++round, steps += 2)
    {
        view->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
        view->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEUP, 0), 0);
    }
    const double scroll = Milliseconds(start) / steps;
    printf("%5d objects  paint zoom 1 %8.2f ms  zoom 2 %8.2f ms  straight GDI %7.2f ms  ratio %6.2f / %6.2f"
           "  flag 0 %6.2f ms  page step %6.2f ms\n",
           count, zoom1, zoom2, straight, zoom1 / straight, zoom2 / straight, flagZero, scroll);
}

void RunSwitch(ScreenViewHost& views, uint32_t firstKey)
{
    constexpr int kScreens = 10;
    std::vector<CSevaScreenView*> opened;
    for (int i = 0; i < kScreens; ++i)
        if (CSevaScreenView* view = Open(views, firstKey + i, Objects(500)))
            opened.push_back(view);
    const LARGE_INTEGER start = Now();
    int switches = 0;
    for (int round = 0; round < 3; ++round)
        for (CSevaScreenView* view : opened)
        {
            views.Frame()->MDIActivate(view->GetParentFrame());
            view->UpdateWindow();
            ++switches;
        }
    printf("%d open screens of 500 objects: %6.2f ms a switch (activation and paint)\n",
           static_cast<int>(opened.size()), Milliseconds(start) / switches);
}
} // namespace

int main()
{
    ScreenViewHost views(kWidth, kHeight);
    if (!views.Start({0, 0, 1000, 760}))
    {
        printf("the installed libraries or the main frame could not be had\n");
        return 1;
    }
    uint32_t key = 1;
    for (int count : {100, 500, 2000})
        RunSize(views, key++, count);
    RunSwitch(views, 100);
    return 0;
}
