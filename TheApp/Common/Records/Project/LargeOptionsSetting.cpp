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
    for (size_t i = 0; i < m_OutputNames.size(); ++i)
        FetchUiText(kFirstTextNumbers[i], m_OutputNames[i]);
    for (size_t i = 0; i < m_OperationLogNames.size(); ++i)
        FetchUiText(kSecondTextNumbers[i], m_OperationLogNames[i]);
}

ManyTextSetting::~ManyTextSetting() = default;

ManyTextSetting& ManyTextSetting::CopyFrom(const ManyTextSetting& source)
{
    return *this = source;
}

LargeOptionsSetting::~LargeOptionsSetting() = default;

LargeOptionsSetting& LargeOptionsSetting::CopyFrom(const LargeOptionsSetting& source)
{
    return *this = source;
}
