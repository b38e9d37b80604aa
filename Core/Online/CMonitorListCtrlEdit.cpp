// The in-place editing of the monitor list: the editors, the number formats and their character
// filter, stepping, and the ends of an edit.
#include "CMonitorListCtrl.h"

#include "Controls/CInPlaceButton.h"
#include "Controls/CInPlaceComboBox.h"
#include "Controls/CInPlaceEdit.h"
#include "Controls/CInPlaceSpinBuddy.h"
#include "Contracts/Controls/ControlNotices.h"
#include "MessageParam.h"
#include "MonitorDataTypes.h"
#include "MonitorValueFormat.h"
#include "UiText.h"

namespace
{
constexpr UINT kEditId = 1;
constexpr UINT kSpinId = 2;
constexpr UINT kButtonId = 3;
constexpr UINT kComboId = 4;
// Typed letters arrive in capitals (ES_UPPERCASE); 0x4000 is the style bit the grids add as well.
constexpr DWORD kEditStyles = WS_CHILD | WS_BORDER | ES_UPPERCASE | 0x4000;
LPCSTR const kTextCharacters = "-0123456789ABCDEFGHIJKLMNOPQURSTVWXYZabcdefghijklmnopqurstvwxyz ";

CString WindowText(const CWnd& window)
{
    CString text;
    window.GetWindowText(text);
    return text;
}
} // namespace

void CMonitorListCtrl::CreateEditors()
{
    if (m_buttonCreated != 0)
        return;
    const CRect none(0, 0, 0, 0);
    m_edit = new CInPlaceEdit;
    m_edit->Create(kEditStyles, none, this, kEditId);
    m_button = new CInPlaceButton;
    m_button->Create("...", WS_CHILD, none, this, kButtonId);
    m_spin = new CInPlaceSpinBuddy;
    m_spin->Create(UDS_ARROWKEYS, none, this, kSpinId);
    m_combo = new CInPlaceComboBox;
    m_combo->Create(WS_VSCROLL | CBS_HASSTRINGS | CBS_AUTOHSCROLL | CBS_DROPDOWNLIST, CRect(0, 0, 100, 100), this,
                    kComboId);
    CRect comboRect;
    m_combo->GetWindowRect(&comboRect);
    m_rowHeight = comboRect.Height();
    m_buttonCreated = 1;
    FillTypeList();
}

void CMonitorListCtrl::FillTypeList()
{
    m_combo->ResetContent();
    for (int type = 0; type < kMonitorDataTypeCount; ++type)
    {
        CString name;
        FetchUiText(MonitorDataType(type).m_NameText, name);
        const int index = m_combo->AddString(name);
        m_combo->SetItemData(index, static_cast<DWORD_PTR>(type));
    }
    m_combo->SetCurSel(0);
}

void CMonitorListCtrl::SetAllowedCharacters(LPCSTR characters)
{
    for (bool& allowed : m_allowed)
        allowed = false;
    for (const char* ch = characters; ch != nullptr && *ch != '\0'; ++ch)
        m_allowed[static_cast<unsigned char>(*ch)] = true;
}

void CMonitorListCtrl::SetNumberFormat(const double* minimum, const double* maximum, int dataType, int displayMode)
{
    if (minimum != nullptr)
        m_minimum = *minimum;
    if (maximum != nullptr)
        m_maximum = *maximum;
    m_dataType = dataType;
    m_displayMode = displayMode;
    SetAllowedCharacters(MonitorEditCharacters(dataType, displayMode));
}

void CMonitorListCtrl::SetTextCharacters()
{
    SetAllowedCharacters(kTextCharacters);
}

void CMonitorListCtrl::BeginEdit(int, int, int kind)
{
    m_editedRow = m_currentRow;
    m_editedColumn = m_currentColumn;
    if (m_editingAllowed == 0 || m_buttonCreated == 0 || m_editedRow < 0 || m_editedColumn < 0)
        return;
    const CString text = GetItemText(m_editedRow, m_editedColumn);
    CRect label;
    if (!GetSubItemRect(m_editedRow, m_editedColumn, LVIR_LABEL, label))
        return;
    m_editorRect = label;
    if (kind == MONLIST_EDIT_STEPPED || kind == MONLIST_EDIT_BUTTON)
        m_editorRect.right -= 20;
    m_editorKind = kind;
    m_sideRect = CRect(m_editorRect.right, label.top - 2, label.right, label.bottom + 2);
    switch (kind)
    {
    case MONLIST_EDIT_STEPPED:
    {
        m_edit->SetWindowText(text);
        m_edit->Show(m_editorRect);
        m_spin->SetBuddy(m_edit);
        m_spin->SetRange32(0, 100);
        UDACCEL step = {1, 1};
        m_spin->SetAccel(1, &step);
        m_spin->Show(m_sideRect);
        break;
    }
    case MONLIST_EDIT_BUTTON:
        m_edit->SetWindowText(text);
        m_edit->Show(m_editorRect);
        m_button->Show(m_sideRect);
        break;
    case MONLIST_EDIT_TYPES:
    {
        m_combo->SetWindowText(text);
        const int match = m_combo->FindStringExact(-1, text);
        m_combo->SetCurSel(match >= 0 ? match : 0);
        m_combo->SetWindowPos(nullptr, m_editorRect.left, m_editorRect.top, m_editorRect.Width(),
                              m_editorRect.Height(), SWP_NOZORDER);
        m_combo->ShowWindow(SW_SHOW);
        m_combo->ShowDropDown(TRUE);
        break;
    }
    case MONLIST_EDIT_PLAIN:
        m_edit->SetWindowText(text);
        m_edit->Show(m_editorRect);
        break;
    default:
        m_editorKind = -1;
        break;
    }
}

void CMonitorListCtrl::HideSideEditors()
{
    if (m_buttonCreated == 0)
        return;
    m_spin->ShowWindow(SW_HIDE);
    m_button->ShowWindow(SW_HIDE);
    m_combo->ShowWindow(SW_HIDE);
}

void CMonitorListCtrl::EndEdit(BOOL cancel)
{
    if (m_edit == nullptr || m_editorKind == -1)
        return;
    m_edit->Hide();
    CString newText;
    if (m_editorKind == MONLIST_EDIT_TYPES)
    {
        const int selected = m_combo->GetCurSel();
        if (selected >= 0)
            m_combo->GetLBText(selected, newText);
    }
    else
        newText = WindowText(*m_edit);
    const bool cellExists = m_editedRow >= 0 && m_editedRow < GetItemCount() && m_editedColumn >= 0;
    CString oldText = cellExists ? GetItemText(m_editedRow, m_editedColumn) : CString();
    if (cellExists && cancel && newText.IsEmpty())
        SetItemText(m_editedRow, m_editedColumn, oldText);
    else if (cellExists && !cancel && !newText.IsEmpty() && newText != oldText)
    {
        CWnd* parent = GetParent();
        if (m_editorKind == MONLIST_EDIT_BUTTON)
        {
            const LRESULT keep = parent == nullptr ? 0
                                                   : parent->SendMessage(WM_MONLIST_CELL_CHANGED, Ptr(oldText),
                                                                         Ptr(newText));
            SetItemText(m_editedRow, m_editedColumn, keep == 1 ? newText : oldText);
        }
        else
        {
            SetItemText(m_editedRow, m_editedColumn, newText);
            if (parent != nullptr)
                parent->SendMessage(WM_MONLIST_CELL_CHANGED, Ptr(oldText), Ptr(newText));
        }
    }
    HideSideEditors();
    m_editorKind = -1;
    Invalidate();
}

void CMonitorListCtrl::StepEditText(int step)
{
    if (m_edit == nullptr)
        return;
    const CString text = WindowText(*m_edit);
    m_edit->SetWindowText(MonitorValueFormat::StepValueText(text, m_displayMode, step, m_minimum, m_maximum));
}

void CMonitorListCtrl::OnEditButton(int)
{
    if (m_edit == nullptr)
        return;
    CString text = m_editedRow >= 0 && m_editedColumn >= 0 ? GetItemText(m_editedRow, m_editedColumn) : CString();
    CWnd* parent = GetParent();
    const LRESULT answer = parent == nullptr ? 0 : parent->SendMessage(WM_MONLIST_EDIT_BUTTON, 0, Ptr(text));
    const bool visible = m_edit->IsWindowVisible() != FALSE;
    if (answer == 1 && visible)
        m_edit->SetWindowText(text);
    if (visible)
    {
        m_edit->SetSel(0, -1);
        m_edit->SetFocus();
    }
    EndEdit(!AcceptEdit(-1, FALSE));
}

LRESULT CMonitorListCtrl::OnEditorNotice(WPARAM, LPARAM lParam)
{
    const auto* notice = ParamAs<InPlaceNotify>(lParam);
    if (notice == nullptr)
        return 1;
    switch (notice->code)
    {
    case IPN_KEY:
        if (notice->value == VK_ESCAPE)
        {
            AcceptEdit(-1, TRUE);
            EndEdit(TRUE);
        }
        else
            EndEdit(!AcceptEdit(-1, FALSE));
        return 1;
    case IPN_BUTTON_CLICKED:
        OnEditButton(-1);
        return 0;
    case IPN_FOCUS_LOST:
    {
        const auto receiver = reinterpret_cast<HWND>(static_cast<LONG_PTR>(notice->value));
        if (receiver == m_edit->m_hWnd || (m_buttonCreated != 0 && receiver == m_button->m_hWnd))
            return 0;
        EndEdit(!AcceptEdit(-1, FALSE));
        return 1;
    }
    default:
        return 1;
    }
}

BOOL CMonitorListCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_CHAR && ::GetDlgCtrlID(pMsg->hwnd) == static_cast<int>(kEditId) &&
        m_displayMode >= MONITOR_MODE_DECIMAL && m_displayMode <= MONITOR_MODE_BINARY && pMsg->wParam >= 32 &&
        pMsg->wParam <= 255)
    {
        if (m_allowed[pMsg->wParam])
            return FALSE;
        ::MessageBeep(MB_OK);
        return TRUE;
    }
    return CListCtrl::PreTranslateMessage(pMsg);
}
