#include "Records/ScreenObjects/LampRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

LampRecord::LampRecord()
{
    SetKind(TYPE_LAMP);
}

LampRecord::~LampRecord() = default;

LampRecord& LampRecord::CopyFrom(const LampRecord& source)
{
    return *this = source;
}
