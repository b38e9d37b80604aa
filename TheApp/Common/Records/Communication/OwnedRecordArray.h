// The project's port list: owned LinkSetting records of any port kind, each kept at its index when
// the list is copied, and the two mode bytes the project database sets for the host protocol.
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
    // Which uses the ports may take (0 to 3; 0: no port may carry host communication), and the O/I
    // Link sub-mode (0 none, 1 master, 2 slave).
    uint8_t m_PortListVariant = 0;
    uint8_t m_SubMode = 0;
};

#pragma pack(pop)

static_assert(sizeof(OwnedRecordArray) == 22, "OwnedRecordArray layout");
