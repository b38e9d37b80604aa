#include "Records/ScreenObjects/DataPartsRecord.h"

DataPartsRecord::DataPartsRecord()
{
    PartsRecord::m_field4[2] = 1; // the third 8-bit value of the parts level
}

DataPartsRecord::~DataPartsRecord() = default;

DataPartsRecord& DataPartsRecord::CopyFrom(const DataPartsRecord& source)
{
    return *this = source;
}
