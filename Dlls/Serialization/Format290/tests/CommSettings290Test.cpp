// The communication settings file of format 2.90 through requests 1077 and 1078 of the installed Mivo
// library: the header 76 and six 12-byte directory entries, then format 3.10's records but for its
// network record of 172 bytes (the 12 option bytes, the 32-byte element block and 16 address slots of a
// 4-byte address and a 2-byte number with two zero bytes), which reads back into settings that write the
// same bytes again; a file cut short applies nothing; a file that cannot be written answers 0.
#include "SideFiles410Fixture.h"

#include <random>
#include <string>
#include <utility>

#include "CommSettings410Golden.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "Records/Project/ProjectSettings.h"
#include "SeededMutation.h"

namespace CommSettings290Test
{
// The records after the network record: the O/I link's 4 bytes and the printer's 8.
constexpr size_t kAfterNetwork = 4 + 8;
constexpr size_t kNetworkRecord = 172;
constexpr size_t kHeader = 4 + 6 * 12;
constexpr uint32_t kPortBytes = 8 + 8 + 8 + 84 + 4 + 4;

class CommSettings290 : public SideFiles410Fixture
{
protected:
    CommSettings290() : SideFiles410Fixture("Mivo\\MivoSerialization_290.dll") {}

    // Two address slots of the project's own; the others empty.
    ProjectSettings Designed() const
    {
        ProjectSettings settings = CommProject();
        settings.m_HostTexts[0].m_Text = "10.0.0.2";
        settings.m_HostTexts[0].m_Port = 502;
        settings.m_HostTexts[15].m_Text = "192.168.1.200";
        settings.m_HostTexts[15].m_Port = 8000;
        return settings;
    }

    std::string Written(ProjectSettings settings)
    {
        ::DeleteFileA(File("PRJ.vqc").c_str());
        EXPECT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &settings), 1);
        return TempFolder::Read(File("PRJ.vqc"));
    }
};

TEST_F(CommSettings290, TheNetworkRecordKeeps16AddressSlotsOf8BytesAndTheFileSavesBackByteForByte)
{
    const std::string own = Written(Designed());
    ASSERT_EQ(own.size(), kHeader + golden410::kCommPortBytes + kNetworkRecord + kAfterNetwork);
    const std::string slots = own.substr(own.size() - kAfterNetwork - 16 * 8, 16 * 8);
    const std::string expected = ExpectedBytes()
                                     .U8(10).U8(0).U8(0).U8(2).U16(502).U16(0)
                                     .Raw(std::string(14 * 8, '\0'))
                                     .U8(192).U8(168).U8(1).U8(200).U16(8000).U16(0)
                                     .Bytes();
    EXPECT_EQ(slots, expected);

    m_folder.Write("PRJ.vqc", own);
    ProjectSettings read = CommProject();
    ASSERT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &read), 1);
    EXPECT_STREQ(read.m_HostTexts[0].m_Text, "10.0.0.2");
    EXPECT_EQ(read.m_HostTexts[15].m_Port, 8000);
    EXPECT_EQ(Written(read), own) << "written again from what it read";
}

// The directory as the format's table gives it: the header 76, then per port the file's port code, a
// zero, the type bit, the in-use byte (always 1 for the kinds 0, 1 and 5), the record's offset and the
// data end of its type (k records of the network record, the O/I link's and the printer's: 1 -> 0, 2
// and 4 -> 1, 8 -> 2).
TEST_F(CommSettings290, TheDirectoryHoldsSixTwelveByteEntriesAfterTheHeader76)
{
    ProjectSettings settings = CommProject();
    settings.m_PortEntries[1].m_Use = 1;
    settings.m_PortEntries[0].m_Use = 2;
    settings.m_PortEntries[4].m_Use = 8;
    const std::string file = Written(settings);
    const uint32_t network = kPortBytes + static_cast<uint32_t>(kNetworkRecord);
    // clang-format off
    const std::string expected = ExpectedBytes()
                                     .U32(76)
                                     .U8(0).U8(0).U8(1).U8(1).U32(0).U32(kPortBytes)   // SERIAL1, type 1
                                     .U8(1).U8(0).U8(0).U8(0).U32(8).U32(0)            // SERIAL2: no port
                                     .U8(2).U8(0).U8(2).U8(1).U32(16).U32(network)     // O/I link, type 2
                                     .U8(3).U8(0).U8(8).U8(0).U32(24).U32(network + 4) // Ethernet, type 8
                                     .U8(4).U8(0).U8(0).U8(1).U32(108).U32(0)          // parallel, no type
                                     .U8(5).U8(0).U8(0).U8(0).U32(112).U32(0)          // USB: no port
                                     .Bytes();
    // clang-format on
    EXPECT_EQ(file.substr(0, kHeader), expected);

    m_folder.Write("PRJ.vqc", file);
    ProjectSettings read = CommProject();
    ASSERT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &read), 1);
    EXPECT_EQ(read.m_PortEntries[1].m_Use, 1);
    EXPECT_EQ(read.m_PortEntries[0].m_Use, 2);
    EXPECT_EQ(read.m_PortEntries[4].m_Use, 8);

    // A project without the ports 0, 1 and 5 marks them in use all the same, with no type and no data end.
    ProjectSettings noPorts;
    noPorts.m_ProjectFolder = Folder();
    noPorts.m_ProjectName = "PRJ";
    noPorts.m_PortEntries[4].m_PortKind = 4;
    noPorts.m_PortEntries[4].m_Use = 8;
    // clang-format off
    const std::string withoutPorts = ExpectedBytes()
                                         .U32(76)
                                         .U8(0).U8(0).U8(0).U8(1).U32(0).U32(0)            // SERIAL1: no port
                                         .U8(1).U8(0).U8(0).U8(0).U32(8).U32(0)            // SERIAL2: no port
                                         .U8(2).U8(0).U8(0).U8(1).U32(16).U32(0)           // O/I link: no port
                                         .U8(3).U8(0).U8(8).U8(0).U32(24).U32(network + 4) // Ethernet, type 8
                                         .U8(4).U8(0).U8(0).U8(1).U32(108).U32(0)          // parallel: no port
                                         .U8(5).U8(0).U8(0).U8(0).U32(112).U32(0)          // USB: no port
                                         .Bytes();
    // clang-format on
    EXPECT_EQ(Written(noPorts).substr(0, kHeader), withoutPorts);
}

// A file cut short answers 0 and applies nothing of what it held; the file stays.
TEST_F(CommSettings290, AFileCutShortAnswersZeroAndAppliesNothing)
{
    const std::string whole = Written(Designed());
    for (size_t cut : {size_t(0), whole.size() / 2, whole.size() - 1})
    {
        SCOPED_TRACE(cut);
        m_folder.Write("PRJ.vqc", whole.substr(0, cut));
        ProjectSettings settings = CommProject();
        EXPECT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), 0);
        EXPECT_STREQ(settings.m_HostTexts[0].m_Text, "");
        EXPECT_EQ(TempFolder::Read(File("PRJ.vqc")), whole.substr(0, cut));
    }
}

TEST_F(CommSettings290, AFileThatCannotBeWrittenAnswersZero)
{
    ProjectSettings settings = CommProject();
    settings.m_ProjectFolder = (m_folder.File("missing") + "\\").c_str();
    EXPECT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &settings), 0);
    EXPECT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, nullptr), 0);
}

// The O/I link port (index code 2) sets the project's shared port flag in an O/I link use (master 2,
// slave 4); in no use it sets none, where format 4.10's rule sets it.
TEST_F(CommSettings290, TheOiLinkPortSetsTheSharedPortFlagInAnOiLinkUseOnly)
{
    constexpr size_t kOiLinkType = 4 + 12 * 2 + 2;
    const std::string written = Written(Designed());
    for (const auto& [use, sets] : {std::pair<uint16_t, bool>{0, false}, {2, true}, {4, true}})
    {
        SCOPED_TRACE(use);
        std::string file = written;
        file.replace(kOiLinkType, 1, ExpectedBytes().U8(static_cast<uint8_t>(use)).Bytes());
        m_folder.Write("PRJ.vqc", file);
        ProjectSettings settings = CommProject();
        ASSERT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), 1);
        EXPECT_EQ(settings.m_OiLinkFlag, sets ? 1 : 0);
    }
}

// Seeded mutants read whole or not at all: a refused one applies nothing.
TEST_F(CommSettings290, SeededMutantsReadWholeOrNotAtAll)
{
    std::mt19937 random(2903);
    const int refused = RefusedMutants(
        Written(Designed()), random, 120, "communication file ",
        [this](const std::string& bytes, const std::string& label) -> LRESULT
        {
            m_folder.Write("PRJ.vqc", bytes);
            ProjectSettings settings = CommProject();
            const LRESULT answer = Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings);
            if (answer == 0)
            {
                EXPECT_STREQ(settings.m_HostTexts[0].m_Text, "") << label;
            }
            return answer;
        });
    EXPECT_GT(refused, 0);
}
} // namespace CommSettings290Test
