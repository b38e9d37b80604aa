#include "Records/Project/GroupedArraySetting.h"

namespace
{
constexpr int kInitialTextCount = 32;
} // namespace

GroupedArraySetting::GroupedArraySetting()
{
    m_Texts.SetSize(kInitialTextCount);
}

GroupedArraySetting::~GroupedArraySetting() = default;
