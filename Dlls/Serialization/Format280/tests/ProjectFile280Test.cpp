// The format-2.80 binary project file: the 2.70 layout without the device logs' list and the alarm log,
// 464 bytes whose header holds that length, the project database's format version and the series'
// model; stored byte for byte from the 2.70 layout table and read back, through the installed Mivo
// library with "Project.dat" beside it, the logs of the settings left as they were; a file of another
// length, and seeded mutants of a saved one, refused whole with the settings as they were.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "CIniFile.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Format270/Files/CProjectDatFile.h"
#include "FormatProfile.h"
#include "Goldens270.h"
#include "ProjectFiles410Fixture.h"
#include "SeededMutation.h"

namespace ProjectFile280Test
{
// The 2.70 fixed part of a fresh image with the list and everything from the alarm log on cut out.
std::string FreshImage280()
{
    const std::string whole = golden270::ProjectFileFixedPart(464, 0, 0);
    return whole.substr(0, 276) + whole.substr(1168, 188);
}

class ProjectFile280 : public ProjectFiles410Fixture
{
protected:
    ProjectFile280() : ProjectFiles410Fixture("Mivo\\MivoSerialization_280.dll", 2.8f) {}

    // The 4.10 tests' settings on the Mivo model, with device logs and an alarm log the file does not
    // hold.
    void Design(ProjectSettingsBundle& bundle, int32_t model)
    {
        DesignProject(bundle, {});
        bundle.m_Settings.m_ModelCode = model;
        bundle.m_Settings.m_ProjectPath = "C:\\Plant\\";
        MarkLogs(bundle);
    }
    static void MarkLogs(ProjectSettingsBundle& bundle)
    {
        bundle.m_LoggingSettings.m_ListFlag1 = 1;
        bundle.m_LoggingSettings.m_Entries.SetSize(3);
        bundle.m_CellTable.m_AlarmValueA = 77;
    }
    static void ExpectLogsAsMarked(const ProjectSettingsBundle& bundle)
    {
        EXPECT_EQ(bundle.m_LoggingSettings.m_ListFlag1, 1u);
        EXPECT_EQ(bundle.m_LoggingSettings.m_Entries.GetSize(), 3);
        EXPECT_EQ(bundle.m_CellTable.m_AlarmValueA, 77);
    }
    std::string Saved(int32_t model)
    {
        ProjectSettingsBundle bundle;
        Design(bundle, model);
        EXPECT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 1);
        EXPECT_STREQ(bundle.m_Settings.m_FormatVersionText, "2.8000");
        return TempFolder::Read(ProjectFile(".prj"));
    }
};

TEST(ProjectFileImage280, AFreshImageIsThe270BlocksWithoutTheLogsAndReadsBackToTheSameBytes)
{
    TempFolder folder;
    const std::string path = folder.File("Line.prj");
    ser270::CProjectDatFile written(ser280::kMivo280Profile);
    ASSERT_EQ(written.WriteFile(path.c_str()), 1);
    const std::string golden = FreshImage280();
    ASSERT_EQ(golden.size(), 464u);
    EXPECT_EQ(TempFolder::Read(path), golden);
    EXPECT_EQ(written.FileSize(), 464);
    EXPECT_EQ(written.InfoBlockOffset(), 276);

    ser270::CProjectDatFile read(ser280::kMivo280Profile);
    ASSERT_EQ(read.ReadFile(path.c_str()), 1);
    const std::string again = folder.File("Again.prj");
    ASSERT_EQ(read.WriteFile(again.c_str()), 1);
    EXPECT_EQ(TempFolder::Read(again), golden);

    // The 2.70 file of the same image is not one of this format's, nor is the 2.80 one of 2.70's.
    ser270::CProjectDatFile older;
    ASSERT_EQ(older.WriteFile(path.c_str()), 1);
    EXPECT_EQ(ser270::CProjectDatFile(ser280::kMivo280Profile).ReadFile(path.c_str()), 0);
    folder.Write("Line.prj", golden);
    EXPECT_EQ(ser270::CProjectDatFile().ReadFile(path.c_str()), 0);
}

// Header bytes 0 and 1 hold the length, 4 to 6 the database's 2.8, byte 16 the model 19 (0 for a model
// the series does not keep, read back as -1); "Project.dat" keeps the project's path.
TEST_F(ProjectFile280, ASavedProjectIs464BytesWithItsLengthVersionAndModelInTheHeader)
{
    struct Case
    {
        int32_t model;
        uint8_t stored;
        int32_t loaded;
    } cases[] = {{19, 19, 19}, {15, 0, -1}};
    for (const Case& c : cases)
    {
        const std::string file = Saved(c.model);
        ASSERT_EQ(file.size(), 464u) << c.model;
        EXPECT_EQ(file.substr(0, 2), std::string("\xD0\x01", 2));
        EXPECT_EQ(file.substr(4, 3), std::string("\x80\x00\x02", 3));
        EXPECT_EQ(static_cast<uint8_t>(file[16]), c.stored) << c.model;
        EXPECT_STREQ(CIniFile(m_folder.File("Project.dat").c_str(), "PRJ", 1).GetString("PATH", "missing"),
                     "C:\\Plant\\");

        ProjectSettingsBundle loaded;
        Name(loaded.m_Settings);
        MarkLogs(loaded);
        ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1) << c.model;
        EXPECT_EQ(loaded.m_Settings.m_ModelCode, c.loaded) << c.model;
        EXPECT_STREQ(loaded.m_Settings.m_FormatVersionText, "2.8000");
        EXPECT_EQ(loaded.m_Settings.m_Opt24, 7);
        EXPECT_EQ(loaded.m_Settings.m_Opt26, -2);
        EXPECT_STREQ(loaded.m_Settings.m_ProjectName, "Line");
        ExpectLogsAsMarked(loaded);

        // Saved again from what it loaded, the file is the same.
        loaded.m_Settings.m_ModelCode = c.model;
        ASSERT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &loaded), 1);
        EXPECT_EQ(TempFolder::Read(ProjectFile(".prj")), file) << c.model;
    }
}

TEST_F(ProjectFile280, AFileOfAnotherLengthIsRefusedWithTheSettingsAsTheyWere)
{
    const std::string image = FreshImage280();
    for (const std::string& stored : {image.substr(0, 463), image + std::string(956, '\0'), std::string()})
    {
        m_folder.Write("Line.prj", stored);
        ProjectSettingsBundle loaded;
        Name(loaded.m_Settings);
        loaded.m_Settings.m_Opt24 = 3;
        EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 0) << stored.size();
        EXPECT_EQ(loaded.m_Settings.m_Opt24, 3) << stored.size();
        EXPECT_EQ(TempFolder::Read(ProjectFile(".prj")), stored);
    }
}

// Seeded mutants of a saved file load whole or not at all: a refused one leaves the settings as they
// were and the file as it is.
TEST_F(ProjectFile280, SeededMutantsLoadWholeOrNotAtAll)
{
    std::mt19937 random(2801);
    const int refused = RefusedMutants(
        Saved(19), random, 120, "project file ",
        [this](const std::string& bytes, const std::string& label) -> LRESULT
        {
            m_folder.Write("Line.prj", bytes);
            ProjectSettingsBundle loaded;
            Name(loaded.m_Settings);
            loaded.m_Settings.m_Opt24 = 3;
            const LRESULT answer = Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded);
            if (answer == 0)
            {
                EXPECT_EQ(loaded.m_Settings.m_Opt24, 3) << label;
            }
            EXPECT_EQ(TempFolder::Read(ProjectFile(".prj")), bytes) << label;
            return answer;
        });
    EXPECT_GT(refused, 0);
}
} // namespace ProjectFile280Test
