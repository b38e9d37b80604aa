#include "Records/ScreenObjects/MeterRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

MeterRecord::MeterRecord()
{
    SetKind(TYPE_METER);
}

MeterRecord::~MeterRecord() = default;

MeterRecord& MeterRecord::CopyFrom(const MeterRecord& source)
{
    return *this = source;
}
