#include "Records/ScreenObjects/GroupMarkerRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

GroupMarkerRecord::GroupMarkerRecord()
{
    m_TypeCode = TYPE_GROUP_MARKER;
}

GroupMarkerRecord::GroupMarkerRecord(const GroupMarkerRecord& source) : GroupMarkerRecord()
{
    CopyFrom(source);
}

GroupMarkerRecord::~GroupMarkerRecord() = default;

GroupMarkerRecord& GroupMarkerRecord::CopyFrom(const GroupMarkerRecord& source)
{
    if (&source == this)
        return *this;
    FigureRecord::CopyFrom(source);
    m_MarkerItem = source.m_MarkerItem;
    return *this;
}
