/*
 * Times whole repaints of a popup window by forcing them one after another. The constructor builds
 * the window and its memory bitmap. PaintMilliseconds then invalidates and updates in a loop, and
 * each WM_PAINT comes through WindowProc to OnPaint, which redraws the bitmap and copies it to the
 * window. The window class is registered once and shared by all instances.
 */
#include "StraightPaintWindow.h"

#include "bench/BenchClock.h"

namespace
{
const char kClassName[] = "BenchStraightPaint";

void RegisterOnce()
{
    static bool registered = false;
    if (registered)
        return;
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);
    registered = true;
}
} // namespace

StraightPaintWindow::StraightPaintWindow(int width, int height, Drawing drawing)
    : m_width(width), m_height(height), m_drawing(std::move(drawing))
{
    RegisterOnce();
    // A popup of exactly the client size: no frame to draw, as the view's client area has none.
    m_window = CreateWindowExA(0, kClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    // Until the next line the class's DefWindowProcA takes the messages. The object pointer is
    // stored before the procedure that reads it, and the bitmap is made before UpdateWindow can
    // lead to OnPaint.
    SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrA(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&StraightPaintWindow::WindowProc));
    HDC screen = GetDC(m_window);
    m_memory = CreateCompatibleDC(screen);
    m_bitmap = CreateCompatibleBitmap(screen, width, height);
    m_previousBitmap = SelectObject(m_memory, m_bitmap);
    ReleaseDC(m_window, screen);
    UpdateWindow(m_window);
    // A paint forced by the line above is setup, so the count leaves it out.
    m_painted = 0;
}

StraightPaintWindow::~StraightPaintWindow()
{
    // A bitmap cannot be deleted while it is selected into a device context, so the previous one
    // goes back first.
    SelectObject(m_memory, m_previousBitmap);
    DeleteObject(m_bitmap);
    DeleteDC(m_memory);
    if (m_window != nullptr)
        DestroyWindow(m_window);
}

LRESULT CALLBACK StraightPaintWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<StraightPaintWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self != nullptr && message == WM_PAINT)
    {
        self->OnPaint();
        return 0;
    }
    // The view paints its own background into its bitmap: erasing first would be work it does not do.
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProcA(window, message, wParam, lParam);
}

// The back buffer is kept between paints, as the view keeps its content bitmap.
void StraightPaintWindow::OnPaint()
{
    PAINTSTRUCT paint;
    HDC target = BeginPaint(m_window, &paint);
    RECT all = {0, 0, m_width, m_height};
    FillRect(m_memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    m_drawing(m_memory);
    BitBlt(target, 0, 0, m_width, m_height, m_memory, 0, 0, SRCCOPY);
    EndPaint(m_window, &paint);
    ++m_painted;
}

double StraightPaintWindow::PaintMilliseconds(int paints)
{
    const LARGE_INTEGER start = Now();
    for (int i = 0; i < paints; ++i)
    {
        // UpdateWindow sends WM_PAINT straight to the window procedure, but only when some area is
        // invalid, so each pass invalidates first. The total is divided by paints, which must be
        // above zero.
        InvalidateRect(m_window, nullptr, FALSE);
        UpdateWindow(m_window);
    }
    return Milliseconds(start) / paints;
}
