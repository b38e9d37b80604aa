// The model codes the installed libraries of the formats 2.20, 2.30 and 2.40 keep, one row a build: the
// project file's header (1042) and the transfer project file's header (the transfer project read at the
// build's own number) each give the stored code where the series accepts it (Lobi 21, Mivo 19, Brax and
// Cimo 13, 14 and 15) and -1 for any other byte, 0 and 255 among them; the 2.30 and 2.40 builds take
// no header shorter than its 24 bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "CString.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "InstalledLibrary.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace InstalledModelCodesTests
{
constexpr UINT kReadProjectHeader = 1042;

struct BuildRow
{
    const char* series;
    const char* version; // the library's ending: "220", "230" or "240"
    UINT transferRead;   // the build's number of the transfer project read
    std::vector<int> accepted;
};

const std::vector<int> kBraxCimoModels = {13, 14, 15};

const BuildRow kBuilds[] = {
    {"Lobi", "220", 1056, {21}}, {"Mivo", "220", 1056, {19}}, {"Brax", "220", 1048, kBraxCimoModels},
    {"Cimo", "220", 1049, kBraxCimoModels}, {"Lobi", "230", 1056, {21}}, {"Mivo", "230", 1056, {19}},
    {"Brax", "230", 1056, kBraxCimoModels}, {"Cimo", "230", 1056, kBraxCimoModels}, {"Lobi", "240", 1056, {21}},
    {"Mivo", "240", 1056, {19}}, {"Brax", "240", 1048, kBraxCimoModels}, {"Cimo", "240", 1049, kBraxCimoModels},
};

// The bytes every build is shown: each series' own codes, their neighbours, 0 and 255.
const int kStoredCodes[] = {0, 12, 13, 14, 15, 16, 19, 20, 21, 22, 23, 36, 40, 52, 255};

constexpr char kProjectName[] = "Line";
constexpr char kProjectFileExtension[] = "prj";

// The 24-byte header block of a project or transfer file: its length word, the version bytes of the
// format at 4 and 6 (second digit, then first), the model code at 16, every other byte 0.
std::string HeaderBlock(const char* version, int model)
{
    std::string block(24, '\0');
    block[0] = 24;
    block[4] = static_cast<char>((version[1] - '0') << 4 | (version[2] - '0'));
    block[6] = static_cast<char>(version[0] - '0');
    block[16] = static_cast<char>(model);
    return block;
}

class InstalledModelCodes : public ::testing::TestWithParam<BuildRow>
{
protected:
    InstalledModelCodes()
        : m_projectDatabase(
              [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_PDB_GET_TRANSFER_FILE_EXTENSION)
                      return 0;
                  *reinterpret_cast<CString*>(lParam) = kProjectFileExtension;
                  return 1;
              })
    {
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_projectDatabase.Handle());
        m_folder.Write("Project.dat", std::string("[PRJ]\r\nPN=") + kProjectName + "\r\n");
    }
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        ASSERT_TRUE(m_library.IsLoaded());
        ASSERT_NE(GetSlotWindow(SLOT_SERIALIZER), nullptr);
    }
    // Both headers of the folder hold the stored code.
    void StoreModel(int model) const
    {
        const std::string header = HeaderBlock(GetParam().version, model);
        m_folder.Write(std::string(kProjectName) + "." + kProjectFileExtension, header);
        m_folder.Write(std::string(kProjectName) + ".t2f", header);
    }
    void NameProject(ProjectSettings& settings) const
    {
        settings.m_ProjectFolder = m_folder.Path().c_str();
        settings.m_ProjectName = kProjectName;
        settings.m_ModelCode = 0;
    }

    SlotTableProcess m_process;
    RecordingWindow m_projectDatabase;
    TempFolder m_folder;
    InstalledLibrary m_library{std::string(GetParam().series) + "\\" + GetParam().series + "Serialization_" +
                               GetParam().version + ".dll"};
};

TEST_P(InstalledModelCodes, BothHeadersKeepTheSeriesCodesAndNoOther)
{
    for (int stored : kStoredCodes)
    {
        const std::vector<int>& accepted = GetParam().accepted;
        const int expected = std::find(accepted.begin(), accepted.end(), stored) != accepted.end() ? stored : -1;
        StoreModel(stored);
        ProjectSettings settings;
        NameProject(settings);
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, kReadProjectHeader, 0, reinterpret_cast<LPARAM>(&settings)), 1)
            << stored;
        EXPECT_EQ(settings.m_ModelCode, expected) << "project header " << stored;
        ProjectSettingsBundle bundle;
        NameProject(bundle.m_Settings);
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, GetParam().transferRead, 0, reinterpret_cast<LPARAM>(&bundle)), 1)
            << stored;
        EXPECT_EQ(bundle.m_Settings.m_ModelCode, expected) << "transfer header " << stored;
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, InstalledModelCodes, ::testing::ValuesIn(kBuilds),
                         [](const ::testing::TestParamInfo<BuildRow>& row)
                         { return std::string(row.param.series) + row.param.version; });

// The builds of 2.30 and 2.40 read the project file's header whole: a file of fewer than its 24 bytes
// answers 0 and leaves the settings as they were.
class InstalledHeaderLength : public InstalledModelCodes
{
};

std::vector<BuildRow> BuildsAfter220()
{
    std::vector<BuildRow> rows;
    std::copy_if(std::begin(kBuilds), std::end(kBuilds), std::back_inserter(rows),
                 [](const BuildRow& row) { return std::string(row.version) != "220"; });
    return rows;
}

TEST_P(InstalledHeaderLength, AHeaderOfFewerThan24BytesIsNoHeader)
{
    const std::string header = HeaderBlock(GetParam().version, GetParam().accepted.front());
    const std::string path = std::string(kProjectName) + "." + kProjectFileExtension;
    for (size_t bytes : {size_t(23), size_t(17), size_t(1)})
    {
        m_folder.Write(path, header.substr(0, bytes));
        ProjectSettings settings;
        NameProject(settings);
        settings.m_FormatVersionText = "kept";
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, kReadProjectHeader, 0, reinterpret_cast<LPARAM>(&settings)), 0)
            << bytes << " bytes";
        EXPECT_EQ(settings.m_ModelCode, 0) << bytes << " bytes";
        EXPECT_STREQ(settings.m_FormatVersionText, "kept") << bytes << " bytes";
    }
    m_folder.Write(path, header);
    ProjectSettings settings;
    NameProject(settings);
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, kReadProjectHeader, 0, reinterpret_cast<LPARAM>(&settings)), 1);
    EXPECT_EQ(settings.m_ModelCode, GetParam().accepted.front());
    EXPECT_EQ(std::string(settings.m_FormatVersionText), std::string(GetParam().version, 1) + "." +
                                                             std::string(GetParam().version + 1, 2) + "00");
}

INSTANTIATE_TEST_SUITE_P(Builds, InstalledHeaderLength,
                         ::testing::ValuesIn(BuildsAfter220()),
                         [](const ::testing::TestParamInfo<BuildRow>& row)
                         { return std::string(row.param.series) + row.param.version; });
} // namespace InstalledModelCodesTests
