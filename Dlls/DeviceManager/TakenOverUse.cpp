#include "TakenOverUse.h"

#include "AddressReferences.h"
#include "Records/Devices/AddressUseEntry.h"

namespace
{
// The screen kinds of a use of a screen: base 0 and popup 1. The device data hold no library
// screen's use (the tag files leave them out); any other kind is a setting's: -1, or the tag files'
// types of the settings areas (2 the general one, 14 to 16 those they single out).
bool NamesScreen(int32_t screenKind)
{
    return screenKind == 0 || screenKind == 1;
}
} // namespace

TakenOverUse::TakenOverUse(const AddressUseEntry& use, uint32_t screenKey)
{
    const bool setting = use.m_ScreenNumber == 0 && use.m_ScreenKind == -1;
    if (screenKey >= AddressReferences::kFirstScreenKey)
    {
        m_usageKind = screenKey;
        m_item.m_Reference = 0;
        m_item.m_Value =
            static_cast<int32_t>((screenKey & 0xFFFF) | (static_cast<uint32_t>(use.m_ObjectNumber) << 16));
    }
    else if (setting)
    {
        // A setting of number 0 names its area by the object number.
        m_usageKind = static_cast<uint32_t>(use.m_ObjectNumber);
        m_item.m_Reference = m_usageKind;
        m_item.m_Value = static_cast<int32_t>(m_usageKind & 0xFFFF);
    }
    else if (NamesScreen(use.m_ScreenKind))
        m_filed = false;
    else
    {
        // A setting written with its area's number as the screen number.
        m_usageKind = static_cast<uint32_t>(use.m_ScreenNumber);
        m_item.m_Reference = m_usageKind;
        m_item.m_Value = static_cast<int32_t>(m_usageKind);
    }
    m_item.m_Reserved1 = static_cast<uint32_t>(use.m_UseNumber);
    m_item.m_Reserved2 = static_cast<uint32_t>(use.m_UseIndex);
}
