// The record of the fill-pattern chooser: the caller puts the current pattern number in and, when
// the chosen flag is set afterwards, takes the chosen number, its code and its icon. The show flag 1
// asks for the chooser's compact single row.
#pragma once

#include <windows.h>

#include <cstdint>

#include "Records/DataRecord.h"

#pragma pack(push, 1)

class PatternChoice : public DataRecord
{
public:
    ~PatternChoice() override;

    uint32_t m_field1 = 1;
    uint32_t m_ChosenFlag = 0;   // 1 once the user picked a pattern
    uint32_t m_PatternCode = 0;  // the chosen pattern's second number; 155 in the compact layout
    int32_t m_PatternNumber = 1; // 1 to 11; in the current pattern, out the chosen one
    HICON m_Icon = nullptr;      // out: the chosen pattern's icon, owned by the resource library
    uint32_t m_ShowFlag = 0;
};

#pragma pack(pop)

static_assert(sizeof(PatternChoice) == 28, "PatternChoice: table pointer and six words");
