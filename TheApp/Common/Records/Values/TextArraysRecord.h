// A named entry of an address list carrying a number list and a text list.
#pragma once

#include <array>
#include <cstdint>

#include "CDWordArray.h"
#include "CString.h"
#include "CStringArray.h"

#pragma pack(push, 1)

class TextArraysRecord
{
public:
    // construction
    TextArraysRecord() = default;
    TextArraysRecord(const TextArraysRecord& source) = default;
    TextArraysRecord& operator=(const TextArraysRecord& source) = default;
    virtual ~TextArraysRecord();

    // operations
    virtual TextArraysRecord& CopyFrom(const TextArraysRecord& source);

    // attributes
    CString m_field1;
    CDWordArray m_References;
    CStringArray m_Texts;
    // As a group usage entry of the security record: the group's number; the group is in use while
    // m_References is not empty.
    uint32_t m_GroupNumber = 0;
    uint32_t m_field5 = 0;
};

#pragma pack(pop)

static_assert(sizeof(TextArraysRecord) == 48, "TextArraysRecord layout");
