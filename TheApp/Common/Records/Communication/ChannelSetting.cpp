#include "Records/Communication/ChannelSetting.h"

ColorRangeSetting::ColorRangeSetting(const ColorRangeSetting& source)
{
    CopyFrom(source);
}

ColorRangeSetting::~ColorRangeSetting() = default;

ColorRangeSetting& ColorRangeSetting::CopyFrom(const ColorRangeSetting& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    return *this;
}

ChannelSetting::ChannelSetting(const ChannelSetting& source)
{
    CopyFrom(source);
}

ChannelSetting::~ChannelSetting() = default;

ChannelSetting& ChannelSetting::CopyFrom(const ChannelSetting& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_ColorRange.CopyFrom(source.m_ColorRange);
    m_field4 = source.m_field4;
    m_field5.Copy(source.m_field5);
    return *this;
}
