#include "ObjectPages/Key/CKeyButtonGeneralPPage.h"

#include <cstdlib>

#include "CIPAddressCtrl.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontInfo.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaKeyPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/Key/KeyCodeConverterRegistry.h"
#include "MessageBox.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "SlotTable.h"

IMPLEMENT_DYNAMIC(CKeyButtonGeneralPPage, CPartGeneralPage)

namespace
{
const std::vector<int> kDetailOnlyPlaces = {4, 5};
constexpr int kCommentPlace = 3;
constexpr int kNameLength = 20;
constexpr KeyChoiceRules kPageKeyRules = {true, false, KeyChoiceSteps::kNoKey, false, false};

constexpr ButtonLampControls kLampControls = {IDC_KEYBTN_NAME,         IDC_KEYBTN_LAMP_CAPTION, IDC_KEYBTN_LAMP_OWN,
                                              IDC_KEYBTN_LAMP_ADDRESS_MODE, IDC_KEYBTN_LAMP_NONE, IDC_KEYBTN_LAMP_ADDRESS,
                                              IDC_KEYBTN_LAMP_BROWSE,  IDC_KEYBTN_COPY_FIRST,   IDC_KEYBTN_COPY_SECOND};
} // namespace

CKeyButtonGeneralPPage::CKeyButtonGeneralPPage(KeyButtonRecord* record)
    : CPartGeneralPage(IDD_SEVA_KEY_BUTTON_PAGE, record, kDetailOnlyPlaces, kCommentPlace),
      m_lamp(kLampControls, ButtonLampGroup::NameRule::NameOnly), m_key(record, kPageKeyRules)
{
    CIPAddressCtrl::RegisterControlClass();
}

CKeyButtonGeneralPPage::~CKeyButtonGeneralPPage() = default;

KeyButtonRecord& CKeyButtonGeneralPPage::Key() const
{
    return *static_cast<KeyButtonRecord*>(Record());
}

BOOL CKeyButtonGeneralPPage::OnInitDialog()
{
    CPartGeneralPage::OnInitDialog();
    if (Record() == nullptr)
        return TRUE;
    KeyButtonRecord& key = Key();
    m_lamp.Attach(*this);
    BeginInit(kHelpContext, TXT_UI_KIND_TEXT_KEY_BUTTON);
    ::SendDlgItemMessageA(m_hWnd, IDC_KEYBTN_NAME, EM_LIMITTEXT, kNameLength, 0);
    ::SetDlgItemTextA(m_hWnd, IDC_KEYBTN_NAME, key.m_KindName);
    m_lamp.ApplyLabelRule(*this, key);
    GeneralPageSteps::ApplyImeSetting({&m_lamp.LampEdit()});
    GeneralPageSteps::ShowAddress(*this, IDC_KEYBTN_LAMP_ADDRESS, key.m_ReferenceHandle);
    m_lamp.ApplyLampMode(*this, key, key.m_CommonAddressMode);
    ShowInitialView(key.m_CommentFlag);
    ShowDetailControls(IsDetail());
    m_key.Attach(*this, [this] { return IsDetail(); });
    m_key.Open();
    return TRUE;
}

void CKeyButtonGeneralPPage::ShowDetailControls(bool detail)
{
    m_lamp.EnableLamp(*this, detail);
    m_lamp.ShowLamp(*this, detail);
    m_lamp.ApplyLampMode(*this, Key(), Key().m_CommonAddressMode);
}

bool CKeyButtonGeneralPPage::OnControl(int id, int code)
{
    KeyButtonRecord& key = Key();
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
    {
        ToggleView();
        ShowDetailControls(IsDetail());
        m_key.OnViewChanged();
    }
    else if (m_key.OnControl(id, code))
        return true;
    else
    {
        int32_t protocolKind = TagProtocolKind();
        return m_lamp.HandleCommand(*this, m_sheet, key, id, code, protocolKind);
    }
    return true;
}

BOOL CKeyButtonGeneralPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* notice = reinterpret_cast<const NMHDR*>(lParam);
    if (Record() != nullptr && notice != nullptr && notice->code == UDN_DELTAPOS)
    {
        const NMUPDOWN& step = *reinterpret_cast<const NMUPDOWN*>(lParam);
        LRESULT result = 0;
        if (m_key.OnSpin(step, result))
        {
            if (pResult != nullptr)
                *pResult = result;
            return TRUE;
        }
    }
    return CPartGeneralPage::OnNotify(wParam, lParam, pResult);
}

BOOL CKeyButtonGeneralPPage::OnSetActive()
{
    RefreshExtraButton();
    m_lamp.ApplyLabelRule(*this, Key());
    m_lamp.EnableRadios(*this, IsDetail());
    return CPartGeneralPage::OnSetActive();
}

BOOL CKeyButtonGeneralPPage::OnKillActive()
{
    Key().m_CommentFlag = IsDetail() ? 1 : 0;
    RefreshExtraButton();
    return TRUE;
}

void CKeyButtonGeneralPPage::ResetDetailSettings()
{
    KeyButtonRecord& key = Key();
    m_lamp.ApplyLampMode(*this, key, 0);
    GeneralPageSteps::ResetDetailTrigger(key.m_Trigger);
    key.m_CheckOption = 0;
    if (key.m_KeyText.CompareNoCase(MessageText(TXT_MSG_KEY_POPUP_LABEL)) != 0)
        key.KeyArgument() = 1;
    int32_t protocolKind = TagProtocolKind();
    m_lamp.HandleCommand(*this, m_sheet, key, IDC_KEYBTN_LAMP_OWN, BN_CLICKED, protocolKind);
    key.m_FirstUserGroup = 0;
    key.m_SecondUserGroup = 0;
}

BOOL CKeyButtonGeneralPPage::OnApply()
{
    if (Record() == nullptr)
        return TRUE;
    if (!ConfirmSimpleView([this] { ResetDetailSettings(); }))
        return FALSE;
    if (GeneralPageSteps::IsChecked(*this, IDC_KEYBTN_LAMP_ADDRESS_MODE) && !CheckAddress(m_lamp.LampField()))
        return FALSE;
    if (!m_key.CheckParameter() || !m_key.CheckKeyChosen())
        return FALSE;
    return m_key.CheckFiles() ? TRUE : FALSE;
}

void CKeyButtonGeneralPPage::CommitToRecord()
{
    if (Record() == nullptr)
        return;
    KeyButtonRecord& key = Key();
    key.m_KindName = GeneralPageSteps::TextOf(*this, IDC_KEYBTN_NAME);
    const int mode = m_lamp.CheckedMode(*this);
    key.m_CommonAddressMode = mode < 0 ? 0 : mode;
    key.m_ReferenceHandle = mode == 2 ? StoreAddress(m_lamp.LampField()) : 0;
    key.m_CommentFlag = IsDetail() ? 1 : 0;
    m_key.Write();
}

void CKeyButtonGeneralPPage::OnOK()
{
    CommitToRecord();
    CPartGeneralPage::OnOK();
}

CPropertyPage* __cdecl CreateKeyButtonGeneralPage(void* record)
{
    return new CKeyButtonGeneralPPage(static_cast<KeyButtonRecord*>(record));
}
