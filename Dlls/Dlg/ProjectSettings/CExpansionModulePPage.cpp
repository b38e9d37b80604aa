/*
 * Edits the expansion module's switch, script number and value against a project settings record.
 * OnInitDialog fills the controls, and OnCommand sends clicks and typed numbers to handlers that
 * write the script into the record at once. The switch and the value wait for OnApply, which runs
 * Validate and then OnOK. Validate leaves the checked value in m_value, where OnOK picks it up.
 * Each of the page's own writes to the number field is bracketed by m_settingNumber, so that it is
 * not taken for typing.
 */
#include "ProjectSettings/CExpansionModulePPage.h"

#include <cstdlib>

#include "Contracts/ResourceLibrary/SevaProjectSettingsPageIds.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "Scripts/ScriptNumberSteps.h"
#include "SlotTable.h"

IMPLEMENT_DYNCREATE(CExpansionModulePPage, CProjectSettingsPage)

namespace
{
using Steps = GeneralPageSteps;

} // namespace

CExpansionModulePPage::CExpansionModulePPage()
    : CProjectSettingsPage(IDD_SEVA_EXPANSION_MODULE_PAGE, nullptr, kHelpContext)
{
}

CExpansionModulePPage::CExpansionModulePPage(ProjectSettings* record)
    : CProjectSettingsPage(IDD_SEVA_EXPANSION_MODULE_PAGE, record, kHelpContext)
{
    // Without a record the header's defaults stand: module off and value 10.
    if (record == nullptr)
        return;
    m_inUse = static_cast<int32_t>(record->m_ExpansionModuleInUse);
    m_scriptNumber = static_cast<int32_t>(record->m_ExpansionScriptNumber);
    m_scriptName = record->m_ExpansionScriptName;
    m_value = static_cast<int32_t>(record->m_ExpansionValue);
}

CExpansionModulePPage::~CExpansionModulePPage() = default;

BOOL CExpansionModulePPage::OnInitDialog()
{
    const BOOL result = CProjectSettingsPage::OnInitDialog();
    if (m_record == nullptr)
        return result;
    Steps::Show(*this, {IDC_EXM_HIDDEN_5240}, false);
    Steps::SetSpinRange(*this, IDC_EXM_SCRIPT_SPIN, ScriptNumberSteps::kFirstScript,
                        ScriptNumberSteps::kLastScript);
    Steps::SetSpinRange(*this, IDC_EXM_VALUE_SPIN, kLowestValue, kHighestValue);
    // Setting an edit's text sends EN_CHANGE before the call returns; unguarded, OnNumberChange
    // would look up the script and write to the record while the page is still opening.
    m_settingNumber = true;
    Steps::SetNumber(*this, IDC_EXM_SCRIPT_NUMBER, static_cast<int>(m_record->m_ExpansionScriptNumber));
    Steps::SetNumber(*this, IDC_EXM_VALUE, static_cast<int>(m_record->m_ExpansionValue));
    ::SetDlgItemTextA(m_hWnd, IDC_EXM_SCRIPT_NAME, m_record->m_ExpansionScriptName);
    Steps::Check(*this, IDC_EXM_IN_USE, m_inUse == 1);
    // Reads the box back, so it must follow the Check call; false keeps the fields and the record
    // from being reset when the module is off.
    ApplyCheckState(false);
    DataBlockRecord script;
    // A script that loads replaces the number and name shown from the record; if it fails to load,
    // the record's own texts stay visible.
    if (ScriptNumberSteps::LoadScript(static_cast<int>(m_record->m_ExpansionScriptNumber), script))
    {
        Steps::SetNumber(*this, IDC_EXM_SCRIPT_NUMBER, static_cast<int>(script.m_ScriptNumber));
        ::SetDlgItemTextA(m_hWnd, IDC_EXM_SCRIPT_NAME, script.m_Name);
    }
    m_settingNumber = false;
    ShowDetailsFromRecord();
    return result;
}

BOOL CExpansionModulePPage::OnSetActive()
{
    TakeDetailsFlag();
    if (m_record != nullptr && GetSafeHwnd() != nullptr)
    {
        ShowDetailsFromRecord();
        // Only brings the enabled state in line with the box; nothing is reset on returning to the
        // page.
        ApplyCheckState(false);
    }
    return CPropertyPage::OnSetActive();
}

// Unchecking resets the fields to script 1 and value 10 and takes the script off the record at once.
void CExpansionModulePPage::ApplyCheckState(bool fromClick)
{
    m_inUse = Steps::IsChecked(*this, IDC_EXM_IN_USE) ? 1 : 0;
    const bool on = m_inUse == 1;
    Steps::Enable(*this,
                  {IDC_EXM_SCRIPT_SPIN, IDC_EXM_SCRIPT_NUMBER, IDC_EXM_VALUE_SPIN, IDC_EXM_VALUE,
                   IDC_EXM_LABEL_5281, IDC_EXM_LABEL_5282, IDC_EXM_LABEL_5283, IDC_EXM_BROWSE,
                   IDC_EXM_LABEL_5289},
                  on);
    // Only a click that turns the module off goes on to the reset.
    if (on || !fromClick)
        return;
    // Without the guard, writing "1" would run OnNumberChange, which could put script 1 into the
    // record.
    m_settingNumber = true;
    ::SetDlgItemTextA(m_hWnd, IDC_EXM_VALUE, "10");
    ::SetDlgItemTextA(m_hWnd, IDC_EXM_SCRIPT_NUMBER, "1");
    ::SetDlgItemTextA(m_hWnd, IDC_EXM_SCRIPT_NAME, "");
    m_settingNumber = false;
    // The field now shows 1 while the record holds 0; if the box is checked again, Validate stores
    // the number from the field.
    m_record->m_ExpansionScriptNumber = 0;
}

// A typed number of a known script takes it into the record at once; 0 or an unknown one empties the name.
void CExpansionModulePPage::OnNumberChange()
{
    // atoi takes leading digits only: "12a" gives 12, and an empty field gives 0, which skips the
    // lookup.
    const int number = std::atoi(Steps::TextOf(*this, IDC_EXM_SCRIPT_NUMBER));
    DataBlockRecord script;
    if (number != 0 && ScriptNumberSteps::LoadScript(number, script))
    {
        ::SetDlgItemTextA(m_hWnd, IDC_EXM_SCRIPT_NAME, script.m_Name);
        m_record->m_ExpansionScriptName = script.m_Name;
        // Runs for each keystroke: typing 12 first takes script 1, if it exists, and then 12. When
        // a lookup fails, the record keeps the last script found.
        m_record->m_ExpansionScriptNumber = static_cast<uint32_t>(number);
        return;
    }
    ::SetDlgItemTextA(m_hWnd, IDC_EXM_SCRIPT_NAME, "");
}

void CExpansionModulePPage::Browse()
{
    DataBlockRecord request;
    request.m_ScriptNumber = static_cast<uint32_t>(std::atoi(Steps::TextOf(*this, IDC_EXM_SCRIPT_NUMBER)));
    // The request goes both ways: it carries the current number out and the chosen script back.
    // Any other answer leaves the fields and the record untouched.
    if (SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_BROWSE, SCRIPT_BROWSE_PRESELECT,
                   reinterpret_cast<LPARAM>(&request)) != SCRIPT_BROWSER_CHOSEN)
        return;
    m_record->m_ExpansionScriptNumber = request.m_ScriptNumber;
    m_settingNumber = true;
    Steps::SetNumber(*this, IDC_EXM_SCRIPT_NUMBER, static_cast<int>(request.m_ScriptNumber));
    m_settingNumber = false;
    ::SetDlgItemTextA(m_hWnd, IDC_EXM_SCRIPT_NAME, request.m_Name);
}

BOOL CExpansionModulePPage::Validate()
{
    // While the module is off the fields are not checked, so whatever they hold cannot block
    // Apply.
    if (!Steps::IsChecked(*this, IDC_EXM_IN_USE))
        return TRUE;
    int number = 0;
    if (!ReadDecimal(Steps::TextOf(*this, IDC_EXM_SCRIPT_NUMBER), number) ||
        number < ScriptNumberSteps::kFirstScript || number > ScriptNumberSteps::kLastScript)
        return Refuse(IDC_EXM_SCRIPT_NUMBER, TXT_MSG_EXPANSION_SCRIPT_RANGE, ScriptNumberSteps::kFirstScript,
                      ScriptNumberSteps::kLastScript);
    int value = 0;
    // Both limits are allowed: 1 and 100 pass, 0 and 101 are refused.
    if (!ReadDecimal(Steps::TextOf(*this, IDC_EXM_VALUE), value) || value < kLowestValue ||
        value > kHighestValue)
        return Refuse(IDC_EXM_VALUE, TXT_MSG_EXPANSION_VALUE_RANGE, kLowestValue, kHighestValue);
    DataBlockRecord script;
    if (!ScriptNumberSteps::LoadScript(number, script))
        return Refuse(IDC_EXM_SCRIPT_NUMBER, TXT_MSG_EXPANSION_SCRIPT_MISSING, number);
    m_record->m_ExpansionScriptNumber = static_cast<uint32_t>(number);
    // Existing is not enough: a script with any state flag set is refused.
    if (script.m_StateFlags != 0)
        return Refuse(IDC_EXM_SCRIPT_NUMBER, TXT_MSG_EXPANSION_SCRIPT_REFUSED);
    // Reached only after every check has passed, so a refused entry never replaces the value that
    // OnOK stores.
    m_value = value;
    return TRUE;
}

BOOL CExpansionModulePPage::OnApply()
{
    if (m_record == nullptr || GetSafeHwnd() == nullptr)
        return TRUE;
    if (!Validate())
        return FALSE;
    OnOK();
    return TRUE;
}

// A value is stored only while the module is on, as only then was it checked.
void CExpansionModulePPage::OnOK()
{
    if (m_record != nullptr && GetSafeHwnd() != nullptr)
    {
        m_inUse = Steps::IsChecked(*this, IDC_EXM_IN_USE) ? 1 : 0;
        m_record->m_ExpansionModuleInUse = static_cast<uint32_t>(m_inUse);
        // With the module off the record keeps its old value: a stored 25 stays 25 although the
        // reset field shows 10.
        if (m_inUse == 1)
            m_record->m_ExpansionValue = static_cast<uint32_t>(m_value);
    }
    CProjectSettingsPage::OnOK();
}

BOOL CExpansionModulePPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // The handlers below use m_record without testing it, so a page without a record must not
    // reach them.
    if (m_record != nullptr)
    {
        if (id == IDC_EXM_IN_USE && code == BN_CLICKED)
        {
            ApplyCheckState(true);
            return TRUE;
        }
        if (id == IDC_EXM_BROWSE && code == BN_CLICKED)
        {
            Browse();
            return TRUE;
        }
        if (id == IDC_EXM_SCRIPT_NUMBER && code == EN_CHANGE)
        {
            // The page's own writes are still reported as handled; they only skip the lookup.
            if (!m_settingNumber)
                OnNumberChange();
            return TRUE;
        }
    }
    return CProjectSettingsPage::OnCommand(wParam, lParam);
}

CPropertyPage* __cdecl CreateExpansionModulePPage(void* record)
{
    return new CExpansionModulePPage(static_cast<ProjectSettings*>(record));
}
