// The level shared by the button, lamp and switch kinds: the button colour, two texts, three
// option words and the button size.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>

#include "CString.h"
#include "Records/ScreenObjects/PartsRecord.h"

#pragma pack(push, 1)

class ButtonPartsRecord : public PartsRecord
{
public:
    // construction
    ButtonPartsRecord();
    ButtonPartsRecord(const ButtonPartsRecord& source) = default;
    ButtonPartsRecord& operator=(const ButtonPartsRecord& source) = default;
    ~ButtonPartsRecord() override;

    // operations
    virtual ButtonPartsRecord& CopyFrom(const ButtonPartsRecord& source);

    // attributes
    uint32_t m_ButtonColour = 0xFFFFFF;
    CString m_field2;
    uint32_t m_field3 = 0;
    CString m_field4;
    std::array<uint32_t, 3> m_field5 = {};
    SIZE m_ButtonSize = {0, 0};
};

#pragma pack(pop)

static_assert(sizeof(SIZE) == 8, "a size is two 32-bit values");
static_assert(sizeof(ButtonPartsRecord) == 724, "ButtonPartsRecord layout");
