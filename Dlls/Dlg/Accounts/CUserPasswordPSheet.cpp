#include "Accounts/CUserPasswordPSheet.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "Records/Project/AddressListSetting.h"

IMPLEMENT_DYNAMIC(CUserPasswordPSheet, CBasePSheet)

// clang-format off
BEGIN_MESSAGE_MAP(CUserPasswordPSheet, CBasePSheet)
    ON_COMMAND(IDOK, OnOKButtonOfSheet)
END_MESSAGE_MAP()
// clang-format on

CUserPasswordPSheet::CUserPasswordPSheet() = default;

CUserPasswordPSheet::~CUserPasswordPSheet() = default;

void CUserPasswordPSheet::SetData(AddressListSetting* record)
{
    m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_HASHELP;
    SetTitle(UiText(TXT_UI_USER_ACCOUNTS_TITLE));
    m_StartPage = 0;
    AddPagesFromList(CountIdOf(kListIndex), record);
}

void CUserPasswordPSheet::OnOKButtonOfSheet()
{
    ApplyAllPages();
}
