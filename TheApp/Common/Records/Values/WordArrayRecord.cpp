#include "Records/Values/WordArrayRecord.h"

WordArrayRecord::WordArrayRecord(const WordArrayRecord& source)
{
    *this = source;
}

WordArrayRecord& WordArrayRecord::operator=(const WordArrayRecord& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_Values.Copy(source.m_Values);
    return *this;
}

WordArrayRecord::~WordArrayRecord() = default;

PointerArrayRecord::~PointerArrayRecord() = default;
