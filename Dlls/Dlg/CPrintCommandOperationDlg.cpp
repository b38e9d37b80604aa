/*
 * Edits one print command through two pairs of radio buttons, a check box and a name. OnInitDialog
 * shows the record and OnControl writes each radio click into it at once, while OnOK adds the name
 * and the option. The kind governs the rest: kind 1 forces mode 0 and locks out mode 2 and the
 * option.
 */
#include "CPrintCommandOperationDlg.h"

#include "Contracts/ResourceLibrary/SevaCommandDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "GeneralPageSteps.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"

namespace
{
constexpr DWORD kHelpContext = 204676;
constexpr int kNameLength = 20;
constexpr uint32_t kSecondKind = 1;
constexpr uint32_t kSecondMode = 2;
} // namespace

// A stored option other than 1 counts as unchecked. A null record is accepted and leaves the
// dialog with its frame only.
CPrintCommandOperationDlg::CPrintCommandOperationDlg(PrintCommandRecord* record, CWnd*)
    : COperationDlg(IDD_SEVA_PRINT_COMMAND_OPERATION, kHelpContext, TXT_UI_PRINT_OPERATION_TITLE,
                    IDC_OPERATION_NOTE),
      m_record(record), m_optionChecked(record != nullptr && record->PrintOption() == 1 ? 1 : 0)
{
}

BOOL CPrintCommandOperationDlg::OnInitDialog()
{
    COperationDlg::OnInitDialog();
    if (m_record == nullptr)
        return TRUE;
    ::SetDlgItemTextA(m_hWnd, IDC_PRINTOP_NAME, m_record->m_KindName);
    ::SendDlgItemMessageA(m_hWnd, IDC_PRINTOP_NAME, EM_LIMITTEXT, kNameLength, 0);
    // Any stored kind other than 1 is shown as kind 0, and any mode other than 2 as mode 0. The
    // record itself keeps the odd value until a button is clicked.
    const bool secondKind = m_record->PrintKind() == kSecondKind;
    GeneralPageSteps::Check(*this, IDC_PRINTOP_KIND_1, secondKind);
    GeneralPageSteps::Check(*this, IDC_PRINTOP_KIND_0, !secondKind);
    GeneralPageSteps::Enable(*this, {IDC_PRINTOP_KIND_0}, true);
    GeneralPageSteps::Enable(*this, {IDC_PRINTOP_OPTION, IDC_PRINTOP_MODE_2}, !secondKind);
    const bool secondMode = m_record->PrintMode() == kSecondMode;
    GeneralPageSteps::Check(*this, IDC_PRINTOP_MODE_2, secondMode);
    GeneralPageSteps::Check(*this, IDC_PRINTOP_MODE_0, !secondMode);
    GeneralPageSteps::Check(*this, IDC_PRINTOP_OPTION, m_optionChecked == 1);
    ShowButtons();
    return TRUE;
}

bool CPrintCommandOperationDlg::OnControl(int id, int code)
{
    if (code != BN_CLICKED || m_record == nullptr)
        return false;
    switch (id)
    {
    case IDC_PRINTOP_KIND_0:
        m_record->PrintKind() = 0;
        // Only the enabling comes back: after mode 2, kind 1 and kind 0 again, the mode stays 0
        // and the option unchecked.
        GeneralPageSteps::Enable(*this, {IDC_PRINTOP_MODE_2, IDC_PRINTOP_OPTION}, true);
        return true;
    case IDC_PRINTOP_KIND_1:
        // the second kind prints in the first mode only, without the option
        m_record->PrintKind() = kSecondKind;
        m_record->PrintMode() = 0;
        GeneralPageSteps::Check(*this, IDC_PRINTOP_MODE_0, true);
        GeneralPageSteps::Check(*this, IDC_PRINTOP_MODE_2, false);
        // The record's option is not touched here; OnOK reads the cleared box and stores 0.
        GeneralPageSteps::Check(*this, IDC_PRINTOP_OPTION, false);
        GeneralPageSteps::Enable(*this, {IDC_PRINTOP_MODE_2, IDC_PRINTOP_OPTION}, false);
        return true;
    case IDC_PRINTOP_MODE_0:
        m_record->PrintMode() = 0;
        return true;
    case IDC_PRINTOP_MODE_2:
        m_record->PrintMode() = kSecondMode;
        return true;
    default:
        return false;
    }
}

void CPrintCommandOperationDlg::OnOK()
{
    if (m_record != nullptr)
    {
        m_record->m_KindName = GeneralPageSteps::TextOf(*this, IDC_PRINTOP_NAME);
        m_optionChecked = GeneralPageSteps::IsChecked(*this, IDC_PRINTOP_OPTION) ? 1 : 0;
        m_record->PrintOption() = static_cast<uint32_t>(m_optionChecked);
    }
    COperationDlg::OnOK();
}
