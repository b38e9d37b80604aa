#include "ObjectPages/Command/CMultiFunctionCommandGeneralPPage.h"

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/ResourceLibrary/SevaCommandDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"

IMPLEMENT_DYNAMIC(CMultiFunctionCommandGeneralPPage, CPartGeneralPage)

namespace
{
constexpr int kNameLength = 20;
// The command's file keeps its own name and each action's: no action shares the part's.
constexpr ActionListControls kCommandActions = {IDC_MCMD_ACTIONS, IDC_MCMD_ADD,       IDC_MCMD_EDIT,
                                                IDC_MCMD_DELETE,  IDC_MCMD_DUPLICATE, IDC_MCMD_UP,
                                                IDC_MCMD_DOWN,    IDC_MCMD_KIND,      0};
constexpr ActionListRules kCommandRules = {true, true};
} // namespace

// The sheet moves no pages for this kind: the extra button only shows the operations' extended
// settings.
CMultiFunctionCommandGeneralPPage::CMultiFunctionCommandGeneralPPage(MultiFunctionCommandRecord* record)
    : CPartGeneralPage(IDD_SEVA_MULTI_COMMAND_GENERAL, record, {}, -1),
      m_actions(kCommandActions, kCommandRules)
{
}

CMultiFunctionCommandGeneralPPage::~CMultiFunctionCommandGeneralPPage() = default;

MultiFunctionCommandRecord& CMultiFunctionCommandGeneralPPage::Command() const
{
    return *static_cast<MultiFunctionCommandRecord*>(Record());
}

BOOL CMultiFunctionCommandGeneralPPage::OnInitDialog()
{
    CPartGeneralPage::OnInitDialog();
    if (Record() == nullptr)
        return TRUE;
    MultiFunctionCommandRecord& command = Command();
    BeginInit(kHelpContext, TXT_UI_KIND_TEXT_MULTI_FUNCTION_COMMAND);
    ::SendDlgItemMessageA(m_hWnd, IDC_MCMD_NAME, EM_LIMITTEXT, kNameLength, 0);
    ::SetDlgItemTextA(m_hWnd, IDC_MCMD_NAME, command.m_KindName);
    m_actions.Attach(
        *this, m_sheet, command.m_SubOperations, [this] { return IsDetail(); }, [this] { ToggleView(); });
    m_actions.FillKinds(command.m_DefaultSubKind);
    m_actions.SetUp();
    ShowInitialView(command.m_CommentFlag);
    return TRUE;
}

bool CMultiFunctionCommandGeneralPPage::OnControl(int id, int code)
{
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
        ToggleView();
    else if (id == IDC_MCMD_KIND && code == CBN_SELCHANGE)
        Command().m_DefaultSubKind = m_actions.ChosenKind();
    else
        return m_actions.OnCommand(id, code);
    return true;
}

BOOL CMultiFunctionCommandGeneralPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (Record() == nullptr || header == nullptr || !m_actions.OnNotify(*header))
        return CPartGeneralPage::OnNotify(wParam, lParam, pResult);
    if (pResult != nullptr)
        *pResult = 0;
    return TRUE;
}

BOOL CMultiFunctionCommandGeneralPPage::OnSetActive()
{
    RefreshExtraButton();
    m_actions.ChooseFirstKind();
    return CPartGeneralPage::OnSetActive();
}

BOOL CMultiFunctionCommandGeneralPPage::OnKillActive()
{
    RefreshExtraButton();
    return TRUE;
}

BOOL CMultiFunctionCommandGeneralPPage::OnApply()
{
    if (Record() == nullptr)
        return TRUE;
    if (!ConfirmSimpleView([this] { m_actions.ResetDetailSettings(); }))
        return FALSE;
    if (m_actions.Count() == 0)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_MBTN_NO_ACTION), nullptr, MB_ICONSTOP, 0);
        return FALSE;
    }
    return TRUE;
}

void CMultiFunctionCommandGeneralPPage::CommitToRecord()
{
    if (Record() == nullptr)
        return;
    MultiFunctionCommandRecord& command = Command();
    command.m_KindName = GeneralPageSteps::TextOf(*this, IDC_MCMD_NAME);
    command.m_DefaultSubKind = m_actions.ChosenKind();
    command.m_CommentFlag = IsDetail() ? 1 : 0;
    m_actions.CommitActions();
}

void CMultiFunctionCommandGeneralPPage::OnOK()
{
    CommitToRecord();
    m_actions.SaveWidths();
    CPartGeneralPage::OnOK();
}

CPropertyPage* __cdecl CreateMultiFunctionCommandGeneralPage(void* record)
{
    return new CMultiFunctionCommandGeneralPPage(static_cast<MultiFunctionCommandRecord*>(record));
}
