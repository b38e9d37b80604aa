#include "UserComm/CCharKeyTablePage.h"

#include "Contracts/ResourceLibrary/SevaUserCommDialogIds.h"

const CKeyTablePage::Layout CCharKeyTablePage::kLayout = {
    IDD_SEVA_SUBCMD_CHAR_KEYS, SUBCMD_CHAR_KEYS, IDC_CKEY_COUNT, IDC_CKEY_COUNT_SPIN, IDC_CKEY_LIST, IDC_CKEY_KEY, IDC_CKEY_VALUE, IDC_CKEY_VALUE_SPIN,
    IDC_CKEY_SET, IDC_CKEY_INSERT, IDC_CKEY_DELETE, IDC_CKEY_ADDRESS, IDC_CKEY_BROWSE, "DATA_SETTINGS_SUBCMD_CHAR_KEY", false, "\"", "\" "};

CCharKeyTablePage::CCharKeyTablePage(CSubPageHostDlg* host) : CKeyTablePage(kLayout, host)
{
}
