// The used-tag set: which references the device manager's answers let in, multi-word uses stepped by
// the device manager, the stored section against bytes built from its layout, and reading it back.
#include "CUsedTagSet.h"

#include <gtest/gtest.h>
#include <map>

#include "ArchiveImage.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "ExpectedBytes.h"
#include "RecordingWindow.h"
#include "Records/Devices/DeviceAddress.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace CUsedTagSetTests
{
UsedTagEntry Reference(uint8_t device, uint8_t station, uint32_t address, uint8_t bit = 255)
{
    UsedTagEntry entry;
    entry.m_DeviceNumber = device;
    entry.m_StationNumber = station;
    entry.m_AddressNumber = address;
    entry.m_BitNumber = bit;
    return entry;
}

class CUsedTagSetTest : public ::testing::Test
{
protected:
    CUsedTagSetTest()
    {
        // Devices 128 and up carry the device flag; device 200 has address kind 3; a word is 2 apart.
        m_devices.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_DM_GET_DEVICE_UNIT)
                    *reinterpret_cast<int32_t*>(lParam) = wParam >= 128 ? 1 : 0;
                else if (message == WM_DM_GET_DEVICE_ADDRESS_KIND)
                    *reinterpret_cast<int32_t*>(lParam) = wParam == 200 ? 3 : 0;
                else if (message == WM_DM_NEXT_ADDRESS)
                    reinterpret_cast<DeviceAddress*>(lParam)->m_AddressNumber += 2;
                else
                    return 0;
                return 1;
            });
        m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_devices.Handle());
    }

    std::string Stored()
    {
        return ArchiveImage::Store([&](CArchive& ar) { m_set.Serialize(ar); });
    }

    SlotTableProcess m_process;
    RecordingWindow m_devices;
    CUsedTagSet m_set;
};

TEST_F(CUsedTagSetTest, WhichReferencesAreTaken)
{
    struct Case
    {
        UsedTagEntry reference;
        int accessMode;
        bool taken;
    } cases[] = {
        {Reference(0, 0, 1), 1, false},  // no device
        {Reference(111, 0, 1), 1, true}, // the last device without the flag
        {Reference(112, 0, 1), 1, false},    {Reference(128, 0, 1), 1, true},   // flagged devices 128 to 239
        {Reference(240, 0, 1), 1, false},    {Reference(5, 0, 1, 3), 0, false}, // mode 0 needs the flag
        {Reference(130, 0, 1, 15), 0, true}, {Reference(130, 0, 1, 16), 0, false},
        {Reference(200, 0, 1, 31), 0, true}, // address kind 3 has 32 bits
    };
    for (const Case& c : cases)
    {
        CUsedTagSet set;
        set.Add(c.reference, c.accessMode, 1);
        EXPECT_EQ(c.taken ? 1u : 0u, set.GetCount())
            << "device " << int(c.reference.m_DeviceNumber) << " bit " << int(c.reference.m_BitNumber);
    }
}

TEST_F(CUsedTagSetTest, StoresEachAddressOnceSortedByStationDeviceAddress)
{
    m_set.Add(Reference(5, 1, 10), 1, 1);
    m_set.Add(Reference(200, 0, 7), 1, 1);
    m_set.Add(Reference(5, 1, 10), 1, 1); // once only
    m_set.Add(Reference(5, 0, 4), 1, 3);  // three words: 4, 6, 8
    EXPECT_EQ(6u * 8u - 8u, m_set.GetStoredSize());
    // clang-format off: one row of the layout table a line
    const std::string expected = ExpectedBytes()
                                     .U8(5)
                                     .U8(0)
                                     .U8(0)
                                     .U8(0)
                                     .U32(4)
                                     .U8(5)
                                     .U8(0)
                                     .U8(0)
                                     .U8(0)
                                     .U32(6)
                                     .U8(5)
                                     .U8(0)
                                     .U8(0)
                                     .U8(0)
                                     .U32(8)
                                     .U8(200)
                                     .U8(0)
                                     .U8(255)
                                     .U8(0)
                                     .U32(7)
                                     .U8(5)
                                     .U8(1)
                                     .U8(0)
                                     .U8(0)
                                     .U32(10)
                                     .Bytes();
    // clang-format on
    EXPECT_EQ(expected, Stored());
}

TEST_F(CUsedTagSetTest, AnEmptySetWritesNothing)
{
    EXPECT_EQ(0u, m_set.GetStoredSize());
    EXPECT_EQ("", Stored());
}

TEST_F(CUsedTagSetTest, LoadingSkipsTheSectionUpToTheTrailer)
{
    const std::string section = ExpectedBytes().U32(1).U32(2).U32(3).U32(4).Bytes();
    const std::string trailer = ExpectedBytes().U32(0xCAFE).Bytes();
    uint32_t afterwards = 0;
    ArchiveImage::Load(section + trailer,
                       [&](CArchive& ar)
                       {
                           m_set.Serialize(ar);
                           ar >> afterwards;
                       });
    EXPECT_EQ(0xCAFEu, afterwards);
    EXPECT_EQ(0u, m_set.GetCount()) << "a loaded set keeps no entries";
}

TEST_F(CUsedTagSetTest, SkipStopsAtTheEndOfTheFile)
{
    uint32_t skipped = 99;
    ArchiveImage::Load(std::string(20, 'x'), [&](CArchive& ar) { skipped = CUsedTagSet::Skip(ar, 10); });
    EXPECT_EQ(2u, skipped);
    ArchiveImage::Load(std::string(2, 'x'),
                       [&](CArchive& ar) { m_set.Serialize(ar); }); // shorter than a trailer
    EXPECT_EQ(0u, m_set.GetCount());
}
} // namespace CUsedTagSetTests
