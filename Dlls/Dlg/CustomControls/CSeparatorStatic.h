// A static control drawn as an etched separator line: vertical (without text) when taller than
// wide, else horizontal with the window text set into the line at the end its alignment style
// names, padded with two blanks on the inner side (both sides when centred). It has no data;
// painting is all it does. The framework has no static class, so it derives from the window class.
#pragma once
#include <windows.h>

#include "CString.h"
#include "CWnd.h"

class CSeparatorStatic : public CWnd
{
public:
    // Draws the control as it would paint itself, into the context given.
    static void Paint(HWND control, HDC dc);
    // The text as drawn: the window text with its padding, and the DrawText format.
    static CString PaddedText(const CString& text, DWORD style, UINT& format);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
