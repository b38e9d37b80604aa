// Request 1042 of the Cimo 2.70 window: the binary project file's 24-byte header, as its layout table
// gives it, read into the project's settings (the format version, the panel model the Cimo 2.70 build
// keeps, the values beside them, the data length 464); a short file's missing bytes at their defaults;
// an empty or missing file answers 0 and leaves the record as it was.
#include "Screens270Fixture.h"

#include <cstdlib>
#include <string>

#include "CIniFile.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"

namespace ProjectHeader270Test
{
// The header of a project saved from the version text 2.70, of the model and the values 7 (bytes 8 to
// 11), 3 (the model byte), 1, 2, 3 (the panel version) and 9 (the project byte), then the system block's
// first bytes.
std::string Header(uint8_t model)
{
    ExpectedBytes bytes;
    bytes.U16(1392).U16(0).U8(0x70).U8(0x00).U8(0x02).U8(0).U32(7).U32(0);
    bytes.U8(model).U8(3).U8(1).U8(2).U8(3).U8(9).U16(0);
    bytes.U16(0).U16(0).U16(0).U8(1).U8(1);
    return bytes.Bytes();
}
} // namespace ProjectHeader270Test

using namespace ProjectHeader270Test;

TEST_F(Screens270, TheProjectFileHeaderGivesTheVersionModelAndValuesOfTheProject)
{
    m_services.m_moreDatabaseAnswers = [](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
    {
        if (message != WM_PDB_GET_TRANSFER_FILE_EXTENSION)
            return false;
        *reinterpret_cast<CString*>(lParam) = "prj";
        answer = 1;
        return true;
    };
    struct Case
    {
        const char* what;
        std::string bytes;
        int32_t model;
        const char* version;
    } cases[] = {
        {"model 16", Header(16), 16, "2.7000"},
        {"model 15", Header(15), 15, "2.7000"},
        {"model 13 of another series", Header(13), -1, "2.7000"},
        {"a file of five bytes: the default model", Header(16).substr(0, 5), 15, nullptr},
    };
    for (const Case& c : cases)
    {
        m_folder.Write("Line.prj", c.bytes);
        ProjectSettings settings;
        settings.m_ProjectFolder = (m_folder.Path() + "\\").c_str();
        settings.m_ProjectName = "Line";
        ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_READ_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings)), 1)
            << c.what;
        EXPECT_EQ(settings.m_ModelCode, c.model) << c.what;
        EXPECT_EQ(settings.m_FileLength, 464) << c.what;
        if (c.version == nullptr)
            continue;
        EXPECT_STREQ(settings.m_FormatVersionText, c.version) << c.what;
        EXPECT_EQ(settings.m_Opt8, 7u) << c.what;
        EXPECT_EQ(settings.m_ModelVariant, 3) << c.what;
        EXPECT_EQ(settings.m_Opt18, 1) << c.what;
        EXPECT_EQ(settings.m_Opt20, 3) << c.what;
        EXPECT_EQ(settings.m_Opt21, 9u) << c.what;
    }

    for (const bool present : {true, false})
    {
        if (present)
            m_folder.Write("Line.prj", std::string());
        else
            DeleteFileA(m_folder.File("Line.prj").c_str());
        ProjectSettings settings;
        settings.m_ProjectFolder = (m_folder.Path() + "\\").c_str();
        settings.m_ProjectName = "Line";
        settings.m_FormatVersionText = "untouched";
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_READ_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings)), 0)
            << present;
        EXPECT_STREQ(settings.m_FormatVersionText, "untouched") << present;
        EXPECT_EQ(settings.m_ModelCode, -1) << present;
    }
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_READ_PROJECT_SETTINGS, 0, 0), 0);
}

// Requests 1049 and 1051: the transfer header from the project's own ".t2f", else from its project
// file; its model kept only where the Cimo transfer header keeps it (13 to 15, not the project file's
// 16), the name "Project.dat" gives not taken; without either file 0 and the record as it was.
TEST_F(Screens270, TheTransferHeaderIsReadFromTheProjectsT2fElseFromItsProjectFile)
{
    m_services.m_moreDatabaseAnswers = [](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
    {
        if (message != WM_PDB_GET_TRANSFER_FILE_EXTENSION)
            return false;
        *reinterpret_cast<CString*>(lParam) = "prj";
        answer = 1;
        return true;
    };
    CIniFile(m_folder.File("Project.dat").c_str(), "PRJ", 1).WriteString("PN", "Other");
    struct Case
    {
        const char* what;
        const char* transfer; // null: no ".t2f"
        std::string project;
        int32_t model;
    } cases[] = {
        {"both files: the transfer file's", "13", Header(16), 13},
        {"a transfer header of model 16", "16", Header(15), -1},
        {"no transfer file: model 16 of the project file", nullptr, Header(16), -1},
        {"no transfer file: model 14 of the project file", nullptr, Header(14), 14},
    };
    for (const Case& c : cases)
    {
        DeleteFileA(m_folder.File("Line.t2f").c_str());
        if (c.transfer != nullptr)
            m_folder.Write("Line.t2f", Header(static_cast<uint8_t>(std::atoi(c.transfer))));
        m_folder.Write("Line.prj", c.project);
        ProjectSettingsBundle bundle;
        bundle.m_Settings.m_ProjectFolder = (m_folder.Path() + "\\").c_str();
        bundle.m_Settings.m_ProjectName = "Line";
        ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, 1049, 0, reinterpret_cast<LPARAM>(&bundle)), 1) << c.what;
        EXPECT_EQ(bundle.m_Settings.m_ModelCode, c.model) << c.what;
        EXPECT_STREQ(bundle.m_Settings.m_FormatVersionText, "2.7000") << c.what;
        EXPECT_EQ(bundle.m_Settings.m_Opt8, 7u) << c.what;
        EXPECT_STREQ(bundle.m_Settings.m_ProjectName, "Line") << c.what;
        EXPECT_EQ(bundle.m_Settings.m_NameDiffers, 0) << c.what;

        ProjectSettings record;
        record.m_ProjectFolder = bundle.m_Settings.m_ProjectFolder;
        record.m_ProjectName = "Line";
        CString version;
        ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_READ_TRANSFER_PROJECT_INFO, reinterpret_cast<WPARAM>(&version),
                             reinterpret_cast<LPARAM>(&record)),
                  1)
            << c.what;
        EXPECT_STREQ(version, "2.7000") << c.what;
    }

    DeleteFileA(m_folder.File("Line.t2f").c_str());
    DeleteFileA(m_folder.File("Line.prj").c_str());
    ProjectSettingsBundle bundle;
    bundle.m_Settings.m_ProjectFolder = (m_folder.Path() + "\\").c_str();
    bundle.m_Settings.m_ProjectName = "Line";
    bundle.m_Settings.m_FormatVersionText = "untouched";
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, 1049, 0, reinterpret_cast<LPARAM>(&bundle)), 0);
    EXPECT_STREQ(bundle.m_Settings.m_FormatVersionText, "untouched");
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, 1049, 0, 0), 0);
}
