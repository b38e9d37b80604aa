#include "Records/Project/GroupedArraySetting.h"

namespace
{
constexpr int kInitialTextCount = 32;
} // namespace

GroupedArraySetting::GroupedArraySetting()
{
    m_Texts.SetSize(kInitialTextCount);
}

GroupedArraySetting::GroupedArraySetting(const GroupedArraySetting& source)
{
    *this = source;
}

// The lists take the source's length: a copy of three texts holds three, not 32.
GroupedArraySetting& GroupedArraySetting::operator=(const GroupedArraySetting& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_Quadruples.Copy(source.m_Quadruples);
    m_field6.Copy(source.m_field6);
    m_Texts.Copy(source.m_Texts);
    return *this;
}

GroupedArraySetting::~GroupedArraySetting() = default;
