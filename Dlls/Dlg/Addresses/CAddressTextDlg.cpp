#include "Addresses/CAddressTextDlg.h"

#include "Frame/AddressCheck.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr int32_t kAddressRequestKind = 2;
constexpr WPARAM kAddressHelpKind = 35;
} // namespace

CAddressTextDlg::CAddressTextDlg(AddressTextDialogRecord* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_ADDRESS_TEXT, pParentWnd), m_record(record)
{
}

void CAddressTextDlg::UpperCaseUnlessTag(const CString& text)
{
    if (!AddressCheck::NamesTag(text))
        m_address.ModifyStyle(0, ES_UPPERCASE);
}

BOOL CAddressTextDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    m_address.SubclassWindow(::GetDlgItem(m_hWnd, IDC_ADDRTEXT_EDIT));
    GeneralPageSteps::ApplyImeSetting({&m_address});
    UpperCaseUnlessTag(m_record->m_InitialAddressText);
    m_address.SetWindowText(m_record->m_InitialAddressText);
    return TRUE;
}

void CAddressTextDlg::Browse()
{
    AddressTextRequest request;
    request.m_Usage = kAddressRequestKind;
    m_address.GetWindowText(request.m_AddressText);
    SendToDeviceManager(WM_DM_SHOW_ADDRESS_HELP, kAddressHelpKind,
               reinterpret_cast<LPARAM>(&request));
    AskTagProtocolKind(m_tagProtocolKind);
    UpperCaseUnlessTag(request.m_AddressText);
    m_address.SetWindowText(request.m_AddressText);
    m_record->m_AddressRequest = request;
}

BOOL CAddressTextDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED)
        switch (LOWORD(wParam))
        {
        case IDC_ADDRTEXT_BROWSE:
            Browse();
            return TRUE;
        case IDC_ADDRTEXT_END_2058:
            EndDialog(kEndWithoutCheck);
            return TRUE;
        case IDC_ADDRTEXT_IDLE_2061:
            return TRUE;
        default:
            break;
        }
    return CBaseDlg::OnCommand(wParam, lParam);
}

void CAddressTextDlg::OnOK()
{
    ProjectSettings settings;
    SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    m_tagProtocolKind = static_cast<int32_t>(settings.m_TagProtocolKind);
    AddressTextRequest request;
    request.m_Usage = kAddressRequestKind;
    request.m_TextKind = m_tagProtocolKind;
    if (!AddressCheck::CheckEdit(*this, IDC_ADDRTEXT_EDIT, request))
        return;
    // Only an accepted text carries the success code: a refused or cancelled one leaves it as it was.
    m_record->m_ResultCode = ADDRESS_TEXT_ACCEPTED;
    m_address.GetWindowText(m_record->m_AddressText);
    EndDialog(IDOK);
}
