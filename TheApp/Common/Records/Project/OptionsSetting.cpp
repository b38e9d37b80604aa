#include "Records/Project/OptionsSetting.h"

#include "Records/RecordListCopy.h"

OptionsSetting::~OptionsSetting() = default;

OptionsSetting& OptionsSetting::CopyFrom(const OptionsSetting& source)
{
    return *this = source;
}

RecordArraySetting::~RecordArraySetting() = default;

RecordArraySetting& RecordArraySetting::CopyFrom(const RecordArraySetting& source)
{
    return *this = source;
}
