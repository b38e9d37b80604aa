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
    m_LineColour = source.m_LineColour;
    m_SecondColour = source.m_SecondColour;
    m_FillPattern = source.m_FillPattern;
    m_LineStyle = source.m_LineStyle;
    m_LineWidth = source.m_LineWidth;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_StyleWords = source.m_StyleWords;
    m_Bevel = source.m_Bevel;
    m_StyleWord6 = source.m_StyleWord6;
    return *this;
}
