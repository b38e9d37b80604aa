/*
 * Checks the wrappers for GDI objects and device contexts against GDI itself. Handles are copied
 * out of their wrappers and put to GDI after the wrappers are gone, which shows who deletes what.
 * Drawing goes into an off-screen bitmap and is judged by reading single pixels back, so no window
 * is needed. Each canvas selects its bitmap on construction and must deselect it before the bitmap
 * is deleted. The rectangle test needs no device at all.
 */
#include <gtest/gtest.h>

#include "CBitmap.h"
#include "CBrush.h"
#include "CDC.h"
#include "CFont.h"
#include "CPen.h"
#include "CRect.h"
#include "CRgn.h"

namespace
{
// A 24-bit top-down DIB section selected into a memory context of the screen.
struct MemoryCanvas
{
    // At 24 bits the pixels do not depend on the display's colour depth, so GetPixel gives back
    // the exact colour drawn. The white fill gives the drawing a known background.
    MemoryCanvas(int width, int height)
    {
        dc.CreateCompatibleDC(nullptr);
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        void* bits = nullptr;
        // The wrapper takes over the new handle and deletes it when the canvas goes.
        bitmap.Attach(CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        previous = dc.SelectObject(&bitmap);
        RECT all = {0, 0, width, height};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    // This body runs before the members are destroyed, and bitmap goes before dc. GDI does not
    // delete a bitmap that is still selected, so the old one must be put back first.
    ~MemoryCanvas() { dc.SelectObject(previous); }
    CDC dc;
    CBitmap bitmap;
    HGDIOBJ previous = nullptr;
};
} // namespace

TEST(CRectTest, NormalizesBackwardsAxesAndTestsPointsAsUser32)
{
    CRect rect(30, 20, 10, 5);
    // Each axis is swapped on its own: left 30 and right 10 become 10 and 30, top 20 and bottom 5
    // become 5 and 20.
    rect.NormalizeRect();
    EXPECT_EQ(CRect(10, 5, 30, 20), rect);
    EXPECT_EQ(20, rect.Width());
    EXPECT_TRUE(rect.PtInRect(CPoint(10, 5)));
    EXPECT_FALSE(rect.PtInRect(CPoint(30, 10))) << "the right edge is outside";
    // A zero width is enough to make it empty, although the height is 4.
    EXPECT_TRUE(CRect(5, 5, 5, 9).IsRectEmpty());
}

TEST(GdiObjectTest, WrappersDeleteTheirHandlesAndDetachKeepsThem)
{
    // Declared outside the block so that the handle values outlast the wrappers and can be tested
    // after their destructors have run.
    HGDIOBJ handles[4] = {};
    {
        CPen pen;
        ASSERT_TRUE(pen.CreatePen(PS_SOLID, 1, RGB(1, 2, 3)));
        CBrush brush;
        ASSERT_TRUE(brush.CreateSolidBrush(RGB(4, 5, 6)));
        CRgn region;
        ASSERT_TRUE(region.CreateEllipticRgn(0, 0, 10, 10));
        LOGFONTA logFont = {};
        logFont.lfHeight = 12;
        CFont font;
        ASSERT_TRUE(font.CreateFontIndirect(&logFont));
        EXPECT_FALSE(pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0))) << "a wrapper holds one handle";
        handles[0] = pen.GetSafeHandle();
        handles[1] = brush.GetSafeHandle();
        handles[2] = region.GetSafeHandle();
        handles[3] = font.GetSafeHandle();
        for (HGDIOBJ handle : handles)
            EXPECT_NE(0u, GetObjectType(handle));
    }
    for (HGDIOBJ handle : handles)
        EXPECT_EQ(0u, GetObjectType(handle)) << "deleted with its wrapper";

    CBrush brush;
    brush.CreateSolidBrush(RGB(7, 8, 9));
    // After Detach the caller owns the brush, hence the DeleteObject at the end.
    HGDIOBJ kept = brush.Detach();
    EXPECT_EQ(nullptr, brush.GetSafeHandle());
    LOGBRUSH logBrush = {};
    // GetObject returns the number of bytes it wrote, so the full size shows that the detached
    // brush still exists.
    EXPECT_EQ(static_cast<int>(sizeof(logBrush)), GetObjectA(kept, sizeof(logBrush), &logBrush));
    EXPECT_EQ(RGB(7, 8, 9), logBrush.lbColor);
    DeleteObject(kept);
}

TEST(CDCTest, DrawsIntoAMemoryContextWithSelectedObjects)
{
    HGDIOBJ bitmap = nullptr;
    {
        MemoryCanvas canvas(20, 20);
        bitmap = canvas.bitmap.GetSafeHandle();
        CPen pen;
        LOGBRUSH logBrush = {BS_SOLID, RGB(255, 0, 0), 0};
        // Flat caps add nothing beyond the line's ends, so the pixels checked are those of the
        // line alone: x from 2 to 11.
        ASSERT_TRUE(pen.CreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT, 1, &logBrush));
        HGDIOBJ oldPen = canvas.dc.SelectObject(&pen);
        canvas.dc.MoveTo(2, 5);
        canvas.dc.LineTo(12, 5);
        // The pen is destroyed before the canvas, so it must be out of the context by then.
        canvas.dc.SelectObject(oldPen);
        EXPECT_EQ(RGB(255, 0, 0), canvas.dc.GetPixel(2, 5));
        EXPECT_EQ(RGB(255, 0, 0), canvas.dc.GetPixel(11, 5));
        EXPECT_EQ(RGB(255, 255, 255), canvas.dc.GetPixel(12, 5)) << "LineTo leaves out the end point";

        CBrush brush;
        brush.CreateSolidBrush(RGB(0, 0, 255));
        CRgn region;
        region.CreateRectRgn(0, 10, 4, 14);
        EXPECT_TRUE(canvas.dc.FillRgn(&region, &brush));
        // The region's right and bottom edges are outside it, so (3, 13) is the last pixel filled
        // of the rectangle from (0, 10) to (4, 14).
        EXPECT_EQ(RGB(0, 0, 255), canvas.dc.GetPixel(3, 13));
        EXPECT_FALSE(canvas.dc.FillRgn(nullptr, &brush));

        CRect clip;
        canvas.dc.GetClipBox(&clip);
        EXPECT_EQ(CRect(0, 0, 20, 20), clip);
    }
    EXPECT_EQ(0u, GetObjectType(bitmap)) << "the canvas bitmap goes with its wrapper";
}

// The half dial of a meter: the radial line from the centre, then the arc from 0 to 180 degrees,
// drawn through the wrapper and through GDI directly, pixel for pixel the same.
TEST(CDCTest, AngleArcDrawsAsGdiFromAMovedViewportOrigin)
{
    MemoryCanvas wrapped(60, 40);
    MemoryCanvas direct(60, 40);
    const CPoint before = wrapped.dc.OffsetViewportOrg(30, 35);
    EXPECT_EQ(CPoint(0, 0), before);
    wrapped.dc.MoveTo(0, 0);
    ASSERT_TRUE(wrapped.dc.AngleArc(0, 0, 20, 0.0f, 180.0f));
    // AngleArc leaves the current position at the arc's end: radius 20 at 180 degrees is (-20, 0)
    // from the centre.
    POINT end = {};
    GetCurrentPositionEx(wrapped.dc, &end);
    EXPECT_EQ(-20, end.x);
    EXPECT_EQ(0, end.y);
    // Besides checking the old origin, this sets it back to 0, because GetPixel takes logical
    // coordinates and both canvases must be read with the same ones.
    EXPECT_EQ(CPoint(30, 35), wrapped.dc.SetViewportOrg(0, 0));

    MoveToEx(direct.dc, 30, 35, nullptr);
    ::AngleArc(direct.dc, 30, 35, 20, 0.0f, 180.0f);
    // Counting the black pixels rules out two blank canvases passing as equal.
    int inked = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
        {
            ASSERT_EQ(direct.dc.GetPixel(x, y), wrapped.dc.GetPixel(x, y)) << x << "," << y;
            inked += wrapped.dc.GetPixel(x, y) == RGB(0, 0, 0) ? 1 : 0;
        }
    EXPECT_GT(inked, 40) << "the radius and the arc were drawn";
    // The centre lies at y = 35 and the radius is 20, so the top is at 35 - 20 = 15.
    EXPECT_EQ(RGB(0, 0, 0), wrapped.dc.GetPixel(30, 15)) << "the top of the arc";
}

TEST(CDCTest, FromHandleGivesOneTemporaryWrapperThatLeavesTheHandleAlone)
{
    HDC screen = GetDC(nullptr);
    CDC* first = CDC::FromHandle(screen);
    EXPECT_EQ(first, CDC::FromHandle(screen));
    EXPECT_EQ(screen, first->GetSafeHdc());
    // This deletes the temporary wrapper, so first must not be used from here on; only the handle
    // remains valid.
    CDC::DeleteTempMap();
    EXPECT_NE(0, GetDeviceCaps(screen, BITSPIXEL)) << "the temporary wrapper did not delete the context";
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(nullptr, CDC::FromHandle(nullptr));
}
