// "Screens.dat" through the installed Mivo 2.20 library (1040 and 1041): the keys of the 2.30 list,
// but the part types 501 to 524 alone by their indices 1 to 24 (525 and 530 have none), no title key
// for an empty title, and the group kinds 1, 7 and 0.
#include <map>
#include <string>

#include "Contracts/Serializer/SerializerMessages.h"
#include "InstalledScreensFileTest.h"

namespace
{
class ScreensFile220Test : public InstalledScreensFileTest
{
protected:
    ScreensFile220Test() : InstalledScreensFileTest("Mivo\\MivoSerialization_220.dll") {}
};

TEST_F(ScreensFile220Test, TheListKeepsThe24PartTypesAndTheGroupKinds)
{
    ASSERT_NE(m_serializer, nullptr);
    CScreenIndexRecord list;
    list.m_GroupStarts.Add(0);
    ScreenFileRequest* base = Screen(0, 3);
    base->m_Title.Empty();
    base->m_ValueMap.SetAt(501, 4);
    base->m_ValueMap.SetAt(525, 1);
    base->m_ValueMap.SetAt(530, 2);
    base->m_ValueMap.SetAt(524, 3);
    list.AddScreen(base);
    list.m_GroupStarts.Add(1);
    ScreenFileRequest* popup = Screen(1, 5);
    popup->m_Title = "Alarm";
    list.AddScreen(popup);
    list.m_GroupStarts.Add(2);
    list.AddScreen(Screen(2, 8));
    list.m_Total = 3;
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREENS_FILE, 0, reinterpret_cast<LPARAM>(&list)), 1);

    EXPECT_STREQ(Key("SCR", "SC"), "3");
    EXPECT_STREQ(Key("SCR", "STC"), "3");
    EXPECT_STREQ(Key("T1", "STV"), "1");
    EXPECT_STREQ(Key("T2", "STV"), "7");
    EXPECT_STREQ(Key("T3", "STV"), "0");
    EXPECT_STREQ(Key("T1-1", "ST"), "(none)");
    EXPECT_STREQ(Key("T2-1", "SNO"), "5");
    EXPECT_STREQ(Key("T2-1", "ST"), "Alarm");
    for (const char* key : {"Font", "UTB", "TEXTID", "SFN", "CVT", "CVIDD"})
        EXPECT_STREQ(Key("T1-1", key), "(none)") << key;
    // The map's own order; each entry's index by its type.
    EXPECT_STREQ(Key("T1-1", "CPT"), "4");
    std::map<std::string, std::string> entries;
    for (int i = 1; i <= 4; ++i)
    {
        const CString entry = Key("T1-1", ("CPT-" + std::to_string(i)).c_str());
        const std::string text = static_cast<LPCSTR>(entry);
        entries[text.substr(text.find(',') + 1)] = text.substr(0, text.find(','));
    }
    EXPECT_EQ(entries, (std::map<std::string, std::string>{{"4", "1"}, {"1", "0"}, {"2", "0"}, {"3", "24"}}));

    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREENS_FILE, 0, 0), 1);
    ASSERT_EQ(m_added.GetCount(), 3);
    uint16_t count = 0;
    EXPECT_TRUE(m_added.GetScreen(0)->m_ValueMap.Lookup(524, count) && count == 3);
    EXPECT_FALSE(m_added.GetScreen(0)->m_ValueMap.Lookup(530, count));
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREENS_FILE, 0, 0), 0);
}
} // namespace
