#include "Records/Monitor/ByteArrayRecord.h"

ByteArrayRecord::ByteArrayRecord(const ByteArrayRecord& source)
{
    CopyFrom(source);
}

ByteArrayRecord::~ByteArrayRecord() = default;

ByteArrayRecord& ByteArrayRecord::CopyFrom(const ByteArrayRecord& source)
{
    m_Bytes.Copy(source.m_Bytes);
    return *this;
}

NumberListRecord::NumberListRecord(const NumberListRecord& source)
{
    CopyFrom(source);
}

NumberListRecord::~NumberListRecord() = default;

NumberListRecord& NumberListRecord::CopyFrom(const NumberListRecord& source)
{
    m_Numbers.Copy(source.m_Numbers);
    return *this;
}
