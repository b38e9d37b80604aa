#include "Records/ScreenObjects/MultiPointFigureRecord.h"

MultiPointFigureRecord::~MultiPointFigureRecord()
{
    m_Vertices.RemoveAll();
    m_VertexCount = 0;
}

MultiPointFigureRecord& MultiPointFigureRecord::CopyFrom(const MultiPointFigureRecord& source)
{
    return *this = source;
}

int MultiPointFigureRecord::UsableVertexCount() const
{
    int size = m_Vertices.GetSize();
    return m_VertexCount < static_cast<uint32_t>(size) ? static_cast<int>(m_VertexCount) : size;
}
