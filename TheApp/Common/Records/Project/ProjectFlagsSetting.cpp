/*
 * Sets up, copies and compares the project's option flags and the index order nested in them. Both
 * CopyFrom methods rely on the defaulted assignment, so a new member is copied without further
 * code, but IsDifferent names its members one by one and must be extended by hand.
 */
#include "Records/Project/ProjectFlagsSetting.h"

namespace
{
// Each index from 0 to 10 appears once, with 6 and 5 moved to the end.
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
    // Equal sizes are settled first, because the loop below indexes both arrays by this one's
    // count.
    if (m_Order.GetSize() != other.m_Order.GetSize() || m_ShowWorkspace != other.m_ShowWorkspace)
        return TRUE;
    for (int i = 0; i < m_Order.GetSize(); ++i)
    {
        if (m_Order[i] != other.m_Order[i])
            return TRUE;
    }
    // words 2 to 11: the ten words from the thumbnail switch to the tool-box page
    const bool sameWords = m_ThumbNail == other.m_ThumbNail && m_ThumbNailZoomFactor == other.m_ThumbNailZoomFactor &&
                           m_SeparateObjectList == other.m_SeparateObjectList &&
                           m_SeparatePartsList == other.m_SeparatePartsList &&
                           m_SeparateToolBox == other.m_SeparateToolBox && m_ShowImageName == other.m_ShowImageName &&
                           m_field3 == other.m_field3 && m_PartKindIndex == other.m_PartKindIndex &&
                           m_PartLibraryIndex == other.m_PartLibraryIndex && m_ToolBoxPage == other.m_ToolBoxPage;
    return sameWords ? FALSE : TRUE;
}

ProjectFlagsSetting::~ProjectFlagsSetting() = default;

ProjectFlagsSetting& ProjectFlagsSetting::CopyFrom(const ProjectFlagsSetting& source)
{
    return *this = source;
}
