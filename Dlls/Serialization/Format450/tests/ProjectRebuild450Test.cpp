// The rebuild (1043) of a format-4.50 project folder through each installed 4.50 library: its logging
// step reads the folder's logging-settings file in the 4.50 layout, so that a file of that layout lets
// the pass through and a damaged one fails it, told, with the folder left as it was. The Rask build
// restores the tag files in the order of every project; the Seva build's order is its series' own.
#include "ProjectFilesFixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Libraries450.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "SideFiles/DeviceTagFiles.h"
#include "SlotTable.h"

namespace ProjectRebuild450Tests
{
class ProjectRebuild450Test : public ProjectFilesFixture
{
protected:
    explicit ProjectRebuild450Test(const char* library = "Rask\\RaskSerialization_450.dll")
        : ProjectFilesFixture(library)
    {
        m_source = m_devices.Add(1, 0, 100, 255, "D100");
        // The device manager's tag list for the tag files; its addresses the double answers itself.
        m_deviceManager.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_DM_COLLECT_DEVICE_DATA)
                    return SendMessageA(m_devices.m_window.Handle(), message, wParam, lParam);
                if (wParam != TAG_FILE_INTERNAL_DEVICE)
                {
                    auto* tag = new AddressUseRecord;
                    tag->m_Address.m_DeviceNumber = 1;
                    tag->m_Address.m_AddressNumber = 100;
                    tag->m_Address.m_BitNumber = -1;
                    tag->m_TagName = "Level";
                    reinterpret_cast<DeviceFileRecord*>(lParam)->m_Addresses.Add(TakeOwnership(tag));
                }
                return 1;
            });
        m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_deviceManager.Handle());
    }

    ProjectSettings Record() const
    {
        ProjectSettings record;
        Name(record);
        record.m_PreConversionName = "Line";
        return record;
    }
    // A project of the native-tag link, named "Old" before.
    ProjectSettings NativeTagRecordOfOld() const
    {
        ProjectSettings record = Record();
        record.m_PreConversionName = "Old";
        record.m_ProtocolName = "Ethernet/IP(Logix Native Tag)";
        return record;
    }

    // The project file and a logging-settings file whose entry 2 samples D100, both through the library.
    // The name of the logging-settings file.
    void WriteProject(std::string& loggingFile)
    {
        ProjectSettingsBundle bundle;
        Name(bundle.m_Settings);
        ASSERT_EQ(Ask(SLOT_SERIALIZER, WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 1);
        const std::vector<std::string> before = FolderFiles();
        bundle.m_LoggingSettings.m_Entries.SetSize(20);
        bundle.m_LoggingSettings.m_Entries[1].m_LoggingCode = 0;
        bundle.m_LoggingSettings.m_Entries[1].m_SourceTag = m_source;
        bundle.m_CellTable.m_Cells.SetSize(16);
        ASSERT_EQ(Ask(SLOT_SERIALIZER, WM_SER_EXPORT_LOGGING_SETTINGS_CSV, 0, &bundle), 1);
        for (const std::string& name : FolderFiles())
            if (std::find(before.begin(), before.end(), name) == before.end())
                loggingFile = name;
        ASSERT_FALSE(loggingFile.empty());
    }

    std::vector<std::string> FolderFiles() const
    {
        std::vector<std::string> names;
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA(m_folder.File("*.*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return names;
        do
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
                names.push_back(found.cFileName);
        while (FindNextFileA(search, &found));
        FindClose(search);
        std::sort(names.begin(), names.end());
        return names;
    }

    LRESULT Rebuild(const ProjectSettings& record)
    {
        CString folder = m_folder.Path().c_str();
        return Ask(SLOT_SERIALIZER, WM_SER_SAVE_TAG_FILES, reinterpret_cast<WPARAM>(&record), &folder);
    }

    RecordingWindow m_deviceManager;
    uint32_t m_source = 0;
};

class ProjectRebuild450Libraries : public ProjectRebuild450Test,
                                   public ::testing::WithParamInterface<Library450>
{
protected:
    ProjectRebuild450Libraries() : ProjectRebuild450Test(GetParam().library) {}
};

TEST_P(ProjectRebuild450Libraries, TheLoggingStepReadsTheFileInThisFormatsLayout)
{
    std::string loggingFile;
    WriteProject(loggingFile);
    ASSERT_EQ(Rebuild(Record()), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    EXPECT_EQ(m_boxes.Count(), 0u);

    // cut short: the pass fails at its logging step, says so, and leaves the folder as it was
    const std::string logging = TempFolder::Read(m_folder.File(loggingFile));
    m_folder.Write(loggingFile, logging.substr(0, logging.size() - 9));
    const std::vector<std::string> before = FolderFiles();
    EXPECT_EQ(Rebuild(Record()), 0);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "message 25212"); // the file that could not be read
    EXPECT_EQ(FolderFiles(), before);
    EXPECT_EQ(TempFolder::Read(m_folder.File(loggingFile)), logging.substr(0, logging.size() - 9));
}
INSTANTIATE_TEST_SUITE_P(Libraries, ProjectRebuild450Libraries, ::testing::ValuesIn(kLibraries450),
                         &Library450Name);

// Every project restores its tag files after the scripts and the device manager reloads nothing, the
// native-tag link's too; a tag file of the previous name takes the current one, replacing the file of
// that name, and one of another name takes it only where no such file is yet.
TEST_F(ProjectRebuild450Test, TagFilesFollowTheProjectNameInTheOrderOfEveryProject)
{
    std::string loggingFile;
    WriteProject(loggingFile);
    m_folder.Write("Old.host1.tag", "<Old.host1>");
    m_folder.Write("Line.host1.tag", "<Line.host1>");
    m_folder.Write("Plant.host2.tag", "<Plant.host2>");
    m_folder.Write("Plant.host1.tag", "<Plant.host1>");
    ASSERT_EQ(Rebuild(NativeTagRecordOfOld()), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    EXPECT_EQ(m_deviceManager.Count(WM_DM_OPEN_TAG_FILE), 0);
    EXPECT_EQ(m_deviceManager.Count(WM_DM_REQUEST_LEGACY_DEVICE_FILE), 0);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Line.host1.tag")), "<Old.host1>");
    EXPECT_EQ(TempFolder::Read(m_folder.File("Line.host2.tag")), "<Plant.host2>");
    EXPECT_EQ(TempFolder::Read(m_folder.File("Plant.host1.tag")), "<Plant.host1>");
    const std::vector<std::string> files = FolderFiles();
    for (const char* gone : {"Old.host1.tag", "Plant.host2.tag"})
        EXPECT_EQ(std::find(files.begin(), files.end(), gone), files.end()) << gone;
}

class SevaProjectRebuild450Test : public ProjectRebuild450Test
{
protected:
    SevaProjectRebuild450Test() : ProjectRebuild450Test("Seva\\SevaSerialization_450.dll") {}
};

// The Seva build restores as its later format does: a native-tag project's tag files before the scripts,
// the device manager reloading them, and the controller station file takes the current name.
TEST_F(SevaProjectRebuild450Test, ANativeTagProjectReloadsItsTagFilesAndTheStationFileFollowsTheName)
{
    std::string loggingFile;
    WriteProject(loggingFile);
    m_folder.Write("Old.ABTag.DAT", "[STATION_NOS]\r\nTotalStations=0\r\n");
    ProjectSettings record = NativeTagRecordOfOld();
    ASSERT_EQ(Rebuild(record), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    EXPECT_EQ(m_deviceManager.Count(WM_DM_OPEN_TAG_FILE), 1);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Line.ABTag.DAT")), "[STATION_NOS]\r\nTotalStations=0\r\n");
    const std::vector<std::string> files = FolderFiles();
    EXPECT_EQ(std::find(files.begin(), files.end(), "Old.ABTag.DAT"), files.end());

    // Any other protocol reloads nothing.
    record.m_ProtocolName = "Modbus TCP";
    ASSERT_EQ(Rebuild(record), 1);
    EXPECT_EQ(m_deviceManager.Count(WM_DM_OPEN_TAG_FILE), 1);
}
} // namespace ProjectRebuild450Tests
