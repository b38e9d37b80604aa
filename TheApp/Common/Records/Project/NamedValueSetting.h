// A value (or a pointer held as a 32-bit word) with two texts and a word of its own that a copy
// leaves as it is.
#pragma once

#include <cstdint>

#include "CString.h"

#pragma pack(push, 1)

class NamedValueSetting
{
public:
    // construction
    NamedValueSetting() = default;
    NamedValueSetting(const NamedValueSetting& source);
    NamedValueSetting& operator=(const NamedValueSetting& source) { return NamedValueSetting::CopyFrom(source); }
    virtual ~NamedValueSetting();

    // operations
    // Copies the value and the two texts; the last word stays the destination's.
    virtual NamedValueSetting& CopyFrom(const NamedValueSetting& source);

    // attributes
    uint32_t m_Value = 0;
    CString m_Text;
    CString m_Delimiters;
    uint32_t m_TrimFlag = 1;
};

#pragma pack(pop)

static_assert(sizeof(NamedValueSetting) == 20, "NamedValueSetting layout");
