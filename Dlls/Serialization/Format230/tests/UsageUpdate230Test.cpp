// The usage update (1043) of a format-2.30 project through the installed Lobi 2.30 library in slot 19
// beside the installed current serializer in slot 5: the screens listed by kind go to the current
// serializer, which writes "Screens.dat" in its own layout, the binary project file's uses join the
// device list, "Project.dat" is rebuilt from the project file's header with the serial counters, and
// the text set is read for the messages, which nothing writes. An empty slot 5, a recipe file, project
// file or text set that does not read, ends the update with 0 and the folder as it was.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CIniFile.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Goldens230.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "ProjectFile230Golden.h"
#include "SectionKeyImage.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "SideFiles/ScreensFile.h"
#include "TempFolder.h"
#include "UsageUpdateFixture.h"

namespace UsageUpdate230Test
{
const UsageUpdateRow kLobi230 = {2.3f, "Lobi\\LobiSerialization_230.dll"};

class UsageUpdate230 : public UsageUpdateFixture
{
protected:
    UsageUpdate230() : UsageUpdateFixture(kLobi230) {}

    // The project file of one alarm channel with an address in each of its blocks, "Project.dat" with
    // a comment line, base screens 1 and 3 and popup screen 2, each with a pie chart and a
    // potentiometer, and a text set of two messages.
    void WriteProject()
    {
        golden230::ProjectFileBytes file;
        file.alarmChannels = {{0xFFFE, 0x0001, 1, 50}};
        m_folder.Write("Line.prj", golden230::ProjectFile(file));
        m_folder.Write("Set0.msg", golden230::TextSet({{1, 4, 105, std::string("Pump on\0", 8)},
                                                       {2, 2, 103, std::string("Valve\0\0\0", 8)}}));
        CIniFile dat(m_folder.File("Project.dat").c_str(), "PRJ", 1);
        dat.WriteInt("PC", 1);
        dat.WriteString("PCL-0", "hall two");
        dat.WriteInt("AOB", 40);
        for (int16_t number : {1, 3})
            m_folder.Write("B" + std::to_string(number) + ".scr", Screen(number, false));
        m_folder.Write("P2.scr", Screen(2, true));
    }
    static std::string Screen(int16_t number, bool popup)
    {
        golden230::ScreenBytes screen;
        screen.number = number;
        screen.parts = {{golden260::PieChart("Pie"), 2, 20}, {golden260::PotentioMeter("Knob"), 2, 23}};
        return popup ? golden230::PopupScreen(screen) : golden230::BaseScreen(screen);
    }
};

// The current serializer gets one group of the two base screens and one of the popup, and writes them
// with the keys of its own layout (the font keys 2.30 has none of).
TEST_F(UsageUpdate230, TheScreensGoToTheCurrentSerializerAsOneGroupAKind)
{
    ASSERT_NE(m_library, nullptr);
    ASSERT_NE(m_current, nullptr);
    WriteProject();
    const std::string projectFile = TempFolder::Read(m_folder.File("Line.prj"));

    ASSERT_EQ(Update(), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    CScreenIndexRecord list;
    ASSERT_EQ(ScreensFile::Read(m_folder.Path().c_str(), list, ScreensFile::kLayout470), 1);
    ASSERT_EQ(list.m_GroupStarts.GetSize(), 2);
    EXPECT_EQ(list.m_GroupStarts[1], 2u);
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetScreen(0)->m_ScreenKind, 0);
    EXPECT_EQ(list.GetScreen(0)->m_ScreenNumber + list.GetScreen(1)->m_ScreenNumber, 4);
    EXPECT_EQ(list.GetScreen(2)->m_ScreenKind, 1);
    EXPECT_EQ(list.GetScreen(2)->m_ScreenNumber, 2);
    CIniFile screens(m_folder.File("Screens.dat").c_str(), 1);
    screens.SetWholeFileMode(TRUE);
    ASSERT_TRUE(screens.Open(FALSE));
    EXPECT_STRNE(screens.GetString("Font", "(none)", "T1-1"), "(none)") << "the current layout's keys";

    CIniFile dat(m_folder.File("Project.dat").c_str(), "PRJ", 1);
    EXPECT_STREQ(dat.GetString("PCL-0", ""), "hall two") << "the keys only Project.dat holds stay";
    EXPECT_EQ(dat.GetInt("AOB", 0), 1) << "one above the highest object number the screens gave";
    EXPECT_EQ(TempFolder::Read(m_folder.File("Line.prj")), projectFile);
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// The device list takes every address the project file's blocks use where the layout says they are in
// use (C by its flag, a logging entry's second by its byte 1), and none of the others; the text set is
// read and nothing writes the messages.
TEST_F(UsageUpdate230, TheProjectFilesAddressesJoinTheDeviceListAndNoMessageFileIsWritten)
{
    ASSERT_NE(m_library, nullptr);
    ASSERT_NE(m_current, nullptr);
    WriteProject();
    const std::string textSet = TempFolder::Read(m_folder.File("Set0.msg"));

    ASSERT_EQ(Update(), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    std::set<std::string> addresses;
    for (const auto& section : ReadSectionKeys(m_folder.File("Device.dat"), true))
        if (section.second.count("DD") != 0)
            addresses.insert(section.second.at("DD"));
    // A 30, B 31, C 32 of bit 3, E 40, F 41, logging entry 0's first 60 and the channel's 50.
    for (const char* used : {"1,1E,255", "1,1F,255", "1,20,3", "1,28,255", "1,29,255", "1,3C,255", "1,32,255"})
        EXPECT_EQ(addresses.count(used), 1u) << used;
    // Entry 0's address at 36 (61) and the alarm option groups' G 42 and H 43 are no uses of this format.
    for (const char* unused : {"1,3D,255", "1,2A,255", "1,2B,255"})
        EXPECT_EQ(addresses.count(unused), 0u) << unused;
    EXPECT_FALSE(Exists("Message.dat"));
    EXPECT_EQ(TempFolder::Read(m_folder.File("Set0.msg")), textSet);
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// A folder of base screens alone hands over one group.
TEST_F(UsageUpdate230, BaseScreensAloneMakeOneGroup)
{
    ASSERT_NE(m_library, nullptr);
    WriteProject();
    ::DeleteFileA(m_folder.File("P2.scr").c_str());
    ASSERT_EQ(Update(), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    CScreenIndexRecord list;
    ASSERT_EQ(ScreensFile::Read(m_folder.Path().c_str(), list, ScreensFile::kLayout470), 1);
    EXPECT_EQ(list.m_GroupStarts.GetSize(), 1);
    EXPECT_EQ(list.GetCount(), 2);
}

// A file that begins with the prefix but holds no screen number (a user's copy among them) and a screen
// that does not load are each left out and told, and the screens of their kind after them are listed.
TEST_F(UsageUpdate230, AScreenWithoutANumberOrThatDoesNotLoadIsLeftOutAndTheKindGoesOn)
{
    ASSERT_NE(m_library, nullptr);
    WriteProject();
    m_folder.Write("B.scr", Screen(7, false));
    m_folder.Write("B1 - Copy.scr", Screen(1, false));
    m_folder.Write("B2.scr", "damaged");
    m_folder.Write("B4.scr", Screen(4, false));
    ASSERT_EQ(Update(), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    CScreenIndexRecord list;
    ASSERT_EQ(ScreensFile::Read(m_folder.Path().c_str(), list, ScreensFile::kLayout470), 1);
    std::multiset<int32_t> bases;
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.GetScreen(i)->m_ScreenKind == 0)
            bases.insert(list.GetScreen(i)->m_ScreenNumber);
    EXPECT_EQ(bases, (std::multiset<int32_t>{1, 3, 4}));
    // Each of the three is told as left out, the damaged one also by its load.
    size_t leftOut = 0;
    std::string shown;
    for (const MessageBoxAnswerer::Box& box : m_boxes.Boxes())
    {
        leftOut += box.text == "M" + std::to_string(TXT_MSG_SER_SCREEN_LEFT_OUT) ? 1 : 0;
        shown += box.text + ";";
    }
    EXPECT_EQ(leftOut, 3u) << shown;
    EXPECT_EQ(m_boxes.Count(), 4u);
}

// Without the current serializer the screens step fails, and with it the update: nothing after it runs.
// A recipe file that does not read (through this format's number of the recipe read) fails the update
// after the current serializer wrote the list, and a packed picture copy that does not unpack fails it
// after "Device.dat" was written from the uses, and so do a project file cut short and a text set whose
// data area lies past its end: every file is put back as it was.
TEST_F(UsageUpdate230, AFailingStepEndsTheUpdateWithTheFolderAsItWas)
{
    ASSERT_NE(m_library, nullptr);
    WriteProject();
    const std::string projectDat = TempFolder::Read(m_folder.File("Project.dat"));

    AfxFreeLibrary(m_current);
    m_current = nullptr;
    EXPECT_EQ(Update(), 0);
    EXPECT_FALSE(Exists("Screens.dat"));
    EXPECT_EQ(TempFolder::Read(m_folder.File("Project.dat")), projectDat);
    EXPECT_FALSE(Exists("Device.dat"));

    m_current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
    ASSERT_NE(m_current, nullptr);
    m_folder.Write("Line.rcs", std::string("\x05\x00\x00", 3));
    EXPECT_EQ(Update(), 0);
    EXPECT_GE(m_boxes.Count(), 1u) << "the unreadable recipe file is told";
    EXPECT_FALSE(Exists("Screens.dat"));
    EXPECT_EQ(TempFolder::Read(m_folder.File("Project.dat")), projectDat);

    ::DeleteFileA(m_folder.File("Line.rcs").c_str());
    m_folder.Write("Line.pkg", "not a packed copy");
    EXPECT_EQ(Update(), 0);
    EXPECT_FALSE(Exists("Device.dat"));
    EXPECT_FALSE(Exists("Screens.dat"));
    EXPECT_EQ(TempFolder::Read(m_folder.File("Project.dat")), projectDat);
    ::DeleteFileA(m_folder.File("Line.pkg").c_str());

    const std::string projectFile = TempFolder::Read(m_folder.File("Line.prj"));
    m_folder.Write("Line.prj", projectFile.substr(0, projectFile.size() - 1));
    const size_t told = m_boxes.Count();
    EXPECT_EQ(Update(), 0);
    EXPECT_GT(m_boxes.Count(), told) << "the unreadable project file is told";
    EXPECT_FALSE(Exists("Screens.dat"));
    EXPECT_EQ(TempFolder::Read(m_folder.File("Project.dat")), projectDat);
    m_folder.Write("Line.prj", projectFile);

    std::string textSet = TempFolder::Read(m_folder.File("Set0.msg"));
    textSet[0] = '\x7F';
    m_folder.Write("Set0.msg", textSet);
    EXPECT_EQ(Update(), 0);
    EXPECT_FALSE(Exists("Device.dat"));
    EXPECT_FALSE(Exists("Screens.dat"));
    EXPECT_EQ(TempFolder::Read(m_folder.File("Project.dat")), projectDat);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Set0.msg")), textSet);
}
} // namespace UsageUpdate230Test
