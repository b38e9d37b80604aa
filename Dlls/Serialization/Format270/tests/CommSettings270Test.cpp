// The communication settings file of format 2.70 through requests 1077 and 1078 of the installed Cimo
// 2.70 library: the header 76, six directory entries of 12 bytes in the port order 1, 2, 0, 4, 5, 3, the
// six port records (8, 8, 8, 84, 4 and 4 bytes), the 40-byte host link record, the 4-byte O/I link
// record and the 8-byte printer record. A golden file built from those tables loads into the project's
// settings and saves back byte for byte; damage is refused and changes nothing.
#include "SideFiles410Fixture.h"

#include <array>
#include <random>
#include <string>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Goldens270.h"
#include "Records/Project/ProjectSettings.h"
#include "SeededMutation.h"

namespace
{
std::string Entry(uint16_t kind, uint8_t type, uint8_t inUse, uint32_t offset, uint32_t interfaceOffset)
{
    return golden270::CommEntry(kind, type, inUse, offset, interfaceOffset);
}

std::string Golden(uint8_t baudCode = 5)
{
    return golden270::CommSettingsFile(baudCode);
}

class CommSettings270Test : public SideFiles410Fixture
{
protected:
    CommSettings270Test() : SideFiles410Fixture("Cimo\\CimoSerialization_270.dll") {}

    std::string Path() const { return File("PRJ.vqc"); }
};

TEST_F(CommSettings270Test, TheGoldenFileLoadsIntoThePortsAndSavesBackByteForByte)
{
    m_folder.Write("PRJ.vqc", Golden());
    ProjectSettings settings = CommProject();
    ASSERT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), 1);
    const PortEntry& serial1 = settings.m_PortEntries[1];
    EXPECT_EQ(serial1.m_Use, 8);
    for (int value = 1; value <= 5; ++value)
        EXPECT_EQ(serial1.PortValue(value), (std::array<int32_t, 5>{19200, 7, 2, 2, 1}[value - 1])) << value;
    const PortEntry& oiLink = settings.m_PortEntries[0];
    EXPECT_EQ(oiLink.m_Use, 4);
    EXPECT_EQ(oiLink.PortValue(1), 4800);
    EXPECT_EQ(oiLink.PortValue(2), 8);
    EXPECT_EQ(settings.m_OiLinkUse, 4);
    EXPECT_EQ(settings.m_OiLinkRole, 2);
    EXPECT_EQ(settings.m_OiLinkFlag, 1);
    const PortEntry& network = settings.m_PortEntries[4];
    EXPECT_EQ(network.m_Use, 1);
    EXPECT_EQ(static_cast<uint32_t>(network.PortValue(1)), golden270::kCommAddressA);
    EXPECT_EQ(static_cast<uint32_t>(network.PortValue(2)), golden270::kCommAddressB);
    EXPECT_EQ(static_cast<uint32_t>(network.PortValue(3)), golden270::kCommAddressC);
    EXPECT_EQ(network.PortValue(5), 1) << "the directory's in-use flag";
    EXPECT_EQ(settings.m_NetEnabled, 1);
    EXPECT_EQ(settings.m_NetValue1, 7);
    EXPECT_EQ(settings.m_NetValue6, 4);

    ::DeleteFileA(Path().c_str());
    ASSERT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &settings), 1);
    EXPECT_EQ(TempFolder::Read(Path()), Golden());
}

TEST_F(CommSettings270Test, ABaudRateWithoutCodeIsStoredAsCodeZeroAndReadsBackAsMinusOne)
{
    m_folder.Write("PRJ.vqc", Golden());
    ProjectSettings settings = CommProject();
    ASSERT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), 1);
    settings.m_PortEntries[1].PortValue(1) = 14400;
    ASSERT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &settings), 1);
    EXPECT_EQ(TempFolder::Read(Path()), Golden(0));
    ASSERT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), 1);
    EXPECT_EQ(settings.m_PortEntries[1].PortValue(1), -1);
}

// The records of the interface types 16, 32 and 64 that follow the three fixed ones are kept out of the
// read; a directory entry may point into them.
TEST_F(CommSettings270Test, AFileWithTheExtraInterfaceRecordsReadsItsPortsAndFixedRecords)
{
    std::string file = Golden();
    const uint32_t extra = golden270::kCommPrinter + 8;
    file.replace(4 + 4 * 12, 12, Entry(5, 16, 1, 108, extra));
    m_folder.Write("PRJ.vqc", file + std::string(24, '\x01'));
    ProjectSettings settings = CommProject();
    ASSERT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), 1);
    EXPECT_EQ(settings.m_PortEntries[5].m_Use, 16);
    EXPECT_EQ(settings.m_PortEntries[1].PortValue(1), 19200);
}

TEST_F(CommSettings270Test, ADamagedFileAnswersZeroAndLeavesTheSettingsAsTheyWere)
{
    const std::string golden = Golden();
    std::string pastTheFile = golden;
    pastTheFile.replace(4 + 3 * 12, 12, Entry(4, 1, 1, 24, static_cast<uint32_t>(golden.size())));
    std::string portPastRecords = golden;
    portPastRecords.replace(4, 12, Entry(1, 8, 1, golden270::kCommPortBytes, golden270::kCommPrinter));
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut inside the directory", golden.substr(0, 40)},
        {"cut inside the network record", golden.substr(0, 76 + 40)},
        {"cut inside the printer record", golden.substr(0, golden.size() - 3)},
        {"an interface offset past the file", pastTheFile},
        {"a port offset past the port records", portPastRecords},
    };
    for (const auto& damaged : cases)
    {
        SCOPED_TRACE(damaged.what);
        m_folder.Write("PRJ.vqc", damaged.bytes);
        ProjectSettings settings = CommProject();
        settings.m_PortEntries[1].PortValue(1) = 9600;
        settings.m_PortEntries[1].m_Use = 2;
        EXPECT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), 0);
        EXPECT_EQ(settings.m_PortEntries[1].PortValue(1), 9600);
        EXPECT_EQ(settings.m_PortEntries[1].m_Use, 2);
        EXPECT_EQ(settings.m_NetEnabled, 0);
        EXPECT_EQ(TempFolder::Read(Path()), damaged.bytes);
    }
}

// Damaged copies of the golden file: a refused one leaves the settings as they were; a taken one holds
// every record.
TEST_F(CommSettings270Test, MutantsAreRefusedWithTheSettingsUnchangedOrTakenWhole)
{
    const std::string golden = Golden();
    std::mt19937 random(270);
    const int refused =
        RefusedMutants(golden, random, 200, "",
                       [&](const std::string& mutant, const std::string& label)
                       {
                           m_folder.Write("PRJ.vqc", mutant);
                           ProjectSettings settings = CommProject();
                           settings.m_PortEntries[1].m_Use = 77;
                           const LRESULT answer = Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings);
                           if (answer == 0)
                               EXPECT_EQ(settings.m_PortEntries[1].m_Use, 77) << label;
                           else
                               EXPECT_GE(mutant.size(), golden.size()) << label << ": a short file was taken";
                           return answer;
                       });
    EXPECT_GT(refused, 50);
}

// 1078 of this format answers 1 also when the file cannot be written.
TEST_F(CommSettings270Test, AWriteThatFailsAnswersOneAndWritesNothing)
{
    ProjectSettings settings = CommProject();
    settings.m_ProjectFolder = Folder() + "missing\\";
    EXPECT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &settings), 1);
    EXPECT_EQ(::GetFileAttributesA(File("missing\\PRJ.vqc").c_str()), INVALID_FILE_ATTRIBUTES);
}
} // namespace
