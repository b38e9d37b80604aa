// Drawing a complex design: the base layer a part draws on, the order of the components, the alarm
// displays' flag rule, and the three renderers (thumbnail, through a part layout, whole). Drawings
// are recorded in metafiles and read back as rectangles; bitmaps are read back by pixel.
#include <gtest/gtest.h>

#include <vector>

#include "BitmapProbe.h"
#include "CBoxShape.h"
#include "CComplexDesign.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "TestLibraryContext.h"
#include "WhiteCanvas.h"

// Corners compare by value (found through the point's own namespace by the vector comparison).
static bool operator==(const POINT& a, const POINT& b)
{
    return a.x == b.x && a.y == b.y;
}

namespace
{
constexpr COLORREF kWhite = RGB(255, 255, 255);

CPartDesign* BoxDesign(int32_t number, RECT box, const char* foreground = "1")
{
    auto* design = new CPartDesign;
    design->SetNumber(number);
    design->BeginOffLayer(1);
    auto* shape = new CBoxShape(POINT{box.left, box.top}, POINT{box.right, box.bottom});
    shape->SetColorTexts(foreground, "2", "3");
    design->AddShape(shape);
    return design;
}

CSwitchShape* Key(CPartDesign* design, POINT position)
{
    auto* key = new CSwitchShape(902, "31", "", "", "", {});
    key->SetKeyDesign(design);
    key->SetPosition(position);
    return key;
}

// A keypad-like design: the list layer at (0, 0), two keys at (5, 5) and (30, 5), the plate at
// (45, 25) and an alternate list layer at (1, 1); each component's left and top tell it apart.
void BuildDesign(CComplexDesign& design, int32_t secondKeyNumber = 902)
{
    design.SetItemCapacity(2);
    design.AttachListLayer(901, BoxDesign(901, RECT{0, 0, 60, 40}));
    design.AddItem(Key(BoxDesign(902, RECT{0, 0, 20, 12}), POINT{5, 5}));
    design.AddItem(Key(BoxDesign(secondKeyNumber, RECT{0, 0, 20, 12}), POINT{30, 5}));
    design.AttachPlate(BoxDesign(903, RECT{45, 25, 55, 35}));
    CPartDesign* alternate = BoxDesign(907, RECT{1, 1, 99, 79});
    design.AttachAltListLayer(alternate);
    delete alternate;
}

// The part record of a drawing: its type, flag word and, for a list, the list flag and list layer.
PartsRecord Record(int32_t type, uint32_t flags = 0, uint32_t listFlag = 0, int16_t listLayer = 0)
{
    PartsRecord record;
    record.m_TypeCode = type;
    record.m_Flags = flags;
    record.PartAppearanceRecord::m_DesignLock = listFlag;
    record.PartAppearanceRecord::m_field14 = static_cast<uint16_t>(listLayer);
    return record;
}

PartsRecord PartAt(int32_t type, RECT rect)
{
    PartsRecord record = Record(type);
    record.m_StartPoint = CPoint(rect.left, rect.top);
    record.m_EndPoint = CPoint(rect.right, rect.bottom);
    return record;
}

// The top-left corners of the rectangles drawn into a metafile, in the order they were drawn.
class RecordedRectangles
{
public:
    RecordedRectangles() { m_dc.Attach(CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr)); }
    CDC* Dc() { return &m_dc; }
    std::vector<POINT> Corners()
    {
        HENHMETAFILE metafile = CloseEnhMetaFile(m_dc.Detach());
        std::vector<POINT> corners;
        EnumEnhMetaFile(nullptr, metafile, &Collect, &corners, nullptr);
        DeleteEnhMetaFile(metafile);
        return corners;
    }

private:
    static int CALLBACK Collect(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data)
    {
        if (record->iType == EMR_RECTANGLE)
        {
            const RECTL& box = reinterpret_cast<const EMRRECTANGLE*>(record)->rclBox;
            reinterpret_cast<std::vector<POINT>*>(data)->push_back(POINT{box.left, box.top});
        }
        return 1;
    }
    CDC m_dc;
};

const POINT kList = {0, 0};
const POINT kAlternate = {1, 1};
const POINT kFirstKey = {5, 5};
const POINT kSecondKey = {30, 5};
const POINT kPlate = {45, 25};

} // namespace

TEST(ComplexDesignDrawing, APartShowingAListDrawsOnTheAlternateListLayerWhereItsSeriesSaysSo)
{
    struct Case
    {
        const RepresentationSeries& series;
        int32_t type;
        uint32_t listFlag;
        int16_t listLayer;
        bool alternate;
    };
    const Case cases[] = {
        {SevaRepresentationSeries(), 514, 1, 7, true},  {SevaRepresentationSeries(), 514, 1, 0, false},
        {SevaRepresentationSeries(), 514, 0, 7, false}, {SevaRepresentationSeries(), 514, 1, -3, false},
        {SevaRepresentationSeries(), 513, 1, 7, false}, {SevaRepresentationSeries(), 543, 1, 3, true},
        {RaskRepresentationSeries(), 514, 1, 7, true},  {RaskRepresentationSeries(), 543, 1, 3, false},
    };
    TestLibraryContext context;
    CComplexDesign design;
    BuildDesign(design);
    for (const Case& entry : cases)
    {
        context.m_series = &entry.series;
        CPartDesign* expected = entry.alternate ? design.AltListLayer() : design.ListLayer();
        EXPECT_EQ(design.BaseLayer(Record(entry.type, 0, entry.listFlag, entry.listLayer)), expected)
            << entry.series.name << " " << entry.type << " " << entry.listFlag << " " << entry.listLayer;
    }
    // Without an alternate list layer the list layer serves.
    CComplexDesign plain;
    plain.AttachListLayer(1, BoxDesign(901, RECT{0, 0, 10, 10}));
    EXPECT_EQ(plain.BaseLayer(Record(514, 0, 1, 7)), plain.ListLayer());
}

TEST(ComplexDesignDrawing, DrawsTheBaseLayerThenTheKeysThenThePlate)
{
    TestLibraryContext context;
    context.m_settings.m_Word3 = 1;
    CComplexDesign design;
    BuildDesign(design);
    RecordedRectangles recorded;
    design.Draw(Record(501), recorded.Dc());
    std::vector<POINT> expected = {kList, kFirstKey, kSecondKey, kPlate};
    EXPECT_EQ(recorded.Corners(), expected);

    RecordedRectangles withList;
    design.Draw(Record(514, 0, 1, 7), withList.Dc());
    expected = {kAlternate, kFirstKey, kSecondKey, kPlate};
    EXPECT_EQ(withList.Corners(), expected);
    // A design without components draws nothing.
    CComplexDesign empty;
    RecordedRectangles none;
    empty.Draw(Record(501), none.Dc());
    EXPECT_TRUE(none.Corners().empty());
}

TEST(ComplexDesignDrawing, AlarmDisplaysDrawTheirKeysAndPlateOnlyForTheFlagValueTwo)
{
    TestLibraryContext context;
    context.m_settings.m_Word3 = 1;
    const struct
    {
        uint32_t flags;
        bool keys;
    } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}, {4, false}, {6, false}, {0x102, false}};
    for (const auto& entry : cases)
    {
        CComplexDesign design;
        BuildDesign(design);
        RecordedRectangles recorded;
        design.DrawAlarmDesign(Record(513, entry.flags), recorded.Dc());
        std::vector<POINT> expected = {kList};
        if (entry.keys)
            expected = {kList, kFirstKey, kSecondKey, kPlate};
        EXPECT_EQ(recorded.Corners(), expected) << entry.flags;
        // The base layer is drawn in place and keeps its geometry.
        EXPECT_EQ(design.ListLayer()->OffShapeAt(0)->GetBounds().right, 60);
    }
}

TEST(ComplexDesignDrawing, ThumbnailIsTheLibraryOrCategorySizeOnTheThumbnailBackground)
{
    TestLibraryContext context;
    context.m_settings.m_Word3 = 1;
    context.m_name = "CKPD_VWQ4";
    context.m_extent = {70, 45};
    context.m_categorySizes[3] = SIZE{64, 48};
    const COLORREF savedBackground = CComplexDesign::s_thumbnailBackground;
    CComplexDesign::s_thumbnailBackground = RGB(0, 0, 255);
    WhiteCanvas canvas(10, 10);
    CComplexDesign design;
    BuildDesign(design);
    const struct
    {
        int32_t type;
        uint16_t category;
        SIZE size;
        bool keys;
    } cases[] = {{525, 0, {70, 45}, true},
                 {525, 3, {64, 48}, true},
                 {525, 9, {0, 0}, true},
                 {514, 0, {70, 45}, false},
                 {543, 0, {70, 45}, false}};
    for (const auto& entry : cases)
    {
        CBitmap* bitmap = design.RenderThumbnailBitmap(Record(entry.type), canvas.Dc(), entry.category);
        ASSERT_NE(bitmap, nullptr);
        BitmapProbe probe(*bitmap);
        SIZE dimension = probe.Dimension();
        EXPECT_EQ(dimension.cx, entry.size.cx) << entry.type << " " << entry.category;
        EXPECT_EQ(dimension.cy, entry.size.cy) << entry.type << " " << entry.category;
        if (entry.size.cx > 0)
        {
            EXPECT_EQ(probe.Size().cx, entry.size.cx);
            EXPECT_EQ(probe.At(0, 0), RGB(0, 0, 0));    // the list layer's outline
            EXPECT_EQ(probe.At(62, 2), RGB(0, 0, 255)); // the background beside it
            // The first key's outline: drawn for a keypad, left out by an alarm display's flag 0.
            EXPECT_EQ(probe.At(5, 8) == RGB(0, 0, 0), entry.keys) << entry.type;
        }
        delete bitmap;
    }
    CComplexDesign::s_thumbnailBackground = savedBackground;
}

TEST(ComplexDesignDrawing, LayoutBitmapMovesEachComponentIntoItsAreaAndNeedsAnAreaForEach)
{
    TestLibraryContext context;
    context.m_settings.m_Word3 = 0;
    WhiteCanvas canvas(200, 200);
    PartsRecord record = PartAt(525, RECT{10, 20, 130, 100});
    DesignAreaMap areas;
    DesignAreaLayout list;
    list.ScaleX = 1.5f;
    list.ScaleY = 1.5f;
    areas.SetAt(901, list);
    DesignAreaLayout key;
    key.OffsetX = 50;
    key.OffsetY = 40;
    areas.SetAt(902, key);

    CComplexDesign design;
    BuildDesign(design);
    CBitmap* bitmap = design.RenderLayoutBitmap(record, areas, canvas.Dc());
    ASSERT_NE(bitmap, nullptr);
    {
        BitmapProbe probe(*bitmap);
        EXPECT_EQ(probe.Size().cx, 120);
        EXPECT_EQ(probe.Size().cy, 80);
        EXPECT_EQ(probe.Dimension().cx, 120);
        EXPECT_EQ(probe.Dimension().cy, 80);
        EXPECT_EQ(probe.At(0, 0), RGB(0, 0, 0));   // the list layer, drawn from its OFF layer
        EXPECT_EQ(probe.At(100, 70), kWhite);      // beyond the scaled list layer the area shows
        EXPECT_EQ(probe.At(55, 50), RGB(0, 0, 0)); // the first key moved into its area
    }
    delete bitmap;
    EXPECT_EQ(design.ListLayer()->OffShapeAt(0)->GetBounds().right, 90);
    EXPECT_EQ(design.ItemAt(0)->KeyDesign()->OffShapeAt(0)->GetBounds().left, 55);
    EXPECT_EQ(context.m_settings.m_Word3, 0); // the drawing layer is put back

    // The second key's design has no area: no bitmap.
    CComplexDesign missingKey;
    BuildDesign(missingKey, 904);
    EXPECT_EQ(missingKey.RenderLayoutBitmap(record, areas, canvas.Dc()), nullptr);
    // Nor without the list layer's area.
    areas.RemoveKey(901);
    CComplexDesign missingList;
    BuildDesign(missingList);
    EXPECT_EQ(missingList.RenderLayoutBitmap(record, areas, canvas.Dc()), nullptr);
    EXPECT_EQ(context.m_settings.m_Word3, 0);
}

TEST(ComplexDesignDrawing, WholeBitmapFitsTheBaseLayerToThePartAndLeavesTheKeysOut)
{
    TestLibraryContext context;
    context.m_settings.m_Word3 = 0;
    WhiteCanvas canvas(200, 200);
    PartsRecord record = PartAt(514, RECT{10, 10, 130, 90});
    CComplexDesign design;
    BuildDesign(design);
    CBitmap* bitmap = design.RenderWholeBitmap(record, canvas.Dc());
    ASSERT_NE(bitmap, nullptr);
    {
        BitmapProbe probe(*bitmap);
        EXPECT_EQ(probe.Size().cx, 120);
        EXPECT_EQ(probe.Dimension().cx, 120); // the fitted list layer's extent
        EXPECT_EQ(probe.Dimension().cy, 80);
        EXPECT_EQ(probe.At(0, 0), RGB(0, 0, 0));
        EXPECT_EQ(probe.At(10, 10), kWhite); // where the first key would be
    }
    delete bitmap;
    EXPECT_FLOAT_EQ(CDesignShape::s_scaleX, 2.0f);
    EXPECT_EQ(context.m_settings.m_Word3, 0);
    // Without a base layer the area is copied and no dimension recorded.
    CComplexDesign empty;
    bitmap = empty.RenderWholeBitmap(record, canvas.Dc());
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(BitmapProbe(*bitmap).Dimension().cx, 0);
    delete bitmap;
}

TEST(ComplexDesignDrawing, APartTooLargeForABitmapRendersNothing)
{
    TestLibraryContext context;
    context.m_settings.m_Word3 = 0;
    context.m_settings.m_Zoom = 1.0f;
    WhiteCanvas canvas(10, 10);
    PartsRecord record = PartAt(525, RECT{0, 0, 100000, 100000});
    DesignAreaMap areas;
    CComplexDesign design;
    EXPECT_EQ(design.RenderLayoutBitmap(record, areas, canvas.Dc()), nullptr);
    EXPECT_EQ(design.RenderWholeBitmap(record, canvas.Dc()), nullptr);
    CPartDesign* simple = BoxDesign(1, RECT{0, 0, 10, 10});
    EXPECT_EQ(simple->RenderPartBitmap(record, canvas.Dc()), nullptr);
    delete simple;
    EXPECT_EQ(context.m_settings.m_Word3, 0);
}
