// A static control painted in one colour as two vertical gradients: dark at the top and bottom
// edges, the full colour at half the client height. The framework has no static class, so it derives
// from the window class.
#pragma once
#include <windows.h>

#include "CWnd.h"

class CGradientStatic : public CWnd
{
public:
    void SetColor(COLORREF colour);
    COLORREF GetColor() const { return m_colour; }
    // Paints the client area into the context, as WM_PAINT does.
    void Draw(HDC dc) const;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    COLORREF m_colour = 0;
};
