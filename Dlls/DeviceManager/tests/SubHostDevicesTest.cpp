// The sub-host devices through the slot: their own definition file, registry, texts and steps.
#include "DeviceManagerFixture.h"

namespace
{
// Both definition files are open when a test starts: the main one through Open() and the sub-host
// one through its own message. The tests can therefore show that the two sets of devices and
// handles are kept apart.
class SubHostDevicesTest : public DeviceManagerTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because m_core and Open() are used right after it.
        DeviceManagerTest::SetUp();
        m_core->m_BitSeparatorMode = 1;
        ASSERT_EQ(Open(), 1);
        CString path = FixturePath("SubHostDevices.def").c_str();
        ASSERT_EQ(SendWith(WM_DM_SUBHOST_OPEN, 0, path), 1);
        Send(WM_DM_SET_SUBHOST_RADIX, 0, 10);
    }
    // The address is copied back whatever the answer is, so a refused text overwrites the caller's
    // address as well.
    LRESULT Validate(const char* text, DeviceAddress& address, int32_t usage = 0)
    {
        AddressTextRequest request;
        request.m_AddressText = text;
        request.m_Usage = usage;
        const LRESULT answer = SendWith(WM_DM_SUBHOST_VALIDATE, 0, request);
        address = request.m_Address;
        return answer;
    }
};

TEST_F(SubHostDevicesTest, TextsNeedTheStationFormWithASpaceAndDashBits)
{
    // The answers are compared exactly, because refusals differ: "2:RX0015" without its space
    // gives DM_BAD_STATION_SHAPE, while "RX 15" without a station gives a plain 0.
    struct Case
    {
        const char* text;
        LRESULT answer;
    } cases[] = {
        {"2:RX 0015", 1},
        {"2:RX 15-3", 1},
        {"2:RX0015", DM_BAD_STATION_SHAPE},
        {"2:RX 0015.3", 0},
        {"RX 15", 0},
        {"40:RX 15", DM_STATION_OUT_OF_RANGE},
        {"2:SL 10", DM_BAD_STATION_SHAPE},
        {"2:rx 15", 1},
        {"2:DR 15", 0},
        {"2:RB 10-3", 0},
    };
    for (const Case& c : cases)
    {
        DeviceAddress address;
        EXPECT_EQ(Validate(c.text, address), c.answer) << c.text;
    }
    DeviceAddress address;
    // The round trip pads the number to four digits: "2:RX 15-3" is formatted as "2:RX 0015-3",
    // with station and bit unchanged.
    ASSERT_EQ(Validate("2:RX 15-3", address), 1);
    EXPECT_EQ(address.m_StationNumber, 2);
    EXPECT_EQ(address.m_BitNumber, 3);
    CString text;
    EXPECT_EQ(Send(WM_DM_SUBHOST_FORMAT_ADDRESS, reinterpret_cast<WPARAM>(&address),
                   reinterpret_cast<LPARAM>(&text)),
              1);
    EXPECT_EQ(text, "2:RX 0015-3");
    EXPECT_EQ(Validate("2:RX 15", address, 11), 0) << "kind 11 offers only the symbol of its text";
}

TEST_F(SubHostDevicesTest, RegistrationFindsTheSameAddressAndAClearStartsHandlesAgain)
{
    DeviceAddress address;
    ASSERT_EQ(Validate("2:RX 15", address), 1);
    AddressHandle first = 0, again = 0;
    // The answer tells a new address from a known one: 2 when it was added, 1 when it was found,
    // and then with the handle it already had.
    EXPECT_EQ(Send(WM_DM_SUBHOST_REGISTER_ADDRESS, reinterpret_cast<WPARAM>(&address),
                   reinterpret_cast<LPARAM>(&first)),
              2);
    EXPECT_EQ(Send(WM_DM_SUBHOST_REGISTER_ADDRESS, reinterpret_cast<WPARAM>(&address),
                   reinterpret_cast<LPARAM>(&again)),
              1);
    EXPECT_EQ(again, first);
    DeviceAddress stored;
    EXPECT_EQ(SendWith(WM_DM_SUBHOST_GET_ADDRESS, first, stored), 1);
    // The digits of the text are read as hexadecimal, so "15" is stored as 0x15, which is 21.
    EXPECT_EQ(stored.m_AddressNumber, 0x15u);
    DeviceAddress main;
    EXPECT_EQ(SendWith(WM_DM_GET_ADDRESS, first, main), 0) << "sub-host handles are no main handles";

    EXPECT_EQ(Send(WM_DM_SUBHOST_CLEAR), 1);
    EXPECT_EQ(SendWith(WM_DM_SUBHOST_GET_ADDRESS, first, stored), 0);
    EXPECT_EQ(stored.m_BitNumber, 255);
    CString path = FixturePath("SubHostDevices.def").c_str();
    SendWith(WM_DM_SUBHOST_OPEN, 0, path);
    AddressHandle restarted = 0;
    // The address validated before the clear is registered again. The answer 2 shows that it was
    // forgotten, and the handles count from 1 again.
    EXPECT_EQ(Send(WM_DM_SUBHOST_REGISTER_ADDRESS, reinterpret_cast<WPARAM>(&address),
                   reinterpret_cast<LPARAM>(&restarted)),
              2);
    EXPECT_EQ(restarted, 1u);
}

TEST_F(SubHostDevicesTest, StepsUseTheSubHostDevices)
{
    DeviceAddress address;
    ASSERT_EQ(Validate("2:RX 9999", address), 1);
    // 0x9999 is the end of the range: the step still answers 1 but leaves the number where it is.
    // The step back then gives 0x9998.
    EXPECT_EQ(SendWith(WM_DM_SUBHOST_NEXT_ADDRESS, 0, address), 1);
    EXPECT_EQ(address.m_AddressNumber, 0x9999u);
    EXPECT_EQ(SendWith(WM_DM_SUBHOST_PREVIOUS_ADDRESS, 0, address), 1);
    EXPECT_EQ(address.m_AddressNumber, 0x9998u);
    EXPECT_EQ(SendWith(WM_DM_SUBHOST_NEXT_STATION, 0, address), 1);
    EXPECT_EQ(address.m_StationNumber, 3);
    uint32_t limit = 0;
    // Here the result pointer travels in wParam and the device number in lParam.
    EXPECT_EQ(Send(WM_DM_SUBHOST_GET_ADDRESS_LIMIT, reinterpret_cast<WPARAM>(&limit), 0x21), 1);
    EXPECT_EQ(limit, 0x777u);
    DeviceAddress main;
    main.m_DeviceNumber = 0x10;
    EXPECT_EQ(SendWith(WM_DM_SUBHOST_NEXT_ADDRESS, 0, main), 0) << "a main device is no sub-host device";
    // Without an address to step, the message answers 0.
    EXPECT_EQ(Send(WM_DM_SUBHOST_NEXT_BIT, 0, 0), 0);
    EXPECT_EQ(SendWith(WM_DM_SUBHOST_CHECK_ADDRESS, 0, address), 1);
}

TEST_F(SubHostDevicesTest, AnotherDefinitionFileReplacesTheDevices)
{
    CString other = FixturePath("NoDevices.def").c_str();
    SendWith(WM_DM_SUBHOST_OPEN, 0, other);
    // The 7 is a marker: a query for a device that is gone must leave the caller's value
    // untouched.
    int32_t unit = 7;
    EXPECT_EQ(SendWith(WM_DM_SUBHOST_GET_DEVICE_UNIT, 0x20, unit), 0);
    EXPECT_EQ(unit, 7);
}
} // namespace
