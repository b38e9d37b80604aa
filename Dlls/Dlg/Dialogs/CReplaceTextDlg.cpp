/*
 * Edits the two texts and two options of a replace request on a working copy. OnInitDialog copies
 * the request into the members and shows them, each edit change reads them back to decide which
 * controls are enabled, and OnOK writes them to the request. Cancelling therefore leaves the
 * request untouched.
 */
#include "Dialogs/CReplaceTextDlg.h"

#include "CDataExchange.h"
#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"

namespace
{
constexpr DWORD kReplaceTextHelp = 204572;

// Moves a check box in the direction the exchange asks for and keeps the value at 0 or 1 when
// reading; on showing, a nonzero value counts as ticked.
void ExchangeCheck(CDataExchange* pDX, HWND dialog, int id, int32_t& value)
{
    if (pDX->m_bSaveAndValidate)
        value = ::IsDlgButtonChecked(dialog, id) == BST_CHECKED ? 1 : 0;
    else
        ::CheckDlgButton(dialog, id, value != 0 ? BST_CHECKED : BST_UNCHECKED);
}
} // namespace

CReplaceTextDlg::CReplaceTextDlg(SearchTextRecord* request, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_REPLACE_TEXT, pParentWnd), m_request(request)
{
}

// Without a request the dialog starts with empty texts and clear options, and OK ends it without
// storing anything.
CReplaceTextDlg::CReplaceTextDlg(CWnd* pParentWnd) : CBaseDlg(IDD_SEVA_REPLACE_TEXT, pParentWnd) {}

void CReplaceTextDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_REPLACE_FIND, m_findText);
    DDX_Text(pDX, IDC_REPLACE_WITH, m_replaceText);
    ExchangeCheck(pDX, m_hWnd, IDC_REPLACE_WHOLE_WORD, m_wholeWord);
    ExchangeCheck(pDX, m_hWnd, IDC_REPLACE_MATCH_CASE, m_matchCase);
}

// OK stays off until an edit changes, even when the request brings both texts.
BOOL CReplaceTextDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kReplaceTextHelp);
    for (int edit : {IDC_REPLACE_FIND, IDC_REPLACE_WITH})
        ::SendDlgItemMessageA(m_hWnd, edit, EM_LIMITTEXT, kTextLength, 0);
    GeneralPageSteps::Enable(*this, {IDOK}, false);
    if (m_request != nullptr)
    {
        m_findText = m_request->m_SearchText;
        m_replaceText = m_request->m_SecondText;
        m_wholeWord = m_request->m_FirstOption;
        m_matchCase = m_request->m_SecondOption;
    }
    // Showing the texts is no change of the user's: the edits' notices wait until all is shown.
    m_showing = true;
    // Without the guard, filling the find edit would raise EN_CHANGE, and the read that follows
    // would replace m_replaceText with the still empty second edit before it was shown.
    UpdateData(FALSE);
    m_showing = false;
    return TRUE;
}

BOOL CReplaceTextDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == EN_CHANGE &&
        (LOWORD(wParam) == IDC_REPLACE_FIND || LOWORD(wParam) == IDC_REPLACE_WITH))
    {
        TextsChanged(LOWORD(wParam) == IDC_REPLACE_FIND);
        return TRUE;
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}

void CReplaceTextDlg::TextsChanged(bool findChanged)
{
    if (m_showing)
        return;
    // The members have to be read back first, since the tests below look at them and not at the
    // edits.
    UpdateData(TRUE);
    if (findChanged)
        GeneralPageSteps::Enable(*this, {IDC_REPLACE_WHOLE_WORD, IDC_REPLACE_MATCH_CASE},
                                 !m_findText.IsEmpty());
    // Both texts are required, so an empty replacement keeps OK off: "abc" with "" cannot be
    // confirmed.
    GeneralPageSteps::Enable(*this, {IDOK}, !m_findText.IsEmpty() && !m_replaceText.IsEmpty());
}

void CReplaceTextDlg::OnOK()
{
    UpdateData(TRUE);
    if (m_request != nullptr)
    {
        m_request->m_SearchText = m_findText;
        m_request->m_SecondText = m_replaceText;
        m_request->m_FirstOption = m_wholeWord;
        m_request->m_SecondOption = m_matchCase;
    }
    EndDialog(IDOK);
}
