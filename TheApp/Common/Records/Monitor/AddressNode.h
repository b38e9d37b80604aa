// A device address of the monitors with an optional chain of further addresses that it owns,
// and the map from such addresses to owned monitor items. Equality (and so the map's lookup)
// looks only at the kind, the first byte, the number and the third byte.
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

    uint8_t m_Kind = 0;
    uint8_t m_field2 = 255;
    uint32_t m_Number = 0;
    uint8_t m_field4 = 0;
    int32_t m_field5 = -1;
    uint32_t m_field6 = 0;
    CString m_Text;
    AddressNode* m_Next = nullptr; // owned

private:
    void CopyValues(const AddressNode& source);
};

#pragma pack(pop)

// The map's bucket mixes the members that decide equality, each with its high nibble.
template <> inline UINT HashKey<const AddressNode&>(const AddressNode& key)
{
    return key.m_Kind + (key.m_Kind >> 4 & 15u) + key.m_field2 + (key.m_field2 >> 4 & 15u) + key.m_Number +
           (key.m_Number >> 4) + key.m_field4 + (key.m_field4 >> 4 & 15u);
}

using AddressNodeMap = CMap<AddressNode, const AddressNode&, MonitorItemRecord*, MonitorItemRecord*>;
