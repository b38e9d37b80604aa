// The word-block monitor's record: a device address, words and an owned list of 48-byte entries.
#pragma once

#include <array>
#include <cstdint>

#include "Records/Devices/DeviceAddress.h"
#include "Records/OwnedPtrArray.h"

#pragma pack(push, 1)

struct WordBlockEntry
{
    std::array<uint32_t, 12> m_Words = {};
};

class WordBlockMonitorRecord : public DeviceAddress
{
public:
    // construction
    WordBlockMonitorRecord() = default;
    // A copy and an assignment take the address level too, so that they describe the same block.
    WordBlockMonitorRecord(const WordBlockMonitorRecord& source) = default;
    WordBlockMonitorRecord& operator=(const WordBlockMonitorRecord& source) = default;
    ~WordBlockMonitorRecord() override;

    // operations: the entries deeply and the four words; the address level is the base's to copy
    virtual WordBlockMonitorRecord& CopyFrom(const WordBlockMonitorRecord& source);

    // attributes
    uint32_t m_field1 = 0;
    int32_t m_field2 = -1;
    int32_t m_field3 = -1;
    uint32_t m_field4 = 1;
    OwnedPtrArray<WordBlockEntry> m_Entries;
};

#pragma pack(pop)

static_assert(sizeof(WordBlockEntry) == 48, "WordBlockEntry layout");
