// The partition bar: its layout, value and shade arithmetic as tables, and its boundary drag through
// real mouse messages of a parent that forwards them, as the memory allocation dialog does; the
// gradient static, which shades its colour the same way.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "CustomControls/CGradientStatic.h"
#include "CustomControls/CPartitionBar.h"
#include "CustomControls/TwoWayGradient.h"
#include "TestWindowClass.h"

namespace
{
std::vector<RECT> Rects(std::initializer_list<RECT> rects)
{
    return rects;
}

bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

::testing::AssertionResult SameRects(const std::vector<RECT>& expected, const std::vector<RECT>& actual)
{
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure() << actual.size() << " rectangles, not " << expected.size();
    for (size_t i = 0; i < expected.size(); ++i)
        if (!(expected[i] == actual[i]))
            return ::testing::AssertionFailure()
                   << "segment " << i << " is (" << actual[i].left << ", " << actual[i].top << ", "
                   << actual[i].right << ", " << actual[i].bottom << "), not (" << expected[i].left << ", "
                   << expected[i].top << ", " << expected[i].right << ", " << expected[i].bottom << ")";
    return ::testing::AssertionSuccess();
}

// Widths from (client width - 7) in proportion; a segment wider than 484 drawn 470 wide, a thinner one
// than 2 drawn 2 wide with the pixels taken from the rest; the last one ends at client width - 7.
TEST(PartitionBarTest, LayoutDividesTheWidthByTheValues)
{
    const RECT client = {0, 0, 508, 80};
    const struct
    {
        const char* name;
        std::vector<DWORD> values;
        std::vector<RECT> rects;
    } cases[] = {
        {"three alike", {100, 100, 100}, Rects({{4, 4, 171, 55}, {171, 4, 338, 55}, {338, 4, 501, 55}})},
        {"all 0 counts alike", {0, 0, 0}, Rects({{4, 4, 171, 55}, {171, 4, 338, 55}, {338, 4, 501, 55}})},
        {"a tiny one is 2 wide", {1, 100000}, Rects({{4, 4, 6, 55}, {6, 4, 501, 55}})},
        {"one alone", {5}, Rects({{4, 4, 501, 55}})},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(SameRects(c.rects, CPartitionBar::LayoutSegments(client, c.values))) << c.name;
    // 593 x 1000 / 1001 is above 484: drawn 470 wide.
    EXPECT_TRUE(SameRects(Rects({{4, 4, 474, 55}, {474, 4, 593, 55}}),
                          CPartitionBar::LayoutSegments(RECT{0, 0, 600, 80}, {1000, 1})));
    // A client too narrow for any width still gives one rectangle a segment.
    EXPECT_EQ(CPartitionBar::LayoutSegments(RECT{0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}).size(), 6u);
}

// value = width x 235520 / (client width - 8), then the segment's limits; no scale left: no value.
TEST(PartitionBarTest, ValuesComeFromTheWidthsWithinTheSegmentsLimits)
{
    const struct
    {
        int segment, width, clientWidth;
        bool taken;
        DWORD value;
    } cases[] = {
        {2, 100, 508, true, 47104}, {5, 1, 508, true, 471},      {0, 500, 508, true, 233200},
        {0, 100, 508, true, 47104}, {1, 500, 508, true, 233240}, {3, 1, 508, true, 2048},
        {3, 10, 508, true, 4710},   {3, 100, 508, true, 16384},  {4, 0, 508, true, 128},
        {4, 10, 508, true, 1024},   {2, 5, 8, false, 7},         {2, 5, 3, false, 7},
    };
    for (const auto& c : cases)
    {
        DWORD value = 7;
        EXPECT_EQ(CPartitionBar::ValueOfWidth(c.segment, c.width, c.clientWidth, value), c.taken)
            << "segment " << c.segment << " width " << c.width << " of " << c.clientWidth;
        EXPECT_EQ(value, c.value) << "segment " << c.segment << " width " << c.width << " of "
                                  << c.clientWidth;
    }
}

TEST(PartitionBarTest, ABoundaryStopsAtItsSegmentsLimits)
{
    const struct
    {
        int segment;
        DWORD value;
        int diff;
        bool moves;
    } cases[] = {
        {0, 20480, 1, false},  {0, 20479, 1, true},  {0, 20480, -1, true}, {0, 0, -1, true},
        {1, 120680, 1, false}, {1, 120679, 1, true}, {3, 2048, -1, false}, {3, 2049, -1, true},
        {3, 16384, 1, false},  {3, 16383, 1, true},  {4, 128, -1, false},  {4, 1024, 1, false},
        {4, 500, 1, true},     {2, 999999, 1, true}, {5, 0, -1, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CPartitionBar::CanMove(c.segment, c.value, c.diff), c.moves)
            << "segment " << c.segment << " value " << c.value << " by " << c.diff;
}

// 8-bit channels become 16-bit ones; the dark shade is 0x5500 less, never below 0.
TEST(PartitionBarTest, TheDarkShadeIsClampedAtZero)
{
    const struct
    {
        COLORREF colour;
        COLOR16 full[3];
        COLOR16 dark[3];
    } cases[] = {
        {0x0000FF, {0xFF00, 0, 0}, {0xAA00, 0, 0}},
        {0x00FF00, {0, 0xFF00, 0}, {0, 0xAA00, 0}},
        {0xFF0000, {0, 0, 0xFF00}, {0, 0, 0xAA00}},
        {0x015556, {0x5600, 0x5500, 0x0100}, {0x0100, 0, 0}},
    };
    for (const auto& c : cases)
    {
        COLOR16 full[3] = {};
        COLOR16 dark[3] = {};
        TwoWayGradient::Shades(c.colour, full, dark);
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(full[i], c.full[i]) << std::hex << c.colour << " channel " << i;
            EXPECT_EQ(dark[i], c.dark[i]) << std::hex << c.colour << " channel " << i;
        }
    }
}

TEST(PartitionBarTest, SetDataTakesOnlyMatchingCounts)
{
    CPartitionBar bar;
    EXPECT_FALSE(bar.SetData(0, {}, {}));
    EXPECT_FALSE(bar.SetData(2, {1, 2}, {1}));
    EXPECT_FALSE(bar.SetData(2, {1}, {1, 2}));
    EXPECT_EQ(bar.m_SegmentCount, 0);
    EXPECT_TRUE(bar.m_SegmentValues.empty());
    EXPECT_TRUE(bar.SetData(2, {1, 2}, {3, 4}));
    EXPECT_EQ(bar.m_SegmentCount, 2);
    EXPECT_EQ(bar.m_SegmentValues, (std::vector<DWORD>{3, 4}));
    bar.SetCapacity(0, 8);
    EXPECT_EQ(bar.m_Capacity, 8 * 29165);
    bar.SetCapacity(100, 8);
    EXPECT_EQ(bar.m_Capacity, 800);
}

// A parent window holding the bar at (10, 10), 508 x 80, forwarding its mouse messages as a dialog does
// and keeping what each boundary notification carried.
class BarParent
{
public:
    BarParent()
    {
        m_window = CreateTestWindow("PartitionBarParent", &Proc, nullptr, WS_POPUP | WS_VISIBLE);
        ::SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        ::SetWindowPos(m_window, nullptr, 0, 0, 600, 120, SWP_NOZORDER);
        HWND control = ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 10, 10, 508, 80, m_window,
                                         reinterpret_cast<HMENU>(5158), nullptr, nullptr);
        m_bar.SubclassWindow(control);
    }
    ~BarParent()
    {
        m_bar.UnsubclassWindow();
        ::DestroyWindow(m_window);
    }
    void Mouse(UINT message, int x, int y, WPARAM keys = 0)
    {
        ::SendMessageA(m_window, message, keys, MAKELPARAM(x, y));
    }

    CPartitionBar m_bar;
    HWND m_window = nullptr;
    std::vector<std::vector<DWORD>> m_notified;
    std::vector<LPARAM> m_boundaries;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* self = reinterpret_cast<BarParent*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
        if (self == nullptr)
            return ::DefWindowProcA(window, message, wParam, lParam);
        const POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        switch (message)
        {
        case WM_LBUTTONDOWN:
            self->m_bar.ForwardButtonDown(window, point);
            return 0;
        case WM_MOUSEMOVE:
            self->m_bar.ForwardMouseMove(window, point, (wParam & MK_LBUTTON) != 0);
            return 0;
        case WM_LBUTTONUP:
            self->m_bar.ForwardButtonUp(window);
            return 0;
        case WM_MEMBAR_BOUNDARY_MOVED:
        {
            const DWORD* values = reinterpret_cast<const DWORD*>(wParam);
            self->m_notified.emplace_back(values, values + self->m_bar.m_SegmentCount);
            self->m_boundaries.push_back(lParam);
            return 0;
        }
        default:
            return ::DefWindowProcA(window, message, wParam, lParam);
        }
    }
};

POINT ScreenPoint(HWND window, int x, int y)
{
    POINT point = {x, y};
    ::ClientToScreen(window, &point);
    return point;
}

// Boundaries at 171 and 338 of the bar (181 and 348 of the parent), between 4 and 55 in height.
TEST(PartitionBarTest, AHitIsStrictlyWithinThreePixelsOfABoundaryButTheLast)
{
    BarParent parent;
    ASSERT_TRUE(parent.m_bar.SetData(3, {0x0000FF, 0x00FF00, 0xFF0000}, {100, 100, 100}));
    HWND bar = parent.m_bar.GetSafeHwnd();
    const struct
    {
        int x, y;
        BOOL hit;
        int index;
    } cases[] = {
        {171, 30, TRUE, 0},   {173, 30, TRUE, 0}, {169, 30, TRUE, 0},   {174, 30, FALSE, -1},
        {168, 30, FALSE, -1}, {340, 30, TRUE, 1}, {501, 30, FALSE, -1}, {171, 4, FALSE, -1},
        {171, 55, FALSE, -1}, {171, 5, TRUE, 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(parent.m_bar.HitTest(ScreenPoint(bar, c.x, c.y)), c.hit) << c.x << ", " << c.y;
        EXPECT_EQ(parent.m_bar.m_DragIndex, c.index) << c.x << ", " << c.y;
    }
}

// Pressing on the first boundary and moving 10 pixels right with the button held widens the first
// segment, shifts the second and narrows the last; the parent hears the new values at once.
TEST(PartitionBarTest, DraggingABoundaryNotifiesTheParentWithTheNewValues)
{
    BarParent parent;
    ASSERT_TRUE(parent.m_bar.SetData(3, {0x0000FF, 0x00FF00, 0xFF0000}, {100, 100, 100}));
    parent.Mouse(WM_LBUTTONDOWN, 181, 40, MK_LBUTTON);
    EXPECT_TRUE(parent.m_bar.IsDragging());
    EXPECT_EQ(::GetCapture(), parent.m_window);
    parent.Mouse(WM_MOUSEMOVE, 191, 40, MK_LBUTTON);
    parent.Mouse(WM_LBUTTONUP, 191, 40);
    EXPECT_FALSE(parent.m_bar.IsDragging());
    EXPECT_NE(::GetCapture(), parent.m_window);
    ASSERT_EQ(parent.m_notified.size(), 1u);
    EXPECT_EQ(parent.m_boundaries[0], 0);
    // widths 177, 167 and 153 of a 500-pixel scale of 235520
    EXPECT_EQ(parent.m_notified[0], (std::vector<DWORD>{83374, 78663, 72069}));
    EXPECT_TRUE(SameRects(Rects({{4, 4, 181, 55}, {181, 4, 348, 55}, {348, 4, 501, 55}}),
                          parent.m_bar.m_SegmentRects));
    // A move without the button only hovers: nothing moves.
    parent.Mouse(WM_MOUSEMOVE, 250, 40);
    EXPECT_EQ(parent.m_notified.size(), 1u);
}

// The last segment keeps at least 3 pixels, the dragged one too; a refused move changes nothing.
TEST(PartitionBarTest, ADragLeavesTheDraggedAndTheLastSegmentThreePixelsWide)
{
    BarParent parent;
    ASSERT_TRUE(parent.m_bar.SetData(3, {0x0000FF, 0x00FF00, 0xFF0000}, {100, 100, 100}));
    parent.Mouse(WM_LBUTTONDOWN, 348, 40, MK_LBUTTON); // the second boundary, at 338 of the bar
    parent.Mouse(WM_MOUSEMOVE, 509, 40, MK_LBUTTON);   // the last would be 2 wide
    EXPECT_TRUE(parent.m_notified.empty());
    parent.Mouse(WM_MOUSEMOVE, 508, 40, MK_LBUTTON); // 3 wide
    ASSERT_EQ(parent.m_notified.size(), 1u);
    EXPECT_EQ(parent.m_boundaries[0], 1);
    EXPECT_EQ(parent.m_bar.m_SegmentRects[2].right - parent.m_bar.m_SegmentRects[2].left, 3);
    parent.Mouse(WM_MOUSEMOVE, 509, 40, MK_LBUTTON); // still refused from 3 wide
    EXPECT_EQ(parent.m_notified.size(), 1u);
    parent.Mouse(WM_LBUTTONUP, 508, 40);

    parent.Mouse(WM_LBUTTONDOWN, 181, 40, MK_LBUTTON); // the first, 167 wide, to 2 wide: refused
    parent.Mouse(WM_MOUSEMOVE, 16, 40, MK_LBUTTON);
    EXPECT_EQ(parent.m_notified.size(), 1u);
    parent.Mouse(WM_MOUSEMOVE, 17, 40, MK_LBUTTON); // 3 wide
    EXPECT_EQ(parent.m_notified.size(), 2u);
    EXPECT_EQ(parent.m_bar.m_SegmentRects[0].right - parent.m_bar.m_SegmentRects[0].left, 3);
    parent.Mouse(WM_LBUTTONUP, 17, 40);
}

// In a bar too narrow to stand for the scale, a drag moves the boundary but leaves the values.
TEST(PartitionBarTest, ATooNarrowBarKeepsItsValues)
{
    BarParent parent;
    ::SetWindowPos(parent.m_bar.GetSafeHwnd(), nullptr, 0, 0, 8, 80, SWP_NOMOVE | SWP_NOZORDER);
    ASSERT_TRUE(parent.m_bar.SetData(2, {0x0000FF, 0x00FF00}, {5, 0}));
    // widths: (8 - 7) gives the first 2 pixels from 4 to 6, the last ends at 1
    parent.m_bar.m_SegmentRects = Rects({{4, 4, 10, 55}, {10, 4, 20, 55}});
    parent.m_bar.m_DragIndex = 0;
    parent.m_bar.DragTo(ScreenPoint(parent.m_bar.GetSafeHwnd(), 12, 30));
    ASSERT_EQ(parent.m_notified.size(), 1u);
    EXPECT_EQ(parent.m_notified[0], (std::vector<DWORD>{5, 0}));
}
} // namespace

// The gradient static in its colour: the dark shade on the top row, the full colour at half the
// height, nearly dark again on the bottom row; a channel below 0x55 shades to 0 at the edges.
TEST(GradientStaticTest, TheColourIsFullAtHalfTheHeightAndDarkAtTheEdges)
{
    HWND parent = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    HWND child = ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 30, 40, parent, nullptr, nullptr,
                                   nullptr);
    CGradientStatic gradient;
    ASSERT_TRUE(gradient.SubclassWindow(child));
    gradient.SetColor(RGB(0x40, 0xC0, 0x20));
    EXPECT_EQ(gradient.GetColor(), RGB(0x40, 0xC0, 0x20));
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 30, 40);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ kept = ::SelectObject(dc, bitmap);
    gradient.Draw(dc);
    const struct
    {
        int row;
        COLORREF colour;
    } rows[] = {
        {0, RGB(0, 0x6B, 0)},           // the dark shade: green 0xC000 - 0x5500, red and blue 0
        {20, RGB(0x40, 0xC0, 0x20)},    // half the height
        {39, RGB(0x03, 0x6F, 0x01)},    // a twentieth short of dark
    };
    for (const auto& r : rows)
        for (int x : {0, 29})
        {
            const COLORREF pixel = ::GetPixel(dc, x, r.row);
            EXPECT_NEAR(GetRValue(pixel), GetRValue(r.colour), 2) << "row " << r.row << " x " << x;
            EXPECT_NEAR(GetGValue(pixel), GetGValue(r.colour), 2) << "row " << r.row << " x " << x;
            EXPECT_NEAR(GetBValue(pixel), GetBValue(r.colour), 2) << "row " << r.row << " x " << x;
        }
    ::SelectObject(dc, kept);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    gradient.UnsubclassWindow();
    ::DestroyWindow(parent);
}
