#include "Records/ScreenObjects/ArcFigureRecord.h"

ArcFigureRecord::ArcFigureRecord(const ArcFigureRecord& source) : ColouredFigureRecord()
{
    CopyFrom(source);
}

ArcFigureRecord::~ArcFigureRecord() = default;

ArcFigureRecord& ArcFigureRecord::CopyFrom(const ArcFigureRecord& source)
{
    if (&source == this)
        return *this;
    ColouredFigureRecord::CopyFrom(source);
    m_ArcStart = source.m_ArcStart;
    m_ArcEnd = source.m_ArcEnd;
    m_PointEditState = source.m_PointEditState;
    return *this;
}
