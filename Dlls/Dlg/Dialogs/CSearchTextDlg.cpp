/*
 * Edits a search text with two options and hands them back when the search button is pressed. The
 * members are a working copy: OnInitDialog loads them from the record, DoDataExchange moves them
 * to and from the controls, and OnSearch stores them. The caller must pass a record, as it is read
 * without a null test.
 */
#include "Dialogs/CSearchTextDlg.h"

#include "Contracts/ResourceLibrary/SevaUtilityDialogIds.h"

namespace
{
constexpr DWORD kSearchTextHelp = 0x30096;
constexpr int kLongestSearchText = 40;

void ExchangeCheck(CDataExchange* pDX, int id, BOOL& value)
{
    // PrepareCtrl finds the box's window; without one the value stays as it was.
    HWND box = pDX->PrepareCtrl(id);
    if (box == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        value = ::SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
    else
        ::SendMessageA(box, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
}
} // namespace

BEGIN_MESSAGE_MAP(CSearchTextDlg, CBaseDlg)
    ON_COMMAND(IDC_SEARCH_NEXT, OnSearch)
END_MESSAGE_MAP()

CSearchTextDlg::CSearchTextDlg(SearchTextRecord* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_SEARCH_TEXT, pParentWnd), m_record(record)
{
}

void CSearchTextDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SEARCH_TEXT, m_text);
    // EM_LIMITTEXT holds back typing but not a text set by the program, so a longer one from the
    // record is cut here: of 45 characters the first 40 remain.
    if (pDX->m_bSaveAndValidate && m_text.GetLength() > kLongestSearchText)
        m_text = m_text.Left(kLongestSearchText);
    ExchangeCheck(pDX, IDC_SEARCH_OPTION_1, m_firstOption);
    ExchangeCheck(pDX, IDC_SEARCH_OPTION_2, m_secondOption);
}

BOOL CSearchTextDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kSearchTextHelp);
    ::SendDlgItemMessageA(m_hWnd, IDC_SEARCH_TEXT, EM_LIMITTEXT, kLongestSearchText, 0);
    // Just the corner is applied; SWP_NOSIZE makes the call ignore the zero width and height.
    if (m_record->m_KeepPosition != 0)
        ::SetWindowPos(m_hWnd, nullptr, m_record->m_WindowRect.left, m_record->m_WindowRect.top, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_text = m_record->m_SearchText;
    m_firstOption = m_record->m_FirstOption != 0;
    m_secondOption = m_record->m_SecondOption != 0;
    UpdateData(FALSE);
    EnableSearch();
    return TRUE;
}

void CSearchTextDlg::EnableSearch()
{
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_SEARCH_NEXT), !m_text.IsEmpty());
}

BOOL CSearchTextDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_SEARCH_TEXT && HIWORD(wParam) == EN_CHANGE)
    {
        // EnableSearch tests m_text, so the edit must be read before it is called.
        UpdateData(TRUE);
        EnableSearch();
        return TRUE;
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}

void CSearchTextDlg::OnSearch()
{
    UpdateData(TRUE);
    m_record->m_SearchText = m_text;
    m_record->m_FirstOption = m_firstOption;
    m_record->m_SecondOption = m_secondOption;
    // The window's place is taken while it still exists, so that a dialog opened again on this
    // record appears where the user left it.
    if (m_record->m_KeepPosition != 0)
        ::GetWindowRect(m_hWnd, &m_record->m_WindowRect);
    EndDialog(kSearchNextAnswer);
}
