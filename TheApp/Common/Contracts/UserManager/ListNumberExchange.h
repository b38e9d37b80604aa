// The list-number record of a paste between a library screen and another screen: an ObjectTextRecord
// whose words carry the screen key, the part's two list numbers and the paste flag. The user manager
// (WM_UM_EXCHANGE_LIST_NUMBERS) gives back the numbers the part keeps on its new screen.
#pragma once
#include <cstdint>

#include "Records/ScreenObjects/ObjectTextRecord.h"

namespace ListNumberExchange
{
inline uint32_t& ScreenKey(ObjectTextRecord& r) { return r.m_ScreenKey; }
inline int32_t& ListNumber1(ObjectTextRecord& r) { return reinterpret_cast<int32_t&>(r.m_ListNumber1); }
inline int32_t& ListNumber2(ObjectTextRecord& r) { return reinterpret_cast<int32_t&>(r.m_ListNumber2); }
inline int32_t& PasteFlag(ObjectTextRecord& r) { return reinterpret_cast<int32_t&>(r.m_PasteFlag); }
} // namespace ListNumberExchange
