#include "Records/Project/ProjectFlagsSetting.h"

#include <cstddef>
#include <cstring>

namespace
{
constexpr DWORD kDefaultOrder[] = {0, 1, 2, 3, 4, 7, 8, 9, 10, 6, 5};
} // namespace

OrderedIndexSetting::OrderedIndexSetting()
{
    for (DWORD index : kDefaultOrder)
        m_Order.Add(index);
}

OrderedIndexSetting::~OrderedIndexSetting() = default;

OrderedIndexSetting& OrderedIndexSetting::CopyFrom(const OrderedIndexSetting& source)
{
    return *this = source;
}

BOOL OrderedIndexSetting::IsDifferent(const OrderedIndexSetting& other) const
{
    if (m_Order.GetSize() != other.m_Order.GetSize() || m_ShowWorkspace != other.m_ShowWorkspace)
        return TRUE;
    for (int i = 0; i < m_Order.GetSize(); ++i)
    {
        if (m_Order[i] != other.m_Order[i])
            return TRUE;
    }
    // words 2 to 11: the ten words from the thumbnail switch to the tool-box page
    constexpr size_t kFurtherWords = offsetof(OrderedIndexSetting, m_Order) - offsetof(OrderedIndexSetting, m_ThumbNail);
    static_assert(kFurtherWords == 10 * sizeof(uint32_t), "ten words after the first");
    return std::memcmp(&m_ThumbNail, &other.m_ThumbNail, kFurtherWords) != 0;
}

ProjectFlagsSetting::~ProjectFlagsSetting() = default;

ProjectFlagsSetting& ProjectFlagsSetting::CopyFrom(const ProjectFlagsSetting& source)
{
    return *this = source;
}
