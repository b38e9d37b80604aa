// A monitor's device address with four texts and an owned list of 36-byte entries.
#pragma once

#include <array>
#include <cstdint>

#include "CPtrArray.h"
#include "CString.h"
#include "Records/Devices/DeviceAddress.h"

#pragma pack(push, 1)

struct TextArrayEntry
{
    std::array<uint32_t, 9> m_Words = {};
};

class TextArrayRecord
{
public:
    // construction
    TextArrayRecord() = default;
    TextArrayRecord(const TextArrayRecord& source);
    TextArrayRecord& operator=(const TextArrayRecord& source) { return TextArrayRecord::CopyFrom(source); }
    virtual ~TextArrayRecord();

    // operations: the entry list ends with copies of exactly the source's entries
    virtual TextArrayRecord& CopyFrom(const TextArrayRecord& source);

    // attributes
    DeviceAddress m_Address;
    std::array<CString, 4> m_Texts;
    CPtrArray m_Entries; // TextArrayEntry*
};

#pragma pack(pop)

static_assert(sizeof(TextArrayEntry) == 36, "TextArrayEntry layout");
