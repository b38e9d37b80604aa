// Setting, checking and clearing the stations of every registered address, and the merge of the
// addresses that then become equal.
#include "DeviceManagerFixture.h"

#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/ProjectManager/DeviceReplacementNotice.h"
#include "Records/Project/ProjectSettings.h"

namespace
{
// Every test here runs on a project opened with station mode 1, in which a text such as "1:DR100"
// carries its station before the colon.
class AddressStationsTest : public DeviceManagerTest
{
protected:
    void SetUp() override
    {
        DeviceManagerTest::SetUp();
        // The mode has to be in place before Open, because the project manager answers it while
        // the project is opened.
        m_projectManager->m_StationMode = 1;
        ASSERT_EQ(Open(), 1);
    }
    CString Text(AddressHandle handle)
    {
        CString text;
        SendWith(WM_DM_GET_ADDRESS_TEXT, handle, text);
        return text;
    }
    // Answers 1 or 0 for a registered address and -1 for a handle with no address, so an expected
    // 0 can't be met by a handle that is gone.
    LRESULT InUse(AddressHandle handle)
    {
        // The use query takes an address and not a handle, so the handle is resolved first.
        DeviceAddress address;
        if (SendWith(WM_DM_GET_ADDRESS, handle, address) != 1)
            return -1;
        return SendWith(WM_DM_IS_ADDRESS_IN_USE, 0, address);
    }
};

// 1:DR100 and 2:DR100 differ only in their station. Setting station 2 for all makes both 2:DR100,
// so one handle has to go and its uses have to pass to the other.
TEST_F(AddressStationsTest, SettingAStationMergesAddressesAndKeepsTheirUses)
{
    const AddressHandle first = Register("1:DR100");
    const AddressHandle second = Register("2:DR100");
    const AddressHandle panel = Register("PD100");
    ASSERT_NE(first, second);
    // The two uses differ in their first two values and sit on different handles, so each can be
    // withdrawn by itself after the merge.
    ReferenceUse setting{4, 7, 0, 0};
    ReferenceUse screen{30, 9, 0, 0};
    SendWith(WM_DM_ADD_ADDRESS_USE, first, screen);
    SendWith(WM_DM_ADD_ADDRESS_USE, second, setting);

    std::vector<std::pair<uint32_t, uint32_t>> remapped;
    std::vector<uint32_t> screens;
    m_projectManager->m_script = [&](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
    {
        if (message != WM_PM_REMAP_ADDRESS_HANDLES)
            return false;
        auto* notice = reinterpret_cast<DeviceReplacementNotice*>(lParam);
        // GetNextAssoc moves the position on and sets it to null after the last pair, which ends
        // the loop. A pair maps the dropped handle to the surviving one.
        for (POSITION at = notice->m_Handles.GetStartPosition(); at;)
        {
            uint32_t from = 0, to = 0;
            notice->m_Handles.GetNextAssoc(at, from, to);
            remapped.emplace_back(from, to);
        }
        for (int i = 0; i < notice->m_ScreenKeys.GetSize(); ++i)
            screens.push_back(notice->m_ScreenKeys[i]);
        answer = 1;
        return true;
    };
    // With wParam 0 the message sets the station that lParam points to; with wParam 1, as in the
    // next test, it only checks the stations against the range.
    uint16_t station = 2;
    EXPECT_EQ(SendWith(WM_DM_SET_ADDRESS_STATIONS, 0, station), 1);

    // The pair is read by index below, so a missing or second remap has to end the test here.
    ASSERT_EQ(remapped.size(), 1u);
    // The walk meets the newer of two handles of one bucket first: it survives.
    const AddressHandle survivor = remapped[0].second;
    const AddressHandle dropped = remapped[0].first;
    EXPECT_EQ(survivor, second);
    EXPECT_EQ(dropped, first);
    DeviceAddress gone;
    EXPECT_EQ(SendWith(WM_DM_GET_ADDRESS, dropped, gone), 0);
    EXPECT_EQ(Text(survivor), "2:DR 0100");
    EXPECT_EQ(Text(panel), "PD 0100");
    EXPECT_EQ(screens, std::vector<uint32_t>{30}) << "the screen whose use moved";
    // Both uses are the survivor's now: withdrawing one leaves the address in use.
    EXPECT_EQ(SendWith(WM_DM_REMOVE_ADDRESS_USE, survivor, setting), 1);
    EXPECT_EQ(InUse(survivor), 1);
    EXPECT_EQ(SendWith(WM_DM_REMOVE_ADDRESS_USE, survivor, screen), 1);
    EXPECT_EQ(InUse(survivor), 0);
}

// With a maximum of 25, station 20 stays and 31 becomes 0. The addresses differ in number, 100 and
// 200, so the change makes no two of them equal.
TEST_F(AddressStationsTest, CheckingMovesStationsOutsideTheRangeToZero)
{
    const AddressHandle inside = Register("20:DR100");
    const AddressHandle outside = Register("31:DR200");
    // The maximum is lowered only after both registrations; station 31 has to be accepted first to
    // be found outside the range later.
    m_projectManager->m_StationMax = 25;
    EXPECT_EQ(Send(WM_DM_SET_ADDRESS_STATIONS, 1, 0), 1);
    EXPECT_EQ(Text(inside), "20:DR 0100");
    EXPECT_EQ(Text(outside), "0:DR 0200");
    EXPECT_EQ(m_projectManager->Count(WM_PM_REMAP_ADDRESS_HANDLES), 0) << "nothing merged";
    EXPECT_EQ(Send(WM_DM_SET_ADDRESS_STATIONS, 0, 0), 0) << "setting needs a station";
}

// DR loses its station 5, while Z keeps its 4 although its text is written with a station too.
TEST_F(AddressStationsTest, ClearingTouchesStationDevicesOnly)
{
    const AddressHandle station = Register("5:DR100");
    const AddressHandle zero = Register("4:Z100");
    EXPECT_EQ(Send(WM_DM_CLEAR_ADDRESS_STATIONS), 1);
    EXPECT_EQ(Text(station), "0:DR 0100");
    EXPECT_EQ(Text(zero), "4:Z 0100");
}
// The settings a save hands over switch the station part by the link flag, the word the project
// manager answers at open as the station-number mode; the card-container flag beside it does not.
TEST_F(DeviceManagerTest, HandedSettingsSwitchTheStationPartByTheLinkFlag)
{
    ASSERT_EQ(Open(), 1);
    // The cases run on one open project and alternate between on and off, so they also show that
    // later settings undo earlier ones.
    const struct
    {
        uint32_t linkFlag;
        uint32_t cardContainerFlag;
        bool stations;
    } cases[] = {{1, 0, true}, {0, 1, false}, {1, 1, true}, {0, 0, false}};
    for (const auto& c : cases)
    {
        ProjectSettings settings;
        settings.m_LinkFlag = c.linkFlag;
        settings.m_CardContainerFlag = c.cardContainerFlag;
        EXPECT_EQ(SendWith(WM_DM_SET_PROJECT_SETTINGS, 0, settings), 1);
        // A handle of 0 means the text was refused. With the station part on, only "3:DR100"
        // registers; with it off, only "DR100" does.
        EXPECT_EQ(Register("3:DR100") != 0, c.stations) << "link flag " << c.linkFlag << ", card flag " << c.cardContainerFlag;
        EXPECT_EQ(Register("DR100") != 0, !c.stations) << "link flag " << c.linkFlag << ", card flag " << c.cardContainerFlag;
    }
}
} // namespace
