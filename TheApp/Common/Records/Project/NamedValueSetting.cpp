#include "Records/Project/NamedValueSetting.h"

NamedValueSetting::NamedValueSetting(const NamedValueSetting& source)
{
    CopyFrom(source);
}

NamedValueSetting::~NamedValueSetting() = default;

// Leaves NamedValueSetting::m_field4 as it is.
NamedValueSetting& NamedValueSetting::CopyFrom(const NamedValueSetting& source)
{
    if (&source == this)
        return *this;
    m_Value = source.m_Value;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    return *this;
}
