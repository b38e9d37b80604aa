#include "Scripts/CScriptTextCtrl.h"

#include <commctrl.h>
#include <richedit.h>

#include <vector>

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/ScriptEditorMessages.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Records/Scripts/ScriptEditorSettings.h"
#include "CommonControls.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr int kTabStopCount = 32;
constexpr LONG kDefaultTabTwips = 360;
constexpr UINT kHoverMilliseconds = 50;
constexpr int kBracketReach = 10;
constexpr LRESULT kDialogCodes = DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTCHARS;
constexpr UINT_PTR kTipTool = 1;
} // namespace

CScriptTextCtrl::~CScriptTextCtrl()
{
    HideValueTip();
}

LPCSTR CScriptTextCtrl::ClassName()
{
    // The first generation's control, whose line break is "\r\n" in positions as in its text.
    static HMODULE library = ::LoadLibraryA("RICHED32.DLL");
    return library != nullptr ? "RichEdit" : "EDIT";
}

void CScriptTextCtrl::SetTabStops(LONG twips)
{
    PARAFORMAT format = {};
    format.cbSize = sizeof format;
    format.dwMask = PFM_TABSTOPS;
    format.cTabCount = kTabStopCount;
    for (int i = 0; i < kTabStopCount; ++i)
        format.rgxTabs[i] = twips * (i + 1);
    ::SendMessageA(m_hWnd, EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
}

void CScriptTextCtrl::PrepareEditor(int hoverValues)
{
    SetTabStops(kDefaultTabTwips);
    ::SendMessageA(m_hWnd, EM_SETEVENTMASK, 0, ENM_CHANGE | ENM_SELCHANGE | ENM_PROTECTED);
    m_HoverValues = hoverValues;
}

void CScriptTextCtrl::SetTabWidth(const ScriptEditorSettings& settings)
{
    HFONT font = ::CreateFontIndirectA(&settings.m_EditorFont);
    HDC dc = ::GetDC(m_hWnd);
    HGDIOBJ previous = ::SelectObject(dc, font);
    SIZE space = {0, 0};
    ::GetTextExtentPoint32A(dc, " ", 1, &space);
    const int perInch = ::GetDeviceCaps(dc, LOGPIXELSX);
    ::SelectObject(dc, previous);
    ::ReleaseDC(m_hWnd, dc);
    ::DeleteObject(font);
    const LONG pixels = space.cx * settings.m_TabWidth;
    // A tab of no width would put every stop at 0: the quarter inch stays then.
    SetTabStops(pixels > 0 && perInch > 0 ? ::MulDiv(pixels, 1440, perInch) : kDefaultTabTwips);
}

void CScriptTextCtrl::SetCommentChars(char first, char second)
{
    m_Syntax.m_CommentFirst = first;
    m_Syntax.m_CommentSecond = second;
}

void CScriptTextCtrl::SetSel(long start, long end)
{
    CHARRANGE range = {start, end};
    ::SendMessageA(m_hWnd, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

void CScriptTextCtrl::GetSel(long& start, long& end) const
{
    CHARRANGE range = {0, 0};
    ::SendMessageA(m_hWnd, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    start = range.cpMin;
    end = range.cpMax;
}

CString CScriptTextCtrl::GetText() const
{
    CString text;
    GetWindowText(text);
    return text;
}

void CScriptTextCtrl::ReplaceSel(LPCSTR text, BOOL undoable)
{
    ::SendMessageA(m_hWnd, EM_REPLACESEL, undoable, reinterpret_cast<LPARAM>(text));
}

int CScriptTextCtrl::LineFromChar(long position) const
{
    return static_cast<int>(::SendMessageA(m_hWnd, EM_EXLINEFROMCHAR, 0, position));
}

long CScriptTextCtrl::LineIndex(int line) const
{
    return static_cast<long>(::SendMessageA(m_hWnd, EM_LINEINDEX, line, 0));
}

int CScriptTextCtrl::LineCount() const
{
    return static_cast<int>(::SendMessageA(m_hWnd, EM_GETLINECOUNT, 0, 0));
}

CString CScriptTextCtrl::LineText(int line) const
{
    const long first = LineIndex(line);
    if (first < 0)
        return CString();
    const int length = static_cast<int>(::SendMessageA(m_hWnd, EM_LINELENGTH, first, 0));
    std::vector<char> buffer(static_cast<size_t>(length) + 2 + sizeof(WORD), 0);
    *reinterpret_cast<WORD*>(buffer.data()) = static_cast<WORD>(length + 1);
    const int copied = static_cast<int>(::SendMessageA(m_hWnd, EM_GETLINE, line, reinterpret_cast<LPARAM>(buffer.data())));
    CString text(buffer.data(), copied < length ? (copied < 0 ? 0 : copied) : length);
    return text;
}

const CScriptTextCtrl::Style& CScriptTextCtrl::StyleOf(ScriptTokenStyle style) const
{
    switch (style)
    {
    case ScriptTokenStyle::Comment:
        return m_CommentStyle;
    case ScriptTokenStyle::Address:
        return m_AddressStyle;
    case ScriptTokenStyle::String:
        return m_StringStyle;
    case ScriptTokenStyle::Number:
        return m_NumberStyle;
    case ScriptTokenStyle::Keyword:
        return m_KeywordStyle;
    default:
        return m_ConstantStyle;
    }
}

void CScriptTextCtrl::FormatRange(long start, long end, BOOL bold, COLORREF colour)
{
    if (start >= end)
        return;
    SetSel(start, end);
    CHARFORMATA format = {};
    format.cbSize = sizeof format;
    ::SendMessageA(m_hWnd, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    const bool sameColour = (format.dwMask & CFM_COLOR) != 0 && (format.dwEffects & CFE_AUTOCOLOR) == 0 &&
                            format.crTextColor == colour;
    const bool sameWeight = (format.dwMask & CFM_BOLD) != 0 && ((format.dwEffects & CFE_BOLD) != 0) == (bold != FALSE);
    if (sameColour && sameWeight)
        return;
    CHARFORMATA wanted = {};
    wanted.cbSize = sizeof wanted;
    wanted.dwMask = CFM_COLOR | CFM_BOLD;
    wanted.dwEffects = bold ? CFE_BOLD : 0;
    wanted.crTextColor = colour;
    ::SendMessageA(m_hWnd, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&wanted));
}

void CScriptTextCtrl::ColorRange(long start, long end)
{
    if (start >= end || m_hWnd == nullptr)
        return;
    m_Busy = 1;
    long savedStart = 0;
    long savedEnd = 0;
    GetSel(savedStart, savedEnd);
    ::SendMessageA(m_hWnd, WM_SETREDRAW, FALSE, 0);
    ::SendMessageA(m_hWnd, EM_HIDESELECTION, TRUE, 0);
    std::vector<char> buffer(static_cast<size_t>(2 * (end - start) + 2), 0);
    TEXTRANGEA range = {{start, end}, buffer.data()};
    const int copied = static_cast<int>(::SendMessageA(m_hWnd, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range)));
    CString text(buffer.data(), copied < 0 ? 0 : copied);
    long done = start;
    for (const ScriptToken& token : m_Syntax.Scan(text))
    {
        FormatRange(done, start + token.start, FALSE, 0);
        if (!token.spelling.IsEmpty() && text.Mid(token.start, token.end - token.start) != token.spelling)
        {
            SetSel(start + token.start, start + token.end);
            ReplaceSel(token.spelling, FALSE);
        }
        const Style& style = StyleOf(token.style);
        FormatRange(start + token.start, start + token.end, style.bold, style.colour);
        done = start + token.end;
    }
    FormatRange(done, start + text.GetLength(), FALSE, 0);
    SetSel(savedStart, savedEnd);
    ::SendMessageA(m_hWnd, EM_HIDESELECTION, FALSE, 0);
    ::SendMessageA(m_hWnd, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    m_Busy = 0;
}

void CScriptTextCtrl::ColorLines(long start, long end)
{
    const long first = LineIndex(LineFromChar(start));
    const int lastLine = LineFromChar(end);
    const long lastStart = LineIndex(lastLine);
    const long lastEnd = lastStart + static_cast<long>(::SendMessageA(m_hWnd, EM_LINELENGTH, lastStart, 0));
    ColorRange(first < 0 ? 0 : first, lastEnd);
}

void CScriptTextCtrl::ColorAll()
{
    ColorRange(0, static_cast<long>(::GetWindowTextLengthA(m_hWnd)));
}

void CScriptTextCtrl::OnChange()
{
    if (m_Busy != 0)
        return;
    long start = 0;
    long end = 0;
    GetSel(start, end);
    if (start == 0 && end == 0)
    {
        ColorAll();
        return;
    }
    RECT area = {0, 0, 0, 0};
    ::SendMessageA(m_hWnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    POINTL topLeft = {area.left, area.top};
    POINTL bottomRight = {area.right, area.bottom};
    const long first = static_cast<long>(::SendMessageA(m_hWnd, EM_CHARFROMPOS, 0, reinterpret_cast<LPARAM>(&topLeft)));
    const long last = static_cast<long>(::SendMessageA(m_hWnd, EM_CHARFROMPOS, 0, reinterpret_cast<LPARAM>(&bottomRight)));
    ColorLines(first, last);
}

BOOL CScriptTextCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE)
    {
        OnChange();
        return FALSE; // the editor follows the change too
    }
    if (message == WM_NOTIFY && lParam != 0)
    {
        const UINT code = reinterpret_cast<const NMHDR*>(lParam)->code;
        if (code == EN_PROTECTED || code == EN_SELCHANGE)
        {
            if (pResult != nullptr)
                *pResult = 0;
            return TRUE;
        }
    }
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

CString CScriptTextCtrl::AddressInLine(const CString& whole, int column)
{
    CString line = whole;
    const int comment = line.Find("//");
    if (comment >= 0)
        line = line.Left(comment);
    if (line.Find('[') < 0 || line.Find(']') < 0 || line.IsEmpty() || column >= line.GetLength() || column < 0)
        return CString();
    int open = -1;
    for (int at = column; at >= 0; --at)
    {
        if (column - at > kBracketReach)
            return CString();
        if (line[at] == '[')
        {
            open = at;
            break;
        }
    }
    if (open < 0)
        return CString();
    const int close = line.Find(']', open);
    CString collected = close < 0 ? line.Mid(open) : line.Mid(open, close - open);
    collected += "]";
    int from = column - collected.GetLength();
    if (from < 1)
        from = 0;
    const int found = line.Find(collected, from);
    const int end = found < 0 ? -1 : line.Find(']', found);
    if (found < 0 || column < found || end < 0 || column > end)
        return CString();
    return collected;
}

CString CScriptTextCtrl::GetAddressAtPoint(POINT point)
{
    POINTL at = {point.x, point.y};
    const long position = static_cast<long>(::SendMessageA(m_hWnd, EM_CHARFROMPOS, 0, reinterpret_cast<LPARAM>(&at)));
    SetSel(position, position);
    const int line = LineFromChar(position);
    const int column = static_cast<int16_t>(position - LineIndex(line));
    const CString address = AddressInLine(LineText(line), column);
    if (address.IsEmpty())
        return address;
    AddressTextRequest request;
    request.m_AddressText = address.Mid(1, address.GetLength() - 2);
    if (SendToDeviceManager(WM_DM_VALIDATE_ADDRESS, 0, reinterpret_cast<LPARAM>(&request)) != 1)
        return CString();
    return address;
}

void CScriptTextCtrl::ShowValueTip(const CString& text, BOOL activate)
{
    if (text.IsEmpty())
        return;
    if (m_Tooltip == nullptr)
    {
        AfxEnsureCommonControls();
        m_Tooltip = ::CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, nullptr, nullptr, nullptr);
        if (m_Tooltip == nullptr)
            return;
        ::SendMessageA(m_Tooltip, TTM_ACTIVATE, TRUE, 0);
    }
    m_TipText = text;
    TOOLINFOA tool = {};
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    tool.hwnd = m_hWnd;
    tool.uId = kTipTool;
    tool.lpszText = const_cast<LPSTR>(static_cast<LPCSTR>(m_TipText));
    if (::SendMessageA(m_Tooltip, TTM_GETTOOLCOUNT, 0, 0) == 0)
    {
        tool.uFlags = TTF_SUBCLASS;
        ::GetClientRect(m_hWnd, &tool.rect);
        ::SendMessageA(m_Tooltip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
    ::SendMessageA(m_Tooltip, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
    ::SendMessageA(m_Tooltip, TTM_ACTIVATE, activate, 0);
}

void CScriptTextCtrl::HideValueTip()
{
    if (m_Tooltip != nullptr && ::IsWindow(m_Tooltip))
        ::DestroyWindow(m_Tooltip);
    m_Tooltip = nullptr;
}

void CScriptTextCtrl::OnMouseHover(POINT point)
{
    if (m_HoverValues <= 0)
        return;
    int32_t online = 0;
    SendToSlot(SLOT_ONLINE, WM_ONLINE_IS_ACTIVE, 0, reinterpret_cast<LPARAM>(&online));
    if (online != 1)
        return;
    long start = 0;
    long end = 0;
    GetSel(start, end);
    if (start != end)
        return;
    ::SendMessageA(m_hWnd, EM_HIDESELECTION, TRUE, 0);
    const CString address = GetAddressAtPoint(point);
    if (address.IsEmpty())
    {
        HideValueTip();
        SetSel(start, end);
    }
    else
    {
        const CString bare = address.Mid(1, address.GetLength() - 2);
        CString value;
        if (::SendMessageA(::GetParent(m_hWnd), WM_SCRIPT_EDITOR_GET_VALUE_TEXT,
                           reinterpret_cast<WPARAM>(static_cast<LPCSTR>(bare)), reinterpret_cast<LPARAM>(&value)) == 1)
            ShowValueTip(value, TRUE);
        if (m_Tooltip != nullptr && ::IsWindow(m_Tooltip))
        {
            ::SendMessageA(m_Tooltip, TTM_UPDATE, 0, 0);
            SetSel(start, end);
        }
    }
    ::SendMessageA(m_hWnd, EM_HIDESELECTION, FALSE, 0);
}

BOOL CScriptTextCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (m_Tooltip != nullptr && ::IsWindow(m_Tooltip))
        ::SendMessageA(m_Tooltip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(pMsg));
    return CWnd::PreTranslateMessage(pMsg);
}

LRESULT CScriptTextCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_GETDLGCODE:
        CWnd::WindowProc(message, wParam, lParam);
        return kDialogCodes;
    case WM_CHAR:
        if (wParam == '\t' && (::GetKeyState(VK_CONTROL) & 0x8000) == 0)
        {
            ReplaceSel("\t", FALSE);
            return 0;
        }
        break;
    case WM_SETTEXT:
    {
        const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
        ColorAll();
        return result;
    }
    case WM_MOUSEMOVE:
    {
        TRACKMOUSEEVENT track = {sizeof track, TME_HOVER | TME_LEAVE, m_hWnd, kHoverMilliseconds};
        ::TrackMouseEvent(&track);
        break;
    }
    case WM_MOUSEHOVER:
        OnMouseHover({static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))});
        return 0;
    case WM_MOUSELEAVE:
        if (m_HoverValues > 0)
            HideValueTip();
        return 0;
    case WM_DESTROY:
        HideValueTip();
        break;
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
