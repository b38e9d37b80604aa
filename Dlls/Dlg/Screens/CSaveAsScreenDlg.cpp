/*
 * Asks for a new number and name for a screen and hands them back through the request record.
 * OnInitDialog fills the list from the record, proposes a number and fetches the largest one
 * allowed; a click on a row then copies its number and name into the two edits. The edits are the
 * only source OnOK reads the number and name from, and it writes the record after the range check
 * has passed, so a refused or cancelled dialog leaves the record as it was.
 */
#include "Screens/CSaveAsScreenDlg.h"

#include <cstdlib>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaScreenFileDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Screens/ScreenListRows.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr LPCSTR kWidthKey = "SAVE_AS_SCREEN";
constexpr DWORD kHelpContext = 0x30000 + IDD_SEVA_SAVE_AS_SCREEN;
constexpr int kNumberLength = 4;
constexpr int32_t kPresetLargestNumber = 3000;
constexpr int kHeadings[3] = {TXT_UI_SCREEN_COLUMN_NUMBER, TXT_UI_SCREEN_COLUMN_NAME, TXT_UI_SCREEN_COLUMN_KIND};
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CSaveAsScreenDlg, CBaseDlg)
END_MESSAGE_MAP()
// clang-format on

CSaveAsScreenDlg::CSaveAsScreenDlg(ScreenFileRequest* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_SAVE_AS_SCREEN, pParentWnd), m_record(record)
{
}

// The edit's text limit holds back typing only, not text set by the program, so a long name copied
// from a clicked row is cut here when it is read back.
void CSaveAsScreenDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SAVE_AS_NAME, m_name);
    if (pDX->m_bSaveAndValidate && m_name.GetLength() > kNameLength)
        m_name = m_name.Left(kNameLength);
    DDX_Text(pDX, IDC_SAVE_AS_NUMBER, m_numberText);
}

// The largest number is that of the record's kind: the listed screens may be none at all.
BOOL CSaveAsScreenDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    m_list.SubclassWindow(::GetDlgItem(m_hWnd, IDC_SAVE_AS_LIST));
    m_list.PreSubclassWindow();
    m_list.EnableToolTips();
    const int32_t kind = m_record != nullptr ? m_record->m_ScreenKind : 0;
    if (m_record != nullptr)
        m_name = m_record->m_Title;
    ::SendDlgItemMessageA(m_hWnd, IDC_SAVE_AS_NUMBER, EM_LIMITTEXT, kNumberLength, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_SAVE_AS_NAME, EM_LIMITTEXT, kNameLength, 0);
    // Stays 0 when the project manager proposes nothing; OnOK refuses 0, so the user then has to
    // enter a number.
    int32_t number = 0;
    SendToProjectManager(WM_PM_PROPOSE_SCREEN_NUMBER, static_cast<WPARAM>(kind),
               reinterpret_cast<LPARAM>(&number));
    m_numberText.Format("%d", number);
    ScreenListRows::SetUpColumns(m_list, kWidthKey, kHeadings);
    if (m_record != nullptr)
        ScreenListRows::Fill(m_list, *m_record, CString(), ScreenListRows::Offer::NotProvisional);
    // Preset before the query, so that the spin range and the check in OnOK have a bound even when
    // the database writes no answer.
    m_largestNumber = kPresetLargestNumber;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, static_cast<WPARAM>(kind),
               reinterpret_cast<LPARAM>(&m_largestNumber));
    GeneralPageSteps::SetSpinRange(*this, IDC_SAVE_AS_NUMBER_SPIN, 1, m_largestNumber);
    UpdateData(FALSE);
    return TRUE;
}

// Copies the selected row's first two columns into the edits. Without a selected row the edits
// keep what was typed.
void CSaveAsScreenDlg::TakeClickedRow()
{
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
        return;
    ::SetDlgItemTextA(m_hWnd, IDC_SAVE_AS_NUMBER, m_list.GetItemText(row, 0));
    ::SetDlgItemTextA(m_hWnd, IDC_SAVE_AS_NAME, m_list.GetItemText(row, 1));
}

BOOL CSaveAsScreenDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    BOOL handled = CBaseDlg::OnWndMsg(message, wParam, lParam, pResult);
    const auto* notice = message == WM_NOTIFY ? reinterpret_cast<const NMHDR*>(lParam) : nullptr;
    if (notice != nullptr && notice->hwndFrom == m_list.GetSafeHwnd() && notice->code == NM_CLICK)
        TakeClickedRow();
    return handled;
}

// A number outside 1 to the largest (or no number at all) keeps the dialog open on the number box.
void CSaveAsScreenDlg::OnOK()
{
    if (!UpdateData(TRUE) || m_record == nullptr)
        return;
    // Text that does not start with a number reads as 0 and fails the lower bound. With a largest
    // number of 3000, 3000 is accepted and 3001 refused.
    const int32_t number = static_cast<int32_t>(std::atol(m_numberText));
    if (number < 1 || number > m_largestNumber)
    {
        CString refusal;
        refusal.Format(UiText(TXT_UI_SAVE_AS_NUMBER_RANGE), 1, m_largestNumber);
        AfxShowMessageBox(m_hWnd, refusal, nullptr, MB_OK | MB_ICONSTOP, 0);
        GeneralPageSteps::FocusAndSelect(*this, IDC_SAVE_AS_NUMBER);
        return;
    }
    m_record->m_Title = m_name;
    m_record->m_ScreenNumber = number;
    // The list selection is reported apart from the edits: a row that is still selected is added
    // even when its number was typed over afterwards. The record receives the entry's address, not
    // a copy.
    const std::vector<ScreenViewInfo*> chosen = ScreenListRows::SelectedEntries(m_list, *m_record, false);
    if (!chosen.empty())
        m_record->m_ChosenScreens.Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(chosen.front())));
    ScreenListRows::SaveColumnWidths(m_list, kWidthKey);
    EndDialog(IDOK);
}
