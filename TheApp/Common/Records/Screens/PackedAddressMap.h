// The map from packed device addresses to 32-bit values that a screen keeps twice, with its
// serial form: the element count (a 16-bit count, or 0xFFFF and a 32-bit count from 0xFFFF on),
// then per element the 7 key bytes and the 4 value bytes, bucket by bucket. The address collections
// compare keys in one of two modes: exact (all four fields) or word (the bit number left out, so a bit
// address finds the entry of its word). GetAssocAt and the one-argument Lookup follow the map's mode;
// the operations of the base map compare exactly.
#pragma once

#include <cstdint>

#include "CByteArray.h"
#include "CMap.h"
#include "Records/Screens/PackedDeviceAddress.h"

enum class AddressCompare
{
    Exact,
    Word,
};

class PackedAddressMap : public CMap<PackedDeviceAddress, const PackedDeviceAddress&, uint32_t, uint32_t>
{
public:
    // construction
    explicit PackedAddressMap(int blockSize = 10, AddressCompare compare = AddressCompare::Exact)
        : CMap(blockSize), m_Compare(compare)
    {
    }

    // attributes
    AddressCompare CompareMode() const { return m_Compare; }
    // The value under the first key of the key's bucket that equals it in the map's mode, null when
    // there is none; bucket receives the key's bucket either way.
    const uint32_t* GetAssocAt(const PackedDeviceAddress& key, UINT& bucket) const;
    using CMap::Lookup;
    // The value under the key in the map's mode; a key not yet there is added with the value 0.
    uint32_t& Lookup(const PackedDeviceAddress& key);

    // operations
    // Makes this map hold exactly the source's entries, in the source's order.
    void CopyFrom(const PackedAddressMap& source);
    // Appends the serial form to data.
    void Serialize(CByteArray& data) const;
    // Reads a serial form from size bytes at data, replacing the entries; used receives the bytes
    // read. A truncated form answers FALSE and leaves the map as it was.
    BOOL Deserialize(const BYTE* data, int size, int& used);

private:
    static bool WordEqual(const PackedDeviceAddress& stored, const PackedDeviceAddress& key);
    uint32_t* FindInMode(const PackedDeviceAddress& key, UINT& bucket) const;

    AddressCompare m_Compare = AddressCompare::Exact;
};

static_assert(sizeof(PackedDeviceAddress) + sizeof(uint32_t) == 11, "a serialized element is 11 bytes");
