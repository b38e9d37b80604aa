#include "Records/ScreenObjects/ColouredFigureRecord.h"

ColouredFigureRecord::ColouredFigureRecord(const ColouredFigureRecord& source) : FigureRecord()
{
    CopyFrom(source);
}

ColouredFigureRecord::~ColouredFigureRecord() = default;

ColouredFigureRecord& ColouredFigureRecord::CopyFrom(const ColouredFigureRecord& source)
{
    if (&source == this)
        return *this;
    FigureRecord::CopyFrom(source);
    m_Colour = source.m_Colour;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    return *this;
}
