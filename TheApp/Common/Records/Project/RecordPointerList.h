// The project's list of named typed values: owned TypedSetting records of any kind, each kept
// at its index; an entry may be null.
#pragma once

#include <cstdint>

#include "CPtrArray.h"

#pragma pack(push, 1)

class RecordPointerList
{
public:
    // construction
    RecordPointerList() = default;
    RecordPointerList(const RecordPointerList& source);
    RecordPointerList& operator=(const RecordPointerList& source) { return RecordPointerList::CopyFrom(source); }
    virtual ~RecordPointerList();

    // operations
    virtual RecordPointerList& CopyFrom(const RecordPointerList& source);

    // attributes
    uint32_t m_field1 = 0;
    CPtrArray m_Settings; // TypedSetting*
};

#pragma pack(pop)

static_assert(sizeof(RecordPointerList) == 24, "RecordPointerList layout");
