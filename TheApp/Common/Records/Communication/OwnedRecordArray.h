// The project's list of link settings: owned LinkSetting records of any kind, each kept at its
// index when the list is copied.
#pragma once

#include <cstdint>

#include "Records/Communication/LinkSetting.h"
#include "Records/OwnedPtrArray.h"

#pragma pack(push, 1)

class OwnedRecordArray
{
public:
    // construction
    OwnedRecordArray() = default;
    OwnedRecordArray(const OwnedRecordArray& source) = default;
    OwnedRecordArray& operator=(const OwnedRecordArray& source) = default;
    virtual ~OwnedRecordArray();

    // attributes
    OwnedPtrArray<LinkSetting, CopiedByKind<LinkSetting>> m_Links;
    uint8_t m_field2 = 0;
};

#pragma pack(pop)

static_assert(sizeof(OwnedRecordArray) == 21, "OwnedRecordArray layout");
