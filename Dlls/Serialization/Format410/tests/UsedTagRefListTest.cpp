// The used addresses of a format-4.10 screen: one entry per device, station and address, written
// sorted by station, device and address; the devices and bits the set accepts; the stored entries
// skipped by a reader.
#include "Format410/Records/UsedTagRefList.h"

#include <gtest/gtest.h>
#include <string>

#include "ArchiveImage.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "ExpectedBytes.h"
#include "Records/Devices/DeviceAddress.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
// A device manager whose devices from 128 on have the flag and count their addresses in double words.
class FlaggedDevices : public ::testing::Test
{
protected:
    FlaggedDevices()
        : m_devices(
              [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  if (message == WM_DM_GET_DEVICE_UNIT)
                      *reinterpret_cast<int32_t*>(lParam) = wParam >= 128 ? 1 : 0;
                  else if (message == WM_DM_GET_DEVICE_ADDRESS_KIND)
                      *reinterpret_cast<int32_t*>(lParam) = 3;
                  else if (message == WM_DM_NEXT_ADDRESS)
                      ++reinterpret_cast<DeviceAddress*>(lParam)->m_AddressNumber;
                  return 1;
              })
    {
        m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_devices.Handle());
    }

    static std::string Stored(CUsedTagSet& set)
    {
        return ArchiveImage::Store([&](CArchive& ar) { set.Serialize(ar); });
    }

    SlotTableProcess m_process;
    RecordingWindow m_devices;
};

UsedTagEntry Tag(uint8_t device, uint8_t station, uint8_t bit, uint32_t address)
{
    UsedTagEntry tag;
    tag.m_DeviceNumber = device;
    tag.m_StationNumber = station;
    tag.m_BitNumber = bit;
    tag.m_AddressNumber = address;
    return tag;
}

TEST_F(FlaggedDevices, EntriesAreWrittenOnceSortedByStationDeviceAndAddress)
{
    ser410::UsedTagRefList list;
    list.Add(Tag(5, 2, 0, 10), 1, 1);
    list.Add(Tag(5, 1, 0, 30), 1, 1);
    list.Add(Tag(5, 1, 7, 30), 1, 1); // the same address with another bit
    list.Add(Tag(3, 1, 0, 40), 1, 2); // two words: 40 and 41
    list.Add(Tag(130, 1, 255, 5), 1, 1);
    ExpectedBytes expected;
    expected.U8(3).U8(1).U8(0).U8(0).U32(40).U8(3).U8(1).U8(0).U8(0).U32(41);
    expected.U8(5).U8(1).U8(0).U8(0).U32(30);
    expected.U8(130).U8(1).U8(255).U8(0).U32(5);
    expected.U8(5).U8(2).U8(0).U8(0).U32(10);
    EXPECT_EQ(expected.Bytes(), Stored(list));
    EXPECT_EQ(40u, list.GetStoredSize());
}

TEST_F(FlaggedDevices, TheSetTakesOnlyTheDevicesAndBitsOfTheFormat)
{
    ser410::UsedTagRefList list;
    list.Add(Tag(0, 1, 0, 1), 1, 1);    // no device
    list.Add(Tag(112, 1, 0, 1), 1, 1);  // beyond the devices without the flag
    list.Add(Tag(240, 1, 0, 1), 1, 1);  // beyond the devices with it
    list.Add(Tag(5, 1, 3, 1), 0, 1);    // a bit use of a device without the flag
    list.Add(Tag(130, 1, 20, 1), 0, 1); // bit 20 of a double-word device: 4.10 names bits to 15
    EXPECT_EQ(0u, list.GetCount());
    list.Add(Tag(130, 1, 15, 1), 0, 1);
    EXPECT_EQ(1u, list.GetCount());

    CUsedTagSet wide; // the current format takes bit 20 of that device
    wide.Add(Tag(130, 1, 20, 1), 0, 1);
    EXPECT_EQ(1u, wide.GetCount());
}

TEST(UsedTagRefList410, AnAddedEntryIsKeptOnceWhateverItsBitByte)
{
    ser410::UsedTagRefList list;
    list.AddEntry(Tag(7, 1, 3, 100));
    list.AddEntry(Tag(7, 1, 9, 100));
    list.AddEntry(Tag(7, 2, 3, 100));
    list.AddEntry(Tag(0, 0, 255, 0)); // kept as given: the direct entry asks no device manager
    EXPECT_EQ(3u, list.GetCount());
    ExpectedBytes expected;
    expected.U8(0).U8(0).U8(255).U8(0).U32(0).U8(7).U8(1).U8(3).U8(0).U32(100).U8(7).U8(2).U8(3).U8(0).U32(100);
    EXPECT_EQ(expected.Bytes(), ArchiveImage::Store([&](CArchive& ar) { list.Serialize(ar); }));
}

TEST_F(FlaggedDevices, AReaderSkipsTheStoredEntriesUpToTheEndMark)
{
    ExpectedBytes file;
    file.U8(5).U8(1).U8(0).U8(0).U32(30).U8(6).U8(1).U8(0).U8(0).U32(31).U32(0);
    ser410::UsedTagRefList list;
    uint32_t position = 0;
    ArchiveImage::Load(file.Bytes(),
                       [&](CArchive& ar)
                       {
                           list.Serialize(ar);
                           uint32_t mark = 5;
                           ar >> mark;
                           position = mark;
                       });
    EXPECT_EQ(0u, position) << "the end mark is read after the skipped entries";
    EXPECT_EQ(0u, list.GetCount());
}
} // namespace
