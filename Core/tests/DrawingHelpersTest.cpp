// The frame's drawing toolkit: the colour shades, the scoped selectors, the off-screen context, the
// screen grab and the triangle, each drawn into a memory bitmap and read back pixel by pixel.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CBitmap.h"
#include "CDC.h"
#include "Frame/CBoldFontSelector.h"
#include "CWnd.h"
#include "Frame/CBrushSelector.h"
#include "Frame/CGlyphButton.h"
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
    // The section is made for a null device context, so the bitmap does not depend on the
    // display's colour depth. The constructor ends with the white fill, which is why tests can
    // take an untouched pixel to be white.
    Canvas()
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = kSide;
        info.bmiHeader.biHeight = kSide;
        info.bmiHeader.biPlanes = 1;
        // At 24 bits each channel keeps its full byte, so a colour read back equals the one drawn
        // and the tests can compare exactly, with no palette or 16-bit rounding between.
        info.bmiHeader.biBitCount = 24;
        void* bits = nullptr;
        m_bitmap.Attach(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        m_dc.CreateCompatibleDC(nullptr);
        // The bitmap that the context came with is kept for the destructor. GDI will not delete a
        // bitmap while it is selected into a context, so ours has to be swapped out first.
        m_previous = m_dc.SelectObject(&m_bitmap);
        RECT all = {0, 0, kSide, kSide};
        ::FillRect(m_dc.GetSafeHdc(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    }
    // This body runs before the members are destroyed, so m_bitmap is no longer selected when its
    // turn comes.
    ~Canvas() { m_dc.SelectObject(m_previous); }
    CDC& Dc() { return m_dc; }
    // Valid coordinates run from 0 to kSide - 1. Outside the bitmap GDI answers CLR_INVALID, which
    // equals none of the colours tested here.
    COLORREF At(int x, int y) { return m_dc.GetPixel(x, y); }

    static constexpr int kSide = 40;

private:
    CBitmap m_bitmap;
    CDC m_dc;
    HGDIOBJ m_previous = nullptr;
};

// Returns the selected object's handle without changing the selection. The tests compare handles
// for identity: an equal look is not enough to show that a selector put the original object back.
HGDIOBJ Current(CDC& dc, UINT kind)
{
    return ::GetCurrentObject(dc.GetSafeHdc(), kind);
}

// Reads the logical font, so this is the weight that was asked for when the font was created,
// whatever face the font mapper finds for it.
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
        // Each part is scaled to 0..255 and truncated. For pure green, hue 120 of 360 gives 85
        // (0x55), luminance one half gives 127 (0x7F) and full saturation gives 0xFF, hence
        // 0xFF7F55.
        uint32_t hls;        // hue | luminance << 8 | saturation << 16
        // Not always the input colour, because the truncated luminance byte loses a little: red
        // has luminance 127, and twice that is 254, so 255 comes back as 254.
        COLORREF roundTrip;  // AdjustColour(colour, 0, 0)
        // A positive shift covers that percentage of the way still left to the maximum. Grey 128
        // has 127 left to white; half of it is 63.5, which gives 191 after truncation. At 70
        // percent the same grey gives 216.
        COLORREF pressed;    // AdjustColour(colour, 50, -50)
        COLORREF hovered;    // AdjustColour(colour, 70, -57)
        // A negative shift takes a percentage of the present value: white's luminance 255 falls to
        // 178. Saturation rises from 0 to 20 percent, and since grey carries hue 0, the result
        // leans to red: 193, 162, 162. Black stays black, because at luminance 0 saturation has no
        // effect.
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
        // A zero shift still goes through the packed form, so it must show the same truncation
        // loss as the plain round trip and not hand the input back.
        EXPECT_EQ(c.roundTrip, AdjustColour(c.colour, 0, 0));
        EXPECT_EQ(c.pressed, AdjustColour(c.colour, 50, -50));
        EXPECT_EQ(c.hovered, AdjustColour(c.colour, 70, -57));
        EXPECT_EQ(c.darker, AdjustColour(c.colour, -30, 20));
    }
    // Saturation 0 gives grey from the luminance byte whatever the hue.
    EXPECT_EQ(RGB(77, 77, 77), HlsToRgb(0x004DC8));
    // The expected shades are worked out from the current system highlight colour, so the check
    // holds under any desktop colours.
    EXPECT_EQ(AdjustColour(::GetSysColor(COLOR_HIGHLIGHT), 50, -50), HighlightShade(true));
    EXPECT_EQ(AdjustColour(::GetSysColor(COLOR_HIGHLIGHT), 70, -57), HighlightShade(false));
}

// Between the low value 0 and the high value 1, the channel climbs over hues 0 to 60, stays high
// to 180, falls until 240 and is low after that. Hues outside 0..360 are wrapped once: -150
// becomes 210, where (240 - 210) / 60 = 0.5 gives 127, and 390 becomes 30, again 127.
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
        // The inner block ends the selectors' lives before the handles are compared below, since
        // it is their destructors that put the old pen and brush back.
        CPenSelector redPen(dc, kRed);
        CBrushSelector blueFill(dc, kBlue);
        // GDI leaves out the right and bottom edges, so the outline runs along 2 and 11. Pixel (2,
        // 5) is therefore pen and (6, 6) is fill.
        dc.Rectangle(2, 2, 12, 12);
        EXPECT_EQ(kRed, canvas.At(2, 5));
        EXPECT_EQ(kBlue, canvas.At(6, 6));
        redPen.SetColour(kBlue);
        blueFill.SetColour(CBrushSelector::kNoFill);
        EXPECT_EQ(::GetStockObject(NULL_BRUSH), Current(dc, OBJ_BRUSH));
        // Placed clear of the first rectangle, so the inside can only be white if nothing was
        // filled.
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
    // The local font must be out of the context before it is deleted, so the earlier one is kept
    // and selected again at the end of the test.
    const HGDIOBJ before = dc.SelectObject(&font);
    {
        // The weight already matches, so the selector must leave the selection alone; the handle
        // check shows that not even an equal copy was selected.
        CBoldFontSelector same(dc, FALSE);
        EXPECT_FALSE(same.Changed());
        EXPECT_EQ(font.GetSafeHandle(), Current(dc, OBJ_FONT)) << "the font kept its place";
        CBoldFontSelector bold(dc, TRUE);
        EXPECT_TRUE(bold.Changed());
        EXPECT_EQ(FW_BOLD, WeightIn(dc));
        {
            // The comparison is with the font selected at this moment, the bold one, so asking for
            // normal is a real change here although the same request did nothing above. Nested
            // selectors unwind in reverse order: bold returns first, then the original font.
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
    // An unusual colour, so that a restore cannot be mistaken for the context's default black.
    dc.SetTextColor(RGB(1, 2, 3));
    {
        CTextStyleSelector style(dc, DEFAULT_GUI_FONT, kRed);
        EXPECT_EQ(::GetStockObject(DEFAULT_GUI_FONT), Current(dc, OBJ_FONT));
        EXPECT_EQ(kRed, ::GetTextColor(dc.GetSafeHdc()));
        // With a second change made, restoring merely the previous colour would give red; the
        // check after the block expects the one from before the selector.
        style.SetTextColour(kBlue);
        style.SelectFace("Courier New");
        LOGFONTA selected = {};
        ::GetObjectA(Current(dc, OBJ_FONT), sizeof selected, &selected);
        EXPECT_STREQ("Courier New", selected.lfFaceName);
        // If the face were selected again under the other spelling, a new font would have a
        // different handle, so an equal handle shows that the call was skipped.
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
        // The fill is larger than the buffer's rectangle on purpose: only pixels 10 to 19 may
        // arrive in the target, as the right and bottom bounds are exclusive.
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
        // No clip region was set on the canvas, so its clip box is the whole bitmap, 40 x 40.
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
        // Rows grow by one pixel on each side, starting from a single pixel at the given point.
        // With true they go towards smaller y: 1 pixel at y = 10, 3 at y = 9 and 5 (x 8 to 12) at
        // y = 8. With false they go towards larger y. The white entries check the pixels just past
        // the shape.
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
    // Only the size can be checked, since what the screen shows is unknown: 37 - 5 = 32 wide and
    // 29 - 5 = 24 high. The caller owns the returned bitmap.
    std::unique_ptr<CBitmap> grab(CaptureScreenBitmap(RECT{5, 5, 37, 29}));
    ASSERT_NE(nullptr, grab);
    BITMAP info = {};
    ASSERT_NE(0, grab->GetBitmap(&info));
    EXPECT_EQ(32, info.bmWidth);
    EXPECT_EQ(24, info.bmHeight);
}

namespace
{
// A visible window at the screen's top left whose messages the click loop reads.
class GlyphHost
{
public:
    GlyphHost()
    {
        m_window.Attach(CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                                        nullptr, nullptr));
    }
    ~GlyphHost()
    {
        // Detached first, so that m_window no longer holds the handle when the window is
        // destroyed.
        HWND window = m_window.Detach();
        DestroyWindow(window);
        // Dispatched, so that a paint of another window is done with and not met again.
        MSG message;
        // The null window handle takes in messages for all windows of this thread, so leftovers of
        // one case do not reach the next.
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
    }
    CWnd& Window() { return m_window; }
    // Posted rather than sent, because the click loop runs inside TrackClick and takes its input
    // from the queue. The point is packed as client coordinates; the key and cancel cases pass 0,
    // 0.
    void Post(UINT message, WPARAM wParam, int x, int y)
    {
        PostMessageA(m_window.GetSafeHwnd(), message, wParam, MAKELPARAM(x, y));
    }

private:
    CWnd m_window;
};
} // namespace

TEST(GlyphButton, TheHighlightLookFillsByHoverPressAndBorder)
{
    struct Case
    {
        uint16_t flags;
        // Pressed deepens the hover shade, a border alone gives the shadow colour, and disabled
        // wins over hover: that case expects the same window colour as a button with no state at
        // all.
        COLORREF fill;
    } cases[] = {
        {CGlyphButton::kHighlightLook | CGlyphButton::kHovered, HighlightShade(false)},
        {CGlyphButton::kHighlightLook | CGlyphButton::kHovered | CGlyphButton::kUpperPressed, HighlightShade(true)},
        {CGlyphButton::kHighlightLook | CGlyphButton::kBorder, ::GetSysColor(COLOR_BTNSHADOW)},
        {CGlyphButton::kHighlightLook, ::GetSysColor(COLOR_WINDOW)},
        {CGlyphButton::kHighlightLook | CGlyphButton::kHovered | CGlyphButton::kDisabled, ::GetSysColor(COLOR_WINDOW)},
    };
    for (const Case& c : cases)
    {
        Canvas canvas;
        CGlyphButton button(static_cast<uint16_t>(c.flags | CGlyphButton::kEllipsis), CRect(10, 10, 30, 30));
        button.Draw(canvas.Dc());
        // The point lies inside the frame and away from the ellipsis, so it shows the fill alone.
        EXPECT_EQ(c.fill, canvas.At(14, 13)) << "flags 0x" << std::hex << c.flags;
        if ((c.flags & CGlyphButton::kHovered) != 0 && (c.flags & CGlyphButton::kDisabled) == 0)
        {
            // The left edge of the rectangle, x = 10, belongs to the frame, which is drawn in the
            // highlight colour when the button is hovered and enabled.
            EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), canvas.At(10, 20)) << "the frame, flags 0x" << std::hex << c.flags;
        }
        EXPECT_EQ(kWhite, canvas.At(35, 20)) << "nothing outside";
    }
    // Drawn with other flags, the button's own stay.
    Canvas canvas;
    CGlyphButton button(CGlyphButton::kHighlightLook | CGlyphButton::kCross, CRect(10, 10, 30, 30));
    // The flags passed here apply to this one drawing: the fill becomes the hover shade, while
    // Flags() still reports the state without kHovered.
    button.Draw(canvas.Dc(), CGlyphButton::kHighlightLook | CGlyphButton::kHovered | CGlyphButton::kCross);
    EXPECT_EQ(HighlightShade(false), canvas.At(12, 27));
    EXPECT_EQ(CGlyphButton::kHighlightLook | CGlyphButton::kCross, button.Flags());
}

// The click loop reads what the host window receives: a release over the button counts, with the
// spin pair's half; leaving it, Escape, the right button or a cancel end it with 0.
TEST(GlyphButton, TheClickLoopAnswersTheKindAndThePressedHalf)
{
    struct Event
    {
        UINT message;
        WPARAM wParam;
        int x, y;
    };
    struct Case
    {
        const char* what;
        uint16_t kind;
        // The button is 20 high, so for the spin kind y = 15 falls in the lower half and y = 3 in
        // the upper.
        CPoint press;
        std::vector<Event> events;
        // The button's kind combined with the pressed half. Kinds without halves report
        // kUpperPressed. Moving out and back in before the release still counts, as the second
        // case shows, and in the Escape case the release waiting behind the key must not turn the
        // answer into a click.
        int answer;
    } cases[] = {
        {"spin, lower half", CGlyphButton::kSpin, {10, 15}, {{WM_LBUTTONUP, 0, 10, 15}}, 5 | CGlyphButton::kLowerPressed},
        {"spin, upper half", CGlyphButton::kSpin, {10, 3}, {{WM_MOUSEMOVE, 0, 60, 60}, {WM_MOUSEMOVE, 0, 10, 4},
                                                            {WM_LBUTTONUP, 0, 10, 4}}, 5 | CGlyphButton::kUpperPressed},
        {"released outside", CGlyphButton::kCross, {5, 5}, {{WM_MOUSEMOVE, 0, 50, 50}, {WM_LBUTTONUP, 0, 50, 50}}, 0},
        {"escape", CGlyphButton::kCross, {5, 5}, {{WM_KEYDOWN, VK_ESCAPE, 0, 0}, {WM_LBUTTONUP, 0, 5, 5}}, 0},
        {"right button", CGlyphButton::kTriangleUp, {5, 5}, {{WM_RBUTTONDOWN, 0, 5, 5}}, 0},
        {"cancelled", CGlyphButton::kTriangleDown, {5, 5}, {{WM_CANCELMODE, 0, 0, 0}}, 0},
        {"other keys go on", CGlyphButton::kTriangleDown, {5, 5}, {{WM_KEYDOWN, 'A', 0, 0}, {WM_LBUTTONUP, 0, 6, 6}},
         CGlyphButton::kTriangleDown | CGlyphButton::kUpperPressed},
    };
    for (const Case& c : cases)
    {
        GlyphHost host;
        CGlyphButton button(c.kind, CRect(0, 0, 20, 20));
        // Everything is queued before the call, since TrackClick returns only once it meets an
        // ending event. Each list therefore needs a release, Escape, right button or cancel, or
        // the test would hang.
        for (const Event& event : c.events)
            host.Post(event.message, event.wParam, event.x, event.y);
        EXPECT_EQ(c.answer, button.TrackClick(host.Window(), c.press)) << c.what;
        // The pressed half is handed over in the answer only; the button itself must come out
        // unpressed, and the mouse capture released.
        EXPECT_EQ(0, button.Flags() & CGlyphButton::kPressedMask) << c.what;
        EXPECT_EQ(nullptr, GetCapture()) << c.what;
    }
}

TEST(GlyphButton, AClickIsRefusedWhenDisabledOrAnotherWindowHoldsTheCapture)
{
    GlyphHost host;
    GlyphHost other;
    CGlyphButton disabled(CGlyphButton::kCross | CGlyphButton::kDisabled, CRect(0, 0, 20, 20));
    // No events are posted, so a refused click has to return before it enters the loop.
    EXPECT_EQ(0, disabled.TrackClick(host.Window(), CPoint(5, 5)));
    CGlyphButton button(CGlyphButton::kCross, CRect(0, 0, 20, 20));
    SetCapture(other.Window().GetSafeHwnd());
    ASSERT_EQ(other.Window().GetSafeHwnd(), GetCapture());
    EXPECT_EQ(0, button.TrackClick(host.Window(), CPoint(5, 5)));
    EXPECT_EQ(other.Window().GetSafeHwnd(), GetCapture()) << "the other window keeps it";
    // Capture belongs to the thread and not to this test, so it is given back for the tests that
    // follow.
    ReleaseCapture();
}

TEST(GlyphButton, HoverComesAndGoesAndTheTimerReportsALeftPointer)
{
    GlyphHost host;
    CGlyphButton plain(CGlyphButton::kCross, CRect(0, 0, 20, 20));
    plain.TrackHover(host.Window(), CPoint(5, 5));
    EXPECT_EQ(0, plain.Flags() & CGlyphButton::kHovered) << "only the highlight look hovers";
    CGlyphButton button(CGlyphButton::kHighlightLook | CGlyphButton::kCross, CRect(0, 0, 20, 20));
    button.TrackHover(host.Window(), CPoint(5, 5));
    EXPECT_NE(0, button.Flags() & CGlyphButton::kHovered);
    button.TrackHover(host.Window(), CPoint(50, 50));
    EXPECT_EQ(0, button.Flags() & CGlyphButton::kHovered);

    MSG message;
    // Pending mouse moves are removed first, so that the checks below are not answered by an old
    // one.
    while (PeekMessageA(&message, host.Window().GetSafeHwnd(), WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE))
    {
    }
    // The host covers the screen from 0 to 99 in both directions, so this point is over it and the
    // timer has nothing to report.
    SetCursorPos(50, 50);
    button.OnHoverTimer(host.Window());
    EXPECT_FALSE(PeekMessageA(&message, host.Window().GetSafeHwnd(), WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE))
        << "the pointer is still over the window";
    SetCursorPos(300, 250);
    button.OnHoverTimer(host.Window());
    ASSERT_TRUE(PeekMessageA(&message, host.Window().GetSafeHwnd(), WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE));
    // The host is a borderless popup at the screen's origin, so client and screen coordinates are
    // the same and the posted point equals the cursor position.
    EXPECT_EQ(MAKELPARAM(300, 250), message.lParam);
}
