// A text with a text list and a number list, embedded in the project settings.
#pragma once

#include <array>
#include <cstdint>

#include "CDWordArray.h"
#include "CString.h"
#include "CStringArray.h"

#pragma pack(push, 1)

class TextListSetting
{
public:
    // construction
    TextListSetting() = default;
    TextListSetting(const TextListSetting& source) = default;
    TextListSetting& operator=(const TextListSetting& source) = default;
    virtual ~TextListSetting();

    // attributes
    CString m_field1;
    CStringArray m_field2;
    CDWordArray m_field3;
    int32_t m_field4 = -1;
    std::array<uint32_t, 6> m_field5 = {};
    std::array<uint8_t, 2> m_field6 = {};
};

#pragma pack(pop)

static_assert(sizeof(TextListSetting) == 70, "TextListSetting layout");
