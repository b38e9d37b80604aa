// The grouped display notation of devices with a display rule, both ways through the slot, with and
// without stations; texts that do not fit are refused and left as they were.
#include "DeviceManagerFixture.h"

namespace
{
class DisplayNotationTest : public DeviceManagerTest
{
protected:
    // The conversion's answer; the text as it came back, or "<kept>" when the message left it.
    std::string Convert(UINT message, const char* text)
    {
        CString converted = text;
        const LRESULT answer = SendWith(message, 0, converted);
        if (answer != 1)
            return converted == text ? "<kept>" : "<changed on a refusal>";
        return static_cast<LPCSTR>(converted);
    }
};

struct Conversion
{
    const char* text;
    const char* expected; // "<kept>" for a refusal
};

TEST_F(DisplayNotationTest, TheSystemsTextIsShownInTheDevicesGroups)
{
    ASSERT_EQ(Open("NotationDevices.def"), 1);
    const Conversion cases[] = {
        {"FR 00512", "FR 5:12"},
        {"FR 512", "FR 5:12"},          // filled to the device's digits first
        {"EW 0051227", "EW 51:22/7"},   // 27 is past group 3's highest value: the 2 stays in front
        {"EW 0051212", "EW 5:12/12"},
        {"TW 0123456", "TW 12:34/5_6"}, // group 4 one digit, group 3 within 1 to 15
        {"FR 00512.3", "FR 5:12.3"},    // the bit after the setting's separator
        {"", "<kept>"},
        {"DR 0100", "<kept>"},          // no display rule
        {"PD 0001", "<kept>"},          // a panel-internal device
        {"XX 0001", "<kept>"},          // no such device
    };
    for (const Conversion& c : cases)
        EXPECT_EQ(Convert(WM_DM_TO_DISPLAY_NOTATION, c.text), c.expected) << c.text;
}

TEST_F(DisplayNotationTest, TheBitSeparatorSettingShowsTheBitWithADash)
{
    m_core->m_BitSeparatorMode = 1;
    ASSERT_EQ(Open("NotationDevices.def"), 1);
    EXPECT_EQ(Convert(WM_DM_TO_DISPLAY_NOTATION, "FR 00512.3"), "FR 5:12-3");
}

TEST_F(DisplayNotationTest, ADisplayTextIsReadBackWithinTheGroupsShapeAndLimits)
{
    ASSERT_EQ(Open("NotationDevices.def"), 1);
    const Conversion cases[] = {
        {"FR 5:12", "FR 512"},
        {"FR 5:3", "FR 503"}, // group 2 filled to its two digits, group 1 as typed
        {"FR   5:12", "FR 512"},
        {"FR 5:12-3", "FR 512-3"},
        {"FR 5:12.3", "FR 512-3"}, // the bit always after a dash
        {"EW 5:12/7", "EW 51207"},
        {"TW 12:34/5_6", "TW 1234056"},
        {"", "<kept>"},
        {"FR 5:100", "<kept>"},     // group 2 above 99
        {"FR 1000:1", "<kept>"},    // group 1 above 999
        {"EW 5:12/16", "<kept>"},   // group 3 above 15
        {"EW 5:12/0", "<kept>"},    // group 3 below 1
        {"FR 5/12", "<kept>"},      // not the rule's separator
        {"FR 5::12", "<kept>"},     // two ":"
        {"EW 5:1/2/7", "<kept>"},   // two "/"
        {"FR 5:12-3-4", "<kept>"},  // more parts than groups and a bit
        {"DR 1:2", "<kept>"},
        {"PD 1:2", "<kept>"},
    };
    for (const Conversion& c : cases)
        EXPECT_EQ(Convert(WM_DM_FROM_DISPLAY_NOTATION, c.text), c.expected) << c.text;
}

TEST_F(DisplayNotationTest, WithStationsTheStationLeadsBothWays)
{
    m_projectManager->m_StationMode = 1;
    ASSERT_EQ(Open("NotationDevices.def"), 1);
    EXPECT_EQ(Convert(WM_DM_TO_DISPLAY_NOTATION, "3:FR 00512"), "3:FR 5:12");
    EXPECT_EQ(Convert(WM_DM_FROM_DISPLAY_NOTATION, "3:FR 5:12"), "3:FR 512");
    EXPECT_EQ(Convert(WM_DM_FROM_DISPLAY_NOTATION, "3:FR 5:12-1"), "3:FR 512-1");
    EXPECT_EQ(Convert(WM_DM_FROM_DISPLAY_NOTATION, "3:FR"), "<kept>") << "no groups";
    EXPECT_EQ(Convert(WM_DM_FROM_DISPLAY_NOTATION, "3:FR 5::12"), "<kept>");
}
} // namespace
