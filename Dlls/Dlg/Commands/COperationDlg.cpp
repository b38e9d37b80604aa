#include "Commands/COperationDlg.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "Frame/HelpRequest.h"
#include "Commands/OperationAddress.h"
#include "Frame/SheetButtonRow.h"

IMPLEMENT_DYNAMIC(COperationDlg, CBaseDlg)

COperationDlg::COperationDlg(UINT templateId, DWORD helpContext, int titleText, int noteId)
    : CBaseDlg(templateId), m_helpContext(helpContext), m_titleText(titleText), m_noteId(noteId)
{
}

BOOL COperationDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, m_helpContext);
    SetWindowText(UiText(m_titleText));
    ::SetDlgItemTextA(m_hWnd, m_noteId, UiText(TXT_UI_OPERATION_NOTE));
    GeneralPageSteps::Show(*this, {m_noteId}, true);
    return TRUE;
}

void COperationDlg::BeginInit(bool extended)
{
    // A failed button shows its message in a plain box and the dialog runs without it.
    if (SheetButtonRow::CreateDetailsButton(*this, m_extraButton, MB_OK))
        SheetButtonRow::LayOutFromHelp(m_hWnd);
    GeneralPageSteps::Show(*this, {IDOK}, true);
    if (extended)
        ToggleExtended();
}

void COperationDlg::ShowButtons()
{
    const std::initializer_list<int> buttons = {IDOK, IDCANCEL, static_cast<int>(ID_EXTRA_BUTTON), IDHELP};
    GeneralPageSteps::Show(*this, buttons, true);
    GeneralPageSteps::Enable(*this, buttons, true);
}

void COperationDlg::ToggleExtended()
{
    m_extended = !m_extended;
    SheetButtonRow::SetDetailsButton(m_extraButton, TRUE,
                                     UiText(m_extended ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW));
}

BOOL COperationDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (m_hWnd != nullptr)
    {
        if (id == static_cast<int>(ID_EXTRA_BUTTON) && code == BN_CLICKED)
        {
            ToggleExtended();
            OnExtendedToggled();
            return TRUE;
        }
        if (id == IDHELP && code == BN_CLICKED)
        {
            // the request names the Help button and the dialog's context
            ShowHelpForWindow(::GetDlgItem(m_hWnd, IDHELP), m_helpContext);
            return TRUE;
        }
        if (id != IDOK && id != IDCANCEL && OnControl(id, code))
            return TRUE;
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}

bool COperationDlg::ShowAddress(int editId, uint32_t handle, const CString& tagName, bool tagProject)
{
    return OperationAddress::Show(*this, editId, handle, tagName, tagProject);
}

BOOL COperationDlg::CheckAddress(const AddressField& field)
{
    return OperationAddress::Check(*this, field, m_protocolKind);
}

void COperationDlg::Browse(const AddressField& field)
{
    m_protocolKind = GeneralPageSteps::Browse(*this, nullptr, field);
}

uint32_t COperationDlg::StoreAddress(const AddressField& field, CString& tagName, bool tagProject)
{
    return OperationAddress::Store(*this, field, tagName, tagProject);
}
