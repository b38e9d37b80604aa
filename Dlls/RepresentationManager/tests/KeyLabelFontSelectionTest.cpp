// The keys of one drawing write their labels through one selection of the kept label fonts: each
// label is written in its description's font and the context gets its own font back at the end,
// also when descriptions pass the cache's bound and it makes its fonts anew.
#include <gtest/gtest.h>

#include <cstring>

#include "CDC.h"
#include "KeyLabelFontSelection.h"
#include "KeyLabelFonts.h"

namespace KeyLabelFontSelectionTests
{
LOGFONTA Description(const char* face, LONG height)
{
    LOGFONTA description = {};
    description.lfHeight = height;
    lstrcpynA(description.lfFaceName, face, LF_FACESIZE);
    return description;
}

class KeyLabelFontSelectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_memory = CreateCompatibleDC(nullptr);
        ASSERT_NE(m_memory, nullptr);
        m_dc.Attach(m_memory);
        m_own = GetCurrentObject(m_memory, OBJ_FONT);
    }
    void TearDown() override
    {
        m_dc.Detach();
        DeleteDC(m_memory);
    }
    LOGFONTA Selected() const
    {
        LOGFONTA description = {};
        EXPECT_NE(GetObjectA(GetCurrentObject(m_memory, OBJ_FONT), sizeof(description), &description), 0);
        return description;
    }

    HDC m_memory = nullptr;
    CDC m_dc;
    HGDIOBJ m_own = nullptr;
};

TEST_F(KeyLabelFontSelectionTest, EachLabelIsWrittenInItsDescriptionsFontAndTheContextsOwnComesBack)
{
    const LOGFONTA arial = Description("Arial", -16);
    LOGFONTA arialWithLeftovers = arial;
    memset(arialWithLeftovers.lfFaceName + 6, 'x', LF_FACESIZE - 7);
    const LOGFONTA courier = Description("Courier New", -16);
    {
        KeyLabelFontSelection fonts(&m_dc);
        const LOGFONTA* const labels[] = {&arial, &arialWithLeftovers, &courier, &arial};
        for (const LOGFONTA* description : labels)
        {
            fonts.Select(*description);
            EXPECT_EQ(GetCurrentObject(m_memory, OBJ_FONT), KeyLabelFonts::Shared().Font(*description));
            EXPECT_STREQ(Selected().lfFaceName, description->lfFaceName);
        }
    }
    EXPECT_EQ(GetCurrentObject(m_memory, OBJ_FONT), m_own);
}

TEST_F(KeyLabelFontSelectionTest, DescriptionsPastTheCachesBoundAreEachWrittenInALiveFontOfTheirOwn)
{
    {
        KeyLabelFontSelection fonts(&m_dc);
        for (LONG height = 1; height <= 80; ++height)
        {
            fonts.Select(Description("Arial", -height));
            ASSERT_EQ(Selected().lfHeight, -height);
        }
    }
    EXPECT_EQ(GetCurrentObject(m_memory, OBJ_FONT), m_own);
}
} // namespace KeyLabelFontSelectionTests
