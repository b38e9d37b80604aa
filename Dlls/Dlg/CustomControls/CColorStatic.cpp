#include "CustomControls/CColorStatic.h"

// clang-format off
BEGIN_MESSAGE_MAP(CColorStatic, CWnd)
    ON_WM_TIMER()
    ON_WM_DESTROY()
END_MESSAGE_MAP()
// clang-format on

namespace
{
constexpr COLORREF kSystemColour = static_cast<COLORREF>(-1);
}

CColorStatic::CColorStatic()
    : m_textColour(::GetSysColor(COLOR_BTNTEXT)), m_bkColour(::GetSysColor(COLOR_BTNFACE))
{
    m_textBlinkColours[0] = m_textBlinkColours[1] = m_textColour;
    m_bkBlinkColours[0] = m_bkBlinkColours[1] = m_bkColour;
    MakeBrush(m_bkBrush, m_bkColour);
    MakeBrush(m_blinkBrushes[0], m_bkColour);
    MakeBrush(m_blinkBrushes[1], m_bkColour);
}

CColorStatic::~CColorStatic()
{
    for (HBRUSH brush : {m_bkBrush, m_blinkBrushes[0], m_blinkBrushes[1]})
        if (brush != nullptr)
            ::DeleteObject(brush);
}

HBRUSH CColorStatic::MakeBrush(HBRUSH& brush, COLORREF colour)
{
    if (brush != nullptr)
        ::DeleteObject(brush);
    brush = ::CreateSolidBrush(colour);
    return brush;
}

void CColorStatic::Redraw()
{
    if (m_hWnd != nullptr)
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CColorStatic::SetTextColor(COLORREF colour)
{
    m_textColour = colour == kSystemColour ? ::GetSysColor(COLOR_BTNTEXT) : colour;
    Redraw();
}

void CColorStatic::SetBkColor(COLORREF colour)
{
    m_bkColour = colour == kSystemColour ? ::GetSysColor(COLOR_BTNFACE) : colour;
    MakeBrush(m_bkBrush, m_bkColour);
    Redraw();
}

void CColorStatic::SetTextBlinkColors(COLORREF first, COLORREF second)
{
    m_textBlinkColours[0] = first;
    m_textBlinkColours[1] = second;
}

void CColorStatic::SetBkBlinkColors(COLORREF first, COLORREF second)
{
    m_bkBlinkColours[0] = first;
    m_bkBlinkColours[1] = second;
    MakeBrush(m_blinkBrushes[0], first);
    MakeBrush(m_blinkBrushes[1], second);
    Redraw();
}

UINT CColorStatic::PeriodOf(UINT period)
{
    switch (period)
    {
    case 0: return 2000;
    case 1: return 1000;
    case 2: return 500;
    default: return period;
    }
}

// Both blinkings share the one timer: starting either restarts it with the new period.
void CColorStatic::Restart(BOOL on, UINT period)
{
    if (m_timer != 0 && m_hWnd != nullptr)
        ::KillTimer(m_hWnd, m_timer);
    m_timer = 0;
    if (on == TRUE && m_hWnd != nullptr)
        m_timer = ::SetTimer(m_hWnd, kTimerId, PeriodOf(period), nullptr);
}

void CColorStatic::SetTextBlink(BOOL on, UINT period)
{
    m_textBlink = on != FALSE;
    m_textPhase = 0;
    Restart(on, period);
}

void CColorStatic::SetBkBlink(BOOL on, UINT period)
{
    m_bkBlink = on != FALSE;
    m_bkPhase = 0;
    Restart(on, period);
}

void CColorStatic::SetNotify(HWND window, UINT message)
{
    m_notifyWindow = window;
    m_notifyMessage = message;
}

COLORREF CColorStatic::DrawnTextColor() const
{
    return m_textBlink ? m_textBlinkColours[m_textPhase] : m_textColour;
}

COLORREF CColorStatic::DrawnBkColor() const
{
    return m_bkBlink ? m_bkBlinkColours[m_bkPhase] : m_bkColour;
}

HBRUSH CColorStatic::DrawnBrush() const
{
    return m_bkBlink ? m_blinkBrushes[m_bkPhase] : m_bkBrush;
}

BOOL CColorStatic::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_CTLCOLORSTATIC)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    HDC dc = reinterpret_cast<HDC>(wParam);
    ::SetTextColor(dc, DrawnTextColor());
    ::SetBkColor(dc, DrawnBkColor());
    if (pResult != nullptr)
        *pResult = reinterpret_cast<LRESULT>(DrawnBrush());
    return TRUE;
}

void CColorStatic::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != m_timer || m_timer == 0)
    {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    if (m_textBlink)
        m_textPhase ^= 1;
    if (m_bkBlink)
        m_bkPhase ^= 1;
    if (!m_textBlink && !m_bkBlink)
        return;
    Redraw();
    if (m_notifyWindow != nullptr && ((m_textBlink && m_textPhase == 1) || (m_bkBlink && m_bkPhase == 1)))
        ::PostMessageA(m_notifyWindow, m_notifyMessage, static_cast<WPARAM>(::GetDlgCtrlID(m_hWnd)), 0);
}

void CColorStatic::OnDestroy()
{
    if (m_timer != 0)
        ::KillTimer(m_hWnd, m_timer);
    m_timer = 0;
    CWnd::OnDestroy();
}
