#include "CNoticeWnd.h"

#include "CWinApp.h"
#include "SlotTable.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "UiText.h"

namespace
{
// The box around the texts: 30 pixels each side, 5 below each line, 25 over and under the body.
constexpr int kHorizontalMargin = 60;
constexpr int kLineGap = 5;
constexpr int kVerticalMargin = 25;
constexpr int kEmptyLineHeight = 16;

CString MessageText(UINT number)
{
    CString text;
    HWND strings = GetSlotWindow(SLOT_STRING_RESOURCES);
    if (strings != nullptr)
        SendMessageA(strings, WM_STR_GET_MESSAGE_TEXT, number, reinterpret_cast<LPARAM>(&text));
    return text;
}

SIZE TextExtent(HDC dc, const CString& text)
{
    SIZE extent = {0, 0};
    GetTextExtentPoint32A(dc, text, text.GetLength(), &extent);
    return extent;
}

RECT MainWindowRect()
{
    RECT rect = {};
    CWnd* main = AfxGetMainWnd();
    HWND window =
        main != nullptr && main->GetSafeHwnd() != nullptr ? main->GetSafeHwnd() : GetDesktopWindow();
    GetWindowRect(window, &rect);
    return rect;
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CNoticeWnd, CWnd)
    ON_WM_LBUTTONDBLCLK()
    ON_WM_PAINT()
END_MESSAGE_MAP()
// clang-format on

void CNoticeWnd::ShowTexts(UINT firstMessageId, UINT secondMessageId)
{
    Close();
    m_firstText = MessageText(firstMessageId);
    m_secondText = MessageText(secondMessageId);
    Show(true);
}

void CNoticeWnd::ShowText(UINT messageId)
{
    Close();
    m_secondText = MessageText(messageId);
    Show(false);
}

void CNoticeWnd::Close()
{
    m_font = nullptr;
    m_firstText.Empty();
    m_secondText.Empty();
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
}

void CNoticeWnd::Show(bool measureFirstText)
{
    if (!CreateNoticeWindow())
        return;
    PlaceOverMainWindow(MeasureBox(measureFirstText));
    ShowWindow(SW_SHOWNOACTIVATE);
    Invalidate(FALSE);
    UpdateWindow();
}

bool CNoticeWnd::CreateNoticeWindow()
{
    CString title;
    FetchUiText(TXT_UI_NOTICE_TITLE, title);
    m_font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    CWnd* main = AfxGetMainWnd();
    HWND owner = main != nullptr ? main->GetSafeHwnd() : nullptr;
    if (!CreateEx(WS_EX_TOPMOST, "STATIC", title, WS_POPUP | WS_DLGFRAME, CW_USEDEFAULT, CW_USEDEFAULT,
                  CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr))
    {
        m_font = nullptr;
        return false;
    }
    return true;
}

// The greatest width of the upper line (or of the whole body as one line) and the body's lines, and
// the height of the lines, taken as that of the last line measured.
SIZE CNoticeWnd::MeasureBox(bool measureFirstText) const
{
    HDC dc = ::GetDC(m_hWnd);
    HGDIOBJ previousFont = SelectObject(dc, m_font);
    int width = TextExtent(dc, measureFirstText ? m_firstText : m_secondText).cx;
    int lineHeight = kEmptyLineHeight;
    int lines = 1;
    if (!m_secondText.IsEmpty())
    {
        int start = 0;
        for (;;)
        {
            int end = m_secondText.Find('\n', start);
            CString line = end < 0 ? m_secondText.Mid(start) : m_secondText.Mid(start, end - start);
            SIZE extent = TextExtent(dc, line);
            if (extent.cx > width)
                width = extent.cx;
            lineHeight = extent.cy;
            if (end < 0)
                break;
            ++lines;
            start = end + 1;
        }
    }
    SelectObject(dc, previousFont);
    ::ReleaseDC(m_hWnd, dc);
    SIZE box = {width + kHorizontalMargin, lines * (lineHeight + kLineGap) + lineHeight + kVerticalMargin};
    return box;
}

void CNoticeWnd::PlaceOverMainWindow(SIZE box)
{
    RECT main = MainWindowRect();
    int x = main.left + (main.right - main.left) / 2 - box.cx / 2 - GetSystemMetrics(SM_CXDLGFRAME);
    int y = main.top + (main.bottom - main.top) / 2 - box.cy / 2 - GetSystemMetrics(SM_CYDLGFRAME);
    ::SetWindowPos(m_hWnd, HWND_TOP, x, y, box.cx, box.cy, SWP_NOACTIVATE);
}

void CNoticeWnd::OnLButtonDblClk(UINT, CPoint)
{
    ShowWindow(SW_HIDE);
    Default();
}

void CNoticeWnd::OnPaint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_hWnd, &paint);
    RECT rect;
    GetClientRect(&rect);
    HBRUSH brush = CreateSolidBrush(GetSysColor(COLOR_3DLIGHT));
    HGDIOBJ previousBrush = SelectObject(dc, brush);
    int previousMode = SetBkMode(dc, TRANSPARENT);
    COLORREF previousColour = GetTextColor(dc);

    RoundRect(dc, rect.left, rect.top, rect.right, rect.bottom, 4, 4);
    SetTextColor(dc, RGB(0, 0, 0));
    rect.top += 5;
    DrawTextA(dc, m_firstText, m_firstText.GetLength(), &rect, DT_CENTER | DT_NOCLIP);
    rect.top += TextExtent(dc, m_firstText).cy + 10;

    // The body stands out in red under an upper line, and reads as plain text on its own.
    SetTextColor(dc, m_firstText.IsEmpty() ? previousColour : RGB(255, 0, 0));
    HGDIOBJ previousFont = SelectObject(dc, m_font);
    DrawTextA(dc, m_secondText, m_secondText.GetLength(), &rect, DT_CENTER | DT_WORDBREAK | DT_NOCLIP);

    SelectObject(dc, previousFont);
    SetTextColor(dc, previousColour);
    SetBkMode(dc, previousMode);
    SelectObject(dc, previousBrush);
    DeleteObject(brush);
    EndPaint(m_hWnd, &paint);
}
