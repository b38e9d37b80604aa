// Stepping a caller's address and a registered address through the slot.
#include "DeviceManagerFixture.h"

#include "Contracts/DeviceManager/StepStationRequest.h"

namespace
{
class AddressSteppingTest : public DeviceManagerTest
{
protected:
    DeviceAddress At(uint8_t device, uint32_t number, uint8_t station = 0)
    {
        DeviceAddress address;
        address.m_DeviceNumber = device;
        address.m_AddressNumber = number;
        address.m_StationNumber = station;
        return address;
    }
};

TEST_F(AddressSteppingTest, StepsSaturateAtTheDevicesEnds)
{
    ASSERT_EQ(Open(), 1);
    DeviceAddress address = At(0x10, 0x9997);
    EXPECT_EQ(SendWith(WM_DM_STEP_ADDRESS, 3, address), 0) << "the last step no longer moves";
    EXPECT_EQ(address.m_AddressNumber, 0x9999u);
    EXPECT_EQ(SendWith(WM_DM_STEP_ADDRESS, 0, address), 0);
    EXPECT_EQ(SendWith(WM_DM_STEP_ADDRESS, static_cast<WPARAM>(-2), address), 1);
    EXPECT_EQ(address.m_AddressNumber, 0x9997u);
    address = At(0x12, 0xFF);
    EXPECT_EQ(SendWith(WM_DM_NEXT_ADDRESS, 0, address), 1);
    EXPECT_EQ(address.m_AddressNumber, 0x200u);
    EXPECT_EQ(SendWith(WM_DM_PREVIOUS_ADDRESS, 0, address), 1);
    EXPECT_EQ(address.m_AddressNumber, 0xFFu);
    EXPECT_EQ(SendWith(WM_DM_STEP_ADDRESS_FORWARD, 0, address), 1);
    EXPECT_EQ(address.m_AddressNumber, 0x100u) << "no range handling";
}

TEST_F(AddressSteppingTest, StationsStepOnStationDevicesOnly)
{
    ASSERT_EQ(Open(), 1);
    DeviceAddress stationless = At(0x78, 0x1, 4);
    EXPECT_EQ(SendWith(WM_DM_NEXT_STATION, 0, stationless), 1);
    EXPECT_EQ(stationless.m_StationNumber, 4);
    DeviceAddress top = At(0x10, 0x1, 255);
    SendWith(WM_DM_NEXT_STATION, 0, top);
    EXPECT_EQ(top.m_StationNumber, 255);
    DeviceAddress bottom = At(0x10, 0x1, 0);
    SendWith(WM_DM_PREVIOUS_STATION, 0, bottom);
    EXPECT_EQ(bottom.m_StationNumber, 0);
    SendWith(WM_DM_NEXT_STATION, 0, bottom);
    EXPECT_EQ(bottom.m_StationNumber, 1);
}

TEST_F(AddressSteppingTest, StepStationRegistersTheStepEvenWithoutAScope)
{
    m_projectManager->m_StationMode = 1;
    ASSERT_EQ(Open(), 1);
    AddressHandle handle = Register("2:DR100");
    ASSERT_NE(handle, 0u);
    const AddressHandle start = handle;
    StepStationRequest none{0, 0, 0};
    EXPECT_EQ(Send(WM_DM_STEP_STATION, reinterpret_cast<WPARAM>(&none), reinterpret_cast<LPARAM>(&handle)),
              0);
    EXPECT_EQ(handle, start);
    StepStationRequest step{0, 1, 2};
    EXPECT_EQ(Send(WM_DM_STEP_STATION, reinterpret_cast<WPARAM>(&step), reinterpret_cast<LPARAM>(&handle)),
              1);
    EXPECT_NE(handle, start);
    CString text;
    SendWith(WM_DM_GET_ADDRESS_TEXT, handle, text);
    EXPECT_EQ(text, "4:DR 0101");
    AddressHandle unknown = 999;
    EXPECT_EQ(Send(WM_DM_STEP_STATION, reinterpret_cast<WPARAM>(&step), reinterpret_cast<LPARAM>(&unknown)),
              0);
}

TEST_F(AddressSteppingTest, TagDevicesCountRawNumbers)
{
    m_projectManager->m_ProtocolName = "Ethernet/IP(Logix Native Tag)";
    ASSERT_EQ(Open(), 1);
    DeviceAddress address = At(0x10, 5);
    EXPECT_EQ(SendWith(WM_DM_NEXT_ADDRESS, 0, address), 0);
    EXPECT_EQ(address.m_AddressNumber, 6u);
    address.m_AddressNumber = 0x12345;
    EXPECT_EQ(SendWith(WM_DM_NORMALIZE_ADDRESS_NUMBER, 0, address), 0);
    EXPECT_EQ(address.m_AddressNumber, 0x23450000u);
}
} // namespace
