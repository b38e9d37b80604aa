// The record of a lamp: the button level and one word.
#pragma once

#include <array>
#include <cstdint>

#include "Records/ScreenObjects/ButtonPartsRecord.h"

#pragma pack(push, 1)

class LampRecord : public ButtonPartsRecord
{
public:
    // construction
    LampRecord();
    LampRecord(const LampRecord& source) = default;
    LampRecord& operator=(const LampRecord& source) = default;
    ~LampRecord() override;

    // operations
    virtual LampRecord& CopyFrom(const LampRecord& source);

    // The printed report's name of the lamp kind; the lamp address is the kind's main address.
    uint32_t& LampKind() { return m_AddressMode; }

    // attributes
    uint32_t m_AddressMode = 0;
};

#pragma pack(pop)

static_assert(sizeof(LampRecord) == 806, "LampRecord layout");
