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
#include <map>
#include <vector>

#include "CSevaWorkspace.h"
#include "CWinApp.h"
#include "ComponentLibraries.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "CoreResources.h"
#include "Frame/CSevaMainFrame.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/EllipseFigureRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Screens/CSevaScreenView.h"
#include "WorkspaceHost.h"
#include "bench/BenchClock.h"

CWinApp g_benchApplication("ScreenViewBench");

namespace
{
constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kPaints = 10;
constexpr int kPartEvery = 5; // one object in five is a part
constexpr char kLoadLetter = 'B';
constexpr int32_t kModel = 54;

const SeriesLibrary kLibraries[] = {{"Seva\\SevaScreenEntities.dll", SLOT_SCREEN_ENTITIES},
                                    {"Seva\\SevaGridFrameManager.dll", SLOT_GRID_FRAME}};
const int32_t kFreeOrder[] = {1, 0};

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

DataRecord* RecordOf(uint32_t screen, const Placed& placed)
{
    FigureRecord* record = nullptr;
    if (placed.typeCode == TYPE_BIT_BUTTON)
    {
        auto* button = new BitButtonRecord();
        button->DesignKind() = 2;
        record = button;
    }
    else
    {
        ColouredFigureRecord* figure = placed.typeCode == TYPE_RECTANGLE
                                           ? static_cast<ColouredFigureRecord*>(new RectangleFigureRecord())
                                           : new EllipseFigureRecord();
        figure->m_LineColour = placed.colour;
        record = figure;
    }
    record->m_OwnerKey = screen;
    record->m_TypeCode = placed.typeCode;
    record->m_StartPoint = CPoint(placed.box.left, placed.box.top);
    record->m_EndPoint = CPoint(placed.box.right, placed.box.bottom);
    return record;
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

class Bench
{
public:
    Bench()
    {
        m_projects.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PM_GET_CURRENT_SCREEN_SIZE || message == WM_PM_GET_SCREEN_DIMENSIONS)
                {
                    reinterpret_cast<int32_t*>(lParam)[0] = kWidth;
                    reinterpret_cast<int32_t*>(lParam)[1] = kHeight;
                    return 1;
                }
                if (message != WM_PM_GET_SCREEN_ZOOM)
                    return 0;
                *reinterpret_cast<float*>(lParam) = 1.0f;
                return 1;
            });
        m_serializer.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                auto* record = reinterpret_cast<ScreenFileRequest*>(lParam);
                if (message != WM_SER_LOAD_SCREEN)
                    return 0;
                for (const Placed& placed : m_screens[record->m_OwnerKey])
                {
                    DataRecord* data = RecordOf(record->m_OwnerKey, placed);
                    auto* item = new CObjectGroupItem();
                    ObjectPacket packet(data, item);
                    uint32_t reference = 0;
                    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_CREATE_FROM_RECORD,
                               reinterpret_cast<WPARAM>(&packet), reinterpret_cast<LPARAM>(&reference));
                    record->m_Objects.InsertAt(item, placed.typeCode == TYPE_BIT_BUTTON ? 1 : 0, -1);
                    delete data;
                }
                return 1;
            });
        m_answerOne.SetScript([](UINT, WPARAM, LPARAM) -> LRESULT { return 1; });
        m_core.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                LRESULT result = 0;
                m_workspace.HandleComponentMessage(message, wParam, lParam, &result);
                return result;
            });
        // The installed libraries register their windows through the hub, as in the program.
        m_host.SetHubExtra(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_HUB_REGISTER_SLOT && message != WM_HUB_UNREGISTER_SLOT)
                    return 0;
                return ::SendMessageA(m_host.Process().HubWindow(), message, wParam, lParam);
            });
        m_host.Register(SLOT_PROJECT_MANAGER, m_projects);
        m_host.Register(SLOT_CURRENT_SERIALIZER, m_serializer);
        m_host.Register(SLOT_UNDO_REDO, m_answerOne);
        m_host.Register(SLOT_CORE, m_core);
    }

    bool Start()
    {
        // The grid-frame manager asks the project database for its frames when it starts.
        m_database = AfxLoadLibrary(InstalledFile("PLUGINS\\Ambrel.dll").c_str());
        if (!m_host.IsReady() || m_database == nullptr ||
            SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_MODEL, kModel, 0) != 1 || !m_libraries.Load())
            return false;
        m_frame = new CSevaMainFrame;
        if (!m_frame->LoadFrame(IDR_SEVA_FRAME))
            return false;
        AfxGetApp()->m_pMainWnd = m_frame;
        m_frame->MoveWindow(0, 0, 1000, 760);
        m_frame->ShowWindow(SW_SHOW);
        return m_workspace.CreateDocTemplates() == 1;
    }

    void Stop()
    {
        m_workspace.DeletePreviewDocument();
        delete AfxGetApp()->m_pDocManager;
        AfxGetApp()->m_pDocManager = nullptr;
        AfxGetApp()->m_pMainWnd = nullptr;
        if (m_frame != nullptr)
            m_frame->DestroyWindow();
        m_libraries.Free();
        if (m_database != nullptr)
            AfxFreeLibrary(m_database);
    }

    CSevaScreenView* Open(uint32_t key, const std::vector<Placed>& objects)
    {
        m_screens[key] = objects;
        ScreenFileRequest record;
        record.m_OwnerKey = key;
        record.ScreenKind() = 0;
        record.ScreenNumber() = static_cast<int32_t>(key);
        record.ScreenWidth() = kWidth;
        record.ScreenHeight() = kHeight;
        record.BackgroundColour() = RGB(255, 255, 255);
        LRESULT result = 0;
        m_workspace.HandleComponentMessage(WM_CORE_OPEN_SCREEN_EX, kLoadLetter,
                                           reinterpret_cast<LPARAM>(&record), &result);
        auto* view = dynamic_cast<CSevaScreenView*>(m_frame->GetActiveScreenView());
        if (result != 1 || view == nullptr)
            return nullptr;
        ::ShowWindow(view->GetParentFrame()->GetSafeHwnd(), SW_MAXIMIZE);
        view->SendMessage(WM_CORE_FRAME_VIEW_REQUEST_6025, 0, reinterpret_cast<LPARAM>(&record));
        return view;
    }

    static void SetZoom(CSevaScreenView& view, float zoom)
    {
        ScreenFileRequest record = view.GetScreenDocument()->GetScreenRecord();
        record.m_ZoomFactor = zoom;
        view.SendMessage(WM_CORE_FRAME_VIEW_REQUEST_6025, 0, reinterpret_cast<LPARAM>(&record));
    }

    CSevaMainFrame* Frame() { return m_frame; }

private:
    WorkspaceHost m_host;
    RecordingWindow m_projects;
    RecordingWindow m_serializer;
    RecordingWindow m_answerOne;
    RecordingWindow m_core;
    ComponentLibraries m_libraries{SeriesTable{"Seva", "Seva\\", kLibraries, 2, kFreeOrder},
                                   InstallationFolder().c_str()};
    CSevaWorkspace m_workspace;
    CSevaMainFrame* m_frame = nullptr;
    HINSTANCE m_database = nullptr;
    std::map<uint32_t, std::vector<Placed>> m_screens;
};

void RunSize(Bench& bench, uint32_t key, int count)
{
    const std::vector<Placed> objects = Objects(count);
    CSevaScreenView* view = bench.Open(key, objects);
    if (view == nullptr)
    {
        printf("%5d objects: the screen did not open\n", count);
        return;
    }
    RECT client;
    view->GetClientRect(&client);
    const double straight = StraightMilliseconds(objects, client.right, client.bottom);
    const double zoom1 = PaintMilliseconds(*view, kPaints);
    Bench::SetZoom(*view, 2.0f);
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

void RunSwitch(Bench& bench, uint32_t firstKey)
{
    constexpr int kScreens = 10;
    std::vector<CSevaScreenView*> views;
    for (int i = 0; i < kScreens; ++i)
        if (CSevaScreenView* view = bench.Open(firstKey + i, Objects(500)))
            views.push_back(view);
    const LARGE_INTEGER start = Now();
    int switches = 0;
    for (int round = 0; round < 3; ++round)
        for (CSevaScreenView* view : views)
        {
            bench.Frame()->MDIActivate(view->GetParentFrame());
            view->UpdateWindow();
            ++switches;
        }
    printf("%d open screens of 500 objects: %6.2f ms a switch (activation and paint)\n",
           static_cast<int>(views.size()), Milliseconds(start) / switches);
}
} // namespace

int main()
{
    Bench bench;
    if (!bench.Start())
    {
        printf("the installed libraries or the main frame could not be had\n");
        bench.Stop();
        return 1;
    }
    uint32_t key = 1;
    for (int count : {100, 500, 2000})
        RunSize(bench, key++, count);
    RunSwitch(bench, 100);
    bench.Stop();
    return 0;
}
