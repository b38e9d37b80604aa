#include "ObjectPages/Command/CScriptCommandGeneralPPage.h"

#include <commctrl.h>

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/ResourceLibrary/SevaCommandDialogIds.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"

IMPLEMENT_DYNCREATE(CScriptCommandGeneralPPage, CPartPropertyPage)

namespace
{
constexpr int kNameLength = 20;
constexpr ScriptFieldIds kScriptFields = {IDC_SCRIPTOP_NUMBER, IDC_SCRIPTOP_NUMBER_SPIN, IDC_SCRIPTOP_SCRIPT_NAME,
                                          IDC_SCRIPTOP_TEXT};
} // namespace

CScriptCommandGeneralPPage::CScriptCommandGeneralPPage() : CScriptCommandGeneralPPage(nullptr) {}

CScriptCommandGeneralPPage::CScriptCommandGeneralPPage(ScriptCommandRecord* record)
    : CPartPropertyPage(IDD_SEVA_SCRIPT_COMMAND_OPERATION, record),
      m_script(*this, kScriptFields, SCRIPT_STATE_EDIT_9)
{
}

CScriptCommandGeneralPPage::~CScriptCommandGeneralPPage() = default;

ScriptCommandRecord* CScriptCommandGeneralPPage::Command() const
{
    return static_cast<ScriptCommandRecord*>(Record());
}

BOOL CScriptCommandGeneralPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    GeneralPageSteps::Show(*this, {IDC_OPERATION_NOTE}, false);
    if (CPartsObjectPSheet* sheet = PartSheet())
        sheet->SetTitleFromText(TXT_UI_SCRIPT_COMMAND_TITLE);
    if (Command() == nullptr)
        return TRUE;
    ::SetDlgItemTextA(m_hWnd, IDC_SCRIPTOP_NAME, Command()->m_KindName);
    ::SendDlgItemMessageA(m_hWnd, IDC_SCRIPTOP_NAME, EM_LIMITTEXT, kNameLength, 0);
    m_script.Open(Command()->m_ScriptNumber);
    return TRUE;
}

BOOL CScriptCommandGeneralPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (Command() != nullptr && m_hWnd != nullptr)
    {
        if (id == IDC_SCRIPTOP_NUMBER && code == EN_CHANGE)
        {
            m_script.OnNumberChange();
            return TRUE;
        }
        if (id == IDC_SCRIPTOP_CHOOSE && code == BN_CLICKED)
        {
            int chosen = 0;
            if (m_script.Choose(m_script.TypedNumber(), chosen))
                Command()->m_ScriptNumber = chosen;
            return TRUE;
        }
    }
    if (id == ID_APPLY_NOW)
        return TRUE; // a command's sheet previews nothing
    return CPartPropertyPage::OnCommand(wParam, lParam);
}

BOOL CScriptCommandGeneralPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (Command() == nullptr || header == nullptr || header->idFrom != IDC_SCRIPTOP_NUMBER_SPIN ||
        header->code != UDN_DELTAPOS)
        return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
    m_script.OnSpin(reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
    if (pResult != nullptr)
        *pResult = 1;
    return TRUE;
}

BOOL CScriptCommandGeneralPPage::PreTranslateMessage(MSG* pMsg)
{
    if (Command() != nullptr && m_script.IsEditorClick(*pMsg))
    {
        m_script.Edit();
        return TRUE;
    }
    return CPartPropertyPage::PreTranslateMessage(pMsg);
}

BOOL CScriptCommandGeneralPPage::OnApply()
{
    if (Command() == nullptr)
        return TRUE;
    int number = 0;
    if (!m_script.Check(MB_ICONSTOP, number))
        return FALSE;
    Command()->m_ScriptNumber = number;
    return TRUE;
}

void CScriptCommandGeneralPPage::OnOK()
{
    if (Command() != nullptr)
        Command()->m_KindName = GeneralPageSteps::TextOf(*this, IDC_SCRIPTOP_NAME);
    CPartPropertyPage::OnOK();
}

CPropertyPage* __cdecl CreateScriptCommandGeneralPage(void* record)
{
    return new CScriptCommandGeneralPPage(static_cast<ScriptCommandRecord*>(record));
}
