#include "Records/ScreenObjects/ChrInputRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

ChrInputRecord::ChrInputRecord()
{
    m_KindName = "ChrInput";
    m_TypeCode = TYPE_CHR_INPUT;
}

ChrInputRecord::~ChrInputRecord() = default;

ChrInputRecord& ChrInputRecord::CopyFrom(const ChrInputRecord& source)
{
    return *this = source;
}
