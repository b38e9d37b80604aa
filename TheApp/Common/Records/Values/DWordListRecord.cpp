#include "Records/Values/DWordListRecord.h"

DWordListRecord::~DWordListRecord() = default;

DWordListRecord& DWordListRecord::CopyFrom(const DWordListRecord& source)
{
    return *this = source;
}

TimedWordListRecord::TimedWordListRecord(const TimedWordListRecord& source)
    : DWordListRecord(source), m_field2(source.m_field2), m_field3(source.m_field3)
{
}

TimedWordListRecord::~TimedWordListRecord() = default;
