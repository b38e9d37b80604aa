#include "Records/ScreenObjects/TextFigureRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

TextFigureRecord::TextFigureRecord()
{
    m_TypeCode = TYPE_TEXT;
}

TextFigureRecord::~TextFigureRecord() = default;

TextFigureRecord& TextFigureRecord::CopyFrom(const TextFigureRecord& source)
{
    return *this = source;
}
