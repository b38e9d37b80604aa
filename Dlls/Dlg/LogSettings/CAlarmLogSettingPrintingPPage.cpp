/*
 * Edits the record's printing settings. OnInitDialog copies the record into members and controls,
 * OnPrint and OnFirstOption keep dependent controls in step with the clicks, OnApply only checks,
 * and OnOK reads the boxes again and writes the record. The series setting behind OffersOrder
 * decides whether the order choices or print options 1 to 4 are shown. Option 5 hangs on two
 * switches, the print box and a shown option 1, so the handler of one looks at the other before
 * closing it.
 */
#include "LogSettings/CAlarmLogSettingPrintingPPage.h"

#include "LogSettings/CAlarmLogSettingPSheet.h"
#include "Contracts/ResourceLibrary/SevaAlarmLogSettingIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Project/CellTableSetting.h"
#include "Frame/DialogLibraryState.h"

IMPLEMENT_DYNAMIC(CAlarmLogSettingPrintingPPage, CAlarmLogSettingPage)

using Steps = GeneralPageSteps;

namespace
{
// The order is fixed by m_flags: entry 0 pairs with m_AlarmTag5Enabled and entry i + 1 with
// m_RecordOptions[i], so IDC_ALSP_OPTION_3 at index 3 ends up in m_RecordOptions[2].
constexpr int kFlagBoxes[6] = {IDC_ALSP_PRINT,    IDC_ALSP_OPTION_1, IDC_ALSP_OPTION_2,
                               IDC_ALSP_OPTION_3, IDC_ALSP_OPTION_4, IDC_ALSP_OPTION_5};
const AddressField kPrintField = {IDC_ALSP_ADDRESS, IDC_ALSP_BROWSE, 5, 1};

// The series' page offers the print order, or else the three print options under their switch.
bool OffersOrder()
{
    return DialogLibraryState::Series().alarmLogPrintOrder;
}
} // namespace

CAlarmLogSettingPrintingPPage::CAlarmLogSettingPrintingPPage(CellTableSetting* record)
    : CAlarmLogSettingPage(IDD_SEVA_ALARM_LOG_SETTING_PRINTING, record, kHelpContext)
{
}

void CAlarmLogSettingPrintingPPage::DoDataExchange(CDataExchange* pDX)
{
    CAlarmLogSettingPage::DoDataExchange(pDX);
    // UpdateData comes through here on each call, and an edit may be subclassed only once, so one
    // already attached is skipped.
    if (m_addressEdit.GetSafeHwnd() == nullptr)
        if (HWND edit = pDX->PrepareCtrl(IDC_ALSP_ADDRESS))
            m_addressEdit.SubclassWindow(edit);
}

BOOL CAlarmLogSettingPrintingPPage::OnInitDialog()
{
    CAlarmLogSettingPage::OnInitDialog();
    UpdateData(FALSE);
    if (m_record == nullptr)
        return TRUE;
    const CellTableSetting& r = *m_record;
    m_flags = {r.m_AlarmTag5Enabled,  r.m_RecordOptions[0], r.m_RecordOptions[1],
               r.m_RecordOptions[2], r.m_RecordOptions[3], r.m_RecordOptions[4]};
    m_choice1 = r.m_OrderFlagA;
    m_choice2 = r.m_OrderFlagB;
    Steps::Show(*this, {IDC_ALSP_OPTION_1, IDC_ALSP_OPTION_2, IDC_ALSP_OPTION_3, IDC_ALSP_OPTION_4,
                        IDC_ALSP_OPTION_1_LABEL},
                !OffersOrder());
    Steps::Show(*this, {IDC_ALSP_CHOICE_FRAME, IDC_ALSP_CHOICE_1, IDC_ALSP_CHOICE_2}, OffersOrder());
    if (r.m_AlarmTag5 != 0)
        Steps::ShowAddress(*this, IDC_ALSP_ADDRESS, r.m_AlarmTag5);
    Steps::ApplyImeSetting({&m_addressEdit});
    StartInRecordView();
    // The boxes are filled before OnPrint, which reads the print box and option 1. With print at 0
    // and option 5 at 1, on a series with the order, OnPrint unchecks option 5, clears the address
    // and resets the choices to 1 and 0.
    for (int i = 0; i < 6; ++i)
        Steps::Check(*this, kFlagBoxes[i], m_flags[i] == 1);
    OnPrint();
    // The hidden options keep their stored state.
    for (int i = 1; i < 5; ++i)
        Steps::Check(*this, kFlagBoxes[i], m_flags[i] == 1);
    if (!OffersOrder())
        StartOptions();
    return TRUE;
}

// The shown options start disabled under an unchecked switch; the recoveries box is open while either
// switch is checked.
void CAlarmLogSettingPrintingPPage::StartOptions()
{
    // Only the enabled states change here; OnFirstOption would overwrite the stored ticks of
    // options 2 to 4 with the switch's own state.
    const bool options = Steps::IsChecked(*this, IDC_ALSP_OPTION_1);
    Steps::Enable(*this, {IDC_ALSP_OPTION_2, IDC_ALSP_OPTION_3, IDC_ALSP_OPTION_4, IDC_ALSP_OPTION_1_LABEL}, options);
    Steps::Enable(*this, {IDC_ALSP_OPTION_5}, options || Steps::IsChecked(*this, IDC_ALSP_PRINT));
}

void CAlarmLogSettingPrintingPPage::OnPrint()
{
    const bool on = Steps::IsChecked(*this, IDC_ALSP_PRINT);
    Steps::Enable(*this,
                  {IDC_ALSP_ADDRESS_LABEL, IDC_ALSP_ADDRESS, IDC_ALSP_BROWSE, IDC_ALSP_OPTION_5, IDC_ALSP_CHOICE_1,
                   IDC_ALSP_CHOICE_2},
                  on);
    // A hidden option 1 must not count: on a series with the order, its stored tick would keep
    // option 5 open after printing is turned off.
    const bool optionsOn = !OffersOrder() && Steps::IsChecked(*this, IDC_ALSP_OPTION_1);
    if (optionsOn)
        Steps::Enable(*this, {IDC_ALSP_OPTION_5}, true);
    if (!on)
    {
        if (!optionsOn)
            Steps::Check(*this, IDC_ALSP_OPTION_5, false);
        // Turning printing off falls back to the first choice and drops the address, so turning it
        // on again starts from these values, not the earlier ones.
        m_choice1 = 1;
        m_choice2 = 0;
        SetDlgItemText(IDC_ALSP_ADDRESS, "");
    }
    Steps::Check(*this, IDC_ALSP_CHOICE_1, m_choice1 == 1);
    Steps::Check(*this, IDC_ALSP_CHOICE_2, m_choice2 == 1);
}

void CAlarmLogSettingPrintingPPage::OnFirstOption()
{
    // The switch carries options 2 to 4 with it: checking it ticks all three, which meets the rule
    // in OnApply that at least one is set, and unchecking it clears them.
    const bool on = Steps::IsChecked(*this, IDC_ALSP_OPTION_1);
    Steps::Enable(*this, {IDC_ALSP_OPTION_2, IDC_ALSP_OPTION_3, IDC_ALSP_OPTION_4, IDC_ALSP_OPTION_1_LABEL}, on);
    for (int option : {IDC_ALSP_OPTION_2, IDC_ALSP_OPTION_3, IDC_ALSP_OPTION_4})
        Steps::Check(*this, option, on);
    if (on)
        Steps::Enable(*this, {IDC_ALSP_OPTION_5}, true);
    else if (!Steps::IsChecked(*this, IDC_ALSP_PRINT))
    {
        Steps::Enable(*this, {IDC_ALSP_OPTION_5}, false);
        Steps::Check(*this, IDC_ALSP_OPTION_5, false);
    }
}

void CAlarmLogSettingPrintingPPage::TakeFlags()
{
    for (int i = 0; i < 6; ++i)
        m_flags[i] = Steps::IsChecked(*this, kFlagBoxes[i]) ? 1u : 0u;
    m_choice1 = Steps::IsChecked(*this, IDC_ALSP_CHOICE_1) ? 1u : 0u;
    m_choice2 = Steps::IsChecked(*this, IDC_ALSP_CHOICE_2) ? 1u : 0u;
}

BOOL CAlarmLogSettingPrintingPPage::OnKillActive()
{
    if (m_record != nullptr)
        TakeFlags();
    return CAlarmLogSettingPage::OnKillActive();
}

BOOL CAlarmLogSettingPrintingPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && m_record != nullptr)
        switch (LOWORD(wParam))
        {
        case IDC_ALSP_PRINT:
            OnPrint();
            return TRUE;
        case IDC_ALSP_OPTION_1:
            OnFirstOption();
            return TRUE;
        case IDC_ALSP_BROWSE:
            Steps::Browse(*this, Sheet(), kPrintField);
            return TRUE;
        default:
            break;
        }
    return CAlarmLogSettingPage::OnCommand(wParam, lParam);
}

// The options 2 to 4 are never shown, so a stored first option without them cannot be mended here:
// only what the page shows is checked, or a record of that kind could never be confirmed.
BOOL CAlarmLogSettingPrintingPPage::OnApply()
{
    if (m_record == nullptr)
        return TRUE;
    // OnPrint disables the edit while printing is off, so the address is checked only when it is
    // in use.
    if (Steps::IsEnabled(*this, IDC_ALSP_ADDRESS) && !CheckAddressField(kPrintField))
        return FALSE;
    // The control's own style bit is read because IsWindowVisible also looks at the parents and
    // would answer false while another page is in front.
    const bool firstShown = (::GetWindowLongA(::GetDlgItem(m_hWnd, IDC_ALSP_OPTION_1), GWL_STYLE) & WS_VISIBLE) != 0;
    if (firstShown && Steps::IsChecked(*this, IDC_ALSP_OPTION_1) && !Steps::IsChecked(*this, IDC_ALSP_OPTION_2) &&
        !Steps::IsChecked(*this, IDC_ALSP_OPTION_3) && !Steps::IsChecked(*this, IDC_ALSP_OPTION_4))
    {
        MakeActive();
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_ALARM_LOG_EVENT_MISSING), nullptr, MB_OK | MB_ICONSTOP, 0);
        Steps::FocusAndSelect(*this, IDC_ALSP_ADDRESS);
        return FALSE;
    }
    return TRUE;
}

void CAlarmLogSettingPrintingPPage::OnOK()
{
    if (m_record == nullptr)
        return;
    TakeFlags();
    CellTableSetting& r = *m_record;
    r.m_AlarmTag5Enabled = m_flags[0];
    for (int i = 0; i < 5; ++i)
        r.m_RecordOptions[i] = m_flags[i + 1];
    // Without the order the record keeps its two order flags, whatever OnPrint has reset the
    // choices to.
    if (OffersOrder())
    {
        r.m_OrderFlagA = m_choice1;
        r.m_OrderFlagB = m_choice2;
    }
    r.m_PrintAddressText = Steps::TextOf(*this, IDC_ALSP_ADDRESS);
    r.m_AlarmTag5 = Steps::StoreAddress(*this, Sheet(), kPrintField);
    CAlarmLogSettingPage::OnOK();
}

CPropertyPage* __cdecl CreateAlarmLogSettingPrintingPage(void* record)
{
    // The cast is unchecked: the pointer must really lead to a CellTableSetting, or be null, which
    // the page's handlers test for.
    return new CAlarmLogSettingPrintingPPage(static_cast<CellTableSetting*>(record));
}
