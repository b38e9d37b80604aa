#include "Records/Values/SixWordRecord.h"

SixWordRecord::SixWordRecord(const SixWordRecord& source)
{
    CopyFrom(source);
}

SixWordRecord::~SixWordRecord() = default;

SixWordRecord& SixWordRecord::CopyFrom(const SixWordRecord& source)
{
    m_Words = source.m_Words;
    return *this;
}
