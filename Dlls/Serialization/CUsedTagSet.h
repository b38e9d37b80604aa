// The device addresses one screen (or one stored script) reads or writes, each once, stored after its
// records as a list of 8-byte entries sorted by station, device and address. The device manager
// decides which devices count and steps multi-word uses from address to address.
#pragma once
#include <cstdint>
#include <unordered_set>

#include "CArchive.h"
#include "Records/Devices/UsedTagEntry.h"

class CUsedTagSet
{
public:
    // The bytes a stored set leaves after its entries in a screen document.
    static constexpr uint32_t kTrailerSize = 4;

    // construction
    CUsedTagSet() = default;

    // operations
    // Adds up to wordCount consecutive addresses of an accepted reference (accessMode 0: only a bit
    // of a device with the device flag).
    void Add(const UsedTagEntry& reference, int accessMode, int wordCount);
    // Storing writes the sorted entries; loading skips the stored entries, which stand up to the
    // trailer at the end of the file, and keeps none.
    void Serialize(CArchive& ar);
    // Reads and discards up to count entries, never past the end of the file; answers how many.
    static uint32_t Skip(CArchive& ar, uint32_t count);

    // attributes
    uint32_t GetStoredSize() const { return static_cast<uint32_t>(m_Entries.size() * sizeof(UsedTagEntry)); }
    uint32_t GetCount() const { return static_cast<uint32_t>(m_Entries.size()); }

private:
    std::unordered_set<uint64_t> m_Entries; // each entry's 8 bytes as one key
};
