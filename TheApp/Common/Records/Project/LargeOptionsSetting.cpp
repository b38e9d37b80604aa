#include "Records/Project/LargeOptionsSetting.h"

#include "UiText.h"

namespace
{
// The labels' text numbers in member order (40053 comes before 40052).
constexpr UINT kFirstTextNumbers[6] = {40049, 40050, 40051, 40053, 40052, 40054};
constexpr UINT kSecondTextNumbers[7] = {40043, 40044, 40045, 40046, 40047, 40048, 40058};
} // namespace

ManyTextSetting::ManyTextSetting()
{
    for (size_t i = 0; i < m_FirstTexts.size(); ++i)
        FetchUiText(kFirstTextNumbers[i], m_FirstTexts[i]);
    for (size_t i = 0; i < m_SecondTexts.size(); ++i)
        FetchUiText(kSecondTextNumbers[i], m_SecondTexts[i]);
}

ManyTextSetting::ManyTextSetting(const ManyTextSetting& source)
{
    CopyFrom(source);
}

ManyTextSetting::~ManyTextSetting() = default;

ManyTextSetting& ManyTextSetting::CopyFrom(const ManyTextSetting& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_FirstFlags = source.m_FirstFlags;
    m_FirstTexts = source.m_FirstTexts;
    m_SecondFlags = source.m_SecondFlags;
    m_SecondTexts = source.m_SecondTexts;
    return *this;
}

LargeOptionsSetting::LargeOptionsSetting(const LargeOptionsSetting& source)
{
    CopyFrom(source);
}

LargeOptionsSetting::~LargeOptionsSetting() = default;

LargeOptionsSetting& LargeOptionsSetting::CopyFrom(const LargeOptionsSetting& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_field6 = source.m_field6;
    m_field7 = source.m_field7;
    m_field8 = source.m_field8;
    m_field9 = source.m_field9;
    m_field10 = source.m_field10;
    m_field11 = source.m_field11;
    m_Texts.CopyFrom(source.m_Texts);
    return *this;
}
