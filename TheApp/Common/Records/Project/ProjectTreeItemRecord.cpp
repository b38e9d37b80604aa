#include "Records/Project/ProjectTreeItemRecord.h"

ProjectTreeItemRecord::ProjectTreeItemRecord(uint32_t value, uintptr_t data, uint16_t kind)
    : m_field1(value), m_field2(data), m_field3(kind)
{
}

ProjectTreeItemRecord::~ProjectTreeItemRecord() = default;

ProjectTreeItemRecord& ProjectTreeItemRecord::CopyFrom(const ProjectTreeItemRecord& source)
{
    return *this = source;
}
