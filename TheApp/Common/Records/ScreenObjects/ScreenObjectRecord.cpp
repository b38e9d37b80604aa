/*
 * Copies by plain assignment, so m_ListRecords shares its pointers with the source.
 */
#include "Records/ScreenObjects/ScreenObjectRecord.h"

ScreenObjectRecord::~ScreenObjectRecord() = default;

ScreenObjectRecord& ScreenObjectRecord::CopyFrom(const ScreenObjectRecord& source)
{
    return *this = source;
}
