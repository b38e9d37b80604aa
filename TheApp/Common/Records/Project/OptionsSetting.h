// An option block of 32 words with a text, and the value array of such blocks that the project
// manager hands back with the project settings (RecordArraySetting).
#pragma once

#include <array>
#include <cstdint>

#include "CArray.h"
#include "CString.h"

#pragma pack(push, 1)

class OptionsSetting
{
public:
    // construction
    OptionsSetting() = default;
    OptionsSetting(const OptionsSetting& source) = default;
    OptionsSetting& operator=(const OptionsSetting& source) = default;
    virtual ~OptionsSetting();

    // operations
    virtual OptionsSetting& CopyFrom(const OptionsSetting& source);

    // attributes
    uint32_t m_field1 = 1;
    uint32_t m_field2 = 0;
    CString m_field3;
    std::array<uint32_t, 32> m_field4 = {};
};

class RecordArraySetting
{
public:
    // construction
    RecordArraySetting() = default;
    RecordArraySetting(const RecordArraySetting& source) = default;
    RecordArraySetting& operator=(const RecordArraySetting& source) = default;
    virtual ~RecordArraySetting();

    // operations
    virtual RecordArraySetting& CopyFrom(const RecordArraySetting& source);

    // attributes
    std::array<uint32_t, 2> m_field1 = {};
    CArray<OptionsSetting, const OptionsSetting&> m_Options;
};

#pragma pack(pop)

static_assert(sizeof(OptionsSetting) == 144, "OptionsSetting layout");
static_assert(sizeof(RecordArraySetting) == 28, "RecordArraySetting layout");
