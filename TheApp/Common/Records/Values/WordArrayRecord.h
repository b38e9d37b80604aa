// A word with a list of 32-bit values, and a list of text entries with four words each; both
// with a non-virtual copy.
#pragma once

#include <array>
#include <cstdint>

#include "CArray.h"
#include "CDWordArray.h"
#include "CString.h"

#pragma pack(push, 1)

class WordArrayRecord
{
public:
    // construction
    WordArrayRecord() = default;
    WordArrayRecord(const WordArrayRecord& source) = default;
    WordArrayRecord& operator=(const WordArrayRecord& source) = default;
    virtual ~WordArrayRecord();

    // attributes
    uint32_t m_field1 = 0;
    CDWordArray m_Values;
};

struct PointerArrayEntry
{
    CString m_Text;
    std::array<uint32_t, 4> m_field2 = {};
};

// Holds its entries by value; it is never copied.
class PointerArrayRecord
{
public:
    // construction
    PointerArrayRecord() = default;
    PointerArrayRecord(const PointerArrayRecord&) = delete;
    PointerArrayRecord& operator=(const PointerArrayRecord&) = delete;
    virtual ~PointerArrayRecord();

    // attributes
    CArray<PointerArrayEntry, const PointerArrayEntry&> m_Entries;
};

#pragma pack(pop)
