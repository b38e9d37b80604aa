#include "LampRecord.h"

#include "ScreenObjectTypes.h"

LampRecord::LampRecord()
{
    SetKind(TYPE_LAMP);
}

LampRecord::~LampRecord() = default;

LampRecord& LampRecord::CopyFrom(const LampRecord& source)
{
    return *this = source;
}
