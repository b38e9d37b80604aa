// The part designs' side file through the installed format-4.10 serializer: the design figure kinds
// (rectangle, polyline, ellipse and arc) in a golden file built from the layout tables, the designs in
// ascending number with the directory offsets summed from the records' sizes, the polyline writing
// exactly the points it counts, and the code and value of each design read back as key and value.
#include "DesignSideFile410Fixture.h"

#include <random>

#include "Contracts/Serializer/SerializerMessages.h"
#include "SeededMutation.h"

namespace DesignSideFile410Tests
{
using DesignSideFile410Test = DesignSideFile410Fixture;

TEST_F(DesignSideFile410Test, DesignsAreStoredByTheLayoutAndTheirCodesAndValuesReadBack)
{
    ASSERT_EQ(Ask(WM_SER_SAVE_REPRESENTATION_DATA, nullptr, nullptr), 1);
    EXPECT_EQ(TempFolder::Read(File("PRJ.dsg")), TwoDesignsFile());

    ASSERT_EQ(Ask(WM_SER_LOAD_REPRESENTATION_DATA, nullptr, nullptr), 1);
    const std::vector<std::pair<uint32_t, int32_t>> expected = {{5 * 65536 + 2, 300}, {9 * 65536 + 1, -1}};
    EXPECT_EQ(m_restored, expected);
}

TEST_F(DesignSideFile410Test, AFileWhoseLengthsRunPastItsEndRestoresNothing)
{
    const std::string whole = TwoDesignsFile();
    const struct
    {
        const char* label;
        std::string bytes;
    } cases[] = {
        {"cut inside the directory", whole.substr(0, 10)},
        {"a directory longer than the file",
         ExpectedBytes().I32(4 + 8 * 500).Raw(whole.substr(4, 16)).Bytes()},
        {"an offset past the end",
         whole.substr(0, 16) + ExpectedBytes().I32(4000).Bytes() + whole.substr(20)},
    };
    for (const auto& c : cases)
    {
        m_folder.Write("PRJ.dsg", c.bytes);
        m_restored.clear();
        EXPECT_EQ(Ask(WM_SER_LOAD_REPRESENTATION_DATA, nullptr, nullptr), 0) << c.label;
        EXPECT_TRUE(m_restored.empty()) << c.label;
        EXPECT_EQ(TempFolder::Read(File("PRJ.dsg")), c.bytes) << c.label;
    }
}

// Damaged copies of the golden file: a read stays inside the file, leaves it as it was, and restores
// no more designs than a directory inside the file can name, or nothing when it fails.
TEST_F(DesignSideFile410Test, MutatedFilesAreReadSafely)
{
    const std::string golden = TwoDesignsFile();
    std::mt19937 random(1050);
    for (int round = 0; round < 200; ++round)
    {
        const std::string mutant = Mutate(golden, random);
        m_folder.Write("PRJ.dsg", mutant);
        m_restored.clear();
        const LRESULT answer = Ask(WM_SER_LOAD_REPRESENTATION_DATA, nullptr, nullptr);
        EXPECT_TRUE(answer == 1 || m_restored.empty()) << round;
        EXPECT_LE(m_restored.size(), mutant.size() / 8)
            << "no more designs than the directory holds, " << round;
        ASSERT_EQ(TempFolder::Read(File("PRJ.dsg")), mutant) << round;
    }
}
} // namespace DesignSideFile410Tests
