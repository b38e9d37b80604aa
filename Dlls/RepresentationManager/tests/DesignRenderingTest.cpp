// Rendering a design into bitmaps: the library-size bitmap and the part's area overdrawn with the
// scaled design. Pixels are checked leniently, where the rules fix them (outline and fill).
#include <gtest/gtest.h>

#include "BitmapProbe.h"
#include "CBoxShape.h"
#include "CPartDesign.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "TestLibraryContext.h"

namespace DesignRenderingTests
{
class DesignRenderingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_screen.Attach(GetDC(nullptr));
        auto* box = new CBoxShape(POINT{2, 2}, POINT{15, 7});
        box->SetColorTexts("1", "2", "3");
        m_design.BeginOffLayer(1);
        m_design.AddShape(box);
    }
    void TearDown() override { ReleaseDC(nullptr, m_screen.Detach()); }
    static SIZE SizeOf(CBitmap& bitmap) { return BitmapProbe(bitmap).Size(); }
    static COLORREF PixelOf(CBitmap& bitmap, int x, int y) { return BitmapProbe(bitmap).At(x, y); }

    TestLibraryContext m_context;
    EditorViewOptions& m_settings = m_context.m_settings;
    CDC m_screen;
    CPartDesign m_design;
    PartsRecord m_record;
};

TEST_F(DesignRenderingTest, LibrarySizeBitmapDrawsTheLayerOnTheButtonFace)
{
    m_settings.m_Word3 = 1;
    CBitmap* bitmap = m_design.RenderBitmap(m_record, &m_screen);
    ASSERT_NE(bitmap, nullptr);
    SIZE size = SizeOf(*bitmap);
    EXPECT_EQ(size.cx, 20);
    EXPECT_EQ(size.cy, 10);
    // Without a project database the outline takes black; an unknown pattern fills nothing.
    EXPECT_EQ(PixelOf(*bitmap, 2, 2), RGB(0, 0, 0));
    EXPECT_EQ(PixelOf(*bitmap, 8, 5), m_screen.GetNearestColor(GetSysColor(COLOR_BTNFACE)));
    delete bitmap;
    RECT bounds = m_design.OffShapeAt(0)->GetBounds();
    EXPECT_EQ(bounds.right, 15); // put back after the drawing

    m_context.m_name = "cbtn_x"; // a button library: one and a half times the size
    bitmap = m_design.RenderBitmap(m_record, &m_screen);
    EXPECT_EQ(SizeOf(*bitmap).cx, 30);
    EXPECT_EQ(SizeOf(*bitmap).cy, 15);
    delete bitmap;
}

TEST_F(DesignRenderingTest, PartBitmapIsTheZoomedAreaWithTheScaledDesign)
{
    CDC source;
    source.CreateCompatibleDC(&m_screen);
    CBitmap canvas;
    canvas.CreateCompatibleBitmap(&m_screen, 100, 100);
    HGDIOBJ previous = source.SelectObject(&canvas);
    CBrush white;
    white.CreateSolidBrush(RGB(255, 255, 255));
    RECT all = {0, 0, 100, 100};
    source.FillRect(&all, &white);

    m_record.m_StartPoint = CPoint(10, 10);
    m_record.m_EndPoint = CPoint(40, 30);
    m_settings.m_Zoom = 2.0f;
    m_settings.m_Word3 = 0; // the design has no ON layer: its OFF layer is drawn all the same
    CDesignShape::s_scaleX = 2.0f;
    CDesignShape::s_scaleY = 2.0f;
    CBitmap* bitmap = m_design.RenderPartBitmap(m_record, &source);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(SizeOf(*bitmap).cx, 60);
    EXPECT_EQ(SizeOf(*bitmap).cy, 40);
    EXPECT_EQ(m_settings.m_Word3, 0);
    EXPECT_EQ(PixelOf(*bitmap, 4, 4), RGB(0, 0, 0));          // the scaled outline's corner
    EXPECT_EQ(PixelOf(*bitmap, 10, 8), RGB(255, 255, 255));   // the area shows through
    EXPECT_EQ(m_design.OffShapeAt(0)->GetBounds().right, 30); // the shapes keep their geometry
    delete bitmap;
    source.SelectObject(previous);
}

TEST(DesignRendering, TheShapeFilterThinsOutTheOffLayersOfPieChartsMetersAndMultiLamps)
{
    struct Case
    {
        int32_t type;
        int32_t filter;
        BOOL hidden;
        const char* foreground;
        const char* background;
        const char* pattern;
        int32_t offSlots;
        bool drawn;
    };
    const Case cases[] = {
        {518, 1, TRUE, "1", "2", "3", 1, false},
        {518, 0, TRUE, "1", "2", "3", 1, true},
        {519, 1, TRUE, "1", "2", "3", 1, false},
        {519, 1, FALSE, "1", "2", "3", 1, true},
        {501, 1, TRUE, "1", "2", "3", 1, true},
        {534, 1, FALSE, "1", "2", "3", 1, false},
        {534, 1, FALSE, "off_f", "off_b", "3", 1, false},
        {534, 1, FALSE, "off_f", "off_b", "off_pt", 1, true},
        {534, 1, FALSE, "1", "2", "3", 2, true},
        {534, 0, FALSE, "1", "2", "3", 1, true},
    };
    TestLibraryContext context;
    context.m_settings.m_Zoom = 0.0f;
    context.m_settings.m_Word3 = 1;
    CDC canvas;
    canvas.CreateCompatibleDC(nullptr);
    CDC screen;
    screen.Attach(GetDC(nullptr));
    CBitmap ground;
    ground.CreateCompatibleBitmap(&screen, 40, 40);
    HGDIOBJ previous = canvas.SelectObject(&ground);
    RECT all = {0, 0, 40, 40};
    CBrush white;
    white.CreateSolidBrush(RGB(255, 255, 255));
    canvas.FillRect(&all, &white);
    for (const Case& entry : cases)
    {
        context.m_settings.m_ShapeFilter = entry.filter;
        CPartDesign design;
        design.BeginOffLayer(entry.offSlots);
        auto* box = new CBoxShape(POINT{2, 2}, POINT{15, 15});
        box->SetColorTexts(entry.foreground, entry.background, entry.pattern);
        box->SetHidden(entry.hidden);
        design.AddShape(box);
        CDesignShape::s_scaleX = 2.0f; // a new shape has reset the class-wide scale
        CDesignShape::s_scaleY = 2.0f;
        PartsRecord record;
        record.m_TypeCode = entry.type;
        record.m_StartPoint = CPoint(0, 0);
        record.m_EndPoint = CPoint(40, 40);
        record.m_Colour2 = RGB(0, 0, 0); // the OFF state's colours draw black
        CBitmap* bitmap = design.RenderPartBitmap(record, &canvas);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(BitmapProbe(*bitmap).HasInkOn(RGB(255, 255, 255)), entry.drawn)
            << entry.type << " filter " << entry.filter << " " << entry.foreground << " slots "
            << entry.offSlots;
        // A filtered shape is still scaled with the rest.
        EXPECT_EQ(design.OffShapeAt(0)->GetBounds().right, 30);
        delete bitmap;
    }
    canvas.SelectObject(previous);
    ReleaseDC(nullptr, screen.Detach());
}
} // namespace DesignRenderingTests
