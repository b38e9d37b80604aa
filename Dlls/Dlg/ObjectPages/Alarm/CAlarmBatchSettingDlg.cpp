#include "ObjectPages/Alarm/CAlarmBatchSettingDlg.h"

#include <commctrl.h>

#include "Frame/DialogLibraryState.h"
#include "ObjectPages/Alarm/AlarmEntrySteps.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaAlarmListPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Project/CellTableSetting.h"
#include "SlotTable.h"

using Steps = GeneralPageSteps;

namespace
{
void ShowNumber(CWnd& dialog, int editId, int value)
{
    ::SendDlgItemMessageA(dialog.GetSafeHwnd(), editId, EM_SETSEL, 0, -1);
    CString text;
    text.Format("%d", value);
    ::SendDlgItemMessageA(dialog.GetSafeHwnd(), editId, EM_REPLACESEL, FALSE,
                          reinterpret_cast<LPARAM>(LPCSTR(text)));
}

int SpinHighest(CWnd& dialog, int spinId)
{
    int low = 0;
    int high = 0;
    ::SendDlgItemMessageA(dialog.GetSafeHwnd(), spinId, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low),
                          reinterpret_cast<LPARAM>(&high));
    return high;
}
} // namespace

CAlarmBatchSettingDlg::CAlarmBatchSettingDlg(DeviceAddressRef* item, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_ALARM_BATCH_SETTING, pParentWnd), m_item(item)
{
}

BOOL CAlarmBatchSettingDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    const DeviceAddressRef& item = *m_item;
    Steps::Check(*this, IDC_ALBATCH_OPTION_B_0, item.m_OptionB == 0);
    Steps::Check(*this, IDC_ALBATCH_OPTION_B_1, item.m_OptionB != 0);
    Steps::Check(*this, IDC_ALBATCH_USED, item.m_NotUsed == 0);
    Steps::Check(*this, IDC_ALBATCH_NOT_USED, item.m_NotUsed != 0);
    Steps::Check(*this, IDC_ALBATCH_OPTION_A, item.m_BitCode == 1);
    Steps::Check(*this, IDC_ALBATCH_OPTION_C_1, item.m_BitFlagC != 0);
    Steps::Check(*this, IDC_ALBATCH_OPTION_C_0, item.m_BitFlagC == 0);
    Steps::Check(*this, IDC_ALBATCH_NUMBERING, true);

    Steps::SetSpinRange(*this, IDC_ALBATCH_MESSAGE_SPIN, 1, kHighestMessage);
    int32_t screenLimit = kDefaultScreenLimit;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, 0, reinterpret_cast<LPARAM>(&screenLimit));
    Steps::SetSpinRange(*this, IDC_ALBATCH_SCREEN_SPIN, 1, screenLimit);

    ShowNumber(*this, IDC_ALBATCH_MESSAGE, static_cast<int16_t>(item.m_MessageNo));
    if (item.m_ScreenNo != 0)
        ShowNumber(*this, IDC_ALBATCH_SCREEN, static_cast<int16_t>(item.m_ScreenNo));
    else
    {
        Steps::Enable(*this, {IDC_ALBATCH_SCREEN_SPIN}, false);
        ::SetDlgItemTextA(m_hWnd, IDC_ALBATCH_SCREEN, "");
        Steps::Enable(*this, {IDC_ALBATCH_SCREEN}, false);
    }
    ::SendDlgItemMessageA(m_hWnd, IDC_ALBATCH_MESSAGE, EM_LIMITTEXT, 5, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_ALBATCH_SCREEN, EM_LIMITTEXT, 4, 0);

    m_address.SubclassWindow(::GetDlgItem(m_hWnd, IDC_ALBATCH_ADDRESS));
    GeneralPageSteps::ApplyImeSetting({&m_address});
    if (item.m_BitTag != 0)
        GeneralPageSteps::ShowAddress(*this, IDC_ALBATCH_ADDRESS, item.m_BitTag);
    UpdateControls();
    return TRUE;
}

void CAlarmBatchSettingDlg::UpdateControls()
{
    const bool used = Steps::IsChecked(*this, IDC_ALBATCH_USED);
    // the start message number follows the in-use choice alone, also while numbering is off
    Steps::Enable(*this,
                  {IDC_ALBATCH_OPTIONS_FRAME, IDC_ALBATCH_OPTION_B_0, IDC_ALBATCH_OPTION_B_1,
                   IDC_ALBATCH_OPTION_C_FRAME, IDC_ALBATCH_OPTION_C_0, IDC_ALBATCH_OPTION_C_1,
                   IDC_ALBATCH_NUMBERING, IDC_ALBATCH_MESSAGE, IDC_ALBATCH_MESSAGE_SPIN},
                  used);
    const bool screens = used && m_item->m_ScreenNo != 0;
    Steps::Enable(*this, {IDC_ALBATCH_SCREEN_LABEL, IDC_ALBATCH_SCREEN_SPIN, IDC_ALBATCH_SCREEN}, screens);
}

void CAlarmBatchSettingDlg::OnMessageNoSwitch()
{
    m_numbering = Steps::IsChecked(*this, IDC_ALBATCH_NUMBERING);
    ::SetDlgItemTextA(m_hWnd, IDC_ALBATCH_MESSAGE, m_numbering ? "1" : "");
    Steps::Enable(*this, {IDC_ALBATCH_MESSAGE, IDC_ALBATCH_MESSAGE_SPIN}, m_numbering);
}

BOOL CAlarmBatchSettingDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED)
    {
        switch (LOWORD(wParam))
        {
        case IDC_ALBATCH_BROWSE:
            AlarmEntrySteps::Browse(*this, IDC_ALBATCH_ADDRESS, AlarmEntrySteps::UseKindOf(*m_item));
            return TRUE;
        case IDC_ALBATCH_NUMBERING:
            OnMessageNoSwitch();
            return TRUE;
        case IDC_ALBATCH_USED:
        case IDC_ALBATCH_NOT_USED:
            UpdateControls();
            return TRUE;
        default:
            break;
        }
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}

// An enabled start number must leave room for the alarms after it; an empty field is refused too.
bool CAlarmBatchSettingDlg::CheckStartNumber(int editId, int highest)
{
    if (!Steps::IsEnabled(*this, editId))
        return true;
    const CString text = Steps::TextOf(*this, editId);
    const int value = Steps::NumberOf(*this, editId);
    if (!text.IsEmpty() && value >= 1 && value <= highest)
        return true;
    AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_ALARM_START_NUMBER_RANGE), nullptr, MB_OK, 0);
    ::SetFocus(::GetDlgItem(m_hWnd, editId));
    return false;
}

int CAlarmBatchSettingDlg::NumberMargin()
{
    return DialogLibraryState::Series().alarmLogWordChannels - 1;
}

void CAlarmBatchSettingDlg::OnOK()
{
    if (!CheckStartNumber(IDC_ALBATCH_MESSAGE, kHighestMessage - NumberMargin()) ||
        !CheckStartNumber(IDC_ALBATCH_SCREEN, SpinHighest(*this, IDC_ALBATCH_SCREEN_SPIN) - NumberMargin()))
        return;
    const int32_t useKind = AlarmEntrySteps::UseKindOf(*m_item);
    if (!AlarmEntrySteps::CheckAddress(*this, IDC_ALBATCH_ADDRESS, useKind, false))
        return;
    // a text the device manager registers under no handle would leave the alarms without an address
    const CString text = Steps::TextOf(*this, IDC_ALBATCH_ADDRESS);
    const uint32_t handle = AlarmEntrySteps::Register(useKind, text);
    if (handle == 0)
    {
        AlarmEntrySteps::RefuseRegistration(*this, IDC_ALBATCH_ADDRESS);
        return;
    }
    DeviceAddressRef& item = *m_item;
    item.m_AddressText = text;
    item.m_BitTag = handle;
    item.m_BitCode = Steps::IsChecked(*this, IDC_ALBATCH_OPTION_A) ? 1 : 0;
    item.m_NotUsed = Steps::IsChecked(*this, IDC_ALBATCH_USED) ? 0 : 1;
    item.m_OptionB = Steps::IsChecked(*this, IDC_ALBATCH_OPTION_B_0) ? 0 : 1;
    item.m_BitFlagC = Steps::IsChecked(*this, IDC_ALBATCH_OPTION_C_0) ? 0 : 1;
    item.m_MessageNo = static_cast<uint16_t>(m_numbering ? Steps::NumberOf(*this, IDC_ALBATCH_MESSAGE) : 0);
    if (item.m_ScreenNo != 0)
        item.m_ScreenNo = static_cast<uint16_t>(Steps::NumberOf(*this, IDC_ALBATCH_SCREEN));
    EndDialog(IDOK);
}
