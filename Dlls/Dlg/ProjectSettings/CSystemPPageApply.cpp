// The system page's apply: the question before the details view's settings are reset, the range and
// address checks in the page's order, and the write-back that registers each address in use.
#include "ProjectSettings/CSystemPPage.h"

#include <cstdlib>

#include "ProjectSettings/CProjectSettingPSheet.h"
#include "Contracts/ResourceLibrary/SevaProjectPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Project/ProjectSettings.h"

namespace
{
using Steps = GeneralPageSteps;

int32_t Flag(bool on)
{
    return on ? 1 : 0;
}

int Selection(CWnd& page, int list)
{
    const LRESULT index = ::SendDlgItemMessageA(page.GetSafeHwnd(), list, CB_GETCURSEL, 0, 0);
    return index < 0 ? 0 : static_cast<int>(index);
}

// A decimal number filling the whole text; false for an empty text, a sign, letters or a number
// beyond a long.
bool ReadNumber(const CString& text, long& value)
{
    if (text.IsEmpty())
        return false;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != nullptr && *end == '\0' && text.GetLength() <= 9;
}
} // namespace

// Leaving the details view after it was used asks first: OK resets its settings, Cancel keeps the
// page and the button's caption of the simple view.
bool CSystemPPage::ConfirmDetailsReset()
{
    if (!m_detailsUsed || m_details)
        return true;
    if (AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_CONFIRM_SIMPLE_MODE), nullptr, MB_OKCANCEL, 0) != IDOK)
    {
        if (CProjectSettingPSheet* sheet = Sheet())
            sheet->SetDetailButton(TRUE, UiText(TXT_UI_SHOW_DETAIL_VIEW));
        return false;
    }
    ResetDetailSettings();
    if (CProjectSettingPSheet* sheet = Sheet())
        sheet->SetActivePage(this);
    return true;
}

void CSystemPPage::ResetDetailSettings()
{
    Steps::Check(*this, IDC_SYS_CHECK_1001, true);
    Steps::Check(*this, IDC_SYS_CHECK_1022, true);
    for (int box : {IDC_SYS_CHECK_1021, IDC_SYS_CHECK_1015, IDC_SYS_CHECK_1019, IDC_SYS_CHECK_5149,
                    IDC_SYS_CHECK_5343, IDC_SYS_CHECK_5123, IDC_SYS_CHECK_5278})
        Steps::Check(*this, box, false);
    SetDlgItemText(IDC_SYS_EDIT_1016, "0");
    for (int edit : {IDC_SYS_ADDRESS_1134, IDC_SYS_ADDRESS_1132, IDC_SYS_ADDRESS_5150})
        SetDlgItemText(edit, "");
    ::SendDlgItemMessageA(m_hWnd, IDC_SYS_LIST_1301, CB_SETCURSEL, 0, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_SYS_LIST_1302, CB_SETCURSEL, 0, 0);
    ProjectSettings& r = *m_record;
    r.m_Switch1001 = 1;
    r.m_Switch1022 = 1;
    r.m_Switch1021 = r.m_Addr56Set = r.m_Opt98 = r.m_Opt34b6 = r.m_Switch5123 = 0;
    if (HasLaterControls())
        r.m_Switch5343 = r.m_Switch5278 = 0;
    r.m_Opt52 = 0;
    r.m_List1301 = 0;
    r.m_List1302 = 0;
}

// A refused value: the message formatted with the range, then the field focused with its text selected.
BOOL CSystemPPage::CheckNumber(int edit, int lowest, int highest, int message)
{
    long value = 0;
    if (ReadNumber(Steps::TextOf(*this, edit), value) && value >= lowest && value <= highest)
        return TRUE;
    CString text;
    text.Format(MessageText(message), lowest, highest);
    AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | MB_ICONSTOP, 0);
    ShowRefusedField(edit);
    return FALSE;
}

// A refused field that only the details view shows brings that view up, so that the user sees what the
// box named; the focus goes into the field with its text selected.
void CSystemPPage::ShowRefusedField(int edit)
{
    if (!m_details && !::IsWindowVisible(::GetDlgItem(m_hWnd, edit)))
    {
        m_details = true;
        if (CProjectSettingPSheet* sheet = Sheet())
            sheet->SetDetailButton(TRUE, UiText(TXT_UI_SHOW_SIMPLE_VIEW));
        ShowDetails(true);
    }
    Steps::FocusAndSelect(*this, edit);
}

BOOL CSystemPPage::CheckAddresses()
{
    for (const Address& address : kAddresses)
    {
        if (!IsAddressOn(address))
            continue;
        AddressField field = {address.edit, address.browse, address.kind, 1};
        if (!Steps::CheckAddress(*this, field, false, m_protocolKind))
        {
            ShowRefusedField(address.edit);
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CSystemPPage::OnApply()
{
    if (m_record == nullptr)
        return TRUE;
    if (!ConfirmDetailsReset())
        return FALSE;
    if (!CheckNumber(IDC_SYS_EDIT_1288, 0, m_screenBound, TXT_MSG_SCREEN_NUMBER_RANGE) ||
        !CheckNumber(IDC_SYS_EDIT_1293, 0, 9999, TXT_MSG_VALUE_RANGE_FORMAT))
        return FALSE;
    if (Steps::IsChecked(*this, IDC_SYS_CHECK_1284) &&
        !CheckNumber(IDC_SYS_EDIT_1291, 1, 9999, TXT_MSG_VALUE_RANGE_FORMAT))
        return FALSE;
    if (Steps::IsChecked(*this, IDC_SYS_CHECK_1304) &&
        !CheckNumber(IDC_SYS_EDIT_1305, 1, 9999, TXT_MSG_VALUE_RANGE_FORMAT))
        return FALSE;
    if (Steps::IsChecked(*this, IDC_SYS_CHECK_1015) &&
        !CheckNumber(IDC_SYS_EDIT_1016, 1, 65535, TXT_MSG_VALUE_RANGE_FORMAT))
        return FALSE;
    if (!CheckAddresses())
        return FALSE;
    if (HasSoundChoice() && Steps::IsChecked(*this, IDC_SYS_RADIO_5239) && !TakeSoundNumber())
    {
        Steps::FocusAndSelect(*this, IDC_SYS_SOUND_5240);
        return FALSE;
    }
    // The record is written by the sheet's OnOK once every page applied, not before a later page refuses.
    return TRUE;
}

void CSystemPPage::OnOK()
{
    if (m_record == nullptr || GetSafeHwnd() == nullptr)
        return;
    ProjectSettings& r = *m_record;
    auto checked = [this](int box) { return Flag(Steps::IsChecked(*this, box)); };
    r.m_Value1291 = static_cast<uint16_t>(Steps::NumberOf(*this, IDC_SYS_EDIT_1291));
    if (HasLaterControls())
    {
        r.m_Value1305 = static_cast<uint16_t>(Steps::NumberOf(*this, IDC_SYS_EDIT_1305));
        r.m_Switch5278 = checked(IDC_SYS_CHECK_5278);
        r.m_Switch5343 = checked(IDC_SYS_CHECK_5343);
    }
    r.m_Value1293 = static_cast<uint16_t>(Steps::NumberOf(*this, IDC_SYS_EDIT_1293));
    r.m_Choice1280 = Steps::IsChecked(*this, IDC_SYS_RADIO_1280) ? 0 : 1;
    r.m_Switch1013 = checked(IDC_SYS_CHECK_1013);
    r.m_StartScreenNumber = static_cast<uint16_t>(Steps::NumberOf(*this, IDC_SYS_EDIT_1288));
    r.m_Opt34 = static_cast<uint32_t>(checked(IDC_SYS_CHECK_1281));
    r.m_Switch1286 = checked(IDC_SYS_CHECK_1286);
    r.m_Choice1285 = Steps::IsChecked(*this, IDC_SYS_RADIO_1285) ? 0 : 1;
    r.m_List1290 = Selection(*this, IDC_SYS_LIST_1290);
    r.m_Switch1014 = checked(IDC_SYS_CHECK_1014);
    r.m_Switch1000 = checked(IDC_SYS_CHECK_1000);
    r.m_Opt98 = static_cast<uint32_t>(checked(IDC_SYS_CHECK_1019));
    r.m_Switch1021 = checked(IDC_SYS_CHECK_1021);
    r.m_Switch1300 = checked(IDC_SYS_CHECK_1300);
    r.m_Switch1001 = checked(IDC_SYS_CHECK_1001);
    r.m_Switch1022 = checked(IDC_SYS_CHECK_1022);
    r.m_List1301 = Selection(*this, IDC_SYS_LIST_1301);
    r.m_Opt34b6 =
        Flag(Steps::IsChecked(*this, IDC_SYS_CHECK_5149) && Steps::IsEnabled(*this, IDC_SYS_CHECK_5149));
    r.m_Addr56Set = static_cast<uint32_t>(checked(IDC_SYS_CHECK_1015));
    r.m_Opt52 =
        r.m_Addr56Set == 1
            ? static_cast<uint32_t>(std::strtoul(Steps::TextOf(*this, IDC_SYS_EDIT_1016), nullptr, 10))
            : 0;
    r.m_Opt76 = static_cast<uint32_t>(checked(IDC_SYS_CHECK_1012));
    r.m_Switch1287 = checked(IDC_SYS_CHECK_1287);
    if (m_details)
        r.m_Switch5123 = checked(IDC_SYS_CHECK_5123);
    if (HasSoundChoice())
    {
        r.m_Opt70 = static_cast<int16_t>(m_soundNumber);
        r.m_Opt68 = Steps::IsChecked(*this, IDC_SYS_RADIO_5239) ? 1 : 0;
    }
    r.m_Switch1295 = checked(IDC_SYS_CHECK_1295);
    r.m_List1302 = static_cast<uint16_t>(Selection(*this, IDC_SYS_LIST_1302));
    r.m_List1290Copy = r.m_List1290;
    // Each address in use is registered with its own kind.
    for (int i = 0; i < 4; ++i)
    {
        const Address& address = kAddresses[i];
        if (!IsAddressOn(address))
            continue;
        const CString text = Steps::TextOf(*this, address.edit);
        if (text.IsEmpty() || text != m_registeredTexts[i])
        {
            AddressField field = {address.edit, address.browse, address.storeKind, 1};
            m_registeredHandles[i] = Steps::StoreAddress(*this, Sheet(), field);
            m_registeredTexts[i] = text;
        }
        r.*address.handle = m_registeredHandles[i];
    }
    CPropertyPage::OnOK();
}
