// The communication settings file of format 2.70 through requests 1077 and 1078 of the installed Cimo
// 2.70 library: the header 76, six directory entries of 12 bytes in the port order 1, 2, 0, 4, 5, 3, the
// six port records (8, 8, 8, 84, 4 and 4 bytes), the 40-byte host link record, the 4-byte O/I link
// record and the 8-byte printer record. A golden file built from those tables loads into the project's
// settings and saves back byte for byte; damage is refused and changes nothing.
#include "SideFiles410Fixture.h"

#include <array>
#include <random>
#include <string>
#include <utility>

#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Goldens270.h"
#include "Records/Communication/CommInterfaceSetting.h"
#include "Records/Communication/SubCommand.h"
#include "Records/Communication/UserCommSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "SeededMutation.h"
#include "UserCommDatabaseAnswers.h"
#include "UserProtocolBodies.h"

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

// The network port's in-use flag, byte 3 of its directory entry (the fourth), is its entry's fifth value,
// where the current format keeps it too, written and read; the fourth is not the flag.
TEST_F(CommSettings270Test, TheNetworkPortsInUseFlagIsTheValueTheCurrentFormatKeepsItIn)
{
    constexpr size_t kNetworkInUseByte = 4 + 3 * 12 + 3;
    const struct
    {
        int32_t fourth;
        int32_t fifth;
        char stored;
    } cases[] = {{0, 1, 1}, {1, 0, 0}, {1, 2, 0}};
    for (const auto& c : cases)
    {
        m_folder.Write("PRJ.vqc", Golden());
        ProjectSettings settings = CommProject();
        ASSERT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), 1);
        settings.m_PortEntries[4].PortValue(4) = c.fourth;
        settings.m_PortEntries[4].PortValue(5) = c.fifth;
        ::DeleteFileA(Path().c_str());
        ASSERT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &settings), 1);
        const std::string written = TempFolder::Read(Path());
        ASSERT_GT(written.size(), kNetworkInUseByte);
        EXPECT_EQ(written[kNetworkInUseByte], c.stored) << "fifth value " << c.fifth;

        ProjectSettings back = CommProject();
        back.m_PortEntries[4].PortValue(4) = 7;
        back.m_PortEntries[4].PortValue(5) = 7;
        ASSERT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &back), 1);
        EXPECT_EQ(back.m_PortEntries[4].PortValue(5), c.stored) << "fifth value " << c.fifth;
        EXPECT_EQ(back.m_PortEntries[4].PortValue(4), 7) << "the fourth value is not read";
    }
}

// The format's baud-rate codes run from 1 to 8 (115200): a rate without one, 187500 among them, is stored
// as code 0, and a code past them reads as -1.
TEST_F(CommSettings270Test, ABaudRateWithoutCodeIsStoredAsCodeZeroAndReadsBackAsMinusOne)
{
    for (int32_t rate : {14400, 187500})
    {
        m_folder.Write("PRJ.vqc", Golden());
        ProjectSettings settings = CommProject();
        ASSERT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), 1);
        settings.m_PortEntries[1].PortValue(1) = rate;
        ASSERT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &settings), 1);
        EXPECT_EQ(TempFolder::Read(Path()), Golden(0)) << rate;
        ASSERT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), 1);
        EXPECT_EQ(settings.m_PortEntries[1].PortValue(1), -1) << rate;
    }
    for (const auto& [code, rate] : {std::pair<uint8_t, int32_t>{8, 115200}, {9, -1}})
    {
        m_folder.Write("PRJ.vqc", Golden(code));
        ProjectSettings settings = CommProject();
        ASSERT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), 1);
        EXPECT_EQ(settings.m_PortEntries[1].PortValue(1), rate) << static_cast<int>(code);
    }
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

// The panel of these tests offers the interface type 16: the file then holds one interface record after
// the printer record, in the form of the format's template files (the index of the commands, the
// header of its length and a 32-bit value, the padded name, the command bodies).
class CommInterfaceRecords270Test : public CommSettings270Test
{
protected:
    CommInterfaceRecords270Test() { m_database.SetScript(&UserCommDatabaseAnswers::Answer); }

    // The golden file's project, whose USB port (kind 5) serves type 16 with the interface "Link" of
    // value 7 and one command: the text "AB", then a read of 3 items of 2 bytes from D100.
    ProjectSettings LinkProject()
    {
        m_folder.Write("PRJ.vqc", Golden());
        ProjectSettings settings = CommProject();
        EXPECT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), 1);
        settings.m_PortEntries[5].m_Use = 16;
        auto protocol = std::make_unique<CommInterfaceSetting>();
        protocol->m_ProtocolName = "Link";
        protocol->m_ProtocolValue = 7;
        auto command = std::make_unique<UserCommSetting>();
        command->m_CommandValue1 = 0x11;
        command->m_CommandValue2 = 0x22;
        auto text = std::make_unique<TextSubCommand>();
        text->m_Text = "AB";
        command->m_SubCommands.Add(TakeOwnership(text.release()));
        auto data = std::make_unique<DeviceDataSubCommand>();
        data->m_ItemWidth = 2;
        data->m_ItemCount = 3;
        data->m_DataAddress = m_d100;
        data->m_VariableLength = 1;
        data->m_LengthSource = 1; // not stored in this format
        command->m_SubCommands.Add(TakeOwnership(data.release()));
        protocol->m_UserComms.Add(TakeOwnership(command.release()));
        settings.m_CommInterfaces.m_Interfaces.Add(std::move(protocol));
        return settings;
    }
    ProjectSettings ProjectWithOneInterface(const char* name) const
    {
        ProjectSettings settings = CommProject();
        auto protocol = std::make_unique<CommInterfaceSetting>();
        protocol->m_ProtocolName = name;
        settings.m_CommInterfaces.m_Interfaces.Add(std::move(protocol));
        return settings;
    }
    static const CommInterfaceSetting& Interface(const ProjectSettings& settings)
    {
        return *static_cast<const CommInterfaceSetting*>(settings.m_CommInterfaces.m_Interfaces[0]);
    }

    DeviceManagerDouble m_devices{m_process};
    const uint32_t m_d100 = m_devices.Add(3, 1, 0x1234, 255, "D100");
};

// The interface record of LinkProject, from the layout tables: one command head, the header, the name;
// the body's two unknown command addresses, its frame summary (the two values, the data total 2 + 2 x 3,
// the flags of a text first and of a variable length, the first byte "A"), the default condition, the
// text item (type 0, variant 0, its size 12, length 2, a reserved word, the padded text), the device
// data item in 24 bytes (type 3, format code 0, width 2, flag bit 0 alone, count 3, three zero bytes,
// D100 and the unknown second address), the end marker and the empty name.
std::string LinkRecord()
{
    const std::string noAddress = UserProtocolBodies::NoAddress();
    const std::string d100 = ExpectedBytes().U8(3).U8(1).U8(255).U8(0).U32(0x1234).Bytes();
    const std::string body = ExpectedBytes()
                                 .Raw(noAddress)
                                 .Raw(noAddress)
                                 .U8(0x11)
                                 .U8(0x22)
                                 .U16(8)
                                 .U8(0x01 | 0x08)
                                 .U8('A')
                                 .U8(0)
                                 .U8(0)
                                 .Raw(UserProtocolBodies::DefaultCondition())
                                 .U8(0)
                                 .U8(0)
                                 .U16(12)
                                 .U16(2)
                                 .U16(0)
                                 .PaddedText("AB")
                                 .U8(3)
                                 .U8(0)
                                 .U8(2)
                                 .U8(0x01)
                                 .U8(3)
                                 .Raw(std::string(3, '\0'))
                                 .Raw(d100)
                                 .Raw(noAddress)
                                 .I32(-1)
                                 .U32(0)
                                 .Bytes();
    return ExpectedBytes()
        .U32(4 + 8)
        .U16(1)
        .I16(0)
        .U32(0)
        .U32(8 + 8)
        .U32(7)
        .PaddedText("Link")
        .Raw(body)
        .Bytes();
}

// The golden file whose USB entry serves type 16 from the record after the printer record.
std::string GoldenWithLinkRecord()
{
    std::string file = Golden();
    file.replace(4 + 4 * 12, 12, Entry(5, 16, 1, 108, golden270::kCommPrinter + 8));
    return file + LinkRecord();
}

TEST_F(CommInterfaceRecords270Test, TheInterfaceRecordIsSavedAfterTheFixedRecordsAndReadsBackWhole)
{
    ProjectSettings settings = LinkProject();
    ASSERT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &settings), 1);
    ASSERT_EQ(TempFolder::Read(Path()), GoldenWithLinkRecord());

    ProjectSettings read = ProjectWithOneInterface("Old");
    ASSERT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &read), 1);
    EXPECT_EQ(read.m_PortEntries[5].m_Use, 16);
    const CommInterfaceSetting& link = Interface(read);
    EXPECT_STREQ(link.m_ProtocolName, "Link");
    EXPECT_EQ(link.m_ProtocolValue, 7);
    EXPECT_STREQ(link.m_VersionText, "2.8000");
    ASSERT_EQ(link.m_UserComms.GetSize(), 1);
    const auto& command = *static_cast<const UserCommSetting*>(link.m_UserComms[0]);
    EXPECT_EQ(command.m_CommandValue1, 0x11);
    EXPECT_EQ(command.m_CommandValue2, 0x22);
    ASSERT_EQ(command.m_SubCommands.GetSize(), 2);
    const auto& text = *static_cast<const SubCommand*>(command.m_SubCommands[0]);
    ASSERT_EQ(text.m_Kind, 0);
    EXPECT_STREQ(static_cast<const TextSubCommand&>(text).m_Text, "AB");
    const auto& item = *static_cast<const SubCommand*>(command.m_SubCommands[1]);
    ASSERT_EQ(item.m_Kind, 2);
    const auto& data = static_cast<const DeviceDataSubCommand&>(item);
    EXPECT_EQ(data.m_ItemWidth, 2);
    EXPECT_EQ(data.m_ItemCount, 3);
    EXPECT_EQ(data.m_VariableLength, 1u);
    EXPECT_EQ(data.m_LengthSource, 0u) << "this format keeps no length address";
    EXPECT_STREQ(data.m_DescriptionText, "text 359")
        << "a variable item's description without a length address";
    EXPECT_EQ(data.m_DataAddress, m_d100) << "D100 registered again";

    ::DeleteFileA(Path().c_str());
    ASSERT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &read), 1);
    EXPECT_EQ(TempFolder::Read(Path()), GoldenWithLinkRecord()) << "saved again, the same bytes";
}

// A file that a save without interface records wrote ends after the printer record: it still reads,
// the project's interface as it was.
TEST_F(CommInterfaceRecords270Test, AFileEndingAfterTheFixedRecordsReadsWithTheInterfaceUnchanged)
{
    m_folder.Write("PRJ.vqc", Golden());
    ProjectSettings settings = ProjectWithOneInterface("Kept");
    ASSERT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), 1);
    EXPECT_STREQ(Interface(settings).m_ProtocolName, "Kept");
    EXPECT_EQ(settings.m_PortEntries[1].PortValue(1), 19200);
}

TEST_F(CommInterfaceRecords270Test, AnInterfaceRecordCutShortIsRefusedWithTheSettingsUnchanged)
{
    const std::string golden = GoldenWithLinkRecord();
    const size_t fixedEnd = Golden().size();
    for (size_t cut : {fixedEnd + 2, fixedEnd + 20, golden.size() - 30, golden.size() - 1})
    {
        SCOPED_TRACE(cut);
        m_folder.Write("PRJ.vqc", golden.substr(0, cut));
        ProjectSettings settings = ProjectWithOneInterface("Kept");
        settings.m_PortEntries[1].PortValue(1) = 9600;
        EXPECT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), 0);
        EXPECT_STREQ(Interface(settings).m_ProtocolName, "Kept");
        EXPECT_EQ(Interface(settings).m_UserComms.GetSize(), 0);
        EXPECT_EQ(settings.m_PortEntries[1].PortValue(1), 9600);
    }
}
} // namespace
