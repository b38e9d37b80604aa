// The checks of controller tag texts and of a tag's device that the dialogs and the device browser
// make before they take a tag.
#include "CDeviceManagerWnd.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/DeviceManagerTexts.h"
#include "MessageBox.h"
#include "UiText.h"

namespace
{
void ShowRefusal(UINT textNumber)
{
    AfxMessageBox(MessageBoxText(textNumber), MB_OK);
}

bool IsReadable(const CDevice& device)
{
    return device.m_Access1 == 1 || device.m_Access1 == 3;
}

// The string area of native controller tags counts only where the series has those tags.
bool IsWordSymbol(const CString& symbol, bool controllerTags)
{
    for (LPCSTR word : {"SINT", "DINT", "INT", "REAL"})
    {
        if (symbol.CompareNoCase(word) == 0)
            return true;
    }
    return controllerTags && symbol.CompareNoCase("SINT(STRING)") == 0;
}
} // namespace

LRESULT CDeviceManagerWnd::OnCheckControllerTag(WPARAM, LPARAM lParam)
{
    auto* request = reinterpret_cast<AddressTextRequest*>(lParam);
    return request == nullptr ? 0 : m_tags->CheckControllerTag(*request);
}

LRESULT CDeviceManagerWnd::OnCheckTagDeviceUse(WPARAM wParam, LPARAM lParam)
{
    const auto* use = reinterpret_cast<const CString*>(lParam);
    if (use == nullptr)
        return 0;
    const CDevice* device = m_Devices.Find(static_cast<uint8_t>(wParam & 0xFF));
    if (device == nullptr)
    {
        // Without the device the texts swap: a bit asked for is told it is no word, and the reverse.
        if (*use == "BOOL")
            ShowRefusal(TXT_MSG_DM_TAG_NOT_A_WORD);
        else if (*use == "INT")
            ShowRefusal(TXT_MSG_DM_TAG_NOT_A_BIT);
        return 0;
    }
    if (use->CompareNoCase("BOOL") == 0)
    {
        if (device->m_Symbol.CompareNoCase("BOOL") != 0)
            ShowRefusal(TXT_MSG_DM_TAG_NOT_A_BIT);
        else if (IsReadable(*device))
            return 1;
        else
            ShowRefusal(TXT_MSG_DM_TAG_BIT_NOT_READABLE);
        return 0;
    }
    if (use->CompareNoCase("INT") == 0)
    {
        if (!IsWordSymbol(device->m_Symbol, m_series.controllerTags))
            ShowRefusal(TXT_MSG_DM_TAG_NOT_A_WORD);
        else if (IsReadable(*device))
            return 1;
        else
            ShowRefusal(TXT_MSG_DM_TAG_WORD_NOT_READABLE);
    }
    return 0;
}
