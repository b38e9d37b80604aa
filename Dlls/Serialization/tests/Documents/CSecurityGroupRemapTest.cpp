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

// A screen whose records hold a group number in half a byte: a free slot above 15 is no room, nor is a
// project group of the name whose number is above 15; the number is cleared and the remap says so.
TEST(SecurityGroupRemap, ASlotAboveTheHighestNumberTheRecordsHoldIsNoRoom)
{
    std::vector<std::pair<uint32_t, const char*>> slots(15, {0, "Taken"});
    for (uint32_t i = 0; i < slots.size(); ++i)
        slots[i].first = i + 1;
    slots.push_back({0, ""});          // slot 16 is free
    slots.push_back({17, "Operators"}); // known, but above 15
    SecurityGroupTable project = Table(slots);
    const SecurityGroupTable library = Table({{3, "Service"}, {4, "Operators"}, {5, "Taken"}});
    CSecurityGroupRemap remap(project, library, 15);
    EXPECT_EQ(remap.Map(5), 1u); // the first slot of the name
    EXPECT_FALSE(remap.ClearedAny());
    EXPECT_EQ(remap.Map(3), 0u);
    EXPECT_EQ(remap.Map(4), 0u);
    EXPECT_TRUE(remap.ClearedAny());
    EXPECT_EQ(project.m_Slots[15].m_Name, "");
}

// Where the format clears a number no library group bears, it becomes 0 and the remap says so; 0 itself,
// no group, stays without a word.
TEST(SecurityGroupRemap, ANumberNoLibraryGroupBearsIsClearedWhereTheFormatSaysSo)
{
    SecurityGroupTable project = Table({{1, "Admin"}, {0, ""}});
    const SecurityGroupTable library = Table({{3, "Service"}});
    CSecurityGroupRemap remap(project, library, UINT32_MAX, true);
    EXPECT_EQ(remap.Map(0), 0u);
    EXPECT_EQ(remap.Map(3), 2u);
    EXPECT_FALSE(remap.ClearedAny());
    EXPECT_EQ(remap.Map(9), 0u);
    EXPECT_TRUE(remap.ClearedAny());
}
