// Four groups of three words (n-th word of each row: 1, 16, -1 by default), an array of
// quadruples, a number list and a text list of 32 empty texts to start with.
#pragma once

#include <array>
#include <cstdint>

#include "CArray.h"
#include "CDWordArray.h"
#include "CStringArray.h"

#pragma pack(push, 1)

// Four 16-bit values, zeroed when created.
struct WordQuadruple
{
    std::array<uint16_t, 4> m_Values = {};
};

class GroupedArraySetting
{
public:
    // construction
    GroupedArraySetting();
    GroupedArraySetting(const GroupedArraySetting& source) = default;
    GroupedArraySetting& operator=(const GroupedArraySetting& source) = default;
    virtual ~GroupedArraySetting();

    // attributes
    uint32_t m_field1 = 0;
    std::array<uint32_t, 4> m_ParameterEnabled = {1, 1, 1, 1};
    std::array<uint32_t, 4> m_ParameterRadix = {16, 16, 16, 16};
    std::array<int32_t, 4> m_ParameterIsFlag = {-1, -1, -1, -1};
    CArray<WordQuadruple, const WordQuadruple&> m_Quadruples;
    CDWordArray m_field6;
    CStringArray m_Texts;
};

#pragma pack(pop)

static_assert(sizeof(WordQuadruple) == 8, "WordQuadruple layout");
static_assert(sizeof(GroupedArraySetting) == 104, "GroupedArraySetting layout");
