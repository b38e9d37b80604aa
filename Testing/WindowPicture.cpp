/*
 * Brings a window to the top, has it drawn, copies its rectangle from the screen into a memory
 * bitmap and writes that out as a BMP file. The pixels come from the screen and not from the
 * window, so anything lying over it is in the picture too.
 */
#include "WindowPicture.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "MessageLoop.h"

std::string WindowPicture::Folder()
{
    const char* folder = std::getenv("VQ_SHOT_FOLDER");
    return folder != nullptr ? folder : "";
}

bool WindowPicture::Save(HWND window, const std::string& name)
{
    const std::string folder = Folder();
    if (folder.empty() || window == nullptr)
        return false;
    ::ShowWindow(window, SW_SHOWNORMAL);
    ::SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    ::RedrawWindow(window, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // The forced redraw may leave messages queued; they are handled here, before the screen is
    // copied.
    RunMessageLoop(20);
    RECT area = {};
    ::GetWindowRect(window, &area);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0)
        return false;
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A positive height stores the rows bottom-up, the usual BMP order, so the bits go to the file
    // unchanged.
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP picture = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ kept = ::SelectObject(memory, picture);
    ::BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    ::GdiFlush();
    // BMP rows are padded to a multiple of four bytes: a width of 10 gives 30 + 3 = 33, masked
    // down to 32.
    const DWORD rowBytes = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
    const DWORD imageBytes = rowBytes * static_cast<DWORD>(height);
    BITMAPFILEHEADER header = {};
    header.bfType = 0x4D42;
    header.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    header.bfSize = header.bfOffBits + imageBytes;
    const std::string path = folder + "\\" + name + ".bmp";
    FILE* file = std::fopen(path.c_str(), "wb");
    bool written = false;
    if (file != nullptr)
    {
        written = std::fwrite(&header, sizeof header, 1, file) == 1 &&
                  std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, file) == 1 &&
                  std::fwrite(bits, 1, imageBytes, file) == imageBytes;
        std::fclose(file);
    }
    ::SelectObject(memory, kept);
    ::DeleteObject(picture);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return written;
}
