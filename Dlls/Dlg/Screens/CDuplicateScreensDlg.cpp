#include "Screens/CDuplicateScreensDlg.h"

#include <cstdlib>

#include "CFormView.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Screens/ScreenListRows.h"
#include "SlotTable.h"

namespace
{
constexpr LPCSTR kWidthKey = "DUPLICATE_SCREENS";
constexpr DWORD kHelpContext = 0x30000 + IDD_SEVA_DUPLICATE_SCREENS;
constexpr int32_t kPopupScreensCode = 109;
constexpr int kNumberLength = 4;
constexpr int kFirstNumberParam = 0;
constexpr int kCopiesParam = 1;
constexpr int kCurrentScreenParam = 2;
constexpr int kHeadings[3] = {TXT_UI_SCREEN_COLUMN_NUMBER, TXT_UI_SCREEN_COLUMN_NAME, TXT_UI_SCREEN_COLUMN_KIND};

int32_t NumberIn(HWND dialog, int editId)
{
    char text[16] = {};
    ::GetDlgItemTextA(dialog, editId, text, sizeof text);
    return static_cast<int32_t>(std::atol(text));
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CDuplicateScreensDlg, CBaseDlg)
END_MESSAGE_MAP()
// clang-format on

CDuplicateScreensDlg::CDuplicateScreensDlg(ScreenListRecord* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_DUPLICATE_SCREENS, pParentWnd), m_record(record)
{
}

void CDuplicateScreensDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    if (m_hiddenButton.GetSafeHwnd() == nullptr)
        DDX_Control(pDX, IDC_SCREENS_HIDDEN_BUTTON, m_hiddenButton);
    CString first, copies;
    if (!pDX->m_bSaveAndValidate)
    {
        first.Format("%d", m_firstNumber);
        copies.Format("%d", m_copies);
    }
    DDX_Text(pDX, IDC_DUPLICATE_FIRST, first);
    DDX_Text(pDX, IDC_DUPLICATE_COUNT, copies);
    if (pDX->m_bSaveAndValidate)
    {
        m_firstNumber = static_cast<int32_t>(std::atol(first));
        m_copies = static_cast<int32_t>(std::atol(copies));
    }
}

BOOL CDuplicateScreensDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    m_list.SubclassWindow(::GetDlgItem(m_hWnd, IDC_DUPLICATE_LIST));
    m_list.PreSubclassWindow(); // its header, whose clicks sort
    m_list.EnableToolTips();
    m_kinds.SubclassWindow(::GetDlgItem(m_hWnd, IDC_DUPLICATE_KIND));
    ScreenListRows::FillKinds(m_kinds, {});
    m_kinds.SetCurSel(0);
    ScreenListRows::SetUpColumns(m_list, kWidthKey, kHeadings);
    if (m_record != nullptr && m_record->m_TypeCode == kPopupScreensCode)
        m_kinds.SetCurSel(1);
    Refill();
    m_hiddenButton.ShowWindow(SW_HIDE);
    ::SendDlgItemMessageA(m_hWnd, IDC_DUPLICATE_FIRST, EM_LIMITTEXT, kNumberLength, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_DUPLICATE_COUNT, EM_LIMITTEXT, kNumberLength, 0);
    UpdateData(FALSE);
    return TRUE;
}

int32_t CDuplicateScreensDlg::HighestNumber() const
{
    int32_t highest = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, static_cast<WPARAM>(m_kinds.GetCurSel()),
               reinterpret_cast<LPARAM>(&highest));
    return highest;
}

void CDuplicateScreensDlg::Refill()
{
    if (m_record == nullptr)
        return;
    CString kind;
    m_kinds.GetLBText(m_kinds.GetCurSel(), kind);
    ScreenListRows::Fill(m_list, *m_record, kind, ScreenListRows::Offer::ListedOnly);
    ScreenListRows::SelectNumber(m_list, m_record->m_DialogParams[kCurrentScreenParam]);
    const int32_t highest = HighestNumber();
    if (highest > 1)
    {
        ::SendDlgItemMessageA(m_hWnd, IDC_DUPLICATE_FIRST_SPIN, UDM_SETRANGE32, 1, highest);
        ::SendDlgItemMessageA(m_hWnd, IDC_DUPLICATE_COUNT_SPIN, UDM_SETRANGE32, 1, highest - 1);
    }
    EnableOk();
}

void CDuplicateScreensDlg::EnableOk()
{
    ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), ScreenListRows::SelectedCount(m_list) > 0);
}

BOOL CDuplicateScreensDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND && LOWORD(wParam) == IDC_DUPLICATE_KIND && HIWORD(wParam) == CBN_SELCHANGE)
        Refill();
    BOOL handled = CBaseDlg::OnWndMsg(message, wParam, lParam, pResult);
    const auto* notice = message == WM_NOTIFY ? reinterpret_cast<const NMHDR*>(lParam) : nullptr;
    if (notice != nullptr && notice->hwndFrom == m_list.GetSafeHwnd() &&
        (notice->code == NM_CLICK || notice->code == LVN_ITEMCHANGED))
        EnableOk();
    return handled;
}

// The numbers must lie in 1 to H (the count in 1 to H - 1), and so must the last new number; a
// negative number is refused like 0 rather than passed on as a screen number.
int CDuplicateScreensDlg::FirstRefusal(int32_t highest, int& editId, UINT& boxType) const
{
    const int32_t first = NumberIn(m_hWnd, IDC_DUPLICATE_FIRST);
    const int32_t copies = NumberIn(m_hWnd, IDC_DUPLICATE_COUNT);
    const int64_t rows = ScreenListRows::SelectedCount(const_cast<CListGridCtrl&>(m_list));
    const struct
    {
        bool refused;
        int message;
        UINT type;
        int edit;
    } checks[] = {
        {first <= 0, TXT_MSG_DUPLICATE_FIRST_ZERO, MB_ICONEXCLAMATION, IDC_DUPLICATE_FIRST},
        {copies <= 0, TXT_MSG_DUPLICATE_COUNT_ZERO, MB_ICONEXCLAMATION, IDC_DUPLICATE_COUNT},
        {first > highest, TXT_MSG_DUPLICATE_NUMBER_RANGE, 0, IDC_DUPLICATE_FIRST},
        {copies > highest - 1, TXT_MSG_DUPLICATE_NUMBER_RANGE, 0, IDC_DUPLICATE_COUNT},
        {first + static_cast<int64_t>(copies) * rows - 1 > highest, TXT_MSG_DUPLICATE_NUMBER_RANGE, 0,
         IDC_DUPLICATE_FIRST},
    };
    for (const auto& check : checks)
        if (check.refused)
        {
            editId = check.edit;
            boxType = check.type;
            return check.message;
        }
    return 0;
}

void CDuplicateScreensDlg::OnOK()
{
    if (m_record == nullptr || ScreenListRows::SelectedCount(m_list) == 0)
        return;
    int editId = 0;
    UINT boxType = 0;
    if (int message = FirstRefusal(HighestNumber(), editId, boxType))
    {
        AfxShowMessageBox(m_hWnd, MessageText(message), nullptr, MB_OK | boxType, 0);
        HWND edit = ::GetDlgItem(m_hWnd, editId);
        ::SetFocus(edit);
        ::SendMessageA(edit, EM_SETSEL, 0, -1);
        return;
    }
    UpdateData(TRUE);
    m_list.SetFocus();
    for (ScreenViewInfo* entry : ScreenListRows::SelectedEntries(m_list, *m_record, false))
        m_record->m_ChosenScreens.Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(entry)));
    m_record->m_DialogParams[kFirstNumberParam] = m_firstNumber;
    m_record->m_DialogParams[kCopiesParam] = m_copies;
    ScreenListRows::SaveColumnWidths(m_list, kWidthKey);
    EndDialog(IDOK);
}
