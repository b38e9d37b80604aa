/*
 * Lets the user switch one project script on or off and choose its number, writing into the
 * ProjectTriggerSetting the page was built on. The page neither copies nor frees that record, and
 * its handlers test the pointer first because run-time class creation makes a page without one.
 * Work on the number, name and text controls goes through m_script, and the page moves numbers
 * between it and the record. The check box and the browser write to the record at once, while a
 * typed or spun number stays in the control until OnApply.
 */
#include "Scripts/CProjectScriptGeneralPPage.h"

#include <commctrl.h>

#include "CString.h"
#include "Contracts/ResourceLibrary/SevaCommandPageIds.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/Project/TriggerConditionSetting.h"

IMPLEMENT_DYNCREATE(CProjectScriptGeneralPPage, CPropertyPage)

namespace
{
constexpr ScriptFieldIds kScriptFields = {IDC_PSCRIPT_NUMBER, IDC_PSCRIPT_NUMBER_SPIN, IDC_PSCRIPT_SCRIPT_NAME,
                                          IDC_PSCRIPT_TEXT};
} // namespace

CProjectScriptGeneralPPage::CProjectScriptGeneralPPage() : CProjectScriptGeneralPPage(nullptr) {}

CProjectScriptGeneralPPage::CProjectScriptGeneralPPage(ProjectTriggerSetting* record)
    : CPropertyPage(IDD_SEVA_PROJECT_SCRIPT_GENERAL), m_record(record),
      m_script(*this, kScriptFields, SCRIPT_STATE_EDIT_10)
{
}

CProjectScriptGeneralPPage::~CProjectScriptGeneralPPage() = default;

BOOL CProjectScriptGeneralPPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (m_record == nullptr)
        return TRUE;
    CString title;
    title.Format("%s %d", static_cast<LPCSTR>(UiText(TXT_UI_PROJECT_SCRIPT_TITLE)),
                 static_cast<int>(m_record->m_EntryNumber));
    if (HWND sheet = ::GetParent(m_hWnd))
        ::SetWindowTextA(sheet, title);
    GeneralPageSteps::Check(*this, IDC_PSCRIPT_ENABLE, m_record->m_EnableFlag == 1);
    CString caption;
    caption.Format("%s %d", static_cast<LPCSTR>(UiText(TXT_UI_PROJECT_SCRIPT_ENABLE)),
                   static_cast<int>(m_record->m_EntryNumber));
    ::SetDlgItemTextA(m_hWnd, IDC_PSCRIPT_ENABLE, caption);
    m_script.Open(static_cast<int>(m_record->m_ScriptNumber));
    EnableScriptControls();
    return TRUE;
}

void CProjectScriptGeneralPPage::EnableScriptControls()
{
    GeneralPageSteps::Enable(*this,
                             {IDC_PSCRIPT_NUMBER, IDC_PSCRIPT_NUMBER_SPIN, IDC_PSCRIPT_CHOOSE, IDC_PSCRIPT_SCRIPT_NAME,
                              IDC_PSCRIPT_TEXT},
                             m_record->m_EnableFlag != 0);
}

BOOL CProjectScriptGeneralPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (m_record != nullptr && m_hWnd != nullptr)
    {
        if (id == IDC_PSCRIPT_ENABLE && code == BN_CLICKED)
        {
            m_record->m_EnableFlag = GeneralPageSteps::IsChecked(*this, IDC_PSCRIPT_ENABLE) ? 1 : 0;
            // The number handed over is the stored one, not what has been typed since.
            m_script.ShowKnown(static_cast<int>(m_record->m_ScriptNumber));
            EnableScriptControls();
            return TRUE;
        }
        if (id == IDC_PSCRIPT_NUMBER && code == EN_CHANGE)
        {
            m_script.OnNumberChange();
            return TRUE;
        }
        if (id == IDC_PSCRIPT_CHOOSE && code == BN_CLICKED)
        {
            // the browser starts on the stored script, as the entry names it
            int chosen = 0;
            // The record takes the number only when Choose reports success; otherwise it keeps the
            // old one.
            if (m_script.Choose(static_cast<int>(m_record->m_ScriptNumber), chosen))
                m_record->m_ScriptNumber = static_cast<uint32_t>(chosen);
            return TRUE;
        }
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

BOOL CProjectScriptGeneralPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (m_record == nullptr || header == nullptr || header->idFrom != IDC_PSCRIPT_NUMBER_SPIN ||
        header->code != UDN_DELTAPOS)
        return CPropertyPage::OnNotify(wParam, lParam, pResult);
    m_script.OnSpin(reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
    // A nonzero result keeps the up-down control from moving its own position, as OnSpin has
    // already dealt with the step.
    if (pResult != nullptr)
        *pResult = 1;
    return TRUE;
}

BOOL CProjectScriptGeneralPPage::PreTranslateMessage(MSG* pMsg)
{
    // This runs before the message is dispatched, so a click that opens the editor never reaches
    // the control under it.
    if (m_record != nullptr && m_script.IsEditorClick(*pMsg))
    {
        m_script.Edit();
        return TRUE;
    }
    return CPropertyPage::PreTranslateMessage(pMsg);
}

BOOL CProjectScriptGeneralPPage::OnApply()
{
    // A script that is off is accepted unchecked, and the record keeps the number it last stored
    // whatever the field shows.
    if (m_record == nullptr || m_record->m_EnableFlag != 1)
        return TRUE;
    int number = 0;
    // FALSE reports the refusal to the sheet, and the record is still untouched at this point.
    if (!m_script.Check(MB_ICONSTOP, number))
        return FALSE;
    m_record->m_ScriptNumber = static_cast<uint32_t>(number);
    return TRUE;
}

// The cast is unchecked, so record must really point to a ProjectTriggerSetting or be null. The
// caller receives a page made with new, and the record has to outlive it.
CPropertyPage* __cdecl CreateProjectScriptGeneralPPage(void* record)
{
    return new CProjectScriptGeneralPPage(static_cast<ProjectTriggerSetting*>(record));
}
