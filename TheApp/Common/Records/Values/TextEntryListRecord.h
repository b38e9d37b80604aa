// A device list: its entries (DeviceListEntry) with words, two word-pair sub-records and a byte
// block.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"
#include "Records/Devices/DeviceListEntry.h"
#include "Records/Monitor/IntegerMapRecord.h"
#include "Records/OwnedPtrArray.h"

#pragma pack(push, 1)

class TextEntryListRecord
{
public:
    // construction
    TextEntryListRecord() = default;
    TextEntryListRecord(const TextEntryListRecord& source) = default;
    TextEntryListRecord& operator=(const TextEntryListRecord& source) = default;
    virtual ~TextEntryListRecord();

    // operations
    // The target ends with copies of exactly the source's entries.
    virtual TextEntryListRecord& CopyFrom(const TextEntryListRecord& source);

    // attributes
    OwnedPtrArray<DeviceListEntry> m_Entries;
    std::array<uint32_t, 2> m_field2 = {};
    WordPairRecord m_field3;
    WordPairRecord m_field4;
    std::array<uint8_t, 17> m_field5 = {};
    std::array<CString, 2> m_Texts;
    std::array<int32_t, 4> m_field7 = {0, 0, 1, -1};
};

#pragma pack(pop)
