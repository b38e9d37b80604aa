/*
 * Copies screen reports, directly or through a DataRecord reference, and searches their popup
 * slots.
 */
#include "Contracts/Online/OnlineScreenData.h"

OnlineScreenData::~OnlineScreenData() = default;

OnlineScreenData& OnlineScreenData::CopyFrom(const OnlineScreenData& source)
{
    if (&source == this)
        return *this;
    m_ScreenNumber = source.m_ScreenNumber;
    m_field2 = source.m_field2;
    m_PopupScreens = source.m_PopupScreens;
    m_field4 = source.m_field4;
    m_Values.CopyFrom(source.m_Values);
    return *this;
}

DataRecord& OnlineScreenData::Assign(const DataRecord& source)
{
    // A source of another type leaves this record unchanged, without an error.
    if (const auto* data = dynamic_cast<const OnlineScreenData*>(&source))
        CopyFrom(*data);
    return *this;
}

BOOL OnlineScreenData::ShowsPopup(int popup) const
{
    // Empty slots hold 0, so {5, 0, 0} would otherwise match popup 0.
    if (popup == 0)
        return FALSE;
    for (uint16_t shown : m_PopupScreens)
        if (shown == popup)
            return TRUE;
    return FALSE;
}
