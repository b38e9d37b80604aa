// Two small text records of the core's lists: an indexed text with six words, and three texts
// framed by words.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"

#pragma pack(push, 1)

class IndexedTextRecord
{
public:
    // construction
    IndexedTextRecord() = default;
    IndexedTextRecord(const IndexedTextRecord& source) = default;
    IndexedTextRecord& operator=(const IndexedTextRecord& source) = default;
    virtual ~IndexedTextRecord();

    // operations
    virtual IndexedTextRecord& CopyFrom(const IndexedTextRecord& source);

    // attributes
    int32_t m_Index = -1; // the screen kind: 0 base screen, 1 popup screen, -1 none
    uint32_t m_ScreenNumber = 0;
    std::array<uint32_t, 2> m_field2 = {};
    uint32_t m_ObjectNumber = 0;
    CString m_Text;
    std::array<uint32_t, 2> m_field4 = {};
};

static_assert(sizeof(IndexedTextRecord) == 36, "IndexedTextRecord layout");

class TextAndWordsRecord
{
public:
    // construction
    TextAndWordsRecord() = default;
    TextAndWordsRecord(const TextAndWordsRecord& source) = default;
    TextAndWordsRecord& operator=(const TextAndWordsRecord& source) = default;
    virtual ~TextAndWordsRecord();

    // operations
    virtual TextAndWordsRecord& CopyFrom(const TextAndWordsRecord& source);

    // attributes
    std::array<int32_t, 3> m_field1 = {-1, -1, -1};
    std::array<uint32_t, 2> m_field2 = {};
    std::array<CString, 3> m_Texts;
    std::array<uint32_t, 3> m_field4 = {};
    int16_t m_field5 = -1;
};

#pragma pack(pop)
