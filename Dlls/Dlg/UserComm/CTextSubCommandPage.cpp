#include "UserComm/CTextSubCommandPage.h"

#include "Contracts/ResourceLibrary/SevaUserCommDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Communication/SubCommand.h"
#include "UserComm/SubCommandSteps.h"

CTextSubCommandPage::CTextSubCommandPage(CSubPageHostDlg* host)
    : CConstantSubCommandPage(IDD_SEVA_SUBCMD_TEXT, IDC_SUBTXT_TEXT, host)
{
}

int CTextSubCommandPage::Validate()
{
    if (EditText().GetLength() <= MostCharacters())
        return 1;
    return SubCommandSteps::Refuse(*this, m_editId, TXT_MSG_DATA_TEXT_INVALID);
}

void CTextSubCommandPage::BuildDescription()
{
    if (const CString* value = Value())
        m_record->m_DescriptionText = "\"" + *value + "\"";
}
