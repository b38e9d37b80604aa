// A communication settings file that ends before its layout does, through request 1077 of each installed
// library: 4.10, 3.30 and 4.20 read it as far as it goes and apply it, the values it lacks at their initial
// ones (the ports before the cut take the file's uses, the network section's values their defaults);
// 3.10 refuses it whole, the settings as they were. The cuts fall inside the network section, after the
// header 100 and the six port bodies, which every one of these formats lays out alike, and inside the
// header and its directory of index blocks.
#include "SideFiles410Fixture.h"

#include <string>

#include "CommSettings410Golden.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Project/ProjectSettings.h"

namespace CommSettingsShortFileTests
{
struct Library
{
    const char* name;
    const char* file;
    bool applied;
};
const Library kLibraries[] = {
    {"Rask410", "Rask\\RaskSerialization_410.dll", true}, {"Lobi330", "Lobi\\LobiSerialization_330.dll", true},
    {"Rask420", "Rask\\RaskSerialization_420.dll", true}, {"Seva420", "Seva\\SevaSerialization_420.dll", true},
    {"Tavo310", "Tavo\\TavoSerialization_310.dll", false},
};

class CommSettingsShortFile : public SideFiles410Fixture, public ::testing::WithParamInterface<Library>
{
protected:
    CommSettingsShortFile() : SideFiles410Fixture(GetParam().file) {}
};

TEST_P(CommSettingsShortFile, AFileCutShortIsAppliedAsFarAsItGoesOrRefusedWhole)
{
    const std::string golden = golden410::CommSettingsFile();
    const size_t portsEnd = 100 + golden410::kCommPortBytes;
    for (size_t cut : {portsEnd + 10, portsEnd})
    {
        m_folder.Write("PRJ.vqc", golden.substr(0, cut));
        ProjectSettings settings = CommProject();
        settings.m_PortEntries[1].m_Use = 77;
        settings.m_PortEntries[0].m_Use = 77;
        EXPECT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), GetParam().applied ? 1 : 0) << cut;
        EXPECT_EQ(settings.m_PortEntries[1].m_Use, GetParam().applied ? 1 : 77) << cut;
        EXPECT_EQ(settings.m_PortEntries[0].m_Use, GetParam().applied ? 2 : 77) << cut;
    }
}

// A cut inside the header's first word, inside the directory (after index block 1, which names SERIAL1
// of the host use, and halfway into index block 2): what the file no longer holds takes its initial
// value, not the settings' earlier one; or the file is refused whole, the settings as they were.
TEST_P(CommSettingsShortFile, ACutInsideTheHeaderOrDirectoryLeavesNoEarlierValue)
{
    const std::string golden = golden410::CommSettingsFile();
    const ProjectSettings fresh;
    constexpr uint32_t kHostUse = 1;
    const struct
    {
        size_t cut;
        bool holdsSerial1;
    } cases[] = {{2, false}, {4 + 16, true}, {4 + 16 + 8, true}};
    for (const auto& c : cases)
    {
        m_folder.Write("PRJ.vqc", golden.substr(0, c.cut));
        ProjectSettings settings = CommProject();
        settings.m_PortEntries[1].m_Use = 77;
        settings.m_PortEntries[0].m_Use = 77;
        EXPECT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), GetParam().applied ? 1 : 0) << c.cut;
        if (!GetParam().applied)
        {
            EXPECT_EQ(settings.m_PortEntries[1].m_Use, 77u) << c.cut;
            EXPECT_EQ(settings.m_PortEntries[0].m_Use, 77u) << c.cut;
            continue;
        }
        EXPECT_EQ(settings.m_PortEntries[1].m_Use, c.holdsSerial1 ? kHostUse : fresh.m_PortEntries[1].m_Use) << c.cut;
        EXPECT_EQ(settings.m_PortEntries[0].m_Use, fresh.m_PortEntries[0].m_Use) << c.cut;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, CommSettingsShortFile, ::testing::ValuesIn(kLibraries),
                         [](const ::testing::TestParamInfo<Library>& info) { return std::string(info.param.name); });
} // namespace CommSettingsShortFileTests
