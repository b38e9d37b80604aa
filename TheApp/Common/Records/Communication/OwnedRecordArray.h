// The project's list of link settings: owned LinkSetting records of any kind, each kept at its
// index when the list is copied.
#pragma once

#include <cstdint>

#include "CPtrArray.h"

#pragma pack(push, 1)

class OwnedRecordArray
{
public:
    // construction
    OwnedRecordArray() = default;
    OwnedRecordArray(const OwnedRecordArray& source);
    OwnedRecordArray& operator=(const OwnedRecordArray& source);
    virtual ~OwnedRecordArray();

    // attributes
    CPtrArray m_Links; // LinkSetting*
    uint8_t m_field2 = 0;
};

#pragma pack(pop)

static_assert(sizeof(OwnedRecordArray) == 21, "OwnedRecordArray layout");
