#include "Screens/CLibraryDlg.h"

#include <commctrl.h>

#include "Frame/ColumnWidths.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectManager/LibraryScreenRename.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaFileDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DataExchangeNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "MessageParam.h"
#include "Screens/ScreenListRows.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr DWORD kHelpContext = 0x300E0;
constexpr char kWidthKey[] = "LIBRARY_DIALOG";
constexpr int kLeastStoredWidth = 10;
constexpr int kLibraryKind = 2;
constexpr int kSubModeParam = 3;
constexpr UINT kQuestionBox = 289; // OK and Cancel, a question, Cancel the default
constexpr int kFileButtons[] = {IDC_LIBRARY_DELETE, IDC_LIBRARY_IMPORT, IDC_LIBRARY_EXPORT, IDC_LIBRARY_COPY};
constexpr int kSelectionButtons[] = {IDC_LIBRARY_DELETE, IDC_LIBRARY_EXPORT, IDC_LIBRARY_COPY};

CString WithoutExtension(const CString& fileName)
{
    const int dot = fileName.ReverseFind('.');
    return dot >= 0 ? fileName.Left(dot) : CString();
}

void Show(HWND dialog, int id, bool shown)
{
    HWND control = ::GetDlgItem(dialog, id);
    ::ShowWindow(control, shown ? SW_SHOW : SW_HIDE);
    ::EnableWindow(control, shown ? TRUE : FALSE);
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CLibraryDlg, CBaseDlg)
END_MESSAGE_MAP()
// clang-format on

CLibraryDlg::CLibraryDlg(ScreenFileRequest* request, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_LIBRARY_SCREENS, pParentWnd), m_request(request)
{
}

bool CLibraryDlg::IsListMode() const
{
    return m_request != nullptr && m_request->m_TypeCode == kListMode;
}

bool CLibraryDlg::IsReadOnly() const
{
    return m_request != nullptr && m_request->m_DialogParams[kSubModeParam] == kReadOnly;
}

void CLibraryDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LIBRARY_NAME, m_name);
    DDV_MaxChars(pDX, m_name, kLongestName);
}

BOOL CLibraryDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    m_list.SubclassWindow(::GetDlgItem(m_hWnd, IDC_LIBRARY_LIST));
    m_list.PreSubclassWindow();
    m_renameEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_LIBRARY_RENAME));
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    m_list.InsertColumn(0, UiText(TXT_UI_OBJLIST_NAME), LVCFMT_LEFT,
                        ColumnWidths::Load(kWidthKey, 1, kLeastStoredWidth).front());
    if (IsListMode())
        SetUpListMode();
    else
        SetUpNameMode();
    FillList();
    m_list.SetOptionByte(1);
    const BYTE textColumn = '1';
    m_list.SetColumnTypes(&textColumn, 1);
    SendToProjectManager(WM_PM_OFFER_OPEN_LIBRARY_SCREENS, 0, Ptr(m_reference));
    UpdateData(FALSE);
    if (IsListMode())
        EnableSelectionButtons();
    return FALSE;
}

void CLibraryDlg::SetUpNameMode()
{
    SetWindowText(UiText(TXT_UI_LIBRARY_NEW_TITLE));
    Show(m_hWnd, IDC_LIBRARY_NAME, true);
    Show(m_hWnd, IDC_LIBRARY_LIST, false);
    Show(m_hWnd, IDC_LIBRARY_LIST_LABEL, false);
    Show(m_hWnd, IDC_LIBRARY_NAME_LABEL, true);
    ::SendDlgItemMessageA(m_hWnd, IDC_LIBRARY_NAME, EM_LIMITTEXT, kLongestName, 0);
    ::SetFocus(::GetDlgItem(m_hWnd, IDC_LIBRARY_NAME));
    ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), FALSE);
    for (int id : kFileButtons)
        Show(m_hWnd, id, false);
}

void CLibraryDlg::SetUpListMode()
{
    SetWindowText(UiText(IsReadOnly() ? TXT_UI_LIBRARY_CHOOSE_TITLE : TXT_UI_LIBRARY_LIST_TITLE));
    Show(m_hWnd, IDC_LIBRARY_NAME, false);
    Show(m_hWnd, IDC_LIBRARY_LIST, true);
    Show(m_hWnd, IDC_LIBRARY_LIST_LABEL, true);
    Show(m_hWnd, IDC_LIBRARY_NAME_LABEL, false);
    ::SetFocus(m_list.GetSafeHwnd());
    ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), FALSE);
    for (int id : kFileButtons)
        Show(m_hWnd, id, !IsReadOnly());
}

// The library screens by file name without extension; an entry whose file name has none is not shown.
void CLibraryDlg::FillList()
{
    m_list.DeleteAllItems();
    if (m_request == nullptr)
        return;
    for (int i = 0; i < m_request->Entries().GetSize(); ++i)
    {
        ScreenViewInfo* entry = ScreenListRows::EntryAt(m_request->Entries(), i);
        if (entry == nullptr || entry->m_ScreenKind != kLibraryKind || entry->m_FileName.ReverseFind('.') < 0)
            continue;
        m_list.InsertItem(m_list.GetItemCount(), WithoutExtension(entry->m_FileName));
    }
}

std::vector<int> CLibraryDlg::SelectedRows() const
{
    std::vector<int> rows;
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    return rows;
}

// The first request entry whose name is the text, ignoring case.
ScreenViewInfo* CLibraryDlg::RequestEntryNamed(const CString& name, int* index) const
{
    if (m_request == nullptr)
        return nullptr;
    for (int i = 0; i < m_request->Entries().GetSize(); ++i)
    {
        ScreenViewInfo* entry = ScreenListRows::EntryAt(m_request->Entries(), i);
        if (entry != nullptr && entry->m_Title.CompareNoCase(name) == 0)
        {
            if (index != nullptr)
                *index = i;
            return entry;
        }
    }
    return nullptr;
}

void CLibraryDlg::EnableSelectionButtons()
{
    const BOOL selected = ScreenListRows::SelectedCount(m_list) > 0 ? TRUE : FALSE;
    if (IsReadOnly())
        return;
    for (int id : kSelectionButtons)
        ::EnableWindow(::GetDlgItem(m_hWnd, id), selected);
}

bool CLibraryDlg::NameAccepted(const CString& name, bool renaming)
{
    CString checked = name;
    int32_t valid = 0;
    SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_ALNUM, reinterpret_cast<WPARAM>(&checked), Ptr(valid));
    if (valid == 0)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_LIBRARY_NAME_REFUSED), nullptr, MB_ICONSTOP, 0);
        return false;
    }
    const CString* asked = &checked;
    if (SendToProjectManager(WM_PM_LIBRARY_SCREEN_EXISTS, 0, reinterpret_cast<LPARAM>(&asked)) == 0)
        return true;
    if (renaming)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_LIBRARY_SCREEN_NAME_TAKEN), nullptr, kQuestionBox, 0);
        return false;
    }
    return AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_LIBRARY_SCREEN_EXISTS_OPEN), nullptr, kQuestionBox, 0) == IDOK;
}

void CLibraryDlg::SaveColumnWidth()
{
    ColumnWidths::Save(kWidthKey, {m_list.GetColumnWidth(0)});
}

void CLibraryDlg::OnOK()
{
    if (!IsListMode())
    {
        GetDlgItemText(IDC_LIBRARY_NAME, m_name);
        SaveColumnWidth();
        if (m_request != nullptr)
        {
            m_request->m_Title = m_name;
            m_request->m_FilePath = m_name; // the library file's name, without its extension yet
        }
        if (!NameAccepted(m_name, false))
        {
            HWND edit = ::GetDlgItem(m_hWnd, IDC_LIBRARY_NAME);
            ::SetFocus(edit);
            ::SendMessageA(edit, EM_SETSEL, 0, -1);
            return;
        }
        if (UpdateData(TRUE))
            EndDialog(IDOK);
        return;
    }
    if (RenameOpen() && !CommitRename())
        return;
    UpdateData(TRUE);
    const std::vector<int> rows = SelectedRows();
    if (m_request != nullptr && !rows.empty())
    {
        m_request->Selection().RemoveAll();
        for (int row : rows)
            if (ScreenViewInfo* entry = RequestEntryNamed(m_list.GetItemText(row, 0)))
                m_request->Selection().Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(entry)));
    }
    SaveColumnWidth();
    EndDialog(IDOK);
}

BOOL CLibraryDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == IDC_LIBRARY_NAME && code == EN_CHANGE)
    {
        CString name;
        GetDlgItemText(IDC_LIBRARY_NAME, name);
        ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), name.IsEmpty() ? FALSE : TRUE);
        return TRUE;
    }
    if (code == BN_CLICKED && IsListMode() && !IsReadOnly())
        switch (id)
        {
        case IDC_LIBRARY_DELETE:
            OnDelete();
            return TRUE;
        case IDC_LIBRARY_IMPORT:
            OnImport();
            return TRUE;
        case IDC_LIBRARY_EXPORT:
            CopyScreen(Copy::Export);
            return TRUE;
        case IDC_LIBRARY_COPY:
            CopyScreen(Copy::ToPartFolder);
            return TRUE;
        default:
            break;
        }
    return CBaseDlg::OnCommand(wParam, lParam);
}

BOOL CLibraryDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* notice = reinterpret_cast<NMHDR*>(lParam);
    if (notice->idFrom != IDC_LIBRARY_LIST || !IsListMode())
        return CBaseDlg::OnNotify(wParam, lParam, pResult);
    switch (notice->code)
    {
    case NM_CLICK:
        OnListClick();
        break;
    case NM_DBLCLK:
        if (ScreenListRows::SelectedCount(m_list) > 0)
            OnOK();
        return TRUE;
    case LVN_ITEMCHANGED:
        OnItemChanged(*reinterpret_cast<NMLISTVIEW*>(lParam));
        break;
    default:
        break;
    }
    return CBaseDlg::OnNotify(wParam, lParam, pResult);
}

// A click on the only selected row renames it; otherwise the clicked row becomes the selection.
void CLibraryDlg::OnListClick()
{
    EnableSelectionButtons();
    if (IsReadOnly())
        return;
    const int row = m_list.GetEditRow();
    if (row < 0 || row >= m_list.GetItemCount())
        return;
    const bool onlySelected = ScreenListRows::SelectedCount(m_list) == 1 && (m_list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
    if (!onlySelected)
    {
        m_selecting = true;
        m_list.SetItemState(-1, 0, LVIS_SELECTED);
        m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_selecting = false;
        EnableSelectionButtons();
        return;
    }
    BeginRename(row);
}

void CLibraryDlg::OnItemChanged(const NMLISTVIEW& change)
{
    // The click that follows selects the clicked row again, alone.
    if (!IsReadOnly() && !m_selecting && (change.uNewState & LVIS_FOCUSED) != 0 && (change.uNewState & LVIS_SELECTED) != 0 &&
        ScreenListRows::SelectedCount(m_list) > 1)
    {
        m_selecting = true;
        m_list.SetItemState(change.iItem, 0, LVIS_SELECTED);
        m_selecting = false;
    }
    ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), TRUE);
    EnableSelectionButtons();
}
