/*
 * Finds, adds and serializes the entries of an address map. Lookup and GetAssocAt both go through
 * FindInMode, which picks the comparison from m_Compare, while Deserialize enters keys through the
 * base map and so compares exactly. The compare mode is not part of the serial form, so the
 * reading map keeps its own.
 */
#include "Records/Screens/PackedAddressMap.h"

#include <cstring>
#include <vector>

#include "Records/MapCopy.h"

namespace
{
constexpr uint16_t kLongCount = 0xFFFF;
constexpr int kElementSize = 11;

void AppendBytes(CByteArray& data, const void* bytes, int count)
{
    const int at = data.GetSize();
    data.SetSize(at + count);
    std::memcpy(data.GetData() + at, bytes, count);
}
} // namespace

// Works only because the hash ignores the bit too: device 3, address 100 gives 100 + 6 + 0 + 3 =
// 109 for bit 5 and bit 255 alike.
bool PackedAddressMap::WordEqual(const PackedDeviceAddress& stored, const PackedDeviceAddress& key)
{
    return stored.m_Device == key.m_Device && stored.m_Station == key.m_Station && stored.m_Address == key.m_Address;
}

uint32_t* PackedAddressMap::FindInMode(const PackedDeviceAddress& key, UINT& bucket) const
{
    if (m_Compare == AddressCompare::Word)
        return FindValueBy(key, bucket, WordEqual);
    return FindValueBy(key, bucket, [](const PackedDeviceAddress& stored, const PackedDeviceAddress& wanted) {
        return stored == wanted;
    });
}

const uint32_t* PackedAddressMap::GetAssocAt(const PackedDeviceAddress& key, UINT& bucket) const
{
    return FindInMode(key, bucket);
}

uint32_t& PackedAddressMap::Lookup(const PackedDeviceAddress& key)
{
    UINT bucket = 0;
    if (uint32_t* value = FindInMode(key, bucket))
        return *value;
    // FindInMode has already set the bucket, even on a miss.
    return AddAt(key, bucket);
}

void PackedAddressMap::CopyFrom(const PackedAddressMap& source)
{
    *this = source;
}

void PackedAddressMap::Serialize(CByteArray& data) const
{
    const uint32_t count = static_cast<uint32_t>(GetCount());
    // 65534 still fits the short form; 65535 is the marker itself and so needs the long one.
    if (count < kLongCount)
    {
        const uint16_t shortCount = static_cast<uint16_t>(count);
        AppendBytes(data, &shortCount, sizeof(shortCount));
    }
    else
    {
        AppendBytes(data, &kLongCount, sizeof(kLongCount));
        AppendBytes(data, &count, sizeof(count));
    }
    for (POSITION at = GetStartPosition(); at;)
    {
        PackedDeviceAddress key;
        uint32_t value = 0;
        GetNextAssoc(at, key, value);
        AppendBytes(data, &key, sizeof(key));
        AppendBytes(data, &value, sizeof(value));
    }
}

BOOL PackedAddressMap::Deserialize(const BYTE* data, int size, int& used)
{
    // Stays 0 on every FALSE return.
    used = 0;
    if (!data || size < 2)
        return FALSE;
    uint16_t shortCount = 0;
    std::memcpy(&shortCount, data, sizeof(shortCount));
    int offset = 2;
    uint32_t count = shortCount;
    if (shortCount == kLongCount)
    {
        if (size < offset + 4)
            return FALSE;
        std::memcpy(&count, data + offset, sizeof(count));
        offset += 4;
    }
    // Dividing avoids an overflow of count * 11 and runs before the vector is sized: 24 bytes with
    // offset 2 leave room for 22 / 11 = 2 elements, so a count of 3 fails.
    if (count > static_cast<uint32_t>((size - offset) / kElementSize))
        return FALSE;

    // Elements were written bucket by bucket, each bucket from its head; entering them last to
    // first rebuilds that order, since a new element goes to the head of its bucket.
    std::vector<std::pair<PackedDeviceAddress, uint32_t>> elements(count);
    for (auto& element : elements)
    {
        std::memcpy(&element.first, data + offset, sizeof(element.first));
        std::memcpy(&element.second, data + offset + 7, sizeof(element.second));
        offset += kElementSize;
    }
    // The old entries go only after the last check has passed. Should a key repeat in the data,
    // its first value wins, being entered last.
    RemoveAll();
    for (auto element = elements.rbegin(); element != elements.rend(); ++element)
        (*this)[element->first] = element->second;
    used = offset;
    return TRUE;
}
