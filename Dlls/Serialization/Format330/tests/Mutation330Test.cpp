// Damaged files of format 3.30: seeded mutants of each golden (bytes changed, cut short, grown; the
// screens of figures, groups, operation parts and display parts) go through the installed Lobi
// library's readers of screens (1026), the binary project file (1039), the logging-settings file
// (1081) and the communication settings file (1077). A reader never crashes,
// hangs or reads past the file; when it refuses a file it makes no object, leaves the settings it was
// given as they were and the file as it stood.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "CommSettings410Golden.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Figures410Goldens.h"
#include "Goldens330.h"
#include "DesignPartRows330.h"
#include "DisplayParts330Goldens.h"
#include "OperationRows330.h"
#include "ProjectFiles410Fixture.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Screens330Fixture.h"
#include "Screens410Goldens.h"
#include "SeededMutation.h"
#include "SideFiles410Fixture.h"
#include "SlotTable.h"

namespace Mutation330Test
{
constexpr int kMutantsPerScreen = 600;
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

class ScreenMutation330 : public Screens330
{
};

TEST_F(ScreenMutation330, EveryMutantOfAGoldenScreenLoadsWholeOrNotAtAll)
{
    constexpr int32_t kColourPanel = 1;
    std::string figures;
    for (const golden410::FigureGolden& golden : golden410::FigureGoldens())
        if (golden.typeCode != 14)
            figures += golden.bytes;
    struct Golden
    {
        int32_t kind;
        std::string bytes;
    };
    const Golden goldens[] = {{0, golden410::BaseScreen(figures)},
                              {0, golden410::BaseScreen(std::string(), golden410::PartGroup(0, "G1"))},
                              {1, golden410::PopupScreen(0x1F)},
                              {0, golden410::BaseScreenOfParts("", OperationRows330::CommandGoldens(), 3)},
                              {0, golden410::BaseScreenOfParts("", DesignPartRows330::Goldens(), 3)},
                              {0, golden410::BaseScreenOfParts("", OperationRows330::CompositeGoldens(), 3)},
                              {0, golden410::BaseScreenOfParts("", golden330::DisplayPartGoldens(kColourPanel), 3)}};
    std::mt19937 random(330);
    int refused = 0;
    for (const Golden& golden : goldens)
    {
        // each golden itself loads, so that its mutants are refused for their damage alone
        ScreenFileRequest whole;
        Prepare(whole, golden.kind, "golden.scr");
        m_folder.Write("golden.scr", golden.bytes);
        ASSERT_EQ(Load(&whole), 1) << golden.kind << LastBox();
        int created = 0;
        std::unique_ptr<ScreenFileRequest> request;
        refused += RefusedMutants(
            golden.bytes, random, kMutantsPerScreen, m_folder, "mutant.scr",
            [&]
            {
                request = std::make_unique<ScreenFileRequest>();
                Prepare(*request, golden.kind, "mutant.scr");
                created = m_entities.CreatedCount();
                return Load(request.get());
            },
            [&] { return m_entities.CreatedCount() == created && request->m_Objects.GetItemCount() == 0; });
    }
    EXPECT_GT(refused, kMutantsPerScreen);
}

class ProjectFileMutation330 : public ProjectFiles410Fixture
{
protected:
    ProjectFileMutation330() : ProjectFiles410Fixture("Lobi\\LobiSerialization_330.dll", 3.3f) {}
};

TEST_F(ProjectFileMutation330, EveryMutantOfTheProjectFileIsReadWholeOrLeavesTheSettings)
{
    const std::string golden =
        golden330::ExpectedImage({{"ST1", 3, 5, "second"}}, golden330::Script::OnValue27);
    std::mt19937 random(3301);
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

class SideFileMutation330 : public SideFiles410Fixture
{
protected:
    SideFileMutation330() : SideFiles410Fixture("Lobi\\LobiSerialization_330.dll") {}
};

TEST_F(SideFileMutation330, EveryMutantOfTheLoggingSettingsFileIsReadWholeOrLeavesTheSettings)
{
    std::mt19937 random(3302);
    ProjectSettingsBundle bundle;
    const int refused = RefusedMutants(
        golden330::LoggingSettingsFile(2), random, kMutantsPerFile, m_folder, "PRJ.log",
        [&]
        {
            bundle = LoggingProject();
            bundle.m_LoggingSettings.m_ListTag = 77;
            return Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle);
        },
        [&] {
            return bundle.m_LoggingSettings.m_ListTag == 77 &&
                   bundle.m_LoggingSettings.m_Entries.GetSize() == 0;
        });
    EXPECT_GT(refused, kMutantsPerFile / 4);
}

TEST_F(SideFileMutation330, EveryMutantOfTheCommunicationSettingsFileIsReadWholeOrLeavesTheSettings)
{
    golden410::CommPanel panel;
    panel.storedHosts = 16;
    std::mt19937 random(3303);
    ProjectSettings settings;
    const int refused = RefusedMutants(
        golden410::CommSettingsFile(panel), random, kMutantsPerFile, m_folder, "PRJ.vqc",
        [&]
        {
            settings = ProjectSettings();
            settings.m_ProjectFolder = Folder();
            settings.m_ProjectName = "PRJ";
            for (int kind : {0, 1, 4, 5})
                settings.m_PortEntries[kind].m_PortKind = kind;
            settings.m_PortEntries[1].m_Use = 77;
            return Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings);
        },
        [&] { return settings.m_PortEntries[1].m_Use == 77; });
    // A mutant cut short, or whose counts read past its end, is read as far as it goes and applied.
    EXPECT_GT(refused, kMutantsPerFile / 32);
}
} // namespace Mutation330Test
