// CMapStringToOb: the key hash with each byte taken signed, and the walk by bucket, the later key of a
// bucket first, a replaced value keeping its place.
#include "CMapStringToOb.h"
#include "CObject.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(CMapStringToOb, HashesEachByteSigned)
{
    const struct
    {
        const char* key;
        uint32_t hash;
    } cases[] = {{"", 0},
                 {"A", 65},
                 {"AB", 65 * 33 + 66},
                 {"\xE9"
                  "A",
                  4294966602u}};
    for (const auto& c : cases)
        EXPECT_EQ(CMapStringToOb::HashKey(c.key), c.hash) << c.key;
}

TEST(CMapStringToOb, WalksBucketsUpwardEachFromItsLatestKey)
{
    class Item : public CObject
    {
    };
    Item a, r, e, t, later;
    CMapStringToOb map;
    // "A" and "R" share bucket 14, "\xE9" "A" lies in bucket 4 (2 with the byte unsigned), "T2" in 0.
    for (auto [key, value] : {std::pair<const char*, CObject*>{"A", &a},
                              {"R", &r},
                              {"\xE9"
                               "A",
                               &e},
                              {"T2", &t}})
        EXPECT_EQ(map.SetAt(key, value), nullptr);
    EXPECT_EQ(map.SetAt("A", &later), &a);
    EXPECT_EQ(map.GetCount(), 4);
    std::vector<std::string> keys;
    std::vector<CObject*> values;
    map.ForEach(
        [&](const CString& key, CObject* value)
        {
            keys.push_back(std::string(key));
            values.push_back(value);
        });
    EXPECT_EQ(keys, (std::vector<std::string>{"T2",
                                              "\xE9"
                                              "A",
                                              "R", "A"}));
    EXPECT_EQ(values, (std::vector<CObject*>{&t, &e, &r, &later}));
    CObject* found = nullptr;
    EXPECT_TRUE(map.Lookup("R", found));
    EXPECT_EQ(found, &r);
    EXPECT_FALSE(map.Lookup("r", found));
}
