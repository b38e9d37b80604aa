// Where a use of the device data is filed: a found screen under its key, a setting under its area,
// and a use of a screen the project does not hold nowhere, whatever its number.
#include <gtest/gtest.h>

#include "Records/Devices/AddressUseEntry.h"
#include "TakenOverUse.h"

namespace
{
struct FilingCase
{
    const char* what;
    int32_t screenKind;
    int32_t screenNumber;
    int32_t objectNumber;
    uint32_t screenKey; // as the project manager found the use's screen
    bool filed;
    uint32_t usageKind;
    uint32_t reference;
    int32_t value;
};

const FilingCase kCases[] = {
    {"a found base screen", 0, 23, 7, 51, true, 51, 0, 7 << 16 | 51},
    {"a found popup screen", 1, 2, 3, 30, true, 30, 0, 3 << 16 | 30},
    {"a setting named by its object number", -1, 0, 17, 0, true, 17, 17, 17},
    {"a setting written by its area's number", -1, 23, 0, 0, true, 23, 23, 23},
    {"a device item as the tag files type it", 15, 23, 0, 0, true, 23, 23, 23},
    // Filed under their numbers these would be uses by the device items' settings areas.
    {"base screen 23 the project lacks", 0, 23, 7, 0, false, 0, 0, 0},
    {"popup screen 24 the project lacks", 1, 24, 7, 0, false, 0, 0, 0},
    {"base screen 1 the project lacks", 0, 1, 7, 0, false, 0, 0, 0},
    {"a setting of the tag files' general type", 2, 0, -1, 0, true, 0, 0, 0},
    {"a screen whose key answer is a settings area", 0, 40, 7, 28, false, 0, 0, 0},
};

TEST(TakenOverUseTest, EachUseIsFiledByWhatItNamesAndWhetherItsScreenWasFound)
{
    for (const FilingCase& c : kCases)
    {
        AddressUseEntry use;
        use.m_ScreenKind = c.screenKind;
        use.m_ScreenNumber = c.screenNumber;
        use.m_ObjectNumber = c.objectNumber;
        use.m_UseNumber = 4;
        use.m_UseIndex = 2;
        const TakenOverUse filing(use, c.screenKey);
        ASSERT_EQ(filing.Filed(), c.filed) << c.what;
        if (!c.filed)
            continue;
        EXPECT_EQ(filing.UsageKind(), c.usageKind) << c.what;
        EXPECT_EQ(filing.Item().m_Reference, c.reference) << c.what;
        EXPECT_EQ(filing.Item().m_Value, c.value) << c.what;
        EXPECT_EQ(filing.Item().m_Reserved1, 4u) << c.what << ": the use number";
        EXPECT_EQ(filing.Item().m_Reserved2, 2u) << c.what << ": the use index";
    }
}
} // namespace
