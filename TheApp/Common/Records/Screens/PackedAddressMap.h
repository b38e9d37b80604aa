// The map from packed device addresses to 32-bit values that a screen keeps twice, with its
// serial form: the element count (a 16-bit count, or 0xFFFF and a 32-bit count from 0xFFFF on),
// then per element the 7 key bytes and the 4 value bytes, bucket by bucket.
#pragma once

#include <cstdint>

#include "CByteArray.h"
#include "CMap.h"
#include "Records/Screens/PackedDeviceAddress.h"

class PackedAddressMap : public CMap<PackedDeviceAddress, const PackedDeviceAddress&, uint32_t, uint32_t>
{
public:
    // construction
    explicit PackedAddressMap(int blockSize = 10) : CMap(blockSize) {}

    // operations
    // Makes this map hold exactly the source's entries, in the source's order.
    void CopyFrom(const PackedAddressMap& source);
    // Appends the serial form to data.
    void Serialize(CByteArray& data) const;
    // Reads a serial form from size bytes at data, replacing the entries; used receives the bytes
    // read. A truncated form answers FALSE and leaves the map as it was.
    BOOL Deserialize(const BYTE* data, int size, int& used);
};

static_assert(sizeof(PackedDeviceAddress) + sizeof(uint32_t) == 11, "a serialized element is 11 bytes");
