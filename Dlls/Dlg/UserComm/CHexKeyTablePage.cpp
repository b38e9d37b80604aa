#include "UserComm/CHexKeyTablePage.h"

#include "Contracts/ResourceLibrary/SevaUserCommDialogIds.h"

const CKeyTablePage::Layout CHexKeyTablePage::kLayout = {
    IDD_SEVA_SUBCMD_HEX_KEYS, SUBCMD_HEX_KEYS, IDC_HKEY_COUNT, IDC_HKEY_COUNT_SPIN, IDC_HKEY_LIST, IDC_HKEY_KEY, IDC_HKEY_VALUE, IDC_HKEY_VALUE_SPIN,
    IDC_HKEY_SET, IDC_HKEY_INSERT, IDC_HKEY_DELETE, IDC_HKEY_ADDRESS, IDC_HKEY_BROWSE, "DATA_SETTINGS_SUBCMD_HEX_KEY", true, "'", "' "};

CHexKeyTablePage::CHexKeyTablePage(CSubPageHostDlg* host) : CKeyTablePage(kLayout, host)
{
}
