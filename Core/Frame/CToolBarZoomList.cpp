/*
 * Offers fixed zoom factors in a combo box and accepts a typed percentage. Typed text takes effect
 * only through Enter, which EditProc catches in the edit field and passes to OnEditEnter; a listed
 * entry is taken when the list closes or the focus leaves. Both paths store the factor in m_zoom
 * and send it on with SendZoom. WindowProc refreshes the enabled state before each message.
 */
#include "Frame/CToolBarZoomList.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "MessageMap.h"
#include "SlotTable.h"
#include "UiText.h"

// clang-format off
BEGIN_MESSAGE_MAP(CToolBarZoomList, CComboBox)
    ON_CONTROL_REFLECT_EX(CBN_KILLFOCUS, OnEditKillFocus)
    ON_CONTROL_REFLECT_EX(CBN_CLOSEUP, OnCloseUp)
END_MESSAGE_MAP()
// clang-format on

namespace
{
const char kListProperty[] = "ToolBarZoomList";

// Enter in the combo box's edit field goes to the list; every other key as the edit takes it.
LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* list = reinterpret_cast<CToolBarZoomList*>(::GetPropA(edit, kListProperty));
    auto previous = reinterpret_cast<WNDPROC>(::GetPropA(edit, "ToolBarZoomListProc"));
    // Bit 30 of lParam is set when the key was already down, so holding Enter acts only once.
    if (list != nullptr && message == WM_KEYDOWN && wParam == VK_RETURN && (lParam & 0x40000000) == 0)
    {
        list->OnEditEnter();
        return 0;
    }
    // The previous procedure was read above, before its property is removed, so this last message
    // can still be passed to it.
    if (message == WM_NCDESTROY)
    {
        ::RemovePropA(edit, kListProperty);
        ::RemovePropA(edit, "ToolBarZoomListProc");
        ::SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    }
    return previous != nullptr ? ::CallWindowProcA(previous, edit, message, wParam, lParam)
                               : ::DefWindowProcA(edit, message, wParam, lParam);
}
} // namespace

BOOL CToolBarZoomList::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CComboBox::Create(style | CBS_DROPDOWN, rect, parent, id))
        return FALSE;
    if (parent != nullptr)
        SetFont(parent->GetFont(), FALSE);
    for (UINT text = 0; text < 6; ++text)
    {
        CString entry;
        FetchUiText(kFirstText + text, entry);
        AddString(entry);
    }
    // The edit field is the combo box's child window. Both properties are set before the procedure
    // is swapped, because EditProc looks them up for every message.
    if (HWND edit = ::GetWindow(m_hWnd, GW_CHILD))
    {
        ::SetPropA(edit, kListProperty, reinterpret_cast<HANDLE>(this));
        ::SetPropA(edit, "ToolBarZoomListProc",
                   reinterpret_cast<HANDLE>(::GetWindowLongPtrA(edit, GWLP_WNDPROC)));
        ::SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EditProc));
    }
    EnableWindow(FALSE);
    return TRUE;
}

void CToolBarZoomList::UpdateEnabled()
{
    int32_t screens = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_COUNT, PM_COUNT_OPEN_SCREENS,
               reinterpret_cast<LPARAM>(&screens));
    const BOOL enable = screens > 0;
    if ((::IsWindowEnabled(m_hWnd) != FALSE) != (enable != FALSE))
        EnableWindow(enable);
}

LRESULT CToolBarZoomList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Stops the messages that EnableWindow causes from starting another update.
    if (!m_bUpdating && m_hWnd != nullptr)
    {
        m_bUpdating = TRUE;
        UpdateEnabled();
        m_bUpdating = FALSE;
    }
    return CComboBox::WindowProc(message, wParam, lParam);
}

void CToolBarZoomList::SendZoom() const
{
    float factor = m_zoom;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SET_ZOOM_FACTOR, 0, reinterpret_cast<LPARAM>(&factor));
}

void CToolBarZoomList::OnEditEnter()
{
    CString text;
    GetWindowText(text);
    // atoi stops at the first character that is no digit: "150%" gives 150, and text without a
    // leading number gives 0, which the range check refuses.
    const int percent = std::atoi(text);
    if (percent < 50 || percent > 400)
    {
        CString message;
        FetchMessageText(kRangeMessage, message);
        MessageBox(message, nullptr, MB_OK);
        SetFocus();
        return;
    }
    m_zoom = static_cast<float>(percent) / 100.0f;
    SendZoom();
    if (text.IsEmpty() || text[text.GetLength() - 1] != '%')
        SetWindowText(text + "%");
}

void CToolBarZoomList::TakeSelectedFactor()
{
    const int selected = GetCurSel();
    if (selected < 0 || selected >= 6)
        return;
    // A selection the typed text has replaced is no choice.
    CString entry;
    GetLBText(selected, entry);
    CString shown;
    GetWindowText(shown);
    if (entry != shown)
        return;
    const float factor = kFactors[selected];
    if (factor == m_zoom)
        return;
    m_zoom = factor;
    SendZoom();
}

BOOL CToolBarZoomList::OnEditKillFocus()
{
    TakeSelectedFactor();
    // Text typed but not confirmed with Enter is replaced by the factor in force.
    ShowZoom(m_zoom);
    return FALSE;
}

BOOL CToolBarZoomList::OnCloseUp()
{
    TakeSelectedFactor();
    if (CWnd* parent = GetParent())
        parent->SetFocus();
    return FALSE;
}

void CToolBarZoomList::ShowZoom(float factor)
{
    EnableWindow(TRUE);
    m_zoom = factor;
    // The exact comparison also finds typed values: 150 gives 1.5 and selects its entry, while 125
    // gives 1.25, matches none and is shown as "125%".
    for (int entry = 0; entry < 6; ++entry)
        if (kFactors[entry] == factor)
        {
            SetCurSel(entry);
            return;
        }
    // Taking the selection away also clears the edit field, so the text is set afterwards.
    SetCurSel(-1);
    char text[32];
    std::snprintf(text, sizeof text, "%0.0f%%", static_cast<double>(factor) * 100.0);
    SetWindowText(text);
}
