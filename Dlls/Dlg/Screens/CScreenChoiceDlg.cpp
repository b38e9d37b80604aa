/*
 * Shows the offered screens in a list that can be narrowed by kind, and appends the selected
 * entries to the record on OK. The template, control ids and column width key come from the
 * Layout, so derived dialogs share this code and add their own preselection after OnInitDialog.
 * Refill rebuilds the rows from the record and the kind box, and EnableOk follows each change of
 * rows or selection.
 */
#include "Screens/CScreenChoiceDlg.h"

#include "CFormView.h"
#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "Screens/ScreenListRows.h"

namespace
{
constexpr int32_t kBaseScreensCode = 108;
constexpr int32_t kPopupScreensCode = 109;
constexpr int kAllKindsItem = 0;
constexpr int kHeadings[3] = {TXT_UI_SCREEN_COLUMN_NUMBER, TXT_UI_SCREEN_COLUMN_NAME, TXT_UI_SCREEN_COLUMN_KIND};
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CScreenChoiceDlg, CBaseDlg)
END_MESSAGE_MAP()
// clang-format on

CScreenChoiceDlg::CScreenChoiceDlg(const Layout& layout, ScreenListRecord* record, CWnd* pParentWnd)
    : CBaseDlg(layout.templateId, pParentWnd), m_layout(layout), m_record(record)
{
}

// UpdateData runs this again and again, but the hidden button may be attached only once, hence the
// test for its handle.
void CScreenChoiceDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    if (m_hiddenButton.GetSafeHwnd() == nullptr)
        DDX_Control(pDX, IDC_SCREENS_HIDDEN_BUTTON, m_hiddenButton);
}

BOOL CScreenChoiceDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, 0x30000 + m_layout.templateId);
    m_list.SubclassWindow(::GetDlgItem(m_hWnd, m_layout.listId));
    m_list.PreSubclassWindow(); // its header, whose clicks sort
    m_list.EnableToolTips();
    ScreenListRows::SetUpColumns(m_list, m_layout.widthKey, kHeadings);
    m_kinds.SubclassWindow(::GetDlgItem(m_hWnd, m_layout.kindId));
    ScreenListRows::FillKinds(m_kinds, {UiText(TXT_UI_SCREEN_KIND_ALL)});
    m_kinds.SetCurSel(kAllKindsItem);
    UpdateData(FALSE);
    // Item 0 stands for all kinds, 1 for base and 2 for popup screens. SetCurSel sends no
    // CBN_SELCHANGE, so the list has to be filled by hand afterwards.
    const int32_t code = m_record != nullptr ? m_record->m_TypeCode : 0;
    if (code == kBaseScreensCode)
        m_kinds.SetCurSel(1);
    else if (code == kPopupScreensCode)
        m_kinds.SetCurSel(2);
    Refill();
    ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), FALSE);
    m_hiddenButton.ShowWindow(SW_HIDE);
    return TRUE;
}

// Item 0, or no item at all (-1), leaves the filter empty, which lists both kinds.
void CScreenChoiceDlg::Refill()
{
    if (m_record == nullptr)
        return;
    CString filter;
    const int item = m_kinds.GetCurSel();
    if (item > kAllKindsItem)
        m_kinds.GetLBText(item, filter);
    ScreenListRows::Fill(m_list, *m_record, filter, ScreenListRows::Offer::NotProvisional);
    EnableOk();
}

void CScreenChoiceDlg::EnableOk()
{
    ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), ScreenListRows::SelectedCount(m_list) > 0);
}

// The state mask names the drop highlight alone, so the selection of the rows is untouched.
void CScreenChoiceDlg::ClearDropHighlight()
{
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        m_list.SetItemState(row, 0, LVIS_DROPHILITED);
}

// The list's own notices reach the list first (item changes are reflected to it), so the dialog
// looks at them before the framework hands them on.
BOOL CScreenChoiceDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // A layout without a select all button carries -1 as its id. LOWORD yields 0 to 65535, so that
    // branch then never matches.
    if (message == WM_COMMAND && LOWORD(wParam) == m_layout.kindId && HIWORD(wParam) == CBN_SELCHANGE)
        Refill();
    else if (message == WM_COMMAND && LOWORD(wParam) == m_layout.selectAllId && HIWORD(wParam) == BN_CLICKED)
        OnSelectAll();
    BOOL handled = CBaseDlg::OnWndMsg(message, wParam, lParam, pResult);
    const auto* notice = message == WM_NOTIFY ? reinterpret_cast<const NMHDR*>(lParam) : nullptr;
    if (notice != nullptr && notice->hwndFrom == m_list.GetSafeHwnd())
    {
        if (notice->code == NM_CLICK)
        {
            ClearDropHighlight();
            UpdateData(FALSE);
            EnableOk();
        }
        else if (notice->code == LVN_ITEMCHANGED)
            EnableOk();
    }
    return handled;
}

// Only one row can hold the focus, so it ends on the last one while all stay selected. The closing
// EnableOk also covers an empty list, where the loop does nothing.
void CScreenChoiceDlg::OnSelectAll()
{
    m_list.SetFocus();
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EnableOk();
}

void CScreenChoiceDlg::OnOK()
{
    if (!UpdateData(TRUE) || m_record == nullptr)
        return;
    m_list.SetFocus();
    // Entries are added behind those already in the record, as addresses, so they have to outlive
    // whoever reads the chosen screens.
    for (ScreenViewInfo* entry : ScreenListRows::SelectedEntries(m_list, *m_record, true))
        m_record->m_ChosenScreens.Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(entry)));
    ScreenListRows::SaveColumnWidths(m_list, m_layout.widthKey);
    EndDialog(IDOK);
}
