#include "Records/ScreenObjects/BitButtonRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

BitButtonRecord::BitButtonRecord()
{
    m_KindName = "BitButton";
    m_TypeCode = TYPE_BIT_BUTTON;
    m_OperationKind = 0;
    m_CommonAddressMode = 0;
}

BitButtonRecord::~BitButtonRecord() = default;

BitButtonRecord& BitButtonRecord::CopyFrom(const BitButtonRecord& source)
{
    return *this = source;
}
