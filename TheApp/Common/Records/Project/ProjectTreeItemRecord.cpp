#include "Records/Project/ProjectTreeItemRecord.h"

ProjectTreeItemRecord::ProjectTreeItemRecord(uint32_t value, uintptr_t data, uint16_t kind)
    : m_field1(value), m_field2(data), m_field3(kind)
{
}

ProjectTreeItemRecord::ProjectTreeItemRecord(const ProjectTreeItemRecord& source) : DataRecord()
{
    CopyFrom(source);
}

ProjectTreeItemRecord::~ProjectTreeItemRecord() = default;

ProjectTreeItemRecord& ProjectTreeItemRecord::CopyFrom(const ProjectTreeItemRecord& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    return *this;
}
