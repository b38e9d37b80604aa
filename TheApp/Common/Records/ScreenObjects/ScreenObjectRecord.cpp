#include "Records/ScreenObjects/ScreenObjectRecord.h"

ScreenObjectRecord::ScreenObjectRecord(const ScreenObjectRecord& source) : DataRecord()
{
    CopyFrom(source);
}

ScreenObjectRecord::~ScreenObjectRecord() = default;

ScreenObjectRecord& ScreenObjectRecord::CopyFrom(const ScreenObjectRecord& source)
{
    if (&source == this)
        return *this;
    m_Objects = source.m_Objects;
    m_OwnerKey = source.m_OwnerKey;
    m_Operation = source.m_Operation;
    m_OperationValue = source.m_OperationValue;
    m_Text = source.m_Text;
    return *this;
}
