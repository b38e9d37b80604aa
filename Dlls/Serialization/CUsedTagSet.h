// The device addresses one screen (or one stored script) reads or writes, each once, stored after its
// records as a list of 8-byte entries sorted by station, device and address. The device manager
// decides which devices count and steps multi-word uses from address to address.
#pragma once
#include <cstdint>
#include <unordered_map>

#include "CArchive.h"
#include "Records/Devices/UsedTagEntry.h"

class CUsedTagSet
{
public:
    // The bytes a stored set leaves after its entries in a screen document.
    static constexpr uint32_t kTrailerSize = 4;

    // Which bits of a flagged device a bit use may name: up to 31 on devices of double-word addresses
    // (format 4.70 and the current format), or up to 15 on every device (format 4.10).
    enum class BitRange
    {
        ByAddressKind,
        WordBitsOnly,
    };

    // construction
    explicit CUsedTagSet(BitRange bitRange = BitRange::ByAddressKind) : m_BitRange(bitRange) {}

    // operations
    // Whether the device manager's devices let the set take the reference (accessMode 0: only a bit of
    // a device with the device flag).
    bool Accepts(const UsedTagEntry& reference, int accessMode) const;
    // Adds up to wordCount consecutive addresses of an accepted reference.
    void Add(const UsedTagEntry& reference, int accessMode, int wordCount);
    // Adds a copy of one stored address unless the set holds the same device, station and address
    // already (the bit byte does not take part).
    void AddEntry(const UsedTagEntry& reference);
    // Storing writes the sorted entries; loading skips the stored entries, which stand up to the
    // trailer at the end of the file, and keeps none.
    void Serialize(CArchive& ar);
    // Reads and discards up to count entries, never past the end of the file; answers how many.
    static uint32_t Skip(CArchive& ar, uint32_t count);

    // attributes
    uint32_t GetStoredSize() const { return static_cast<uint32_t>(m_Entries.size() * sizeof(UsedTagEntry)); }
    uint32_t GetCount() const { return static_cast<uint32_t>(m_Entries.size()); }

private:
    // flagged: whether the reference's device has the device flag
    bool Accepts(const UsedTagEntry& reference, int accessMode, bool& flagged) const;

    BitRange m_BitRange;
    // each entry by its device, station and address
    std::unordered_map<uint64_t, UsedTagEntry> m_Entries;
};
