#include "Commands/CPrintCommandOperationDlg.h"

#include "Contracts/ResourceLibrary/SevaCommandDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"

namespace
{
constexpr DWORD kHelpContext = 204676;
} // namespace

CPrintCommandOperationDlg::CPrintCommandOperationDlg(PrintCommandRecord* record, CWnd*)
    : COperationDlg(IDD_SEVA_PRINT_COMMAND_OPERATION, kHelpContext, TXT_UI_PRINT_OPERATION_TITLE,
                    IDC_OPERATION_NOTE),
      m_steps(record != nullptr ? std::make_unique<PrintCommandSteps>(*this, *record) : nullptr)
{
}

BOOL CPrintCommandOperationDlg::OnInitDialog()
{
    COperationDlg::OnInitDialog();
    if (m_steps == nullptr)
        return TRUE;
    m_steps->Open();
    ShowButtons();
    return TRUE;
}

bool CPrintCommandOperationDlg::OnControl(int id, int code)
{
    return code == BN_CLICKED && m_steps != nullptr && m_steps->OnClick(id);
}

void CPrintCommandOperationDlg::OnOK()
{
    if (m_steps != nullptr)
        m_steps->Commit();
    COperationDlg::OnOK();
}
