// The record of a word button: sixteen words with the meaning of word-command values (the second
// is WriteMode), from which a multi button taking it over builds its word-command sub-operation.
#pragma once

#include <array>
#include <cstdint>

#include "Records/ScreenObjects/ButtonPartsRecord.h"

#pragma pack(push, 1)

class WordButtonRecord : public ButtonPartsRecord
{
public:
    // construction
    WordButtonRecord();
    WordButtonRecord(const WordButtonRecord& source) = default;
    WordButtonRecord& operator=(const WordButtonRecord& source) = default;
    ~WordButtonRecord() override;

    // operations
    virtual WordButtonRecord& CopyFrom(const WordButtonRecord& source);

    // attributes
    uint32_t m_field1 = 0;
    uint32_t m_WriteMode = 0;
    std::array<uint32_t, 10> m_field3 = {};
    std::array<uint32_t, 4> m_field4 = {1, 1, 0, 0};
};

#pragma pack(pop)

static_assert(sizeof(WordButtonRecord) == 788, "WordButtonRecord layout");
