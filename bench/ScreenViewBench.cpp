// Times the editing view of a screen on the display: screens of 100, 500 and 2,000 objects (rectangles
// and ellipses, and bit buttons as parts) opened through the workspace over the installed screen-object
// library and grid-frame manager, each painted whole at zoom 1 and 2 (the objects rendered into the
// content bitmap, stretched and copied), beside the same primitives painted straight with GDI by a
// plain window of the view's client size in its WM_PAINT, its whole client area copied (the first
// paint after the open and after the zoom change, which also draw the window's frame, timed apart);
// then a paint with the redraw flag at 0, a page step of the zoomed screen, and the switch between 10
// open screens. Full paints should grow linearly with the
// objects; a flag-0 paint and a scroll step should not grow with them.
// Then editing screens of 100, 1,000 and 5,000 small rectangles with the mouse messages of the view's
// window: a rubber band over the whole screen, a drag of that selection over 100 mouse moves, the undo
// and the redo of the move through the installed undo/redo manager (repeated in turn, their medians),
// each beside the same work sent
// straight to the libraries (the screen-object library's requests through its slot; the undo/redo
// manager's own request for undo and redo); the band also beside a plain window's band over the same
// objects (the capture, the inverted outlines, the hit tests, the window invalidated). The view's share
// should stay small and grow linearly.
// Run from build/bench under a display: scripts/wine-run ScreenViewBench.exe
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "CWinApp.h"
#include "SevaSeries.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"
#include "Screens/CScreenDocBase.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/EllipseFigureRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "ScreenViewHost.h"
#include "StraightPaintWindow.h"
#include "ThreadSampler.h"
#include "bench/BenchClock.h"

CWinApp g_benchApplication("ScreenViewBench");
// The core's classes run as the Seva core's.
const CoreSeriesScope g_coreSeries(SevaSeries());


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
CSevaScreenView* Open(ScreenViewHost& views, uint32_t key, const std::vector<Placed>& objects, int width = kWidth,
                      int height = kHeight)
{
    ScreenViewHost::Records records;
    for (const Placed& placed : objects)
        records.push_back(RecordOf(placed));
    views.SetScreenObjects(key, records);
    ScreenFileRequest screen;
    screen.m_OwnerKey = key;
    screen.ScreenKind() = 0;
    screen.ScreenNumber() = static_cast<int32_t>(key);
    screen.ScreenWidth() = width;
    screen.ScreenHeight() = height;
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

// The floor: a plain window of the view's client size painting the same primitives in its WM_PAINT.
// Negative when the floor's window did not paint every time.
double StraightMilliseconds(const std::vector<Placed>& objects, int width, int height)
{
    StraightPaintWindow straight(width, height, [&objects](HDC dc) { DrawStraight(dc, objects); });
    const double elapsed = straight.PaintMilliseconds(kPaints);
    return straight.Painted() == kPaints ? elapsed : -1.0;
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
    if (straight < 0)
    {
        printf("%5d objects: the straight window did not paint\n", count);
        return;
    }
    // The first paint after the open and after a zoom change also draws the window's frame and scroll
    // bars anew (about 10 ms under Wine): it is timed on its own, so that the paints time the paint.
    const double firstAfterOpen = PaintMilliseconds(*view, 1);
    const double zoom1 = PaintMilliseconds(*view, kPaints);
    ScreenViewHost::SetZoom(*view, 2.0f);
    const double firstAfterZoom = PaintMilliseconds(*view, 1);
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
           "  flag 0 %6.2f ms  page step %6.2f ms  first paint after the open %6.2f ms, after the zoom %6.2f ms\n",
           count, zoom1, zoom2, straight, zoom1 / straight, zoom2 / straight, flagZero, scroll, firstAfterOpen,
           firstAfterZoom);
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

// The edited screens fit the view's window, so that a drag never scrolls it.
constexpr int kEditWidth = 600;
constexpr int kEditHeight = 400;

// Small rectangles over the whole screen.
std::vector<Placed> SmallRectangles(int count)
{
    std::vector<Placed> objects;
    srand(static_cast<unsigned>(count) + 7);
    for (int i = 0; i < count; ++i)
    {
        const LONG x = 1 + rand() % (kEditWidth - 20);
        const LONG y = 1 + rand() % (kEditHeight - 20);
        objects.push_back({TYPE_RECTANGLE, {x, y, x + 4 + rand() % 12, y + 4 + rand() % 12}, RGB(0, 0, 0)});
    }
    return objects;
}

void Mouse(CSevaScreenView& view, UINT message, UINT flags, CPoint point)
{
    view.SendMessage(message, flags, MAKELPARAM(point.x, point.y));
}

LRESULT ToLibrary(UINT message, WPARAM wParam, FigureRecord& record)
{
    return SendToSlot(SLOT_SCREEN_ENTITIES, message, wParam, reinterpret_cast<LPARAM>(&record));
}

struct EditTimes
{
    double band = 0;
    double bandLibrary = 0;
    double bandPlain = 0;
    double drag = 0;
    double dragLibrary = 0;
    double undo = 0;
    double undoLibrary = 0;
    double redo = 0;
    double redoLibrary = 0;
};

constexpr int kDragMoves = 100;
constexpr int kBands = 5;

// The band of a plain window over the same objects: the mouse captured, the press's hit test, the band's
// outline inverted in the window's context at every move, the release's test of the corners and the
// window invalidated for the new selection, as on the press.
double PlainBandMilliseconds(CSevaScreenView& view, const CPoint& corner)
{
    const HWND window = view.GetSafeHwnd();
    CScreenDocBase* document = view.GetScreenDocument();
    const LARGE_INTEGER start = Now();
    for (int i = 0; i < kBands; ++i)
    {
        ::SetCapture(window);
        FigureRecord band;
        band.m_OwnerKey = document->GetScreenKey();
        band.m_Objects = *document->GetObjectList();
        ToLibrary(WM_SE_PICK_AT_POINT, 40, band);
        ::InvalidateRect(window, nullptr, FALSE);
        CPoint last(0, 0);
        for (int step = 1; step <= 5; ++step)
        {
            const CPoint to(corner.x * step / 5, corner.y * step / 5);
            HDC dc = ::GetDC(window);
            const int oldMode = ::SetROP2(dc, R2_NOT);
            HGDIOBJ oldBrush = ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
            ::Rectangle(dc, 0, 0, last.x, last.y);
            ::Rectangle(dc, 0, 0, to.x, to.y);
            ::SelectObject(dc, oldBrush);
            ::SetROP2(dc, oldMode);
            ::ReleaseDC(window, dc);
            last = to;
        }
        ::ReleaseCapture();
        band.m_Objects = *document->GetObjectList();
        band.m_EndPoint = corner;
        ToLibrary(WM_SE_TEST_CORNERS_IN_RECT, 0, band);
        ::InvalidateRect(window, nullptr, FALSE);
    }
    return Milliseconds(start) / kBands;
}

void TimeRubberBand(CSevaScreenView& view, EditTimes& times)
{
    const CPoint corner(kEditWidth - 1, kEditHeight - 1);
    LARGE_INTEGER start = Now();
    for (int i = 0; i < kBands; ++i)
    {
        view.GetScreenDocument()->GetSelection().RemoveAll();
        Mouse(view, WM_LBUTTONDOWN, MK_LBUTTON, CPoint(0, 0));
        for (int step = 1; step <= 5; ++step)
            Mouse(view, WM_MOUSEMOVE, MK_LBUTTON, CPoint(corner.x * step / 5, corner.y * step / 5));
        Mouse(view, WM_LBUTTONUP, 0, corner);
    }
    times.band = Milliseconds(start) / kBands;
    CScreenDocBase* document = view.GetScreenDocument();
    start = Now();
    for (int i = 0; i < kBands; ++i)
    {
        // The press's hit test over the screen's objects, then the band's test of their corners.
        FigureRecord band;
        band.m_OwnerKey = document->GetScreenKey();
        band.m_Objects = *document->GetObjectList();
        ToLibrary(WM_SE_PICK_AT_POINT, 40, band);
        band.m_Objects = *document->GetObjectList();
        band.m_EndPoint = corner;
        ToLibrary(WM_SE_TEST_CORNERS_IN_RECT, 0, band);
    }
    times.bandLibrary = Milliseconds(start) / kBands;
    times.bandPlain = PlainBandMilliseconds(view, corner);
}

// The press inside the first selected rectangle, the moves and the release of the view; then the same
// hit tests, outlines and move sent to the library.
void TimeDrag(CSevaScreenView& view, const Placed& first, EditTimes& times)
{
    const CPoint press(first.box.left + 2, first.box.top + 2);
    LARGE_INTEGER start = Now();
    Mouse(view, WM_LBUTTONDOWN, MK_LBUTTON, press);
    for (int move = 1; move <= kDragMoves; ++move)
        Mouse(view, WM_MOUSEMOVE, MK_LBUTTON, CPoint(press.x + move / 10, press.y + move / 20));
    Mouse(view, WM_LBUTTONUP, 0, CPoint(press.x + kDragMoves / 10, press.y + kDragMoves / 20));
    times.drag = Milliseconds(start);

    CScreenDocBase* document = view.GetScreenDocument();
    HDC client = GetDC(view.GetSafeHwnd());
    CDC dc;
    dc.Attach(client);
    start = Now();
    FigureRecord record;
    record.m_OwnerKey = document->GetScreenKey();
    record.m_StartPoint = record.m_EndPoint = press;
    record.m_Objects = *document->GetObjectList();
    ToLibrary(WM_SE_PICK_AT_POINT, 40, record);
    record.m_Objects = document->GetSelection();
    ToLibrary(WM_SE_PICK_AT_POINT, 40, record);
    for (int move = 2; move <= kDragMoves; ++move)
    {
        record.m_Objects = document->GetSelection();
        ToLibrary(WM_SE_DRAW_DRAG_OUTLINE, reinterpret_cast<WPARAM>(&dc), record);
        record.m_EndPoint = CPoint(press.x + move / 10, press.y + move / 20);
        ToLibrary(WM_SE_DRAW_DRAG_OUTLINE, reinterpret_cast<WPARAM>(&dc), record);
    }
    // The same selection moved back, so that the undo below finds the view's move last.
    record.m_Objects = document->GetSelection();
    record.m_StartPoint = record.m_EndPoint;
    record.m_EndPoint = press;
    ToLibrary(WM_SE_DRAG_OBJECTS, 1, record);
    times.dragLibrary = Milliseconds(start);
    dc.Detach();
    ReleaseDC(view.GetSafeHwnd(), client);
}

// With EDIT_SAMPLES=undo the view's undo and redo of the move run in turn for three seconds under a
// sampling profile (ThreadSampler, named by scripts/profile-symbols.py) before they are timed, on the
// first screen edited.
void SampleUndoRedo(CSevaScreenView& view)
{
    static bool sampled = false;
    const char* samples = getenv("EDIT_SAMPLES");
    if (sampled || samples == nullptr || strcmp(samples, "undo") != 0)
        return;
    sampled = true;
    ThreadSampler sampler;
    const LARGE_INTEGER start = Now();
    while (Milliseconds(start) < 3000.0)
    {
        view.UndoRedo(TRUE);
        view.UndoRedo(FALSE);
    }
    sampler.Print();
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const size_t middle = times.size() / 2;
    return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

// The view's undo and redo of the move and the manager's own, in turn, until each side's undos took
// 50 ms together (at least five rounds); the medians of the rounds. Each undo is followed by its
// redo, so every round finds the stack as the first did; taken in turn, neither side meets a heap or
// caches the other left cold (the first undo after the drag makes the first records of the redo
// side).
void TimeUndoRedo(CSevaScreenView& view, EditTimes& times)
{
    const uint32_t key = view.GetScreenDocument()->GetScreenKey();
    SampleUndoRedo(view);
    std::vector<double> undos, redos, managerUndos, managerRedos;
    double undoTotal = 0;
    double managerUndoTotal = 0;
    while (undoTotal < 50.0 || managerUndoTotal < 50.0 || undos.size() < 5)
    {
        LARGE_INTEGER start = Now();
        view.UndoRedo(TRUE);
        undos.push_back(Milliseconds(start));
        undoTotal += undos.back();
        start = Now();
        view.UndoRedo(FALSE);
        redos.push_back(Milliseconds(start));
        CObjectGroupList returned;
        start = Now();
        SendToSlot(SLOT_UNDO_REDO, WM_UNDO_UNDO, key, reinterpret_cast<LPARAM>(&returned));
        managerUndos.push_back(Milliseconds(start));
        managerUndoTotal += managerUndos.back();
        start = Now();
        SendToSlot(SLOT_UNDO_REDO, WM_UNDO_REDO, key, reinterpret_cast<LPARAM>(&returned));
        managerRedos.push_back(Milliseconds(start));
    }
    times.undo = Median(undos);
    times.redo = Median(redos);
    times.undoLibrary = Median(managerUndos);
    times.redoLibrary = Median(managerRedos);
}

void RunEditing(ScreenViewHost& views, uint32_t key, int count)
{
    const std::vector<Placed> objects = SmallRectangles(count);
    CSevaScreenView* view = Open(views, key, objects, kEditWidth, kEditHeight);
    if (view == nullptr)
    {
        printf("edit %5d objects: the screen did not open\n", count);
        return;
    }
    EditTimes times;
    TimeRubberBand(*view, times);
    const int selected = view->GetScreenDocument()->GetSelection().GetObjectCount();
    TimeDrag(*view, objects.front(), times);
    TimeUndoRedo(*view, times);
    printf("edit %5d objects (%5d selected)  rubber band %8.2f ms  library %8.2f ms  drag of %d moves %8.2f ms"
           "  library %8.2f ms  undo %8.2f ms  manager %8.2f ms  redo %8.2f ms  manager %8.2f ms"
           "  plain window's band %8.2f ms\n",
           count, selected, times.band, times.bandLibrary, kDragMoves, times.drag, times.dragLibrary, times.undo,
           times.undoLibrary, times.redo, times.redoLibrary, times.bandPlain);
}
} // namespace

int main()
{
    ScreenViewHost views(kWidth, kHeight, ScreenViewHost::UndoManager::Installed);
    if (!views.Start({0, 0, 1000, 760}))
    {
        printf("the installed libraries or the main frame could not be had\n");
        return 1;
    }
    uint32_t key = 1;
    for (int count : {100, 500, 2000})
        RunSize(views, key++, count);
    RunSwitch(views, 100);
    for (int count : {100, 1000, 5000})
        RunEditing(views, key++, count);
    return 0;
}
