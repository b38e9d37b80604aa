#include "Records/ScreenObjects/NumDisplayRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

NumDisplayRecord::NumDisplayRecord()
{
    SetKind(TYPE_NUM_DISPLAY);
    DataPartsRecord::m_field4[1] = 2;
}

NumDisplayRecord::~NumDisplayRecord() = default;

NumDisplayRecord& NumDisplayRecord::CopyFrom(const NumDisplayRecord& source)
{
    return *this = source;
}

void NumDisplayRecord::SetLimitValues(double first, double second)
{
    SetWordsAsDouble(2, first);
    SetWordsAsDouble(4, second);
}
