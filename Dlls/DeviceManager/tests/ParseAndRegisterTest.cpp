// The parse-and-register request (1108): a device address is registered only where its device's
// ranges hold it, as the validation every page and file goes through would have it.
#include "DeviceManagerFixture.h"

namespace
{
class ParseAndRegisterTest : public DeviceManagerTest
{
protected:
    LRESULT ParseAndRegister(const char* text, AddressHandle& handle)
    {
        AddressTextRequest request;
        request.m_AddressText = text;
        handle = 0;
        return Send(WM_DM_PARSE_AND_REGISTER, reinterpret_cast<WPARAM>(&request),
                    reinterpret_cast<LPARAM>(&handle));
    }
};

TEST_F(ParseAndRegisterTest, AnAddressItsDeviceRangesRefuseIsNotRegistered)
{
    ASSERT_EQ(Open(), 1);
    // LK and DR hold 0 to 99 and 0 to 9999 (decimal); HX holds 0 to FF and 200 to 2FF (hexadecimal).
    const struct
    {
        const char* text;
        LRESULT answer;
    } cases[] = {
        {"LK99", 2}, {"LK100", 0}, {"DR9999", 2}, {"HX2FF", 2}, {"HX150", 0}, {"HX300", 0},
    };
    for (const auto& c : cases)
    {
        AddressHandle handle = 0;
        EXPECT_EQ(ParseAndRegister(c.text, handle), c.answer) << c.text;
        if (c.answer == 0)
        {
            EXPECT_EQ(handle, 0u) << c.text;
        }
        AddressTextRequest check;
        EXPECT_EQ(Validate(c.text, check), c.answer != 0 ? 1 : 0) << c.text << ": as the validation answers";
    }
    AddressHandle again = 0;
    EXPECT_EQ(ParseAndRegister("LK99", again), 1) << "a registered address is found again";
}
} // namespace
