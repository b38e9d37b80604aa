/*
 * Gives the marker record its own type code and copies it, marker item included, by plain
 * assignment.
 */
#include "Records/ScreenObjects/GroupMarkerRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

GroupMarkerRecord::GroupMarkerRecord()
{
    m_TypeCode = TYPE_GROUP_MARKER;
}

GroupMarkerRecord::~GroupMarkerRecord() = default;

GroupMarkerRecord& GroupMarkerRecord::CopyFrom(const GroupMarkerRecord& source)
{
    return *this = source;
}
