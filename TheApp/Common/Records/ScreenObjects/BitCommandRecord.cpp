#include "Records/ScreenObjects/BitCommandRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

BitCommandRecord::BitCommandRecord()
{
    m_KindName = "BitCommand";
    m_TypeCode = TYPE_BIT_COMMAND;
    m_OperationKind = 0;
}

BitCommandRecord::~BitCommandRecord() = default;

BitCommandRecord& BitCommandRecord::CopyFrom(const BitCommandRecord& source)
{
    return *this = source;
}
