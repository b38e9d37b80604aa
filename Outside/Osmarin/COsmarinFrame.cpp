#include "COsmarinFrame.h"

#include "MaximisedFrameLimits.h"
#include "SlotTable.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"

BEGIN_MESSAGE_MAP(COsmarinFrame, CFrameWnd)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_SIZE()
ON_MESSAGE(WM_GETMINMAXINFO, OnGetMinMaxInfo)
END_MESSAGE_MAP()

CString COsmarinFrame::EmptyAreaText()
{
    CString text;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_UI_TEXT, TXT_UI_NO_PROJECT_OPEN,
               reinterpret_cast<LPARAM>(&text));
    return text;
}

LRESULT COsmarinFrame::OnGetMinMaxInfo(WPARAM, LPARAM lParam)
{
    const LRESULT result = Default();
    FitMaximisedToWorkArea(m_hWnd, reinterpret_cast<MINMAXINFO*>(lParam));
    return result;
}

// The paint fills the whole area: an erase before it would draw the first show twice.
BOOL COsmarinFrame::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void COsmarinFrame::OnPaint()
{
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    RECT area;
    GetClientRect(&area);
    ::FillRect(dc, &area, ::GetSysColorBrush(COLOR_APPWORKSPACE));
    CString text = EmptyAreaText();
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(COLOR_GRAYTEXT));
    HGDIOBJ previousFont = ::SelectObject(dc, ::GetStockObject(DEFAULT_GUI_FONT));
    ::DrawTextA(dc, text, text.GetLength(), &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    ::SelectObject(dc, previousFont);
    ::EndPaint(m_hWnd, &paint);
}

// The text stays centred: the whole area is drawn again at every size.
void COsmarinFrame::OnSize(UINT, int, int)
{
    Invalidate();
}
