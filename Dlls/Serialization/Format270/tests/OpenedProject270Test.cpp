// A format-2.70 project of figure screens, its files written as the layout tables give the bytes, read
// through the installed Cimo 2.70 library in slot 19 beside the installed current serializer in slot 5:
// the project file's header gives the version and model (1042), the project file with "Project.dat"
// gives the settings the tables give for its bytes (1039), and each screen loaded by 1026 and stored by
// the current serializer loads back from the current format into the objects the 2.70 library saves as
// the same bytes again. The project rebuild (1043) lists the screen files in "Screens.dat" of the 2.70
// layout and rebuilds "Project.dat" from the project file, or answers 0 with the folder as it was.
#include "Screens270Fixture.h"

#include <map>
#include <string>

#include "CIniFile.h"
#include "SectionKeyImage.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Goldens270.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "SideFiles/ScreensFile.h"
#include "SlotTable.h"

namespace
{
constexpr uint16_t kNoAlarmLogEstimate = 1392;
constexpr uint8_t kAlarmLogFlags = 2;

class OpenedProject270 : public Screens270
{
protected:
    OpenedProject270()
    {
        m_services.m_moreDatabaseAnswers = [](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
        {
            if (message != WM_PDB_GET_TRANSFER_FILE_EXTENSION)
                return false;
            *reinterpret_cast<CString*>(lParam) = "prj";
            answer = 1;
            return true;
        };
        m_entities.m_keepFiguresWhole = true;
        // The installed libraries in place of the fixture's window.
        m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr);
        m_older = AfxLoadLibrary(InstalledFile("Cimo\\CimoSerialization_270.dll").c_str());
        m_current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
    }
    ~OpenedProject270() override
    {
        if (m_current != nullptr)
            AfxFreeLibrary(m_current);
        if (m_older != nullptr)
            AfxFreeLibrary(m_older);
    }

    void WriteProject()
    {
        // The fixed part of no alarm-log blocks, saved from the version text 2.70 (70 00 02).
        std::string file = golden270::ProjectFileFixedPart(kNoAlarmLogEstimate, 0, kAlarmLogFlags);
        file[4] = 0x70;
        file[6] = 0x02;
        m_folder.Write("Line.prj", file);
        CIniFile dat(m_folder.File("Project.dat").c_str(), "PRJ", 1);
        dat.WriteInt("PC", 2);
        dat.WriteString("PCL-0", "line one");
        dat.WriteString("PCL-1", "line two");
        dat.WriteInt("AT", 9);
        dat.WriteInt("SLAVE NO", 3, "SLAVE_15");
        dat.WriteString("MASTER_IP_ADDRESS", "10.0.0.1", "MASTER_IP_ADDRESS_SECTION");
    }

    void Name(ProjectSettings& settings) const
    {
        settings.m_ProjectFolder = m_folder.Path().c_str();
        settings.m_ProjectName = "Line";
    }

    HINSTANCE m_older = nullptr;
    HINSTANCE m_current = nullptr;
};

TEST_F(OpenedProject270, TheProjectReadsAsItsTablesGiveAndItsScreensCrossTheCurrentFormatWhole)
{
    ASSERT_NE(m_older, nullptr);
    ASSERT_NE(m_current, nullptr);
    ASSERT_NE(GetSlotWindow(SLOT_SERIALIZER), GetSlotWindow(SLOT_CURRENT_SERIALIZER));
    WriteProject();

    ProjectSettings header;
    Name(header);
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_READ_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&header)),
              1);
    EXPECT_STREQ(header.m_FormatVersionText, "2.7000");
    EXPECT_EQ(header.m_ModelCode, 15);

    ProjectSettingsBundle bundle;
    Name(bundle.m_Settings);
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_PROJECT_FILE, 0, reinterpret_cast<LPARAM>(&bundle)), 1);
    const ProjectSettings& s = bundle.m_Settings;
    EXPECT_EQ(s.m_FileLength, 464u);
    EXPECT_EQ(s.m_ModelCode, 15);
    // the defaults of every block, as the value maps give them
    EXPECT_EQ(s.m_Opt30, 1u);
    EXPECT_EQ(s.m_Opt32, 1);
    EXPECT_EQ(s.m_OlderBinaryFile.m_SystemFlag6, 0u);
    EXPECT_EQ(s.m_Serial1BaudRate, 38400u);
    EXPECT_EQ(s.m_Serial1DataBits, 7u);
    EXPECT_EQ(s.m_Serial1Parameters[1], 2u);
    EXPECT_EQ(s.m_Serial2BaudRate, 9600u);
    EXPECT_EQ(s.m_OptionWords[0], 2u) << "parity code 1 is even";
    EXPECT_EQ(s.m_HostLinkValue3, 5u);
    EXPECT_EQ(s.m_HostLinkValue4, 20u);
    EXPECT_EQ(s.m_SerialLinkMode, 1u);
    EXPECT_EQ(s.m_OlderBinaryFile.m_LinkFlag1, 1u);
    EXPECT_EQ(s.m_OiLinkStationSwitches[0], 1);
    EXPECT_EQ(s.m_OiLinkStationSwitches[1], 0);
    EXPECT_EQ(s.m_OlderBinaryFile.m_OptionBaudRate, 115200u);
    EXPECT_EQ(s.m_OlderBinaryFile.m_OptionFlag17, 1u);
    EXPECT_EQ(s.m_OlderBinaryFile.m_OptionFlag18, 1u);
    EXPECT_EQ(s.m_Opt113All, 1u) << "the default station bytes set all twenty bits";
    EXPECT_EQ(s.m_Trigger.m_EnableFlag, 1u);
    EXPECT_EQ(bundle.m_CellTable.m_AlarmLogEntryCount, 1024u);
    EXPECT_EQ(bundle.m_CellTable.m_AlarmValueD, 20u);
    EXPECT_EQ(bundle.m_CellTable.m_ChannelOption0, 1u);
    EXPECT_EQ(bundle.m_LoggingSettings.m_Entries.GetSize(), 20);
    EXPECT_EQ(bundle.m_UserAccountSettings.m_Names.GetSize(), 15);
    EXPECT_EQ(bundle.m_UserAccountSettings.m_PortAddresses.GetSize(), 1);
    // and "Project.dat"'s keys
    EXPECT_STREQ(s.m_ProjectComment, "line one\r\nline two");
    EXPECT_EQ(s.m_ValueAT, 9u);
    EXPECT_EQ(s.m_SlaveNumbers[14], 3);
    EXPECT_STREQ(s.m_MasterIpAddress, "10.0.0.1");

    // Each screen: loaded by the 2.70 library, stored by the current serializer, loaded back from the
    // current format and saved by the 2.70 library as the same bytes.
    std::string figures;
    for (const golden270::StoredFigure& stored : golden270::FigureRecords())
        figures += stored.bytes;
    const std::string screens[] = {golden270::BaseScreen(), golden270::BaseScreen(figures)};
    int n = 0;
    for (const std::string& golden : screens)
    {
        const std::string name = "screen" + std::to_string(n++);
        ScreenFileRequest loaded;
        Prepare(loaded, 0, name + ".scr");
        m_folder.Write(name + ".scr", golden);
        ASSERT_EQ(Load(&loaded), 1) << name;

        loaded.m_FilePath = m_folder.File(name + ".current").c_str();
        ASSERT_EQ(
            SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, reinterpret_cast<LPARAM>(&loaded)), 1)
            << name;
        ScreenFileRequest current;
        Prepare(current, 0, name + ".current");
        ASSERT_EQ(
            SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&current)), 1)
            << name;
        EXPECT_EQ(current.m_Objects.GetSectionSize(0), loaded.m_Objects.GetSectionSize(0)) << name;

        current.m_FilePath = m_folder.File(name + ".again").c_str();
        ASSERT_EQ(Save(&current), 1) << name;
        EXPECT_EQ(TempFolder::Read(m_folder.File(name + ".again")), golden) << name;
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// The project database names the screen files "B<number>.scr" and "P<number>.scr" and the communication
// settings file "<project>.vqc", the project manager the project "Line".
class RebuiltProject270 : public OpenedProject270
{
protected:
    RebuiltProject270()
    {
        m_services.m_moreDatabaseAnswers = [](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
        {
            if (message == WM_PDB_GET_TRANSFER_FILE_EXTENSION)
                *reinterpret_cast<CString*>(lParam) = "prj";
            else if (message == WM_PDB_GET_COMM_SETTINGS_EXTENSION)
                *reinterpret_cast<CString*>(lParam) = "vqc";
            else
                return false;
            answer = 1;
            return true;
        };
        m_services.m_projectFolder = m_folder.Path().c_str();
        m_services.m_moreProjectAnswers = [](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
        {
            if (message != WM_PM_GET_PROJECT_NAME)
                return false;
            *reinterpret_cast<CString*>(lParam) = "Line";
            answer = 1;
            return true;
        };
    }
    LRESULT Rebuild()
    {
        ProjectSettings record;
        Name(record);
        CString folder = m_folder.Path().c_str();
        return SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_TAG_FILES, reinterpret_cast<WPARAM>(&record),
                          reinterpret_cast<LPARAM>(&folder));
    }
    static CString FolderName(const std::string& folder)
    {
        const std::string trimmed = folder.substr(0, folder.find_last_not_of('\\') + 1);
        return trimmed.substr(trimmed.find_last_of('\\') + 1).c_str();
    }
};

TEST_F(RebuiltProject270, TheRebuildListsTheScreenFilesAndRebuildsProjectDatFromTheProjectFile)
{
    ASSERT_NE(m_older, nullptr);
    WriteProject();
    std::string figures;
    for (const golden270::StoredFigure& stored : golden270::FigureRecords())
        figures += stored.bytes;
    // the golden base screen is number 3, the popup number 2
    m_folder.Write("B3.scr", golden270::BaseScreen(figures));
    m_folder.Write("P2.scr", golden270::PopupScreen(0));
    const std::string projectFile = TempFolder::Read(m_folder.File("Line.prj"));
    m_folder.Write("Line.vqc", golden270::CommSettingsFile());
    {
        CIniFile devices(m_folder.File("Device.dat").c_str(), "DEV", 1);
        devices.WriteInt("DC", 1, "DEV");
        devices.WriteString("DD", "0,1,77,255", "D1");
        devices.WriteString("COM", "Stored", "D1");
        devices.WriteInt("OC", 1, "D1");
        devices.WriteString("1", "1,9,0,0,1,Gone", "D1");
        CIniFile pictures(m_folder.File("Picture.dat").c_str(), "LIB", 1);
        pictures.WriteInt("LCNT", 1, "LIB");
        pictures.WriteInt("PCNT", 1, "LIB1");
        pictures.WriteString("LNM", "Pumps", "LIB1");
        pictures.WriteInt("PID", 4, "PIC1-1");
        pictures.WriteInt("OC", 1, "PIC1-1");
        pictures.WriteString("1", "1,9,0,0,1,Gone", "PIC1-1");
    }

    ASSERT_EQ(Rebuild(), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    CScreenIndexRecord list;
    ASSERT_EQ(ScreensFile::Read(m_folder.Path().c_str(), list, ScreensFile::kLayout270), 1);
    ASSERT_EQ(list.GetCount(), 2);
    ASSERT_EQ(list.m_GroupStarts.GetSize(), 2);
    EXPECT_EQ(list.m_GroupStarts[1], 1u) << "the base screen first, then the popup";
    EXPECT_EQ(list.GetScreen(0)->m_ScreenKind, 0);
    EXPECT_EQ(list.GetScreen(0)->m_ScreenNumber, 3);
    EXPECT_EQ(list.GetScreen(0)->m_Width, 320);
    EXPECT_STREQ(list.GetScreen(0)->m_FileName, "B3.scr");
    EXPECT_EQ(list.GetScreen(1)->m_ScreenKind, 1);
    EXPECT_EQ(list.GetScreen(1)->m_ScreenNumber, 2);
    EXPECT_EQ(list.GetScreen(1)->m_Width, 200);
    CIniFile screens(m_folder.File("Screens.dat").c_str(), "T1-1", 1);
    EXPECT_STREQ(screens.GetString("CVT", "none"), "none") << "the 2.70 list keeps no CVT count";
    EXPECT_STRNE(screens.GetString("CTS", "none"), "none");

    CIniFile dat(m_folder.File("Project.dat").c_str(), "PRJ", 1);
    EXPECT_STREQ(dat.GetString("PN", ""), FolderName(m_folder.Path()));
    EXPECT_EQ(dat.GetInt("OI", 0), 15);
    EXPECT_STREQ(dat.GetString("PCL-1", ""), "line two") << "the keys only Project.dat holds stay";
    EXPECT_GE(dat.GetInt("AOB", 0), 1) << "the highest object number the screens gave, plus 1";
    EXPECT_EQ(TempFolder::Read(m_folder.File("Line.prj")), projectFile);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Line.vqc")), golden270::CommSettingsFile()) << "read only";
    // a project without scripts gets a "Script.dat" of none, in the later formats' keys
    EXPECT_EQ(CIniFile(m_folder.File("Script.dat").c_str(), "SSG", 1).GetInt("SC", -1), 0);
    // without a packed tag archive "Device.dat" keeps its tags with the uses found, and "Picture.dat"
    // its pictures, both with the old uses gone
    const SectionKeys devices = ReadSectionKeys(m_folder.File("Device.dat"), true);
    const std::map<std::string, std::string> stored = {{"DD", "0,1,77,255"}, {"COM", "Stored"}, {"OC", "0"}};
    EXPECT_EQ(devices.at("D1"), stored);
    const std::map<std::string, std::string> picture = {
        {"PID", "4"}, {"PNAME", ""}, {"OC", "0"}, {"COMPRESS", "0"}};
    EXPECT_EQ(ReadSectionKeys(m_folder.File("Picture.dat"), true).at("PIC1-1"), picture);
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// A "Device.dat" naming a station past the sixteen fails the rebuild, told, with the folder as it was.
TEST_F(RebuiltProject270, ADamagedDeviceDatAnswersZeroWithTheFolderAsItWas)
{
    ASSERT_NE(m_older, nullptr);
    WriteProject();
    m_folder.Write("B1.scr", golden270::BaseScreen());
    {
        CIniFile devices(m_folder.File("Device.dat").c_str(), "DEV", 1);
        devices.WriteInt("DC", 1, "DEV");
        devices.WriteString("DD", "16,1,77,255", "D1");
    }
    const std::string deviceDat = TempFolder::Read(m_folder.File("Device.dat"));
    const std::string projectDat = TempFolder::Read(m_folder.File("Project.dat"));

    EXPECT_EQ(Rebuild(), 0);
    EXPECT_GE(m_boxes.Count(), 1u);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Device.dat")), deviceDat);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Project.dat")), projectDat);
    EXPECT_EQ(::GetFileAttributesA(m_folder.File("Screens.dat").c_str()), INVALID_FILE_ATTRIBUTES);
}

// A communication settings file cut short fails the rebuild, told, with the folder as it was.
TEST_F(RebuiltProject270, ACommunicationSettingsFileCutShortAnswersZeroWithTheFolderAsItWas)
{
    ASSERT_NE(m_older, nullptr);
    WriteProject();
    m_folder.Write("B1.scr", golden270::BaseScreen());
    const std::string cut = golden270::CommSettingsFile().substr(0, 40);
    m_folder.Write("Line.vqc", cut);
    const std::string projectDat = TempFolder::Read(m_folder.File("Project.dat"));

    EXPECT_EQ(Rebuild(), 0);
    EXPECT_GE(m_boxes.Count(), 1u);
    EXPECT_EQ(::GetFileAttributesA(m_folder.File("Screens.dat").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Project.dat")), projectDat);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Line.vqc")), cut);
}

// A project file cut short fails the rebuild, told, and puts back every file it wrote.
TEST_F(RebuiltProject270, AProjectFileCutShortAnswersZeroWithTheFolderAsItWas)
{
    ASSERT_NE(m_older, nullptr);
    WriteProject();
    const std::string cut = TempFolder::Read(m_folder.File("Line.prj")).substr(0, 1000);
    m_folder.Write("Line.prj", cut);
    m_folder.Write("B1.scr", golden270::BaseScreen());
    const std::string projectDat = TempFolder::Read(m_folder.File("Project.dat"));

    EXPECT_EQ(Rebuild(), 0);
    EXPECT_GE(m_boxes.Count(), 1u);
    EXPECT_EQ(::GetFileAttributesA(m_folder.File("Screens.dat").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Project.dat")), projectDat);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Line.prj")), cut);
}
} // namespace
