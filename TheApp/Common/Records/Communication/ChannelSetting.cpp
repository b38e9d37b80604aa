#include "Records/Communication/ChannelSetting.h"

ColorRangeSetting::~ColorRangeSetting() = default;

ColorRangeSetting& ColorRangeSetting::CopyFrom(const ColorRangeSetting& source)
{
    return *this = source;
}

ChannelSetting::~ChannelSetting() = default;

ChannelSetting& ChannelSetting::CopyFrom(const ChannelSetting& source)
{
    return *this = source;
}
