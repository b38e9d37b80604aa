#include "CustomControls/CGradientStatic.h"

#include "CustomControls/TwoWayGradient.h"

// clang-format off
BEGIN_MESSAGE_MAP(CGradientStatic, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()
// clang-format on

void CGradientStatic::SetColor(COLORREF colour)
{
    m_colour = colour;
    if (m_hWnd != nullptr)
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

void CGradientStatic::Draw(HDC dc) const
{
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    TwoWayGradient::Fill(dc, client, (client.bottom - client.top) / 2, m_colour);
}

void CGradientStatic::OnPaint()
{
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    Draw(dc);
    ::EndPaint(m_hWnd, &paint);
}
