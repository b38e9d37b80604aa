// The diagram's connectors drawn into a memory bitmap: the line's path, the head and the colour.
#include <gtest/gtest.h>

#include "CBitmap.h"
#include "CDC.h"
#include "LinkArrows.h"

namespace
{
constexpr COLORREF kWhite = RGB(255, 255, 255);

class ArrowCanvas
{
public:
    ArrowCanvas()
    {
        CDC screen;
        screen.Attach(::GetDC(nullptr));
        m_dc.CreateCompatibleDC(&screen);
        m_bitmap.CreateCompatibleBitmap(&screen, 64, 64);
        ::ReleaseDC(nullptr, screen.Detach());
        m_previous = m_dc.SelectObject(&m_bitmap);
        RECT all = {0, 0, 64, 64};
        ::FillRect(m_dc.GetSafeHdc(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    }
    ~ArrowCanvas() { m_dc.SelectObject(m_previous); }

    CDC m_dc;
    CBitmap m_bitmap;
    HGDIOBJ m_previous = nullptr;
};

struct ArrowCase
{
    int (*draw)(CDC*, int, int, int, int);
    COLORREF colour;
};
} // namespace

TEST(LinkArrowsTest, AStraightLinkIsAnEightPixelRunIntoAFilledHead)
{
    for (ArrowCase arrow : {ArrowCase{DrawLinkArrow, RGB(255, 0, 255)}, ArrowCase{DrawLinkArrowBlue, RGB(0, 0, 255)}})
    {
        ArrowCanvas canvas;
        HGDIOBJ pen = ::GetCurrentObject(canvas.m_dc.GetSafeHdc(), OBJ_PEN);
        EXPECT_EQ(arrow.draw(&canvas.m_dc, 20, 30, 28, 30), 1);
        EXPECT_EQ(::GetCurrentObject(canvas.m_dc.GetSafeHdc(), OBJ_PEN), pen) << "the pen is given back";
        for (int x = 20; x < 28; ++x)
            EXPECT_EQ(canvas.m_dc.GetPixel(x, 30), arrow.colour) << x;
        EXPECT_EQ(canvas.m_dc.GetPixel(19, 30), kWhite) << "nothing before the start";
        EXPECT_EQ(canvas.m_dc.GetPixel(25, 28), arrow.colour) << "inside the head";
        EXPECT_EQ(canvas.m_dc.GetPixel(25, 32), arrow.colour) << "inside the head";
        EXPECT_EQ(canvas.m_dc.GetPixel(23, 27), kWhite) << "outside the head";
        EXPECT_EQ(canvas.m_dc.GetPixel(29, 30), kWhite) << "the head ends at the end point";
    }
}

TEST(LinkArrowsTest, ASlantedLinkTurnsHorizontalEightPixelsBeforeItsEnd)
{
    ArrowCanvas canvas;
    DrawLinkArrowBlue(&canvas.m_dc, 2, 2, 50, 40);
    const COLORREF blue = RGB(0, 0, 255);
    EXPECT_EQ(canvas.m_dc.GetPixel(2, 2), blue);
    EXPECT_EQ(canvas.m_dc.GetPixel(43, 40), blue) << "the horizontal run";
    EXPECT_EQ(canvas.m_dc.GetPixel(43, 35), kWhite);
    EXPECT_EQ(canvas.m_dc.GetPixel(30, 2), kWhite) << "the line runs diagonally, not along the top";
}
