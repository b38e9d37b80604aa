// The project's movie and video settings: the recording's three choices, its control mode, address and
// four values, the video mode, the picker's mode and chosen movie, and the movie list (an entry's
// number is its 1-based position in the list).
#pragma once

#include <cstdint>

#include "CArray.h"
#include "CString.h"
#include "Records/DataRecord.h"

#pragma pack(push, 1)

struct SizeLimitEntry
{
    int32_t m_Number = -1;
    uint32_t m_Kind = 0;
    CString m_FileName;
};

class SizeLimitsSetting : public DataRecord
{
public:
    // construction
    SizeLimitsSetting() = default;
    SizeLimitsSetting(const SizeLimitsSetting& source) = default;
    SizeLimitsSetting& operator=(const SizeLimitsSetting& source) = default;
    ~SizeLimitsSetting() override;

    // operations
    virtual SizeLimitsSetting& CopyFrom(const SizeLimitsSetting& source);

    // attributes
    uint32_t m_SelectorA = 2;
    uint32_t m_SelectorB = 1;
    uint32_t m_SelectorC = 2;
    uint32_t m_ModeWord = 0;
    uint16_t m_RecordValue1 = 15;
    uint16_t m_RecordValue2 = 15;
    uint16_t m_RecordValue3 = 512;
    uint16_t m_RecordValue4 = 100;
    uint32_t m_ControlAddress = 0; // an address handle
    uint32_t m_VideoMode = 0;
    int32_t m_ChosenEntry = -1;
    uint32_t m_SelectMode = 0;
    CArray<SizeLimitEntry, const SizeLimitEntry&> m_Entries;
};

#pragma pack(pop)

static_assert(sizeof(SizeLimitEntry) == 12, "SizeLimitEntry layout");
static_assert(sizeof(SizeLimitsSetting) == 60, "SizeLimitsSetting layout");
