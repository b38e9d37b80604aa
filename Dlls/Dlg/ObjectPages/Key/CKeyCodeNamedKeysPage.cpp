#include "ObjectPages/Key/CKeyCodeNamedKeysPage.h"

#include <iterator>

#include "ObjectPages/Key/ControllerProtocols.h"

namespace
{
// Each button of the page with the key index it chooses.
constexpr KeyButtonOfPage kFileKeys[] = {{IDC_KEY_FILE_FFC0, 1018},
                                         {IDC_KEY_FILE_FFC1, 1019},
                                         {IDC_KEY_FILE_FFC2, 1020},
                                         {IDC_KEY_FILE_FFC3, 1021},
                                         {IDC_KEY_FILE_FFC4, 1022}};
constexpr KeyButtonOfPage kSystemKeys[] = {
    {IDC_KEY_SYSTEM_FE11, 1004}, {IDC_KEY_SYSTEM_FE12, 1005}, {IDC_KEY_SYSTEM_FE13, 1006},
    {IDC_KEY_SYSTEM_FE16, 1007}, {IDC_KEY_SYSTEM_FE18, 1008}, {IDC_KEY_SYSTEM_FE22, 1009},
    {IDC_KEY_SYSTEM_FE23, 1010}, {IDC_KEY_SYSTEM_FE14, 1011}, {IDC_KEY_SYSTEM_FE15, 1012},
    {IDC_KEY_SYSTEM_FE1A, 1013}, {IDC_KEY_SYSTEM_FE07, 1014}, {IDC_KEY_SYSTEM_FE08, 1015},
    {IDC_KEY_SYSTEM_FE1E, 1016}, {IDC_KEY_SYSTEM_FE1F, 1017}};
// The keys of the controller exchange (the same control ids on both pages), hidden by the templates.
constexpr int kControllerControls[] = {IDC_KEY_SYSTEM_CONTROLLER_1, IDC_KEY_SYSTEM_CONTROLLER_2};

const char* const kFilePageProtocols[] = {ControllerProtocols::kSerial, ControllerProtocols::kEthernet};
const char* const kSystemPageProtocols[] = {ControllerProtocols::kSerial};
} // namespace

CKeyCodeNamedKeysPage::CKeyCodeNamedKeysPage(UINT templateId, KeyButtonRecord* record, CDialog* host,
                                                 const KeyButtonOfPage* keys, int keyCount,
                                                 const char* const* controllerProtocols, int protocolCount)
    : CKeyCodePage(templateId, record, host), m_keys(keys), m_keyCount(keyCount),
      m_controllerProtocols(controllerProtocols), m_protocolCount(protocolCount)
{
}

BOOL CKeyCodeNamedKeysPage::OnInitDialog()
{
    CKeyCodePage::OnInitDialog();
    PrepareKeys();
    if (ProtocolIs(m_controllerProtocols, m_protocolCount))
        for (int control : kControllerControls)
            if (HWND shown = ::GetDlgItem(m_hWnd, control))
                ::ShowWindow(shown, SW_SHOW);
    return TRUE;
}

BOOL CKeyCodeNamedKeysPage::TakePageData()
{
    UpdateData(TRUE);
    return TRUE;
}

int CKeyCodeNamedKeysPage::KeyIndexOfControl(int control) const
{
    for (int i = 0; i < m_keyCount; ++i)
        if (m_keys[i].control == control)
            return m_keys[i].keyIndex;
    return 0;
}

int CKeyCodeNamedKeysPage::ControlOfKeyIndex(int keyIndex) const
{
    for (int i = 0; i < m_keyCount; ++i)
        if (m_keys[i].keyIndex == keyIndex)
            return m_keys[i].control;
    return 0;
}

BOOL CKeyCodeNamedKeysPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && KeyIndexOfControl(LOWORD(wParam)) != 0)
    {
        ClickKey(LOWORD(wParam));
        return TRUE;
    }
    return CKeyCodePage::OnCommand(wParam, lParam);
}

CKeyCodeFilePage::CKeyCodeFilePage(KeyButtonRecord* record, CDialog* host)
    : CKeyCodeNamedKeysPage(kTemplate, record, host, kFileKeys, static_cast<int>(std::size(kFileKeys)),
                              kFilePageProtocols, static_cast<int>(std::size(kFilePageProtocols)))
{
}

CKeyCodeSystemPage::CKeyCodeSystemPage(KeyButtonRecord* record, CDialog* host)
    : CKeyCodeNamedKeysPage(kTemplate, record, host, kSystemKeys, static_cast<int>(std::size(kSystemKeys)),
                              kSystemPageProtocols, static_cast<int>(std::size(kSystemPageProtocols)))
{
}
