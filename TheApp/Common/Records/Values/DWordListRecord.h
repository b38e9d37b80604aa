// A keyed list of 32-bit values, the parameter of the column-width requests (kind 1 the settings
// file, kind 2 the model's list file), and its timed form with two 64-bit stamps.
#pragma once

#include <array>
#include <cstdint>

#include "CDWordArray.h"
#include "CString.h"

#pragma pack(push, 1)

class DWordListRecord
{
public:
    // construction
    DWordListRecord() = default;
    DWordListRecord(const DWordListRecord& source) = default;
    DWordListRecord& operator=(const DWordListRecord& source) = default;
    virtual ~DWordListRecord();

    // operations
    virtual DWordListRecord& CopyFrom(const DWordListRecord& source);

    // attributes
    uint8_t m_Kind = 2;
    CString m_Key;
    CDWordArray m_Values;
};

// The virtual CopyFrom stays the base's and copies only the list part; the copy constructor
// copies everything.
class TimedWordListRecord : public DWordListRecord
{
public:
    // construction
    TimedWordListRecord() = default;
    TimedWordListRecord(const TimedWordListRecord& source);
    ~TimedWordListRecord() override;

    // attributes
    std::array<uint64_t, 2> m_field2 = {};
    std::array<uint32_t, 3> m_field3 = {};
};

#pragma pack(pop)
