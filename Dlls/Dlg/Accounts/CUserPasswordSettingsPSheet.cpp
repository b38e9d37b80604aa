/*
 * Puts the pages of page list 542 on the record passed in and lets their OnOK run only after each
 * page has accepted its input. SetData has to run before DoModal, which cancels at once when the
 * record or its current account is absent. OK walks the pages twice, first to check them, then to
 * finish them.
 */
#include "Accounts/CUserPasswordSettingsPSheet.h"

#include "Accounts/CUserPasswordSettingsGeneralPPage.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "Records/Project/AddressListSetting.h"
#include "Accounts/UserAccountRules.h"

IMPLEMENT_DYNAMIC(CUserPasswordSettingsPSheet, CBasePSheet)

// clang-format off
BEGIN_MESSAGE_MAP(CUserPasswordSettingsPSheet, CBasePSheet)
    ON_COMMAND(IDOK, OnOKButtonOfSheet)
END_MESSAGE_MAP()
// clang-format on

CUserPasswordSettingsPSheet::CUserPasswordSettingsPSheet() = default;

CUserPasswordSettingsPSheet::~CUserPasswordSettingsPSheet() = default;

void CUserPasswordSettingsPSheet::SetData(AddressListSetting* record)
{
    m_record = record;
    m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_HASHELP;
    const uint32_t mode = record != nullptr ? record->m_ListFlag5 : 0;
    SetTitle(mode == UserAccountRules::kAddAccount    ? UiText(TXT_UI_ACCOUNT_ADD_TITLE)
             : mode == UserAccountRules::kEditAccount ? UiText(TXT_UI_ACCOUNT_EDIT_TITLE)
                                                      : CString());
    m_StartPage = 0;
    AddPagesFromList(CountIdOf(kListIndex), record);
}

INT_PTR CUserPasswordSettingsPSheet::DoModal()
{
    if (m_record == nullptr ||
        UserAccountRules::Account(*m_record, m_record->m_CurrentAccountIndex) == nullptr)
        return IDCANCEL;
    return CBasePSheet::DoModal();
}

void CUserPasswordSettingsPSheet::OnOKButtonOfSheet()
{
    for (int i = 0; i < GetPageCount(); ++i)
    {
        CPropertyPage* page = GetPage(i);
        // Each page is made active before its check, and one that cannot be activated ends the OK
        // with the sheet still open.
        if (page == nullptr || !SetActivePage(i))
            return;
        auto* general = dynamic_cast<CUserPasswordSettingsGeneralPPage*>(page);
        const int answer = general != nullptr ? general->Validate() : (page->OnApply() ? 1 : 0);
        if (answer == kDeclined)
        {
            EndDialog(kDeclined);
            return;
        }
        if (answer != 1)
            return;
    }
    // A separate second pass, so that a refusal on a later page leaves the OnOK of the earlier
    // ones unrun; the first pass has already ruled out null pages.
    for (int i = 0; i < GetPageCount(); ++i)
        GetPage(i)->OnOK();
    EndDialog(IDOK);
}
