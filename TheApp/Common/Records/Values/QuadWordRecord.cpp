#include "Records/Values/QuadWordRecord.h"

QuadWordRecord::QuadWordRecord(const QuadWordRecord& source)
{
    CopyFrom(source);
}

QuadWordRecord& QuadWordRecord::CopyFrom(const QuadWordRecord& source)
{
    m_CommandId = source.m_CommandId;
    m_NotifyCode = source.m_NotifyCode;
    m_ExtraData = source.m_ExtraData;
    m_HandlerInfo = source.m_HandlerInfo;
    return *this;
}
