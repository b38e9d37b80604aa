// The usage update (1043) of a format-2.40 project through the installed Lobi 2.40 library: the 2.30
// pass, its screens named and listed through the current serializer as 2.30's are (the conversion opens
// each screen by the name that list gives); the binary project file of this format is read and
// "Project.dat" rebuilt with the keys "CT" and "AT" the old file holds and the host number. A project
// file that does not read ends the update with 0 and the folder as it was.
#include <gtest/gtest.h>

#include <string>

#include "CIniFile.h"
#include "DeviceManagerDouble.h"
#include "Goldens230.h"
#include "ProjectFile240Golden.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "SideFiles/ScreensFile.h"
#include "TempFolder.h"
#include "UsageUpdateFixture.h"

namespace UsageUpdate240Test
{
const UsageUpdateRow kLobi240 = {2.4f, "Lobi\\LobiSerialization_240.dll"};

class UsageUpdate240 : public UsageUpdateFixture
{
protected:
    UsageUpdate240() : UsageUpdateFixture(kLobi240) {}

    // The project file, "Project.dat" with a comment line and the values CT and AT, a base screen and a
    // text set of one message.
    void WriteProject()
    {
        m_folder.Write("Line.prj", golden240::ProjectFile({}));
        m_folder.Write("Set0.msg", golden230::TextSet({{1, 4, 105, std::string("Pump on\0", 8)}}));
        CIniFile dat(m_folder.File("Project.dat").c_str(), "PRJ", 1);
        dat.WriteInt("PC", 1);
        dat.WriteString("PCL-0", "hall two");
        dat.WriteInt("CT", 17);
        dat.WriteInt("AT", 23);
        golden230::ScreenBytes screen;
        screen.parts = {{golden260::PieChart("Pie"), 2, 20}};
        m_folder.Write("B1.scr", golden230::BaseScreen(screen));
    }

    DeviceManagerDouble m_devices{m_services.m_process};
};

TEST_F(UsageUpdate240, TheScreensAreListedByNameAndProjectDatKeepsItsValues)
{
    ASSERT_NE(m_library, nullptr);
    ASSERT_NE(m_current, nullptr);
    WriteProject();
    m_devices.m_hostNumber = 6;
    const std::string projectFile = TempFolder::Read(m_folder.File("Line.prj"));

    ASSERT_EQ(Update(), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    CScreenIndexRecord list;
    ASSERT_EQ(ScreensFile::Read(m_folder.Path().c_str(), list, ScreensFile::kLayout470), 1);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_STREQ(list.GetScreen(0)->m_FileName, "B1.scr") << "the name the conversion opens";
    CIniFile dat(m_folder.File("Project.dat").c_str(), "PRJ", 1);
    EXPECT_EQ(dat.GetInt("CT", 0), 17);
    EXPECT_EQ(dat.GetInt("AT", 0), 23);
    EXPECT_STREQ(dat.GetString("PCL-0", ""), "hall two");
    EXPECT_EQ(dat.GetInt("SSD", -1, "DEVICE"), 6);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Line.prj")), projectFile);
}

TEST_F(UsageUpdate240, AProjectFileThatDoesNotReadEndsTheUpdateAndLeavesTheFolder)
{
    ASSERT_NE(m_library, nullptr);
    WriteProject();
    const std::string cut = golden240::ProjectFile({}).substr(0, 1448);
    m_folder.Write("Line.prj", cut);
    const std::string projectDat = TempFolder::Read(m_folder.File("Project.dat"));

    EXPECT_EQ(Update(), 0);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Project.dat")), projectDat);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Line.prj")), cut);
    EXPECT_FALSE(Exists("Screens.dat"));
}
} // namespace UsageUpdate240Test
