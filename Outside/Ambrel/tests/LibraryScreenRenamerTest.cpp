// Library screens an earlier build saved under their series' own ending, in the installation's library
// folder of the series and in the parts palette's folders: setting a model of the series gives them the
// ending the screen list and the palette look for, with every byte kept, and never in place of a file.
#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <string>

#include "ProjectDatabase.h"
#include "TempFolder.h"

class LibraryScreenRenamerTest : public ::testing::Test
{
protected:
    // An installation holding the folders the database renames in.
    void SetUp() override
    {
        for (const char* folder : {"Lib", "Lib\\Seva", "Lib\\Rask", "PartLib", "PartLib\\PrintCommand"})
            ASSERT_TRUE(CreateDirectoryA(m_program.File(folder).c_str(), nullptr)) << folder;
    }

    std::set<std::string> FilesIn(const std::string& folder) const
    {
        const std::vector<std::string> names = TempFolder::FilesIn(m_program.File(folder));
        return std::set<std::string>(names.begin(), names.end());
    }

    std::string Read(const std::string& file) const { return TempFolder::Read(m_program.File(file)); }

    TempFolder m_program;
};

TEST_F(LibraryScreenRenamerTest, AFormerEndingTakesTheNewOneInTheSeriesLibraryAndThePalette)
{
    const struct
    {
        int32_t model;
        const char* folder;
        const char* former;
        const char* formerInSmallLetters;
        const char* otherSeriesEnding;
    } cases[] = {{48, "Lib\\Seva\\", "LSS", "lss", "LSK"}, {36, "Lib\\Rask\\", "LSK", "lsk", "LSS"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.model);
        const std::string folder = c.folder;
        m_program.Write(folder + "Valve." + c.former, "valve");
        m_program.Write(folder + "pump." + c.formerInSmallLetters, "pump");
        m_program.Write(folder + "Notes." + c.former + "X", "notes");
        m_program.Write(folder + "Other." + c.otherSeriesEnding, "other");
        m_program.Write(std::string("PartLib\\PrintCommand\\Placed.") + c.former, "placed");
        ProjectDatabase database(m_program.Path().c_str());

        ASSERT_EQ(database.SetModel(c.model), 1);

        const std::set<std::string> library = {"Valve.r2f", "pump.r2f",
                                               std::string("Notes.") + c.former + "X",
                                               std::string("Other.") + c.otherSeriesEnding};
        EXPECT_EQ(library, FilesIn(folder)) << "only the series' own former ending, whole";
        EXPECT_EQ("valve", Read(folder + "Valve.r2f"));
        EXPECT_EQ("pump", Read(folder + "pump.r2f"));
        EXPECT_EQ(std::set<std::string>{"Placed.r2f"}, FilesIn("PartLib\\PrintCommand\\"));
        EXPECT_EQ("placed", Read("PartLib\\PrintCommand\\Placed.r2f"));
        for (const std::string& name : library)
            DeleteFileA(m_program.File(folder + name).c_str());
        DeleteFileA(m_program.File("PartLib\\PrintCommand\\Placed.r2f").c_str());
    }
}

// The new name taken: the older file goes under its title and former ending, then with a number, and
// neither file is replaced.
TEST_F(LibraryScreenRenamerTest, ATakenNameKeepsBothFilesTheOlderUnderAFreeName)
{
    m_program.Write("Lib\\Seva\\Valve.r2f", "saved now");
    m_program.Write("Lib\\Seva\\Valve LSS.r2f", "another");
    m_program.Write("Lib\\Seva\\Valve.LSS", "saved before");
    m_program.Write("Lib\\Seva\\Pump.LSS", "pump before");
    m_program.Write("Lib\\Seva\\Pump.r2f", "pump now");
    ProjectDatabase database(m_program.Path().c_str());

    ASSERT_EQ(database.SetModel(52), 1);

    const std::set<std::string> expected = {"Valve.r2f", "Valve LSS.r2f", "Valve LSS 2.r2f", "Pump.r2f",
                                            "Pump LSS.r2f"};
    EXPECT_EQ(expected, FilesIn("Lib\\Seva\\"));
    EXPECT_EQ("saved now", Read("Lib\\Seva\\Valve.r2f"));
    EXPECT_EQ("another", Read("Lib\\Seva\\Valve LSS.r2f"));
    EXPECT_EQ("saved before", Read("Lib\\Seva\\Valve LSS 2.r2f"));
    EXPECT_EQ("pump now", Read("Lib\\Seva\\Pump.r2f"));
    EXPECT_EQ("pump before", Read("Lib\\Seva\\Pump LSS.r2f"));
}
