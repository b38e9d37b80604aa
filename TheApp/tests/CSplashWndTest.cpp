// The start-up picture: shown as the start-up sequence shows it, from the main program's bitmap.
#include <gtest/gtest.h>

#include "CSplashWnd.h"
#include "InstallationFolder.h"
#include "Module.h"

namespace
{
// The main program's resources in front of the resource chain while it lives.
class ProgramResources
{
public:
    ProgramResources()
        : m_program(LoadLibraryExA(InstalledFile("Vistrel-VQ2.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)),
          m_previous(AfxGetResourceHandle())
    {
        if (m_program != nullptr)
            AfxSetResourceHandle(m_program);
    }
    ~ProgramResources()
    {
        AfxSetResourceHandle(m_previous);
        if (m_program != nullptr)
            FreeLibrary(m_program);
    }
    HMODULE Module() const { return m_program; }

private:
    HMODULE m_program;
    HINSTANCE m_previous;
};

COLORREF PictureColour(HMODULE module, int x, int y)
{
    HBITMAP picture = LoadBitmapA(module, MAKEINTRESOURCEA(190));
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(memory, picture);
    COLORREF colour = GetPixel(memory, x, y);
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(picture);
    return colour;
}
} // namespace

TEST(CSplashWndTest, TheStartUpSplashIsThePicturePaintedAtOnce)
{
    ProgramResources resources;
    ASSERT_NE(nullptr, resources.Module());
    CSplashWnd* splash = CSplashWnd::ShowAtStart();
    ASSERT_NE(nullptr, splash);
    HWND window = splash->GetSafeHwnd();
    // No message has been dispatched: the picture was painted while the window was shown.
    EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE));
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_TRUE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(WS_POPUP, GetWindowLongA(window, GWL_STYLE) & (WS_POPUP | WS_CAPTION | WS_THICKFRAME));

    RECT rect = {};
    GetWindowRect(window, &rect);
    SIZE picture = splash->GetPictureSize();
    EXPECT_EQ(420, picture.cx);
    EXPECT_EQ(240, picture.cy);
    EXPECT_EQ(picture.cx, rect.right - rect.left);
    EXPECT_EQ(picture.cy, rect.bottom - rect.top);
    RECT area = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    EXPECT_EQ(area.left + (area.right - area.left - picture.cx) / 2, rect.left) << "centred on the screen";

    // The picture is copied as it is.
    HDC dc = GetDC(window);
    for (POINT at : {POINT{0, 0}, POINT{210, 4}, POINT{100, 200}})
        EXPECT_EQ(PictureColour(resources.Module(), at.x, at.y), GetPixel(dc, at.x, at.y)) << at.x << "," << at.y;
    ReleaseDC(window, dc);

    splash->DestroyWindow();
    EXPECT_FALSE(IsWindow(window));
    delete splash;
}

TEST(CSplashWndTest, NoPictureMeansNoSplash)
{
    // This test program's resource chain holds no picture.
    EXPECT_EQ(nullptr, CSplashWnd::ShowAtStart());
    EXPECT_EQ(nullptr, FindWindowA("VQSplashWindow", nullptr));
}
