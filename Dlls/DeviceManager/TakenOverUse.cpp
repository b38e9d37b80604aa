#include "TakenOverUse.h"

#include "AddressReferences.h"
#include "Records/Devices/AddressUseEntry.h"

namespace
{
// The screen kinds a use may name: base 0, popup 1, library 2. A setting's use carries -1, or the
// tag files' own types of the settings areas they single out.
bool NamesScreen(int32_t screenKind)
{
    return screenKind >= 0 && screenKind <= 2;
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
