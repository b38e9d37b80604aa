#include "Records/ScreenObjects/FigureRecord.h"

FigureRecord::FigureRecord(const FigureRecord& source) : ScreenObjectRecord()
{
    CopyFrom(source);
}

FigureRecord::~FigureRecord() = default;

FigureRecord& FigureRecord::CopyFrom(const FigureRecord& source)
{
    if (&source == this)
        return *this;
    ScreenObjectRecord::CopyFrom(source);
    m_TypeCode = source.m_TypeCode;
    m_StartPoint = source.m_StartPoint;
    m_EndPoint = source.m_EndPoint;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_field6 = source.m_field6;
    m_field7 = source.m_field7;
    m_field8 = source.m_field8;
    m_field9 = source.m_field9;
    m_field10 = source.m_field10;
    m_field11 = source.m_field11;
    m_CheckOption = source.m_CheckOption;
    m_field13 = source.m_field13;
    m_field14 = source.m_field14;
    m_field15 = source.m_field15;
    return *this;
}
