// The communication settings file of format 2.70 through requests 1077 and 1078 of the installed Cimo
// 2.70 library: the header 76, six directory entries of 12 bytes in the port order 1, 2, 0, 4, 5, 3, the
// six port records (8, 8, 8, 84, 4 and 4 bytes), the 40-byte host link record, the 4-byte O/I link
// record and the 8-byte printer record. A golden file built from those tables loads into the project's
// settings and saves back byte for byte; damage is refused and changes nothing.
#include "SideFiles410Fixture.h"

#include <array>
#include <string>

#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "Records/Project/ProjectSettings.h"

namespace
{
constexpr uint32_t kPortBytes = 8 + 8 + 8 + 84 + 4 + 4;
constexpr uint32_t kHostLink = kPortBytes;
constexpr uint32_t kOiLink = kHostLink + 40;
constexpr uint32_t kPrinter = kOiLink + 4;
constexpr uint32_t kAddressA = 0xC0A8000A;
constexpr uint32_t kAddressB = 0xFFFFFF00;
constexpr uint32_t kAddressC = 0xC0A80001;

std::string Entry(uint16_t kind, uint8_t type, uint8_t inUse, uint32_t offset, uint32_t interfaceOffset)
{
    return ExpectedBytes().U16(kind).U8(type).U8(inUse).U32(offset).U32(interfaceOffset).Bytes();
}

// SERIAL1 at 19200 baud, 7 data bits, the codes 1 and 2 of bytes 2 and 3 and option 1, for the printer;
// SERIAL2 without a port entry, its defaults; the O/I link port at 4800 baud and 8 data bits as O/I link
// slave; the network port for the host link, in use, with its three stored values; the port of kind 5
// without a type; no USB port entry. The host link on with its six values, the O/I link record's code 3
// with the flags 8 and 15, the printer record of type 5.
std::string Golden(uint32_t baudCode = 5)
{
    ExpectedBytes bytes;
    bytes.U32(76);
    bytes.Raw(Entry(1, 8, 1, 0, kPrinter));
    bytes.Raw(Entry(2, 0, 0, 8, 0));
    bytes.Raw(Entry(0, 4, 1, 16, kOiLink));
    bytes.Raw(Entry(4, 1, 1, 24, kHostLink));
    bytes.Raw(Entry(5, 0, 1, 108, 0));
    bytes.Raw(Entry(3, 0, 0, 112, 0));
    bytes.U8(static_cast<uint8_t>(baudCode)).U8(0).U8(1).U8(2).U8(1).U8(0).U8(0).U8(0); // SERIAL1
    bytes.U8(0).U8(0).U8(1).U8(0).U8(0).U8(0).U8(0).U8(0);                              // SERIAL2's defaults
    bytes.U8(3).U8(1).U8(0).U8(0).U8(0).U8(1).U8(0).U8(0); // O/I link: its sixth byte keeps its default
    // network: 1, 32 zero bytes, three words, two bytes, a word, a word, "eth0", a word, the three
    // exchanged values, a byte, a word, a byte, a word
    bytes.U32(1).Raw(std::string(32, '\0')).U32(0).U32(0).U32(0).U8(0).U8(0).U16(0).U32(0);
    bytes.Raw("eth0").U32(0).U32(kAddressA).U32(kAddressB).U32(kAddressC);
    bytes.U8(0).U16(0).U8(0).U32(0);
    bytes.U32(0).U32(0);                                                // kind 5, USB
    bytes.U8(1).U8(7).U8(30).U8(2).U8(3).U8(0).U8(4).U8(0);             // host link
    bytes.Raw(std::string(32, '\0'));                                   // its items: none
    bytes.U8(3).U8(0).U16(0x8100);                                      // O/I link
    bytes.U8(5).U8(1).U8(1).U8(3).U32(0);                               // printer
    return bytes.Bytes();
}

class CommSettings270Test : public SideFiles410Fixture
{
protected:
    CommSettings270Test() : SideFiles410Fixture("Cimo\\CimoSerialization_270.dll") {}

    ProjectSettings Project() const
    {
        ProjectSettings settings;
        settings.m_ProjectFolder = Folder();
        settings.m_ProjectName = "PRJ";
        for (int kind : {0, 1, 4, 5})
            settings.m_PortEntries[kind].m_PortKind = kind;
        return settings;
    }
    std::string Path() const { return File("PRJ.vqc"); }
};

TEST_F(CommSettings270Test, TheGoldenFileLoadsIntoThePortsAndSavesBackByteForByte)
{
    m_folder.Write("PRJ.vqc", Golden());
    ProjectSettings settings = Project();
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
    EXPECT_EQ(static_cast<uint32_t>(network.PortValue(1)), kAddressA);
    EXPECT_EQ(static_cast<uint32_t>(network.PortValue(2)), kAddressB);
    EXPECT_EQ(static_cast<uint32_t>(network.PortValue(3)), kAddressC);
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
    ProjectSettings settings = Project();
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
    const uint32_t extra = kPrinter + 8;
    file.replace(4 + 4 * 12, 12, Entry(5, 16, 1, 108, extra));
    m_folder.Write("PRJ.vqc", file + std::string(24, '\x01'));
    ProjectSettings settings = Project();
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
    portPastRecords.replace(4, 12, Entry(1, 8, 1, kPortBytes, kPrinter));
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
        ProjectSettings settings = Project();
        settings.m_PortEntries[1].PortValue(1) = 9600;
        settings.m_PortEntries[1].m_Use = 2;
        EXPECT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), 0);
        EXPECT_EQ(settings.m_PortEntries[1].PortValue(1), 9600);
        EXPECT_EQ(settings.m_PortEntries[1].m_Use, 2);
        EXPECT_EQ(settings.m_NetEnabled, 0);
        EXPECT_EQ(TempFolder::Read(Path()), damaged.bytes);
    }
}

// 1078 of this format answers 1 also when the file cannot be written.
TEST_F(CommSettings270Test, AWriteThatFailsAnswersOneAndWritesNothing)
{
    ProjectSettings settings = Project();
    settings.m_ProjectFolder = Folder() + "missing\\";
    EXPECT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &settings), 1);
    EXPECT_EQ(::GetFileAttributesA(File("missing\\PRJ.vqc").c_str()), INVALID_FILE_ATTRIBUTES);
}
} // namespace
