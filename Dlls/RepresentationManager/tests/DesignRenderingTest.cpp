// Rendering a design into bitmaps: the library-size bitmap and the part's area overdrawn with the
// scaled design. Pixels are checked leniently, where the rules fix them (outline and fill).
#include <gtest/gtest.h>

#include "CBoxShape.h"
#include "CPartDesign.h"
#include "DesignLibraryContext.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/PartsRecord.h"

namespace
{
class TestLibraryContext : public DesignLibraryContext
{
public:
    const CString* CurrentLibraryName() const override { return &m_name; }
    std::pair<int32_t, int32_t> LookupLibraryExtent(const CString&) const override { return {20, 10}; }
    CString m_name = "CBTN_VWQ4";
};

class DesignRenderingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousContext = DesignLibraryContext::s_current;
        m_previousSettings = CDesignShape::s_drawSettings;
        DesignLibraryContext::s_current = &m_context;
        CDesignShape::s_drawSettings = &m_settings;
        m_screen.Attach(GetDC(nullptr));
        auto* box = new CBoxShape(POINT{2, 2}, POINT{15, 7});
        box->SetColorTexts("1", "2", "3");
        m_design.BeginOffLayer(1);
        m_design.AddShape(box);
    }
    void TearDown() override
    {
        ReleaseDC(nullptr, m_screen.Detach());
        DesignLibraryContext::s_current = m_previousContext;
        CDesignShape::s_drawSettings = m_previousSettings;
    }
    static SIZE SizeOf(CBitmap& bitmap)
    {
        BITMAP info = {};
        bitmap.GetBitmap(&info);
        return SIZE{info.bmWidth, info.bmHeight};
    }
    COLORREF PixelOf(CBitmap& bitmap, int x, int y)
    {
        CDC memory;
        memory.CreateCompatibleDC(&m_screen);
        HGDIOBJ previous = memory.SelectObject(&bitmap);
        COLORREF pixel = memory.GetPixel(x, y);
        memory.SelectObject(previous);
        return pixel;
    }

    TestLibraryContext m_context;
    EditorViewOptions m_settings;
    DesignLibraryContext* m_previousContext = nullptr;
    EditorViewOptions* m_previousSettings = nullptr;
    CDC m_screen;
    CPartDesign m_design;
    PartsRecord m_record;
};
} // namespace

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
