// One list of a design as a part record stores it: up to twenty 4-byte entries, each holding the three
// bytes of a design item at entry bytes 0, 1 and 3. A stored count beyond the twenty fails the record
// (CArchiveException badIndex) instead of running past the list.
#pragma once
#include <array>
#include <cstdint>

#include "CArchive.h"
#include "Records/Values/ByteTripleArray.h"

struct DesignItemList
{
    static constexpr int kEntries = 20;

    // The first count entries; a loaded list clears the rest. With zeroed the entries are written as
    // zeros and cleared in the list too.
    void Serialize(CArchive& ar, uint8_t count, bool zeroed = false);
    // The items' bytes into the entries; the count taken (at most the entries and the items) comes back.
    uint8_t FromItems(const ByteTripleArray& items, uint8_t answered);
    void ToItems(ByteTripleArray& items, uint8_t count) const;

    // The same packing over any list of twenty entries.
    using Entries = std::array<uint32_t, kEntries>;
    static void PackItems(Entries& entries, const ByteTripleArray& items, uint8_t count);
    static void UnpackItems(ByteTripleArray& items, const Entries& entries, uint8_t count);

    Entries m_Entries = {};
};
