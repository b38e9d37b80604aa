#include "UserComm/CHexSubCommandPage.h"

#include "Contracts/ResourceLibrary/SevaUserCommDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Communication/SubCommand.h"
#include "UserComm/SubCommandSteps.h"

CHexSubCommandPage::CHexSubCommandPage(CSubPageHostDlg* host)
    : CConstantSubCommandPage(IDD_SEVA_SUBCMD_HEX, IDC_SUBHEX_TEXT, host)
{
}

int CHexSubCommandPage::Validate()
{
    const CString text = EditText();
    if (text.GetLength() <= MostCharacters() && SubCommandSteps::IsHexText(text))
        return 1;
    return SubCommandSteps::Refuse(*this, m_editId, TXT_MSG_DATA_TEXT_INVALID);
}

void CHexSubCommandPage::BuildDescription()
{
    if (const CString* value = Value())
        m_record->m_DescriptionText = SubCommandSteps::HexDescription(*value);
}
