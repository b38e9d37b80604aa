// The security-group step of a screen taken over from a library, as format 3.10 runs it (the shared
// remap): each of a part's two numbers is mapped on its own, so a number that no library group bears
// keeps its value after the other number was cleared for lack of room, and the library flag is set.
#include <gtest/gtest.h>

#include "Documents/CSecurityGroupRemap.h"

namespace
{
SecurityGroupTable TableOf(int slots, const char* namePrefix, int named)
{
    SecurityGroupTable table;
    for (int i = 0; i < slots; ++i)
    {
        SecurityGroupSlot slot;
        if (i < named)
        {
            slot.m_Group = static_cast<uint32_t>(i + 1);
            slot.m_Name.Format("%s%d", namePrefix, i + 1);
        }
        table.m_Slots.Add(slot);
    }
    return table;
}

TEST(SecurityGroups310, ANumberNoLibraryGroupBearsKeepsItsValueAfterTheOtherWasCleared)
{
    SecurityGroupTable project = TableOf(15, "Project ", 15); // full, no name of the library's
    const SecurityGroupTable library = TableOf(1, "Library ", 1);
    CSecurityGroupRemap remap(project, library, 15);
    EXPECT_EQ(remap.Map(1), 0u) << "no room for the library's group";
    EXPECT_TRUE(remap.ClearedAny());
    EXPECT_EQ(remap.Map(5), 5u) << "the second number is not cleared with the first";
}

TEST(SecurityGroups310, WithOneFreeSlotTheNameTakesItAndItsPlace)
{
    SecurityGroupTable project = TableOf(15, "Project ", 14);
    const SecurityGroupTable library = TableOf(1, "Library ", 1);
    CSecurityGroupRemap remap(project, library, 15);
    EXPECT_EQ(remap.Map(1), 15u);
    EXPECT_FALSE(remap.ClearedAny());
    EXPECT_STREQ(project.m_Slots[14].m_Name, "Library 1");
}
} // namespace
