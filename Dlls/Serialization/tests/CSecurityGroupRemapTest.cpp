/*
 * Checks how CSecurityGroupRemap turns a library's group numbers into a project's by comparing
 * names. The remap changes the project table it is given, so a later Map call finds what an
 * earlier one stored there. When neither the name nor a free slot is found, the answer is 0 and
 * ClearedAny stays set for the caller to ask.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Documents/CSecurityGroupRemap.h"

namespace
{
SecurityGroupTable Table(const std::vector<std::pair<uint32_t, const char*>>& slots)
{
    SecurityGroupTable table;
    for (const auto& [group, name] : slots)
    {
        SecurityGroupSlot slot;
        slot.m_Group = group;
        slot.m_Name = name;
        table.m_Slots.Add(slot);
    }
    return table;
}
} // namespace

TEST(SecurityGroupRemap, ALibraryGroupFindsItsNameOrTakesTheFirstFreeSlot)
{
    // Number 0 marks a free slot. The first one is at index 1, so its group becomes 2.
    SecurityGroupTable project = Table({{1, "Admin"}, {0, ""}, {5, "Operators"}, {0, ""}});
    const SecurityGroupTable library = Table({{3, "Operators"}, {4, "Service"}});
    CSecurityGroupRemap remap(project, library);
    EXPECT_EQ(remap.Map(3), 5u); // the project's group of the same name
    EXPECT_EQ(remap.Map(4), 2u); // the first free slot, numbered by its place
    EXPECT_EQ(project.m_Slots[1].m_Name, "Service");
    EXPECT_EQ(remap.Map(4), 2u); // now known by name
    EXPECT_EQ(remap.Map(9), 9u); // no library group bears it
    EXPECT_FALSE(remap.ClearedAny());
}

TEST(SecurityGroupRemap, AFullTableThatLacksTheNameClearsTheNumberAndSaysSo)
{
    SecurityGroupTable project = Table({{1, "Admin"}, {2, "Operators"}});
    const SecurityGroupTable library = Table({{1, "Admin"}, {6, "Service"}});
    CSecurityGroupRemap remap(project, library);
    EXPECT_EQ(remap.Map(1), 1u);
    EXPECT_FALSE(remap.ClearedAny());
    EXPECT_EQ(remap.Map(6), 0u);
    EXPECT_TRUE(remap.ClearedAny());
}
