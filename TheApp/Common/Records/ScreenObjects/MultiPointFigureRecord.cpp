#include "Records/ScreenObjects/MultiPointFigureRecord.h"

MultiPointFigureRecord::MultiPointFigureRecord(const MultiPointFigureRecord& source) : ColouredFigureRecord()
{
    CopyFrom(source);
}

MultiPointFigureRecord::~MultiPointFigureRecord()
{
    m_Vertices.RemoveAll();
    m_VertexCount = 0;
}

MultiPointFigureRecord& MultiPointFigureRecord::CopyFrom(const MultiPointFigureRecord& source)
{
    if (&source == this)
        return *this;
    ColouredFigureRecord::CopyFrom(source);
    m_VertexCount = source.m_VertexCount;
    m_Vertices.SetSize(source.m_Vertices.GetSize());
    for (int i = 0; i < source.m_Vertices.GetSize(); ++i)
        m_Vertices[i] = source.m_Vertices[i];
    m_PointEditState = source.m_PointEditState;
    return *this;
}

int MultiPointFigureRecord::UsableVertexCount() const
{
    int size = m_Vertices.GetSize();
    return m_VertexCount < static_cast<uint32_t>(size) ? static_cast<int>(m_VertexCount) : size;
}
