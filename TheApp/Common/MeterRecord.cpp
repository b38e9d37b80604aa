#include "MeterRecord.h"

#include "ScreenObjectTypes.h"

MeterRecord::MeterRecord()
{
    SetKind(TYPE_METER);
}

MeterRecord::~MeterRecord() = default;

MeterRecord& MeterRecord::CopyFrom(const MeterRecord& source)
{
    return *this = source;
}
