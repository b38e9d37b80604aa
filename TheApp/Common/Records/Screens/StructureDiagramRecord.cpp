/*
 * Gives each copy of the diagram a current entry of its own, since that entry is held by a raw
 * pointer.
 */
#include "Records/Screens/StructureDiagramRecord.h"


// The member initializers have already set m_Current to null, so the assignment allocates an entry
// instead of using an indeterminate pointer.
StructureDiagramRecord::StructureDiagramRecord(const StructureDiagramRecord& source)
{
    *this = source;
}

// Deep-copies the owned current entry into one of its own, made when the copy has none yet.
StructureDiagramRecord& StructureDiagramRecord::operator=(const StructureDiagramRecord& source)
{
    if (&source == this)
        return *this;
    m_Callers = source.m_Callers;
    m_Callees = source.m_Callees;
    m_Overlays = source.m_Overlays;
    if (source.m_Current)
    {
        if (!m_Current)
            m_Current = new StructureDiagramEntry;
        m_Current->CopyFrom(*source.m_Current);
    }
    else if (m_Current)
    {
        // A source without a current entry must leave none here either.
        delete m_Current;
        m_Current = nullptr;
    }
    return *this;
}

StructureDiagramRecord::~StructureDiagramRecord()
{
    delete m_Current;
}

void StructureDiagramRecord::EmptyLists()
{
    m_Callers.DeleteAll();
    m_Callees.DeleteAll();
    m_Overlays.DeleteAll();
}
