#include "ObjectPages/Button/CMultiFunctionButtonGeneralPPage.h"

#include <commctrl.h>

#include "Frame/AddressCheck.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaActionPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "CWinApp.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "ObjectPages/Button/MultiButtonActions.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "SlotTable.h"
#include "Frame/TagNameMode.h"

IMPLEMENT_DYNAMIC(CMultiFunctionButtonGeneralPPage, CPartGeneralPage)

namespace
{
// page list 5270 (places from 0): the trigger-condition and option pages, the comment page
const std::vector<int> kMultiButtonDetailPlaces = {4, 5};
constexpr int kMultiButtonCommentPlace = 3;
constexpr int kMultiButtonNameLength = 20;
constexpr int32_t kOperationMomentary = 2;
constexpr int32_t kOperationMomentaryReset = 3;

constexpr ButtonLampControls kMultiButtonLamp = {
    IDC_MBTN_NAME,         IDC_MBTN_LAMP_CAPTION, IDC_MBTN_LAMP_OWN,   IDC_MBTN_LAMP_ADDRESS_MODE, IDC_MBTN_LAMP_NONE,
    IDC_MBTN_LAMP_ADDRESS, IDC_MBTN_LAMP_BROWSE,  IDC_MBTN_COPY_FIRST, IDC_MBTN_COPY_SECOND};

// The button's file stores its name as its first action's: the first action is named as the part.
constexpr ActionListControls kMultiButtonActions = {IDC_MBTN_ACTIONS, IDC_MBTN_ADD,       IDC_MBTN_EDIT,
                                                    IDC_MBTN_DELETE,  IDC_MBTN_DUPLICATE, IDC_MBTN_UP,
                                                    IDC_MBTN_DOWN,    IDC_MBTN_ADD_KIND,  IDC_MBTN_NAME};
constexpr ActionListRules kMultiButtonRules = {false, false};
} // namespace

CMultiFunctionButtonGeneralPPage::CMultiFunctionButtonGeneralPPage(MultiButtonRecord* record)
    : CPartGeneralPage(IDD_SEVA_MULTI_BUTTON_GENERAL, record, kMultiButtonDetailPlaces, kMultiButtonCommentPlace),
      m_lamp(kMultiButtonLamp, ButtonLampGroup::NameRule::ViewKindFirst), m_actions(kMultiButtonActions, kMultiButtonRules)
{
}

CMultiFunctionButtonGeneralPPage::~CMultiFunctionButtonGeneralPPage() = default;

MultiButtonRecord& CMultiFunctionButtonGeneralPPage::Button() const
{
    return *static_cast<MultiButtonRecord*>(Record());
}

BOOL CMultiFunctionButtonGeneralPPage::OnInitDialog()
{
    CPartGeneralPage::OnInitDialog();
    if (Record() == nullptr)
        return TRUE;
    MultiButtonRecord& button = Button();
    BeginInit(kHelpContext, TXT_UI_KIND_TEXT_MULTI_BUTTON);
    m_lamp.Attach(*this);
    ::SetDlgItemTextA(m_hWnd, IDC_MBTN_NAME, button.m_KindName);
    ::SendDlgItemMessageA(m_hWnd, IDC_MBTN_NAME, EM_LIMITTEXT, kMultiButtonNameLength, 0);
    m_lamp.ApplyLabelRule(*this, button);
    m_actions.Attach(*this, m_sheet, button.m_SubOperations, [this] { return IsDetail(); }, [this] { OnViewSwitch(); });
    FillCombos();
    m_actions.SetUp();
    GeneralPageSteps::ApplyImeSetting({&m_lamp.LampEdit()});
    GeneralPageSteps::ShowAddress(*this, IDC_MBTN_LAMP_ADDRESS, button.m_ReferenceHandle);
    m_lamp.ApplyLampMode(*this, button, button.m_CommonAddressMode);
    // the detail-only pages out first, so that the detail view puts them back before the Comment page
    ShowInitialView(0);
    if (button.m_CommentFlag == 1)
        ShowInitialView(1);
    ShowDetailControls(IsDetail());
    // an operation outside the two is kept as the first
    button.m_OperationKind =
        ::SendDlgItemMessageA(m_hWnd, IDC_MBTN_OPERATION, CB_GETCURSEL, 0, 0) == 1 ? kOperationMomentaryReset : kOperationMomentary;
    return TRUE;
}

void CMultiFunctionButtonGeneralPPage::FillCombos()
{
    for (int text : {TXT_UI_MBTN_OPERATION_MOMENTARY, TXT_UI_MBTN_OPERATION_MOMENTARY_RESET})
        ::SendDlgItemMessageA(m_hWnd, IDC_MBTN_OPERATION, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(text))));
    const int32_t operation = Button().m_OperationKind;
    if (operation == kOperationMomentary || operation == kOperationMomentaryReset)
        ::SendDlgItemMessageA(m_hWnd, IDC_MBTN_OPERATION, CB_SETCURSEL, operation == kOperationMomentary ? 0 : 1, 0);
    m_actions.FillKinds(Button().m_DefaultSubKind);
}

bool CMultiFunctionButtonGeneralPPage::OnControl(int id, int code)
{
    if (id == IDC_MBTN_NAME && code == EN_CHANGE)
        m_actions.FollowPartName();
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
        OnViewSwitch();
    else if (id == ID_APPLY_NOW)
        ApplyToPart();
    else if (id == IDC_MBTN_ADD_KIND && code == CBN_SELCHANGE)
        Button().m_DefaultSubKind = m_actions.ChosenKind();
    else if (!m_actions.OnCommand(id, code))
    {
        int32_t protocolKind = TagProtocolKind();
        return m_lamp.HandleCommand(*this, m_sheet, Button(), id, code, protocolKind);
    }
    return true;
}

BOOL CMultiFunctionButtonGeneralPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (Record() == nullptr || header == nullptr || !m_actions.OnNotify(*header))
        return CPartGeneralPage::OnNotify(wParam, lParam, pResult);
    if (pResult != nullptr)
        *pResult = 0;
    return TRUE;
}

void CMultiFunctionButtonGeneralPPage::OnViewSwitch()
{
    ToggleView();
    ShowDetailControls(IsDetail());
}

void CMultiFunctionButtonGeneralPPage::ShowDetailControls(bool detail)
{
    m_lamp.EnableLamp(*this, detail);
    m_lamp.ShowLamp(*this, detail);
    const int mode = m_lamp.CheckedMode(*this);
    m_lamp.ApplyLampMode(*this, Button(), mode >= 0 ? mode : Button().m_CommonAddressMode);
}

BOOL CMultiFunctionButtonGeneralPPage::OnSetActive()
{
    RefreshExtraButton();
    m_lamp.ApplyLabelRule(*this, Button());
    m_lamp.EnableRadios(*this, IsDetail());
    m_actions.ChooseFirstKind();
    return CPartGeneralPage::OnSetActive();
}

BOOL CMultiFunctionButtonGeneralPPage::OnKillActive()
{
    Button().m_CommentFlag = IsDetail() ? 1 : 0;
    RefreshExtraButton();
    return TRUE;
}

// What only the detail view edits: the lamp, the trigger condition, the options and each action's own.
void CMultiFunctionButtonGeneralPPage::ResetDetailSettings()
{
    MultiButtonRecord& button = Button();
    m_lamp.ApplyLampMode(*this, button, 0);
    GeneralPageSteps::ResetDetailTrigger(button.m_Trigger);
    button.m_CheckOption = 0;
    button.m_NumberEnabled = 0;
    button.m_Number = 0;
    button.m_FirstUserGroup = 0;
    button.m_SecondUserGroup = 0;
    int32_t protocolKind = TagProtocolKind();
    m_lamp.HandleCommand(*this, m_sheet, button, IDC_MBTN_LAMP_OWN, BN_CLICKED, protocolKind);
    m_actions.ResetDetailSettings();
}

BOOL CMultiFunctionButtonGeneralPPage::OnApply()
{
    if (Record() == nullptr)
        return TRUE;
    if (!ConfirmSimpleView([this] { ResetDetailSettings(); }))
        return FALSE;
    if (GeneralPageSteps::IsChecked(*this, IDC_MBTN_LAMP_ADDRESS_MODE) && !CheckAddress(m_lamp.LampField()))
        return FALSE;
    if (m_actions.Count() == 0)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_MBTN_NO_ACTION), nullptr, MB_ICONSTOP, 0);
        return FALSE;
    }
    return TRUE;
}

void CMultiFunctionButtonGeneralPPage::CommitToRecord()
{
    if (Record() == nullptr)
        return;
    MultiButtonRecord& button = Button();
    button.m_KindName = GeneralPageSteps::TextOf(*this, IDC_MBTN_NAME);
    button.m_ReferenceHandle = StoreAddress(m_lamp.LampField());
    button.m_OperationKind =
        ::SendDlgItemMessageA(m_hWnd, IDC_MBTN_OPERATION, CB_GETCURSEL, 0, 0) == 1 ? kOperationMomentaryReset : kOperationMomentary;
    button.m_DefaultSubKind = m_actions.ChosenKind();
    const int mode = m_lamp.CheckedMode(*this);
    if (mode >= 0)
        button.m_CommonAddressMode = mode;
    button.m_CommentFlag = IsDetail() ? 1 : 0;
    for (int i = 0; i < m_actions.Count(); ++i)
        if (PartsRecord* action = m_actions.ActionAt(i))
        {
            action->m_StartPoint = button.m_StartPoint;
            action->m_EndPoint = button.m_EndPoint;
        }
    m_actions.CommitActions();
}

void CMultiFunctionButtonGeneralPPage::OnOK()
{
    CommitToRecord();
    m_actions.SaveWidths();
    CPartGeneralPage::OnOK();
}

CPropertyPage* __cdecl CreateMultiFunctionButtonPage(void* record)
{
    return new CMultiFunctionButtonGeneralPPage(static_cast<MultiButtonRecord*>(record));
}
