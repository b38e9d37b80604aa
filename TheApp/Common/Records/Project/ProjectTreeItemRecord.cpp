#include "Records/Project/ProjectTreeItemRecord.h"

ProjectTreeItemRecord::ProjectTreeItemRecord(uint32_t value, uintptr_t data, uint16_t kind)
    : m_ItemKind(value), m_ScreenKey(data), m_ScreenNumber(kind)
{
}

ProjectTreeItemRecord::~ProjectTreeItemRecord() = default;

ProjectTreeItemRecord& ProjectTreeItemRecord::CopyFrom(const ProjectTreeItemRecord& source)
{
    return *this = source;
}
