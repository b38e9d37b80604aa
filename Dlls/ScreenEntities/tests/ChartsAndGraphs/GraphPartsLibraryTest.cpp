// The meter, trend chart, pie chart, picture display, calendar, multi-state lamp and bar graph through the
// installed Seva library's slot: each is created from its stored record, keeps that record and draws.
#include <gtest/gtest.h>

#include <memory>

#include "Canvas.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "ProjectManagerDouble.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "SlotDouble.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
// One key serves the stored records, the project manager's screen and the drawn list, so all three
// mean the same screen.
constexpr uint32_t kScreen = 3;

// The number goes only into the comment text. A stored record says "part 1" to "part 7" and an
// answer record says "part 0", so equal comments later prove that the library filled the answer.
template <class Record> std::unique_ptr<PartsRecord> Stored(int32_t name)
{
    auto record = std::make_unique<Record>();
    record->m_OwnerKey = kScreen;
    record->m_StartPoint = CPoint(10, 10);
    record->m_EndPoint = CPoint(90, 70);
    record->m_Comment.Format("part %d", name);
    record->m_AppearanceMode = 0; // a library design; the picture display makes it a plain frame
    return record;
}

TEST(GraphPartsLibraryTest, TheInstalledLibraryCreatesKeepsAndDrawsEachKind)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    ProjectManagerDouble projectManager(process.Table());
    // The screen is added under the key that the records carry in m_OwnerKey, before the first
    // part is created.
    projectManager.AddScreen(kScreen, {640, 480, 1.0f});
    // The designs draw nothing of their own; their text area and their frame are the whole part.
    SlotDouble designs(process.Table(), SLOT_REPRESENTATION,
                       [](UINT m, WPARAM w, LPARAM l)
                       {
                           if (m == WM_REP_DRAW_PART_DESIGN || m == WM_REP_EXCHANGE_DRAW_SETTINGS)
                               return LRESULT(1);
                           // The plate rectangle is given relative to the part, not to the screen:
                           // corners (10, 10) and (90, 70) answer {0, 0, 80, 60}.
                           if (m == WM_REP_GET_PLATE_RECT)
                           {
                               const auto& part = *reinterpret_cast<PartsRecord*>(w);
                               *reinterpret_cast<RECT*>(l) = {0, 0, part.m_EndPoint.x - part.m_StartPoint.x,
                                                              part.m_EndPoint.y - part.m_StartPoint.y};
                               return LRESULT(1);
                           }
                           if (m != WM_REP_LAYOUT_DESIGN)
                               return LRESULT(0);
                           const auto& part = *reinterpret_cast<PartsRecord*>(w);
                           auto* offsets = reinterpret_cast<int32_t*>(l);
                           // The four offsets are left, top, right and bottom inside the part,
                           // here 0, 0, 80 and 60, so the text area covers the whole part.
                           offsets[0] = offsets[1] = 0;
                           offsets[2] = part.m_EndPoint.x - part.m_StartPoint.x;
                           offsets[3] = part.m_EndPoint.y - part.m_StartPoint.y;
                           return LRESULT(1);
                       });
    const std::string path = InstalledFile("Seva\\SevaScreenEntities.dll");
    // The test registers nothing of its own for SLOT_SCREEN_ENTITIES, so the replies to the
    // messages below depend on this load. It must come before the first of them, and the library
    // stays loaded until the loop is done.
    HINSTANCE library = AfxLoadLibrary(path.c_str());
    ASSERT_NE(nullptr, library) << path;

    // The casts below and the answers array rely on this order: 0 meter, 1 trend chart, 2 pie
    // chart, 3 picture display, 4 calendar, 5 multi-state lamp, 6 bar graph. Since static_cast
    // checks nothing, a moved entry would be written as the wrong record type.
    std::unique_ptr<PartsRecord> records[] = {Stored<MeterRecord>(1),    Stored<TrendChartRecord>(2),
                                              Stored<PieChartRecord>(3), Stored<PictureDisplayRecord>(4),
                                              Stored<CalendarRecord>(5), Stored<MultiLampRecord>(6),
                                              Stored<BarGraphRecord>(7)};
    static_cast<CalendarRecord&>(*records[4]).DataPartsRecord::m_field4[0] =
        RGB(255, 0, 0); // the sample's colour
    auto& lamp = static_cast<MultiLampRecord&>(*records[5]);
    // The list needs its one element before index 0 can be written.
    lamp.m_StateTexts.SetSize(1);
    lamp.m_StateTexts[0].m_Text = "Run";
    lamp.m_StateTexts[0].m_Colour3 = RGB(255, 0, 0);
    static_cast<PieChartRecord&>(*records[2]).m_Sectors.Add(PieSectorEntry{{0, RGB(255, 0, 0), 0, 1}});
    static_cast<PieChartRecord&>(*records[2]).m_ChartStyle = 2;
    static_cast<TrendChartRecord&>(*records[1]).m_Pens.Add(TrendPenEntry{{1, RGB(255, 0, 0), 0, 1, 0}});
    static_cast<BarGraphRecord&>(*records[6]).m_Bars.Add(BarGraphBarEntry{1, RGB(255, 0, 0), 0, 0, 0, 2});
    std::unique_ptr<PartsRecord> answers[] = {Stored<MeterRecord>(0),    Stored<TrendChartRecord>(0),
                                              Stored<PieChartRecord>(0), Stored<PictureDisplayRecord>(0),
                                              Stored<CalendarRecord>(0), Stored<MultiLampRecord>(0),
                                              Stored<BarGraphRecord>(0)};
    // The count must match both arrays, because records[i] and answers[i] are compared as the same
    // kind.
    for (size_t i = 0; i < 7; ++i)
    {
        std::unique_ptr<PartsRecord>& record = records[i];
        const int32_t type = record->m_TypeCode;
        CObjectGroupItem item;
        ObjectPacket packet(record.get(), &item);
        uint32_t reference = 0;
        ASSERT_EQ(1, SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_CREATE_FROM_RECORD,
                                reinterpret_cast<WPARAM>(&packet), reinterpret_cast<LPARAM>(&reference)))
            << type;
        // The creation hands the part's reference back through the last argument. It started as 0,
        // so a value other than 0 shows that it was written.
        ASSERT_NE(0u, reference) << type;
        std::unique_ptr<PartsRecord>& back = answers[i];
        // Stored gives the answer record the same end point (90, 70) as the original. Clearing it
        // first makes the later comparison prove that the library wrote it.
        back->m_EndPoint = CPoint(0, 0);
        ASSERT_EQ(1, SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference,
                                reinterpret_cast<LPARAM>(back.get())))
            << type;
        EXPECT_EQ(record->m_Comment, back->m_Comment) << type;
        EXPECT_EQ(CPoint(90, 70), back->m_EndPoint) << type;

        FigureRecord list;
        list.m_OwnerKey = kScreen;
        list.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        // The list names the part by its reference alone, so drawing has to find the part created
        // above.
        list.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);
        Canvas canvas;
        EXPECT_EQ(1, SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DRAW_OBJECTS,
                                reinterpret_cast<WPARAM>(&canvas.dc), reinterpret_cast<LPARAM>(&list)))
            << type;
        EXPECT_TRUE(canvas.Restored()) << type;
        EXPECT_FALSE(canvas.Ink().IsRectEmpty()) << type;
        // These are the five kinds that were given red above. The meter and the picture display
        // got no colour, so for them any ink is enough.
        if (type == 518 || type == 517 || type == 520 || type == 534 || type == 516)
        {
            EXPECT_TRUE(canvas.Contains(RGB(255, 0, 0)))
                << type
                << ": the item's circle, the channel's line, the sample date, the state's text, the bar";
        }
    }
    AfxFreeLibrary(library);
}
} // namespace
