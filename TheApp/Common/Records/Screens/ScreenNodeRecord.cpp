#include "Records/Screens/ScreenNodeRecord.h"

ScreenNodeRecord::~ScreenNodeRecord() = default;

void ScreenNodeRecord::RemoveChildren()
{
    DeleteOwnedRecords<ScreenNodeRecord>(m_Children);
}

ScreenNodeRecord& ScreenNodeRecord::CopyFrom(const ScreenNodeRecord& source)
{
    return *this = source;
}
