// "Screens.dat" of a format-2.00 project through the installed Brax 2.00 library's screen list request
// (1041): the groups and screens the file's keys give, handed to the project manager, the part types
// 501 to 524 alone by their numbers 1 to 24, a group without its count or file type taking the
// previous group's. A damaged file answers 0 and hands nothing over.
#include <random>

#include "Contracts/Serializer/SerializerMessages.h"
#include "InstalledScreensFileTest.h"
#include "ListFiles200Golden.h"
#include "MessageBoxAnswerer.h"
#include "Records/Screens/ScreenObjectStatistics.h"
#include "SeededMutation.h"

namespace ScreensFile200Tests
{
class ScreensFile200Test : public InstalledScreensFileTest
{
protected:
    ScreensFile200Test() : InstalledScreensFileTest("Brax\\BraxSerialization_200.dll") {}

    std::string Path() const { return m_folder.File("Screens.dat"); }
    LRESULT Load()
    {
        m_projects.Clear();
        m_added = CScreenIndexRecord();
        CString folder = m_folder.Path().c_str();
        return SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREENS_FILE, 0, reinterpret_cast<LPARAM>(&folder));
    }
    int HandedOver() const { return m_projects.Count(WM_PM_ADD_SCREENS); }

    MessageBoxAnswerer m_boxes;
};

TEST_F(ScreensFile200Test, EveryGroupAndScreenOfTheFileReachesTheProjectManager)
{
    ASSERT_NE(m_serializer, nullptr);
    ASSERT_TRUE(golden200::WriteSectionFile(Path(), golden200::ScreensDat()));
    ASSERT_EQ(Load(), 1);
    ASSERT_EQ(HandedOver(), 1);
    ASSERT_EQ(m_added.GetCount(), 5);
    ASSERT_EQ(m_added.m_GroupStarts.GetSize(), 4);
    const DWORD starts[] = {0, 2, 3, 4};
    const int32_t kinds[] = {0, 0, 1, 1, -1};
    const int32_t numbers[] = {1, 2, 100, 101, 900};
    for (int g = 0; g < 4; ++g)
        EXPECT_EQ(m_added.m_GroupStarts[g], starts[g]) << g;
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(m_added.GetScreen(i)->m_ScreenKind, kinds[i]) << i;
        EXPECT_EQ(m_added.GetScreen(i)->m_ScreenNumber, numbers[i]) << i;
    }

    const ScreenFileRequest& main = *m_added.GetScreen(0);
    EXPECT_STREQ(main.m_Title, "Main");
    EXPECT_FLOAT_EQ(main.m_ZoomFactor, 1.5f);
    EXPECT_EQ(main.m_Width, 320);
    EXPECT_EQ(main.m_Height, 240);
    EXPECT_EQ(main.m_ObjectLists.m_field1[COUNT_SD], 1u);
    EXPECT_EQ(main.m_ObjectLists.m_field1[COUNT_CIND], 13u);
    EXPECT_EQ(main.m_ObjectLists.m_field1[COUNT_CPA], 16u);
    EXPECT_EQ(main.m_ObjectLists.m_field1[COUNT_CTD], 17u);
    EXPECT_EQ(main.m_ObjectLists.m_field3, 18u) << "CTS";
    EXPECT_STREQ(main.m_ObjectLists.m_field2, "Panel") << "VPN";
    ASSERT_EQ(main.m_ValueMap.GetCount(), 2);
    uint16_t count = 0;
    EXPECT_TRUE(main.m_ValueMap.Lookup(503, count) && count == 12) << "3,12 is type 503";
    EXPECT_TRUE(main.m_ValueMap.Lookup(static_cast<uint32_t>(-1), count) && count == 1) << "25 names no type";

    const ScreenFileRequest fresh;
    const ScreenFileRequest& second = *m_added.GetScreen(1);
    EXPECT_FLOAT_EQ(second.m_ZoomFactor, 1.0f) << "no ZF keeps a new screen's zoom";
    EXPECT_EQ(second.m_ValueMap.GetCount(), 0);
    EXPECT_EQ(second.m_ObjectLists.m_field1[COUNT_SD], fresh.m_ObjectLists.m_field1[COUNT_SD]);
    EXPECT_STREQ(m_added.GetScreen(3)->m_Title, fresh.m_Title);
}

// A file of no group, and a missing one, hand nothing over and answer 1; without the project manager's
// window the list has nowhere to go and the answer is 0.
TEST_F(ScreensFile200Test, NoGroupAnswers1AndNoProjectManagerAnswers0)
{
    ASSERT_NE(m_serializer, nullptr);
    EXPECT_EQ(Load(), 1);
    ASSERT_TRUE(golden200::WriteSectionFile(Path(), {{"SCR", {{"SC", "0"}, {"STC", "0"}}}}));
    EXPECT_EQ(Load(), 1);
    EXPECT_EQ(HandedOver(), 0);
    EXPECT_EQ(m_boxes.Count(), 0u);

    ASSERT_TRUE(golden200::WriteSectionFile(Path(), golden200::ScreensDat()));
    m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, nullptr);
    EXPECT_EQ(Load(), 0);
}

// Counts the sections do not bear out, or negative ones, refuse the whole file with a message: nothing
// is handed over.
TEST_F(ScreensFile200Test, CountsTheFileDoesNotHoldAreRefused)
{
    ASSERT_NE(m_serializer, nullptr);
    struct Case
    {
        const char* what;
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"a group larger than the list", "T1", "C", "2000000000"},
        {"a negative group count", "SCR", "STC", "-1"},
        {"a negative screen count", "T2", "C", "-3"},
        {"more screens than the list", "SCR", "SC", "4"},
        {"a part count past its entries", "T1-1", "CPT", "3"},
    };
    for (const Case& c : cases)
    {
        SectionKeys file = golden200::ScreensDat();
        file[c.section][c.key] = c.value;
        ASSERT_TRUE(golden200::WriteSectionFile(Path(), file));
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(Load(), 0) << c.what;
        EXPECT_EQ(HandedOver(), 0) << c.what;
        ASSERT_EQ(m_boxes.Count(), boxes + 1) << c.what;
        EXPECT_NE(m_boxes.Last().type & MB_ICONERROR, 0u) << c.what;
    }

    // After a group of no screen, a group count past the groups the file holds makes no empty groups.
    SectionKeys emptyLast = golden200::ScreensDat();
    emptyLast["SCR"] = {{"SC", "4"}, {"STC", "2000000000"}};
    emptyLast["T4"]["C"] = "0";
    ASSERT_TRUE(golden200::WriteSectionFile(Path(), emptyLast));
    EXPECT_EQ(Load(), 0);
    EXPECT_EQ(HandedOver(), 0);
    emptyLast["SCR"]["STC"] = "4";
    ASSERT_TRUE(golden200::WriteSectionFile(Path(), emptyLast));
    EXPECT_EQ(Load(), 1) << "a group of no screen with its own count is read";
    EXPECT_EQ(m_added.m_GroupStarts.GetSize(), 4);
}

// Seeded mutants of the golden file's bytes: each is refused with nothing handed over, or read with
// no more screens than the golden list holds; none crashes or hangs.
TEST_F(ScreensFile200Test, MutantsAreRefusedOrReadWithinTheirCounts)
{
    ASSERT_NE(m_serializer, nullptr);
    ASSERT_TRUE(golden200::WriteSectionFile(Path(), golden200::ScreensDat()));
    const std::string golden = TempFolder::Read(Path());
    std::mt19937 random(2001);
    RefusedMutants(golden, random, 150, "Screens.dat ",
                   [this](const std::string& bytes, const std::string& label) -> LRESULT
                   {
                       m_folder.Write("Screens.dat", bytes);
                       const LRESULT answer = Load();
                       if (answer == 0)
                       {
                           EXPECT_EQ(HandedOver(), 0) << label;
                       }
                       EXPECT_LE(m_added.GetCount(), 5) << label;
                       return answer;
                   });
}
} // namespace ScreensFile200Tests
