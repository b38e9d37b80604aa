/*
 * Clears an entry's sub-entries and copies entries through the defaulted assignment, which covers
 * every member.
 */
#include "Records/Screens/StructureDiagramEntry.h"

StructureDiagramEntry::~StructureDiagramEntry() = default;

void StructureDiagramEntry::RemoveSubEntries()
{
    m_SubEntries.DeleteAll();
}

StructureDiagramEntry& StructureDiagramEntry::CopyFrom(const StructureDiagramEntry& source)
{
    return *this = source;
}
