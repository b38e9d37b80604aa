// The Rask numerical input's one stored font number read back in the formats its page saves: a number of
// the five fonts the page lists is the input's font again; any other number, which a converted older
// project's standard font in another face leaves there, keeps the standard font, as the older formats
// read it, and names the face alone.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "FormatProfile.h"
#include "Records/InputsAndDisplays/CNumInputFileRecord.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "ServiceDoubles.h"

using namespace NumericEditorFields;
using namespace NumInputFields;

namespace RaskInputFontNumberTests
{
constexpr uint8_t kStandardFont = 1;

struct FontNumberCase
{
    const char* name;
    const FormatProfile* profile;
    uint8_t storedNumber;
    uint8_t font; // the input's font after the read
};

void PrintTo(const FontNumberCase& c, std::ostream* out)
{
    *out << c.name;
}

class RaskInputFontNumber : public ::testing::TestWithParam<FontNumberCase>
{
protected:
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    DesignDoubles m_designs{m_services.m_process};
};

TEST_P(RaskInputFontNumber, TheStoredNumberGivesBackAListedFontOnly)
{
    const FontNumberCase& c = GetParam();
    CNumInputFileRecord record;
    record.SetProfile(*c.profile);
    record.m_Setting.m_FontNumber = c.storedNumber;
    NumInputRecord input;
    FontCode(input) = kStandardFont;
    PartFontCode(input) = kStandardFont;
    record.ToEditorObject(input);
    EXPECT_EQ(c.font, FontCode(input)) << "the font the page selects";
    EXPECT_EQ(c.font, PartFontCode(input)) << "the font the part draws with";
}

const FontNumberCase kCases[] = {
    {"Font6", &kRaskCurrentProfile, 6, 6},
    {"Font2", &kRaskCurrentProfile, 2, 2},
    {"Font8In470", &kRask470Profile, 8, 8},
    {"StandardFont", &kRaskCurrentProfile, 1, 1},
    // the number of an older project's standard font in the face of font 21
    {"StandardFontInAnotherFace", &kRaskCurrentProfile, 21, kStandardFont},
    {"StandardFontInAnotherFaceIn470", &kRask470Profile, 21, kStandardFont},
};

INSTANTIATE_TEST_SUITE_P(Numbers, RaskInputFontNumber, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FontNumberCase>& info) { return std::string(info.param.name); });
} // namespace RaskInputFontNumberTests
