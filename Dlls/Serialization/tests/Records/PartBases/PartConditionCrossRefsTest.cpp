// The conditions' addresses in the project check: an expression's addresses go into the collector's
// first map over the words their device counts in, an address condition is forwarded as the part's
// use, and each range enters a word only once.
#include <gtest/gtest.h>

#include "CCrossRefRegistry.h"
#include "DeviceManagerDouble.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "ServiceDoubles.h"
#include "TestPartRecords.h"
#include "TriggerConditionDouble.h"

// Puts conditions and address ranges into a CCrossRefRegistry and checks where they end up.
// Expression addresses and collected ranges become packed device and word keys in the screen
// summary's two maps, while an address condition becomes a tag use. The device double has to hold
// the tags before an expression is collected, because the expression names them only by text. Each
// case starts with a fresh registry, since the counts add up within one.
TEST(PartConditionCrossRefs, AnExpressionsAddressesCountTheWordsOfTheirDevice)
{
    ServiceDoubles services;
    DeviceManagerDouble devices(services.m_process);
    TriggerConditionDouble conditions(services.m_process, devices);
    devices.Add(1, 0, 300, 255, "D300");
    devices.Add(130, 0, 500, 255, "D500"); // a device that counts in double words
    for (const bool operation : {false, true})
    {
        TestConditionPart record;
        CCrossRefRegistry registry;
        if (operation)
        {
            record.m_OperationConditionExpression = "D300 D500";
            record.AddOperationConditionCrossRefs(registry);
        }
        else
        {
            record.m_DisplayConditionExpression = "D300 D500";
            record.AddDisplayConditionCrossRefs(registry);
        }
        PackedAddressMap& words = registry.m_ScreenSummary.m_FirstAddresses;
        EXPECT_EQ(3, words.GetCount()) << operation << ": one word of D300, two of D500";
        for (const uint32_t address : {300u, 500u, 501u})
        {
            // The key is the device together with a single word number, so D500 needs two keys,
            // 130/500 and 130/501, while D300 needs only 1/300.
            PackedDeviceAddress key;
            key.m_Device = address == 300 ? 1 : 130;
            key.m_Address = address;
            uint32_t value = 0;
            EXPECT_TRUE(words.CMap::Lookup(key, value)) << operation << ": " << address;
        }
        EXPECT_EQ(0, registry.m_ScreenSummary.m_SecondAddresses.GetCount());
    }
}

TEST(PartConditionCrossRefs, ARangeEntersEachWordOnceIntoTheMapOfItsFlag)
{
    ServiceDoubles services;
    DeviceManagerDouble devices(services.m_process);
    CCrossRefRegistry registry;
    UsedTagEntry reference;
    reference.m_DeviceNumber = 1;
    reference.m_AddressNumber = 10;
    EXPECT_TRUE(CPartFileRecord::CollectTagRefRange(reference, 1, registry, 3));
    // Words 10 and 11 are already in the first map from the call before, which entered 10 to 12,
    // so the count stays 3 and the call still returns true.
    EXPECT_TRUE(CPartFileRecord::CollectTagRefRange(reference, 1, registry, 2));
    // The flag 2 picks the second map. Word 10 is entered there although the first map holds it,
    // so duplicates are judged per map.
    EXPECT_TRUE(CPartFileRecord::CollectTagRefRange(reference, 2, registry, 1));
    EXPECT_EQ(3, registry.m_ScreenSummary.m_FirstAddresses.GetCount());
    EXPECT_EQ(1, registry.m_ScreenSummary.m_SecondAddresses.GetCount());
}

TEST(PartConditionCrossRefs, OnlyAnAddressConditionIsForwardedAsTheirUse)
{
    const struct
    {
        uint8_t fileCode;
        size_t uses;
    } cases[] = {{255, 0}, {0, 1}, {2, 0}};
    for (const auto& c : cases)
    {
        TestConditionPart record;
        record.m_ObjectName = "P1";
        record.m_OperationCondition.m_Type = c.fileCode;
        record.m_OperationCondition.m_Address.m_DeviceNumber = 1;
        record.m_OperationCondition.m_Address.m_AddressNumber = 40;
        CCrossRefRegistry registry;
        // The result is true in all three rows, also where nothing is forwarded, so only the
        // number of uses tells the cases apart.
        EXPECT_TRUE(record.AddOperationConditionReference(registry));
        EXPECT_EQ(c.uses, registry.TagUses().size()) << int(c.fileCode);
    }
}
