// The record of the fill-pattern dialog (dialog code 15 of the dialog loader): six words, the fourth
// the pattern, which the caller sets before the dialog and reads back after OK.
#pragma once

#include <cstdint>

constexpr int DLG_FILL_PATTERN_CHOICE = 15;

#pragma pack(push, 1)

struct PatternChoiceRecord
{
    uint32_t m_field1 = 1;
    uint32_t m_field2 = 0;
    uint32_t m_field3 = 0;
    int32_t m_Pattern = 1;
    uint32_t m_field5 = 0;
    uint32_t m_field6 = 0;
};

#pragma pack(pop)

static_assert(sizeof(PatternChoiceRecord) == 24, "PatternChoiceRecord: six 32-bit words");
