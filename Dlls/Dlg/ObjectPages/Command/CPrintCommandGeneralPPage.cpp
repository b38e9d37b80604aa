#include "ObjectPages/Command/CPrintCommandGeneralPPage.h"

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/ResourceLibrary/SevaCommandDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"

IMPLEMENT_DYNCREATE(CPrintCommandGeneralPPage, CPartPropertyPage)

CPrintCommandGeneralPPage::CPrintCommandGeneralPPage() : CPrintCommandGeneralPPage(nullptr) {}

CPrintCommandGeneralPPage::CPrintCommandGeneralPPage(PrintCommandRecord* record)
    : CPartPropertyPage(IDD_SEVA_PRINT_COMMAND_OPERATION, record),
      m_steps(record != nullptr ? std::make_unique<PrintCommandSteps>(*this, *record) : nullptr)
{
}

CPrintCommandGeneralPPage::~CPrintCommandGeneralPPage() = default;

BOOL CPrintCommandGeneralPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    // the operation dialog's note belongs to the dialog form only
    GeneralPageSteps::Show(*this, {IDC_OPERATION_NOTE}, false);
    // the page's own note, which only the older templates carry
    if (HWND note = ::GetDlgItem(m_hWnd, IDC_OLDER_PRINTOP_NOTE))
    {
        ::SetWindowTextA(note, UiText(TXT_UI_PRINT_PAGE_NOTE));
        ::ShowWindow(note, SW_SHOW);
    }
    if (CPartsObjectPSheet* sheet = PartSheet())
        sheet->SetTitleFromText(TXT_UI_KIND_TEXT_PRINT_COMMAND);
    if (m_steps != nullptr)
        m_steps->Open();
    return TRUE;
}

BOOL CPrintCommandGeneralPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && m_steps != nullptr && m_steps->OnClick(LOWORD(wParam)))
        return TRUE;
    if (LOWORD(wParam) == ID_APPLY_NOW)
        return TRUE; // a command's sheet previews nothing
    return CPartPropertyPage::OnCommand(wParam, lParam);
}

BOOL CPrintCommandGeneralPPage::OnApply()
{
    return TRUE;
}

void CPrintCommandGeneralPPage::CommitToRecord()
{
    if (m_steps != nullptr)
        m_steps->Commit();
}

void CPrintCommandGeneralPPage::OnOK()
{
    CommitToRecord();
    CPartPropertyPage::OnOK();
}

CPropertyPage* __cdecl CreatePrintCommandGeneralPage(void* record)
{
    return new CPrintCommandGeneralPPage(static_cast<PrintCommandRecord*>(record));
}
