// The format-2.60 binary project file through the installed Lobi 2.60 library: the header read (1042)
// with its version text, the model the Lobi builds keep and the normalised model triple; the default
// user's summary (1048) from the identity block at 1156; the save (1038), which writes "Project.dat"
// alone and answers 0. The file's bytes come from the layout table: 1400 bytes and no alarm channel.
#include "SideFiles410Fixture.h"

#include <random>
#include <string>

#include "CIniFile.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "Format260/Files/ProjectFileRequests260.h"
#include "SeededMutation.h"
#include "Records/Communication/PortAddressEntry.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/ProjectSettingsBundle.h"

namespace
{
// This format's number of the summary read (the later formats' 1049).
constexpr UINT kSummary = 1048;

struct HeaderBytes
{
    uint8_t versionFirst = 2;
    uint8_t versionSecond = 0x60;
    uint8_t versionThird = 0;
    uint8_t model = 21;
    uint8_t first = 5;
    uint8_t second = 23;
    uint8_t third = 2;
};

// Block 1 as the table gives it: header word, version bytes at 4, 5, 6, header number, model code,
// sub-code and the model triple.
std::string Header(const HeaderBytes& h)
{
    ExpectedBytes bytes;
    bytes.U16(1400).U16(0).U8(h.versionSecond).U8(h.versionThird).U8(h.versionFirst).U8(0).U32(77).U32(0);
    bytes.U8(h.model).U8(4).U8(h.first).U8(h.second).U8(h.third).U8(0).U16(0);
    return bytes.Bytes();
}

// The fixed part up to its end at 1400: the header, zeros to the identity block, the identity block
// (name, password, two texts, a value), zeros to the end.
std::string ProjectFile(const std::string& password, const HeaderBytes& header = {})
{
    ExpectedBytes bytes;
    bytes.Raw(Header(header)).Raw(std::string(1156 - 24, '\0'));
    auto field = [](const std::string& text, size_t width) { return text + std::string(width - text.size(), '\0'); };
    bytes.Raw(field("Line", 52)).Raw(field(password, 16)).Raw(field("first", 44)).Raw(field("second", 44)).U32(5);
    bytes.Raw(std::string(1400 - 1316, '\0'));
    return bytes.Bytes();
}

class ProjectFile260Test : public SideFiles410Fixture
{
protected:
    ProjectFile260Test() : SideFiles410Fixture("Lobi\\LobiSerialization_260.dll")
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
        m_settings.m_ProjectFolder = Folder();
        m_settings.m_ProjectName = "Line";
    }

    ProjectSettings m_settings;
};

TEST_F(ProjectFile260Test, TheHeaderGivesTheVersionModelAndNormalisedTriple)
{
    struct Case
    {
        const char* what;
        HeaderBytes header;
        int32_t model;
        const char* version;
        uint8_t third;
    } cases[] = {
        {"a Lobi project", {}, 21, "2.6000", 2},
        {"another series' model", {2, 0x60, 0, 19}, -1, "2.6000", 2},
        {"a major byte 0", {0, 0x60, 0x10}, 21, ".6010", 2},
        {"5, 2, 6 reads as 8", {2, 0x60, 0, 21, 5, 2, 6}, 21, "2.6000", 8},
        {"44, 2, 12 reads as 11", {2, 0x60, 0, 21, 44, 2, 12}, 21, "2.6000", 11},
        {"1, 0, 0 reads as 1", {2, 0x60, 0, 21, 1, 0, 0}, 21, "2.6000", 1},
        {"10, 0, 1 reads as 3", {2, 0x60, 0, 21, 10, 0, 1}, 21, "2.6000", 3},
    };
    for (const Case& c : cases)
    {
        m_folder.Write("Line.prj", ProjectFile("", c.header));
        ProjectSettings settings = m_settings;
        ASSERT_EQ(Ask(WM_SER_READ_PROJECT_SETTINGS, nullptr, &settings), 1) << c.what;
        EXPECT_EQ(settings.m_ModelCode, c.model) << c.what;
        EXPECT_STREQ(settings.m_FormatVersionText, c.version) << c.what;
        EXPECT_EQ(settings.m_FileLength, 1400) << c.what;
        EXPECT_EQ(settings.m_Opt8, 77u) << c.what;
        EXPECT_EQ(settings.m_ModelVariant, 4) << c.what;
        EXPECT_EQ(settings.m_Opt18, c.header.first) << c.what;
        EXPECT_EQ(settings.m_Opt19, c.header.second) << c.what;
        EXPECT_EQ(settings.m_Opt20, c.third) << c.what;
    }
}

// The normalisation changes only the third byte, and only for the triples the table names.
TEST_F(ProjectFile260Test, OnlyTheNamedTriplesChangeTheirThirdByte)
{
    EXPECT_EQ(ser260::NormalisedModelThird(37, 0, 2), 4);
    EXPECT_EQ(ser260::NormalisedModelThird(42, 0, 0), 2);
    EXPECT_EQ(ser260::NormalisedModelThird(12, 2, 8), 10);
    EXPECT_EQ(ser260::NormalisedModelThird(12, 2, 6), 6);
    EXPECT_EQ(ser260::NormalisedModelThird(5, 1, 2), 2);
    EXPECT_EQ(ser260::NormalisedModelThird(1, 0, 1), 1);
}

// A missing file or one shorter than the header answers 0 and leaves the record as it was.
TEST_F(ProjectFile260Test, AShortOrMissingFileGivesNoHeader)
{
    ProjectSettings settings = m_settings;
    settings.m_FormatVersionText = "kept";
    settings.m_ModelCode = 9;
    EXPECT_EQ(Ask(WM_SER_READ_PROJECT_SETTINGS, nullptr, &settings), 0);
    m_folder.Write("Line.prj", Header({}).substr(0, 23));
    EXPECT_EQ(Ask(WM_SER_READ_PROJECT_SETTINGS, nullptr, &settings), 0);
    EXPECT_STREQ(settings.m_FormatVersionText, "kept");
    EXPECT_EQ(settings.m_ModelCode, 9);
    EXPECT_EQ(Ask(WM_SER_READ_PROJECT_SETTINGS, nullptr, nullptr), 0);
}

TEST_F(ProjectFile260Test, TheSummaryGivesTheDefaultUserTheIdentityBlocksPassword)
{
    m_folder.Write("Line.prj", ProjectFile("0123456789ABCDEF"));
    AddressListSetting list;
    list.m_PortAddresses.AddNew<PortAddressEntry>();
    list.m_PortAddresses.AddNew<PortAddressEntry>();
    ASSERT_EQ(Ask(kSummary, &m_settings, &list), 1);
    ASSERT_EQ(list.m_PortAddresses.GetSize(), 1);
    const PortAddressEntry& user = *list.m_PortAddresses[0];
    EXPECT_STREQ(user.Password(), "0123456789ABCDEF");
    EXPECT_EQ(user.Number(), 1);
    EXPECT_EQ(user.GroupWord(), 14);
    EXPECT_STREQ(user.Name(), "text 20359");

    m_folder.Write("Line.prj", ProjectFile("key42"));
    ASSERT_EQ(Ask(kSummary, &m_settings, &list), 1);
    EXPECT_STREQ(list.m_PortAddresses[0]->Password(), "key42");
}

// A file that ends inside the identity block, or a null record or list, answers 0 and keeps the list.
TEST_F(ProjectFile260Test, ASummaryOfAShortFileOrANullRecordIsRefused)
{
    m_folder.Write("Line.prj", ProjectFile("key42").substr(0, 1300));
    AddressListSetting list;
    list.m_PortAddresses.AddNew<PortAddressEntry>();
    EXPECT_EQ(Ask(kSummary, &m_settings, &list), 0);
    EXPECT_EQ(Ask(kSummary, nullptr, &list), 0);
    EXPECT_EQ(Ask(kSummary, &m_settings, nullptr), 0);
    EXPECT_EQ(list.m_PortAddresses.GetSize(), 1);
    EXPECT_STREQ(list.m_PortAddresses[0]->Password(), "");
}

// The save writes "Project.dat" and never the binary project file, and answers 0.
TEST_F(ProjectFile260Test, TheSaveWritesProjectDatAloneAndAnswersZero)
{
    const std::string file = ProjectFile("key42");
    m_folder.Write("Line.prj", file);
    ProjectSettingsBundle bundle;
    bundle.m_Settings = m_settings;
    bundle.m_Settings.m_ProjectName = "Line";
    EXPECT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, nullptr, &bundle), 0);
    EXPECT_EQ(TempFolder::Read(File("Line.prj")), file);
    CIniFile projectDat(File("Project.dat").c_str(), "PRJ", 1);
    EXPECT_STREQ(projectDat.GetString("PN", "missing"), "Line");
    EXPECT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, nullptr, nullptr), 0);
}
// Seeded mutants of the file: the header and the summary are read whole or not at all, never past the
// file, and what a read gives is the mutant's own bytes.
TEST_F(ProjectFile260Test, MutantsAreReadWholeOrRefused)
{
    std::mt19937 random(260);
    const std::string golden = ProjectFile("key42");
    const int refused = RefusedMutants(golden, random, 300, "",
                                       [&](const std::string& mutant, const std::string& label) -> LRESULT
                                       {
                                           m_folder.Write("Line.prj", mutant);
                                           ProjectSettings settings = m_settings;
                                           settings.m_Opt8 = 12345;
                                           const LRESULT header = Ask(WM_SER_READ_PROJECT_SETTINGS, nullptr, &settings);
                                           EXPECT_EQ(header, mutant.size() >= 24 ? 1 : 0) << label;
                                           EXPECT_EQ(settings.m_Opt8, header == 1 ? ValueAt<uint32_t>(mutant, 8) : 12345u)
                                               << label;
                                           AddressListSetting list;
                                           list.m_PortAddresses.AddNew<PortAddressEntry>();
                                           const LRESULT summary = Ask(kSummary, &m_settings, &list);
                                           EXPECT_EQ(summary, mutant.size() >= 1316 ? 1 : 0) << label;
                                           EXPECT_EQ(list.m_PortAddresses.GetSize(), 1) << label;
                                           if (summary == 1)
                                           {
                                               EXPECT_STREQ(list.m_PortAddresses[0]->Password(),
                                                            std::string(mutant, 1208, 16).c_str())
                                                   << label;
                                           }
                                           return header & summary;
                                       });
    EXPECT_GT(refused, 0);
}
} // namespace
