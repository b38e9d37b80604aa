// The stored addresses of the binary project file by the series' rows: the Seva series keeps a kind-2
// number in the upper word, the Rask series stores it as it is; both fold a kind-3 bit of the second
// word where the reading raises it again, so every address comes back as it was written.
#include <gtest/gtest.h>

#include "DeviceManagerDouble.h"
#include "Format470/ProjectFileAddress.h"
#include "SerializerSeries.h"
#include "ServiceDoubles.h"

namespace ProjectFileAddressTest
{
TEST(ProjectFileAddress, EachSeriesStoresItsFormsAndReadsBackWhatItWrote)
{
    using ProjectFileAddress::Bits;
    ServiceDoubles services;
    DeviceManagerDouble devices(services.m_process);
    const struct
    {
        const char* name;
        const SerializerSeries* series;
        uint8_t device;
        int32_t kind;
        uint32_t number;
        int16_t bit;
        Bits bits;
        uint8_t storedBit;
        uint32_t storedNumber;
    } cases[] = {
        {"Seva tag", &kSevaSerializerSeries, 2, 2, 0x1234, 255, Bits::Kept, 255, 0x12340000},
        {"Rask tag", &kRaskSerializerSeries, 2, 2, 0x1234, 255, Bits::Kept, 255, 0x1234},
        {"Rask tag bit", &kRaskSerializerSeries, 2, 2, 0x51, 20, Bits::Folded, 20, 0x51},
        {"second word", &kRaskSerializerSeries, 3, 3, 0x21, 20, Bits::Folded, 4, 0x21},
        {"second word kept", &kSevaSerializerSeries, 3, 3, 0x21, 20, Bits::Kept, 20, 0x21},
        {"high bit elsewhere", &kSevaSerializerSeries, 3, 3, 0x20, 20, Bits::Folded, 20, 0x20},
        {"high bit elsewhere, Rask", &kRaskSerializerSeries, 3, 3, 0x2F, 31, Bits::Folded, 31, 0x2F},
        {"whole word", &kRaskSerializerSeries, 3, 3, 0x21, 255, Bits::Folded, 255, 0x21},
        {"plain", &kRaskSerializerSeries, 1, -1, 300, 7, Bits::Folded, 7, 300},
    };
    for (const auto& c : cases)
    {
        const uint32_t handle = devices.Add(c.device, 1, c.number, c.bit);
        devices.m_addresses[handle - 1].m_AddressKind = c.kind;
        const TagRefSpec stored = ProjectFileAddress::Store(handle, c.bits, *c.series);
        EXPECT_EQ(c.device, stored.device) << c.name;
        EXPECT_EQ(1, stored.station) << c.name;
        EXPECT_EQ(c.storedBit, stored.bit) << c.name;
        EXPECT_EQ(c.storedNumber, stored.number) << c.name;

        uint32_t back = 0;
        ASSERT_TRUE(ProjectFileAddress::Register(stored, c.bits, back, *c.series)) << c.name;
        const DeviceAddress& registered = devices.m_addresses[back - 1];
        EXPECT_EQ(c.number, registered.m_AddressNumber) << c.name;
        EXPECT_EQ(c.bit, registered.m_BitNumber) << c.name;
    }
}
} // namespace ProjectFileAddressTest
