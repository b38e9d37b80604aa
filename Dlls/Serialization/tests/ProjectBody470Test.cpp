// The binary project file of format 4.70 through the installed 4.70 serializer of each series: the
// designed bundle stored as the layout table's column gives it (the Rask closing block without the
// settings of its bytes 4 and 8, the Rask tag number as it is), loaded back and stored again byte for
// byte.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Contracts/Serializer/SerializerMessages.h"
#include "ProjectFileGolden.h"

namespace
{
struct Build470
{
    const char* name;
    const char* library;
    GoldenProjectForm form;
};

void PrintTo(const Build470& build, std::ostream* out)
{
    *out << build.name;
}

class ProjectBody470 : public GoldenProjectFixture, public ::testing::WithParamInterface<Build470>
{
protected:
    ProjectBody470() : GoldenProjectFixture(GetParam().library) {}
};

TEST_P(ProjectBody470, TheBundleIsStoredByItsColumnAndLoadsBackToTheSameBytes)
{
    const GoldenProjectForm& form = GetParam().form;
    const std::string expected = ExpectedProjectFile(form);
    ASSERT_EQ(expected.size(), 884u + 2 * 28);
    EXPECT_EQ(SavedProjectFile(SLOT_SERIALIZER, form.model), expected);

    ProjectSettingsBundle loaded;
    Name(loaded.m_Settings);
    loaded.m_Settings.m_TrailerByte = 5;
    ASSERT_EQ(Ask(SLOT_SERIALIZER, WM_SER_LOAD_PROJECT_FILE, 196, &loaded), 1);
    EXPECT_EQ(loaded.m_Settings.m_ModelCode, form.model);
    EXPECT_EQ(loaded.m_Settings.m_TrailerByte, form.closingOptionBytes ? static_cast<uint32_t>(-127) : 5u);
    EXPECT_EQ(loaded.m_UserAccountSettings.m_PortAddresses.GetSize(), 2);
    ASSERT_EQ(Ask(SLOT_SERIALIZER, WM_SER_SAVE_PROJECT_FILE, 0, &loaded), 1);
    EXPECT_EQ(TempFolder::Read(ProjectFile(".VQT")), expected);
}

constexpr GoldenProjectForm kGoldenRask470 = {false, false, false, 40};

INSTANTIATE_TEST_SUITE_P(Series, ProjectBody470,
                         ::testing::Values(Build470{"Seva", "Seva\\SevaSerialization_470.dll", kGolden470},
                                           Build470{"Rask", "Rask\\RaskSerialization_470.dll", kGoldenRask470}),
                         [](const ::testing::TestParamInfo<Build470>& info) { return std::string(info.param.name); });
} // namespace
