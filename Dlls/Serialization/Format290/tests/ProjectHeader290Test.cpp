// Requests 1042, 1056 and 1057 of the 2.90 windows: the 24-byte header of the binary project file, and of
// the transfer project file when the folder holds one, read into the project's settings: the version
// text, the panel model the series' 2.90 build keeps, the values beside it. Request 1066: "Project.dat"
// written alone, with the project's path; 1088: the name "Project.dat" keeps.
#include <gtest/gtest.h>

#include <string>

#include "CIniFile.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "FormatProfile.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SerializerSeries.h"
#include "Service/CSerializerWnd.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace ProjectHeader290Test
{
// The header of a project saved from the version text 2.90 (bytes 4 to 6: 90 00 02), of the model and
// the values 7 (bytes 8 to 11), 3 (the "MOD" byte), 1, 2, 3 and 9 (bytes 18 to 21).
std::string Header(uint8_t model)
{
    ExpectedBytes bytes;
    bytes.U16(1500).U16(0).U8(0x90).U8(0x00).U8(0x02).U8(0).U32(7).U32(0);
    bytes.U8(model).U8(3).U8(1).U8(2).U8(3).U8(9).U16(0);
    bytes.U16(0).U16(0).U16(0).U8(1).U8(1);
    return bytes.Bytes();
}

// A series' 2.90 window in slot 19 over the serializer tests' doubles, its project files named "Line".
class ProjectHeader290 : public ::testing::Test
{
protected:
    ProjectHeader290()
    {
        m_services.m_moreDatabaseAnswers = [](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
        {
            if (message != WM_PDB_GET_TRANSFER_FILE_EXTENSION)
                return false;
            *reinterpret_cast<CString*>(lParam) = "prj";
            answer = 1;
            return true;
        };
    }
    void Open(const FormatProfile& profile)
    {
        m_window = std::make_unique<CSerializerWnd>(profile.Requests());
        ASSERT_EQ(m_window->Initialize(), 1);
        m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, m_window->GetSafeHwnd());
    }
    CString Folder() const { return m_folder.Path().c_str(); }
    LRESULT ReadHeader(ProjectSettings& settings)
    {
        settings.m_ProjectFolder = Folder();
        settings.m_ProjectName = "Line";
        return SendToSlot(SLOT_SERIALIZER, WM_SER_READ_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    }
    LRESULT ReadTransferHeader(ProjectSettingsBundle& bundle)
    {
        bundle.m_Settings.m_ProjectFolder = Folder();
        bundle.m_Settings.m_ProjectName = "Line";
        return SendToSlot(SLOT_SERIALIZER, 1056, 0, reinterpret_cast<LPARAM>(&bundle));
    }

    ServiceDoubles m_services;
    TempFolder m_folder;
    std::unique_ptr<CSerializerWnd> m_window;
};

TEST_F(ProjectHeader290, TheProjectFileHeaderGivesTheVersionTheSeriesModelAndTheValuesBesideIt)
{
    struct Case
    {
        const FormatProfile* profile;
        uint8_t stored;
        int32_t model;
    } cases[] = {
        {&ser290::kMivo290Profile, 19, 19}, {&ser290::kMivo290Profile, 15, -1}, {&ser290::kCimo290Profile, 14, 14},
        {&ser290::kCimo290Profile, 19, -1}, {&ser290::kLobi290Profile, 21, 21}, {&ser290::kBrax290Profile, 13, 13},
    };
    for (const Case& c : cases)
    {
        m_window.reset();
        Open(*c.profile);
        m_folder.Write("Line.prj", Header(c.stored));
        ProjectSettings settings;
        ASSERT_EQ(ReadHeader(settings), 1) << c.profile->series->name << " " << int(c.stored);
        EXPECT_EQ(settings.m_ModelCode, c.model) << c.profile->series->name << " " << int(c.stored);
        EXPECT_STREQ(settings.m_FormatVersionText, "2.9000");
        EXPECT_EQ(settings.m_FileLength, 1500);
        EXPECT_EQ(settings.m_Opt8, 7u);
        EXPECT_EQ(settings.m_ModelVariant, 3);
        EXPECT_EQ(settings.m_Opt18, 1);
        EXPECT_EQ(settings.m_Opt19, 2);
        EXPECT_EQ(settings.m_Opt20, 3);
        EXPECT_EQ(settings.m_Opt21, 9u);
    }
}

TEST_F(ProjectHeader290, AnEmptyOrMissingProjectFileAnswersZeroAndLeavesTheSettings)
{
    Open(ser290::kMivo290Profile);
    for (const bool present : {true, false})
    {
        if (present)
            m_folder.Write("Line.prj", std::string());
        else
            DeleteFileA(m_folder.File("Line.prj").c_str());
        ProjectSettings settings;
        settings.m_FormatVersionText = "untouched";
        EXPECT_EQ(ReadHeader(settings), 0) << present;
        EXPECT_STREQ(settings.m_FormatVersionText, "untouched") << present;
    }
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_READ_PROJECT_SETTINGS, 0, 0), 0);
}

// A file shorter than the header gives the bytes it holds, the rest of the header at its defaults (the
// Mivo model 19, zeros), through 1042 and 1056 alike.
TEST_F(ProjectHeader290, AProjectOrTransferFileShorterThanTheHeaderGivesTheBytesItHolds)
{
    Open(ser290::kMivo290Profile);
    const std::string start = Header(15).substr(0, 12); // the size word, the version and the value 7
    for (const bool transfer : {false, true})
    {
        DeleteFileA(m_folder.File("Line.t2f").c_str());
        m_folder.Write(transfer ? "Line.t2f" : "Line.prj", start);
        if (transfer)
            m_folder.Write("Line.prj", Header(15));
        ProjectSettingsBundle bundle;
        bundle.m_Settings.m_ModelVariant = 44;
        bundle.m_Settings.m_Opt18 = 44;
        ASSERT_EQ(transfer ? ReadTransferHeader(bundle) : ReadHeader(bundle.m_Settings), 1) << transfer;
        const ProjectSettings& settings = bundle.m_Settings;
        EXPECT_STREQ(settings.m_FormatVersionText, "2.9000") << transfer;
        EXPECT_EQ(settings.m_FileLength, 1500) << transfer;
        EXPECT_EQ(settings.m_Opt8, 7u) << transfer;
        EXPECT_EQ(settings.m_ModelCode, 19) << transfer;
        EXPECT_EQ(settings.m_ModelVariant, 0) << transfer;
        EXPECT_EQ(settings.m_Opt18, 0) << transfer;
    }
    // An empty transfer file is no header, and is not passed over for the project file.
    m_folder.Write("Line.t2f", std::string());
    ProjectSettingsBundle bundle;
    bundle.m_Settings.m_FormatVersionText = "untouched";
    EXPECT_EQ(ReadTransferHeader(bundle), 0);
    EXPECT_STREQ(bundle.m_Settings.m_FormatVersionText, "untouched");
    DeleteFileA(m_folder.File("Line.t2f").c_str());
}

// 1056 reads the ".t2f" of the name "Project.dat" keeps where there is one (a folder of that name is
// none), else the project file; 1057 gives that header's version text and the name taken over.
TEST_F(ProjectHeader290, TheTransferHeaderIsReadFromTheT2fOfTheStoredNameElseFromTheProjectFile)
{
    Open(ser290::kMivo290Profile);
    struct Case
    {
        const char* what;
        const char* storedName; // null: no "Project.dat"
        bool transferFile;
        bool transferFolder;
        int32_t model;
        const char* name;
        int32_t nameDiffers;
    } cases[] = {
        {"both files: the transfer file's", nullptr, true, false, 19, "Line", 0},
        {"no transfer file: the project file's model 15, not Mivo's", nullptr, false, false, -1, "Line", 0},
        {"a folder named like the transfer file", nullptr, false, true, -1, "Line", 0},
        {"the stored name in other letter case", "LINE", true, false, 19, "Line", 0},
        {"another project's name: its project file", "Other", false, false, 19, "Other", 1},
    };
    for (const Case& c : cases)
    {
        DeleteFileA(m_folder.File("Project.dat").c_str());
        DeleteFileA(m_folder.File("Line.t2f").c_str());
        RemoveDirectoryA(m_folder.File("Line.t2f").c_str());
        if (c.storedName != nullptr)
            CIniFile(m_folder.File("Project.dat").c_str(), "PRJ", 1).WriteString("PN", c.storedName);
        if (c.transferFile)
            m_folder.Write("Line.t2f", Header(19));
        if (c.transferFolder)
            CreateDirectoryA(m_folder.File("Line.t2f").c_str(), nullptr);
        m_folder.Write("Line.prj", Header(15));
        m_folder.Write("Other.prj", Header(19));
        ProjectSettingsBundle bundle;
        ASSERT_EQ(ReadTransferHeader(bundle), 1) << c.what;
        EXPECT_EQ(bundle.m_Settings.m_ModelCode, c.model) << c.what;
        EXPECT_STREQ(bundle.m_Settings.m_FormatVersionText, "2.9000") << c.what;
        EXPECT_STREQ(bundle.m_Settings.m_ProjectName, c.name) << c.what;
        EXPECT_EQ(bundle.m_Settings.m_NameDiffers, c.nameDiffers) << c.what;

        ProjectSettings record;
        record.m_ProjectFolder = Folder();
        record.m_ProjectName = "Line";
        CString version;
        ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, 1057, reinterpret_cast<WPARAM>(&version),
                             reinterpret_cast<LPARAM>(&record)),
                  1)
            << c.what;
        EXPECT_STREQ(version, "2.9000") << c.what;
        EXPECT_STREQ(record.m_ProjectName, c.name) << c.what;
    }
    RemoveDirectoryA(m_folder.File("Line.t2f").c_str());
}
// Each series' installed library, from its folder of the installation, keeps its series' model codes
// through 1042 and 1056 and reads another series' as -1.
TEST_F(ProjectHeader290, EachInstalledLibraryKeepsItsSeriesModelCodes)
{
    struct Case
    {
        const char* series;
        uint8_t own;
        uint8_t other;
    } cases[] = {{"Mivo", 19, 21}, {"Cimo", 13, 19}, {"Brax", 14, 19}, {"Lobi", 21, 19}};
    for (const Case& c : cases)
    {
        const std::string name = std::string(c.series) + "\\" + c.series + "Serialization_290.dll";
        HINSTANCE library = AfxLoadLibrary(InstalledFile(name).c_str());
        ASSERT_NE(library, nullptr) << name;
        for (const uint8_t stored : {c.own, c.other})
        {
            const int32_t model = stored == c.own ? stored : -1;
            m_folder.Write("Line.prj", Header(stored));
            ProjectSettings settings;
            ASSERT_EQ(ReadHeader(settings), 1) << name;
            EXPECT_EQ(settings.m_ModelCode, model) << name << " " << int(stored);
            EXPECT_STREQ(settings.m_FormatVersionText, "2.9000") << name;
            ProjectSettingsBundle bundle;
            ASSERT_EQ(ReadTransferHeader(bundle), 1) << name;
            EXPECT_EQ(bundle.m_Settings.m_ModelCode, model) << name << " " << int(stored);
        }
        AfxFreeLibrary(library);
        EXPECT_EQ(GetSlotWindow(SLOT_SERIALIZER), nullptr) << name;
    }
}

// The later formats' key set, "PATH" among it; nothing of the file it replaces.
TEST_F(ProjectHeader290, ProjectDatIsWrittenAloneWithTheProjectsPath)
{
    Open(ser290::kMivo290Profile);
    const std::string path = m_folder.File("Project.dat");
    CIniFile(path.c_str(), "PRJ", 1).WriteString("EXTRA", "kept?");
    ProjectSettingsBundle bundle;
    ProjectSettings& settings = bundle.m_Settings;
    settings.m_ProjectFolder = Folder();
    settings.m_ProjectName = "Line";
    settings.m_ProjectPath = "C:\\Projects\\";
    settings.m_ProjectComment = "first\r\nsecond\r\n";
    settings.m_ModelCode = 19;
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_PROJECT_SECTIONS, 0, reinterpret_cast<LPARAM>(&bundle)), 1);

    CIniFile file(path.c_str(), "PRJ", 1);
    EXPECT_EQ(file.GetInt("OI", -9), 19);
    EXPECT_STREQ(file.GetString("PN", "missing"), "Line");
    EXPECT_STREQ(file.GetString("PATH", "missing"), "C:\\Projects\\");
    EXPECT_EQ(file.GetInt("PC", -9), 2);
    EXPECT_STREQ(file.GetString("PCL-1", "missing"), "second");
    EXPECT_STREQ(file.GetString("EXTRA", "missing"), "missing");
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_PROJECT_SECTIONS, 0, 0), 0);
}
// 1088 takes the name "Project.dat" keeps, and answers 1 also where there is none to take.
TEST_F(ProjectHeader290, TheProjectKeysGiveTheStoredName)
{
    Open(ser290::kMivo290Profile);
    for (const bool stored : {true, false})
    {
        DeleteFileA(m_folder.File("Project.dat").c_str());
        if (stored)
            CIniFile(m_folder.File("Project.dat").c_str(), "PRJ", 1).WriteString("PN", "Other");
        ProjectSettings settings;
        settings.m_ProjectFolder = Folder();
        settings.m_ProjectName = "Line";
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_READ_PROJECT_KEYS, 0, reinterpret_cast<LPARAM>(&settings)), 1);
        EXPECT_STREQ(settings.m_ProjectName, stored ? "Other" : "Line");
    }
}
} // namespace ProjectHeader290Test
