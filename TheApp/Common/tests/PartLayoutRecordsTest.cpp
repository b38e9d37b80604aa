// The part-layout records: the area record's start values, the area map's order and the copies.
#include <gtest/gtest.h>

#include <vector>

#include "Records/Designs/CPartLayout.h"
#include "Records/Designs/DesignUseEntry.h"

namespace
{
std::vector<uint32_t> Keys(const CPartLayout& layout)
{
    std::vector<uint32_t> keys;
    POSITION position = layout.Areas.GetStartPosition();
    while (position != nullptr)
    {
        uint32_t key = 0;
        DesignAreaLayout area;
        layout.Areas.GetNextAssoc(position, key, area);
        keys.push_back(key);
    }
    return keys;
}

DesignAreaLayout Area(int32_t left)
{
    DesignAreaLayout area;
    area.AreaRect.left = left;
    return area;
}
} // namespace

TEST(PartLayoutRecords, NewRecordsHoldTheirStartValues)
{
    DesignAreaLayout area;
    EXPECT_EQ(area.AreaRect.right, 0);
    EXPECT_EQ(area.Enabled, 1);
    EXPECT_EQ(area.ScaleX, 1.0f);
    EXPECT_EQ(area.ScaleY, 1.0f);
    EXPECT_EQ(area.ScaledRect[3], 0.0f);
    DesignUseEntry use;
    EXPECT_EQ(use.UseCount, 0);
    EXPECT_EQ(use.TypeCode, -1);
}

TEST(PartLayoutRecords, AreasWalkByBucketOfKeyBySixteenNewestFirst)
{
    CPartLayout layout;
    layout.Areas.SetAt(16, Area(1));
    layout.Areas.SetAt(288, Area(2)); // (288 / 16) mod 17 = 1, the bucket of 16
    layout.Areas.SetAt(0, Area(3));
    EXPECT_EQ(Keys(layout), (std::vector<uint32_t>{0, 288, 16}));
    layout.Areas.SetAt(16, Area(4)); // a replaced value keeps its place
    EXPECT_EQ(Keys(layout), (std::vector<uint32_t>{0, 288, 16}));
}

TEST(PartLayoutRecords, AssignmentReplacesEveryAreaAndCopiesAreTheirOwn)
{
    CPartLayout source;
    source.DesignNumber = 7;
    source.OriginX = 3;
    source.Areas.SetAt(5, Area(50));
    CPartLayout target;
    target.Areas.SetAt(99, Area(990));
    target = source;
    EXPECT_EQ(target.DesignNumber, 7);
    EXPECT_EQ(target.OriginX, 3);
    EXPECT_EQ(Keys(target), (std::vector<uint32_t>{5}));
    target = target;
    EXPECT_EQ(Keys(target), (std::vector<uint32_t>{5}));

    CPartLayout copy(source);
    copy.Areas[5].AreaRect.left = 1;
    DesignAreaLayout original;
    ASSERT_TRUE(source.Areas.Lookup(5, original));
    EXPECT_EQ(original.AreaRect.left, 50);
}
