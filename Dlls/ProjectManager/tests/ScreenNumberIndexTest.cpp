// The screen list's index of keys by kind and number: entering again moves a key, removing frees its
// number, and a dropped index takes nothing until it is built again.
#include "ScreenNumberIndex.h"

#include <gtest/gtest.h>

TEST(ScreenNumberIndexTest, KeysMoveWithTheirNumbersAndLeaveOnRemoval)
{
    ScreenNumberIndex index;
    index.Enter(30, 0, 1);
    EXPECT_FALSE(index.IsBuilt());
    EXPECT_TRUE(index.KeysOf(0, 1).empty()) << "nothing enters an index not built";

    index.StartBuilding();
    index.Enter(30, 0, 1);
    index.Enter(31, 1, 1);
    index.Enter(32, 0, 1);
    index.Enter(33, -1, -1);
    index.Enter(34, 0, -1);
    EXPECT_EQ(index.KeysOf(0, 1), (std::vector<uint32_t>{30, 32})) << "in the order entered";
    EXPECT_EQ(index.KeysOf(1, 1), (std::vector<uint32_t>{31})) << "another kind, the same number";
    EXPECT_EQ(index.KeysOf(-1, -1), (std::vector<uint32_t>{33}));
    EXPECT_EQ(index.KeysOf(0, -1), (std::vector<uint32_t>{34}));
    EXPECT_TRUE(index.KeysOf(-1, 1).empty());

    index.Enter(30, 0, 8); // renumbered
    EXPECT_EQ(index.KeysOf(0, 1), (std::vector<uint32_t>{32}));
    EXPECT_EQ(index.KeysOf(0, 8), (std::vector<uint32_t>{30}));
    index.Remove(32);
    index.Remove(99); // never entered
    EXPECT_TRUE(index.KeysOf(0, 1).empty());
    EXPECT_EQ(index.KeysOf(0, 8), (std::vector<uint32_t>{30}));

    index.Drop();
    EXPECT_FALSE(index.IsBuilt());
    EXPECT_TRUE(index.KeysOf(0, 8).empty());
}
