// The installed screen-object library under the core's component loader: in slot 1 it places a new
// part of each kind (buttons, lamps, inputs and displays, commands, multi-function parts, switches,
// lists, logs, the calendar and the bar graph), loads one from its record, draws it inside its
// rectangle and names its kind, then leaves the slot when freed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "CDC.h"
#include "ComponentLibraries.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "InstallationFolder.h"
#include "RecordingWindow.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
constexpr uint32_t kScreen = 3;
constexpr int32_t kPlainDesign = 2;

// ScreenObjectsOnly puts this array and kOrder into a table it returns by value, so both live at
// namespace scope and outlast the call.
const SeriesLibrary kScreenObjects[] = {{"Seva\\SevaScreenEntities.dll", SLOT_SCREEN_ENTITIES}};
const int32_t kOrder[] = {0};

// Describes a series of one library. libraryCount must match the entries of kScreenObjects, and
// the single entry of kOrder is that library's index, 0. A second library would need a new entry
// in both arrays as well as a higher count.
SeriesTable ScreenObjectsOnly()
{
    SeriesTable series = {};
    series.name = "Seva";
    series.folder = "Seva\\";
    series.libraries = kScreenObjects;
    series.libraryCount = 1;
    series.freeOrder = kOrder;
    return series;
}

// A white 24-bit bitmap in a memory context, and the box of what was drawn on it.
struct Bitmap
{
    // A new memory context holds a 1 by 1 monochrome bitmap, so the 60 by 60 section has to be
    // selected before FillRect paints it. The white fill is what lets Ink take every other colour
    // as something drawn.
    Bitmap()
    {
        dc.CreateCompatibleDC(nullptr);
        BITMAPINFO info = {};
        // The negative height makes the rows run from the top down, and an image size of 0 is
        // allowed for an uncompressed BI_RGB bitmap.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), kSize, -kSize, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        previous = SelectObject(dc, bitmap);
        RECT all = {0, 0, kSize, kSize};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    // GDI does not delete a bitmap that is still selected, so the previous one goes back first.
    // The context itself is a member and is still alive while this body runs.
    ~Bitmap()
    {
        SelectObject(dc, previous);
        DeleteObject(bitmap);
    }
    // Scans all pixels and returns the box of the non-white ones, with right and bottom one past
    // the last. A single dot at (5, 6) gives {5, 6, 6, 7}.
    RECT Ink() const
    {
        // Starts inside out, so the first coloured pixel sets all four sides. If nothing was drawn
        // the box stays {60, 60, -1, -1}, and the test's check that left is below right fails.
        RECT box = {kSize, kSize, -1, -1};
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (GetPixel(dc, x, y) != RGB(255, 255, 255))
                    box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
                           std::max<LONG>(box.bottom, y + 1)};
        return box;
    }
    // Larger than the part's end point (40, 30), so drawing that runs over the right or bottom
    // edge still lands on the bitmap and is measured.
    static constexpr int kSize = 60;
    CDC dc;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
};

// Gives the record types one common function signature, so that a Kind can hold the address of any
// instance. The caller owns the record.
template <class Record> std::unique_ptr<PartsRecord> Make()
{
    return std::make_unique<Record>();
}

struct Kind
{
    const char* name;
    std::function<std::unique_ptr<PartsRecord>()> make;
};

// Builds a fresh record at a known place on the known screen. The type code is not set here: it is
// the one the record's own constructor gives, and the test uses it to tell the library which kind
// is meant.
std::unique_ptr<PartsRecord> PlacedRecord(const Kind& kind)
{
    std::unique_ptr<PartsRecord> record = kind.make();
    record->m_OwnerKey = kScreen;
    record->m_StartPoint = CPoint(5, 6);
    record->m_EndPoint = CPoint(40, 30);
    record->m_AppearanceMode = kPlainDesign;
    return record;
}

// Also carries addresses the library writes to, such as the new object's reference, although the
// parameter is a pointer to const.
LRESULT Send(UINT message, WPARAM wParam, const void* lParam)
{
    return SendToSlot(SLOT_SCREEN_ENTITIES, message, wParam, reinterpret_cast<LPARAM>(lParam));
}
} // namespace

// Each kind is first applied as a placement, then created from a second record, drawn and queried.
// The creation step yields the reference that drawing and querying depend on, hence the ASSERT
// there, while other failures let the remaining kinds run.
TEST(SevaScreenEntities, TheInstalledLibraryPlacesLoadsAndDrawsEachPartKind)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    // The project manager knows the one screen: 640 x 480 at zoom 1.
    RecordingWindow projects([](UINT m, WPARAM w, LPARAM l) {
        // Another screen or a null address is answered with 0 before any of the casts below writes
        // through the pointer.
        if (w != kScreen || l == 0)
            return LRESULT(0);
        if (m == WM_PM_GET_SCREEN_DIMENSIONS)
        {
            reinterpret_cast<int32_t*>(l)[0] = 640;
            reinterpret_cast<int32_t*>(l)[1] = 480;
            return LRESULT(1);
        }
        if (m == WM_PM_GET_SCREEN_ZOOM)
        {
            *reinterpret_cast<float*>(l) = 1.0f;
            return LRESULT(1);
        }
        return LRESULT(0);
    }, HWND_MESSAGE);
    process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, projects.Handle());
    const Kind kinds[] = {{"BitButton", &Make<BitButtonRecord>}, {"WordButton", &Make<WordButtonRecord>},
                          {"ScreenButton", &Make<ScreenButtonRecord>}, {"KeyButton", &Make<KeyButtonRecord>},
                          {"Lamp", &Make<LampRecord>}, {"NumInput", &Make<NumInputRecord>},
                          {"NumDisplay", &Make<NumDisplayRecord>},
                          {"BitCommand", &Make<BitCommandRecord>}, {"WordCommand", &Make<WordCommandRecord>},
                          {"ScreenCommand", &Make<ScreenCommandRecord>}, {"Timer", &Make<TimerRecord>},
                          {"PrintCommand", &Make<PrintCommandRecord>}, {"ScriptCommand", &Make<ScriptCommandRecord>},
                          {"MultiButton", &Make<MultiButtonRecord>},
                          {"MultiFunctionCommand", &Make<MultiFunctionCommandRecord>},
                          {"SelectorSwitch", &Make<SelectorSwitchRecord>},
                          {"PotentioMeter", &Make<PotentioMeterRecord>},
                          {"MessageSwitch", &Make<MessageSwitchRecord>}, {"ChrInput", &Make<ChrInputRecord>},
                          {"MultiLamp", &Make<MultiLampRecord>}, {"MessageDisplay", &Make<MessageDisplayRecord>},
                          {"AlarmListDisplay", &Make<AlarmListDisplayRecord>}, {"AlarmLog", &Make<AlarmLogRecord>},
                          {"Calendar", &Make<CalendarRecord>}, {"BarGraph", &Make<BarGraphRecord>}};
    const SeriesTable series = ScreenObjectsOnly();
    {
        // The inner block ends the life of the libraries before the function does, so that the
        // slot can be checked after they were freed.
        ComponentLibraries libraries(series, InstallationFolder().c_str());
        ASSERT_TRUE(libraries.Load());
        ASSERT_NE(GetSlotWindow(SLOT_SCREEN_ENTITIES), nullptr);
        for (const Kind& kind : kinds)
        {
            std::unique_ptr<PartsRecord> placed = PlacedRecord(kind);
            const int32_t typeCode = placed->m_TypeCode;
            CObjectGroupItem placedItem(0, 3, CString());
            ObjectPacket placement(placed.get(), &placedItem);
            EXPECT_EQ(Send(WM_SE_APPLY_RECORD, static_cast<WPARAM>(typeCode), &placement), 1) << kind.name;

            // A second record, so that nothing the placement may have changed in the first one
            // reaches the created object.
            std::unique_ptr<PartsRecord> stored = PlacedRecord(kind);
            // The added digit makes the name differ from the bare kind name: "Lamp7" in the answer
            // below can only come from this record.
            stored->m_KindName = CString(kind.name) + "7";
            CObjectGroupItem item;
            ObjectPacket packet(stored.get(), &item);
            uint32_t reference = 0;
            ASSERT_EQ(Send(WM_SE_CREATE_FROM_RECORD, reinterpret_cast<WPARAM>(&packet), &reference), 1) << kind.name;

            FigureRecord list;
            list.m_OwnerKey = kScreen;
            list.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
            list.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);
            // A new white canvas for each kind, otherwise the ink of the previous part would be
            // measured too.
            Bitmap canvas;
            EXPECT_EQ(Send(WM_SE_DRAW_OBJECTS, reinterpret_cast<WPARAM>(&canvas.dc), &list), 1) << kind.name;
            const RECT ink = canvas.Ink();
            EXPECT_LT(ink.left, ink.right) << kind.name << " draws something";
            // At zoom 1 a panel dot is a pixel. The part spans (5, 6) to (40, 30), and as Ink's
            // right and bottom are exclusive, a pixel on the end point itself gives 41 and 31.
            EXPECT_TRUE(ink.left >= 5 && ink.top >= 6 && ink.right <= 41 && ink.bottom <= 31) << kind.name;

            ObjectTextRecord info;
            ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_QUERY_OBJECT, reference, reinterpret_cast<LPARAM>(&info)),
                      1)
                << kind.name;
            EXPECT_EQ(info.m_TypeCode, typeCode) << kind.name;
            EXPECT_EQ(info.m_Name, CString(kind.name) + "7");
        }
    }
    EXPECT_EQ(GetSlotWindow(SLOT_SCREEN_ENTITIES), nullptr);
    // The window is a local that goes before the process object does, so it is taken out of the
    // table while its handle is still valid.
    process.Table().UnregisterSlot(projects.Handle());
}
