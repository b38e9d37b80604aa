// "Screens.dat" through the installed Rask 4.50 serializer: a screen's keys in the table's order with no
// video count, no title key for an empty title, the 29 part-type indexes; and a file of the other series
// with video counts and index 30 read without them.
#include <sstream>
#include <string>
#include <vector>

#include "Contracts/Serializer/SerializerMessages.h"
#include "InstalledScreensFileTest.h"
#include "Records/Screens/ScreenObjectStatistics.h"

namespace ScreensFile450Test
{
class ScreensFile450 : public InstalledScreensFileTest
{
protected:
    ScreensFile450() : InstalledScreensFileTest("Rask\\RaskSerialization_450.dll") {}

    // The keys of a section of the written file in the order they stand.
    std::vector<std::string> KeysOf(const std::string& section)
    {
        CIniFile names(1);
        std::istringstream lines(TempFolder::Read(m_folder.File("Screens.dat")));
        std::vector<std::string> keys;
        bool inside = false;
        for (std::string line; std::getline(lines, line);)
        {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.size() > 2 && line.front() == '[' && line.back() == ']')
            {
                inside =
                    std::string(names.UnscrambleValue(line.substr(1, line.size() - 2).c_str())) == section;
                continue;
            }
            const size_t equals = line.find('=');
            if (inside && equals != std::string::npos)
                keys.emplace_back(names.UnscrambleValue(line.substr(0, equals).c_str()));
        }
        return keys;
    }
};

TEST_F(ScreensFile450, AScreensKeysFollowTheTableWithoutAVideoCount)
{
    ASSERT_NE(m_serializer, nullptr);
    CScreenIndexRecord list;
    list.m_GroupStarts.Add(0);
    ScreenFileRequest* screen = Screen(0, 3);
    screen->m_ObjectLists.m_field1[COUNT_CALGD] = 4;
    screen->m_ObjectLists.m_field1[COUNT_CVIDD] = 5;
    screen->m_ObjectLists.m_field1[COUNT_CCIAE] = 6;
    screen->m_ValueMap.SetAt(501, 2);
    screen->m_ValueMap.SetAt(536, 1);
    screen->m_ValueMap.SetAt(543, 7);
    list.AddScreen(screen);
    list.m_Total = 1;
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREENS_FILE, 0, reinterpret_cast<LPARAM>(&list)), 1);

    EXPECT_STREQ(Key("SCR", "SC"), "1");
    EXPECT_STREQ(Key("SCR", "STC"), "1");
    EXPECT_STREQ(Key("T1", "STV"), "1");
    EXPECT_STREQ(Key("T1-1", "SNO"), "3");
    EXPECT_STREQ(Key("T1-1", "ST"), "(none)") << "an empty title has no key";
    EXPECT_STREQ(Key("T1-1", "CALGD"), "4");
    EXPECT_STREQ(Key("T1-1", "CVIDD"), "(none)");
    EXPECT_STREQ(Key("T1-1", "CCIAE"), "6");
    EXPECT_STREQ(Key("T1-1", "CPT"), "3");

    // The section's keys in the writer's order: the counters of the table, "CALGD" followed by "CCIAE".
    const std::vector<std::string> expected = {
        "SNO", "ZF",  "Width", "Height", "Font",  "UTB",   "TEXTID", "SD",    "CVD",   "CVT",   "COOS", "CSS",
        "CPM", "CLD", "CND",   "CALD",   "CALGD", "CCIAE", "CICI",   "CINI",  "CIND",  "CNIAE", "CP",   "CPA",
        "CRD", "CWD", "CTD",   "CTS",    "VPN",   "CPT",   "SFN",    "CPT-1", "CPT-2", "CPT-3"};
    EXPECT_EQ(KeysOf("T1-1"), expected);
    // Types 501 and 536 are the first and the 29th index; the video display has none.
    const std::string entries = std::string(Key("T1-1", "CPT-1")) + " " + std::string(Key("T1-1", "CPT-2")) +
                                " " + std::string(Key("T1-1", "CPT-3"));
    EXPECT_NE(entries.find("1,2"), std::string::npos) << entries;
    EXPECT_NE(entries.find("29,1"), std::string::npos) << entries;
    EXPECT_NE(entries.find("0,7"), std::string::npos) << entries;
}

TEST_F(ScreensFile450, AFileOfTheOtherSeriesIsReadWithoutItsVideoCountsAndIndex30)
{
    ASSERT_NE(m_serializer, nullptr);
    SetKey("SCR", "SC", "1");
    SetKey("SCR", "STC", "1");
    SetKey("T1", "C", "1");
    SetKey("T1", "STV", "7");
    SetKey("T1-1", "SNO", "9");
    SetKey("T1-1", "CVIDD", "5");
    SetKey("T1-1", "CALD", "2");
    SetKey("T1-1", "CPT", "2");
    SetKey("T1-1", "CPT-1", "30,3");
    SetKey("T1-1", "CPT-2", "28,1");
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREENS_FILE, 0, 0), 1);
    ASSERT_EQ(m_added.GetCount(), 1);
    const ScreenFileRequest& back = *m_added.GetScreen(0);
    EXPECT_EQ(back.m_ScreenKind, 1);
    EXPECT_EQ(back.m_ScreenNumber, 9);
    EXPECT_EQ(back.m_ObjectLists.m_field1[COUNT_CVIDD], 0u);
    EXPECT_EQ(back.m_ObjectLists.m_field1[COUNT_CALD], 2u);
    uint16_t count = 0;
    EXPECT_FALSE(back.m_ValueMap.Lookup(543, count));
    EXPECT_TRUE(back.m_ValueMap.Lookup(static_cast<uint32_t>(-1), count) && count == 3);
    EXPECT_TRUE(back.m_ValueMap.Lookup(535, count) && count == 1);
}
} // namespace ScreensFile450Test
