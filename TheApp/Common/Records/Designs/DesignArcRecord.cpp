#include "Records/Designs/DesignArcRecord.h"

DesignArcRecord::DesignArcRecord(const DesignArcRecord& source) : EllipseFigureRecord()
{
    CopyFrom(source);
}

DesignArcRecord::~DesignArcRecord() = default;

DesignArcRecord& DesignArcRecord::CopyFrom(const DesignArcRecord& source)
{
    if (&source == this)
        return *this;
    EllipseFigureRecord::CopyFrom(source);
    m_StartPoint = source.m_StartPoint;
    m_EndPoint = source.m_EndPoint;
    return *this;
}
