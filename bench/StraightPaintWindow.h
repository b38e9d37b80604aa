// The floor of a paint benchmark: a plain top-level window of a view's client size that paints the
// same primitives as the view does, the way a plain Win32 program would: in WM_PAINT between
// BeginPaint and EndPaint, into a kept memory bitmap of the whole client area, copied to the window whole.
#pragma once
#include <windows.h>

#include <functional>

class StraightPaintWindow
{
public:
    using Drawing = std::function<void(HDC)>;

    StraightPaintWindow(int width, int height, Drawing drawing);
    ~StraightPaintWindow();
    StraightPaintWindow(const StraightPaintWindow&) = delete;
    StraightPaintWindow& operator=(const StraightPaintWindow&) = delete;

    // The mean time of one whole paint (invalidated, then painted at once), over this many paints.
    double PaintMilliseconds(int paints);
    // How many paints the window has done; a floor that did not paint proves nothing.
    int Painted() const { return m_painted; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void OnPaint();

    HWND m_window = nullptr;
    HDC m_memory = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previousBitmap = nullptr;
    int m_width;
    int m_height;
    Drawing m_drawing;
    int m_painted = 0;
};
