// The steps the part records share to write a fixed block as its image or read it whole, and to
// read the stored limits and data types of the numeric parts.
#pragma once
#include <array>
#include <cstdint>
#include <cstring>

#include "CArchive.h"
#include "Records/PartBases/CPartFileRecord.h"

namespace FixedBlockExchange
{
inline void Exchange(CArchive& ar, void* block, size_t size)
{
    if (ar.IsStoring())
        ar.Write(block, static_cast<UINT>(size));
    else
        ar.ReadExact(block, static_cast<UINT>(size));
}

inline void ExchangePaddedString(CArchive& ar, CString& text)
{
    if (ar.IsStoring())
        CPartFileRecord::WritePaddedString(ar, text);
    else
        CPartFileRecord::ReadPaddedString(ar, text);
}

// A limit taken from an address holds that address in its first eight bytes.
inline UsedTagEntry AsAddress(const std::array<uint8_t, 8>& limit)
{
    UsedTagEntry address;
    memcpy(&address, limit.data(), sizeof address);
    return address;
}

// Addresses of the data types of one word count once, the others twice.
inline int WordCount(uint8_t typeByte)
{
    const uint8_t code = typeByte & 0x0F;
    return code >= 1 && code <= 3 ? 1 : 2;
}
} // namespace FixedBlockExchange
