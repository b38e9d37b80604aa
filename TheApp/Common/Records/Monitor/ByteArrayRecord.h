// The raw lists the monitors pass: a block of bytes and a list of 32-bit values.
#pragma once

#include "CByteArray.h"
#include "CDWordArray.h"

#pragma pack(push, 1)

class ByteArrayRecord
{
public:
    // construction
    ByteArrayRecord() = default;
    ByteArrayRecord(const ByteArrayRecord& source) = default;
    ByteArrayRecord& operator=(const ByteArrayRecord& source) = default;
    virtual ~ByteArrayRecord();

    // operations
    virtual ByteArrayRecord& CopyFrom(const ByteArrayRecord& source);

    // attributes
    CByteArray m_Bytes;
};

class NumberListRecord
{
public:
    // construction
    NumberListRecord() = default;
    NumberListRecord(const NumberListRecord& source) = default;
    NumberListRecord& operator=(const NumberListRecord& source) = default;
    virtual ~NumberListRecord();

    // operations
    virtual NumberListRecord& CopyFrom(const NumberListRecord& source);

    // attributes
    CDWordArray m_Numbers;
};

#pragma pack(pop)
