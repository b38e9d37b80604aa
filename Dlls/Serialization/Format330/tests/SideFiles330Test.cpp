// The side files where format 3.30 differs from 4.10, through the installed Lobi library: the
// communication settings file with a node table of 16 entries (1077, 1091, 1078), the font download
// image of 14 fonts in blocks of 128 KiB (1029), and the device file a request locates (1044).
#include "SideFiles410Fixture.h"

#include <algorithm>
#include <string>

#include "CommSettings410Golden.h"
#include "Contracts/Serializer/FontDownloadRequest.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "FontImageBytes.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Settings/CNetworkBlockRecord.h"
#include "SlotTable.h"
#include "UserCommDatabaseAnswers.h"

namespace SideFiles330Test
{
using FontImageBytes::kUnused;
using FontImageBytes::WithClosingBlock;

// A project of one user-communication protocol whose command holds a hex key table of one key of
// `digits` digits.
ProjectSettings HexDataProject(const TempFolder& folder, size_t digits)
{
    ProjectSettings settings;
    settings.m_ProjectFolder = folder.Path().c_str();
    settings.m_ProjectName = "Line";
    auto* command = new UserCommSetting();
    auto* table = new HexKeyTableSubCommand();
    table->m_KeyTable[0] = {CString(std::string(digits, 'A').c_str()), 1};
    command->m_SubCommands.Add(TakeOwnership(table));
    auto* protocol = new CommInterfaceSetting();
    protocol->m_ProtocolName = "Scale";
    protocol->m_UserComms.Add(TakeOwnership(command));
    settings.m_CommInterfaces.m_Interfaces.Add(TakeOwnership(protocol));
    return settings;
}

class SideFiles330 : public SideFiles410Fixture
{
protected:
    SideFiles330() : SideFiles410Fixture("Lobi\\LobiSerialization_330.dll") {}

    void Font(int number, size_t size, char fill)
    {
        m_fontFiles[number] =
            m_folder.Write("font" + std::to_string(number) + ".fnt", std::string(size, fill));
    }
    std::string ImagePath() const
    {
        return File("CONFIGURATIONDATA\\Common\\RuntimeSys\\TemporaryFontDownloadFile.bin");
    }
};

// The 4.10 file's tables with a node table of 16 entries: 308 bytes for the network section.
TEST_F(SideFiles330, TheCommunicationSettingsFileKeepsSixteenNodesAndSavesBackByteForByte)
{
    golden410::CommPanel panel;
    panel.storedHosts = 16;
    const std::string golden = golden410::CommSettingsFileOfOwnValues(panel);
    ASSERT_EQ(golden410::CommNetworkBytes(16), 308u);
    ASSERT_EQ(golden.size(), 100 + golden410::kCommPortBytes + 308 + 4 + 8 + 24);
    for (UINT request : {WM_SER_READ_BINARY_SETTINGS, WM_SER_READ_BINARY_SETTINGS_2})
    {
        SCOPED_TRACE(request);
        m_folder.Write("PRJ.vqc", golden);
        ProjectSettings settings = CommProject();
        settings.m_PortEntries[2].m_PortKind = 2; // a panel with a second serial line, as the file's
        ASSERT_EQ(Ask(request, nullptr, &settings), 1);
        EXPECT_STREQ(settings.m_HostTexts[0].m_Text, "10.0.0.2");
        EXPECT_EQ(settings.m_HostTexts[1].m_Port, 2102);
        // A node beyond the sixteen has no place in the file: written or not, the file stays.
        settings.m_HostTexts[20].m_Text = "10.0.0.21";
        ::DeleteFileA(File("PRJ.vqc").c_str());
        ASSERT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &settings), 1);
        EXPECT_EQ(TempFolder::Read(File("PRJ.vqc")), golden);
    }
}

// Format 3.30 applies format 4.10's port rule: a port of an O/I link use (master 2 or slave 4) sets the
// project's shared port flag on SERIAL1 and none on SERIAL2, nor does any other use; the O/I link port
// sets it in those uses and in no use.
TEST_F(SideFiles330, OnlyTheFirstSerialLineSharesThePortForAnOiLinkUse)
{
    golden410::CommPanel panel;
    panel.storedHosts = 16;
    for (const golden410::SerialPortUse& port : golden410::SerialPortUses410())
    {
        SCOPED_TRACE(testing::Message() << "port code " << port.code << " use " << port.use);
        m_folder.Write("PRJ.vqc", golden410::CommSettingsFileWithSerialUse(panel, port));
        ProjectSettings settings = CommProject();
        settings.m_PortEntries[2].m_PortKind = 2;
        ASSERT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), 1);
        EXPECT_EQ(settings.m_OiLinkFlag, port.sharesPort ? 1 : 0);
    }
}

// A communication settings file that cannot be written is answered as such, not as written.
TEST_F(SideFiles330, ACommunicationSettingsFileThatCannotBeWrittenAnswersZero)
{
    ProjectSettings settings = CommProject();
    settings.m_ProjectFolder = (m_folder.File("missing") + "\\").c_str();
    EXPECT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &settings), 0);
    EXPECT_EQ(::GetFileAttributesA(m_folder.File("missing\\PRJ.vqc").c_str()), INVALID_FILE_ATTRIBUTES);
}

// A 3.30 command reports a hex-data item's bytes padded to a word in one byte: a key of 252 bytes (a
// padded 256) is refused and the file that stood there stays; the 4.10 library writes the same key,
// and the 3.30 library a key of 251 bytes (a padded 252).
TEST(HexData330, AnItemWhosePaddedSizeOverrunsItsByteRefusesTheFile)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    TempFolder folder;
    RecordingWindow database(&UserCommDatabaseAnswers::Answer);
    process.Table().RegisterSlot(SLOT_PROJECT_DB, database.Handle());
    DeviceManagerDouble devices(process);
    MessageBoxAnswerer boxes;
    const struct
    {
        const char* library;
        size_t digits;
        LRESULT written;
    } cases[] = {
        {"Rask\\RaskSerialization_410.dll", 504, 1},
        {"Lobi\\LobiSerialization_330.dll", 502, 1},
        {"Lobi\\LobiSerialization_330.dll", 504, 0},
    };
    for (const auto& c : cases)
    {
        HINSTANCE library = AfxLoadLibrary(InstalledFile(c.library).c_str());
        ASSERT_NE(library, nullptr) << c.library;
        folder.Write("Line.vqc", "old");
        ProjectSettings settings = HexDataProject(folder, c.digits);
        const size_t before = boxes.Count();
        EXPECT_EQ(
            SendToSlot(SLOT_SERIALIZER, WM_SER_WRITE_BINARY_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings)),
            c.written)
            << c.library << " " << c.digits;
        EXPECT_EQ(TempFolder::Read(folder.File("Line.vqc")) == "old", c.written == 0)
            << c.library << " " << c.digits;
        EXPECT_EQ(boxes.Count(), before + (c.written == 0 ? 1 : 0)) << "the refusal says so";
        AfxFreeLibrary(library);
    }
}

TEST(NetworkBlock330, TheSixteenNodeEntryTakes308Bytes)
{
    CNetworkBlockRecord entry;
    entry.SetLayout(CNetworkBlockRecord::kShort16Layout);
    EXPECT_EQ(entry.GetSize(), 308);
    entry.SetLayout(CNetworkBlockRecord::kShortLayout);
    EXPECT_EQ(entry.GetSize(), 564);
}

// Fonts of 130816 bytes with the closing block fill one block; one byte more takes two, the filler
// then 131071 bytes. Bit 14 of the mask names no font of this format.
TEST_F(SideFiles330, TheFontImageFillsBlocksOf128KiBWithFourteenAddresses)
{
    Font(0, 130816, 'a');
    Font(14, 16, 'x');
    FontDownloadRequest request;
    request.m_FontMask = 1u | (1u << 14);
    ASSERT_EQ(Ask(WM_SER_WRITE_FONT_DOWNLOAD_FILE, nullptr, &request), 1);
    uint32_t addresses[14];
    std::fill(std::begin(addresses), std::end(addresses), kUnused);
    addresses[13] = 0x400000 - 131072; // font 0, the last of the list
    EXPECT_EQ(TempFolder::Read(ImagePath()), WithClosingBlock(std::string(130816, 'a'), addresses));
    EXPECT_EQ(request.m_FileSize, 131072u);

    Font(13, 1, 'b');
    FontDownloadRequest larger;
    larger.m_FontMask = 1u | (1u << 13);
    ASSERT_EQ(Ask(WM_SER_WRITE_FONT_DOWNLOAD_FILE, nullptr, &larger), 1);
    addresses[0] = 0x400000 - 262144;      // font 13 first in the file
    addresses[13] = 0x400000 - 262144 + 1; // then font 0
    const std::string fonts = std::string(1, 'b') + std::string(130816, 'a');
    EXPECT_EQ(TempFolder::Read(ImagePath()),
              WithClosingBlock(fonts + std::string(131071, '\xFF'), addresses));
    EXPECT_EQ(larger.m_FileSize, 262144u);

    FontDownloadRequest none;
    ASSERT_EQ(Ask(WM_SER_WRITE_FONT_DOWNLOAD_FILE, nullptr, &none), 1);
    EXPECT_EQ(none.m_FileSize, 131072u) << "no font gives one block of 130816 filler bytes";
}

// The device file stands in the folder the request names: an empty name reads nothing and answers 0, as
// does a request without a folder while the project manager names none.
TEST_F(SideFiles330, TheDeviceFileRequestRefusesAnEmptyFolderOrNoProjectFolder)
{
    DeviceFileRecord devices;
    const CString empty;
    EXPECT_EQ(Ask(WM_SER_LOAD_DEVICE_FILE, &empty, &devices), 0);
    EXPECT_EQ(devices.m_Addresses.GetSize(), 0);
    EXPECT_EQ(Ask(WM_SER_LOAD_DEVICE_FILE, nullptr, &devices), 0) << "the project manager names no folder";
    EXPECT_EQ(devices.m_Addresses.GetSize(), 0);
}
} // namespace SideFiles330Test
