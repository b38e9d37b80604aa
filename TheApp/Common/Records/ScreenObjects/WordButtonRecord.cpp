#include "Records/ScreenObjects/WordButtonRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

WordButtonRecord::WordButtonRecord()
{
    SetKind(TYPE_WORD_BUTTON);
    PartAppearanceRecord::m_field9 = 0;
    PartsRecord::m_field12 = 0;
}

WordButtonRecord::WordButtonRecord(const WordButtonRecord& source) : ButtonPartsRecord()
{
    CopyFrom(source);
}

WordButtonRecord::~WordButtonRecord() = default;

WordButtonRecord& WordButtonRecord::CopyFrom(const WordButtonRecord& source)
{
    if (&source == this)
        return *this;
    ButtonPartsRecord::CopyFrom(source);
    m_field1 = source.m_field1;
    m_WriteMode = source.m_WriteMode;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    return *this;
}
