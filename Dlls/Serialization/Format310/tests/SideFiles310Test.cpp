// The side files where format 3.10 differs from 3.30, through the installed Tavo library: the
// communication settings file of three fixed records (no address table of use 256), which each request
// answers as its read or write went, and a file cut short that applies nothing.
#include "SideFiles410Fixture.h"

#include <string>

#include "CommSettings410Golden.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Project/ProjectSettings.h"

namespace SideFiles310Test
{
class SideFiles310 : public SideFiles410Fixture
{
protected:
    SideFiles310() : SideFiles410Fixture("Tavo\\TavoSerialization_310.dll") {}

    // The project's file as the library in the serializer slot writes it.
    std::string Written()
    {
        ProjectSettings settings = CommProject();
        ::DeleteFileA(File("PRJ.vqc").c_str());
        EXPECT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &settings), 1);
        return TempFolder::Read(File("PRJ.vqc"));
    }
};

// The 3.30 file without its fourth fixed record (the address table of use 256), and it reads back (1077, 1091) into settings that
// write the same bytes again.
TEST_F(SideFiles310, TheCommunicationSettingsFileHasNoAddressTableAndSavesBackByteForByte)
{
    const std::string own = Written();
    for (UINT request : {WM_SER_READ_BINARY_SETTINGS, WM_SER_READ_BINARY_SETTINGS_2})
    {
        SCOPED_TRACE(request);
        m_folder.Write("PRJ.vqc", own);
        ProjectSettings settings = CommProject();
        ASSERT_EQ(Ask(request, nullptr, &settings), 1);
        ::DeleteFileA(File("PRJ.vqc").c_str());
        ASSERT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &settings), 1);
        EXPECT_EQ(TempFolder::Read(File("PRJ.vqc")), own);
    }
    // the directory of six entries, the ports, the network section of 16 hosts, the O/I link and the
    // printer records: format 3.30's file but for its 24-byte address table
    EXPECT_EQ(own.size(), 100 + golden410::kCommPortBytes + golden410::CommNetworkBytes(16) + 4 + 8);
}

// The 3.30 golden of the project's own values without the 24 bytes of its address table (the sub-host
// entry and its two addresses after the O/I link record) reads back and saves back byte for byte.
TEST_F(SideFiles310, TheCommunicationSettingsFileIsThe330FileWithoutItsAddressTable)
{
    golden410::CommPanel panel;
    panel.storedHosts = 16;
    std::string golden = golden410::CommSettingsFileOfOwnValues(panel);
    golden.resize(golden.size() - 24);
    m_folder.Write("PRJ.vqc", golden);
    ProjectSettings settings = CommProject();
    settings.m_PortEntries[2].m_PortKind = 2; // a panel with a second serial line, as the file's
    ASSERT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), 1);
    EXPECT_STREQ(settings.m_HostTexts[0].m_Text, "10.0.0.2");
    EXPECT_EQ(settings.m_HostTexts[1].m_Port, 2102);
    ::DeleteFileA(File("PRJ.vqc").c_str());
    ASSERT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &settings), 1);
    EXPECT_EQ(TempFolder::Read(File("PRJ.vqc")), golden);
}

// A file cut short answers 0 and applies nothing of what it held; the file stays.
TEST_F(SideFiles310, AFileCutShortAnswersZeroAndAppliesNothing)
{
    ProjectSettings written = CommProject();
    written.m_HostTexts[0].m_Text = "10.0.0.2";
    ASSERT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &written), 1);
    const std::string whole = TempFolder::Read(File("PRJ.vqc"));
    for (size_t cut : {size_t(0), whole.size() / 2, whole.size() - 1})
    {
        SCOPED_TRACE(cut);
        m_folder.Write("PRJ.vqc", whole.substr(0, cut));
        ProjectSettings settings = CommProject();
        const CString host = settings.m_HostTexts[0].m_Text;
        EXPECT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), 0);
        EXPECT_STREQ(settings.m_HostTexts[0].m_Text, host);
        EXPECT_EQ(TempFolder::Read(File("PRJ.vqc")), whole.substr(0, cut));
    }
}

// A file that cannot be written is answered as such.
TEST_F(SideFiles310, ACommunicationSettingsFileThatCannotBeWrittenAnswersZero)
{
    ProjectSettings settings = CommProject();
    settings.m_ProjectFolder = (m_folder.File("missing") + "\\").c_str();
    EXPECT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &settings), 0);
}
} // namespace SideFiles310Test
