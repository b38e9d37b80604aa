#include "ObjectPages/Alarm/CValueEntryDlg.h"

#include <cstdlib>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "SlotTable.h"

namespace
{
constexpr DWORD kHelpContext = 0x30000 + IDD_SEVA_VALUE_ENTRY;
constexpr int kNumberLength = 4;
constexpr int kTextLength = 40;
constexpr int kAnswerCancel = 2;
} // namespace

CValueEntryDlg::CValueEntryDlg(TextEntryRecord* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_VALUE_ENTRY, pParentWnd), m_record(record)
{
    if (m_record != nullptr)
        m_edited = m_record->m_Value;
}

INT_PTR CValueEntryDlg::RunWithRecordTexts()
{
    if (m_record != nullptr)
    {
        m_title = m_record->m_Title;
        m_label = m_record->m_Label;
    }
    return DoModal();
}

void CValueEntryDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VALUE_ENTRY_VALUE, m_edited);
}

BOOL CValueEntryDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    m_numeric = m_label == UiText(TXT_UI_VALUE_ENTRY_NUMBER_LABEL);
    HWND edit = ::GetDlgItem(m_hWnd, IDC_VALUE_ENTRY_VALUE);
    ::SendMessageA(edit, EM_LIMITTEXT, m_numeric ? kNumberLength : kTextLength, 0);
    LONG style = ::GetWindowLongA(edit, GWL_STYLE);
    ::SetWindowLongA(edit, GWL_STYLE, m_numeric ? (style | ES_NUMBER) : (style & ~ES_NUMBER));
    SetDlgItemText(IDC_VALUE_ENTRY_LABEL, m_label);
    SetWindowText(m_title);
    ::SetFocus(edit);
    return FALSE;
}

int32_t CValueEntryDlg::NumberLimit()
{
    int32_t limit = kDefaultLimit;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, 0, reinterpret_cast<LPARAM>(&limit));
    return limit;
}

// An empty number reads as 0 and is taken as it stands.
void CValueEntryDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_numeric && std::atol(m_edited) > NumberLimit())
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_ENTERED_VALUE_INVALID), nullptr, MB_OK, 0);
        HWND edit = ::GetDlgItem(m_hWnd, IDC_VALUE_ENTRY_VALUE);
        ::SetFocus(edit);
        ::SendMessageA(edit, EM_SETSEL, 0, -1);
        return;
    }
    if (m_record != nullptr)
        m_record->m_Value = m_edited;
    EndDialog(IDOK);
}

void CValueEntryDlg::OnCancel()
{
    EndDialog(kAnswerCancel);
}
