#include "Records/Project/OptionsSetting.h"

#include "Records/RecordListCopy.h"

OptionsSetting::OptionsSetting(const OptionsSetting& source)
{
    CopyFrom(source);
}

OptionsSetting::~OptionsSetting() = default;

OptionsSetting& OptionsSetting::CopyFrom(const OptionsSetting& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    return *this;
}

RecordArraySetting::RecordArraySetting(const RecordArraySetting& source)
{
    CopyFrom(source);
}

RecordArraySetting::~RecordArraySetting() = default;

RecordArraySetting& RecordArraySetting::CopyFrom(const RecordArraySetting& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    CopyRecordArray(m_Options, source.m_Options);
    return *this;
}
