#include "Records/ScreenObjects/TextFigureRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

TextFigureRecord::TextFigureRecord()
{
    m_TypeCode = TYPE_TEXT;
}

TextFigureRecord::TextFigureRecord(const TextFigureRecord& source) : FigureRecord()
{
    CopyFrom(source);
}

TextFigureRecord::~TextFigureRecord() = default;

TextFigureRecord& TextFigureRecord::CopyFrom(const TextFigureRecord& source)
{
    if (&source == this)
        return *this;
    FigureRecord::CopyFrom(source);
    m_FigureText = source.m_FigureText;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_Colour = source.m_Colour;
    m_SecondColour = source.m_SecondColour;
    m_field8 = source.m_field8;
    m_field9 = source.m_field9;
    m_field10 = source.m_field10;
    m_field11 = source.m_field11;
    m_field12 = source.m_field12;
    m_TextFont.CopyFrom(source.m_TextFont);
    m_field14 = source.m_field14;
    m_field15 = source.m_field15;
    return *this;
}
