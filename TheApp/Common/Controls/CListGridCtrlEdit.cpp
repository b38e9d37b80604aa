// In-place editing of the grid's current cell.
#include "Controls/CListGridCtrl.h"
#include "CStringArray.h"
#include "Contracts/Controls/ControlNotices.h"
#include "Controls/CInPlaceComboBox.h"
#include "Controls/CInPlaceEdit.h"
#include "Controls/CInPlaceSpinBuddy.h"
#include <algorithm>
#include <cstdio>

namespace
{
const UINT kEditId = 1;
const UINT kSpinId = 2;
const UINT kComboId = 4;
const RECT kNoRect = {0, 0, 0, 0};

long long Clamp(long long value, int64_t minimum, int64_t maximum)
{
    return std::max<long long>(minimum, std::min<long long>(value, maximum));
}

long long ReadNumber(const CString& text, const char* format)
{
    long long value = 0;
    if (std::sscanf(text, format, &value) != 1)
        return 0; // a text that holds no number counts as 0
    return value;
}
} // namespace

void CListGridCtrl::SetNumberRange(int64_t minimum, int64_t maximum, int base)
{
    m_minimum = minimum;
    m_maximum = maximum;
    m_numberBase = base;
}

void CListGridCtrl::SetEditTextLimit(int limit)
{
    if (m_pEdit != nullptr)
        m_pEdit->SetLimitText(static_cast<UINT>(limit));
}

void CListGridCtrl::CreateEditors(BOOL listOnly)
{
    if (m_pEdit != nullptr)
        return;
    m_pEdit = new CInPlaceEdit;
    m_pEdit->Create(WS_CHILD | WS_BORDER | 0x4000, kNoRect, this, kEditId);
    LOGFONTA logFont = {};
    if (HFONT hFont = GetFont())
        ::GetObjectA(hFont, sizeof(logFont), &logFont);
    else
        ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof(logFont), &logFont);
    m_editorFont.CreateFontIndirect(&logFont);
    m_pEdit->SetFont(m_editorFont);
    m_pSpin = new CInPlaceSpinBuddy;
    m_pSpin->Create(WS_CHILD | UDS_ARROWKEYS, kNoRect, this, kSpinId);
    m_pComboBox = new CInPlaceComboBox;
    DWORD comboStyle = WS_CHILD | WS_VSCROLL | CBS_HASSTRINGS | CBS_AUTOHSCROLL |
                       (listOnly ? CBS_DROPDOWNLIST : CBS_DROPDOWN);
    m_pComboBox->Create(comboStyle, RECT{0, 0, 100, 100}, this, kComboId);
    m_pComboBox->ShowWindow(SW_HIDE);
}

void CListGridCtrl::BeginEdit(int, int, int kind)
{
    if (m_editing == 1 || m_pEdit == nullptr)
        return;
    if (m_editRow < 0 || m_editRow >= GetItemCount() || m_editColumn < 0 || m_editColumn >= m_header.GetItemCount())
        return;
    m_editedRow = m_editRow;
    m_editedColumn = m_editColumn;
    m_editing = 1;
    m_editorKind = kind;
    CString text = GetItemText(m_editedRow, m_editedColumn);
    CRect rect;
    GetSubItemRect(m_editedRow, m_editedColumn, LVIR_LABEL, rect);
    switch (kind)
    {
    case 0:
    {
        CRect label = rect;
        rect.right = rect.Width() >= 30 ? rect.right - 15 : rect.left + (2 * rect.Width()) / 3;
        BeginNumericEdit(text, rect);
        CRect spin(rect.right, label.top - 2, label.right, label.bottom + 2);
        m_pSpin->Show(spin);
        break;
    }
    case 3:
        BeginNumericEdit(text, rect);
        m_pSpin->Show(CRect(rect.right, rect.top - 2, rect.right, rect.bottom + 2));
        break;
    case 2:
        m_pEdit->ModifyStyle(ES_NUMBER, 0);
        if (m_savedTextLimit != 0)
            m_pEdit->SetLimitText(static_cast<UINT>(m_savedTextLimit));
        m_pEdit->SetWindowText(text);
        m_pEdit->Show(rect);
        m_pEdit->SetFocus();
        break;
    case 1:
        BeginListEdit(text, rect);
        break;
    default:
        m_editing = 0;
        m_editorKind = -1;
        break;
    }
}

void CListGridCtrl::BeginNumericEdit(const CString& text, RECT rect)
{
    m_savedTextLimit = static_cast<int>(m_pEdit->GetLimitText());
    m_pEdit->SetLimitText(10);
    m_pEdit->SetWindowText(text);
    if (m_numberBase == 16)
        m_pEdit->ModifyStyle(ES_NUMBER, 0);
    else
        m_pEdit->ModifyStyle(0, ES_NUMBER);
    m_pEdit->Show(rect);
    m_pEdit->SetFocus();
    m_pSpin->SetBuddy(m_pEdit);
    m_pSpin->SetBase(m_numberBase == 16 ? 16 : 10);
    // The arrows step the text (StepValue); the control's own range only has to keep its direction.
    m_pSpin->SetRange32(0, static_cast<int>(std::min<int64_t>(m_maximum, INT32_MAX)));
    UDACCEL accel = {1, 1};
    m_pSpin->SetAccel(1, &accel);
}

void CListGridCtrl::BeginListEdit(const CString& text, const RECT& rect)
{
    m_pComboBox->ResetContent();
    CStringArray entries;
    GetParent()->SendMessage(WM_LISTGRID_GET_COMBO_ITEMS, reinterpret_cast<WPARAM>(&entries), m_editedColumn);
    for (int i = 0; i < entries.GetSize(); ++i)
        m_pComboBox->SetItemData(m_pComboBox->AddString(entries.GetAt(i)), 0);
    m_pComboBox->SetDisplayText(text);
    int match = m_pComboBox->FindStringExact(-1, text);
    m_pComboBox->SetCurSel(match >= 0 ? match : 0);
    m_pComboBox->MoveWindow(rect.left, rect.top, rect.right - rect.left, 100);
    m_pComboBox->ShowWindow(SW_SHOW);
    m_pComboBox->ShowDropDown(TRUE);
    m_pComboBox->Show(rect);
    m_pComboBox->SetFocus();
    if (match < 0)
        m_pComboBox->SetDisplayText(text);
}

CString CListGridCtrl::EditedText() const
{
    CString text;
    if (m_editorKind == 1)
    {
        int selected = m_pComboBox->GetCurSel();
        if (selected >= 0)
            m_pComboBox->GetLBText(selected, text);
    }
    else
        m_pEdit->GetWindowText(text);
    return text;
}

void CListGridCtrl::ApplyEditedText(const CString& text)
{
    // An empty entry leaves the cell as it is.
    if (text.IsEmpty() || m_editedRow < 0 || m_editedRow >= GetItemCount())
        return;
    if (text.Compare(GetItemText(m_editedRow, m_editedColumn)) != 0)
        SetItemText(m_editedRow, m_editedColumn, text);
}

void CListGridCtrl::HideEditors()
{
    m_pEdit->Hide();
    m_pSpin->Hide();
    m_pComboBox->Hide();
}

void CListGridCtrl::EndEdit()
{
    if (m_pEdit == nullptr)
        return;
    if (m_pSpin->IsWindowVisible() || m_pEdit->IsWindowVisible() || m_pComboBox->IsWindowVisible())
    {
        m_pEdit->Hide();
        CString text = EditedText();
        ApplyEditedText(text);
        if (m_editing == 1)
        {
            m_pSpin->Hide();
            m_pComboBox->Hide();
        }
        GetParent()->SendMessage(WM_LISTGRID_CELL_EDITED, static_cast<WPARAM>(m_editedRow), m_editedColumn);
        m_editing = 0;
        m_editorKind = -1;
        Invalidate();
    }
    CommitEdit();
}

void CListGridCtrl::CommitEdit()
{
    if (m_pEdit == nullptr || m_editing != 1)
        return;
    ApplyEditedText(EditedText());
    GetParent()->SendMessage(WM_LISTGRID_CELL_EDITED, static_cast<WPARAM>(m_editedRow), m_editedColumn);
    m_editing = 0;
    HideEditors();
}

LRESULT CListGridCtrl::OnInPlaceNotice(WPARAM, LPARAM lParam)
{
    const auto* pNotice = reinterpret_cast<const InPlaceNotify*>(lParam);
    if (pNotice == nullptr || pNotice->code != IPN_KEY)
        return 0;
    // Escape ends the edit exactly as Return does: the entered text is kept.
    if (m_pComboBox != nullptr && m_pComboBox->IsWindowVisible())
        EndEdit();
    return 1;
}

LRESULT CListGridCtrl::OnInPlaceControlKey(WPARAM, LPARAM)
{
    return 1;
}

// The numeric editors step their text: kind 0 by its arrows and keys, kind 3, whose up-down control
// has no width and stays hidden, by the Up and Down keys alone.
void CListGridCtrl::StepValue(NMUPDOWN* pUpDown)
{
    const bool numeric = m_editorKind == 0 || m_editorKind == 3;
    if (m_pSpin == nullptr || m_pEdit == nullptr || m_editing != 1 || !numeric || !m_pEdit->IsWindowVisible())
        return;
    CString text;
    m_pEdit->GetWindowText(text);
    int step = pUpDown->iDelta;
    CString shown;
    if (m_numberBase == 10)
    {
        shown.Format("%I64d", Clamp(ReadNumber(text, "%I64d") + step, m_minimum, m_maximum));
    }
    else if (m_pSpin->GetPos32() < 1 && step < 0)
    {
        shown.Format(m_numberBase == 8 ? "%I64o" : "0x%04I64X", m_minimum);
    }
    else if (m_numberBase == 8)
    {
        CString digits = text.IsEmpty() ? CString() : text;
        if (digits.IsEmpty())
            digits.Format("%d", m_pSpin->GetPos32());
        long long octal = 0;
        for (int i = 0; i < digits.GetLength() && digits[i] >= '0' && digits[i] <= '7'; ++i)
            octal = octal * 8 + (digits[i] - '0');
        long long value = Clamp(octal + step, m_minimum, m_maximum);
        shown.Format("%o", static_cast<unsigned int>(value));
        m_pSpin->SetPos32(std::atoi(shown) + (step > 0 ? -1 : 1));
    }
    else
    {
        long long value = Clamp(ReadNumber(text, "%I64X") + step, m_minimum, m_maximum);
        shown.Format("0x%I64X", value);
        m_pSpin->SetPos32(static_cast<int>(value) + (step > 0 ? -1 : 1));
    }
    m_pEdit->SetWindowText(shown);
}
