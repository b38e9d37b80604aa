/*
 * Copies a node through its defaulted assignment, so a member added later is copied too.
 */
#include "Records/Screens/ScreenNodeRecord.h"

ScreenNodeRecord::~ScreenNodeRecord() = default;

void ScreenNodeRecord::RemoveChildren()
{
    m_Children.DeleteAll();
}

ScreenNodeRecord& ScreenNodeRecord::CopyFrom(const ScreenNodeRecord& source)
{
    return *this = source;
}
