#include "Records/ScreenObjects/PartAppearanceRecord.h"

PartAppearanceRecord::PartAppearanceRecord(const PartAppearanceRecord& source) : FigureRecord()
{
    CopyFrom(source);
}

PartAppearanceRecord::~PartAppearanceRecord() = default;

PartAppearanceRecord& PartAppearanceRecord::CopyFrom(const PartAppearanceRecord& source)
{
    if (&source == this)
        return *this;
    FigureRecord::CopyFrom(source);
    m_AppearanceMode = source.m_AppearanceMode;
    m_field2 = source.m_field2;
    m_Colour1 = source.m_Colour1;
    m_field4 = source.m_field4;
    m_Colour2 = source.m_Colour2;
    m_field6 = source.m_field6;
    m_Colour3 = source.m_Colour3;
    m_field8 = source.m_field8;
    m_field9 = source.m_field9;
    m_field10 = source.m_field10;
    m_NumberEnabled = source.m_NumberEnabled;
    m_Number = source.m_Number;
    m_field13 = source.m_field13;
    m_field14 = source.m_field14;
    m_field15 = source.m_field15;
    return *this;
}
