// Base, popup and library screens holding a lamp and a multi lamp, each alone, both together and both
// inside a part group, saved through the installed "Rask\RaskSerialization_410.dll": each record's
// name, comment and geometry stand in the saved file as its layout table builds them, and the file
// loads back into the same kinds and saves again byte for byte.
#include "InstalledScreens410Fixture.h"

#include <vector>

#include "Parts410.h"

namespace
{
using parts410::kLamp;
using parts410::kMultiLamp;

using Lamps410Screen = InstalledScreens410;
} // namespace

TEST_F(Lamps410Screen, EachLampAloneTogetherAndInAGroupOnEveryScreenKindComesBackByteForByte)
{
    ASSERT_NE(nullptr, m_serializer);
    const std::vector<int32_t> both = {kLamp, kMultiLamp};
    for (int screenKind : {0, 1, 2})
    {
        for (int32_t typeCode : both)
            RoundTrip(screenKind, {typeCode}, false, parts410::NewLamp);
        RoundTrip(screenKind, both, false, parts410::NewLamp);
        RoundTrip(screenKind, both, true, parts410::NewLamp);
    }
    EXPECT_EQ(0u, m_boxes.Count());
}
