#include "CToolTipCtrl.h"

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    HWND hWndParent = pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr;
    return CreateEx(WS_EX_TOOLWINDOW, TOOLTIPS_CLASSA, nullptr, WS_POPUP | dwStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, hWndParent, nullptr);
}

void CToolTipCtrl::FillToolInfo(TOOLINFOA& info, CWnd* pWnd, UINT_PTR nIDTool)
{
    info = {};
    // The first size of the record, which every version of the control accepts.
    info.cbSize = TTTOOLINFOA_V1_SIZE;
    info.hwnd = pWnd->m_hWnd;
    info.uId = nIDTool != 0 ? nIDTool : reinterpret_cast<UINT_PTR>(pWnd->m_hWnd);
    info.uFlags = nIDTool != 0 ? 0 : TTF_IDISHWND;
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    if (pWnd == nullptr)
        return FALSE;
    TOOLINFOA info;
    FillToolInfo(info, pWnd, nIDTool);
    info.uFlags |= TTF_SUBCLASS;
    info.lpszText = const_cast<LPSTR>(lpszText);
    if (lpRectTool != nullptr)
        info.rect = *lpRectTool;
    else
        ::GetClientRect(pWnd->m_hWnd, &info.rect);
    return static_cast<BOOL>(::SendMessageA(m_hWnd, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)));
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool)
{
    TOOLINFOA info;
    FillToolInfo(info, pWnd, nIDTool);
    ::SendMessageA(m_hWnd, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::UpdateTipText(LPCSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool)
{
    TOOLINFOA info;
    FillToolInfo(info, pWnd, nIDTool);
    info.lpszText = const_cast<LPSTR>(lpszText);
    ::SendMessageA(m_hWnd, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&info));
}
