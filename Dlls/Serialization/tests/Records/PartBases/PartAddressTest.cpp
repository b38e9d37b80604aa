// Stored device addresses: each address form to its stored bytes and back to a registered address, by
// the series' rows (the Seva series keeps a kind-2 number in the upper word, the Rask series as it is).
#include <gtest/gtest.h>

#include "DeviceManagerDouble.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/Devices/DeviceAddress.h"
#include "SerializerSeries.h"
#include "ServiceDoubles.h"

TEST(PartAddress, EachAddressFormHasItsStoredBytesAndRegistersBack)
{
    ServiceDoubles services;
    DeviceManagerDouble devices(services.m_process);
    const struct
    {
        const char* name;
        const SerializerSeries* series;
        uint8_t device;
        uint32_t number;
        int16_t bit;
        uint8_t storedBit;
        uint32_t storedNumber;
    } cases[] = {
        {"plain word", &kSevaSerializerSeries, 1, 100, 255, 255, 100},
        {"plain bit", &kSevaSerializerSeries, 1, 100, 7, 7, 100},
        {"upper word form", &kSevaSerializerSeries, 2, 0x1234, 255, 255, 0x12340000},
        {"kind 2 in the Rask series", &kRaskSerializerSeries, 2, 0x1234, 255, 255, 0x1234},
        {"kind-2 bit in the Rask series", &kRaskSerializerSeries, 2, 0x12345, 3, 3, 0x12345},
        {"second word of form 3", &kSevaSerializerSeries, 3, 0x51, 20, 4, 0x51},
        {"second word of form 3, Rask", &kRaskSerializerSeries, 3, 0x51, 31, 15, 0x51},
        {"first word of form 3", &kSevaSerializerSeries, 3, 0x50, 4, 4, 0x50},
        // Bits 16 to 31 of a number whose low four bits are not 1 are read as they are stored: they
        // are stored as they are (once they came back 16 lower).
        {"high bit of form 3 elsewhere", &kSevaSerializerSeries, 3, 0x50, 20, 20, 0x50},
        {"high bit of form 3 elsewhere, Rask", &kRaskSerializerSeries, 3, 0x52, 16, 16, 0x52},
        {"whole word of form 3", &kRaskSerializerSeries, 3, 0x51, 255, 255, 0x51},
    };
    for (const auto& c : cases)
    {
        const uint32_t handle = devices.Add(c.device, 9, c.number, c.bit);
        const UsedTagEntry stored = CPartFileRecord::TagRefFromAddress(handle, *c.series);
        EXPECT_EQ(c.device, stored.m_DeviceNumber) << c.name;
        EXPECT_EQ(9, stored.m_StationNumber) << c.name;
        EXPECT_EQ(c.storedBit, stored.m_BitNumber) << c.name;
        EXPECT_EQ(0, stored.m_Reserved) << c.name;
        EXPECT_EQ(c.storedNumber, stored.m_AddressNumber) << c.name;

        const uint32_t back = CPartFileRecord::RegisterTagRef(stored, *c.series);
        ASSERT_NE(0u, back) << c.name;
        const DeviceAddress& registered = devices.m_addresses[back - 1];
        EXPECT_EQ(c.number, registered.m_AddressNumber) << c.name;
        EXPECT_EQ(c.bit, registered.m_BitNumber) << c.name;
        const bool upperWord = c.device == 2 && c.series->kind2InUpperWord;
        EXPECT_EQ(upperWord ? 2 : -1, registered.m_AddressKind) << c.name;

        UsedTagEntry plain;
        CPartFileRecord::AddressToTagRef(handle, plain);
        EXPECT_EQ(c.number, plain.m_AddressNumber) << c.name << ": the cross references take it as it is";
    }
}

TEST(PartAddress, AnUnknownHandleGivesTheClearedAddress)
{
    ServiceDoubles services;
    DeviceManagerDouble devices(services.m_process);
    const UsedTagEntry stored = CPartFileRecord::TagRefFromAddress(77, kRaskSerializerSeries);
    EXPECT_EQ(0, stored.m_DeviceNumber);
    EXPECT_EQ(255, stored.m_BitNumber);
    EXPECT_EQ(0u, stored.m_AddressNumber);
}
