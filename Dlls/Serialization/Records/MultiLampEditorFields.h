// The editor's fields of the multi lamp and of its states under the names the record gives them.
#pragma once
#include <cstdint>

#include "Records/ScreenObjects/MultiLampRecord.h"

namespace MultiLampEditorFields
{
inline MultiLampRecord& AsMultiLamp(const ScreenObjectRecord& r)
{
    return const_cast<MultiLampRecord&>(static_cast<const MultiLampRecord&>(r));
}
inline uint32_t& StateOptionFlag(MultiLampRecord& r)
{
    return r.m_field1;
}
inline uint32_t& MonitorAddressHandle(MultiLampRecord& r)
{
    return r.m_field2;
}
inline uint32_t& TextSource(MultiLampRecord& r)
{
    return r.PartsRecord::m_field1;
} // 1: message numbers
inline uint32_t& StateTextNumber(LampStateRecord& s)
{
    return s.m_Value9;
}
inline uint32_t& StateTextColour(LampStateRecord& s)
{
    return s.Colour3130();
}
} // namespace MultiLampEditorFields
