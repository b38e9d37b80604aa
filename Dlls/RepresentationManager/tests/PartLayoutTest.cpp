// Part layouts and design areas through slot 8: building, scaling and building from stored
// rectangles, hit tests, area lists and dragged rectangles, and the copies that follow objects. The
// selector-switch library is a small fixture: a list layer (901, 0..59 by 0..39) and keys of their
// own designs, so every area has its own number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CByteArray.h"
#include "CComplexDesign.h"
#include "CDC.h"
#include "CMapStringToPtr.h"
#include "CDWordArray.h"
#include "CRepresentationWnd.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/RepresentationManager/SingleLayerRequest.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Records/Designs/CPartLayout.h"
#include "Records/Designs/DesignArcRecord.h"
#include "Records/Designs/DesignDataRecord.h"
#include "Records/ScreenObjects/EllipseFigureRecord.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/DesignRectList.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"
#include "WhiteCanvas.h"

namespace PartLayoutTests
{
constexpr int32_t kSelector = 505;
constexpr uint32_t kReference = 7;

// Design 1 is simple, design 4 has an empty slot in each layer, design 5 no layer; design 2 has an active
// area and an extent of 40 by 20, design 3 an extent of no width. A complex design counts its list layer
// among its components. Design 50: keys 902 (19 by 11) at (5,5) and 904 (9 by 9) at (40,20), one empty slot.
// Design 51: two keys of design 902, which share one area. Design 52: key 902 and key 905, a line of no width
// at (50,5).
const char* const kSelectorLibrary =
    "ID:901(60,40)(2,2)\r\nOFF:(1)\r\nBOX(0,0)(59,39)(1,1,1)(0)\r\n"
    "ID:902(20,12)(1,1)\r\nOFF:(1)\r\nBOX(0,0)(19,11)(1,1,1)(1)\r\n"
    "ID:904(10,10)(3,4)\r\nOFF:(1)\r\nBOX(0,0)(9,9)(1,1,1)(0)\r\n"
    "ID:905(1,10)(0,0)\r\nOFF:(1)\r\nLINE(0,0)(0,9)(1)\r\n"
    "#STANDARD\r\n"
    "NAME:Plain\r\nID:1(10,10)(0,0)\r\nOFF:(1)\r\nBOX(0,0)(9,9)(1,1,1)(0)\r\n"
    "NAME:Gaps\r\nID:4(12,14)(0,0)\r\nON:(2)\r\nELL(5,5)(4,4)(1,1,1)(0)\r\n"
    "OFF:(3)\r\nBOX(0,0)(9,9)(1,1,1)(0)\r\nLINE(0,0)(9,9)(1)\r\n"
    "NAME:Frame\r\nID:5(16,16)(0,0)\r\n"
    "NAME:Active\r\nID:2(41,21)(0,0)\r\nACT:area(-3,3)(31,15)\r\n"
    "OFF:(1)\r\nBOX(0,0)(40,20)(1,1,1)(0)\r\n"
    "NAME:Upright\r\nID:3(1,21)(0,0)\r\nACT:area(0,2)(0,10)\r\n"
    "OFF:(1)\r\nLINE(0,0)(0,20)(1)\r\n"
    "NAME:Two keys\r\nCOMPLEX:(50 4)\r\nFLANGE:ID(901)\r\n"
    "(5,5):(SW902)(K)(a1)(L1)(T3)(T4)(0)(0)(0)(0)(0)\r\n"
    "(40,20):(SW904)(K)(A0)(L0)(T3)(T4)(1)(0)(0)(0)(0)\r\n"
    "NAME:Same keys\r\nCOMPLEX:(51 3)\r\nFLANGE:ID(901)\r\n"
    "(5,5):(SW902)(K)(30)(A1)(T3)(T4)(0)(0)(0)(0)(0)\r\n"
    "(30,5):(SW902)(K)(31)(A0)(T3)(T4)(1)(0)(0)(0)(0)\r\n"
    "NAME:Thin key\r\nCOMPLEX:(52 3)\r\nFLANGE:ID(901)\r\n"
    "(5,5):(SW902)(K)(30)(A1)(T3)(T4)(0)(0)(0)(0)(0)\r\n"
    "(50,5):(SW905)(K)(31)(A0)(T3)(T4)(1)(0)(0)(0)(0)\r\n";

// An active area inside a plate box (design 1) and without a plate (design 2), each 40 by 20.
const char* const kButtonLibrary = "#RECTANGLE\r\n"
                                   "NAME:Plated\r\nID:1(41,21)(6,7)\r\nACT:area(5,4)(35,16)\r\n"
                                   "OFF:(1)\r\nBOX(0,0)(40,20)(p,p,0)(0)\r\n"
                                   "NAME:Bare\r\nID:2(41,21)(0,0)\r\nACT:area(5,4)(35,16)\r\n"
                                   "OFF:(1)\r\nBOX(0,0)(40,20)(1,1,1)(0)\r\n";
const char* const kPieLibrary = "#STANDARD\r\nNAME:Pie\r\nID:1(41,21)(0,0)\r\nACT:area(5,4)(30,16)\r\n"
                                "OFF:(1)\r\nBOX(0,0)(40,20)(1,1,1)(0)\r\n";
// The alarm log 30 and two list layers of different plates: 906 of 100 by 50, 907 of 50 by 25.
const char* const kAlarmLogLibrary = "ID:901(60,40)(2,2)\r\nOFF:(1)\r\nBOX(0,0)(59,39)(1,1,1)(0)\r\n"
                                     "ID:906(101,51)(0,0)\r\nOFF:(1)\r\nBOX(0,0)(100,50)(p,p,0)(0)\r\n"
                                     "ID:907(51,26)(0,0)\r\nOFF:(1)\r\nBOX(0,0)(50,25)(p,p,0)(0)\r\n"
                                     "#STANDARD\r\nNAME:Log\r\nCOMPLEX:(30 1)\r\nFLANGE:ID(901)\r\n";

// The video display's library: the alarm log's designs after a category line. The reader keeps its
// "name line open" state from the file read before (the selector switch's, which ends in a named
// design), and only a category line closes it; without one, the leading identifier lines would be
// taken as that design's and the list layer 901 would not exist.
const std::string kVideoDisplayLibrary = std::string("#STANDARD\r\n") + kAlarmLogLibrary;

struct SizePair
{
    int32_t width;
    int32_t height;
};

struct Point
{
    int32_t x;
    int32_t y;
};

PartsRecord Part(uint32_t reference, uint32_t design, RECT rect, int32_t type = kSelector)
{
    PartsRecord record;
    record.m_TypeCode = type;
    record.SecondDesignNumber() = design;
    record.m_StartPoint = CPoint(rect.left, rect.top);
    record.m_EndPoint = CPoint(rect.right, rect.bottom);
    record.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, ""), 0, -1);
    return record;
}

PartsRecord Objects(const std::vector<uint32_t>& references)
{
    PartsRecord record;
    for (uint32_t reference : references)
        record.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, ""), 0, -1);
    return record;
}

RECT RectOfRecord(const PartsRecord& record)
{
    return RECT{record.m_StartPoint.x, record.m_StartPoint.y, record.m_EndPoint.x, record.m_EndPoint.y};
}

LRESULT Ask(UINT message, const void* wParam, const void* lParam)
{
    return SendToSlot(SLOT_REPRESENTATION, message, reinterpret_cast<WPARAM>(wParam),
                      reinterpret_cast<LPARAM>(lParam));
}

DesignRectItem Item(int32_t number, RECT rect)
{
    DesignRectItem item;
    item.m_ElementNumber = number;
    item.m_Left = rect.left;
    item.m_Top = rect.top;
    item.m_Right = rect.right;
    item.m_Bottom = rect.bottom;
    return item;
}

DesignRectList List(const std::vector<DesignRectItem>& items)
{
    DesignRectList list;
    for (const DesignRectItem& item : items)
        list.m_Items.Add(item);
    return list;
}

// Area number and rectangle, in the order a list gives them.
std::string Describe(const DesignRectList& list)
{
    std::string text;
    for (int i = 0; i < list.m_Items.GetSize(); ++i)
    {
        const DesignRectItem& item = list.m_Items[i];
        text += std::to_string(item.m_ElementNumber) + "(" + std::to_string(item.m_Left) + "," +
                std::to_string(item.m_Top) + "," + std::to_string(item.m_Right) + "," +
                std::to_string(item.m_Bottom) + ")";
    }
    return text;
}

std::string AllAreas(const PartsRecord& record)
{
    DesignRectList list;
    EXPECT_EQ(Ask(WM_REP_GET_ALL_DESIGN_RECTS, &record, &list), 1);
    return Describe(list);
}

std::string EnabledAreas(const PartsRecord& record)
{
    DesignRectList list;
    EXPECT_EQ(Ask(WM_REP_GET_DESIGN_RECTS, &record, &list), 1);
    return Describe(list);
}

bool SameRect(const DesignAreaRect& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class PartLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_library = AfxLoadLibrary(InstalledFile("Seva\\SevaRepresentationManager.dll").c_str());
        ASSERT_NE(m_library, nullptr);
        m_folder.Write("CSSW_VWQ4.ini", kSelectorLibrary);
        m_folder.Write("CBTN_VWQ4.ini", kButtonLibrary);
        m_folder.Write("CPIE_VWQ4.ini", kPieLibrary);
        m_folder.Write("CALG_VWQ4.ini", kAlarmLogLibrary);
        m_folder.Write("CVID_VWQ7M.ini", kVideoDisplayLibrary);
        m_folder.Write("CNIN_VWQ4.ini", kVideoDisplayLibrary);
        std::string path = m_folder.Path();
        path.pop_back();
        CString designs = path.c_str();
        // The other libraries and their switch-id tables are missing: the load answers 0 and keeps
        // the selector switch's.
        Ask(WM_REP_LOAD_LIBRARIES, &designs, nullptr);
    }
    void TearDown() override
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }
    CPartLayout LayoutOf(const PartsRecord& record)
    {
        CPartLayout layout;
        EXPECT_EQ(Ask(WM_REP_GET_PART_LAYOUT, &layout, &record), 1);
        return layout;
    }

    SlotTableProcess m_process;
    RecordingWindow m_database{[](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                               {
                                   if (message != WM_PDB_IS_COLOUR_DISPLAY)
                                       return 0;
                                   *reinterpret_cast<int32_t*>(lParam) = 1;
                                   return 1;
                               }};
    MessageBoxAnswerer m_boxes;
    TempFolder m_folder;
    HINSTANCE m_library = nullptr;
};

TEST_F(PartLayoutTest, BuildTakesTheComponentsOfFilledSlotsAndScalingStretchesThemToThePart)
{
    PartsRecord part = Part(kReference, 50, RECT{100, 50, 218, 128}); // twice the design's 59 by 39
    ASSERT_EQ(Ask(WM_REP_BUILD_PART_LAYOUT, nullptr, &part), 1);
    // All three numbers share one bucket: the newest first.
    EXPECT_EQ(AllAreas(part), "904(40,20,49,29)902(5,5,24,16)901(0,0,59,39)");
    CPartLayout built = LayoutOf(part);
    EXPECT_EQ(built.DesignNumber, 50);
    EXPECT_TRUE(SameRect(built.LayoutRect, RECT{0, 0, 59, 39}));
    DesignAreaLayout key;
    ASSERT_TRUE(built.Areas.Lookup(904, key));
    EXPECT_EQ(key.IdPointX, 3);
    EXPECT_EQ(key.IdPointY, 4);
    EXPECT_EQ(key.AnchorX, 40);
    EXPECT_TRUE(SameRect(key.DesignRect, RECT{40, 20, 49, 29}));

    for (UINT message : {WM_REP_SCALE_LAYOUT, WM_REP_RESCALE_LAYOUT}) // the second finds factors of 1
    {
        ASSERT_EQ(Ask(message, nullptr, &part), 1) << message;
        EXPECT_EQ(AllAreas(part), "904(80,40,98,58)902(10,10,48,32)901(0,0,118,78)") << message;
        CPartLayout scaled = LayoutOf(part);
        EXPECT_TRUE(SameRect(scaled.LayoutRect, RECT{0, 0, 118, 78})) << message;
        EXPECT_EQ(scaled.OriginX, 100);
        ASSERT_TRUE(scaled.Areas.Lookup(902, key));
        EXPECT_FLOAT_EQ(key.ScaleX, 2.0f);
        EXPECT_FLOAT_EQ(key.ScaledRect[2], 48.0f);
    }

    // Two keys of one design share an area; a rebuild refills the layout from the new design.
    part.SecondDesignNumber() = 51;
    part.m_EndPoint = CPoint(159, 89);
    ASSERT_EQ(Ask(WM_REP_REBUILD_LAYOUT, nullptr, &part), 1);
    EXPECT_EQ(AllAreas(part), "902(30,5,49,16)901(0,0,59,39)");
    EXPECT_EQ(LayoutOf(part).DesignNumber, 51);
}

TEST_F(PartLayoutTest, ScalingTruncatesTowardZeroAndKeepsAZeroSizeUnscaled)
{
    struct Case
    {
        const char* name;
        RECT layoutRect;
        uint32_t areaNumber;
        RECT area;
        RECT part;
        LRESULT answer;
        RECT scaledArea;
        RECT scaledLayout;
    };
    const Case cases[] = {
        {"by 1.5",
         {0, 0, 100, 50},
         902,
         {3, -3, 30, 21},
         {0, 0, 150, 75},
         1,
         {4, -4, 45, 31},
         {0, 0, 150, 75}},
        // 0.05 only on the layout rectangle: 33 * 1.5 = 49.5 stays 49 there, an area corner 3 * 1.5 is 4.
        {"layout rounding",
         {0, 0, 33, 0},
         902,
         {3, 0, 10, 10},
         {0, 0, 49, 75},
         1,
         {4, 0, 14, 10},
         {0, 0, 49, 0}},
        {"no width",
         {0, 0, 0, 50},
         902,
         {10, 10, 20, 20},
         {0, 0, 150, 100},
         1,
         {10, 20, 20, 40},
         {0, 0, 0, 100}},
        // a layout corner past the 32-bit range stays at its end instead of wrapping
        {"huge",
         {0, 0, 100, 50},
         902,
         {10, 10, 20, 20},
         {-2000000000, 0, 2000000000, 50},
         1,
         {400000000, 10, 800000000, 20},
         {0, 0, 2147483647, 50}},
        {"area 0 stops",
         {0, 0, 100, 50},
         0,
         {10, 10, 20, 20},
         {0, 0, 200, 100},
         0,
         {10, 10, 20, 20},
         {0, 0, 100, 50}},
    };
    for (const Case& c : cases)
    {
        PartsRecord part = Part(kReference, 50, c.part);
        ASSERT_EQ(Ask(WM_REP_BUILD_PART_LAYOUT, nullptr, &part), 1) << c.name;
        CPartLayout given;
        given.LayoutRect =
            DesignAreaRect{c.layoutRect.left, c.layoutRect.top, c.layoutRect.right, c.layoutRect.bottom};
        DesignAreaLayout area;
        area.AreaRect = DesignAreaRect{c.area.left, c.area.top, c.area.right, c.area.bottom};
        given.Areas.SetAt(c.areaNumber, area);
        ASSERT_EQ(Ask(WM_REP_SET_PART_LAYOUT, &given, &part), 1) << c.name;
        EXPECT_EQ(Ask(WM_REP_SCALE_LAYOUT, nullptr, &part), c.answer) << c.name;
        CPartLayout scaled = LayoutOf(part);
        ASSERT_TRUE(scaled.Areas.Lookup(c.areaNumber, area)) << c.name;
        EXPECT_TRUE(SameRect(area.AreaRect, c.scaledArea))
            << c.name << " " << area.AreaRect.left << "," << area.AreaRect.top << "," << area.AreaRect.right
            << "," << area.AreaRect.bottom;
        EXPECT_TRUE(SameRect(scaled.LayoutRect, c.scaledLayout)) << c.name << " " << scaled.LayoutRect.right;
        EXPECT_TRUE(std::isfinite(area.ScaleX) && std::isfinite(area.ScaleY)) << c.name;
    }
}

TEST_F(PartLayoutTest, LayoutRequestsWithoutALayoutDesignOrEntryAnswerZero)
{
    const RECT rect = {0, 0, 59, 39};
    struct Case
    {
        const char* name;
        PartsRecord part;
    };
    const Case cases[] = {
        {"type without a library", Part(kReference, 50, rect, 9999)},
        {"unknown design", Part(kReference, 77, rect)},
        {"simple design", Part(kReference, 1, rect)},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Ask(WM_REP_BUILD_PART_LAYOUT, nullptr, &c.part), 0) << c.name;
        DesignRectList list;
        list.m_Items.Add(Item(0, RECT{1, 1, 2, 2}));
        EXPECT_EQ(Ask(WM_REP_GET_ALL_DESIGN_RECTS, &c.part, &list), 0) << c.name;
        EXPECT_EQ(list.m_Items.GetSize(), 0) << c.name; // emptied even when failing
    }
    PartsRecord part = Part(kReference, 50, rect);
    EXPECT_EQ(Ask(WM_REP_SCALE_LAYOUT, nullptr, &part), 0);
    EXPECT_EQ(Ask(WM_REP_REBUILD_LAYOUT, nullptr, &part), 0);
    for (UINT message : {WM_REP_BUILD_PART_LAYOUT, WM_REP_SCALE_LAYOUT, WM_REP_REBUILD_LAYOUT,
                         WM_REP_BUILD_LAYOUT_FROM_RECTS, WM_REP_HIT_TEST_DESIGN, WM_REP_SET_DESIGN_RECTS,
                         WM_REP_GET_PART_LAYOUT, WM_REP_SET_PART_LAYOUT})
        EXPECT_EQ(Ask(message, nullptr, nullptr), 0) << message;

    // A rebuild to a design that is missing keeps the layout as it was.
    ASSERT_EQ(Ask(WM_REP_BUILD_PART_LAYOUT, nullptr, &part), 1);
    part.SecondDesignNumber() = 77;
    EXPECT_EQ(Ask(WM_REP_REBUILD_LAYOUT, nullptr, &part), 0);
    EXPECT_EQ(LayoutOf(part).DesignNumber, 50);
}

TEST_F(PartLayoutTest, StoredRectanglesGiveTheRecordTheirUnionAndTheKeysTheirScale)
{
    PartsRecord part = Part(kReference, 50, RECT{0, 0, 1, 1});
    DesignRectList rects = List({Item(901, RECT{100, 50, 140, 90}), Item(902, RECT{110, 60, 120, 70}),
                                 Item(904, RECT{140, 70, 149, 79}), Item(333, RECT{105, 55, 106, 56})});
    ASSERT_EQ(Ask(WM_REP_BUILD_LAYOUT_FROM_RECTS, &rects, &part), 1);
    EXPECT_TRUE(SameRect(
        DesignAreaRect{part.m_StartPoint.x, part.m_StartPoint.y, part.m_EndPoint.x, part.m_EndPoint.y},
        RECT{100, 50, 149, 90}));
    CPartLayout layout = LayoutOf(part);
    EXPECT_EQ(layout.OriginX, 100);
    EXPECT_EQ(layout.OriginY, 50);
    EXPECT_TRUE(SameRect(layout.LayoutRect, RECT{0, 0, 49, 40}));
    DesignAreaLayout key;
    ASSERT_TRUE(layout.Areas.Lookup(902, key));
    EXPECT_TRUE(SameRect(key.AreaRect, RECT{10, 10, 20, 20}));
    EXPECT_FLOAT_EQ(key.ScaleX, 10.0f / 19.0f);
    EXPECT_FLOAT_EQ(key.ScaleY, 10.0f / 11.0f);
    EXPECT_EQ(key.OffsetX, 10 - static_cast<int32_t>(5 * (10.0f / 19.0f)));
    ASSERT_TRUE(layout.Areas.Lookup(904, key)); // the same as the design's extent: unscaled
    EXPECT_FLOAT_EQ(key.ScaleX, 1.0f);
    EXPECT_EQ(key.OffsetX, 0);
    EXPECT_EQ(layout.Areas.GetCount(), 3);

    // A key of no width keeps its horizontal scale; the vertical one follows the rectangle.
    PartsRecord thin = Part(8, 52, RECT{0, 0, 1, 1});
    DesignRectList thinRects =
        List({Item(901, RECT{0, 0, 59, 39}), Item(902, RECT{5, 5, 24, 16}), Item(905, RECT{50, 5, 60, 23})});
    ASSERT_EQ(Ask(WM_REP_BUILD_LAYOUT_FROM_RECTS, &thinRects, &thin), 1);
    ASSERT_TRUE(LayoutOf(thin).Areas.Lookup(905, key));
    EXPECT_FLOAT_EQ(key.ScaleX, 1.0f);
    EXPECT_FLOAT_EQ(key.ScaleY, 2.0f);

    // A key without a rectangle: nothing stored, the record's rectangle rewritten all the same.
    PartsRecord missing = Part(9, 50, RECT{0, 0, 1, 1});
    DesignRectList partial = List({Item(901, RECT{100, 50, 140, 90}), Item(902, RECT{110, 60, 120, 70})});
    EXPECT_EQ(Ask(WM_REP_BUILD_LAYOUT_FROM_RECTS, &partial, &missing), 0);
    EXPECT_EQ(missing.m_EndPoint.x, 140);
    DesignRectList none;
    EXPECT_EQ(Ask(WM_REP_GET_ALL_DESIGN_RECTS, &missing, &none), 0);
    // An empty list leaves the record alone.
    DesignRectList empty;
    EXPECT_EQ(Ask(WM_REP_BUILD_LAYOUT_FROM_RECTS, &empty, &missing), 0);
    EXPECT_EQ(missing.m_EndPoint.x, 140);
}

TEST_F(PartLayoutTest, AHitEnablesTheFirstAreaInMapOrderAndAMissNone)
{
    PartsRecord part = Part(kReference, 50, RECT{100, 50, 159, 89});
    ASSERT_EQ(Ask(WM_REP_BUILD_PART_LAYOUT, nullptr, &part), 1);
    struct Case
    {
        Point point;
        LRESULT answer;
        const char* enabled;
    };
    const Case cases[] = {
        {{110, 60}, 1, "902(5,5,24,16)"},   // in the key and the list layer: the key is newer
        {{124, 60}, 1, "901(0,0,59,39)"},   // the key's right edge is outside it
        {{145, 75}, 1, "904(40,20,49,29)"}, // (45, 25) in the part
        {{300, 300}, 0, ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Ask(WM_REP_HIT_TEST_DESIGN, &c.point, &part), c.answer) << c.point.x;
        EXPECT_EQ(EnabledAreas(part), c.enabled) << c.point.x;
    }
    EXPECT_EQ(AllAreas(part), "904(40,20,49,29)902(5,5,24,16)901(0,0,59,39)");
    EXPECT_EQ(Ask(WM_REP_DISABLE_DESIGN_AREAS, nullptr, &part), 1);
    EXPECT_EQ(EnabledAreas(part), "");
}

TEST_F(PartLayoutTest, DraggedRectanglesMoveTheAreasAndThePart)
{
    struct Case
    {
        const char* name;
        DesignRectItem item;
        const char* areas;
        RECT part;
    };
    const Case cases[] = {
        {"right by 5",
         Item(902, RECT{10, 5, 29, 16}),
         "904(40,20,49,29)902(10,5,29,16)901(0,0,59,39)",
         {100, 50, 159, 89}},
        {"left of the part",
         Item(904, RECT{-4, 20, 5, 29}),
         "904(0,20,9,29)902(9,5,28,16)901(4,0,63,39)",
         {96, 50, 159, 89}},
        {"no such area",
         Item(333, RECT{-50, -50, 0, 0}),
         "904(40,20,49,29)902(5,5,24,16)901(0,0,59,39)",
         {100, 50, 159, 89}},
    };
    for (const Case& c : cases)
    {
        PartsRecord part = Part(kReference, 50, RECT{100, 50, 180, 100});
        ASSERT_EQ(Ask(WM_REP_BUILD_PART_LAYOUT, nullptr, &part), 1) << c.name;
        DesignRectList list = List({c.item});
        ASSERT_EQ(Ask(WM_REP_SET_DESIGN_RECTS, &list, &part), 1) << c.name;
        EXPECT_EQ(AllAreas(part), c.areas) << c.name;
        RECT rect = RectOfRecord(part);
        EXPECT_TRUE(SameRect(DesignAreaRect{rect.left, rect.top, rect.right, rect.bottom}, c.part))
            << c.name << " " << rect.left << "," << rect.right;
        CPartLayout layout = LayoutOf(part);
        EXPECT_TRUE(
            SameRect(layout.LayoutRect, RECT{0, 0, c.part.right - c.part.left, c.part.bottom - c.part.top}))
            << c.name;
        EXPECT_EQ(layout.OriginX, c.part.left) << c.name;
    }

    // An area of no width keeps its scale when it is dragged wider.
    PartsRecord part = Part(kReference, 50, RECT{100, 50, 159, 89});
    ASSERT_EQ(Ask(WM_REP_BUILD_PART_LAYOUT, nullptr, &part), 1);
    CPartLayout thin = LayoutOf(part);
    thin.Areas[902].AreaRect = DesignAreaRect{5, 5, 5, 16};
    ASSERT_EQ(Ask(WM_REP_SET_PART_LAYOUT, &thin, &part), 1);
    DesignRectList wider = List({Item(902, RECT{5, 5, 15, 27})});
    ASSERT_EQ(Ask(WM_REP_SET_DESIGN_RECTS, &wider, &part), 1);
    DesignAreaLayout area;
    ASSERT_TRUE(LayoutOf(part).Areas.Lookup(902, area));
    EXPECT_FLOAT_EQ(area.ScaleX, 1.0f);
    EXPECT_FLOAT_EQ(area.ScaleY, 2.0f);

    DesignRectList empty;
    EXPECT_EQ(Ask(WM_REP_SET_DESIGN_RECTS, &empty, &part), 0);
    PartsRecord unbuilt = Part(99, 50, RECT{0, 0, 1, 1});
    EXPECT_EQ(Ask(WM_REP_SET_DESIGN_RECTS, &wider, &unbuilt), 0);
    EXPECT_EQ(unbuilt.m_EndPoint.x, 1);
}

TEST_F(PartLayoutTest, CopiesFollowTheObjectsEachItsOwn)
{
    PartsRecord part = Part(kReference, 50, RECT{100, 50, 159, 89});
    ASSERT_EQ(Ask(WM_REP_BUILD_PART_LAYOUT, nullptr, &part), 1);

    PartsRecord saved = Objects({kReference, 8});
    EXPECT_EQ(Ask(WM_REP_SAVE_PART_LAYOUTS, nullptr, &saved), 1);
    for (WPARAM target : {20, 21})
        EXPECT_EQ(SendToSlot(SLOT_REPRESENTATION, WM_REP_RESTORE_PART_LAYOUT, kReference, target), 1);
    EXPECT_EQ(SendToSlot(SLOT_REPRESENTATION, WM_REP_RESTORE_PART_LAYOUT, 8, 22), 1);
    PartsRecord first = Part(20, 50, RECT{0, 0, 1, 1});
    PartsRecord second = Part(21, 50, RECT{0, 0, 1, 1});
    CPartLayout changed = LayoutOf(first);
    changed.DesignNumber = 99;
    changed.Areas.RemoveKey(904);
    ASSERT_EQ(Ask(WM_REP_SET_PART_LAYOUT, &changed, &first), 1);
    EXPECT_EQ(AllAreas(first), "902(5,5,24,16)901(0,0,59,39)");
    EXPECT_EQ(AllAreas(second), "904(40,20,49,29)902(5,5,24,16)901(0,0,59,39)");
    EXPECT_EQ(LayoutOf(part).DesignNumber, 50);
    CPartLayout none;
    PartsRecord notRestored = Part(22, 50, RECT{0, 0, 1, 1});
    EXPECT_EQ(Ask(WM_REP_GET_PART_LAYOUT, &none, &notRestored), 0);
    EXPECT_EQ(Ask(WM_REP_SET_PART_LAYOUT, &changed, &notRestored), 0); // gives no layout

    // Pairwise: a source without a layout is skipped, a target with one is overwritten.
    PartsRecord sources = Objects({20, 30, kReference});
    PartsRecord targets = Objects({40, 41, 21});
    EXPECT_EQ(Ask(WM_REP_COPY_PART_LAYOUTS, &sources, &targets), 1);
    EXPECT_EQ(LayoutOf(Part(40, 50, RECT{})).DesignNumber, 99);
    PartsRecord skipped = Part(41, 50, RECT{});
    EXPECT_EQ(Ask(WM_REP_GET_PART_LAYOUT, &none, &skipped), 0);
    EXPECT_EQ(LayoutOf(second).DesignNumber, 50);
    EXPECT_EQ(Ask(WM_REP_COPY_PART_LAYOUTS, nullptr, nullptr), 1);
    EXPECT_EQ(Ask(WM_REP_SAVE_PART_LAYOUTS, nullptr, nullptr), 1);
}

PartsRecord Shown(int32_t type, uint32_t design, RECT rect)
{
    PartsRecord record = Part(kReference, design, rect, type);
    record.FirstDesignNumber() = design;
    return record;
}

std::string Text(const RECT& rect)
{
    return "(" + std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
           std::to_string(rect.right) + "," + std::to_string(rect.bottom) + ")";
}

TEST_F(PartLayoutTest, TheActiveAreaFollowsTheRuleOfThePartsType)
{
    struct Case
    {
        const char* name;
        int32_t type;
        uint32_t design;
        RECT part;
        const char* expected;
    };
    const Case cases[] = {
        // by 1.5 each way, cut toward zero: -4.5 is -4
        {"selector switch", kSelector, 2, {0, 0, 60, 30}, "(-4,4,46,22)"},
        {"no width", kSelector, 3, {10, 10, 60, 50}, "(0,4,0,20)"},
        // the right margin of 10 serves the bottom edge too
        {"pie chart", 518, 1, {0, 0, 80, 60}, "(5,4,70,50)"},
        // the plate scales, the active area keeps its distances of (5, 4, 5, 4) from it
        {"plate", 501, 1, {0, 0, 80, 60}, "(5,4,75,56)"},
        {"no plate", 501, 2, {0, 0, 80, 60}, "(10,12,70,48)"},
    };
    for (const Case& c : cases)
    {
        PartsRecord part = Shown(c.type, c.design, c.part);
        RECT laid = {-1, -1, -1, -1};
        ASSERT_EQ(Ask(WM_REP_LAYOUT_DESIGN, &part, &laid), 1) << c.name;
        EXPECT_EQ(Text(laid), c.expected) << c.name;
    }
    RECT untouched = {-1, -1, -1, -1};
    for (const PartsRecord& part : {Shown(9999, 1, RECT{}), Shown(501, 77, RECT{})})
        EXPECT_EQ(Ask(WM_REP_LAYOUT_DESIGN, &part, &untouched), 0);
    PartsRecord part = Shown(501, 1, RECT{});
    EXPECT_EQ(Ask(WM_REP_LAYOUT_DESIGN, &part, nullptr), 0);
    EXPECT_EQ(Ask(WM_REP_LAYOUT_DESIGN_LAYER, &part, &untouched), 0); // a simple design has no layer
    EXPECT_EQ(Text(untouched), "(-1,-1,-1,-1)");
}

TEST_F(PartLayoutTest, EachAlarmLogTakesTheListLayerOfItsOwnNumber)
{
    struct Case
    {
        uint16_t listLayer;
        uint32_t listFlag;
        const char* expected;
    };
    // Twice the plate of 906 and four times that of 907: the list layers' own plates, asked in turn.
    const Case cases[] = {{906, 1, "(0,0,100,50)"},
                          {907, 1, "(0,0,150,75)"},
                          {906, 1, "(0,0,100,50)"},
                          // without a list the list layer 901 holds no plate: its area is (0, 0, 0, 0)
                          {907, 0, "(0,0,0,0)"}};
    for (const Case& c : cases)
    {
        PartsRecord log = Shown(514, 30, RECT{0, 0, 200, 100});
        log.PartAppearanceRecord::m_DesignLock = c.listFlag;
        log.PartAppearanceRecord::m_field14 = c.listLayer;
        RECT laid = {-1, -1, -1, -1};
        ASSERT_EQ(Ask(WM_REP_LAYOUT_DESIGN_LAYER, &log, &laid), 1) << c.listLayer;
        EXPECT_EQ(Text(laid), c.expected) << c.listLayer << " " << c.listFlag;
    }
    PartsRecord unknown = Shown(514, 30, RECT{0, 0, 200, 100});
    unknown.PartAppearanceRecord::m_DesignLock = 1;
    unknown.PartAppearanceRecord::m_field14 = 999;
    RECT laid = {};
    EXPECT_EQ(Ask(WM_REP_LAYOUT_DESIGN_LAYER, &unknown, &laid), 0);
}

// The Seva and Rask builds lay out an alarm log's list design by its number; the Mivo build and those
// that share it lay out only a list layer the design already holds, which a freshly loaded one lacks.
TEST_F(PartLayoutTest, TheListDesignOfTheLayerLayoutFollowsTheSeriesLibrary)
{
    const struct
    {
        const char* library;
        LRESULT answer;
    } cases[] = {{"Seva\\SevaRepresentationManager.dll", 1}, {"Rask\\RaskRepresentationManager.dll", 1},
                 {"Mivo\\MivoRepresentationManager.dll", 0}, {"Lobi\\LobiRepresentationManager.dll", 0},
                 {"Tavo\\TavoRepresentationManager.dll", 0}, {"Brax\\BraxRepresentationManager.dll", 0},
                 {"Cimo\\CimoRepresentationManager.dll", 0}};
    std::string path = m_folder.Path();
    path.pop_back();
    CString designs = path.c_str();
    for (const auto& c : cases)
    {
        AfxFreeLibrary(m_library);
        EXPECT_EQ(GetSlotWindow(SLOT_REPRESENTATION), nullptr) << c.library;
        m_library = AfxLoadLibrary(InstalledFile(c.library).c_str());
        ASSERT_NE(m_library, nullptr) << c.library;
        EXPECT_EQ(SendToSlot(SLOT_REPRESENTATION, 1200, 0, 0), 0) << c.library << ": a number it does not answer";
        Ask(WM_REP_LOAD_LIBRARIES, &designs, nullptr);
        PartsRecord log = Shown(514, 30, RECT{0, 0, 200, 100});
        log.PartAppearanceRecord::m_DesignLock = 1;
        log.PartAppearanceRecord::m_field14 = 906;
        RECT laid = {-1, -1, -1, -1};
        EXPECT_EQ(Ask(WM_REP_LAYOUT_DESIGN_LAYER, &log, &laid), c.answer) << c.library;
        if (c.answer == 1)
            EXPECT_EQ(Text(laid), "(0,0,100,50)") << c.library;
        else
            EXPECT_EQ(Text(laid), "(-1,-1,-1,-1)") << c.library;
        log.PartAppearanceRecord::m_DesignLock = 0;
        EXPECT_EQ(Ask(WM_REP_LAYOUT_DESIGN_LAYER, &log, &laid), 1) << c.library << ": no list, the list layer";
    }
}

// In the Seva build the text-frame parts of design modes 1 and 2 and the meter of mode 1 are laid out in
// a fixed box, without a library design; the Mivo build looks every design up.
TEST_F(PartLayoutTest, TheSevaDesignModesLayTextFramesIntoFixedBoxes)
{
    struct Case
    {
        const char* name;
        int32_t type;
        int32_t mode;
        RECT part;
        LRESULT answer;
        const char* expected;
    };
    const Case cases[] = {
        {"numeric input, mode 2: factors 2 and 0.75", 507, 2, {0, 0, 120, 30}, 1, "(0,0,120,30)"},
        {"60 x (100 / 60) falls just short of 100", 507, 2, {0, 0, 100, 30}, 1, "(0,0,99,30)"},
        {"character input, mode 2", 508, 2, {40, 40, 400, 80}, 1, "(0,0,360,40)"},
        {"message switch, mode 1", 512, 1, {0, 0, 120, 40}, 1, "(0,0,120,40)"},
        {"meter, mode 1", 519, 1, {0, 0, 160, 120}, 1, "(0,0,160,120)"},
        {"meter, mode 2: its library design, none here", 519, 2, {0, 0, 160, 120}, 0, "(-1,-1,-1,-1)"},
        {"numeric input, mode 0: its library design, none here", 507, 0, {0, 0, 120, 30}, 0, "(-1,-1,-1,-1)"},
        {"picture display: no view design", 510, 2, {0, 0, 120, 30}, 0, "(-1,-1,-1,-1)"},
    };
    for (const Case& c : cases)
    {
        PartsRecord part = Shown(c.type, 77, c.part);
        part.PartAppearanceRecord::m_AppearanceMode = c.mode;
        RECT laid = {-1, -1, -1, -1};
        EXPECT_EQ(Ask(WM_REP_LAYOUT_DESIGN, &part, &laid), c.answer) << c.name;
        EXPECT_EQ(Text(laid), c.expected) << c.name;
    }
    AfxFreeLibrary(m_library);
    m_library = AfxLoadLibrary(InstalledFile("Mivo\\MivoRepresentationManager.dll").c_str());
    ASSERT_NE(m_library, nullptr);
    PartsRecord part = Shown(507, 77, RECT{0, 0, 120, 30});
    part.PartAppearanceRecord::m_AppearanceMode = 2;
    RECT laid = {-1, -1, -1, -1};
    EXPECT_EQ(Ask(WM_REP_LAYOUT_DESIGN, &part, &laid), 0) << "no fixed box: the design 77 is looked up";
}

// The fixed box of a design mode also stands for the design's boxes where a layer is laid out (1090):
// a numeric input's list layer in mode 2 fills the part as the fixed box does, in mode 0 it is laid out
// from the layer's own box. A Seva video display lays out only a list layer its design holds: with a
// list whose design has none it answers 0, without a list it takes the list layer.
TEST_F(PartLayoutTest, TheLayerLayoutTakesTheFixedBoxAndTheVideoDisplaysOwnListLayer)
{
    RECT laid = {-1, -1, -1, -1};
    PartsRecord input = Shown(507, 30, RECT{0, 0, 100, 30});
    ASSERT_EQ(Ask(WM_REP_LAYOUT_DESIGN_LAYER, &input, &laid), 1);
    const std::string fromLayer = Text(laid);
    input.PartAppearanceRecord::m_AppearanceMode = 2;
    ASSERT_EQ(Ask(WM_REP_LAYOUT_DESIGN_LAYER, &input, &laid), 1);
    EXPECT_EQ(Text(laid), "(0,0,99,30)");
    EXPECT_NE(fromLayer, Text(laid)) << "mode 0 lays out the layer's own box";

    PartsRecord video = Shown(543, 30, RECT{0, 0, 200, 100});
    video.PartAppearanceRecord::m_DesignLock = 1;
    video.PartAppearanceRecord::m_field14 = 906;
    laid = RECT{-1, -1, -1, -1};
    EXPECT_EQ(Ask(WM_REP_LAYOUT_DESIGN_LAYER, &video, &laid), 0);
    EXPECT_EQ(Text(laid), "(-1,-1,-1,-1)");
    video.PartAppearanceRecord::m_DesignLock = 0;
    EXPECT_EQ(Ask(WM_REP_LAYOUT_DESIGN_LAYER, &video, &laid), 1) << "no list: the list layer";
}

TEST_F(PartLayoutTest, StoredAreasAnswerByListLayerAndByItemName)
{
    PartsRecord part = Shown(kSelector, 50, RECT{100, 50, 159, 89});
    RECT area = {-1, -1, -1, -1};
    EXPECT_EQ(Ask(WM_REP_GET_DESIGN_ITEM, &part, &area), 0); // no layout yet
    DesignAreaLayout item;
    EXPECT_EQ(Ask(WM_REP_GET_ITEM_A1_RECT, &part, &item), 0);
    ASSERT_EQ(Ask(WM_REP_BUILD_PART_LAYOUT, nullptr, &part), 1);

    ASSERT_EQ(Ask(WM_REP_GET_DESIGN_ITEM, &part, &area), 1);
    EXPECT_EQ(Text(area), "(0,0,59,39)");
    // The item's key code is written "a1": found all the same.
    ASSERT_EQ(Ask(WM_REP_GET_ITEM_A1_RECT, &part, &item), 1);
    EXPECT_TRUE(SameRect(item.AreaRect, RECT{5, 5, 24, 16}));
    ASSERT_EQ(Ask(WM_REP_GET_ITEM_A0_RECT, &part, &item), 1);
    EXPECT_TRUE(SameRect(item.AreaRect, RECT{40, 20, 49, 29}));
    PartsRecord sameKeys = Shown(kSelector, 51, RECT{});
    EXPECT_EQ(Ask(WM_REP_GET_ITEM_A1_RECT, &sameKeys, &item), 0); // its keys are "30" and "31"

    // The list layer has no active area: the layout is the area's offset.
    CPartLayout moved = LayoutOf(part);
    moved.Areas[901].OffsetX = 3;
    moved.Areas[901].OffsetY = 4;
    ASSERT_EQ(Ask(WM_REP_SET_PART_LAYOUT, &moved, &part), 1);
    ASSERT_EQ(Ask(WM_REP_LAYOUT_DESIGN_ITEMS, &part, &area), 1);
    EXPECT_EQ(Text(area), "(3,4,3,4)");

    // A miss disables every area; enabling brings them all back.
    Point outside = {0, 0};
    EXPECT_EQ(Ask(WM_REP_HIT_TEST_DESIGN, &outside, &part), 0);
    EXPECT_EQ(EnabledAreas(part), "");
    EXPECT_EQ(Ask(WM_REP_ENABLE_DESIGN_AREAS, nullptr, &part), 1);
    EXPECT_EQ(EnabledAreas(part), "904(40,20,49,29)902(5,5,24,16)901(0,0,59,39)");
    PartsRecord unbuilt = Shown(kSelector, 50, RECT{});
    unbuilt.m_Objects.SetItemReference(0, 99);
    EXPECT_EQ(Ask(WM_REP_ENABLE_DESIGN_AREAS, nullptr, &unbuilt), 0);
}

TEST_F(PartLayoutTest, ThePlateRectangleLeavesTheDesignAsItWas)
{
    PartsRecord part = Shown(501, 1, RECT{0, 0, 80, 60});
    RECT first = {};
    ASSERT_EQ(Ask(WM_REP_GET_PLATE_RECT, &part, &first), 1);
    RECT again = {};
    ASSERT_EQ(Ask(WM_REP_GET_PLATE_RECT, &part, &again), 1);
    EXPECT_EQ(Text(first), Text(again));
    // The layout still finds the plate where the library has it.
    RECT laid = {};
    ASSERT_EQ(Ask(WM_REP_LAYOUT_DESIGN, &part, &laid), 1);
    EXPECT_EQ(Text(laid), "(5,4,75,56)");
    PartsRecord bare = Shown(501, 2, RECT{0, 0, 80, 60});
    EXPECT_EQ(Ask(WM_REP_GET_PLATE_RECT, &bare, &first), 0);
}

TEST_F(PartLayoutTest, TheSmallestSizeComesFromTheIdentifierPoints)
{
    struct Case
    {
        const char* name;
        int32_t type;
        uint32_t design;
        SizePair given;
        LRESULT answer;
        SizePair expected;
    };
    const Case cases[] = {
        // the list layer's (2, 2) added, then widened to the keys' (1, 1) and (3, 4)
        {"selector switch", kSelector, 50, {5, 0}, 1, {7, 4}},
        // the log's pages keep the sum though the answer is 0; the video display's the same
        {"alarm log", 514, 30, {1, 1}, 0, {3, 3}},
        {"video display", 543, 30, {1, 1}, 0, {3, 3}},
        {"button", 501, 1, {50, 50}, 1, {6, 7}},
        {"unknown design", 501, 77, {50, 50}, 0, {50, 50}},
    };
    for (const Case& c : cases)
    {
        PartsRecord part = Shown(c.type, c.design, RECT{});
        SizePair size = c.given;
        EXPECT_EQ(Ask(WM_REP_GET_DESIGN_MIN_SIZE, &part, &size), c.answer) << c.name;
        EXPECT_EQ(size.width, c.expected.width) << c.name;
        EXPECT_EQ(size.height, c.expected.height) << c.name;
    }
    PartsRecord part = Shown(501, 1, RECT{});
    EXPECT_EQ(Ask(WM_REP_GET_DESIGN_MIN_SIZE, &part, nullptr), 0);

    int32_t width = 0;
    ASSERT_EQ(Ask(WM_REP_GET_ZOOM_PEN_WIDTH, &part, &width), 1);
    EXPECT_EQ(width, 1);
    EXPECT_EQ(Ask(WM_REP_GET_ZOOM_PEN_WIDTH, &part, nullptr), 0);
    PartsRecord unknown = Shown(501, 77, RECT{});
    EXPECT_EQ(Ask(WM_REP_GET_ZOOM_PEN_WIDTH, &unknown, &width), 0);
}

LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendToSlot(SLOT_REPRESENTATION, message, wParam, lParam);
}

std::string UsedDesigns()
{
    CDWordArray numbers;
    EXPECT_EQ(Ask(WM_REP_LIST_USED_DESIGNS, &numbers, &numbers), 1);
    std::string text;
    for (int i = 0; i < numbers.GetSize(); ++i)
        text += std::to_string(numbers[i]) + " ";
    return text;
}

int32_t Modified()
{
    int32_t modified = -1;
    Send(WM_REP_GET_MODIFIED, 0, reinterpret_cast<LPARAM>(&modified));
    return modified;
}

TEST_F(PartLayoutTest, UsesAreCountedPerComponentDesign)
{
    auto* window =
        static_cast<CRepresentationWnd*>(CWnd::FromHandlePermanent(GetSlotWindow(SLOT_REPRESENTATION)));
    ASSERT_NE(window, nullptr);
    auto count = [window](uint32_t number)
    {
        const DesignUseEntry* use = window->DesignUseOf(number);
        return use != nullptr ? use->UseCount : -99;
    };
    Send(WM_REP_SET_MODIFIED, 0, 0);
    EXPECT_EQ(Send(WM_REP_ADD_DESIGN_USE, 50, kSelector), 1);
    EXPECT_EQ(Modified(), 1);
    EXPECT_EQ(Send(WM_REP_ADD_DESIGN_USE, 50, kSelector), 1);
    EXPECT_EQ(Send(WM_REP_ADD_DESIGN_USE, 1, kSelector), 1);
    // The list layer and the keys are counted, not the complex design; 1 in bucket 0, then the
    // newest of bucket 5 first.
    EXPECT_EQ(UsedDesigns(), "1 904 902 901 ");
    EXPECT_EQ(count(902), 2);
    EXPECT_EQ(window->DesignUseOf(902)->TypeCode, kSelector);

    struct Refused
    {
        UINT message;
        WPARAM number;
        LPARAM type;
    };
    // A number the side file cannot hold in 16 bits, no type, an unknown design.
    const Refused refused[] = {{WM_REP_ADD_DESIGN_USE, 70000, kSelector},
                               {WM_REP_ADD_DESIGN_USE, 1, -1},
                               {WM_REP_REMOVE_DESIGN_USE, 50, -1},
                               {WM_REP_REMOVE_DESIGN_USE, 77, kSelector}};
    for (const Refused& r : refused)
        EXPECT_EQ(Send(r.message, r.number, r.type), 0) << r.message << " " << r.number;
    EXPECT_EQ(UsedDesigns(), "1 904 902 901 ");

    EXPECT_EQ(Send(WM_REP_REMOVE_DESIGN_USE, 50, kSelector), 1);
    EXPECT_EQ(count(901), 1);
    // A count set to 0 by a load and released once more goes, never below 0.
    ASSERT_EQ(Send(WM_REP_SET_DESIGN_USE, (904 << 16) | kSelector, 0), 1);
    EXPECT_EQ(Send(WM_REP_REMOVE_DESIGN_USE, 50, kSelector), 1);
    EXPECT_EQ(UsedDesigns(), "1 ");
    EXPECT_EQ(Send(WM_REP_REMOVE_DESIGN_USE, 50, kSelector), 0);

    // While loading, uses are neither counted nor released; only entries at 0 go, and a frozen
    // modified value stays.
    Send(WM_REP_SET_BATCH_MODE, 1, 0);
    Send(WM_REP_SET_MODIFIED, 0, 0);
    Send(WM_REP_FREEZE_MODIFIED, 0, 0);
    EXPECT_EQ(Send(WM_REP_ADD_DESIGN_USE, 1, TYPE_PIE_CHART), 1);
    EXPECT_EQ(count(1), 1);
    EXPECT_EQ(window->DesignUseOf(1)->TypeCode, TYPE_PIE_CHART);
    EXPECT_EQ(Send(WM_REP_ADD_DESIGN_USE, 51, kSelector), 1);
    EXPECT_EQ(Send(WM_REP_REMOVE_DESIGN_USE, 1, kSelector), 1);
    EXPECT_EQ(count(1), 1);
    ASSERT_EQ(Send(WM_REP_SET_DESIGN_USE, (902 << 16) | kSelector, 0), 1);
    EXPECT_EQ(Send(WM_REP_REMOVE_DESIGN_USE, 51, kSelector), 1);
    EXPECT_EQ(UsedDesigns(), "1 ");
    EXPECT_EQ(Modified(), 0);
    CDWordArray numbers;
    EXPECT_EQ(Ask(WM_REP_LIST_USED_DESIGNS, &numbers, nullptr), 0);
    EXPECT_EQ(Ask(WM_REP_LIST_USED_DESIGNS, nullptr, &numbers), 0);
}

// Kinds number their designs each in their own library: design 1 of the selector switch and of the pie
// chart share a use, while a part of a kind whose library has no design 1 (a converted project's part
// of no design, say) neither counts toward it nor takes it over, so the use keeps its exchange record
// and its releases count down to nothing.
TEST_F(PartLayoutTest, APartWhoseLibraryLacksTheNumberLeavesTheUseOfThatNumberAsItWas)
{
    auto* window =
        static_cast<CRepresentationWnd*>(CWnd::FromHandlePermanent(GetSlotWindow(SLOT_REPRESENTATION)));
    ASSERT_NE(window, nullptr);
    constexpr int32_t kNoLibrary = TYPE_NUM_DISPLAY;
    ASSERT_EQ(Send(WM_REP_ADD_DESIGN_USE, 1, kSelector), 1);
    EXPECT_EQ(Send(WM_REP_ADD_DESIGN_USE, 1, kNoLibrary), 1);
    ASSERT_NE(window->DesignUseOf(1), nullptr);
    EXPECT_EQ(window->DesignUseOf(1)->UseCount, 1);
    EXPECT_EQ(window->DesignUseOf(1)->TypeCode, kSelector);
    DesignDataRecord exchange;
    EXPECT_EQ(Send(WM_REP_GET_DESIGN_RECORD, 1, reinterpret_cast<LPARAM>(&exchange)), 1);
    EXPECT_EQ(exchange.m_NumberA, 1);

    EXPECT_EQ(Send(WM_REP_ADD_DESIGN_USE, 1, TYPE_PIE_CHART), 1);
    EXPECT_EQ(window->DesignUseOf(1)->UseCount, 2);
    EXPECT_EQ(window->DesignUseOf(1)->TypeCode, TYPE_PIE_CHART);
    EXPECT_EQ(Send(WM_REP_REMOVE_DESIGN_USE, 1, kNoLibrary), 0);
    EXPECT_EQ(window->DesignUseOf(1)->UseCount, 2);
    EXPECT_EQ(Send(WM_REP_REMOVE_DESIGN_USE, 1, TYPE_PIE_CHART), 1);
    EXPECT_EQ(Send(WM_REP_REMOVE_DESIGN_USE, 1, kSelector), 1);
    EXPECT_EQ(UsedDesigns(), "");
}

TEST_F(PartLayoutTest, TheExchangeRecordCountsTheFiguresItLists)
{
    for (WPARAM design : {1, 4, 5})
        ASSERT_EQ(Send(WM_REP_ADD_DESIGN_USE, design, kSelector), 1);
    Send(WM_REP_ADD_DESIGN_USE, 4, kSelector);
    struct Case
    {
        uint32_t design;
        int32_t uses;
        uint8_t offCount;
        uint8_t onCount;
        uint16_t width;
        const char* name;
        std::vector<DWORD> offTypes;
        std::vector<DWORD> onTypes;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 10, "Plain", {9}, {}},
        // three OFF slots with a box and a line, two ON slots with an ellipse
        {4, 2, 2, 1, 12, "Gaps", {9, 0}, {10}},
        // the hidden default frame is left out
        {5, 1, 0, 0, 16, "Frame", {}, {}},
    };
    for (const Case& c : cases)
    {
        DesignDataRecord exchange;
        ASSERT_EQ(Send(WM_REP_GET_DESIGN_RECORD, c.design, reinterpret_cast<LPARAM>(&exchange)), 1)
            << c.design;
        EXPECT_EQ(exchange.m_NumberA, c.uses) << c.design;
        EXPECT_EQ(exchange.m_ByteA, c.offCount) << c.design;
        EXPECT_EQ(exchange.m_ByteB, c.onCount) << c.design;
        EXPECT_EQ(exchange.m_ValueA, c.width) << c.design;
        EXPECT_STREQ(exchange.m_Text, c.name);
        EXPECT_EQ(std::vector<DWORD>(exchange.m_FirstKinds.GetData(),
                                     exchange.m_FirstKinds.GetData() + exchange.m_FirstKinds.GetSize()),
                  c.offTypes)
            << c.design;
        EXPECT_EQ(std::vector<DWORD>(exchange.m_SecondKinds.GetData(),
                                     exchange.m_SecondKinds.GetData() + exchange.m_SecondKinds.GetSize()),
                  c.onTypes)
            << c.design;
    }
    // Not used, used with a design the library lacks, no record.
    ASSERT_EQ(Send(WM_REP_SET_DESIGN_USE, (600 << 16) | kSelector, 1), 1);
    DesignDataRecord exchange;
    for (WPARAM design : {77, 600})
        EXPECT_EQ(Send(WM_REP_GET_DESIGN_RECORD, design, reinterpret_cast<LPARAM>(&exchange)), 0) << design;
    EXPECT_EQ(exchange.m_NumberB, -1);
    EXPECT_EQ(exchange.m_FirstKinds.GetSize(), 0);
    EXPECT_EQ(Send(WM_REP_GET_DESIGN_RECORD, 1, 0), 0);
}

// The figure record the serializer creates for a figure type.
FigureRecord* NewFigure(DWORD figureType)
{
    switch (figureType)
    {
    case 9:
        return new RectangleFigureRecord;
    case 10:
        return new EllipseFigureRecord;
    case 11:
        return new DesignArcRecord;
    default:
        return new MultiPointFigureRecord;
    }
}

void CreateFigures(const CDWordArray& types, CPtrArray& figures)
{
    for (int i = 0; i < types.GetSize(); ++i)
        figures.Add(NewFigure(types[i]));
}

const ColouredFigureRecord& FigureAt(const CPtrArray& figures, int index)
{
    return *dynamic_cast<const ColouredFigureRecord*>(static_cast<const FigureRecord*>(figures[index]));
}

// The serializer's save: the used designs, then per design its record, the figure records its figure
// types call for, and the figures; the load hands the type code and use count back.
TEST_F(PartLayoutTest, TheSaveSequenceFillsEachListedShapesFigure)
{
    for (WPARAM design : {1, 4, 5})
        ASSERT_EQ(Send(WM_REP_ADD_DESIGN_USE, design, kSelector), 1);
    CDWordArray used;
    ASSERT_EQ(Send(WM_REP_LIST_USED_DESIGNS, reinterpret_cast<WPARAM>(&used), reinterpret_cast<LPARAM>(&used)), 1);
    ASSERT_EQ(used.GetSize(), 3);
    for (int i = 0; i < used.GetSize(); ++i)
    {
        DesignDataRecord exchange;
        exchange.m_DesignKey = static_cast<int32_t>(used[i]);
        ASSERT_EQ(Send(WM_REP_GET_DESIGN_RECORD, used[i], reinterpret_cast<LPARAM>(&exchange)), 1);
        CreateFigures(exchange.m_FirstKinds, exchange.m_FirstFigures);
        CreateFigures(exchange.m_SecondKinds, exchange.m_SecondFigures);
        ASSERT_EQ(Send(WM_REP_GET_DESIGN_FIGURES, used[i], reinterpret_cast<LPARAM>(&exchange)), 1) << used[i];
        EXPECT_EQ(exchange.m_NumberB, kSelector);
        ASSERT_EQ(exchange.m_FirstFigures.GetSize(), exchange.m_ByteA);
        ASSERT_EQ(exchange.m_SecondFigures.GetSize(), exchange.m_ByteB);
        if (used[i] != 4)
            continue;
        // Design 4: its OFF layer's box and line fill the first two records, though a slot lies empty
        // after them; its ON ellipse the first ON record.
        const ColouredFigureRecord& box = FigureAt(exchange.m_FirstFigures, 0);
        EXPECT_EQ(box.m_EndPoint, CPoint(9, 9));
        EXPECT_EQ(box.m_DesignWidth, 12);
        EXPECT_EQ(box.m_DesignHeight, 14);
        EXPECT_EQ(box.m_DesignAttributeA, 1);
        const ColouredFigureRecord& line = FigureAt(exchange.m_FirstFigures, 1);
        EXPECT_EQ(line.m_StartPoint, CPoint(0, 0));
        EXPECT_EQ(line.m_EndPoint, CPoint(9, 9));
        const auto& ellipse = dynamic_cast<const EllipseFigureRecord&>(FigureAt(exchange.m_SecondFigures, 0));
        EXPECT_EQ(ellipse.m_CentreX, 5);
        EXPECT_EQ(ellipse.m_CentreY, 5);
        EXPECT_EQ(ellipse.m_DesignWidth, 12);

        // The load gives the type code and use count back as the file kept them.
        ASSERT_EQ(Send(WM_REP_SET_DESIGN_USE, (used[i] << 16) | static_cast<uint32_t>(exchange.m_NumberB),
                       exchange.m_NumberA + 4),
                  1);
        DesignDataRecord loaded;
        ASSERT_EQ(Send(WM_REP_GET_DESIGN_RECORD, used[i], reinterpret_cast<LPARAM>(&loaded)), 1);
        EXPECT_EQ(loaded.m_NumberA, exchange.m_NumberA + 4);
    }
    // A figure record short: the ON ellipse of design 4 has none.
    DesignDataRecord shortRecord;
    ASSERT_EQ(Send(WM_REP_GET_DESIGN_RECORD, 4, reinterpret_cast<LPARAM>(&shortRecord)), 1);
    CreateFigures(shortRecord.m_FirstKinds, shortRecord.m_FirstFigures);
    EXPECT_EQ(Send(WM_REP_GET_DESIGN_FIGURES, 4, reinterpret_cast<LPARAM>(&shortRecord)), 0);
    EXPECT_EQ(FigureAt(shortRecord.m_FirstFigures, 1).m_EndPoint, CPoint(9, 9)); // kept what it wrote
    EXPECT_EQ(Send(WM_REP_GET_DESIGN_FIGURES, 77, reinterpret_cast<LPARAM>(&shortRecord)), 0);
    EXPECT_EQ(Send(WM_REP_GET_DESIGN_FIGURES, 4, 0), 0);
}

TEST_F(PartLayoutTest, ThePreviewIsACopyDrawnAtTheDesignsSizeUntilReleased)
{
    PartsRecord plain = Shown(kSelector, 1, RECT{});
    PartsRecord unknown = Shown(kSelector, 77, RECT{});
    {
        WhiteCanvas canvas;
        ASSERT_EQ(Ask(WM_REP_DRAW_PREVIEW, &plain, canvas.Dc()), 1);
        EXPECT_TRUE(canvas.Drawn(4, 4));
        EXPECT_FALSE(canvas.Drawn(50, 50));                   // the design is 9 by 9
        EXPECT_EQ(plain.PartAppearanceRecord::m_DrawingWord, 1u); // marked as a preview
    }
    {
        WhiteCanvas canvas; // the kept preview, whatever record comes
        EXPECT_EQ(Ask(WM_REP_DRAW_PREVIEW, &unknown, canvas.Dc()), 1);
        EXPECT_TRUE(canvas.Drawn(4, 4));
    }
    EXPECT_EQ(Ask(WM_REP_RELEASE_PREVIEW, nullptr, nullptr), 1);
    EXPECT_EQ(Ask(WM_REP_RELEASE_PREVIEW, nullptr, nullptr), 1);
    WhiteCanvas canvas;
    EXPECT_EQ(Ask(WM_REP_DRAW_PREVIEW, &unknown, canvas.Dc()), 0);
    EXPECT_FALSE(canvas.Drawn(4, 4));

    PartsRecord complex = Shown(kSelector, 50, RECT{});
    PartsRecord none = Shown(kSelector, 0, RECT{});
    EXPECT_EQ(Ask(WM_REP_REBUILD_PREVIEW, &none, nullptr), 0);
    EXPECT_EQ(Ask(WM_REP_REBUILD_PREVIEW_FOR_GROUP, &complex, nullptr), 1);
    EXPECT_EQ(Ask(WM_REP_DRAW_PREVIEW, &none, canvas.Dc()), 1);
    EXPECT_EQ(Ask(WM_REP_DRAW_PREVIEW, &none, nullptr), 0);
}

TEST_F(PartLayoutTest, SingleLayerAnswerGoesIntoTheRequestsFirstWord)
{
    struct Case
    {
        const char* name;
        int32_t type;
        uint32_t design;
        LRESULT answer;
        int32_t singleLayer;
    };
    const Case cases[] = {
        {"OFF shapes only", kSelector, 1, 1, 1},
        {"both layers", kSelector, 4, 1, 0},
        {"no layer", kSelector, 5, 1, 1},
        {"unknown design", kSelector, 77, 0, -5},
        {"type without a library", 510, 1, 0, -5},
    };
    for (const Case& c : cases)
    {
        SingleLayerRequest request;
        request.m_SingleLayer = -5;
        request.m_TypeCode = c.type;
        request.m_SecondDesignNumber = c.design;
        EXPECT_EQ(Ask(WM_REP_IS_SINGLE_LAYER_DESIGN, nullptr, &request), c.answer) << c.name;
        EXPECT_EQ(request.m_SingleLayer, c.singleLayer) << c.name;
    }
    EXPECT_EQ(Ask(WM_REP_IS_SINGLE_LAYER_DESIGN, nullptr, nullptr), 0);
}

TEST_F(PartLayoutTest, TheKindsDefaultLookIsItsLibrarysFirstDesign)
{
    WhiteCanvas canvas;
    PartsRecord anyDesign = Shown(kSelector, 77, RECT{});
    ASSERT_EQ(Ask(WM_REP_DRAW_DESIGN, &anyDesign, canvas.Dc()), 1);
    EXPECT_TRUE(canvas.Drawn(4, 4));
    PartsRecord noLibrary = Shown(9999, 1, RECT{});
    EXPECT_EQ(Ask(WM_REP_DRAW_DESIGN, &noLibrary, canvas.Dc()), 0);
    EXPECT_EQ(Ask(WM_REP_DRAW_DESIGN, &anyDesign, nullptr), 0);
    EXPECT_EQ(Ask(WM_REP_DRAW_DESIGN, nullptr, canvas.Dc()), 0);
}

TEST_F(PartLayoutTest, AGroupChangeRebuildsThePreviewFromTheGroupsDefaultDesign)
{
    PartsRecord part = Shown(kSelector, 1, RECT{});
    ASSERT_EQ(Ask(WM_REP_REBUILD_PREVIEW, &part, nullptr), 1);    // the selector's library is used last
    EXPECT_EQ(Ask(WM_REP_APPLY_DESIGN_GROUP, &part, nullptr), 1); // nothing pending
    WhiteCanvas kept;
    EXPECT_EQ(Ask(WM_REP_DRAW_PREVIEW, &part, kept.Dc()), 1);

    CString missing = "Summer";
    ASSERT_EQ(Ask(WM_REP_SELECT_DESIGN_GROUP, reinterpret_cast<const void*>(1), &missing), 1);
    EXPECT_EQ(Ask(WM_REP_APPLY_DESIGN_GROUP, &part, nullptr), 0);
    EXPECT_EQ(part.SecondDesignNumber(), 1u);
    WhiteCanvas released; // the old preview went, no new one was built
    PartsRecord unknown = Shown(kSelector, 77, RECT{});
    EXPECT_EQ(Ask(WM_REP_DRAW_PREVIEW, &unknown, released.Dc()), 0);

    CString standard = "default";
    ASSERT_EQ(Ask(WM_REP_SELECT_DESIGN_GROUP, reinterpret_cast<const void*>(1), &standard), 1);
    PartsRecord fresh = Shown(kSelector, 0, RECT{});
    EXPECT_EQ(Ask(WM_REP_APPLY_DESIGN_GROUP, &fresh, nullptr), 1);
    EXPECT_NE(fresh.SecondDesignNumber(), 0u);
    EXPECT_EQ(fresh.FirstDesignNumber(), fresh.SecondDesignNumber());
    EXPECT_EQ(Ask(WM_REP_APPLY_DESIGN_GROUP, nullptr, nullptr), 1); // the change is done
}

TEST_F(PartLayoutTest, APartIsDrawnIntoItsZoomedRectangle)
{
    EditorViewOptions settings;
    settings.m_Zoom = 2.0f;
    ASSERT_EQ(Ask(WM_REP_EXCHANGE_DRAW_SETTINGS, nullptr, &settings), 1);
    EXPECT_FLOAT_EQ(settings.m_Zoom, 1.0f); // the window's own came back
    struct Case
    {
        float zoom;
        RECT target;
    };
    // (10, 10, 50, 30) at zoom 2 lands at (20, 20) 80 by 40; at zoom 0 it stays.
    const Case cases[] = {{2.0f, {20, 20, 100, 60}}, {0.0f, {10, 10, 50, 30}}};
    for (const Case& c : cases)
    {
        EditorViewOptions zoomed;
        zoomed.m_Zoom = c.zoom;
        ASSERT_EQ(Ask(WM_REP_EXCHANGE_DRAW_SETTINGS, nullptr, &zoomed), 1);
        WhiteCanvas canvas;
        PartsRecord plain = Shown(kSelector, 1, RECT{10, 10, 50, 30});
        ASSERT_EQ(Ask(WM_REP_DRAW_PART_DESIGN, canvas.Dc(), &plain), 1) << c.zoom;
        EXPECT_GT(canvas.DrawnIn(c.target), 0) << c.zoom;
        EXPECT_EQ(canvas.DrawnIn(RECT{0, 0, 100, c.target.top}), 0) << c.zoom;
        EXPECT_EQ(canvas.DrawnIn(RECT{0, 0, c.target.left, 100}), 0) << c.zoom;
        EXPECT_EQ(canvas.DrawnIn(RECT{0, c.target.bottom, 100, 100}), 0) << c.zoom;
        Ask(WM_REP_EXCHANGE_DRAW_SETTINGS, nullptr, &zoomed);
    }
    ASSERT_EQ(Ask(WM_REP_EXCHANGE_DRAW_SETTINGS, nullptr, &settings), 1);
    EXPECT_FLOAT_EQ(settings.m_Zoom, 2.0f);
    EXPECT_EQ(Ask(WM_REP_EXCHANGE_DRAW_SETTINGS, nullptr, nullptr), 0);

    // A complex design needs the object's layout to be drawn in parts, not to be drawn whole.
    WhiteCanvas canvas;
    PartsRecord complex = Shown(kSelector, 50, RECT{0, 0, 59, 39});
    EXPECT_EQ(Ask(WM_REP_DRAW_PART_DESIGN, canvas.Dc(), &complex), 0);
    EXPECT_EQ(Ask(WM_REP_DRAW_COMPLEX_DESIGN, canvas.Dc(), &complex), 1);
    ASSERT_EQ(Ask(WM_REP_BUILD_PART_LAYOUT, nullptr, &complex), 1);
    EXPECT_EQ(Ask(WM_REP_DRAW_PART_DESIGN, canvas.Dc(), &complex), 1);
    PartsRecord simple = Shown(kSelector, 1, RECT{0, 0, 9, 9});
    EXPECT_EQ(Ask(WM_REP_DRAW_COMPLEX_DESIGN, canvas.Dc(), &simple), 0);
    PartsRecord unknown = Shown(kSelector, 77, RECT{0, 0, 9, 9});
    EXPECT_EQ(Ask(WM_REP_DRAW_PART_DESIGN, canvas.Dc(), &unknown), 0);
    EXPECT_EQ(Ask(WM_REP_DRAW_PART_DESIGN, nullptr, &simple), 0);
    EXPECT_EQ(Ask(WM_REP_DRAW_COMPLEX_DESIGN, canvas.Dc(), nullptr), 0);
}

// Drawn whole (1089), the Seva video display shows the list design of its number as the alarm log does.
TEST_F(PartLayoutTest, AVideoDisplayIsDrawnWithItsListDesignAsTheAlarmLog)
{
    std::vector<int> drawn[2];
    const int32_t types[] = {514, 543};
    for (int i = 0; i < 2; ++i)
        for (uint32_t listFlag : {1u, 0u})
        {
            WhiteCanvas canvas(220, 120);
            PartsRecord part = Shown(types[i], 30, RECT{0, 0, 200, 100});
            part.PartAppearanceRecord::m_DesignLock = listFlag;
            part.PartAppearanceRecord::m_field14 = 906;
            EXPECT_EQ(Ask(WM_REP_DRAW_COMPLEX_DESIGN, canvas.Dc(), &part), 1) << types[i];
            drawn[i].push_back(canvas.DrawnIn(RECT{0, 0, 220, 120}));
        }
    EXPECT_NE(drawn[0][0], drawn[0][1]) << "the alarm log's list design shows";
    EXPECT_EQ(drawn[1], drawn[0]);

    // The preview (1041) attaches the list design alike.
    std::vector<int> previews[2];
    for (int i = 0; i < 2; ++i)
        for (uint32_t listFlag : {1u, 0u})
        {
            WhiteCanvas canvas(220, 120);
            PartsRecord part = Shown(types[i], 30, RECT{0, 0, 200, 100});
            part.PartAppearanceRecord::m_DesignLock = listFlag;
            part.PartAppearanceRecord::m_field14 = 906;
            Ask(WM_REP_RELEASE_PREVIEW, nullptr, nullptr);
            EXPECT_EQ(Ask(WM_REP_DRAW_PREVIEW, &part, canvas.Dc()), 1) << types[i];
            previews[i].push_back(canvas.DrawnIn(RECT{0, 0, 220, 120}));
        }
    Ask(WM_REP_RELEASE_PREVIEW, nullptr, nullptr);
    EXPECT_NE(previews[0][0], previews[0][1]) << "the alarm log's list design shows";
    EXPECT_EQ(previews[1], previews[0]);
}

TEST_F(PartLayoutTest, DrawingAnAlarmLogLeavesTheLibraryDesignWithoutAListLayer)
{
    auto* window =
        static_cast<CRepresentationWnd*>(CWnd::FromHandlePermanent(GetSlotWindow(SLOT_REPRESENTATION)));
    ASSERT_NE(window, nullptr);
    for (uint16_t listLayer : {906, 907})
    {
        WhiteCanvas canvas;
        PartsRecord log = Shown(514, 30, RECT{0, 0, 60, 40});
        log.PartAppearanceRecord::m_DesignLock = 1;
        log.PartAppearanceRecord::m_field14 = listLayer;
        EXPECT_EQ(Ask(WM_REP_DRAW_COMPLEX_DESIGN, canvas.Dc(), &log), 1) << listLayer;
    }
    const auto* library =
        static_cast<const CComplexDesign*>(window->DesignLibraries()->FindDesign("CALG_VWQ4", 30));
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->AltListLayer(), nullptr);
}

TEST_F(PartLayoutTest, ColourListsFollowTheDesignsKind)
{
    struct Case
    {
        const char* name;
        int32_t type;
        uint32_t design;
        uint32_t flags;
        const char* keys;
    };
    const Case cases[] = {
        {"simple", kSelector, 1, 0, "FLANGE OFF ON PLATE "},
        {"complex", kSelector, 50, 0, "FLANGE_CMPLX KNOB OFF_CMPLX PLATE "},
        {"alarm log list layer", 514, 30, 0, "FLANGE OFF ON PLATE "},
        {"alarm log with keys", 514, 30, 2, "FLANGE_CMPLX KNOB OFF_CMPLX PLATE "},
        // the Seva video display is one of the alarm displays
        {"video display list layer", 543, 30, 0, "FLANGE OFF ON PLATE "},
        {"video display with keys", 543, 30, 2, "FLANGE_CMPLX KNOB OFF_CMPLX PLATE "},
        {"own colours", kSelector, 50, 4, "FLANGE OFF ON PLATE "},
    };
    for (const Case& c : cases)
    {
        PartsRecord part = Shown(c.type, c.design, RECT{});
        part.m_Flags = c.flags;
        CMapStringToPtr lists;
        ASSERT_EQ(Ask(WM_REP_GET_DESIGN_COLOR_SETS, &part, &lists), 1) << c.name;
        std::vector<std::string> keys;
        POSITION position = lists.GetStartPosition();
        while (position != nullptr)
        {
            CString key;
            void* list = nullptr;
            lists.GetNextAssoc(position, key, list);
            keys.push_back(static_cast<const char*>(key));
            auto* bytes = static_cast<CByteArray*>(list);
            // the fixture gives no colours: -1 kept in 8 bits; a simple design's layer lists and a
            // complex design's flange and OFF lists lock what no shape of its layers and items takes
            // from the part, and the fixture's shapes have fixed colours only
            const bool layerList = keys.back() == "OFF" || keys.back() == "ON" || keys.back() == "FLANGE" ||
                                   keys.back() == "FLANGE_CMPLX" || keys.back() == "OFF_CMPLX";
            EXPECT_EQ(bytes->GetAt(0), layerList ? 1 : 255) << c.name << " " << keys.back();
            EXPECT_EQ(bytes->GetSize(), keys.back() == "PLATE" || keys.back() == "KNOB" ? 1 : 3)
                << keys.back();
            delete bytes;
        }
        std::sort(keys.begin(), keys.end());
        std::string joined;
        for (const std::string& key : keys)
            joined += key + " ";
        EXPECT_EQ(joined, c.keys) << c.name;
    }
    PartsRecord part = Shown(kSelector, 1, RECT{});
    EXPECT_EQ(Ask(WM_REP_GET_DESIGN_COLOR_SETS, &part, nullptr), 0);
    PartsRecord simpleOwn = Shown(kSelector, 1, RECT{});
    simpleOwn.m_Flags = 4; // a simple design has no list layer
    CMapStringToPtr lists;
    EXPECT_EQ(Ask(WM_REP_GET_DESIGN_COLOR_SETS, &simpleOwn, &lists), 0);
    EXPECT_EQ(lists.GetCount(), 0);
}
} // namespace PartLayoutTests
