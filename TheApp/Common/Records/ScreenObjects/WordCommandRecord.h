// The record of the word command part and of a word sub-operation: option words with the write
// mode, and five texts.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"
#include "Records/ScreenObjects/PartsRecord.h"

#pragma pack(push, 1)

class WordCommandRecord : public PartsRecord
{
public:
    // construction
    WordCommandRecord();
    WordCommandRecord(const WordCommandRecord& source) = default;
    WordCommandRecord& operator=(const WordCommandRecord& source) = default;
    ~WordCommandRecord() override;

    // operations: copies every member, the texts included
    virtual WordCommandRecord& CopyFrom(const WordCommandRecord& source);

    // attributes
    std::array<int32_t, 13> m_field1 = {0, 0, 0, 0, 0, 0, 0, -1};
    uint32_t m_field2 = 1;
    uint32_t m_WriteMode = 1; // 0 or 1
    std::array<uint32_t, 2> m_field4 = {};
    std::array<CString, 5> m_Texts;
};

#pragma pack(pop)
