#include "Records/ScreenObjects/PrintButtonRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

PrintButtonRecord::PrintButtonRecord()
{
    SetKind(TYPE_PRINT_BUTTON);
    PartAppearanceRecord::m_field9 = 0;
}

PrintButtonRecord::PrintButtonRecord(const PrintButtonRecord& source) : ButtonPartsRecord()
{
    CopyFrom(source);
}

PrintButtonRecord::~PrintButtonRecord() = default;

PrintButtonRecord& PrintButtonRecord::CopyFrom(const PrintButtonRecord& source)
{
    if (&source == this)
        return *this;
    ButtonPartsRecord::CopyFrom(source);
    m_field1 = source.m_field1;
    return *this;
}
