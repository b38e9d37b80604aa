/*
 * Checks the memory canvas that a part is rendered on before it reaches its target. Begin takes a
 * target and a size and hands out a device context, and End closes the rendering; after that the
 * recorded area can be stretched onto a target or the bitmap detached for the caller to own. One
 * canvas serves many renderings, so the tests follow what carries over between them, the bitmap
 * while it is large enough and the target is the same, and what must not, the device context's
 * settings.
 */
#include <gtest/gtest.h>

#include "BitmapProbe.h"
#include "CBrush.h"
#include "CPartCanvas.h"
#include "DcSettingsProbe.h"
#include "WhiteCanvas.h"

namespace
{
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

void Fill(CDC* dc, int width, int height, COLORREF colour)
{
    CBrush brush;
    brush.CreateSolidBrush(colour);
    RECT all = {0, 0, width, height};
    dc->FillRect(&all, &brush);
}
} // namespace

TEST(PartCanvas, AKeptCanvasStretchesOnlyTheRecordedAreaAndStartsEachRenderingFromItsSavedState)
{
    WhiteCanvas target(200, 200);
    CPartCanvas canvas;
    CDC* first = canvas.Begin(target.Dc(), 100, 100);
    ASSERT_NE(first, nullptr);
    Fill(first, 100, 100, kRed);
    first->SetTextColor(kRed);
    first->SetBkMode(TRANSPARENT);
    canvas.End();

    // A smaller part reuses the bitmap (the red left over beyond its area) but none of the settings.
    CDC* second = canvas.Begin(target.Dc(), 10, 10);
    // Nothing is painted in this second rendering, so the red found further down can only be left
    // over from the first, which shows that the bitmap was kept.
    ASSERT_EQ(second, first);
    // Black text and an opaque background are what GDI gives a new device context.
    EXPECT_EQ(GetTextColor(second->GetSafeHdc()), RGB(0, 0, 0));
    EXPECT_EQ(GetBkMode(second->GetSafeHdc()), OPAQUE);
    canvas.End();
    EXPECT_EQ(canvas.RecordedSize().cx, 10);
    // The recorded 10 x 10 area is doubled, so (15, 15) comes from about (7, 7) of the canvas,
    // while (25, 25) lies outside the destination.
    ASSERT_TRUE(canvas.StretchTo(target.Dc(), RECT{0, 0, 20, 20}));
    EXPECT_EQ(target.Pixel(15, 15), kRed);
    EXPECT_EQ(target.Pixel(25, 25), kWhite); // the rest of the kept bitmap is not drawn
}

// Whatever a rendering selects or sets on the canvas, the next one starts as the first did: the
// selected objects, colours, modes, alignment, mapping and position all put back.
TEST(PartCanvas, EverySelectionAndSettingOfARenderingIsPutBackBeforeTheNext)
{
    WhiteCanvas target(200, 200);
    CPartCanvas canvas(true);
    CDC* dc = canvas.Begin(target.Dc(), 100, 100);
    ASSERT_NE(dc, nullptr);
    const HDC hdc = dc->GetSafeHdc();
    // Taken before anything is selected or set, this is the state that both later renderings are
    // compared with, after Begin and again after End.
    const DcSettingsProbe fresh(hdc);
    canvas.End();
    // The second round shows that the starting state can be put back more than once.
    for (int rendering = 0; rendering < 2; ++rendering)
    {
        ASSERT_EQ(canvas.Begin(target.Dc(), 100, 100), dc);
        EXPECT_EQ(DcSettingsProbe(hdc).Differences(fresh), "") << "rendering " << rendering;
        canvas.StartBounds();
        HPEN pen = CreatePen(PS_DASH, 1, kRed);
        HBRUSH brush = CreateSolidBrush(kRed);
        HFONT font = CreateFontA(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
        HBITMAP other = CreateCompatibleBitmap(target.Dc()->GetSafeHdc(), 8, 8);
        SelectObject(hdc, pen);
        SelectObject(hdc, brush);
        SelectObject(hdc, font);
        SetTextColor(hdc, kRed);
        SetBkColor(hdc, RGB(0, 0, 255));
        SetBkMode(hdc, TRANSPARENT);
        SetROP2(hdc, R2_XORPEN);
        SetPolyFillMode(hdc, WINDING);
        SetStretchBltMode(hdc, HALFTONE);
        SetTextAlign(hdc, TA_CENTER | TA_BOTTOM);
        MoveToEx(hdc, 33, 44, nullptr);
        // The mapping mode has to change before the window extent, because GDI ignores
        // SetWindowExtEx in the default MM_TEXT mode.
        SetMapMode(hdc, MM_ANISOTROPIC);
        SetWindowExtEx(hdc, 3, 3, nullptr);
        SetWindowOrgEx(hdc, 5, 6, nullptr);
        SetViewportOrgEx(hdc, 7, 8, nullptr);
        SelectObject(hdc, other); // the canvas's own bitmap comes back too
        canvas.End();
        EXPECT_EQ(DcSettingsProbe(hdc).Differences(fresh), "") << "rendering " << rendering;
        // Deleted only after End has put the earlier objects back, since GDI does not free a pen
        // or brush that is still selected.
        DeleteObject(other);
        DeleteObject(font);
        DeleteObject(brush);
        DeleteObject(pen);
    }
}

TEST(PartCanvas, ANewTargetSurfaceOrALargerPartGetsANewBitmap)
{
    WhiteCanvas target(50, 50);
    CPartCanvas canvas;
    CDC* dc = canvas.Begin(target.Dc(), 20, 20);
    ASSERT_NE(dc, nullptr);
    HGDIOBJ firstBitmap = GetCurrentObject(dc->GetSafeHdc(), OBJ_BITMAP);
    canvas.End();

    dc = canvas.Begin(target.Dc(), 30, 10); // wider: grown to 30 x 20, rounded up to the growth step
    ASSERT_NE(dc, nullptr);
    HGDIOBJ grownBitmap = GetCurrentObject(dc->GetSafeHdc(), OBJ_BITMAP);
    EXPECT_NE(grownBitmap, firstBitmap);
    BITMAP grown = {};
    GetObject(grownBitmap, sizeof(grown), &grown);
    EXPECT_EQ(grown.bmWidth, 128);
    EXPECT_EQ(grown.bmHeight, 128);
    EXPECT_EQ(canvas.RecordedSize().cx, 30);
    EXPECT_EQ(canvas.RecordedSize().cy, 10);
    canvas.End();

    // Parts of mixed sizes within the grown bitmap keep it; a larger one grows it again.
    dc = canvas.Begin(target.Dc(), 127, 90);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetCurrentObject(dc->GetSafeHdc(), OBJ_BITMAP), grownBitmap);
    canvas.End();
    // One dot over 128 takes the width to the next step, 256; the height stays at 128 although
    // this part needs just 10.
    dc = canvas.Begin(target.Dc(), 129, 10);
    ASSERT_NE(dc, nullptr);
    GetObject(GetCurrentObject(dc->GetSafeHdc(), OBJ_BITMAP), sizeof(grown), &grown);
    EXPECT_EQ(grown.bmWidth, 256);
    EXPECT_EQ(grown.bmHeight, 128);
    canvas.End();

    // This target has the same size as the first and the part fits the kept bitmap, so only the
    // change of surface can account for the new one.
    WhiteCanvas other(50, 50);
    HGDIOBJ kept = nullptr;
    dc = canvas.Begin(target.Dc(), 10, 10);
    kept = GetCurrentObject(dc->GetSafeHdc(), OBJ_BITMAP);
    canvas.End();
    dc = canvas.Begin(other.Dc(), 10, 10);
    ASSERT_NE(dc, nullptr);
    EXPECT_NE(GetCurrentObject(dc->GetSafeHdc(), OBJ_BITMAP), kept);
    canvas.End();
}

// A held canvas starts at the growth step, so the next, slightly larger part keeps its bitmap.
TEST(PartCanvas, AHeldCanvasStartsRoundedUpAndKeepsItsBitmapForPartsWithinIt)
{
    WhiteCanvas target(50, 50);
    // Made with true, the canvas begins at 128 x 128 even for a 20 x 20 part; a default one begins
    // at the exact size, as the 12-wide bitmap in the next test shows.
    CPartCanvas canvas(true);
    CDC* dc = canvas.Begin(target.Dc(), 20, 20);
    ASSERT_NE(dc, nullptr);
    HGDIOBJ first = GetCurrentObject(dc->GetSafeHdc(), OBJ_BITMAP);
    BITMAP size = {};
    GetObject(first, sizeof(size), &size);
    EXPECT_EQ(size.bmWidth, 128);
    EXPECT_EQ(size.bmHeight, 128);
    canvas.End();
    dc = canvas.Begin(target.Dc(), 61, 41);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetCurrentObject(dc->GetSafeHdc(), OBJ_BITMAP), first);
    EXPECT_EQ(canvas.RecordedSize().cx, 61);
    canvas.End();
}

TEST(PartCanvas, ADetachedBitmapCarriesTheRecordedSizeAndAnImpossibleSizeGivesNoCanvas)
{
    WhiteCanvas target(50, 50);
    CPartCanvas canvas;
    EXPECT_EQ(canvas.DetachBitmap(), nullptr);
    EXPECT_FALSE(canvas.StretchTo(target.Dc(), RECT{0, 0, 5, 5}));
    ASSERT_NE(canvas.Begin(target.Dc(), 12, 8), nullptr);
    // Changes only the recorded size: the bitmap keeps its 12 dots of width and carries 6 x 4 as
    // its GDI dimension.
    canvas.SetRecordedSize(6, 4);
    canvas.End();
    CBitmap* bitmap = canvas.DetachBitmap();
    ASSERT_NE(bitmap, nullptr);
    {
        // The probe lives in its own block so that its destructor takes the bitmap out of its
        // device context before the bitmap is deleted.
        BitmapProbe probe(*bitmap);
        EXPECT_EQ(probe.Size().cx, 12);
        EXPECT_EQ(probe.Dimension().cx, 6);
        EXPECT_EQ(probe.Dimension().cy, 4);
    }
    delete bitmap;
    EXPECT_EQ(canvas.DetachBitmap(), nullptr); // handed out once

    // At four bytes a dot this would need 40 GB, so the bitmap can't be made; callers have to
    // expect a null canvas from Begin, as for a null target.
    EXPECT_EQ(canvas.Begin(target.Dc(), 100000, 100000), nullptr);
    EXPECT_EQ(canvas.Begin(nullptr, 10, 10), nullptr);
}
