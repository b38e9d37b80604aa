// The start-up picture: created as the start-up sequence does, shown at once and destroyed.
#include <gtest/gtest.h>

#include "CSplashWnd.h"

TEST(CSplashWndTest, APlainPictureStandsInForTheMissingBitmap)
{
    auto* splash = new CSplashWnd;
    ASSERT_TRUE(splash->Create());
    splash->UpdateWindow();
    HWND window = splash->GetSafeHwnd();
    ASSERT_NE(nullptr, window);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_TRUE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(WS_POPUP, GetWindowLongA(window, GWL_STYLE) & (WS_POPUP | WS_CAPTION | WS_THICKFRAME));

    RECT rect = {};
    GetWindowRect(window, &rect);
    SIZE picture = splash->GetPictureSize();
    EXPECT_EQ(picture.cx, rect.right - rect.left);
    EXPECT_EQ(picture.cy, rect.bottom - rect.top);
    RECT area = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    EXPECT_EQ(area.left + (area.right - area.left - picture.cx) / 2, rect.left) << "centred on the screen";

    // The picture is copied as it is: its frame colour shows at the window's corner.
    HDC dc = GetDC(window);
    EXPECT_EQ(RGB(40, 80, 140), GetPixel(dc, 0, 0));
    ReleaseDC(window, dc);

    splash->DestroyWindow();
    EXPECT_FALSE(IsWindow(window));
    delete splash;
}
