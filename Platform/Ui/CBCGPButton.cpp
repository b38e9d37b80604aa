#include "CBCGPButton.h"

#include "UiResourceIds.h"

IMPLEMENT_DYNAMIC(CBCGPButton, CButton)

namespace
{
constexpr int kImageSize = 9;

// A triangle of the button text colour on the button face, pointing up or down.
HBITMAP MakeArrow(BOOL up)
{
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, kImageSize, kImageSize);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    RECT all = {0, 0, kImageSize, kImageSize};
    ::FillRect(memory, &all, ::GetSysColorBrush(COLOR_BTNFACE));
    HBRUSH text = ::CreateSolidBrush(::GetSysColor(COLOR_BTNTEXT));
    for (int row = 0; row < 5; ++row)
    {
        const int y = up ? 2 + row : 6 - row;
        RECT line = {4 - row, y, 5 + row, y + 1};
        ::FillRect(memory, &line, text);
    }
    ::DeleteObject(text);
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
    return bitmap;
}
} // namespace

CBCGPButton::~CBCGPButton()
{
    if (m_bitmap != nullptr)
        ::DeleteObject(m_bitmap);
}

BOOL CBCGPButton::SetStdImage(int image)
{
    if (m_hWnd == nullptr || (image != UI_STD_IMAGE_ARROW_UP && image != UI_STD_IMAGE_ARROW_DOWN))
        return FALSE;
    HBITMAP bitmap = MakeArrow(image == UI_STD_IMAGE_ARROW_UP);
    ModifyStyle(0, BS_BITMAP);
    ::SendMessageA(m_hWnd, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
    if (m_bitmap != nullptr)
        ::DeleteObject(m_bitmap);
    m_bitmap = bitmap;
    m_stdImage = image;
    return TRUE;
}
