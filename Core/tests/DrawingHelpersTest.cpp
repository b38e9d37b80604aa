// The frame's drawing toolkit: the colour shades, the scoped selectors, the off-screen context, the
// screen grab and the triangle, each drawn into a memory bitmap and read back pixel by pixel.
#include <gtest/gtest.h>

#include <memory>

#include "CBitmap.h"
#include "CDC.h"
#include "Frame/CBoldFontSelector.h"
#include "Frame/CBrushSelector.h"
#include "Frame/CMemoryDC.h"
#include "Frame/CPenSelector.h"
#include "Frame/CTextStyleSelector.h"
#include "Frame/ColourTransforms.h"
#include "Frame/DrawingHelpers.h"

namespace
{
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A 24-bit memory bitmap of 40 x 40 pixels in a memory context, white to start with.
class Canvas
{
public:
    Canvas()
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = kSide;
        info.bmiHeader.biHeight = kSide;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        void* bits = nullptr;
        m_bitmap.Attach(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        m_dc.CreateCompatibleDC(nullptr);
        m_previous = m_dc.SelectObject(&m_bitmap);
        RECT all = {0, 0, kSide, kSide};
        ::FillRect(m_dc.GetSafeHdc(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    }
    ~Canvas() { m_dc.SelectObject(m_previous); }
    CDC& Dc() { return m_dc; }
    COLORREF At(int x, int y) { return m_dc.GetPixel(x, y); }

    static constexpr int kSide = 40;

private:
    CBitmap m_bitmap;
    CDC m_dc;
    HGDIOBJ m_previous = nullptr;
};

HGDIOBJ Current(CDC& dc, UINT kind)
{
    return ::GetCurrentObject(dc.GetSafeHdc(), kind);
}

LONG WeightIn(CDC& dc)
{
    LOGFONTA font = {};
    ::GetObjectA(Current(dc, OBJ_FONT), sizeof font, &font);
    return font.lfWeight;
}
} // namespace

// Worked out in single precision with truncation, channel by channel.
TEST(ColourTransforms, PackAndAdjustAsTheTableSays)
{
    struct Case
    {
        COLORREF colour;
        uint32_t hls;        // hue | luminance << 8 | saturation << 16
        COLORREF roundTrip;  // AdjustColour(colour, 0, 0)
        COLORREF pressed;    // AdjustColour(colour, 50, -50)
        COLORREF hovered;    // AdjustColour(colour, 70, -57)
        COLORREF darker;     // AdjustColour(colour, -30, 20)
    } cases[] = {
        {RGB(0, 0, 0), 0x000000, RGB(0, 0, 0), RGB(127, 127, 127), RGB(178, 178, 178), RGB(0, 0, 0)},
        {RGB(255, 255, 255), 0x00FF00, RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
         RGB(193, 162, 162)},
        {RGB(128, 128, 128), 0x008000, RGB(128, 128, 128), RGB(191, 191, 191), RGB(216, 216, 216),
         RGB(106, 71, 71)},
        // Red is the maximum with hue 360, which is kept: byte 255, not 0.
        {RGB(255, 0, 0), 0xFF7FFF, RGB(254, 0, 0), RGB(222, 159, 159), RGB(232, 199, 199), RGB(176, 0, 0)},
        {RGB(0, 255, 0), 0xFF7F55, RGB(0, 254, 0), RGB(159, 222, 159), RGB(199, 232, 199), RGB(0, 176, 0)},
        {RGB(0, 0, 255), 0xFF7FAA, RGB(0, 0, 254), RGB(159, 159, 222), RGB(199, 199, 232), RGB(0, 0, 176)},
        {RGB(10, 36, 106), 0xD33A9E, RGB(10, 37, 105), RGB(115, 138, 196), RGB(173, 185, 216), RGB(5, 25, 74)},
        {RGB(51, 153, 255), 0xFF9994, RGB(51, 156, 255), RGB(178, 204, 229), RGB(210, 224, 237),
         RGB(0, 110, 214)},
        {RGB(200, 100, 50), 0x997D0E, RGB(200, 99, 49), RGB(209, 183, 170), RGB(225, 212, 206), RGB(146, 66, 27)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "colour 0x" << std::hex << c.colour);
        EXPECT_EQ(c.hls, RgbToHls(c.colour));
        EXPECT_EQ(c.roundTrip, HlsToRgb(RgbToHls(c.colour)));
        EXPECT_EQ(c.roundTrip, AdjustColour(c.colour, 0, 0));
        EXPECT_EQ(c.pressed, AdjustColour(c.colour, 50, -50));
        EXPECT_EQ(c.hovered, AdjustColour(c.colour, 70, -57));
        EXPECT_EQ(c.darker, AdjustColour(c.colour, -30, 20));
    }
    // Saturation 0 gives grey from the luminance byte whatever the hue.
    EXPECT_EQ(RGB(77, 77, 77), HlsToRgb(0x004DC8));
    EXPECT_EQ(AdjustColour(::GetSysColor(COLOR_HIGHLIGHT), 50, -50), HighlightShade(true));
    EXPECT_EQ(AdjustColour(::GetSysColor(COLOR_HIGHLIGHT), 70, -57), HighlightShade(false));
}

TEST(ColourTransforms, HueToChannelWrapsAndRamps)
{
    struct Case
    {
        float h;
        int channel;
    } cases[] = {{-150.0f, 127}, {30.0f, 127}, {90.0f, 255}, {210.0f, 127}, {300.0f, 0}, {390.0f, 127}};
    for (const Case& c : cases)
        EXPECT_EQ(c.channel, HueToChannel(0.0f, 1.0f, c.h)) << "hue " << c.h;
}

TEST(DrawingSelectors, PenAndBrushComeAndGo)
{
    Canvas canvas;
    CDC& dc = canvas.Dc();
    const HGDIOBJ pen = Current(dc, OBJ_PEN);
    const HGDIOBJ brush = Current(dc, OBJ_BRUSH);
    {
        CPenSelector redPen(dc, kRed);
        CBrushSelector blueFill(dc, kBlue);
        dc.Rectangle(2, 2, 12, 12);
        EXPECT_EQ(kRed, canvas.At(2, 5));
        EXPECT_EQ(kBlue, canvas.At(6, 6));
        redPen.SetColour(kBlue);
        blueFill.SetColour(CBrushSelector::kNoFill);
        EXPECT_EQ(::GetStockObject(NULL_BRUSH), Current(dc, OBJ_BRUSH));
        dc.Rectangle(20, 20, 30, 30);
        EXPECT_EQ(kBlue, canvas.At(20, 25));
        EXPECT_EQ(kWhite, canvas.At(25, 25)) << "no fill";
        LOGPEN described = {};
        ASSERT_NE(0, redPen.GetLogPen(&described));
        EXPECT_EQ(kBlue, described.lopnColor);
        EXPECT_EQ(1, described.lopnWidth.x);
    }
    EXPECT_EQ(pen, Current(dc, OBJ_PEN));
    EXPECT_EQ(brush, Current(dc, OBJ_BRUSH));
}

TEST(DrawingSelectors, BoldFontOnlyWhereTheWeightDiffers)
{
    Canvas canvas;
    CDC& dc = canvas.Dc();
    LOGFONTA normal = {};
    normal.lfHeight = -12;
    normal.lfWeight = FW_NORMAL;
    lstrcpyA(normal.lfFaceName, "Arial");
    CFont font;
    font.CreateFontIndirect(&normal);
    const HGDIOBJ before = dc.SelectObject(&font);
    {
        CBoldFontSelector same(dc, FALSE);
        EXPECT_FALSE(same.Changed());
        EXPECT_EQ(font.GetSafeHandle(), Current(dc, OBJ_FONT)) << "the font kept its place";
        CBoldFontSelector bold(dc, TRUE);
        EXPECT_TRUE(bold.Changed());
        EXPECT_EQ(FW_BOLD, WeightIn(dc));
        {
            CBoldFontSelector back(dc, FALSE);
            EXPECT_EQ(FW_NORMAL, WeightIn(dc));
        }
        EXPECT_EQ(FW_BOLD, WeightIn(dc));
    }
    EXPECT_EQ(font.GetSafeHandle(), Current(dc, OBJ_FONT));
    dc.SelectObject(before);
}

TEST(DrawingSelectors, TextStyleRestoresFontAndFirstColour)
{
    Canvas canvas;
    CDC& dc = canvas.Dc();
    const HGDIOBJ font = Current(dc, OBJ_FONT);
    dc.SetTextColor(RGB(1, 2, 3));
    {
        CTextStyleSelector style(dc, DEFAULT_GUI_FONT, kRed);
        EXPECT_EQ(::GetStockObject(DEFAULT_GUI_FONT), Current(dc, OBJ_FONT));
        EXPECT_EQ(kRed, ::GetTextColor(dc.GetSafeHdc()));
        style.SetTextColour(kBlue);
        style.SelectFace("Courier New");
        LOGFONTA selected = {};
        ::GetObjectA(Current(dc, OBJ_FONT), sizeof selected, &selected);
        EXPECT_STREQ("Courier New", selected.lfFaceName);
        const HGDIOBJ copy = Current(dc, OBJ_FONT);
        style.SelectFace("courier new");
        EXPECT_EQ(copy, Current(dc, OBJ_FONT)) << "the same face ignoring case changes nothing";
        LOGFONTA given = {};
        given.lfHeight = -20;
        lstrcpyA(given.lfFaceName, "Arial");
        HFONT handed = ::CreateFontIndirectA(&given);
        style.SelectFont(handed);
        EXPECT_EQ(handed, Current(dc, OBJ_FONT));
    }
    EXPECT_EQ(font, Current(dc, OBJ_FONT));
    EXPECT_EQ(RGB(1, 2, 3), ::GetTextColor(dc.GetSafeHdc())) << "the colour before the first change";
}

TEST(MemoryDC, CopiesItsRectangleIntoTheTarget)
{
    Canvas canvas;
    {
        CMemoryDC buffer(canvas.Dc(), CRect(10, 10, 20, 20));
        RECT everything = {0, 0, Canvas::kSide, Canvas::kSide};
        HBRUSH red = ::CreateSolidBrush(kRed);
        ::FillRect(buffer.GetSafeHdc(), &everything, red);
        ::DeleteObject(red);
        EXPECT_EQ(kWhite, canvas.At(15, 15)) << "nothing reaches the target before the end";
    }
    EXPECT_EQ(kRed, canvas.At(10, 10));
    EXPECT_EQ(kRed, canvas.At(19, 19));
    EXPECT_EQ(kWhite, canvas.At(9, 15));
    EXPECT_EQ(kWhite, canvas.At(20, 15));
    EXPECT_EQ(kWhite, canvas.At(15, 25));
}

TEST(MemoryDC, AnEmptyRectangleDrawsOverTheClipBox)
{
    Canvas canvas;
    {
        CMemoryDC buffer(canvas.Dc());
        EXPECT_EQ(CRect(0, 0, Canvas::kSide, Canvas::kSide), buffer.DrawingRect());
        RECT everything = {0, 0, Canvas::kSide, Canvas::kSide};
        HBRUSH blue = ::CreateSolidBrush(kBlue);
        ::FillRect(buffer.GetSafeHdc(), &everything, blue);
        ::DeleteObject(blue);
    }
    EXPECT_EQ(kBlue, canvas.At(0, 0));
    EXPECT_EQ(kBlue, canvas.At(Canvas::kSide - 1, Canvas::kSide - 1));
}

TEST(DrawingHelpers, TrianglesPointUpAndDown)
{
    Canvas canvas;
    CPenSelector pen(canvas.Dc(), kRed);
    DrawTriangle(canvas.Dc(), 10, 10, 3, true);
    DrawTriangle(canvas.Dc(), 30, 10, 3, false);
    struct Case
    {
        int x, y;
        COLORREF colour;
    } cases[] = {
        {10, 10, kRed}, {11, 10, kWhite}, {9, 9, kRed},  {11, 9, kRed},  {12, 9, kWhite}, {8, 8, kRed},
        {12, 8, kRed},  {13, 8, kWhite},  {7, 8, kWhite}, {10, 7, kWhite}, {10, 11, kWhite}, // up
        {30, 10, kRed}, {29, 11, kRed},   {31, 11, kRed}, {28, 12, kRed}, {32, 12, kRed},  {30, 13, kWhite},
        {30, 9, kWhite}, // down
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.colour, canvas.At(c.x, c.y)) << "at " << c.x << ", " << c.y;
}

TEST(DrawingHelpers, ScreenGrabHasTheAreaSize)
{
    std::unique_ptr<CBitmap> grab(CaptureScreenBitmap(RECT{5, 5, 37, 29}));
    ASSERT_NE(nullptr, grab);
    BITMAP info = {};
    ASSERT_NE(0, grab->GetBitmap(&info));
    EXPECT_EQ(32, info.bmWidth);
    EXPECT_EQ(24, info.bmHeight);
}
