// The format-2.20 binary project file through the installed Cimo 2.20 library (1039): the 2.00 transfer
// body, built from its tables (ProjectFiles200Golden.h), but named by the project database's extension,
// its model match the option block's byte 2 (the project database is not asked), and "Project.dat"
// read with its project values "CT" and "AT".
#include "SideFiles410Fixture.h"

#include <string>

#include "CIniFile.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "ProjectFiles200Golden.h"
#include "Records/Communication/LinkSetting.h"
#include "Records/Project/ProjectSettingsBundle.h"

namespace
{
using golden200::TransferFile;
using golden200::TransferFileBytes;

// The option block's byte 2 in the file: the 24-byte header, then the block at 92 of the body.
constexpr size_t kOptionByte2 = 24 + 92 + 2;

class ProjectFile220Test : public SideFiles410Fixture
{
protected:
    ProjectFile220Test() : SideFiles410Fixture("Cimo\\CimoSerialization_220.dll")
    {
        const RecordingWindow::Script base = m_database.GetScript();
        m_database.SetScript(
            [base](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PDB_GET_TRANSFER_FILE_EXTENSION)
                    return base(message, wParam, lParam);
                *reinterpret_cast<CString*>(lParam) = "prj";
                return 1;
            });
    }

    ProjectSettingsBundle Bundle() const
    {
        ProjectSettingsBundle bundle = LoggingProject();
        bundle.m_Settings.PortList().m_Links.AddNew<LinkSetting0>();
        return bundle;
    }
    LRESULT Load(ProjectSettingsBundle& bundle) { return Ask(WM_SER_LOAD_PROJECT_FILE, nullptr, &bundle); }

    DeviceManagerDouble m_addresses{m_process};
};

// The file of the database's extension is read; the O/I link takes its role by the option block's byte 2
// alone, and the project database is never asked about the link.
TEST_F(ProjectFile220Test, TheBinaryProjectFileGivesTheModelMatchByItsOptionByte)
{
    const LinkSetting0 untouched;
    std::string file = TransferFile({});
    for (uint8_t byte2 : {1, 0, 7})
    {
        file[kOptionByte2] = static_cast<char>(byte2);
        m_folder.Write("PRJ.prj", file);
        ProjectSettingsBundle bundle = Bundle();
        ASSERT_EQ(Load(bundle), 1) << int(byte2);
        EXPECT_EQ(bundle.m_Settings.m_ModelCode, 14);
        auto& link = *static_cast<LinkSetting0*>(bundle.m_Settings.PortList().m_Links[0]);
        EXPECT_EQ(bundle.m_Settings.m_OlderBinaryFile.m_OptionFlag16, byte2 == 7 ? uint32_t(-1) : byte2);
        EXPECT_EQ(link.Function(), byte2 == 1 ? 4 : untouched.m_Function) << int(byte2);
        EXPECT_EQ(link.PortBaudRate(), byte2 == 1 ? 19200u : untouched.m_BaudRate) << int(byte2);
    }
    EXPECT_EQ(m_database.Count(WM_PDB_QUERY_OI_LINK), 0);
    EXPECT_EQ(m_database.Count(WM_PDB_GET_OI_LINK_CODE), 0);
}

// "Project.dat" gives the comment and the two project values; a transfer file alone is not the project
// file, and a project file cut short is refused with the settings as they were.
TEST_F(ProjectFile220Test, ProjectDatGivesTheValuesAndOnlyTheProjectFileIsRead)
{
    {
        CIniFile projectDat(File("Project.dat").c_str(), "PRJ", 1);
        projectDat.WriteInt("PC", 2);
        projectDat.WriteString("PCL-0", "first");
        projectDat.WriteString("PCL-1", "second");
        projectDat.WriteInt("CT", 7);
        projectDat.WriteInt("AT", 9);
    }
    m_folder.Write("PRJ.prj", TransferFile({}));
    ProjectSettingsBundle bundle = Bundle();
    ASSERT_EQ(Load(bundle), 1);
    EXPECT_STREQ(bundle.m_Settings.m_ProjectComment, "first\r\nsecond");
    EXPECT_EQ(bundle.m_Settings.m_ValueCT, 7u);
    EXPECT_EQ(bundle.m_Settings.m_ValueAT, 9u);

    ::DeleteFileA(File("PRJ.prj").c_str());
    m_folder.Write("PRJ.t2f", TransferFile({}));
    ProjectSettingsBundle other = Bundle();
    EXPECT_EQ(Load(other), 0);
    EXPECT_EQ(other.m_Settings.m_ModelCode, Bundle().m_Settings.m_ModelCode);

    const std::string whole = TransferFile({});
    m_folder.Write("PRJ.prj", whole.substr(0, whole.size() - 1));
    ProjectSettingsBundle cut = Bundle();
    EXPECT_EQ(Load(cut), 0);
    EXPECT_EQ(cut.m_Settings.m_ModelCode, Bundle().m_Settings.m_ModelCode);
    EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, nullptr, nullptr), 0);
}
// 1042: the header of the binary project file of the database's extension, not of a transfer file.
TEST_F(ProjectFile220Test, TheHeaderComesFromTheBinaryProjectFile)
{
    TransferFileBytes bytes;
    bytes.model = 15;
    m_folder.Write("PRJ.t2f", TransferFile({}));
    ProjectSettings settings = Bundle().m_Settings;
    EXPECT_EQ(Ask(WM_SER_READ_PROJECT_SETTINGS, nullptr, &settings), 0) << "no binary project file";
    m_folder.Write("PRJ.prj", TransferFile(bytes));
    ASSERT_EQ(Ask(WM_SER_READ_PROJECT_SETTINGS, nullptr, &settings), 1);
    EXPECT_EQ(settings.m_ModelCode, 15);
    EXPECT_STREQ(settings.m_FormatVersionText, "2.0000");
    EXPECT_EQ(settings.m_FileLength, 0x1234);
}
} // namespace
