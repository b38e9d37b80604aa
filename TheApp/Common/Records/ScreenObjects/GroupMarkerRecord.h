// Stands in a copy buffer for a group begin or end marker of an object list, in place of an object
// record, so that pasting rebuilds the group structure with the objects.
#pragma once

#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/ScreenObjects/FigureRecord.h"

#pragma pack(push, 1)

class GroupMarkerRecord : public FigureRecord
{
public:
    // construction
    GroupMarkerRecord();
    GroupMarkerRecord(const GroupMarkerRecord& source) = default;
    GroupMarkerRecord& operator=(const GroupMarkerRecord& source) = default;
    ~GroupMarkerRecord() override;

    // operations
    using FigureRecord::CopyFrom;
    virtual GroupMarkerRecord& CopyFrom(const GroupMarkerRecord& source);

    // attributes
    CObjectGroupItem m_MarkerItem;
};

#pragma pack(pop)

static_assert(sizeof(GroupMarkerRecord) == sizeof(FigureRecord) + sizeof(CObjectGroupItem),
              "GroupMarkerRecord layout");
