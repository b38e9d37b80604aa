/*
 * Lists the security groups in a drop-down combo box whose entries and enabled state come from
 * other modules through SendToSlot. Create leaves it disabled; from then on each message that
 * reaches WindowProc first brings the enabled state up to date. Fill rebuilds the entries.
 */
#include "Frame/CToolBarGroupList.h"

#include "CStringArray.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "MessageMap.h"
#include "SlotTable.h"
#include "UiText.h"

// clang-format off
BEGIN_MESSAGE_MAP(CToolBarGroupList, CComboBox)
    ON_CONTROL_REFLECT_EX(CBN_KILLFOCUS, OnKillFocusReflect)
    ON_CONTROL_REFLECT_EX(CBN_CLOSEUP, OnCloseUp)
END_MESSAGE_MAP()
// clang-format on

BOOL CToolBarGroupList::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CComboBox::Create(style | CBS_DROPDOWNLIST | CBS_HASSTRINGS, rect, parent, id))
        return FALSE;
    if (parent != nullptr)
        SetFont(parent->GetFont(), FALSE);
    EnableWindow(FALSE);
    return TRUE;
}

void CToolBarGroupList::UpdateEnabled()
{
    int32_t screens = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_COUNT, PM_COUNT_OPEN_SCREENS,
               reinterpret_cast<LPARAM>(&screens));
    int32_t groups = 0;
    // The user manager is asked only when a screen is open; otherwise groups stays 0 and the list
    // is disabled.
    if (screens > 0)
        SendToSlot(SLOT_USER_MANAGER, WM_SEC_IS_ACTIVE, 0, reinterpret_cast<LPARAM>(&groups));
    const BOOL enable = screens > 0 && groups != 0;
    if ((::IsWindowEnabled(m_hWnd) != FALSE) != (enable != FALSE))
        EnableWindow(enable);
}

LRESULT CToolBarGroupList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // EnableWindow sends messages to this same window, so without the flag the update would start
    // itself again from inside.
    if (!m_bUpdating && m_hWnd != nullptr)
    {
        m_bUpdating = TRUE;
        UpdateEnabled();
        m_bUpdating = FALSE;
    }
    return CComboBox::WindowProc(message, wParam, lParam);
}

void CToolBarGroupList::Fill(int* selection)
{
    ResetContent();
    CString first;
    FetchUiText(kFirstEntryText, first);
    AddString(first);
    CStringArray names;
    SendToSlot(SLOT_USER_MANAGER, WM_SEC_GET_GROUP_NAMES, 0, reinterpret_cast<LPARAM>(&names));
    for (int index = 0; index < names.GetSize(); ++index)
        AddString(names[index]);
    int chosen = selection != nullptr ? *selection : 0;
    // The fixed first entry counts too: with three groups there are four entries, so 3 is the last
    // valid selection and 4 becomes 0.
    if (chosen < 0 || chosen >= GetCount())
        chosen = 0;
    SetCurSel(chosen);
    Invalidate();
}

BOOL CToolBarGroupList::OnKillFocusReflect()
{
    SendToSlot(SLOT_CORE, WM_CORE_NOP_6116, static_cast<WPARAM>(GetCurSel()), 0);
    // FALSE lets the parent receive the reflected notice as well.
    return FALSE;
}

BOOL CToolBarGroupList::OnCloseUp()
{
    if (CWnd* parent = GetParent())
        parent->SetFocus();
    return FALSE;
}
