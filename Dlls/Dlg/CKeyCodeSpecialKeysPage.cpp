/*
 * Turns clicks on the buttons of the file and system key pages into key choices. Each page hands
 * the shared base a table pairing control ids with key indexes and a list of protocol names. The
 * base consumes a click only when the table knows the control, and shows two further controls when
 * ProtocolIs accepts the names.
 */
#include "CKeyCodeSpecialKeysPage.h"

#include <iterator>

#include "ControllerProtocols.h"

namespace
{
// 5268 and 5269 also stand in kControllerControls, so on this page those two ids are keys 1020 and
// 1021.
constexpr KeyButtonOfPage kFileKeys[] = {{5261, 1018}, {5267, 1019}, {5268, 1020}, {5269, 1021}, {5270, 1022}};
constexpr KeyButtonOfPage kSystemKeys[] = {{5348, 1004}, {5349, 1005}, {5350, 1006}, {5361, 1007}, {5360, 1008},
                                           {5351, 1009}, {5352, 1010}, {5353, 1011}, {5354, 1012}, {5355, 1013},
                                           {5356, 1014}, {5357, 1015}, {5358, 1016}, {5359, 1017}};
// The controls of the controller exchange, hidden by the templates.
constexpr int kControllerControls[] = {5268, 5269};

const char* const kFilePageProtocols[] = {ControllerProtocols::kSerial, ControllerProtocols::kEthernet};
const char* const kSystemPageProtocols[] = {ControllerProtocols::kSerial};
} // namespace

// Takes the tables as pointers with counts, so they must outlive the page; the file-level
// constants do.
CKeyCodeSpecialKeysPage::CKeyCodeSpecialKeysPage(UINT templateId, KeyButtonRecord* record, CDialog* host,
                                                 const KeyButtonOfPage* keys, int keyCount,
                                                 const char* const* controllerProtocols, int protocolCount)
    : CKeyCodePage(templateId, record, host), m_keys(keys), m_keyCount(keyCount),
      m_controllerProtocols(controllerProtocols), m_protocolCount(protocolCount)
{
}

BOOL CKeyCodeSpecialKeysPage::OnInitDialog()
{
    CKeyCodePage::OnInitDialog();
    PrepareKeys();
    // A template without one of the controls is passed over.
    if (ProtocolIs(m_controllerProtocols, m_protocolCount))
        for (int control : kControllerControls)
            if (HWND shown = ::GetDlgItem(m_hWnd, control))
                ::ShowWindow(shown, SW_SHOW);
    return TRUE;
}

BOOL CKeyCodeSpecialKeysPage::TakePageData()
{
    UpdateData(TRUE);
    return TRUE;
}

// 0 means "not a key", so no table may use index 0; 5267 gives 1019 on the file page.
int CKeyCodeSpecialKeysPage::KeyIndexOfControl(int control) const
{
    for (int i = 0; i < m_keyCount; ++i)
        if (m_keys[i].control == control)
            return m_keys[i].keyIndex;
    return 0;
}

// The reverse lookup: 1006 gives 5350 on the system page, and 0 means no control.
int CKeyCodeSpecialKeysPage::ControlOfKeyIndex(int keyIndex) const
{
    for (int i = 0; i < m_keyCount; ++i)
        if (m_keys[i].keyIndex == keyIndex)
            return m_keys[i].control;
    return 0;
}

BOOL CKeyCodeSpecialKeysPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Anything else, such as 5268 on the system page, goes on to the base class.
    if (HIWORD(wParam) == BN_CLICKED && KeyIndexOfControl(LOWORD(wParam)) != 0)
    {
        ClickKey(LOWORD(wParam));
        return TRUE;
    }
    return CKeyCodePage::OnCommand(wParam, lParam);
}

CKeyCodeFilePage::CKeyCodeFilePage(KeyButtonRecord* record, CDialog* host)
    : CKeyCodeSpecialKeysPage(kTemplate, record, host, kFileKeys, static_cast<int>(std::size(kFileKeys)),
                              kFilePageProtocols, static_cast<int>(std::size(kFilePageProtocols)))
{
}

CKeyCodeSystemPage::CKeyCodeSystemPage(KeyButtonRecord* record, CDialog* host)
    : CKeyCodeSpecialKeysPage(kTemplate, record, host, kSystemKeys, static_cast<int>(std::size(kSystemKeys)),
                              kSystemPageProtocols, static_cast<int>(std::size(kSystemPageProtocols)))
{
}
