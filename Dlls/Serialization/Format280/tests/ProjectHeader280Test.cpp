// Requests 1042 and 1056 of the 2.80 windows: the 24-byte header of the binary project file, and of the
// transfer project file when the folder holds one, read into the project's settings with the panel
// model the series' 2.80 build keeps. 1048: the information text of the 464-byte file into a text.
// 1066: "Project.dat" written alone, with the project's path. 1087: the version in a file's header, a
// missing file answering 0. 1088: the name "Project.dat" keeps, one that would lead out of the folder
// refused.
#include <gtest/gtest.h>

#include <string>

#include "CIniFile.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/ProjectManager/FileFormatQuery.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "Format280/Documents/ScreenDocuments280.h"
#include "Format280/Serializer280Builds.h"
#include "FormatProfile.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Service/CSerializerWnd.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace ProjectHeader280Test
{
// The header of a project saved from the version 2.80 (bytes 4 to 6: 80 00 02), of the model and the
// values 7 (bytes 8 to 11), 3 (the "MOD" byte), 1, 2, 3 and 9 (bytes 18 to 21).
std::string Header(uint8_t model)
{
    ExpectedBytes bytes;
    bytes.U16(464).U16(0).U8(0x80).U8(0x00).U8(0x02).U8(0).U32(7).U32(0);
    bytes.U8(model).U8(3).U8(1).U8(2).U8(3).U8(9).U16(0);
    return bytes.Bytes();
}

// A project file of 464 bytes whose information block (byte 276) holds the text at its byte 52.
std::string WithInformationText(const std::string& text)
{
    std::string file = Header(19) + std::string(464 - 24, '\0');
    file.replace(276 + 52, text.size(), text);
    return file;
}

class ProjectHeader280 : public ::testing::Test
{
protected:
    ProjectHeader280()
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
    // The Mivo window with its screen documents, which read a library screen's version.
    void Open()
    {
        m_window = std::make_unique<CSerializerWnd>(ser280::kMivo280Profile.Requests());
        m_window->SetDocumentFactory(&ser280::NewScreenDocument<ser280::kMivo280Profile>);
        ASSERT_EQ(m_window->Initialize(), 1);
        m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, m_window->GetSafeHwnd());
    }
    CString Folder() const { return m_folder.Path().c_str(); }
    void Name(ProjectSettings& settings) const
    {
        settings.m_ProjectFolder = Folder();
        settings.m_ProjectName = "Line";
    }
    static LRESULT Ask(UINT request, const void* wParam, const void* lParam)
    {
        return SendToSlot(SLOT_SERIALIZER, request, reinterpret_cast<WPARAM>(wParam),
                          reinterpret_cast<LPARAM>(lParam));
    }

    ServiceDoubles m_services;
    TempFolder m_folder;
    MessageBoxAnswerer m_boxes;
    std::unique_ptr<CSerializerWnd> m_window;
};

// Each series' installed library, from its folder of the installation, keeps its series' model codes
// through 1042 and 1056 and reads another series' as -1; the header's length reads as 464.
TEST_F(ProjectHeader280, EachInstalledLibraryKeepsItsSeriesModelCodes)
{
    struct Case
    {
        const char* series;
        uint8_t own;
        uint8_t other;
    } cases[] = {{"Mivo", 19, 21}, {"Cimo", 15, 19}, {"Brax", 13, 19}, {"Lobi", 21, 15}};
    for (const Case& c : cases)
    {
        const std::string name = std::string(c.series) + "\\" + c.series + "Serialization_280.dll";
        HINSTANCE library = AfxLoadLibrary(InstalledFile(name).c_str());
        ASSERT_NE(library, nullptr) << name;
        for (const uint8_t stored : {c.own, c.other})
        {
            const int32_t model = stored == c.own ? stored : -1;
            m_folder.Write("Line.prj", Header(stored));
            ProjectSettings settings;
            Name(settings);
            ASSERT_EQ(Ask(WM_SER_READ_PROJECT_SETTINGS, nullptr, &settings), 1) << name;
            EXPECT_EQ(settings.m_ModelCode, model) << name << " " << int(stored);
            EXPECT_STREQ(settings.m_FormatVersionText, "2.8000") << name;
            ProjectSettingsBundle bundle;
            Name(bundle.m_Settings);
            ASSERT_EQ(Ask(1056, nullptr, &bundle), 1) << name;
            EXPECT_EQ(bundle.m_Settings.m_ModelCode, model) << name << " " << int(stored);
        }
        AfxFreeLibrary(library);
        EXPECT_EQ(GetSlotWindow(SLOT_SERIALIZER), nullptr) << name;
    }
}

TEST_F(ProjectHeader280, TheSummaryIsTheInformationTextAtByte276)
{
    Open();
    ProjectSettings settings;
    Name(settings);
    CString text = "kept";
    EXPECT_EQ(Ask(1048, nullptr, &text), 1);
    EXPECT_STREQ(text, "kept");
    EXPECT_EQ(Ask(1048, &settings, &text), 0) << "no project file";
    EXPECT_STREQ(text, "kept");
    m_folder.Write("Line.prj", WithInformationText("secret"));
    EXPECT_EQ(Ask(1048, &settings, &text), 1);
    EXPECT_STREQ(text, "secret");
    m_folder.Write("Line.prj", WithInformationText("cut").substr(0, 400));
    text = "kept";
    EXPECT_EQ(Ask(1048, &settings, &text), 0) << "a file ending inside the block";
    EXPECT_STREQ(text, "kept");
}

// The 2.70 key set with "PATH"; nothing of the file it replaces.
TEST_F(ProjectHeader280, ProjectDatIsWrittenAloneWithTheProjectsPath)
{
    Open();
    const std::string path = m_folder.File("Project.dat");
    CIniFile(path.c_str(), "PRJ", 1).WriteString("EXTRA", "kept?");
    ProjectSettingsBundle bundle;
    ProjectSettings& settings = bundle.m_Settings;
    Name(settings);
    settings.m_ProjectPath = "C:\\Projects\\";
    settings.m_ModelCode = 19;
    ASSERT_EQ(Ask(WM_SER_SAVE_PROJECT_SECTIONS, nullptr, &bundle), 1);
    CIniFile file(path.c_str(), "PRJ", 1);
    EXPECT_STREQ(file.GetString("PN", "missing"), "Line");
    EXPECT_STREQ(file.GetString("PATH", "missing"), "C:\\Projects\\");
    EXPECT_STREQ(file.GetString("EXTRA", "missing"), "missing");
}

// The version texts of the header of each kind; a missing file is told (text 212) and answers 0, a
// file too short for its header answers 0, the text as it was either way; another kind does nothing.
TEST_F(ProjectHeader280, TheFileVersionIsTheHeadersAndAMissingOrShortFileAnswersZero)
{
    Open();
    // the transfer header's version stands where the project file's does (bytes 4 to 6)
    m_folder.Write("Line.t2f", Header(19));
    m_folder.Write("Short.t2f", Header(19).substr(0, 10));
    struct Case
    {
        int32_t kind;
        std::string file;
        LRESULT answer;
        std::string version;
        size_t boxes;
    } cases[] = {{1, "Line.t2f", 1, "2.8000", 0},
                 {1, "Missing.t2f", 0, "kept", 1},
                 {1, "Short.t2f", 0, "kept", 0},
                 {2, "Missing.lib", 0, "kept", 1},
                 {4, "Missing.obj", 0, "kept", 1},
                 {7, "Line.t2f", 1, "kept", 0}};
    for (const Case& c : cases)
    {
        FileFormatQuery query;
        query.m_Kind = c.kind;
        query.m_Path = m_folder.File(c.file).c_str();
        query.m_VersionText = "kept";
        const size_t before = m_boxes.Count();
        EXPECT_EQ(Ask(WM_SER_READ_FILE_VERSION, nullptr, &query), c.answer) << c.kind << " " << c.file;
        EXPECT_EQ(std::string(query.m_VersionText), c.version) << c.kind << " " << c.file;
        EXPECT_EQ(m_boxes.Count() - before, c.boxes) << c.kind << " " << c.file;
    }
    EXPECT_EQ(Ask(WM_SER_READ_FILE_VERSION, nullptr, nullptr), 0);
}

// 1088 takes the name "Project.dat" keeps; a name that would lead out of the project folder once it is
// part of a path is refused, the record's name as it was.
TEST_F(ProjectHeader280, TheProjectKeysGiveTheStoredNameAndRefuseOneLeadingOutOfTheFolder)
{
    Open();
    struct Case
    {
        const char* stored; // null: no "PN"
        LRESULT answer;
        const char* name;
    } cases[] = {{"Other", 1, "Other"}, {nullptr, 1, "Line"},       {"..\\Other", 0, "Line"},
                 {"sub\\Other", 0, "Line"}, {"C:Other", 0, "Line"}, {"a/b", 0, "Line"}};
    for (const Case& c : cases)
    {
        DeleteFileA(m_folder.File("Project.dat").c_str());
        if (c.stored != nullptr)
            CIniFile(m_folder.File("Project.dat").c_str(), "PRJ", 1).WriteString("PN", c.stored);
        ProjectSettings settings;
        Name(settings);
        EXPECT_EQ(Ask(WM_SER_READ_PROJECT_KEYS, nullptr, &settings), c.answer) << (c.stored ? c.stored : "none");
        EXPECT_STREQ(settings.m_ProjectName, c.name) << (c.stored ? c.stored : "none");
    }
    EXPECT_EQ(Ask(WM_SER_READ_PROJECT_KEYS, nullptr, nullptr), 1);
}
} // namespace ProjectHeader280Test
