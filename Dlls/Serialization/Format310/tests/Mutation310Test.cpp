// Damaged files of format 3.10: seeded mutants of its goldens (bytes changed, cut short, grown) go
// through the installed Tavo 3.10 library's readers of screens (1026: a screen of figures, a screen of
// the unnamed part group, a screen of the format's own calendar and numeric input) and of the binary
// project file (1039). A reader never crashes, hangs or
// reads past the file; when it refuses a file it makes no object, leaves the settings it was given as
// they were and the file as it stood.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "Figures410Goldens.h"
#include "Goldens310.h"
#include "ProjectFiles410Fixture.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Screens330Fixture.h"
#include "Screens410Goldens.h"
#include "SeededMutation.h"

namespace Mutation310Test
{
constexpr int kMutantsPerScreen = 400;
constexpr int kMutantsPerFile = 300;

// A file's reader run over mutants of its golden: each answers 0 or 1, and a refused one leaves what
// `unchanged` checks and the file as it was. Answers how many were refused.
template <typename Read, typename Unchanged>
int RefusedMutants(const std::string& golden, std::mt19937& random, int mutants, TempFolder& folder,
                   const std::string& name, Read read, Unchanged unchanged)
{
    int refused = 0;
    for (int i = 0; i < mutants; ++i)
    {
        const std::string bytes = Mutate(golden, random);
        folder.Write(name, bytes);
        const LRESULT answer = read();
        EXPECT_TRUE(answer == 0 || answer == 1) << name << " mutant " << i;
        if (answer == 0)
        {
            ++refused;
            EXPECT_TRUE(unchanged()) << name << " mutant " << i;
        }
        EXPECT_EQ(TempFolder::Read(folder.File(name)), bytes) << name << " mutant " << i;
        if (::testing::Test::HasFailure())
            break;
    }
    return refused;
}

class ScreenMutation310 : public Screens330
{
protected:
    ScreenMutation310() : Screens330("Tavo\\TavoSerialization_310.dll", 3.10f) {}
};

TEST_F(ScreenMutation310, EveryMutantOfAGoldenScreenLoadsWholeOrNotAtAll)
{
    std::string figures;
    for (const golden410::FigureGolden& golden : golden410::FigureGoldens())
        if (golden.typeCode != 14)
            figures += golden.bytes;
    // the part group of no name: the 12-byte record alone
    const std::string group = ExpectedBytes().U8(0).U8(100).I16(0).U32(0).U32(0).Bytes();
    // the kinds of a layout of this format's own
    std::vector<golden410::PartGolden> ownKinds;
    for (const golden410::PartGolden& part : golden310::PartGoldens310())
        if (part.typeCode == TYPE_CALENDAR || part.typeCode == TYPE_NUM_INPUT)
            ownKinds.push_back(part);
    const std::string goldens[] = {golden410::BaseScreen(figures), golden410::BaseScreen(std::string(), group),
                                   golden410::BaseScreenOfParts(std::string(), ownKinds, 1)};
    std::mt19937 random(310);
    int refused = 0;
    for (const std::string& golden : goldens)
    {
        // each golden itself loads, so that its mutants are refused for their damage alone
        ScreenFileRequest whole;
        Prepare(whole, 0, "golden.scr");
        m_folder.Write("golden.scr", golden);
        ASSERT_EQ(Load(&whole), 1) << LastBox();
        int created = 0;
        std::unique_ptr<ScreenFileRequest> request;
        refused += RefusedMutants(
            golden, random, kMutantsPerScreen, m_folder, "mutant.scr",
            [&]
            {
                request = std::make_unique<ScreenFileRequest>();
                Prepare(*request, 0, "mutant.scr");
                created = m_entities.CreatedCount();
                return Load(request.get());
            },
            [&] { return m_entities.CreatedCount() == created && request->m_Objects.GetItemCount() == 0; });
    }
    EXPECT_GT(refused, kMutantsPerScreen / 2);
}

class ProjectFileMutation310 : public ProjectFiles410Fixture
{
protected:
    ProjectFileMutation310() : ProjectFiles410Fixture("Tavo\\TavoSerialization_310.dll", 3.1f) {}
};

TEST_F(ProjectFileMutation310, EveryMutantOfTheProjectFileIsReadWholeOrLeavesTheSettings)
{
    const std::string golden =
        golden310::ExpectedImage310({{"ST1", 3, 5, "second"}}, golden310::Script::OnValue27);
    std::mt19937 random(3101);
    ProjectSettingsBundle bundle;
    const int refused = RefusedMutants(
        golden, random, kMutantsPerFile, m_folder, "Line.prj",
        [&]
        {
            bundle = ProjectSettingsBundle();
            Name(bundle.m_Settings);
            bundle.m_Settings.m_Text192 = "untouched";
            return Ask(WM_SER_LOAD_PROJECT_FILE, 0, &bundle);
        },
        [&] { return bundle.m_Settings.m_Text192 == "untouched"; });
    EXPECT_GT(refused, kMutantsPerFile / 4);
}
} // namespace Mutation310Test
