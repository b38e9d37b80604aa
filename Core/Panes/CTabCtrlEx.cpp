/*
 * Keeps a list of heap-allocated tab records beside a native tab control and reports selection
 * changes to the parent window. Records can be added before the window exists, because a refresh
 * does nothing until then. SelectTab sends one notice before and one after the index changes, with
 * the OnActivateTab hook in between.
 */
#include "Panes/CTabCtrlEx.h"

#include <commctrl.h>

CTabCtrlEx::~CTabCtrlEx()
{
    // Removing index 0 shifts the rest down, so the loop ends when the last record is deleted.
    while (GetTabCount() > 0)
        RemoveTab(0);
}

BOOL CTabCtrlEx::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    return CWnd::Create(WC_TABCONTROLA, "", style, rect, parent, id);
}

CTabItem* CTabCtrlEx::GetTabItem(int index) const
{
    return IsTabIndex(index) ? static_cast<CTabItem*>(m_Tabs.GetAt(index)) : nullptr;
}

int CTabCtrlEx::AddTab(LPCSTR text, uint32_t value, HICON icon)
{
    auto* item = new CTabItem;
    item->m_Text = text != nullptr ? text : "";
    item->m_hIcon = icon;
    item->m_Value = value;
    int index = static_cast<int>(m_Tabs.Add(item));
    RefreshLayout();
    return index;
}

void CTabCtrlEx::SelectTab(int index)
{
    if (IsTabIndex(index) && index != m_CurTab)
    {
        NotifyParent(TCN_SELCHANGING); // the answer is not consulted
        OnActivateTab(m_CurTab, index);
        m_CurTab = index;
        Invalidate();
        NotifyParent(TCN_SELCHANGE);
    }
    SetFocus();
}

BOOL CTabCtrlEx::RemoveTab(int index)
{
    if (!IsTabIndex(index))
        return FALSE;
    delete static_cast<CTabItem*>(m_Tabs.GetAt(index));
    m_Tabs.RemoveAt(index);
    // AddTab adds no page entry, so this list can be shorter than the tab list; removing at the
    // same index keeps later pairs aligned.
    if (index < m_Pages.GetSize())
        m_Pages.RemoveAt(index);
    RefreshLayout();
    return TRUE;
}

void CTabCtrlEx::OnActivateTab(int, int) {}

void CTabCtrlEx::NotifyParent(UINT code)
{
    HWND parent = ::GetParent(m_hWnd);
    if (!::IsWindow(parent))
        return;
    UINT id = static_cast<UINT>(::GetDlgCtrlID(m_hWnd));
    NMHDR header = {m_hWnd, id, code};
    ::SendMessageA(parent, WM_NOTIFY, id & 0xFFFF, reinterpret_cast<LPARAM>(&header));
}

void CTabCtrlEx::RefreshLayout()
{
    if (IsWindow())
        Invalidate();
}
