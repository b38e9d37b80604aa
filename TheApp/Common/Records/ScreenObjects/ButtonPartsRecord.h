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

    // The printed report's names of the button fields.
    uint32_t& FirstStateColour() { return m_ButtonColour; }
    CString& FirstStateLabel() { return m_field2; }
    uint32_t& SecondStateColour() { return m_field3; }
    CString& SecondStateLabel() { return m_field4; }
    uint32_t& LabelOptionFlag() { return m_field5[0]; }
    uint32_t& FirstStateMessageNumber() { return m_field5[1]; }
    uint32_t& SecondStateMessageNumber() { return m_field5[2]; }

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
static_assert(sizeof(ButtonPartsRecord) == 802, "ButtonPartsRecord layout");
