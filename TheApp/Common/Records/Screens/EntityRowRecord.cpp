#include "Records/Screens/EntityRowRecord.h"

EntityRowListRecord::EntityRowListRecord(const EntityRowListRecord& source)
{
    CopyFrom(source);
}

EntityRowListRecord::~EntityRowListRecord() = default;

EntityRowListRecord& EntityRowListRecord::CopyFrom(const EntityRowListRecord& source)
{
    if (&source != this)
        m_Rows.Copy(source.m_Rows);
    return *this;
}
