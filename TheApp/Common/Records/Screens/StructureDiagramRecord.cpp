#include "Records/Screens/StructureDiagramRecord.h"


StructureDiagramRecord::StructureDiagramRecord(const StructureDiagramRecord& source)
{
    *this = source;
}

// Deep-copies the owned root into a node of its own, made when the copy has none yet.
StructureDiagramRecord& StructureDiagramRecord::operator=(const StructureDiagramRecord& source)
{
    if (&source == this)
        return *this;
    m_FirstNodes = source.m_FirstNodes;
    m_SecondNodes = source.m_SecondNodes;
    m_Screens = source.m_Screens;
    if (source.m_Root)
    {
        if (!m_Root)
            m_Root = new ScreenNodeRecord;
        m_Root->CopyFrom(*source.m_Root);
    }
    else if (m_Root)
    {
        delete m_Root;
        m_Root = nullptr;
    }
    return *this;
}

StructureDiagramRecord::~StructureDiagramRecord()
{
    delete m_Root;
}

void StructureDiagramRecord::EmptyLists()
{
    m_FirstNodes.DeleteAll();
    m_SecondNodes.DeleteAll();
    m_Screens.DeleteAll();
}
