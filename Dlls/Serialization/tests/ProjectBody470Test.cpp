// The binary project file of format 4.70 through the installed 4.70 serializer of each series: the
// designed bundle stored as the layout table's column gives it (the Rask closing block without the
// settings of its bytes 4 and 8, the Rask tag number as it is), loaded back and stored again byte for
// byte.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

#include "Contracts/Serializer/SerializerMessages.h"
#include "ProjectFileGolden.h"
#include "SeededMutation.h"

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

// Seeded mutants of the golden file through 1039: each is read whole (a file of its account count's
// length) or refused with nothing filled.
TEST_P(ProjectBody470, EveryMutantIsReadWholeOrRefusedWithNothingFilled)
{
    const std::string golden = SavedProjectFile(SLOT_SERIALIZER, GetParam().form.model);
    std::mt19937 random(4700);
    const int refused = RefusedMutants(
        golden, random, 150, "",
        [&](const std::string& bytes, const std::string& label)
        {
            m_folder.Write("Line.VQT", bytes);
            ProjectSettingsBundle bundle;
            Name(bundle.m_Settings);
            bundle.m_Settings.m_ModelCode = 77;
            const LRESULT answer = Ask(SLOT_SERIALIZER, WM_SER_LOAD_PROJECT_FILE, 196, &bundle);
            EXPECT_TRUE(answer == 0 || answer == 1) << label;
            if (answer == 0)
            {
                EXPECT_EQ(bundle.m_Settings.m_ModelCode, 77) << label;
            }
            else
            {
                EXPECT_EQ(bytes.size(), 884u + 28u * static_cast<uint8_t>(bytes[556 + 5])) << label;
            }
            return static_cast<int>(answer);
        });
    EXPECT_GT(refused, 50);
}

constexpr GoldenProjectForm kGoldenRask470 = {false, false, false, 40};

INSTANTIATE_TEST_SUITE_P(Series, ProjectBody470,
                         ::testing::Values(Build470{"Seva", "Seva\\SevaSerialization_470.dll", kGolden470},
                                           Build470{"Rask", "Rask\\RaskSerialization_470.dll", kGoldenRask470}),
                         [](const ::testing::TestParamInfo<Build470>& info) { return std::string(info.param.name); });
} // namespace
