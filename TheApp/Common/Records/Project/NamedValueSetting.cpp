#include "Records/Project/NamedValueSetting.h"

NamedValueSetting::NamedValueSetting(const NamedValueSetting& source)
{
    CopyFrom(source);
}

NamedValueSetting::~NamedValueSetting() = default;

// Leaves NamedValueSetting::m_TrimFlag as it is.
NamedValueSetting& NamedValueSetting::CopyFrom(const NamedValueSetting& source)
{
    if (&source == this)
        return *this;
    m_Value = source.m_Value;
    m_Text = source.m_Text;
    m_Delimiters = source.m_Delimiters;
    return *this;
}
