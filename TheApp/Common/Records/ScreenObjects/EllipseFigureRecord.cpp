#include "Records/ScreenObjects/EllipseFigureRecord.h"

EllipseFigureRecord::EllipseFigureRecord(const EllipseFigureRecord& source) : ColouredFigureRecord()
{
    CopyFrom(source);
}

EllipseFigureRecord::~EllipseFigureRecord() = default;

EllipseFigureRecord& EllipseFigureRecord::CopyFrom(const EllipseFigureRecord& source)
{
    if (&source == this)
        return *this;
    ColouredFigureRecord::CopyFrom(source);
    m_CentreX = source.m_CentreX;
    m_CentreY = source.m_CentreY;
    m_ExtraX = source.m_ExtraX;
    m_ExtraY = source.m_ExtraY;
    return *this;
}
