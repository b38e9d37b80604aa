#include "Records/Project/ProjectFlagsSetting.h"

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
    if (m_Order.GetSize() != other.m_Order.GetSize() || m_field1 != other.m_field1)
        return TRUE;
    for (int i = 0; i < m_Order.GetSize(); ++i)
    {
        if (m_Order[i] != other.m_Order[i])
            return TRUE;
    }
    return m_field2 != other.m_field2 || m_field3 != other.m_field3 || m_field4 != other.m_field4;
}

ProjectFlagsSetting::~ProjectFlagsSetting() = default;

ProjectFlagsSetting& ProjectFlagsSetting::CopyFrom(const ProjectFlagsSetting& source)
{
    return *this = source;
}
