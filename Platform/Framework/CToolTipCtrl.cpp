#include "CToolTipCtrl.h"

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

namespace
{
constexpr int kLongestTip = 1024;
} // namespace

TOOLINFOA CToolTipCtrl::ToolOf(const CWnd* pWnd, UINT_PTR id)
{
    TOOLINFOA tool = {};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.hwnd = pWnd != nullptr ? pWnd->m_hWnd : nullptr;
    tool.uId = id;
    return tool;
}

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&classes);
    return CreateEx(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | dwStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr,
                    nullptr);
}

int CToolTipCtrl::GetToolCount() const
{
    return static_cast<int>(::SendMessageA(m_hWnd, TTM_GETTOOLCOUNT, 0, 0));
}

BOOL CToolTipCtrl::GetToolInfo(CWnd* pWnd, UINT_PTR id, RECT& rect, CString& text) const
{
    TOOLINFOA tool = ToolOf(pWnd, id);
    if (!::SendMessageA(m_hWnd, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&tool)))
        return FALSE;
    rect = tool.rect;
    char buffer[kLongestTip] = {};
    tool.lpszText = buffer;
    ::SendMessageA(m_hWnd, TTM_GETTEXTA, kLongestTip, reinterpret_cast<LPARAM>(&tool));
    text = buffer;
    return TRUE;
}

int CToolTipCtrl::SetMaxTipWidth(int width)
{
    return static_cast<int>(::SendMessageA(m_hWnd, TTM_SETMAXTIPWIDTH, 0, width));
}

void CToolTipCtrl::SetDelayTime(DWORD duration, int milliseconds)
{
    ::SendMessageA(m_hWnd, TTM_SETDELAYTIME, duration, MAKELPARAM(milliseconds, 0));
}

void CToolTipCtrl::Activate(BOOL bActivate)
{
    ::SendMessageA(m_hWnd, TTM_ACTIVATE, bActivate, 0);
}

void CToolTipCtrl::RelayEvent(MSG* pMsg)
{
    if (m_hWnd != nullptr && pMsg != nullptr)
        ::SendMessageA(m_hWnd, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(pMsg));
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCSTR text, LPCRECT rect, UINT_PTR id)
{
    TOOLINFOA tool = ToolOf(pWnd, id);
    tool.lpszText = const_cast<LPSTR>(text);
    if (rect != nullptr)
        tool.rect = *rect;
    return static_cast<BOOL>(::SendMessageA(m_hWnd, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool)));
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR id)
{
    TOOLINFOA tool = ToolOf(pWnd, id);
    ::SendMessageA(m_hWnd, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT_PTR id, LPCRECT rect)
{
    TOOLINFOA tool = ToolOf(pWnd, id);
    if (rect != nullptr)
        tool.rect = *rect;
    ::SendMessageA(m_hWnd, TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&tool));
}

void CToolTipCtrl::UpdateTipText(LPCSTR text, CWnd* pWnd, UINT_PTR id)
{
    TOOLINFOA tool = ToolOf(pWnd, id);
    tool.lpszText = const_cast<LPSTR>(text);
    ::SendMessageA(m_hWnd, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
}
