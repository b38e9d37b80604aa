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

OrderedIndexSetting::OrderedIndexSetting(const OrderedIndexSetting& source)
{
    CopyFrom(source);
}

OrderedIndexSetting::~OrderedIndexSetting() = default;

OrderedIndexSetting& OrderedIndexSetting::CopyFrom(const OrderedIndexSetting& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_Order.Copy(source.m_Order);
    return *this;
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

ProjectFlagsSetting::ProjectFlagsSetting(const ProjectFlagsSetting& source)
{
    CopyFrom(source);
}

ProjectFlagsSetting::~ProjectFlagsSetting() = default;

ProjectFlagsSetting& ProjectFlagsSetting::CopyFrom(const ProjectFlagsSetting& source)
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
    m_OrderedIndex.CopyFrom(source.m_OrderedIndex);
    m_field13 = source.m_field13;
    return *this;
}
