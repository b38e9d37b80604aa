// The record of a print button: the three words of a print command, in the same order, from which
// a multi button taking it over builds its print-command sub-operation.
#pragma once

#include <array>
#include <cstdint>

#include "Records/ScreenObjects/ButtonPartsRecord.h"

#pragma pack(push, 1)

class PrintButtonRecord : public ButtonPartsRecord
{
public:
    // construction
    PrintButtonRecord();
    PrintButtonRecord(const PrintButtonRecord& source) = default;
    PrintButtonRecord& operator=(const PrintButtonRecord& source) = default;
    ~PrintButtonRecord() override;

    // operations
    virtual PrintButtonRecord& CopyFrom(const PrintButtonRecord& source);

    // The printed report's names of the three print flags.
    uint32_t& Flag3002() { return m_field1[0]; }
    uint32_t& Flag3187() { return m_field1[1]; }
    uint32_t& Flag3192() { return m_field1[2]; }

    // attributes
    std::array<uint32_t, 3> m_field1 = {};
};

#pragma pack(pop)

static_assert(sizeof(PrintButtonRecord) == 814, "PrintButtonRecord layout");
