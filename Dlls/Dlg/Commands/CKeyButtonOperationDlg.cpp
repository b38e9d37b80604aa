#include "Commands/CKeyButtonOperationDlg.h"

#include "CIPAddressCtrl.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaKeyPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr DWORD kHelpContext = 204673;
constexpr int kNameLength = 20;
// The condition's address is looked up as a second bit address.
constexpr int kConditionUsage = 5;
constexpr KeyChoiceRules kOperationKeyRules = {false, true, 0, true, true};
} // namespace

CKeyButtonOperationDlg::CKeyButtonOperationDlg(KeyButtonRecord* record, CWnd*)
    : COperationDlg(IDD_SEVA_KEY_BUTTON_PAGE, kHelpContext, TXT_UI_KEY_OPERATION_TITLE, IDC_KEYBTN_NOTE),
      m_record(record), m_key(record, kOperationKeyRules)
{
    CIPAddressCtrl::RegisterControlClass();
    SetPopupFromPageTemplate(TRUE);
}

CKeyButtonOperationDlg::~CKeyButtonOperationDlg() = default;

BOOL CKeyButtonOperationDlg::OnInitDialog()
{
    COperationDlg::OnInitDialog();
    if (m_record == nullptr)
        return TRUE;
    // the extended view, set before the key is shown, only decides the stepping keys' count
    BeginInit(m_record->m_CommentFlag == 1);
    ::SendDlgItemMessageA(m_hWnd, IDC_KEYBTN_NAME, EM_LIMITTEXT, kNameLength, 0);
    ::SetDlgItemTextA(m_hWnd, IDC_KEYBTN_NAME, m_record->m_KindName);
    GeneralPageSteps::Show(*this, {IDC_KEYBTN_NOTE}, true);
    GeneralPageSteps::Show(*this, {IDC_KEYBTN_COPY_FIRST, IDC_KEYBTN_COPY_SECOND}, false);
    GeneralPageSteps::ShowAddress(*this, IDC_KEYBTN_LAMP_ADDRESS, m_record->m_ReferenceHandle);
    m_key.Attach(*this, [this] { return IsExtended(); });
    GeneralPageSteps::Show(*this,
                           {IDC_KEYBTN_LAMP_CAPTION, IDC_KEYBTN_LAMP_OWN, IDC_KEYBTN_LAMP_ADDRESS_MODE,
                            IDC_KEYBTN_LAMP_NONE, IDC_KEYBTN_LAMP_ADDRESS, IDC_KEYBTN_LAMP_BROWSE},
                           false);
    m_key.Open();
    ShowButtons();
    return TRUE;
}

void CKeyButtonOperationDlg::OnExtendedToggled()
{
    m_key.OnViewChanged();
}

bool CKeyButtonOperationDlg::OnControl(int id, int code)
{
    if (m_record == nullptr)
        return false;
    if (id == IDC_KEYBTN_NAME && code == EN_CHANGE)
        GeneralPageSteps::Enable(*this, {IDC_KEYBTN_COPY_FIRST, IDC_KEYBTN_COPY_SECOND},
                                 !GeneralPageSteps::TextOf(*this, IDC_KEYBTN_NAME).IsEmpty());
    else
    {
        if ((id == IDC_KEYBTN_OPTION_0 || id == IDC_KEYBTN_OPTION_1) && code == BN_CLICKED)
            m_record->m_Choice = id == IDC_KEYBTN_OPTION_1 ? 1 : 0;
        return m_key.OnControl(id, code);
    }
    return true;
}

BOOL CKeyButtonOperationDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (m_record != nullptr && header != nullptr && header->code == UDN_DELTAPOS)
    {
        LRESULT result = 0;
        if (m_key.OnSpin(*reinterpret_cast<const NMUPDOWN*>(lParam), result))
        {
            if (pResult != nullptr)
                *pResult = result;
            return TRUE;
        }
    }
    return COperationDlg::OnNotify(wParam, lParam, pResult);
}

// The hidden condition buttons of the key button page: the first checked one decides.
void CKeyButtonOperationDlg::StoreCondition()
{
    if (GeneralPageSteps::IsChecked(*this, IDC_KEYBTN_LAMP_OWN))
    {
        m_record->m_CommonAddressMode = 0;
        m_record->m_ReferenceHandle = 0;
    }
    else if (GeneralPageSteps::IsChecked(*this, IDC_KEYBTN_LAMP_ADDRESS_MODE))
    {
        m_record->m_CommonAddressMode = 2;
        const CString text = GeneralPageSteps::TextOf(*this, IDC_KEYBTN_LAMP_ADDRESS);
        uint32_t handle = 0;
        if (!text.IsEmpty())
        {
            AddressTextRequest request;
            request.m_Usage = kConditionUsage;
            request.m_AddressText = text;
            if (SendToDeviceManager(WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request),
                           reinterpret_cast<LPARAM>(&handle)) == 0)
                handle = 0;
        }
        m_record->m_ReferenceHandle = handle;
    }
    else if (GeneralPageSteps::IsChecked(*this, IDC_KEYBTN_LAMP_NONE))
    {
        m_record->m_CommonAddressMode = 1;
        m_record->m_ReferenceHandle = 0;
    }
}

void CKeyButtonOperationDlg::OnOK()
{
    if (m_record == nullptr)
        return COperationDlg::OnOK();
    if (!m_key.CheckParameter() || !m_key.CheckKeyChosen() || !m_key.CheckFiles())
        return;
    m_record->m_KindName = GeneralPageSteps::TextOf(*this, IDC_KEYBTN_NAME);
    StoreCondition();
    m_record->m_CommentFlag = IsExtended() ? 1 : 0;
    m_key.Write();
    // Without the two-way choice shown, a record marked for it has its choice's parameter reset.
    if (!m_key.ChoiceShown() && m_record->m_ChoiceResetMarker == 1)
        m_record->KeyArgument() = 0;
    COperationDlg::OnOK();
}
