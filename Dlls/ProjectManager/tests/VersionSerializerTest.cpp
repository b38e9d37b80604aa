// File-format versions through slot 2: the series' version map, the older and newer comparisons with
// the version serializer they load, and the file-format check of the import dialogs.
#include <gtest/gtest.h>

#include <cmath>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/FileFormatQuery.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "ProjectManagerFixture.h"
#include "Records/Communication/CommInterfaceSetting.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SerializerVersionMap.h"
#include "SeriesTableNamed.h"
#include "SevaProjectManagerSeries.h"
#include "TempFolder.h"

TEST(SerializerVersionMapTest, VersionsMapToTheirLibrariesByHalfOpenRows)
{
    struct Case
    {
        double version;
        bool loading;
        const char* library;
    };
    const Case cases[] = {
        {4.7, true, "SevaSerialization_470.dll"}, {4.8, true, ""},
        {2.5, true, "SevaSerialization_260.dll"}, {2.6, true, "SevaSerialization_260.dll"},
        {3.0, true, "SevaSerialization_310.dll"}, {3.1, true, "SevaSerialization_310.dll"},
        {3.42, true, "SevaSerialization_342.dll"}, {4.1, true, ""},
        {4.15, true, ""}, {4.05, true, "SevaSerialization_410.dll"},
        {4.05, false, ""}, {1.99, true, ""},
        {std::nan(""), true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SerializerVersionMap::LibraryFor(SevaProjectManagerSeries(), c.version, c.loading),
                  CString(c.library))
            << c.version << (c.loading ? " loading" : " named");
    EXPECT_EQ(SerializerVersionMap::NormalisedText(4.4999, 1), CString("4.4")) << "cut, not rounded";
    EXPECT_DOUBLE_EQ(SerializerVersionMap::Normalised(4.7f, 2), 4.7);
}

// The versions whose recipe file a conversion reads through their own library, under its numbers; the
// others' (false) through the current serializer. Rask's first rows decide before the shared Seva rows.
TEST(SerializerVersionMapTest, RecipeFilesInAnotherLayoutAreReadByTheirOwnLibrary)
{
    struct Case
    {
        const char* series;
        double version;
        UINT fileRead; // 0: read by the current serializer
        UINT blocksRead;
    };
    const Case cases[] = {
        {"Seva", 4.2, WM_SER_LOAD_RECIPE_FILE, WM_SER_LOAD_RECIPE_BLOCK},
        {"Seva", 4.2999, WM_SER_LOAD_RECIPE_FILE, WM_SER_LOAD_RECIPE_BLOCK},
        {"Rask", 4.2, WM_SER_LOAD_RECIPE_FILE, WM_SER_LOAD_RECIPE_BLOCK},
        {"Seva", 4.3, 0, 0},
        {"Seva", 4.7, 0, 0},
        {"Rask", 4.1, 0, 0},
        {"Lobi", 2.3, 1053, 1055},
        {"Lobi", 2.6, 1053, 1055},
        {"Mivo", 2.7, WM_SER_LOAD_RECIPE_FILE, WM_SER_LOAD_RECIPE_BLOCK},
        {"Lobi", 2.9, 1053, 1055},
        {"Tavo", 3.1, WM_SER_LOAD_RECIPE_FILE, WM_SER_LOAD_RECIPE_BLOCK},
        {"Cimo", 3.3, 1053, 1055},
        {"Lobi", 3.2, 0, 0},
        {"Lobi", 3.42, 1053, 1055},
        {"Brax", 3.99, 1053, 1055},
        {"Rask", 3.42, 0, 0},
        {"Lobi", 4.05, 0, 0},
        {"Lobi", 1.5, 0, 0},
    };
    for (const Case& c : cases)
    {
        SerializerVersionMap::RecipeReads reads = {};
        EXPECT_EQ(SerializerVersionMap::RecipeReadsOf(SeriesTableNamed(c.series), c.version, reads), c.fileRead != 0)
            << c.series << " " << c.version;
        EXPECT_EQ(reads.fileRead, c.fileRead) << c.series << " " << c.version;
        EXPECT_EQ(reads.blocksRead, c.blocksRead) << c.series << " " << c.version;
    }
}

// The conversion (1043) of formats 2.00 and 2.20 takes the open's progress window in wParam; every
// other version the settings record, a version no row holds among them, whatever the series.
TEST(SerializerVersionMapTest, TheOldestFormatsConvertWithTheProgressWindow)
{
    struct Case
    {
        const char* series;
        double version;
        bool withWindow;
    };
    const Case cases[] = {
        {"Brax", 2.0, true},  {"Brax", 2.05, true}, {"Lobi", 2.2, true},  {"Cimo", 2.2999, true},
        {"Brax", 2.1, false}, {"Brax", 2.3, false}, {"Lobi", 2.6, false}, {"Brax", 1.5, false},
        {"Seva", 2.2, true},  {"Seva", 4.7, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SerializerVersionMap::ConvertsWithProgressWindow(SeriesTableNamed(c.series), c.version),
                  c.withWindow)
            << c.series << " " << c.version;
}

namespace VersionSerializerTests
{
class FormatVersions : public ProjectManagerFixture
{
protected:
    void SetUp() override
    {
        ProjectManagerFixture::SetUp();
        m_database.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PDB_GET_VERSION)
                    return 0;
                *reinterpret_cast<float*>(lParam) = m_current;
                return 1;
            });
        PutDouble(SLOT_PROJECT_DB, m_database);
        // An installation whose series folder holds the 4.44 serializer only.
        ::CreateDirectoryA(m_program.File("Seva").c_str(), nullptr);
        ASSERT_TRUE(::CopyFileA((TestProgramFolder() + "ModuleFixtureA.dll").c_str(),
                                m_program.File("Seva\\SevaSerialization_444.dll").c_str(), FALSE));
        m_window.SetProgramFolder(m_program.Path().c_str());
    }
    static ProjectSettingsBundle Bundle(const char* version)
    {
        ProjectSettingsBundle bundle;
        bundle.m_Settings.m_FormatVersionText = version;
        return bundle;
    }
    int32_t IsOlderText(const char* version)
    {
        CString text = version;
        int32_t older = 1;
        EXPECT_EQ(Send(WM_PM_IS_OLDER_FORMAT, reinterpret_cast<WPARAM>(&text), reinterpret_cast<LPARAM>(&older)), 1);
        return older;
    }

    RecordingWindow m_database;
    TempFolder m_program;
    float m_current = 4.7f;
};

TEST_F(FormatVersions, AnOlderProjectLoadsItsSerializerInPlaceOfAnyOther)
{
    EXPECT_EQ(IsOlderText("4.7000"), 0);
    EXPECT_FALSE(m_window.HasVersionSerializer());
    // The digit behind the point is the current format's: older, and nothing is loaded.
    EXPECT_EQ(IsOlderText("2.70"), 1);
    EXPECT_FALSE(m_window.HasVersionSerializer());
    EXPECT_EQ(IsOlderText("4.44"), 1);
    EXPECT_TRUE(m_window.HasVersionSerializer());
    EXPECT_NE(::GetModuleHandleA("SevaSerialization_444.dll"), nullptr);
    // 2.60 is older with another digit; its library is not installed, so it is not taken for readable.
    EXPECT_EQ(IsOlderText("2.60"), 0);
    EXPECT_FALSE(m_window.HasVersionSerializer()) << "the 4.44 library was freed first";
    EXPECT_EQ(::GetModuleHandleA("SevaSerialization_444.dll"), nullptr);
    EXPECT_EQ(m_window.IsProjectNewerThanCurrent(Bundle("4.71")), 1);
    EXPECT_EQ(m_window.IsProjectNewerThanCurrent(Bundle("4.709")), 0) << "compared at two decimals";
}

TEST_F(FormatVersions, TheNumericComparisonAndTheNameQuery)
{
    struct Case
    {
        double version;
        float current;
        int32_t older;
    };
    for (const Case c : {Case{4.44, 4.7f, 1}, Case{4.7, 4.7f, 0}, Case{4.3, 4.4f, 0}, Case{4.2, 4.4f, 1}})
    {
        m_current = c.current;
        double version = c.version;
        int32_t older = 0;
        EXPECT_EQ(Send(WM_PM_IS_OLDER_FORMAT, reinterpret_cast<WPARAM>(&version), reinterpret_cast<LPARAM>(&older)), 1);
        EXPECT_EQ(older, c.older) << c.version << " against " << c.current;
    }
    double version = 4.05;
    CString name = "kept";
    EXPECT_EQ(Send(WM_PM_GET_SERIALIZER_NAME, reinterpret_cast<WPARAM>(&version), reinterpret_cast<LPARAM>(&name)), 1);
    EXPECT_EQ(name, CString("kept"));
    version = 3.42;
    Send(WM_PM_GET_SERIALIZER_NAME, reinterpret_cast<WPARAM>(&version), reinterpret_cast<LPARAM>(&name));
    EXPECT_EQ(name, CString("SevaSerialization_342.dll"));
}

TEST_F(FormatVersions, TheFileFormatCheckRefusesNewerFilesAndConvertsOldProtocolFiles)
{
    RecordingWindow serializer, protocols;
    CString fileVersion;
    serializer.SetScript(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_SER_READ_FILE_VERSION)
                reinterpret_cast<FileFormatQuery*>(lParam)->m_VersionText = fileVersion;
            return 1;
        });
    CString convertedPath;
    protocols.SetScript(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_PROTO_LOAD_FILES)
                convertedPath = reinterpret_cast<CommInterfaceSetting*>(lParam)->FilePath();
            return 1;
        });
    PutDouble(SLOT_CURRENT_SERIALIZER, serializer);
    PutDouble(SLOT_PROTOCOL_MANAGER, protocols);
    MessageBoxAnswerer boxes;
    CString path = "C:\\Imports\\Line.ptc";
    auto check = [&](WPARAM kind) { return Send(WM_PM_CHECK_FILE_FORMAT, kind, reinterpret_cast<LPARAM>(&path)); };
    struct Case
    {
        const char* version;
        WPARAM kind;
        int answer;
        LRESULT expected;
        size_t boxes;
    };
    const Case cases[] = {
        {"", 1, IDOK, 1, 0},          {"4.70", 4, IDOK, 1, 0},     {"4.80", 1, IDOK, 0, 1},
        {"2.30", 1, IDOK, 1, 0},      {"2.30", 3, IDCANCEL, 1, 1}, {"2.30", 3, IDOK, -1, 1},
        {"3.42", 3, IDOK, 1, 0},
    };
    for (const Case& c : cases)
    {
        boxes.SetDefaultAnswer(c.answer);
        fileVersion = c.version;
        convertedPath.Empty();
        const size_t shown = boxes.Count();
        EXPECT_EQ(check(c.kind), c.expected) << c.version << " kind " << c.kind;
        EXPECT_EQ(boxes.Count() - shown, c.boxes) << c.version << " kind " << c.kind;
        EXPECT_EQ(convertedPath, c.expected == -1 ? path : CString()) << c.version;
    }
}
} // namespace VersionSerializerTests
