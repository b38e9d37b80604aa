// Stored device addresses: each address form to its stored bytes and back to a registered address.
#include <gtest/gtest.h>

#include "DeviceManagerDouble.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/Devices/DeviceAddress.h"
#include "ServiceDoubles.h"

TEST(PartAddress, EachAddressFormHasItsStoredBytesAndRegistersBack)
{
    ServiceDoubles services;
    DeviceManagerDouble devices(services.m_process);
    const struct
    {
        const char* name;
        uint8_t device;
        uint32_t number;
        int16_t bit;
        uint8_t storedBit;
        uint32_t storedNumber;
    } cases[] = {
        {"plain word", 1, 100, 255, 255, 100},
        {"plain bit", 1, 100, 7, 7, 100},
        {"upper word form", 2, 0x1234, 255, 255, 0x12340000},
        {"second word of form 3", 3, 0x51, 20, 4, 0x51},
        {"first word of form 3", 3, 0x50, 4, 4, 0x50},
    };
    for (const auto& c : cases)
    {
        const uint32_t handle = devices.Add(c.device, 9, c.number, c.bit);
        const UsedTagEntry stored = CPartFileRecord::TagRefFromAddress(handle);
        EXPECT_EQ(c.device, stored.m_DeviceNumber) << c.name;
        EXPECT_EQ(9, stored.m_StationNumber) << c.name;
        EXPECT_EQ(c.storedBit, stored.m_BitNumber) << c.name;
        EXPECT_EQ(0, stored.m_Reserved) << c.name;
        EXPECT_EQ(c.storedNumber, stored.m_AddressNumber) << c.name;

        const uint32_t back = CPartFileRecord::RegisterTagRef(stored);
        ASSERT_NE(0u, back) << c.name;
        const DeviceAddress& registered = devices.m_addresses[back - 1];
        EXPECT_EQ(c.number, registered.m_AddressNumber) << c.name;
        EXPECT_EQ(c.bit, registered.m_BitNumber) << c.name;
        EXPECT_EQ(c.device == 2 ? 2 : -1, registered.m_AddressKind) << c.name;

        UsedTagEntry plain;
        CPartFileRecord::AddressToTagRef(handle, plain);
        EXPECT_EQ(c.number, plain.m_AddressNumber) << c.name << ": the cross references take it as it is";
    }
}

TEST(PartAddress, AnUnknownHandleGivesTheClearedAddress)
{
    ServiceDoubles services;
    DeviceManagerDouble devices(services.m_process);
    const UsedTagEntry stored = CPartFileRecord::TagRefFromAddress(77);
    EXPECT_EQ(0, stored.m_DeviceNumber);
    EXPECT_EQ(255, stored.m_BitNumber);
    EXPECT_EQ(0u, stored.m_AddressNumber);
}
