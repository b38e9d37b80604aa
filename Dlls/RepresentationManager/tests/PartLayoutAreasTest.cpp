// The area requests on the layout kept for a placed part: the hit test leaves only the area hit
// enabled (edges right and bottom excluded, the first in the map's order winning), the lists give
// the enabled or all areas, and stored areas refit the layout and the part's rectangle.
#include <gtest/gtest.h>

#include "CRepresentationWnd.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "PartLayoutAreas.h"
#include "SevaRepresentationSeries.h"
#include "SlotTableProcess.h"

namespace
{
// The layout is kept under this reference and Part() puts the same one into its records, which is
// how a request finds the layout. A record with another reference, such as kPart + 1, finds none.
constexpr uint32_t kPart = 4711;

// Area and design rectangle start out equal and the anchor is the top left corner, so the area
// begins unscaled and a later factor comes only from the rectangles a test stores.
DesignAreaLayout Area(DesignAreaRect rect)
{
    DesignAreaLayout area;
    area.AreaRect = rect;
    area.DesignRect = rect;
    area.AnchorX = rect.left;
    area.AnchorY = rect.top;
    return area;
}

// The record's rectangle lies in the drawing's coordinates, while the areas of the layout count
// from the part's start: for a part at (100, 50) the point (110, 60) is (10, 10) in its areas.
PartsRecord Part(CPoint start, CPoint end)
{
    PartsRecord record;
    record.m_StartPoint = start;
    record.m_EndPoint = end;
    record.m_Objects.InsertAt(new CObjectGroupItem(kPart, 0, CString()), 0, -1);
    return record;
}

DesignRectItem Item(int32_t number, DesignAreaRect r)
{
    DesignRectItem item;
    item.m_ElementNumber = number;
    item.m_Left = r.left;
    item.m_Top = r.top;
    item.m_Right = r.right;
    item.m_Bottom = r.bottom;
    return item;
}

class PartLayoutAreasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        ASSERT_EQ(m_window.Initialize(), 1);
        // The window keeps this very object, not a copy: the tests go on changing it through
        // m_layout and expect the next request to see the change.
        m_layout = new CPartLayout;
        m_layout->LayoutRect = {0, 0, 60, 40};
        m_window.KeepPartLayout(kPart, m_layout);
    }
    LRESULT Send(UINT message, WPARAM wParam, const void* lParam)
    {
        return m_window.SendMessage(message, wParam, reinterpret_cast<LPARAM>(lParam));
    }
    // The request's answer is dropped, so an empty result stands for no matching area as well as
    // for a request that failed. The numbers stay in the order the list gives them.
    std::vector<int32_t> Listed(UINT message, PartsRecord& record)
    {
        DesignRectList list;
        Send(message, reinterpret_cast<WPARAM>(&record), &list);
        std::vector<int32_t> numbers;
        for (int i = 0; i < list.m_Items.GetSize(); ++i)
            numbers.push_back(list.m_Items[i].m_ElementNumber);
        return numbers;
    }

    // Declared before the window, so the slot table exists before the window is constructed and is
    // destroyed after it.
    SlotTableProcess m_process;
    CRepresentationWnd m_window{SevaRepresentationSeries()};
    CPartLayout* m_layout = nullptr;
};

TEST_F(PartLayoutAreasTest, AHitEnablesOnlyTheAreaHitAndAMissDisablesThemAll)
{
    m_layout->Areas.SetAt(16, Area({10, 10, 20, 20}));
    m_layout->Areas.SetAt(32, Area({0, 0, 40, 40}));
    PartsRecord part = Part(CPoint(100, 50), CPoint(160, 90));
    // Less the part's start the points are (10, 10), (20, 20) and (50, 45). The first is on the
    // included left and top edges of area 16 and inside both, the second on the excluded edges of
    // 16 but inside 32, the third beyond the 40 where 32 ends.
    const struct
    {
        const char* what;
        POINT point;
        LRESULT hit;
        std::vector<int32_t> enabled;
    } cases[] = {
        {"inside both: the first in the map's order", {110, 60}, 1, {16}},
        {"the right and bottom edges are outside the small area", {120, 70}, 1, {32}},
        {"a miss", {150, 95}, 0, {}},
    };
    // The cases share one layout without a reset. The second hit must therefore enable area 32
    // again, which the first one disabled, and the miss at the end leaves both disabled for the
    // enable request below.
    for (const auto& c : cases)
    {
        POINT point = c.point;
        EXPECT_EQ(Send(WM_REP_HIT_TEST_DESIGN, reinterpret_cast<WPARAM>(&point), &part), c.hit) << c.what;
        EXPECT_EQ(Listed(WM_REP_GET_DESIGN_RECTS, part), c.enabled) << c.what;
        EXPECT_EQ(Listed(WM_REP_GET_ALL_DESIGN_RECTS, part), (std::vector<int32_t>{16, 32})) << c.what;
    }
    EXPECT_EQ(Send(WM_REP_ENABLE_DESIGN_AREAS, 0, &part), 1);
    EXPECT_EQ(Listed(WM_REP_GET_DESIGN_RECTS, part), (std::vector<int32_t>{16, 32}));
}

TEST_F(PartLayoutAreasTest, APartWithoutALayoutAnswersZeroWithAnEmptyList)
{
    PartsRecord other = Part(CPoint(0, 0), CPoint(10, 10));
    other.m_Objects.SetItemReference(0, kPart + 1);
    DesignRectList list;
    // Filled beforehand, so that the size of 0 below proves the list is emptied even when the
    // request fails.
    list.m_Items.Add(Item(5, {0, 0, 1, 1}));
    EXPECT_EQ(Send(WM_REP_GET_DESIGN_RECTS, reinterpret_cast<WPARAM>(&other), &list), 0);
    EXPECT_EQ(list.m_Items.GetSize(), 0);
    POINT point = {1, 1};
    EXPECT_EQ(Send(WM_REP_HIT_TEST_DESIGN, reinterpret_cast<WPARAM>(&point), &other), 0);
    EXPECT_EQ(Send(WM_REP_ENABLE_DESIGN_AREAS, 0, &other), 0);
    // Unlike enabling, disabling answers 1 for a part that has no layout.
    EXPECT_EQ(Send(WM_REP_DISABLE_DESIGN_AREAS, 0, &other), 1);
}

TEST_F(PartLayoutAreasTest, StoredAreasRefitTheLayoutAndThePartsRectangle)
{
    // The part becomes the union of all its areas. In the second case that union runs from -4 to
    // 60: the left edge goes from 100 to 96, and every area shifts by 4 so that the leftmost is at
    // 0 again, which takes the other area from 0..60 to 4..64. Item 99 matches no area and stays
    // out of the union.
    const struct
    {
        const char* what;
        DesignRectItem moved;
        CRect part;
        DesignAreaRect other;
    } cases[] = {
        {"an area moved right keeps the part's left",
         Item(16, {5, 0, 25, 20}),
         CRect(100, 50, 160, 90),
         {0, 20, 60, 40}},
        {"an area dragged left of the part widens it to the left",
         Item(16, {-4, 0, 16, 20}),
         CRect(96, 50, 160, 90),
         {4, 20, 64, 40}},
        {"an item of no area only refits",
         Item(99, {-50, -50, 0, 0}),
         CRect(100, 50, 160, 90),
         {0, 20, 60, 40}},
    };
    for (const auto& c : cases)
    {
        // Storing shifts the areas and rewrites the layout's rectangle, so each case has to set up
        // both again.
        m_layout->Areas.RemoveAll();
        m_layout->LayoutRect = {0, 0, 60, 40};
        m_layout->Areas.SetAt(16, Area({0, 0, 20, 20}));
        m_layout->Areas.SetAt(32, Area({0, 20, 60, 40}));
        PartsRecord part = Part(CPoint(100, 50), CPoint(160, 90));
        DesignRectList list;
        list.m_Items.Add(c.moved);
        ASSERT_EQ(Send(WM_REP_SET_DESIGN_RECTS, reinterpret_cast<WPARAM>(&list), &part), 1) << c.what;
        EXPECT_EQ(CRect(part.m_StartPoint, part.m_EndPoint), c.part) << c.what;
        DesignAreaLayout other;
        ASSERT_TRUE(m_layout->Areas.Lookup(32, other));
        EXPECT_EQ(CRect(other.AreaRect.left, other.AreaRect.top, other.AreaRect.right, other.AreaRect.bottom),
                  CRect(c.other.left, c.other.top, c.other.right, c.other.bottom))
            << c.what;
        // The layout must follow the part: its origin is the new left edge and its rectangle
        // starts at 0 with the part's new width, 64 in the second case.
        EXPECT_EQ(m_layout->OriginX, c.part.left) << c.what;
        EXPECT_EQ(m_layout->LayoutRect.right, c.part.Width()) << c.what;
    }
    PartsRecord part = Part(CPoint(100, 50), CPoint(160, 90));
    DesignRectList empty;
    EXPECT_EQ(Send(WM_REP_SET_DESIGN_RECTS, reinterpret_cast<WPARAM>(&empty), &part), 0);
}

TEST(PartLayoutAreasScaleTest, AResizedAreaScalesItsDesignAndAnAreaOfNoWidthKeepsItsScale)
{
    CPartLayout layout;
    // Area 16 is 20 by 10 and is stored below as 40 by 20, a factor of 2 each way. Area 32 has no
    // width, so dividing by its old width must be avoided.
    layout.Areas.SetAt(16, Area({10, 10, 30, 20}));
    layout.Areas.SetAt(32, Area({40, 10, 40, 30}));
    PartsRecord part;
    part.m_EndPoint = CPoint(100, 100);
    DesignRectList list;
    list.m_Items.Add(Item(16, {10, 10, 50, 30}));
    list.m_Items.Add(Item(32, {40, 10, 45, 30}));
    ASSERT_EQ(PartLayoutAreas::Store(layout, list, part), 1);
    DesignAreaLayout grown;
    ASSERT_TRUE(layout.Areas.Lookup(16, grown));
    EXPECT_FLOAT_EQ(grown.ScaleX, 2.0f);
    EXPECT_FLOAT_EQ(grown.ScaleY, 2.0f);
    // The anchor at 10 would land at 10 * 2 = 20 when scaled, so an offset of -10 brings it back
    // to the area's left edge at 10.
    EXPECT_EQ(grown.OffsetX, 10 - 20) << "placed by its anchor at the new scale";
    DesignAreaLayout flat;
    ASSERT_TRUE(layout.Areas.Lookup(32, flat));
    EXPECT_FLOAT_EQ(flat.ScaleX, 1.0f) << "a side of no length has no factor";
    EXPECT_EQ(flat.AreaRect.right, 45);
}
} // namespace
