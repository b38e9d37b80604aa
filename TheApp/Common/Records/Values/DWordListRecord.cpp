#include "Records/Values/DWordListRecord.h"

DWordListRecord::DWordListRecord(const DWordListRecord& source)
{
    CopyFrom(source);
}

DWordListRecord::~DWordListRecord() = default;

DWordListRecord& DWordListRecord::CopyFrom(const DWordListRecord& source)
{
    if (&source == this)
        return *this;
    m_Kind = source.m_Kind;
    m_Key = source.m_Key;
    m_Values.Copy(source.m_Values);
    return *this;
}

TimedWordListRecord::TimedWordListRecord(const TimedWordListRecord& source)
    : DWordListRecord(source), m_field2(source.m_field2), m_field3(source.m_field3)
{
}

TimedWordListRecord::~TimedWordListRecord() = default;
