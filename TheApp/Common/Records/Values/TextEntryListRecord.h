// A device list of text entries with words, two word-pair sub-records and a byte block; each
// entry two texts, words and a third text.
#pragma once

#include <array>
#include <cstdint>

#include "CPtrArray.h"
#include "CString.h"
#include "Records/Monitor/IntegerMapRecord.h"

#pragma pack(push, 1)

class TextEntryRecord
{
public:
    // construction
    TextEntryRecord() = default;
    TextEntryRecord(const TextEntryRecord& source) = default;
    TextEntryRecord& operator=(const TextEntryRecord& source) = default;
    virtual ~TextEntryRecord();

    // operations
    virtual TextEntryRecord& CopyFrom(const TextEntryRecord& source);

    // attributes
    std::array<CString, 2> m_Texts;
    uint8_t m_field2 = 0;
    std::array<int32_t, 4> m_field3 = {-1, 0, 0, -1};
    CString m_field4;
};

class TextEntryListRecord
{
public:
    // construction
    TextEntryListRecord() = default;
    TextEntryListRecord(const TextEntryListRecord& source);
    TextEntryListRecord& operator=(const TextEntryListRecord& source) { return TextEntryListRecord::CopyFrom(source); }
    virtual ~TextEntryListRecord();

    // operations
    // The target ends with copies of exactly the source's entries.
    virtual TextEntryListRecord& CopyFrom(const TextEntryListRecord& source);

    // attributes
    CPtrArray m_Entries; // TextEntryRecord*
    std::array<uint32_t, 2> m_field2 = {};
    WordPairRecord m_field3;
    WordPairRecord m_field4;
    std::array<uint8_t, 17> m_field5 = {};
    std::array<CString, 2> m_Texts;
    std::array<int32_t, 4> m_field7 = {0, 0, 1, -1};
};

#pragma pack(pop)
