// A device address of the monitors with an optional chain of further addresses that it owns,
// and the map from such addresses to owned monitor items. Equality (and so the map's lookup)
// looks only at the device number, the bit number, the address number and the station number.
#pragma once

#include <cstdint>

#include "CMap.h"
#include "CString.h"

class MonitorItemRecord;

#pragma pack(push, 1)

class AddressNode
{
public:
    // construction
    AddressNode() = default;
    AddressNode(const AddressNode& source);
    AddressNode& operator=(const AddressNode& source);
    ~AddressNode();

    // attributes
    bool operator==(const AddressNode& other) const;
    int ChainLength() const;

    uint8_t m_DeviceNumber = 0;
    uint8_t m_BitNumber = 255;
    uint32_t m_AddressNumber = 0;
    uint8_t m_StationNumber = 0;
    int32_t m_Unit = -1;
    uint32_t m_DataType = 0; // the monitors keep the row's data-type index here
    CString m_Comment;
    AddressNode* m_Next = nullptr; // owned

private:
    void CopyValues(const AddressNode& source);
};

#pragma pack(pop)

// The map's bucket mixes the members that decide equality, each with its high nibble.
template <> inline UINT HashKey<const AddressNode&>(const AddressNode& key)
{
    return key.m_DeviceNumber + (key.m_DeviceNumber >> 4 & 15u) + key.m_BitNumber + (key.m_BitNumber >> 4 & 15u) +
           key.m_AddressNumber + (key.m_AddressNumber >> 4) + key.m_StationNumber + (key.m_StationNumber >> 4 & 15u);
}

using AddressNodeMap = CMap<AddressNode, const AddressNode&, MonitorItemRecord*, MonitorItemRecord*>;
