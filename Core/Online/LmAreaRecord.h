// The word-block monitor's remembered block, kept by the online window from one opening of the
// monitor to the next. The device manager fills the device number of area "LM" into its first byte
// once per online window; the monitor restores the block from it when a device is named (not 0)
// and stores the block there when it closes.
#pragma once
#include <cstdint>

#pragma pack(push, 1)
struct LmAreaRecord
{
    uint8_t m_DeviceNumber = 0;   // 0 = nothing to restore
    uint16_t m_BitNumber = 255;   // 255 = whole words
    uint32_t m_AddressNumber = 0;
    uint8_t m_StationNumber = 0;
    int32_t m_DataType = -1;      // -1 when the data type was not selectable
    int32_t m_Count = 0;
    int32_t m_ConnectionMode = 0;
};
#pragma pack(pop)
static_assert(sizeof(LmAreaRecord) == 20, "LmAreaRecord layout");
