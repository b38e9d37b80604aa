#include "Records/ScreenObjects/NumInputRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

NumInputRecord::NumInputRecord()
{
    SetKind(TYPE_NUM_INPUT);
}

NumInputRecord::~NumInputRecord() = default;

NumInputRecord& NumInputRecord::CopyFrom(const NumInputRecord& source)
{
    return *this = source;
}

void NumInputRecord::SetLimitValues(double first, double second)
{
    SetLowerLimitConstant(first);
    SetUpperLimitConstant(second);
}
