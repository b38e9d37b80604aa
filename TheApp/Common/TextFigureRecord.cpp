#include "TextFigureRecord.h"

#include "ScreenObjectTypes.h"

TextFigureRecord::TextFigureRecord()
{
    m_TypeCode = TYPE_TEXT;
}

TextFigureRecord::~TextFigureRecord() = default;

TextFigureRecord& TextFigureRecord::CopyFrom(const TextFigureRecord& source)
{
    return *this = source;
}
