// Times drawing generated screens of 500, 5,000 and 50,000 mixed figures (lines, rectangles,
// ellipses, polygons; solid and dashed outlines of several widths) through the installed library:
// the screen is loaded with WM_SE_CREATE_FROM_RECORD, the view scale swapped in with
// WM_SE_EXCHANGE_VIEW_SCALE and the whole list drawn with WM_SE_DRAW_OBJECTS into a memory device
// context. Beside it the same shapes are drawn straight with GDI, with the pen and the hollow brush
// each figure makes for itself. Prints both times and their ratio; drawing should grow linearly and
// the ratio should not grow with the number of figures.
// With --parts first, it times screens of 100, 1,000 and 10,000 parts of the button, lamp and numeric
// kinds instead: loaded through slot 1 (creation mode 2, each part's addresses and list numbers
// registered with counting stand-ins of the device and user managers) and drawn, beside a straight
// GDI drawing of a frame and a short text per part. Loading and drawing should grow linearly.
// With --edit first, it times instead the editing of a selection of 1,000 and 10,000 figures through
// slot 1: copy into the copy buffer, paste onto another screen, left alignment and deletion. Each
// should grow no worse than n log n; the time per figure is printed to show it.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CDC.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "RecordingWindow.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "bench/BenchClock.h"

namespace
{
// The size of the bitmap drawn on, which also limits where Generate places its boxes.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kRounds = 3; // the fastest of these counts
constexpr uint32_t kScreen = 1;
// Generate picks from these by i % 4, so the number of kinds and that divisor must agree.
const int32_t kKinds[] = {TYPE_LINE, TYPE_RECTANGLE, TYPE_ELLIPSE, TYPE_POLYGON};
const DWORD kDash[] = {8, 4}; // line style 2 at zoom 1

// One generated figure, the common source of the record sent to the library and of the straight
// GDI drawing, so that both draw the same geometry.
struct Shape
{
    int32_t typeCode;
    RECT box;
    COLORREF colour;
    int32_t lineStyle; // 0 solid, 2 dashed
    int32_t lineWidth;
};

// Kind, line style and width follow from the index, while place, size and colour are random.
// Figure 13, for example, is a rectangle (13 % 4 = 1), dashed (13 / 4 = 3, and 3 % 3 = 0) and 2
// wide (1 + 13 / 8 % 3).
std::vector<Shape> Generate(int count)
{
    std::vector<Shape> shapes;
    // Seeding with the count gives the same figures on each run with that count, so times of
    // separate runs can be compared.
    srand(static_cast<unsigned>(count));
    for (int i = 0; i < count; ++i)
    {
        LONG x = rand() % (kWidth - 100);
        LONG y = rand() % (kHeight - 100);
        // The sides are 20 to 99 long. With x at most 923 and y at most 667, the box ends at 1022
        // and 766 at the furthest and stays inside the bitmap.
        RECT box = {x, y, x + 20 + rand() % 80, y + 20 + rand() % 80};
        COLORREF colour = RGB(rand() % 256, rand() % 256, rand() % 256);
        shapes.push_back({kKinds[i % 4], box, colour, (i / 4) % 3 == 0 ? 2 : 0, 1 + (i / 8) % 3});
    }
    return shapes;
}

// The middles of the four sides followed by the top left corner, five points in all. A box from 0,
// 0 to 40, 20 gives (20,0), (40,10), (20,20), (0,10) and (0,0).
std::vector<POINT> Vertices(const RECT& box)
{
    LONG midX = (box.left + box.right) / 2;
    LONG midY = (box.top + box.bottom) / 2;
    return {{midX, box.top}, {box.right, midY}, {midX, box.bottom}, {box.left, midY}, {box.left, box.top}};
}

// The record a serializer would hand over for the shape.
DataRecord* RecordOf(const Shape& shape)
{
    // Lines and ellipses need no more than the two corner points and use the common figure record.
    // The caller owns the result and deletes it.
    ColouredFigureRecord* record = nullptr;
    if (shape.typeCode == TYPE_RECTANGLE)
        record = new RectangleFigureRecord();
    else if (shape.typeCode == TYPE_POLYGON)
    {
        auto* points = new MultiPointFigureRecord();
        for (const POINT& vertex : Vertices(shape.box))
            points->m_Vertices.Add(CPoint(vertex));
        // The count is stored beside the array and must be set after the last vertex is added.
        points->m_VertexCount = static_cast<uint32_t>(points->m_Vertices.GetSize());
        record = points;
    }
    else
        record = new ColouredFigureRecord();
    record->m_OwnerKey = kScreen;
    record->m_TypeCode = shape.typeCode;
    record->m_StartPoint = CPoint(shape.box.left, shape.box.top);
    record->m_EndPoint = CPoint(shape.box.right, shape.box.bottom);
    record->m_LineColour = shape.colour;
    record->m_LineStyle = shape.lineStyle;
    record->m_LineWidth = shape.lineWidth;
    return record;
}

// Makes and deletes a pen and a brush for each figure on purpose, so that the comparison carries
// the same cost of GDI objects as the library's drawing.
void DrawStraight(HDC dc, const Shape& shape)
{
    LOGBRUSH solid = {BS_SOLID, shape.colour, 0};
    // The pens are geometric because a cosmetic pen can only be 1 wide. A solid pen must be given
    // a style count of 0 and no dash array, while the user style takes the two lengths of kDash.
    HPEN pen =
        shape.lineStyle == 0
            ? ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_SQUARE, shape.lineWidth, &solid, 0, nullptr)
            : ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_USERSTYLE, shape.lineWidth, &solid, 2, kDash);
    // A null brush leaves the inside of the closed shapes unfilled.
    LOGBRUSH hollow = {BS_NULL, 0, 0};
    HBRUSH brush = CreateBrushIndirect(&hollow);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    const RECT& b = shape.box;
    if (shape.typeCode == TYPE_LINE)
    {
        MoveToEx(dc, b.left, b.top, nullptr);
        LineTo(dc, b.right, b.bottom);
    }
    else if (shape.typeCode == TYPE_RECTANGLE)
        Rectangle(dc, b.left, b.top, b.right, b.bottom);
    else if (shape.typeCode == TYPE_ELLIPSE)
        Ellipse(dc, b.left, b.top, b.right, b.bottom);
    else
    {
        std::vector<POINT> vertices = Vertices(b);
        Polygon(dc, vertices.data(), static_cast<int>(vertices.size()));
    }
    // The old objects go back first, since GDI does not delete a pen or brush that is still
    // selected into a device context.
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

std::string LibraryPath()
{
    return InstalledFile("Seva\\SevaScreenEntities.dll");
}

// Loads count figures one message at a time, then draws them kRounds times by each of the two ways
// into the same bitmap. The load time covers building the records and filling the list as well as
// the library's own work.
void Run(int count)
{
    std::vector<Shape> shapes = Generate(count);
    ScreenObjectRecord screen;
    screen.m_OwnerKey = kScreen;
    screen.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
    LARGE_INTEGER start = Now();
    for (const Shape& shape : shapes)
    {
        DataRecord* record = RecordOf(shape);
        auto* item = new CObjectGroupItem();
        ObjectPacket packet(record, item);
        uint32_t reference = 0;
        if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_CREATE_FROM_RECORD, reinterpret_cast<WPARAM>(&packet),
                       reinterpret_cast<LPARAM>(&reference)) != 1)
            printf("figure %d not created\n", static_cast<int>(shape.typeCode));
        screen.m_Objects.InsertAt(item, 0, -1);
        // The record serves only for the creation message and is deleted here, while the item
        // stays in the screen's list.
        delete record;
    }
    double load = Milliseconds(start);

    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    BITMAPINFO info = {};
    // The negative height makes a top-down bitmap, with the first row of pixels at the top.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // A new memory device context holds a bitmap of a single pixel, so nearly all drawing would be
    // clipped away without this one.
    HGDIOBJ previous = SelectObject(dc, bitmap);

    // Larger than any real time, so the first round always replaces it.
    double library = 1e30;
    double straight = 1e30;
    for (int round = 0; round < kRounds; ++round)
    {
        EditorViewOptions view;
        start = Now();
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EXCHANGE_VIEW_SCALE, 0, reinterpret_cast<LPARAM>(&view));
        LRESULT drawn = SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DRAW_OBJECTS, reinterpret_cast<WPARAM>(&dc),
                                   reinterpret_cast<LPARAM>(&screen));
        // The second exchange with the same view puts the former scale back, so each round starts
        // from the same state. Both exchanges count towards the library's time.
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EXCHANGE_VIEW_SCALE, 0, reinterpret_cast<LPARAM>(&view));
        library = std::min(library, Milliseconds(start));
        if (drawn != 1)
            printf("drawing answered %ld\n", static_cast<long>(drawn));

        start = Now();
        for (const Shape& shape : shapes)
            DrawStraight(dc, shape);
        // GDI may collect calls in a batch. The flush has them carried out before the clock is
        // read, as they would otherwise be missing from the time.
        GdiFlush();
        straight = std::min(straight, Milliseconds(start));
    }
    // Milliseconds times 1000 divided by the count gives microseconds per figure: 25 ms for 5,000
    // figures is 5 us.
    printf("%6d figures  load %9.1f ms  draw through slot 1 %8.1f ms (%5.2f us/figure)  straight GDI %8.1f ms"
           " (%5.2f us/figure)  ratio %5.2f\n",
           count, load, library, 1000.0 * library / count, straight, 1000.0 * straight / count,
           library / straight);

    SelectObject(dc, previous);
    DeleteObject(bitmap);
    // The objects are deleted through the library, so that those of one count do not burden the
    // run of the next.
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DELETE_OBJECTS, 0, reinterpret_cast<LPARAM>(&screen.m_Objects));
}
// The part of kind i % 7 at a place of its own, with an address and both list numbers.
PartsRecord* PartRecordOf(int i, const RECT& box)
{
    PartsRecord* record = nullptr;
    // The kinds take turns, so every seven parts in a row hold one of each.
    switch (i % 7)
    {
    case 0: record = new BitButtonRecord(); break;
    case 1: record = new WordButtonRecord(); break;
    case 2: record = new ScreenButtonRecord(); break;
    case 3: record = new KeyButtonRecord(); break;
    case 4: record = new LampRecord(); break;
    case 5: record = new NumInputRecord(); break;
    default: record = new NumDisplayRecord(); break;
    }
    record->m_OwnerKey = kScreen;
    record->m_StartPoint = CPoint(box.left, box.top);
    // Each part is 40 by 30 whatever the size of its box. RunParts uses the same size for its
    // straight drawing, and the two must change together.
    record->m_EndPoint = CPoint(box.left + 40, box.top + 30);
    record->m_AppearanceMode = 2; // a plain frame: no design library needed
    // Adding 1 keeps the address handle and the list numbers off 0. Part 7, for example, is a bit
    // button with handle 8 and the lists 3 (1 + 7 % 5) and 2 (1 + 7 % 3).
    record->m_ReferenceHandle = static_cast<uint32_t>(i + 1);
    record->m_FirstUserGroup = static_cast<uint32_t>(1 + i % 5);
    record->m_SecondUserGroup = static_cast<uint32_t>(1 + i % 3);
    return record;
}

struct UseCounter
{
    long uses = 0;
    // An add raises the balance, a release lowers it and other messages leave it alone. The answer
    // is 1 in each case.
    LRESULT Count(UINT message, UINT add, UINT release)
    {
        uses += message == add ? 1 : message == release ? -1 : 0;
        return 1;
    }
};
// The owners of the parts' references: they count what is registered and released.
UseCounter g_addresses;
UseCounter g_lists;

// Works as Run does, but with parts, and also reports how many address and list uses the loading
// registered. Only the boxes of the generated shapes are used, for their top left corners.
void RunParts(int count)
{
    std::vector<Shape> places = Generate(count);
    // The counters run on through all counts, so each run reports the difference from its own
    // start.
    const long addressesBefore = g_addresses.uses;
    const long listsBefore = g_lists.uses;
    ScreenObjectRecord screen;
    screen.m_OwnerKey = kScreen;
    screen.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
    LARGE_INTEGER start = Now();
    for (int i = 0; i < count; ++i)
    {
        PartsRecord* record = PartRecordOf(i, places[static_cast<size_t>(i)].box);
        auto* item = new CObjectGroupItem();
        ObjectPacket packet(record, item);
        uint32_t reference = 0;
        if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_CREATE_FROM_RECORD, reinterpret_cast<WPARAM>(&packet),
                       reinterpret_cast<LPARAM>(&reference)) != 1)
            printf("part %d not created\n", static_cast<int>(record->m_TypeCode));
        screen.m_Objects.InsertAt(item, 0, -1);
        delete record;
    }
    double load = Milliseconds(start);
    // Read before the drawing and the deletion, so that the numbers cover the loading alone.
    const long addressUses = g_addresses.uses - addressesBefore;
    const long listUses = g_lists.uses - listsBefore;

    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    double library = 1e30;
    double straight = 1e30;
    for (int round = 0; round < kRounds; ++round)
    {
        EditorViewOptions view;
        start = Now();
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EXCHANGE_VIEW_SCALE, 0, reinterpret_cast<LPARAM>(&view));
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DRAW_OBJECTS, reinterpret_cast<WPARAM>(&dc),
                   reinterpret_cast<LPARAM>(&screen));
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EXCHANGE_VIEW_SCALE, 0, reinterpret_cast<LPARAM>(&view));
        library = std::min(library, Milliseconds(start));

        start = Now();
        for (int i = 0; i < count; ++i)
        {
            RECT box = places[static_cast<size_t>(i)].box;
            box.right = box.left + 40;
            box.bottom = box.top + 30;
            // A stock brush belongs to the system and needs no deletion, so this drawing creates
            // no GDI objects of its own.
            HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
            Rectangle(dc, box.left, box.top, box.right, box.bottom);
            SelectObject(dc, oldBrush);
            SetBkMode(dc, TRANSPARENT);
            DrawTextA(dc, "12345", 5, &box, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        }
        GdiFlush();
        straight = std::min(straight, Milliseconds(start));
    }
    printf("%6d parts  load %9.1f ms (%6.2f us/part)  draw through slot 1 %8.1f ms (%6.2f us/part)  straight GDI"
           " %8.1f ms (%5.2f us/part)  ratio %5.2f\n",
           count, load, 1000.0 * load / count, library, 1000.0 * library / count, straight, 1000.0 * straight / count,
           library / straight);
    printf("        registered on loading: %ld address uses, %ld list-number uses\n", addressUses, listUses);
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DELETE_OBJECTS, 0, reinterpret_cast<LPARAM>(&screen.m_Objects));
}

// A list of count new figures on the screen, loaded as a serializer would.
ScreenObjectRecord LoadScreen(int count)
{
    ScreenObjectRecord screen;
    screen.m_OwnerKey = kScreen;
    screen.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
    for (const Shape& shape : Generate(count))
    {
        DataRecord* record = RecordOf(shape);
        auto* item = new CObjectGroupItem();
        ObjectPacket packet(record, item);
        uint32_t reference = 0;
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_CREATE_FROM_RECORD, reinterpret_cast<WPARAM>(&packet),
                   reinterpret_cast<LPARAM>(&reference));
        screen.m_Objects.InsertAt(item, 0, -1);
        delete record;
    }
    return screen;
}

// Fits the messages that take the whole screen record as their second parameter. Deletion takes
// only the object list, so RunEditing times it by itself.
double Timed(UINT message, WPARAM wParam, ScreenObjectRecord& record)
{
    LARGE_INTEGER start = Now();
    SendToSlot(SLOT_SCREEN_ENTITIES, message, wParam, reinterpret_cast<LPARAM>(&record));
    return Milliseconds(start);
}

// The order matters: the copy fills the buffer that the paste reads, and the alignment then works
// on the original screen. Only the deletion of the pasted figures is timed.
void RunEditing(int count)
{
    ScreenObjectRecord screen = LoadScreen(count);
    double copy = Timed(WM_SE_COPY_OBJECTS, SE_RELEASE_MODE, screen);
    ScreenObjectRecord pasted;
    // A key other than that of the source makes this a different screen.
    pasted.m_OwnerKey = kScreen + 1;
    pasted.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
    double paste = Timed(WM_SE_PASTE_OBJECTS, 0, pasted);
    double align = Timed(WM_SE_ALIGN_LEFT, 0, screen);
    LARGE_INTEGER start = Now();
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DELETE_OBJECTS, 0, reinterpret_cast<LPARAM>(&pasted.m_Objects));
    double remove = Milliseconds(start);
    // Clears the source screen outside the timing, before the next count is run.
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DELETE_OBJECTS, 0, reinterpret_cast<LPARAM>(&screen.m_Objects));
    auto perFigure = [count](double ms) { return 1000.0 * ms / count; };
    printf("%6d figures  copy %8.1f ms (%5.2f us)  paste %8.1f ms (%5.2f us)  align %8.1f ms (%5.2f us)"
           "  delete %8.1f ms (%5.2f us)  pasted %d\n",
           count, copy, perFigure(copy), paste, perFigure(paste), align, perFigure(align), remove, perFigure(remove),
           pasted.m_Objects.GetItemCount());
}
} // namespace

// Sets up the slot table, loads the library, reads the mode and the counts, and then runs the
// chosen measurement once per count. It answers 1 when the table or the library is not available.
int main(int argc, char** argv)
{
    SlotTableProcess process;
    if (!process.IsReady())
    {
        printf("no slot table\n");
        return 1;
    }
    HINSTANCE library = AfxLoadLibrary(LibraryPath().c_str());
    if (library == nullptr)
    {
        printf("cannot load %s\n", LibraryPath().c_str());
        return 1;
    }
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool editing = mode == "--edit";
    const bool parts = mode == "--parts";
    std::vector<int> counts;
    // The numbers start after the mode word if there is one: "--parts 50 200" runs 50 and 200
    // parts, and "50 200" runs that many figures.
    for (int i = editing || parts ? 2 : 1; i < argc; ++i)
        counts.push_back(atoi(argv[i]));
    if (counts.empty())
        counts = editing ? std::vector<int>{1000, 10000}
                 : parts ? std::vector<int>{100, 1000, 10000}
                         : std::vector<int>{500, 5000, 50000};
    RecordingWindow devices(
        [](UINT m, WPARAM, LPARAM) {
            // The answer 0 tells the library that no address is foreign. Other messages go to the
            // counter, which answers 1.
            return m == WM_DM_IS_FOREIGN_ADDRESS
                       ? LRESULT(0)
                       : g_addresses.Count(m, WM_DM_ADD_OBJECT_ADDRESS_USE, WM_DM_REMOVE_OBJECT_ADDRESS_USE);
        },
        HWND_MESSAGE);
    RecordingWindow users([](UINT m, WPARAM, LPARAM) { return g_lists.Count(m, WM_UM_ADD_LIST_USE, WM_UM_RELEASE_LIST_USE); },
                          HWND_MESSAGE);
    if (parts)
    {
        process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, devices.Handle());
        process.Table().RegisterSlot(SLOT_USER_MANAGER, users.Handle());
    }
    for (int count : counts)
    {
        if (editing)
            RunEditing(count);
        else if (parts)
            RunParts(count);
        else
            Run(count);
    }

    // The library goes while the windows and the slot table still exist, as these locals are
    // destroyed only when main returns.
    AfxFreeLibrary(library);
    return 0;
}
