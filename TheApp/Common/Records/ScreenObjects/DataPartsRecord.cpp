#include "Records/ScreenObjects/DataPartsRecord.h"

#include <cstring>

DataPartsRecord::DataPartsRecord()
{
    m_TextKindByte = 1; // the data parts keep a text kind
}

DataPartsRecord::~DataPartsRecord() = default;

DataPartsRecord& DataPartsRecord::CopyFrom(const DataPartsRecord& source)
{
    return *this = source;
}

double DataPartsRecord::WordsAsDouble(int firstWord) const
{
    double value = 0.0;
    std::memcpy(&value, &m_field2[firstWord], sizeof(value));
    return value;
}

void DataPartsRecord::SetWordsAsDouble(int firstWord, double value)
{
    std::memcpy(&m_field2[firstWord], &value, sizeof(value));
}
