// Stepping a caller's address and a registered address through the slot.
#include "DeviceManagerFixture.h"

#include "Contracts/DeviceManager/StepStationRequest.h"

namespace
{
class AddressSteppingTest : public DeviceManagerTest
{
protected:
    // Builds the address directly, without the parser or a registration. The number holds the
    // digits as they are written, so 0x9997 stands for DR9997.
    DeviceAddress At(uint8_t device, uint32_t number, uint8_t station = 0)
    {
        DeviceAddress address;
        address.m_DeviceNumber = device;
        address.m_AddressNumber = number;
        address.m_StationNumber = station;
        return address;
    }
};

// Two kinds of stepping are compared: those that keep to the device's ranges and the plain forward
// step, which only adds one.
TEST_F(AddressSteppingTest, StepsSaturateAtTheDevicesEnds)
{
    ASSERT_EQ(Open(), 1);
    // Three steps from 9997 go to 9998 and 9999, and the third finds no room. The answer is 0
    // although the address has moved, so 0 doesn't mean that nothing changed.
    DeviceAddress address = At(0x10, 0x9997);
    EXPECT_EQ(SendWith(WM_DM_STEP_ADDRESS, 3, address), 0) << "the last step no longer moves";
    EXPECT_EQ(address.m_AddressNumber, 0x9999u);
    EXPECT_EQ(SendWith(WM_DM_STEP_ADDRESS, 0, address), 0);
    // A negative count travels in the unsigned wParam and steps backwards, here from 9999 to 9997.
    EXPECT_EQ(SendWith(WM_DM_STEP_ADDRESS, static_cast<WPARAM>(-2), address), 1);
    EXPECT_EQ(address.m_AddressNumber, 0x9997u);
    // This device has a gap between 0xFF and 0x200. Next and previous jump over it in both
    // directions, while the forward step below lands inside it at 0x100.
    address = At(0x12, 0xFF);
    EXPECT_EQ(SendWith(WM_DM_NEXT_ADDRESS, 0, address), 1);
    EXPECT_EQ(address.m_AddressNumber, 0x200u);
    EXPECT_EQ(SendWith(WM_DM_PREVIOUS_ADDRESS, 0, address), 1);
    EXPECT_EQ(address.m_AddressNumber, 0xFFu);
    EXPECT_EQ(SendWith(WM_DM_STEP_ADDRESS_FORWARD, 0, address), 1);
    EXPECT_EQ(address.m_AddressNumber, 0x100u) << "no range handling";
}

// The station stops at 255 and at 0 instead of wrapping round in its byte. A device without
// stations keeps the value it came with, here 4, and still answers 1.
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
    // A request of zeros has nothing to step: it answers 0 and leaves the caller's handle as it
    // was.
    StepStationRequest none{0, 0, 0};
    EXPECT_EQ(Send(WM_DM_STEP_STATION, reinterpret_cast<WPARAM>(&none), reinterpret_cast<LPARAM>(&handle)),
              0);
    EXPECT_EQ(handle, start);
    // From 2:DR100 the number moves by 1 and the station by 2, which gives 4:DR 0101. The caller's
    // handle is overwritten with that of the stepped address, hence the copy in start.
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

// Under this protocol the next address answers 0 although the number does move, from 5 to 6, so
// the test checks the number as well as the answer.
TEST_F(AddressSteppingTest, TagDevicesCountRawNumbers)
{
    m_projectManager->m_ProtocolName = "Ethernet/IP(Logix Native Tag)";
    ASSERT_EQ(Open(), 1);
    DeviceAddress address = At(0x10, 5);
    EXPECT_EQ(SendWith(WM_DM_NEXT_ADDRESS, 0, address), 0);
    EXPECT_EQ(address.m_AddressNumber, 6u);
    // Normalizing moves the low four hex digits into the high word: 0x12345 becomes 0x23450000,
    // and the leading 1 falls out of the 32 bits.
    address.m_AddressNumber = 0x12345;
    EXPECT_EQ(SendWith(WM_DM_NORMALIZE_ADDRESS_NUMBER, 0, address), 0);
    EXPECT_EQ(address.m_AddressNumber, 0x23450000u);
}
struct LimitCase
{
    const char* start; // two steps below the device's last address
    uint32_t device;
    uint32_t limit;
};

// The limit is the last address a step reaches, on the grid of the range that holds the highest end:
// stepping a block up to it, as the block checks do, finds the limit at the last step and keeps it
// after, and every address on the way is one the range check takes.
TEST_F(AddressSteppingTest, TheLimitIsTheLastAddressAStepReaches)
{
    ASSERT_EQ(Open("LimitDevices.def"), 1);
    const LimitCase cases[] = {
        {"FR99952", 0x13, 0x99984}, // by 16, the end 99999 off the grid
        {"BR99976", 0x14, 0x99992}, // by 8
        {"DR99997", 0x15, 0x99999}, // by 1: the end itself
        {"HX2D5", 0x16, 0x2F5},     // the upper range's grid starts at 205
    };
    for (const LimitCase& c : cases)
    {
        // Names the case in any failure below, since the assertions inside the loop don't all
        // print it.
        SCOPED_TRACE(c.start);
        uint32_t limit = 0;
        ASSERT_EQ(Send(WM_DM_GET_ADDRESS_LIMIT, reinterpret_cast<WPARAM>(&limit), c.device), 1);
        EXPECT_EQ(limit, c.limit);
        AddressTextRequest block;
        CString text = c.start;
        ASSERT_EQ(
            Send(WM_DM_PARSE_ADDRESS_TEXT, reinterpret_cast<WPARAM>(&text), reinterpret_cast<LPARAM>(&block)),
            1);
        // The first step ends one short of the limit, the second reaches it and the third stays
        // there: FR99952 goes to 99968, 99984 and 99984 again. The next-address message answers 1
        // for all three, even for the one that doesn't move.
        const int32_t expected[] = {0, 1, 1};
        for (int32_t atLimitExpected : expected)
        {
            ASSERT_EQ(SendWith(WM_DM_NEXT_ADDRESS, 0, block.m_Address), 1);
            Send(WM_DM_FORMAT_ADDRESS, reinterpret_cast<WPARAM>(&block.m_Address),
                 reinterpret_cast<LPARAM>(&text));
            // The check gets a copy that carries both the stepped address and its freshly written
            // text, so the block itself goes unchanged into the next step.
            AddressTextRequest word = block;
            word.m_AddressText = text;
            // 9 is neither answer, so a value the message never wrote would fail the comparison.
            int32_t atLimit = 9;
            ASSERT_EQ(SendWith(WM_DM_IS_AT_ADDRESS_LIMIT, reinterpret_cast<WPARAM>(&atLimit), word), 1)
                << text;
            EXPECT_EQ(atLimit, atLimitExpected) << text;
            AddressTextRequest check;
            EXPECT_EQ(Validate(text, check), 1) << text;
        }
        EXPECT_EQ(block.m_Address.m_AddressNumber, c.limit);
    }
}
} // namespace
