// The project's list of named typed values: owned TypedSetting records of any kind, each kept
// at its index; an entry may be null. They are the host port's extension items, which its page edits
// and the communication settings file's network block stores the values of.
#pragma once

#include <cstdint>

#include "Records/OwnedPtrArray.h"
#include "Records/Project/TypedSetting.h"

#pragma pack(push, 1)

class RecordPointerList
{
public:
    // construction
    RecordPointerList() = default;
    RecordPointerList(const RecordPointerList& source) = default;
    RecordPointerList& operator=(const RecordPointerList& source) = default;
    virtual ~RecordPointerList();

    // operations
    virtual RecordPointerList& CopyFrom(const RecordPointerList& source);

    // attributes
    // The number of extension items; the settings sheet offers the extension page while it is nonzero.
    uint32_t m_HostPortExtensionEnabled = 0;
    OwnedPtrArray<TypedSetting, CopiedByKind<TypedSetting>> m_Settings;
};

#pragma pack(pop)

static_assert(sizeof(RecordPointerList) == 24, "RecordPointerList layout");
